// The contract-staff decree register and its form.
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "decrees/fkar.h"
#include "decrees/form_entries.h"
#include "decrees/sozkar.h"
#include "decrees/sozkar_screens.h"
#include "frame/code_lists.h"
#include "person/registry_number.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"

namespace decrees {

namespace {

// Lists the decrees in a register and edits one of them in a form that writes nothing until it is
// accepted. The screen and its register declaration share one SozkarInput: the screen puts the
// person and the scope into it just before a fill, and the load callback reads them from there.
// Adding or opening a row runs ContractDecreeForm, which works on the record SCR(): a handler that
// changes the record first collects the entries with take_values() and afterwards redraws them
// with show_values(). Accepting checks the key and the rights, stores the row in one transaction
// and hands it back to the register through written().
constexpr int group = frame::rights_group::sozkar;

// KAR_NUM is kept as text but listed with a numeric picture, so it is converted here. Blanks
// around it are dropped, " 125 " giving 125, and text that is no number, such as "12/A" or an
// empty string, gives 0.
QVariant number_of_text(const QVariant& v) {
  bool ok = false;
  const double n = v.toString().trimmed().toDouble(&ok);
  return ok ? n : 0.0;
}

}  // namespace

// The callbacks hold `in` by shared pointer, so the input lives as long as the declaration does.
// They read it when they are called, which is why the screen can still change the person after the
// declaration is built.
frame::RegisterDecl sozkar_register_decl(std::shared_ptr<SozkarInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fsokar::def();
  s.title = QStringLiteral(" SÖZLEŞMELİ PERSONEL -> MEMUR KARARNAME LİSTESİ ( 158 - sozkar )");
  s.title_with_rights = false;
  s.rights_group = group;
  // A fill needs a person's number or the choice of all decrees, and at opening neither may have
  // been given yet.
  s.load_on_open = false;
  s.select_last_after_fill = true;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.delete_failure = frame::failure::message_then_table(schema::Fsokar::def());
  s.stamp = false;
  // The form tests the add and change rights at its "Kabul".
  s.add_right_at_button = false;
  s.change_right_at_button = false;
  s.double_click_needs_change_flag = false;
  auto at = [](const char* c) { return person::column_value(schema::Fsokar::def(), c); };
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  auto ana = at("GOR_ANA"), alt = at("GOR_ALT");
  using ui::column;
  auto bare = [](int width, const char* pic) { return column(QString(), width, Qt::AlignRight, QString::fromLatin1(pic)); };
  // Cuts the listed text only; the record behind the row keeps its full value.
  auto cut = [at](const char* c, int n) {
    return [v = at(c), n](const db::Record& r) { return v(r).toString().left(n); };
  };
  s.columns = {
      {column("SİCİL", 6, Qt::AlignRight, QStringLiteral("n6b")), {}, at("SIC_NUM")},
      {column("TC NO", 11), {}, at("TC_NUM")},
      {column("KNUM", 3, Qt::AlignRight, QStringLiteral("n3b")), {}, at("KNUM")},
      {column("", 1), {}, [person](const db::Record& r) { return person(r).mark(); }},
      {column("UNVAN", 14), {}, cut("YKAD", 30)},
      {column("AD", 12), {}, cut("AD", 30)},
      {column("SOYAD", 12), {}, cut("SOY_AD", 20)},
      {bare(3, "n3b"), {}, ana},
      {bare(3, "n3b"), {}, alt},
      {column("GÖREV BIRIMI", 22), {}, [in, ana, alt](const db::Record& r) {
         // The row gives a main unit and a sub-unit, so the third level of the path is passed as
         // 0.
         return in->names.unit_path(ana(r).toInt(), alt(r).toInt(), 0).left(60);
       }},
      {column("KAR. TAR.", 10, Qt::AlignRight, QStringLiteral("d06")), {}, at("KAR_TAR")},
      {column("KAY. TAR.", 10, Qt::AlignRight, QStringLiteral("d06")), {}, at("KAY_TAR")},
      {column("KAR.NUM", 8, Qt::AlignRight, QStringLiteral("n9b")), {},
       [v = at("KAR_NUM")](const db::Record& r) { return number_of_text(v(r)); }},
      {bare(5, "n5b"), {}, at("YIL")},
      {column("", 2), {}, [](const db::Record&) { return QString(); }},
  };
  // The last column is a filler whose text is empty in every row, so there is nothing to sort by.
  s.columns.back().view.sortable = false;
  // The scope is read at each load, so before_fill has to have set it. A database failure travels
  // back through `code`.
  s.load = [in](db::Database& db, const frame::LoginState&, int* code) {
    return in->take(load_contract_decrees(db, in->sic_num, in->one_person, code));
  };
  // With a row the form opens in change mode for the row's own person, whatever number stands in
  // the filter. Without one it opens in add mode for selected_sic(), or for 0 when that callback
  // was not set; the user then types the number in the form.
  s.own_form = [in](frame::RegisterScreen& screen, const db::Record* row) -> std::optional<db::Record> {
    // The register screen becomes the parent, so the form opens over it.
    frame::ScreenContext c{in->db, in->state, &screen};
    const qint64 sic = row ? row->value(QStringLiteral("SIC_NUM")).toLongLong()
                           : (in->selected_sic ? in->selected_sic() : 0);
    ContractDecreeForm form(c, row ? person::form_mode::change : person::form_mode::add, sic,
                            row ? std::optional<db::Record>(*row) : std::nullopt);
    form.exec();
    // Empty unless "Kabul" stored the row, so closing the form any other way reports no change to
    // the register.
    return form.written();
  };
  return s;
}

namespace {

// The register window with its own filter: one person's decrees or all of them, and a count of the
// rows listed. It owns no query; it passes the choices on through the shared input.
class SozkarScreen : public person::PersonRegisterScreen {
 public:
  // The base class is built before the members, so sozkar_register_decl() takes its copy of the
  // pointer before in_ moves it away.
  SozkarScreen(std::shared_ptr<SozkarInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(sozkar_register_decl(in), options(), context, context.parent), in_(std::move(in)) {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    one_ = new QRadioButton(QStringLiteral(" Sicil No ..........................."), panel);
    one_->setObjectName(QStringLiteral("OPTX1"));
    auto* all = new QRadioButton(QStringLiteral(" Tümü"), panel);
    all->setObjectName(QStringLiteral("OPTX2"));
    // The two buttons share the panel as parent, which makes them exclude each other; one person
    // is the starting choice.
    one_->setChecked(true);
    row->addWidget(one_);
    row->addWidget(all);
    row->addWidget(new QLabel(QStringLiteral("Kişi"), panel));
    kisi_ = new QLineEdit(QStringLiteral("0"), panel);
    kisi_->setObjectName(QStringLiteral("KISI"));
    kisi_->setReadOnly(true);
    kisi_->setMaximumWidth(70);
    row->addWidget(kisi_);
    row->addStretch(1);
    filter_row()->addWidget(panel);
    // Copies the controls into the shared input and decides whether the fill may go on. A zero
    // number is refused only for one person; for all decrees it does not matter, and returning
    // false leaves the load undone.
    before_fill = [this] {
      in_->sic_num = sic_num();
      in_->one_person = one_->isChecked();
      if (in_->one_person && in_->sic_num == 0) {
        ui::message(QStringLiteral("Sicil Numarası giriniz...."));
        return false;
      }
      return true;
    };
    // The count follows the list: a fill, a delete and a decree the form added.
    auto count = [this] { kisi_->setText(QString::number(list()->list()->size())); };
    // All three signals are needed: a model that is reset announces neither inserted nor removed
    // rows.
    connect(list()->list(), &QAbstractItemModel::rowsInserted, this, count);
    connect(list()->list(), &QAbstractItemModel::rowsRemoved, this, count);
    connect(list()->list(), &QAbstractItemModel::modelReset, this, count);
    // The callback captures the screen, so it may be called only while the screen lives. In
    // sozkar() the input is created first and therefore outlives the screen.
    in_->selected_sic = [this] { return sic_num() ? sic_num() : selected_sic_num(); };
  }

 private:
  // Static because it is called in the constructor's initializer list, before the object exists.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.own_procedure = QStringLiteral("sozkar");
    o.every_user_edits = true;
    o.popup = false;
    o.photo = false;
    o.selector_searches = false;
    return o;
  }

  std::shared_ptr<SozkarInput> in_;
  QRadioButton* one_ = nullptr;
  QLineEdit* kisi_ = nullptr;
};

}  // namespace

// Builds the widgets, presets the signatories, prepares the record for the mode and then shows it.
// In change mode `row` must hold a value, since it is read without a test; own_form passes one
// whenever it asks for that mode.
ContractDecreeForm::ContractDecreeForm(frame::ScreenContext& context, int mode, qint64 sic_num,
                                       const std::optional<db::Record>& row)
    : PersonForm(QStringLiteral("   SÖZLEŞMELİ PERSONEL KARARNAME KAYDI (fsokar)"),
                 person::PersonFormDecl{&schema::Fsokar::def(), group}, context, context.parent),
      lookups_(context.db, context.state.code_lists.get()) {
  // A number picked or typed is only the decree's person; the fill comes with its button.
  disconnect(registry_number(), &person::RegistryNumberCombo::accepted, this, &PersonForm::choose);
  set_mode(mode);
  // The widget pointers are null until build() has run, so everything that presets or shows a
  // value comes after it.
  build();
  // The signatories are the form's own, preset at every opening; the login's stay as they are.
  oad_->setCurrentText(lookups_.code_text(1, 26, 2));
  rektora_->setText(QStringLiteral("Rektör V."));
  ra_->setChecked(true);
  gad_->setCurrentText(lookups_.code_text(1, 26, 8));
  gunvan_->setText(lookups_.code_text(1, 25, 8));
  genseka_->setText(QStringLiteral("Genel Sekreter a."));
  ga_->setChecked(false);
  ounvan_->clear();
  schema::Fsokar r;
  if (mode == person::form_mode::add) {
    contract_decree_presets(lookups_, r, sic_num, QDate::currentDate());
    // The number counts for the person given at opening. fill() works it out again, because
    // another person may have been typed by then.
    r.KNUM = next_contract_decree_number(db(), sic_num);
  } else {
    r = schema::Fsokar::from(*row);
    // Keeps the row as it was read; accept_pressed() passes it to put() to say which stored row is
    // being replaced.
    set_as_read(*row);
    // On a stored decree the fill would replace its texts with the person's present records and
    // give it a new KNUM, which is part of its key.
    from_person_->setEnabled(false);
    // Besides returning the pick list this sets EGI_D1 to EGI_D4 in r, so it has to run before r
    // becomes the form's record.
    education_ = load_contract_education_lines(db(), r);
  }
  SCR() = r.record();
  show_values();
  // Comes after show_values(), because it keeps the text each box shows while it changes the list
  // below it.
  show_education();
  // The unit's name is derived from two codes of the record, so it is set by hand here and again
  // in fill().
  gor_ana_name_->setCurrentText(contract_duty_unit_name(lookups_, r.GOR_ANA, r.GOR_ALT));
  accept_button()->show();
  cancel_button()->hide();
  // A new decree starts at the person's number; on a stored one the person is settled, so the
  // decree date comes first.
  focus(mode == person::form_mode::add ? QStringLiteral("SIC_NUM") : QStringLiteral("KAR_TAR"));
}

// The column's entry stays the field that holds the value and the drop-down is laid over it, so a
// text that is not in the list can still be typed. show_education() relies on the entry's parent
// being this drop-down.
QComboBox* ContractDecreeForm::picked(const QString& column, const std::vector<frame::Choice>& offered, int width) {
  return drop_over_entry(this, column, text_entry(column, width), offered);
}

// Creates all entries, page by page, and connects the buttons. Entries are made by column name,
// which ties them to the record; the signatory boxes are plain widgets outside it and are read in
// sheet_input().
void ContractDecreeForm::build() {
  const frame::CodeLists* lists = state().code_lists.get();
  // Without loaded code lists this gives no choices, and the drop-downs stay usable for typing.
  auto choices = [lists](const frame::CodeList* l, const char* code, const char* text) {
    return lists && l ? frame::choices_of(*l, QString::fromLatin1(code), QString::fromLatin1(text))
                      : std::vector<frame::Choice>{};
  };
  top_row()->addWidget(new QLabel(QStringLiteral("Sicil No ......."), this));
  top_row()->addWidget(registry_number());
  top_row()->addWidget(new QLabel(QStringLiteral("Knum ..."), this));
  top_row()->addWidget(number_entry(QStringLiteral("KNUM"), 3));
  top_row()->addWidget(new QLabel(QStringLiteral("Tarih ve No ...."), this));
  top_row()->addWidget(date_entry(QStringLiteral("KAR_TAR")));
  top_row()->addWidget(text_entry(QStringLiteral("KAR_NUM"), 8));
  top_row()->addWidget(new QLabel(QStringLiteral("Karar. kayıt tarihi ...."), this));
  top_row()->addWidget(date_entry(QStringLiteral("KAY_TAR")));
  top_row()->addWidget(number_entry(QStringLiteral("YIL"), 5));
  top_row()->addStretch(1);
  // The top row is crowded: the dates and the year keep room for their whole text.
  for (const char* c : {"KAR_TAR", "KAY_TAR"}) field(QString::fromLatin1(c))->setMinimumWidth(95);
  field(QStringLiteral("YIL"))->setMinimumWidth(55);

  auto* tabs = new QTabWidget(this);
  body()->addWidget(tabs);
  auto page = [tabs](const QString& title) { return tab_page(tabs, title); };

  // ---- the person, the duty unit, the signatories and the form's buttons
  QWidget* p1 = page(QStringLiteral("Kişi"));
  auto* g1 = new QGridLayout(p1);
  auto* who = new QFormLayout;
  who->addRow(QStringLiteral("TC Num ...."), text_entry(QStringLiteral("TC_NUM"), 11));
  who->addRow(QStringLiteral("Ad ..................."), text_entry(QStringLiteral("AD"), 30));
  who->addRow(QStringLiteral("Soyad ..............."), text_entry(QStringLiteral("SOY_AD"), 20));
  who->addRow(QStringLiteral("Doğum ......"), text_entry(QStringLiteral("DOG_YY"), 30));
  for (int i = 1; i <= 4; ++i)
    who->addRow(i == 1 ? QStringLiteral("Öğrenim .......") : QString(), picked(QStringLiteral("EGI_D%1").arg(i), {}, 70));
  auto* unit = new QHBoxLayout;
  unit->addWidget(number_entry(QStringLiteral("GOR_ANA"), 3));
  unit->addWidget(number_entry(QStringLiteral("GOR_ALT"), 2));
  gor_ana_name_ = editable_drop(p1, QStringLiteral("GOR_ANA_ADI"), 40);
  for (const frame::Choice& ch : choices(lists ? &lists->FAKQ : nullptr, "KOD", "AD")) gor_ana_name_->addItem(ch.text, ch.code);
  unit->addWidget(gor_ana_name_, 1);
  who->addRow(QStringLiteral("Görev Birimi ........."), unit);
  g1->addLayout(who, 0, 0, 1, 2);

  auto* signs = new QFormLayout;
  auto official = [&](const char* name) {
    QComboBox* d = editable_drop(p1, QString::fromLatin1(name), 40);
    d->setMinimumWidth(200);
    // The names go in unfiltered and in the list's order, because the handler below finds the
    // title by the position picked.
    if (lists)
      for (int i = 0; i < lists->officials_queue.size(); ++i) d->addItem(lists->officials_queue.text(i, QStringLiteral("AD")));
    return d;
  };
  auto line = [&](const char* name) {
    auto* e = new QLineEdit(p1);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(40);
    return e;
  };
  // Neither the names nor the titles and ticks of the signatories belong to the decree's record,
  // so they are not stored with it and last as long as the form.
  oad_ = official("OAD");
  ounvan_ = line("OUNVAN");
  rektora_ = line("REKTORA");
  ra_ = new QCheckBox(p1);
  ra_->setObjectName(QStringLiteral("RA"));
  gad_ = official("GAD");
  gunvan_ = line("GUNVAN");
  genseka_ = line("GENSEKA");
  ga_ = new QCheckBox(p1);
  ga_->setObjectName(QStringLiteral("GA"));
  auto with_box = [&](QLineEdit* e, QCheckBox* b) {
    auto* h = new QHBoxLayout;
    h->addWidget(b);
    h->addWidget(e, 1);
    return h;
  };
  signs->addRow(QStringLiteral("Uygundur ........"), oad_);
  signs->addRow(QString(), ounvan_);
  signs->addRow(QString(), with_box(rektora_, ra_));
  signs->addRow(QStringLiteral("Gen.Sek. .............."), gad_);
  signs->addRow(QString(), gunvan_);
  signs->addRow(QString(), with_box(genseka_, ga_));
  g1->addLayout(signs, 1, 0);
  // A picked official brings the title at the same place of the officials' list.
  for (auto [drop, title] : {std::pair{oad_, ounvan_}, std::pair{gad_, gunvan_}})
    connect(drop, qOverload<int>(&QComboBox::activated), this, [this, title](int i) {
      // activated comes from the user's pick and not from setCurrentText(), so the constructor's
      // presets do not set off this handler. A position outside the list leaves the title alone,
      // and the cut to 40 matches the entry's maximum length.
      const frame::CodeList& l = state().code_lists->officials_queue;
      if (i >= 0 && i < l.size()) title->setText(l.text(i, QStringLiteral("UNVAN")).left(40));
    });

  auto* acts = new QVBoxLayout;
  auto button = [&](const char* label, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), p1);
    b->setObjectName(QString::fromLatin1(label));
    // Push buttons in a dialog are auto-default in Qt, so without this the Enter key in an entry
    // could press one of them.
    b->setAutoDefault(false);
    acts->addWidget(b);
    return b;
  };
  from_person_ = button("BYAR", "Personel Bilgisinden Yararlan");
  QPushButton* sheet_button = button("BEXCEL", "Kararname");
  QPushButton* cadre = button("BQPR", "Kadro");
  QPushButton* military = button("BASKER", "Askerlik");
  acts->addStretch(1);
  g1->addLayout(acts, 1, 1);

  // ---- the new and the old state
  QWidget* p2 = page(QStringLiteral("ATANDIĞI / YAPTIĞI"));
  auto* g2 = new QGridLayout(p2);
  const std::vector<frame::Choice> titles = choices(lists ? &lists->UNVQ : nullptr, "KOD", "AD");
  // Builds one side of the decree from a column prefix. With "Y" the names become YKAD, YGOR1,
  // YGA_TAR and KHAGOS_Y, with "E" they become EKAD, EGOR1, EGA_TAR and KHAGOS_E, so both sides
  // must keep the same set of columns.
  auto side = [&](const char* caption, const QString& p, int col) {
    auto* f = new QFormLayout;
    auto* head = new QLabel(QString::fromUtf8(caption), p2);
    head->setStyleSheet(QStringLiteral("font-weight: bold"));
    f->addRow(head);
    f->addRow(QStringLiteral("Kadro ünvanı ....."), picked(p + "KAD", titles, 40));
    f->addRow(QStringLiteral("Görev yeri .... :"), text_entry(p + "GOR1", 60));
    f->addRow(QStringLiteral("Görev yeri ...."), text_entry(p + "GOR2", 60));
    f->addRow(QStringLiteral("Kadro Derecesi ......"), text_entry(p + "KD", 2));
    auto track = [&](const char* label, const QString& v, const QString& d, const QString& gos) {
      auto* row = new QHBoxLayout;
      row->addWidget(text_entry(v, 5));
      row->addWidget(date_entry(d));
      // The duty pay track passes no indicator column and gets just its degree and date.
      if (!gos.isEmpty()) {
        row->addWidget(new QLabel(QStringLiteral("Gösterge"), p2));
        row->addWidget(text_entry(gos, 6));
      }
      f->addRow(QString::fromUtf8(label), row);
    };
    const QString tail = p == "Y" ? QStringLiteral("_Y") : QStringLiteral("_E");
    track("Görev aylığı ..........", p + "GA", p + "GA_TAR", {});
    track("Kaz. hak ...........", p + "KH", p + "KH_TAR", "KHAGOS" + tail);
    track("Emek. esas .....", p + "EM", p + "EM_TAR", "EMEGOS" + tail);
    f->addRow(p == "Y" ? QStringLiteral("Ata. Açıklama  .....") : QStringLiteral("Yap.  Açıklama ......"),
              text_entry(p == "Y" ? QStringLiteral("AC1") : QStringLiteral("AC2"), 30));
    g2->addLayout(f, 0, col);
  };
  side("ATANDIĞI", QStringLiteral("Y"), 0);
  side("YAPTIĞI", QStringLiteral("E"), 1);
  QWidget* ygor1 = field(QStringLiteral("YGOR1"));
  if (auto* e = qobject_cast<QLineEdit*>(ygor1))
    connect(e, &QLineEdit::editingFinished, this, [this, e] {
      // editingFinished also comes when the focus leaves an untouched entry. The modified flag is
      // set by typing alone, so a text the program put there does not bring a note of its own.
      if (!e->isModified()) return;
      e->setModified(false);
      // add_duty_place_note() works from the record, so the typed line and the main unit must be
      // collected first.
      take_values();
      add_duty_place_note();
    });

  // ---- the wording, the periods and the notes
  QWidget* p3 = page(QStringLiteral("Metin"));
  auto* f3 = new QFormLayout(p3);
  QComboBox* manner = picked(QStringLiteral("SUR_ATA"), choices(lists ? &lists->NSAQ : nullptr, "KOD", "MANA"), 75);
  f3->addRow(QStringLiteral("Ne Suretle Atandı ......... :"), manner);
  connect(manner, qOverload<int>(&QComboBox::activated), this, [this, manner](int i) {
    // Collects the other entries before the redraw below, which would otherwise put back their
    // older values.
    take_values();
    // Stores the chosen text, not its code, cut to the 75 characters of the entry.
    SCR().set(QStringLiteral("SUR_ATA"), manner->itemText(i).left(75));
    show_values();
  });
  f3->addRow(QStringLiteral("Kimden Aç..........."), text_entry(QStringLiteral("KIM_AC"), 75));
  f3->addRow(QStringLiteral("Birimin Tek............."), text_entry(QStringLiteral("BIR_TEK"), 75));
  f3->addRow(QStringLiteral("Yön. Kur. Kar. ........."), text_entry(QStringLiteral("YON_KUR"), 75));
  f3->addRow(QStringLiteral("Dilekçe Tarihi ......."), date_entry(QStringLiteral("DIL_TAR")));
  const std::vector<frame::Choice> laws = choices(lists ? &lists->qq(32) : nullptr, "KOD", "MANA");
  for (int i = 1; i <= 3; ++i)
    f3->addRow(i == 1 ? QStringLiteral("Kanun Mad........") : QString(), picked(QStringLiteral("KAN_MAD%1").arg(i), laws, 75));
  const char* dots[] = {"..........", "...........", "............", ".............", "..............."};
  // The filler dots are picked by note number, so `dots` needs as many strings as this loop has
  // turns.
  for (int i = 1; i <= 5; ++i)
    f3->addRow(QStringLiteral("Not ( %1 ) ").arg(i) + QString::fromLatin1(dots[i - 1]), text_entry(QStringLiteral("NOT%1").arg(i), 90));
  auto period = [&](const char* caption, const char* from, const char* to, const char* length) {
    auto* row = new QHBoxLayout;
    row->addWidget(date_entry(QString::fromLatin1(from)));
    row->addWidget(date_entry(QString::fromLatin1(to)));
    row->addWidget(text_entry(QString::fromLatin1(length), 40), 1);
    f3->addRow(QString::fromUtf8(caption), row);
  };
  period("4/B Söz.Pers. Hizmet Tarihi ve Süresi ...........", "B4_TAR1", "B4_TAR2", "B4_SUR");
  period("Askerlik Hizmet Tarihi ve Süresi ...............", "ASK_TAR1", "ASK_TAR2", "ASK_SUR");
  f3->addRow(QStringLiteral("Alt Yazı ................."), text_entry(QStringLiteral("ATA1"), 90));
  f3->addRow(QString(), text_entry(QStringLiteral("ATA2"), 90));

  connect(from_person_, &QPushButton::clicked, this, [this] { fill(); });
  connect(sheet_button, &QPushButton::clicked, this, [this] {
    // The sheet is made from what the form shows now, whether or not it has been stored.
    const ContractSheetInput in = sheet_input();
    const sheet::SaveResult r = sheet::save_and_open(contract_decree_sheet(in), contract_decree_sheet_file_name(in.SCR));
    (void)r;  // a failure has been shown
  });
  connect(cadre, &QPushButton::clicked, this, [this] {
    // Collects the entries first, so that the screen opens for the number now on the form and not
    // for the one last taken.
    take_values();
    frame::ScreenContext c{db(), state(), this};
    frame::open_screen(QStringLiteral("qpr"), c, SCR().value(QStringLiteral("SIC_NUM")).toLongLong());
  });
  connect(military, &QPushButton::clicked, this, [this] {
    take_values();
    const qint64 n = SCR().value(QStringLiteral("SIC_NUM")).toLongLong();
    // Without a number there is nobody to show, so the button does nothing.
    if (n == 0) return;
    frame::ScreenContext c{db(), state(), this};
    frame::open_screen(QStringLiteral("asker"), c, n);
  });
}

// Swaps the pick lists of the four education boxes and keeps their texts. Called whenever
// education_ may have changed.
void ContractDecreeForm::show_education() {
  for (int i = 1; i <= 4; ++i) {
    // The field found by name is the entry inside the drop-down, so the drop-down itself is its
    // parent.
    auto* drop = qobject_cast<QComboBox*>(field(QStringLiteral("EGI_D%1").arg(i))->parentWidget());
    if (!drop) continue;
    // Clearing an editable drop-down empties its text too, and filling it again selects the first
    // line. The text is therefore saved here and put back last.
    const QString kept = drop->currentText();
    drop->clear();
    drop->addItems(education_);
    drop->setCurrentText(kept);
  }
}

// Expects the record to be up to date, because it reads YGOR1 and GOR_ANA from there. A note
// already at the end is replaced, so repeated calls do not pile notes up.
void ContractDecreeForm::add_duty_place_note() {
  SCR().set(QStringLiteral("YGOR1"), with_duty_place_note(SCR().value(QStringLiteral("YGOR1")).toString(),
                                                          SCR().value(QStringLiteral("GOR_ANA")).toLongLong()));
  show_values();
}

// Rebuilds the decree from the person's records on a copy of the form's record. The copy becomes
// SCR() at the end, and a missing number stops the fill before any lookup.
void ContractDecreeForm::fill() {
  take_values();
  schema::Fsokar r = schema::Fsokar::from(SCR());
  if (r.SIC_NUM == 0) {
    ui::message(registry_number_needed);
    return;
  }
  const QDate today = QDate::currentDate();
  fill_contract_decree_from_person(db(), lookups_, r, today, [](const QString& m) { ui::message(m); });
  education_ = load_contract_education_lines(db(), r);
  // The person may differ from the one the form was opened for, and the next number depends on the
  // person.
  r.KNUM = next_contract_decree_number(db(), r.SIC_NUM);
  // The choice of note depends on GOR_ANA, which the fill above has just set.
  r.YGOR1 = with_duty_place_note(r.YGOR1, r.GOR_ANA);
  SCR() = r.record();
  show_values();
  show_education();
  gor_ana_name_->setCurrentText(contract_duty_unit_name(lookups_, r.GOR_ANA, r.GOR_ALT));
  focus(QStringLiteral("KAR_NUM"));
}

// Joins the decree's record with the signatory values, which exist only in the widgets. It
// collects the entries itself, so a caller need not do so.
ContractSheetInput ContractDecreeForm::sheet_input() {
  take_values();
  ContractSheetInput in;
  in.SCR = schema::Fsokar::from(SCR());
  in.OAD = oad_->currentText();
  in.OUNVAN = ounvan_->text();
  in.REKTORA = rektora_->text();
  in.RA = ra_->isChecked();
  in.GAD = gad_->currentText();
  in.GUNVAN = gunvan_->text();
  in.GENSEKA = genseka_->text();
  in.GA = ga_->isChecked();
  return in;
}

// Checks from the cheapest to the dearest: readable entries, a complete key, the user's right,
// then the write. Each refusal returns with the form still open and its entries untouched.
void ContractDecreeForm::accept_pressed() {
  if (!take_values()) return;
  db::Record row = SCR();
  // The person's number and the decree number make up the key, and 0 in either counts as missing.
  if (row.value(QStringLiteral("SIC_NUM")).toLongLong() == 0 || row.value(QStringLiteral("KNUM")).toLongLong() == 0) {
    ui::message(decree_key_needed);
    return;
  }
  const frame::Rights& rights = state().rights;
  const bool adding = mode() == person::form_mode::add;
  if (adding && !rights.may_add(group)) {
    ui::message(QStringLiteral("Kayıt ekleme hakkınız yok.."));
    return;
  }
  if (!adding && !rights.may_change(group)) {
    ui::message(QStringLiteral("Kayıt düzeltme hakkınız yok.."));
    return;
  }
  int st = 0;
  {
    // The inner block ends the transaction before the failure message further down, so none stays
    // open while the user reads it.
    db::Transaction unit(db(), 1);
    // Each step runs only if the one before it succeeded, so `st` keeps the first failure, be it
    // from the start, the write or the commit.
    st = unit.status();
    // The row opened is the one written; a changed key moves it only to a free key.
    if (st == db::status::ok) st = adding ? db().add(row) : db().put(as_read(), row);
    if (st == db::status::ok) st = unit.commit();
  }
  if (st != db::status::ok) {
    // Nothing is stored and the form keeps what was typed, so the user may mend it.
    ui::message(frame::failure::code_and_driver_text(db(), st));
    return;
  }
  // Set after the commit has succeeded, so written() never returns a row that was not stored.
  written_ = row;
  accept();
}

// Opens the register and waits until it is closed. A number other than 0 is put into the selector;
// 0 leaves the choice to the user.
void sozkar(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<SozkarInput>(context.db, context.state);
  SozkarScreen s(in, context);
  if (sic_num) s.registry_number()->set_value(sic_num);
  s.exec();
}

// After this call the register can be opened by name through frame::open_screen(), the way the
// form opens "qpr" and "asker".
void register_sozkar_screens() { frame::register_screen(QStringLiteral("sozkar"), sozkar); }

}  // namespace decrees
