#pragma once
// The program's user accounts (table usr, rows of this program): the user
// list `user`, its form `user_form` and the password change every user can
// open. Passwords are stored as hashes; no screen shows a password or its length.
// An account's rights rows (phak, phprg) are keyed by its name, so they are
// renamed and deleted with it in the same transaction.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "frame/login_state.h"
#include "platform/db/database.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "schema/catalogue.h"

class QWidget;

class QComboBox;

namespace frame {

struct ScreenContext;
class CodeLists;

struct UserEntry {
  QString CAL_DUR;
  qint64 SIC_NUM = 0;
  QString AD;
  bool has_password = false;
  QString AD_SOY;
  qint64 ST = 0;
  QString ST_ACI;  // kodlar 50/2
  qint64 PKOD = 0;
  QString PKOD_ACI;  // kodlar 50/1
  QDate TARTAR;
  qint64 UANA = 0, UALT = 0;
  QString BOL_ADI;
  QString EMAIL;
};

// Every account of this program, by name, in one query (unit names from the code lists).
std::vector<UserEntry> load_user_list(db::Database& db, const CodeLists* lists, int* code = nullptr);

// Level 88 and more; otherwise "Giriş Hakkınız Yok..." is shown.
bool may_open_user_list(const LoginState& op);
// Ekle, Düzelt and Sil are for the central personnel unit only.
bool may_edit_users(const LoginState& op);
// Empty when `op` may store an account of level `level` over one that was
// `stored_level` (-1 for a new account); else the refusal. Only level 90 gives 90,
// and nobody gives a level above his own or touches an account above it.
QString level_refusal(const LoginState& op, qint64 stored_level, qint64 level);

// Writes an account from the form: adds it (`as_read` null) or changes it; a
// blank `new_password` keeps the stored one (a new account needs one). A
// changed name takes the account's rights rows along. Refusals and failures are
// shown; returns the status (-1 for a refusal). `written` receives the stored row.
int save_user(db::Database& db, const LoginState& op, const schema::Usr* as_read, schema::Usr row,
              const QString& new_password, schema::Usr* written = nullptr);
// Deletes an account and its rights rows after "Eminmisiniz..!".
int delete_user(db::Database& db, const LoginState& op, const schema::Usr& as_read, bool ask = true);

enum class PasswordChange { done, stay, close };
// The password window's "Kabul": the name must be the login name and the old
// password right; the two new ones must agree and not be empty.
PasswordChange change_own_password(db::Database& db, const LoginState& state, const QString& name,
                                   const QString& old_password, const QString& password, const QString& again);

// The screens.
void user(ScreenContext& context, const QString& unused_name = {});
// mode 1: new account; 2: change `row`. True when an account was written (into `row`).
bool user_form(ScreenContext& context, int mode, schema::Usr& row, QWidget* parent);
void change_own_password(ScreenContext& context);

// ---------------------------------------------------------------- pieces the administration screens share

// "Ad Soyad" as the person lookups give it; "---" without an identity record.
QString person_name(bool found, const QString& first_name, const QString& surname, int width = 30);
// "Var" when a password is set, "Yok" when not.
QString password_state(bool set);
// A LIKE pattern that matches `text` literally, anywhere or as a prefix; the
// statement must say ESCAPE '!'.
QString like_pattern(const QString& text, bool prefix);
QString clipped(const QString& s);  // without trailing blanks
// Every row of a query, read to the end before the connection is asked anything
// else (a PostgreSQL connection serves one open result at a time).
std::vector<QVariantList> read_all(db::Cursor& c, int* code = nullptr);

// The photo control of a screen (use label "FOTO").
ui::PhotoControl* make_photo(QWidget* parent);


// Calls `handler` with 5 to 8 for F5 to F8 pressed on `w`.
void on_function_keys(QWidget* w, std::function<void(int key)> handler);

}  // namespace frame
