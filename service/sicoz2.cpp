/*
 * Builds the entry form for a person's service periods, and the rules that run when such a row is
 * written. add_edit_form fills a register declaration with fields and callbacks; opening the form
 * creates an EditForm, which adds the extra controls and reacts to the number, reason, title and
 * dates typed. The form and the write callbacks share one FormState: the form sets the mode and
 * the transfer tick, before_write stamps the row and draws its number, write_hook then decides
 * whether the wrapped hook runs, and after_write shows the notices collected. The free functions
 * at the end look up cadre titles and the latest row.
 */
#include "service/sicoz2.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/session_values.h"
#include "person/person_register.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "service/sicoz.h"
#include "service/sicoz_row.h"

namespace service {

namespace {

const QString hint_on_open = QStringLiteral(
    "Yeni kayıt ve düzeltme durumunda kaydın hitapa aktarılmasını istiyorsanız <Hitapa Aktarılsın> kutucuğunu "
    "işaretlemeyi unutmayınız !!!");
const QString start_required = QStringLiteral("Bu sebep kodunda başlama tarihi zorunludur..");
const QString end_required = QStringLiteral("Bu sebep kodunda bitiş tarihi zorunludur..");
const QColor silver(0xC0, 0xC0, 0xC0);

// What one opening of the form keeps beside the row.
struct FormState {
  // Set by EditForm when it opens; before_write reads it to decide whether the row needs a new
  // SATNUM.
  bool adding = true;
  // Follows the transfer tick box. When false, adds and changes are written without running the
  // wrapped write hook.
  bool outbox = true;
  // Set by the open EditForm and emptied by its destructor, so test it before calling.
  std::function<void()> next_row;
  // Zero means the number was drawn. before_write sets it and write_hook returns it, which is how
  // a failed draw stops an add.
  int sequence_failure = 0;
  QStringList notices;  // shown once the row is committed
};

// Null when the form has no such field or its widget is not a line edit, so the result is tested
// wherever a field may be absent.
QLineEdit* entry(frame::RegisterForm& f, const char* column) {
  return qobject_cast<QLineEdit*>(f.field(QString::fromLatin1(column)));
}
QComboBox* combo(frame::RegisterForm& f, const char* column) {
  return qobject_cast<QComboBox*>(f.field(QString::fromLatin1(column)));
}
// The colour goes on any widget, but read-only applies to line edits alone. Each call sets both,
// so a later call with false opens the entry again.
void set_ground(QWidget* w, const QColor& c, bool read_only) {
  if (!w) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(read_only);
}
// The two dates by the marker: the date that counts white, the other silver.
void mark_dates(frame::RegisterForm& f, int ttar) {
  // Any marker other than 1 or 2 leaves both dates as they are. The silver date can still be typed
  // in while adding, but is read-only on a change.
  if (ttar == 1) {
    set_ground(entry(f, "BAS_TAR"), Qt::white, false);
    set_ground(entry(f, "BIT_TAR"), silver, !f.adding());
  } else if (ttar == 2) {
    set_ground(entry(f, "BAS_TAR"), silver, !f.adding());
    set_ground(entry(f, "BIT_TAR"), Qt::white, false);
  }
}

// The form's own controls and their rules.
class EditForm : public QObject {
 public:
  EditForm(frame::RegisterForm& form, const frame::LoginState& state, std::shared_ptr<FormState> fs)
      : QObject(&form), form_(form), state_(state), fs_(std::move(fs)) {
    // Used for all four lists when the login state carries no code lists, so the list pointers are
    // never null. It is static because the pointers outlive this constructor.
    static const frame::CodeList none;
    const frame::CodeLists* lists = state.code_lists.get();
    all_reasons_ = lists ? &lists->HICTUMQ : &none;
    academic_ = lists ? &lists->HICAKDQ : &none;
    administrative_ = lists ? &lists->HICIDAQ : &none;
    titles_ = lists ? &lists->UNVTUMQ : &none;
    // Comes after the list pointers are set, since build fills both combos from them, and before
    // the row is shown, since the labels and tick boxes must exist by then.
    build();
    fs_->adding = form.adding();
    // The declaration keeps one FormState across openings, so what the previous opening left in it
    // is reset here.
    fs_->outbox = true;
    fs_->sequence_failure = 0;
    fs_->next_row = [this] { next_row(); };
    fs_->notices.clear();
    if (form.adding()) start_from_list();
    else open_change();
    show_hints(hint_on_open, hint_on_open, hint_on_open);
    // The three labels hold at most 80 characters each, so the whole sentence is given once as a
    // message too.
    ui::message(hint_on_open);
  }

  // FormState is held by the declaration's callbacks and can outlive the form. Without this,
  // next_after_add could call into a destroyed object.
  ~EditForm() override { fs_->next_row = {}; }

  // After an add: an empty form for the same person's next row.
  void next_row() {
    show_hints({}, {}, {});
    // The reason of the row just added may have left one date silver; the next row has no reason
    // yet, so neither date is marked.
    set_ground(entry(form_, "BAS_TAR"), Qt::white, false);
    set_ground(entry(form_, "BIT_TAR"), Qt::white, false);
  }

 private:
  void build() {
    auto* panel = new QWidget(&form_);
    auto* box = new QVBoxLayout(panel);
    box->setContentsMargins(0, 0, 0, 0);
    auto* person = new QHBoxLayout;
    name_ = label("ADSOY", panel);
    title_name_ = label("KADUNV_ADI", panel);
    title_gen_ = label("KADUNV_GEN", panel);
    title_code_ = label("KADUNV_KOD", panel);
    person->addWidget(name_, 2);
    person->addWidget(new QLabel(QStringLiteral("Kadro:"), panel));
    person->addWidget(title_name_, 2);
    person->addWidget(title_gen_);
    person->addWidget(title_code_);
    box->addLayout(person);
    start_hint_ = label("BAS_IPUCU", panel);
    end_hint_ = label("BIT_IPUCU", panel);
    group_hint_ = label("GRUP_IPUCU", panel);
    for (QLabel* l : {start_hint_, end_hint_, group_hint_}) box->addWidget(l);
    auto* ticks = new QHBoxLayout;
    prefill_ = new QCheckBox(QStringLiteral(" Girilen sicil numaradaki personelin son sicil kaydını getir.."), panel);
    prefill_->setObjectName(QStringLiteral("SONKAYIT"));
    prefill_->setChecked(true);
    outbox_ = new QCheckBox(QStringLiteral(" Hitapa aktarılsın"), panel);
    outbox_->setObjectName(QStringLiteral("HITAP"));
    outbox_->setChecked(true);
    ticks->addWidget(prefill_);
    ticks->addWidget(outbox_);
    auto* order = new QPushButton(QStringLiteral("Unvan sırası"), panel);
    order->setObjectName(QStringLiteral("BUNVSIRA"));
    order->setAutoDefault(false);
    ticks->addWidget(order);
    auto* clear = new QPushButton(QStringLiteral("İptal"), panel);
    clear->setObjectName(QStringLiteral("BIPTAL"));
    clear->setAutoDefault(false);
    ticks->addWidget(clear);
    box->addLayout(ticks);
    box->addWidget(new QLabel(QStringLiteral(" Bilgi girişinde \" işaretini kullanmayınız ..  Görevi ve Çalıştığı yer "
                                             "kısmını boş geçmeyin.."),
                              panel));
    box->addWidget(new QLabel(QStringLiteral("** Yeni kayıt girişinde personelin en son kaydından yararlanılmaktadır.."), panel));
    person::add_to_form(form_, panel);
    join_rows();
    // Enter accepts the entry it is pressed in (a number, a code, a date), never the whole row.
    if (auto* ok = form_.findChild<QPushButton*>(QStringLiteral("BKABUL"))) {
      ok->setDefault(false);
      ok->setAutoDefault(false);
    }

    fill_titles(false);
    fill_reasons(all_reasons_);
    // 18 digits always fit a qint64, whose largest value has 19.
    if (auto* h = entry(form_, "HKAY_NUM"))  // a whole number: longer ones would wrap
      h->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,18}")), h));

    // Connected after the box was ticked above, so the first tick does not pass through here; the
    // constructor sets the flag itself.
    connect(outbox_, &QCheckBox::toggled, this, [this](bool on) { fs_->outbox = on; });
    connect(prefill_, &QCheckBox::toggled, this, [this] {
      if (form_.adding() && sic_num() != 0) prefill();
    });
    // Each press flips between the order of the code list and ascending title code.
    connect(order, &QPushButton::clicked, this, [this] { fill_titles(by_code_ = !by_code_); });
    connect(clear, &QPushButton::clicked, this, [this] { erase(); });
    if (auto* e = entry(form_, "SIC_NUM")) connect(e, &QLineEdit::editingFinished, this, [this] { number_accepted(); });
    if (auto* e = entry(form_, "XSEB_KOD")) connect(e, &QLineEdit::editingFinished, this, [this] { code_typed(); });
    if (auto* e = entry(form_, "UNV_KOD")) connect(e, &QLineEdit::editingFinished, this, [this] { title_code_typed(); });
    if (auto* e = entry(form_, "BAS_TAR")) connect(e, &QLineEdit::editingFinished, this, [this] { copy_date("BAS_TAR", "BIT_TAR"); });
    if (auto* e = entry(form_, "BIT_TAR")) connect(e, &QLineEdit::editingFinished, this, [this] { copy_date("BIT_TAR", "BAS_TAR"); });
    // The item index alone would not tell a user's choice from a refill, so filling_ keeps the
    // handler quiet while the form itself sets the combo.
    if (auto* c = combo(form_, "XSEBEP"))
      connect(c, &QComboBox::activated, this, [this](int i) { if (!filling_ && i >= 0) reason_chosen(i); });
    if (auto* c = combo(form_, "UNV_ADI"))
      connect(c, &QComboBox::activated, this, [this](int i) { if (!filling_ && i >= 0) title_chosen(i); });
  }
  // The degree, step and indicator of one track share a line, as on the paper form.
  void join_rows() {
    auto* layout = form_.layout() ? form_.layout()->findChild<QFormLayout*>() : nullptr;
    if (!layout) return;
    const std::pair<const char*, std::vector<const char*>> groups[] = {
        {"Unvan genel kod - sınıfı", {"UNV_KOD", "SIN_ADI"}},
        {"Sebep kodu - TTAR", {"XSEB_KOD", "TTAR"}},
        {"Başlama - Bitiş Tarihi", {"BAS_TAR", "BIT_TAR"}},
        {"EME Der-Kad-Gösterge", {"EME_DER", "EME_KAD", "EME_GOS"}},
        {"Görev Aylığı", {"GOR_DER", "GOR_KAD"}},
        {"KAZ Der-Kad-Gösterge", {"KAZ_DER", "KAZ_KAD", "KHA_GOS"}},
    };
    // For each group, the fields are taken out of their own rows and put side by side in one row,
    // at the place of the first field found. Fields the form lacks are skipped.
    for (const auto& [prompt, columns] : groups) {
      int at = -1;
      auto* line = new QHBoxLayout;
      for (const char* c : columns) {
        QWidget* w = form_.field(QString::fromLatin1(c));
        int row = -1;
        QFormLayout::ItemRole role;
        if (!w) continue;
        // Asked afresh for each field because every takeRow moves the later rows up. If BAS_TAR is
        // row 7 and BIT_TAR row 8, taking the first makes the second row 7, and the joined line
        // goes in at 7.
        layout->getWidgetPosition(w, &row, &role);
        if (row < 0) continue;
        QFormLayout::TakeRowResult taken = layout->takeRow(row);
        // takeRow hands over ownership of the row's items. The old prompt is deleted with its item
        // because the group prompt replaces it.
        if (taken.labelItem) {
          delete taken.labelItem->widget();
          delete taken.labelItem;
        }
        delete taken.fieldItem;  // the widget itself moves
        if (at < 0) at = row;
        line->addWidget(w, 1);
      }
      // The prompts hold Turkish letters, so they are read as UTF-8, unlike the plain column
      // names.
      if (at >= 0) layout->insertRow(at, QString::fromUtf8(prompt), line);
      else delete line;
    }
  }

  static QLabel* label(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  }

  qint64 sic_num() { return entry(form_, "SIC_NUM") ? entry(form_, "SIC_NUM")->text().trimmed().toLongLong() : 0; }

  void show_hints(const QString& start, const QString& end, const QString& group) {
    start_hint_->setText(start.left(80));
    end_hint_->setText(end.left(80));
    group_hint_->setText(group.left(80));
  }

  // The form's values and the row agree before a part of the row is replaced.
  void sync() {
    const bool was = filling_;
    filling_ = true;
    form_.take_values();
    filling_ = was;
  }
  void show() {
    // The earlier value is put back instead of false, so a call made while filling_ is already set
    // does not end the outer guard early.
    const bool was = filling_;
    filling_ = true;
    form_.show_values();
    filling_ = was;
  }

  // Swaps the reasons offered and keeps the text already in the entry. reasons_ must change
  // together with the combo, because reason_chosen uses the item data as a position in that list.
  void fill_reasons(const frame::CodeList* list) {
    QComboBox* c = combo(form_, "XSEBEP");
    if (!c) return;
    reasons_ = list;
    const QString text = c->currentText();
    filling_ = true;
    c->clear();
    for (int i = 0; i < list->size(); ++i) c->addItem(list->text(i, QStringLiteral("MANA")), i);
    // Qt selects the first item added to an empty combo. Clearing the selection and restoring the
    // text keeps a reason from appearing that nobody chose.
    c->setCurrentIndex(-1);
    c->setEditText(text);
    filling_ = false;
  }
  void fill_titles(bool by_code) {
    QComboBox* c = combo(form_, "UNV_ADI");
    if (!c) return;
    filling_ = true;
    fill_title_choices(c, *titles_, by_code);
    filling_ = false;
  }

  // A new row starts from the last row the browse lists (a new HITAP number).
  void start_from_list() {
    // The rows come from the browse that owns the form. With another parent, or an empty browse,
    // the row keeps what the form gave it and only the user and date are set.
    auto* screen = qobject_cast<frame::RegisterScreen*>(form_.parentWidget());
    const std::vector<db::Record> rows = screen ? person::shown_rows(*screen) : std::vector<db::Record>{};
    db::Record& r = form_.edit_row();
    if (!rows.empty()) {
      r = rows.back();
      r.set(QStringLiteral("PROG"), QString());
      // Reason, its text and the marker belong to the old period, so the user has to give them for
      // the new one.
      r.set(QStringLiteral("XSEB_KOD"), 0);
      r.set(QStringLiteral("XSEBEP"), QString());
      r.set(QStringLiteral("TTAR"), 0);
      r.set(QStringLiteral("HKAY_NUM"), 0);
    }
    r.set(QStringLiteral("USRNAME"), state_.UAD);
    r.set(QStringLiteral("KAY_TAR"), QDate::currentDate());
    show();
    lookup_person(r.value(QStringLiteral("SIC_NUM")).toLongLong());
    if (auto* e = entry(form_, "SIC_NUM")) e->setFocus();
  }

  void open_change() {
    const db::Record& r = form_.row();
    lookup_person(r.value(QStringLiteral("SIC_NUM")).toLongLong());
    // A change stays with its person: the number is locked, and number_accepted also returns at
    // once when not adding.
    set_ground(entry(form_, "SIC_NUM"), silver, true);
    mark_dates(form_, int(r.value(QStringLiteral("TTAR")).toLongLong()));
    if (auto* c = combo(form_, "UNV_ADI")) c->setFocus();
  }

  // Refreshes the name and cadre labels for one person and returns the title, from which
  // number_accepted picks the reason list. Number 0 blanks the labels.
  CadreTitle lookup_person(qint64 n) {
    db::Database& db = form_.logic().db();
    name_->setText(n ? person::load_person_columns(db, n).full_name() : QString());
    const CadreTitle t = cadre_title(db, state_, n);
    title_name_->setText(t.name);
    title_gen_->setText(t.gen_code ? QString::number(qint64(t.gen_code)) : QString());
    title_code_->setText(t.code ? QString::number(t.code) : QString());
    return t;
  }

  // Runs when the number entry is left or Enter is pressed. A new number refreshes the person's
  // labels, may narrow the reasons, and loads the latest row if the box is ticked.
  void number_accepted() {
    if (!form_.adding()) return;
    const qint64 n = sic_num();
    // Leaving the entry unchanged accepts nothing new (the focus moves on after a reason).
    if (n == accepted_) return;
    // Stored before the lookups, so leaving the entry again with the same number does not
    // overwrite what has been typed since.
    accepted_ = n;
    const CadreTitle t = lookup_person(n);
    switch (reason_list_for_title(t.code)) {
      case ReasonList::academic: fill_reasons(academic_); break;
      case ReasonList::administrative: fill_reasons(administrative_); break;
      case ReasonList::keep: break;
    }
    if (prefill_->isChecked()) prefill();
  }

  // The person's latest row; without one the form starts empty, never from another person's row.
  void prefill() {
    const qint64 n = sic_num();
    // Built from an empty record and assigned whole, so values typed for an earlier number do not
    // stay in the form.
    db::Record r(*form_.row().def);
    if (!latest_service_row(form_.logic().db(), n, r)) r = db::Record(*form_.row().def);
    // Set after the lookup because an empty record has lost the number.
    r.set(QStringLiteral("SIC_NUM"), n);
    r.set(QStringLiteral("USRNAME"), state_.UAD);
    r.set(QStringLiteral("KAY_TAR"), QDate::currentDate());
    form_.edit_row() = r;
    show();
  }

  void erase() {
    form_.edit_row() = db::Record(*form_.row().def);
    // sic_num gives 0 for an empty entry, so -1 differs from it and the next number left there is
    // accepted, even the same one as before.
    accepted_ = -1;
    show();
    show_hints({}, {}, {});
    if (auto* e = entry(form_, "SIC_NUM")) e->setFocus();
  }

  void set_entry(const char* column, const QString& text) {
    if (auto* e = entry(form_, column)) e->setText(text);
  }

  // Handles a reason picked from the combo. On an add it writes the code, empties both dates and
  // marks the one the reason requires.
  void reason_chosen(int i) {
    QComboBox* c = combo(form_, "XSEBEP");
    const int at = c->itemData(i).toInt();
    show_hints({}, {}, {});
    set_entry("TTAR", QString());
    if (!form_.adding()) return;  // a change keeps its code and dates; only the text follows
    const frame::CodeList& l = *reasons_;
    set_entry("XSEB_KOD", QString::number(qint64(l.number(at, QStringLiteral("KOD")))));
    // With both dates empty, the first one entered is copied to the other by copy_date.
    set_entry("BAS_TAR", QString());
    set_entry("BIT_TAR", QString());
    if (l.number(at, QStringLiteral("BAS")) == 1) {
      start_hint_->setText(start_required);
      set_entry("TTAR", QStringLiteral("1"));
      mark_dates(form_, 1);
      entry(form_, "BAS_TAR")->setFocus();
    }
    // Tested second, so a reason with both BAS and BIT at 1 ends with TTAR 2, the end date marked
    // and the focus there.
    if (l.number(at, QStringLiteral("BIT")) == 1) {
      end_hint_->setText(end_required);
      start_hint_->clear();
      set_entry("TTAR", QStringLiteral("2"));
      mark_dates(form_, 2);
      entry(form_, "BIT_TAR")->setFocus();
    }
  }

  void code_typed() {
    QLineEdit* code = entry(form_, "XSEB_KOD");
    QComboBox* c = combo(form_, "XSEBEP");
    // The search does not use reasons_, so a typed code is not limited to the list the combo
    // currently offers.
    const frame::ServiceReason r =
        frame::Lookups(form_.logic().db(), state_.code_lists.get()).load_service_reason_code(code->text().toDouble());
    // An unknown code empties the reason text and the hints; the code itself, TTAR and the dates
    // stay as they were.
    if (!r.found) {
      c->setEditText(QString());
      show_hints({}, {}, {});
      return;
    }
    c->setEditText(r.text.left(110));
    group_hint_->setText(staff_group_hint(r));
    if (r.BAS == 1) {
      start_hint_->setText(start_required);
      end_hint_->clear();
      // Only the colour changes here: the silver date stays open for typing, also on a change,
      // unlike in mark_dates.
      set_ground(entry(form_, "BIT_TAR"), silver, false);
      set_entry("TTAR", QStringLiteral("1"));
      entry(form_, "BAS_TAR")->setFocus();
    }
    if (r.BIT == 1) {
      end_hint_->setText(end_required);
      start_hint_->clear();
      set_ground(entry(form_, "BAS_TAR"), silver, false);
      set_entry("TTAR", QStringLiteral("2"));
      entry(form_, "BIT_TAR")->setFocus();
    }
  }

  // Fills an empty partner date and never overwrites one. With both empty, a start of 01.03.2020
  // also becomes the end; correcting the start later leaves that end alone.
  void copy_date(const char* accepted, const char* other) {
    if (!form_.adding()) return;
    QLineEdit* a = entry(form_, accepted);
    QLineEdit* b = entry(form_, other);
    if (a && b && b->text().trimmed().isEmpty()) b->setText(a->text());
  }

  void title_chosen(int i) {
    // The item data is the position in titles_, which differs from the combo position once the
    // titles are sorted by code.
    const int at = combo(form_, "UNV_ADI")->itemData(i).toInt();
    const double gen = titles_->number(at, QStringLiteral("GEN_KOD"));
    // Converted to a whole number first: QString::number on a double keeps six significant digits
    // and would write 1234567 as 1.23457e+06.
    set_entry("UNV_KOD", gen ? QString::number(qint64(gen)) : QString());
    set_entry("SIN_ADI", titles_->text(at, QStringLiteral("SIN_ADI")));
  }

  // The reverse of title_chosen: the general code typed gives the title's name and class.
  void title_code_typed() {
    const double gen = entry(form_, "UNV_KOD")->text().toDouble();
    frame::Lookups l(form_.logic().db(), state_.code_lists.get());
    QComboBox* c = combo(form_, "UNV_ADI");
    filling_ = true;
    c->setCurrentIndex(-1);
    c->setEditText(l.title_name_by_gen_code(gen));
    filling_ = false;
    set_entry("SIN_ADI", l.title_class_by_gen_code(gen));
  }

  frame::RegisterForm& form_;
  // Held by reference, so the login state must outlive the form.
  const frame::LoginState& state_;
  std::shared_ptr<FormState> fs_;
  const frame::CodeList *all_reasons_, *academic_, *administrative_, *titles_, *reasons_ = nullptr;
  QLabel *name_, *title_name_, *title_gen_, *title_code_, *start_hint_, *end_hint_, *group_hint_;
  QCheckBox *prefill_, *outbox_;
  bool filling_ = false, by_code_ = false;
  qint64 accepted_ = -1;  // the registry number last accepted
};

// The order here is the order of the form's rows until join_rows puts some of them on one line.
std::vector<frame::RegisterField> form_fields() {
  using FK = frame::FieldKind;
  auto shown_only = [&](const char* col, const char* prompt) {
    frame::RegisterField r = frame::register_field(col, prompt);
    r.read_only = true;
    return r;
  };
  auto drop = [&](const char* col, const char* prompt) {
    frame::RegisterField r = frame::register_field(col, prompt, 0, FK::Choice);
    r.editable = true;  // the column takes the text; the entries are filled by the form
    r.choices = [] { return std::vector<frame::Choice>{}; };
    return r;
  };
  frame::RegisterField sic = frame::register_field("SIC_NUM", "Sicil No", 7, FK::Number);
  sic.key_locked_on_change = true;
  return {
      shown_only("USRNAME", "Kullanici"),
      sic,
      drop("UNV_ADI", "Görevi"),
      frame::register_field("UNV_KOD", "Unvan genel kod", 7, FK::Number),
      frame::register_field("SIN_ADI", "unvan sinifi", 4),
      frame::register_field("XSEB_KOD", "Sebep kodu", 4, FK::Number),
      drop("XSEBEP", "Sebebi"),
      frame::register_field("BAS_TAR", "Başlama Tarihi", 0, FK::Date),
      frame::register_field("BIT_TAR", "Bitiş Tarihi", 0, FK::Date),
      frame::register_field("TTAR", "TTAR", 4, FK::Number),
      frame::register_field("ONC_YER", "Çalıştığı Yer", 45),
      frame::register_field("KAD_DER", "Kadro Derecesi", 2, FK::Number),
      frame::register_field("EME_DER", "EME Der", 2, FK::Number),
      frame::register_field("EME_KAD", "EME Kad", 1, FK::Number),
      frame::register_field("EME_GOS", "EME Gösterge", 6, FK::Number),
      frame::register_field("GOR_DER", "Görev Aylığı Der", 2, FK::Number),
      frame::register_field("GOR_KAD", "Görev Aylığı Kad", 1, FK::Number),
      frame::register_field("KAZ_DER", "KAZ Der", 2, FK::Number),
      frame::register_field("KAZ_KAD", "KAZ Kad", 1, FK::Number),
      frame::register_field("KHA_GOS", "KAZ Gösterge", 6, FK::Number),
      frame::register_field("PUA_MAA", "Puan / Maaş", 11),
      frame::register_field("KON_TAR", "Kurum onay tarihi", 0, FK::Date),
      frame::register_field("HKAY_NUM", "Hitap kayıt no", 18, FK::Number),
      shown_only("KAY_TAR", "Kayit tarihi"),
  };
}

}  // namespace

bool approval_recent(const QDate& kon_tar, const QDate& today) {
  // 85 days ago still counts, 86 does not. A missing date fails, and a date after today gives a
  // negative count and passes.
  return kon_tar.isValid() && kon_tar.daysTo(today) < 86;
}

// Goes from the person's cadre row to the title table. No number or no cadre row gives an empty
// result, which leaves the reason list unchanged.
CadreTitle cadre_title(db::Database& db, const frame::LoginState& state, qint64 sic_num) {
  schema::Fpkad p;
  p.SIC_NUM = sic_num;
  if (sic_num == 0 || db.get(p) != db::status::ok) return {};
  schema::Funv u;
  u.UNV_KOD = p.KAD_UNV;
  // The code is returned even without a title record, so the reason list can still be chosen from
  // it.
  if (db.get(u) != db::status::ok) return {int(p.KAD_UNV), 0, {}};
  return {int(u.UNV_KOD), double(u.GEN_KOD), frame::Lookups(db, state.code_lists.get()).title_name(int(u.UNV_KOD))};
}

QString staff_group_hint(const frame::ServiceReason& r) {
  // The case of both flags must come first, or one of the single-group texts would be returned for
  // it.
  if (r.AKD == 1 && r.IDA == 1) return QStringLiteral("Bu sebep kodu akademik ve idari personelde kullanılmaktadır..");
  if (r.AKD == 1) return QStringLiteral("Bu sebep kodu akademik personelde kullanılmaktadır..");
  if (r.IDA == 1) return QStringLiteral("Bu sebep kodu idari personelde kullanılmaktadır..");
  return {};
}

void fill_title_choices(QComboBox* c, const frame::CodeList& titles, bool by_code) {
  std::vector<int> order(size_t(titles.size()));
  for (int i = 0; i < titles.size(); ++i) order[size_t(i)] = i;
  if (by_code)
    std::stable_sort(order.begin(), order.end(), [&titles](int a, int b) {
      return titles.number(a, QStringLiteral("KOD")) < titles.number(b, QStringLiteral("KOD"));
    });
  const QString text = c->currentText();
  c->clear();
  for (int i : order) c->addItem(titles.text(i, QStringLiteral("AD")), i);
  c->setCurrentIndex(-1);
  c->setEditText(text);
}

ReasonList reason_list_for_title(int title) {
  // 1 to 199 give the academic list and 201 upwards the administrative one; 0, 200 and negative
  // codes keep the list now shown.
  if (title > 0 && title < 200) return ReasonList::academic;
  if (title > 200) return ReasonList::administrative;
  return ReasonList::keep;
}

// Leaves the target untouched when it returns false. The row is a start for a new period, so its
// reason, marker and HITAP number are emptied.
bool latest_service_row(db::Database& db, qint64 sic_num, db::Record& into) {
  if (sic_num == 0) return false;
  db::Cursor c = db.select(schema::Sicoz::def(),
                           QStringLiteral("WHERE SIC_NUM = :s ORDER BY BAS_TAR DESC NULLS LAST, SATNUM DESC LIMIT 1"),
                           {{QStringLiteral(":s"), sic_num}});
  db::Record r(schema::Sicoz::def());
  if (c.next(r) != db::status::ok) return false;
  r.set(QStringLiteral("XSEB_KOD"), 0);
  r.set(QStringLiteral("XSEBEP"), QString());
  r.set(QStringLiteral("TTAR"), 0);
  // A new period is a new record of the pension service, never the old one's number.
  r.set(QStringLiteral("HKAY_NUM"), 0);
  into = r;
  return true;
}

// Call this once s.write_hook is set: the hook found there is wrapped, and one assigned later
// would replace the wrapper. The callbacks keep a reference to the login state, which must outlive
// the declaration.
void add_edit_form(frame::RegisterDecl& s, const frame::LoginState& state) {
  auto fs = std::make_shared<FormState>();
  s.fields = form_fields();
  s.form_title = QStringLiteral("   DAHA ÖNCE ÇALIŞILAN YERLER  ( sicoz2 )");
  s.form_title_with_rights = false;
  s.cancel_text = QStringLiteral("Çıkış");
  s.add_right = frame::RightCheck::after_checks;
  s.change_right = frame::RightCheck::after_checks;
  s.focus_after_add = QStringLiteral("BAS_TAR");
  s.add_failure = frame::failure::text_then_code(QStringLiteral("Ekleme hatası ..(sicoz)..."));
  s.change_failure = frame::failure::text_then_code(QStringLiteral("Düzeltme hatası ..(sicoz)..."));
  s.validate = [](db::Database&, const db::Record& row, bool) { return service_row_refusal(schema::Sicoz::from(row)); };
  s.before_write = [fs, &state](db::Database& db, db::Record& row) {
    // Cleared on each attempt, so a notice or failed draw from an earlier try does not affect this
    // one.
    fs->notices.clear();
    fs->sequence_failure = 0;
    schema::Sicoz r = schema::Sicoz::from(row);
    stamp_service_row(r, fs->adding, state.UAD, QDate::currentDate());
    if (fs->adding) {
      // The draw shows its own failure; the add is then taken back in its unit
      // (the stand-in number never stays).
      const frame::ServerNumber n = frame::SICSATNUMBUL(db);
      r.SATNUM = n.ok() ? n.value : -1;
      // A failure that carries no code becomes driver_error, because 0 would read as success in
      // write_hook.
      if (!n.ok()) fs->sequence_failure = n.code ? n.code : db::status::driver_error;
    }
    row = r.record();
  };
  // The number is drawn inside the add's unit; a failed draw takes the add back.
  auto inner = s.write_hook;
  s.write_hook = [fs, inner](db::Database& db, frame::WriteKind kind, const db::Record& as_read,
                             const db::Record& row) -> int {
    // Deletes skip the tick and the approval date, which concern adds and changes, and go straight
    // to the wrapped hook.
    if (kind == frame::WriteKind::remove) return inner ? inner(db, kind, as_read, row) : db::status::ok;
    if (kind == frame::WriteKind::add && fs->sequence_failure != 0) return fs->sequence_failure;
    if (!fs->outbox) return db::status::ok;
    // An old or missing approval date does not refuse the row: ok is returned, the wrapped hook is
    // skipped and the user is told afterwards.
    if (!approval_recent(row.value(QStringLiteral("KON_TAR")).toDate(), QDate::currentDate())) {
      fs->notices << (kind == frame::WriteKind::add ? approval_too_old_on_add : approval_too_old_on_change);
      return db::status::ok;
    }
    return inner ? inner(db, kind, as_read, row) : db::status::ok;
  };
  s.after_write = [fs](frame::Register&, frame::WriteKind, const db::Record&) {
    for (const QString& n : fs->notices) ui::message(n);
    // Emptied once shown, so the next write does not repeat them.
    fs->notices.clear();
  };
  s.next_after_add = [fs](db::Record& row) {
    // Read before the row is replaced. The person stays for the next entry while the other fields
    // start empty.
    const QVariant n = row.value(QStringLiteral("SIC_NUM"));
    row = db::Record(*row.def);
    row.set(QStringLiteral("SIC_NUM"), n);
    if (fs->next_row) fs->next_row();
  };
  s.decorate_form = [fs, &state](frame::RegisterForm& form) {
    // The form is its QObject parent and deletes it, so no pointer is kept here.
    new EditForm(form, state, fs);  // lives with the form
  };
}

}  // namespace service
