/*
 * Turns a LetterDecl into a working letter window: the declaration's flags and hooks decide which
 * controls exist, what a person search reads and which form fields are filled. run_letter opens
 * the window, search loads a person into the controls, and produce gathers the controls into a
 * letter::Fill for save_letter. The controls hold the letter's data and are found by object name,
 * so renaming one breaks the code that reads it. SIC_NUM holds the typed number, accepted_ the
 * last one that passed the permission check and searched_ the last one read; these may differ
 * until produce brings them together. letter_form lists form fields from the same flags that fill
 * uses, so the two have to change together.
 */
#include "letters/letter_window.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/text/text_utils.h"
#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "frame/popup_menu.h"
#include "frame/user_admin.h"
#include "letters/letterhead.h"
#include "platform/sys/settings.h"
#include "platform/ui/columned_drop.h"
#include "platform/ui/controls.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"

namespace letters {

namespace {


const QString colon = QStringLiteral(": ");

// A control on a new row of `g` with its caption before it.
template <class W>
W* on_row(QWidget* owner, QGridLayout* g, const QString& caption, W* w) {
  // An empty QGridLayout already reports one row, so the first control lands on row 1 and the
  // unused row 0 takes no height.
  const int row = g->rowCount();
  g->addWidget(new QLabel(caption, owner), row, 0);
  g->addWidget(w, row, 1);
  return w;
}

}  // namespace

// A non-empty decl.texts replaces the default names altogether. Each name is both the object name
// of a text box and, in lower case, a form field, so build, letter_form, fill and search all take
// the list from here. An approval with letter lines and a distribution letter gets TXT1 to TXT4;
// with letter lines alone it stops at TXT2.
QStringList window_texts(const LetterDecl& decl) {
  if (!decl.texts.isEmpty()) return decl.texts;
  QStringList t;
  if (decl.letter_lines) t << QStringLiteral("TXT1") << QStringLiteral("TXT2");
  if (decl.variant == Variant::approval && decl.distribution_letter) t << QStringLiteral("TXT3") << QStringLiteral("TXT4");
  return t;
}

LetterDecl approval_letter(const QString& procedure, const QString& title, const QString& template_name, int file_plan_row,
                           const QString& save_prefix) {
  // Members not set here keep the defaults of LetterDecl, and the caller may change the returned
  // value further. The date placeholder is only the front part: open_values appends the current
  // year to it.
  LetterDecl s;
  s.procedure = procedure;
  s.title = title;
  s.variant = Variant::approval;
  s.template_name = template_name;
  s.file_plan_row = file_plan_row;
  s.save_prefix = save_prefix;
  s.date_placeholder = QStringLiteral(".../.../");
  return s;
}

// Collects the field names by walking the same flags as LetterWindow::fill, without needing a
// window. A field added to fill under some flag belongs here under the same flag.
letter::Form letter_form(const LetterDecl& decl) {
  letter::Form f{decl.procedure, decl.template_name, {}};
  const bool approval = decl.variant == Variant::approval;
  if (decl.one_person) f.fields << "tc_num";
  f.fields << "esayi" << "ekonu";
  // A letter with its own fill gets no standard addressee, body, signer or name fields; it names
  // what it needs in own_form_fields.
  if (!decl.own_fill) {
    f.fields << "ner1";
    for (const QString& t : window_texts(decl)) f.fields << t.toLower();
    if (decl.approver_as_ad) f.fields << "ad" << "unvan";
    else f.fields << "oad" << "ounvan";
    if (decl.one_person) f.fields << "adsoy";
  }
  f.fields << decl.own_form_fields;
  // This branch ends the list early with un1 to un6 and ad1 to ad6, so the approval, attachment
  // and person fields below are not added for such a letter.
  if (decl.own_fill) {
    for (const char* g : {"un", "ad"})
      for (int k = 1; k <= 6; ++k) f.fields << QString::fromLatin1(g) + QString::number(k);
    f.fields.removeDuplicates();
    return f;
  }
  if (approval) {
    if (decl.general) f.fields << "gen_adi" << "gen_unv";
    f.fields << "rektora" << "sic_num";
    if (decl.distribution_letter)
      f.fields << "ad" << "unvan" << "esayi2" << "ilgi" << "ner2" << "ner3" << "dag" << "dag1" << "dag2" << "dag3";
  } else {
    if (decl.prints_sic_num) f.fields << "sic_num";
    // Two numbered attachments give ekler, ek1a, ek1b, ek2a and ek2b; two plain ones give ekbas,
    // ek1 and ek2.
    if (decl.attachments > 0) f.fields << (decl.numbered_attachments ? "ekler" : "ekbas");
    for (int k = 1; k <= decl.attachments; ++k) {
      if (decl.numbered_attachments) f.fields << QStringLiteral("ek%1a").arg(k) << QStringLiteral("ek%1b").arg(k);
      else f.fields << QStringLiteral("ek%1").arg(k);
    }
    if (decl.distribution) f.fields << "dag" << "dag1" << "dag2";
  }
  for (const PersonField& p : decl.person_fields)
    if (!p.form_field.isEmpty()) f.fields << p.form_field;
  f.fields << frame::initials_form_fields();
  // Names can come in twice, for example ad and unvan when approver_as_ad and distribution_letter
  // are both set. The first position is the one kept.
  f.fields.removeDuplicates();
  return f;
}

// The first attachment decides for the whole block: if it is blank, not even the heading is set,
// whatever follows it. `seconds` may be shorter than `attachments`; an ek..c field is set only
// where it has an entry.
void fill_attachments(letter::Fill& fill, const QStringList& attachments, const QString& heading,
                      const QStringList& seconds, int chained) {
  if (attachments.isEmpty() || text::clip_blanks(attachments[0]).isEmpty()) return;
  fill.set(heading, QStringLiteral("EKLER :"));
  for (int k = 0; k < attachments.size(); ++k) {
    if (text::clip_blanks(attachments[k]).isEmpty()) {
      // Among the first `chained` entries a blank ends the list, while after them it is only
      // skipped and later entries keep their own number. For A, blank, C with chained 2, the list
      // stops after Ek-1; with chained 0, C is still written as Ek-3 into ek3a and ek3b.
      if (k < chained) break;
      continue;
    }
    fill.set(QStringLiteral("ek%1a").arg(k + 1), QStringLiteral("Ek-%1").arg(k + 1));
    fill.set(QStringLiteral("ek%1b").arg(k + 1), colon + attachments[k]);
    if (k < seconds.size()) fill.set(QStringLiteral("ek%1c").arg(k + 1), seconds[k]);
  }
}

// Unlike fill_attachments, blank entries after the first are set too, as empty text, and no "Ek-"
// numbers are written.
void fill_plain_attachments(letter::Fill& fill, const QStringList& attachments) {
  if (attachments.isEmpty() || text::clip_blanks(attachments[0]).isEmpty()) return;
  fill.set("ekbas", QStringLiteral("Ek :"));
  for (int k = 0; k < attachments.size(); ++k) fill.set(QStringLiteral("ek%1").arg(k + 1), attachments[k]);
}

void fill_distribution(letter::Fill& fill, const Distribution& d, bool keep_addressee) {
  // The ticked unit is the addressee. If units 1 and 3 are both ticked, ner2 is set twice, with
  // unit 3 last.
  for (int k = 0; k < 3; ++k)
    if (d.ticked[k]) fill.set("ner2", d.units[k]);
  fill.set("ner3", d.place);
  // A blank first unit means there is no distribution list; ner2 and ner3 are set before this test
  // because they do not depend on the list.
  if (text::clip_blanks(d.units[0]).isEmpty()) return;
  fill.set("dag", d.heading);
  // The addressee is left out of the list unless keep_addressee is set, and the others keep their
  // places. With A, B, C and only B ticked, ner2 gets B, dag1 gets A, dag3 gets C and dag2 is not
  // set.
  for (int k = 0; k < 3; ++k)
    if (keep_addressee || !d.ticked[k]) fill.set(QStringLiteral("dag%1").arg(k + 1), d.units[k]);
}

bool one_unit_ticked(const Distribution& d) { return std::count(d.ticked.begin(), d.ticked.end(), true) == 1; }

// Signing for the Rector takes two lines, the Rector's text and then the title below it. Otherwise
// the title moves up into rector_field and title_field is emptied. The caller picks the field
// names because the title goes to unvan or ounvan, depending on who approves.
void fill_approval(letter::Fill& fill, bool for_rector, const QString& rector_text, const QString& title,
                   const char* rector_field, const char* title_field) {
  fill.set(rector_field, for_rector ? rector_text : title);
  fill.set(title_field, for_rector ? title : QString());
}

LetterWindow::LetterWindow(const LetterDecl& decl, frame::ScreenContext& context)
    : ui::Screen(decl.title, context.parent),
      decl_(decl),
      context_(context),
      lookups_(context.db, context.state.code_lists.get()) {
  // The controls have to exist before open_values runs, since it sets them by object name.
  build();
  open_values();
  // The letter's own part comes last, so its opening values win over the frame's.
  if (decl_.own_fields) decl_.own_fields(*this);
}

QString LetterWindow::text(const QString& name) const { return ui::control_text(this, name); }

void LetterWindow::set_text(const QString& name, const QString& value) { ui::set_control_text(this, name, value); }

frame::InitialsSlots LetterWindow::initials() const { return frame::shown_initials(initial_names_, initial_titles_); }

// A box that this declaration did not create counts as not ticked, so callers can ask without
// checking the flags first.
bool LetterWindow::checked(const QString& name) const {
  auto* b = findChild<QCheckBox*>(name);
  return b && b->isChecked();
}

// Empty or non-numeric input gives 0, which the rest of the window treats as "no person chosen".
qint64 LetterWindow::sic_num() const { return text(QStringLiteral("SIC_NUM")).trimmed().toLongLong(); }

// `width` is the greatest number of characters, not a size on screen. The object name is what
// text() and set_text() use to find the field later.
QLineEdit* LetterWindow::new_line(const QString& name, int width, QWidget* parent) {
  auto* e = new QLineEdit(parent ? parent : this);
  e->setObjectName(name);
  e->setMaxLength(width);
  return e;
}

// The code lists may be absent, in which case the box gets no list but can still be typed into.
// The box has to be editable, because lineEdit() is null for one that is not.
QComboBox* LetterWindow::new_list(const QString& name, const QString& list, int width, QWidget* parent) {
  const frame::CodeLists* lists = context_.state.code_lists.get();
  QComboBox* c = frame::code_drop(parent ? parent : this, name, lists ? lists->find(list) : nullptr, QStringLiteral("MANA"));
  c->lineEdit()->setMaxLength(width);
  return c;
}

// Button ids start at 1, so choice() returns 1 for the first entry, and the buttons are named
// after the group, such as X1 and X2 for a group X. The first choice is ticked at once, so a group
// with entries has an answer from the start.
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
  on_row(this, own_, caption, box);
  return group;
}

int LetterWindow::choice(const QString& name) const {
  auto* g = findChild<QButtonGroup*>(name);
  // Without such a group the answer is 1, the same as the opening choice. A group made with no
  // choices gives -1, as Qt reports when nothing is checked.
  return g ? g->checkedId() : 1;
}

QLineEdit* LetterWindow::add_line(const QString& name, const QString& caption, int width) {
  return on_row(this, own_, caption, new_line(name, width));
}

// The line joins the person's rows and is remembered in person_lines_, so clear_person empties it
// when another person is read. It needs person_grid_, which build sets, so own_fields is early
// enough to call it.
QLineEdit* LetterWindow::add_person_line(const QString& name, const QString& caption, int width) {
  QLineEdit* e = on_row(this, person_grid_, caption, new_line(name, width));
  person_lines_.push_back(e);
  return e;
}

ui::DateField* LetterWindow::add_typed_date(const QString& name, const QString& caption) {
  return on_row(this, own_, caption, new ui::DateField(this, name, {}, ui::prompt_caption(caption)));
}

ui::DateField* LetterWindow::add_date(const QString& name, const QString& caption) {
  ui::DateField* e = add_typed_date(name, caption);
  e->set_date(QDate::currentDate());
  // Connected after set_date, so setting the opening date does not run body_texts while own_fields
  // may still be adding controls that the texts read.
  connect(e, &ui::DateField::date_changed, this, [this] {
    if (decl_.body_texts) decl_.body_texts(*this);
  });
  return e;
}

QDate LetterWindow::date(const QString& name) const {
  return ui::picked_date(findChild<ui::DateField*>(name));
}

// Name and title come from two code lists, 26 and 25, at the same row, so those lists have to stay
// in step. The target fields follow approver_as_ad, as they do in build and fill.
void LetterWindow::preset_approver(int row) {
  set_text(decl_.approver_as_ad ? QStringLiteral("AD") : QStringLiteral("OAD"), text::clip_blanks(lookups_.code_text(1, 26, row)));
  set_text(decl_.approver_as_ad ? QStringLiteral("UNVAN") : QStringLiteral("OUNVAN"),
           text::clip_blanks(lookups_.code_text(1, 25, row)));
}

QComboBox* LetterWindow::add_list(const QString& name, const QString& caption, const frame::CodeList* list,
                                  const QString& column, const QString& data_column) {
  return on_row(this, own_, caption, frame::code_drop(this, name, list, column, data_column));
}

// Lays out the controls in the order they appear on screen. Many of them depend on flags that
// open_values and fill test again, so a control moved under another flag has to be followed there.
void LetterWindow::build() {
  const frame::CodeLists* lists = context_.state.code_lists.get();
  auto* top = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  if (decl_.printout) {
    auto* tabs = new QTabWidget(this);
    auto* info = new QWidget(tabs);
    info->setLayout(grid);
    tabs->addTab(info, QStringLiteral("BİLGİ"));
    tabs->addTab(new PagePrintTab([this] { return decl_.printout(*this); }, tabs), QStringLiteral("DÖKÜM"));
    top->addWidget(tabs);
  } else {
    top->addLayout(grid);
  }
  // The grid is filled as two independent halves: `row` counts columns 0 and 1, `side_row` counts
  // columns 2 and 3. Each helper moves its own counter on, so the order of the calls below is the
  // order on screen.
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
    // `activated` is sent only for a choice made by the user, so open_values can set a name and a
    // title separately without one overwriting the other. The title is cut to 30 characters, the
    // limit of the title fields.
    connect(c, qOverload<int>(&QComboBox::activated), this,
            [c, title](int i) { title->setText(c->itemData(i).toString().left(30)); });
    return c;
  };

  // The person's rows stand in the main grid, or in a box of their own.
  QGridLayout* person_grid = grid;
  // Points at the counter of whichever grid holds the person's rows. In the main grid they advance
  // `row`, so later rows follow below them; in a box they count from 0 in panel_row and the box
  // takes a single main row.
  int* person_row = &row;
  int panel_row = 0;
  if (decl_.one_person && !decl_.person_panel.isEmpty()) {
    auto* panel = new QGroupBox(decl_.person_panel, this);
    person_grid = new QGridLayout(panel);
    grid->addWidget(panel, row++, 0, 1, 3);
    person_row = &panel_row;
  }
  auto person = [&](const QString& caption, QWidget* w) {
    person_grid->addWidget(new QLabel(caption, this), *person_row, 0);
    person_grid->addWidget(w, (*person_row)++, 1);
  };
  if (decl_.one_person) {
    if (decl_.person) {
      QLineEdit* sic = line(QStringLiteral("SIC_NUM"), 7);
      sic->setValidator(nullptr);
      // A letter with its own lookup replaces search here. The permission check comes first so
      // that a refused number leaves the window untouched, and the old person is cleared before
      // lookup fills in the new one.
      if (decl_.lookup)
        connect(sic, &QLineEdit::returnPressed, this, [this] {
          if (!take_person()) return;
          clear_person();
          decl_.lookup(*this);
        });
      else connect(sic, &QLineEdit::returnPressed, this, [this] { search(); });
      person(QStringLiteral("Sicil No"), sic);
      if (decl_.find_button) {
        auto* find = make_button(QStringLiteral("BBUL"), QStringLiteral("Bul"));
        if (!decl_.lookup) connect(find, &QPushButton::clicked, this, [this] { search(); });
        // person() has already moved the counter on, so one less is the row of SIC_NUM.
        person_grid->addWidget(find, *person_row - 1, 2);
      }
    }
    person(QStringLiteral("TC Kimlik No"), line(QStringLiteral("TC_NUM"), 11));
    if (decl_.person) person(QStringLiteral("Adı Soyadı"), line(QStringLiteral("ADSOY"), decl_.name_width));
    for (const PersonField& p : decl_.person_fields) {
      // A field that is not shown is still created, because fill_person_fields writes to it and
      // fill reads it back by name.
      if (p.shown) person(p.caption, line(p.name, p.width));
      else line(p.name, p.width)->hide();
    }
  }
  person_grid_ = person_grid;

  // With number_list_units the box starts without its list, since the rows are added below in
  // three columns and would otherwise appear twice.
  QComboBox* number = combo(QStringLiteral("ESAYI"), lists && !decl_.number_list_units ? &lists->YAZSAYQ : nullptr,
                            QStringLiteral("MANA"));
  number->lineEdit()->setMaxLength(100);
  number->setToolTip(QStringLiteral("YAZI SAYISI"));
  if (decl_.number_list_units && lists) {
    ui::make_columned(number, {QStringLiteral("YAZI SAYISI"), QStringLiteral("BİRİM"), QStringLiteral("KOD")});
    for (int i = 0; i < lists->YAZSAYQ.size(); ++i)
      ui::add_columned_row(number, {lists->YAZSAYQ.text(i, QStringLiteral("MANA")), lists->YAZSAYQ.text(i, QStringLiteral("MANA2")),
                                       lists->YAZSAYQ.text(i, QStringLiteral("KOD"))},
                              {});
    // Qt selects the first row added to an empty box; this undoes it so that no entry looks
    // chosen.
    number->setCurrentIndex(-1);
  }
  // The index is stored in the shared login state, not in the window, so the choice outlasts this
  // letter. Normally only the entry's prefix goes into the number, through rebuild_number; with
  // whole_number_entry the full text is used. A negative index means no entry was chosen and
  // always goes to rebuild_number.
  auto number_from_entry = [this, lists](int i) {
    context_.state.letter_number_entry = i;
    if (!decl_.whole_number_entry || i < 0) return rebuild_number();
    const QString entry = lists && i < lists->YAZSAYQ.size() ? lists->YAZSAYQ.text(i, QStringLiteral("MANA")) : QString();
    set_text(QStringLiteral("ESAYI"), frame::letter_number(entry, lookups_, decl_.file_plan_row, sic_num()));
  };
  connect(number, qOverload<int>(&QComboBox::activated), this, number_from_entry);
  // Accepting a typed number builds it again from the entry chosen last, as a pick does.
  connect(number->lineEdit(), &QLineEdit::returnPressed, this,
          [this, number_from_entry] { number_from_entry(context_.state.letter_number_entry); });
  add(QStringLiteral("Sayı"), number);
  add(QStringLiteral("Konu"), line(QStringLiteral("EKONU"), 100));
  if (decl_.letter_lines)
    add(QStringLiteral("Makam"), combo(QStringLiteral("NER1"), lists ? lists->find(QStringLiteral("QQ79")) : nullptr,
                                       QStringLiteral("MANA")));
  const bool approval = decl_.variant == Variant::approval;
  for (const QString& t : window_texts(decl_)) {
    auto* e = new QPlainTextEdit(this);
    e->setObjectName(t);
    e->setMaximumHeight(70);
    e->setTabChangesFocus(true);
    add(QString(), e);
  }
  // The place for the letter's own rows is reserved here, between the body texts and the
  // attachments, though own_fields fills it only after build has ended.
  own_ = new QGridLayout;
  grid->addLayout(own_, row++, 0, 1, 2);
  if (decl_.variant == Variant::plain) {
    for (int k = 1; k <= decl_.attachments; ++k) {
      const QString name = QStringLiteral("EK%1").arg(k);
      // Both arms of the choice need one type, and QLineEdit* and QComboBox* have none in common;
      // casting one to QWidget* lets the other convert.
      add(k == 1 ? QStringLiteral("Ekler") : QString(),
          decl_.typed_attachments
              ? static_cast<QWidget*>(line(name, 80))
              : combo(name, lists ? lists->find(decl_.attachment_list) : nullptr, QStringLiteral("MANA")));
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
    if (decl_.general) {
      QLineEdit* general_title = line(QStringLiteral("GEN_UNV"), 30);
      add(QStringLiteral("GSV ......."), official(QStringLiteral("GEN_ADI"), general_title));
      add(QString(), general_title);
    }
    // With a distribution letter two officials are needed: the approver here, and the signer in
    // the side column further down. Without one, the side column's official is the approver.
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
      if (decl_.reference_field) add(QStringLiteral("İlgi  ................"), line(QStringLiteral("OILGI"), 100));
      const frame::CodeList* units = lists ? lists->find(QStringLiteral("QQ79")) : nullptr;
      for (int k = 1; k <= 3; ++k) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("D%1").arg(k));
        add(k == 1 ? QStringLiteral("Dağıtım .......") : QString(), combo(QStringLiteral("DAG%1").arg(k), units, QStringLiteral("MANA")));
        // add() has moved `row` on, so one less puts the tick box beside its unit. D1 to D3 belong
        // to DAG1 to DAG3, and the ticked unit becomes the addressee in fill_distribution.
        grid->addWidget(box, row - 1, 2);
      }
      add(QString(), line(QStringLiteral("DAG4"), 80));
      add(QString(), line(QStringLiteral("DAGITIM"), 50));
    }
  }

  // photo_ is not created for other letters, which is why show_photo and clear_photo test it.
  if (decl_.one_person && decl_.person && decl_.photo) {
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("RESIM"));
    grid->addWidget(photo_, side_row++, 3);
  }
  const bool ad = decl_.approver_as_ad;
  QLineEdit* signer_title = line(ad ? QStringLiteral("UNVAN") : QStringLiteral("OUNVAN"), 30);
  side(QStringLiteral("İmza"), official(ad ? QStringLiteral("AD") : QStringLiteral("OAD"), signer_title));
  side(QString(), signer_title);
  side(QStringLiteral("Tarih"), line(decl_.date_field, 16));
  auto* code = line(QStringLiteral("KUL_KOD"), 3);
  code->setReadOnly(true);
  side(QStringLiteral("Kullanıcı .."), code);
  QComboBox* profile = combo(QStringLiteral("KULAD"), lists ? &lists->KULPRFQ : nullptr, QStringLiteral("MANA"),
                             QStringLiteral("KOD"));
  connect(profile, qOverload<int>(&QComboBox::activated), this, [this](int i) { pick_profile(i); });
  side(QString(), profile);
  // The slots are numbered from 1, so index k matches the object names AD1 to AD6 and UN1 to UN6
  // and the entries of PAD and PUN.
  for (int k = 1; k <= 6; ++k) {
    QLineEdit* title = line(QStringLiteral("UN%1").arg(k), 30);
    initial_titles_[k] = title;
    initial_names_[k] = official(QStringLiteral("AD%1").arg(k), title);
    side(k == 1 ? QStringLiteral("Paraf ..") : QString(), initial_names_[k]);
    side(QString(), title);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  if (decl_.one_person) {
    auto* pop = make_button(QStringLiteral("BPOP"), QStringLiteral("Kişi"));
    connect(pop, &QPushButton::clicked, this, [this] { show_popup(); });
    // The button keeps its place in letters without a popup and is merely disabled.
    pop->setEnabled(decl_.popup);
    buttons->addWidget(pop);
  }
  auto* leave = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  connect(leave, &QPushButton::clicked, this, &QDialog::reject);
  // A window without letter lines gets no button for producing a letter, only the one for leaving.
  if (decl_.letter_lines) {
    auto* word = make_button(QStringLiteral("BWORD"), QStringLiteral("Yaz"));
    connect(word, &QPushButton::clicked, this, [this] { produce(); });
    buttons->addWidget(word);
  }
  buttons->addWidget(leave);
  top->addLayout(buttons);
}

// Takes the opening values from the login state and the file plan. No person is known yet, so the
// person's fields are left alone.
void LetterWindow::open_values() {
  const frame::LoginState& s = context_.state;
  const int code = s.PKUL_KOD.trimmed().toInt();
  // A code of 0, also the result of a blank or non-numeric PKUL_KOD, is shown as an empty field.
  set_text(QStringLiteral("KUL_KOD"), code == 0 ? QString() : QString::number(code));
  set_text(QStringLiteral("KULAD"), s.PKULAD);
  for (int k = 1; k <= 6; ++k) {
    set_text(QStringLiteral("AD%1").arg(k), s.PAD[k]);
    set_text(QStringLiteral("UN%1").arg(k), s.PUN[k]);
  }
  // Without a distribution letter the approver signs the proposal.
  const bool signer_approves = decl_.variant == Variant::approval && !decl_.distribution_letter;
  if (!decl_.approver_as_ad) {
    set_text(QStringLiteral("OAD"), signer_approves ? s.POL_ADI : s.PON_ADI);
    set_text(QStringLiteral("OUNVAN"), signer_approves ? s.POL_UNV : s.PON_UNV);
  }
  if (decl_.variant == Variant::approval) {
    if (decl_.preset_general) {
      set_text(QStringLiteral("GEN_ADI"), s.PGEN_ADI);
      set_text(QStringLiteral("GEN_UNV"), s.PGEN_UNV);
    }
    set_text(QStringLiteral("AD"), s.POL_ADI);
    set_text(QStringLiteral("UNVAN"), s.POL_UNV);
    set_text(QStringLiteral("REKTORA"), QStringLiteral("Rektör a."));
    set_text(QStringLiteral("DAGITIM"), QStringLiteral("DAĞITIM  :"));
    set_text(QStringLiteral("DAG4"), QStringLiteral("NORVEST"));
  }
  // The plan row supplies two texts: the first goes into the letter number after the user's
  // prefix, the second is the subject. The last argument of letter_number is 0 because no person
  // has been chosen yet.
  const frame::CodeTexts plan = lookups_.load_code_texts(1, 95, decl_.file_plan_row);
  set_text(QStringLiteral("ESAYI"), frame::letter_number(s.user_number_prefix, plan.mana[0], 0));
  set_text(QStringLiteral("EKONU"), text::clip_blanks(plan.mana[1]));
  set_text(decl_.date_field, decl_.date_placeholder + QString::number(QDate::currentDate().year()));
  if (auto* dgg = findChild<QCheckBox*>(QStringLiteral("DGG"))) dgg->setChecked(true);
}

// Builds the number line from the entry chosen last, or from the user's own prefix when the index
// is negative. An index beyond the list counts as an empty entry. The person's number is part of
// the input, so this has to run again whenever SIC_NUM changes hands.
void LetterWindow::rebuild_number() {
  const frame::CodeList* list = context_.state.code_lists ? &context_.state.code_lists->YAZSAYQ : nullptr;
  const int i = context_.state.letter_number_entry;
  const QString prefix = i < 0 ? context_.state.user_number_prefix
                        : frame::number_list_prefix(list && i < list->size() ? list->text(i, QStringLiteral("MANA")) : QString());
  set_text(QStringLiteral("ESAYI"), decl_.number_line ? decl_.number_line(*this, prefix)
                                                      : frame::letter_number(prefix, lookups_, decl_.file_plan_row, sic_num()));
}

// Returns nothing when the user may not choose this person. 0 is returned without a check, as it
// names nobody, so callers have to test whether there is a value and not whether it is zero. A
// number accepted last time is not checked again.
std::optional<qint64> LetterWindow::take_person() {
  const qint64 n = sic_num();
  if (n == 0 || n == accepted_) return n;
  if (!frame::check_may_choose(context_.state, n)) return std::nullopt;
  accepted_ = n;
  return n;
}

bool LetterWindow::search() {
  // One letter never mixes two persons: what the last search built from its person goes
  // when another number finds nobody, and the number line carries the new number.
  const qint64 n = sic_num();
  // Has to be worked out before find_person, which overwrites searched_ with the new number.
  const bool other_person = n != searched_;
  const QStringList texts = window_texts(decl_);
  QStringList before;
  for (const QString& t : texts) before << text(t);
  const bool found = find_person();
  std::vector<std::pair<QString, QString>> built;
  // Texts are compared before and after the search, so whatever a hook wrote is noticed without
  // the hook reporting it. If TXT1 goes from empty to P, the pair TXT1 and P is kept; a later
  // failed search for another number empties TXT1 only if it still reads P.
  for (int k = 0; k < texts.size(); ++k)
    if (text(texts[k]) != before[k]) built.emplace_back(texts[k], text(texts[k]));
  if (!built.empty()) {
    person_texts_ = std::move(built);
  } else if (!found && other_person) {
    // A text the user changed since is the user's own and stays.
    if (decl_.person_in_body)
      for (const auto& [name, value] : person_texts_)
        if (text(name) == value) set_text(name, QString());
    person_texts_.clear();
    rebuild_number();
  }
  return found;
}

// Returns true only when the person was read in full, or when own_search says so. The hooks run in
// a fixed order: before_search can stop the read, person_found sees the record, body_texts writes
// from the filled fields, and after_search comes last.
bool LetterWindow::find_person() {
  const qint64 n = sic_num();
  // A refused number leaves the window as it was: nothing of that person is read.
  if (!take_person()) return false;
  // Set before the read, so a number that finds nobody also counts as searched and produce does
  // not search for it again.
  searched_ = n;
  clear_person();
  identity_ = lookups_.load_person_identity(n);
  const frame::PersonIdentity& who = identity_;
  if (decl_.before_search && !decl_.before_search(*this, who)) return false;
  set_text(QStringLiteral("ADSOY"), who.found ? who.full_name : QStringLiteral("---"));
  set_text(QStringLiteral("TC_NUM"), who.found ? who.tc_number : QString());
  // own_search takes over completely from here: the cadre record, the standard person fields, the
  // number line and the photo are then its own concern.
  if (decl_.own_search) return decl_.own_search(*this);
  schema::Fpkad c;
  c.SIC_NUM = n;
  if (context_.db.get(c) != db::status::ok) {
    // The hook gets an empty record, so that a letter can reset what it derived from the previous
    // person. has_cadre_ is already false from clear_person.
    if (decl_.person_found) decl_.person_found(*this, schema::Fpkad{});
    ui::message(decl_.no_cadre_message);
    clear_photo();
    return false;
  }
  cadre_ = c;
  has_cadre_ = true;
  fill_person_fields(c);
  if (decl_.person_found) decl_.person_found(*this, c);
  if (decl_.body_texts) decl_.body_texts(*this);
  // The number line is rebuilt only once the person is known, since it may carry the person's
  // number.
  rebuild_number();
  show_photo(n);
  if (decl_.after_search) decl_.after_search(*this);
  return true;
}

void LetterWindow::clear_person() {
  // Whatever stops the read of the next person, nothing of the last one is left to print.
  has_cadre_ = false;
  // cadre_ itself keeps the old record, so has_cadre_ has to be tested before it is used. SIC_NUM
  // and the body texts are not cleared here either; search decides about the texts.
  identity_ = {};
  for (const QString& name : {QStringLiteral("TC_NUM"), QStringLiteral("ADSOY")}) set_text(name, QString());
  for (const PersonField& p : decl_.person_fields) set_text(p.name, QString());
  for (QLineEdit* e : person_lines_) e->clear();
  clear_photo();
}

void LetterWindow::show_photo(qint64 sic_num) {
  if (photo_) photo_->show_person(sic_num);
}

void LetterWindow::clear_photo() {
  if (photo_) photo_->clear_photo();
}

// The cadre_ kinds read the KAD_ columns and the duty_ kinds the GOR_ columns of the same record.
// A unit is given either as its full path or as its main unit alone.
void LetterWindow::fill_person_fields(const schema::Fpkad& c) {
  for (const PersonField& p : decl_.person_fields) {
    QString v;
    switch (p.from) {
      case PersonData::cadre_degree: v = QString::number(c.KAD_DER); break;
      case PersonData::cadre_title: v = lookups_.title_name(int(c.KAD_UNV)); break;
      case PersonData::cadre_unit: v = text::clip_blanks(lookups_.unit_name_path(int(c.KAD_ANA), int(c.KAD_ALT), int(c.KAD_ABD)).path); break;
      case PersonData::cadre_main_unit:
        v = text::clip_blanks(lookups_.unit_name_path(int(c.KAD_ANA), int(c.KAD_ALT), int(c.KAD_ABD)).main);
        break;
      case PersonData::duty_title: v = lookups_.title_name(int(c.GOR_UNV)); break;
      case PersonData::duty_unit: v = text::clip_blanks(lookups_.unit_name_path(int(c.GOR_ANA), int(c.GOR_ALT), int(c.GOR_ABD)).path); break;
      case PersonData::duty_unit_department:
        v = text::clip_blanks(lookups_.unit_name_path(int(c.GOR_ANA), int(c.GOR_ALT), int(c.GOR_ABD)).path);
        // The suffix is added only when the duty has a department; with GOR_ABD 0 the path stands
        // as it is.
        if (c.GOR_ABD != 0) v += QStringLiteral(" A.B.D.");
        break;
    }
    set_text(p.name, v);
  }
}

// The ESAYI box is handed over only when the declaration lets a profile set the number; otherwise
// a null goes in its place.
void LetterWindow::pick_profile(int index) {
  frame::pick_profile_into(context_.db, lookups_, findChild<QComboBox*>(QStringLiteral("KULAD")), index,
                           findChild<QLineEdit*>(QStringLiteral("KUL_KOD")), initial_names_, initial_titles_,
                           decl_.profile_sets_number ? findChild<QComboBox*>(QStringLiteral("ESAYI")) : nullptr,
                           frame::ProfileNumber::any_text);
}

void show_letter_popup(frame::ScreenContext& context, QWidget* parent, const std::function<void()>& print,
                       qint64 sic_num) {
  // 0 means no person and opens the menu without a check; a refused person ends the call with no
  // menu.
  if (sic_num != 0 && !frame::check_may_choose(context.state, sic_num)) return;
  frame::PopupHost host;
  host.print = print;
  // The number is captured by value, so the menu works with the person it was opened for even if
  // the field changes meanwhile.
  host.selected_sic_num = [sic_num]() -> std::optional<qint64> { return sic_num; };
  host.ignored = {QStringLiteral("Kadro defteri"), QStringLiteral("Görev"), QStringLiteral("Istifa"),
                  QStringLiteral("Izin")};
  // Same database and state, but with this window as the parent of what the menu opens. It is
  // passed by pointer and so has to live until show_popup_menu returns.
  frame::ScreenContext inner{context.db, context.state, parent};
  frame::show_popup_menu(context.state.popup_menu_records, host, context.state, &inner, QCursor::pos(), parent);
}

void LetterWindow::show_popup() {
  if (const std::optional<qint64> n = take_person()) show_letter_popup(context_, this, [this] { produce(); }, *n);
}

// Reads the controls and writes the form fields; it changes nothing in the window. The hooks run
// at fixed points, after_addressee before the body texts and after_person after the person's
// fields, so each can count on what was set earlier.
letter::Fill LetterWindow::fill() {
  letter::Fill f;
  f.template_name = decl_.template_name;
  const bool approval = decl_.variant == Variant::approval;
  for (const char* head : {"tc_num", "esayi", "ekonu"}) {
    const QString field = QString::fromLatin1(head);
    if (field == QLatin1String("tc_num") && !decl_.one_person) continue;
    // The control has the field's name in upper case. A value of 12 in ESAYI becomes ": 12", or
    // plain "12" when the letter lists the field in `unheaded`.
    f.set(field, (decl_.unheaded.contains(field) ? QString() : colon) + text(field.toUpper()));
  }
  // The letter's own fill replaces everything below except the initials and the footer, matching
  // the early end in letter_form.
  if (decl_.own_fill) {
    decl_.own_fill(*this, f);
    fill_initials_and_footer(f);
    return f;
  }
  f.set("ner1", text("NER1"));
  if (decl_.after_addressee) decl_.after_addressee(*this, f);
  for (const QString& t : window_texts(decl_)) f.set(t.toLower(), text(t));
  if (approval) {
    if (decl_.general) {
      f.set("gen_adi", text("GEN_ADI"));
      f.set("gen_unv", text("GEN_UNV"));
    }
    if (decl_.distribution_letter) {
      f.set("ad", text("AD"));
      fill_approval(f, checked("RA"), text("REKTORA"), text("UNVAN"), "rektora", "unvan");
      // The same number is written twice: esayi with the plain colon above, and here with its own
      // caption.
      f.set("esayi2", QStringLiteral("Sayı : ") + text("ESAYI"));
      if (decl_.reference_line) decl_.reference_line(*this, f);
      else f.set("ilgi", text("OILGI"));
      f.set("oad", text("OAD"));
      f.set("ounvan", text("OUNVAN"));
      Distribution d;
      for (int k = 0; k < 3; ++k) {
        d.units[k] = text(QStringLiteral("DAG%1").arg(k + 1));
        d.ticked[k] = checked(QStringLiteral("D%1").arg(k + 1));
      }
      d.heading = text("DAGITIM");
      d.place = text("DAG4");
      fill_distribution(f, d, decl_.distribution_keeps_addressee);
    } else {
      // Without a distribution letter OAD approves, so the Rector's line pairs with ounvan instead
      // of unvan.
      f.set("oad", text("OAD"));
      fill_approval(f, checked("RA"), text("REKTORA"), text("OUNVAN"), "rektora", "ounvan");
    }
    f.set("sic_num", colon + QString::number(sic_num()));
  } else if (decl_.approver_as_ad) {
    f.set("ad", text("AD"));
    f.set("unvan", text("UNVAN"));
  } else {
    f.set("oad", text("OAD"));
    f.set("ounvan", text("OUNVAN"));
  }
  // An approval has already set sic_num above. For the others sic_num_after_name only moves the
  // call before or after the name; the value is the same.
  const bool sic_num_line = !approval && decl_.prints_sic_num;
  if (sic_num_line && !decl_.sic_num_after_name) f.set("sic_num", colon + QString::number(sic_num()));
  if (decl_.one_person) f.set("adsoy", colon + text("ADSOY"));
  if (sic_num_line && decl_.sic_num_after_name) f.set("sic_num", colon + QString::number(sic_num()));
  for (const PersonField& p : decl_.person_fields)
    if (!p.form_field.isEmpty()) f.set(p.form_field, colon + text(p.name));
  if (decl_.after_person) decl_.after_person(*this, f);
  if (!approval) {
    QStringList attachments;
    for (int k = 1; k <= decl_.attachments; ++k) attachments << text(QStringLiteral("EK%1").arg(k));
    if (decl_.numbered_attachments) fill_attachments(f, attachments, QStringLiteral("ekler"), {}, decl_.chained_attachments);
    else fill_plain_attachments(f, attachments);
    // With DGG unticked, the heading and both units are left unset even if the unit fields hold
    // text.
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
  frame::fill_initials(f, initials(), text(decl_.date_field));
  f.footer = frame::letter_footer(lookups_, decl_.footer_line_width);
}

// For prefix X and number 12 the name is "X-12-", then the person's name in a form fit for a file,
// then ".docx". The number and name come from the controls, so produce has to settle the person
// first.
QString LetterWindow::file_name() const {
  if (decl_.own_file_name) return decl_.own_file_name(*this);
  return decl_.save_prefix + QLatin1Char('-') + QString::number(sic_num()) + QLatin1Char('-') +
         letter::file_name_part(text::clip_blanks(text(QStringLiteral("ADSOY")))) + QStringLiteral(".docx");
}

void LetterWindow::produce(int which) {
  // Stored first, so it already holds when the hooks behind search, fill and file_name run.
  produced_ = which;
  // Only a refused person ends the call; an empty number passes, because take_person returns 0 for
  // it.
  if (decl_.one_person && decl_.person && !take_person()) return;
  // A number typed but not searched would give one person's file name with another's data.
  if (decl_.variant == Variant::approval && decl_.distribution_letter && decl_.single_unit_check) {
    // Only the ticks are copied, as one_unit_ticked looks at nothing else.
    Distribution d;
    for (int k = 0; k < 3; ++k) d.ticked[k] = checked(QStringLiteral("D%1").arg(k + 1));
    if (!one_unit_ticked(d)) {
      // A warning only: the letter is made all the same.
      ui::message(QStringLiteral("Olur yazısı tek bir bölüme gitmelidir.."));
      if (QWidget* first = findChild<QWidget*>(QStringLiteral("DAG1"))) first->setFocus();
    }
  }
  // The document is made from whatever the fields hold, also for a number that found nobody.
  if (decl_.one_person && decl_.person && !decl_.lookup && sic_num() != searched_) search();
  // A date that does not exist is refused here, never written into the letter.
  if (!ui::DateField::read_all(findChildren<ui::DateField*>())) return;
  // C++ leaves open whether fill() or file_name() runs first, so a hook in one must not rely on
  // the other.
  save_letter(context_.state.template_folder, fill(), file_name());
}

namespace {

// An earlier output of the same name is replaced only when the user agrees.
bool may_replace(const QString& file_name) {
  // The folder and the name are joined as they are, so the folder has to come with its separator
  // at the end.
  const QString existing = sys::folder_setting(sys::key::output_folder) + file_name;
  return !QFile::exists(existing) || ui::ask_yes_no(QStringLiteral("%1 zaten var. Yerine yenisi yazılsın mı?").arg(existing));
}

}  // namespace

bool save_sheet(const sheet::Workbook& book, const QString& file_name) {
  // The name is tested in the form xlsx_file_name gives it, so that the question concerns the file
  // with its extension.
  if (!may_replace(sheet::xlsx_file_name(file_name))) return false;
  const sheet::SaveResult r = sheet::save_and_open(book, file_name);
  if (!r.ok()) ui::message(r.error);
  return r.ok();
}

// False means either that the user kept the old file or that the letter could not be made; only
// the second shows a message. The question is asked before anything is written.
bool save_letter(const QString& template_folder, const letter::Fill& fill, const QString& file_name) {
  if (!may_replace(letter::docx_file_name(file_name))) return false;
  const letter::Result r = letter::make_letter(template_folder, fill, file_name);
  if (!r.ok()) ui::message(r.error);
  return r.ok();
}

void run_letter(const LetterDecl& decl, frame::ScreenContext& context) {
  // The window lives on the stack and exec() blocks until it is closed, so `context` has to stay
  // valid just for this call.
  LetterWindow w(decl, context);
  w.exec();
}

}  // namespace letters
