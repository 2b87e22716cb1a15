/*
 * Moves a person's row from the cadre table to the leavers' table and builds what follows from
 * that: a leaving event, an outbox row and mails. All writes of one leaving share a single
 * transaction, so an early return leaves without a commit. How far the work goes depends on
 * CAL_KOD: 1 takes the full path, any other value stops after the row has been moved. Mails are
 * handed back in the result for the caller and are built after the commit. Two separate lookups
 * produce one-line texts on union membership and disability.
 */
#include "person/qpt.h"

#include "platform/text/text_utils.h"
#include "frame/session_values.h"
#include "person/cadre_rows.h"
#include "platform/text/pictures.h"
#include "platform/ui/prompt.h"
#include "reference/cadre_counts.h"

namespace person {

using Fpkad = schema::Fpkad;

namespace {

using F = frame::outbox::Fields<LeaverMessage>;

// Builds a getter for a column of the cadre row nested inside the message, so the layout can name
// columns by member pointer.
template <class M>
auto col(M Fpkad::*m) {
  return [m](const LeaverMessage& l) { return l.c.r.*m; };
}
// Same idea one level up: reads a member of CadreMessage itself, not of its row.
template <class M>
auto id(M CadreMessage::*m) {
  return [m](const LeaverMessage& l) { return l.c.*m; };
}

QString n(qint64 v) { return QString::number(v); }

}  // namespace

const frame::outbox::Layout<LeaverMessage>& leaver_outbox_layout() {
  // Built on the first call and shared afterwards; the getters hold no person's data, so one
  // layout serves each message. Entries are positional, so inserting or reordering one shifts the
  // fields after it.
  static const frame::outbox::Layout<LeaverMessage> layout = {
      F::padded(id(&CadreMessage::tc), 11),
      F::unit(col(&Fpkad::KAD_ANA), col(&Fpkad::KAD_ALT), col(&Fpkad::KAD_ABD)),
      F::word(QStringLiteral("PersonelBuroId")),
      F::number(col(&Fpkad::CAL_KOD)),
      F::trim_so_far(),
      F::number(col(&Fpkad::SIC_NUM)),
      F::padded(id(&CadreMessage::ssk), 11),
      F::padded(id(&CadreMessage::bagkur), 11),
      F::padded(id(&CadreMessage::pension), 8),
      F::date_d6(col(&Fpkad::ASA_TAR)),
      F::trim_so_far(),
      F::date_d6(col(&Fpkad::UNI_TAR)),
      F::date_d6(col(&Fpkad::MEM_TAR)),
      F::empty(),
      F::empty(),
      F::word(QStringLiteral("IseBaslamaNedenSozlukId")),
      F::trim_so_far(),
      F::unit(col(&Fpkad::KAD_ANA), col(&Fpkad::KAD_ALT), col(&Fpkad::KAD_ABD)),
      F::trim_so_far(),
      F::day_number(col(&Fpkad::KAD_TAR)),
      F::word(QStringLiteral("MemurOrganizasyonKadroId")),
      F::word(QStringLiteral("AktifEgitimUnvanKadroTanimId")),
      F::trim_so_far(),
      F::unit(col(&Fpkad::GOR_ANA), col(&Fpkad::GOR_ALT), col(&Fpkad::GOR_ABD)),
      F::trim_so_far(),
      F::number(col(&Fpkad::SK_4046)),
      F::number(col(&Fpkad::TRF_LST)),
      F::empty(),
      F::number(col(&Fpkad::MD35)),
      F::word(QStringLiteral("TerkBilgiId")),
      F::trim_so_far(),
      F::institution_id(),
      F::today(),
      F::number(col(&Fpkad::KAD_UNV)),
      F::number(col(&Fpkad::GOR_UNV)),
      F::number(&LeaverMessage::SEB_KOD),
      F::trim_so_far(),
  };
  return layout;
}

// Returns the text for the earliest-joined membership still running on the given day, or an empty
// string when there is none.
QString union_line(db::Database& db, qint64 sic_num, const QDate& today) {
  const auto rows = db.rows<schema::Fsen>(QStringLiteral("WHERE SIC_NUM = :s ORDER BY UYE_TAR NULLS FIRST"),
                                          {{QStringLiteral(":s"), sic_num}});
  for (const auto& r : rows) {
    // Rows without a joining date are passed over, and so is a membership that starts today:
    // joining must lie before today.
    if (!r.UYE_TAR.isValid() || r.UYE_TAR >= today) continue;
    const QString head = QStringLiteral("Bu kişi ") + text::clip_blanks(r.AD) + QStringLiteral(" sendikasına üye..");
    // The suffix tells the two cases apart: (1) has no end date, (2) has one still ahead. With
    // today the 10th, an end on the 11th gives (2), while an end on the 10th counts as over and
    // the loop goes on.
    if (!r.SON_TAR.isValid()) return head + QStringLiteral("(1)");
    if (r.SON_TAR > today) return head + QStringLiteral("(2)");
  }
  return {};
}

QString disability_line(db::Database& db, qint64 sic_num) {
  const auto rows = db.rows<schema::Psak>(QStringLiteral("WHERE SIC_NUM = :s"), {{QStringLiteral(":s"), sic_num}});
  if (rows.empty()) return {};
  // With several rows, the last one returned supplies the whole line.
  const schema::Psak& r = rows.back();
  QString line = text::format_picture(r.RAP_TAR, QStringLiteral("@d6"));
  // Each part brings its own dash, so a blank part still leaves one and the positions stay
  // recognisable.
  for (const QString& part : {r.TANI, r.SAK_DUR, r.SAK_DER, r.RAP_KUR})
    line += QLatin1Char('-') + text::clip_blanks(part);
  return line.left(100);
}

namespace {

// Looks up names from the codes of the loaded row, so it works after that row has been deleted.
frame::MailArgs leaving_mail(frame::Lookups& l, const Fpkad& r, int mode) {
  frame::MailArgs a;
  a.sic_num = r.SIC_NUM;
  a.mode = mode;
  a.person_email = text::clip_blanks(l.load_person_identity(r.SIC_NUM).internet_address);
  a.duty_unit = l.unit_name_path(int(r.GOR_ANA), int(r.GOR_ALT), int(r.GOR_ABD)).path.left(90);
  a.duty_title = l.title_name(int(r.GOR_UNV));
  a.cadre_unit = l.unit_name_path(int(r.KAD_ANA), int(r.KAD_ALT), int(r.KAD_ABD)).path.left(90);
  a.cadre_title = l.title_name(int(r.KAD_UNV));
  a.name = l.person_full_name(r.SIC_NUM).left(31);
  a.tc_num = text::clip_blanks(r.TC_NUM);
  return a;
}

}  // namespace

LeaveResult leave_cadre(db::Database& db, const frame::LoginState& state, const Fpkad& loaded,
                        const LeavingEvent& event, const frame::outbox::PayloadContext& context) {
  LeaveResult out;
  const frame::Rights& r = state.rights;
  const int g = leaving_rights_group;
  // Any one of the three rights is enough; a user with none is turned away before anything is
  // written.
  if (!r.may_add(g) && !r.may_change(g) && !r.may_delete(g)) {
    ui::message(QStringLiteral("Kayıt aktarma yetkiniz yok.."));
    return out;
  }
  const bool working = loaded.CAL_KOD == 1;
  // The reason is demanded only on the full path, because the short one writes no leaving event.
  if (working && event.SEB_KOD == 0) {
    ui::message(QStringLiteral("Sebeb kodunu giriniz.."));
    return out;
  }
  frame::Lookups lookups(db, state.code_lists.get());
  const QDate today = context.today;
  schema::Fterk left = leaver_row(loaded);
  left.USRNAME = text::clip_blanks(state.UAD);
  left.KAY_TAR = today;

  db::Transaction tx(db, 1, db::Transaction::all_or_nothing);
  int st = tx.status();
  if (st != db::status::ok) {
    ui::message(db::error_message(st) + QLatin1Char(' ') + db.failing_file());
    out.status = st;
    return out;
  }
  // Shared exit for failures once the transaction is open: shows the text unless it is empty, then
  // records the code. The requested end applies only when CAL_KOD is 1; otherwise the result is
  // always kept.
  auto fail = [&](const QString& text, LeaveEnd end, int code) {
    if (!text.isEmpty()) ui::message(text);
    out.status = code;
    out.end = working ? end : LeaveEnd::kept;
    return out;
  };
  // The copy goes in before the original is deleted, and both stand or fall with the commit.
  st = db.add(left);
  if (st != db::status::ok) return fail(db::code_shown(st) + QStringLiteral("--ADD(fterk)"), LeaveEnd::closed, st);
  st = db.del(loaded);
  if (st != db::status::ok) return fail(db::code_shown(st) + QStringLiteral("--DELETE(fpkad)"), LeaveEnd::closed, st);
  // The short path ends here: no counts change, no number is drawn, and no event, outbox row or
  // mail is produced.
  if (!working) {
    st = tx.commit();
    if (st != db::status::ok) return fail(db::error_message(st), LeaveEnd::kept, st);
    out.status = db::status::ok;
    out.end = LeaveEnd::cleared;
    return out;
  }

  // A cadre without counts gives back nothing; one whose used count is already 0 refuses.
  const reference::CadreMove move = reference::move_out_of_cadre(db, loaded);
  if (move.outcome == reference::MoveOutcome::failed)
    return fail(n(move.code) + QStringLiteral("--PUT(fkad)"), LeaveEnd::kept, move.code);
  // A refusal reports -1 as its status, whereas a failed write above passes on its own code.
  if (!move.ok() && move.outcome != reference::MoveOutcome::no_cadre)
    return fail(move.message(), LeaveEnd::kept, -1);

  // Drawn after the first write, so another station waits for this unit to end.
  const frame::ServerNumber number = frame::next_leaver_number(db);
  if (!number.ok()) return fail({}, LeaveEnd::kept, number.code);
  schema::Fayri ev;
  ev.SIC_NUM = loaded.SIC_NUM;
  ev.AYR_TAR = event.AYR_TAR;
  ev.AYR_NUM = number.value;
  ev.ACIK = event.ACIK.left(75);
  ev.ADRES = event.ADRES.left(50);
  ev.SEB_KOD = event.SEB_KOD;
  ev.USRNAME = text::clip_blanks(state.UAD);
  ev.KAY_TAR = today;
  st = db.add(ev);
  if (st != db::status::ok)
    return fail(db::code_shown(st) + QStringLiteral("--") + db.driver_text() + QStringLiteral("  fayri kayıt hatası"),
                LeaveEnd::kept, st);

  const LeaverMessage message{cadre_message(lookups, loaded, {}), event.SEB_KOD};
  // Queued before the commit, so a failure here also abandons the move and the leaving event.
  st = frame::append_outbox_row(db, state, loaded.SIC_NUM, frame::outbox::qpt_delete, leaver_outbox_layout(), message,
                                context);
  if (st != db::status::ok) return fail({}, LeaveEnd::kept, st);
  st = tx.commit();
  if (st != db::status::ok) return fail(db::error_message(st) + QLatin1Char(' ') + db.failing_file(), LeaveEnd::kept, st);

  out.status = db::status::ok;
  out.end = LeaveEnd::shown;
  // Filled in only after the commit, so a failed run does not hand its number to the caller.
  out.AYR_NUM = number.value;
  if (move.outcome == reference::MoveOutcome::moved) {
    // The counts as they were read, before the position was given back.
    const schema::Fkad& c = move.counts;
    // The move's counts already include the change, so it is undone for display: 4 used and 3 free
    // are shown as 5 and 2.
    ui::message(QStringList{n(c.ANA_K), n(c.ALT_K), n(c.ABD_K), n(c.UNV_KOD), n(c.KAD_DER), n(c.SER_SAY),
                            n(c.KUL_SAY + 1), n(c.BOS_SAY - 1)}
                    .join(QStringLiteral("--")));
  }
  // One title code below 200, cadre or duty, is enough for the extra mode 3 mail. Codes 150 and
  // 300 give modes 3 and 11; 200 and 200 give mode 11 alone.
  if (loaded.KAD_UNV < 200 || loaded.GOR_UNV < 200) out.mails.push_back(leaving_mail(lookups, loaded, 3));
  out.mails.push_back(leaving_mail(lookups, loaded, 11));
  return out;
}

}  // namespace person
