/*
 * Compares stored identity rows with the population registry and copies the registry's answer into
 * them. identity_control_list supplies the entries, ask_registry_side turns one person's number
 * into a RegistrySide, and transfer_identity_answer writes that side over a row that has already
 * been read. transfer_identity_batch chains the last two over the entries whose volume number is 0
 * and updates those entries in place.
 */
#include "person/pnkkont.h"

#include "frame/user_admin.h"
#include "person/pnk.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace person {

using frame::clipped;

std::vector<IdentityControlEntry> identity_control_list(db::Database& db, int* code) {
  // The left join keeps persons without an fpkad row; for them the fifth value is null, which
  // becomes the "X" mark.
  db::Cursor c = db.stream(QStringLiteral("SELECT n.SIC_NUM, n.TC_NUM, n.CILT_NO, n.MAH_KOY, p.SIC_NUM FROM pnk n "
                                          "LEFT JOIN fpkad p ON p.SIC_NUM = n.SIC_NUM ORDER BY n.SIC_NUM"));
  std::vector<IdentityControlEntry> out;
  int st;
  while ((st = c.next()) == db::status::ok) {
    const QVariantList& v = c.row();
    out.push_back({v.at(0).toLongLong(), v.at(4).isNull() ? QStringLiteral("X") : QStringLiteral(" "),
                   clipped(v.at(1).toString()), v.at(2).toLongLong(), clipped(v.at(3).toString()).left(30)});
  }
  // Running out of rows is the normal end and is reported as ok. Another status is passed on, and
  // the rows read before it are still returned.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Without the program right, or when the lookup fails, the side comes back empty and silent.
// has_name() is then false, which is how the transfer recognises that there is nothing to write.
RegistrySide ask_registry_side(db::Database& db, frame::IdentityRegistry& registry, const frame::LoginState& state,
                               const QString& tc_num) {
  RegistrySide side;
  if (!state.rights.program(registry_pull_right)) return side;
  const frame::IdentityLookup l = frame::fetch_identity_from_registry(db, registry, state, 0, tc_num);
  if (!l.ok()) return side;
  side.answer = l.answer;
  side.panel = registry_panel(l.answer, WordForms::other_screens);
  side.DOG_TAR2 = registry_date(l.answer.at(3));
  side.VER_TAR2 = registry_date(l.answer.at(32));
  return side;
}

bool may_transfer_identity(const frame::LoginState& state) {
  return state.rights.may_change(pnk_rights_group) && state.rights.program(registry_pull_right);
}

TransferResult transfer_identity_answer(db::Database& db, const frame::LoginState& state, const RegistrySide& side,
                                        schema::Pnk& row) {
  // The name test stands before the rights test, and the control screen relies on that: it may
  // call with an empty side and an unread row just to get this message.
  if (!side.has_name()) {
    ui::message(QStringLiteral("XXXXXXX"));
    return TransferResult::no_answer;
  }
  if (!may_transfer_identity(state)) {
    ui::message(QStringLiteral("Kayıt düzeltme hakkınız yok.."));
    return TransferResult::refused;
  }
  // Copied before the first assignment, because db.put needs the row as read beside the new one,
  // and a failed write is rolled back from it.
  const schema::Pnk as_read = row;
  const db::TableDef& t = schema::Pnk::def();
  // Cuts a value to the column's declared length: 35 characters for a column of 30 keep the first
  // 30. A column without a positive length takes the value whole.
  auto put = [&t](QString& column, const char* name, const QString& value) {
    const db::ColumnDef* c = t.column(QString::fromLatin1(name));
    const QString v = clipped(value);
    column = c && c->length > 0 ? v.left(c->length) : v;
  };
  const RegistryPanel& p = side.panel;
  row.CIN_KOD = p.XXCIN_KOD;
  row.MED_KOD = p.XXMED_KOD;
  put(row.PER_ADI, "PER_ADI", p.XMR_AD);
  put(row.SOY_ADI, "SOY_ADI", p.XMR_SOYAD);
  put(row.BAB_ADI, "BAB_ADI", p.XMR_BABA);
  put(row.ANA_ADI, "ANA_ADI", p.XMR_ANNE);
  put(row.DOG_YER, "DOG_YER", p.XMR_DOGYER);
  put(row.NUF_IL, "NUF_IL", p.XMR_IL);
  put(row.NUF_ILC, "NUF_ILC", p.XMR_ILCE);
  put(row.SIR_NUM, "SIR_NUM", p.XMR_BIR_NUM);
  put(row.AIL_NUM, "AIL_NUM", p.XMR_AIL_NUM);
  put(row.VER_NED, "VER_NED", p.XMR_VER_NED);
  put(row.VER_YER, "VER_YER", p.XMR_VER_ILC_AD);
  // An answer without this surname leaves the stored one standing, unlike the fields above, which
  // are overwritten even by an empty value.
  if (!clipped(p.XMR_KIZAD).isEmpty()) put(row.SOY_AD1, "SOY_AD1", p.XMR_KIZAD);
  put(row.KAY_NUM, "KAY_NUM", p.XMR_KAY_NUM);
  put(row.MAH_KOY, "MAH_KOY", p.XMR_MAH_KOY);
  // Empty or non-numeric text becomes 0, the value the batch treats as a missing volume.
  row.CILT_NO = clipped(p.XMR_CILT).toLongLong();
  row.VER_TAR = side.VER_TAR2;
  // The old card's series and number only where the answer holds them.
  if (!clipped(p.XMR_CUZ_SER).isEmpty()) put(row.NUF_SER, "NUF_SER", p.XMR_CUZ_SER);
  if (!clipped(p.XMR_CUZ_NUM).isEmpty()) put(row.NUF_NUM, "NUF_NUM", p.XMR_CUZ_NUM);
  if (const int st = db.put(as_read, row); st != db::status::ok) {
    ui::message(QString::number(row.SIC_NUM) + QStringLiteral(" noda hata var..") + QString::number(st));
    // Puts the caller's row back to what is stored, so a form drawn from it does not show values
    // that were not written.
    row = as_read;
    return TransferResult::failed;
  }
  return TransferResult::written;
}

int transfer_identity_batch(db::Database& db, frame::IdentityRegistry& registry, const frame::LoginState& state,
                            std::vector<IdentityControlEntry>& entries) {
  if (!may_transfer_identity(state)) {
    ui::message(QStringLiteral("Kayıt düzeltme hakkınız yok.."));
    return 0;
  }
  int handled = 0;
  for (IdentityControlEntry& e : entries) {
    if (e.CILT_NO != 0) continue;
    // Counted before the read, so a person who is not found or gets no answer also uses up a
    // place. With volumes 0, 12, 0 the result is 2: the middle entry is passed over uncounted.
    ++handled;
    schema::Pnk row;
    row.SIC_NUM = e.SIC_NUM;
    if (db.get(row) != db::status::ok) {
      ui::message(QStringLiteral("Kayıt Bulunamadı.."));
    } else {
      const RegistrySide side = ask_registry_side(db, registry, state, e.TC_NUM);
      if (transfer_identity_answer(db, state, side, row) == TransferResult::written) {
        // Taken from the row after the write, hence already cut to the column, and shortened to 30
        // as in identity_control_list.
        e.CILT_NO = row.CILT_NO;
        e.MAH_KOY = clipped(row.MAH_KOY).left(30);
      }
    }
    if (handled >= pnkkont_batch_size) break;
  }
  return handled;
}

}  // namespace person
