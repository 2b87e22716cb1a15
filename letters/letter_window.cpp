#include "letters/letter_window.h"

#include <QCheckBox>
#include <QDateEdit>
#include <algorithm>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "frame/popup_menu.h"
#include "frame/user_admin.h"
#include "platform/sys/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"

namespace letters {

namespace {

using frame::clip_blanks;

const QString colon = QStringLiteral(": ");

void fill_combo(QComboBox* c, const frame::CodeList* list, const QString& column, const QString& data_column = {}) {
  if (!list) return;
  for (int i = 0; i < list->size(); ++i)
    c->addItem(list->text(i, column), data_column.isEmpty() ? QVariant() : list->value(i, data_column));
}

}  // namespace

letter::Form letter_form(const LetterSpec& decl) {
  letter::Form f{decl.procedure, decl.template_name, {}};
  const bool approval = decl.variant == Variant::approval;
  f.fields << "tc_num" << "esayi" << "ekonu";
  if (!decl.own_fill) f.fields << "ner1" << "txt1" << "txt2" << "oad" << "ounvan" << "adsoy";
  f.fields << decl.own_form_fields;
  if (decl.own_fill) {
    for (const char* g : {"un", "ad"})
      for (int k = 1; k <= 6; ++k) f.fields << QString::fromLatin1(g) + QString::number(k);
    f.fields.removeDuplicates();
    return f;
  }
  if (approval) {
    f.fields << "gen_adi" << "gen_unv" << "rektora" << "sic_num";
    if (decl.distribution_letter)
      f.fields << "txt3" << "txt4" << "ad" << "unvan" << "esayi2" << "ilgi" << "ner2" << "ner3" << "dag" << "dag1"
               << "dag2" << "dag3";
  } else {
    if (decl.prints_sic_num) f.fields << "sic_num";
    if (decl.attachments > 0) f.fields << "ekler";
    for (int k = 1; k <= decl.attachments; ++k)
      f.fields << QStringLiteral("ek%1a").arg(k) << QStringLiteral("ek%1b").arg(k);
    if (decl.distribution) f.fields << "dag" << "dag1" << "dag2";
  }
  for (const PersonField& p : decl.person_fields)
    if (!p.form_field.isEmpty()) f.fields << p.form_field;
  f.fields << frame::initials_form_fields();
  f.fields.removeDuplicates();
  return f;
}

void fill_attachments(letter::Fill& fill, const QStringList& attachments, const QString& heading,
                      const QStringList& seconds) {
  if (attachments.isEmpty() || clip_blanks(attachments[0]).isEmpty()) return;
  fill.set(heading, QStringLiteral("EKLER :"));
  for (int k = 0; k < attachments.size(); ++k) {
    if (clip_blanks(attachments[k]).isEmpty()) break;
    fill.set(QStringLiteral("ek%1a").arg(k + 1), QStringLiteral("Ek-%1").arg(k + 1));
    fill.set(QStringLiteral("ek%1b").arg(k + 1), colon + attachments[k]);
    if (k < seconds.size()) fill.set(QStringLiteral("ek%1c").arg(k + 1), seconds[k]);
  }
}

void fill_distribution(letter::Fill& fill, const Distribution& d) {
  for (int k = 0; k < 3; ++k)
    if (d.ticked[k]) fill.set("ner2", d.units[k]);
  fill.set("ner3", d.place);
  if (clip_blanks(d.units[0]).isEmpty()) return;
  fill.set("dag", d.heading);
  for (int k = 0; k < 3; ++k)
    if (!d.ticked[k]) fill.set(QStringLiteral("dag%1").arg(k + 1), d.units[k]);
}

bool one_unit_ticked(const Distribution& d) { return std::count(d.ticked.begin(), d.ticked.end(), true) == 1; }

void fill_approval(letter::Fill& fill, bool for_rector, const QString& rector_text, const QString& title,
                   const char* rector_field, const char* title_field) {
  fill.set(rector_field, for_rector ? rector_text : title);
  fill.set(title_field, for_rector ? title : QString());
}

LetterWindow::LetterWindow(const LetterSpec& decl, frame::ScreenContext& context)
    : ui::Screen(decl.title, context.parent),
      decl_(decl),
      context_(context),
      lookups_(context.db, context.state.code_lists.get()) {
  build();
  open_values();
  // The letter's own part comes last, so its opening values win over the frame's.
  if (decl_.own_fields) decl_.own_fields(*this);
}

QString LetterWindow::text(const QString& name) const { return ui::control_text(this, name); }

void LetterWindow::set_text(const QString& name, const QString& value) { ui::set_control_text(this, name, value); }

bool LetterWindow::checked(const QString& name) const {
  auto* b = findChild<QCheckBox*>(name);
  return b && b->isChecked();
}

qint64 LetterWindow::sic_num() const { return text(QStringLiteral("SIC_NUM")).trimmed().toLongLong(); }

QLineEdit* LetterWindow::new_line(const QString& name, int width, QWidget* parent) {
  auto* e = new QLineEdit(parent ? parent : this);
  e->setObjectName(name);
  e->setMaxLength(width);
  return e;
}

QComboBox* LetterWindow::new_list(const QString& name, const QString& list, int width, QWidget* parent) {
  const frame::CodeLists* lists = context_.state.code_lists.get();
  auto* c = new QComboBox(parent ? parent : this);
  c->setObjectName(name);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  fill_combo(c, lists ? lists->find(list) : nullptr, QStringLiteral("MANA"));
  c->setCurrentIndex(-1);
  c->lineEdit()->setMaxLength(width);
  return c;
}

QButtonGroup* LetterWindow::add_choice(const QString& name, const QString& caption, const QStringList& choices) {
  auto* group = new QButtonGroup(this);
  group->setObjectName(name);
  auto* box = new QWidget(this);
  auto* h = new QHBoxLayout(box);
  h->setContentsMargins(0, 0, 0, 0);
  for (int k = 0; k < choices.size(); ++k) {
    auto* r = new QRadioButton(choices[k], box);
    r->setObjectName(name + QString::number(k + 1));
    group->addButton(r, k + 1);
    h->addWidget(r);
  }
  if (!choices.isEmpty()) group->button(1)->setChecked(true);
  h->addStretch();
  const int row = own_->rowCount();
  own_->addWidget(new QLabel(caption, this), row, 0);
  own_->addWidget(box, row, 1);
  return group;
}

int LetterWindow::choice(const QString& name) const {
  auto* g = findChild<QButtonGroup*>(name);
  return g ? g->checkedId() : 1;
}

QLineEdit* LetterWindow::add_line(const QString& name, const QString& caption, int width) {
  auto* e = new QLineEdit(this);
  e->setObjectName(name);
  e->setMaxLength(width);
  const int row = own_->rowCount();
  own_->addWidget(new QLabel(caption, this), row, 0);
  own_->addWidget(e, row, 1);
  return e;
}

QComboBox* LetterWindow::add_list(const QString& name, const QString& caption, const frame::CodeList* list,
                                  const QString& column) {
  auto* c = new QComboBox(this);
  c->setObjectName(name);
  c->setEditable(true);
  fill_combo(c, list, column);
  c->setCurrentIndex(-1);
  const int row = own_->rowCount();
  own_->addWidget(new QLabel(caption, this), row, 0);
  own_->addWidget(c, row, 1);
  return c;
}

void LetterWindow::build() {
  const frame::CodeLists* lists = context_.state.code_lists.get();
  auto* top = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  top->addLayout(grid);
  int row = 0;
  int side_row = 0;
  auto add = [&](const QString& caption, QWidget* w) {
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(w, row++, 1);
  };
  auto side = [&](const QString& caption, QWidget* w) {
    grid->addWidget(new QLabel(caption, this), side_row, 2);
    grid->addWidget(w, side_row++, 3);
  };
  auto line = [&](const QString& name, int width) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(width);
    return e;
  };
  auto combo = [&](const QString& name, const frame::CodeList* list, const QString& column,
                   const QString& data = {}) { return frame::code_drop(this, name, list, column, data); };
  // An official picked by name brings the title into its entry.
  auto official = [&](const QString& name, QLineEdit* title) {
    QComboBox* c = combo(name, lists ? &lists->officials_queue : nullptr, QStringLiteral("AD"), QStringLiteral("UNVAN"));
    connect(c, qOverload<int>(&QComboBox::activated), this,
            [c, title](int i) { title->setText(c->itemData(i).toString().left(30)); });
    return c;
  };

  if (decl_.person) {
    QLineEdit* sic = line(QStringLiteral("SIC_NUM"), 7);
    sic->setValidator(nullptr);
    connect(sic, &QLineEdit::returnPressed, this, [this] { search(); });
    add(QStringLiteral("Sicil No"), sic);
    if (decl_.find_button) {
      auto* find = make_button(QStringLiteral("BBUL"), QStringLiteral("Bul"));
      connect(find, &QPushButton::clicked, this, [this] { search(); });
      grid->addWidget(find, row - 1, 2);
    }
  }
  add(QStringLiteral("TC Kimlik No"), line(QStringLiteral("TC_NUM"), 11));
  if (decl_.person) add(QStringLiteral("Adı Soyadı"), line(QStringLiteral("ADSOY"), 31));
  for (const PersonField& p : decl_.person_fields) add(p.caption, line(p.name, p.width));

  QComboBox* number = combo(QStringLiteral("ESAYI"), lists && !decl_.number_list_units ? &lists->YAZSAYQ : nullptr,
                            QStringLiteral("MANA"));
  number->lineEdit()->setMaxLength(100);
  number->setToolTip(QStringLiteral("YAZI SAYISI"));
  if (decl_.number_list_units && lists) {
    frame::make_columned(number, {QStringLiteral("YAZI SAYISI"), QStringLiteral("BİRİM"), QStringLiteral("KOD")});
    for (int i = 0; i < lists->YAZSAYQ.size(); ++i)
      frame::add_columned_row(number, {lists->YAZSAYQ.text(i, QStringLiteral("MANA")), lists->YAZSAYQ.text(i, QStringLiteral("MANA2")),
                                       lists->YAZSAYQ.text(i, QStringLiteral("KOD"))},
                              {});
    number->setCurrentIndex(-1);
  }
  connect(number, qOverload<int>(&QComboBox::activated), this, [this, lists](int i) {
    context_.state.letter_number_entry = i;
    if (!decl_.whole_number_entry) return rebuild_number();
    const QString entry = lists && i < lists->YAZSAYQ.size() ? lists->YAZSAYQ.text(i, QStringLiteral("MANA")) : QString();
    set_text(QStringLiteral("ESAYI"), frame::letter_number(entry, lookups_, decl_.file_plan_row, sic_num()));
  });
  add(QStringLiteral("Sayı"), number);
  add(QStringLiteral("Konu"), line(QStringLiteral("EKONU"), 100));
  QStringList texts;
  if (decl_.letter_lines) {
    add(QStringLiteral("Makam"), combo(QStringLiteral("NER1"), lists ? lists->find(QStringLiteral("QQ79")) : nullptr,
                                       QStringLiteral("MANA")));
    texts << QStringLiteral("TXT1") << QStringLiteral("TXT2");
  }
  const bool approval = decl_.variant == Variant::approval;
  if (approval && decl_.distribution_letter) texts << QStringLiteral("TXT3") << QStringLiteral("TXT4");
  for (const QString& t : texts) {
    auto* e = new QPlainTextEdit(this);
    e->setObjectName(t);
    e->setMaximumHeight(70);
    e->setTabChangesFocus(true);
    add(QString(), e);
  }
  own_ = new QGridLayout;
  grid->addLayout(own_, row++, 0, 1, 2);
  if (decl_.variant == Variant::plain) {
    for (int k = 1; k <= decl_.attachments; ++k) {
      const QString name = QStringLiteral("EK%1").arg(k);
      add(k == 1 ? QStringLiteral("Ekler") : QString(),
          decl_.typed_attachments
              ? static_cast<QWidget*>(line(name, 80))
              : combo(name, lists ? lists->find(QStringLiteral("QQ78")) : nullptr, QStringLiteral("MANA")));
    }
    if (decl_.distribution) {
      for (int k = 1; k <= 2; ++k)
        add(k == 1 ? QStringLiteral("Dağıtım") : QString(),
            combo(QStringLiteral("DAG%1").arg(k), lists ? lists->find(QStringLiteral("QQ79")) : nullptr,
                  QStringLiteral("MANA")));
      auto* dgg = new QCheckBox(QStringLiteral("Dökümde dağıtım çıksın"), this);
      dgg->setObjectName(QStringLiteral("DGG"));
      add(QString(), dgg);
    }
  }

  if (approval) {
    QLineEdit* general_title = line(QStringLiteral("GEN_UNV"), 30);
    add(QStringLiteral("GSV ......."), official(QStringLiteral("GEN_ADI"), general_title));
    add(QString(), general_title);
    if (decl_.distribution_letter) {
      QLineEdit* approver_title = line(QStringLiteral("UNVAN"), 30);
      add(QStringLiteral("OLUR ........"), official(QStringLiteral("AD"), approver_title));
      add(QString(), approver_title);
    }
    auto* ra = new QCheckBox(QStringLiteral("Rektör a."), this);
    ra->setObjectName(QStringLiteral("RA"));
    add(QString(), ra);
    add(QString(), line(QStringLiteral("REKTORA"), 30));
    if (decl_.distribution_letter) {
      add(QStringLiteral("İlgi  ................"), line(QStringLiteral("OILGI"), 100));
      const frame::CodeList* units = lists ? lists->find(QStringLiteral("QQ79")) : nullptr;
      for (int k = 1; k <= 3; ++k) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("D%1").arg(k));
        add(k == 1 ? QStringLiteral("Dağıtım .......") : QString(), combo(QStringLiteral("DAG%1").arg(k), units, QStringLiteral("MANA")));
        grid->addWidget(box, row - 1, 2);
      }
      add(QString(), line(QStringLiteral("DAG4"), 80));
      add(QString(), line(QStringLiteral("DAGITIM"), 50));
    }
  }

  if (decl_.person && decl_.photo) {
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("RESIM"));
    grid->addWidget(photo_, side_row++, 3);
  }
  QLineEdit* signer_title = line(QStringLiteral("OUNVAN"), 30);
  side(QStringLiteral("İmza"), official(QStringLiteral("OAD"), signer_title));
  side(QString(), signer_title);
  side(QStringLiteral("Tarih"), line(decl_.date_field, 16));
  auto* code = line(QStringLiteral("KUL_KOD"), 3);
  code->setReadOnly(true);
  side(QStringLiteral("Kullanıcı .."), code);
  QComboBox* profile = combo(QStringLiteral("KULAD"), lists ? &lists->KULPRFQ : nullptr, QStringLiteral("MANA"),
                             QStringLiteral("KOD"));
  connect(profile, qOverload<int>(&QComboBox::activated), this, [this](int i) { pick_profile(i); });
  side(QString(), profile);
  for (int k = 1; k <= 6; ++k) {
    QLineEdit* title = line(QStringLiteral("UN%1").arg(k), 30);
    side(k == 1 ? QStringLiteral("Paraf ..") : QString(), official(QStringLiteral("AD%1").arg(k), title));
    side(QString(), title);
  }

  auto* buttons = new QHBoxLayout;
  auto* pop = make_button(QStringLiteral("BPOP"), QStringLiteral("Kişi"));
  connect(pop, &QPushButton::clicked, this, [this] { show_popup(); });
  auto* leave = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  connect(leave, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addStretch();
  buttons->addWidget(pop);
  if (decl_.letter_lines) {
    auto* word = make_button(QStringLiteral("BWORD"), QStringLiteral("Yaz"));
    connect(word, &QPushButton::clicked, this, [this] { produce(); });
    buttons->addWidget(word);
  }
  buttons->addWidget(leave);
  top->addLayout(buttons);
}

void LetterWindow::open_values() {
  const frame::LoginState& s = context_.state;
  const int code = s.PKUL_KOD.trimmed().toInt();
  set_text(QStringLiteral("KUL_KOD"), code == 0 ? QString() : QString::number(code));
  set_text(QStringLiteral("KULAD"), s.PKULAD);
  for (int k = 1; k <= 6; ++k) {
    set_text(QStringLiteral("AD%1").arg(k), s.PAD[k]);
    set_text(QStringLiteral("UN%1").arg(k), s.PUN[k]);
  }
  // Without a distribution letter the approver signs the proposal.
  const bool signer_approves = decl_.variant == Variant::approval && !decl_.distribution_letter;
  set_text(QStringLiteral("OAD"), signer_approves ? s.POL_ADI : s.PON_ADI);
  set_text(QStringLiteral("OUNVAN"), signer_approves ? s.POL_UNV : s.PON_UNV);
  if (decl_.variant == Variant::approval) {
    set_text(QStringLiteral("GEN_ADI"), s.PGEN_ADI);
    set_text(QStringLiteral("GEN_UNV"), s.PGEN_UNV);
    set_text(QStringLiteral("AD"), s.POL_ADI);
    set_text(QStringLiteral("UNVAN"), s.POL_UNV);
    set_text(QStringLiteral("REKTORA"), QStringLiteral("Rektör a."));
    set_text(QStringLiteral("DAGITIM"), QStringLiteral("DAĞITIM  :"));
    set_text(QStringLiteral("DAG4"), QStringLiteral("NORVEST"));
  }
  const frame::CodeTexts plan = lookups_.load_code_texts(1, 95, decl_.file_plan_row);
  set_text(QStringLiteral("ESAYI"), frame::letter_number(s.user_number_prefix, plan.mana[0], 0));
  set_text(QStringLiteral("EKONU"), clip_blanks(plan.mana[1]));
  set_text(decl_.date_field, decl_.date_placeholder + QString::number(QDate::currentDate().year()));
  if (auto* dgg = findChild<QCheckBox*>(QStringLiteral("DGG"))) dgg->setChecked(true);
}

void LetterWindow::rebuild_number() {
  const frame::CodeList* list = context_.state.code_lists ? &context_.state.code_lists->YAZSAYQ : nullptr;
  const int i = context_.state.letter_number_entry;
  const QString prefix = i < 0 ? context_.state.user_number_prefix
                        : frame::number_list_prefix(list && i < list->size() ? list->text(i, QStringLiteral("MANA")) : QString());
  set_text(QStringLiteral("ESAYI"), frame::letter_number(prefix, lookups_, decl_.file_plan_row, sic_num()));
}

bool LetterWindow::search() {
  const qint64 n = sic_num();
  searched_ = n;
  has_cadre_ = false;
  // A search that stops leaves nothing of the previous person's record behind.
  for (const PersonField& p : decl_.person_fields) set_text(p.name, QString());
  identity_ = lookups_.load_person_identity(n);
  set_text(QStringLiteral("ADSOY"), identity_.found ? identity_.full_name : QStringLiteral("---"));
  set_text(QStringLiteral("TC_NUM"), identity_.found ? identity_.tc_number : QString());
  if (decl_.own_search) return decl_.own_search(*this);
  schema::Fpkad c;
  c.SIC_NUM = n;
  if (context_.db.get(c) != db::status::ok) {
    if (decl_.person_found) decl_.person_found(*this, schema::Fpkad{});
    ui::message(QStringLiteral("Kişi kadrosu kayıtlı değil"));
    clear_photo();
    return false;
  }
  cadre_ = c;
  has_cadre_ = true;
  fill_person_fields(c);
  if (decl_.person_found) decl_.person_found(*this, c);
  if (decl_.body_texts) decl_.body_texts(*this);
  rebuild_number();
  show_photo(n);
  return true;
}

void LetterWindow::show_photo(qint64 sic_num) {
  if (photo_) photo_->show_person(sic_num);
}

void LetterWindow::clear_photo() {
  if (photo_) photo_->clear_photo();
}

void LetterWindow::fill_person_fields(const schema::Fpkad& c) {
  for (const PersonField& p : decl_.person_fields) {
    QString v;
    switch (p.from) {
      case PersonData::cadre_degree: v = QString::number(c.KAD_DER); break;
      case PersonData::cadre_title: v = lookups_.title_name(int(c.KAD_UNV)); break;
      case PersonData::cadre_unit: v = clip_blanks(lookups_.unit_name_path(int(c.KAD_ANA), int(c.KAD_ALT), int(c.KAD_ABD)).path); break;
      case PersonData::duty_title: v = lookups_.title_name(int(c.GOR_UNV)); break;
      case PersonData::duty_unit: v = clip_blanks(lookups_.unit_name_path(int(c.GOR_ANA), int(c.GOR_ALT), int(c.GOR_ABD)).path); break;
      case PersonData::duty_unit_department:
        v = clip_blanks(lookups_.unit_name_path(int(c.GOR_ANA), int(c.GOR_ALT), int(c.GOR_ABD)).path);
        if (c.GOR_ABD != 0) v += QStringLiteral(" A.B.D.");
        break;
    }
    set_text(p.name, v);
  }
}

void LetterWindow::pick_profile(int index) {
  auto* profile = findChild<QComboBox*>(QStringLiteral("KULAD"));
  const int code = profile->itemData(index).toInt();
  set_text(QStringLiteral("KUL_KOD"), code == 0 ? QString() : QString::number(code));
  int st = db::status::ok;
  const std::vector<frame::ProfileRow> rows = frame::read_profile_rows(context_.db, code, &st);
  if (st != db::status::ok) {
    ui::message(db::error_message(st));
    return;
  }
  frame::InitialsSlots officials;
  for (int k = 1; k <= 6; ++k) {
    officials.name[k] = text(QStringLiteral("AD%1").arg(k));
    officials.title[k] = text(QStringLiteral("UN%1").arg(k));
  }
  QString number = text(QStringLiteral("ESAYI"));
  if (frame::pick_letter_profile(officials, number, rows, lookups_, code)) set_text(QStringLiteral("ESAYI"), number);
  for (int k = 1; k <= 6; ++k) {
    set_text(QStringLiteral("AD%1").arg(k), officials.name[k]);
    set_text(QStringLiteral("UN%1").arg(k), officials.title[k]);
  }
}

void show_letter_popup(frame::ScreenContext& context, QWidget* parent, const std::function<void()>& print,
                       qint64 sic_num) {
  frame::PopupHost host;
  host.print = print;
  host.selected_sic_num = [sic_num]() -> std::optional<qint64> { return sic_num; };
  host.ignored = {QStringLiteral("Kadro defteri"), QStringLiteral("Görev"), QStringLiteral("Istifa"),
                  QStringLiteral("Izin")};
  frame::ScreenContext inner{context.db, context.state, parent};
  frame::show_popup_menu(context.state.popup_menu_records, host, context.state, &inner, QCursor::pos(), parent);
}

void LetterWindow::show_popup() {
  show_letter_popup(context_, this, [this] { produce(); }, sic_num());
}

letter::Fill LetterWindow::fill() {
  letter::Fill f;
  f.template_name = decl_.template_name;
  const bool approval = decl_.variant == Variant::approval;
  f.set("tc_num", colon + text("TC_NUM"));
  f.set("esayi", colon + text("ESAYI"));
  f.set("ekonu", colon + text("EKONU"));
  if (decl_.own_fill) {
    decl_.own_fill(*this, f);
    fill_initials_and_footer(f);
    return f;
  }
  f.set("ner1", text("NER1"));
  if (decl_.after_addressee) decl_.after_addressee(*this, f);
  f.set("txt1", text("TXT1"));
  f.set("txt2", text("TXT2"));
  if (approval) {
    f.set("gen_adi", text("GEN_ADI"));
    f.set("gen_unv", text("GEN_UNV"));
    if (decl_.distribution_letter) {
      f.set("txt3", text("TXT3"));
      f.set("txt4", text("TXT4"));
      f.set("ad", text("AD"));
      fill_approval(f, checked("RA"), text("REKTORA"), text("UNVAN"), "rektora", "unvan");
      f.set("esayi2", QStringLiteral("Sayı : ") + text("ESAYI"));
      f.set("ilgi", text("OILGI"));
      f.set("oad", text("OAD"));
      f.set("ounvan", text("OUNVAN"));
      Distribution d;
      for (int k = 0; k < 3; ++k) {
        d.units[k] = text(QStringLiteral("DAG%1").arg(k + 1));
        d.ticked[k] = checked(QStringLiteral("D%1").arg(k + 1));
      }
      d.heading = text("DAGITIM");
      d.place = text("DAG4");
      fill_distribution(f, d);
    } else {
      f.set("oad", text("OAD"));
      fill_approval(f, checked("RA"), text("REKTORA"), text("OUNVAN"), "rektora", "ounvan");
    }
    f.set("sic_num", colon + QString::number(sic_num()));
  } else {
    f.set("oad", text("OAD"));
    f.set("ounvan", text("OUNVAN"));
    if (decl_.prints_sic_num) f.set("sic_num", colon + QString::number(sic_num()));
  }
  f.set("adsoy", colon + text("ADSOY"));
  for (const PersonField& p : decl_.person_fields)
    if (!p.form_field.isEmpty()) f.set(p.form_field, colon + text(p.name));
  if (decl_.after_person) decl_.after_person(*this, f);
  if (!approval) {
    QStringList attachments;
    for (int k = 1; k <= decl_.attachments; ++k) attachments << text(QStringLiteral("EK%1").arg(k));
    fill_attachments(f, attachments);
    if (decl_.distribution && checked("DGG")) {
      f.set("dag", QStringLiteral("DAĞITIM :"));
      f.set("dag1", text("DAG1"));
      f.set("dag2", text("DAG2"));
    }
  }
  fill_initials_and_footer(f);
  return f;
}

void LetterWindow::fill_initials_and_footer(letter::Fill& f) {
  frame::InitialsSlots officials;
  for (int k = 1; k <= 6; ++k) {
    officials.name[k] = text(QStringLiteral("AD%1").arg(k));
    officials.title[k] = text(QStringLiteral("UN%1").arg(k));
  }
  frame::fill_initials(f, officials, text(decl_.date_field));
  f.footer = frame::letter_footer(lookups_, decl_.footer_line_width);
}

QString LetterWindow::file_name() const {
  if (decl_.own_file_name) return decl_.own_file_name(*this);
  return decl_.save_prefix + QLatin1Char('-') + QString::number(sic_num()) + QLatin1Char('-') +
         letter::file_name_part(clip_blanks(text(QStringLiteral("ADSOY")))) + QStringLiteral(".docx");
}

void LetterWindow::produce(int which) {
  produced_ = which;
  // A number typed but not searched would give one person's file name with another's data.
  if (decl_.variant == Variant::approval && decl_.distribution_letter) {
    Distribution d;
    for (int k = 0; k < 3; ++k) d.ticked[k] = checked(QStringLiteral("D%1").arg(k + 1));
    if (!one_unit_ticked(d)) {
      // A warning only: the letter is made all the same.
      ui::message(QStringLiteral("Olur yazısı tek bir bölüme gitmelidir.."));
      if (QWidget* first = findChild<QWidget*>(QStringLiteral("DAG1"))) first->setFocus();
    }
  }
  if (decl_.person && sic_num() != searched_ && !search()) return;
  save_letter(context_.state.template_folder, fill(), file_name());
}

bool save_letter(const QString& template_folder, const letter::Fill& fill, const QString& file_name) {
  const QString existing = sys::folder_setting(sys::key::output_folder) + letter::docx_file_name(file_name);
  if (QFile::exists(existing) &&
      !ui::ask_yes_no(QStringLiteral("%1 zaten var. Yerine yenisi yazılsın mı?").arg(existing)))
    return false;
  const letter::Result r = letter::make_letter(template_folder, fill, file_name);
  if (!r.ok()) ui::message(r.error);
  return r.ok();
}

void run_letter(const LetterSpec& decl, frame::ScreenContext& context) {
  LetterWindow w(decl, context);
  w.exec();
}

}  // namespace letters
