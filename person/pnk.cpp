/*
 * Loads, checks, saves and deletes the identity row of a person. A save passes through a fixed
 * chain: the field checks, the warnings, the rights for the mode, and then a change function
 * handed to write_with_outbox together with the message layout. Adding a person also makes sure
 * that an account row exists. What the form has to do next, such as moving the focus, clearing
 * itself or sending a mail, is not done here but returned in IdentitySave.
 */
#include <QRandomGenerator>

#include "frame/session_values.h"

#include "platform/text/text_utils.h"
#include "person/identity_checks.h"
#include "person/person_form.h"
#include "person/pnk.h"
#include "platform/ui/prompt.h"

namespace person {

using Pnk = schema::Pnk;

// Built on the first call and kept until the program ends, so the reference stays valid. Adding
// and changing a person both use it. Most entries carry no name, only a column or a filler, so
// their order matters and the empty ones hold a place.
const frame::outbox::Layout<Pnk>& identity_outbox_layout() {
  using F = frame::outbox::Fields<Pnk>;
  static const frame::outbox::Layout<Pnk> layout = {
      F::word(QStringLiteral("KisiID")),
      F::word(QStringLiteral("UlkeID")),
      F::number(&Pnk::CIN_KOD),
      F::number(&Pnk::MED_KOD),
      F::number(&Pnk::KAN_KOD),
      F::clipped(&Pnk::TC_NUM),
      F::empty(),
      F::clipped(&Pnk::PER_ADI),
      F::clipped(&Pnk::SOY_ADI),
      F::clipped(&Pnk::SOY_AD1),
      F::date(&Pnk::DOG_TAR),
      F::clipped(&Pnk::BAB_ADI),
      F::clipped(&Pnk::ANA_ADI),
      F::clipped(&Pnk::DOG_YER),
      F::empty(),
      F::empty(),
      F::empty(),
      F::empty(),
      F::institution_id(),
      F::today(),
  };
  return layout;
}

IdentityView load_identity_view(db::Database& db, qint64 sic_num) {
  IdentityView v;
  v.row.SIC_NUM = sic_num;
  v.status = db.get(v.row);
  if (v.status != db::status::ok) {
    // Drops the number set for the lookup, so a failed read hands back a blank row.
    v.row = Pnk{};
    return v;
  }
  // Built once and repeated in every relative's line, next to the relative's own name.
  const QString name = text::clip_blanks(v.row.PER_ADI) + QLatin1Char(' ') + text::clip_blanks(v.row.SOY_ADI);
  if (sic_num != 0) {
    const auto rows = db.rows<schema::Pakr>(QStringLiteral("WHERE SIC_NUM = :s ORDER BY TC_NUM, TC_NUM1"),
                                            {{QStringLiteral(":s"), sic_num}});
    v.relatives.reserve(rows.size());
    for (const auto& r : rows)
      v.relatives.push_back({r.SIC_NUM, r.TC_NUM, name, r.TC_NUM1, r.YAKINLIK, r.AD, r.SOYAD, r.DOG_TAR, r.CNSYT, r.MDNYT});
  }
  v.active = has_active_cadre(db, sic_num);
  return v;
}

// The answer comes from the status code alone; the selected value is not used.
bool has_active_cadre(db::Database& db, qint64 sic_num) {
  int code = 0;
  db.value(QStringLiteral("SELECT 1 FROM fpkad WHERE SIC_NUM = :s"), {{QStringLiteral(":s"), sic_num}}, &code);
  // Any failure other than "not found" leaves the person counted as working.
  return code != db::status::not_found;
}

// Returns the first refusal found, with the field to focus, so the order here is the order in
// which the clerk meets the messages. Nothing is read from the database or shown.
std::optional<SaveRefusal> check_identity_save(const Pnk& scr) {
  const QString tc = text::clip_blanks(scr.TC_NUM);
  if (scr.SIC_NUM == 0) return SaveRefusal{QStringLiteral("Sicil numarası gereklidir.."), QStringLiteral("SIC_NUM")};
  if (tc.size() != 11) return SaveRefusal{QStringLiteral("TC No 11 hanedir.."), QStringLiteral("TC_NUM")};
  if (text::clip_blanks(scr.BAB_ADI).isEmpty())
    return SaveRefusal{QStringLiteral("Baba adı gereklidir.."), QStringLiteral("BAB_ADI")};
  if (text::clip_blanks(scr.ANA_ADI).isEmpty())
    return SaveRefusal{QStringLiteral("Anne adı gereklidir.."), QStringLiteral("ANA_ADI")};
  // Exemption replaces the validity test but not the length test above: an exempt number must
  // still have 11 characters.
  if (!exempt_identity_number(tc) && !valid_identity_number(tc))
    return SaveRefusal{QStringLiteral("TC kimlik no hatalı.."), QStringLiteral("TC_NUM")};
  return std::nullopt;
}

QString new_web_password() {
  // No letters that read alike (0/O, 1/l/I), since the person types it from a note.
  static const QString alphabet = QStringLiteral("abcdefghjkmnpqrstuvwxyz23456789");
  QString p;
  // The alphabet has 31 characters, so bounded() yields 0 to 30 and the index stays in range.
  // Draws are independent, so a character may repeat.
  for (int i = 0; i < 6; ++i) p += alphabet.at(int(QRandomGenerator::system()->bounded(alphabet.size())));
  return p;
}

namespace {

schema::Eusr new_account(const Pnk& row) {
  schema::Eusr a;
  a.SIC_NUM = row.SIC_NUM;
  // Up to three letters of each name: MEHMET and OZ give MEHOZ. The result has at most six
  // characters, so the limit of 8 does not shorten it.
  a.AD = (text::clip_blanks(row.PER_ADI).left(3) + text::clip_blanks(row.SOY_ADI).left(3)).left(8);
  a.PAS = new_web_password();
  a.AD_SOY = (text::clip_blanks(row.PER_ADI) + QLatin1Char(' ') + text::clip_blanks(row.SOY_ADI)).left(50);
  a.TC_NUM = row.TC_NUM.left(11);
  return a;
}

}  // namespace

IdentitySave save_identity(db::Database& db, const frame::LoginState& state, int mode, const Pnk& as_read,
                           const Pnk& scr, const frame::outbox::PayloadContext& context) {
  IdentitySave out;
  // -1 stands until a write is attempted, so it marks a save stopped by a check, by missing rights
  // or by an unknown mode.
  out.status = -1;
  if (const auto refusal = check_identity_save(scr)) {
    ui::message(refusal->message);
    out.focus = refusal->focus;
    return out;
  }
  // These only inform; the save goes on after the messages.
  for (const QString& w : objectionable_person_warnings(db, scr.TC_NUM, scr.PER_ADI, scr.SOY_ADI, scr.BAB_ADI))
    ui::message(w);

  const QDate today = context.today;
  // The stamps go on a copy, leaving the form's values as they were. The date comes from the same
  // context that is handed to the outbox, not from the clock.
  Pnk row = scr;
  row.USRNAME = text::clip_blanks(state.UAD);
  row.KAY_TAR = today;
  const QString tc = text::clip_blanks(scr.TC_NUM);

  if (mode == form_mode::add) {
    if (!state.rights.may_add(pnk_rights_group)) {
      ui::message(QStringLiteral("Kayıt ekleme yetkiniz yok.."));
      return out;
    }
    // A match is also just a warning. Exempt numbers skip the search altogether.
    if (!exempt_identity_number(tc)) {
      const frame::TcFragmentCount found = frame::count_persons_by_tc_fragment(db, tc);
      if (found.count > 0 && found.last_sic_num)
        ui::message(QString::number(*found.last_sic_num) + QStringLiteral(" sicil nolu personelde ") + tc +
                    QStringLiteral(" tc nosu mevcut, inceleyin !!!"));
    }
    bool account_added = false;
    // Handed to write_with_outbox, whose status decides the outcome. The person is added first,
    // and the account is looked up before one is created, so an existing account and its password
    // are kept. The lambda captures locals by reference and must run before this function returns.
    auto change = [&] {
      int st = db.add(row);
      if (st != db::status::ok) {
        ui::message(QStringLiteral("ADD..") + db.driver_text() + QStringLiteral("..") + QString::number(st));
        return st;
      }
      schema::Eusr account;
      account.SIC_NUM = row.SIC_NUM;
      st = db.get(account);
      if (st == db::status::ok) return st;  // the person has an account already
      if (st == db::status::not_found) {
        account = new_account(row);
        st = db.add(account);
      }
      if (st != db::status::ok) {
        // The driver's own words are English and may quote the row; the clerk gets the code.
        ui::message(QStringLiteral("eusr kayıt hatası..") + QString::number(st) + QStringLiteral("..") +
                    QString::number(row.SIC_NUM));
        return st;
      }
      account_added = true;
      return st;
    };
    out.status = frame::write_with_outbox(db, state, change, row.SIC_NUM, frame::outbox::pnk_add,
                                          identity_outbox_layout(), row, context);
    if (out.status != db::status::ok) return out;
    out.account_added = account_added;
    // An add clears the form only when it created an account. If the person had one already, the
    // status is ok and both flags stay false.
    out.clear_form = account_added;
    if (!text::clip_blanks(row.INT_ADR).isEmpty()) {
      frame::MailArgs mail;
      mail.sic_num = row.SIC_NUM;
      mail.mode = 10;
      mail.person_email = text::clip_blanks(row.INT_ADR);
      mail.name = text::clip_blanks(row.PER_ADI) + QLatin1Char(' ') + text::clip_blanks(row.SOY_ADI);
      mail.tc_num = row.TC_NUM;
      // The mail is only prepared here, once the write has succeeded; without an address
      // notification stays unset.
      out.notification = mail;
    }
    return out;
  }

  if (mode != form_mode::change) return out;
  if (!state.rights.may_change(pnk_rights_group)) {
    ui::message(QStringLiteral("Kayıt düzeltme yetkiniz yok.."));
    return out;
  }
  auto change = [&] {
    // Gets the row as it was read along with the new one, so the caller must keep as_read
    // unedited.
    const int st = db.put(as_read, row);
    if (st != db::status::ok) ui::message(QStringLiteral("PUT..") + QString::number(st));
    return st;
  };
  out.status = frame::write_with_outbox(db, state, change, row.SIC_NUM, frame::outbox::pnk_change,
                                        identity_outbox_layout(), row, context);
  // Unlike an add, a change clears the form on success alone.
  out.clear_form = out.status == db::status::ok;
  return out;
}

// Returns -1 without the right, delete_declined when the clerk says no, and otherwise the database
// status. The rights group is the caller's choice, whereas save_identity always tests
// pnk_rights_group. The account row that an add may have created is not touched here.
int delete_identity(db::Database& db, const frame::LoginState& state, const Pnk& as_read, int rights_group) {
  if (!state.rights.may_delete(rights_group)) {
    ui::message(QStringLiteral("Kayıt silme yetkiniz yok.."));
    return -1;
  }
  if (!ui::ask_yes_no(QStringLiteral("Silinecek Eminmisin ..!"))) return delete_declined;
  const int st = db.del(as_read);
  if (st != db::status::ok) ui::message(QString::number(st));
  return st;
}

}  // namespace person
