/*
 * Asks for a person's registry data and splits the '&'-separated reply into numbered values.
 * fetch_identity_from_registry drives a lookup: it settles which identity number to ask for,
 * reading the pnk row when none is typed, pads the arguments, calls the registry's fetch and hands
 * the text to split_identity_answer. Failures are shown to the user and come back as an outcome
 * and a status code. install_identity_registry runs apart from a lookup and provides the
 * PostgreSQL function that fetch calls.
 */
#include "frame/identity_registry.h"

#include "frame/session_values.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace frame {

namespace {

constexpr int answer_length = 1199;  // what the screens ever got of an answer
constexpr int value_length = 30;

QString clipped(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
  return s.left(n);
}

// The server may quote its arguments back in an error.
QString without_password(QString text, const QString& password) {
  // An empty search text would match between the characters and scatter asterisks through the
  // message.
  if (!password.isEmpty()) text.replace(password, QStringLiteral("***"));
  return text;
}

int stored_width(int position) { return position == 3 || position == 32 ? 12 : value_length; }

// Looks the function up by schema and name, whatever its parameters. False alone does not mean
// absent: the code stays a failure when the catalogue could not be read, so the caller must test
// it too.
bool stand_in_present(db::Database& db, int* code) {
  db.value(QStringLiteral("SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
                          "WHERE n.nspname = 'personel' AND p.proname = 'get_tckimlik44'"),
           {}, code);
  if (*code == db::status::not_found) {
    *code = db::status::ok;
    return false;
  }
  return *code == db::status::ok;
}

}  // namespace

RegistryAnswer DatabaseIdentityRegistry::fetch(const QString& tc_number, const QString& account,
                                               const QString& password, const QString& user_tc_number,
                                               const QString& client_address) {
  RegistryAnswer out;
  int code = db::status::ok;
  QVariant v;
  if (db_.engine() == db::Engine::Postgres) {
    v = db_.value(QStringLiteral("SELECT personel.get_tckimlik44(CAST(:tc AS TEXT), CAST(:account AS TEXT), "
                                 "CAST(:password AS TEXT), CAST(:user_tc AS TEXT), CAST(:client AS TEXT))"),
                  {{QStringLiteral(":tc"), tc_number},
                   {QStringLiteral(":account"), account},
                   {QStringLiteral(":password"), password},
                   {QStringLiteral(":user_tc"), user_tc_number},
                   {QStringLiteral(":client"), client_address}},
                  &code);
    // The function answers nothing for a number it does not know.
    if (code == db::status::ok && v.isNull()) code = db::status::not_found;
  } else {
    // The search is by number alone and the other arguments go unused. Blanks padded on by the
    // caller have to come off, or a shorter number would not match.
    v = db_.value(QStringLiteral("SELECT CEVAP FROM ") + db_.table_ref(schema::NufusKayit::def()) +
                      QStringLiteral(" WHERE TC_NUM = :tc"),
                  {{QStringLiteral(":tc"), clipped(tc_number)}}, &code);
  }
  out.code = code;
  if (code == db::status::ok)
    out.text = v.toString();
  else
    out.error = without_password(db_.driver_text(), password);
  return out;
}

int install_identity_registry(db::Database& db, QStringList* created) {
  if (db.engine() != db::Engine::Postgres) return db::status::ok;
  int code = db::status::ok;
  // Stops when the function exists and also when that could not be found out, so a failed look
  // does not lead to a CREATE.
  if (stand_in_present(db, &code) || code != db::status::ok) return code;
  // Only the first argument is used; rtrim undoes the padding callers give it.
  code = db.exec(
      QStringLiteral("CREATE FUNCTION personel.get_tckimlik44(tc_number TEXT, account TEXT, account_password TEXT, "
                     "user_tc_number TEXT, client_address TEXT) RETURNS TEXT LANGUAGE sql STABLE AS "
                     "$$ SELECT k.cevap FROM personel.nufus_kayit k WHERE k.tc_num = rtrim(tc_number) $$"));
  if (code == db::status::ok && created) *created << QStringLiteral("function personel.get_tckimlik44");
  return code;
}

// Cuts first and drops trailing blanks afterwards, so a value can end shorter than its width:
// "ABCDEFGHIJK LMN" at position 3 is cut to 12 characters and, losing the blank, kept as 11. A
// position that is not kept is ignored without a sign to the caller.
void IdentityRegistryAnswer::store_identity_answer_field(int position, const QString& value) {
  if (position < 1 || position > last_position || position == 25) return;
  positions[size_t(position)] = clipped(value.left(stored_width(position)));
}

const QString& IdentityRegistryAnswer::at(int position) const {
  static const QString none;
  if (position < 1 || position > last_position) return none;
  return positions[size_t(position)];
}

bool IdentityRegistryAnswer::empty() const {
  if (!MR_STR.isEmpty()) return false;
  for (const QString& p : positions)
    if (!p.isEmpty()) return false;
  return true;
}

// An answer "A&B" becomes "A&B&", which splits into "A", "B" and an empty last piece: positions 1
// and 2 are filled and MR_STR is "A&B&&". Even an empty text gives "&&", so empty() is false for
// whatever comes from here.
IdentityRegistryAnswer split_identity_answer(const QString& answer) {
  IdentityRegistryAnswer out;
  const QString text = clipped(answer.left(answer_length)) + QLatin1Char('&');
  out.MR_STR = text + QLatin1Char('&');
  // The piece after the final "&" is not a value.
  const QStringList values = text.split(QLatin1Char('&'));
  // One less for the empty last piece, and at most 51: of 60 values the last nine are dropped.
  const int n = int(qMin<qsizetype>(values.size() - 1, IdentityRegistryAnswer::last_position));
  for (int i = 0; i < n; ++i) out.store_identity_answer_field(i + 1, values[i].left(value_length));
  return out;
}

RegistryAccount registry_account_from_settings() {
  return {sys::setting(sys::key::registry_account), sys::setting(sys::key::registry_password)};
}

IdentityLookup fetch_identity_from_registry(db::Database& db, IdentityRegistry& registry, const LoginState& login,
                                            qint64 sic_num, const QString& tc_text, const RegistryAccount& account) {
  // Starts as lookup_failed, so the plain failure returns below set only the code.
  IdentityLookup out;
  QString tc = clipped(tc_text);
  if (sic_num == 0 && tc.isEmpty()) {
    ui::message(QStringLiteral("Sicil No veya TC NO gerekli.."));
    out.outcome = IdentityOutcome::nothing_to_ask;
    return out;
  }
  if (tc.isEmpty()) {
    schema::Pnk person;
    person.SIC_NUM = sic_num;
    int st = db.get(person);
    if (st == db::status::not_found) {
      ui::message(QString::number(sic_num) + QStringLiteral(" nolu kişi personel sistemine kayıtlı değil.."));
      out.outcome = IdentityOutcome::person_not_found;
      out.code = st;
      return out;
    }
    if (st != db::status::ok) {
      ui::message(server_failure_text(st));
      out.code = st;
      return out;
    }
    tc = person.TC_NUM;
  }
  // The registry gets fixed widths: 11 characters for both identity numbers and 20 for the client
  // address, longer texts cut and shorter ones filled with blanks. A 9-character number gains two.
  RegistryAnswer a = registry.fetch(tc.left(11).leftJustified(11), account.name, account.password,
                                    login.user_tc_number.left(11).leftJustified(11),
                                    login.client_ip.leftJustified(20, QLatin1Char(' '), true));
  if (!a.ok()) {
    ui::message(server_failure_text(a.code));
    out.code = a.code;
    return out;
  }
  out.outcome = IdentityOutcome::answered;
  out.answer = split_identity_answer(a.text);
  return out;
}

}  // namespace frame
