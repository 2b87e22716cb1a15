/*
 * Runs the decree computation against a PostgreSQL database and compares the filled form field by
 * field with expected values. The support headers supply the people, code rows and dates; `adding`
 * prepares a form, `compute` runs it, and the tests then read `f.SCR`, `f.education` and
 * `messages`. A table of cases covers the kinds, and smaller tests cover additional indicators,
 * personal data, education lines, law articles and the number of statements sent. Messages pile up
 * over calls, so a test that judges them clears the list before a repeated run or first asserts
 * that it is empty.
 */
#include <gtest/gtest.h>

#include <optional>

#include "decrees/decree_calc.h"
#include "frame/lookups.h"
#include "frame/periods.h"
#include "platform/text/pictures.h"
#include "tests/support/statement_count.h"
#include "tests/support/decree_people.h"
#include "tests/support/person_records.h"

// Failures show texts and dates as text.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
// googletest finds `PrintTo` by the namespace of the printed type, and the Qt types live in the
// global one. That is why both overloads stand outside the unnamed namespace below, where they
// would not be found. An invalid date prints as nothing.
void PrintTo(const QDate& d, std::ostream* os) { *os << d.toString(Qt::ISODate).toStdString(); }

using namespace decrees;

namespace {

using namespace testing_support::decree_people;

// Holds no data of its own: the database, the lookups, the message list and `today` come from the
// support headers. It adds only the two steps that the tests share.
class DecreeCalc : public DecreePeople {
 protected:
  // A form opened to add a decree of `kind` for `sic`.
  DecreeForm adding(int kind, qint64 sic, const QDate& bugun) {
    DecreeForm f;
    f.kind = kind;
    // The person goes into `number` only. `SCR.SIC_NUM` stays 0 until the computation copies it,
    // so a test can tell from a 0 that no person was loaded.
    f.number = sic;
    f.BUGUN = bugun;
    f.SCR.KAR_TUR = kind;
    // A marker text. If it is still there after the computation, the kind chose no law article; an
    // empty or different text means that it was overwritten.
    f.SCR.KAN_MAD = kept_article;
    return f;
  }
  void compute(const DecreeVariant& v, DecreeForm& f) {
    // `today` is passed in instead of being read from the clock, so results do not depend on the
    // day of the run. It differs in role from `BUGUN`, the date of the decree itself: a form whose
    // kind produces no wording ends with `today` in `KAR_TAR`.
    DecreeContext ctx{t.db(), lookups, [&](const QString& m) { messages << m; }, today};
    compute_decree_by_kind(ctx, v, f);
  }

};

// ---------------------------------------------------------------- the kinds, one row each

struct Case {
  // Rows use designated initialisers, which must follow the order of declaration here. A member
  // left out takes the default given here, so a row names only what its kind changes, and a new
  // member needs a default that suits the existing rows.
  const char* name;
  const DecreeVariant* variant = &fkar_variant;
  int kind = 0;
  qint64 person = full;
  Cadre cadre{};
  // Must stay the same date as the constant `bugun` below: rows leave this member out and still
  // name the constant in their expected dates.
  QDate bugun = d(20, 6, 2012);
  // Expected; a track or YKAD/YKD without a value stays as copied from the old field.
  std::optional<QString> YGA{}, YKH{}, YEM{};
  // There are three states: no value means the copied old date, a valid date means that date, and
  // an explicit `QDate()` means the field must be emptied. The row "kind 10 no term end" uses the
  // last one.
  std::optional<QDate> YGA_TAR{}, YKH_TAR{}, YEM_TAR{};
  // An empty string is a value too. `.YKD = ""` expects the degree to be cleared, while leaving it
  // out expects the old degree.
  std::optional<QString> YKAD{}, YKD{};
  // The captions are cut at their 20-character columns.
  int article = -1;  // -1 kept, 0 empty, -2 "????", else the row of code group 1/32
  // Also tells the test whether the kind has wording at all. When it is empty, `SUR_ATA` must be
  // empty too and `KAR_TAR` must be `today`, not the decree's date.
  QString suffix{};  // of the approval sentence; none: ATA1 empty
  QString AC1{}, AC2{}, KIM_AC{};
  QString NOT1{}, NOT2{}, NOT3{};
  QStringList messages{};
  QString place_suffix_old{}, place_suffix_new{};  // appended to EGOR2 / YGOR2
};

// These constants must stay above `cases`. Objects in one source file are initialised in the order
// they are defined, so a row that used a later one would copy a string not yet built.
const QString ni = QStringLiteral("ni olurlarınıza arz ederim.");
const QString ni_dotless = QStringLiteral("nı olurlarınıza arz ederim.");
const QString terfi = QStringLiteral("Terfi Tarihi");
const QString own = QStringLiteral("Kendi Kadrosu");
const QDate bugun = d(20, 6, 2012);
const QString yok_text = QStringLiteral("YÖK Bşk.`nın 30.06.1994 tarihli yazısı ile Rektörlükten aktarıldı");

// The duration as the notes write it, without its trailing blanks.
QString span(const QDate& a, const QDate& b) {
  // Uses the same function as the notes, so the rows check where the duration stands in the
  // sentence and which two dates it spans, not how the duration is counted.
  QString s = frame::duration_text(a, b);
  while (s.endsWith(' ')) s.chop(1);
  return s;
}

// Filled during static initialisation, before a fixture exists, so rows can use constants and free
// functions but nothing of the test's database. How tracks move, by example: in kind 3, 4/1
// becomes 4/2 and 4/3 becomes 3/1, as a lower degree number is the higher rank. Kind 6 adds three
// steps but stops at the cadre degree. With cadre degree 3, 5/1 becomes 4/1, 3/2 becomes 3/5
// instead of passing into degree 2, and 2/1 stays, being above the cadre already.
const Case cases[] = {
    // Cadre taken, by title, in both forms.
    {.name = "kind 1 title 104", .kind = 1, .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .YKD = "",
     .article = 10, .suffix = ni, .AC1 = "Kadro Alış Tarihi", .AC2 = terfi},
    {.name = "kind 1 title 108", .kind = 1, .cadre = {.title = 108}, .YGA_TAR = bugun, .YKH_TAR = bugun,
     .YEM_TAR = bugun, .YKD = "", .article = 31, .suffix = ni, .AC1 = "Kadro Alış Tarihi", .AC2 = terfi},
    {.name = "kind 1 title 110", .kind = 1, .cadre = {.title = 110}, .YGA_TAR = bugun, .YKH_TAR = bugun,
     .YEM_TAR = bugun, .YKD = "", .article = 12, .suffix = ni, .AC1 = "Kadro Alış Tarihi", .AC2 = terfi},
    {.name = "approval kind 1 title 104", .variant = &fkarolr_variant, .kind = 1, .YGA_TAR = bugun, .YKH_TAR = bugun,
     .YEM_TAR = bugun, .YKD = "", .article = 10, .suffix = ni, .AC1 = "Kadro Alış Tarihi", .AC2 = terfi,
     .KIM_AC = yok_text},
    {.name = "approval kind 1 title 108", .variant = &fkarolr_variant, .kind = 1, .cadre = {.title = 108},
     .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .YKD = "", .article = -1, .suffix = ni,
     .AC1 = "Kadro Alış Tarihi", .AC2 = terfi},
    {.name = "approval kind 1 title 110", .variant = &fkarolr_variant, .kind = 1, .cadre = {.title = 110},
     .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .YKD = "", .article = -1, .suffix = ni,
     .AC1 = "Kadro Alış Tarihi", .AC2 = terfi},
    // Promotion in the month of the track's date.
    {.name = "kind 2 in March", .kind = 2, .cadre = {.ga = {4, 3}, .kha = {4, 2}, .em = {4, 3}},
     .bugun = d(20, 3, 2012), .YGA = "3/1", .YGA_TAR = d(10, 3, 2012), .article = 6, .suffix = ni, .AC1 = terfi,
     .AC2 = terfi, .KIM_AC = own, .messages = {ga_warning}},
    {.name = "kind 2 leap day", .kind = 2, .cadre = {.ga = {4, 3}, .em = {4, 3}, .title = 201},
     .bugun = d(15, 2, 2012), .YEM = "3/1", .YEM_TAR = d(28, 2, 2009), .article = 1, .suffix = ni, .AC1 = terfi,
     .AC2 = terfi, .KIM_AC = own, .messages = {em_warning}},
    {.name = "kind 3", .kind = 3, .cadre = {.ga = {4, 1}, .kha = {4, 3}, .em = {4, 2}}, .YGA = "4/2", .YKH = "3/1",
     .YEM = "4/3", .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .article = 25, .suffix = ni,
     .AC1 = "Geçerlilik Tarihi", .AC2 = "Gör. Baş. Tarihi", .KIM_AC = own, .messages = {kha_warning_3_5}},
    {.name = "kind 4", .kind = 4, .messages = {wording(4) + " durumu için program hazır değil..."}},
    {.name = "kind 5", .kind = 5, .cadre = {.ga = {4, 3}, .kha = {4, 4}, .em = {4, 1}}, .YGA = "3/1", .YKH = "3/1",
     .YEM = "4/2", .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .article = 51,
     .suffix = "sini olurlarınıza arz ederim.", .AC1 = "Asalet Onay Tarihi", .AC2 = "Gör. Baş. Tarihi", .KIM_AC = own,
     .NOT1 = "10/03/2011-20/06/2012 tarihleri arasında Üniv.de geçen " + span(ga_date, bugun) +
             " hizmeti değerlendirilmiş",
     .NOT2 = "olup, " + span(ga_date, bugun) + " kıdemlidir. Terfi Tarihi : 10/03/2013",
     .messages = {ga_warning, kha_warning_3_5}, .place_suffix_old = " (ADAY)", .place_suffix_new = " (ASİL)"},
    {.name = "kind 6 cadre degree 3", .kind = 6, .cadre = {.ga = {3, 2}, .kha = {5, 1}, .em = {2, 1}, .cadre_degree = 3},
     .YGA = "3/5", .YKH = "4/1", .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .article = 2, .suffix = ni,
     .AC1 = "Doktorasının Değ.Tar", .AC2 = terfi, .KIM_AC = own},
    {.name = "kind 7 cadre degree 3", .kind = 7, .cadre = {.ga = {3, 3}, .kha = {5, 4}, .em = {2, 3}, .cadre_degree = 3},
     .YGA = "3/4", .YKH = "4/1", .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .article = 2, .suffix = ni,
     .AC1 = "Y.Lisans Değ.Tar.", .AC2 = terfi, .KIM_AC = own, .messages = {ga_warning, kha_warning, em_warning}},
    {.name = "kind 7 low steps", .kind = 7, .cadre = {.ga = {5, 2}}, .YGA = "5/3", .YKH = "4/2", .YEM = "4/2",
     .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .article = 2, .suffix = ni, .AC1 = "Y.Lisans Değ.Tar.",
     .AC2 = terfi, .KIM_AC = own},
    {.name = "kind 8 latest unpaid leave", .kind = 8, .YGA_TAR = d(31, 12, 2011), .YKH_TAR = d(31, 12, 2011),
     .YEM_TAR = d(31, 12, 2011), .article = 52, .suffix = "nü olurlarınıza arz ederim.", .AC1 = "Ücr.İzin Dön.Tar.",
     .AC2 = "Ücr.İzin Ayr.Tar.", .KIM_AC = own,
     .NOT1 = span(d(1, 2, 2009), d(31, 12, 2011)) + " süre ile ücretsiz izin kullanılması nedeniyle;",
     .NOT2 = "Terfi Tarihi : GA:     , KHA:     , EM:   "},
    {.name = "kind 8 without leave", .kind = 8, .person = bare, .article = 52, .suffix = "nü olurlarınıza arz ederim.",
     .AC1 = "Ücr.İzin Dön.Tar.", .AC2 = "Ücr.İzin Ayr.Tar.", .KIM_AC = own,
     .NOT1 = " süre ile ücretsiz izin kullanılması nedeniyle;", .NOT2 = "Terfi Tarihi : GA:     , KHA:     , EM:   ",
     .messages = {"Personele ait ücretsiz izin bulunamadı.."}},
    {.name = "kind 9", .kind = 9, .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .article = 53, .suffix = ni,
     .AC1 = "Ask.Hiz.Değ.Tar.", .AC2 = terfi, .KIM_AC = own,
     .NOT1 = "10/03/2011-20/06/2012 tarihleri arasında Üniv.de geçen " + span(ga_date, bugun) + " hizmeti ile,",
     .NOT2 = "5/8/1993 - 5/2/1995 tarihleri arasında askerlikte geçen hizmeti",
     .NOT3 = "değerlendirilmiş olup, Terfi Tarihi:"},
    {.name = "kind 9 without military service", .kind = 9, .person = bare, .YGA_TAR = bugun, .YKH_TAR = bugun,
     .YEM_TAR = bugun, .article = 53, .suffix = ni, .AC1 = "Ask.Hiz.Değ.Tar.", .AC2 = terfi, .KIM_AC = own,
     .NOT1 = "10/03/2011-20/06/2012 tarihleri arasında Üniv.de geçen " + span(ga_date, bugun) + " hizmeti ile,",
     .messages = {"Askerlik hizmeti bulunamadı.."}},
    // Term extended: the article by duty title, the dates from the term's end.
    {.name = "kind 10 duty 106", .kind = 10, .cadre = {.duty_title = 106}, .YGA_TAR = term_end, .YKH_TAR = term_end,
     .YEM_TAR = term_end, .article = 7, .suffix = ni_dotless, .AC1 = "Gör.Sür.Uz.Tarihi", .AC2 = terfi,
     .KIM_AC = "Kendi kadrosu"},
    {.name = "approval kind 10 duty 106", .variant = &fkarolr_variant, .kind = 10, .cadre = {.duty_title = 106},
     .YGA_TAR = term_end, .YKH_TAR = term_end, .YEM_TAR = term_end, .article = 21, .suffix = ni_dotless,
     .AC1 = "Gör.Sür.Uz.Tarihi", .AC2 = terfi, .KIM_AC = "Kendi kadrosu"},
    {.name = "kind 10 no term end", .kind = 10, .cadre = {.duty_title = 103, .son_tar = QDate()}, .YGA_TAR = QDate(),
     .YKH_TAR = QDate(), .YEM_TAR = QDate(), .article = 14, .suffix = ni_dotless, .AC1 = "Gör.Sür.Uz.Tarihi",
     .AC2 = terfi, .KIM_AC = "Kendi kadrosu"},
    {.name = "kind 11", .kind = 11, .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .article = 4, .suffix = ni,
     .AC1 = "Unvan Değ. Tarihi", .AC2 = terfi,
     .messages = {"Atanılacak kadro torba kadro ise kanun maddesine 68/B. mad. ekle"}},
    {.name = "kind 12", .kind = 12, .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .article = 4, .suffix = ni,
     .AC1 = "Görev Yeri Değ. Tar.", .AC2 = terfi},
    {.name = "kind 13", .kind = 13, .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .article = 4, .suffix = ni,
     .AC1 = "Gör.Yeri/Unv.Değ.Tar", .AC2 = terfi,
     .messages = {"Atanılacak kadro derecesi alt derece ise kanun maddesine 45. mad. ekle"}},
    // Associate professor: by the conversion where the step is high or the degree is 1.
    {.name = "kind 14", .kind = 14, .cadre = {.ga = {3, 2}, .kha = {3, 5}, .em = {1, 2}}, .YGA = "2/2", .YKH = "2/2",
     .YEM = "1/4", .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .YKAD = "Doçent", .YKD = "", .article = 30,
     .suffix = ni_dotless, .AC1 = "Doç.Kad.Ata.Tarihi", .AC2 = terfi, .messages = {check_new_degrees}},
    {.name = "kind 14 outside the conversion", .kind = 14, .cadre = {.ga = {4, 5}, .kha = {2, 7}, .em = {6, 4}},
     .YGA = "3/2", .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .YKAD = "Doçent", .YKD = "", .article = 30,
     .suffix = ni_dotless, .AC1 = "Doç.Kad.Ata.Tarihi", .AC2 = terfi, .messages = {check_new_degrees}},
    {.name = "kind 15", .kind = 15, .YGA_TAR = bugun, .YKH_TAR = bugun, .YEM_TAR = bugun, .YKAD = "Profesör",
     .YKD = "1", .article = 29, .suffix = ni_dotless, .AC1 = "Prof.Ola.Atan.Tar.", .AC2 = terfi},
    {.name = "kind 16", .kind = 16, .cadre = {.ga = {5, 1}, .kha = {4, 2}}, .YGA = "4/2", .YGA_TAR = bugun,
     .YKH_TAR = bugun, .YEM_TAR = bugun, .YKAD = "Yardımcı Doçent", .YKD = "", .article = 14, .suffix = ni_dotless,
     .AC1 = "Yrd.Doç.Ola.Atan.Tar", .AC2 = terfi},
    // Term extended with promotion: the last call of the title article wins.
    {.name = "kind 22 steps below 3", .kind = 22,
     .cadre = {.ga = {4, 1}, .kha = {4, 2}, .em = {4, 2}, .title = 105, .duty_title = 105}, .YGA = "4/2",
     .YKH = "4/3", .YEM = "4/3", .YGA_TAR = term_end, .YKH_TAR = term_end, .YEM_TAR = term_end, .article = 18,
     .suffix = ni, .AC1 = "Gör.Sü.Uz.ve Ter.Tar", .AC2 = terfi, .KIM_AC = own},
    {.name = "kind 22 ends at article 17", .kind = 22,
     .cadre = {.ga = {4, 1}, .kha = {5, 3}, .em = {4, 2}, .title = 105, .duty_title = 105}, .YGA = "4/2",
     .YKH = "4/1", .YEM = "4/3", .YGA_TAR = term_end, .YKH_TAR = term_end, .YEM_TAR = term_end, .article = 17,
     .suffix = ni, .AC1 = "Gör.Sü.Uz.ve Ter.Tar", .AC2 = terfi, .KIM_AC = own, .messages = {kha_warning}},
    {.name = "approval kind 22 title without articles", .variant = &fkarolr_variant, .kind = 22,
     .cadre = {.ga = {4, 1}, .kha = {4, 2}, .em = {4, 3}, .title = 103, .duty_title = 106}, .YGA = "4/2",
     .YKH = "4/3", .YEM = "4/4", .YGA_TAR = term_end, .YKH_TAR = term_end, .YEM_TAR = term_end, .article = -2,
     .suffix = ni, .AC1 = "Gör.Sü.Uz.ve Ter.Tar", .AC2 = terfi, .KIM_AC = own,
     .messages = {title_article_message, em_warning, title_article_message}},
    {.name = "kind 17 has no rule", .kind = 17},
};

// Runs each row through the whole computation and checks the complete set of texts, so a kind that
// writes a field it should leave alone fails as well. The form is new for each row, and nothing
// carries over but the database.
TEST_F(DecreeCalc, EachKindSetsItsTracksDatesAndWording) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both people get the row's cadre, since a row may use either. This also replaces the cadre of
    // the row before, so the rows do not depend on their order.
    cadre(bare, c.cadre);
    cadre(full, c.cadre);
    DecreeForm f = adding(c.kind, c.person, c.bugun);
    messages.clear();
    compute(*c.variant, f);
    const schema::Fkar& r = f.SCR;

    EXPECT_EQ(r.SIC_NUM, c.person);
    EXPECT_EQ(r.SOY_AD, QStringLiteral("Çelik%1").arg(c.person));
    // Without an expected value the new field is compared with the old field of the same result.
    // That proves the two agree, not what they contain; PersonDataOfBothForms checks the copied
    // values themselves.
    EXPECT_EQ(r.YGA, c.YGA.value_or(r.EGA));
    EXPECT_EQ(r.YKH, c.YKH.value_or(r.EKH));
    EXPECT_EQ(r.YEM, c.YEM.value_or(r.EEM));
    // The source of the date depends on the kind. Kind 3 takes the decree's date, kind 10 the end
    // of the term and kind 8 the end of the leave. Kind 2 moves on from the track's own date: a
    // decree of 20/3/2012 gives 10/3/2012, and one of 15/2/2012 gives 28/2/2009.
    EXPECT_EQ(r.YGA_TAR, c.YGA_TAR.value_or(r.EGA_TAR));
    EXPECT_EQ(r.YKH_TAR, c.YKH_TAR.value_or(r.EKH_TAR));
    EXPECT_EQ(r.YEM_TAR, c.YEM_TAR.value_or(r.EEM_TAR));
    EXPECT_EQ(r.YKAD, c.YKAD.value_or(r.EKAD));
    EXPECT_EQ(r.YKD, c.YKD.value_or(r.EKD));
    // The article may differ between the forms for the same input. Kind 1 with title 108 gets
    // article 31 on the register form, while the approval form leaves the marker in place.
    const QString expected_article =
        c.article == -1 ? kept_article : c.article == 0 ? QString() : c.article == -2 ? "????" : article(c.article);
    EXPECT_EQ(r.KAN_MAD, expected_article);
    // The sentence is the opening, the kind's wording and an ending joined without a blank. The
    // ending has to fit the wording grammatically, which is why the rows use ni, nı, sini and nü.
    EXPECT_EQ(r.ATA1, c.suffix.isEmpty() ? QString() : opening + wording(c.kind) + c.suffix);
    EXPECT_EQ(r.SUR_ATA, c.suffix.isEmpty() ? QString() : wording(c.kind));
    EXPECT_EQ(r.KAR_TAR, c.suffix.isEmpty() ? today : c.bugun);
    EXPECT_EQ(r.AC1, c.AC1);
    EXPECT_EQ(r.AC2, c.AC2);
    EXPECT_EQ(r.KIM_AC, c.KIM_AC);
    EXPECT_EQ(r.NOT1, c.NOT1);
    EXPECT_EQ(r.NOT2, c.NOT2);
    EXPECT_EQ(r.NOT3, c.NOT3);
    // Compares order and repeats too. The last approval row of kind 22 expects the title message,
    // then the EM warning, then the title message again, because the article is looked up more
    // than once in one computation.
    EXPECT_EQ(messages, c.messages);
    // Removes the new ending from `YGOR2` and puts the old one in its place, which must give
    // `EGOR2`. In kind 5 the same post thus ends in " (ADAY)" before and " (ASİL)" after;
    // elsewhere both endings are empty and the two texts must be equal.
    EXPECT_EQ(r.EGOR2, r.YGOR2.left(r.YGOR2.size() - c.place_suffix_new.size()) + c.place_suffix_old);
    EXPECT_TRUE(r.YGOR2.endsWith(c.place_suffix_new));
    // The old dates of the tracks stay the cadre's, except where the leave gives them.
    if (c.kind == 8 && c.person == full) EXPECT_EQ(r.EGA_TAR, d(1, 2, 2009));
    else EXPECT_EQ(r.EGA_TAR, ga_date);
  }
}

// ---------------------------------------------------------------- additional indicator

TEST_F(DecreeCalc, AdditionalIndicatorKinds) {
  struct IndicatorCase {
    const DecreeVariant* variant;
    int kind;
    qint64 person;
    QDate new_date;
    QString indicator, sur_ata, ac2, ata1;  // an empty SUR_ATA: not computed, the copied values stay
  };
  // Kind 24 dates the change by the person's doctorate: 20/1/2005 is the later of the two
  // doctorate dates that the education test lists for `full`. `bare` gets an empty date, yet the
  // texts and the indicator are still set. The approval form has no rule for kind 24, so its row
  // expects the copied values. "Doçent Unvan Alış Ta" is the caption cut at 20 characters.
  const IndicatorCase rows[] = {
      {&fkar_variant, 23, full, d(15, 5, 2014), "6400", "Ek Gösterge Değişikliği", "Unvan Alış Tarihi",
       "Onay cümlesi 23"},
      {&fkarolr_variant, 23, full, d(15, 5, 2014), "6400", "Ek Gösterge Değişikliği", "Unvan Alış Tarihi",
       "Onay cümlesi 23"},
      {&fkar_variant, 24, full, d(20, 1, 2005), "4800", "Doçent Ek Gösterge Değişikliği", "Doçent Unvan Alış Ta",
       "Onay cümlesi 24"},
      {&fkar_variant, 24, bare, QDate(), "4800", "Doçent Ek Gösterge Değişikliği", "Doçent Unvan Alış Ta",
       "Onay cümlesi 24"},
      {&fkarolr_variant, 24, full, ga_date, "3600", "", "", ""},
  };
  cadre(full, {});
  cadre(bare, {});
  for (const IndicatorCase& c : rows) {
    SCOPED_TRACE(c.variant->module.toStdString() + " kind " + std::to_string(c.kind) + " person " +
                 std::to_string(c.person));
    DecreeForm f = adding(c.kind, c.person, bugun);
    // Starts at a value other than 0, so the check below can tell a reset from a switch that was
    // not touched.
    f.article_switch = 2;
    messages.clear();
    compute(*c.variant, f);
    const bool computed = !c.sur_ata.isEmpty();
    EXPECT_EQ(f.SCR.SUR_ATA, c.sur_ata);
    EXPECT_EQ(f.SCR.AC2, c.ac2);
    EXPECT_EQ(f.SCR.AC1, computed ? "Ek Göst.Değ.Tar." : "");
    EXPECT_EQ(f.SCR.KIM_AC, computed ? own : "");
    EXPECT_EQ(f.SCR.ATA1, c.ata1);
    EXPECT_EQ(f.SCR.KAN_MAD, computed ? article(56) : kept_article);
    EXPECT_EQ(f.SCR.KAR_TAR, computed ? bugun : today);
    // A computed indicator replaces the old dates of the tracks with the title date. Without a
    // rule they stay the dates of the cadre.
    EXPECT_EQ(f.SCR.EGA_TAR, computed ? title_date : ga_date);
    EXPECT_EQ(f.SCR.EEM_TAR, computed ? title_date : em_date);
    EXPECT_EQ(f.SCR.YGA_TAR, c.new_date);
    EXPECT_EQ(f.SCR.YKH_TAR, computed ? c.new_date : kha_date);
    EXPECT_EQ(f.SCR.YEM_TAR, computed ? c.new_date : em_date);
    EXPECT_EQ(f.SCR.KHAGOS_Y, c.indicator);
    EXPECT_EQ(f.SCR.EMEGOS_Y, computed ? c.indicator : "3000");
    EXPECT_EQ(f.article_switch, computed ? 0 : 2);
    EXPECT_TRUE(messages.isEmpty());
  }
}

// ---------------------------------------------------------------- person data

TEST_F(DecreeCalc, PersonDataOfBothForms) {
  struct PersonCase {
    const DecreeVariant* variant;
    int request, title, duty_department;
    QString ekad, egor2, ner1;
  };
  // The rows differ in how `EGOR2` names the sub-department. The register form adds it only with a
  // duty department; the approval form shows it even with 0, followed by a slash, and on request 2
  // without "A.B.D.". A title's class, as in "(GİH )", goes into `EKAD` but not into `EGOR2`, and
  // a title that is not found reads "---".
  const PersonCase rows[] = {
      {&fkar_variant, 1, 104, 3, "Doçent", "Fizik Bölümü Katıhal Fiziği A.B.D. Doçent", ""},
      {&fkar_variant, 1, 104, 0, "Doçent", "Fizik Bölümü Doçent", ""},
      {&fkar_variant, 1, 201, 0, "Şube Müdürü (GİH )", "Fizik Bölümü Şube Müdürü", ""},
      {&fkar_variant, 1, 200, 0, "---", "Fizik Bölümü ---", ""},
      {&fkarolr_variant, 1, 104, 0, "Doçent", "Fizik Bölümü Katıhal Fiziği A.B.D./ Doçent",
       "Fen Fakültesi Dekanlığına"},
      {&fkarolr_variant, 2, 104, 3, "Doçent", "Fizik Bölümü Katıhal Fiziği Doçent", "Fen Fakültesi Dekanlığına"},
  };
  for (const PersonCase& c : rows) {
    SCOPED_TRACE(c.variant->module.toStdString() + " title " + std::to_string(c.title));
    cadre(full, {.ga = {3, 2}, .kha = {4, 5}, .em = {5, 1}, .cadre_degree = 3, .title = c.title}, c.duty_department);
    DecreeForm f;
    f.request = c.request;
    // Set directly because `fill_decree_person` is called here without `compute_decree_by_kind`,
    // which otherwise takes the person from `number`.
    f.SCR.SIC_NUM = full;
    DecreeContext ctx{t.db(), lookups, [&](const QString& m) { messages << m; }, today};
    fill_decree_person(ctx, *c.variant, f);
    const schema::Fkar& r = f.SCR;
    EXPECT_EQ(r.DOG_YY, "3/4/1970 - Ankara");
    EXPECT_EQ(r.TC_NUM, "11111111117");
    EXPECT_EQ(r.KAR_TAR, today);
    EXPECT_EQ(r.EKAD, c.ekad);
    EXPECT_EQ(r.YKAD, c.ekad);
    EXPECT_EQ(r.EGOR1, "Velmora Üniversitesi Fen Fakültesi");
    EXPECT_EQ(r.YGOR1, r.EGOR1);
    EXPECT_EQ(r.EGOR2, c.egor2);
    EXPECT_EQ(r.YGOR2, c.egor2);
    EXPECT_EQ(f.NER1, c.ner1);
    // Kept on the form for later steps: `pick_law_article_by_title` chooses the article by this
    // number.
    EXPECT_EQ(f.KAD_UNV, c.title);
    EXPECT_EQ(r.GOR_ANA, 5);
    EXPECT_EQ(r.GOR_ALT, 2);
    EXPECT_EQ(r.EKD, "3");
    EXPECT_EQ(r.YKD, "3");
    EXPECT_EQ(r.KHAGOS_E, "3600");
    EXPECT_EQ(r.EMEGOS_Y, "3000");
    // The new tracks start as copies of the old ones. A kind therefore has to write only the
    // tracks it advances, and the others already hold the right value.
    EXPECT_EQ(QStringList({r.EGA, r.EKH, r.EEM, r.YGA, r.YKH, r.YEM}),
              QStringList({"3/2", "4/5", "5/1", "3/2", "4/5", "5/1"}));
    EXPECT_EQ(r.EKH_TAR, kha_date);
    EXPECT_EQ(r.YEM_TAR, em_date);
  }
  // The list is not cleared in the loop, so this covers all the rows at once.
  EXPECT_TRUE(messages.isEmpty());
}

// Reuses one form for three people in turn. The danger is data left over from the person before,
// so the test first fills the form and then expects the cadre fields to be empty, not just
// unchanged.
TEST_F(DecreeCalc, PersonWithoutCadreRecordGetsNothingOfThePreviousOne) {
  cadre(full, {.ga = {3, 2}});
  DecreeForm f = adding(3, full, bugun);
  compute(fkar_variant, f);
  // Without this the later checks would prove nothing: a form that was never filled would also
  // have empty fields.
  ASSERT_EQ(f.SCR.EGA, "3/2");
  ASSERT_TRUE(messages.isEmpty());

  // The same form, "Tekrar yap" for a person without a cadre record.
  f.number = no_cadre_person;
  compute(fkarolr_variant, f);
  const schema::Fkar& r = f.SCR;
  EXPECT_EQ(messages, QStringList{no_cadre});
  EXPECT_EQ(r.AD, "Ayşe8");
  EXPECT_EQ(r.TC_NUM, "11111111118");
  for (const QString& s : {r.EKAD, r.YKAD, r.EGOR1, r.EGOR2, r.YGOR1, r.EKD, r.EGA, r.EKH, r.EEM, r.YKH, r.YEM,
                           r.KHAGOS_E, r.KHAGOS_Y, r.EMEGOS_E, f.NER1})
    EXPECT_EQ(s, QString());
  EXPECT_EQ(r.YGA, QString()) << "no rule works on a track it does not have";
  EXPECT_FALSE(r.EGA_TAR.isValid());
  EXPECT_FALSE(r.EKH_TAR.isValid());
  EXPECT_EQ(r.GOR_ANA, 0);
  EXPECT_EQ(f.KAD_UNV, 0);
  // The kind's header still applies: the new dates are the decree's.
  EXPECT_EQ(r.YGA_TAR, bugun);
  // Captions and new dates come from the kind and not from the person, so they are set even when
  // there is no track to advance.
  EXPECT_EQ(r.AC1, "Geçerlilik Tarihi");
  // An unknown person: names "---", no identity fields.
  f.number = 99;
  messages.clear();
  compute(fkar_variant, f);
  EXPECT_EQ(f.SCR.AD, "---");
  EXPECT_EQ(f.SCR.DOG_YY, QString());
  EXPECT_EQ(f.SCR.TC_NUM, QString());
  EXPECT_EQ(messages, QStringList{no_cadre});
}

// ---------------------------------------------------------------- education lines

TEST_F(DecreeCalc, EducationLinesOfBothForms) {
  cadre(full, {});
  // A line longer than the approval form's list and than the column.
  const QString a45(45, QChar(u'A'));
  // The line built from this row has 162 characters: three names of 45, two blanks between them,
  // and 25 for the dash, the date and the level. It is longer than either limit tested below.
  education(full, a45, a45, a45, d(1, 9, 2008), 9);
  const QString long_line = a45 + " " + a45 + " " + a45 + " - 1/9/2008 Yüksek Lisans";
  // The list starts and ends with an empty entry, so the first real line has index 1. A school
  // without a department and a date gets neither dash nor date.
  const QStringList lines = {
      "",
      "Ankara Lisesi   Lise",
      "Ankara Üniversitesi Fen Fakültesi Fizik - 30/6/1992 Lisans",
      "Hacettepe Üniversitesi Fen Bilimleri Enstitüsü Fizik - 15/7/1995 Yüksek Lisans",
      "Gazi Üniversitesi Fen Bilimleri Enstitüsü Fizik - 15/7/2001 Doktora",
      "Hacettepe Üniversitesi Fen Bilimleri Enstitüsü Fizik - 20/1/2005 Doktora",
      long_line,
      "",
  };
  for (const DecreeVariant* v : {&fkar_variant, &fkarolr_variant}) {
    SCOPED_TRACE(v->module.toStdString());
    // Kind 17 has no rule of its own, so only the personal data and the education lines are at
    // work here.
    DecreeForm f = adding(17, full, bugun);
    // A form with fewer than five education lines must leave this text alone instead of clearing
    // it.
    f.SCR.EGI_D5 = "elle yazılmış";
    f.qualification_date = d(1, 1, 1999);
    compute(*v, f);
    QStringList expected = lines;
    expected[6] = long_line.left(v->education_width);
    EXPECT_EQ(f.education, expected);
    const QStringList fields = {f.SCR.EGI_D1, f.SCR.EGI_D2, f.SCR.EGI_D3, f.SCR.EGI_D4, f.SCR.EGI_D5};
    // `fields` counts from 0 and `expected` has the empty entry in front, hence the shift by one.
    for (int n = 0; n < 5; ++n)
      EXPECT_EQ(fields[n], n < v->education_lines ? expected[n + 1] : "elle yazılmış") << n;
    // The register form keeps the later level-17 date; the approval form does not keep one.
    EXPECT_EQ(f.qualification_date, v == &fkar_variant ? d(20, 1, 2005) : d(1, 1, 1999));
  }
  // A line longer than the column is cut at it.
  DecreeForm f;
  // Empty entries are skipped, not copied. The five filled ones are the long line, x, y, z and w,
  // so "w" lands in `EGI_D5` although its index is 6.
  f.education = {"", long_line, "", "x", "y", "z", "w", ""};
  compute(fkar_variant, f);
  EXPECT_EQ(f.SCR.EGI_D1, long_line.left(139));
  EXPECT_EQ(f.SCR.EGI_D5, "w");
}

// Neither kind 0 nor request 2 may load a person or advance a track, even though `number` names a
// person with a cadre. The values typed into the form must survive.
TEST_F(DecreeCalc, KindZeroAndChangeTouchOnlyWhatTheirFormRefreshes) {
  cadre(full, {});
  for (const DecreeVariant* v : {&fkar_variant, &fkarolr_variant}) {
    for (int request : {1, 2}) {
      SCOPED_TRACE(v->module.toStdString() + " request " + std::to_string(request));
      DecreeForm f;
      f.request = request;
      f.kind = request == 1 ? 0 : 3;
      f.number = full;
      f.SCR.YGA = "9/9";
      f.SCR.EGI_D1 = "eski";
      f.education = {"", "yeni satır", ""};
      messages.clear();
      compute(*v, f);
      // Request 1 copies the education list into the fields on both forms. On request 2 it depends
      // on the variant's own flag, so "eski" remains where the flag is off.
      const bool refreshed = request == 1 || v->education_on_every_call;
      EXPECT_EQ(f.SCR.EGI_D1, refreshed ? "yeni satır" : "eski");
      EXPECT_EQ(f.SCR.YGA, "9/9");
      EXPECT_EQ(f.SCR.SIC_NUM, 0);
      EXPECT_TRUE(messages.isEmpty());
    }
  }
}

TEST_F(DecreeCalc, TitleArticleOnlyForAStepOrDegreeAdvance) {
  struct ArticleCase {
    int title, choice;
    QString article;
    bool message;
  };
  const ArticleCase rows[] = {
      {104, 1, article(16), false}, {104, 2, article(15), false}, {106, 1, article(24), false},
      {107, 2, article(19), false}, {105, 0, kept_article, false}, {103, 1, "????", true},
      {103, 0, "????", true},
  };
  for (const ArticleCase& c : rows) {
    SCOPED_TRACE(std::to_string(c.title) + "/" + std::to_string(c.choice));
    DecreeForm f;
    f.KAD_UNV = c.title;
    f.article_switch = c.choice;
    f.SCR.KAN_MAD = kept_article;
    messages.clear();
    DecreeContext ctx{t.db(), lookups, [&](const QString& m) { messages << m; }, today};
    pick_law_article_by_title(ctx, f);
    EXPECT_EQ(f.SCR.KAN_MAD, c.article);
    EXPECT_EQ(messages, c.message ? QStringList{title_article_message} : QStringList{});
  }
}

// ---------------------------------------------------------------- statement budget

TEST_F(DecreeCalc, EducationRowsCostNoStatementsAndTextsAreCutAtTheirColumns) {
  Cadre c;
  cadre(bare, c);
  education(bare, "Okul", "Fakülte", "Bölüm", d(1, 6, 1990), 8);
  education(bare, "Okul", "Fakülte", "Bölüm", d(1, 6, 1991), 17);
  // PostgreSQL prepares a statement at its first use; both counts are of prepared ones.
  DecreeForm warm = adding(3, bare, bugun);
  // This first run exists only for its side effect. Without it the count for `two` would include
  // statements prepared for the first time, and the comparison with the later run would be uneven.
  compute(fkar_variant, warm);
  DecreeForm two = adding(3, bare, bugun);
  const qint64 with_two = testing_support::statements_of(t.db(), [&] { compute(fkar_variant, two); });
  // Two education rows and the empty entry at each end.
  ASSERT_EQ(two.education.size(), 4);

  // Brings the person to 30 education rows, so the list below has 32 entries. If rows were looked
  // up one by one, the count would grow with them.
  for (int i = 0; i < 28; ++i) education(bare, "Okul", "Fakülte", "Bölüm", d(1, 6, 1992 + i), 8);
  // A 90-character article arrives cut at the column.
  const QString long_article = QString(80, QChar(u'M')) + "0123456789";
  // Changes the article that kind 3 uses, row 25. The runs above used the former text, so the last
  // check also fails if a text is kept from one computation to the next.
  ASSERT_EQ(t->exec("UPDATE " + t->table_ref(schema::Kodlar::def()) +
                        " SET MANA = :m WHERE PKOD = 1 AND KOD1 = 32 AND KOD2 = 25",
                    {{":m", long_article}}),
            0);
  DecreeForm thirty = adding(3, bare, bugun);
  const qint64 with_thirty = testing_support::statements_of(t.db(), [&] { compute(fkar_variant, thirty); });
  EXPECT_EQ(thirty.education.size(), 32);
  // Equal counts show that the cost does not depend on the number of rows; the next line puts an
  // upper limit on the total.
  EXPECT_EQ(with_thirty, with_two);
  EXPECT_TRUE(testing_support::sends_at_most(t.db(), 9, [&] { compute(fkar_variant, thirty); }));
  // Only the first 75 of the 90 characters fit, so the digits at the end must be gone.
  EXPECT_EQ(thirty.SCR.KAN_MAD, long_article.left(75));
}

}  // namespace
