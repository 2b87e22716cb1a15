/*
 * Builds the decree register: a browse screen over the decree records, the form that adds or
 * changes one, and the sheet and cover letter made from that form. fkar_decl describes the
 * register, decorate_decree_form adds the controls and handlers the description cannot express,
 * and FkarScreen supplies the filter, the row marks and the cover letter tab. The three share one
 * FkarInput, which carries the filter, the callbacks into the screen and the letter inputs from
 * one to another. In the form, controls are read into the working record with take_values, the
 * record is changed, and show_values puts it back, so a handler that changes the record must keep
 * that order. The calculations run through recompute, both on opening and from the buttons.
 */
#include "decrees/fkar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <array>

#include "platform/text/text_utils.h"
#include "decrees/aktete.h"
#include "decrees/boskarar.h"
#include "decrees/cover_letter_tab.h"
#include "decrees/decree_calc.h"
#include "decrees/decree_sheet.h"
#include "decrees/fkarolr.h"
#include "decrees/sozkar.h"
#include "decrees/ykar_screens.h"
#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "frame/lookups.h"
#include "person/registry_number.h"
#include "platform/ui/list_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"

namespace decrees {

namespace {

using FK = frame::FieldKind;

// The decree number as the list shows it: the typed text read as a number, 0 when it is not one.
QVariant decree_number_value(const QString& text) {
  // Blanks around the number do not matter, so " 45 " gives 45, but text mixed with the number
  // does: "45/A" fails the conversion as a whole and gives 0.
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? v : 0.0;
}

// Without loaded code lists the drop list is offered empty instead of reading through a null
// pointer.
std::vector<frame::Choice> list_choices(const frame::CodeLists* lists, int group) {
  return lists ? frame::choices_of(lists->qq(group)) : std::vector<frame::Choice>{};
}

// The text of a reason code, blank for none.
QString hitap_text(FkarInput& in, qint64 code) {
  // Code 0 returns before any lookup is made, and a code the lookup does not find gives the same
  // blank text, so callers cannot tell the two apart.
  if (code == 0) return {};
  frame::Lookups look(in.db, in.state.code_lists.get());
  const frame::ServiceReason r = look.load_service_reason_code(double(code));
  return r.found ? text::clip_white(r.text) : QString();
}

// These texts tie fields to places on the form: fkar_decl puts them in a field's area, and the
// decorating code asks the form for an area by the same constant. Use the constants in both places
// so added rows land beside the declared fields.
const QString person_area = QStringLiteral("KİŞİ");
const QString new_area = QStringLiteral("ATANDIĞI");
const QString old_area = QStringLiteral("YAPTIĞI");
const QString references_area = QStringLiteral("DAYANAKLAR");
const QString decree_area = QStringLiteral("KARARNAME");
const QString approval_area = QStringLiteral("ONAY");
const QString letter_area = QStringLiteral("ÜST YAZI");

// The form's working record through the calculation and back; the education
// lines it read go to the education drop lists.
void recompute(frame::RegisterForm& form, FkarInput& in, bool person_only, const DecreeVariant& variant,
               const QDate& reference) {
  // Typed but unsaved edits reach the record here. Without this step the calculation would start
  // from the older values and its result would then replace what the user typed.
  form.take_values();
  DecreeForm d;
  d.SCR = schema::Fkar::from(form.row());
  // A new decree goes in as request 1 with its own kind, a stored one as request 2 with kind 0.
  // The kind is taken from SCR, so the record has to be read first. The test before person_filled
  // below relies on the same two values.
  d.request = form.adding() ? 1 : 2;
  d.kind = form.adding() ? int(d.SCR.KAR_TUR) : 0;
  d.number = d.SCR.SIC_NUM;
  d.BUGUN = reference;
  frame::Lookups lookups(in.db, in.state.code_lists.get());
  DecreeContext ctx{in.db, lookups, [](const QString& m) { ui::message(m); }, QDate::currentDate()};
  if (person_only) {
    fill_decree_person(ctx, variant, d);
    load_decree_education_lines(ctx, variant, d);
  } else {
    // The lines are offered on every call; the calculation reads them itself only when it fills a person.
    load_decree_education_lines(ctx, variant, d);
    // Takes its reference date from d.BUGUN, while the context separately carries today's date;
    // the two differ when the user has entered another date on the form.
    compute_decree_by_kind(ctx, variant, d);
  }
  // The record is replaced as a whole but the controls are not refreshed here. Callers finish
  // their own changes to the record and then call show_values.
  form.edit_row() = d.SCR.record();
  // The person's records were read again: what the approval form keeps beside the record follows.
  if (in.person_filled && (person_only || (d.request == 1 && d.kind != 0))) in.person_filled(d);
  for (int i = 1; i <= variant.education_lines; ++i)
    if (auto* drop = qobject_cast<QComboBox*>(form.field(QStringLiteral("EGI_D%1").arg(i)))) {
      // Clearing and refilling a combo box changes its text, since Qt makes the first item added
      // to an empty one current. The text is therefore kept and put back, so new offers do not
      // alter what the decree says.
      const QString kept = drop->currentText();
      drop->clear();
      drop->addItems(d.education);
      drop->setEditText(kept);
    }
}

// The label becomes the object name, by which the button can be found. Auto default is turned off
// because in a dialog Enter in an entry would otherwise press one of these buttons.
QPushButton* panel_button(QWidget* panel, QGridLayout* grid, const char* label, const char* text, int r, int c) {
  auto* b = new QPushButton(QString::fromUtf8(text), panel);
  b->setObjectName(QString::fromLatin1(label));
  b->setAutoDefault(false);
  grid->addWidget(b, r, c);
  return b;
}

// The approval block: the login state's letter constants themselves, so an edit stays for every later letter.
void add_approval_block(frame::RegisterForm& form, FkarInput& in) {
  // A reference, not a copy: the controls below are bound to the strings inside the login state,
  // which must therefore outlive the form. PGEN_ACI is the exception and belongs to the form's
  // input.
  frame::LoginState& st = in.state;
  const frame::CodeLists* lists = st.code_lists.get();
  // Names over the names' list, titles over the titles' list.
  const QStringList names = frame::list_texts(lists ? &lists->ADQUE : nullptr, QStringLiteral("AD"));
  const QStringList titles = frame::list_texts(lists ? &lists->UNVADIQUE : nullptr, QStringLiteral("UNVADI"));
  QFormLayout* area = form.area(approval_area, 0);
  struct Field {
    const char* label;
    QString* value;
    const QStringList* offered;  // an entry when none
    int width;
  };
  // Puts several bound entries side by side under one prompt. A field with a list of offers
  // becomes a drop list, one with a null list a plain line; the cast gives both branches the
  // common type QWidget.
  auto line = [&](const QString& prompt, std::initializer_list<Field> fields) {
    auto* row = new QHBoxLayout;
    for (const Field& f : fields) {
      const QString name = QString::fromLatin1(f.label);
      QWidget* w = f.offered ? static_cast<QWidget*>(frame::bound_drop(&form, name, *f.offered, *f.value, f.width))
                             : frame::bound_line(&form, name, f.width, *f.value);
      row->addWidget(w, 1);
    }
    area->addRow(prompt, row);
  };
  line(QString(), {{"POL_ADI", &st.POL_ADI, &names, 50}, {"POL_UNV", &st.POL_UNV, &titles, 50}, {"P_RA", &st.P_RA, nullptr, 20}});
  line(QStringLiteral("Gen.Sek. .............."), {{"PGEN_ADI", &st.PGEN_ADI, &names, 50},
                                                  {"PGEN_UNV", &st.PGEN_UNV, &titles, 50},
                                                  {"PGEN_ACI", &in.PGEN_ACI, nullptr, 30}});
  area->addRow(QString(), new QLabel(QStringLiteral("Uygundur ............"), &form));
}

// The duty unit as the decree stores it: the main unit, and its sub-unit when it has one.
QString decree_duty_unit(frame::Lookups& lookups, qint64 main, qint64 sub) {
  // With main 12 and sub 0 the result is the name of unit 12 alone; with sub 3 it is both names
  // with a blank between. The outer clip_white works on the joined text, where a sub-unit without
  // a name would leave that blank at the end.
  const frame::UnitNames u = lookups.unit_name_path_simple(int(main), int(sub), 0, frame::ZeroLevels::blank);
  return sub != 0 ? text::clip_white(text::clip_white(u.main) + u' ' + text::clip_white(u.sub)) : text::clip_white(u.main);
}

// The cover letter's inputs, for the letter the form builds beside its decree: they
// start as the form opens and live while it is open.
void add_letter_inputs(frame::RegisterForm& form, FkarInput& in, const QString& kind_name) {
  const frame::LoginState& st = in.state;
  const frame::CodeLists* lists = st.code_lists.get();
  FormCoverLetter& l = in.form_letter;
  // The input object is shared by every form the screen opens, so the letter is reset here;
  // otherwise the texts typed for the previous decree would show up in the next one. The entries
  // below are bound to its members, so it must not be replaced while the form is open.
  l = FormCoverLetter{};
  l.EKONU = QStringLiteral("Konu  : ") + text::clip_white(kind_name);
  l.text = form_cover_letter_text(kind_name);
  l.officials.name = st.PAD;
  l.officials.title = st.PUN;
  QFormLayout* area = form.area(letter_area, 1);
  area->addRow(QString(), frame::bound_line(&form, QStringLiteral("ESAYI"), 60, l.ESAYI));
  area->addRow(QString(), frame::bound_line(&form, QStringLiteral("EKONU"), 90, l.EKONU));
  const QStringList addressees = frame::list_texts(lists ? &lists->qq(79) : nullptr, QStringLiteral("MANA"));
  area->addRow(QString(), frame::bound_drop(&form, QStringLiteral("NER1"), addressees, l.NER1, 90));
  area->addRow(QString(), frame::bound_drop(&form, QStringLiteral("NER2"), addressees, l.NER2, 90));
  // A chosen official brings the title with the name.
  const frame::InitialsControls initials = frame::initials_controls(&form, QStringLiteral("AD"), QStringLiteral("UN"), lists,
                                                                 l.officials.name, l.officials.title);
  // The initials slots count from 1 to 6, matching the numbering of the control arrays; index 0 is
  // not placed on the form.
  for (int i = 1; i <= 6; ++i) {
    auto* row = new QHBoxLayout;
    row->addWidget(initials.names[size_t(i)], 1);
    row->addWidget(initials.titles[size_t(i)], 1);
    area->addRow(QString(), row);
  }
}

}  // namespace

// Finishes a form the register has built, in a fixed order: controls first, then the handlers,
// then the opening calculation, and last the unit name of a stored decree. The approval flag picks
// the variant and leaves out the approval block, the letter inputs and the buttons for the
// person's records, sheet and letter.
void decorate_decree_form(frame::RegisterForm& form, std::shared_ptr<FkarInput> in, bool approval) {
  const DecreeVariant& variant = approval ? fkarolr_variant : fkar_variant;
  in->PGEN_ACI.clear();  // the third line is the form's own
  // The handlers run after this function has returned, so they capture this pointer by value. The
  // form is also their connection context, so Qt drops them when the form is destroyed.
  frame::RegisterForm* f = &form;
  // Read before the calculation at the end, so the letter's subject and text start from the kind
  // the form was opened with. Kind 0 gives an empty name.
  const int opened_kind = form.row().value(QStringLiteral("KAR_TUR")).toInt();
  const QString kind_name = opened_kind ? in->names.code_text(55, opened_kind) : QString();

  // The decree area: the reference date of the calculation and the range of a new number.
  QFormLayout* decree = form.area(decree_area, 0);
  auto* reference = new ui::DateField(&form, QStringLiteral("BUGUN"), QDate::currentDate(),
                                      QStringLiteral("Tarihi dikkate al"), QLatin1Char('.'));
  decree->addRow(QStringLiteral("Tarihi dikkate al ...."), reference);
  auto* drm_box = new QWidget(&form);
  auto* drm_row = new QHBoxLayout(drm_box);
  drm_row->setContentsMargins(0, 0, 0, 0);
  auto* cadre = new QRadioButton(QStringLiteral(" Kadrolu"), drm_box);
  auto* staff = new QRadioButton(QStringLiteral(" Hizmetli"), drm_box);
  cadre->setObjectName(QStringLiteral("DRM1"));
  staff->setObjectName(QStringLiteral("DRM2"));
  // Set before the toggled handlers are connected further down, so opening the form does not take
  // a new registry number by itself.
  cadre->setChecked(true);
  drm_row->addWidget(cadre);
  drm_row->addWidget(staff);
  drm_row->addStretch(1);
  decree->addRow(QStringLiteral("Durum"), drm_box);
  // The approval form keeps its officials and its letter on a tab of its own.
  if (!approval) {
    add_approval_block(form, *in);
    add_letter_inputs(form, *in, kind_name);
  }

  auto* panel = new QWidget(&form);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* note = new QLabel(QStringLiteral("Dikkat : Önceki kayıtlarımızda \nad ve soyadın bitişik olduğunu \n unutmayınız..."), panel);
  note->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
  grid->addWidget(note, 0, 0, 2, 1);
  QPushButton* from_person = panel_button(panel, grid, "BYARAR1", "Personel Bilgisinden Yararlan", 0, 1);
  QPushButton* from_last = panel_button(panel, grid, "BYARAR2", "Personel Bilgisi ve Önceki Kararnameden Yararlan", 0, 2);
  QPushButton* new_number = panel_button(panel, grid, "BYENISIC", "Yeni Personel Sicil Numarası Al", 0, 3);
  QPushButton* check = panel_button(panel, grid, "BSAKKON", "Sakıncalı Personel Kontrol", 1, 1);
  QPushButton* objectionable =
      panel_button(panel, grid, "BSAKINCA", approval ? "SAKINCALI PERSONEL" : "Sakıncalı Personel", 1, 2);
  QPushButton* redo = panel_button(panel, grid, "BTEKRAR", "Tekrar yap", 1, 3);
  // The approval form has no screens of the person's records and builds its own sheet.
  QPushButton* education = nullptr;
  // These stay null on the approval form; the code that connects them tests for that first.
  QPushButton* cadre_screen = nullptr;
  QPushButton* identity = nullptr;
  QPushButton* summary = nullptr;
  QPushButton* sheet_button = nullptr;
  QPushButton* letter_button = nullptr;
  if (!approval) {
    education = panel_button(panel, grid, "BEGITIM", " Eğitim", 2, 0);
    cadre_screen = panel_button(panel, grid, "BKADRO", " Kadro", 2, 1);
    identity = panel_button(panel, grid, "BNUFUS", " Nufus", 2, 2);
    summary = panel_button(panel, grid, "BSICOZ", "Sicil Özet Dökümü", 2, 3);
    sheet_button = panel_button(panel, grid, "BKARARNAME", "Kararname", 3, 0);
    letter_button = panel_button(panel, grid, "BUSTYAZI", "Üst Yazı", 3, 1);
  }
  person::add_to_form(form, panel);
  person::staff_drop_on_form(form);
  // "Çıkış" leaves without saving, as "İptal" does.
  if (auto* buttons = qobject_cast<QBoxLayout*>(form.layout()->itemAt(form.layout()->count() - 1)->layout())) {
    // The button row is taken to be the last item of the form's layout. If the last item is not a
    // box layout the cast gives null and no button is added, so whatever is placed on the form
    // before this point must leave the buttons last.
    auto* leave = new QPushButton(QStringLiteral("Çıkış"), &form);
    leave->setObjectName(QStringLiteral("BCIKIS"));
    leave->setAutoDefault(false);
    buttons->addWidget(leave);
    QObject::connect(leave, &QPushButton::clicked, &form, &QDialog::reject);
  }
  // Long texts and lists stand in narrower entries, so both columns of areas fit a small screen.
  for (QLineEdit* e : form.findChildren<QLineEdit*>())
    e->setMinimumWidth(qMin(e->minimumWidth(), QFontMetrics(e->font()).horizontalAdvance(QLatin1Char('0')) * 36));
  // The width now follows a set number of characters instead of the longest item. That number is
  // capped at 24, and an unset one becomes 24: 50 gives 24, 0 gives 24, 10 stays 10.
  for (QComboBox* c : form.findChildren<QComboBox*>()) {
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(qMin(c->minimumContentsLength() ? c->minimumContentsLength() : 24, 24));
  }

  // Reads the controls first, so a number just typed counts even though nothing has been saved.
  auto sic = [f] {
    f->take_values();
    return f->row().value(QStringLiteral("SIC_NUM")).toLongLong();
  };
  // Guards the actions that need a person: it shows the message itself, so a caller only has to
  // return on false.
  auto needs_number = [sic] {
    if (sic() != 0) return true;
    ui::message(registry_number_needed);
    return false;
  };
  // Both buttons rewrite the record from the person's data, and the first also assigns a fresh
  // KNUM. A stored decree is known by SIC_NUM and KNUM, so neither is offered for one.
  if (!form.adding()) {
    from_person->setEnabled(false);
    from_last->setEnabled(false);
  }
  QObject::connect(from_person, &QPushButton::clicked, &form, [f, in, needs_number, reference, &variant] {
    // Both checks come before any change, so a missing number or an unreadable reference date
    // leaves the record as it was.
    if (!needs_number() || !ui::DateField::read_all({reference})) return;
    recompute(*f, *in, true, variant, reference->date());
    db::Record& r = f->edit_row();
    // init_new counted KNUM for the person chosen in the list, but the registry number may have
    // been typed over since. It is counted again for the number now in the record, and after
    // recompute, which replaces the record.
    r.set(QStringLiteral("KNUM"), next_decree_number(in->db, r.value(QStringLiteral("SIC_NUM")).toLongLong()));
    f->show_values();
    if (QWidget* w = f->field(QStringLiteral("KAR_NUM"))) w->setFocus();
  });
  QObject::connect(from_last, &QPushButton::clicked, &form, [f, in, needs_number, reference, &variant] {
    if (!needs_number() || !ui::DateField::read_all({reference})) return;
    recompute(*f, *in, true, variant, reference->date());
    // The person's data is filled first and the previous decree is copied over it, so the copy
    // works on a record that already carries the person. If the copy reports failure, its message
    // is shown and scr still goes back into the form as the call left it.
    schema::Fkar scr = schema::Fkar::from(f->row());
    int code = 0;
    if (!copy_last_decree(in->db, scr, &code)) ui::message(db::error_message(code) + QLatin1Char(' ') + in->db.failing_file());
    f->edit_row() = scr.record();
    f->show_values();
    if (QWidget* w = f->field(QStringLiteral("KAR_NUM"))) w->setFocus();
  });
  // Takes the next number from the range picked by the two radio buttons. It serves both the
  // button and the switch between them, and changes the record only when a number was granted.
  auto allot = [f, in, staff] {
    const RegistryNumber n = next_registry_number(in->db, staff->isChecked() ? RegistryRange::staff : RegistryRange::cadre);
    if (!n.refusal.isEmpty()) {
      ui::message(n.refusal);  // the field keeps what it holds
      return;
    }
    f->take_values();
    f->edit_row().set(QStringLiteral("SIC_NUM"), n.number);
    f->show_values();
    if (QWidget* w = f->field(QStringLiteral("KNUM"))) w->setFocus();
  };
  QObject::connect(new_number, &QPushButton::clicked, &form, allot);
  // Switching the pair sends toggled twice, with false from one button and true from the other;
  // testing the flag keeps that to one allotment. On a stored decree the switch alone changes
  // nothing, it only decides the range used by the number button.
  for (QRadioButton* b : {cadre, staff})
    QObject::connect(b, &QRadioButton::toggled, &form, [f, allot](bool on) {
      if (on && f->adding()) allot();
    });
  QObject::connect(check, &QPushButton::clicked, &form, [f, in] {
    f->take_values();
    // The name is looked up as it stands on the form, so a person who has no registry number yet
    // can be checked too.
    int code = db::status::ok;
    const int n = count_objectionable_staff(in->db, f->row().value(QStringLiteral("AD")).toString(),
                                            f->row().value(QStringLiteral("SOY_AD")).toString(), &code);
    // A failed read gives no count: its own message says why.
    ui::message(code == db::status::ok ? objectionable_staff_text(n) : db::error_message(code));
    if (QWidget* w = f->field(QStringLiteral("DOG_YY"))) w->setFocus();
  });
  // Runs the full calculation again with the reference date now on the form. On a new decree this
  // goes by its current kind, on a stored one with kind 0.
  QObject::connect(redo, &QPushButton::clicked, &form, [f, in, reference, &variant] {
    if (!ui::DateField::read_all({reference})) return;
    recompute(*f, *in, false, variant, reference->date());
    f->show_values();
  });
  for (auto [b, procedure] : {std::pair{education, "egitek"}, std::pair{cadre_screen, "qpr"},
                              std::pair{identity, "pnk"}, std::pair{summary, "sicdok"}}) {
    if (!b) continue;
    // Before C++20 a lambda cannot capture a structured binding, so the name is copied into a
    // variable of its own.
    const QString p = QString::fromLatin1(procedure);
    QObject::connect(b, &QPushButton::clicked, &form, [f, in, p, needs_number, sic] {
      if (!needs_number()) return;
      frame::ScreenContext c{in->db, in->state, f};
      // Passes the number on the form, so the person's screen opens for what is typed and not for
      // what was last saved.
      frame::open_screen(p, c, sic());
    });
  }
  // The sheet shows what the form holds, saved or not.
  if (sheet_button) QObject::connect(sheet_button, &QPushButton::clicked, &form, [f, in] {
    f->take_values();
    // Gathers the record, the reason text and the officials' constants. The constants come from
    // the login state that the approval block is bound to; PGEN_ACI comes from the form's own
    // input. The members for the approval sheets keep their defaults.
    DecreeSheetInput d;
    d.SCR = schema::Fkar::from(f->row());
    d.HIT_ADI = hitap_text(*in, d.SCR.HIT_KOD);
    d.PGEN_ACI = in->PGEN_ACI;
    d.PGEN_UNV = in->state.PGEN_UNV;
    d.PGEN_ADI = in->state.PGEN_ADI;
    d.POL_UNV = in->state.POL_UNV;
    d.POL_ADI = in->state.POL_ADI;
    d.P_RA = in->state.P_RA;
    const sheet::SaveResult r = sheet::save_and_open(write_decree_sheet(fkar_sheet_layout(), d), decree_sheet_file_name(d.SCR));
    (void)r;  // a failure has been shown
  });
  // The cover letter of the decree as the form holds it: the letter's own inputs, the
  // record, and the unit the form looks up.
  if (letter_button) QObject::connect(letter_button, &QPushButton::clicked, &form, [f, in] {
    f->take_values();
    const schema::Fkar scr = schema::Fkar::from(f->row());
    frame::Lookups lookups(in->db, in->state.code_lists.get());
    // A copy, so the values taken from the record and the login state do not go into the inputs
    // the letter entries are bound to.
    FormCoverLetter l = in->form_letter;
    l.POL_UNV = in->state.POL_UNV;
    l.POL_ADI = in->state.POL_ADI;
    l.sic_num = scr.SIC_NUM;
    l.first_name = scr.AD;
    l.surname = scr.SOY_AD;
    l.YKAD = scr.YKAD;
    // A new decree names the unit from the person's cadre record, a stored one the duty unit kept
    // in the decree itself.
    if (f->adding()) {
      const frame::UnitNames u = lookups.person_cadre_unit_path(scr.SIC_NUM);
      QStringList names{text::clip_white(u.main), text::clip_white(u.sub), text::clip_white(u.department)};
      // A null QString compares equal to an empty one, so every blank level drops out before the
      // join. A main unit and a department without a sub-unit come out with one blank between
      // them, not two.
      names.removeAll(QString());
      l.unit_names = names.join(u' ');
    } else {
      l.unit_names = decree_duty_unit(lookups, scr.GOR_ANA, scr.GOR_ALT);
    }
    const sheet::SaveResult r = sheet::save_and_open(
        decree_cover_letter_sheet(l, lookups, QDate::currentDate(), frame::letter_logo(false, in->state)),
        cover_letter_file_name(scr.SIC_NUM, scr.KNUM));
    (void)r;  // a failure has been shown
  });
  QObject::connect(objectionable, &QPushButton::clicked, &form, [f, in] {
    // Opens with number 0 and asks for none, unlike the four screens above, which need a person.
    frame::ScreenContext c{in->db, in->state, f};
    frame::open_screen(QStringLiteral("sakinca"), c, 0);
  });
  // A wording carries its decree kind as its code.
  if (auto* drop = qobject_cast<QComboBox*>(form.field(QStringLiteral("SUR_ATA"))))
    QObject::connect(drop, &QComboBox::activated, &form, [f, drop](int i) {
      // Qt sends activated for a user's choice and not for changes made by code, so show_values
      // does not lead back here. The controls are read first, then the kind is set, so the kind
      // that goes with the wording is the last value written.
      f->take_values();
      f->edit_row().set(QStringLiteral("KAR_TUR"), drop->itemData(i).toLongLong());
    });
  // A kind sets the kind and the letter's subject from the wording.
  if (auto* drop = qobject_cast<QComboBox*>(form.field(QStringLiteral("KAR_TUR"))))
    QObject::connect(drop, &QComboBox::activated, &form, [f, drop] {
      // The subject is built from the wording in the record, not from the name of the kind just
      // picked. A form without an EKONU entry simply takes the kind.
      f->take_values();
      f->edit_row().set(QStringLiteral("KAR_TUR"), drop->currentData().toLongLong());
      if (auto* subject = f->findChild<QLineEdit*>(QStringLiteral("EKONU")))
        subject->setText(QStringLiteral("Konu  : ") +
                         text::clip_white(f->row().value(QStringLiteral("SUR_ATA")).toString()));
    });
  // The closing sentence follows the wording when a decree is added.
  if (form.adding())
    if (auto* not2 = qobject_cast<QLineEdit*>(form.field(QStringLiteral("NOT2"))))
      QObject::connect(not2, &QLineEdit::editingFinished, &form, [f] {
        // With the wording "tayini" the sentence becomes "Yukarıda durumu açık olan adı geçenin
        // tayinini". editingFinished comes on Enter and when the focus leaves the entry, so
        // passing through NOT2 again replaces whatever was typed in ATA1 and empties ATA2.
        f->take_values();
        db::Record& r = f->edit_row();
        r.set(QStringLiteral("ATA1"), QStringLiteral("Yukarıda durumu açık olan adı geçenin") + u' ' +
                                          text::clip_white(r.value(QStringLiteral("SUR_ATA")).toString()) +
                                          QStringLiteral("ni"));
        r.set(QStringLiteral("ATA2"), QString());
        f->show_values();
      });
  // Called once the controls and handlers exist but before the calculation, so anything the hook
  // sets up is in place when recompute reports a filled person.
  if (in->form_opening) in->form_opening(form);
  // Every opening goes through the calculation: an add of a kind is pre-filled, and the
  // education lists are offered in every case.
  recompute(form, *in, false, variant, reference->date());
  form.show_values();
  if (!form.adding()) {
    // The duty unit is named as the decree stores it: the main unit and its sub-unit.
    if (auto* unit = qobject_cast<QComboBox*>(form.field(QStringLiteral("GOR_ANA")))) {
      // Done after show_values, so this name is the last text written to the drop list; recompute
      // and show_values come first for every form.
      const schema::Fkar scr = schema::Fkar::from(f->row());
      frame::Lookups lookups(in->db, in->state.code_lists.get());
      const QString name = decree_duty_unit(lookups, scr.GOR_ANA, scr.GOR_ALT);
      // A combo box has a line edit only while it is editable, so this must come before lineEdit()
      // is used; otherwise that call returns null.
      unit->setEditable(true);
      unit->lineEdit()->setReadOnly(true);  // the list still picks; the stored unit goes by the pick's code
      unit->setEditText(name);
    }
  }
}

// Describes the register as data and callbacks: the list columns, the form fields with their
// areas, and the hooks for new records, checks, numbering, loading and decoration. The lambdas
// that need the shared input hold it by shared pointer, so it lives as long as the declaration
// does.
frame::RegisterDecl fkar_decl(std::shared_ptr<FkarInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fkar::def();
  s.title = fkar_title;
  s.form_title = decree_form_title;
  s.rights_group = decree_rights_group;
  s.whole_university_only = true;
  // The list stays empty until the user searches, or until run_decree_browse is given a person to
  // list.
  s.load_on_open = false;
  s.select_last_after_fill = true;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.delete_failure = frame::failure::message_then_table(schema::Fkar::def());
  s.stamp = false;  // the record date is the form's, set when it opens
  s.cancel_text = QStringLiteral("İptal");
  auto at = [](const char* c) { return person::column_value(schema::Fkar::def(), c); };
  // The explicit return type makes this a reference; a plain lambda would copy the person's
  // columns for every cell drawn from them.
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  auto sic = at("SIC_NUM"), knum = at("KNUM"), kind = at("KAR_TUR"), ana = at("GOR_ANA"), alt = at("GOR_ALT"),
       wording = at("SUR_ATA"), kar_num = at("KAR_NUM");
  using ui::column;
  auto bare = [](int width, Qt::Alignment a = Qt::AlignRight, const char* pic = "n2b") {
    return column(QString(), width, a, QString::fromLatin1(pic));
  };
  // The order is also used by position: FkarScreen reads the unit name from column 11 and writes
  // the mark in column 16, counted from 0. Adding, removing or moving a column means changing
  // those two constants.
  s.columns = {
      {column("SİCİL", 6, Qt::AlignRight, QStringLiteral("n5")), {}, sic},
      {column("TC NO", 11), {}, [person](const db::Record& r) { return person(r).tc_number.left(11); }},
      {column("KNUM", 3, Qt::AlignRight, QStringLiteral("n2b")), {}, knum},
      {bare(2), {}, kind},
      {column("KARARNAME TURU", 18), {}, [in, kind, sic, knum, wording](const db::Record& r) -> QVariant {
         // A decree written since the last load shows its own wording; the others show the name of
         // their kind from list 55, cut to 30 characters. The pair of registry number and KNUM
         // identifies the decree.
         if (in->worded.count({sic(r).toLongLong(), knum(r).toLongLong()})) return text::clip_white(wording(r).toString());
         const int k = kind(r).toInt();
         return k ? in->names.code_text(55, k).left(30) : QString();
       }},
      {column("", 1), {}, [person](const db::Record& r) { return person(r).mark(); }},
      {column("UNVAN", 13), {}, at("YKAD")},
      {column("AD", 13), {}, at("AD")},
      {column("SOYAD", 13), {}, at("SOY_AD")},
      {bare(3, Qt::AlignRight, "n3b"), {}, ana},
      {bare(3, Qt::AlignRight, "n3b"), {}, alt},
      {column("GÖREV BIRIMI", 20), {}, [in, ana, alt](const db::Record& r) {
         return in->names.unit_path(ana(r).toInt(), alt(r).toInt(), 0).left(60);
       }},
      {column("KAR. TAR.", 10, Qt::AlignRight, QStringLiteral("d06")), {}, at("KAR_TAR")},
      {column("KAY. TAR.", 10, Qt::AlignRight, QStringLiteral("d06")), {}, at("KAY_TAR")},
      {column("KAR.NUM", 8, Qt::AlignRight, QStringLiteral("n4b")), {}, [kar_num](const db::Record& r) {
         return decree_number_value(kar_num(r).toString());
       }},
      {bare(5, Qt::AlignRight, "n5b"), {}, at("YIL")},
      {column("", 10), {}, [](const db::Record&) { return QString(); }},
  };
  // This is the mark column and must stay last. Its value from the record is always empty, because
  // toggle_mark writes the mark straight into the list row.
  s.columns.back().view.sortable = false;
  // The choice callbacks below keep this plain pointer, so the login state has to hold on to the
  // same code lists while the declaration is in use.
  const frame::CodeLists* lists = in->state.code_lists.get();
  // A field in its area; `beside` puts it on the line of the one before.
  auto in_area = [](frame::RegisterField f, const QString& area, int column, bool beside = false) {
    f.area = area;
    f.area_column = column;
    f.beside = beside;
    return f;
  };
  auto text = [](const char* c, const char* prompt, int width = 0) {
    return frame::register_field(c, prompt, width, FK::Text);
  };
  auto shown_only = [](frame::RegisterField f) {
    f.read_only = true;
    return f;
  };
  // A text column with the texts of a list to choose from or type over.
  auto offered = [](const char* c, const char* prompt, std::function<std::vector<frame::Choice>()> texts) {
    frame::RegisterField f = frame::register_field(c, prompt, 0, FK::Choice);
    f.editable = true;
    f.choices = std::move(texts);
    return f;
  };
  auto titles = [lists] {
    return lists ? frame::choices_of(lists->UNVQ, QStringLiteral("KOD"), QStringLiteral("AD")) : std::vector<frame::Choice>{};
  };
  frame::RegisterField wording_field = frame::register_field("SUR_ATA", "Ne Suretle Atandı ......... :", 0, FK::Choice);
  wording_field.editable = true;
  wording_field.choices = [lists] {
    return lists ? frame::choices_of(lists->NSAQ) : std::vector<frame::Choice>{};
  };
  frame::RegisterField kind_field = frame::register_field("KAR_TUR", "Kararname Türü ...", 0, FK::Choice);
  kind_field.use_label = QStringLiteral("KAR_TUR_ADI");
  kind_field.choices = [lists] { return list_choices(lists, 55); };
  kind_field.code_beside = true;
  // The kind follows the picks of both drop lists (decorate), not what the kind's list shows.
  kind_field.chosen = [](db::Record&, const QVariant&) {};
  // A unit chosen sets the stored duty unit; its sub-unit goes when the main unit changes.
  frame::RegisterField unit_field = frame::register_field("GOR_ANA", "Görev Birimi .........", 0, FK::Choice);
  unit_field.use_label = QStringLiteral("GOR_ANA_ADI");
  unit_field.choices = [lists] {
    // The list starts with a blank entry of code 0, which lets the user take the unit out of the
    // decree.
    std::vector<frame::Choice> c{{0, QString()}};
    if (lists)
      for (frame::Choice& u : frame::coded_choices_of(lists->FAKQ, QStringLiteral("KOD"), QStringLiteral("AD")))
        c.push_back(std::move(u));
    return c;
  };
  unit_field.headings = {QStringLiteral("BİRİM"), QStringLiteral("KOD")};
  unit_field.code_beside = true;
  unit_field.chosen = [](db::Record& r, const QVariant& code) {
    const qint64 main = code.toLongLong();
    // Taking the same unit again must not lose the sub-unit. With 12/3 stored, picking 12 changes
    // nothing, while picking 15 gives 15/0, since sub-unit 3 belonged to the old main unit.
    if (r.value(QStringLiteral("GOR_ANA")).toLongLong() == main) return;
    r.set(QStringLiteral("GOR_ANA"), main);
    r.set(QStringLiteral("GOR_ALT"), 0);
  };
  unit_field.shown = [](const db::Record& r) { return QVariant(r.value(QStringLiteral("GOR_ANA")).toLongLong()); };
  frame::RegisterField law_field = offered("KAN_MAD", "Kanun Mad........", [lists] {
    return lists ? frame::coded_choices_of(lists->qq(32)) : std::vector<frame::Choice>{};
  });
  law_field.headings = {QStringLiteral("KANUN ADI"), QStringLiteral("KOD")};
  frame::RegisterField number_field = frame::register_field("KNUM", "Knum ...", 3, FK::Number);
  number_field.read_only = true;
  frame::RegisterField hitap = frame::register_field("HIT_KOD", "Hitap..", 5, FK::Number);
  // The note follows the text in the entry, not the stored record. Text that is not a number reads
  // as 0 and so gives a blank note.
  hitap.note = [in](db::Database&, const QString& typed) { return hitap_text(*in, typed.trimmed().toLongLong()); };
  auto education = [](const char* c, const char* prompt) {
    frame::RegisterField f = frame::register_field(c, prompt, 0, FK::Choice);
    f.editable = true;  // the person's lines are offered once the form has read them
    return f;
  };
  const QString& P = person_area;
  const QString& N = new_area;
  const QString& O = old_area;
  const QString& R = references_area;
  const QString& K = decree_area;
  // Appends one side of the decree, with the column names put together from the side and the date
  // number: "Y" and "1" give YKAD, YGOR1, YGOR2, AC1, YKD, then the pay tracks and KHAGOS_Y and
  // EMEGOS_Y. Of the seven prompts, 0 to 3 serve the cadre lines and 4 to 6 the tracks.
  auto cadre_side = [&](const char* side, const char* dates, const QString& area, std::array<const char*, 7> prompt) {
    auto c = [side](const char* column) { return QByteArray(side) + column; };
    // The names are kept in variables because constData points into them and must stay valid
    // through the calls below.
    const QByteArray kad = c("KAD"), gor1 = c("GOR1"), gor2 = c("GOR2"), ac = QByteArray("AC") + dates, kd = c("KD"),
                     khagos = QByteArray("KHAGOS_") + side, emegos = QByteArray("EMEGOS_") + side;
    s.fields.push_back(in_area(offered(kad.constData(), prompt[0], titles), area, 1));
    s.fields.push_back(in_area(text(gor1.constData(), prompt[1]), area, 1));
    s.fields.push_back(in_area(text(gor2.constData(), ""), area, 1));
    s.fields.push_back(in_area(text(ac.constData(), prompt[2]), area, 1));
    s.fields.push_back(in_area(text(kd.constData(), prompt[3], 2), area, 1));
    // Each pay track: degree and step, then its date beside.
    int i = 4;
    // For side "Y" the first turn adds YGA with prompt 4 and, on the same line, YGA_TAR. The index
    // runs beside the loop, so a further track would need a longer prompt array.
    for (const char* track : {"GA", "KH", "EM"}) {
      const QByteArray value = c(track), date = value + "_TAR";
      s.fields.push_back(in_area(text(value.constData(), prompt[size_t(i++)], 5), area, 1));
      s.fields.push_back(in_area(frame::register_field(date.constData(), ""), area, 1, true));
    }
    s.fields.push_back(in_area(text(khagos.constData(), "Gösterge", 6), area, 1));
    s.fields.push_back(in_area(text(emegos.constData(), "", 6), area, 1, true));
  };
  // This assigns the list, so it must come before the calls of cadre_side and the loops below,
  // which append to it. A field marked as beside joins the line of the one before it, so the order
  // here is part of the form's layout.
  s.fields = {
      in_area(frame::register_field("SIC_NUM", "Sicil No .......", 7, FK::Number), P, 0),
      in_area(number_field, P, 0, true),
      in_area(text("TC_NUM", "TC Num ...."), P, 0),
      in_area(frame::register_field("KAR_TAR", "Tarih ve No ...."), P, 0),
      in_area(text("KAR_NUM", ""), P, 0, true),
      in_area(text("AD", "Ad - Soyad..."), P, 0),
      in_area(text("SOY_AD", ""), P, 0, true),
      in_area(text("DOG_YY", "Doğum ......"), P, 0),
  };
  // The names must match those recompute looks for, EGI_D1 up to the variant's count, or the lines
  // it reads are not offered.
  for (int i = 1; i <= fkar_variant.education_lines; ++i) {
    const QByteArray column = "EGI_D" + QByteArray::number(i);
    s.fields.push_back(in_area(education(column.constData(), i == 1 ? "Eğitim ......." : ""), P, 0));
  }
  for (frame::RegisterField f : {
      in_area(kind_field, K, 0),
      in_area(unit_field, K, 0),
      in_area(shown_only(frame::register_field("GOR_ALT", "", 3, FK::Number)), K, 0, true),
      in_area(shown_only(frame::register_field("KAY_TAR", "Karar. kayıt tarihi ....")), K, 0),
      in_area(shown_only(frame::register_field("YIL", "", 5, FK::Number)), K, 0, true),
  })
    s.fields.push_back(std::move(f));
  // The two sides of the decree, the same columns: Y... after it, E... before it.
  cadre_side("Y", "1", N, {"Kadro ünvanı .....", "Görev yeri .... :", "Görev  Açık ......", "Kadro Derecesi ......",
                          "Görev Aylığı .........", "Kaz. Hak ..................", "Emek. Esas ....."});
  s.fields.push_back(in_area(wording_field, N, 1));
  cadre_side("E", "2", O, {"Kadro ünvanı .....", "Görev yeri ....", "Görev  Açık .....", "Kadro Derecesi .....",
                          "Görev aylığı ..........", "Kaz. hak ...........", "Emek. esas ....."});
  for (frame::RegisterField f : {
      in_area(text("KIM_AC", "Kimden Aç..........."), R, 0),
      in_area(text("DEK_TEK", "Dek. Teklifi ......."), R, 0),
      in_area(text("BIR_TEK", "Birim/Kurum Tek............."), R, 0),
      in_area(text("YON_KUR", "Yön. Kur. Kar. ........."), R, 0),
      in_area(law_field, R, 0),
  })
    s.fields.push_back(std::move(f));
  // Gives NOT1 to NOT6. NOT2 is also the entry whose editing rewrites the closing sentence on a
  // new decree.
  for (int i = 1; i <= 6; ++i) {
    const QByteArray column = "NOT" + QByteArray::number(i);
    const QByteArray prompt = "Not ( " + QByteArray::number(i) + (i < 6 ? " ) .........." : " ) ...............");
    s.fields.push_back(in_area(text(column.constData(), prompt.constData()), R, 0));
  }
  for (frame::RegisterField f : {
      in_area(text("ATA1", "Alt Yazı ................."), R, 0),
      in_area(text("ATA2", ""), R, 0),
      in_area(hitap, R, 0),
  })
    s.fields.push_back(std::move(f));
  s.init_new = [in](db::Record& r) {
    // The person is the one the screen names, if it has set the callback. Without one both numbers
    // start at 0, and validate then refuses the record until they are filled in.
    const qint64 n = in->selected_sic ? in->selected_sic() : 0;
    r.set(QStringLiteral("SIC_NUM"), n);
    r.set(QStringLiteral("KAR_TUR"), in->filter.kind);  // whether the kind filter is on or not
    r.set(QStringLiteral("KAY_TAR"), QDate::currentDate());
    r.set(QStringLiteral("YIL"), QDate::currentDate().year());
    r.set(QStringLiteral("KNUM"), n ? next_decree_number(in->db, n) : 0);
  };
  // Returns the message that stops the save, or an empty text to let it go on. KNUM is read-only
  // on the form, so it can only come from init_new or one of the buttons.
  s.validate = [](db::Database&, const db::Record& r, bool) {
    return r.value(QStringLiteral("SIC_NUM")).toLongLong() == 0 || r.value(QStringLiteral("KNUM")).toLongLong() == 0
               ? decree_key_needed
               : QString();
  };
  s.add_right = frame::RightCheck::after_checks;
  s.change_right = frame::RightCheck::after_checks;
  // The number the form showed may have been taken meanwhile by another station.
  s.number_in_unit = [](db::Database& db, db::Record& r) {
    int code = 0;
    // Counts the number again as part of the write and replaces the one on the form, so the saved
    // KNUM can differ from the one the user saw. When the read fails the record keeps its number
    // and the code is returned to the caller.
    const qint64 n = next_decree_number(db, r.value(QStringLiteral("SIC_NUM")).toLongLong(), &code);
    if (code == db::status::ok) r.set(QStringLiteral("KNUM"), n);
    return code;
  };
  s.after_write = [in](frame::Register&, frame::WriteKind kind, const db::Record& r) {
    // Added and changed decrees are both noted, which makes the kind column show their wording. A
    // removed one is not.
    if (kind != frame::WriteKind::remove)
      in->worded.insert({r.value(QStringLiteral("SIC_NUM")).toLongLong(), r.value(QStringLiteral("KNUM")).toLongLong()});
  };
  s.decorate_form = [in](frame::RegisterForm& form) { decorate_decree_form(form, in, false); };
  s.load = [in](db::Database& db, const frame::LoginState&, int* code) {
    // The noted decrees last for one fill: after a new load the kind column names every row by its
    // kind again.
    in->worded.clear();
    return in->take(load_decree_list(db, in->filter, code));
  };
  return s;
}

namespace {

// The browse window around the register. It writes the user's choices into the shared filter
// before a fill, keeps a set of marked rows, and hands the marked decrees to the cover letter tab
// through a callback, so the tab gets the marks as they stand when it asks.
class FkarScreen : public person::PersonRegisterScreen {
 public:
  FkarScreen(std::shared_ptr<FkarInput> in, frame::RegisterDecl decl, const DecreeBrowse& browse,
             frame::ScreenContext& context)
      : PersonRegisterScreen(std::move(decl), options(browse), context, context.parent),
        in_(std::move(in)),
        browse_(browse) {
    in_->filter.no_kind_lists_all = browse.no_kind_lists_all;
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    one_ = new QRadioButton(QStringLiteral(" Sicil No ..........................."), panel);
    one_->setObjectName(QStringLiteral("OPTX1"));
    all_ = new QRadioButton(QStringLiteral(" Tümü"), panel);
    all_->setObjectName(QStringLiteral("OPTX2"));
    one_->setChecked(true);
    // Builds the remaining filter controls on the same panel; the kind list among them is kept
    // apart because it also feeds new decrees.
    filters_ = std::make_unique<DecreeFilterControls>(panel, lists, 0, 99999);
    kind_ = filters_->kind;
    grid->addWidget(one_, 0, 0);
    grid->addWidget(all_, 0, 1);
    filters_->place(grid, 1);
    filter_row()->addWidget(panel);
    // The kind is passed to an add whether its filter is on or not.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { in_->filter.kind = ui::chosen_code(kind_); });
    // Runs ahead of a fill and can stop it by returning false. The choice of one person with
    // number 0 is refused with a message, so the user is not left with an empty list and no
    // reason.
    before_fill = [this] {
      take_filter();
      if (in_->filter.one_person && in_->filter.sic_num == 0) {
        ui::message(QStringLiteral("Sicil Numarası giriniz...."));
        return false;
      }
      return true;
    };
    // The base class has already built the search button, which is found by its object name; the
    // connection below needs it to exist.
    search_ = findChild<QPushButton*>(QStringLiteral("BBUL"));
    if (browse.finder) {
      QPushButton* finder = person::add_person_search_button(*this, QStringLiteral("Ekle"));
      finder->setIcon(ui::person_icon());
      finder->setToolTip(QStringLiteral("personel bulma"));
    }
    // The frame writes the bare count; this list writes "(n)" and keeps it when nothing matches.
    connect(search_, &QPushButton::clicked, this, [this] { show_count(); });
    // A number typed in the filter goes before the row selected in the list. Both callbacks point
    // at this screen, so they may be used only while it exists.
    in_->selected_sic = [this] { return sic_num() ? sic_num() : selected_sic_num(); };
    in_->current_row = [this] { return selected(); };

    // The tabs: everything the frame built goes on "SORGU", the cover letter on the second.
    letter_ = new CoverLetterTab(context, browse.procedure == QLatin1String("fkarolr"), [this] { return marked(); }, this);
    ui::into_tabs(this, static_cast<QBoxLayout*>(layout()), 0, QStringLiteral("SORGU"), letter_,
                  QStringLiteral("Döküm Dosyası"));
    // A chosen row addresses the cover letter to its unit.
    connect(list(), &ui::ListBox::current_row_changed, this, [this](int row) {
      // Row -1 means that no row is current, and the letter then keeps the unit it had.
      if (row >= 0) letter_->row_chosen(list()->list()->display_text(row, unit_name_column).trimmed());
    });
    // Ctrl and a click, or the space bar, marks a row for the cover letter and takes the mark off again.
    list()->viewport()->installEventFilter(this);
    list()->installEventFilter(this);
  }
  // Lists without a click on the search button, so the count has to be refreshed here as well.
  void list_now() {
    reload();
    show_count();
  }
  // The marked rows in the order the list shows them.
  std::vector<db::Record> marked_rows() const {
    // Walks the list and not the set of marks, because the set is ordered by row id. A row for
    // which there is no record is passed over.
    std::vector<db::Record> out;
    const ui::ListModel* m = list()->list();
    for (int i = 0; i < m->size(); ++i)
      if (marked_.count(m->row_id(i)))
        if (const db::Record* r = record_at(i)) out.push_back(*r);
    return out;
  }
  void toggle_mark(int row) {
    ui::ListModel* m = list()->list();
    if (row < 0 || row >= m->size()) return;
    // Marks are kept by row id and not by position, so they still belong to the same rows when the
    // order of the list changes.
    const int id = m->row_id(row);
    const bool on = !marked_.count(id);
    if (on) marked_.insert(id);
    else marked_.erase(id);
    // The row is written back as a whole: its present values are read, the mark column is changed,
    // and the others return as they were.
    QVariantList values = m->row(row);
    values[mark_column] = on ? QStringLiteral("1") : QString();
    m->replace_row(row, values);
  }

 protected:
  void filled() override { marked_.clear(); }  // a new fill starts unmarked
  // Qt sends mouse events to the viewport and key events to the list itself, so both are watched
  // and told apart here. Returning true keeps the event from the list, so a marking click does not
  // also act as a plain one; anything else goes on to the base class.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == list()->viewport() && e->type() == QEvent::MouseButtonPress) {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() == Qt::LeftButton && (m->modifiers() & Qt::ControlModifier)) {
        // The click position is turned into a list row first; below the last row there is none,
        // and the click is then swallowed without marking.
        const int row = list()->list()->row_of_index(list()->indexAt(m->position().toPoint()));
        if (row >= 0) {
          list()->select_row(row);
          toggle_mark(row);
        }
        return true;
      }
    }
    if (watched == list() && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space &&
        static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier) {
      // With no current row this passes a negative number, which toggle_mark ignores.
      toggle_mark(list()->current_row());
      return true;
    }
    return PersonRegisterScreen::eventFilter(watched, e);
  }

 private:
  static constexpr int unit_name_column = 11;  // "GÖREV BIRIMI"
  static constexpr int mark_column = 16;       // FLG

  // Static because it runs while the base class is being constructed, before any member of this
  // class exists.
  static person::PersonRegisterOptions options(const DecreeBrowse& browse) {
    person::PersonRegisterOptions o;
    o.own_procedure = browse.procedure;
    o.every_user_edits = browse.every_user_edits;
    return o;
  }
  // Copies the controls into the shared filter that the load callback reads. A control changed
  // after this has no effect on the list until the next fill, apart from the kind, which has a
  // handler of its own.
  void take_filter() {
    DecreeFilter& f = in_->filter;
    f.sic_num = sic_num();
    f.one_person = one_->isChecked();
    filters_->take(f);
    f.no_kind_lists_all = browse_.no_kind_lists_all;
  }
  void show_count() {
    // Twelve rows show as "(12)", or as "12" where the caller asked for a plain count. With no
    // rows the previous text is written again, and that is empty until a first fill has found
    // something.
    const int n = list()->list()->size();
    if (n > 0)
      shown_text_ = browse_.plain_count ? QString::number(n) : QLatin1Char('(') + QString::number(n) + QLatin1Char(')');
    search_->setText(shown_text_);
  }
  // The marked decrees as the cover letter names their persons.
  std::vector<CoverPerson> marked() const {
    // Title and name are taken from the decree, the identity number from the person's columns.
    // Kind 0 is given an empty name without a lookup.
    std::vector<CoverPerson> out;
    for (const db::Record& r : marked_rows()) {
      CoverPerson p;
      p.sic_num = r.value(QStringLiteral("SIC_NUM")).toLongLong();
      p.tc_number = in_->person_of(r).tc_number;
      p.title = r.value(QStringLiteral("YKAD")).toString();
      p.first_name = r.value(QStringLiteral("AD")).toString();
      p.surname = r.value(QStringLiteral("SOY_AD")).toString();
      p.kind = r.value(QStringLiteral("KAR_TUR")).toInt();
      p.kind_name = p.kind ? in_->names.code_text(55, p.kind) : QString();
      out.push_back(std::move(p));
    }
    return out;
  }

  std::shared_ptr<FkarInput> in_;
  DecreeBrowse browse_;
  CoverLetterTab* letter_ = nullptr;
  QRadioButton *one_, *all_;
  std::unique_ptr<DecreeFilterControls> filters_;
  QComboBox* kind_;
  QPushButton* search_ = nullptr;
  QString shown_text_;
  std::set<int> marked_;  // list row ids
};

}  // namespace

// Runs the screen until it is closed. The declaration is moved into the screen, while the input
// stays shared between the two, so both must be built on the same object.
void run_decree_browse(frame::ScreenContext& context, std::shared_ptr<FkarInput> in, frame::RegisterDecl decl,
                       const DecreeBrowse& browse, qint64 sic_num) {
  FkarScreen s(in, std::move(decl), browse, context);
  if (sic_num) {
    // The entry is set before listing, because the filter is read from the controls and the screen
    // opens with the one-person choice on.
    s.registry_number()->set_value(sic_num);
    s.list_now();
  }
  s.exec();
}

// Creates a fresh input for each opening, so the filter and the letter texts do not carry over
// from one opening to the next.
void fkar(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<FkarInput>(context.db, context.state);
  run_decree_browse(context, in, fkar_decl(in), DecreeBrowse{}, sic_num);
}

// Ties the screen names to the functions that run them; open_screen is given such names. fkarolr
// takes no person, so its entry drops the number it is passed.
void register_screens() {
  frame::register_screen(QStringLiteral("fkar"), fkar);
  frame::register_screen(QStringLiteral("fkarolr"), [](frame::ScreenContext& c, qint64) { fkarolr(c); });
  frame::register_screen(QStringLiteral("aktete"), aktete);
  frame::register_screen(QStringLiteral("boskarar"), boskarar);
  register_ykar_screens();
  register_sozkar_screens();
}

}  // namespace decrees
