// The first-degree check list and the promotion-date control list over a small
// university, on both engines: builds, statement budgets and the screens with
// their buttons, sheets read back and text files.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "platform/sheet/reader.h"
#include "platform/ui/list_box.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include "promotions/date_control.h"
#include "promotions/first_degree.h"
#include "tests/support/person_records.h"
#include "tests/support/statement_count.h"
#include "platform/ui/controls.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using namespace promotions;

namespace {

class CheckListsOfTracks : public PersonRecords {
 protected:
  // The base fixture is set up first. Both export settings then point at temporary folders, with a
  // closing slash, so that the screen tests can read the written files back from dir_a and dir_c.
  void SetUp() override {
    PersonRecords::SetUp();
    ASSERT_TRUE(sys::set_setting(sys::key::export_a, dir_a.path() + "/"));
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, dir_c.path() + "/"));
    add_title(110, "Profesör");
    add_title(300, "Memur");
    add_unit(3, 0, 0, "Tıp Fakültesi", 2, 1);
    add_unit(3, 1, 0, "Dahiliye", 0, 1);
    add_unit(5, 0, 0, "Hukuk Fakültesi", 1, 1);
  }
  // A member of staff with GA `ga` and KHA `kha` ("degree/step"), both dated 2020.
  schema::Fpkad staff(qint64 sic, int ana, int alt, const char* ga, const char* kha,
                      std::function<void(schema::Fpkad&)> change = {}) {
    // The registry number is also part of the name, so an expected full name can be built from the
    // number alone.
    add_person(sic, QString::number(sic), "Kişi", "No" + QString::number(sic));
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = 1;
    c.KAD_ANA = ana;
    c.KAD_ALT = alt;
    c.KAD_UNV = 110;
    c.GOR_UNV = 110;
    c.GOR_ANA = ana;
    c.KAD_DER = 3;
    c.TRF_LST = 1;
    // Entry in 2000 lies after the reference date of 15 October 1991, so a person gets the X mark
    // unless a test moves MEM_TAR back.
    c.MEM_TAR = QDate(2000, 1, 1);
    // Splits "3/8" into degree 3 and step 8. Both parts are read without a check, so the text must
    // hold a slash.
    auto pair = [](const char* t) { return QString::fromLatin1(t).split('/'); };
    c.ODE_DER = pair(ga)[0].toInt();
    c.ODE_KAD = pair(ga)[1].toInt();
    c.KAZ_DER = pair(kha)[0].toInt();
    c.KAZ_KAD = pair(kha)[1].toInt();
    c.EME_DER = 3;
    c.EME_KAD = 1;
    c.ODE_TAR = c.KAZ_TAR = c.EME_TAR = QDate(2020, 6, 1);
    // The change comes last so that it can override any default above. The guard is needed because
    // calling an empty std::function throws.
    if (change) change(c);
    // EXPECT and not ASSERT, since a gtest ASSERT can only be used in a function that returns
    // void.
    EXPECT_EQ(t->add(c), 0) << t->driver_text().toStdString();
    return c;
  }
  void service_row(qint64 sic, const QDate& start, int reason, int satnum) {
    schema::Sicoz s;
    s.SIC_NUM = sic;
    s.BAS_TAR = start;
    s.XSEB_KOD = reason;
    s.SATNUM = satnum;
    ASSERT_EQ(t->add(s), 0) << t->driver_text().toStdString();
  }
  // Keeps the order of the rows, so comparing the result also checks the sorting.
  static std::vector<qint64> numbers(const std::vector<DtdRow>& rows) {
    std::vector<qint64> out;
    for (const auto& r : rows) out.push_back(r.SIC_NUM);
    return out;
  }
  static DtdParams every(bool switches_on = true) {
    // Units 1 to 99 and titles 100 to 999 cover all the fixture's codes. The empty braces leave
    // the switches at the defaults of their own type.
    DtdParams p{1, 99, 100, 999, QDate(1991, 10, 15), {}};
    if (!switches_on) p.switches = {false, false, false, false, false, false, false, false};
    return p;
  }
  QTemporaryDir dir_a, dir_c;
};

TEST_F(CheckListsOfTracks, FirstDegreeListsTheWholeSelectionInUnitOrder) {
  // Fourteen rows the default rules keep (GA five steps above KHA), across two units.
  for (int i = 0; i < 14; ++i) staff(200 - i, i % 2 ? 3 : 5, i % 3 == 0 ? 1 : 0, "3/8", "3/3");
  staff(300, 3, 0, "3/8", "3/8");                                         // rule 8 with the defaults
  staff(301, 3, 0, "3/8", "3/3", [](schema::Fpkad& c) { c.KAZ_TAR = {}; });  // never
  staff(302, 3, 0, "3/8", "3/3", [](schema::Fpkad& c) { c.KAD_UNV = 300; });
  load_lists();
  qint64 read = 0;
  int code = -1;
  DtdParams p = every();
  // An upper title of 200 keeps title 110 and shuts out 302, whose title is 300.
  p.UNV2 = 200;
  // Both outputs start at values the build must overwrite; a code left at -1 would fail the next
  // check.
  const std::vector<DtdRow> rows = build_dtd(t.db(), state.code_lists.get(), p, &read, &code);
  EXPECT_EQ(code, 0);
  // 14 kept rows plus 300 and 301 make 16. Those two are read and then dropped by the rules, while
  // 302 is outside the title range and is not counted at all.
  EXPECT_EQ(read, 16);
  ASSERT_EQ(rows.size(), 14u) << "more than eleven rows";
  std::vector<std::tuple<int, qint64>> order;
  // Maps the first unit to 0 and the other to 1 and asks that the value never falls, which proves
  // the grouping without fixing the order inside a unit.
  for (size_t i = 1; i < rows.size(); ++i)
    EXPECT_LE(rows[i - 1].HIZ_ADI == "Tıp Fakültesi" ? 0 : 1, rows[i].HIZ_ADI == "Tıp Fakültesi" ? 0 : 1)
        << "unit 3 before unit 5";
  EXPECT_EQ(rows[0].HIZ_ADI, "Tıp Fakültesi");
  EXPECT_EQ(rows[0].UNV_ADI, "Profesör");
  EXPECT_EQ(rows[0].AD_SOY, frame::person_full_name("Kişi", "No" + QString::number(rows[0].SIC_NUM)));
  EXPECT_EQ(rows[0].ODE, "3/8");
  EXPECT_EQ(rows[0].KAZ, "3/3");
  EXPECT_EQ(rows[0].EME, "3/1");
  EXPECT_EQ(rows[0].K1, "X");
  // GA 3/8 and KHA 3/3 share a degree and lie five steps apart, which meets conditions 7 and 8.
  // The late entry rules out 1 to 4.
  EXPECT_EQ(rows[0].KOSUL, ".78");

  p.FAK1 = 6;
  p.FAK2 = 5;
  EXPECT_TRUE(build_dtd(t.db(), state.code_lists.get(), p).empty()) << "lower unit above the upper";
  p = every();
  p.UNV1 = 200;
  p.UNV2 = 100;
  EXPECT_TRUE(build_dtd(t.db(), state.code_lists.get(), p).empty()) << "lower title above the upper";
  // The budget covers the whole build, however many people are selected. A lookup sent once per
  // person would break it at once with this many rows.
  EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { build_dtd(t.db(), state.code_lists.get(), every()); }));
}

TEST_F(CheckListsOfTracks, FirstDegreeMarksTheLastServiceRowWith79Or80) {
  const QDate early(1990, 1, 1);
  // Entry in 1990 is before the reference date, unlike the default of staff().
  auto before = [early](schema::Fpkad& c) { c.MEM_TAR = early; };
  staff(11, 3, 0, "3/8", "3/3", before);
  service_row(11, QDate(1985, 1, 1), 10, 1);
  service_row(11, QDate(1991, 10, 15), 79, 2);  // the last, on the reference date
  staff(12, 3, 0, "3/8", "3/3", before);
  service_row(12, QDate(1989, 1, 1), 80, 3);
  service_row(12, QDate(1995, 1, 1), 10, 4);  // a later row of another reason
  staff(13, 3, 0, "3/8", "3/3", before);
  // One day past the reference date is enough to lose the 9, while the row of 11 on the date
  // itself still counts.
  service_row(13, QDate(1991, 10, 16), 80, 5);  // after the reference date
  staff(14, 3, 0, "3/8", "3/3", before);
  service_row(14, QDate(1980, 1, 1), 80, 6);
  load_lists();
  DtdParams p = every();
  std::vector<DtdRow> rows = build_dtd(t.db(), state.code_lists.get(), p);
  ASSERT_EQ(numbers(rows), (std::vector<qint64>{11, 12, 13, 14})) << "the rows stay as the rules say";
  // Only 11 and 14 get the 9: their last service row has reason 79 or 80 and is not later than 15
  // October 1991. For 12 the row of 1995 with reason 10 hides the earlier 80.
  const QStringList marked = {".789", ".78", ".78", ".789"};
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].KOSUL, marked[int(i)]) << rows[i].SIC_NUM;
  // Switching ERH9 off takes away only the mark; it is not a rule that drops rows.
  p.switches.ERH9 = false;
  rows = build_dtd(t.db(), state.code_lists.get(), p);
  for (const DtdRow& r : rows) EXPECT_EQ(r.KOSUL, ".78") << r.SIC_NUM;
  // The same budget must hold when service rows have to be read for several people.
  EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { build_dtd(t.db(), state.code_lists.get(), every()); }));
}

TEST_F(CheckListsOfTracks, FirstDegreeScreenBuildsAndGivesOut) {
  staff(42, 3, 0, "3/8", "3/3");
  // GA 2/9 and KHA 2/4 are five steps apart, so this person is kept, and entry exactly on the
  // reference date leaves the K1 column blank.
  staff(100110, 5, 0, "2/9", "2/4", [](schema::Fpkad& c) { c.MEM_TAR = QDate(1991, 10, 15); });
  // Equal GA and KHA steps make this the one person who is read but not listed.
  staff(43, 5, 0, "3/8", "3/8");
  load_lists();
  const frame::CodeList& units = state.code_lists->FAKQ;
  const frame::CodeList& titles = state.code_lists->UNVQ;
  // The single Yes is meant for the overwrite question near the end; the other prompts only tell
  // the clerk something.
  ui::ScriptedPrompts prompts({ui::Answer::Yes});
  with_screen([](frame::ScreenContext& c) { promotions::dtd(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "KADEME TERFİSİ KONTROL LİSTESİ ( 18 - dtd)");
    for (const char* box : {"ERH1", "ERH2", "ERH3", "ERH4", "ERH5", "ERH7", "ERH8", "ERH9"})
      EXPECT_TRUE(child<QCheckBox>(d, box)->isChecked()) << box;
    EXPECT_EQ(child<QCheckBox>(d, "ERH5")->text(), "ode_tar = 0 veya  kaz_tar = 0 ise liste dışı");
    EXPECT_EQ(child<ui::DateField>(d, "MTAR")->date(), QDate(1991, 10, 15));
    // The lower bounds start from index 1 of each code list, not index 0, and the upper bounds
    // from the last index.
    EXPECT_EQ(text_of(d, "FAK1"), QString::number(qint64(units.number(1, "KOD"))));
    EXPECT_EQ(text_of(d, "FAK2"), QString::number(qint64(units.number(units.size() - 1, "KOD"))));
    EXPECT_EQ(text_of(d, "UNV1"), QString::number(qint64(titles.number(1, "KOD"))));
    EXPECT_EQ(text_of(d, "UNV2"), QString::number(qint64(titles.number(titles.size() - 1, "KOD"))));
    EXPECT_EQ(child<QComboBox>(d, "FAK_ADI1")->currentText(), units.text(1, "AD"));
    EXPECT_TRUE(child<QRadioButton>(d, "SSS1")->isChecked());
    EXPECT_EQ(printer_choice_title(child<ui::ListBox>(d, "LST")), QString::fromUtf8(ui::printer_choice_caption));
    // The units' display order puts the higher code first; every unit then.
    type(d, "FAK1", "1");
    type(d, "FAK2", "99");
    press(d, "BKABUL");
    // After a build the button shows the rows read and the rows kept: three people, of whom 43 is
    // dropped.
    EXPECT_EQ(child<QPushButton>(d, "BKABUL")->text(), "3 - 2");
    auto* list = child<ui::ListBox>(d, "LST");
    ASSERT_EQ(list->list()->size(), 2);
    // 100110 is second here because its unit 5 comes after unit 3.
    EXPECT_EQ(list->list()->data(list->list()->index(1, 2), Qt::DisplayRole).toString(), "100110");
    EXPECT_EQ(list->list()->data(list->list()->index(1, 1), Qt::DisplayRole).toString(), "") << "entry on the reference date";
    // The sheet as the list shows it: sorted by the registry number's digits as text.
    click_header(list->header(), 2);
    press(d, "BEXCEL");
    const sheet::ReadResult back = sheet::read_first_sheet(output_folder() + "dtd.xlsx");
    ASSERT_TRUE(back.ok()) << back.message.toStdString();
    const sheet::Grid& g = back.grid;
    EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
    EXPECT_EQ(g.text(2, 5), "1 DERECE ALANLAR LİSTESİ (" + QDate::currentDate().toString("dd/MM/yyyy") + ")");
    // Each degree/step column has an empty heading, and the track's name stands over the date to
    // its right.
    const QStringList heads = {"SİCİL", "UNVAN", "AD-SOYAD", "KADRO BİRİMİ", "MEM-TAR", "KD", "", "ODE", "", "KAZ", "", "EME"};
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(g.text(3, c), heads[c - 1]) << c;
    const QStringList first = {"100110", "Profesör", frame::person_full_name("Kişi", "No100110"), "Hukuk Fakültesi",
                               "15/10/1991", "3", "2/9", "01/06/2020", "2/4", "01/06/2020", "3/1", "01/06/2020"};
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(g.text(4, c), first[c - 1]) << c;
    EXPECT_EQ(g.text(5, 1), "42");
    EXPECT_EQ(g.text(5, 4), "Tıp Fakültesi");
    EXPECT_EQ(g.text(5, 7), "3/8");
    // The cell has to be stored as text, because a spreadsheet may otherwise take 3/8 for a date.
    EXPECT_TRUE(g.at(5, 7).is_text());
    // Three heading rows and two people.
    EXPECT_EQ(g.row_count(), 5);
    // The text file: an empty name refused with the checker's reason, then written to A:.
    prompts.clear();
    press(d, "BDISKET");
    EXPECT_EQ(prompts.texts(), QStringList{"Dosya adı girilmedi."});
    prompts.clear();
    type(d, "DOS_ADI", "dtd.txt");
    press(d, "BDISKET");
    // Writing to A: asks for the disk first; the C: run further down has no such prompt.
    EXPECT_EQ(prompts.texts(), (QStringList{"Lütfen.. Disketi yerleştirin..", "İşlem Tamamlandı"}));
    QFile f(dir_a.path() + "/dtd.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Two records give four parts, since the closing line break leaves an empty one at the end.
    ASSERT_EQ(lines.size(), 4) << "a blank first line, then a record a line";
    EXPECT_EQ(lines[0], "\r");
    EXPECT_EQ(lines[1].size(), 251) << "250 characters and the CR";
    // The number starts at offset 15 in a field of seven. It is filled with zeros to five digits
    // and then with spaces, so 42 becomes 00042 while 100110 keeps its six digits.
    EXPECT_EQ(lines[1].mid(15, 7), "100110 ");
    EXPECT_EQ(lines[2].mid(15, 7), "00042  ");
    // Again with C: and the same name in A: already there: the clerk is asked on the second write.
    child<QRadioButton>(d, "SSS2")->click();
    prompts.clear();
    // The first press finds no file in the C: folder and writes without asking, although A:
    // already holds that name. Only the second press meets an existing file and uses up the
    // scripted Yes.
    press(d, "BDISKET");
    press(d, "BDISKET");
    EXPECT_EQ(prompts.texts(), (QStringList{"İşlem Tamamlandı", "dtd.txt dosyası mevcut. Üzerine yazılsın mı?", "İşlem Tamamlandı"}));
    EXPECT_TRUE(QFile::exists(dir_c.path() + "/dtd.txt"));
    EXPECT_TRUE(opens_a_dialog([&] { press(d, "YAZDIR"); })) << "the report in the preview window";
  });
}

// Reuses the units, titles and export folders of the base fixture, but gives people a cadre title
// (300) that differs from the duty title (110), so that a mix-up of the two shows in the rows.
class PromotionDates : public CheckListsOfTracks {
 protected:
  // A member of staff on the promotion lists with the three track dates.
  void dated(qint64 sic, const QDate& em, const QDate& kha, const QDate& ga, int trf_lst = 1) {
    // Capturing by reference is fine here because staff() calls the change before it returns.
    staff(sic, 3, 1, "3/4", "3/4", [&](schema::Fpkad& c) {
      c.EME_TAR = em;
      c.KAZ_TAR = kha;
      c.ODE_TAR = ga;
      c.TRF_LST = trf_lst;
      c.KAD_UNV = 300;
      c.GOR_UNV = 110;
    });
  }
  // Runs the build for one period and one choice of track, checks its result code and hands back
  // the registry numbers in list order.
  std::vector<qint64> listed(MonthYear start, MonthYear end, TrackDates which = TrackDates::all) {
    TekoliParams p;
    p.start = start;
    p.end = end;
    p.dates = which;
    std::vector<qint64> out;
    int code = -1;
    for (const TekoliRow& r : build_tekoli(t.db(), state.code_lists.get(), p, &code)) out.push_back(r.SIC_NUM);
    EXPECT_EQ(code, 0);
    return out;
  }
};

TEST_F(PromotionDates, ListsTheDatesOfThePeriod) {
  const QDate none;
  dated(7, none, none, QDate(2020, 11, 5));
  dated(3, none, QDate(2021, 2, 28), none);
  // Both dates miss October 2020 to March 2021 by a single day, one at each end.
  dated(5, QDate(2020, 9, 30), none, QDate(2021, 4, 1));
  // All three dates lie in the period, so only TRF_LST 0 can keep this person off the list.
  dated(4, QDate(2020, 11, 1), QDate(2020, 11, 1), QDate(2020, 11, 1), 0);
  // One date inside the period is enough: EM is from 2019 but GA in December 2020 brings the
  // person in.
  dated(6, QDate(2019, 1, 1), none, QDate(2020, 12, 1));
  load_lists();
  EXPECT_EQ(listed({10, 2020}, {3, 2021}), (std::vector<qint64>{3, 6, 7})) << "in registry-number order";
  EXPECT_EQ(listed({11, 2020}, {11, 2020}), (std::vector<qint64>{7}));
  EXPECT_EQ(listed({10, 2020}, {3, 2021}, TrackDates::retirement), (std::vector<qint64>{}));
  // Starting a month earlier takes in 30 September 2020, the EM date of 5. The choices map to the
  // tracks as retirement to EM, acquired to KHA and payment to GA.
  EXPECT_EQ(listed({9, 2020}, {3, 2021}, TrackDates::retirement), (std::vector<qint64>{5}));
  EXPECT_EQ(listed({10, 2020}, {3, 2021}, TrackDates::acquired), (std::vector<qint64>{3}));
  EXPECT_EQ(listed({10, 2020}, {3, 2021}, TrackDates::payment), (std::vector<qint64>{6, 7}));
  TekoliParams p;
  p.start = {1, 2020};
  p.end = {12, 2021};
  const std::vector<TekoliRow> rows = build_tekoli(t.db(), state.code_lists.get(), p);
  ASSERT_FALSE(rows.empty());
  // The first row is person 3, the lowest number. The fixture's KHA 3/4 is degree 3 and step 4,
  // and this list turns it round, unlike the first-degree list.
  EXPECT_EQ(rows[0].KAZ, "4/3") << "step before degree";
  EXPECT_EQ(rows[0].EME, "1/3");
  EXPECT_EQ(rows[0].KAD_UNV, "Memur");
  EXPECT_EQ(rows[0].GOR_UNV, "Profesör");
  EXPECT_EQ(rows[0].KAD_BIR, "Dahiliye");
  EXPECT_EQ(rows[0].GOR_BIR, "") << "a duty unit of sub-unit 0 has no sub-unit name";
  EXPECT_TRUE(sends_at_most(t.db(), 3, [&] { build_tekoli(t.db(), state.code_lists.get(), p); }));
}

TEST_F(PromotionDates, ScreenRefusesABackwardPeriodAndGivesOut) {
  // The screen opens on January to December of the current year, so the dates are built from that
  // year to stay inside the default period.
  const int year = QDate::currentDate().year();
  dated(21, QDate(year, 3, 1), QDate(), QDate());
  // The GA date is a year too old, so this person is listed by KHA alone.
  dated(22, QDate(), QDate(year, 5, 1), QDate(year - 1, 5, 1));
  load_lists();
  ui::ScriptedPrompts prompts;
  with_screen([](frame::ScreenContext& c) { promotions::tekoli(c); }, [&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "TERFİ TARİHLERİ KONTROL LİSTESİ ( 35 - tekoli)");
    EXPECT_EQ(child<ui::DateField>(d, "BUGUN")->date(), QDate::currentDate());
    EXPECT_EQ(child<QSpinBox>(d, "AY1")->value(), 1);
    EXPECT_EQ(child<QSpinBox>(d, "AY2")->value(), 12);
    EXPECT_EQ(child<QSpinBox>(d, "YIL1")->value(), year);
    EXPECT_EQ(child<QSpinBox>(d, "YIL2")->minimum(), 1975);
    EXPECT_EQ(child<QSpinBox>(d, "YIL2")->maximum(), 2050);
    EXPECT_TRUE(child<QRadioButton>(d, "TAR1")->isChecked());
    EXPECT_EQ(child<QComboBox>(d, "UNV_ADI1")->currentText(), "");
    EXPECT_EQ(text_of(d, "UNV1"), "101");
    EXPECT_EQ(text_of(d, "FAK2"), "50");
    press(d, "BKABUL");
    auto* list = child<ui::ListBox>(d, "KIMLST");
    ASSERT_EQ(list->list()->size(), 2);
    EXPECT_EQ(child<QLabel>(d, "KISI")->text(), "2");
    EXPECT_EQ(list->list()->data(list->list()->index(0, 7), Qt::BackgroundRole).value<QColor>(), QColor(0xF4, 0xF4, 0xF4));
    // An invalid colour means that the cell has no background of its own; only the neighbouring
    // column is shaded.
    EXPECT_FALSE(list->list()->data(list->list()->index(0, 6), Qt::BackgroundRole).value<QColor>().isValid());
    // A backward period says why and leaves the list.
    child<QSpinBox>(d, "YIL1")->setValue(2020);
    child<QSpinBox>(d, "YIL2")->setValue(2019);
    press(d, "BKABUL");
    // The message puts the end year first. The refused build must leave the two rows of the
    // earlier one in place.
    EXPECT_EQ(prompts.texts(), QStringList{"2019 < 2020  olamaz"});
    EXPECT_EQ(list->list()->size(), 2);
    child<QSpinBox>(d, "YIL1")->setValue(year);
    child<QSpinBox>(d, "YIL2")->setValue(year);
    // EM and KHA each have exactly one date in this year, so choosing a single track cuts the list
    // to one row.
    child<QRadioButton>(d, "TAR2")->click();
    press(d, "BKABUL");
    ASSERT_EQ(list->list()->size(), 1);
    // Back to all tracks and a fresh build, since the sheet and file checks below need both
    // people.
    child<QRadioButton>(d, "TAR1")->click();
    press(d, "BKABUL");
    press(d, "BEXCEL");
    const sheet::ReadResult back = sheet::read_first_sheet(output_folder() + "tekoli.xlsx");
    ASSERT_TRUE(back.ok()) << back.message.toStdString();
    const sheet::Grid& g = back.grid;
    EXPECT_EQ(g.text(1, 1), "T.C. VELMORA ÜNİVERSİTESİ");
    EXPECT_EQ(g.text(2, 1), "TERFİ TARİHLERİ KONTROL LİSTESİ");
    EXPECT_EQ(g.text(2, 11), QDate::currentDate().toString("dd/MM/yyyy"));
    const QStringList heads = {"SİCİL", "AD-SOYAD", "KAD_UNV", "GOR_UNV", "KAD_YER", "GOR_YER", "", "EME", "", "KAZ", "", "ODE"};
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(g.text(3, c), heads[c - 1]) << c;
    // A track without a date still shows its step and degree, with an empty date cell beside it.
    const QStringList first = {"21", frame::person_full_name("Kişi", "No21"), "Memur", "Profesör", "Dahiliye", "",
                               "1/3", QDate(year, 3, 1).toString("dd/MM/yyyy"), "4/3", "", "4/3", ""};
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(g.text(4, c), first[c - 1]) << c;
    // The registry number is stored as a number here, although it also reads back as the text
    // "21".
    EXPECT_EQ(g.number(4, 1), 21);
    EXPECT_EQ(g.text(5, 10), QDate(year, 5, 1).toString("dd/MM/yyyy"));
    EXPECT_EQ(g.row_count(), 5);
    prompts.clear();
    press(d, "BDISK");
    EXPECT_EQ(prompts.texts(), (QStringList{"Lütfen.. Disketi yerleştirin..", "Transfer Completed"}));
    QFile f(dir_a.path() + "/adsoy.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // Two records and the empty part after the last line break; unlike dtd.txt, this file has no
    // blank first line.
    ASSERT_EQ(lines.size(), 3);
    // The second record is person 22. The date takes ten characters from offset 64, and last
    // year's GA date is passed over.
    EXPECT_EQ(lines[1].mid(64, 10), QDate(year, 5, 1).toString("dd/MM/yyyy").toLatin1()) << "KHA, the first date in the period";
    // The export leaves a copy in the output folder besides the one on A:.
    EXPECT_TRUE(QFile::exists(output_folder() + "adsoy.dat"));
    EXPECT_TRUE(opens_a_dialog([&] { press(d, "YAZDIR"); }));
  });
}

}  // namespace
