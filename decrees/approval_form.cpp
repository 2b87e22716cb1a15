/*
 * Builds the fixed part of a printed approval form as report items, at absolute positions in mils,
 * and pushes them into the band the caller passes. The constants for line height, character width
 * and page edges feed small item builders, which the frame routine calls for its headings, rules
 * and labels. The other functions serve the windows around the form: a title lookup, the preview,
 * tab pages and drop-down lists. No state is kept between calls, and the widgets returned belong
 * to the parent they are given.
 */
#include "decrees/approval_form.h"

#include <QComboBox>
#include <QLineEdit>

#include "decrees/form_entries.h"

#include <array>

#include "platform/report/preview.h"
#include "platform/text/pictures.h"

namespace decrees {

namespace {

using report::Mils;

constexpr Mils line_height = 170;
constexpr Mils char_width = 62;  // room of one character of the form's font
constexpr Mils right_edge = 7396;
constexpr Mils left_edge = 42;

void rule(report::Band& band, Mils x1, Mils y1, Mils x2, Mils y2) {
  band.items.push_back(report::line_item(QRect(x1, y1, x2 - x1, y2 - y1)));
}

// A text centred on the page's middle, beginning at `from`.
void centred(report::Band& band, Mils from, Mils top, const QString& text) {
  // The middle is (42 + 7396) / 2 = 3719, so a text from 2875 gets a width of 2 * 844 = 1688 and
  // ends at 4563, as far right of the middle as it began left of it.
  const Mils middle = (left_edge + right_edge) / 2;
  band.items.push_back(report::text_item(QRect(from, top, 2 * (middle - from), line_height), text, {}, Qt::AlignCenter));
}

void label(report::Band& band, Mils left, Mils top, const char* text) {
  band.items.push_back(form_text(left, top, QString::fromUtf8(text)));
}

// A pay block: its headings, with the pay columns divided below them.
void pay_headings(report::Band& band, Mils top, const std::array<Mils, 5>& at, const char* acquired) {
  label(band, at[0], top, "Kadro Derecesi");
  label(band, at[1], top, "Görev Aylığı");
  label(band, at[2], top, acquired);
  label(band, at[3], top, "Emekli Müktesebi");
  label(band, at[4], top, "Gösterge Üstü");
}

}  // namespace

report::Report approval_form_report() {
  report::Report r;
  r.page.paper = QPageSize(QPageSize::A4);
  r.page.orientation = QPageLayout::Portrait;
  r.page.margins = QMarginsF(3, 8, 3, 8);
  r.font = report::Font{QStringLiteral("MS Sans Serif"), 8};
  return r;
}

report::Item form_text(Mils left, Mils top, const QString& text, int chars) {
  // Without a given width the room is the text's length plus two spare characters: "Görev" gets 7
  // * 62 = 434 mils.
  const int room = chars > 0 ? chars : int(text.size()) + 2;
  return report::text_item(QRect(left, top, room * char_width, line_height), text);
}

report::Item form_field(Mils left, Mils top, const QString& field, int chars) {
  // At least six characters' room, 372 mils, so a field with chars 0, whose value is left whole,
  // still gets a visible width.
  return report::field_item(QRect(left, top, std::max(chars, 6) * char_width, line_height), field);
}

// Only the outer box follows f.bottom. The inner rules end at 6396 and the note label reaches
// 6618, so a smaller bottom would cut through them.
void add_approval_form_frame(report::Band& band, const ApprovalFormFrame& f) {
  centred(band, 2875, 156, QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ"));
  centred(band, 2823, 333, QStringLiteral("PERSONEL DAİRE BAŞKANLIĞI"));
  label(band, 6229, 583, "Karar No...  :");

  // The outer frame and the full-width rules.
  band.items.push_back(report::box_item(QRect(left_edge, 542, right_edge - left_edge, f.bottom - 542)));
  for (Mils y : {781, 1031, 1344, 2969, 3219, 5031, 5333, 6396}) rule(band, left_edge, y, right_edge, y);
  // Block labels apart from sub-labels, sub-labels apart from values.
  rule(band, 1208, 1344, 1208, 2969);
  // The sub-label rule stops at 2969 and 5031 and resumes at 3219 and 5333, because the labels at
  // 3010 and 5083 run across its position.
  rule(band, 1208, 3219, 1208, 5031);
  rule(band, 1208, 5333, 1208, 6396);
  rule(band, 2375, 1344, 2375, 6396);
  for (Mils y : {1625, 2271, 2500, 2729, 3458, 4156, 4479, 4750, 5594, 5896, 6146}) rule(band, 1208, y, right_edge, y);
  // These dividers fall between the heading positions given to pay_headings below (3469 lies
  // between 2531 and 3583), so move both together.
  for (Mils x : {3469, 4948, 6271}) rule(band, x, 2271, x, 2969);
  for (Mils x : {3521, 4958, 6260}) rule(band, x, 4156, x, 5031);

  // The block labels, the sub-labels of the two posts and of what the appointment rests on.
  struct Label {
    Mils left, top;
    const char* text;
  };
  const Label labels[] = {
      {344, 2000, "Atandığı"},         {344, 2170, "Görev"},         {1469, 1780, "Yaptığı"},
      {1469, 1950, "Görev"},           {104, 3010, "Ne Suretle Atandığı  ............... :"},
      {365, 3900, "Eski "},            {365, 4070, "Görevi"},        {1500, 3620, "Yaptığı"},
      {1500, 3790, "Görev"},           {83, 5083, "Kadronun Kimden Açıldığı ........ :"},
      {271, 5700, "Atanmasına"},       {271, 5870, "Esas Olan"},     {1271, 5385, "Dekanlık Teklifi"},
      {1271, 5646, "Birim Teklifi"},   {1271, 5937, "Yön. Kur. Kararı"}, {1271, 6198, "Kanun Maddesi "},
      {229, 6448, "Not ........ :"},
  };
  for (const Label& l : labels) label(band, l.left, l.top, l.text);
  band.items.push_back(form_text(1302, 1448, f.cadre_title_label));
  band.items.push_back(form_text(1292, 3292, f.cadre_title_label));
  pay_headings(band, 2302, {1260, 2531, 3583, 5104, 6365}, "Kazanılmış Hak Aylığı");
  pay_headings(band, 4250, {1281, 2563, 3656, 5063, 6354}, "Kazanılmış Hak Aylığı ");
}

QString form_date(const QDate& d) { return text::day_month_year(d); }

std::optional<schema::Funv> form_title(db::Database& db, const frame::CodeLists* lists, int code) {
  // Loaded lists decide alone: a code they lack gives no title, without a second look in the
  // table.
  if (lists) {
    const schema::Funv* t = lists->title_row(code);
    return t ? std::optional<schema::Funv>(*t) : std::nullopt;
  }
  schema::Funv t;
  t.UNV_KOD = code;
  // Any status but ok gives nullopt, so the caller can't tell a missing row from a failed read.
  return db.get(t) == db::status::ok ? std::optional<schema::Funv>(t) : std::nullopt;
}

void show_preview(const report::Pages& pages, const QString& title, QWidget* parent) {
  report::PreviewWindow w(pages, parent);
  w.setWindowTitle(title);
  w.exec();
}

}  // namespace decrees

namespace decrees {

QWidget* tab_page(QTabWidget* tabs, const QString& title) {
  auto* w = new QWidget(tabs);
  tabs->addTab(w, title);
  return w;
}

QComboBox* drop_over_entry(QWidget* parent, const QString& column, QLineEdit* entry,
                           const std::vector<frame::Choice>& choices) {
  auto* drop = new QComboBox(parent);
  drop->setObjectName(column + QStringLiteral("_LIST"));
  drop->setEditable(true);
  drop->setInsertPolicy(QComboBox::NoInsert);
  // The drop takes ownership of the entry and replaces its text, so set the entry's value after
  // this call.
  drop->setLineEdit(entry);
  for (const frame::Choice& ch : choices) drop->addItem(ch.text, ch.code);
  // Adding the first item to an empty drop makes it current; this returns to no choice and a blank
  // entry.
  drop->setCurrentIndex(-1);
  return drop;
}

QComboBox* editable_drop(QWidget* parent, const QString& name, int width) {
  auto* d = new QComboBox(parent);
  d->setObjectName(name);
  d->setEditable(true);
  d->setInsertPolicy(QComboBox::NoInsert);
  // lineEdit() is null until setEditable(true) has run, so the order matters.
  d->lineEdit()->setMaxLength(width);
  d->setMinimumContentsLength(12);
  d->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return d;
}

void fill_drop(QComboBox* drop, const frame::CodeList* list, const QString& text_field, const QString& data_field) {
  // No list leaves the drop as it was. Rows are appended without clearing, so a second call would
  // repeat them.
  if (!list) return;
  for (int i = 0; i < list->size(); ++i) drop->addItem(list->text(i, text_field), list->value(i, data_field));
}

}  // namespace decrees
