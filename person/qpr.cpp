/*
 * Saves and deletes a person's cadre record together with everything that depends on it. A save
 * first checks the input without writing, then in one transaction moves the cadre counts, writes
 * the fpkad row, adds the optional service-record line and appends the outbox messages. The e-mail
 * arguments and union warnings are worked out only after the commit and handed back in CadreSave
 * for the caller to send and show. A delete follows the same pattern with the counts and the row
 * alone. The smaller functions build the message and line rows or decide a single rule, and the
 * save combines them.
 */
#include "person/qpr.h"

#include <QRegularExpression>

#include "platform/text/text_utils.h"
#include "frame/session_values.h"
#include "person/person_form.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "reference/cadre_counts.h"
#include "platform/text/pictures.h"

namespace person {

using Fpkad = schema::Fpkad;

QString calculator_program() {
  const QString set = sys::setting(calculator_key).trimmed();
  if (!set.isEmpty()) return set;
#ifdef Q_OS_WIN
  return QStringLiteral("calc.exe");
#else
  return {};
#endif
}

// Compares whole names without regard to case, after splitting the setting at commas, semicolons
// and white space: `abc; DEF` admits `def` but not `de`. An empty setting gives no names, so
// nobody may change the mark.
bool may_change_article35(const QString& user) {
  const QString u = text::clip_blanks(user).trimmed();
  if (u.isEmpty()) return false;
  const QStringList names =
      sys::setting(md35_users_key).split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
  return names.contains(u, Qt::CaseInsensitive);
}

// ---------------------------------------------------------------- messages

CadreMessage cadre_message(frame::Lookups& lookups, const Fpkad& row, const ServiceLine& line) {
  const frame::PersonIdentity id = lookups.load_person_identity(row.SIC_NUM);
  CadreMessage m{row, line, {}, {}, {}, {}};
  if (id.found) {
    m.tc = id.tc_number;
    m.ssk = id.ssk_number;
    m.bagkur = id.bagkur_number;
    m.pension = id.pension_number;
  }
  return m;
}

namespace {

using F = frame::outbox::Fields<CadreMessage>;

template <class M>
auto col(M Fpkad::*m) {
  return [m](const CadreMessage& c) { return c.r.*m; };
}

}  // namespace

// The position of an entry is its field number in the message, so an entry may not be moved or
// dropped; the empty ones hold places 12, 13 and 22. The cadre unit is sent twice on purpose of
// the layout, as fields 2 and 15. The table is built at the first call and shared afterwards.
const frame::outbox::Layout<CadreMessage>& cadre_outbox_layout() {
  static const frame::outbox::Layout<CadreMessage> layout = {
      F::padded(&CadreMessage::tc, 11),
      F::unit(col(&Fpkad::KAD_ANA), col(&Fpkad::KAD_ALT), col(&Fpkad::KAD_ABD)),
      F::word(QStringLiteral("PersonelBuroId")),
      F::number(col(&Fpkad::CAL_KOD)),
      F::number(col(&Fpkad::SIC_NUM)),
      F::padded(&CadreMessage::ssk, 11),
      F::padded(&CadreMessage::bagkur, 11),
      F::padded(&CadreMessage::pension, 8),
      F::date_d6(col(&Fpkad::ASA_TAR)),
      F::date_d6(col(&Fpkad::UNI_TAR)),
      F::date_d6(col(&Fpkad::MEM_TAR)),
      F::empty(),
      F::empty(),
      F::word(QStringLiteral("IseBaslamaNedenSozlukId")),
      F::unit(col(&Fpkad::KAD_ANA), col(&Fpkad::KAD_ALT), col(&Fpkad::KAD_ABD)),
      F::day_number(col(&Fpkad::KAD_TAR)),
      F::word(QStringLiteral("MemurOrganizasyonKadroId")),
      F::word(QStringLiteral("AktifEgitimUnvanKadroTanimId")),
      F::unit(col(&Fpkad::GOR_ANA), col(&Fpkad::GOR_ALT), col(&Fpkad::GOR_ABD)),
      F::number(col(&Fpkad::SK_4046)),
      F::number(col(&Fpkad::TRF_LST)),
      F::empty(),
      F::number(col(&Fpkad::MD35)),
      F::word(QStringLiteral("TerkBilgiId")),
      F::institution_id(),
      F::today(),
      F::number(col(&Fpkad::KAD_UNV)),
      F::number(col(&Fpkad::GOR_UNV)),
  };
  return layout;
}

// Reuses the stored line's mapping but with number 0, no user and no entry date, so the message
// does not carry the satnum under which the line itself is stored.
frame::ServiceRecordMessage service_line_message(const CadreMessage& m) {
  frame::ServiceRecordMessage out;
  out.row = service_record_row(m.r, m.line, 0, {}, {});
  // The message carries the workplace at the screen's full width, trailing blanks
  // included; only the stored line is cut to its column.
  out.row.ONC_YER = m.line.ONC_YER.leftJustified(65, QLatin1Char(' '), true);
  out.tc_11 = m.tc;
  out.hitap_number = false;
  return out;
}

// The limit is inclusive: in a year without 29 February, an approval of 1 January passes on 27
// March (85 days) and fails on 28 March (86). A date after today gives a negative difference and
// passes; a missing date fails.
bool approval_date_recent(const QDate& kon_tar, const QDate& today) {
  return kon_tar.isValid() && kon_tar.daysTo(today) <= approval_days;
}

QString approval_too_old_text() {
  return QStringLiteral("Kurum onay tarihi ile bugünün tarihi farkı 85 günden büyük olamaz..Düzeltin..");
}

// Grades and indicators come from the cadre record, while dates, reason and texts come from the
// line. Some columns change name on the way: GOR_DER and GOR_KAD take ODE_DER and ODE_KAD, UNV_ADI
// takes GOREV and UNV_KOD takes GEN_KOD. Texts are cut here, so a longer entry loses its end
// without a message.
schema::Sicoz service_record_row(const Fpkad& r, const ServiceLine& l, qint64 satnum, const QString& user,
                                 const QDate& today) {
  schema::Sicoz s;
  s.SIC_NUM = r.SIC_NUM;
  s.BAS_TAR = l.BAS_TAR;
  s.BIT_TAR = l.BIT_TAR;
  s.KAD_DER = r.KAD_DER;
  s.EME_DER = r.EME_DER;
  s.EME_KAD = r.EME_KAD;
  s.EME_GOS = r.EME_GOS;
  s.GOR_DER = r.ODE_DER;
  s.GOR_KAD = r.ODE_KAD;
  s.KAZ_DER = r.KAZ_DER;
  s.KAZ_KAD = r.KAZ_KAD;
  s.KHA_GOS = r.KHA_GOS;
  s.PUAN = 0;
  s.ONC_YER = l.ONC_YER.left(59);
  s.XSEB_KOD = l.XSEB_KOD;
  s.XSEBEP = l.XSEBEP.left(110);
  s.UNV_ADI = l.GOREV.left(49);
  s.PUA_MAA = l.PUA_MAA.left(10);
  s.UNV_KOD = l.GEN_KOD;
  s.SIN_ADI = l.SIN_ADI.left(4);
  s.TTAR = l.TTAR;
  s.KON_TAR = l.KON_TAR;
  s.SATNUM = satnum;
  s.PROG = QString::fromLatin1(frame::outbox::qpr_approval.prog);
  s.USRNAME = text::clip_blanks(user);
  s.KAY_TAR = today;
  s.UPD = 0;
  return s;
}

QString service_line_refusal(qint64 sic_num, const ServiceLine& l, qint64 satnum) {
  if (sic_num == 0) return QStringLiteral("Sicil özeti girişinde sicil numarası sıfır olamaz..");
  if (l.XSEB_KOD == 0) return QStringLiteral("Sicil özeti girişinde sebep kodu sıfır olamaz..");
  // One valid date is enough; the line is refused only when both are missing.
  if (!l.BAS_TAR.isValid() && !l.BIT_TAR.isValid())
    return QStringLiteral("Sicil özeti girişinde başlama ve bitiş tarihi sıfır olamaz..");
  // The save leaves satnum at 0 when no number could be obtained, and this check is what stops the
  // line then.
  if (satnum == 0)
    return QStringLiteral("Sicil özeti girişinde satnum(key) sıfır olamaz..SICSATNUMBUL() kontrol ediniz..");
  return {};
}

// ---------------------------------------------------------------- union check

bool health_main_unit(qint64 main) { return main == 1 || main == 16 || main == 86; }

// Main unit 89 is decided by the duty unit: 89 with duty 16 counts as health, 89 with duty 5 does
// not.
bool health_unit(qint64 cadre_main, qint64 duty_main) {
  return health_main_unit(cadre_main) || (cadre_main == 89 && health_main_unit(duty_main));
}

// Rows are read by ascending membership date, undated ones first, so later rows overwrite earlier
// ones. The text ends up describing the last row read, whether active or not, while the branch
// comes from the last active row; the two can belong to different memberships.
UnionState union_check(db::Database& db, qint64 sic_num, const QDate& today, int* code) {
  UnionState u;
  const auto rows = db.rows<schema::Fsen>(QStringLiteral("WHERE SIC_NUM = :s ORDER BY UYE_TAR NULLS FIRST"),
                                          {{QStringLiteral(":s"), sic_num}}, code);
  // A missing date drops its label and line break too, so the text has no empty lines.
  auto dated = [](const QString& label, const QDate& d) {
    return d.isValid() ? QStringLiteral("\r\n") + label + text::day_month_year(d) : QString();
  };
  for (const auto& r : rows) {
    u.text = text::clip_blanks(r.AD) + QStringLiteral("  Üye-No  : ") + text::clip_blanks(r.UYE_NO) +
             dated(QStringLiteral("  Uye-Tar  : "), r.UYE_TAR) + dated(QStringLiteral("  Son-Tar  : "), r.SON_TAR) +
             dated(QStringLiteral("  Ask-Tar  : "), r.ASK_TAR);
    // Both limits are strict: a membership that starts today is not yet active, and one that ends
    // today no longer is. An undated row never counts as active.
    const bool started = r.UYE_TAR.isValid() && r.UYE_TAR < today;
    if (started && (!r.SON_TAR.isValid() || today < r.SON_TAR)) {
      u.active = true;
      u.branch = r.KOL;
    }
  }
  return u;
}

// The first warning looks only at where the person is now; the others need a move across the
// health boundary that no longer fits the branch. For example, main unit 5 to 16 with branch 2
// gives the general and the education warning, while 16 to 5 with branch 1 gives the health
// warning only.
QStringList union_warnings(const Fpkad& loaded, const Fpkad& saved, const UnionState& u) {
  QStringList out;
  if (!u.active) return out;
  const QString health = QStringLiteral("Personel sağlık kolunda sendikaya üyedir.. Kontrol ediniz..");
  const QString education = QStringLiteral("Personel eğitim kolunda sendikaya üyedir.. Kontrol ediniz..");
  if (health_unit(saved.KAD_ANA, saved.GOR_ANA))
    out << QStringLiteral("Bu kişinin sendika üyeliği  vardır , kontrol ediniz...");
  const bool was = health_main_unit(loaded.KAD_ANA), is = health_main_unit(saved.KAD_ANA);
  if (was && !is && u.branch == 1) out << health;
  if (!was && is && u.branch == 2) out << education;
  // Unit 89 is not itself a health main unit, so for it the duty units are compared instead: 89
  // with duty 16 changed to duty 5, branch 1, gives the health warning.
  if (loaded.KAD_ANA == 89) {
    const bool duty_was = health_main_unit(loaded.GOR_ANA), duty_is = health_main_unit(saved.GOR_ANA);
    if (duty_was && !duty_is && u.branch == 1) out << health;
    if (!duty_was && duty_is && u.branch == 2) out << education;
  }
  return out;
}

// ---------------------------------------------------------------- save

namespace {

QString code_and_file(db::Database& db, int st) { return QString::number(st) + QLatin1Char(' ') + db.failing_file(); }

// Separates a database failure, shown with the caller's text, from a refusal by the counts, which
// brings its own message.
QString count_refusal(const reference::CadreMove& m, const QString& failed_prefix) {
  if (m.outcome == reference::MoveOutcome::failed) return failed_prefix;
  return m.message();
}

frame::MailArgs notification_of(frame::Lookups& l, const Fpkad& r, int mode) {
  frame::MailArgs a;
  a.sic_num = r.SIC_NUM;
  a.mode = mode;
  a.person_email = text::clip_blanks(l.load_person_identity(r.SIC_NUM).internet_address);
  a.duty_unit = l.unit_name_path(int(r.GOR_ANA), int(r.GOR_ALT), int(r.GOR_ABD)).path.left(90);
  a.duty_title = l.title_name(int(r.GOR_UNV)).left(30);
  a.cadre_unit = l.unit_name_path(int(r.KAD_ANA), int(r.KAD_ALT), int(r.KAD_ABD)).path.left(90);
  a.cadre_title = l.title_name(int(r.KAD_UNV)).left(30);
  a.name = l.person_full_name(r.SIC_NUM).left(31);
  a.tc_num = text::clip_blanks(r.TC_NUM);
  return a;
}

// Either title is enough: a code of 199 in cadre or duty qualifies, 200 in both does not.
bool academic(const Fpkad& r) { return r.KAD_UNV < 200 || r.GOR_UNV < 200; }

}  // namespace

// The order of the steps matters: whatever can be refused from the input comes before the
// transaction, and what is announced comes after the commit. `loaded` must be the row as it was
// read, since the count move, the update and the comparisons for e-mail and union all start from
// it.
CadreSave save_cadre_record(db::Database& db, const frame::LoginState& state, int mode, const Fpkad& loaded,
                            const Fpkad& scr, const ServiceLine& line, const frame::outbox::PayloadContext& context) {
  CadreSave out;
  // Any other mode returns the defaults, status -1 and a kept form, without a message.
  if (mode != form_mode::add && mode != form_mode::change) return out;
  frame::Lookups lookups(db, state.code_lists.get());
  const frame::PersonIdentity id = lookups.load_person_identity(scr.SIC_NUM);
  if (!id.found || text::clip_blanks(id.first_name).isEmpty()) {
    ui::message(QStringLiteral("Personele ait kimlik bilgisi önce girilmesi gerekir !!!"));
    return out;
  }
  if (scr.UNI == 0) {
    ui::message(QStringLiteral("Üniversitesini seçiniz.."));
    return out;
  }
  const bool adding = mode == form_mode::add;
  if (adding && scr.CAL_KOD == 0) {
    ui::message(QStringLiteral("Çalışma durumu (Çal.Kod) seçilmeden kayıt yapılamaz.."));
    return out;
  }
  const int g = qpr_rights_group;
  if (adding ? !state.rights.may_add(g) : !state.rights.may_change(g)) {
    ui::message(adding ? QStringLiteral("Kayıt ekleme yetkiniz yok..") : QStringLiteral("Kayıt düzeltme yetkiniz yok.."));
    return out;
  }
  const QDate today = context.today;
  // The stamps go on a copy, and from here on `row`, not `scr`, is what gets written and reported.
  Fpkad row = scr;
  row.USRNAME = text::clip_blanks(state.UAD);
  row.KAY_TAR = today;
  if (adding) row.TC_NUM = id.tc_number;
  const bool civil_servant = row.CAL_KOD == 1;
  const bool old_status_path = !civil_servant && !adding;  // a stored record outside the civil-servant cadres
  // The line goes with civil servants only, and is checked before anything is written.
  const bool with_line = line.SOVV && civil_servant;
  qint64 satnum = 0;
  if (with_line) {
    const frame::ServerNumber n = frame::SICSATNUMBUL(db);
    if (n.ok()) satnum = n.value;
    if (QString refusal = service_line_refusal(row.SIC_NUM, line, satnum); !refusal.isEmpty()) {
      ui::message(refusal);
      return out;
    }
    // With a line to store, an old approval date refuses the whole save. Without one it only holds
    // back the approval message, and the user is told after the commit.
    if (!approval_date_recent(line.KON_TAR, today)) {
      ui::message(approval_too_old_text());
      return out;
    }
  }
  // Needs no ticked line: new records and civil servants get this message whenever the approval
  // date is recent.
  const bool with_approval_message = !old_status_path && approval_date_recent(line.KON_TAR, today);

  db::Transaction tx(db);
  int st = tx.status();
  if (st != db::status::ok) {
    ui::message(db::error_message(st) + QLatin1Char(' ') + db.failing_file());
    return out;
  }
  // Shows the text and fills the result for a return before the commit, so nothing written so far
  // is stored. It does not leave the function by itself; callers have to return its value.
  auto fail = [&](const QString& text, FormEnd end, int code) {
    ui::message(text);
    out.status = code;
    out.end = end;
    return out;
  };

  // The counts first: a cadre without room refuses before the row is written.
  reference::CadreMove move;
  if (adding) {
    move = reference::move_into_cadre(db, row);
    if (!move.ok()) {
      // A database failure keeps the form so the entry can be tried again, while a refusal for
      // lack of room closes the screen with status -1.
      if (move.outcome == reference::MoveOutcome::failed)
        return fail(QString::number(move.code) + QStringLiteral(" PUT(fkad)--"), FormEnd::kept, move.code);
      return fail(move.message(), FormEnd::closed, -1);
    }
    st = db.add(row);
    if (st != db::status::ok)
      return fail(QString::number(st) + (civil_servant ? QStringLiteral(" ADD(fpkad)..")
                                                       : QStringLiteral(" Memur dışı ekleme hatası ADD(fpkad)..")),
                  FormEnd::kept, st);
  } else {
    // Needs both rows, as the old cadre gives a position back and the new one takes it; `old_side`
    // tells which of the two updates went wrong.
    move = reference::move_between_cadres(db, loaded, row);
    if (!move.ok()) {
      const QString prefix = (move.old_side ? QStringLiteral("PUT(fkad)2 ") : QStringLiteral("PUT(fkad)1 ")) +
                             QString::number(move.code) + QLatin1Char(' ') + db.failing_file();
      // A refusal can carry code 0, which the caller would read as a committed save, so it is
      // turned into -1.
      return fail(count_refusal(move, prefix), FormEnd::closed, move.code ? move.code : -1);
    }
    st = db.put(loaded, row);
    if (st != db::status::ok)
      return fail((civil_servant ? QStringLiteral("PUT(fpkad) ")
                                 : QStringLiteral("Memur dışı personel düzeltme hatası PUT(fpkad) ")) +
                      code_and_file(db, st),
                  FormEnd::closed, st);
  }
  if (with_line) {
    st = db.add(service_record_row(row, line, satnum, state.UAD, today));
    if (st != db::status::ok)
      return fail(QString::number(st) + QStringLiteral(" sicoz dosyasına kayıt yapılamadı..") + db.failing_file(),
                  FormEnd::kept, st);
  }
  const CadreMessage message = cadre_message(lookups, row, line);
  st = frame::append_outbox_row(db, state, row.SIC_NUM, adding ? frame::outbox::qpr_add : frame::outbox::qpr_change,
                                cadre_outbox_layout(), message, context);
  // The form end is still `kept` here, and returning without a commit gives up the counts, the row
  // and the line as well.
  if (st != db::status::ok) {
    out.status = st;
    return out;
  }
  if (with_approval_message) {
    st = frame::append_outbox_row(db, state, row.SIC_NUM, frame::outbox::qpr_approval, frame::service_record_layout(),
                                  service_line_message(message), context);
    if (st != db::status::ok) {
      out.status = st;
      return out;
    }
  }
  st = tx.commit();
  if (st != db::status::ok) return fail(db::error_message(st) + QLatin1Char(' ') + db.failing_file(), FormEnd::kept, st);

  out.status = db::status::ok;
  out.end = FormEnd::cleared;
  out.line_written = with_line;
  if (with_line) ui::message(QStringLiteral("Bilgiler sicil özetine kayıt edildi.."));
  if (!old_status_path && !with_approval_message) ui::message(approval_too_old_text());
  // Article-35 staff take no university cadre: their new record is not announced.
  if (civil_servant && academic(row) && !(adding && row.MD35 == 1)) {
    // For a stored record only a change of cadre unit or cadre title is announced; a change of the
    // duty fields alone is not.
    const bool unit_or_title_changed = loaded.KAD_ANA != row.KAD_ANA || loaded.KAD_ALT != row.KAD_ALT ||
                                       loaded.KAD_ABD != row.KAD_ABD || loaded.KAD_UNV != row.KAD_UNV;
    if (adding) out.notification = notification_of(lookups, row, 1);
    else if (unit_or_title_changed) out.notification = notification_of(lookups, row, 2);
  }
  // The saved row is compared with the one loaded, so this applies to changes only; a new record
  // has no earlier unit to compare.
  if (civil_servant && !adding) out.union_warnings = union_warnings(loaded, row, union_check(db, row.SIC_NUM, today));
  return out;
}

// ---------------------------------------------------------------- delete

int delete_cadre_record(db::Database& db, const frame::LoginState& state, int mode, const Fpkad& loaded) {
  if (!state.rights.may_delete(qpr_rights_group)) {
    ui::message(QStringLiteral("Kayıt silme yetkiniz yok.."));
    return -1;
  }
  if (!ui::ask_yes_no(QStringLiteral("Silinecek Eminmisin ..!"))) return cadre_delete_declined;
  if (mode != form_mode::change) return -1;
  db::Transaction tx(db);
  int st = tx.status();
  if (st != db::status::ok) {
    ui::message(db::error_message(st) + QLatin1Char(' ') + db.failing_file());
    return st;
  }
  // The count first, so a cadre that cannot give a position back keeps the record.
  const reference::CadreMove move = reference::move_out_of_cadre(db, loaded);
  if (!move.ok()) {
    if (move.outcome == reference::MoveOutcome::failed)
      ui::message(QStringLiteral("PUT(fkad) Silme Hatası..") + code_and_file(db, move.code));
    else
      ui::message(move.message());
    // As in the save, a refusal with code 0 becomes -1 so that it cannot pass for a completed
    // delete.
    return move.code ? move.code : -1;
  }
  st = db.del(loaded);
  if (st != db::status::ok) {
    ui::message(QStringLiteral("DELETE(fpkad)...") + code_and_file(db, st));
    return st;
  }
  // Until this succeeds neither the returned position nor the removal of the row is final, so the
  // success message has to wait for it.
  st = tx.commit();
  if (st != db::status::ok) {
    ui::message(db::error_message(st) + QLatin1Char(' ') + db.failing_file());
    return st;
  }
  ui::message(QStringLiteral("Personelin Kadro Kaydı Silindi..."));
  return db::status::ok;
}

}  // namespace person
