/*
 * Shows, saves and deletes the identity records of people whose registry numbers start at 100000.
 * A declaration describes the screen to the shared identity form, and the screen class adds the
 * number limit, the mark for people without an active cadre and what follows a save or delete. The
 * save function makes its checks, shows the message for a refusal or failed write and returns a
 * status; the screen clears itself when that is ok and otherwise keeps what was typed.
 */
#include "person/mispnk.h"

#include <QPushButton>

#include "platform/text/text_utils.h"
#include "frame/outbox.h"
#include "frame/session_values.h"
#include "person/pnk.h"
#include "person/registry_number.h"
#include "platform/ui/prompt.h"

namespace person {


namespace {

const QString below_guest_numbers = QStringLiteral("Sicil no > 100.000 olması gerekir..");

IdentityFormDecl mispnk_decl() {
  IdentityFormDecl s;
  s.form.table = &schema::Pnk::def();
  s.form.rights_group = mispnk_rights_group;
  s.form.focus_after_choose = QStringLiteral("TC_NUM");
  s.title = QStringLiteral("KİMLİK VE NÜFUS  EKRANI (Misafir,İşçi,Sözleşmeli) ( 216 - mispnk )");
  s.card_serial = false;
  s.left_mark = QStringLiteral("** TERK **");
  s.pull.attempts = 1;
  s.pull.report_nothing_found = false;
  s.pull.forms = WordForms::other_screens;
  s.transfer = TransferKind::guest_staff;
  s.registry_heading = QStringLiteral("MERKEZİ NÜFUS BİLGİLERİ");
  s.registry_address_heading = QStringLiteral("MERNİS ADRES BİLGİLERİ");
  return s;
}

}  // namespace

GuestSave save_guest_identity(db::Database& db, const frame::LoginState& state, int mode, const schema::Pnk& as_read,
                              const schema::Pnk& scr) {
  GuestSave out;
  // GuestSave starts out as ok, so the refusal status must be set before the first return. Without
  // it accept_pressed would take a refusal for a save and clear the form.
  out.status = -1;
  // Clipped before it is counted, so surrounding blanks do not make up the eleven characters; the
  // message gives the length that was found.
  const QString tc = text::clip_blanks(scr.TC_NUM);
  if (tc.size() != 11) {
    ui::message(QStringLiteral("TC No kontrol ediniz..") + QString::number(tc.size()));
    return out;
  }
  if (scr.SIC_NUM < first_guest_number) {
    ui::message(below_guest_numbers);
    return out;
  }
  const bool adding = mode == form_mode::add;
  if (!adding && mode != form_mode::change) return out;
  if (adding ? !state.rights.may_add(mispnk_rights_group) : !state.rights.may_change(mispnk_rights_group)) {
    ui::message(adding ? QStringLiteral("Kayıt ekleme yetkiniz yok..") : QStringLiteral("Kayıt düzeltme yetkiniz yok.."));
    return out;
  }
  // The person's own row is one of the matches of a change.
  const frame::TcFragmentCount found = frame::count_persons_by_tc_fragment(db, tc);
  if (found.count > (adding ? 0 : 1)) {
    ui::message(QString::number(found.last_sic_num.value_or(0)) + QStringLiteral(" sicil nolu personelde ") + tc +
                QStringLiteral(" tc nosu mevcut.."));
    return out;
  }
  out.status = adding ? db.add(scr) : db.put(as_read, scr);
  if (out.status != db::status::ok) {
    if (adding)
      ui::message(QStringLiteral("ADD..") + QString::number(out.status) + QStringLiteral("...") + db.native_code());
    else
      ui::message(QStringLiteral("PUT..") + QString::number(out.status));
  }
  return out;
}

MispnkScreen::MispnkScreen(frame::ScreenContext& context, QWidget* parent)
    : IdentityForm(mispnk_decl(), context, parent) {
  show_buttons_by_rights();
  // The pull button depends on a program right of its own, apart from the add, change and delete
  // rights of the group.
  pull_button()->setVisible(context.state.rights.program(registry_pull_right));
  show_placeholder_photo();
}

bool MispnkScreen::may_choose(qint64 sic_num) {
  if (sic_num >= first_guest_number) return true;
  ui::message(below_guest_numbers);
  return false;
}

void MispnkScreen::person_read(bool found) {
  // The base form fills the screen first; the mark is set afterwards, so it is what remains for a
  // person without an active cadre.
  IdentityForm::person_read(found);
  if (found && !has_active_cadre(db(), scr().SIC_NUM)) set_durum(QStringLiteral("** TERK **"));
}

void MispnkScreen::accept_pressed() {
  if (!take_values()) return;
  // The message has already been shown by the save, so the screen just stays as it is.
  if (save_guest_identity(db(), state(), mode(), stored(), scr()).status != db::status::ok) return;
  clear_form();
  show_placeholder_photo();
  registry_number()->setFocus();
}

void MispnkScreen::delete_pressed() {
  const int st = delete_identity(db(), state(), stored(), mispnk_rights_group);
  // Declining the question clears the form just as a completed delete does. Any other status
  // leaves the person on the screen.
  if (st == db::status::ok || st == delete_declined) {
    clear_form();
    registry_number()->setFocus();
  }
}

void mispnk(frame::ScreenContext& context, qint64 sic_num) {
  MispnkScreen screen(context, context.parent);
  // 0 opens the screen empty, with no person chosen.
  if (sic_num != 0) {
    screen.registry_number()->set_value(sic_num);
    screen.choose(sic_num);
  }
  screen.exec();
}

}  // namespace person
