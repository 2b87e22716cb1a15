/*
 * Checks the calculation behind a decree form: from the person's cadre record, the kind of decree
 * and the form's date it derives the new degree, step and date of three tracks, the law article,
 * the wording and the footer texts. The tests store a cadre record, prepare a form, run the
 * calculation and compare the form's record with the expected values. Hints for the user are
 * collected in a message list that grows until a test clears it. A second fixture runs the
 * calculation with the administrative variant, whose articles, footers and place texts differ.
 */
#include <gtest/gtest.h>

#include <optional>

#include "decrees/ykar_calc.h"
#include "tests/support/decree_people.h"
#include "tests/support/statement_count.h"

using namespace decrees;
using namespace testing_support::decree_people;

namespace {

QString explanation(int row) { return QStringLiteral("Açıklama %1").arg(row); }

class YkarCalc : public DecreePeople {
 protected:
  // Each start number opens a block of eight rows, one for each of the lines ACI1 to ACI8: kind 14
  // takes 141 to 148, kind 23 takes 231 to 238. Row 1 stands alone in this list.
  void SetUp() override {
    DecreePeople::SetUp();
    for (int from : {141, 151, 161, 231, 251})
      for (int i = 0; i < 8; ++i) add_code(58, from + i, explanation(from + i));
    add_code(58, 1, explanation(1));
  }
  // KAN_MAD starts with a marker text, so a kind that sets no article can be told from one that
  // clears it. The caller gives the date, because the result of kind 2 depends on its month.
  YkarForm adding(int kind, qint64 sic, const QDate& bugun) {
    YkarForm f;
    f.kind = kind;
    f.number = sic;
    f.BUGUN = bugun;
    f.SCR.KAR_TUR = kind;
    f.SCR.KAN_MAD = QStringLiteral("Önceki madde");
    return f;
  }
  // Messages are appended, so a caller that compares them has to clear the list first.
  void compute(YkarForm& f) {
    DecreeContext ctx{t.db(), lookups, [&](const QString& m) { messages << m; }, today};
    compute_ykar_decree(ctx, yakkar_variant, f);
  }
};

// The defaulted comparison lets one expectation check degree and step together.
struct Pair {
  int degree, step;
  bool operator==(const Pair&) const = default;
};
// An unset optional means "as in the cadre record" for the tracks and dates, and "not checked" for
// ACI1. Empty YACI and EACI are not checked either. The messages are compared in each case, so an
// empty list demands that none came.
struct Case {
  const char* name;
  int kind;
  Cadre cadre{};
  QDate bugun = d(20, 6, 2012);
  // Expected new tracks and dates, GA, KHA, EM; unset: as the cadre record.
  std::optional<Pair> ga{}, kha{}, em{};
  std::optional<QDate> ga_date{}, kha_date{}, em_date{};
  int article = -1;  // -1: kept as it was
  QStringList messages{};
  QString YACI{}, EACI{};
  std::optional<QString> ACI1{};
};

// This and the next constant have to stand above the table: objects at this level are initialised
// in the order of their definition, and the rows copy them.
const QDate bugun = d(20, 6, 2012);
const Cadre fifth{{5, 3}, {5, 2}, {5, 3}, 5};

// A row reads kind, cadre, date, the GA, KHA and EM pairs, their dates, article, messages and
// texts. In the first kind 3 row 5/2 gives 5/3, but 5/3 and 5/4 give 4/1, because step 3 and above
// lead to the next degree; degree 1 has none above it, so 1/3 stays. In the kind 6 row the post
// has degree 4: 4/2 gets three steps and becomes 4/5, 5/3 moves to 4/3, and 3/1, already above the
// post, stays.
const Case cases[] = {
    {"kind 2 outside the tracks' months: unchanged", 2, fifth, bugun, {}, {}, {}, {}, {}, {}, 6, {},
     "Terfi Tarihi", "Terfi Tarihi"},
    {"kind 2 in March: step 3 goes a degree up a year on, step 2 and February stay", 2, fifth, d(1, 3, 2012),
     Pair{4, 1}, {}, {}, d(10, 3, 2012), kha_date, em_date, 6, {ga_warning}},
    {"kind 2 in February from a leap day: 28 February a year on", 2, fifth, d(1, 2, 2012), {}, {}, Pair{4, 1},
     ga_date, kha_date, d(28, 2, 2009), 6, {em_warning}},
    {"kind 3: step 2 one step on, steps 3 and 4 a degree up", 3, Cadre{{5, 2}, {5, 3}, {5, 4}, 5}, bugun,
     Pair{5, 3}, Pair{4, 1}, Pair{4, 1}, bugun, bugun, bugun, 25, {kha_warning_3_5, em_warning}, "Geçerlilik Tarihi",
     "Gör. Baş. Tarihi"},
    {"kind 3: degree 1 from step 3 on keeps its degree and step, with the hint", 3, Cadre{{1, 4}, {1, 2}, {1, 3}, 1},
     bugun, Pair{1, 4}, Pair{1, 3}, Pair{1, 3}, bugun, bugun, bugun, 25, {ga_warning, em_warning}},
    {"kind 6: three steps in the post's degree, a degree up below it, above it unchanged", 6,
     Cadre{{4, 2}, {5, 3}, {3, 1}, 4}, bugun, Pair{4, 5}, Pair{4, 3}, Pair{3, 1}, bugun, bugun, bugun, 2, {},
     "Doktorasının Değ.Tar"},
    {"kind 7: step 3 in the post's degree gives step 4", 7, Cadre{{4, 3}, {5, 1}, {3, 4}, 4}, bugun, Pair{4, 4},
     Pair{5, 2}, Pair{3, 4}, bugun, bugun, bugun, 2, {ga_warning, em_warning}},
    {"kind 14: the associate professor's table", 14, Cadre{{3, 2}, {3, 7}, {1, 3}, 4}, bugun, Pair{2, 2}, Pair{1, 1},
     Pair{1, 4}, bugun, bugun, bugun, 30, {check_new_degrees}, "Doç.Kad.Ata.Tarihi", "Terfi Tarihi", explanation(141)},
    {"kind 14: 5/9 gives 3/3, a pair off the table keeps its track", 14, Cadre{{5, 9}, {2, 7}, {6, 4}, 4}, bugun,
     Pair{3, 3}, Pair{2, 7}, Pair{6, 4}, bugun, bugun, bugun, 30, {check_new_degrees}},
    {"kind 16: GA takes KHA's degree and step", 16, Cadre{{5, 1}, {3, 4}, {4, 2}, 4}, bugun, Pair{3, 4}, Pair{3, 4},
     Pair{4, 2}, bugun, bugun, bugun, 14, {}, "Yrd.Doç.Ola.Atan.Tar", "Terfi Tarihi", explanation(161)},
    {"kind 22: the duty title's article stays, the title check only warns", 22,
     Cadre{{4, 1}, {4, 1}, {4, 1}, 4, 110, 106}, bugun, Pair{4, 2}, Pair{4, 2}, Pair{4, 2}, term_end, term_end,
     term_end, 21, {title_article_message}},
    {"kind 23: four years after the title date", 23,
     Cadre{{4, 1}, {4, 1}, {4, 1}, 4, 104, 104, term_end, d(15, 3, 2004)}, bugun, {}, {}, {}, d(15, 3, 2008),
     d(15, 3, 2008), d(15, 3, 2008), -1, {}, "Ek Göst.Değ.Tar.", "Unvan Alış Tarihi", explanation(231)},
    {"kind 24: the doctorate's graduation", 24, Cadre{}, bugun, {}, {}, {}, d(20, 1, 2005), d(20, 1, 2005),
     d(20, 1, 2005), -1, {}, "Ek Göst.Değ.Tar.", "Doçent Unvan Alış Ta"},
    {"kind 25: only the explanation rows", 25, Cadre{}, bugun, {}, {}, {}, {}, {}, {}, -1, {}, {}, {}, explanation(251)},
};

TEST_F(YkarCalc, EachKindSetsItsTracksDatesAndTexts) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cadre(full, c.cadre);
    messages.clear();
    YkarForm f = adding(c.kind, full, c.bugun);
    compute(f);
    const schema::Ykar& r = f.SCR;
    // The calculation has filled this from the cadre record stored a few lines above, so the
    // pointer-like access is valid and an untouched track must equal what was read.
    const schema::Fpkad& k = *f.cadre;
    EXPECT_EQ((Pair{int(r.YODE_DER), int(r.YODE_KAD)}), c.ga.value_or(Pair{int(k.ODE_DER), int(k.ODE_KAD)}));
    EXPECT_EQ((Pair{int(r.YKAZ_DER), int(r.YKAZ_KAD)}), c.kha.value_or(Pair{int(k.KAZ_DER), int(k.KAZ_KAD)}));
    EXPECT_EQ((Pair{int(r.YEME_DER), int(r.YEME_KAD)}), c.em.value_or(Pair{int(k.EME_DER), int(k.EME_KAD)}));
    EXPECT_EQ(r.YODE_TAR, c.ga_date.value_or(ga_date));
    EXPECT_EQ(r.YKAZ_TAR, c.kha_date.value_or(kha_date));
    // In the leap day row a year added to 29 February 2008 has to give 28 February 2009, since
    // 2009 has no 29th.
    EXPECT_EQ(r.YEME_TAR, c.em_date.value_or(em_date));
    // The old side is the cadre record's, but for the kinds that move the old dates.
    EXPECT_EQ((Pair{int(r.EODE_DER), int(r.EODE_KAD)}), (Pair{int(k.ODE_DER), int(k.ODE_KAD)}));
    EXPECT_EQ(r.KAN_MAD.toStdString(),
              (c.article < 0 ? QStringLiteral("Önceki madde") : article(c.article)).toStdString());
    EXPECT_EQ(messages, c.messages);
    if (!c.YACI.isEmpty()) EXPECT_EQ(r.YACI.toStdString(), c.YACI.toStdString());
    if (!c.EACI.isEmpty()) EXPECT_EQ(r.EACI.toStdString(), c.EACI.toStdString());
    if (c.ACI1) {
      // The row number is cut from the expected text: "Açıklama " has 9 characters, so "Açıklama
      // 141" gives 141, and the eighth line must then show row 148.
      EXPECT_EQ(r.ACI1.toStdString(), c.ACI1->toStdString());
      EXPECT_EQ(r.ACI8.toStdString(), explanation(c.ACI1->mid(9).toInt() + 7).toStdString());
    }
    EXPECT_EQ(r.ATA1, ykar_footnote);
  }
}

TEST_F(YkarCalc, KindsSetTheirOwnColumns) {
  cadre(full, Cadre{{4, 1}, {4, 1}, {4, 1}, 4, 104, 104, term_end, d(15, 3, 2004)});
  YkarForm one = adding(1, full, bugun);
  compute(one);
  // Only the old side keeps the cadre's degree 4; the new one is 0.
  EXPECT_EQ(one.SCR.YKD, 0);
  EXPECT_EQ(one.SCR.EKD, 4);
  EXPECT_EQ(one.SCR.KAN_MAD, article(10));
  // Kind 23 changes both sides. The old date becomes the title date of 15 March 2004, while the
  // table above expects the new dates four years later, in 2008. The indicator is 3600 on the old
  // side and 6400 on the new, as text in KHAGOS_Y and as a number in ODEGOS_Y.
  YkarForm indicator = adding(23, full, bugun);
  compute(indicator);
  EXPECT_EQ(indicator.SCR.EODE_TAR, d(15, 3, 2004));
  EXPECT_EQ(indicator.SCR.KHAGOS_Y, QStringLiteral("6400"));
  EXPECT_EQ(indicator.SCR.ODEGOS_Y, 6400);
  EXPECT_EQ(indicator.SCR.KHAGOS_E, QStringLiteral("3600"));
  EXPECT_EQ(indicator.SCR.SUR_ATA, QStringLiteral("Ek Gösterge Değişikliği"));
  YkarForm fourteen = adding(14, full, bugun);
  compute(fourteen);
  EXPECT_EQ(fourteen.SCR.YKADUNV, QStringLiteral("Doçent"));
  EXPECT_EQ(fourteen.SCR.EKADUNV, QStringLiteral("Doçent"));
  EXPECT_EQ(fourteen.SCR.SUR_ATA, wording(14));
  // Without a level-17 graduation kind 24 leaves the new dates empty.
  cadre(bare, Cadre{});
  YkarForm associate = adding(24, bare, bugun);
  compute(associate);
  EXPECT_FALSE(associate.SCR.YODE_TAR.isValid());
  // Just the new side depends on the graduation; the old date is still the title date.
  EXPECT_EQ(associate.SCR.EODE_TAR, title_date);
}

TEST_F(YkarCalc, KindsWithoutStepsGetTheFillAndTheFootnotes) {
  cadre(full, Cadre{});
  // These kinds have no step of their own, so the record holds what the common fill and the
  // footers put there. The empty SUR_ATA and YACI and the marker kept in KAN_MAD show that no
  // other kind's step ran.
  for (int kind : {17, 18, 19, 20, 21}) {
    YkarForm f = adding(kind, full, bugun);
    compute(f);
    EXPECT_EQ(f.SCR.SUR_ATA, QString()) << kind;
    EXPECT_EQ(f.SCR.YACI, QString()) << kind;
    EXPECT_EQ(f.SCR.KAN_MAD, QStringLiteral("Önceki madde")) << kind;
    EXPECT_EQ(f.SCR.YODE_TAR, ga_date) << kind;
    EXPECT_EQ(f.SCR.AD, QStringLiteral("Ayşe7")) << kind;
    EXPECT_EQ(f.SCR.DOG_YY, QStringLiteral("03/04/1970 - Ankara")) << kind;
    EXPECT_EQ(f.SCR.EGORBIR, QStringLiteral("Fen Fakültesi Fizik Bölümü Katıhal Fiziği A.B.D. ")) << kind;
    EXPECT_EQ(f.SCR.ATA2, opening + QStringLiteral(" olurlarınıza arz ederim.")) << kind;
  }
  // The last 0 takes the department away: the place then ends with "Bölümü" and has neither
  // "A.B.D." nor the trailing blank of the full text.
  cadre(full, Cadre{}, 0);
  YkarForm no_department = adding(17, full, bugun);
  compute(no_department);
  EXPECT_EQ(no_department.SCR.EGORBIR, QStringLiteral("Fen Fakültesi Fizik Bölümü"));
}

TEST_F(YkarCalc, TheApprovalSentenceEndsByTheWordingsLastLetter) {
  const struct {
    const char* wording;
    const char* ending;
  } endings[] = {{"Atanması", "Atanmasını olurlarınıza arz ederim."},
                 {"Ataması ilgi", "Ataması ilgini olurlarınıza arz ederim."},
                 {"ATANMASI", "ATANMASI olurlarınıza arz ederim."},
                 {"ATAMASİ", "ATAMASİ olurlarınıza arz ederim."},
                 {"Atanması   ", "Atanmasını olurlarınıza arz ederim."},
                 {"", " olurlarınıza arz ederim."}};
  for (const auto& e : endings)
    EXPECT_EQ(ykar_approval_sentence(QString::fromUtf8(e.wording)).toStdString(),
              (opening + QString::fromUtf8(e.ending)).toStdString())
        << e.wording;
}

TEST_F(YkarCalc, EducationLinesByGraduationUndatedLast) {
  cadre(bare, Cadre{});
  // Stored undated first and then from 2006 back to 2001, so the expected order cannot come from
  // the order of the inserts. The result is a blank, the six schools from 2001 to 2006, the
  // undated one at index 7 and a closing blank: 1 + 6 + 1 + 1 = 9.
  education(bare, "Tarihsiz Okul", "", "", QDate(), 5);
  for (int y = 2006; y >= 2001; --y) education(bare, QStringLiteral("Okul %1").arg(y), "F", "B", d(1, 6, y), 8);
  YkarForm f = adding(17, bare, bugun);
  compute(f);
  EXPECT_EQ(f.education.size(), 9);  // a blank line on either side
  EXPECT_EQ(f.education.last(), QString());
  EXPECT_TRUE(f.education.at(7).startsWith(QStringLiteral("Tarihsiz Okul"))) << f.education.at(7).toStdString();
  EXPECT_EQ(f.SCR.EGI_D1, QStringLiteral("Okul 2001 F B - 01/06/2001 Lisans"));
  EXPECT_TRUE(f.SCR.EGI_D5.startsWith(QStringLiteral("Okul 2005"))) << f.SCR.EGI_D5.toStdString();
  // A changed decree takes the person's current lines and nothing else.
  YkarForm change;
  // Request 2 is a change. The calculation then leaves the stored article and the empty footer as
  // they are, so no rule for new decrees may run on it.
  change.request = 2;
  change.SCR.SIC_NUM = bare;
  change.SCR.KAN_MAD = QStringLiteral("Saklı");
  DecreeContext ctx{t.db(), lookups, [&](const QString& m) { messages << m; }, today};
  load_ykar_education_lines(ctx, change);
  compute(change);
  EXPECT_EQ(change.SCR.EGI_D1, f.SCR.EGI_D1);
  EXPECT_EQ(change.SCR.KAN_MAD, QStringLiteral("Saklı"));
  EXPECT_EQ(change.SCR.ATA1, QString());
}

TEST_F(YkarCalc, WithoutACadreRecordTheCadreSideIsEmpty) {
  cadre(full, Cadre{});
  YkarForm f = adding(3, full, bugun);
  compute(f);
  ASSERT_FALSE(f.SCR.EKADUNV.isEmpty());
  // The same form then filled for a person without a cadre record keeps nothing of the first.
  f.SCR.SIC_NUM = no_cadre_person;
  messages.clear();
  DecreeContext ctx{t.db(), lookups, [&](const QString& m) { messages << m; }, today};
  // Runs the fill alone, without the rules of the kind. The columns taken from the first person's
  // cadre must be reset, not left over, while the personal data still arrives, as TC_NUM shows.
  fill_ykar_from_person(ctx, f);
  EXPECT_EQ(messages, QStringList{no_cadre});
  EXPECT_EQ(f.SCR.EKADUNV, QString());
  EXPECT_EQ(f.SCR.EGORBIR, QString());
  EXPECT_EQ(f.SCR.YODE_DER, 0);
  EXPECT_FALSE(f.SCR.YODE_TAR.isValid());
  EXPECT_EQ(f.SCR.TC_NUM, QStringLiteral("11111111118"));
}

// The administrative decree: its own articles, footer lines and cadre place.
// Its explanation list holds rows the academic rules would take, so a kind
// that takes them on this decree shows.
class AdministrativeCalc : public YkarCalc {
 protected:
  // The base set-up puts its texts into list 58; these go into list 57, where rows 1 to 8 also
  // form a full block.
  void SetUp() override {
    YkarCalc::SetUp();
    for (int from : {1, 141, 151, 161, 231, 251})
      for (int i = 0; i < 8; ++i) add_code(57, from + i, explanation(from + i));
  }
  // Stores the cadre record anew and clears the messages, so what the list holds afterwards
  // belongs to this calculation alone.
  YkarForm computed(int kind, const Cadre& c, const QDate& on = bugun) {
    cadre(full, c);
    messages.clear();
    YkarForm f = adding(kind, full, on);
    DecreeContext ctx{t.db(), lookups, [&](const QString& m) { messages << m; }, today};
    compute_ykar_decree(ctx, yidkar_variant, f);
    return f;
  }
};

TEST_F(AdministrativeCalc, LawArticlesOfItsOwn) {
  // Within this test the name hides the Case of the outer scope.
  struct Case {
    const char* what;
    int kind;
    Cadre cadre;
    QString KAN_MAD;
  };
  const Case cases[] = {
      {"kind 2, title below 200", 2, Cadre{{5, 3}, {5, 2}, {5, 3}, 5, 150, 150}, article(6)},
      {"kind 2, title 250", 2, Cadre{{5, 3}, {5, 2}, {5, 3}, 5, 250, 250}, article(1)},
      {"kind 22, title 105: the last of three title checks stands", 22, Cadre{{4, 1}, {4, 4}, {5, 4}, 4, 105, 105},
       article(17)},
      {"kind 22, title 250: a message at each check", 22, Cadre{{4, 1}, {4, 4}, {5, 4}, 4, 250, 105}, "????"},
      {"kind 23", 23, Cadre{{4, 1}, {4, 1}, {4, 1}, 4, 104, 104, term_end, d(15, 3, 2004)}, article(56)},
  };
  for (const Case& c : cases) {
    const YkarForm f = computed(c.kind, c.cadre);
    EXPECT_EQ(f.SCR.KAN_MAD.toStdString(), c.KAN_MAD.toStdString()) << c.what;
    // Counts this one message only, since the list may hold other hints as well.
    EXPECT_EQ(messages.count(title_article_message), c.kind == 22 && c.cadre.title == 250 ? 3 : 0) << c.what;
  }
}

TEST_F(AdministrativeCalc, FooterLinesAndFewerExplanationLines) {
  struct Case {
    int kind;
    const char* ending;  // of ATA1 after the lead-in and the wording; null: ATA1 as the form had it
    int last_line;       // the last explanation line the kind sets, 0 none
  };
  // The ending after the wording goes by kind, such as "sini" for 5 and "nü" for 8. Kinds 14, 16
  // and 25 fill lines from a block of rows on the academic decree but must fill none here.
  const Case cases[] = {{3, "ni olurlarınıza arz ederim.", 0},   {5, "sini olurlarınıza arz ederim.", 2},
                        {8, "nü olurlarınıza arz ederim.", 2},   {9, "ni olurlarınıza arz ederim.", 3},
                        {10, "nı olurlarınıza arz ederim.", 0},  {14, "nı olurlarınıza arz ederim.", 0},
                        {15, "nı olurlarınıza arz ederim.", 0},  {16, "nı olurlarınıza arz ederim.", 0},
                        {22, "ni olurlarınıza arz ederim.", 0},  {4, nullptr, 0},
                        {25, nullptr, 0}};
  for (const Case& c : cases) {
    const YkarForm f = computed(c.kind, Cadre{{4, 1}, {4, 1}, {4, 1}, 4, 104, 104});
    const schema::Ykar& r = f.SCR;
    const QString lines[] = {r.ACI1, r.ACI2, r.ACI3, r.ACI4, r.ACI5, r.ACI6, r.ACI7, r.ACI8};
    // Lines have to be empty from index last_line on and filled before it: with 2 for kind 5, ACI1
    // and ACI2 hold text and ACI3 to ACI8 none.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(lines[i].isEmpty(), i >= c.last_line) << c.kind << " ACI" << i + 1;
    if (c.ending)
      EXPECT_EQ(r.ATA1.toStdString(), (opening + wording(c.kind) + QString::fromUtf8(c.ending)).toStdString()) << c.kind;
    else
      EXPECT_EQ(r.ATA1, QString()) << c.kind;
    // The fill's title, even where the kind gives a new one.
    EXPECT_EQ(r.ATA2, QStringLiteral("Bilgilerinizi ve adı geçenin Doçent olarak görevine başlama tarihinin "
                                     "Rektörlüğümüze bildirilmesini rica ederim."))
        << c.kind;
  }
  // Kind 23 is checked apart from the table, because its ATA1 is a complete sentence and not
  // lead-in, wording and ending.
  const YkarForm indicator = computed(23, Cadre{{4, 1}, {4, 1}, {4, 1}, 4, 104, 104, term_end, d(15, 3, 2004)});
  EXPECT_EQ(indicator.SCR.ATA1, QStringLiteral("Onay cümlesi 23"));
  EXPECT_EQ(indicator.SCR.ACI1, QString());
  // Here kind 25 adds nothing to the fill: the article stays, the wording is empty and the GA date
  // is still that of the cadre record.
  const YkarForm only_fill = computed(25, Cadre{});
  EXPECT_EQ(only_fill.SCR.KAN_MAD, kept_article);
  EXPECT_EQ(only_fill.SCR.SUR_ATA, QString());
  EXPECT_EQ(only_fill.SCR.YODE_TAR, ga_date);
}

TEST_F(AdministrativeCalc, TheCadrePlaceIsTheMainUnitAlone) {
  // The old and the new cadre place are cut to the main unit, while EGORBIR keeps its levels down
  // to the department. The six unit texts stay empty too; the academic form uses them for the term
  // of years, which this decree does not offer.
  const YkarForm f = computed(17, Cadre{{4, 1}, {4, 1}, {4, 1}, 4, 201, 201});
  EXPECT_EQ(f.SCR.EKADBIR, QStringLiteral("Fen Fakültesi"));
  EXPECT_EQ(f.SCR.YKADBIR, QStringLiteral("Fen Fakültesi"));
  EXPECT_EQ(f.SCR.EGORBIR, QStringLiteral("Fen Fakültesi Fizik Bölümü Katıhal Fiziği A.B.D. "));
  EXPECT_EQ(f.cadre_unit_texts, (std::array<QString, 6>{}));
  EXPECT_TRUE(f.SCR.ATA2.startsWith(QStringLiteral("Bilgilerinizi ve adı geçenin Şube Müdürü (GİH )"))) << f.SCR.ATA2.toStdString();
}

}  // namespace
