/*
 * Runs the identity window on top of the load, save and delete functions. read_person keeps the
 * whole loaded view in view_, and person_read later fills the relatives list and the status mark
 * from it without another query. Accept and delete pass stored(), the row as it was read, to the
 * database functions; these show their own messages, so the window decides just focus, clearing
 * and mail. register_identity_screens makes the window reachable by name from other screens.
 */
#include "person/pnk_screen.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "person/identity_checks.h"
#include "person/mispnk.h"
#include "person/registry_number.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"

namespace person {

namespace {

IdentityFormDecl pnk_decl(const frame::LoginState& state) {
  IdentityFormDecl s;
  s.form.table = &schema::Pnk::def();
  s.form.rights_group = pnk_rights_group;
  s.form.buttons_for_whole_university_only = true;
  s.form.unit_rule = true;
  s.form.focus_after_choose = QStringLiteral("TC_NUM");
  s.title = ui::record_title(QStringLiteral("   KİMLİK VE NÜFUS  EKRANI (211-pnk) "), state.rights.group(pnk_rights_group));
  s.left_mark = QStringLiteral("AYRILDI");
  return s;
}

// The constructor reopens these for level 77. SUB_KOD and HSP_NUM are also hidden there from users
// without the whole-university right, so for them reopening those two has no visible effect.
const QStringList bank_columns = {QStringLiteral("BNK_ADI"), QStringLiteral("IBN_NUM"), QStringLiteral("SUB_KOD"),
                                  QStringLiteral("HSP_NUM")};

}  // namespace

PnkScreen::PnkScreen(frame::ScreenContext& context, QWidget* parent)
    : IdentityForm(pnk_decl(context.state), context, parent), context_(context) {
  const frame::LoginState& st = context.state;
  relatives_ = new ui::ListBox(this);
  relatives_->setObjectName(QStringLiteral("PAKRQ"));
  relatives_->list()->set_columns({ui::column(QStringLiteral("SICIL"), 7, Qt::AlignRight),
                                   ui::column(QStringLiteral("TC NO"), 11), ui::column(QStringLiteral("ADI - SOYADI"), 24),
                                   ui::column(QStringLiteral("TC NO2"), 11), ui::column(QStringLiteral("YAKINLIK"), 12),
                                   ui::column(QStringLiteral("AD"), 14), ui::column(QStringLiteral("SOYAD"), 14),
                                   ui::column(QStringLiteral("DOG_TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
                                   ui::column(QStringLiteral("CİNS"), 6), ui::column(QStringLiteral("MED_DUR"), 8)});
  relatives_->setMaximumHeight(130);
  body()->addWidget(relatives_);

  directory_ = make_button(QStringLiteral("BFIHRIST"), QStringLiteral("Fihrist"));
  directory_->setToolTip(QStringLiteral("Personel nufus bilgilerindeki son sicil numaralarini bulur..\n"
                                        "Fihrist nufus bilgilerini esas alir.."));
  // Decided once, while the window is built: a screen registered later does not enable the button.
  directory_->setEnabled(frame::screen_exists(QStringLiteral("fihrist")));
  buttons()->insertWidget(0, directory_);
  connect(directory_, &QPushButton::clicked, this, [this] { frame::open_screen(QStringLiteral("fihrist"), context_, 1); });

  show_buttons_by_rights();
  const bool department = st.whole_university();
  const int g = pnk_rights_group;
  // Comes after show_buttons_by_rights, so these two lines have the last word on both buttons.
  // Transfer needs the whole university plus add or change; pull depends on its own program right
  // alone.
  transfer_button()->setVisible(department && (st.rights.may_add(g) || st.rights.may_change(g)));
  pull_button()->setVisible(st.rights.program(registry_pull_right));
  for (const char* c : {"SUB_KOD", "HSP_NUM"})
    if (QWidget* w = field(QString::fromLatin1(c))) w->setVisible(department);
  if (st.user_main_unit != 99 || st.user_level < 77) set_read_only(identity_columns(), true);
  // Must follow the line above, which may have closed the same columns: a level 77 user outside
  // unit 99 gets the identity columns locked and the bank columns open.
  if (st.user_level == 77) set_read_only(bank_columns, false);
  show_placeholder_photo();
}

// On any status but ok the caller's row stays untouched, while view_ is replaced in each case, so
// it does not keep the previous person's relatives.
int PnkScreen::read_person(qint64 sic_num, db::Record& row) {
  view_ = load_identity_view(db(), sic_num);
  if (view_.status == db::status::ok) row = view_.row.record();
  return view_.status;
}

void PnkScreen::person_read(bool found) {
  IdentityForm::person_read(found);
  // A number without a stored row starts a new record, stamped with the current user and today,
  // just as new_person_taken does.
  if (!found) {
    SCR().set(QStringLiteral("USRNAME"), state().UAD);
    SCR().set(QStringLiteral("KAY_TAR"), QDate::currentDate());
    return;
  }
  std::vector<QVariantList> rows;
  rows.reserve(view_.relatives.size());
  // The values stand in the order of the columns set in the constructor; change both together.
  for (const RelativeEntry& r : view_.relatives)
    rows.push_back({r.SIC_NUM, r.TC_NUM, r.AD_SOY, r.TC_NUM1, r.YAKINLIK, r.AD, r.SOYAD, r.DOG_TAR, r.CNSYT, r.MDNYT});
  relatives_->list()->set_rows(std::move(rows));
  // Puts the selection on the last relative; the test keeps an empty list from asking for row -1.
  if (!view_.relatives.empty()) relatives_->select_row(relatives_->list()->size() - 1);
  if (!view_.active) set_durum(QStringLiteral("AYRILDI"));
}

void PnkScreen::new_person_taken() {
  SCR().set(QStringLiteral("USRNAME"), state().UAD);
  SCR().set(QStringLiteral("KAY_TAR"), QDate::currentDate());
}

// An exempt number passes without the validity test. A wrong one is left in the entry for
// correction, with the focus sent back to it.
void PnkScreen::tc_accepted() {
  const QString tc = tc_entry()->text();
  if (exempt_identity_number(tc) || valid_identity_number(tc)) return;
  ui::message(QStringLiteral("TC kimlik no hatalı.."));
  tc_entry()->setFocus();
}

void PnkScreen::accept_pressed() {
  if (!take_values()) return;
  const IdentitySave r = save_identity(db(), state(), mode(), stored(), scr());
  // A refused check names a column to return to; a database failure may leave focus empty, and
  // then the typed values simply stay.
  if (r.status != db::status::ok) {
    if (!r.focus.isEmpty()) focus(r.focus);
    return;
  }
  // After an add the form keeps its values unless the save asked for clearing; after a change it
  // is emptied in any case.
  if (mode() == form_mode::change || r.clear_form) clear_form();
  show_placeholder_photo();
  registry_number()->setFocus();
  // Sent last, when the row is already committed, so trouble with the mail cannot undo the save.
  // The arguments live in r and survive the clearing of the form.
  if (r.notification) frame::mailgnd(db(), state(), *r.notification, this);
}

void PnkScreen::delete_pressed() {
  const int st = delete_identity(db(), state(), stored());
  // Answering No empties the form just like a completed delete. A refusal or a database error
  // leaves the person on display.
  if (st == db::status::ok || st == delete_declined) {
    clear_form();
    registry_number()->setFocus();
  }
}

void pnk(frame::ScreenContext& context, qint64 sic_num) {
  PnkScreen screen(context, context.parent);
  // Zero opens an empty form; any other number is put into the entry first and then chosen, before
  // exec blocks until the window closes.
  if (sic_num != 0) {
    screen.registry_number()->set_value(sic_num);
    screen.choose(sic_num);
  }
  screen.exec();
}

// Has to run before a screen that offers "pnk" is built, since the control list, for one, tests
// screen_exists in its constructor to enable its button.
void register_identity_screens() {
  frame::register_screen(QStringLiteral("pnk"), [](frame::ScreenContext& c, qint64 n) { pnk(c, n); });
  frame::register_screen(QStringLiteral("mispnk"), [](frame::ScreenContext& c, qint64 n) { mispnk(c, n); });
}

}  // namespace person
