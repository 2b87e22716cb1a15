#pragma once
// Identity data of a person from the population registry. The server fetches
// them through its function personel.get_tckimlik44, which answers with one
// text of '&'-separated values in a fixed order.
#include <QString>
#include <QStringList>
#include <array>

#include "frame/login_state.h"
#include "platform/db/database.h"

namespace frame {

// One answer of the registry, or a failure.
struct RegistryAnswer {
  int code = db::status::driver_error;  // 0: text is the answer
  QString text;
  QString error;  // the server's text of a failure, with the password taken out
  bool ok() const { return code == db::status::ok; }
};

class IdentityRegistry {
 public:
  virtual ~IdentityRegistry() = default;
  // The five texts in the order the registry function takes them. An identity
  // number the registry does not know is a failure with code 35.
  virtual RegistryAnswer fetch(const QString& tc_number, const QString& account, const QString& password,
                               const QString& user_tc_number, const QString& client_address) = 0;
};

// The registry as the database server offers it: the function on PostgreSQL,
// the table nufus_kayit on SQLite.
class DatabaseIdentityRegistry : public IdentityRegistry {
 public:
  explicit DatabaseIdentityRegistry(db::Database& db) : db_(db) {}
  RegistryAnswer fetch(const QString& tc_number, const QString& account, const QString& password,
                       const QString& user_tc_number, const QString& client_address) override;

 private:
  db::Database& db_;
};

// On PostgreSQL, creates a stand-in personel.get_tckimlik44 that answers from
// nufus_kayit, unless a function of that name exists already (the real one is
// never replaced). SQLite needs nothing. Adds what it created to `created`.
int install_identity_registry(db::Database& db, QStringList* created = nullptr);

// The values of one answer by position (1 to 51). Position 25 and positions
// after 51 are not kept; each value is cut to 30 characters (12 in positions 3
// and 32).
struct IdentityRegistryAnswer {
  static constexpr int last_position = 51;

  QString MR_STR;                                    // the whole answer followed by "&&"; empty when there is none
  std::array<QString, last_position + 1> positions;  // [0] unused

  void store_identity_answer_field(int position, const QString& value);
  const QString& at(int position) const;  // empty outside 1..51
  bool empty() const;

  const QString& MR_AD() const { return positions[1]; }
  const QString& MR_SOYAD() const { return positions[2]; }
  const QString& MR_ANNE() const { return positions[5]; }
  const QString& MR_BABA() const { return positions[7]; }
  const QString& MR_KIZAD() const { return positions[9]; }
  const QString& MR_DOGYER() const { return positions[10]; }
  const QString& MR_AIL_NUM() const { return positions[17]; }
  const QString& MR_BIR_NUM() const { return positions[18]; }
  const QString& MR_MAH_KOY() const { return positions[19]; }
  const QString& MR_CILT() const { return positions[20]; }
  const QString& MR_IL() const { return positions[21]; }
  const QString& MR_ILCE() const { return positions[22]; }
  const QString& MR_SER_NUM() const { return positions[26]; }
  const QString& MR_KAY_NUM() const { return positions[27]; }
  const QString& MR_VER_ILC_AD() const { return positions[29]; }
  const QString& MR_VER_NED() const { return positions[31]; }

  bool operator==(const IdentityRegistryAnswer&) const = default;
};

// Splits a registry answer (its first 1199 characters, trailing blanks dropped).
IdentityRegistryAnswer split_identity_answer(const QString& answer);

struct RegistryAccount {
  QString name;
  QString password;
};
// The account settings; the name is "personel" where nothing else is configured.
RegistryAccount registry_account_from_settings();

enum class IdentityOutcome {
  answered,
  nothing_to_ask,    // neither a registry number nor an identity number
  person_not_found,  // the registry number has no pnk row
  lookup_failed,     // reading pnk or asking the registry failed (code)
};

struct IdentityLookup {
  IdentityOutcome outcome = IdentityOutcome::lookup_failed;
  int code = db::status::ok;
  IdentityRegistryAnswer answer;  // empty unless answered
  bool ok() const { return outcome == IdentityOutcome::answered; }
};

// Asks the registry for the identity number typed, or for the one of the
// registry number's pnk row when none is typed. Every failure is shown and
// comes back with an empty answer.
IdentityLookup fetch_identity_from_registry(db::Database& db, IdentityRegistry& registry, const LoginState& login,
                                            qint64 sic_num, const QString& tc_text,
                                            const RegistryAccount& account = registry_account_from_settings());

}  // namespace frame
