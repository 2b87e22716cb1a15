#pragma once
// The editors of the rights strings: per user (phak with its form), per screen
// (vthak), per program (prghak), per account (perprghk), and the user's view of
// his own rights (perhak).
//
// Every write of a rights string goes through store_screen_rights or
// store_program_rights. They hold the operator to the flags of the rights
// screen's own group (open to see, add to make a user's first row, change to
// switch a flag, delete to remove a row), and let nobody give a flag he does
// not hold himself.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "frame/login_state.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

class QWidget;

namespace frame {

struct ScreenContext;
class CodeLists;

// ---------------------------------------------------------------- the strings

inline constexpr int rights_screen_group = 37;  // the group that guards these editors
inline constexpr int screen_count = 63;
inline constexpr int screen_rights_length = 252;  // four flags per screen
inline constexpr int program_rights_length = 254;  // one flag per program

// What a switch does to one flag character.
enum class FlagToggle {
  binary,         // "1" and "0" swap; any other character stays
  set_unless_one,  // "1" becomes "0"; any other character becomes "1"
  blank_to_zero,  // "1" -> "0", "0" -> "1", blank -> "0"; any other character stays
};

QChar toggled_flag(QChar c, FlagToggle rule);
// The string padded with blanks to `length`; a longer string is never cut.
QString padded_rights(const QString& s, int length);
// Position (from 1) of flag k (1 open, 2 add, 3 change, 4 delete) of screen n.
constexpr int screen_flag_position(int n, int k) { return 4 * n - 4 + k; }
// The four flags of screen n, blanks beyond the stored end.
QString screen_group_of(const QString& hak, int n);
// The string with screen n's four flags replaced, every other character in place.
QString with_screen_group(const QString& hak, int n, const QString& flags);
// The string padded to `length` with the flag at `position` switched by `rule`;
// `changed` tells whether that flag changed.
QString with_flag_toggled(const QString& hak, int position, int length, FlagToggle rule, bool* changed = nullptr);
// A user's first screen rights: every screen may be opened, nothing else.
QString first_screen_rights();
// The program string of a user who has no program row yet.
QString default_program_rights();
// The 63 groups of a screen string, blanks beyond its end.
std::vector<QString> screen_groups(const QString& hak);
QString join_screen_groups(const std::vector<QString>& groups);
// "X" for a flag "1", blank for anything else.
QString flag_mark(QChar c);

// ---------------------------------------------------------------- the rules

enum class RightsKind { screen, program };

// Whether `op` may switch on the flag at `position` for `user`: only a flag he
// holds himself; an administrator of level 90 may give others any flag, but
// never himself one he lacks.
bool may_grant(const LoginState& op, const QString& user, RightsKind kind, int position);
// Empty when `op` may store `after` in place of `before` for `user`; else the refusal.
QString grant_refusal(const LoginState& op, const QString& user, RightsKind kind, const QString& before,
                      const QString& after);
// The first rights `op` may give `user`: first_screen_rights() without the open
// flags he may not give.
QString first_screen_rights_for(const LoginState& op, const QString& user);
// The open flag of the rights group, with its refusal shown.
bool check_rights_editor_open(const LoginState& op);

// The editor as the database knows him now: his rights rows, level and unit at
// the time of a write, not the copy taken at login (a flag revoked meanwhile no
// longer counts). Without his account he may do nothing.
LoginState editor_as_stored(db::Database& db, const LoginState& op);
// The level of `user`'s account of this program, -1 when there is none.
qint64 account_level(db::Database& db, const QString& user, int* code = nullptr);
// Empty when `editor` may change the rights rows of `user`; else the refusal
// (an account above his level, a name without an account when `need_account`).
QString rights_target_refusal(db::Database& db, const LoginState& editor, const QString& user,
                              bool need_account = false);

// Who can administer accounts and rights: an active account of level 88 or more
// in the central unit whose screen rights hold all four flags of the rights group.
bool administers_accounts(const schema::Usr& account, const QString& screen_rights);
// How many such accounts there are besides `except`.
int other_account_administrators(db::Database& db, const QString& except, int* code = nullptr);
// Empty unless the change leaves no account that can administer accounts.
QString last_administrator_refusal(db::Database& db, const QString& user, bool before, bool after);

// ---------------------------------------------------------------- the writes

struct RightsWrite {
  enum Outcome { written, unchanged, refused, missing, failed } outcome = refused;
  int code = 0;  // the status of a failed read or write
  QString hak;   // the string as stored afterwards (written) or as found (unchanged)
};

// The new string made from the stored one, or nullopt for no change.
using RightsChange = std::function<std::optional<QString>(const QString& stored)>;

// Reads the user's phak row and stores `change(stored)` in its HAK, committed at
// once. Refusals (change flag of group 37, a flag the operator may not give) are
// shown here; a missing row and a failed write are left to the caller's texts.
RightsWrite store_screen_rights(db::Database& db, const LoginState& op, const QString& user,
                                const RightsChange& change);
// The same for phprg. With `create_missing`, a user without a row gets one made
// from default_program_rights(), which also needs the add flag of group 37.
RightsWrite store_program_rights(db::Database& db, const LoginState& op, const QString& user,
                                 const RightsChange& change, bool create_missing = false, qint64 sic_num_of_new = 0);

// ---------------------------------------------------------------- phak list

struct PhakEntry {
  QString AD;
  qint64 SIC_NUM = 0;
  bool has_account = false;   // a usr row of this program
  bool has_password = false;  // that row has a password
  QString AD_SOY;             // person name, "---" when none
  qint64 AKTIF = 0;
  QString HAK;
};

// The phak rows whose name contains `filter` anywhere (all rows for a blank filter), by name.
std::vector<PhakEntry> load_phak_list(db::Database& db, const QString& filter, int* code = nullptr);
// Deletes a user's phak row after the delete flag of group 37 and the question.
int remove_screen_rights(db::Database& db, const LoginState& op, const QString& user, bool ask = true);

// ---------------------------------------------------------------- the per-user form

class UserRightsEditor {
 public:
  UserRightsEditor(db::Database& db, const LoginState& op) : db_(db), op_(op) {}

  // Mode 2: the user's screen list and program list (missing rows shown).
  void open_user(const QString& name);
  void load_screen_list();
  void load_program_list();

  // "Kaydet": the flags of screen n prepared in the list, not yet written.
  void prepare(int n, bool open, bool add, bool change, bool del);
  // F5 to F8 on screen n; true when the string was written. The list keeps the
  // changed flag either way (the next write takes it along).
  bool switch_screen_flag(int n, int k);
  // A double click on program k; true when written.
  bool switch_program_flag(int k);
  // "İlk kullanıcı data erişim haklarını ver (phak)"; true when the row was added.
  bool give_first_rights();

  QString name;          // the name in the form
  qint64 sic_num = 0;    // the registry number in the form
  QString program_user;  // the owner of the program flags (mode 2)
  std::vector<QString> groups;  // the screen list: 63 groups, or empty
  QString program;              // the working program string, 254 characters
  bool has_program_row = false;
  bool program_loaded = false;

  QString screen_string() const { return join_screen_groups(groups); }

 private:
  db::Database& db_;
  const LoginState& op_;
};

// ---------------------------------------------------------------- vthak, prghak, perprghk

struct RightsCode {
  qint64 number = 0;  // KOD2: the screen or program number
  QString name;       // MANA
  QString table;      // MANA2
};
// kodlar 1/90 (screens) or 1/91 (programs) without the header row, by number.
std::vector<RightsCode> load_rights_codes(db::Database& db, int kod1, int* code = nullptr);

struct RightsUser {
  QString AD;
  qint64 SIC_NUM = 0;
  QString AD_SOY;
  qint64 UANA = 0, UALT = 0;
  QString HIZ_ADI;
  bool active = false;  // "ÇAL"
  QString HAK;
};
struct RightsUserList {
  std::vector<RightsUser> users;
  QString stop_message;  // the user whose unit is 0 ends the list
  int code = 0;
};
// Every phak row (vthak) or phprg row (prghak) with the user's unit from usr:
// the main unit's name for an operator of sub-unit 0, else "***" and the sub-unit's.
RightsUserList load_screen_rights_users(db::Database& db, const LoginState& op, const CodeLists* lists);
RightsUserList load_program_rights_users(db::Database& db, const LoginState& op, const CodeLists* lists);

// vthak's F5 to F8: flag k of screen n for `user`; the new string, or nullopt (shown).
std::optional<QString> switch_user_screen_flag(db::Database& db, const LoginState& op, const QString& user, int n,
                                               int k);
// prghak's F5 and double click: program p for `user`. A flag that is neither "1"
// nor "0" stays and nothing is written (nullopt without a message).
std::optional<QString> switch_user_program_flag(db::Database& db, const LoginState& op, const QString& user, int p);
// prghak's copy: the whole program string of `from` given to `to`; true when written.
bool copy_program_rights(db::Database& db, const LoginState& op, const QString& from, const QString& to);

struct AccountRights {
  QString AD;
  qint64 SIC_NUM = 0;
  QString AD_SOY;
  qint64 UANA = 0, UALT = 0;
  QString HIZ_ADI;
  QString CAL_DUR;
  bool has_row = false;
  QString HAK;  // "?????" without a phprg row
};
// perprghk: every account of this program with its program string.
std::vector<AccountRights> load_account_program_rights(db::Database& db, const CodeLists* lists, int* code = nullptr);
// perprghk's F5: program p of `user` becomes "1" unless it is "1"; the new string or nullopt (shown).
std::optional<QString> switch_account_program_flag(db::Database& db, const LoginState& op, const QString& user,
                                                   int p);

struct OwnRight {
  qint64 number = 0;
  QString name;   // MANA
  QString file;   // MANA2, 8 characters
  QString flags;  // the four characters
};
// perhak: the screens of kodlar 1/90 with the user's flags ("?" everywhere without a row).
std::vector<OwnRight> load_own_rights(db::Database& db, const QString& user, int* code = nullptr);

// ---------------------------------------------------------------- the screens

void phak(ScreenContext& context, const QString& user_name);
void vthak(ScreenContext& context);
void prghak(ScreenContext& context);
void perprghk(ScreenContext& context);
void perhak(ScreenContext& context);

}  // namespace frame
