/*
 * Runs a second browse over the decree register, whose form carries a distribution letter and can
 * produce the decree as an approval sheet. fkarolr_decl starts from the declaration of fkar_decl
 * and changes titles, fields, presets and form steps; fkarolr hands the result to
 * run_decree_browse. When a form opens, the letter is filled with defaults first and its tab is
 * built second, because the controls are bound to the letter and to the login state by reference.
 * The sheet button then joins the form's row, the letter and the login state into one
 * DecreeSheetInput and writes it as a workbook.
 */
#include "decrees/fkarolr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/text/text_utils.h"
#include "decrees/cover_letter_tab.h"
#include "decrees/decree_calc.h"
#include "decrees/decree_text.h"
#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "frame/lookups.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"

namespace decrees {

// For number 123 the line ends in "-[123]". For 0 it stops after the file-plan text, unless
// always_number is set, which gives "-[0]".
QString approval_number_line(const QString& user_prefix, frame::Lookups& lookups, qint64 sic_num, bool always_number) {
  QString s = QStringLiteral("Sayı  : ") + text::clip_white(user_prefix) + u'-' + text::clip_white(lookups.code_text(1, 95, 10));
  if (sic_num != 0 || always_number) s += QStringLiteral("-[") + QString::number(sic_num) + u']';
  return s;
}

// The suffix "ni" is glued to the code text without a blank, so the text is clipped first. The
// same list entry (1, 55, kind) also supplies the letter's subject.
QString approval_proposal(frame::Lookups& lookups, int kind) {
  return QStringLiteral("Yukarıda durumu açık olan adı geçenin ") + text::clip_white(lookups.code_text(1, 55, kind)) +
         QStringLiteral("ni olurlarınıza arz ederim.");
}

// Builds a fresh letter, so RA starts as false and nothing from an earlier letter remains. The
// date line leaves day and month as dots and fills in only the current year.
ApprovalLetter approval_letter_defaults(const frame::LoginState& state, frame::Lookups& lookups, int kind,
                                        qint64 number_for, const QString& addressee) {
  ApprovalLetter l;
  l.ESAYI = approval_number_line(state.user_number_prefix, lookups, number_for);
  l.EKONU = text::clip_white(QStringLiteral("Konu  : ") + lookups.code_text(1, 55, kind));
  l.NER1 = addressee;
  l.TXT1 = QStringLiteral("Yukarıda adı, soyadı yazılı personele ilişkin karar örneği gösterilmiştir.");
  l.TXT2 = QStringLiteral("Bilgilerinizi ve gereğini rica ederim.");
  l.TARIH = QStringLiteral(".../.../") + QString::number(QDate::currentDate().year());
  // Blank or non-numeric text becomes 0, which the letter page shows as an empty code.
  l.KUL_KOD = state.PKUL_KOD.trimmed().toInt();
  l.KULAD = state.PKULAD;
  l.officials.name = state.PAD;
  l.officials.title = state.PUN;
  return l;
}

// The three signatories and P_RA come from the login state, everything else but the record from
// the letter. KUL_KOD and KULAD are not passed on; of the profile's data only the initials reach
// the sheet.
DecreeSheetInput approval_sheet_input(const schema::Fkar& scr, const ApprovalLetter& letter, const frame::LoginState& state) {
  DecreeSheetInput d;
  d.SCR = scr;
  d.PGEN_ADI = state.PGEN_ADI;
  d.PGEN_UNV = state.PGEN_UNV;
  d.POL_ADI = state.POL_ADI;
  d.POL_UNV = state.POL_UNV;
  d.P_RA = state.P_RA;
  d.PON_ADI = state.PON_ADI;
  d.PON_UNV = state.PON_UNV;
  d.RA = letter.RA;
  d.ESAYI = letter.ESAYI;
  d.EKONU = letter.EKONU;
  d.NER1 = letter.NER1;
  d.TXT1 = letter.TXT1;
  d.TXT2 = letter.TXT2;
  d.TARIH = letter.TARIH;
  d.AD = letter.officials.name;
  d.UN = letter.officials.title;
  return d;
}

namespace {

QLineEdit* letter_line(QWidget* parent, const char* name, int width, QString& value) {
  return frame::bound_line(parent, QString::fromLatin1(name), width, value);
}

}  // namespace

// The controls keep references to the login state and the letter, so both must outlive the page.
// The page belongs to its parent through Qt, and the returned pointers are only for wiring it up.
ApprovalLetterPage approval_letter_page(QWidget* parent, frame::LoginState& st, ApprovalLetter& l, db::Database& db,
                                        const QString& sheet_caption) {
  const frame::CodeLists* lists = st.code_lists.get();
  auto* page = new QWidget(parent);
  auto* grid = new QGridLayout(page);
  int row = 0;
  // Places one captioned line and moves to the next grid row. A single control spans columns 1 to
  // 4; with several, each takes one column and null ones are skipped.
  auto add = [&](const char* caption, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr, QWidget* d = nullptr) {
    grid->addWidget(new QLabel(QString::fromUtf8(caption), page), row, 0);
    if (!b) {
      grid->addWidget(a, row, 1, 1, 4);  // a line of the letter takes the whole width
    } else {
      int col = 1;
      for (QWidget* w : {a, b, c, d})
        if (w) grid->addWidget(w, row, col++);
    }
    ++row;
  };
  // The three officials are the login state's letter constants: an edit stays for every later letter.
  const struct {
    const char *caption, *name, *title_name;
    QString *value, *title;
  } signers[] = {{"Gen.Sek............", "PGEN_ADI", "PGEN_UNV", &st.PGEN_ADI, &st.PGEN_UNV},
                 {"Uygundur ..............", "POL_ADI", "POL_UNV", &st.POL_ADI, &st.POL_UNV},
                 {"Rektör Yrd. ................", "PON_ADI", "PON_UNV", &st.PON_ADI, &st.PON_UNV}};
  for (const auto& g : signers) {
    QLineEdit* title = letter_line(page, g.title_name, 50, *g.title);
    // The proposer's list shows name, title and code; the other two the name only.
    const QStringList headings = g.value == &st.PGEN_ADI ? QStringList{QStringLiteral(" AD - SOYAD"), QStringLiteral("UNVAN"), QStringLiteral("KOD")}
                                                         : QStringList{};
    QComboBox* name = frame::bound_official(page, QString::fromLatin1(g.name), lists, *g.value, title, 50, headings);
    // Only this signatory has the on-behalf text and its check box. RA is stored in the letter,
    // while P_RA is stored in the login state.
    if (g.value == &st.POL_ADI) {
      auto* ra = new QCheckBox(page);
      ra->setObjectName(QStringLiteral("RA"));
      ra->setChecked(l.RA);
      // With the page as context object, the connection ends when the page is destroyed.
      QObject::connect(ra, &QCheckBox::toggled, page, [&l](bool on) { l.RA = on; });
      add(g.caption, name, title, letter_line(page, "P_RA", 20, st.P_RA), ra);
    } else {
      add(g.caption, name, title);
    }
  }
  // Read-only, because the code changes only together with the profile's name, through the
  // callback below.
  auto* code = new QLineEdit(l.KUL_KOD ? QString::number(l.KUL_KOD) : QString(), page);
  code->setObjectName(QStringLiteral("KUL_KOD"));
  code->setReadOnly(true);
  // Made before the profile list, which takes these controls as an argument.
  const frame::InitialsControls initials =
      frame::initials_controls(page, QStringLiteral("AD"), QStringLiteral("UN"), lists, l.officials.name, l.officials.title);
  QComboBox* profile = frame::profile_drop(page, QStringLiteral("KULAD"), lists, l.KULAD, db, initials,
                                           [&l, code](int kod, const QString& name) {
                                             l.KUL_KOD = kod;
                                             l.KULAD = name;
                                             code->setText(kod ? QString::number(kod) : QString());
                                           });
  add("Kullanıcı ...", profile, code);
  // Slots count from 1 and stand two to a row, each a name followed by its title. Slot 1 lands in
  // columns 1 and 2, slot 2 in columns 3 and 4 of the same row, and slot 6 in columns 3 and 4 of
  // the third row.
  for (int k = 1; k <= 6; ++k) {
    grid->addWidget(initials.names[k], row + (k - 1) / 2, 1 + 2 * ((k - 1) % 2));
    grid->addWidget(initials.titles[k], row + (k - 1) / 2, 2 + 2 * ((k - 1) % 2));
  }
  // Steps over the three rows of initials, which were placed without add().
  row += 3;
  add("Sayı", letter_line(page, "ESAYI", 60, l.ESAYI));
  add("Konu", letter_line(page, "EKONU", 90, l.EKONU));
  QComboBox* addressee = frame::bound_columned_drop(
      page, QStringLiteral("NER1"), lists ? &lists->EVRADQ : nullptr, {"EVRAD", "ANA_H", "ALT_H", "ABD_H"},
      {QStringLiteral("BİRİM ADI"), QStringLiteral("ANA"), QStringLiteral("ALT"), QStringLiteral("ABD")}, l.NER1, 90);
  add("Gön.Yer ............", addressee);
  add("", letter_line(page, "TXT1", 90, l.TXT1));
  add("", letter_line(page, "TXT2", 60, l.TXT2));
  add("Tarih ...........", letter_line(page, "TARIH", 20, l.TARIH));
  auto* sheet_button = new QPushButton(sheet_caption, page);
  sheet_button->setObjectName(QStringLiteral("BKARARNAME"));
  // Qt makes push buttons in a dialog auto-default, so Enter typed in a line could press this one.
  sheet_button->setAutoDefault(false);
  grid->addWidget(sheet_button, row, 1);
  // The empty row below the button takes the spare height, keeping the lines together at the top.
  grid->setRowStretch(row + 1, 1);
  for (int column = 1; column <= 3; ++column) grid->setColumnStretch(column, 1);
  // Four columns of names beside the decree's own fields: each drop list narrower than a
  // screen's usual one; its open list still shows the names whole.
  for (QComboBox* c : page->findChildren<QComboBox*>()) ui::keep_narrow(c, 14);
  return {page, addressee, sheet_button};
}

namespace {

// The second tab: the approval block, the profile, the initials and the distribution letter.
void build_letter_tab(frame::RegisterForm& form, FkarolrInput& in) {
  // in.letter must already hold its defaults, since the page reads its starting values from it.
  const ApprovalLetterPage letter = approval_letter_page(&form, in.state, in.letter, in.db);
  QComboBox* addressee = letter.addressee;
  auto* number = letter.page->findChild<QLineEdit*>(QStringLiteral("ESAYI"));
  QPushButton* sheet_button = letter.sheet_button;
  // The form's fields and its own buttons on the first tab, the letter on the second; Kabul and İptal below both.
  ui::into_tabs(&form, static_cast<QBoxLayout*>(form.layout()), 1, QStringLiteral("BİLGİ   "), letter.page,
                QStringLiteral("DÖKÜM   "));

  frame::RegisterForm* f = &form;
  // fill_decree_person sets the addressee from the person's unit.
  in.person_filled = [addressee](const DecreeForm& d) { addressee->setEditText(d.NER1); };
  // The callback holds a plain pointer to a control of this form, while the input outlives the
  // form, so it is dropped with the form.
  QObject::connect(&form, &QObject::destroyed, [&in] { in.person_filled = nullptr; });
  if (form.adding())
    if (auto* sic = qobject_cast<QLineEdit*>(form.field(QStringLiteral("SIC_NUM"))))
      QObject::connect(sic, &QLineEdit::editingFinished, &form, [f, &in, number] {
        // Moves the typed number into the row before the row is read. The number line is then
        // replaced as a whole, and "-[0]" appears even for 0.
        f->take_values();
        frame::Lookups lookups(in.db, in.state.code_lists.get());
        number->setText(approval_number_line(in.state.user_number_prefix, lookups,
                                             f->row().value(QStringLiteral("SIC_NUM")).toLongLong(), true));
      });
  // The sheet shows what the form holds, saved or not.
  QObject::connect(sheet_button, &QPushButton::clicked, &form, [f, &in] {
    f->take_values();
    const DecreeSheetInput d = approval_sheet_input(schema::Fkar::from(f->row()), in.letter, in.state);
    const sheet::SaveResult r = sheet::save_and_open(write_decree_sheet(approval_sheet_layout(), d), approval_sheet_file_name(d.SCR));
    (void)r;  // a failure has been shown
  });
}

}  // namespace

frame::RegisterDecl fkarolr_decl(std::shared_ptr<FkarolrInput> in) {
  frame::RegisterDecl s = fkar_decl(in);
  s.title = fkarolr_title;
  s.form_title = approval_form_title;
  // The approval form has no field for these; a change keeps what the row holds.
  for (const char* column : {"HIT_KOD", "EGI_D5", "DEK_TEK", "PGEN_ACI", "NOT4", "NOT5", "NOT6"})
    std::erase_if(s.fields, [column](const frame::RegisterField& f) { return f.column == QLatin1String(column); });
  FkarolrInput* self = in.get();  // the input outlives the screen's declaration
  // The capture copies the register's own preset before the member is overwritten. That preset
  // runs first, so a kind it sets is the one the proposal is looked up for.
  s.init_new = [self, init = s.init_new](db::Record& r) {
    init(r);
    frame::Lookups lookups(self->db, self->state.code_lists.get());
    r.set(QStringLiteral("ATA1"), approval_proposal(lookups, r.value(QStringLiteral("KAR_TUR")).toInt()));
  };
  // Stored in the input itself, so it captures the plain pointer: a shared_ptr here would make the
  // input keep itself alive.
  self->form_opening = [self](frame::RegisterForm& form) {
    frame::LoginState& st = self->state;
    st.P_RA = rector_on_behalf;  // at each opening, whatever another screen left
    frame::Lookups lookups(self->db, st.code_lists.get());
    // Both the function and its result may be empty; the main unit is then 0.
    const db::Record* current = self->current_row ? self->current_row() : nullptr;
    const int main = current ? current->value(QStringLiteral("GOR_ANA")).toInt() : 0;
    // A new decree with a current row is addressed to that row's main and sub unit; otherwise the
    // main unit's document code is used.
    QString addressee = lookups.unit_document_code(main, 0, 0);
    if (form.adding() && current)
      addressee = self->names.unit_path(main, current->value(QStringLiteral("GOR_ALT")).toInt(), 0);
    // A change passes 0, so its number line opens without the bracketed number.
    const qint64 sic = form.adding() ? form.row().value(QStringLiteral("SIC_NUM")).toLongLong() : 0;
    // Must come before build_letter_tab, which binds the controls to this letter.
    self->letter = approval_letter_defaults(st, lookups, form.row().value(QStringLiteral("KAR_TUR")).toInt(), sic,
                                            text::clip_white(addressee));
    build_letter_tab(form, *self);
  };
  // Captures the shared_ptr, so the input lives at least as long as the declaration that uses the
  // plain pointer above.
  s.decorate_form = [in](frame::RegisterForm& form) { decorate_decree_form(form, in, true); };
  return s;
}

DecreeBrowse fkarolr_browse() {
  DecreeBrowse b;
  b.procedure = QStringLiteral("fkarolr");
  b.every_user_edits = true;
  b.plain_count = true;
  b.finder = true;
  b.no_kind_lists_all = true;
  return b;
}

// The browse and the declaration share one input, so both see the same filter and letter. Passing
// 0 opens the browse without filling it for a person.
void fkarolr(frame::ScreenContext& context) {
  auto in = std::make_shared<FkarolrInput>(context.db, context.state);
  run_decree_browse(context, in, fkarolr_decl(in), fkarolr_browse(), 0);
}

}  // namespace decrees
