/*
 * Lays out the HITAP preparation window and carries out what its controls ask for. The constructor
 * creates and connects the widgets and fills the unit list; from then on category_ decides which
 * layout, record list and file code the handlers work with. Find passes the entries to
 * build_records and keeps the result in lists_, one list per category, so going back to a category
 * shows its earlier records without a new build. show_list puts the records into the list in their
 * own order, and the photo, the person buttons and the text file rely on list row r being record
 * r.
 */
#include "exchange/hitap/hitap_screen.h"

#include "exchange/hitap/hitap_sheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCollator>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "exchange/hitap/builders.h"
#include "exchange/hitap/hitap_sheet.h"
#include "frame/code_lists.h"
#include "platform/sys/settings.h"
#include "platform/textfile/record_layout.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"

namespace hitap {

namespace {

// The unit list preselects its eighth row; a shorter list its last.
constexpr int preselected_unit = 8;

double number_of(const QLineEdit* e) { return e->text().trimmed().toDouble(); }

// Reads one date and folds its outcome into *ok, which the caller must set to true before the
// first call. The read stands left of the && so that it still runs after an earlier field has
// failed; one failure keeps *ok false through later successes.
QDate date_of(ui::DateField* e, const QString& caption, bool* ok) {
  QDate d;
  *ok = ui::read_date_entry(e, caption, &d) && *ok;
  return d;
}

// Turns field i of a layout into a list column, so column i of the list is field i of the record,
// which sort_by_header depends on. The registry number is tested first because its format must win
// over the one its kind would give. Columns are marked unsorted since ordering is done on the
// records themselves; rows reordered by the list alone would no longer match the record index.
ui::ListColumn list_column(const Layout& l, int i) {
  const FieldDef& f = l.fields[size_t(i)];
  if (i == l.sic_num_field || f.name == QLatin1String("SIC_NUMX"))
    return ui::unsorted(ui::column(l.headings[i], 7, Qt::AlignRight, QStringLiteral("n7b")));
  switch (f.kind) {
    case Kind::number: return ui::unsorted(ui::column(l.headings[i], 6, Qt::AlignRight));
    case Kind::day: return ui::unsorted(ui::column(l.headings[i], 10, Qt::AlignLeft, QStringLiteral("d06")));
    case Kind::date_text: return ui::unsorted(ui::column(l.headings[i], 10));
    case Kind::text: break;
  }
  // Text columns keep the field's width within 3 to 30: a width of 1 becomes 3, and one of 60
  // becomes 30.
  return ui::unsorted(ui::column(l.headings[i], std::clamp(f.width, 3, 30)));
}

}  // namespace

bool live_category(int category) { return has_builder(category); }

// Widgets are created before any signal that can reach them is connected, and the unit list is
// filled last. The context is kept as a reference, so it must outlive the window.
HitapScreen::HitapScreen(frame::ScreenContext& context)
    : ui::Screen(QStringLiteral("SGK bilgileri ( 123 - hitap )"), context.parent), context_(context) {
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  outer->addLayout(top);

  units_ = new ui::ListBox(this);
  units_->setObjectName(QStringLiteral("FAK_ADI1"));
  units_->list()->set_columns({ui::unsorted(ui::column(QStringLiteral("Birim"), 40)),
                               ui::unsorted(ui::column(QStringLiteral("Ana"), 4, Qt::AlignRight)),
                               ui::unsorted(ui::column(QStringLiteral("Alt"), 4, Qt::AlignRight))});
  units_->setMinimumWidth(380);
  units_->setMaximumHeight(260);
  top->addWidget(units_, 1);

  auto* fields = new QGridLayout;
  top->addLayout(fields);
  int row = 0;
  // Places a caption and its widget on the current grid row and moves `row` on; rows added by hand
  // below have to advance the same counter or they would overlap.
  auto entry_row = [&](const QString& caption, QWidget* w) {
    fields->addWidget(new QLabel(caption, this), row, 0);
    fields->addWidget(w, row++, 1);
  };
  fkod1_ = ui::digits_entry(this, QStringLiteral("FKOD1"), 5);
  fk2_ = ui::digits_entry(this, QStringLiteral("FK2"), 5);
  auto* codes = new QHBoxLayout;
  codes->addWidget(fkod1_);
  codes->addWidget(fk2_);
  codes->addStretch(1);
  fields->addWidget(new QLabel(QStringLiteral("Birim"), this), row, 0);
  fields->addLayout(codes, row++, 1);
  sic_num_ = ui::digits_entry(this, QStringLiteral("SIC_NUM"), 7);
  sic_num_->setText(QStringLiteral("0"));
  entry_row(QStringLiteral("Sicil ........"), sic_num_);
  ayrtar_ = ui::date_entry(this, QStringLiteral("AYRTAR"),
                           QDate::fromString(sys::setting(sys::key::hitap_reference_date), u"yyyy-MM-dd"));
  entry_row(QStringLiteral("(ayrtar)"), ayrtar_);
  record_dates_ = new QLabel(this);
  record_dates_->setObjectName(QStringLiteral("HTAR"));
  entry_row(QString(), record_dates_);

  auto* tero_box = new QGroupBox(QStringLiteral("Personel seçimi"), this);
  tero_box->setObjectName(QStringLiteral("TERO"));
  auto* tero_rows = new QVBoxLayout(tero_box);
  tero_ = new QButtonGroup(tero_box);
  const QStringList tero_texts{QStringLiteral(" Tüm personel"),
                               QStringLiteral(" Yukardaki tarihe kadar üniversiteye giren personeller ...."),
                               QStringLiteral(" Yukardaki tarihten sonra üniversiteye giren personeller..")};
  // Button ids run from 1 so that 0 stays free for "no choice", which is the state here: none of
  // the three is checked at the start, and inputs() turns the group's -1 into 0.
  for (int i = 0; i < tero_texts.size(); ++i) {
    auto* b = new QRadioButton(tero_texts[i], tero_box);
    b->setObjectName(QStringLiteral("TERO_%1").arg(i + 1));
    tero_->addButton(b, i + 1);
    tero_rows->addWidget(b);
  }
  fields->addWidget(tero_box, row++, 0, 1, 2);
  md35_ = new QCheckBox(QStringLiteral(" 35. madde personeli  listeye dahil et"), this);
  md35_->setObjectName(QStringLiteral("MD35"));
  md35_->setChecked(true);
  fields->addWidget(md35_, row++, 0, 1, 2);
  ayrx_ = new QCheckBox(QStringLiteral(" Ayrılan dosyasından çek ( ayrılma tarihi > ayrtar olması gerekir..)"), this);
  ayrx_->setObjectName(QStringLiteral("AYRX"));
  fields->addWidget(ayrx_, row++, 0, 1, 2);

  photo_ = new ui::PhotoControl(this);
  photo_->setObjectName(QStringLiteral("RESIM"));
  photo_->setFixedSize(110, 140);
  top->addWidget(photo_, 0, Qt::AlignTop);

  auto* middle = new QHBoxLayout;
  outer->addLayout(middle);
  auto* right = new QVBoxLayout;
  auto* cat_box = new QGroupBox(this);
  cat_box->setObjectName(QStringLiteral("SECXX"));
  auto* cat_rows = new QGridLayout(cat_box);
  secxx_ = new QButtonGroup(cat_box);
  for (int k = 1; k <= category_count; ++k) {
    auto* b = new QRadioButton(category_layout(k).radio_text, cat_box);
    b->setObjectName(QStringLiteral("SECXX_%1").arg(k));
    b->setEnabled(live_category(k));
    b->setChecked(k == 1);
    secxx_->addButton(b, k);
    // Fills the grid column by column, four to a column: category 6 goes to row 1, column 1, both
    // counted from 0.
    cat_rows->addWidget(b, (k - 1) % 4, (k - 1) / 4);
  }
  // Connected only after the first button has been checked, so choose_category does not run during
  // construction; it would reach list_, which is still null here. Each switch toggles two buttons,
  // and the test on `on` drops the one being released.
  connect(secxx_, &QButtonGroup::idToggled, this, [this](int k, bool on) {
    if (on) choose_category(k);
  });
  middle->addWidget(cat_box);
  middle->addLayout(right, 1);

  auto* hbta_row = new QHBoxLayout;
  hbta_ = new QCheckBox(QStringLiteral("  Hizmet belgesi sorgulamasında tarih "), this);
  hbta_->setObjectName(QStringLiteral("HBTA"));
  hbta1_ = ui::date_entry(this, QStringLiteral("HBTA1"), {});
  hbta2_ = ui::date_entry(this, QStringLiteral("HBTA2"), {});
  hbta_row->addWidget(hbta_);
  hbta_row->addWidget(hbta1_);
  hbta_row->addWidget(hbta2_);
  hbta_row->addWidget(new QLabel(QStringLiteral("aralığını dikkate al"), this));
  hbta_row->addStretch(1);
  right->addLayout(hbta_row);
  auto* range_row = new QHBoxLayout;
  sttt_ = new QCheckBox(QStringLiteral(" Satır aralığı ...."), this);
  sttt_->setObjectName(QStringLiteral("STTT"));
  sttt_->setToolTip(QStringLiteral("Sadece hizmet belgesinde gecerlidir.."));
  st1_ = ui::digits_entry(this, QStringLiteral("ST1"), 6);
  st2_ = ui::digits_entry(this, QStringLiteral("ST2"), 6);
  st1_->setText(QStringLiteral("0"));
  st2_->setText(QStringLiteral("0"));
  range_row->addWidget(sttt_);
  range_row->addWidget(st1_);
  range_row->addWidget(st2_);
  range_row->addStretch(1);
  right->addLayout(range_row);
  auto* file_row = new QGridLayout;
  pth_ = new QLineEdit(QStringLiteral("C:\\AAA\\"), this);
  pth_->setObjectName(QStringLiteral("PTH"));
  pth_->setMaxLength(10);
  dos_adi_ = new QLineEdit(this);
  dos_adi_->setObjectName(QStringLiteral("DOS_ADI"));
  dos_adi_->setMaxLength(8);
  file_row->addWidget(new QLabel(QStringLiteral("Path ...................."), this), 0, 0);
  file_row->addWidget(pth_, 0, 1);
  file_row->addWidget(new QLabel(QStringLiteral("Dosya Adı ...."), this), 1, 0);
  file_row->addWidget(dos_adi_, 1, 1);
  right->addLayout(file_row);
  right->addStretch(1);

  list_ = new ui::ListBox(this);
  list_->setObjectName(QStringLiteral("QQLST"));
  list_->setMinimumHeight(140);
  outer->addWidget(list_, 1);
  // Activation is handled like a row change, so activating the row that is already current loads
  // its photo again.
  connect(list_, &ui::ListBox::current_row_changed, this, [this](int r) { row_moved(r); });
  connect(list_, &ui::ListBox::row_activated, this, [this](int r) { row_moved(r); });
  connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int c) { sort_by_header(c); });

  txx_ = new QPlainTextEdit(this);
  txx_->setObjectName(QStringLiteral("TXX"));
  txx_->setMaximumHeight(48);
  outer->addWidget(txx_);
  pb_ = new QProgressBar(this);
  pb_->setObjectName(QStringLiteral("PB"));
  pb_->setRange(0, 100);
  pb_->setValue(0);
  outer->addWidget(pb_);

  auto* buttons = new QHBoxLayout;
  outer->addLayout(buttons);
  find_ = make_button(QStringLiteral("BBUL"), QStringLiteral("Bul"));
  buttons->addWidget(find_);
  connect(find_, &QPushButton::clicked, this, [this] { find(); });
  auto* txt = make_button(QStringLiteral("BTXT"), QStringLiteral("TXT"));
  buttons->addWidget(txt);
  connect(txt, &QPushButton::clicked, this, [this] { write_text(); });
  auto* excel = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
  buttons->addWidget(excel);
  // Exports the current category's records as they stand in memory, including any order given by a
  // header click; nothing is built again.
  connect(excel, &QPushButton::clicked, this, [this] {
    sheet::save_and_open(hitap_workbook(category_, records(category_), QDate::currentDate()), QStringLiteral("hitap"));
  });
  const std::vector<std::pair<QString, QString>> person_buttons{
      {QStringLiteral("BPNK"), QStringLiteral(" Nüfus")},   {QStringLiteral("BQPR"), QStringLiteral(" Kadro")},
      {QStringLiteral("BEGITEK"), QStringLiteral("Eğitim")}, {QStringLiteral("BASKER"), QStringLiteral(" Asker")},
      {QStringLiteral("BBORC"), QStringLiteral(" Borç")},   {QStringLiteral("BSICOZ"), QStringLiteral(" Sicil")},
      {QStringLiteral("BFSB"), QStringLiteral(" SGK")},     {QStringLiteral("BAYRI"), QStringLiteral("Ayri")}};
  // Matched to person_buttons by index, so both lists must keep the same length and order: entry 1
  // pairs the button BQPR with the procedure qpr.
  const QStringList procedures{QStringLiteral("pnk"),  QStringLiteral("qpr"),   QStringLiteral("egitek"),
                               QStringLiteral("asker"), QStringLiteral("borc"), QStringLiteral("sicoz"),
                               QStringLiteral("fsb"),  QStringLiteral("ayri")};
  for (size_t i = 0; i < person_buttons.size(); ++i) {
    auto* b = make_button(person_buttons[i].first, person_buttons[i].second);
    buttons->addWidget(b);
    // Copied into the lambda by value, because this variable ends with the loop pass while the
    // click comes later.
    const QString procedure = procedures[qsizetype(i)];
    connect(b, &QPushButton::clicked, this, [this, procedure] { open_person(procedure); });
  }
  buttons->addStretch(1);
  auto* close = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  buttons->addWidget(close);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  // The unit list; moving to a row sets the codes, never the file name.
  std::vector<QVariantList> unit_rows;
  // The code lists may be absent; the unit list then stays empty, the codes stay 0 and Find asks
  // for a unit.
  if (const frame::CodeLists* lists = context_.state.code_lists.get()) {
    const frame::CodeList& q = lists->IDAQUE2;
    for (int i = 0; i < q.size(); ++i)
      unit_rows.push_back({q.text(i, QStringLiteral("HIZ_ADI")), q.number(i, QStringLiteral("ANA_H")),
                           q.number(i, QStringLiteral("ALT_H"))});
  }
  const int units = int(unit_rows.size());
  units_->list()->set_rows(std::move(unit_rows));
  // Connected after the rows are set and before the first selection, so that the preselected row
  // can fill the codes through choose_unit. The zeros below must be written before that selection,
  // or they would overwrite its codes.
  connect(units_, &ui::ListBox::current_row_changed, this, [this](int r) { choose_unit(r); });
  fkod1_->setText(QStringLiteral("0"));
  fk2_->setText(QStringLiteral("0"));
  // Row numbers start at 0: with 20 units row 7 is selected, with 5 units row 4.
  if (units > 0) units_->select_row(std::min(preselected_unit, units) - 1);
  show_list();
}

// Copies the row's main and sub unit numbers into the two code fields, which stay open to typing;
// Find reads the fields, not the row. A row outside the list leaves the codes as they are.
void HitapScreen::choose_unit(int row) {
  if (row < 0 || row >= units_->list()->size()) return;
  const QVariantList& u = units_->list()->row(row);
  fkod1_->setText(textfile::plain_number(u.value(1).toDouble()));
  fk2_->setText(textfile::plain_number(u.value(2).toDouble()));
}

// The main unit code as it appears in the file name. Passing it through a number drops leading
// zeros, so "0012" gives "12".
QString HitapScreen::unit_code_text() const { return textfile::plain_number(number_of(fkod1_)); }

// category_ must change first, since show_list reads it to pick the layout and the records. The
// file name is written anew, replacing a typed one, and the field's limit of 8 characters cuts a
// longer result at its end.
void HitapScreen::choose_category(int category) {
  category_ = category;
  record_dates_->setText(record_settings_text(category));
  show_list();
  dos_adi_->setText(category_layout(category).choice_code + unit_code_text());
}

// Collects the entries that cannot fail to read. The three dates are left unset, because reading
// them can fail; find() adds them before the build.
RunInputs HitapScreen::inputs() const {
  RunInputs in;
  in.FKOD1 = qint64(number_of(fkod1_));
  in.FK2 = qint64(number_of(fk2_));
  in.SIC_NUM = qint64(number_of(sic_num_));
  in.AYRX = ayrx_->isChecked();
  in.SECXX = category_;
  in.MD35 = md35_->isChecked();
  in.TERO = tero_->checkedId() < 0 ? 0 : tero_->checkedId();
  in.HBTA = hbta_->isChecked();
  return in;
}

void HitapScreen::find() {
  // The main unit code is required even when a registry number is entered.
  if (qint64(number_of(fkod1_)) == 0) {
    ui::message(QStringLiteral("Birim seçiniz..."));
    return;
  }
  RunInputs in = inputs();
  bool ok = true;
  // All three dates are read before the outcome is tested, and the HBTA dates count even when
  // their box is not ticked: one that fails to read stops the run before anything on the screen
  // changes.
  in.AYRTAR = date_of(ayrtar_, QStringLiteral("(ayrtar)"), &ok);
  in.HBTA1 = date_of(hbta1_, QStringLiteral("HBTA1"), &ok);
  in.HBTA2 = date_of(hbta2_, QStringLiteral("HBTA2"), &ok);
  if (!ok) return;
  pb_->setValue(0);
  progress_.reset();
  txx_->setPlainText(QStringLiteral("secxx..%1     ayrx...%2").arg(category_).arg(in.AYRX ? 1 : 0));
  // Find uses the category's find_code where choose_category uses its choice_code, so the
  // suggested name can change here; a name typed by hand has to be entered after Find.
  dos_adi_->setText(category_layout(category_).find_code + unit_code_text());
  // The button's own caption serves as the counter during the build and ends as the number of
  // records.
  find_->setText(QStringLiteral("0"));
  QElapsedTimer shown;
  shown.start();
  progress_.shown = [this, &shown](const BuildProgress& p) {
    // Redrawn on a timer: a build of thousands of records must not wait on the screen.
    if (shown.elapsed() < 100) return;
    shown.restart();
    pb_->setValue(p.bar);
    find_->setText(QString::number(p.counter));
    // The build runs inside this handler, so the event loop is not turning; repaint() draws at
    // once, while a queued update would show only after the build.
    find_->repaint();
    pb_->repaint();
  };
  BuildResult built = build_records(context_.db, context_.state.code_lists.get(), in, progress_);
  // The callback holds a reference to the local timer `shown`, and progress_ outlives this
  // function, so it must be cleared before returning.
  progress_.shown = nullptr;
  if (!built.note.isEmpty()) txx_->setPlainText(built.note);
  // Stored before the error is looked at, so whatever records came back replace the category's
  // previous ones even when the build reports an error; the message follows once the list is up to
  // date.
  lists_[size_t(category_ - 1)] = std::move(built.records);
  // The callback skips calls that come within 100 ms of the last redraw, so the final value has to
  // be set here.
  pb_->setValue(progress_.bar);
  show_list();
  find_->setText(QString::number(records(category_).size()));
  if (!built.ok()) ui::message(built.error);
}

// Columns are rebuilt each time because every category has its own fields. The list gets a copy of
// the records, so a change in lists_ shows only after another call. The last row is selected: with
// 250 records that is row 249.
void HitapScreen::show_list() {
  const Layout& l = category_layout(category_);
  std::vector<ui::ListColumn> columns;
  for (size_t i = 0; i < l.fields.size(); ++i) columns.push_back(list_column(l, int(i)));
  list_->list()->set_columns(std::move(columns));
  const std::vector<Record>& records = lists_[size_t(category_ - 1)];
  list_->list()->set_rows(std::vector<QVariantList>(records.begin(), records.end()));
  if (!records.empty()) list_->select_row(int(records.size()) - 1);
}

void HitapScreen::sort_by_header(int column) {
  // Only the personal-data list sorts, by its registry number, identity and pension numbers and names.
  if (category_ != 1) return;
  static const std::vector<int> sortable{q1::SIC_NUMX, q1::TC_NUM, q1::EME_NUM, q1::PER_ADI, q1::SOY_ADI};
  if (std::find(sortable.begin(), sortable.end(), column) == sortable.end()) return;
  std::vector<Record>& records = lists_[0];
  // Registry numbers are compared as numbers, so 200 comes before 1000; as text it would be the
  // other way round. The sort is stable, so ties keep their previous order.
  if (column == q1::SIC_NUMX) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a[q1::SIC_NUMX].toDouble() < b[q1::SIC_NUMX].toDouble(); });
  } else {
    // Turkish collation places letters such as ç and ş after c and s, which a plain code point
    // comparison would not. Because ties keep their order, clicking the name and then the surname
    // gives surname order with names sorted within each surname.
    QCollator turkish{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::stable_sort(records.begin(), records.end(), [&](const Record& a, const Record& b) {
      return turkish.compare(a[column].toString(), b[column].toString()) < 0;
    });
  }
  // The records themselves were reordered, so the list must be refilled to keep rows and records
  // in step; a later text file or sheet follows the new order.
  show_list();
}

// Shows the photo of the person in the given row. The range test covers an empty list and a row
// number that does not fit the current category's records; the photo then stays unchanged.
void HitapScreen::row_moved(int row) {
  const std::vector<Record>& records = lists_[size_t(category_ - 1)];
  if (row < 0 || row >= int(records.size())) return;
  photo_->show_person(record_sic_num(category_layout(category_), records[size_t(row)]));
}

// Returns 0 when no record is selected and leaves *cal untouched in that case; callers must test
// for 0 before using either.
qint64 HitapScreen::selected_sic_num(QString* cal) const {
  const std::vector<Record>& records = lists_[size_t(category_ - 1)];
  const int row = list_->current_row();
  if (row < 0 || row >= int(records.size())) return 0;
  const Layout& l = category_layout(category_);
  if (cal) *cal = records[size_t(row)][l.cal_field].toString();
  return record_sic_num(l, records[size_t(row)]);
}

void HitapScreen::open_person(const QString& procedure) {
  QString cal;
  const qint64 sic = selected_sic_num(&cal);
  if (sic == 0) return;
  QString screen = procedure;
  // A leaver's row opens the leaver's cadre record in the categories that mark leavers.
  const bool marks_leavers = category_ <= 4 || category_ == 8;
  // For example, a row marked "*" in category 2 opens qterk, while the same mark in category 5
  // still opens qpr. The other procedures are opened unchanged.
  if (procedure == QLatin1String("qpr") && marks_leavers && cal == QLatin1String("*")) screen = QStringLiteral("qterk");
  // The inner context shares the database and state but has this window as parent, so the person's
  // screen opens on top of it.
  frame::ScreenContext inner{context_.db, context_.state, this};
  frame::open_screen(screen, inner, sic);
}

void HitapScreen::write_text() {
  WriteRequest request;
  request.path = pth_->text();
  request.file_name = dos_adi_->text();
  request.range = {sttt_->isChecked(), int(number_of(st1_)), int(number_of(st2_))};
  // The bar and the row counter start again only when the file is written: a refused range leaves them.
  BuildProgress writing;
  // The steps are counted in the local `writing`, so progress_ still holds the last build's
  // figures until the result shows whether the file was opened. Rows are passed in their present
  // list order.
  const WriteResult result = write_records(category_layout(category_), lists_[size_t(category_ - 1)], request,
                                           [&writing](int) { writing.step_build_progress(); });
  if (result.opened) progress_ = writing;
  pb_->setValue(progress_.bar);
  if (result.last_row >= 0) list_->select_row(result.last_row);
  if (!result.message.isEmpty()) ui::message(result.message, {}, result.place);
}

// Runs the window modally and returns when it closes; the built records go with it, so a text file
// or sheet has to be made before closing.
void hitap_screen(frame::ScreenContext& context) {
  HitapScreen screen(context);
  screen.exec();
}

}  // namespace hitap
