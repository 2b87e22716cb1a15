/*
 * Builds an attendance list of teaching staff, shows it in a window and lays it out in pages to be
 * signed. A search runs imzlst4_rows, which streams one statement, filters and shapes the rows,
 * then adds the unit names, sorts and numbers. The window keeps that result in built_. Preparing
 * pages takes the rows from there and hands a range of them to imzlst4_pages, which turns each
 * into values for a fixed heading and detail band. A search therefore has to come before any pages
 * that hold persons.
 */
#include "reports/lists/imzlst4.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <unordered_map>

#include "frame/education_levels.h"
#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "person/stored_text.h"
#include "platform/report/page_view.h"
#include "platform/report/paged_list.h"
#include "platform/report/report.h"
#include "platform/text/turkish.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "promotions/list_fields.h"
#include "reports/headcount/list_screen.h"
#include "schema/catalogue.h"

namespace lists {

namespace edu = frame::education;

namespace {
// The order of the values counts too: imzlst4_binds uses professor and assistant as the two ends
// of a BETWEEN, so associate has to lie between them.
constexpr int professor = 101, associate = 102, assistant = 103;
}

// States in code the same condition as the outer WHERE of imzlst4_statement, and imzlst4_rows
// applies it again to what arrives. Change both together: a code added here alone would still be
// held back by the statement, and one added there alone would be dropped here.
bool imzlst4_listed(int title, int e) {
  if (title == professor || title == associate) return true;
  return title == assistant &&
         (e == edu::master_without_thesis || e == edu::doctorate || e == edu::associate_professorship);
}

// A code 12 row takes the "Dr." off all three titles, and for an assistant professor it is tested
// before the latest education. So title 103 with a latest doctorate gives "Yrd.Doç.Dr." without
// that row and "Yrd.Doç." with it, and a latest associate professorship gives "Doç.Dr." only when
// the row is absent.
QString imzlst4_prefix(int title, int e, bool has_code12) {
  switch (title) {
    case professor: return has_code12 ? QStringLiteral("Prof.") : QStringLiteral("Prof.Dr.");
    case associate: return has_code12 ? QStringLiteral("Doç.") : QStringLiteral("Doç.Dr.");
    case assistant:
      if (has_code12) return QStringLiteral("Yrd.Doç.");
      return e == edu::associate_professorship ? QStringLiteral("Doç.Dr.") : QStringLiteral("Yrd.Doç.Dr.");
    default: return {};
  }
}

// The inner select exists so that the outer WHERE can test LAST_EGI, an alias that a WHERE at the
// same level could not see. Because of the SELECT *, the inner column order is what imzlst4_rows
// reads by number, from 0 for SIC_NUM to 9 for HAS12; add new columns at the end. The left join
// keeps a cadre record without an identity row, with PNK_SIC null.
QString imzlst4_statement(db::Database& db) {
  const QString fegi = db.table_ref(schema::Fegi::def());
  // The assistant professors are kept by their latest education in the statement.
  return QStringLiteral(
             "SELECT * FROM (SELECT p.SIC_NUM, p.KAD_UNV, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, n.SIC_NUM AS PNK_SIC, "
             "n.PER_ADI, n.SOY_ADI, "
             "%4 AS LAST_EGI, "
             "CASE WHEN EXISTS (SELECT 1 FROM %3 x WHERE x.SIC_NUM = p.SIC_NUM AND x.EGI_KOD = :e12) THEN 1 ELSE 0 END "
             "AS HAS12 FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
             "WHERE p.CAL_KOD = :cal AND p.KAD_UNV BETWEEN :unv1 AND :unv2) q "
             "WHERE q.KAD_UNV <> :unv2 OR q.LAST_EGI IN (:k1, :k2, :k3)")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), fegi,
           edu::latest_education_code(fegi, QStringLiteral("p.SIC_NUM")));
}

// The value of :unv2 serves twice, as the upper end of the title range and as the one title whose
// latest education is checked. It has to remain the assistant professors' code for both uses to
// hold.
db::Binds imzlst4_binds() {
  return {{QStringLiteral(":e12"), edu::master_without_thesis},
          {QStringLiteral(":cal"), 1},
          {QStringLiteral(":unv1"), professor},
          {QStringLiteral(":unv2"), assistant},
          {QStringLiteral(":k1"), edu::master_without_thesis},
          {QStringLiteral(":k2"), edu::doctorate},
          {QStringLiteral(":k3"), edu::associate_professorship}};
}

// After a failed read the rows gathered so far are still named, sorted and numbered, and the
// failing status goes to `code`. With a null `code` the caller cannot tell a short list from a
// full one.
std::vector<Lst4Row> imzlst4_rows(db::Database& db, const frame::CodeLists* lists, const QString& initial,
                                  int* code) {
  // Only the first character after leading blanks counts; an empty or blank input gives an empty
  // letter, which switches the filter off.
  const QString letter = text::turkish_upper(initial.trimmed().left(1));
  frame::Lookups lookups(db, lists);
  std::unordered_map<qint64, frame::UnitNames> units;
  std::vector<Lst4Row> out;
  db::Cursor c = db.stream(imzlst4_statement(db), imzlst4_binds());
  int st;
  while ((st = c.next()) == db::status::ok) {
    Lst4Row r;
    r.SIC_NUM = c.int_at(0);
    r.UNV_KOD = int(c.int_at(1));
    // No education gives 0. That does not matter for professors and associate professors, who are
    // listed by title alone.
    const int e = c.is_null(8) ? 0 : int(c.int_at(8));
    if (!imzlst4_listed(r.UNV_KOD, e)) continue;
    // The code is kept for assistant professors only, the one title whose listing depends on it;
    // the others show 0.
    r.EGI = r.UNV_KOD == assistant ? e : 0;
    // A null here means the join found no identity row. The person stays in the list as "?" so
    // that the gap can be seen.
    if (c.is_null(5)) {
      r.PER_ADI = QStringLiteral("?");
    } else {
      r.PER_ADI = person::clip(c.value(6).toString());
      r.SOY_ADI = person::clip(c.value(7).toString());
    }
    // A row without an identity record has an empty surname, so it appears when no letter is given
    // and drops out as soon as one is.
    if (!letter.isEmpty() && !r.SOY_ADI.startsWith(letter)) continue;
    r.AD_SOY = (r.PER_ADI + u' ' + r.SOY_ADI).trimmed().left(31);
    r.UNV_ADI = imzlst4_prefix(r.UNV_KOD, e, c.int_at(9) != 0);
    r.ANA = int(c.int_at(2));
    r.ALT = int(c.int_at(3));
    r.ABD = int(c.int_at(4));
    out.push_back(std::move(r));
  }
  // Reaching the end of the data is the normal way out of the loop and is reported as ok; any
  // other status is passed on as it came.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  // Named once the rows are read: no lookup runs while they stream in.
  for (Lst4Row& r : out) {
    // Packs the three unit codes into one key, four decimal digits each for the lower two: 5, 12,
    // 3 becomes 500120003. Keys stay distinct while ALT and ABD are from 0 to 9999. The 64 bits
    // are needed, since an ANA of 22 already gives 2200000000, beyond a 32-bit int.
    const qint64 k = (qint64(r.ANA) * 10000 + r.ALT) * 10000 + r.ABD;
    auto it = units.find(k);
    if (it == units.end()) it = units.emplace(k, lookups.unit_name_path(r.ANA, r.ALT, r.ABD)).first;
    r.FAK_ADI = person::clip(it->second.main).left(31);
    r.BOL_ADI = person::clip(it->second.sub).left(31);
    r.ABD_ADI = person::clip(it->second.department).left(31);
  }
  // Rows equal in both names keep the order in which they were read, as the sort is stable.
  std::stable_sort(out.begin(), out.end(), [](const Lst4Row& a, const Lst4Row& b) {
    const int s = text::turkish_compare(a.SOY_ADI, b.SOY_ADI);
    return s != 0 ? s < 0 : text::turkish_compare(a.PER_ADI, b.PER_ADI) < 0;
  });
  // Numbers are given last, since the letter filter and the sort both decide a person's position.
  for (size_t i = 0; i < out.size(); ++i) out[i].NUM = int(i) + 1;
  return out;
}

// ---------------------------------------------------------------- the pages

namespace {

report::Report page_report() {
  report::Report r;
  r.font = {QStringLiteral("Arial"), 9};
  return r;
}

// The caption for signing spans 6000 to 7400, between the vertical lines that detail_band draws at
// 5800 and 7470. Move them together.
report::Band heading_band() {
  using report::Font;
  report::Band b;
  b.height = 900;
  b.items.push_back(report::text_item(QRect(0, 100, 7480, 320),
                                      QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ ÖĞRETİM ÜYELERİ YOKLAMA LİSTESİ"),
                                      Font{QStringLiteral("Tahoma"), 12, true}, Qt::AlignCenter));
  b.items.push_back(report::text_item(QRect(6000, 560, 1400, 250), QStringLiteral("IMZA  "),
                                      Font{QStringLiteral("Tahoma"), 9, true}, Qt::AlignCenter));
  b.items.push_back(report::line_item(QRect(0, 860, 7480, 0)));
  return b;
}

// The field names must match the keys that imzlst4_pages fills in. Ten of these bands at 990 and a
// heading of 900 take 10800 units of page height, so a change of either height or of
// imzlst4_rows_per_page changes that sum.
report::Band detail_band() {
  using report::Font;
  const Font field{QStringLiteral("Tahoma"), 8};
  report::Band b;
  b.height = 990;
  b.items.push_back(report::field_item(QRect(0, 380, 400, 250), QStringLiteral("WNUM"), field,
                                       Qt::AlignRight | Qt::AlignVCenter));
  report::Item photo = report::picture_item(QRect(500, 45, 660, 900), QString());
  photo.field = QStringLiteral("FOTO");
  b.items.push_back(photo);
  b.items.push_back(report::field_item(QRect(1250, 120, 4300, 250), QStringLiteral("WUNV_ADI"), field));
  b.items.push_back(report::field_item(QRect(1250, 400, 4300, 250), QStringLiteral("WFAK_ADI"), field));
  b.items.push_back(report::field_item(QRect(1250, 680, 4300, 250), QStringLiteral("WBOL_ADI"), field));
  // Both vertical lines run the full 990 of the band, so they join up from one person to the next
  // and form the signing column.
  b.items.push_back(report::line_item(QRect(5800, 0, 0, 990)));
  b.items.push_back(report::line_item(QRect(7470, 0, 0, 990)));
  return b;
}

}  // namespace

// With 25 rows, 0 to 9999 becomes 1 to 25. An empty list makes `to` 0, so the loop does not run
// and no row is indexed.
report::Pages imzlst4_pages(const std::vector<Lst4Row>& rows, int from, int to) {
  from = std::max(from, 1);
  to = std::min(to, int(rows.size()));
  std::vector<report::Values> values;
  const ui::PhotoPaths photos;
  for (int i = from; i <= to; ++i) {
    const Lst4Row& r = rows[size_t(i - 1)];
    // The printed number is the row's own NUM, not the position i. The two agree in the order
    // imzlst4_rows returns, but differ once the caller passes the rows in another order.
    values.push_back({{QStringLiteral("WNUM"), r.NUM},
                      {QStringLiteral("WUNV_ADI"), r.UNV_ADI.trimmed() + u' ' + r.AD_SOY.trimmed()},
                      {QStringLiteral("WFAK_ADI"), r.FAK_ADI.trimmed()},
                      {QStringLiteral("WBOL_ADI"),
                       r.BOL_ADI.trimmed() + QStringLiteral("  ") + r.ABD_ADI.trimmed() + QStringLiteral("  ABD")},
                      {QStringLiteral("FOTO"), photos.of(r.SIC_NUM)}});
  }
  // The layout does not depend on the rows, so it is built on the first call and reused by later
  // ones.
  static const report::Report report = page_report();
  static const report::Band heading = heading_band(), detail = detail_band();
  return report::paged_list(report, heading, {}, detail, values, imzlst4_rows_per_page);
}

// ---------------------------------------------------------------- the window

namespace {

using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;

// Held has to stay the first base: bases are built in the order listed, and the PersonListScreen
// constructor is given the declaration that Held stores.
class Imzlst4 : private headcount::Held, public PersonListScreen {
 public:
  explicit Imzlst4(frame::ScreenContext& context) : Held{declaration()}, PersonListScreen(held, context, context.parent) {
    auto* row = new QHBoxLayout;
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Soyad baş harfi .."), this), 0, 0);
    initial_ = new QLineEdit(this);
    initial_->setObjectName(QStringLiteral("HARFM"));
    initial_->setMaxLength(1);
    initial_->setMaximumWidth(40);
    fields->addWidget(initial_, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Num1.."), this), 1, 0);
    // Both numbers stay 0 until a search sets them to the first and last position of its result.
    num1_ = promotions::spin_field(this, "NUM1", 0, 9999, 0);
    fields->addWidget(num1_, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Num2 .."), this), 2, 0);
    num2_ = promotions::spin_field(this, "NUM2", 0, 9999, 0);
    fields->addWidget(num2_, 2, 1);
    QPushButton* dokum = make_button(QStringLiteral("BDOKUM"), QStringLiteral("Döküm ( Listeden seçiniz..)"));
    connect(dokum, &QPushButton::clicked, this, [this] { prepare_pages(); });
    fields->addWidget(dokum, 3, 0, 1, 2);
    row->addLayout(fields);

    view_ = new report::PageView(QSize(260, 360), {QStringLiteral("RESIM1"), QStringLiteral("SONRASAYFA"),
                                                   QStringLiteral("ONCESAYFA")}, this);
    auto* paging = new QVBoxLayout;
    paging->addWidget(view_->make_counter_text(this, QStringLiteral("SAYFACHR")));
    paging->addWidget(view_->previous_button());
    paging->addWidget(view_->next_button());
    QPushButton* print = make_button(QStringLiteral("BYAZ"), QStringLiteral("Yaz"));
    connect(print, &QPushButton::clicked, this, [this] { view_->print(); });
    paging->addWidget(print);
    paging->addStretch(1);
    row->addLayout(paging);
    row->addWidget(view_, 1);
    filter_area()->addLayout(row);
  }

  const std::vector<Lst4Row>& built() const { return built_; }
  report::PageView* view() const { return view_; }

 private:
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QString(37, u' ') + QStringLiteral("YOKLAMA LISTESI ( 51 - imzlst4 )");
    d.list_name = QStringLiteral("LST");
    d.find_label = QStringLiteral("BBUL2");
    d.find_text = QStringLiteral("BUL");
    using ui::sorted_by;
    using ui::unsorted;
    const std::vector<int> unit = {9, 10, 11};
    // The columns stand in the order of the values that run() puts in each row; a column added,
    // moved or removed here needs the same change there.
    d.columns = {{sorted_by(column("NUM", 4, Qt::AlignRight, "n4b"), {1})},
                 {sorted_by(column("SICIL", 7, Qt::AlignRight, "n7b"), {4})},
                 {sorted_by(column("EGİ", 2, Qt::AlignRight, "n2b"), {5})},
                 {sorted_by(column("", 3, Qt::AlignRight, "n3b"), unit)},
                 {sorted_by(column("UNVAN", 14), unit)},
                 {sorted_by(column("AD - SOYAD", 24), unit)},
                 {unsorted(column("FAKULTE", 24))},
                 {unsorted(column("BOLUM", 24))},
                 {unsorted(column("ABD", 24))},
                 {sorted_by(column("ANA", 2, Qt::AlignRight, "n2b"), {3})},
                 {unsorted(column("ALT", 2, Qt::AlignRight, "n2b"))},
                 {unsorted(column("ABD", 2, Qt::AlignRight, "n2b"))},
                 {unsorted(column("PER-ADİ", 16))},
                 {unsorted(column("SOY_ADI", 16))}};
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Imzlst4&>(s).run(code); };
    d.count_caption = [](const std::vector<PersonListRow>& rows) { return QString::number(rows.size()); };
    d.progress_wrap = 60;
    d.photo_on_click = false;
    d.size = QSize(1300, 690);
    return d;
  }

  // Fills built_ and makes the displayed rows from it in the same call, so that the list and the
  // rows later used for pages come from one search.
  std::vector<PersonListRow> run(int* code) {
    // A local status is used so that a failure is reported to the user even when the caller passes
    // no `code`.
    int st = db::status::ok;
    built_ = imzlst4_rows(context().db, context().state.code_lists.get(), initial_->text(), &st);
    if (code) *code = st;
    headcount::report_read_failure(st);
    // An empty result sets 0 and 0, from which imzlst4_pages makes an empty range.
    num1_->setValue(built_.empty() ? 0 : 1);
    num2_->setValue(int(built_.size()));
    return headcount::indexed_rows(built_, [](const Lst4Row& r) {
      return QVariantList{r.NUM,     r.SIC_NUM, r.EGI,     r.UNV_KOD, r.UNV_ADI, r.AD_SOY,  r.FAK_ADI,
                          r.BOL_ADI, r.ABD_ADI, r.ANA,     r.ALT,     r.ABD,     r.PER_ADI, r.SOY_ADI};
    });
  }

  // The positions counted in the list as it is shown (a heading sort reorders it).
  void prepare_pages() {
    if (progress()) progress()->setValue(0);
    view_->set_pages(imzlst4_pages(headcount::shown_of(*this, built_), num1_->value(), num2_->value()));
  }

  QLineEdit* initial_ = nullptr;
  QSpinBox *num1_ = nullptr, *num2_ = nullptr;
  report::PageView* view_ = nullptr;
  std::vector<Lst4Row> built_;
};

}  // namespace

void imzlst4(frame::ScreenContext& context) {
  Imzlst4 s(context);
  s.exec();
}

}  // namespace lists
