/*
 * Shows and edits the strings of rights flags: four flags for a screen group in phak, one flag for
 * a program in phprg. The string functions at the top find and change flags by a position counted
 * from 1, and the rules after them decide whose rights an editor may change and which flags may be
 * given. The flag switches and the copy go through store_screen_rights or store_program_rights,
 * which read the editor and the target row again, apply the caller's change to the stored string,
 * test the refusals and only then write. Giving the first screen rights and removing a row write
 * phak directly, after checks of their own. The windows below keep the rows they read in vectors
 * found by list row id and put the string a write returned back into them.
 */
#include "frame/rights_admin.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <map>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "frame/user_admin.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"

namespace frame {

namespace {
// The three characters the code writes into a flag. Only '1' counts as a right; '0' and blank both
// mean not held, but the toggles below treat them differently, so one must not be swapped for the
// other.
const QChar one(QLatin1Char('1'));
const QChar zero(QLatin1Char('0'));
const QChar blank(QLatin1Char(' '));

// Both names are clipped before they are compared, so a padded name still matches its unpadded
// form. may_grant relies on this to keep an editor from raising their own rights.
bool is_self(const LoginState& op, const QString& user) { return clipped(user) == clipped(op.UAD); }

// Screen rights are kept by group, so the position in the whole string is split into a group and a
// place in it. Position 146 gives group (146 + 3) / 4 = 37 and place 145 % 4 = 1, the second flag.
// Positions start at 1.
bool held(const LoginState& op, RightsKind kind, int position) {
  if (kind == RightsKind::program) return op.rights.program(position);
  int n = (position + 3) / 4;
  return op.rights.group(n).at((position - 1) % 4) == one;
}
}  // namespace

// ---------------------------------------------------------------- the strings

QChar toggled_flag(QChar c, FlagToggle rule) {
  // All three rules turn '1' into '0' and '0' into '1'; they part only on other characters. binary
  // leaves those alone, set_unless_one makes them '1' at once, and blank_to_zero makes a blank
  // '0', so a blank flag needs two presses to become '1'. A character no rule names comes back
  // unchanged, which callers read as nothing to write.
  switch (rule) {
    case FlagToggle::binary: return c == one ? zero : c == zero ? one : c;
    case FlagToggle::set_unless_one: return c == one ? zero : one;
    case FlagToggle::blank_to_zero: return c == one ? zero : c == zero ? one : c == blank ? zero : c;
  }
  return c;
}

// Stored strings lose their trailing blanks, so a string is filled up again before a flag is read
// or set by position. A string already long enough is returned whole and never cut.
QString padded_rights(const QString& s, int length) {
  return s.size() >= length ? s : s + QString(length - s.size(), blank);
}

namespace {
// The flag of program k; a program number past the rights string has no flag.
QChar program_flag(const QString& hak, int k) {
  // The number comes from a code table entry, so it may lie outside the string; it is tested
  // before at() is reached. A blank is the answer then, which flag_mark shows as no right.
  if (k < 1 || k > program_rights_length) return blank;
  return padded_rights(hak, program_rights_length).at(k - 1);
}
}  // namespace

// Group n starts at index (n - 1) * 4, so group 37 takes indexes 144 to 147, which are positions
// 145 to 148. Past the end of a short string mid() gives less than four characters or none, and
// the padding makes the result four long in every case, so callers may index all four flags.
QString screen_group_of(const QString& hak, int n) {
  return hak.mid((n - 1) * 4, 4).leftJustified(4, blank);
}

// The string is first filled up to the end of group n, since the replacement needs those places to
// exist. `flags` is padded or cut to exactly four characters; another length would shift the
// groups that follow.
QString with_screen_group(const QString& hak, int n, const QString& flags) {
  QString s = padded_rights(hak, 4 * n);
  s.replace((n - 1) * 4, 4, flags.leftJustified(4, blank).left(4));
  return s;
}

// Fills the string to at least `position`, then puts one flag through toggled_flag. With "1000",
// position 2, length 8 and binary, the result is "1100" and four blanks. `position` must be 1 or
// more. The result may differ from the input by padding alone, so `changed` reports the flag
// itself and not a comparison of the strings.
QString with_flag_toggled(const QString& hak, int position, int length, FlagToggle rule, bool* changed) {
  QString s = padded_rights(hak, std::max(length, position));
  QChar before = s.at(position - 1);
  QChar after = toggled_flag(before, rule);
  s[position - 1] = after;
  if (changed) *changed = after != before;
  return s;
}

// View right in all groups and nothing more: the first flag of a group is viewing, followed by
// adding, changing and deleting.
QString first_screen_rights() {
  QString s;
  for (int n = 1; n <= screen_count; ++n) s += QStringLiteral("1000");
  return s;
}

// The first 200 programs start as '0' and the rest as blank. Under blank_to_zero that means one
// press gives a program up to 200, while a later one goes from blank to '0' first.
// program_rights_length must not fall below 200, or the second part would get a negative length.
QString default_program_rights() { return QString(200, zero) + QString(program_rights_length - 200, blank); }

// The result has screen_count entries however short the stored string is. UserRightsEditor depends
// on this, because it takes an empty vector to mean that no row has been read.
std::vector<QString> screen_groups(const QString& hak) {
  std::vector<QString> g;
  g.reserve(screen_count);
  for (int n = 1; n <= screen_count; ++n) g.push_back(screen_group_of(hak, n));
  return g;
}

// The reverse of screen_groups. Each group is forced to four characters, because a shorter one
// would move all later flags to the wrong screen.
QString join_screen_groups(const std::vector<QString>& groups) {
  QString s;
  for (const QString& g : groups) s += g.leftJustified(4, blank).left(4);
  return s;
}

QString flag_mark(QChar c) { return c == one ? QStringLiteral("X") : QString(); }

// ---------------------------------------------------------------- the rules

bool may_grant(const LoginState& op, const QString& user, RightsKind kind, int position) {
  // An editor may pass on a right they hold. Level 90 may also give rights it does not hold, but
  // only to somebody else, so nobody can add to their own rights this way.
  if (held(op, kind, position)) return true;
  return op.user_level == 90 && !is_self(op, user);
}

// Goes through the new string and tests only the places that become '1'. From "1000" to "1110" the
// positions 2 and 3 are tested; position 1 was there already. Taking a flag away is never refused
// here. A place past the end of `before` counts as not held, so a short stored string does not
// hide a new right. The first refused flag stops the whole change.
QString grant_refusal(const LoginState& op, const QString& user, RightsKind kind, const QString& before,
                      const QString& after) {
  for (int i = 0; i < after.size(); ++i) {
    if (after.at(i) != one || (i < before.size() && before.at(i) == one)) continue;
    if (!may_grant(op, user, kind, i + 1)) return QStringLiteral("Sahip olmadığınız bir hakkı veremezsiniz..");
  }
  return {};
}

// The view right is left out group by group where the editor may not grant it, so a partial grant
// goes through instead of the whole being refused. An editor without the view right of group 5,
// and not of level 90, produces "0000" there and "1000" in the groups they can view.
QString first_screen_rights_for(const LoginState& op, const QString& user) {
  QString s;
  for (int n = 1; n <= screen_count; ++n)
    s += may_grant(op, user, RightsKind::screen, screen_flag_position(n, 1)) ? QStringLiteral("1000")
                                                                             : QStringLiteral("0000");
  return s;
}

bool check_rights_editor_open(const LoginState& op) {
  if (op.rights.may_open(rights_screen_group)) return true;
  ui::message(QStringLiteral("Kullanıcı hakları ekranlarını açma hakkınız yok.."));
  return false;
}

// The editor's rights, level and units as the tables hold them now, laid over a copy of the login
// state. The writes test against this copy, so a right withdrawn since the login already counts.
// The login state itself stays as it was.
LoginState editor_as_stored(db::Database& db, const LoginState& op) {
  LoginState now = op;
  schema::Usr account;
  account.PKOD = op.program_number;
  account.AD = clipped(op.UAD);
  // The order matters: an empty name stops before the table is read, and CAL_DUR is looked at only
  // once the read has filled the row. In each of the three cases the copy gets rights built from
  // no strings, level 0 and units 0, instead of what the login had read.
  if (clipped(op.UAD).isEmpty() || db.get(account) != db::status::ok || account.CAL_DUR.trimmed() == QLatin1String("0")) {
    now.rights = Rights::from_strings(nullptr, nullptr);
    now.user_level = 0;
    now.user_main_unit = now.user_sub_unit = 0;
    return now;
  }
  now.rights = load_user_rights(db, op.UAD);
  now.user_level = int(account.ST);
  now.user_main_unit = account.UANA;
  now.user_sub_unit = account.UALT;
  return now;
}

// Returns -1 both when there is no account and when the read failed; only `code` tells the two
// apart. A missing account is reported as ok, so a caller has to look at `code` before it takes -1
// to mean that the name is free.
qint64 account_level(db::Database& db, const QString& user, int* code) {
  schema::Usr u;
  u.PKOD = 1;
  u.AD = clipped(user);
  const int st = db.get(u);
  if (code) *code = st == db::status::not_found ? db::status::ok : st;
  return st == db::status::ok ? u.ST : -1;
}

// Returns the text to show, or nothing when the target may be edited. A failed read refuses as
// well, because the level is then unknown. A name without an account passes unless `need_account`
// is set, since a rights row can stand without one. An equal level is allowed; only a higher one
// is refused: an editor of level 88 may change an 88 but not a 90.
QString rights_target_refusal(db::Database& db, const LoginState& editor, const QString& user, bool need_account) {
  int code = 0;
  const qint64 level = account_level(db, user, &code);
  if (code != db::status::ok) return db::error_message(code);
  if (level < 0 && need_account)
    return QStringLiteral("%1 adında bir kullanıcı hesabı yok; önce kullanıcıyı tanımlayınız..").arg(clipped(user));
  if (level > editor.user_level)
    return QStringLiteral("Yetki düzeyi sizinkinden yüksek olan bir kullanıcının haklarını değiştiremezsiniz...");
  return {};
}

// Whoever meets all of these conditions can manage users and their rights: an active account of
// program 1, level 88 or more, unit 99/2 and all four flags of the rights group. The query in
// other_account_administrators states the same conditions in SQL, so a change here has to be made
// there too, or the last administrator would be counted by another rule.
bool administers_accounts(const schema::Usr& a, const QString& screen_rights) {
  return a.PKOD == 1 && a.CAL_DUR.trimmed() == QLatin1String("1") && a.ST >= 88 && a.UANA == 99 && a.UALT == 2 &&
         screen_group_of(screen_rights, rights_screen_group) == QLatin1String("1111");
}

// Counts the accounts besides `except` that meet the conditions of administers_accounts. `except`
// is left out because its state after the change is judged separately by the caller. The inner
// join drops accounts without a phak row, which could not hold the four flags anyway.
int other_account_administrators(db::Database& db, const QString& except, int* code) {
  // Positions 145 to 148 are the four flags of the rights group.
  db::Cursor c = db.query(
      QStringLiteral("SELECT COUNT(*) FROM usr u JOIN phak h ON h.AD = u.AD WHERE u.PKOD = 1 AND u.CAL_DUR = '1' "
                     "AND u.ST >= 88 AND u.UANA = 99 AND u.UALT = 2 AND SUBSTR(h.HAK, 145, 4) = '1111' "
                     "AND u.AD <> :ad"),
      {{QStringLiteral(":ad"), clipped(except)}});
  // A count query yields a row even when nothing matches, so any status but ok is a failure. The 0
  // returned then must not be read as nobody left, which is why the caller tests `code` first.
  int st = c.next();
  if (code) *code = st;
  return st == db::status::ok ? c.value(0).toInt() : 0;
}

// Only a change that turns an administrator into a non-administrator is of interest, so any other
// pair of `before` and `after` returns without a query. The change is refused when no other
// administrator is left, and also when the count could not be read.
QString last_administrator_refusal(db::Database& db, const QString& user, bool before, bool after) {
  if (!before || after) return {};
  int code = 0;
  const int others = other_account_administrators(db, user, &code);
  if (code != db::status::ok) return db::error_message(code);
  if (others > 0) return {};
  return QStringLiteral("Kullanıcıları ve haklarını yönetebilen son hesap budur; bu değişiklik yapılamaz..");
}

namespace {
// The account of `user` and whether it administers accounts with `hak`.
bool account_administers(db::Database& db, const QString& user, const QString& hak) {
  // The string is a parameter so that one account can be judged twice, with its stored rights and
  // with the proposed ones. An account that cannot be read gives false.
  schema::Usr u;
  u.PKOD = 1;
  u.AD = clipped(user);
  return db.get(u) == db::status::ok && administers_accounts(u, hak);
}
}  // namespace

// ---------------------------------------------------------------- the writes

RightsWrite store_screen_rights(db::Database& db, const LoginState& op, const QString& user,
                                const RightsChange& change) {
  // The one path by which a flag of an existing phak row is changed. `change` is given the string
  // as stored now and returns the new one, or nothing to leave it. The outcome tells the caller
  // what happened: missing and failed carry the status in `code` for the caller to report, while
  // the refusal texts built here have been shown already. `hak` is filled for written and
  // unchanged.
  RightsWrite w;
  const LoginState editor = editor_as_stored(db, op);
  if (!check_change_right(editor, rights_screen_group)) return w;
  if (QString why = rights_target_refusal(db, editor, user); !why.isEmpty()) {
    ui::message(why);
    return w;
  }
  schema::Phak row;
  row.AD = clipped(user);
  int st = db.get(row);
  if (st != db::status::ok) {
    w.outcome = RightsWrite::missing;
    w.code = st;
    return w;
  }
  std::optional<QString> next = change(row.HAK);
  // Clipping comes before the comparison: the functions that toggle pad their result, and without
  // it a string differing only in trailing blanks would look like a change and be written.
  if (next) next = clipped(*next);  // the table keeps no trailing blanks
  if (!next || *next == row.HAK) {
    w.outcome = RightsWrite::unchanged;
    w.hak = row.HAK;
    return w;
  }
  // Two questions are asked in turn: may this editor give the new flags, and would the target stop
  // being the last administrator. The second needs several reads, so it is asked only when the
  // first has passed.
  QString refusal = grant_refusal(editor, user, RightsKind::screen, row.HAK, *next);
  if (refusal.isEmpty())
    refusal = last_administrator_refusal(db, user, account_administers(db, user, row.HAK),
                                         account_administers(db, user, *next));
  if (!refusal.isEmpty()) {
    ui::message(refusal);
    return w;
  }
  // The new string goes into a copy, because put is given the row as it was read beside the row as
  // it shall be. `row` must stay untouched up to that call.
  schema::Phak changed = row;
  changed.HAK = *next;
  st = db.put(row, changed);
  if (st != db::status::ok) {
    w.outcome = RightsWrite::failed;
    w.code = st;
    return w;
  }
  w.outcome = RightsWrite::written;
  w.hak = *next;
  return w;
}

// Works like store_screen_rights, with one addition: a user without a phprg row can be given one
// when `create_missing` is set. The new row starts from default_program_rights and takes
// `sic_num_of_new` as its registry number. The last administrator is not asked about here, because
// administers_accounts looks at the account and the screen rights and not at program rights.
RightsWrite store_program_rights(db::Database& db, const LoginState& op, const QString& user,
                                 const RightsChange& change, bool create_missing, qint64 sic_num_of_new) {
  RightsWrite w;
  const LoginState editor = editor_as_stored(db, op);
  if (!check_change_right(editor, rights_screen_group)) return w;
  schema::Phprg row;
  row.AD = clipped(user);
  int st = db.get(row);
  // A row is never made for a name without an account: it would wait for
  // whoever is later given that name.
  if (QString why = rights_target_refusal(db, editor, user, st == db::status::not_found && create_missing);
      !why.isEmpty()) {
    ui::message(why);
    return w;
  }
  bool adding = false;
  // From here on `row` holds what the change starts from, read or made up. Any other read status,
  // or a missing row that may not be made, ends as missing with the status for the caller.
  if (st == db::status::not_found && create_missing) {
    adding = true;
    row.HAK = default_program_rights();
    row.SIC_NUM = sic_num_of_new;
  } else if (st != db::status::ok) {
    w.outcome = RightsWrite::missing;
    w.code = st;
    return w;
  }
  std::optional<QString> next = change(row.HAK);
  if (next) next = clipped(*next);  // the table keeps no trailing blanks
  // When a row is being made, a string equal to the default still has to be written, or the user
  // would stay without a row. The test for no change therefore applies only to a row that exists.
  // An empty answer from `change` stops both cases.
  if (!next || (!adding && *next == row.HAK)) {
    w.outcome = RightsWrite::unchanged;
    w.hak = row.HAK;
    return w;
  }
  // Making a row asks for the add right on top of the change right tested at the start. It is
  // asked only now, when it is certain that a row would be written.
  if (adding && !check_add_right(editor, rights_screen_group)) return w;
  // For a new row the comparison runs against the default string, which holds no '1'. Every flag
  // set in the new string therefore counts as newly given and is tested.
  QString refusal = grant_refusal(editor, user, RightsKind::program, row.HAK, *next);
  if (!refusal.isEmpty()) {
    ui::message(refusal);
    return w;
  }
  schema::Phprg changed = row;
  changed.HAK = *next;
  st = adding ? db.add(changed) : db.put(row, changed);
  if (st != db::status::ok) {
    w.outcome = RightsWrite::failed;
    w.code = st;
    return w;
  }
  w.outcome = RightsWrite::written;
  w.hak = *next;
  return w;
}

// ---------------------------------------------------------------- phak list

std::vector<PhakEntry> load_phak_list(db::Database& db, const QString& filter, int* code) {
  // The conditions on usr and pnk stand in the joins, not in a WHERE: there they would drop the
  // rights rows that have no account or person, and those must be listed too. For the password
  // only a 0 or 1 comes back, never its content. The columns are read by position below, so their
  // order is tied to the loop.
  QString sql = QStringLiteral(
      "SELECT h.AD, h.SIC_NUM, h.AKTIF, h.HAK, CASE WHEN u.AD IS NULL THEN 0 ELSE 1 END, "
      "CASE WHEN u.PAS IS NULL OR u.PAS = '' THEN 0 ELSE 1 END, p.SIC_NUM, p.PER_ADI, p.SOY_ADI "
      "FROM phak h LEFT JOIN usr u ON u.PKOD = 1 AND u.AD = h.AD LEFT JOIN pnk p ON p.SIC_NUM = h.SIC_NUM");
  db::Binds binds;
  if (!clipped(filter).isEmpty()) {
    // The typed text is bound as a parameter and goes through like_pattern. The escape character
    // named here must be the one that function uses. An empty filter adds no condition and lists
    // all rows.
    sql += QStringLiteral(" WHERE h.AD LIKE :f ESCAPE '!'");
    binds.emplace_back(QStringLiteral(":f"), like_pattern(clipped(filter), false));
  }
  sql += QStringLiteral(" ORDER BY h.AD");
  std::vector<PhakEntry> out;
  db::Cursor c = db.query(sql, binds);
  int st = 0;
  for (const QVariantList& r : read_all(c, &st)) {
    PhakEntry e;
    e.AD = r.value(0).toString();
    e.SIC_NUM = r.value(1).toLongLong();
    e.AKTIF = r.value(2).toLongLong();
    e.HAK = r.value(3).toString();
    e.has_account = r.value(4).toInt() == 1;
    e.has_password = e.has_account && r.value(5).toInt() == 1;
    e.AD_SOY = person_name(!r.value(6).isNull(), r.value(7).toString(), r.value(8).toString());
    out.push_back(std::move(e));
  }
  if (code) *code = st;
  return out;
}

// Returns -1 when the delete was refused or the question answered No, otherwise the status of the
// write; a failed write has been shown. The refusals come before the question, so nobody confirms
// a delete that is then turned down. The last administrator is protected here as in
// store_screen_rights, with "administers afterwards" fixed at false, because the whole row goes.
int remove_screen_rights(db::Database& db, const LoginState& op, const QString& user, bool ask) {
  const LoginState editor = editor_as_stored(db, op);
  if (!check_delete_right(editor, rights_screen_group)) return -1;
  QString why = rights_target_refusal(db, editor, user);
  if (why.isEmpty()) {
    schema::Phak stored;
    stored.AD = clipped(user);
    if (db.get(stored) == db::status::ok)
      why = last_administrator_refusal(db, user, account_administers(db, user, stored.HAK), false);
  }
  if (!why.isEmpty()) {
    ui::message(why);
    return -1;
  }
  if (ask && !ui::ask_yes_no(QStringLiteral("Silinmesinden Eminmisiniz..!"))) return -1;
  // The row is read again inside the transaction, since the question may have stood open for a
  // while. Each step runs only when the one before it was ok, so commit is reached only after a
  // delete that worked, and `st` keeps the first failure for the message.
  db::Transaction tx(db, 1);
  int st = tx.status();
  schema::Phak row;
  row.AD = clipped(user);
  if (st == db::status::ok) st = db.get(row);
  if (st == db::status::ok) st = db.del(row);
  if (st == db::status::ok) st = tx.commit();
  if (st != db::status::ok) ui::message(db::error_message(st));
  return st;
}

// ---------------------------------------------------------------- the per-user form

void UserRightsEditor::open_user(const QString& user) {
  // `name` serves the screen rights and `program_user` the program rights. The screen list is read
  // first; when its row exists, it also sets `sic_num`, which a program row made later takes over.
  name = user;
  program_user = user;
  load_screen_list();
  load_program_list();
}

void UserRightsEditor::load_screen_list() {
  // Cleared before the read, so after a failure the list is empty and not that of the user before.
  // Empty `groups` is the sign for no phak row: prepare and switch_screen_flag refuse on it, and
  // give_first_rights insists on it.
  groups.clear();
  schema::Phak row;
  row.AD = clipped(name);
  if (db_.get(row) != db::status::ok) {
    ui::message(QStringLiteral("Hak bilgisine erişilemedi.."));
    return;
  }
  sic_num = row.SIC_NUM;
  groups = screen_groups(row.HAK);
}

// A missing row is no obstacle: the defaults are put in memory and the list counts as loaded, so
// that the first flag switched can create the row. `has_program_row` keeps the difference.
// `program` ends up at least program_rights_length long either way, which the form needs to read
// any position from it.
void UserRightsEditor::load_program_list() {
  program_loaded = true;
  schema::Phprg row;
  row.AD = clipped(program_user);
  if (db_.get(row) != db::status::ok) {
    ui::message(QStringLiteral("phprg de kayıtlı değil.."));
    program = default_program_rights();
    has_program_row = false;
    return;
  }
  program = padded_rights(row.HAK, program_rights_length);
  has_program_row = true;
}

// Changes the four flags of one screen in memory only; the table gets them with the next
// successful switch_screen_flag, which writes the whole list. Without a loaded list, or with a
// number outside 1 to screen_count, nothing happens.
void UserRightsEditor::prepare(int n, bool open, bool add, bool change, bool del) {
  if (groups.empty() || n < 1 || n > screen_count) return;
  auto f = [](bool b) { return b ? one : zero; };
  groups[size_t(n - 1)] = QString(f(open)) + f(add) + f(change) + f(del);
}

// Flips flag k of screen n, with k from 1 to 4 for view, add, change and delete, and stores the
// whole list. For n = 2 and k = 3 a group "1000" becomes "1010", which is position 7 of the joined
// string. The empty list is tested before the range, so a call with n = 0 still gets its message.
// True means written or already stored that way.
bool UserRightsEditor::switch_screen_flag(int n, int k) {
  if (groups.empty()) {
    ui::message(QStringLiteral("Table hak dosyası boş iken yapılamaz .."));
    return false;
  }
  if (n < 1 || n > screen_count || k < 1 || k > 4) return false;
  // The list shows the changed flag before the write and keeps it whatever the
  // write says: the next write takes it with the whole list.
  QString& g = groups[size_t(n - 1)];
  g[k - 1] = toggled_flag(g.at(k - 1), FlagToggle::binary);
  const QString whole = join_screen_groups(groups);
  // The whole list is written, so flags prepared with "Kaydet" go with this one.
  RightsWrite w = store_screen_rights(db_, op_, name, [&](const QString&) { return whole; });
  switch (w.outcome) {
    case RightsWrite::missing: ui::message(QStringLiteral("Hak bilgisine erişilemedi..")); return false;
    case RightsWrite::failed: ui::message(QStringLiteral("Hak bilgisi kayıt edilemedi..")); return false;
    case RightsWrite::refused: return false;
    default: return true;
  }
}

// Unlike the screen flags, the copy in memory is replaced only after the write went through, so a
// refusal leaves the old flag showing. blank_to_zero applies: a blank becomes '0' on the first
// press and '1' on the second. The string written is the one loaded with the form, with one flag
// changed, and a missing row is created with `sic_num`.
bool UserRightsEditor::switch_program_flag(int k) {
  if (!program_loaded || k < 1 || k > program_rights_length) return false;
  bool changed = false;
  const QString next = with_flag_toggled(program, k, program_rights_length, FlagToggle::blank_to_zero, &changed);
  if (!changed) return false;
  RightsWrite w = store_program_rights(db_, op_, program_user, [&](const QString&) { return next; }, true,
                                       sic_num);
  if (w.outcome == RightsWrite::failed || w.outcome == RightsWrite::missing) {
    // `has_program_row` still holds the state before the write, so the message names the operation
    // that was tried: PUT for a row that was there, ADD for a new one.
    ui::message((has_program_row ? QStringLiteral("phprg  PUT  ") : QStringLiteral("phprg  ADD  ")) +
                QString::number(w.code));
    return false;
  }
  if (w.outcome != RightsWrite::written) return false;
  program = next;
  has_program_row = true;
  return true;
}

// Makes the phak row of a user who has none, with view rights only. It needs a name, an empty list
// in memory, the add right and an account for the name. Flags the editor may not grant are left
// out by first_screen_rights_for, so grant_refusal is not needed here. `groups` is filled only
// after the commit.
bool UserRightsEditor::give_first_rights() {
  if (clipped(name).isEmpty()) {
    ui::message(QStringLiteral("KUllanıcı adını giriniz..."));
    return false;
  }
  if (!groups.empty()) {
    ui::message(QStringLiteral("Table hak dosyası boş olması gerekir.."));
    return false;
  }
  const LoginState editor = editor_as_stored(db_, op_);
  if (!check_add_right(editor, rights_screen_group)) return false;
  if (QString why = rights_target_refusal(db_, editor, name, true); !why.isEmpty()) {
    ui::message(why);
    return false;
  }
  schema::Phak row;
  row.AD = clipped(name);
  row.SIC_NUM = sic_num;
  row.AKTIF = 0;
  row.HAK = first_screen_rights_for(editor, name);
  db::Transaction tx(db_, 1);
  int st = tx.status();
  if (st == db::status::ok) st = db_.add(row);
  if (st == db::status::ok) st = tx.commit();
  if (st != db::status::ok) {
    // The list stays empty: a row that was not made must not be written over by F5 to F8.
    ui::message(QStringLiteral("Kullanıcı hakları kayıt edilemedi.. ") + db::error_message(st));
    return false;
  }
  groups = screen_groups(row.HAK);
  // Counts the screens that really got the view right, since the editor's own limits may have kept
  // some at "0000". The message gives this number, so a partial grant can be noticed.
  int opened = 0;
  for (const QString& g : groups) opened += g.startsWith(one) ? 1 : 0;
  ui::message(QStringLiteral("%1 kullanıcısına %2 ekranda yalnız izleme hakkı verildi; ekleme, düzeltme ve silme "
                             "hakları F6, F7 ve F8 ile verilir..")
                  .arg(row.AD)
                  .arg(opened));
  return true;
}

// ---------------------------------------------------------------- vthak, prghak, perprghk

std::vector<RightsCode> load_rights_codes(db::Database& db, int kod1, int* code) {
  // Reads one group of the code table: the windows ask for 90 to get the screens and 91 to get the
  // programs. KOD2 becomes the number by which a flag is addressed, a screen group or a program
  // position, and entries with KOD2 0 are left out. Texts are cut to 50 and 12 characters, then
  // clipped.
  std::vector<RightsCode> out;
  for (const auto& k : db.rows<schema::Kodlar>(QStringLiteral("WHERE PKOD = 1 AND KOD1 = :g AND KOD2 <> 0 ORDER BY KOD2"),
                                               {{QStringLiteral(":g"), kod1}}, code))
    out.push_back({k.KOD2, clipped(k.MANA.left(50)), clipped(k.MANA2.left(12))});
  return out;
}

namespace {
// Serves both lists by code. The two queries return the same ten columns in the same order, which
// lets one loop read either; a column added to one must be added to the other. For programs the
// active flag comes from phak, as phprg is the driving table there, and a user without a phak row
// counts as not active.
RightsUserList load_rights_users(db::Database& db, const LoginState& op, const CodeLists* lists, bool program) {
  // One query for every user: the rights row, its usr row and the person's name.
  const QString sql =
      program ? QStringLiteral(
                    "SELECT h.AD, h.SIC_NUM, k.AKTIF, h.HAK, CASE WHEN u.AD IS NULL THEN 0 ELSE 1 END, u.UANA, "
                    "u.UALT, p.SIC_NUM, p.PER_ADI, p.SOY_ADI FROM phprg h LEFT JOIN phak k ON k.AD = h.AD "
                    "LEFT JOIN usr u ON u.PKOD = 1 AND u.AD = h.AD LEFT JOIN pnk p ON p.SIC_NUM = h.SIC_NUM "
                    "ORDER BY h.AD")
              : QStringLiteral(
                    "SELECT h.AD, h.SIC_NUM, h.AKTIF, h.HAK, CASE WHEN u.AD IS NULL THEN 0 ELSE 1 END, u.UANA, "
                    "u.UALT, p.SIC_NUM, p.PER_ADI, p.SOY_ADI FROM phak h "
                    "LEFT JOIN usr u ON u.PKOD = 1 AND u.AD = h.AD LEFT JOIN pnk p ON p.SIC_NUM = h.SIC_NUM "
                    "ORDER BY h.AD");
  RightsUserList out;
  Lookups names(db, lists);
  db::Cursor c = db.query(sql);
  int st = 0;
  for (const QVariantList& r : read_all(c, &st)) {
    RightsUser u;
    u.AD = r.value(0).toString();
    u.SIC_NUM = r.value(1).toLongLong();
    u.active = !r.value(2).isNull() && r.value(2).toLongLong() != 0;
    u.HAK = r.value(3).toString();
    u.AD_SOY = person_name(!r.value(7).isNull(), r.value(8).toString(), r.value(9).toString());
    if (r.value(4).toInt() == 1) {
      u.UANA = r.value(5).toLongLong();
      u.UALT = r.value(6).toLongLong();
      // An account whose main unit is 0 ends the list at that point. The users before it stay in
      // the result, this one is not added, and the caller shows `stop_message`. A rights row
      // without an account has no unit to test and is listed with the unit left empty.
      if (u.UANA == 0) {
        out.stop_message = clipped(u.AD) + QStringLiteral(" isimli kullanıcının birimi sıfırdır..hata..");
        break;
      }
      UnitNames n = names.unit_name_path(int(u.UANA), int(u.UALT), 0);
      // An operator whose sub-unit is 0 sees the names of the main units; any other sees the
      // sub-unit's name after three asterisks.
      u.HIZ_ADI = op.user_sub_unit == 0 ? n.main : QStringLiteral("***") + n.sub;
    }
    out.users.push_back(std::move(u));
  }
  out.code = st;
  return out;
}
}  // namespace

RightsUserList load_screen_rights_users(db::Database& db, const LoginState& op, const CodeLists* lists) {
  return load_rights_users(db, op, lists, false);
}

RightsUserList load_program_rights_users(db::Database& db, const LoginState& op, const CodeLists* lists) {
  return load_rights_users(db, op, lists, true);
}

namespace {
// The rights a write stored; else nothing, what went wrong told after the user's name.
std::optional<QString> stored_or_told(const RightsWrite& w, const QString& user, const QString& missing,
                                      const QString& failed) {
  // Only `written` yields a string. Missing and failed are told here with the user's name in front
  // of the given text; refused and unchanged return nothing without a further message, so a caller
  // leaves its row as it is.
  switch (w.outcome) {
    case RightsWrite::written: return w.hak;
    case RightsWrite::missing: ui::message(clipped(user) + missing); break;
    case RightsWrite::failed: ui::message(clipped(user) + failed); break;
    default: break;
  }
  return std::nullopt;
}
}  // namespace

std::optional<QString> switch_user_screen_flag(db::Database& db, const LoginState& op, const QString& user, int n,
                                               int k) {
  // The flag is changed in the string just read from the table, not in the one the list shows, so
  // flags changed elsewhere since the list was filled survive. With set_unless_one a blank or
  // unknown character becomes '1' in a single press. The string returned is the whole new one, for
  // the caller's row.
  const int position = screen_flag_position(n, k);
  RightsWrite w = store_screen_rights(db, op, user, [&](const QString& stored) {
    return with_flag_toggled(stored, position, screen_rights_length, FlagToggle::set_unless_one);
  });
  return stored_or_told(w, user, QStringLiteral(" kullanıcısının veri tabanı hakları (phak) bilgisine ulaşılamadı.."),
                        QStringLiteral(" kullanıcının veri tabanı (phak) bilgisi düzeltilemedi.."));
}

std::optional<QString> switch_user_program_flag(db::Database& db, const LoginState& op, const QString& user, int p) {
  // The position is tested here because with_flag_toggled indexes the string without a test of its
  // own.
  if (p < 1 || p > program_rights_length) return std::nullopt;
  // The return type is written out because the function returns both nullopt and a QString, which
  // the compiler cannot bring to one type by itself. A flag that is neither '0' nor '1' stays as
  // it is under binary, and the empty answer then stops the write.
  RightsWrite w = store_program_rights(db, op, user, [&](const QString& stored) -> std::optional<QString> {
    bool changed = false;
    QString s = with_flag_toggled(stored, p, program_rights_length, FlagToggle::binary, &changed);
    if (!changed) return std::nullopt;
    return s;
  });
  return stored_or_told(w, user, QStringLiteral(" kullanıcısının program hakları (phprg) bilgisine ulaşılamadı.."),
                        QStringLiteral(" kullanıcının program (phprg) bilgisi düzeltilemedi.."));
}

// Replaces the whole program string of `to` with that of `from`, so rights the source lacks are
// taken from the target. Flags the target gains are tested like single ones: one that the editor
// may not grant stops the whole copy. A target that already has the same string counts as success.
bool copy_program_rights(db::Database& db, const LoginState& op, const QString& from, const QString& to) {
  if (!check_change_right(editor_as_stored(db, op), rights_screen_group)) return false;
  if (clipped(from).isEmpty() || clipped(to).isEmpty()) {
    ui::message(QStringLiteral("Kullanıcı adları boş geçilemez..."));
    return false;
  }
  const QString missing = QStringLiteral(" kullanıcısının program hakları (phprg) bilgisine ulaşılamadı..");
  schema::Phprg source;
  source.AD = clipped(from);
  if (db.get(source) != db::status::ok) {
    ui::message(clipped(from) + missing);
    return false;
  }
  // An account made in the user form has no program rights yet: the copy is how it gets them.
  schema::Usr account;
  account.PKOD = 1;
  account.AD = clipped(to);
  // The registry number matters only when a row is created. Without an account it is 0, but then
  // store_program_rights refuses to make a row at all.
  const qint64 sic_num = db.get(account) == db::status::ok ? account.SIC_NUM : 0;
  RightsWrite w = store_program_rights(db, op, to, [&](const QString&) { return source.HAK; }, true, sic_num);
  switch (w.outcome) {
    case RightsWrite::written:
    case RightsWrite::unchanged: return true;
    case RightsWrite::missing: ui::message(clipped(to) + missing); return false;
    case RightsWrite::failed:
      ui::message(clipped(to) + QStringLiteral(" kullanıcının program (phprg) bilgisi düzeltilemedi.."));
      return false;
    default: return false;
  }
}

std::vector<AccountRights> load_account_program_rights(db::Database& db, const CodeLists* lists, int* code) {
  std::vector<AccountRights> out;
  Lookups names(db, lists);
  db::Cursor c = db.query(QStringLiteral(
      "SELECT u.AD, u.SIC_NUM, u.UANA, u.UALT, u.CAL_DUR, CASE WHEN g.AD IS NULL THEN 0 ELSE 1 END, g.HAK, "
      "p.SIC_NUM, p.PER_ADI, p.SOY_ADI FROM usr u LEFT JOIN phprg g ON g.AD = u.AD "
      "LEFT JOIN pnk p ON p.SIC_NUM = u.SIC_NUM WHERE u.PKOD = 1 ORDER BY u.AD"));
  int st = 0;
  for (const QVariantList& r : read_all(c, &st)) {
    AccountRights a;
    a.AD = r.value(0).toString();
    a.SIC_NUM = r.value(1).toLongLong();
    a.UANA = r.value(2).toLongLong();
    a.UALT = r.value(3).toLongLong();
    a.CAL_DUR = r.value(4).toString();
    a.has_row = r.value(5).toInt() == 1;
    a.HAK = a.has_row ? r.value(6).toString() : QStringLiteral("?????");
    a.AD_SOY = person_name(!r.value(7).isNull(), r.value(8).toString(), r.value(9).toString());
    a.HIZ_ADI = names.unit_name_path(int(a.UANA), int(a.UALT), 0).path.left(70);
    out.push_back(std::move(a));
  }
  if (code) *code = st;
  return out;
}

std::optional<QString> switch_account_program_flag(db::Database& db, const LoginState& op, const QString& user,
                                                   int p) {
  // Like switch_user_program_flag, but with set_unless_one: a blank or any other character becomes
  // '1' with one press, where binary would leave it alone.
  if (p < 1 || p > program_rights_length) return std::nullopt;
  RightsWrite w = store_program_rights(db, op, user, [&](const QString& stored) {
    return with_flag_toggled(stored, p, program_rights_length, FlagToggle::set_unless_one);
  });
  return stored_or_told(w, user, QStringLiteral(" kullanıcısının program haklarına erişilemedi.."),
                        QStringLiteral(" kullanıcısının program hakkı değişikliği yapılamadı.."));
}

std::vector<OwnRight> load_own_rights(db::Database& db, const QString& user, int* code) {
  // Reads the stored row, not the rights held in the login state, so the list shows the table's
  // present content. Without a row the string is all '?': the four marks then stay empty, while
  // the raw flags in the last column still show that no row was read.
  schema::Phak row;
  row.AD = clipped(user);
  const QString hak = db.get(row) == db::status::ok ? row.HAK : QString(255, QLatin1Char('?'));
  std::vector<OwnRight> out;
  for (const auto& k : db.rows<schema::Kodlar>(QStringLiteral("WHERE PKOD = 1 AND KOD1 = 90 ORDER BY PKOD, KOD1, KOD2"),
                                               {}, code)) {
    if (k.KOD2 == 0) continue;
    out.push_back({k.KOD2, clipped(k.MANA.left(50)), clipped(k.MANA2.left(8)), screen_group_of(hak, int(k.KOD2))});
  }
  return out;
}

// ================================================================ the screens

namespace {

// A read-only field that takes no focus, so tabbing and typing pass it by. The width is reckoned
// from the digit 0 in the field's font, times `chars`, with 12 pixels for the frame.
QLineEdit* display_field(QWidget* parent, const QString& use_label, int chars) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(use_label);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  QFontMetrics fm(e->font());
  e->setMinimumWidth(fm.horizontalAdvance(QLatin1Char('0')) * chars + 12);
  return e;
}

QLabel* note(QWidget* parent, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setStyleSheet(QStringLiteral("color: #8b0000;"));
  return l;
}

// The user columns the rights screens share: name, registry number, person's
// name, the unit codes, the unit's name and "ÇAL". These sort on a header click,
// the main unit with its sub-unit; the sub-unit column and whatever follows do not.
std::vector<ui::ListColumn> user_columns(int unit_name_width) {
  // Seven columns, 0 to 6, so the columns a window adds start at 7; the colouring in ByCodeScreen
  // counts on that. Both windows build their rows in this order, and {3, 4} in the fourth column
  // are indexes into it.
  return {ui::column(QStringLiteral("AD"), 10),
          ui::column(QStringLiteral("SİCİL"), 7, Qt::AlignRight, QStringLiteral("n7b")),
          ui::column(QStringLiteral("ADI - SOYADI"), 24),
          ui::sorted_by(ui::column(QString(), 3, Qt::AlignRight, QStringLiteral("n3b")), {3, 4}),
          ui::unsorted(ui::column(QString(), 3, Qt::AlignRight, QStringLiteral("n3b"))),
          ui::column(QStringLiteral("HİZ-ADI"), unit_name_width),
          ui::column(QStringLiteral("ÇAL"), 3)};
}

ui::ListBox* make_list(QWidget* parent, const QString& use_label, std::vector<ui::ListColumn> columns) {
  auto* l = new ui::ListBox(parent);
  l->setObjectName(use_label);
  l->list()->set_columns(std::move(columns));
  return l;
}

// The two display lines of a string: characters 1-127 and 128-254.
struct StringLines {
  // Both fields exist only after add_to, which a window must call before the first show.
  QLineEdit* first = nullptr;
  QLineEdit* second = nullptr;
  void add_to(QBoxLayout* layout, QWidget* parent) {
    first = display_field(parent, QStringLiteral("HAK1"), 127);
    second = display_field(parent, QStringLiteral("HAK2"), 127);
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    for (QLineEdit* e : {first, second}) {
      e->setFont(mono);
      // Wide enough for the 127 flags in the font they are shown in.
      e->setMinimumWidth(QFontMetrics(mono).horizontalAdvance(QString(127, QLatin1Char('0'))) + 12);
    }
    layout->addWidget(first);
    layout->addWidget(second);
  }
  void show(const QString& s) {
    // A string of 200 characters fills the first line and puts 73 into the second. Anything past
    // 254 is not shown here.
    first->setText(s.left(127));
    second->setText(s.mid(127, 127));
  }
};

QPushButton* open_button(ui::Screen* s, ScreenContext& ctx, const QString& use_label, const QString& text,
                         const QString& procedure) {
  // The button is greyed when no screen goes by the procedure's name. The click handler holds the
  // context by reference, so the context has to outlive the window; the entry functions ensure
  // this by running the window to its end inside the call. The opened screen gets this window as
  // its parent.
  auto* b = s->make_button(use_label, text);
  b->setEnabled(screen_exists(procedure));
  QObject::connect(b, &QPushButton::clicked, s, [&ctx, s, procedure] {
    ScreenContext inner{ctx.db, ctx.state, s};
    open_screen(procedure, inner);
  });
  return b;
}

// ---------------------------------------------------------------- user_rights_form

class UserRightsForm : public ui::Screen {
 public:
  // Mode 2 with an entry opens an existing user for change; anything else gives an empty form for
  // a new one. The names of screens and programs are loaded once into maps by number, because the
  // lists run over the numbers of the flags and not over the code table.
  UserRightsForm(ScreenContext& ctx, int mode, const PhakEntry* entry, QWidget* parent)
      : ui::Screen(QStringLiteral("PERSONEL KULLANICILARI ERİŞİM BİLGİLERİ  (phak)"), parent),
        ctx_(ctx),
        editor_(ctx.db, ctx.state) {
    int count_code = 0;
    const auto screens = load_rights_codes(ctx.db, 90, &count_code);
    for (const auto& s : screens) screen_names_[s.number] = s.name;
    for (const auto& p : load_rights_codes(ctx.db, 91)) programs_[p.number] = p;

    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    prog_ = display_field(this, QStringLiteral("PROG"), 60);
    form->addRow(QStringLiteral("Prog ......."), prog_);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("AD"));
    name_->setMaxLength(10);
    form->addRow(QStringLiteral("Kullanıcı Adı ........"), name_);
    auto* sic_row = new QHBoxLayout;
    sic_ = new QLineEdit(this);
    sic_->setObjectName(QStringLiteral("SIC_NUM"));
    sic_->setMaxLength(7);
    sic_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,7}")), sic_));
    person_ = display_field(this, QStringLiteral("AD_SOY"), 30);
    sic_row->addWidget(sic_);
    sic_row->addWidget(person_, 1);
    form->addRow(QStringLiteral("Sicil No ......................"), sic_row);
    active_ = new QCheckBox(QStringLiteral("Çalışan Personel"), this);
    active_->setObjectName(QStringLiteral("AKTIF"));
    active_->setEnabled(false);
    form->addRow(QString(), active_);
    left->addLayout(form);

    auto* boxes = new QHBoxLayout;
    const char* labels[] = {"İzleme", "Ekleme", "Düzeltme", "Silme"};
    const char* names[] = {"IZLEME", "EKLEME", "DUZELTME", "SILME"};
    for (int i = 0; i < 4; ++i) {
      flags_[i] = new QCheckBox(QString::fromUtf8(labels[i]), this);
      flags_[i]->setObjectName(QString::fromLatin1(names[i]));
      boxes->addWidget(flags_[i]);
    }
    auto* save = make_button(QStringLiteral("BKAYDET"), QStringLiteral("Kaydet"));
    boxes->addWidget(save);
    boxes->addStretch(1);
    left->addLayout(boxes);

    auto* form2 = new QFormLayout;
    phak_ = display_field(this, QStringLiteral("PHAK"), 60);
    form2->addRow(QStringLiteral("Phak"), phak_);
    count_ = display_field(this, QStringLiteral("TABLE_SAYISI"), 4);
    count_->setText(QString::number(screens.size()));
    form2->addRow(QStringLiteral("Table sayısı ..."), count_);
    left->addLayout(form2);
    auto* first = make_button(QStringLiteral("BILK"), QStringLiteral("İlk kullanıcı data erişim haklarını ver (phak)"));
    left->addWidget(first);

    screens_ = make_list(this, QStringLiteral("TABLOLAR"),
                         {ui::column(QStringLiteral("NO"), 3, Qt::AlignRight), ui::column(QStringLiteral("TABLE"), 28),
                          ui::column(QStringLiteral(" İ - E - D - S"), 12)});
    left->addWidget(note(this, QStringLiteral("F5 - F6 - F7 - F8")));
    left->addWidget(screens_, 1);
    auto* bottom = new QHBoxLayout;
    photo_ = make_photo(this);
    bottom->addWidget(photo_);
    bottom->addStretch(1);
    auto* cancel = make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal"));
    bottom->addWidget(cancel, 0, Qt::AlignBottom);
    left->addLayout(bottom);
    top->addLayout(left, 3);

    programs_list_ = make_list(this, QStringLiteral("PROGRAMLAR"),
                               {ui::column(QStringLiteral("NO"), 3, Qt::AlignRight), ui::column(QStringLiteral("PROGRAM"), 34),
                                ui::column(QStringLiteral("H"), 2), ui::column(QString(), 12)});
    top->addWidget(programs_list_, 2);

    connect(save, &QPushButton::clicked, this, &UserRightsForm::save_pressed);
    connect(first, &QPushButton::clicked, this, &UserRightsForm::first_pressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(sic_, &QLineEdit::editingFinished, this, &UserRightsForm::show_person);
    connect(screens_, &ui::ListBox::current_row_changed, this, &UserRightsForm::show_flags);
    connect(programs_list_, &ui::ListBox::row_activated, this, &UserRightsForm::program_activated);
    // The function keys act on the list of screens: F5 less 4 gives flag 1, viewing, and F8 gives
    // flag 4, deleting.
    on_function_keys(screens_, [this](int key) { switch_flag(key - 4); });

    if (mode == 2 && entry) {
      editor_.sic_num = entry->SIC_NUM;
      sic_->setText(entry->SIC_NUM ? QString::number(entry->SIC_NUM) : QString());
      active_->setChecked(entry->AKTIF != 0);
      name_->setText(entry->AD);
      // The rows of this name are the ones edited; nothing here stores another number.
      name_->setReadOnly(true);
      sic_->setReadOnly(true);
      // Setting the text from code does not raise editingFinished, so the name and photo have to
      // be asked for here. It comes before open_user, which may then replace the registry number
      // with the one in the phak row.
      show_person();
      editor_.open_user(entry->AD);
      fill_screens();
      fill_programs();
      sic_->setFocus();
    } else {
      name_->setFocus();
    }
    resize(1180, 680);
  }

  UserRightsEditor& editor() { return editor_; }

 private:
  void show_person() {
    // Empty text converts to 0, which clears the name. The number goes to the editor as well,
    // since a row created later takes it from there.
    qint64 sic = sic_->text().toLongLong();
    editor_.sic_num = sic;
    person_->setText(sic ? Lookups(ctx_.db, ctx_.state.code_lists.get()).person_full_name(sic) : QString());
    photo_->show_person(sic);
  }

  void fill_screens() {
    // One line for each group in memory, with an empty name where the code table has none for the
    // number. With no groups loaded this empties the list.
    std::vector<QVariantList> rows;
    for (int n = 1; n <= int(editor_.groups.size()); ++n) {
      auto it = screen_names_.find(n);
      rows.push_back({n, it == screen_names_.end() ? QString() : it->second, spaced(editor_.groups[size_t(n - 1)])});
    }
    screens_->list()->set_rows(std::move(rows));
    phak_->setText(editor_.screen_string());
    // setText leaves the cursor at the end, which would scroll a long string to its tail; moving
    // it to 0 shows the first flags.
    phak_->setCursorPosition(0);
  }

  static QString spaced(const QString& g) {
    // Puts a blank on both sides of each flag, so that "1000" is spread out to stand under the
    // four letters of the heading.
    QString s;
    for (QChar c : g) s += QStringLiteral(" ") + c + QStringLiteral(" ");
    return s;
  }

  void fill_programs() {
    // Lists every position of the string, named or not, and reads each with at(); this relies on
    // load_program_list having filled `program` to its full length. The display line stays empty
    // when the user has no phprg row, although the list shows the defaults.
    std::vector<QVariantList> rows;
    for (int k = 1; k <= program_rights_length; ++k) {
      auto it = programs_.find(k);
      rows.push_back({k, it == programs_.end() ? QString() : it->second.name, QString(editor_.program.at(k - 1)),
                      it == programs_.end() ? QString() : it->second.table});
    }
    programs_list_->list()->set_rows(std::move(rows));
    prog_->setText(editor_.has_program_row ? editor_.program : QString());
    prog_->setCursorPosition(0);
  }

  int selected_screen() const {
    // The number is taken from the first column and not from the place in the list, so it holds in
    // whatever order the rows stand. 0 means no row is selected.
    int r = screens_->current_row();
    return r < 0 ? 0 : screens_->list()->row(r).value(0).toInt();
  }

  void show_flags(int) {
    // The row number passed by the signal is not used; the selection is read instead, so
    // switch_flag can call this with any value. The boxes show the flags in memory, prepared ones
    // included.
    int n = selected_screen();
    if (n < 1 || n > int(editor_.groups.size())) return;
    const QString& g = editor_.groups[size_t(n - 1)];
    for (int i = 0; i < 4; ++i) flags_[i]->setChecked(g.at(i) == one);
  }

  void refresh_screen_row(int n) {
    // `n` must be the selected screen, because the row rewritten is the current one. The joined
    // string is renewed as well, as the change shows there too.
    int r = screens_->current_row();
    if (r >= 0) {
      QVariantList v = screens_->list()->row(r);
      v[2] = spaced(editor_.groups[size_t(n - 1)]);
      screens_->list()->replace_row(r, v);
    }
    phak_->setText(editor_.screen_string());
    phak_->setCursorPosition(0);
  }

  void save_pressed() {
    // "Kaydet" carries the four boxes into the editor's list and the row on screen, not into the
    // table; they are stored with the next flag switched by F5 to F8. A row can be selected only
    // when the groups are loaded, so the index in refresh_screen_row is good.
    int n = selected_screen();
    if (n < 1) return;
    editor_.prepare(n, flags_[0]->isChecked(), flags_[1]->isChecked(), flags_[2]->isChecked(), flags_[3]->isChecked());
    refresh_screen_row(n);
  }

  void switch_flag(int k) {
    int n = selected_screen();
    if (editor_.groups.empty()) {
      editor_.switch_screen_flag(0, k);  // says the list is empty
      return;
    }
    if (n < 1) return;
    editor_.switch_screen_flag(n, k);
    refresh_screen_row(n);  // the changed flag, written or not
    show_flags(0);
  }

  void program_activated(int row) {
    int k = programs_list_->list()->row(row).value(0).toInt();
    // The row and the display line are renewed only after a successful write; after a refusal they
    // still show what is stored in the editor.
    if (!editor_.switch_program_flag(k)) return;
    QVariantList v = programs_list_->list()->row(row);
    v[2] = QString(editor_.program.at(k - 1));
    programs_list_->list()->replace_row(row, v);
    prog_->setText(editor_.program);
    prog_->setCursorPosition(0);
  }

  void first_pressed() {
    // The typed name and number are handed over only now, since nothing passes them on while they
    // are typed. On success the list is filled from the groups that give_first_rights has set.
    editor_.name = name_->text();
    editor_.sic_num = sic_->text().toLongLong();
    if (editor_.give_first_rights()) fill_screens();
  }

  ScreenContext& ctx_;
  UserRightsEditor editor_;
  // Both maps are keyed by the code's number: the screen group in one, the position in the program
  // string in the other.
  std::map<qint64, QString> screen_names_;
  std::map<qint64, RightsCode> programs_;
  QLineEdit *prog_, *name_, *sic_, *person_, *phak_, *count_;
  QCheckBox* active_;
  // In the order of the flags in a group: view, add, change, delete.
  QCheckBox* flags_[4];
  ui::ListBox *screens_, *programs_list_;
  ui::PhotoControl* photo_;
};

// ---------------------------------------------------------------- phak

class PhakScreen : public ui::Screen {
 public:
  // The window opens with an empty list unless it is given a user name, which goes into the filter
  // and is looked up at once. The button beside the filter rereads the list and carries the number
  // of rows as its text.
  PhakScreen(ScreenContext& ctx, const QString& user_name, QWidget* parent)
      : ui::Screen(QStringLiteral("KULLANICI ERİŞİM HAKLARI  (phak)"), parent), ctx_(ctx) {
    auto* layout = new QVBoxLayout(this);
    auto* filter_row = new QHBoxLayout;
    filter_row->addWidget(new QLabel(QStringLiteral("Kullanıcı ......."), this));
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("AD"));
    filter_->setMaxLength(10);
    filter_row->addWidget(filter_);
    refresh_ = make_button(QStringLiteral("BBUL"), QStringLiteral("0"));
    refresh_->setToolTip(QStringLiteral("Listeyi yeniden oku"));
    filter_row->addWidget(refresh_);
    filter_row->addStretch(1);
    layout->addLayout(filter_row);

    auto* middle = new QHBoxLayout;
    list_ = make_list(this, QStringLiteral("LST"),
                      {ui::column(QStringLiteral("AD"), 10),
                       ui::column(QStringLiteral("SİCİL"), 7, Qt::AlignRight, QStringLiteral("n7b")),
                       ui::column(QStringLiteral("PAS"), 4),
                       ui::column(QStringLiteral("ADI - SOYADI"), 26),
                       ui::column(QStringLiteral("Ç"), 2, Qt::AlignRight, QStringLiteral("n1b")),
                       ui::column(QStringLiteral("HAK"), 60)});
    middle->addWidget(list_, 1);
    photo_ = make_photo(this);
    middle->addWidget(photo_, 0, Qt::AlignTop);
    layout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    auto* add = make_button(QStringLiteral("BEKLE"), QStringLiteral("Ekle"));
    auto* change = make_button(QStringLiteral("BDUZELT"), QStringLiteral("Düzelt"));
    auto* del = make_button(QStringLiteral("BSIL"), QStringLiteral("Sil"));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    buttons->addWidget(add);
    buttons->addWidget(change);
    buttons->addWidget(del);
    buttons->addStretch(1);
    buttons->addWidget(quit);
    layout->addLayout(buttons);

    connect(refresh_, &QPushButton::clicked, this, &PhakScreen::reload);
    connect(filter_, &QLineEdit::returnPressed, this, &PhakScreen::reload);
    connect(add, &QPushButton::clicked, this, &PhakScreen::on_add);
    connect(change, &QPushButton::clicked, this, &PhakScreen::on_change);
    connect(del, &QPushButton::clicked, this, &PhakScreen::on_delete);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &ui::ListBox::row_activated, this, [this](int) { on_change(); });
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int r) {
      if (const PhakEntry* e = entry_at(r)) photo_->show_person(e->SIC_NUM);
    });
    resize(1000, 560);
    if (!clipped(user_name).isEmpty()) {
      filter_->setText(clipped(user_name));
      reload();
    }
  }

  // After a failure the message is shown and whatever was read is still listed. `entries_` is
  // replaced before the rows, because entry_at finds an entry by the id of its row. The rights
  // string is cut to 154 characters for display only; the entry keeps all of it.
  void reload() {
    int code = 0;
    entries_ = load_phak_list(ctx_.db, filter_->text(), &code);
    if (code != db::status::ok) ui::message(db::error_message(code));
    std::vector<QVariantList> rows;
    for (const auto& e : entries_)
      rows.push_back({e.AD, e.SIC_NUM, e.has_account ? password_state(e.has_password) : QString(), e.AD_SOY, e.AKTIF,
                      e.HAK.left(154)});
    list_->list()->set_rows(std::move(rows));
    if (!entries_.empty()) list_->select_row(list_->list()->size() - 1);
    refresh_->setText(QString::number(entries_.size()));
  }

 private:
  const PhakEntry* entry_at(int row) const {
    if (row < 0 || row >= list_->list()->size()) return nullptr;
    // The row id, not the row number, is the index into `entries_`, as the order on screen can
    // change through sorting. The bounds are tested on both sides, so a caller only has to handle
    // nullptr.
    int id = list_->list()->row_id(row);
    return id >= 0 && id < int(entries_.size()) ? &entries_[size_t(id)] : nullptr;
  }

  void on_add() {
    UserRightsForm form(ctx_, 1, nullptr, this);
    form.exec();
    reload();
  }

  void on_change() {
    const PhakEntry* e = entry_at(list_->current_row());
    if (!e) return;
    schema::Phak row;
    row.AD = clipped(e->AD);
    // The registry number and active flag are taken from the table again, since the list may be
    // old. If the row can no longer be read, no form opens. The form gets a copy, so it does not
    // depend on `entries_`.
    if (ctx_.db.get(row) != db::status::ok) return;
    PhakEntry fresh = *e;
    fresh.SIC_NUM = row.SIC_NUM;
    fresh.AKTIF = row.AKTIF;
    UserRightsForm form(ctx_, 2, &fresh, this);
    form.exec();
    reload();
  }

  void on_delete() {
    int row = list_->current_row();
    const PhakEntry* e = entry_at(row);
    if (!e) {
      // With no row chosen the delete right is still tested, though its answer changes nothing and
      // no row is deleted.
      check_delete_right(ctx_.state, rights_screen_group);
      return;
    }
    if (remove_screen_rights(ctx_.db, ctx_.state, e->AD) != db::status::ok) return;
    // The entry stays in `entries_` when its row goes: erasing it would move the later entries,
    // and the ids of their rows would then point at the wrong user.
    list_->list()->remove_row(row);
    refresh_->setText(QString::number(list_->list()->size()));
  }

  ScreenContext& ctx_;
  std::vector<PhakEntry> entries_;
  QLineEdit* filter_;
  QPushButton* refresh_;
  ui::ListBox* list_;
  ui::PhotoControl* photo_;
};

// ---------------------------------------------------------------- vthak and prghak

// The two screens that list every user of one screen or one program.
class ByCodeScreen : public ui::Screen {
 public:
  // `program` decides everything that differs: the code group, the loader, the columns, the keys
  // and the extra fields for pieces and copying. No users are read until a code is chosen on the
  // left.
  ByCodeScreen(ScreenContext& ctx, bool program, QWidget* parent)
      : ui::Screen(program ? QStringLiteral("PROGRAM ERİŞİM HAKLARI  (prghak)")
                           : QStringLiteral("VERİ TABANI  ERİŞİM HAKLARI  (vthak)"),
                   parent),
        ctx_(ctx),
        program_(program) {
    auto* layout = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;
    auto* codes_box = new QVBoxLayout;
    codes_ = make_list(this, QStringLiteral("KODLAR"),
                       {ui::column(QStringLiteral("AD"), 30), ui::column(QStringLiteral("KOD"), 4, Qt::AlignRight),
                        ui::column(QStringLiteral("TABLE"), 12)});
    codes_box->addWidget(codes_, 1);
    auto* numbers = new QFormLayout;
    code_count_ = display_field(this, QStringLiteral("SAYI"), 4);
    chosen_ = display_field(this, program ? QStringLiteral("PROGNO") : QStringLiteral("VTKOD"), 4);
    numbers->addRow(program ? QStringLiteral("Program sayısı ....") : QStringLiteral("Table sayısı ...."), code_count_);
    numbers->addRow(program ? QStringLiteral("Program No ....") : QStringLiteral("Veri tabanı no ......."), chosen_);
    codes_box->addLayout(numbers);
    upper->addLayout(codes_box, 2);

    std::vector<ui::ListColumn> cols = user_columns(26);
    if (program) {
      cols.push_back(ui::unsorted(ui::column(QStringLiteral("HAK"), 3)));
      cols.push_back(ui::unsorted(ui::column(QStringLiteral("LN"), 3, Qt::AlignRight)));
      cols.push_back(ui::unsorted(ui::column(QStringLiteral("TUM HAK"), 60)));
    } else {
      for (const char* h : {"İZLE", "EKLE", "DUZ", "SİL"})
        cols.push_back(ui::unsorted(ui::column(QString::fromUtf8(h), 4)));
      cols.push_back(ui::unsorted(ui::column(QStringLiteral("TUMHAK"), 60)));
    }
    users_ = make_list(this, QStringLiteral("LST"), cols);
    // Colours the flag columns red. The shared user columns take 0 to 6, so one program flag
    // stands in column 7 and the four screen flags in 7 to 10.
    users_->list()->foreground = [program](int, int column) {
      return column >= 7 && column < (program ? 8 : 11) ? QColor(225, 0, 0) : QColor();
    };
    auto* users_box = new QVBoxLayout;
    users_box->addWidget(users_, 1);
    auto* notes = new QHBoxLayout;
    if (program) {
      notes->addWidget(note(this, QStringLiteral("F5")));
    } else {
      for (const char* f : {"F5", "F6", "F7", "F8"}) notes->addWidget(note(this, QString::fromLatin1(f)));
    }
    notes->addWidget(note(this, QStringLiteral("ÇAL :   X  (Personel aktif çalışan ise)")));
    notes->addStretch(1);
    users_box->addLayout(notes);
    upper->addLayout(users_box, 5);
    photo_ = make_photo(this);
    upper->addWidget(photo_, 0, Qt::AlignTop);
    layout->addLayout(upper, 1);

    lines_.add_to(layout, this);
    if (program) {
      auto* grid = new QGridLayout;
      // Five pieces a row keep the window within a laptop's screen.
      constexpr int per_row = 5;
      // Thirteen fields of 20 flags cover positions 1 to 260, labelled with the position each
      // begins at. For i = 7 the label is 141, in grid row 1, with the label in column 4 and the
      // field in column 5.
      for (int i = 0; i < 13; ++i) {
        auto* l = new QLabel(QString::number(i * 20 + 1), this);
        pieces_[i] = display_field(this, QStringLiteral("P%1").arg(i * 20 + 1), 20);
        grid->addWidget(l, i / per_row, (i % per_row) * 2, Qt::AlignRight);
        grid->addWidget(pieces_[i], i / per_row, (i % per_row) * 2 + 1);
      }
      layout->addLayout(grid);
      auto* copy = new QHBoxLayout;
      from_ = new QLineEdit(this);
      from_->setObjectName(QStringLiteral("KUL1"));
      from_->setMaxLength(10);
      to_ = new QLineEdit(this);
      to_->setObjectName(QStringLiteral("KUL2"));
      to_->setMaxLength(10);
      copy->addWidget(from_);
      copy->addWidget(new QLabel(QStringLiteral(" adlı kullanıcının program haklarını "), this));
      copy->addWidget(to_);
      copy->addWidget(new QLabel(QStringLiteral(" adlı kullanıcıya ver"), this));
      auto* copy_button = make_button(QStringLiteral("BKOPYA"), QStringLiteral("Kopyala"));
      copy->addWidget(copy_button);
      copy->addStretch(1);
      layout->addLayout(copy);
      connect(copy_button, &QPushButton::clicked, this, &ByCodeScreen::copy_pressed);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open_button(this, ctx_, QStringLiteral("BPERBUL"), QStringLiteral("Personel bul"), QStringLiteral("perbul")));
    auto* usr_button = make_button(QStringLiteral("BUSR"), QStringLiteral("usr kullanıcı"));
    buttons->addWidget(usr_button);
    buttons->addStretch(1);
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    buttons->addWidget(quit);
    layout->addLayout(buttons);

    connect(usr_button, &QPushButton::clicked, this, [this] {
      ScreenContext inner{ctx_.db, ctx_.state, this};
      user(inner, selected_user() ? selected_user()->AD : QString());
    });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    connect(codes_, &ui::ListBox::row_activated, this, &ByCodeScreen::choose_code);
    // Only a click or Enter chooses: the focus alone must not pick a screen or program.
    connect(codes_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { choose_code(codes_->list()->row_of_index(i)); });
    connect(users_, &ui::ListBox::current_row_changed, this, [this](int) { show_user(); });
    // Enter or a double click switches the flag only in the program window, where a user has just
    // one. A screen has four, so there a key has to say which.
    if (program) connect(users_, &ui::ListBox::row_activated, this, [this](int) { switch_flag(1); });
    on_function_keys(users_, [this](int key) { switch_flag(key - 4); });

    int code = 0;
    const auto codes = load_rights_codes(ctx.db, program ? 91 : 90, &code);
    if (code != db::status::ok) ui::message(db::error_message(code));
    std::vector<QVariantList> rows;
    for (const auto& c : codes) rows.push_back({c.name, c.number, c.table});
    codes_->list()->set_rows(std::move(rows));
    code_count_->setText(QString::number(codes.size()));
    resize(1250, 680);  // within a 1366 x 768 screen with its panel and title bar
  }

  ui::ListBox* codes() const { return codes_; }
  ui::ListBox* users() const { return users_; }
  int chosen() const { return chosen_code_; }

 private:
  // Returns the user behind a list row by its row id, which stays right when the rows are sorted,
  // or nullptr when there is none. The pointer leads into `list_` and is good only until
  // choose_code replaces that list.
  const RightsUser* user_at(int row) const {
    if (row < 0 || row >= users_->list()->size()) return nullptr;
    int id = users_->list()->row_id(row);
    return id >= 0 && id < int(list_.users.size()) ? &list_.users[size_t(id)] : nullptr;
  }
  const RightsUser* selected_user() const { return user_at(users_->current_row()); }

  QVariantList values_of(const RightsUser& u) const {
    // The values must follow the order of the columns set up in the constructor. The program
    // window adds the flag, the length of the string without trailing blanks and the string
    // itself; the other adds four marks and the string.
    QVariantList v{u.AD, u.SIC_NUM, u.AD_SOY, u.UANA, u.UALT, u.HIZ_ADI,
                   u.active ? QStringLiteral("X") : QString()};
    if (program_) {
      v << flag_mark(program_flag(u.HAK, chosen_code_)) << clipped(u.HAK).size() << u.HAK;
    } else {
      QString g = screen_group_of(u.HAK, chosen_code_);
      for (QChar c : g) v << flag_mark(c);
      v << u.HAK;
    }
    return v;
  }

  void choose_code(int row) {
    if (row < 0) return;
    // The number stands in the second column, after the name. Choosing a code reads all users
    // again, though their strings hold the flags of all codes, so the list is as fresh as the
    // choice.
    chosen_code_ = codes_->list()->row(row).value(1).toInt();
    chosen_->setText(QString::number(chosen_code_));
    list_ = program_ ? load_program_rights_users(ctx_.db, ctx_.state, ctx_.state.code_lists.get())
                     : load_screen_rights_users(ctx_.db, ctx_.state, ctx_.state.code_lists.get());
    // A stop or a failure is told, but the users read up to then are still shown.
    if (!list_.stop_message.isEmpty()) ui::message(list_.stop_message);
    if (list_.code != db::status::ok) ui::message(db::error_message(list_.code));
    std::vector<QVariantList> rows;
    for (const auto& u : list_.users) rows.push_back(values_of(u));
    users_->list()->set_rows(std::move(rows));
    if (!list_.users.empty()) users_->select_row(users_->list()->size() - 1);
    show_user();
  }

  void show_user() {
    const RightsUser* u = selected_user();
    if (!u) return;
    photo_->show_person(u->SIC_NUM);
    lines_.show(u->HAK);
    if (program_) {
      // The padded string makes the pieces show blanks where the stored one had been clipped. With
      // no user selected the method returns early and the fields keep what they had.
      QString s = padded_rights(u->HAK, program_rights_length);
      for (int i = 0; i < 13; ++i) pieces_[i]->setText(s.mid(i * 20, 20));
    }
  }

  void switch_flag(int k) {
    int row = users_->current_row();
    const RightsUser* u = user_at(row);
    if (!u || chosen_code_ < 1) return;
    // A program has a single flag, so F6 to F8 do nothing in that window.
    if (program_ && k != 1) return;
    std::optional<QString> hak = program_ ? switch_user_program_flag(ctx_.db, ctx_.state, u->AD, chosen_code_)
                                          : switch_user_screen_flag(ctx_.db, ctx_.state, u->AD, chosen_code_, k);
    if (!hak) return;
    // `u` points at this same element, so once the returned string is stored in it, values_of(*u)
    // builds the row from the new flags. Without a returned string the row is left as it was.
    list_.users[size_t(users_->list()->row_id(row))].HAK = *hak;
    users_->list()->replace_row(row, values_of(*u));
    show_user();
  }

  void copy_pressed() {
    // The copy button works only once a code has been chosen and users are listed. After a copy
    // the list is read again, because the target's row may be new or may stand anywhere in it.
    if (users_->list()->size() == 0) {
      ui::message(QStringLiteral("Listeden bir program seçiniz..."));
      return;
    }
    if (copy_program_rights(ctx_.db, ctx_.state, from_->text(), to_->text()))
      choose_code(codes_->current_row());
  }

  ScreenContext& ctx_;
  bool program_;
  // 0 until a code is chosen; switch_flag does nothing before that.
  int chosen_code_ = 0;
  RightsUserList list_;
  ui::ListBox *codes_, *users_;
  QLineEdit *code_count_, *chosen_;
  // These and the two name fields below exist only in the program window and stay null in the
  // other, so code using them has to test `program_`.
  QLineEdit* pieces_[13] = {};
  QLineEdit* from_ = nullptr;
  QLineEdit* to_ = nullptr;
  StringLines lines_;
  ui::PhotoControl* photo_;
};

// ---------------------------------------------------------------- perprghk

class PerprghkScreen : public ui::Screen {
 public:
  // Lists all accounts on the left and, on the right, the programs with the flag of the account
  // chosen there. F5 in the right list switches the selected program.
  PerprghkScreen(ScreenContext& ctx, QWidget* parent)
      : ui::Screen(QStringLiteral("PERSONELİN PROGRAM ERİŞİM HAKLARI  ( perprghk )"), parent), ctx_(ctx) {
    auto* layout = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;
    auto* users_box = new QVBoxLayout;
    std::vector<ui::ListColumn> user_cols = user_columns(30);
    user_cols.push_back(ui::unsorted(ui::column(QStringLiteral("TUM HAK"), 40)));
    users_ = make_list(this, QStringLiteral("LST"), std::move(user_cols));
    users_box->addWidget(users_, 1);
    auto* count_row = new QHBoxLayout;
    count_row->addWidget(new QLabel(QStringLiteral("Kullanıcı sayısı ..."), this));
    count_ = display_field(this, QStringLiteral("SAYI"), 5);
    count_row->addWidget(count_);
    refresh_ = make_button(QStringLiteral("BBUL"), QStringLiteral("Listele"));
    count_row->addWidget(refresh_);
    count_row->addWidget(note(this, QStringLiteral("ÇAL :   X  (Personel aktif çalışan ise)")));
    count_row->addStretch(1);
    users_box->addLayout(count_row);
    upper->addLayout(users_box, 3);

    auto* programs_box = new QVBoxLayout;
    programs_ = make_list(this, QStringLiteral("PROGRAMLAR"),
                          {ui::column(QStringLiteral("NO"), 4, Qt::AlignRight), ui::column(QString(), 2), ui::column(QStringLiteral("VERTAB"), 12),
                           ui::column(QStringLiteral("PROG AÇIK"), 36), ui::column(QString(), 2, Qt::AlignRight)});
    programs_->list()->foreground = [](int, int column) { return column == 1 ? QColor(225, 0, 0) : QColor(); };
    programs_box->addWidget(programs_, 1);
    programs_box->addWidget(note(this, QStringLiteral("F5")));
    upper->addLayout(programs_box, 2);
    photo_ = make_photo(this);
    upper->addWidget(photo_, 0, Qt::AlignTop);
    layout->addLayout(upper, 1);
    lines_.add_to(layout, this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open_button(this, ctx_, QStringLiteral("BPERBUL"), QStringLiteral("Personel bul"), QStringLiteral("perbul")));
    auto* usr_button = make_button(QStringLiteral("BUSR"), QStringLiteral("usr kullanıcı"));
    buttons->addWidget(usr_button);
    buttons->addStretch(1);
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    buttons->addWidget(quit);
    layout->addLayout(buttons);

    connect(refresh_, &QPushButton::clicked, this, &PerprghkScreen::reload);
    connect(usr_button, &QPushButton::clicked, this, [this] {
      ScreenContext inner{ctx_.db, ctx_.state, this};
      user(inner);
    });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    connect(users_, &ui::ListBox::row_activated, this, &PerprghkScreen::choose_user);
    connect(users_, &ui::ListBox::current_row_changed, this, &PerprghkScreen::choose_user);
    on_function_keys(programs_, [this](int key) {
      if (key == 5) switch_flag();
    });
    // The program codes must be there before reload: it selects a user, and choose_user builds the
    // right list from `codes_`.
    codes_ = load_rights_codes(ctx.db, 91);
    resize(1250, 680);
    reload();
  }

  ui::ListBox* users() const { return users_; }
  ui::ListBox* programs() const { return programs_; }

 private:
  const AccountRights* account_at(int row) const {
    if (row < 0 || row >= users_->list()->size()) return nullptr;
    int id = users_->list()->row_id(row);
    return id >= 0 && id < int(accounts_.size()) ? &accounts_[size_t(id)] : nullptr;
  }

  static QVariantList values_of(const AccountRights& a) {
    return {a.AD, a.SIC_NUM, a.AD_SOY, a.UANA, a.UALT, a.HIZ_ADI, a.CAL_DUR, a.HAK};
  }

  QVariantList program_values(const RightsCode& c, const QString& hak) const {
    // The flag appears twice, as an X and as 1 or 0 in the last column. program_flag returns a
    // blank for a position past the end of a short string, so no test is needed here.
    QChar f = program_flag(hak, int(c.number));
    return {c.number, flag_mark(f), c.table, c.name, f == one ? 1 : 0};
  }

  void reload() {
    int code = 0;
    accounts_ = load_account_program_rights(ctx_.db, ctx_.state.code_lists.get(), &code);
    if (code != db::status::ok) ui::message(db::error_message(code));
    std::vector<QVariantList> rows;
    for (const auto& a : accounts_) rows.push_back(values_of(a));
    users_->list()->set_rows(std::move(rows));
    count_->setText(QString::number(accounts_.size()));
    // Selects the last account, as the other windows here do with their lists.
    if (!accounts_.empty()) users_->select_row(users_->list()->size() - 1);
  }

  void choose_user(int row) {
    const AccountRights* a = account_at(row);
    if (!a) return;
    // The chosen user is remembered by row, because the key that switches a flag is pressed in the
    // other list. Codes outside the string's positions are left out: they have no flag to show or
    // switch.
    user_row_ = row;
    photo_->show_person(a->SIC_NUM);
    std::vector<QVariantList> rows;
    for (const auto& c : codes_)
      if (c.number >= 1 && c.number <= program_rights_length) rows.push_back(program_values(c, a->HAK));
    programs_->list()->set_rows(std::move(rows));
    if (programs_->list()->size() > 0) programs_->select_row(programs_->list()->size() - 1);
  }

  void switch_flag() {
    const AccountRights* a = account_at(user_row_);
    int prow = programs_->current_row();
    if (!a || prow < 0) return;
    // The program's number comes from the first column of the row, not from its place in `codes_`,
    // since entries may have been left out of the list or sorted.
    int p = programs_->list()->row(prow).value(0).toInt();
    std::optional<QString> hak = switch_account_program_flag(ctx_.db, ctx_.state, a->AD, p);
    if (!hak) return;
    // The new string is stored first; both rows and the two display lines are then built from it,
    // so that they agree.
    AccountRights& stored = accounts_[size_t(users_->list()->row_id(user_row_))];
    stored.HAK = *hak;
    users_->list()->replace_row(user_row_, values_of(stored));
    for (const auto& c : codes_)
      if (c.number == p) programs_->list()->replace_row(prow, program_values(c, stored.HAK));
    lines_.show(stored.HAK);
  }

  ScreenContext& ctx_;
  std::vector<AccountRights> accounts_;
  std::vector<RightsCode> codes_;
  int user_row_ = -1;
  ui::ListBox *users_, *programs_;
  QLineEdit* count_;
  QPushButton* refresh_;
  StringLines lines_;
  ui::PhotoControl* photo_;
};

// ---------------------------------------------------------------- perhak

class PerhakScreen : public ui::Screen {
 public:
  // Shows the operator their own screen rights, with nothing to edit. Name, number and full name
  // come from the login state; the flags are read from the table.
  PerhakScreen(ScreenContext& ctx, QWidget* parent)
      : ui::Screen(QStringLiteral("PERSONEL KULLANICILARI ERİŞİM BİLGİLERİ"), parent), ctx_(ctx) {
    auto* layout = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* form = new QFormLayout;
    auto* name = display_field(this, QStringLiteral("AD"), 10);
    name->setText(ctx.state.UAD);
    auto* sic = display_field(this, QStringLiteral("SIC_NUM"), 7);
    sic->setText(ctx.state.USIC_NUM ? QString::number(ctx.state.USIC_NUM) : QString());
    auto* full = display_field(this, QStringLiteral("AD_SOY"), 30);
    full->setText(ctx.state.UAD_SOY);
    form->addRow(QStringLiteral("Kullanıcı Adı"), name);
    form->addRow(QStringLiteral("Sicil No"), sic);
    form->addRow(QStringLiteral("Adı Soyadı"), full);
    head->addLayout(form);
    head->addStretch(1);
    photo_ = make_photo(this);
    photo_->show_person(ctx.state.USIC_NUM);
    head->addWidget(photo_);
    layout->addLayout(head);

    list_ = make_list(this, QStringLiteral("LST"),
                      {ui::column(QString(), 3, Qt::AlignRight), ui::column(QStringLiteral("DOSYA ADI"), 36), ui::column(QStringLiteral("İ"), 2),
                       ui::column(QStringLiteral("E"), 2), ui::column(QStringLiteral("D"), 2), ui::column(QStringLiteral("S"), 2), ui::column(QString(), 8),
                       ui::column(QString(), 4)});
    list_->list()->foreground = [](int, int column) {
      return column >= 2 && column <= 5 ? QColor(225, 0, 0) : QColor();
    };
    // Columns 2 to 5 hold the four marks: a cell with an X gets a grey ground and an empty one
    // white, while other columns keep the default.
    list_->list()->background = [this](int row, int column) {
      if (column < 2 || column > 5) return QColor();
      return list_->list()->row(row).value(column).toString() == QLatin1String("X") ? QColor(223, 223, 223)
                                                                                    : QColor(Qt::white);
    };
    list_->header()->setSectionsClickable(false);
    layout->addWidget(list_, 1);

    auto* buttons = new QHBoxLayout;
    auto* reload_button = make_button(QStringLiteral("BYENILE"), QStringLiteral("Hak kontrolü yenile"));
    auto* cancel = make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal"));
    buttons->addWidget(reload_button);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(reload_button, &QPushButton::clicked, this, [this] {
      // Renewing also replaces the rights in the shared login state, so rights changed by an
      // administrator take effect in this session without a new login. The list then reads the
      // table again on its own.
      ctx_.state.rights = load_user_rights(ctx_.db, ctx_.state.UAD);
      load();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int) { photo_->show_person(ctx_.state.USIC_NUM); });
    resize(640, 620);
    load();
  }

  ui::ListBox* list() const { return list_; }

 private:
  void load() {
    int code = 0;
    std::vector<QVariantList> rows;
    for (const auto& r : load_own_rights(ctx_.db, ctx_.state.UAD, &code)) {
      // Builds eight values to match the columns: number, name, four marks, file and the raw
      // flags. The loop yields exactly four marks, because screen_group_of pads a group to that
      // length.
      QVariantList v{r.number, r.name};
      for (QChar c : r.flags) v << flag_mark(c);
      v << r.file << r.flags;
      rows.push_back(v);
    }
    if (code != db::status::ok) ui::message(db::error_message(code));
    list_->list()->set_rows(std::move(rows));
  }

  ScreenContext& ctx_;
  ui::ListBox* list_;
  ui::PhotoControl* photo_;
};

}  // namespace

// The right to open the rights screens is tested before the window is built, so a refused user
// causes no reads for it. The window runs modally, which keeps the context alive as long as the
// window refers to it. vthak, prghak and perprghk follow the same pattern.
void phak(ScreenContext& context, const QString& user_name) {
  if (!check_rights_editor_open(context.state)) return;
  PhakScreen screen(context, user_name, context.parent);
  screen.exec();
}

void vthak(ScreenContext& context) {
  if (!check_rights_editor_open(context.state)) return;
  ByCodeScreen screen(context, false, context.parent);
  screen.exec();
}

void prghak(ScreenContext& context) {
  if (!check_rights_editor_open(context.state)) return;
  ByCodeScreen screen(context, true, context.parent);
  screen.exec();
}

void perprghk(ScreenContext& context) {
  if (!check_rights_editor_open(context.state)) return;
  PerprghkScreen screen(context, context.parent);
  screen.exec();
}

// Opens without a test of rights, as the window shows only the operator's own flags and changes
// none of them.
void perhak(ScreenContext& context) {
  PerhakScreen screen(context, context.parent);
  screen.exec();
}

}  // namespace frame
