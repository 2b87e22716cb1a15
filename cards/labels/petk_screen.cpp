/*
 * Shows one modal window in which a list of `petk` labels is built, loaded, edited row by row,
 * saved and laid out as sheets. The labels live in `rows_` and the list box refers to them by row
 * id, so an action goes from a shown position through `label_at` to its label. "Kabul" runs the
 * mode picked in `SECO`: building and loading replace the rows through `show_rows`, while saving,
 * the workbook and the sheets take what `present_rows` gives. Adding and changing go through the
 * register form that `label_form_decl` describes. Sheets are a snapshot made by `prepare`, so
 * later edits reach them only when it runs again.
 */
#include "cards/labels/petk_screen.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "cards/labels/label_lists.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/login_state.h"
#include "frame/register_frame.h"
#include "person/person_register.h"
#include "platform/db/status.h"
#include "platform/report/page_print.h"
#include "platform/report/page_view.h"
#include "platform/text/text_utils.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/progress.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"

namespace labels {

namespace {

// One group governs the form as well as the separate checks before a save and a delete.
constexpr int rights_group = 48;

// The order here is the column order of `list_columns`, and its sort keys are positions in this
// list counted from 0: 2 is `UNV_ADI`, 10 to 12 are `ANA`, `ALT` and `ABD`. Moving a value means
// moving its column and renumbering the keys.
QVariantList values_of(const Label& l) {
  return {l.ST, l.SN, l.UNV_ADI, l.PER_ADI, l.SOY_ADI, l.FAK_ADI, l.ABD_ADI, l.AD, l.ADRES, l.SIC_NUM, l.ANA, l.ALT, l.ABD, l.EAD};
}

std::vector<ui::ListColumn> list_columns() {
  using ui::column;
  using ui::sorted_by;
  using ui::unsorted;
  // The unit name column sorts by the three unit codes, not by its own text, and the title column
  // breaks ties by the same codes. The blank first and last columns carry `ST` and `EAD`.
  return {unsorted(column({}, 1)),
          unsorted(column(QStringLiteral("Sn"), 5)),
          sorted_by(column(QStringLiteral("UNV_ADI"), 20), {2, 10, 11, 12}),
          sorted_by(column(QStringLiteral("PER_ADİ"), 20), {3}),
          sorted_by(column(QStringLiteral("SOY_ADİ"), 20), {4}),
          sorted_by(column(QStringLiteral("  FAK ADI"), 30), {10, 11, 12}),
          unsorted(column(QStringLiteral("ABD ADI"), 30)),
          unsorted(column(QStringLiteral("AD"), 20)),
          unsorted(column(QStringLiteral("ADRES"), 20)),
          unsorted(column(QStringLiteral("SICIL"), 7, Qt::AlignRight)),
          unsorted(column(QStringLiteral("ANA"), 4, Qt::AlignRight)),
          unsorted(column(QStringLiteral("ALT"), 4, Qt::AlignRight)),
          unsorted(column(QStringLiteral("ABD"), 4, Qt::AlignRight)),
          unsorted(column({}, 10))};
}

// The label form: the register frame's form over `petk`.
frame::RegisterDecl label_form_decl(db::Database& db, const frame::CodeLists* lists) {
  frame::RegisterDecl s;
  s.table = &schema::Petk::def();
  s.title = QStringLiteral("  ETİKET KAYDI");
  s.form_title = s.title;
  s.rights_group = rights_group;
  s.title_with_rights = false;
  frame::RegisterField sicil = frame::register_field("SIC_NUM", "Sicil No", 7, frame::FieldKind::Choice);
  sicil.editable = true;
  sicil.remark = QStringLiteral("*");
  sicil.headings = {QStringLiteral("SİCİL"), QString(), QStringLiteral("ADI SOYADI")};
  // Runs when the form asks for its choices, so it keeps the pointer to the lists and not a copy;
  // without lists the choice is simply empty.
  sicil.choices = [lists] {
    std::vector<frame::Choice> out;
    if (!lists) return out;
    const frame::CodeList& staff = lists->ADSOYQUE;
    for (int r = 0; r < staff.size(); ++r) {
      const qint64 n = qint64(staff.number(r, QStringLiteral("SIC_NUM")));
      // 0 stands for "no number chosen" in this form: `refuse_quietly` rejects it, so it must not
      // be offered.
      if (n == 0) continue;
      // The number, `STAT` and `ADSOY` stand under the three headings set above, in that order.
      out.push_back({n, QString::number(n), {staff.text(r, QStringLiteral("STAT")), staff.text(r, QStringLiteral("ADSOY"))}});
    }
    return out;
  };
  // A registry number chosen fills the label from the person's records; every field stays editable.
  sicil.chosen = [&db, lists](db::Record& row, const QVariant& code) {
    // Starting from the form's present row keeps the entries that the fill does not touch.
    Label l = Label::from(row);
    l.SIC_NUM = code.toLongLong();
    // With 0 there is nobody to look up, so the row takes the number and nothing else changes.
    if (l.SIC_NUM != 0) fill_label_of_person(db, lists, l);
    row = l.record();
  };
  frame::RegisterField ead = frame::register_field("EAD", "Etiket Adı", 10);
  ead.remark = QStringLiteral("*    ( max 10 karakter )");
  frame::RegisterField sn = frame::register_field("SN", "", 5);
  frame::RegisterField st = frame::register_field("ST", " Listede yer almasın", 0, frame::FieldKind::Check);
  s.fields = {sicil,
              ead,
              sn,
              frame::register_field("UNV_ADI", "Unvanı", 30),
              frame::register_field("PER_ADI", "Adı", 20),
              frame::register_field("SOY_ADI", "Soyadı", 20),
              frame::register_field("FAK_ADI", "Fakülte", 30),
              frame::register_field("ABD_ADI", "ABD", 30),
              frame::register_field("AD", "Ad", 30),
              frame::register_field("ADRES", "Adres", 30),
              st};
  // Required fields missing: the form stays, without a word.
  s.refuse_quietly = [](const db::Record& row, bool) {
    // A list name of blanks alone counts as missing, because it is clipped before the test.
    return row.value(QStringLiteral("SIC_NUM")).toLongLong() == 0 ||
           text::clip_blanks(row.value(QStringLiteral("EAD")).toString()).isEmpty();
  };
  s.add_right = frame::RightCheck::after_entries;
  s.change_right = frame::RightCheck::after_entries;
  // The row that follows an add starts empty, so what `add_label` presets applies to the first
  // entry of a form.
  s.next_after_add = [](db::Record& row) { row = db::Record(schema::Petk::def()); };
  // A failed write names the runtime's reason and the form keeps its entries.
  s.add_failure = frame::failure::code_then_driver_text(db);
  s.change_failure = frame::failure::code_then_driver_text(db);
  s.stamp = false;
  return s;
}

// `logic_` is constructed from `decl_`, and members are initialised in the order they are
// declared, so `decl_` must stay above it. The context is held by reference and has to outlive the
// window.
class PetkScreen : public ui::Screen {
 public:
  // Builds all the widgets first and connects them at the end. `button` finds a button by its
  // object name and gives null when there is none, so a button has to be made before the connect
  // that asks for it.
  explicit PetkScreen(frame::ScreenContext& c)
      : ui::Screen(QStringLiteral("AKADEMİK  PERSONEL  ETİKET  DÖKÜMÜ  ( 146 - petk )"), c.parent),
        c_(c),
        decl_(label_form_decl(c.db, c.state.code_lists.get())),
        logic_(decl_, c.db, c.state) {
    setObjectName(QStringLiteral("P1$EKRAN"));
    // Stands in for the code lists when the login has none; static, so a reference to it stays
    // valid after the constructor returns.
    static const frame::CodeList none;
    const frame::CodeLists* lists = c.state.code_lists.get();
    frame::ReportState& kept = c.state.report;
    auto* top = new QGridLayout;
    // `code` refers straight into the shared report state, so a pick is written there at once.
    // `run_mode` reads the bounds from that state and never from these four boxes.
    auto drop = [&](const QString& name, const frame::CodeList& list, int& code) {
      QComboBox* d = frame::code_filter(this, name, list, code);
      // The shared bounds stay as another window left them until a pick here.
      connect(d, &QComboBox::activated, this, [d, &code](int) { code = ui::chosen_code(d); });
      return d;
    };
    top->addWidget(new QLabel(QStringLiteral("Ünvan ....."), this), 0, 0);
    top->addWidget(drop(QStringLiteral("UNV_ADI1"), lists ? lists->UNVQ : none, kept.UNV1), 0, 1);
    top->addWidget(drop(QStringLiteral("UNV_ADI2"), lists ? lists->UNVQ : none, kept.UNV2), 0, 2);
    top->addWidget(new QLabel(QStringLiteral("Birim ....."), this), 1, 0);
    top->addWidget(drop(QStringLiteral("FAKADI1"), lists ? lists->ANAQ : none, kept.FAK1), 1, 1);
    top->addWidget(drop(QStringLiteral("FAKADI2"), lists ? lists->ANAQ : none, kept.FAK2), 1, 2);
    // The education level has no shared bound: it belongs to this window and is read from the box
    // when a list is built.
    education_ = frame::code_filter(this, QStringLiteral("EGI_ADI"), lists ? lists->qq(2) : none);
    top->addWidget(new QLabel(QStringLiteral("EĞİTİM DÜZEYİ"), this), 2, 0);
    top->addWidget(education_, 2, 1);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("EAD"));
    name_->setMaxLength(10);
    top->addWidget(new QLabel(QStringLiteral("Liste adı ....."), this), 3, 0);
    top->addWidget(name_, 3, 1);
    top->addWidget(new QLabel(QStringLiteral("( max 10 karakter )"), this), 3, 2);
    auto* options = new QHBoxLayout;
    // The groups open on option 1, which is also the default of `mode_`, `title_kind` and
    // `unit_kind`; change one and the other must follow, or the screen shows a choice that is not
    // in force.
    options->addWidget(ui::option_group(this, QStringLiteral("SECO"),
                                        {QStringLiteral("Yeni Liste Oluştur"), QStringLiteral("Listeyi ekrana getir"),
                                         QStringLiteral("Listeyi Kaydet")},
                                        1, [this](int n) { mode_ = n; }));
    auto* xs1 = ui::option_group(this, QStringLiteral("XS1"), {QStringLiteral(" Kadro"), QStringLiteral(" Görev")}, 1,
                                 [this](int n) { choice_.title_kind = n; });
    xs1->setTitle(QStringLiteral("Ünvan"));
    auto* xs2 = ui::option_group(this, QStringLiteral("XS2"), {QStringLiteral(" Kadro"), QStringLiteral(" Görev")}, 1,
                                 [this](int n) { choice_.unit_kind = n; });
    xs2->setTitle(QStringLiteral("Birim"));
    options->addWidget(xs1);
    options->addWidget(xs2);
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("FOTO"));
    photo_->setFixedSize(90, 110);
    options->addWidget(photo_);
    auto* actions = new QHBoxLayout;
    QPushButton* accept = make_button(QStringLiteral("BKABUL"), QStringLiteral("Kabul"));
    QPushButton* excel = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    count_ = ui::count_display(this, QStringLiteral("KISI"), 6, QStringLiteral("0"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("PB"));
    // The range matches the remainder by 30 that `show_rows` puts in the bar.
    bar_->setRange(0, 30);
    bar_->setValue(0);
    actions->addWidget(accept);
    actions->addWidget(excel);
    actions->addWidget(count_);
    actions->addWidget(bar_, 1);

    tabs_ = new QTabWidget(this);
    auto* list_tab = new QWidget(tabs_);
    auto* list_layout = new QVBoxLayout(list_tab);
    list_ = new ui::ListBox(list_tab);
    list_->setObjectName(QStringLiteral("LST"));
    list_->list()->set_columns(list_columns());
    list_layout->addWidget(list_, 1);
    auto* edit = new QHBoxLayout;
    edit->addWidget(make_button(QStringLiteral("BEKLE"), QStringLiteral("Ekle")));
    edit->addWidget(make_button(QStringLiteral("BDUZELT"), QStringLiteral("Düzelt")));
    edit->addWidget(make_button(QStringLiteral("BSIL"), QStringLiteral("SİL")));
    edit->addStretch(1);
    list_layout->addLayout(edit);
    tabs_->addTab(list_tab, QStringLiteral("LİSTE"));

    auto* sheet_tab = new QWidget(tabs_);
    auto* sheet_layout = new QHBoxLayout(sheet_tab);
    auto* sheet_buttons = new QVBoxLayout;
    report::PageView::Names names;
    names.next = QStringLiteral("SONRASAYFA");
    names.previous = QStringLiteral("ONCESAYFA");
    view_ = new report::PageView(QSize(300, 400), names, sheet_tab);
    view_->next_button()->setText(QStringLiteral("Sonraki Sayfa"));
    view_->previous_button()->setText(QStringLiteral("Önceki Sayfa"));
    sheet_buttons->addWidget(make_button(QStringLiteral("BHAZIRLA"), QStringLiteral("Listeden hazırla")));
    sheet_buttons->addWidget(make_button(QStringLiteral("BHAZ2"), QStringLiteral("Seçili sayfaları hazırla")));
    sheet_buttons->addWidget(make_button(QStringLiteral("BYAZDIR"), QStringLiteral("Yaz")));
    from_ = new QSpinBox(sheet_tab);
    from_->setObjectName(QStringLiteral("SAYFADAN"));
    to_ = new QSpinBox(sheet_tab);
    to_->setObjectName(QStringLiteral("SAYFAYA"));
    // Nothing can be picked until `prepare` knows the number of pages and opens the range.
    for (QSpinBox* s : {from_, to_}) s->setRange(0, 0);
    sheet_buttons->addWidget(from_);
    sheet_buttons->addWidget(to_);
    sheet_buttons->addWidget(view_->make_counter_text(sheet_tab, QStringLiteral("SAYFA_DUR")));
    sheet_buttons->addStretch(1);
    sheet_layout->addLayout(sheet_buttons);
    sheet_layout->addWidget(view_, 1);
    tabs_->addTab(sheet_tab, QStringLiteral("DÖKÜM"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(options);
    layout->addLayout(actions);
    layout->addWidget(tabs_, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal")));
    layout->addLayout(foot);
    resize(1100, 700);

    connect(accept, &QPushButton::clicked, this, [this] { run_mode(); });
    connect(excel, &QPushButton::clicked, this, [this] {
      const sheet::SaveResult r = sheet::save_and_open(label_workbook(present_rows()), QStringLiteral("petk"));
      if (!r.ok()) ui::message(r.error);
    });
    connect(button(QStringLiteral("BEKLE")), &QPushButton::clicked, this, [this] { add_label(); });
    connect(button(QStringLiteral("BDUZELT")), &QPushButton::clicked, this, [this] { change_label(); });
    connect(button(QStringLiteral("BSIL")), &QPushButton::clicked, this, [this] { delete_label(); });
    connect(list_, &ui::ListBox::row_activated, this, [this](int) { change_label(); });
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int row) {
      // -1 means no row is selected; the last photo then stays.
      if (row < 0) return;
      // The row a build or a load leaves selected is not one the clerk chose.
      if (!filling_) chosen_ = true;
      // The photo follows the selections made by `show_rows` too; only `chosen_` tells the two
      // kinds apart.
      photo_->show_person(label_at(row).SIC_NUM);
    });
    // A click on the row already selected chooses it too, though the selection stays.
    connect(list_, &QAbstractItemView::pressed, this, [this](const QModelIndex& i) { chosen_ = chosen_ || i.isValid(); });
    connect(button(QStringLiteral("BHAZIRLA")), &QPushButton::clicked, this, [this] { prepare(); });
    connect(button(QStringLiteral("BHAZ2")), &QPushButton::clicked, this, [this] { prepare(); });
    connect(button(QStringLiteral("BYAZDIR")), &QPushButton::clicked, this, [this] {
      // The prepared pages of the chosen range, printed once; then a fresh preparation.
      if (!view_->pages().empty()) {
        // The `false` asks for the range in the two boxes and not for all pages.
        const std::vector<int> numbers = report::pages_to_print(view_->count(), false, from_->value(), to_->value());
        if (!numbers.empty()) report::print_or_report(view_->pages(), numbers);
      }
      // Runs even when there was nothing to print, so a first press with no pages prepared only
      // shows them and a second one prints. It also sets the range back to all pages.
      prepare();
    });
    connect(button(QStringLiteral("BIPTAL")), &QPushButton::clicked, this, [this] {
      view_->clear();
      reject();
    });
  }

  // The list's rows in the order shown.
  std::vector<Label> present_rows() const {
    // Goes by the list and not by `rows_`, which still holds the labels of removed rows and knows
    // nothing of the sorting.
    std::vector<Label> out;
    out.reserve(size_t(list_->list()->size()));
    for (int i = 0; i < list_->list()->size(); ++i) out.push_back(label_at(i));
    return out;
  }

 private:
  QPushButton* button(const QString& name) const { return findChild<QPushButton*>(name); }

  // `row` is a shown position and must be within the list. The row id is used as the index into
  // `rows_`, which holds only as long as ids count from 0 in the order of adding and nothing is
  // ever erased from the vector.
  Label label_at(int row) const { return rows_[size_t(list_->list()->row_id(row))]; }

  // Replaces the whole list and selects its last row. With 65 rows that is position 64 and the bar
  // shows 65 % 30 = 5; with 60 rows the bar shows 0. An empty list selects nothing and counts 0.
  void show_rows(std::vector<Label> rows) {
    // Must come before the list is filled: a change of the current row calls `label_at`, which
    // would otherwise read the old labels.
    rows_ = std::move(rows);
    std::vector<QVariantList> values;
    values.reserve(rows_.size());
    for (const Label& l : rows_) values.push_back(values_of(l));
    list_->list()->set_rows(std::move(values));
    // Raised just around the selection, so that it shows the photo without counting as the clerk's
    // choice.
    filling_ = true;
    if (!rows_.empty()) list_->select_row(int(rows_.size()) - 1);
    filling_ = false;
    count_->setText(QString::number(rows_.size()));
    bar_->setValue(int(rows_.size() % 30));
  }

  // A failure in any mode ends with a message and leaves the list on screen as it was, so the
  // clerk can correct the input and try again.
  void run_mode() {
    const QString name = text::clip_blanks(name_->text());
    int code = 0;
    if (mode_ == 1) {
      // Copied at every build, since the shared bounds can change between two builds; the two
      // kinds are already in `choice_` from their option groups.
      choice_.fak1 = c_.state.report.FAK1;
      choice_.fak2 = c_.state.report.FAK2;
      choice_.unv1 = c_.state.report.UNV1;
      choice_.unv2 = c_.state.report.UNV2;
      choice_.education = ui::chosen_code(education_);
      std::vector<Label> rows = build_label_list(c_.db, c_.state.code_lists.get(), choice_, &code);
      if (code != 0) return ui::message(db::code_shown(code));
      show_rows(std::move(rows));
      button(QStringLiteral("BKABUL"))->setText(QString::number(rows_.size()));
      return;
    }
    // Checked after mode 1 because building needs no name, while loading and saving do.
    if (name.isEmpty()) return ui::message(QStringLiteral("Liste adını giriniz.."));
    if (mode_ == 2) {
      std::vector<Label> rows = load_label_list(c_.db, name, &code);
      if (code != 0) return ui::message(db::code_shown(code));
      return show_rows(std::move(rows));
    }
    // Of the three modes only the save writes to the database, so only it asks for the right.
    if (!frame::check_add_right(c_.state, rights_group)) return;
    const SaveOutcome s = save_label_list(c_.db, name, present_rows());
    if (s.code != 0)
      return ui::message(QStringLiteral("Liste kaydedilemedi, hiçbir satır yazılmadı: ") + db::code_shown(s.code) +
                         QLatin1Char(' ') + c_.db.driver_text());
    // This can be less than the rows shown: 25 rows in which one person appears twice count as 24.
    count_->setText(QString::number(s.saved));
    ui::message(QStringLiteral("Kayıt işlemi tamamlandı.."));
  }

  // Opens the form with the usual salutation and, when a row is selected, the list name of that
  // row, so that a new label joins the same list by default.
  void add_label() {
    db::Record row(schema::Petk::def());
    row.set(QStringLiteral("SN"), salutation);
    const int at = list_->current_row();
    if (at >= 0) row.set(QStringLiteral("EAD"), label_at(at).EAD);
    frame::RegisterForm form(logic_, row, true, this);
    form.exec();
    // One opening of the form can add several labels, and each goes to the end of the list.
    for (const db::Record& r : form.added()) {
      // The vector grows before the list does, so the new list row's id finds its label at the end
      // of `rows_`.
      rows_.push_back(Label::from(r));
      list_->list()->append_row(values_of(rows_.back()));
    }
    // Takes the list's size, because `rows_` also counts rows removed earlier.
    count_->setText(QString::number(list_->list()->size()));
  }

  // Works only on a row the clerk chose: the last row, selected by a build or a load, does not
  // open the form by itself.
  void change_label() {
    const int at = list_->current_row();
    if (!chosen_ || at < 0) return;
    Label key = label_at(at);
    Label stored = key;
    // The form edits the stored row, not the copy in the list. A label that was built but not yet
    // saved is therefore not found, and the status is shown instead of the form.
    const int code = c_.db.get(stored);
    if (code != 0) return ui::message(QString::number(code));
    frame::RegisterForm form(logic_, stored.record(), false, this);
    form.exec();
    if (!form.written()) return;
    // Read again under the key, so the list shows what the database now holds and not what was
    // typed.
    Label again = key;
    if (const int read = c_.db.get(again); read != 0) return ui::message(QString::number(read));
    rows_[size_t(list_->list()->row_id(at))] = again;
    list_->list()->replace_row(at, values_of(again));
  }

  // Removes the label from the database first and from the list after it; if the delete or the
  // commit fails, the row stays in view.
  void delete_label() {
    const int at = list_->current_row();
    if (at < 0) return;
    if (!frame::check_delete_right(c_.state, rights_group)) return;
    Label stored = label_at(at);
    stored.EAD = text::clip_blanks(stored.EAD);
    // A label that was built but never saved has no stored row, so it just leaves the list.
    if (c_.db.get(stored) == 0) {
      db::Transaction unit(c_.db);
      if (c_.db.del(stored) != 0 || unit.commit() != 0) return ui::message(QStringLiteral("Veri tabanından silinemedi.."));
    }
    // Only the list loses the row. Its label stays in `rows_`, because erasing it would shift
    // every later label away from its row id.
    list_->list()->remove_row(at);
    count_->setText(QString::number(list_->list()->size()));
  }

  // Lays out the rows as they are shown now. With 50 unmarked labels at 24 to a sheet there are 3
  // pages and the range becomes 1 to 3; with none, both boxes go back to 0.
  void prepare() {
    bar_->setValue(0);
    view_->set_pages(label_sheets(present_rows()));
    const int pages = view_->count();
    // The range comes before the values, since a spin box clamps a value to the range it has at
    // that moment.
    for (QSpinBox* s : {from_, to_}) s->setRange(pages > 0 ? 1 : 0, pages);
    if (pages > 0) {
      from_->setValue(1);
      to_->setValue(pages);
    }
  }

  frame::ScreenContext& c_;
  frame::RegisterDecl decl_;
  frame::Register logic_;
  LabelChoice choice_;
  int mode_ = 1;
  bool chosen_ = false;   // the clerk chose a row since the screen opened
  bool filling_ = false;  // the list is being filled: its selection is the screen's
  std::vector<Label> rows_;  // by the list's row ids
  QComboBox* education_ = nullptr;
  QLineEdit* name_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  QLineEdit* count_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  ui::ListBox* list_ = nullptr;
  report::PageView* view_ = nullptr;
  QSpinBox *from_ = nullptr, *to_ = nullptr;
};

}  // namespace

// The window lives on the stack for one modal run, so the list and the pages go with it; the
// bounds picked stay in the context's report state for the next window.
void open_petk(frame::ScreenContext& context) {
  PetkScreen screen(context);
  screen.exec();
}

}  // namespace labels
