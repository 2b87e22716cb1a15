/*
 * Checks the payroll accruals from the search to the printed payslip. The fixture stores three
 * staff, their units and titles, 26 monthly pay rows and the constants of two months, with amounts
 * built from the month number so that a wrong row shows in its total. Some tests call
 * accrual_search directly; one goes through the screen, selects a row, saves its payslip and reads
 * the workbook back by its defined names. The last tests cover where the payslip layout is found
 * and how a broken one is reported. Settings and output live in a temporary folder for each test.
 */
#include "tests/support/statement_count.h"
#include "tests/support/source_path.h"
#include <gtest/gtest.h>

#include <zip.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <map>
#include <pugixml.hpp>

#include "frame/screen_registry.h"
#include "platform/sheet/reader.h"
#include "platform/sys/settings.h"
#include "platform/ui/output.h"
#include "platform/ui/prompt.h"
#include "reference/pay_reference.h"
#include "reference/pay_screens.h"
#include "schema/catalogue.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// The settings of one test (the output folder above all) in a file of its own;
// made before the database, which reads them too.
struct ScopedSettings {
  // The old value is taken before the variable is overwritten, and the variable is set before
  // set_setting is called, so that the folders are written to the temporary file and not to the
  // user's own settings.
  ScopedSettings() : previous(qgetenv("PERSONEL_SETTINGS")) {
    qputenv("PERSONEL_SETTINGS", (dir.path() + "/settings.ini").toUtf8());
    sys::set_setting(sys::key::output_folder, dir.path() + "/cikti");
    sys::set_setting(sys::key::photo_folder, dir.path() + "/vesika");
  }
  ~ScopedSettings() {
    // Null means the variable was not set at all. It is then removed again, since putting back an
    // empty value would leave it set.
    if (previous.isNull()) {
      qunsetenv("PERSONEL_SETTINGS");
    } else {
      qputenv("PERSONEL_SETTINGS", previous);
    }
  }
  QTemporaryDir dir;
  QByteArray previous;
};

QString source_file(const QString& relative) { return testing_support::source_path(relative); }

QString templates_folder() {
  // Goes from the layout file to its folder, .../templates/payslip, and one step up to
  // .../templates. cleanPath drops a trailing slash, so it is added last; users of the path append
  // "payslip/..." directly.
  return QDir::cleanPath(QFileInfo(source_file("templates/payslip/maasbordro.txt")).absolutePath() + "/..") + "/";
}

// The defined names of a saved workbook and the values of their cells, read from the file.
std::map<QString, sheet::CellValue> named_values(const QString& path) {
  std::map<QString, sheet::CellValue> out;
  int err = 0;
  // An xlsx file is a zip archive, and the defined names stand in its part xl/workbook.xml. That
  // part is read here directly, the cell values afterwards through the sheet reader.
  zip_t* z = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &err);
  if (!z) {
    ADD_FAILURE() << "cannot open " << path.toStdString();
    return out;
  }
  zip_stat_t st;
  QByteArray xml;
  // If the part is missing or cannot be opened, there is no XML to parse; the failure is then
  // reported by load_buffer below, after the archive has been closed.
  if (zip_stat(z, "xl/workbook.xml", 0, &st) == 0) {
    xml.resize(qsizetype(st.size));
    zip_file_t* f = zip_fopen(z, "xl/workbook.xml", 0);
    if (f) {
      zip_fread(f, xml.data(), st.size);
      zip_fclose(f);
    }
  }
  zip_close(z);
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.constData(), size_t(xml.size()))) {
    ADD_FAILURE() << "no workbook part";
    return out;
  }
  const sheet::ReadResult values = sheet::read_first_sheet(path);
  EXPECT_TRUE(values.ok()) << values.message.toStdString();
  // Takes the single cell at the end of a reference: "Sheet!$C$12" gives column C and row 12. A
  // range such as "Sheet!$A$1:$B$2" does not match and is skipped.
  static const QRegularExpression ref(QStringLiteral("!\\$([A-Z]+)\\$(\\d+)$"));
  for (pugi::xml_node n : doc.child("workbook").child("definedNames").children("definedName")) {
    const auto m = ref.match(QString::fromUtf8(n.child_value()));
    if (!m.hasMatch()) continue;
    const int column = sheet::column_number(m.captured(1));
    // The sheet named in the reference is not looked at: the values come from the first sheet, so
    // the names must point there.
    out[QString::fromUtf8(n.attribute("name").value())] = values.grid.at(m.captured(2).toInt(), column);
  }
  return out;
}

class Accrual : public ::testing::Test {
 protected:
  void SetUp() override {
    state.UAD = "memur";
    state.user_main_unit = 99;
    state.user_sub_unit = 2;
    state.template_folder = templates_folder();
    // A unit has three key levels, with 0 for those not used: 5/0/0 is the faculty, 5/1/0 its
    // department and 5/1/2 a branch of that department.
    for (auto [ana, alt, abd, name] : {std::tuple{5, 0, 0, "Fen Fakültesi"}, std::tuple{5, 1, 0, "Fizik Bölümü"},
                                       std::tuple{5, 1, 2, "Katıhal Fiziği ABD"}, std::tuple{6, 0, 0, "Hukuk Fakültesi"}}) {
      schema::Fhiz h;
      h.ANA_H = ana;
      h.ALT_H = alt;
      h.ABD_H = abd;
      h.HIZ_ADI = name;
      ASSERT_EQ(t->add(h), 0);
    }
    for (auto [code, name] : {std::pair{101, "Profesör"}, std::pair{300, "Memur"}}) {
      schema::Funv f;
      f.UNV_KOD = code;
      f.UNV_ADI = name;
      f.XYZ_KOD = code;
      ASSERT_EQ(t->add(f), 0);
    }
    // The month names come from group 93 of the code table. February is enough, as it is the month
    // of the payslip printed below.
    schema::Kodlar month;
    month.PKOD = 1;
    month.KOD1 = 93;
    month.KOD2 = 2;
    month.MANA = "Şubat";
    ASSERT_EQ(t->add(month), 0);
    // Staff 11 has a duty place at all three levels, while 12 and 13 stop at the faculty, so their
    // lower unit names must stay empty. 11 and 13 share title 101 in different faculties, which
    // tells a title search from a unit search.
    person(11, "Ayşe", "Yılmaz", 5, 101, 5, 1, 2);
    person(12, "Mehmet", "Kaya", 5, 300, 5, 0, 0);
    person(13, "Can", "Öz", 6, 101, 6, 0, 0);
    for (int ay = 1; ay <= 12; ++ay) {
      pay(11, 2024, ay, true);
      pay(12, 2024, ay, false);
    }
    // A second year for staff 12, so that a search by month alone has more than one year to find.
    pay(12, 2023, 12, false);
    pay(13, 2024, 1, true);
    // Only January and February get constants; March serves as the month without any.
    constants(2024, 1, 0.4, 9000);
    constants(2024, 2, 0.5, 9500);
  }
  void person(qint64 sic, const QString& first, const QString& last, qint64 kad_ana, qint64 title, qint64 gor_ana,
              qint64 gor_alt, qint64 gor_abd) {
    schema::Pnk p;
    p.SIC_NUM = sic;
    p.PER_ADI = first;
    p.SOY_ADI = last;
    // Repeats the number and cuts it to 11 characters: 11 becomes "11111111111".
    p.TC_NUM = QString::number(sic).repeated(6).left(11);
    p.EME_NUM = "E" + QString::number(sic);
    ASSERT_EQ(t->add(p), 0);
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.KAD_ANA = kad_ana;
    c.KAD_UNV = title;
    c.KAD_DER = sic - 10;
    c.GOR_ANA = gor_ana;
    c.GOR_ALT = gor_alt;
    c.GOR_ABD = gor_abd;
    ASSERT_EQ(t->add(c), 0);
  }
  // An academic row carries its amounts in the OGR_ fields, another in the MEM_ fields. The totals
  // contain the month, for example 10002 for an academic row of February and 7003 for a March row
  // of the others.
  void pay(qint64 sic, int yil, int ay, bool academic) {
    schema::Memmaas m;
    m.SICILNO = sic;
    m.YIL = yil;
    m.AY = ay;
    m.KAYTIP = 1;
    m.MEMTIP = academic ? "A" : "M";
    m.COCTUT = 123.45;
    m.KIDART = 10;
    // Set for both kinds and different from the 222 of OGR_MAKTUT, so the payslip shows which of
    // the two was used.
    m.MEM_MAKTUT = 111;
    if (ay == 7) {
      // A month of nothing paid: both totals 0.
    } else if (academic) {
      m.OGR_GELTOP = 10000 + ay;
      m.OGR_KESTOP = 2000;
      m.OGR_ODEMIK = 8000 + ay;
      m.OGR_MAKTUT = 222;
      m.OGR_EKGART = 50;
      m.MEM_GELTOP = 1;  // left over by the salary system; the academic total counts
    } else {
      m.MEM_GELTOP = 7000 + ay;
      m.MEM_KESTOP = 1500;
      m.MEM_ODEMIK = 5500 + ay;
      m.MEM_EKGART = 20;
    }
    ASSERT_EQ(t->add(m), 0) << t->driver_text().toStdString();
  }
  // MAS_KAD comes back from the search as MAA_KAT and EN_YKS_DEV_MEM_GOS as EYDM; these two vary
  // by month, the rest is fixed.
  void constants(int yil, int ay, double mas_kad, double eydm) {
    schema::MSabit s;
    s.YIL = yil;
    s.AY = ay;
    s.MAS_KAD = mas_kad;
    s.TAB_AY_KAT_SAY = 5.1;
    s.YAN_ODE_KAT_SAY = 0.12;
    s.EN_YKS_DEV_MEM_GOS = eydm;
    ASSERT_EQ(t->add(s), 0);
  }
  // Puts the value into the one field that belongs to the kind and leaves the other two at their
  // defaults. A year or month of 0 does not restrict the search.
  std::vector<reference::AccrualRow> search(reference::AccrualKind kind, qint64 value, int year, int month) {
    reference::AccrualSelection s;
    s.kind = kind;
    (kind == reference::AccrualKind::unit ? s.unit : kind == reference::AccrualKind::title ? s.title : s.sic_num) = value;
    s.year = year;
    s.month = month;
    // Starts at -1, so the check for 0 also proves that the search reported a result.
    int code = -1;
    auto rows = reference::accrual_search(t.db(), state, s, &code);
    EXPECT_EQ(code, 0);
    return rows;
  }
  // Reduces the rows to person, year and month, in list order, so a comparison checks the order
  // together with the content.
  static std::vector<std::tuple<qint64, qint64, qint64>> keys(const std::vector<reference::AccrualRow>& rows) {
    std::vector<std::tuple<qint64, qint64, qint64>> out;
    for (const auto& r : rows) out.emplace_back(r.SICILNO, r.pay.YIL, r.pay.AY);
    return out;
  }

  // The order of these members matters. They are built from top to bottom and destroyed in
  // reverse, so the settings variable is in place before the database is made and is restored only
  // after it is gone.
  ScopedSettings settings;
  TestDb t;
  frame::LoginState state;
};

using Keys = std::vector<std::tuple<qint64, qint64, qint64>>;

TEST_F(Accrual, ListsEveryPayrollRowOfTheSelectedStaff) {
  using K = reference::AccrualKind;
  std::vector<reference::AccrualRow> unit;
  // The rows with their names, units and month constants in one statement.
  EXPECT_TRUE(testing_support::sends_at_most(t.db(), 1, 2, [&] { unit = search(K::unit, 5, 2024, 0); }));
  // Two staff of unit 5 with twelve months each. The row of 2023 is left out by the year, and
  // staff 13 by the unit.
  ASSERT_EQ(unit.size(), 24u) << "no limit on the length of the list";
  EXPECT_EQ(keys(unit).front(), std::make_tuple(11, 2024, 1));
  EXPECT_EQ(keys(unit).back(), std::make_tuple(12, 2024, 12));
  // Any year, December only: the rows are ordered by person first and by year within the person.
  EXPECT_EQ(keys(search(K::unit, 5, 0, 12)), (Keys{{11, 2024, 12}, {12, 2023, 12}, {12, 2024, 12}}));
  EXPECT_EQ(keys(search(K::title, 101, 2024, 1)), (Keys{{11, 2024, 1}, {13, 2024, 1}}));
  EXPECT_EQ(keys(search(K::sic_num, 12, 2024, 5)), (Keys{{12, 2024, 5}}));

  // A user of a faculty sees only its own staff.
  state.user_main_unit = 6;
  state.user_sub_unit = 0;
  EXPECT_EQ(keys(search(K::title, 101, 2024, 1)), (Keys{{13, 2024, 1}}));
  EXPECT_TRUE(search(K::unit, 5, 2024, 0).empty());
}

TEST_F(Accrual, RowsCarryNamesTotalsAndTheirOwnMonthsConstants) {
  const auto rows = search(reference::AccrualKind::unit, 5, 2024, 0);
  // A missing row is reported as a failure and replaced by an empty one, so the checks that follow
  // still run.
  auto find = [&](qint64 sic, int ay) {
    for (const auto& r : rows)
      if (r.SICILNO == sic && r.pay.AY == ay) return r;
    ADD_FAILURE() << sic << "/" << ay;
    return reference::AccrualRow{};
  };
  const auto a = find(11, 2);
  EXPECT_EQ(a.UNV_ADI, "Profesör");
  EXPECT_EQ(a.HIZ_ADI, "Fen Fakültesi");
  EXPECT_EQ(a.ALT_ADI, "Fizik Bölümü");
  EXPECT_EQ(a.ABD_ADI, "Katıhal Fiziği ABD");
  EXPECT_EQ(a.AD_SOY, "Ayşe Yılmaz");
  EXPECT_EQ(a.TC_NUM, "11111111111");
  EXPECT_EQ(a.EME_NUM, "E11");
  EXPECT_EQ(a.KAD_DER, 1);
  // 10000 plus month 2, from the academic total; the leftover 1 in MEM_GELTOP must not be taken or
  // added.
  EXPECT_EQ(a.GELTOP, 10002);
  EXPECT_EQ(a.KESTOP, 2000);
  EXPECT_EQ(a.ODEMIK, 8002);
  EXPECT_DOUBLE_EQ(a.constants.MAA_KAT, 0.5);
  EXPECT_DOUBLE_EQ(a.constants.EYDM, 9500);
  // Each row carries the constants of its own month, even though the search covered the whole
  // year.
  EXPECT_DOUBLE_EQ(find(11, 1).constants.MAA_KAT, 0.4);
  EXPECT_DOUBLE_EQ(find(11, 3).constants.MAA_KAT, 0) << "a month without constants";

  const auto b = find(12, 3);
  EXPECT_EQ(b.GELTOP, 7003);
  EXPECT_TRUE(b.ALT_ADI.isEmpty());
  EXPECT_TRUE(b.ABD_ADI.isEmpty());
  const auto nothing = find(12, 7);
  EXPECT_EQ(nothing.GELTOP, 0);
  EXPECT_EQ(nothing.ODEMIK, 0);

  EXPECT_EQ(reference::check_accrual_selection({}), "Birim, unvan veya sicil numarası seçiniz..");
  EXPECT_DOUBLE_EQ(reference::accrual_month_constants(t.db(), 2024, 2).MAA_KAT, 0.5);
  EXPECT_DOUBLE_EQ(reference::accrual_month_constants(t.db(), 2024, 0).MAA_KAT, 0);
}

TEST_F(Accrual, ThePayslipIsFilledByNameFromTheHighlightedRow) {
  ui::ScriptedPrompts prompts;
  std::vector<std::pair<QString, qint64>> opened;
  // Recorders stand in for the two screens, so the test sees which one was opened and for whom.
  for (const char* p : {"qpr", "pnk"})
    frame::register_screen(p, [&opened, p](frame::ScreenContext&, qint64 sic) { opened.emplace_back(p, sic); });
  state.rights = [] {
    QString hak = QString(frame::Rights::groups * 4, '1');
    // Group 4 starts at (4 - 1) * 4 = 12. Only its first flag is 0, and that alone must keep the
    // screen from opening.
    hak.replace(12, 4, "0111");  // the cadre screen's group 4: not to be opened
    return frame::Rights::from_strings(&hak, nullptr);
  }();
  frame::ScreenContext context{t.db(), state, nullptr};
  reference::AccrualScreen screen(context);
  on_next_dialog([&](QDialog* d) {
    auto* s = static_cast<reference::AccrualScreen*>(d);
    EXPECT_EQ(s->windowTitle(), "     MAAŞ TAHAKKUK BİLGİLERİ (m_tahak)");
    // Pressed too early on purpose: the message about the missing selection becomes the first of
    // the expected texts.
    press(s, "BKABUL");  // no unit chosen yet
    type(s, "FAK1", "5");
    child<QSpinBox>(s, "YIL")->setValue(2024);
    child<QSpinBox>(s, "AY")->setValue(2);
    press(s, "BKABUL");
    ASSERT_EQ(s->list()->list()->size(), 2);
    EXPECT_EQ(s->list()->list()->display_text(0, 9), "10002.00");
    // Finds the row by the person's number in column 0, so the payslip does not depend on the
    // order of the list.
    for (int i = 0; i < 2; ++i)
      if (s->list()->list()->row(i).value(0).toLongLong() == 11) s->list()->select_row(i);
    ASSERT_EQ(s->selected()->SICILNO, 11);
    press(s, "BQPR");
    press(s, "BPNK");
    press(s, "BMBORDRO");
    press(s, "BCIKIS");
  });
  screen.exec();
  // The recorders hold a reference to the local vector opened. They are replaced by empty ones
  // before it goes out of scope, as a later opening would otherwise write into a dead vector.
  for (const char* p : {"qpr", "pnk"}) frame::register_screen(p, [](frame::ScreenContext&, qint64) {});
  // The name is made of the person, the year and the month padded to two digits, in the output
  // folder set by ScopedSettings.
  const QString file = settings.dir.path() + "/cikti/maasbordro_11_2024_02.xlsx";
  EXPECT_EQ(prompts.texts(), (QStringList{"Birim, unvan veya sicil numarası seçiniz..", ui::saved_file_text(file)}));
  // BQPR was pressed too, but left neither an entry here nor a message among the prompts.
  EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"pnk", 11}}));

  ASSERT_TRUE(QFileInfo::exists(file));
  auto got = named_values(file);
  // Checks the type before the value: an amount written as text would look right in the sheet but
  // could not be summed. A name missing from the workbook gives an empty cell and fails here as
  // well.
  auto number = [&](const char* name) {
    const sheet::CellValue& v = got[name];
    EXPECT_TRUE(v.is_number()) << name << " " << v.text().toStdString();
    return v.number();
  };
  EXPECT_EQ(number("SICILNO"), 11);
  EXPECT_EQ(got["AD_SOY"].text(), "Ayşe Yılmaz");
  EXPECT_EQ(got["UNV_ADI"].text(), "Profesör");
  EXPECT_EQ(got["ALT_ADI"].text(), "Fizik Bölümü");
  EXPECT_EQ(got["YILAY"].text(), "2024 / Şubat");
  // The print time is the current one, so only its form can be checked.
  EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} - \\d\\d:\\d\\d$").match(got["ZAMAN"].text()).hasMatch())
      << got["ZAMAN"].text().toStdString();
  EXPECT_DOUBLE_EQ(number("COCTUT"), 123.45);
  EXPECT_EQ(number("MAKTUT"), 222) << "the academic computation counts";
  EXPECT_EQ(number("GELTOP"), 10002);
  // OGR_EKGART 50 and KIDART 10 give 2 * 50 + 10 = 110; the second figure is twice that, 220.
  EXPECT_EQ(number("Y100ART1"), 2 * 50 + 10);
  EXPECT_EQ(number("Y100ART2"), 2 * (2 * 50 + 10));
  EXPECT_DOUBLE_EQ(number("MAA_KAT"), 0.5);
  EXPECT_TRUE(got["TABTUT"].is_empty()) << "an amount of 0 stays empty";
  EXPECT_TRUE(got["GELVER"].is_empty());
}

TEST(PayslipLayout, IsFoundInTheTemplateFolderAsTheLettersAre) {
  ScopedSettings settings;
  // This folder is never created, so the setting cannot supply a layout either.
  ASSERT_TRUE(sys::set_setting(sys::key::template_folder, settings.dir.path() + "/bos/"));
  frame::LoginState state;
  // The folder the installation seeds names no payslip: the one built with the program is taken.
  state.template_folder = "templates/letters/";
  const QString shipped = reference::payslip_layout_path(state);
  EXPECT_TRUE(QFileInfo(shipped).isFile()) << shipped.toStdString();
  // A site's own folder holds its own layout.
  const QString own = settings.dir.path() + "/sablon/";
  ASSERT_TRUE(QDir().mkpath(own + "payslip"));
  // A copy of the shipped layout is enough, since the test compares the path and not the content.
  ASSERT_TRUE(QFile::copy(shipped, own + "payslip/maasbordro.txt"));
  state.template_folder = own;
  EXPECT_EQ(reference::payslip_layout_path(state), own + "payslip/maasbordro.txt");
}

TEST(PayslipLayout, TheShippedLayoutHoldsEveryFieldAndABrokenOneSaysWhere) {
  QFile f(templates_folder() + "payslip/maasbordro.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QString error;
  auto wb = reference::payslip_from_layout(QString::fromUtf8(f.readAll()), &error);
  ASSERT_TRUE(wb) << error.toStdString();
  reference::AccrualRow row;
  row.pay.MEM_EKGART = 30;
  row.pay.KIDART = 5;
  // An empty result means that every field found its name in the layout; otherwise the result
  // tells which one is missing, as the bare layout at the end shows with SICILNO.
  EXPECT_TRUE(reference::fill_payslip(*wb, row, "Ocak", QDateTime::currentDateTime()).isEmpty());
  EXPECT_EQ(wb->sheet().value(1, 1), sheet::CellValue("T.C. VELMORA ÜNİVERSİTESİ"));

  struct Case {
    const char* layout;
    const char* message;
  } cases[] = {
      {"text | A1 | x\nmerge | A1:ZZZZ9\n", "satır 2"},
      {"# başlık\n\nname | 1AD | B2\n", "satır 3"},
      {"font | A1 | Tahoma | büyük\n", "satır 1"},
      {"bold A1\n", "satır 1"},
  };
  for (const auto& c : cases) {
    QString why;
    EXPECT_FALSE(reference::payslip_from_layout(QString::fromUtf8(c.layout), &why)) << c.layout;
    EXPECT_TRUE(why.contains(QString::fromUtf8(c.message))) << c.layout << ": " << why.toStdString();
  }
  // A layout with a single name is still valid to read; its gaps come out only when the payslip is
  // filled.
  auto bare = reference::payslip_from_layout("name | ZAMAN | A1\n", &error);
  ASSERT_TRUE(bare);
  EXPECT_TRUE(reference::fill_payslip(*bare, row, "Ocak", QDateTime::currentDateTime()).contains("SICILNO"));
}

}  // namespace
