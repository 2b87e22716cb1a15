/*
 * Finds staff by age in two ways: a window that lists the people within an age range, and a report
 * that counts men and women at each age. Both describe the staff with a StaffCountQuery, take
 * their conditions from staff_conditions() and add their own on the birth date. The window keeps
 * the rows of its last search, so that its sheet can follow the list as shown; the report hands
 * over its counts inside a function that writes the sheet. The day the ages refer to is passed in,
 * so one query uses one day throughout.
 */
#include "reports/headcount/ages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <map>
#include <memory>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/periods.h"
#include "person/person_list_frame.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "promotions/range_fields.h"
#include "reports/cadre/report_frame.h"
#include "reports/headcount/code_pair.h"
#include "reports/headcount/list_screen.h"
#include "reports/headcount/sheet_page.h"
#include "reports/headcount/staff_counts.h"
#include "schema/catalogue.h"

namespace headcount {

namespace {

using sheet::Range;

// Reading to the end of a cursor is success and becomes 0; a real error keeps its code.
int end_code(int st) { return st == db::status::end_of_data ? 0 : st; }

}  // namespace

// Reads the people for the list, with names and codes already turned into text. People without an
// identity record have no age to test, so they come back as messages instead of rows. On a
// database error the result is empty, and `code` alone tells this from a search that found nobody.
AgeList yasbul_rows(db::Database& db, const frame::CodeLists* lists, const AgeListChoice& c, const QDate& today,
                    int* code) {
  StaffCountQuery q;
  q.uni = 1;
  q.titles.reset();
  // A chosen status replaces the unit and title ranges: the search then covers that status across
  // units and titles. With status 0 the ranges apply and the status is fixed at 1. The age range
  // and the title date apply in both cases.
  if (c.status != 0) {
    q.status = c.status;
  } else {
    q.status = 1;
    q.main_units = std::pair{c.first_unit, c.last_unit};
    q.titles = std::pair{c.first_title, c.last_title};
  }
  if (c.title_since) {
    q.date = StaffCountQuery::UNV_TAR;
    q.from = c.UATAR;
  }
  db::Binds binds;
  QString sql = QStringLiteral(
                    "SELECT p.SIC_NUM, p.CAL_KOD, p.KAD_UNV, p.KAD_ANA, p.GOR_ANA, p.UNV_TAR, n.SIC_NUM, n.PER_ADI, "
                    "n.SOY_ADI, n.DOG_TAR FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM")
                    .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
  // staff_conditions() has to supply the WHERE, since the text added after it begins with AND. It
  // also adds its own binds, which go into the same list as :late and :early.
  sql += staff_conditions(q, binds);
  // Aged from_age to to_age today: born after the latest birth of to_age + 1, not after that of from_age.
  sql += QStringLiteral(" AND (n.SIC_NUM IS NULL OR (n.DOG_TAR <= :late AND n.DOG_TAR > :early))");
  // With ages 17 to 65, :early is the latest birth date for age 66. Someone born on that day is
  // already 66 and drops out through the strict >, while someone who turns 17 today stays through
  // the <=. An identity record without a birth date passes neither comparison, so that person is
  // left out without a message.
  binds.emplace_back(QStringLiteral(":late"), frame::latest_birth_for_age(today, c.from_age));
  binds.emplace_back(QStringLiteral(":early"), frame::latest_birth_for_age(today, c.to_age + 1));
  // A search by status is sorted by register number whatever order was picked. Otherwise 1 sorts
  // by unit, 2 by title and other values by register number; SIC_NUM comes last in each, so that
  // people with equal keys keep a fixed order.
  const int order = c.status != 0 ? 3 : c.order;
  sql += order == 1   ? QStringLiteral(" ORDER BY p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_UNV, p.SIC_NUM")
         : order == 2 ? QStringLiteral(" ORDER BY p.KAD_UNV, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.SIC_NUM")
                      : QStringLiteral(" ORDER BY p.SIC_NUM");
  AgeList out;
  frame::Lookups look(db, lists);
  db::Cursor cur = db.query(sql, binds);
  int st = 0;
  while ((st = cur.next()) == db::status::ok) {
    const qint64 sic = cur.int_at(0);
    // Column 6 is the register number from the identity table, null when the left join found no
    // record. The condition above lets such people through whatever the age range, so that they
    // can be reported here.
    if (cur.is_null(6)) {
      out.messages << QString::number(sic) + QStringLiteral(" nolu kişinin kimlik bilgisi yok");
      continue;
    }
    AgeListRow r;
    r.SIC_NUM = sic;
    r.CAL = look.code_text(1, 1, int(cur.int_at(1))).left(20);
    r.UNV_ADI = look.title_name(int(cur.int_at(2))).left(40);
    r.kad_ana = int(cur.int_at(3));
    r.gor_ana = int(cur.int_at(4));
    // With the two lower unit codes at 0 this gives the name of the main unit, even for a person
    // whose cadre is in a department below it.
    r.HIZ_ADI = look.unit_name_path_simple(r.kad_ana, 0, 0).main.left(40);
    r.UNV_TAR = cur.date_at(5);
    r.AD_SOY = frame::person_full_name(cur.text_at(7, 40).trimmed(), cur.text_at(8, 40).trimmed()).left(40);
    r.DOG_TAR = cur.date_at(9);
    r.YAS = frame::age_in_years(r.DOG_TAR, today);
    out.rows.push_back(std::move(r));
  }
  // The code is set before the early return, so the caller learns of the error although the rows
  // and messages read so far are dropped.
  if (code) *code = end_code(st);
  if (end_code(st) != 0) return {};
  return out;
}

// Writes the rows in the order given, without sorting or filtering. The headings stand in row 3
// and the people start in row 4, so n people end in row n + 3; with no people the sheet still has
// its titles and headings.
sheet::Workbook yasbul_workbook(const std::vector<AgeListRow>& rows, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = sheet_page(book, QStringLiteral("BELİRLİ YAŞTAKİ PERSONELLER"), sheet::Orientation::Portrait, true);
  const int n = int(rows.size());
  ws.bold(Range(1, 1, 3, 6));
  ws.font_name(Range(1, 1, n + 3, 6), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, n + 3, 6), 8);
  ws.merge(Range(1, 1, 1, 6));
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.merge(Range(2, 1, 2, 6));
  ws.set(2, 1, QStringLiteral("BELİRLİ YAŞTAKİ PERSONELLER (") + text::day_month_year(today) + QLatin1Char(')'));
  ws.h_align(Range(1, 1), sheet::HAlign::Center);
  ws.h_align(Range(2, 1), sheet::HAlign::Center);
  ws.h_align(Range(3, 1, 3, 6), sheet::HAlign::Center);
  const QStringList heads{QStringLiteral("SİCİL NO"), QStringLiteral("AD-SOYAD"), QStringLiteral("UNVAN"),
                          QStringLiteral("BİRİM"),    QStringLiteral("DOG TAR"),  QStringLiteral("YAŞ"),
                          QStringLiteral("UNV-TAR")};
  // Headings, widths and the cells written below go by the same seven column numbers, so a new
  // column has to be added in all three places.
  for (int c = 1; c <= 7; ++c) ws.set(3, c, heads[c - 1]);
  ws.borders(Range(3, 1, n + 3, 7));
  const double widths[] = {8, 20, 18, 20, 10, 4, 10};
  for (int c = 1; c <= 7; ++c) ws.column_width(Range(1, c), widths[c - 1]);
  int r = 3;
  for (const AgeListRow& row : rows) {
    ++r;
    // The dates are written as text, so these columns are aligned to the right explicitly.
    ws.h_align(Range(r, 5, r, 7), sheet::HAlign::Right);
    ws.set(r, 1, double(row.SIC_NUM));
    ws.set(r, 2, row.AD_SOY);
    ws.set(r, 3, row.UNV_ADI);
    ws.set(r, 4, row.HIZ_ADI);
    ws.set(r, 5, text::day_month_year(row.DOG_TAR));
    ws.set(r, 6, double(row.YAS));
    ws.set(r, 7, text::day_month_year(row.UNV_TAR));
  }
  return book;
}

// Counts staff by age and sex. The inner join and the test on DOG_TAR leave out people without an
// identity record or a birth date, so they are missing from `persons` as well. On a database error
// the result is empty and `code` holds the reason.
AgeCounts yasmem_counts(db::Database& db, const AgeCountChoice& c, const QDate& today, int* code) {
  StaffCountQuery q;
  q.uni = 1;
  q.status = c.status;
  q.main_units = std::pair{c.first_unit, c.last_unit};
  q.titles = std::pair{c.first_title, c.last_title};
  q.without_article35 = c.article35;
  q.left_out = c.left_out;
  db::Binds binds;
  // By birth date and sex: the ages follow from the dates, one a date.
  QString sql = QStringLiteral("SELECT n.DOG_TAR, n.CIN_KOD, COUNT(*) FROM %1 p JOIN %2 n ON n.SIC_NUM = p.SIC_NUM")
                    .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
  sql += staff_conditions(q, binds);
  // Grouping by birth date leaves the age arithmetic to age_in_years(), the same function the list
  // uses, and still returns one row for many people born on the same day.
  sql += QStringLiteral(" AND n.DOG_TAR IS NOT NULL GROUP BY n.DOG_TAR, n.CIN_KOD");
  // Several birth dates fall on one age and are added up here. The map also keeps the ages in
  // rising order, which is the order of the rows on the sheet; an age that nobody has gets no row.
  std::map<int, AgeCountRow> by_age;
  AgeCounts out;
  db::Cursor cur = db.query(sql, binds);
  int st = 0;
  while ((st = cur.next()) == db::status::ok) {
    const int age = frame::age_in_years(cur.date_at(0), today);
    const qint64 sex = cur.int_at(1), n = cur.int_at(2);
    // The total is raised before the test on sex, so it includes people whose code is neither 1
    // nor 2, while the rows do not. With 3 men, 2 women and 1 person of another code, `persons` is
    // 6 and the rows add up to 5.
    out.persons += n;
    if (sex != 1 && sex != 2) continue;
    AgeCountRow& row = by_age[age];
    row.age = age;
    (sex == 1 ? row.men : row.women) += n;
  }
  if (code) *code = end_code(st);
  if (end_code(st) != 0) return {};
  for (const auto& [age, row] : by_age) out.rows.push_back(row);
  return out;
}

// Lays the ages out from row 6 with a total line under them. That total is added up from the rows,
// so it can be lower than `persons`, which includes people without a sex code of 1 or 2.
sheet::Workbook yasmem_workbook(const AgeCounts& counts, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = sheet_page(book, QStringLiteral("YAŞLARA GÖRE DAĞILIM"), sheet::Orientation::Landscape, false);
  constexpr int total_row = 60;
  // The headings end in row 5, so 40 ages fill rows 6 to 45; with no ages this is 5.
  const int last_age_row = 5 + int(counts.rows.size());
  // The font must reach the total line as well. 100 rows cover the usual case, and 100 ages would
  // end in row 105 and need 106.
  const int bottom = std::max(100, last_age_row + 1);
  ws.font_name(Range(1, 1, bottom, 8), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, bottom, 8), 8);
  ws.merge(Range(1, 1, 1, 4));
  ws.merge(Range(2, 1, 2, 4));
  ws.column_width(Range(1, 1, 1, 4), 8);
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.set(2, 1, QStringLiteral("YAŞLARA GÖRE DAĞILIM"));
  ws.set(3, 4, text::day_month_year(today));
  ws.border(Range(3, 1, 3, 4), sheet::Edge::Bottom);
  ws.border(Range(4, 2, 4, 3), sheet::Edge::Bottom);
  ws.border(Range(5, 1, 5, 4), sheet::Edge::Bottom);
  // The left edge of column 5 closes the table on its right side. Column 3 is left out, because
  // the caption above women and men is merged over columns 2 and 3.
  for (int c : {1, 2, 4, 5}) ws.border(Range(4, c, 5, c), sheet::Edge::Left);
  ws.merge(Range(4, 2, 4, 3));
  ws.set(4, 2, QStringLiteral("CİNSİYETİ"));
  const QStringList heads{QStringLiteral("YAŞ"), QStringLiteral("BAYAN"), QStringLiteral("BAY"), QStringLiteral("TOPLAM")};
  for (int c = 1; c <= 4; ++c) ws.set(5, c, heads[c - 1]);
  ws.h_align(Range(1, 1), sheet::HAlign::Center);
  ws.h_align(Range(2, 1), sheet::HAlign::Center);
  ws.h_align(Range(4, 1, 5, 4), sheet::HAlign::Center);
  qint64 women = 0, men = 0;
  int r = 5;
  for (const AgeCountRow& row : counts.rows) {
    ++r;
    ws.set(r, 1, double(row.age));
    // Women come before men, as in the headings, although men are the group with sex code 1.
    ws.set(r, 2, double(row.women));
    ws.set(r, 3, double(row.men));
    ws.set(r, 4, double(row.women + row.men));
    women += row.women;
    men += row.men;
  }
  // The total keeps its row unless the ages reach it.
  const int t = last_age_row < total_row ? total_row : last_age_row + 1;
  ws.set(t, 1, QStringLiteral("TOPLAM"));
  ws.set(t, 2, double(women));
  ws.set(t, 3, double(men));
  ws.set(t, 4, double(women + men));
  return book;
}

// ---------------------------------------------------------------- the windows

namespace {

using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using promotions::RangeBound;

// The cadre main-unit and title ranges over FAKQ and UNVQ, from their first entry to their last.
struct AgeRanges {
  RangeBound fak1, fak2, unv1, unv2;
  // The controls are created as children of `parent`, which must therefore exist before this
  // object. Without code lists the bounds are made with a null list.
  AgeRanges(QWidget* parent, const frame::CodeLists* lists)
      : fak1(promotions::range_bound(parent, "FAK_ADI1", "FAK1", lists ? &lists->FAKQ : nullptr, "AD", "KOD")),
        fak2(promotions::range_bound(parent, "FAK_ADI2", "FAK2", lists ? &lists->FAKQ : nullptr, "AD", "KOD")),
        unv1(promotions::range_bound(parent, "UNV_ADI1", "UNV1", lists ? &lists->UNVQ : nullptr, "AD", "KOD")),
        unv2(promotions::range_bound(parent, "UNV_ADI2", "UNV2", lists ? &lists->UNVQ : nullptr, "AD", "KOD")) {
    // The ranges open at their widest. Index 1 rather than 0 is the first code, so the drop-list
    // has one more entry ahead of it.
    fak1.choose(1);
    fak2.choose(fak2.drop->count() - 1);
    unv1.choose(1);
    unv2.choose(unv2.drop->count() - 1);
  }
  // The layout is returned without an owner, and the caller has to add it to another layout. Each
  // line holds a caption, then the list and code field of the first bound and of the last.
  QGridLayout* grid(QWidget* parent, const QString& units, const QString& titles) const {
    auto* g = new QGridLayout;
    int line = 0;
    // The tuples carry the addresses of the bounds, so the members themselves are used and not
    // copies.
    for (const auto& [caption, a, b] : {std::tuple{units, &fak1, &fak2}, std::tuple{titles, &unv1, &unv2}}) {
      g->addWidget(new QLabel(caption, parent), line, 0);
      g->addWidget(a->drop, line, 1);
      g->addWidget(a->code, line, 2);
      g->addWidget(b->drop, line, 3);
      g->addWidget(b->code, line, 4);
      ++line;
    }
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return g;
  }
};

// An age typed outside 15 to 99 is not accepted, which also limits the ages that can be searched
// for.
QSpinBox* age_spin(QWidget* parent, const QString& name, int value) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(name);
  s->setRange(15, 99);
  s->setValue(value);
  return s;
}

// The order of the base classes matters: Held comes first, so the declaration exists by the time
// PersonListScreen is constructed with it. Swapping them would pass on an object that has not been
// built yet.
class Yasbul : private Held, public PersonListScreen {
 public:
  explicit Yasbul(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context), ranges_(this, context.state.code_lists.get()) {
    // Takes the place of the status list when the session has no code lists; being static, it
    // outlasts the constructor.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    filter_area()->addLayout(ranges_.grid(this, QStringLiteral("Birim ...."), QStringLiteral("Ünvan .....")));
    auto* row = new QHBoxLayout;
    status_.add(row, this, QStringLiteral("CAL_ADI"), QStringLiteral("CAL_KOD"), lists ? lists->qq(1) : none, 0, 5);
    // The status controls have already been added to the row, so the caption is put in at place 0
    // to stand before them.
    row->insertWidget(0, new QLabel(QStringLiteral(" Statü ....."), this));
    row->addWidget(new QLabel(QStringLiteral("Yaş Aralığı ....."), this));
    // The two ages are not checked against each other. A first age above the last gives a birth
    // range with nothing in it, and so an empty list.
    from_ = age_spin(this, QStringLiteral("YAS1"), 17);
    to_ = age_spin(this, QStringLiteral("YAS2"), 65);
    row->addWidget(from_);
    row->addWidget(new QLabel(QStringLiteral("↔"), this));
    row->addWidget(to_);
    filter_area()->addLayout(row);
    row = new QHBoxLayout;
    since_date_ = ui::date_entry(this, QStringLiteral("UATAR"), QDate::currentDate());
    since_ = new QCheckBox(QStringLiteral(" tarihinden itibaren unvan alanların yaşını bul"), this);
    since_->setObjectName(QStringLiteral("CAA"));
    row->addWidget(since_date_);
    row->addWidget(since_);
    // The number of the picked option is the `order` that yasbul_rows() reads: units, title,
    // register number. The group and `order_` both start at 1, so they agree before anything is
    // picked.
    row->addWidget(ui::option_group(this, QStringLiteral("SECIM1"),
                                    {QStringLiteral(" Birimler"), QStringLiteral(" Kadro Ünvanı"), QStringLiteral(" Sicil Num.")},
                                    1, [this](int n) { order_ = n; }));
    row->addStretch(1);
    filter_area()->addLayout(row);
  }

  // Reads the controls as they stand now. The title date is copied even when its box is not
  // ticked; `title_since` decides whether it is used.
  AgeListChoice choice() const {
    AgeListChoice c;
    c.first_unit = ranges_.fak1.value();
    c.last_unit = ranges_.fak2.value();
    c.first_title = ranges_.unv1.value();
    c.last_title = ranges_.unv2.value();
    c.status = status_.code();
    c.from_age = from_->value();
    c.to_age = to_->value();
    c.title_since = since_->isChecked();
    c.UATAR = since_date_->date();
    c.order = order_;
    return c;
  }
  // The rows of the last search, in the order they were read. The list on screen refers to them by
  // index, so they are replaced together with it.
  std::vector<AgeListRow> built;

 private:
  // Runs before the screen object is complete, so the functions below capture nothing: each gets
  // the screen as an argument and casts it to Yasbul, which holds because this declaration is used
  // by this class.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("BELİRLİ YAŞLARDAKİ PERSONEL LİSTESİ ( 42 - yasbul )");
    d.list_name = QStringLiteral("LST");
    auto fixed = [](ui::ListColumn c) {
      c.sortable = false;
      return c;
    };
    d.columns = {{ui::column(QStringLiteral("SİCİL"), 7, Qt::AlignRight)}, {fixed(ui::column(QStringLiteral("STATÜ"), 12))},
                 {ui::column(QStringLiteral("AD - SOYAD"), 25)},          {ui::column(QStringLiteral("UNVAN"), 20)},
                 {ui::column(QStringLiteral("BİRİM"), 20)},               {ui::column(QStringLiteral("DOG TAR."), 10, Qt::AlignRight, QStringLiteral("d06"))},
                 {ui::column(QStringLiteral("YAŞI"), 4, Qt::AlignRight)}, {fixed(ui::column(QStringLiteral("UNV TAR."), 10, Qt::AlignRight, QStringLiteral("d06")))}};
    d.find_text.clear();
    d.count_caption = [](const std::vector<PersonListRow>& rows) { return QString::number(rows.size()); };
    d.person_popup = false;
    d.popup = [](PersonListScreen&, int, const QPoint&) {};
    // The title date has to be valid just when its box is ticked; otherwise a half-typed date does
    // not block the search.
    d.may_search = [](PersonListScreen& s) {
      auto& self = static_cast<Yasbul&>(s);
      return !self.since_->isChecked() || ui::DateField::read_all({self.since_date_});
    };
    d.search = [](PersonListScreen& s, int* code) {
      auto& self = static_cast<Yasbul&>(s);
      AgeList list = yasbul_rows(s.context().db, s.context().state.code_lists.get(), self.choice(), QDate::currentDate(), code);
      // After a failed search the list is empty, so the old rows are cleared here too and cannot
      // reach the sheet.
      self.built = std::move(list.rows);
      if (!list.messages.isEmpty()) ui::message(list.messages.join(QLatin1Char('\n')));
      std::vector<PersonListRow> out;
      for (size_t i = 0; i < self.built.size(); ++i) {
        const AgeListRow& r = self.built[i];
        // Eight values fill the eight columns and a ninth, without a column, carries the index
        // into `built`. The sheet reads it as the last value, so a new column's value has to go
        // before it.
        out.push_back({r.SIC_NUM,
                       {r.SIC_NUM, r.CAL, r.AD_SOY, r.UNV_ADI, r.HIZ_ADI, r.DOG_TAR, r.YAS, r.UNV_TAR, qint64(i)},
                       r.gor_ana,
                       r.kad_ana});
      }
      return out;
    };
    d.sheet = [](PersonListScreen& s) {
      auto& self = static_cast<Yasbul&>(s);
      std::vector<AgeListRow> shown;
      // The rows are taken as the list shows them, so the sheet follows its sorting. The index
      // leads back to the full row, and one outside `built` is skipped. The ages are those of the
      // search, while the date in the title is that of the day the sheet is made.
      for (const PersonListRow& r : s.shown_rows()) {
        const qint64 i = r.values.last().toLongLong();
        if (i >= 0 && i < qint64(self.built.size())) shown.push_back(self.built[size_t(i)]);
      }
      return yasbul_workbook(shown, QDate::currentDate());
    };
    d.sheet_file = QStringLiteral("yasbul");
    d.close_text = QStringLiteral("İptal");
    return d;
  }

  AgeRanges ranges_;
  CodePair status_;
  QSpinBox* from_ = nullptr;
  QSpinBox* to_ = nullptr;
  ui::DateField* since_date_ = nullptr;
  QCheckBox* since_ = nullptr;
  int order_ = 1;
};

// yasmem's choices above the report frame's own.
class YasmemChoices {
 public:
  // Has to run before chosen(), which uses the ranges without a check. They are held by pointer
  // because their constructor needs the widget that is created here.
  QWidget* make(const frame::CodeLists* lists, QWidget* parent) {
    static const frame::CodeList none;
    auto* w = new QWidget(parent);
    auto* box = new QVBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    ranges_ = std::make_unique<AgeRanges>(w, lists);
    box->addLayout(ranges_->grid(w, QStringLiteral("Birim ....."), QStringLiteral(" Unvan ...")));
    const frame::CodeList& statuses = lists ? lists->qq(1) : none;
    // Opens on the code that list_code() gives for entry 1 of the status list, where the list
    // window above opens on 0.
    status_.add(labelled_row(box, w, QStringLiteral("Statü  .....")), w, QStringLiteral("CAL_ADI"), QStringLiteral("CAL_KOD"),
                statuses, frame::list_code(statuses, 1, QStringLiteral("KOD")), 2);
    left_out_.add(labelled_row(box, w, QStringLiteral("Seçilen birimi hariç tut ...")), w, QStringLiteral("FAD"),
                  QStringLiteral("FAH"), lists ? lists->FAKQ : none, 0, 5);
    return w;
  }
  // The article 35 tick belongs to the report frame and not to these controls, so it is passed in.
  AgeCountChoice chosen(bool article35) const {
    AgeCountChoice c;
    c.first_unit = ranges_->fak1.value();
    c.last_unit = ranges_->fak2.value();
    c.first_title = ranges_->unv1.value();
    c.last_title = ranges_->unv2.value();
    c.status = status_.code();
    c.article35 = article35;
    c.left_out = left_out_.code();
    return c;
  }

 private:
  std::unique_ptr<AgeRanges> ranges_;
  CodePair status_, left_out_;
};

}  // namespace

cadre::ReportDecl yasmem_decl() {
  cadre::ReportDecl d;
  d.procedure = QStringLiteral("yasmem");
  d.title = QStringLiteral("Yaşlara Göre Personel Dağılımı ( 91 - yasmem )");
  d.variant = cadre::ReportDecl::B;
  d.scope = false;
  d.main_units = cadre::ReportDecl::no_main_units;
  d.accept_name = QStringLiteral("BEXCEL");
  d.accept_text = QStringLiteral("EXCEL");
  d.article35 = QStringLiteral("  Dışardan gelen personeli ( 35. madde ) hariç tut");
  d.note = QStringLiteral("Personel kadro yerleri dikkate alınmaktadır ..");
  // The tick is on when the window opens, so the first count leaves out the staff under article 35
  // unless the user clears it.
  d.article35_ticked = true;
  d.status_line = false;
  d.count_label = QStringLiteral(" ");
  d.wrap = 40;
  // Shared by the two functions below, so the controls live as long as the declaration that uses
  // them, and each run reads their current values.
  auto choices = std::make_shared<YasmemChoices>();
  d.own_control = [choices](frame::ScreenContext& c, QWidget* parent) { return choices->make(c.state.code_lists.get(), parent); };
  d.run = [choices](db::Database& db, const cadre::ReportChoices& choice, const cadre::ReportStep&) {
    cadre::ReportRun r;
    const QDate today = QDate::currentDate();
    // A database error goes straight into the run's code, and the counts are then empty with a
    // total of 0.
    AgeCounts counts = yasmem_counts(db, choices->chosen(choice.article35), today, &r.code);
    r.count = counts.persons;
    r.accept_text = QString::number(counts.persons);
    // The total has been read above, before the counts are moved into this function. `today` is
    // kept with them, so the date on the sheet is the day the ages were worked out for, even if
    // the sheet is made after midnight.
    r.workbook = [counts = std::move(counts), today] { return yasmem_workbook(counts, today); };
    return r;
  };
  return d;
}

void yasbul(frame::ScreenContext& context) {
  Yasbul screen(context);
  screen.exec();
}

void yasmem(frame::ScreenContext& context) {
  cadre::open_report(context, yasmem_decl());
}

}  // namespace headcount
