/*
 * Lists the persons of title 103 whose title date falls in a period, three lines to a person for
 * three levels of education, and turns such lines into a worksheet. A search in the window goes
 * through run to yokydc_rows, which loads the education rows into a map, walks the persons to
 * build their lines, and last names the departments. Both statements take their condition from
 * person_where and their values from yokydc_binds, so these must change together. The sheet relies
 * on the lines of a person being adjacent and three in number, for its page breaks and its ruling.
 * The window keeps the last rows and the persons without identity as its own state between search,
 * message and sheet.
 */
#include "reports/headcount/yokydc.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <unordered_map>

#include "frame/education_levels.h"
#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "person/stored_text.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "promotions/list_fields.h"
#include "reports/headcount/list_screen.h"
#include "reports/headcount/sheet_page.h"
#include "schema/catalogue.h"

namespace headcount {

namespace edu = frame::education;

// Reads the same array as campus_test, so a unit added there moves campus both here and in the
// statements.
bool on_second_campus(int main_unit) {
  for (int u : second_campus_units)
    if (u == main_unit) return true;
  return false;
}

namespace {

constexpr int assistant_professor = 103;
// Main unit 1 gives its assistant professors a specialisation, not a doctorate.
constexpr int speciality_unit = 1;

// Makes one placeholder per unit, :c0 to :c6 for the seven units, and yokydc_binds numbers its
// values the same way. Campus 2 gets IN; any other value gets NOT IN.
QString campus_test(int campus) {
  QStringList marks;
  for (size_t i = 0; i < std::size(second_campus_units); ++i) marks << QStringLiteral(":c%1").arg(i);
  return QStringLiteral("p.KAD_ANA %1 (%2)")
      .arg(campus == 2 ? QStringLiteral("IN") : QStringLiteral("NOT IN"), marks.join(QStringLiteral(", ")));
}

// BETWEEN takes in both end days, so a period of one day, with tr1 equal to tr2, still finds that
// day's appointments.
QString person_where(int campus) {
  return QStringLiteral("p.KAD_UNV = :unv AND p.UNV_TAR BETWEEN :tr1 AND :tr2 AND ") + campus_test(campus);
}

// The education codes of a line, by whether the person is of the specialisation unit.
bool line_takes(int line, bool speciality, int code) {
  switch (line) {
    case 1: return !speciality && code >= edu::bachelor && code <= edu::medicine;
    case 2: return code == (speciality ? edu::master_without_thesis : edu::master);
    default: return code == (speciality ? edu::medical_speciality : edu::doctorate);
  }
}

struct Study {
  int code = 0;
  QString field, school;
  QDate graduated;
};

}  // namespace

// The left join keeps persons who have no identity row; n.SIC_NUM is then null, which is how
// yokydc_rows finds them to report.
QString yokydc_person_statement(db::Database& db, int campus) {
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_TAR, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, n.DOG_TAR "
             "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE %3 ORDER BY p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), person_where(campus));
}

// Joined to the same persons by the same condition, so one set of binds serves both statements.
// The order within a person matters: yokydc_rows lets a later graduation overwrite an earlier one.
QString yokydc_education_statement(db::Database& db, int campus) {
  return QStringLiteral(
             "SELECT f.SIC_NUM, f.EGI_KOD, f.BOL_ADI, f.OKU_ADI, f.BIT_TAR FROM %1 f JOIN %2 p ON p.SIC_NUM = f.SIC_NUM "
             "WHERE %3 ORDER BY f.SIC_NUM, %4")
      .arg(db.table_ref(schema::Fegi::def()), db.table_ref(schema::Fpkad::def()), person_where(campus),
           edu::graduation_order(QStringLiteral("f")));
}

// All seven unit values are bound for either campus, since IN and NOT IN use the same marks.
db::Binds yokydc_binds(const YokydcChoice& choice) {
  db::Binds b{{QStringLiteral(":unv"), assistant_professor},
              {QStringLiteral(":tr1"), choice.tr1},
              {QStringLiteral(":tr2"), choice.tr2}};
  for (size_t i = 0; i < std::size(second_campus_units); ++i)
    b.push_back({QStringLiteral(":c%1").arg(i), second_campus_units[i]});
  return b;
}

// Works in three passes: education rows, persons with their lines, department names. A failure in
// the first returns no rows; a failure in the second keeps the lines built so far and still names
// their departments.
YokydcList yokydc_rows(db::Database& db, const frame::CodeLists* lists, const YokydcChoice& choice, int* code) {
  YokydcList out;
  const db::Binds binds = yokydc_binds(choice);
  // Every education row of the persons listed, the latest graduation last.
  std::unordered_map<qint64, std::vector<Study>> studies;
  // Read to its end before the persons, because the three lines of a person are built at once and
  // need all of his studies at hand.
  db::Cursor e = db.stream(yokydc_education_statement(db, choice.campus), binds);
  int st;
  while ((st = e.next()) == db::status::ok) {
    ++out.rows_read;
    studies[e.int_at(0)].push_back(
        {int(e.int_at(1)), person::clip(e.value(2).toString()), person::clip(e.value(3).toString()), e.date_at(4)});
  }
  if (st != db::status::end_of_data) {
    if (code) *code = st;
    return out;
  }

  // The first line of each person and its cadre unit, named after the read.
  std::vector<std::pair<size_t, qint64>> units;
  db::Cursor c = db.stream(yokydc_person_statement(db, choice.campus), binds);
  while ((st = c.next()) == db::status::ok) {
    ++out.rows_read;
    const qint64 sic = c.int_at(0);
    // Noted for the message and skipped before anything is added to units, so each entry there
    // points at a line that really exists.
    if (c.is_null(5)) {
      out.without_identity.push_back(sic);
      continue;
    }
    const int ana = int(c.int_at(1)), alt = int(c.int_at(2)), abd = int(c.int_at(3));
    // Packs the three unit codes into one key: 13, 2 and 5 give 1300020005, taken apart again
    // below by division and remainder. It holds as long as alt and abd stay under 10000, and it
    // needs 64 bits, since a main unit of 22 already passes the 32-bit limit.
    units.push_back({out.rows.size(), (qint64(ana) * 10000 + alt) * 10000 + abd});
    const QDate kad_tar = c.date_at(4), dog_tar = c.date_at(8);
    const bool speciality = ana == speciality_unit;
    // The index operator adds an empty list for a person without education rows, so he still gets
    // his three lines, with field and school blank.
    const std::vector<Study>& own = studies[sic];
    for (int line = 1; line <= 3; ++line) {
      YokRow r;
      r.SIC_NUM = sic;
      r.DOG_TAR = dog_tar;
      r.KAD_TAR = kad_tar;
      static const QString degrees[] = {QStringLiteral("Lisans"), QStringLiteral("Yük.Lis.")};
      r.DERECE = line < 3 ? degrees[line - 1] : speciality ? QStringLiteral("Uzmanlık") : QStringLiteral("Doktora");
      // There is no break on purpose of the order: studies run from earliest to latest, so of two
      // master's degrees the later one stays in the line.
      for (const Study& s : own)
        if (line_takes(line, speciality, s.code)) {
          r.BOL_ADI = s.field;
          // Without a valid graduation date the year is left empty and the text ends after the
          // slash.
          r.OKUADI_YIL = s.school + QStringLiteral(" / ") + (s.graduated.isValid() ? QString::number(s.graduated.year()) : QString());
        }
      // The name is spread down the lines, given name on the first and surname on the second, to
      // match the two heading rows of the sheet. The real dates and the registry number are on all
      // three lines, while their printed forms stand on the first alone.
      if (line == 1) {
        r.AD_SOY = person::clip(c.value(6).toString()).left(20);
        r.SDOG_TAR = text::day_month_year(dog_tar);
        r.SKAD_TAR = text::day_month_year(kad_tar);
      } else if (line == 2) {
        r.AD_SOY = person::clip(c.value(7).toString()).left(20);
      }
      out.rows.push_back(std::move(r));
    }
    ++out.persons;
  }
  // Reaching the end is reported as ok; any other status goes to the caller beside the rows
  // already built.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  frame::Lookups lookups(db, lists);
  std::unordered_map<qint64, QString> departments;
  for (const auto& [row, k] : units) {
    // Each distinct unit is looked up once and its name reused for everyone in it.
    auto d = departments.find(k);
    if (d == departments.end()) {
      const int ana = int(k / 100000000), alt = int(k / 10000 % 10000), abd = int(k % 10000);
      d = departments.emplace(k, person::clip(lookups.unit_name_path_simple(ana, alt, abd).department)).first;
    }
    out.rows[row].ABD_ADI = d->second.left(40);
  }
  return out;
}

// ---------------------------------------------------------------- the sheet

sheet::Workbook yokydc_sheet(const std::vector<YokRow>& rows) {
  using sheet::Edge;
  using sheet::HAlign;
  using sheet::Range;
  sheet::Workbook book;
  sheet::Worksheet& ws =
      sheet_page(book, QStringLiteral("ATANAN ÖĞRETİM ELEMANLARININ KADRO DEĞİŞİKLİK CETVELİ"), sheet::Orientation::Landscape, true);
  // Three title rows and two heading rows come first, so row i lands on sheet row i + 6 and six
  // rows fill 6 to 11. Without rows last is 5, and the borders below still close the heading.
  const int n = int(rows.size()), last = n + 5, H = 8;
  const sheet::Measure widths[H] = {15, "6,6", "5,5", 27, 26, 18, 26, "6,6"};
  for (int c = 1; c <= H; ++c) ws.column_width(Range(1, c), widths[c - 1]);
  const char* titles[] = {"TABLO 2.1.d", "d ) ATANAN YARDIMCI DOÇENTLERE İLİŞKİN BİLGİ FORMU", "VELMORA ÜNİVERSİTESİ"};
  for (int r = 1; r <= 3; ++r) {
    ws.merge(Range(r, 1, r, H));
    ws.set(r, 1, titles[r - 1]);
  }
  ws.border(Range(3, 1, 3, H), Edge::Bottom);
  const char* head4[H] = {"Adı", "Doğum", "Öğrenim Durumu", nullptr, nullptr, "Geldiği Kurum, Üniversite",
                          "Atandığı Bölüm / Anabilim Dalı ", "Atandığı"};
  const char* head5[H] = {"Soyadı", "Tarihi", "Derece", "Alan", "Üniversite/Yıl", "/ Diğer Kurumlar", nullptr, "Tarih"};
  // A null heading leaves its cell unset; the two in the first row lie under the merged C4:E4.
  for (int c = 1; c <= H; ++c) {
    if (head4[c - 1]) ws.set(4, c, head4[c - 1]);
    if (head5[c - 1]) ws.set(5, c, head5[c - 1]);
  }
  ws.merge(Range("C4:E4"));
  ws.h_align(Range("C4:E4"), HAlign::Center);
  ws.border(Range("C4:E4"), Edge::Bottom);
  ws.border(Range(5, 1, 5, H), Edge::Bottom);
  for (const char* r : {"B4:B5", "F4:F5", "H4:H5"}) ws.h_align(Range(r), HAlign::Center);
  ws.h_align(Range("H4"), HAlign::Right);

  int persons = 0;
  for (int i = 0; i < n; ++i) {
    const YokRow& y = rows[size_t(i)];
    const int r = i + 6;
    // Counts a person when the number differs from the row before, which works because the lines
    // of a person follow one another.
    if (i == 0 || y.SIC_NUM != rows[size_t(i - 1)].SIC_NUM) ++persons;
    // The fourteenth person opens a page: 13 on the first, 14 on each later one.
    if (persons == yokydc_page_persons) {
      ws.page_break_before(r);
      // Back to 0 and not 1, since this person is already on the new page: persons 15 to 27 count
      // 1 to 13 and the 28th breaks again. The reset also keeps his other two lines from breaking
      // once more.
      persons = 0;
    }
    const QString cells[H] = {y.AD_SOY, y.SDOG_TAR, y.DERECE, y.BOL_ADI, y.OKUADI_YIL, y.GEL_YER, y.ABD_ADI, y.SKAD_TAR};
    for (int c = 1; c <= H; ++c) ws.set(r, c, cells[c - 1]);
    ws.h_align(Range(r, 2), HAlign::Right);
    ws.h_align(Range(r, 8), HAlign::Right);
    ws.border(Range(r, 3, r, 5), Edge::Bottom);
    // Every third row ends a person and gets a rule across the whole width; the education columns
    // have one under each row.
    if ((i + 1) % 3 == 0) ws.border(Range(r, 1, r, H), Edge::Bottom);
  }
  ws.border(Range(last, 1, last, H), Edge::Bottom);
  // Column 9 lies outside the table: its left edge is the right-hand border of column 8. Columns 4
  // and 5 start a row lower so as not to cut the merged heading.
  for (int c : {1, 2, 3, 6, 7, 8, 9}) ws.border(Range(4, c, last, c), Edge::Left);
  for (int c : {4, 5}) ws.border(Range(5, c, last, c), Edge::Left);
  list_font(ws, Range(1, 1, last, H));
  return book;
}

// ---------------------------------------------------------------- the window

namespace {

using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;

// The window for the list. Held stands first among the bases because bases are built in that order
// and PersonListScreen is handed the declaration it holds. run fills built_ and missing_, the
// sheet reads the first and the click handler empties the second.
class Yokydc : private Held, public PersonListScreen {
 public:
  explicit Yokydc(frame::ScreenContext& context) : Held{declaration()}, PersonListScreen(held, context, context.parent) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Tarih ............"), this));
    const QDate today = QDate::currentDate();
    tr1_ = ui::date_entry(this, QStringLiteral("TR1"), today.addDays(-30));
    tr2_ = ui::date_entry(this, QStringLiteral("TR2"), today);
    row->addWidget(tr1_);
    row->addWidget(tr2_);
    // The preselected 1 agrees with the initial value of campus_; a change is stored there and
    // takes effect at the next search.
    QGroupBox* campus = ui::option_group(this, QStringLiteral("DERVIN"),
                                         {QStringLiteral(" Velmora Üniv."), QStringLiteral(" Dervin v.s.")}, 1,
                                         [this](int v) { campus_ = v; });
    row->addWidget(campus);
    auto* units = new QLabel(QStringLiteral("(13,14,15,28,36,47,50)"), this);
    units->setObjectName(QStringLiteral("STRING3"));
    row->addWidget(units);
    kisi_ = count_label(this, row, QString());
    row->addStretch(1);
    filter_area()->addLayout(row);
    add_person_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kimlik"), QStringLiteral("kimgos"));
    add_person_button(QStringLiteral("BEG"), QStringLiteral("Eğitim"), QStringLiteral("egitek"));
    // After the list is filled: every person left out for want of an identity row, in one message.
    connect(find_button(), &QPushButton::clicked, this, [this] {
      QStringList lines;
      for (qint64 sic : missing_) lines << QString::number(sic) + QStringLiteral(" nolu kişinin kimliği yok..");
      if (!lines.isEmpty()) ui::message(lines.join(u'\n'));
      // Emptied once shown, so a later click does not repeat the message unless a search has
      // filled the list again.
      missing_.clear();
    });
  }

  std::vector<YokRow> shown() const { return shown_of(*this, built_); }

 private:
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QString(9, u' ') + QStringLiteral("ATANAN YARDIMCI DOÇENTLERE İLİŞKİN BİLGİ FORMU ( 116 - yokydc )");
    d.list_name = QStringLiteral("OCLST");
    using ui::sorted_by;
    using ui::unsorted;
    // The numbers 9 and 10 are positions in the values that run returns, the real birth and title
    // dates. Sorting the shown text instead would put days before years. A value inserted ahead of
    // them must move both numbers.
    d.columns = {{column("SİCİL", 7, Qt::AlignRight, "n7b")},
                 {unsorted(column("AD-SOYAD", 18))},
                 {sorted_by(column("DOG_TAR", 10), {9})},
                 {unsorted(column("ÖĞR.DUR.", 9))},
                 {column("ALAN", 24)},
                 {column("ÜNİVERSİTE/YIL", 24)},
                 {column("KURUM", 10)},
                 {column("ABD", 20)},
                 {sorted_by(column("KAD_TAR", 10), {10})},
                 {unsorted(column("DOĞ-TAR", 10, Qt::AlignLeft, "d06"))},
                 {unsorted(column("KT", 10, Qt::AlignLeft, "d06"))}};
    d.may_search = [](PersonListScreen& s) {
      auto& y = static_cast<Yokydc&>(s);
      QDate from, to;
      return ui::read_period(y.tr1_, y.tr2_, &from, &to);
    };
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Yokydc&>(s).run(code); };
    d.person_popup = false;
    d.sheet = [](PersonListScreen& s) { return yokydc_sheet(static_cast<Yokydc&>(s).shown()); };
    d.sheet_file = QStringLiteral("yokydc");
    d.size = QSize(1300, 650);
    return d;
  }

  // Reports a failed read but goes on to show whatever rows came back. built_ outlives the call
  // because the sheet is made from it later.
  std::vector<PersonListRow> run(int* code) {
    int st = db::status::ok;
    YokydcList l = yokydc_rows(context().db, context().state.code_lists.get(), {tr1_->date(), tr2_->date(), campus_}, &st);
    if (code) *code = st;
    report_read_failure(st);
    built_ = std::move(l.rows);
    missing_ = std::move(l.without_identity);
    kisi_->setText(QString::number(l.persons));
    // The eleven values stand in the order of the eleven columns in declaration.
    return indexed_rows(built_, [](const YokRow& r) {
      return QVariantList{r.SIC_NUM, r.AD_SOY, r.SDOG_TAR, r.DERECE, r.BOL_ADI, r.OKUADI_YIL,
                          r.GEL_YER, r.ABD_ADI, r.SKAD_TAR, r.DOG_TAR, r.KAD_TAR};
    });
  }

  ui::DateField *tr1_ = nullptr, *tr2_ = nullptr;
  int campus_ = 1;
  QLabel* kisi_ = nullptr;
  std::vector<YokRow> built_;
  std::vector<qint64> missing_;
};

}  // namespace

void yokydc(frame::ScreenContext& context) {
  Yokydc s(context);
  s.exec();
}

}  // namespace headcount
