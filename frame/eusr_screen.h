#pragma once
// Internet-access accounts of the staff (table eusr), which the web
// self-service portal reads directly: user name and password stay in the form
// the portal reads. The screens `eusr` and `meusrst` list, search and edit the
// accounts and run the batch jobs over them; they never show a password, only
// whether one is set.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/login_state.h"
#include "frame/register_frame.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace frame {

struct ScreenContext;
class CodeLists;

inline constexpr int eusr_rights_group = 36;

struct EusrEntry {
  qint64 SIC_NUM = 0;
  QString CAL;  // "X" when the person has left (no active cadre row)
  QString TC_NUM;
  QString AD;
  bool has_password = false;
  QString UNV_ADI, AD_SOY, HIZ_ADI, EMAIL;
  qint64 STATU = 0;
  QString STACI;
  double DON_NUM = 0, DEF_NUM = 0;
  qint64 BIRIM = 0;
  QDate KAY_TAR;
  bool stored = false;  // an account; false for a proposal of find_staff_without_account
};

enum class StaffFilter { working = 1, not_working = 2, all = 3 };
enum class EmailFilter { with = 1, without = 2, all = 3 };

struct AccountSearch {
  qint64 sic_num = 0;
  QString name_prefix;  // wins over the number
  StaffFilter staff = StaffFilter::all;
  EmailFilter email = EmailFilter::all;
};

// The first six characters of the identity number.
QString initial_password(const QString& tc_num);

// Each list is read in one query; titles, unit names and status texts come from the code lists.
std::vector<EusrEntry> find_accounts(db::Database& db, const CodeLists* lists, const AccountSearch& search,
                                     int* code = nullptr);
// Active staff without an account, as proposals (not stored), by registry number.
std::vector<EusrEntry> find_staff_without_account(db::Database& db, const CodeLists* lists, int* code = nullptr);
// Accounts whose identity number differs from the identity record's (which the entry shows).
std::vector<EusrEntry> list_identity_mismatches(db::Database& db, const CodeLists* lists, int* code = nullptr);
// Accounts whose password is no longer the initial one of their identity number.
std::vector<EusrEntry> list_changed_passwords(db::Database& db, const CodeLists* lists, int* code = nullptr);
// meusrst: the same searches without filters.
std::vector<EusrEntry> find_salary_accounts(db::Database& db, const CodeLists* lists, qint64 sic_num,
                                            const QString& name_prefix, int* code = nullptr);
std::vector<EusrEntry> find_staff_without_salary_account(db::Database& db, const CodeLists* lists,
                                                         int* code = nullptr);

// F5: stores a proposal with user name "--------" and the initial password.
int store_proposal(db::Database& db, const LoginState& op, EusrEntry& entry);
// F6: sets the account's password back to the initial one.
int reset_password(db::Database& db, const LoginState& op, EusrEntry& entry);
// Gives the accounts of the list without an e-mail address the identity record's; returns the count.
int copy_email_from_identity(db::Database& db, const LoginState& op, std::vector<EusrEntry>& entries);

// The writes of both forms (rights of group 36, one transaction, the error texts).
RegisterDecl eusr_register_decl(bool salary);
// Stores a form: adds (`as_read` null) or changes; a blank `new_password` keeps the
// stored one. Returns the status, -1 for a refusal (the form stays open).
int save_account(Register& logic, const schema::Eusr* as_read, schema::Eusr row, const QString& new_password);

void eusr(ScreenContext& context);
void meusrst(ScreenContext& context);

}  // namespace frame
