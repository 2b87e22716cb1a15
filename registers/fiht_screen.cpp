// The screen of the specialisation periods: the list on "SORGU", the letter panel on "YAZI".
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>

#include "frame/code_lists.h"
#include "service/stored_text.h"
#include "person/registry_number.h"
#include "platform/ui/prompt.h"
#include "registers/fiht.h"
#include "registers/fiht_letters.h"
#include "schema/catalogue.h"

namespace registers {

namespace {

// Builds a display-only list: with no selection and no focus, rows can be read but not chosen, so
// nothing needs to listen to it. Without code lists it stays empty.
QListWidget* normal_lengths(QWidget* parent, const frame::CodeLists* lists) {
  auto* box = new QListWidget(parent);
  box->setObjectName(QStringLiteral("FBQ"));
  box->setSelectionMode(QAbstractItemView::NoSelection);
  box->setFocusPolicy(Qt::NoFocus);
  box->setMaximumHeight(110);
  if (lists)
    for (int i = 0; i < lists->FBQ.size(); ++i) box->addItem(lists->FBQ.text(i, QStringLiteral("MANA")));
  return box;
}

QWidget* normal_lengths_box(QWidget* parent, const frame::CodeLists* lists) {
  auto* w = new QWidget(parent);
  auto* l = new QVBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(QStringLiteral("BÖLÜM VE SÜRELER   ( İhtisas normal süresi )"), w));
  l->addWidget(normal_lengths(w, lists));
  return w;
}

// The width is a character limit that also cuts text set by code. A 120-character reference shown
// in a field of 100 comes back from text() as 100 characters, so a round trip through show and
// take shortens the stored value too.
QLineEdit* line(QWidget* parent, const char* label, int width) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(label));
  e->setMaxLength(width);
  return e;
}

// Each item shows the name (AD) and carries the title (UNVAN) as its data, which lets the
// activated handlers fetch the title by index. The box is editable so that a name outside the list
// can be typed.
QComboBox* officials(QWidget* parent, const QString& label, const frame::CodeLists* lists) {
  auto* c = new QComboBox(parent);
  c->setObjectName(label);
  c->setEditable(true);
  if (lists)
    for (int i = 0; i < lists->officials_queue.size(); ++i)
      c->addItem(lists->officials_queue.text(i, QStringLiteral("AD")), lists->officials_queue.text(i, QStringLiteral("UNVAN")));
  // Adding the first item to a combo box makes it current, so the index is reset here; otherwise
  // the first official would look chosen before anyone picked one.
  c->setCurrentIndex(-1);
  return c;
}

// Two widgets in one row of a grid, each with its stretch.
QWidget* in_a_row(QWidget* parent, QWidget* a, int a_stretch, QWidget* b, int b_stretch) {
  auto* w = new QWidget(parent);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(a, a_stretch);
  h->addWidget(b, b_stretch);
  return w;
}

// The letter's fields on the left, who initials and approves it on the right:
// label and entry side by side, each side filling its own rows.
struct TwoSides {
  QGridLayout* grid;
  QWidget* parent;
  // The next free grid row of each side. Side 0 uses columns 0 and 1, side 1 uses columns 2 and 3,
  // so label and entry columns are side * 2 and side * 2 + 1.
  int rows[2] = {0, 0};
  int side = 0;
  int row = 0;  // the first row below both sides
  void add(const char* label, QWidget* w) {
    grid->addWidget(new QLabel(QString::fromUtf8(label), parent), rows[side], side * 2);
    grid->addWidget(w, rows[side]++, side * 2 + 1);
    row = std::max(rows[0], rows[1]);
  }
};

// The six who initial a letter: an official chosen by name brings the title beside it.
void add_initials(TwoSides& g, const QString& name_label, const QString& title_label, const frame::CodeLists* lists,
                  std::array<QComboBox*, 7>& names, std::array<QLineEdit*, 7>& titles) {
  // Slots run from 1 to 6 to match the numbered object names (PAD1 to PAD6 for "PAD%1"). Element 0
  // of both arrays stays null, so loops over them must start at 1.
  for (int k = 1; k <= 6; ++k) {
    QComboBox* name = names[k] = officials(g.parent, name_label.arg(k), lists);
    QLineEdit* title = titles[k] = line(g.parent, "", 30);
    title->setObjectName(title_label.arg(k));
    // activated fires on the user's choice and not on setEditText, so showing a saved letter does
    // not overwrite its titles. The cut to 30 matches the limit of the title field.
    QObject::connect(name, qOverload<int>(&QComboBox::activated), g.parent,
                     [name, title](int i) { title->setText(name->itemData(i).toString().left(30)); });
    g.add(k == 1 ? "Paraf" : "", in_a_row(g.parent, name, 1, title, 1));
  }
}

// The letter part of the edit form.
struct FormLetterWidgets {
  // These pointers have no initial value; decorate() must assign each of them before show(),
  // clear() or take() runs. The struct does not own the widgets, which belong to the form's box
  // through Qt parenting.
  QLineEdit *number, *date, *subject, *heading, *city, *reference, *unit, *title, *text1, *text2, *approver_title,
      *end_date;
  QSpinBox* year;
  QComboBox* approver;
  std::array<QComboBox*, 7> initials_name{};
  std::array<QLineEdit*, 7> initials_title{};

  // Puts the letter's text part on screen. The row part (sic_num, name, start, years, months,
  // days) has no widget here and is not shown.
  void show(const FormLetter& f) {
    number->setText(f.number);
    date->setText(f.date);
    year->setValue(f.year);
    subject->setText(f.subject);
    heading->setText(f.heading);
    city->setText(f.city);
    reference->setText(f.reference);
    unit->setText(f.unit);
    title->setText(f.title);
    text1->setText(f.text1);
    text2->setText(f.text2);
    approver->setEditText(f.approver_name);
    approver_title->setText(f.approver_title);
    for (int k = 1; k <= 6; ++k) {
      initials_name[k]->setEditText(f.initials_name[k]);
      initials_title[k]->setText(f.initials_title[k]);
    }
    end_date->setText(f.end_date);
  }
  // Empties the standard texts as well, such as number, heading and city; they are not put back to
  // the defaults of FormLetter. The year becomes 0, the lowest value of its spin box.
  void clear() {
    for (QLineEdit* e : {number, date, subject, heading, city, reference, unit, title, text1, text2, approver_title, end_date})
      e->clear();
    year->setValue(0);
    approver->setEditText({});
    for (int k = 1; k <= 6; ++k) {
      initials_name[k]->setEditText({});
      initials_title[k]->clear();
    }
  }
  // Returns the text part only. sic_num, name, start and the length keep their initial values, so
  // the caller has to fill them from the form's row before making the letter.
  FormLetter take() const {
    FormLetter f;
    f.number = number->text();
    f.date = date->text();
    f.year = year->value();
    f.subject = subject->text();
    f.heading = heading->text();
    f.city = city->text();
    f.reference = reference->text();
    f.unit = unit->text();
    f.title = title->text();
    f.text1 = text1->text();
    f.text2 = text2->text();
    f.approver_name = approver->currentText();
    f.approver_title = approver_title->text();
    for (int k = 1; k <= 6; ++k) {
      f.initials_name[k] = initials_name[k]->currentText();
      f.initials_title[k] = initials_title[k]->text();
    }
    f.end_date = end_date->text();
    return f;
  }
};

// Two flows meet here. The filter controls are copied into the shared input before a fill, and a
// current row is loaded into panel_, the model of the letter tab. Handlers that change panel_ call
// take_panel() first and show_panel() last, so typed text is kept and the result becomes visible.
class FihtScreen : public person::PersonRegisterScreen {
 public:
  // The base class is initialised before the members, so fiht_decl() receives the shared input
  // while it is still set; the move into in_ comes afterwards. Declaration and screen therefore
  // hold the same FihtInput.
  FihtScreen(std::shared_ptr<FihtInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(fiht_decl(in), options(), context, context.parent),
        in_(std::move(in)),
        lookups_(context.db, context.state.code_lists.get()) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    const QDate today = QDate::currentDate();
    // Choosing a person only names whose periods the search lists.
    filter_row()->addWidget(new QLabel(QStringLiteral("Yıl .. :"), this));
    year_ = new QSpinBox(this);
    year_->setObjectName(QStringLiteral("ARA_YIL"));
    year_->setRange(0, 9999);
    year_->setValue(today.year());
    filter_row()->addWidget(year_);
    filter_row()->addWidget(new QLabel(QStringLiteral("Ay .. :"), this));
    month_ = new QSpinBox(this);
    month_->setObjectName(QStringLiteral("ARA_AY"));
    month_->setRange(0, 12);
    month_->setValue(today.month());
    filter_row()->addWidget(month_);
    ending_ = new QCheckBox(QStringLiteral("Görev Süresi Bu Ay Bitenleri Bul"), this);
    ending_->setObjectName(QStringLiteral("BITENLER"));
    filter_row()->addWidget(ending_);
    filter_row()->addStretch(1);
    // The search button is looked up by its object name and its caption serves as the row counter.
    // The lookup can give null, hence the checks here and in show_count().
    search_ = findChild<QPushButton*>(QStringLiteral("BBUL"));
    if (search_) search_->setText(QStringLiteral("0"));

    // Copies person, year, month and the check box into the input shared with the declaration.
    // Editing a filter control changes nothing in in_ until this hook runs.
    before_fill = [this] {
      in_->filter.sic_num = sic_num();
      in_->filter.ending_in_month = ending_->isChecked();
      in_->filter.year = year_->value();
      in_->filter.month = month_->value();
      return true;
    };
    // An empty handler, so asking for the popup does nothing on this screen.
    own_decl().popup = [](frame::RegisterScreen&, int, const QPoint&) {};
    own_decl().decorate_form = [this](frame::RegisterForm& form) { decorate(form); };
    // The letter fields are emptied only after an added row; after other writes they stay as they
    // are. form_letter_ is null until a form has been decorated. The count is refreshed after each
    // kind of write.
    own_decl().after_write = [this](frame::Register&, frame::WriteKind kind, const db::Record&) {
      if (kind == frame::WriteKind::add && form_letter_) form_letter_->clear();
      show_count();
    };
    // Both signals lead to row_fetched(), so activating the row that is already current loads the
    // panel again.
    connect(list(), &ui::ListBox::current_row_changed, this, [this](int) { row_fetched(); });
    connect(list(), &ui::ListBox::row_activated, this, [this](int) { row_fetched(); });

    // The tabs: everything the frame built goes on "SORGU".
    auto* outer = static_cast<QBoxLayout*>(layout());
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("TABS"));
    auto* query_page = new QWidget(tabs);
    // The existing layout has to move to the query page before the tabs are added to outer. In the
    // reverse order the tab widget would be among the things moved into its own page.
    ui::move_layout_into(query_page, outer);
    static_cast<QBoxLayout*>(query_page->layout())->insertWidget(1, normal_lengths_box(query_page, lists));
    tabs->addTab(query_page, QStringLiteral("SORGU"));
    tabs->addTab(build_panel(lists), QStringLiteral("YAZI"));
    outer->addWidget(tabs);

    // Needs build_panel() to have run: show_panel() writes through the entry pointers, and the
    // line edits among them have no value before that.
    panel_ = default_letter_panel(context.state, lookups_, today);
    show_panel();
  }

  void after_start() { show_count(); }

 private:
  // Static because it is called for the base class's constructor argument, when no member of this
  // class exists yet.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    o.own_procedure = QStringLiteral("fiht");
    o.selector_searches = false;
    return o;
  }

  void show_count() {
    if (search_) search_->setText(QString::number(list()->list()->rowCount()));
  }

  // The rows of the list as the panel reads them.
  PanelRow panel_row(const db::Record& r) {
    // Length and end date come from the listed data kept by in_, the rest from the record itself.
    // The braces fill PanelRow by position, and neighbours share types (three strings, two dates,
    // three ints), so a swapped pair would still compile.
    const schema::Fiht f = schema::Fiht::from(r);
    const FihtListed& l = in_->listed_of(r);
    return {f.SIC_NUM, f.AD_SOY, f.HIZ_ADI, l.SURE, f.BAS_TAR, l.BIT_TAR, int(f.YIL), int(f.AY), int(f.GUN)};
  }

  // Without a selected row only the count changes and the panel keeps its content. Otherwise the
  // shown rows are all passed on, because the period table and the latest dates are picked from
  // them. take_panel() comes first so that typed fields which the load leaves alone survive
  // show_panel().
  void row_fetched() {
    show_count();
    const db::Record* r = selected();
    if (!r) return;
    std::vector<PanelRow> rows;
    for (const db::Record& x : person::shown_rows(*this)) rows.push_back(panel_row(x));
    take_panel();
    load_letter_panel(panel_, context().state, lookups_, panel_row(*r), rows);
    show_panel();
  }

  QWidget* build_panel(const frame::CodeLists* lists) {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    TwoSides g{grid, page};
    auto add = [&g](const char* label, QWidget* w) { g.add(label, w); };
    number_ = new QComboBox(page);
    number_->setObjectName(QStringLiteral("ESAYI"));
    number_->setEditable(true);
    if (lists)
      for (int i = 0; i < lists->YAZSAYQ.size(); ++i) number_->addItem(lists->YAZSAYQ.text(i, QStringLiteral("MANA")));
    // Choosing an entry first puts its raw text in the edit field; show_panel() then replaces it
    // with the number built from that prefix. Other typed fields are taken beforehand, or the
    // refresh would restore their older values.
    connect(number_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
      take_panel();
      choose_number_prefix(panel_, lookups_, number_->itemText(i));
      show_panel();
    });
    add("Sayı", number_);
    subject_ = line(page, "EKONU", 50);
    add("Konu", subject_);
    reference_ = line(page, "ILGI", 100);
    add("İlgi", reference_);
    addressee1_ = line(page, "NER1", 100);
    add("", addressee1_);
    addressee2_ = line(page, "NER2", 100);
    add("", addressee2_);
    sic_ = line(page, "PSIC_NUM", 8);
    add("Sicil No", sic_);
    name_ = line(page, "PADSOY", 40);
    add("Ad - Soyad", name_);
    unit_ = line(page, "PHIZ_ADI", 60);
    add("Bölümü", unit_);
    title_ = line(page, "PUNV_ADI", 50);
    add("Unvanı", title_);
    title_date_ = line(page, "PUNV_TAR", 10);
    title_date_->setToolTip(QStringLiteral("( fpkad:unv_tar ..)"));
    add("Göreve Baş. Tarihi", title_date_);
    tc_ = line(page, "PTC_NUM", 30);
    add("TC Num", tc_);
    period_ = line(page, "PSURE", 70);
    add("Süre (Yıl -Ay -Gün).....", period_);
    start_ = line(page, "PBAS_TAR", 10);
    add("Başlama  Tarihi", start_);
    end_ = line(page, "PBIT_TAR", 10);
    add("Bitiş Tarihi", end_);
    extension_ = line(page, "PUZAT", 70);
    add("Uzatma süresi", extension_);
    body1_ = line(page, "TXT1", 254);
    add("", body1_);
    body2_ = line(page, "TXT2", 254);
    add("", body2_);
    // Finishing the extension text rewrites both body lines, so wording typed there earlier is
    // replaced. setText() in show_panel() does not emit editingFinished, so the handler does not
    // call itself.
    connect(extension_, &QLineEdit::editingFinished, this, [this] {
      take_panel();
      set_extension_texts(panel_);
      show_panel();
    });

    // From here add() fills the right-hand columns, starting at row 0 again; the lambda holds g by
    // reference and sees the change.
    g.side = 1;
    profile_ = new QComboBox(page);
    profile_->setObjectName(QStringLiteral("KULLANICI"));
    if (lists)
      for (int i = 0; i < lists->KULPRFQ.size(); ++i)
        profile_->addItem(lists->KULPRFQ.text(i, QStringLiteral("MANA")), lists->KULPRFQ.value(i, QStringLiteral("KOD")));
    // The profile's code travels as item data. A failed read is reported, and the panel is shown
    // again either way, with whatever choose_profile() left in it.
    connect(profile_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
      take_panel();
      const int st = choose_profile(panel_, context().db, lookups_, profile_->itemData(i).toInt(), profile_->itemText(i));
      if (st != db::status::ok) ui::message(db::error_message(st));
      show_panel();
    });
    add("Kullanıcı", profile_);
    add_initials(g, QStringLiteral("PAD%1"), QStringLiteral("PUN%1"), lists, initials_name_, initials_title_);
    approver_ = officials(page, QStringLiteral("OAD"), lists);
    approver_title_ = line(page, "OUNVAN", 50);
    connect(approver_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
      // The approver stays chosen for the rest of the session.
      context().state.POL_ADI = approver_->itemText(i);
      // The session keeps the whole title, while the field beside it shows at most 50 characters.
      // A name that is merely typed does not reach the session state.
      context().state.POL_UNV = approver_->itemData(i).toString();
      approver_title_->setText(context().state.POL_UNV);
    });
    add("Onay", in_a_row(page, approver_, 1, approver_title_, 1));
    rector_ = new QCheckBox(page);
    rector_->setObjectName(QStringLiteral("REKTORA"));
    rector_text_ = line(page, "REKTORA_TXT", 30);
    add("", in_a_row(page, rector_, 0, rector_text_, 1));
    initials_date_ = line(page, "PARAF_TAR", 15);
    add("Paraf tarihi", initials_date_);
    auto* write = make_button(QStringLiteral("BWORD"), QStringLiteral("Word"));
    write->setToolTip(QStringLiteral("Uzatma yazısı"));
    connect(write, &QPushButton::clicked, this, [this] { browse_letter(); });
    // The left side has 17 rows and the right side 10, so g.row is 17 and the button lands below
    // both.
    grid->addWidget(write, g.row, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 1);
    return page;
  }

  void show_panel() {
    number_->setEditText(panel_.number);
    subject_->setText(panel_.subject);
    reference_->setText(panel_.reference);
    addressee1_->setText(panel_.addressee1);
    addressee2_->setText(panel_.addressee2);
    sic_->setText(QString::number(panel_.sic_num));
    name_->setText(panel_.name);
    unit_->setText(panel_.unit);
    title_->setText(panel_.title);
    title_date_->setText(panel_.title_date);
    tc_->setText(panel_.tc_number);
    period_->setText(panel_.period);
    start_->setText(panel_.start);
    end_->setText(panel_.end);
    extension_->setText(panel_.extension);
    body1_->setText(panel_.body1);
    body2_->setText(panel_.body2);
    // A code that is not in the list gives -1, and the combo box then keeps its present choice.
    const int p = profile_->findData(panel_.profile_code);
    if (p >= 0) profile_->setCurrentIndex(p);
    for (int k = 1; k <= 6; ++k) {
      initials_name_[k]->setEditText(panel_.initials_name[k]);
      initials_title_[k]->setText(panel_.initials_title[k]);
    }
    approver_->setEditText(panel_.approver_name);
    approver_title_->setText(panel_.approver_title);
    rector_->setChecked(panel_.for_rector);
    rector_text_->setText(panel_.rector_text);
    initials_date_->setText(panel_.initials_date);
  }

  // Reads back what the user may edit. The registry number, profile code and name, and period
  // table are not taken, so a number typed into the Sicil No field is replaced by panel_.sic_num
  // at the next show_panel().
  void take_panel() {
    panel_.number = number_->currentText();
    panel_.subject = subject_->text();
    panel_.reference = reference_->text();
    panel_.addressee1 = addressee1_->text();
    panel_.addressee2 = addressee2_->text();
    panel_.name = name_->text();
    panel_.unit = unit_->text();
    panel_.title = title_->text();
    panel_.title_date = title_date_->text();
    panel_.tc_number = tc_->text();
    panel_.period = period_->text();
    panel_.start = start_->text();
    panel_.end = end_->text();
    panel_.extension = extension_->text();
    panel_.body1 = body1_->text();
    panel_.body2 = body2_->text();
    for (int k = 1; k <= 6; ++k) {
      panel_.initials_name[k] = initials_name_[k]->currentText();
      panel_.initials_title[k] = initials_title_[k]->text();
    }
    panel_.approver_name = approver_->currentText();
    panel_.approver_title = approver_title_->text();
    panel_.for_rector = rector_->isChecked();
    panel_.rector_text = rector_text_->text();
    panel_.initials_date = initials_date_->text();
  }

  void browse_letter() {
    take_panel();
    const letter::Result r =
        letter::make_letter(context().state.template_folder, ihtisas_fill(panel_, lookups_), ihtisas_file_name(panel_));
    if (!r.ok()) ui::message(r.error);
  }

  void decorate(frame::RegisterForm& form) {
    const frame::CodeLists* lists = context().state.code_lists.get();
    auto* box = new QWidget(&form);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // Shared because the handlers below and form_letter_ use it after this function has returned.
    auto w = std::make_shared<FormLetterWidgets>();
    TwoSides g{grid, box};
    auto add = [&g](const char* label, QWidget* x) { g.add(label, x); };
    w->number = line(box, "TSAYI", 50);
    add("Sayı", w->number);
    w->date = line(box, "TTARIH", 10);
    w->year = new QSpinBox(box);
    w->year->setObjectName(QStringLiteral("TYIL"));
    w->year->setRange(0, 9999);
    add("Evrak Tarihi", in_a_row(box, w->date, 1, w->year, 0));
    w->subject = line(box, "TKONU", 50);
    add("Konu", w->subject);
    w->heading = line(box, "TBASLIK", 50);
    add("Başlık", w->heading);
    w->city = line(box, "TSEHIR", 50);
    add("", w->city);
    w->reference = line(box, "TILGI", 100);
    add("İlgi", w->reference);
    w->unit = line(box, "TBIRIM", 60);
    add("Birimi", w->unit);
    w->title = line(box, "TUNVAN", 50);
    add("Unvanı", w->title);
    w->text1 = line(box, "TMETIN", 1000);
    add("Açıklama", w->text1);
    w->text2 = line(box, "TMETIN2", 1000);
    add("", w->text2);
    g.side = 1;
    w->approver = officials(box, QStringLiteral("TOAD"), lists);
    w->approver_title = line(box, "TOUNVAN", 30);
    connect(w->approver, qOverload<int>(&QComboBox::activated), box,
            [w](int i) { w->approver_title->setText(w->approver->itemData(i).toString().left(30)); });
    add("Onay", in_a_row(box, w->approver, 1, w->approver_title, 1));
    add_initials(g, QStringLiteral("TPAD%1"), QStringLiteral("TPUN%1"), lists, w->initials_name, w->initials_title);
    w->end_date = line(box, "TBITIS", 10);
    w->end_date->setReadOnly(true);
    add("Bitiş Tarihi", w->end_date);
    // Placed directly instead of through add(), so the side's row counter does not move: eight
    // rows are filled and the note takes row 8, under the end date.
    grid->addWidget(new QLabel(QStringLiteral("< ---  Tarihi kontrol ediniz...."), box), g.rows[1], 3);
    auto* write = new QPushButton(box);
    write->setObjectName(QStringLiteral("BTIS"));
    write->setToolTip(QStringLiteral("Yazı"));
    write->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    // Ten rows on the left put the button in row 10. The increment makes g.row 11, which the next
    // line uses as row span, so the list of lengths covers rows 0 to 10.
    grid->addWidget(write, g.row++, 1, Qt::AlignLeft);
    grid->addWidget(normal_lengths_box(box, lists), 0, 4, g.row, 1);
    person::add_to_form(form, box);

    // A new row has no person yet, so title, unit and end date start empty; title and unit are
    // filled once a registry number is entered.
    const bool changing = !form.adding();
    const schema::Fiht f = schema::Fiht::from(form.row());
    FormLetter letter = default_form_letter(QDate::currentDate(), changing,
                                            changing ? lookups_.person_duty_title_name(f.SIC_NUM) : QString(), f.AD_SOY);
    if (changing) {
      const auto [department, unit] = duty_department(f.SIC_NUM);
      letter.unit = unit;
      // The field gets the department from the person's cadre, replacing the text the form opened
      // with; it becomes empty when duty_department() finds no active cadre.
      if (auto* e = qobject_cast<QLineEdit*>(form.field(QStringLiteral("HIZ_ADI")))) e->setText(department);
      letter.end_date = service::dmy(specialisation_end(f.BAS_TAR, int(f.YIL), int(f.AY), int(f.GUN)));
    }
    w->show(letter);
    form_letter_ = w;

    // Becomes null when the form is destroyed, which the handlers test before using it.
    QPointer<frame::RegisterForm> at(&form);
    if (auto* number = form.field(QStringLiteral("SIC_NUM"))) {
      // take_values() has to succeed before edit_row() is read; if it fails, name, department,
      // title and unit stay as they were.
      auto accepted = [this, at, w] {
        if (!at || !at->take_values()) return;
        const qint64 n = at->edit_row().value(QStringLiteral("SIC_NUM")).toLongLong();
        const auto [department, unit] = duty_department(n);
        if (auto* e = qobject_cast<QLineEdit*>(at->field(QStringLiteral("AD_SOY")))) e->setText(lookups_.person_full_name(n));
        if (auto* e = qobject_cast<QLineEdit*>(at->field(QStringLiteral("HIZ_ADI")))) e->setText(department);
        w->title->setText(lookups_.person_duty_title_name(n));
        w->unit->setText(unit);
      };
      // The number field may be a line edit or an editable combo box; with another kind of widget
      // these fields are not filled automatically.
      if (auto* e = qobject_cast<QLineEdit*>(number)) connect(e, &QLineEdit::editingFinished, box, accepted);
      else if (auto* c = qobject_cast<QComboBox*>(number); c && c->lineEdit())
        connect(c->lineEdit(), &QLineEdit::editingFinished, box, accepted);
    }
    connect(write, &QPushButton::clicked, box, [this, at, w] {
      if (!at || !at->take_values()) return;
      // The person, start and length come from the row being edited, so the letter follows the
      // form's current entries and not the row it was opened with.
      const schema::Fiht row = schema::Fiht::from(at->edit_row());
      FormLetter l = w->take();
      l.sic_num = row.SIC_NUM;
      l.name = row.AD_SOY;
      l.start = row.BAS_TAR;
      l.years = int(row.YIL);
      l.months = int(row.AY);
      l.days = int(row.GUN);
      const letter::Result r = letter::make_letter(context().state.template_folder, tis_fill(l, lookups_), tis_file_name(l));
      if (!r.ok()) ui::message(r.error);
    });
  }

  // The third level of the person's duty unit, and main unit + " " + that name; empty outside active staff.
  std::pair<QString, QString> duty_department(qint64 sic_num) {
    const frame::PersonCadre c = lookups_.load_person_cadre(sic_num);
    // A source other than 1 gives two empty strings. For main unit "A" and department "B" the
    // result is "B" and "A B".
    if (c.source != 1) return {};
    const frame::UnitNames u =
        lookups_.unit_name_path_simple(int(c.cadre.GOR_ANA), int(c.cadre.GOR_ALT), int(c.cadre.GOR_ABD));
    return {u.department.trimmed(), u.main.trimmed() + QLatin1Char(' ') + u.department.trimmed()};
  }

  std::shared_ptr<FihtInput> in_;
  frame::Lookups lookups_;
  LetterPanel panel_;
  std::shared_ptr<FormLetterWidgets> form_letter_;
  QSpinBox *year_ = nullptr, *month_ = nullptr;
  QCheckBox* ending_ = nullptr;
  QPushButton* search_ = nullptr;
  QComboBox *number_ = nullptr, *profile_ = nullptr, *approver_ = nullptr;
  QLineEdit *subject_, *reference_, *addressee1_, *addressee2_, *sic_, *name_, *unit_, *title_, *title_date_, *tc_,
      *period_, *start_, *end_, *extension_, *body1_, *body2_, *approver_title_, *rector_text_, *initials_date_;
  QCheckBox* rector_ = nullptr;
  std::array<QComboBox*, 7> initials_name_{};
  std::array<QLineEdit*, 7> initials_title_{};
};

}  // namespace

// The order matters: start() receives the person, after_start() then puts the row count on the
// button, and exec() blocks until the screen closes. The screen lives on the stack and keeps using
// context, which must outlast this call.
void fiht(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<FihtInput>(context.db, context.state);
  FihtScreen s(in, context);
  s.start(sic_num);
  s.after_start();
  s.exec();
}

}  // namespace registers
