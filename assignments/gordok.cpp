/*
 * Builds a printed list of assignment records and runs the window that filters, previews and
 * prints it. The window turns its boxes into a GordokFilter, gordok_statement turns that into SQL
 * with named binds, gordok_lines reads the rows into lines already cut for display, and
 * gordok_pages sets them on the form from gordok_report. Two links hold by position or by name
 * only: the column numbers in gordok_lines follow the SELECT list, and the value names in
 * gordok_pages follow the report's field names. Printing takes the pages of the last build and
 * does not query again.
 */
#include "assignments/gordok.h"

#include <QBoxLayout>
#include <QComboBox>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <map>

#include "frame/code_controls.h"
#include "frame/login_state.h"
#include "frame/lookups.h"
#include "person/person_register.h"
#include "platform/report/page_print.h"
#include "platform/report/page_view.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"

namespace assignments {

namespace {

// Shown as both first name and surname when the join finds no row in the name table, so the record
// still gets a line.
const QString no_name = QStringLiteral("--------");

// Trimming comes before the cut, so leading blanks do not use up the width. The result can still
// end in a blank: "AB CD" cut to 3 gives "AB ".
QString cut(const QString& s, int width) { return s.trimmed().left(width); }

}  // namespace

// Each condition's text and its bind are added in the same step, so a condition left out leaves no
// stray bind behind. gordok_lines reads the selected columns by index 0 to 14, so a column put in
// the middle of the SELECT shifts the indexes there.
QString gordok_statement(const db::Database& db, const GordokFilter& f, db::Binds& binds) {
  // The leaver's record counts only for a person without an active one.
  QString sql = QStringLiteral(
                    "SELECT f.BAS_TAR, f.BIT_TAR, f.IL, f.ULKE, f.KONU, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, "
                    "p.SIC_NUM, p.KAD_UNV, p.KAD_ANA, t.SIC_NUM, t.KAD_UNV, t.KAD_ANA, f.SIC_NUM "
                    "FROM %1 f LEFT JOIN %2 n ON n.SIC_NUM = f.SIC_NUM LEFT JOIN %3 p ON p.SIC_NUM = f.SIC_NUM "
                    "LEFT JOIN %4 t ON t.SIC_NUM = f.SIC_NUM AND p.SIC_NUM IS NULL WHERE 1 = 1")
                    .arg(db.table_ref(schema::Fgor::def()), db.table_ref(schema::Pnk::def()),
                         db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def()));
  // WHERE 1 = 1 above lets each optional condition start with AND, whichever of them comes first.
  if (f.kind != 0) {
    sql += QStringLiteral(" AND f.GOR_KOD = :kind");
    binds.emplace_back(QStringLiteral(":kind"), f.kind);
  }
  // A record without a start date fails this comparison, because NULL >= date is not true in SQL.
  // Such records are listed only while no start bound is set.
  if (f.from.isValid()) {
    sql += QStringLiteral(" AND f.BAS_TAR >= :from");
    binds.emplace_back(QStringLiteral(":from"), f.from);
  }
  // With both bounds set, a dated assignment must lie inside the range, not just overlap it: for 1
  // to 31 March, one from 20 March to 5 April is left out.
  if (f.to.isValid()) {
    sql += QStringLiteral(" AND (f.BIT_TAR IS NULL OR f.BIT_TAR <= :to)");
    binds.emplace_back(QStringLiteral(":to"), f.to);
  }
  QStringList cadre;
  // Zero adds neither text nor bind. The join lets at most one of p and t match, so COALESCE takes
  // the cadre from whichever did: a unit_low of 3 gives COALESCE(p.KAD_ANA, t.KAD_ANA) >=
  // :unit_low with 3 bound.
  auto bound = [&](const char* column, const char* op, const char* name, int value) {
    if (value == 0) return;
    cadre << QStringLiteral("COALESCE(p.%1, t.%1) %2 %3").arg(QLatin1String(column), QLatin1String(op), QLatin1String(name));
    binds.emplace_back(QLatin1String(name), value);
  };
  bound("KAD_ANA", ">=", ":unit_low", f.unit_low);
  bound("KAD_ANA", "<=", ":unit_high", f.unit_high);
  bound("KAD_UNV", ">=", ":title_low", f.title_low);
  bound("KAD_UNV", "<=", ":title_high", f.title_high);
  // The cadre conditions are gathered first so that the whole group can stand as the alternative
  // to being in neither table. Appended one by one with AND, they would drop such a person, whose
  // cadre columns are all NULL.
  if (!cadre.isEmpty())
    sql += QStringLiteral(" AND ((p.SIC_NUM IS NULL AND t.SIC_NUM IS NULL) OR (%1))").arg(cadre.join(QStringLiteral(" AND ")));
  // A record without a start date comes first on both engines, as the day number 0 did.
  sql += QStringLiteral(" ORDER BY CASE WHEN f.BAS_TAR IS NULL THEN 0 ELSE 1 END, f.BAS_TAR NULLS FIRST, f.SIC_NUM, f.GOR_KOD");
  return sql;
}

std::vector<GordokLine> gordok_lines(db::Database& db, const frame::CodeLists* lists, const GordokFilter& f, int* code) {
  db::Binds binds;
  const QString sql = gordok_statement(db, f, binds);
  frame::Lookups lookups(db, lists);
  std::map<int, QString> unit_names;  // a few units for thousands of lines
  std::vector<GordokLine> out;
  db::Cursor c = db.query(sql, binds);
  int st = 0;
  while ((st = c.next()) == db::status::ok) {
    GordokLine l;
    l.sic_num = c.int_at(14);
    l.start = c.date_at(0);
    l.end = c.date_at(1);
    l.city = cut(c.text_at(2, 25), 15);
    l.country = cut(c.text_at(3, 25), 15);
    l.subject = cut(c.text_at(4, 120), 25);
    // Index 5 is the name table's own key, so this asks whether a row was joined. A person who has
    // a row but a blank name stays blank and does not get the dashes.
    if (c.is_null(5)) {
      l.first_name = l.surname = no_name;
    } else {
      l.first_name = cut(c.text_at(6, 40), 14);
      l.surname = cut(c.text_at(7, 40), 16);
    }
    // Indexes 8 and 11 are the join keys of the active and the leaver table, so they are null
    // exactly when that table gave no row.
    const bool active = !c.is_null(8);
    const bool leaver = !active;  // in neither table counts as a leaver too
    if (active || !c.is_null(11)) {
      const int title = int(c.int_at(active ? 9 : 12));
      const int unit = int(c.int_at(active ? 10 : 13));
      const schema::Funv* t = lists ? lists->title_row(title) : nullptr;
      l.title = t ? t->UNV_ADI.trimmed() : QString();
      // An empty name is kept in the map like any other, so a unit without a name is also looked
      // up just once per listing.
      auto known = unit_names.find(unit);
      if (known == unit_names.end())
        known = unit_names.emplace(unit, cut(lookups.unit_name_path_simple(unit, 0, 0).main, 30)).first;
      l.unit = known->second;
    }
    // The cut comes after the mark, so a leaver keeps 18 characters of the title and an active
    // person 20. A person in neither table shows the mark alone.
    l.title = ((leaver ? QStringLiteral("* ") : QString()) + l.title).left(20);
    out.push_back(std::move(l));
  }
  // Reaching the end of the rows is the normal way out and is reported as ok. After another status
  // the lines read so far are still returned, so the caller has to check the code before using
  // them.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Headings and detail fields have separate x positions: the start date's heading begins at 6042
// and its value at 5833. Moving a column therefore means changing both arrays.
report::Report gordok_report() {
  using report::text_item;
  report::Report r;
  r.page.paper = report::custom_paper(381, 279.4);
  r.page.orientation = QPageLayout::Portrait;
  r.page.margins = QMarginsF(5, 5, 5, 5);
  r.font = report::Font{QStringLiteral("MS Sans Serif"), 8};
  const int h = 160;
  report::Band& head = r.title;
  head.height = 720;
  report::Font bold{QStringLiteral("MS Sans Serif"), 9, true};
  head.items.push_back(text_item(QRect(5542, 115, 4000, h), QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ"), bold));
  head.items.push_back(text_item(QRect(5615, 281, 4000, h), QStringLiteral("GÖREVLENDİRME LİSTESİ"), bold));
  head.items.push_back(report::field_item(QRect(11208, 313, 1200, h), QStringLiteral("TARIH")));
  head.items.push_back(report::line_item(QRect(52, 479, 11948, 0)));
  const int xs[] = {73, 1135, 2354, 3906, 6042, 6760, 7552, 8646, 9927};
  const char* heads[] = {"ADI", "SOYADI", "ÜNVANI", "ÇALIŞTIĞI BİRİM", "BAŞ-TAR", "BİT-TAR", "GÖREV İLİ", "GÖREV ÜLKE",
                         "GÖREV KONUSU"};
  // A heading is as wide as the gap to the next one, so the first gets 1135 - 73 = 1062; the last
  // has no neighbour and ends at 12000. The 9 must match the length of both arrays.
  for (int i = 0; i < 9; ++i) {
    const int right = i + 1 < 9 ? xs[i + 1] : 12000;
    head.items.push_back(text_item(QRect(xs[i], 500, right - xs[i], h), QString::fromUtf8(heads[i]), bold));
  }
  head.items.push_back(report::line_item(QRect(52, 677, 11958, 0)));

  struct Field {
    int x;
    const char* name;
  };
  // These names are the keys under which gordok_pages stores its values, so a rename has to be
  // made in both places.
  const Field fields[] = {{73, "PER_ADI"}, {1125, "SOY_ADI"}, {2333, "UNV_ADI"}, {3896, "BIRIM"}, {5833, "BAS_TAR"},
                          {6635, "BIT_TAR"}, {7469, "IL"},     {8646, "ULKE"},    {9917, "KONU"}};
  r.detail.height = 190;
  // Widths come from the neighbour as in the heading, but the last field ends at 12500, which
  // gives it 12500 - 9917 = 2583.
  for (int i = 0; i < 9; ++i) {
    const int right = i + 1 < 9 ? fields[i + 1].x : 12500;
    r.detail.items.push_back(report::field_item(QRect(fields[i].x, 10, right - fields[i].x, h), QLatin1String(fields[i].name)));
  }
  return r;
}

report::Pages gordok_pages(const std::vector<GordokLine>& lines, const QDate& today) {
  const report::Report r = gordok_report();
  report::Composer c(r);
  report::Values values;
  // The heading band comes with the first line (or alone for an empty list) and takes its values.
  values.insert(QStringLiteral("TARIH"), text::day_month_year(today));
  if (lines.empty()) c.start_page(values);
  // One set of values refilled line by line.
  for (const GordokLine& l : lines) {
    // Every field is set for every line, blank ones too. Because the values are shared between
    // lines, skipping an empty one would print the text of the line before.
    values.insert(QStringLiteral("PER_ADI"), l.first_name);
    values.insert(QStringLiteral("SOY_ADI"), l.surname);
    values.insert(QStringLiteral("UNV_ADI"), l.title);
    values.insert(QStringLiteral("BIRIM"), l.unit);
    values.insert(QStringLiteral("BAS_TAR"), text::day_month_year(l.start));
    values.insert(QStringLiteral("BIT_TAR"), text::day_month_year(l.end));
    values.insert(QStringLiteral("IL"), l.city);
    values.insert(QStringLiteral("ULKE"), l.country);
    values.insert(QStringLiteral("KONU"), l.subject);
    c.print(r.detail, values);
  }
  return c.finish();
}

namespace {

// Kabul runs build(), which fills the preview; Yaz runs print() on what the preview holds; İptal
// empties the preview and closes. The filter is read from the boxes at each build, so changing a
// box does not touch the pages already shown.
class GordokScreen : public ui::Screen {
 public:
  explicit GordokScreen(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("       GÖREVLENDİRME DÖKÜMÜ ( 46 - gordok )"), context.parent), context_(context) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    // Takes the place of the code lists when the login state holds none. Being static, it lives on
    // after the constructor returns.
    static const frame::CodeList none;
    // These four codes are used twice: code_filter receives them here, and bound() later compares
    // the chosen code with them to tell an open end. Both uses must keep the same value, or an
    // untouched box would become a real limit.
    unit_first_ = lists ? lists->main_unit_code_first : 1;
    unit_last_ = lists ? lists->main_unit_code_last : 0;
    title_first_ = lists ? lists->title_code_bounds.first : 0;
    title_last_ = lists ? lists->title_code_bounds.last : 0;
    fak1_ = frame::code_filter(this, QStringLiteral("FAK1"), lists ? lists->ANAQ : none, unit_first_);
    fak2_ = frame::code_filter(this, QStringLiteral("FAK2"), lists ? lists->ANAQ : none, unit_last_);
    unv1_ = frame::code_filter(this, QStringLiteral("UNV1"), lists ? lists->UNVQ : none, title_first_);
    unv2_ = frame::code_filter(this, QStringLiteral("UNV2"), lists ? lists->UNVQ : none, title_last_);
    for (QComboBox* d : {fak1_, fak2_}) d->setToolTip(QStringLiteral("BİRİM ADI"));
    for (QComboBox* d : {unv1_, unv2_}) d->setToolTip(QStringLiteral("UNVAN KODU"));
    kind_ = frame::code_filter(this, QStringLiteral("GOR_KOD"), lists ? lists->qq(16) : none);
    kind_->setToolTip(QStringLiteral("GÖREV TÜRÜ"));
    from_ = ui::date_picker(this, QStringLiteral("BAS"), {});
    to_ = ui::date_picker(this, QStringLiteral("BIT"), {});
    from_->set_caption(QStringLiteral("Görev Tarihleri"));
    to_->set_caption(QStringLiteral("Görev Tarihleri"));

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Birim ..... :"), this), 0, 0);
    form->addWidget(fak1_, 0, 1);
    form->addWidget(fak2_, 0, 2);
    form->addWidget(new QLabel(QStringLiteral("Ünvan .. :"), this), 1, 0);
    form->addWidget(unv1_, 1, 1);
    form->addWidget(unv2_, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Görev Türü .... :"), this), 2, 0);
    form->addWidget(kind_, 2, 1, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Görev Tarihleri ........ :"), this), 3, 0);
    auto* dates = new QHBoxLayout;
    dates->addWidget(from_);
    dates->addWidget(new QLabel(QStringLiteral(" <-->"), this));
    dates->addWidget(to_);
    dates->addStretch(1);
    form->addLayout(dates, 3, 1, 1, 2);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("PROGRESS"));
    progress_->setRange(0, 40);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    kisi_ = counter(QStringLiteral("KISI"));
    // The view is made before the two page counters because it creates them itself; they are then
    // placed in the left column.
    view_ = new report::PageView(QSize(520, 381), report::PageView::Names{"IMAGE", "BILERI", "BGERI"}, this);
    topsay_ = view_->make_page_count(this);
    sayfa_ = view_->make_page_number(this);
    auto* counts = new QHBoxLayout;
    counts->addWidget(new QLabel(QStringLiteral("Kişi .... :"), this));
    counts->addWidget(kisi_);
    counts->addSpacing(12);
    counts->addWidget(topsay_);
    counts->addWidget(sayfa_);
    counts->addStretch(1);

    QPushButton* accept = make_button(QStringLiteral("BKABUL"), QStringLiteral("Kabul"));
    QPushButton* print = make_button(QStringLiteral("BYAZ"), QStringLiteral("Yaz"));
    QPushButton* cancel = make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal"));
    // Enter in the dialog triggers the listing, not the printing or the closing.
    accept->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept);
    buttons->addWidget(print);
    buttons->addStretch(1);
    buttons->addWidget(cancel);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(progress_);
    left->addLayout(counts);
    left->addStretch(1);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(view_);

    connect(accept, &QPushButton::clicked, this, &GordokScreen::build);
    connect(print, &QPushButton::clicked, this, &GordokScreen::print);
    connect(cancel, &QPushButton::clicked, this, [this] {
      view_->clear();
      reject();
    });
  }

 private:
  QLineEdit* counter(const QString& name) { return ui::count_display(this, name, 6); }
  // A bound left at the end of its list opens that end, so persons whose unit
  // or title lies outside the active lists are still listed.
  static int bound(const QComboBox* drop, int open_at) {
    const int k = ui::chosen_code(drop);
    return k == open_at ? 0 : k;
  }
  GordokFilter filter() const {
    GordokFilter f;
    f.kind = ui::chosen_code(kind_);
    f.from = ui::picked_date(from_);
    f.to = ui::picked_date(to_);
    f.unit_low = bound(fak1_, unit_first_);
    f.unit_high = bound(fak2_, unit_last_);
    f.title_low = bound(unv1_, title_first_);
    f.title_high = bound(unv2_, title_last_);
    return f;
  }
  // A date field that cannot be read, or a failed query, ends the build early, and the count and
  // pages of the previous listing stay on screen.
  void build() {
    if (!ui::DateField::read_all({from_, to_})) return;
    int code = 0;
    const auto lines = gordok_lines(context_.db, context_.state.code_lists.get(), filter(), &code);
    if (code != db::status::ok) {
      ui::message(db::error_message(code) + QLatin1Char(' ') + context_.db.failing_file());
      return;
    }
    kisi_->setText(QString::number(lines.size()));
    // The bar shows the remainder of the line count by 40, not progress over time: 85 lines set it
    // to 5, and 80 lines to 0.
    progress_->setValue(int(lines.size() % 40));
    view_->set_pages(gordok_pages(lines, QDate::currentDate()));
  }
  // Dismissing the print window keeps this screen open with its pages. An accepted print closes
  // the screen, and so does pressing the button while the preview is empty.
  void print() {
    // Before any "Kabul" there is nothing to print.
    if (!view_->pages().empty()) {
      report::PagePrintWindow window(view_->pages(), 0, 0, this);
      if (window.exec() != QDialog::Accepted) return;
    }
    accept();
  }

  // Held by reference, so the context must outlive the screen.
  frame::ScreenContext& context_;
  int unit_first_ = 0, unit_last_ = 0, title_first_ = 0, title_last_ = 0;
  // These pointers have no initial value; the constructor sets them all before it connects the
  // buttons whose handlers use them. The widgets belong to the dialog through Qt's parent
  // ownership.
  QComboBox *fak1_, *fak2_, *unv1_, *unv2_, *kind_;
  ui::DateField *from_, *to_;
  QProgressBar* progress_;
  QLineEdit *kisi_, *topsay_, *sayfa_;
  report::PageView* view_;
};

}  // namespace

// exec() returns only when the window closes, so the screen can live on the stack and its
// reference to the context stays valid throughout.
void gordok(frame::ScreenContext& context, qint64) {
  GordokScreen screen(context);
  screen.exec();
}

}  // namespace assignments
