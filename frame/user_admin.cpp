/*
 * Lists, adds, changes and deletes the accounts in usr, and lets users change their own password.
 * The screens only gather input: save_user, delete_user and change_own_password do the checks,
 * show their own messages and return a result that tells the screen to close or stay open. An
 * account owns rows in phak and phprg under its name, so saving and deleting treat all three
 * tables in one transaction. Save, delete and the forms work on the row as it was read from the
 * database, not on the list's entry, which knows only whether a password is set. The list screen
 * keeps its entries in a vector indexed by the list's row ids, so entries are appended or replaced
 * but not erased.
 */
#include "frame/user_admin.h"

#include <algorithm>

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QTreeView>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/passwords.h"
#include "frame/rights_admin.h"
#include "frame/screen_registry.h"
#include "platform/text/text_utils.h"
#include "platform/text/turkish.h"
#include "platform/ui/columned_drop.h"
#include "platform/ui/list_box.h"
#include "platform/ui/progress.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "platform/text/pictures.h"

namespace frame {

// ---------------------------------------------------------------- shared pieces

QString clipped(const QString& s) {
  // Only trailing blanks go; leading ones stay, and a text of blanks alone becomes empty.
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
  return s.left(n);
}

// Collects what is left in the cursor. Rows read before a failure are still returned, so a short
// list can only be told from a complete one by `code`, which may be null if the caller does not
// care.
std::vector<QVariantList> read_all(db::Cursor& c, int* code) {
  std::vector<QVariantList> rows;
  int st;
  while ((st = c.next()) == db::status::ok) rows.push_back(c.row());
  // Running out of rows is the normal end and is reported as ok; another status is passed on as it
  // is.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return rows;
}

// The width applies to the joined name, and the result is clipped again because the cut can fall
// right after a blank: a first name of 3 letters with width 4 leaves the separating blank at the
// end.
QString person_name(bool found, const QString& first_name, const QString& surname, int width) {
  if (!found) return QStringLiteral("---");
  return clipped((text::turkish_proper_case(clipped(first_name)) + QLatin1Char(' ') + clipped(surname)).left(width));
}

QString password_state(bool set) { return set ? QStringLiteral("Var") : QStringLiteral("Yok"); }

// Builds a LIKE pattern in which the typed text counts literally; the query that uses it must say
// ESCAPE '!'. "a_b" becomes "a!_b%" as a prefix and "%a!_b%" otherwise. Empty text gives a pattern
// that matches every non-null value.
QString like_pattern(const QString& text, bool prefix) {
  QString escaped;
  for (QChar c : text) {
    // The escape character is escaped as well, or a typed "!" would change the meaning of the
    // character after it.
    if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_')) escaped += QLatin1Char('!');
    escaped += c;
  }
  return (prefix ? QString() : QStringLiteral("%")) + escaped + QStringLiteral("%");
}

ui::PhotoControl* make_photo(QWidget* parent) {
  auto* p = new ui::PhotoControl(parent);
  p->setObjectName(QStringLiteral("FOTO"));
  p->setFixedSize(120, 150);
  return p;
}

namespace {
// Event filter that turns F5 to F8 into a call with the key's number. It is a child of the widget
// it watches, so it is destroyed together with it.
class FunctionKeys : public QObject {
 public:
  FunctionKeys(QWidget* w, std::function<void(int)> handler) : QObject(w), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      int key = static_cast<QKeyEvent*>(e)->key();
      if (key >= Qt::Key_F5 && key <= Qt::Key_F8) {
        // Qt numbers the function keys consecutively, so F7 gives 5 + 2 = 7.
        handler_(5 + (key - Qt::Key_F5));
        // The key counts as handled and does not reach the widget or its parents; other keys take
        // the normal way.
        return true;
      }
    }
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void(int)> handler_;
};
}  // namespace

// The filter sees the key presses that reach `w`, including those a focused child leaves
// unhandled. With a second call on the same widget the newer handler runs first and takes the
// keys, so the older one is no longer called.
void on_function_keys(QWidget* w, std::function<void(int key)> handler) {
  w->installEventFilter(new FunctionKeys(w, std::move(handler)));
}

// ---------------------------------------------------------------- accounts

namespace {
// One query serves the whole list and a single account: with `name` null all accounts of project 1
// come back, otherwise the one of that name. Using it for both keeps a refreshed list line the
// same as a freshly loaded one.
std::vector<UserEntry> load_users(db::Database& db, const CodeLists* lists, const QString* name, int* code) {
  // The hash itself is not read: the list only says whether a password is set.
  db::Binds binds;
  // The bind is added under the same condition as the ":ad" clause below; the two must stay
  // together.
  if (name) binds.emplace_back(QStringLiteral(":ad"), *name);
  // The left joins keep an account whose level or project has no text in kodlar; its description
  // is then empty. The loop below reads the columns by position, so a change in the SELECT order
  // must be made there too.
  db::Cursor c = db.query(QStringLiteral(
      "SELECT u.CAL_DUR, u.SIC_NUM, u.AD, CASE WHEN u.PAS IS NULL OR u.PAS = '' THEN 0 ELSE 1 END, u.AD_SOY, u.ST, "
      "s.MANA, u.PKOD, g.MANA, u.TARTAR, u.UANA, u.UALT, u.EMAIL FROM usr u "
      "LEFT JOIN kodlar s ON s.PKOD = 50 AND s.KOD1 = 2 AND s.KOD2 = u.ST "
      "LEFT JOIN kodlar g ON g.PKOD = 50 AND g.KOD1 = 1 AND g.KOD2 = u.PKOD "
      "WHERE u.PKOD = 1") + (name ? QStringLiteral(" AND u.AD = :ad") : QString()) +
                              QStringLiteral(" ORDER BY u.AD"),
                          binds);
  Lookups names(db, lists);
  std::vector<UserEntry> out;
  int st = 0;
  for (const QVariantList& r : read_all(c, &st)) {
    UserEntry e;
    e.CAL_DUR = r.value(0).toString();
    e.SIC_NUM = r.value(1).toLongLong();
    e.AD = r.value(2).toString();
    e.has_password = r.value(3).toInt() == 1;
    e.AD_SOY = r.value(4).toString();
    e.ST = r.value(5).toLongLong();
    e.ST_ACI = clipped(r.value(6).toString().left(50));
    e.PKOD = r.value(7).toLongLong();
    e.PKOD_ACI = clipped(r.value(8).toString().left(50));
    e.TARTAR = db::to_date(r.value(9));
    e.UANA = r.value(10).toLongLong();
    e.UALT = r.value(11).toLongLong();
    e.EMAIL = r.value(12).toString();
    // The unit is resolved for each account from its two codes; the third code is 0 because an
    // account has no deeper unit. The path is cut at 90 characters.
    e.BOL_ADI = names.unit_name_path(int(e.UANA), int(e.UALT), 0).path.left(90);
    out.push_back(std::move(e));
  }
  // The entries built so far are returned even when the reading failed; the status is the only
  // sign of it.
  if (code) *code = st;
  return out;
}
}  // namespace

std::vector<UserEntry> load_user_list(db::Database& db, const CodeLists* lists, int* code) {
  return load_users(db, lists, nullptr, code);
}

// Shows the refusal itself, so the caller has only to stop. Opening the list is a wider right than
// editing it: whoever passes here but not may_edit_users gets the list with Ekle, Düzelt and Sil
// disabled.
bool may_open_user_list(const LoginState& op) {
  if (op.user_level >= 88) return true;
  ui::message(QStringLiteral("Giriş Hakkınız Yok..."));
  return false;
}

bool may_edit_users(const LoginState& op) { return op.whole_university(); }

// Returns the text of the first rule broken, or an empty text when the change is allowed. For an
// operator at 88, an account stored at 90 gives the first text, a wish for 90 the second, a wish
// for 89 the third, and 88 passes. Save calls it with -1 as the stored level of a new account, so
// that the first rule does not apply.
QString level_refusal(const LoginState& op, qint64 stored_level, qint64 level) {
  if (stored_level > op.user_level)
    return QStringLiteral("Yetki düzeyi sizinkinden yüksek olan bir kullanıcıyı değiştiremezsiniz...");
  // Tested before the general comparison, which would otherwise answer first with its own text for
  // an operator below 90.
  if (level == 90 && op.user_level != 90) return QStringLiteral("90 statüsünü tanımlayamazsınız...");
  if (level > op.user_level) return QStringLiteral("Kendi yetki düzeyinizden yüksek bir düzey tanımlayamazsınız...");
  return {};
}

namespace {
// Result of a save or delete that a rule or the user's own answer stopped, as opposed to a
// database status. The screens compare only with ok, so both kinds leave them unchanged.
constexpr int refused = -1;

// The rights rows of an account follow its name: renamed with it, or deleted with it.
template <class Row>
int move_rights_row(db::Database& db, const QString& from, const QString* to) {
  // Reads the rights row under the old name, then deletes it when `to` is null, or writes it back
  // under the new name with its other fields unchanged. It opens no transaction of its own; the
  // callers run it inside theirs.
  Row row;
  row.AD = clipped(from);
  int st = db.get(row);
  // An account need not have a rights row, so nothing to move counts as success.
  if (st == db::status::not_found) return db::status::ok;
  if (st != db::status::ok) return st;
  if (!to) return db.del(row);
  Row renamed = row;
  renamed.AD = clipped(*to);
  return db.put(row, renamed);
}

// Names the table or tables concerned and whether the move to the new name or the deletion failed,
// followed by the database's own text.
QString rights_failure(const char* table, bool renaming, int code) {
  return QStringLiteral("Kullanıcının hakları (%1) %2.. ")
             .arg(QString::fromLatin1(table), renaming ? QStringLiteral("yeni ada taşınamadı")
                                                       : QStringLiteral("silinemedi")) +
         db::error_message(code);
}
}  // namespace

namespace {
// The stored screen rights of an account, empty without a row.
QString stored_screen_rights(db::Database& db, const QString& name) {
  schema::Phak h;
  h.AD = clipped(name);
  return db.get(h) == db::status::ok ? h.HAK : QString();
}

// Rights rows under a name that has no account are left over (from another
// program's tools or an older version); a new account of that name must not inherit them.
int remove_stale_rights(db::Database& db, const QString& name) {
  // The second table is touched only if the first went well, so the status returned is that of the
  // first failure.
  int st = move_rights_row<schema::Phak>(db, name, nullptr);
  if (st == db::status::ok) st = move_rights_row<schema::Phprg>(db, name, nullptr);
  return st;
}
}  // namespace

// Adds an account when `as_read` is null, otherwise changes the one it describes. The refusals
// come first, in the order right, level, last administrator, address, password; only then does the
// transaction open. Messages are shown here, so the caller needs only the status. An empty
// `new_password` keeps the stored one on a change and is refused for a new account.
int save_user(db::Database& db, const LoginState& op, const schema::Usr* as_read, schema::Usr row,
              const QString& new_password, schema::Usr* written) {
  const LoginState editor = editor_as_stored(db, op);
  if (!may_edit_users(editor)) return refused;
  if (as_read ? !check_change_right(editor, rights_screen_group) : !check_add_right(editor, rights_screen_group))
    return refused;
  // Done before the checks because the rename test further down compares this name with the
  // clipped old one; a trailing blank would look like a rename.
  row.AD = clipped(row.AD);
  QString why = level_refusal(editor, as_read ? as_read->ST : -1, row.ST);
  if (why.isEmpty() && as_read) {
    const QString hak = stored_screen_rights(db, as_read->AD);
    schema::Usr after = row;
    // The caller's PKOD is replaced by the stored one only further down, so the copy gets it here:
    // the comparison must use the row as it will be written.
    after.PKOD = as_read->PKOD;
    // Compares whether the account administers accounts before and after the change, with the same
    // screen rights on both sides, so that lowering a level or marking someone as left is noticed
    // as well as a deletion.
    why = last_administrator_refusal(db, as_read->AD, administers_accounts(*as_read, hak),
                                     administers_accounts(after, hak));
  }
  if (!why.isEmpty()) {
    ui::message(why);
    return refused;
  }
  // The login turns away an active account without an address: one made without it could never start work.
  const bool had_address = as_read && !as_read->EMAIL.trimmed().isEmpty();
  // An account that was already stored without an address may still be saved without one, so its
  // other fields stay editable; removing an existing address from an active account is refused.
  // Anything but "0" in CAL_DUR counts as active here, an empty field too.
  if (row.CAL_DUR.trimmed() != QLatin1String("0") && row.EMAIL.trimmed().isEmpty() && (!as_read || had_address)) {
    ui::message(QStringLiteral("Email adresi boş olamaz; adresi olmayan kullanıcı programa giremez..."));
    return refused;
  }
  const QString password = clipped(new_password);  // the login compares without trailing blanks
  if (!as_read && password.isEmpty()) {
    ui::message(QStringLiteral("Yeni kullanıcının şifresi boş olamaz, bir şifre yazınız..."));
    return refused;
  }
  // Fields the form does not let the user edit come from the stored row, whatever the caller put
  // in them. PAS is among them, which is how an empty password field keeps the old password.
  if (as_read) {
    row.PKOD = as_read->PKOD;
    row.TARTAR = as_read->TARTAR;
    row.POL_NUM = as_read->POL_NUM;
    row.DIP_NUM = as_read->DIP_NUM;
    row.PAS = as_read->PAS;
  } else {
    row.PKOD = 1;
    row.TARTAR = QDate::currentDate();
    row.POL_NUM = 0;
    row.DIP_NUM.clear();
  }
  // Has to follow the block above, which would otherwise put the old hash back over the new one.
  if (!password.isEmpty()) {
    row.PAS = hash_password(password);
    // An empty hash means the hashing failed. Stored, it would make the account one without a
    // password, since the list reads an empty PAS that way.
    if (row.PAS.isEmpty()) {
      ui::message(QStringLiteral("Şifre saklanamadı: şifreleme yapılamadı..."));
      return refused;
    }
  }

  // The account and its rights rows share this transaction, and commit is reached only when every
  // step succeeded; the returns before it leave the work uncommitted.
  db::Transaction tx(db, 1);
  int st = tx.status();
  if (st == db::status::ok) st = as_read ? db.put(*as_read, row) : db.add(row);
  if (st != db::status::ok) {
    ui::message(db::error_message(st));
    return st;
  }
  // A renamed account refuses a name with rows left behind (the move finds them);
  // a new one clears them, so that it starts without rights.
  if (!as_read && (st = remove_stale_rights(db, row.AD)) != db::status::ok) {
    ui::message(rights_failure("phak, phprg", false, st));
    return st;
  }
  // Both sides are without trailing blanks here, so only a real change of name moves the rights.
  // Without the move the account would lose its rights, and they would stay behind under the old
  // name.
  if (as_read && clipped(as_read->AD) != row.AD) {
    st = move_rights_row<schema::Phak>(db, as_read->AD, &row.AD);
    if (st != db::status::ok) {
      ui::message(rights_failure("phak", true, st));
      return st;
    }
    st = move_rights_row<schema::Phprg>(db, as_read->AD, &row.AD);
    if (st != db::status::ok) {
      ui::message(rights_failure("phprg", true, st));
      return st;
    }
  }
  st = tx.commit();
  if (st != db::status::ok) {
    ui::message(db::error_message(st));
    return st;
  }
  // Handed out only after the commit, so the caller does not show a row that was not stored. It
  // carries the values filled in here, such as the date and the hash.
  if (written) *written = row;
  return db::status::ok;
}

// Deletes an account with its rights rows. The refusals come before the question, so nobody
// confirms a deletion that is then turned down, and the question comes before the transaction,
// which therefore is not open while the user thinks.
int delete_user(db::Database& db, const LoginState& op, const schema::Usr& as_read, bool ask) {
  const LoginState editor = editor_as_stored(db, op);
  if (!may_edit_users(editor) || !check_delete_right(editor, rights_screen_group)) return refused;
  if (as_read.ST > editor.user_level) {
    ui::message(QStringLiteral("Yetki düzeyi sizinkinden yüksek olan bir kullanıcıyı silemezsiniz..."));
    return refused;
  }
  if (clipped(as_read.AD) == clipped(op.UAD)) {
    ui::message(QStringLiteral("Giriş yaptığınız kendi hesabınızı silemezsiniz.."));
    return refused;
  }
  // The last argument is false because a deleted account administers nothing.
  if (QString why = last_administrator_refusal(db, as_read.AD,
                                               administers_accounts(as_read, stored_screen_rights(db, as_read.AD)),
                                               false);
      !why.isEmpty()) {
    ui::message(why);
    return refused;
  }
  if (ask && !ui::ask_yes_no(QStringLiteral("Eminmisiniz..!"))) return refused;
  db::Transaction tx(db, 1);
  int st = tx.status();
  // Starts as a copy to supply the key and is then read again: the question may have stayed open
  // for long, and both the level check and the deletion must use the row as it stands now.
  schema::Usr now = as_read;
  if (st == db::status::ok) st = db.get(now);
  if (st == db::status::not_found) return st;  // gone meanwhile: nothing to do
  if (st == db::status::ok && now.ST > editor.user_level) {  // raised meanwhile
    ui::message(QStringLiteral("Yetki düzeyi sizinkinden yüksek olan bir kullanıcıyı silemezsiniz..."));
    return refused;
  }
  if (st == db::status::ok) st = db.del(now);
  if (st != db::status::ok) {
    ui::message(db::error_message(st));
    return st;
  }
  // An account without a row in this table passes as ok; a real failure returns before the commit.
  st = move_rights_row<schema::Phak>(db, now.AD, nullptr);
  if (st != db::status::ok) {
    ui::message(rights_failure("phak", false, st));
    return st;
  }
  st = move_rights_row<schema::Phprg>(db, now.AD, nullptr);
  if (st != db::status::ok) {
    ui::message(rights_failure("phprg", false, st));
    return st;
  }
  st = tx.commit();
  if (st != db::status::ok) ui::message(db::error_message(st));
  return st;
}

// `close` is returned only when the typed name is not that of the logged-in user; the other
// failures return `stay`, so that the input can be corrected. The cheap comparisons come first and
// the database is opened only for input that could succeed.
PasswordChange change_own_password(db::Database& db, const LoginState& state, const QString& name,
                                   const QString& old_password, const QString& password, const QString& again) {
  if (clipped(name) != state.UAD) {
    ui::message(QStringLiteral("Programa giriş adı ile yazılan ad farklı."));
    return PasswordChange::close;
  }
  // Trailing blanks do not count, in the repeat either: "abc " and "abc" agree, and a password of
  // blanks alone is refused as empty.
  const QString first = clipped(password);
  if (first != clipped(again)) {
    ui::message(QStringLiteral("1. ve 2. şifre birbirinden farklı ..düzeltiniz!"));
    return PasswordChange::stay;
  }
  if (first.isEmpty()) {
    ui::message(QStringLiteral("Yeni şifre boş olamaz ..düzeltiniz!"));
    return PasswordChange::stay;
  }
  db::Transaction tx(db, 1);
  int st = tx.status();
  schema::Usr row;
  // Only the key is filled in; it comes from the login state and not from the typed text.
  row.PKOD = state.program_number;
  row.AD = state.UAD;
  if (st == db::status::ok) st = db.get(row);
  if (st != db::status::ok) {
    ui::message(QStringLiteral("Kullanıcı kaydınız okunamadı.. ") + db::error_message(st));
    return PasswordChange::stay;
  }
  // Checked against the row just read in this transaction, so a password changed elsewhere since
  // the login is respected.
  if (!verify_password(row.PAS, clipped(old_password))) {
    ui::message(QStringLiteral("Eski şifre yanlış ..düzeltiniz!"));
    return PasswordChange::stay;
  }
  // A copy, because put needs the row as read beside the new one; PAS is the only field that
  // differs.
  schema::Usr changed = row;
  changed.PAS = hash_password(first);
  if (changed.PAS.isEmpty()) {
    ui::message(QStringLiteral("Şifre saklanamadı: şifreleme yapılamadı..."));
    return PasswordChange::stay;
  }
  st = db.put(row, changed);
  if (st == db::status::ok) st = tx.commit();
  if (st != db::status::ok) {
    ui::message(QStringLiteral("Şifre kayıt edilemedi.. ") + db::error_message(st));
    return PasswordChange::stay;
  }
  return PasswordChange::done;
}

// ================================================================ the screens

namespace {

// `max_length` limits the input and `chars` sets the visible width; without `chars` the width
// follows the length, at least 4 digits. With 32 and 16 the field takes 32 characters but shows
// about 16. A `max_length` of 0 leaves Qt's own limit.
QLineEdit* entry(QWidget* parent, const QString& use_label, int max_length, int chars = 0) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(use_label);
  if (max_length > 0) e->setMaxLength(max_length);
  QFontMetrics fm(e->font());
  e->setMinimumWidth(fm.horizontalAdvance(QLatin1Char('0')) * (chars > 0 ? chars : qMax(max_length, 4)) + 12);
  return e;
}

// Accepts up to `n` digits and no sign. An empty field is allowed, and the form reads it as 0.
QLineEdit* digits(QWidget* parent, const QString& use_label, int n) {
  auto* e = entry(parent, use_label, n, n + 1);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(n)), e));
  return e;
}

// Takes no typing and is skipped by the tab key, but the code can still set its text.
QLineEdit* shown_only(QLineEdit* e) {
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

// Form for one account: mode 2 changes the given row, another mode makes a new one. It keeps the
// row as read untouched beside the fields, since save_user needs it to find and compare the stored
// account. `written()` is meaningful only after the form was accepted.
class UserForm : public ui::Screen {
 public:
  UserForm(ScreenContext& ctx, int mode, const schema::Usr& row, QWidget* parent)
      : ui::Screen(QStringLiteral("PERSONEL KULLANICILARI ( user )"), parent), ctx_(ctx), mode_(mode), as_read_(row) {
    const CodeLists* lists = ctx.state.code_lists.get();
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    name_ = entry(this, QStringLiteral("AD"), 10);
    form->addRow(QStringLiteral("Adı"), name_);
    auto* sic_row = new QHBoxLayout;
    sic_ = digits(this, QStringLiteral("SIC_NUM"), 7);
    sic_row->addWidget(sic_);
    auto* find = make_button(QStringLiteral("BPERBUL"), QStringLiteral("..."));
    find->setToolTip(QStringLiteral("Personel Bul"));
    find->setEnabled(screen_exists(QStringLiteral("perbul")));
    sic_row->addWidget(find);
    sic_row->addStretch(1);
    form->addRow(QStringLiteral("Sicil No"), sic_row);
    auto* pas_row = new QHBoxLayout;
    password_ = entry(this, QStringLiteral("PAS"), 32, 16);
    password_->setEchoMode(QLineEdit::Password);
    pas_row->addWidget(password_);
    // Only a change can leave the password empty, so only then does the form say what an empty
    // field means.
    if (mode == 2) {
      auto* hint = new QLabel(row.PAS.isEmpty() ? QStringLiteral("Şifre verilmemiş.")
                                                : QStringLiteral("Boş bırakılırsa şifre değişmez."),
                              this);
      hint->setObjectName(QStringLiteral("PAS_NOT"));
      pas_row->addWidget(hint);
    }
    pas_row->addStretch(1);
    form->addRow(QStringLiteral("Şifre"), pas_row);
    pkod_ = shown_only(entry(this, QStringLiteral("PKOD"), 2, 3));
    form->addRow(QStringLiteral("Proje Kodu"), pkod_);
    tartar_ = shown_only(entry(this, QStringLiteral("TARTAR"), 10, 11));
    form->addRow(QStringLiteral("Şifre Tarihi"), tartar_);

    auto* unit_row = new QHBoxLayout;
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("BOLUM"));
    unit_->setMinimumContentsLength(50);
    ui::make_columned(unit_, {QStringLiteral("BİRİM ADİ"), QStringLiteral("ANA"), QStringLiteral("ALT"), QStringLiteral("ABD")});
    // Row 0 is the choice "no unit" with the codes 0 and 0; show_row counts on it being there and
    // searches from row 1.
    ui::add_columned_row(unit_, {QString(), QString(), QString(), QString()}, QVariantList{0, 0});
    if (lists)
      for (int i = 0; i < lists->IDAQUE2.size(); ++i) {
        const qint64 ana = qint64(lists->IDAQUE2.number(i, QStringLiteral("ANA_H")));
        const qint64 alt = qint64(lists->IDAQUE2.number(i, QStringLiteral("ALT_H")));
        const qint64 abd = qint64(lists->IDAQUE2.number(i, QStringLiteral("ABD_H")));
        // The pair kept as the item's data is what the selection copies into the ANA and ALT
        // fields; ABD is only displayed.
        ui::add_columned_row(unit_,
                         {lists->IDAQUE2.text(i, QStringLiteral("HIZ_ADI")), QString::number(ana), QString::number(alt),
                          QString::number(abd)},
                         QVariantList{ana, alt});
      }
    uana_ = shown_only(entry(this, QStringLiteral("UANA"), 3, 4));
    ualt_ = shown_only(entry(this, QStringLiteral("UALT"), 2, 3));
    unit_row->addWidget(unit_, 1);
    unit_row->addWidget(uana_);
    unit_row->addWidget(ualt_);
    form->addRow(QStringLiteral("Bölüm"), unit_row);

    level_ = new QComboBox(this);
    level_->setObjectName(QStringLiteral("ST"));
    ui::make_columned(level_, {QStringLiteral("KOD"), QStringLiteral("YETKİ DÜZEYİ")});
    if (lists)
      for (int i = 0; i < lists->USRSTQ.size(); ++i) {
        qint64 k = qint64(lists->USRSTQ.number(i, QStringLiteral("KOD2")));
        // The code is shown with two digits, 5 as "05", while the item's data keeps the number
        // that show_row looks up and accept_pressed saves.
        ui::add_columned_row(level_,
                         {QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')), lists->USRSTQ.text(i, QStringLiteral("MANA"))},
                         k);
      }
    level_->setModelColumn(1);  // the field shows the level's text
    form->addRow(QStringLiteral("Yetki Düzeyi"), level_);
    email_ = entry(this, QStringLiteral("EMAIL"), 50, 40);
    form->addRow(QStringLiteral("Email"), email_);
    full_name_ = entry(this, QStringLiteral("AD_SOY"), 30);
    form->addRow(QStringLiteral("Ad - Soyad"), full_name_);
    auto* cal_row = new QHBoxLayout;
    cal_ = entry(this, QStringLiteral("CAL_DUR"), 1, 2);
    cal_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[01]?")), cal_));
    cal_row->addWidget(cal_);
    cal_row->addWidget(new QLabel(QStringLiteral("( 1 : Çalışan   0: Ayrılan )"), this));
    cal_row->addStretch(1);
    form->addRow(QString(), cal_row);
    layout->addLayout(form);

    auto* ok = add_accept_row(layout);
    connect(ok, &QPushButton::clicked, this, &UserForm::accept_pressed);
    // A choice is copied into the two read-only fields, and saving reads those fields, not the
    // box. Connected before show_row runs, so that the first selection passes through here as
    // well.
    connect(unit_, &QComboBox::currentIndexChanged, this, [this](int i) {
      if (i < 0) return;
      QVariantList codes = unit_->itemData(i).toList();
      uana_->setText(QString::number(codes.value(0).toLongLong()));
      ualt_->setText(QString::number(codes.value(1).toLongLong()));
    });
    connect(find, &QPushButton::clicked, this, [this] {
      ScreenContext inner{ctx_.db, ctx_.state, this};
      open_screen(QStringLiteral("perbul"), inner);
    });
    show_row(mode == 2 ? row : new_row());
    (mode == 2 ? static_cast<QWidget*>(password_) : name_)->setFocus();
  }

  const schema::Usr& written() const { return written_; }

 private:
  // Starting values of a new account, used both to fill the form and to build the row on accept,
  // so the row the caller passes in for a new account has no influence.
  static schema::Usr new_row() {
    schema::Usr r;
    r.PKOD = 1;
    r.TARTAR = QDate::currentDate();
    r.CAL_DUR = QStringLiteral("1");
    return r;
  }

  void show_row(const schema::Usr& r) {
    name_->setText(r.AD);
    // Number 0 stands for none and is shown as an empty field, which reads back as 0.
    sic_->setText(r.SIC_NUM ? QString::number(r.SIC_NUM) : QString());
    pkod_->setText(QString::number(r.PKOD));
    tartar_->setText(text::day_month_year(r.TARTAR));
    // Set directly because the box sends no signal when its index stays the same, as with row 0,
    // which is already current.
    uana_->setText(QString::number(r.UANA));
    ualt_->setText(QString::number(r.UALT));
    int u = -1;
    // The first match wins, so among entries that share ANA and ALT and differ only in ABD the
    // topmost is chosen.
    for (int i = 1; i < unit_->count(); ++i) {
      QVariantList codes = unit_->itemData(i).toList();
      if (codes.value(0).toLongLong() == r.UANA && codes.value(1).toLongLong() == r.UALT) {
        u = i;
        break;
      }
    }
    if (u < 0 && r.UANA != 0) {
      // A unit the drop list does not hold (no longer active) is shown by its path.
      QString path = Lookups(ctx_.db, ctx_.state.code_lists.get()).unit_name_path(int(r.UANA), int(r.UALT), 0).path;
      auto* units = static_cast<QStandardItemModel*>(unit_->model());
      QList<QStandardItem*> items{new QStandardItem(path.left(50)), new QStandardItem(QString::number(r.UANA)),
                                  new QStandardItem(QString::number(r.UALT)), new QStandardItem(QStringLiteral("0"))};
      // Set on every column because the box reads an item's data from its model column; choosing
      // this row then yields the codes like any other row.
      for (auto* item : items) item->setData(QVariantList{r.UANA, r.UALT}, Qt::UserRole);
      units->insertRow(1, items);
      u = 1;
    }
    unit_->setCurrentIndex(u < 0 ? 0 : u);
    int l = level_->findData(r.ST);
    // A level missing from the drop list is added with its number as text, 7 as "07". Otherwise
    // the box would stand on another level, and saving an unrelated change would alter the
    // account's rights.
    if (l < 0) {
      ui::add_columned_row(level_, {QStringLiteral("%1").arg(r.ST, 2, 10, QLatin1Char('0')),
                                QStringLiteral("%1").arg(r.ST, 2, 10, QLatin1Char('0'))},
                       r.ST);
      l = level_->count() - 1;
    }
    level_->setCurrentIndex(l);
    email_->setText(r.EMAIL);
    full_name_->setText(r.AD_SOY);
    cal_->setText(r.CAL_DUR);
  }

  void accept_pressed() {
    // A change starts from the stored row, so fields without an input here keep their values.
    schema::Usr row = mode_ == 2 ? as_read_ : new_row();
    row.AD = name_->text();
    row.SIC_NUM = sic_->text().toLongLong();
    row.UANA = uana_->text().toLongLong();
    row.UALT = ualt_->text().toLongLong();
    row.ST = level_->currentIndex() >= 0 ? level_->currentData().toLongLong() : 0;
    row.EMAIL = email_->text();
    row.AD_SOY = full_name_->text();
    row.CAL_DUR = cal_->text();
    QString typed = password_->text();
    int st = save_user(ctx_.db, ctx_.state, mode_ == 2 ? &as_read_ : nullptr, row, typed, &written_);
    typed.fill(QLatin1Char(' '));
    // After a refusal or a failure the form stays open with what was typed; save_user has already
    // told the user why.
    if (st != db::status::ok) return;
    password_->clear();
    accept();
  }

  ScreenContext& ctx_;
  int mode_;
  schema::Usr as_read_;
  schema::Usr written_;
  QLineEdit *name_, *sic_, *password_, *pkod_, *tartar_, *uana_, *ualt_, *email_, *full_name_, *cal_;
  QComboBox *unit_, *level_;
};

// The account list with its buttons. A row's place on the screen changes with sorting, so each row
// is tied to its account by its row id, the index into `entries_`. A deleted account therefore
// leaves its entry behind in the vector, as erasing it would shift the ids after it.
class UserListScreen : public ui::Screen {
 public:
  UserListScreen(ScreenContext& ctx, QWidget* parent)
      : ui::Screen(QStringLiteral("KULLANICI  LİSTESİ ( user )"), parent), ctx_(ctx) {
    auto* layout = new QVBoxLayout(this);
    auto* middle = new QHBoxLayout;
    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("LST"));
    // The columns stand in the order of values_of; the sort keys 10 and 11 are the positions of
    // UANA and UALT there.
    list_->list()->set_columns({ui::column(QStringLiteral("AP"), 2),
                                ui::column(QStringLiteral("SİCİL"), 7, Qt::AlignRight, QStringLiteral("n7b")),
                                ui::column(QStringLiteral("AD"), 10),
                                ui::column(QStringLiteral("ŞİFRE"), 5),
                                ui::column(QStringLiteral("AD-SOYAD"), 24),
                                ui::column(QString(), 2, Qt::AlignRight),
                                ui::column(QStringLiteral("STATÜ"), 18),
                                ui::column(QString(), 2, Qt::AlignRight),
                                ui::column(QStringLiteral("PROJE"), 14),
                                ui::column(QStringLiteral("TARİH"), 10, Qt::AlignLeft, QStringLiteral("d06")),
                                // The unit codes sort together: main unit, then sub-unit.
                                ui::sorted_by(ui::column(QString(), 3, Qt::AlignRight), {10, 11}),
                                ui::sorted_by(ui::column(QString(), 3, Qt::AlignRight), {10, 11}),
                                ui::column(QStringLiteral("BOLUM"), 34),
                                ui::column(QStringLiteral("EMAİL"), 30)});
    // Marks accounts of people who have left, those with "0" in the first column, by colouring
    // that cell red.
    list_->list()->foreground = [this](int row, int column) {
      return column == 0 && list_->list()->row(row).value(0).toString() == QLatin1String("0") ? QColor(225, 0, 0)
                                                                                           : QColor();
    };
    middle->addWidget(list_, 1);
    auto* side = new QVBoxLayout;
    photo_ = make_photo(this);
    side->addWidget(photo_);
    side->addStretch(1);
    middle->addLayout(side);
    layout->addLayout(middle, 1);

    auto* rights = new QHBoxLayout;
    auto* vthak_button = make_button(QStringLiteral("BVTHAK"), QStringLiteral("Veri Tabanı Kullanıcı Hakları"));
    auto* prghak_button = make_button(QStringLiteral("BPRGHAK"), QStringLiteral("Program Kullanıcı Hakları"));
    auto* phak_button = make_button(QStringLiteral("BPHAK"), QStringLiteral("User Hakları"));
    auto* find = make_button(QStringLiteral("BPERBUL"), QStringLiteral("Personel Bul"));
    find->setEnabled(screen_exists(QStringLiteral("perbul")));
    for (auto* b : {vthak_button, prghak_button, phak_button, find}) rights->addWidget(b);
    rights->addStretch(1);
    layout->addLayout(rights);

    auto* buttons = new QHBoxLayout;
    add_ = make_button(QStringLiteral("BEKLE"), QStringLiteral("Ekle"));
    change_ = make_button(QStringLiteral("BDUZELT"), QStringLiteral("Düzelt"));
    delete_ = make_button(QStringLiteral("BSIL"), QStringLiteral("Sil"));
    refresh_ = make_button(QStringLiteral("BBUL"), QStringLiteral("0"));
    refresh_->setToolTip(QStringLiteral("Listeyi yeniden oku"));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    for (auto* b : {add_, change_, delete_}) {
      // Whoever may only look gets disabled buttons; the handlers test the right again before they
      // act.
      b->setEnabled(may_edit_users(ctx.state));
      buttons->addWidget(b);
    }
    buttons->addStretch(1);
    progress_bar_ = new QProgressBar(this);
    progress_bar_->setObjectName(QStringLiteral("PB"));
    progress_bar_->setTextVisible(false);
    progress_bar_->setMaximumWidth(160);
    buttons->addWidget(progress_bar_);
    buttons->addWidget(refresh_);
    buttons->addWidget(quit);
    layout->addLayout(buttons);

    connect(add_, &QPushButton::clicked, this, &UserListScreen::on_add);
    connect(change_, &QPushButton::clicked, this, &UserListScreen::on_change);
    connect(delete_, &QPushButton::clicked, this, &UserListScreen::on_delete);
    connect(refresh_, &QPushButton::clicked, this, &UserListScreen::reload);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &ui::ListBox::row_activated, this, [this](int) {
      // Activating a row works as Düzelt, so it must respect the button's state; otherwise it
      // would be a way around the disabled button.
      if (change_->isEnabled()) on_change();
    });
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int r) {
      if (const UserEntry* e = entry_at(r)) photo_->show_person(e->SIC_NUM);
    });
    connect(vthak_button, &QPushButton::clicked, this, [this] {
      ScreenContext inner{ctx_.db, ctx_.state, this};
      vthak(inner);
    });
    connect(prghak_button, &QPushButton::clicked, this, [this] {
      ScreenContext inner{ctx_.db, ctx_.state, this};
      prghak(inner);
    });
    connect(phak_button, &QPushButton::clicked, this, [this] {
      ScreenContext inner{ctx_.db, ctx_.state, this};
      const UserEntry* e = entry_at(list_->current_row());
      phak(inner, e ? e->AD : QString());
    });
    connect(find, &QPushButton::clicked, this, [this] {
      ScreenContext inner{ctx_.db, ctx_.state, this};
      open_screen(QStringLiteral("perbul"), inner);
    });
    resize(1200, 600);
    // Comes last because it uses the list, the progress bar and the count button, and filling the
    // list can already trigger the photo connection.
    reload();
  }

  // Replaces the entries and the rows together, which keeps ids and indexes in step. After a
  // failure the message is shown and the list holds what was read up to then. The button's caption
  // is the number of accounts.
  void reload() {
    int code = 0;
    entries_ = load_user_list(ctx_.db, ctx_.state.code_lists.get(), &code);
    if (code != db::status::ok) ui::message(db::error_message(code));
    ui::fill_list(list_, progress_bar_, entries_, [](const auto& e) { return values_of(e); });
    refresh_->setText(QString::number(entries_.size()));
  }

  ui::ListBox* list() const { return list_; }

 private:
  // The order is that of the columns set in the constructor; the red marking reads position 0, and
  // the sorting reads 10 and 11.
  static QVariantList values_of(const UserEntry& e) {
    return {e.CAL_DUR, e.SIC_NUM, e.AD, password_state(e.has_password), e.AD_SOY, e.ST, e.ST_ACI, e.PKOD,
            e.PKOD_ACI, e.TARTAR, e.UANA, e.UALT, e.BOL_ADI, e.EMAIL};
  }

  // Null without a valid row. The pointer goes into `entries_` and is no longer valid after an
  // account is added or the list is reloaded, so use it at once and do not keep it.
  const UserEntry* entry_at(int row) const {
    if (row < 0 || row >= list_->list()->size()) return nullptr;
    int id = list_->list()->row_id(row);
    return id >= 0 && id < int(entries_.size()) ? &entries_[size_t(id)] : nullptr;
  }

  // The account of the list row, read again; false without a row or when it is gone.
  bool read_chosen(int row, schema::Usr& r) {
    const UserEntry* e = entry_at(row);
    if (!e) return false;
    // Only the key comes from the list. The rest is read fresh, because the entry lacks the
    // password hash and may be out of date, while saving and deleting need the complete stored
    // row.
    r.PKOD = e->PKOD;
    r.AD = e->AD;
    return ctx_.db.get(r) == db::status::ok;
  }

  // The list entry of a written row, filled as the loading fills it.
  UserEntry entry_of(const schema::Usr& r) {
    auto one = load_users(ctx_.db, ctx_.state.code_lists.get(), &r.AD, nullptr);
    // An account that cannot be read back gives a blank entry rather than an error; the account
    // itself has been saved by then.
    return one.empty() ? UserEntry{} : one.front();
  }

  void on_add() {
    if (!may_edit_users(ctx_.state)) return;
    schema::Usr row;
    if (!user_form(ctx_, 1, row, this)) return;
    // Appended at the end, so its index is the next row id.
    entries_.push_back(entry_of(row));
    list_->list()->append_row(values_of(entries_.back()));
    // The new row is looked up by its id, since its place in a sorted list need not be the last.
    list_->select_row(list_->list()->row_of_id(int(entries_.size()) - 1));
    // Counts the list and not the vector, which still holds deleted accounts: 10 loaded, 1 deleted
    // and 1 added leave 11 entries but 10 rows.
    refresh_->setText(QString::number(list_->list()->size()));
  }

  void on_change() {
    if (!may_edit_users(ctx_.state)) return;
    const int row = list_->current_row();
    schema::Usr r;
    if (!read_chosen(row, r)) return;
    if (!user_form(ctx_, 2, r, this)) return;
    // The id is still valid here because read_chosen has accepted this row. The entry is replaced
    // in place, so the id stays the same even when the account was renamed.
    int id = list_->list()->row_id(row);
    entries_[size_t(id)] = entry_of(r);
    list_->list()->replace_row(row, values_of(entries_[size_t(id)]));
  }

  void on_delete() {
    if (!may_edit_users(ctx_.state)) return;
    const int row = list_->current_row();
    schema::Usr r;
    if (!read_chosen(row, r)) return;
    if (delete_user(ctx_.db, ctx_.state, r) != db::status::ok) return;
    // Only the visible row goes; its entry stays in `entries_` so that the other ids keep pointing
    // to their accounts.
    list_->list()->remove_row(row);
    refresh_->setText(QString::number(list_->list()->size()));
  }

  ScreenContext& ctx_;
  std::vector<UserEntry> entries_;
  ui::ListBox* list_;
  ui::PhotoControl* photo_;
  QProgressBar* progress_bar_;
  QPushButton *add_, *change_, *delete_, *refresh_;
};

// Asks for the login name as well as the old password. The name is not filled in, and
// change_own_password compares it with the logged-in user.
class PasswordScreen : public ui::Screen {
 public:
  PasswordScreen(ScreenContext& ctx, QWidget* parent)
      : ui::Screen(QStringLiteral("ŞİFRE DEĞİŞTİRME EKRANI"), parent), ctx_(ctx) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    name_ = entry(this, QStringLiteral("AD"), 10);
    old_ = entry(this, QStringLiteral("ESKI_PAS"), 32, 16);
    new_ = entry(this, QStringLiteral("PAS"), 32, 16);
    again_ = entry(this, QStringLiteral("PAS2"), 32, 16);
    for (auto* e : {old_, new_, again_}) e->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Kullanıcı Adı"), name_);
    form->addRow(QStringLiteral("Eski Şifre"), old_);
    form->addRow(QStringLiteral("Şifre"), new_);
    form->addRow(QStringLiteral("Şifre Tekrar"), again_);
    layout->addLayout(form);
    auto* ok = add_accept_row(layout, QStringLiteral("Kabul"), QStringLiteral("İptal"));
    connect(ok, &QPushButton::clicked, this, [this] {
      PasswordChange r =
          frame::change_own_password(ctx_.db, ctx_.state, name_->text(), old_->text(), new_->text(), again_->text());
      // The fields keep their text so the user can correct it; the message has already been shown.
      if (r == PasswordChange::stay) return;
      // Both remaining results close the screen, so the passwords are removed from the fields
      // first; only a stored change counts as accepted.
      for (auto* e : {old_, new_, again_}) e->clear();
      r == PasswordChange::done ? accept() : reject();
    });
    name_->setFocus();
  }

 private:
  ScreenContext& ctx_;
  QLineEdit *name_, *old_, *new_, *again_;
};

}  // namespace

// `row` is both input and output: the account to change in mode 2, and the stored row after
// success. On false it is left as it was.
bool user_form(ScreenContext& context, int mode, schema::Usr& row, QWidget* parent) {
  UserForm form(context, mode, row, parent);
  if (form.exec() != QDialog::Accepted) return false;
  row = form.written();
  return true;
}

void user(ScreenContext& context, const QString&) {
  // Tested before the screen is built, because its constructor already reads all accounts.
  if (!may_open_user_list(context.state)) return;
  UserListScreen screen(context, context.parent);
  screen.exec();
}

// Needs no level check, since the change can affect only the account of the logged-in user.
void change_own_password(ScreenContext& context) {
  PasswordScreen screen(context, context.parent);
  screen.exec();
}

}  // namespace frame
