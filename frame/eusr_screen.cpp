/*
 * Lists the accounts of the eusr table with the person and post behind them, and lets an operator
 * add, change, delete and complete them. The reading functions return EusrEntry vectors;
 * AccountScreen keeps the latest one and ties its list rows to it through row ids that are indexes
 * into the vector. AccountForm edits one account and writes through the screen's Register, while
 * store_proposal(), reset_password() and copy_email_from_identity() write to the database directly
 * and then bring the entries up to date. eusr() and meusrst() open the same screen, and a salary
 * flag chooses its columns, fields and buttons.
 */
#include "frame/eusr_screen.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <map>
#include <optional>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/popup_menu.h"
#include "frame/screen_registry.h"
#include "frame/user_admin.h"
#include "platform/ui/columned_drop.h"
#include "platform/ui/list_box.h"
#include "platform/ui/progress.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"

namespace frame {

namespace {
// Result of an action stopped by a right or a missing identity number before anything is written.
// AccountForm compares the result of save_account() with it as well, to keep the form open.
constexpr int refused = -1;

// One account with what the lists show of its person, fetched together.
const char* const account_select =
    "SELECT e.SIC_NUM, e.AD, CASE WHEN e.PAS IS NULL OR e.PAS = '' THEN 0 ELSE 1 END, e.EMAIL, e.TC_NUM, e.STATU, "
    "e.DON_NUM, e.DEF_NUM, e.BIRIM, e.KAY_TAR, p.SIC_NUM, p.PER_ADI, p.SOY_ADI, a.SIC_NUM, a.KAD_ANA, a.KAD_ALT, "
    "a.KAD_ABD, COALESCE(a.GOR_UNV, t.GOR_UNV), t.SIC_NUM, p.TC_NUM FROM eusr e "
    "LEFT JOIN pnk p ON p.SIC_NUM = e.SIC_NUM LEFT JOIN fpkad a ON a.SIC_NUM = e.SIC_NUM "
    "LEFT JOIN fterk t ON t.SIC_NUM = e.SIC_NUM";

// Counts NULL, an empty text and blanks alike as no address. It names the column through the alias
// e, so a query using it must call the account table e.
const char* const empty_email = "(e.EMAIL IS NULL OR TRIM(e.EMAIL) = '')";

QString fit(const QString& s, int width) { return clipped(s.left(width)); }

// Reads the columns of account_select by position, so a column added or moved there has to be
// followed here. Position 19, the number from the person's record, is left to read_accounts().
EusrEntry account_entry(const QVariantList& c, Lookups& names) {
  EusrEntry e;
  e.SIC_NUM = c.value(0).toLongLong();
  e.AD = c.value(1).toString();
  e.has_password = c.value(2).toInt() == 1;
  e.EMAIL = c.value(3).toString();
  e.TC_NUM = c.value(4).toString();
  e.STATU = c.value(5).toLongLong();
  e.DON_NUM = c.value(6).toDouble();
  e.DEF_NUM = c.value(7).toDouble();
  e.BIRIM = c.value(8).toLongLong();
  e.KAY_TAR = db::to_date(c.value(9));
  e.AD_SOY = person_name(!c.value(10).isNull(), c.value(11).toString(), c.value(12).toString());
  // The LEFT JOIN gives NULL here when the person has no fpkad row. Such an entry gets the "X"
  // mark and no unit.
  bool active = !c.value(13).isNull();
  // An fterk row is enough for a title: the query takes GOR_UNV from fpkad and falls back to
  // fterk. With neither row the title column shows "---".
  bool has_cadre = active || !c.value(18).isNull();
  e.CAL = active ? QString() : QStringLiteral("X");
  e.UNV_ADI = has_cadre ? fit(names.title_name(c.value(17).toInt()), 30) : QStringLiteral("---");
  if (active) e.HIZ_ADI = fit(names.unit_name_path(c.value(14).toInt(), c.value(15).toInt(), c.value(16).toInt()).path, 30);
  e.STACI = fit(names.code_text(1, 21, int(e.STATU)), 20);
  e.stored = true;
  return e;
}

// The tail is the WHERE and ORDER BY text put straight after account_select, so its conditions can
// use the aliases e, p, a and t. Rows read are returned whatever the final status, so a caller has
// to look at code to tell an empty result from a failed read.
std::vector<EusrEntry> read_accounts(db::Database& db, const CodeLists* lists, const QString& tail,
                                     const db::Binds& binds, int* code, bool identity_number = false) {
  Lookups names(db, lists);
  std::vector<EusrEntry> out;
  db::Cursor c = db.query(QString::fromLatin1(account_select) + tail, binds);
  int st = 0;
  for (const QVariantList& r : read_all(c, &st)) {
    out.push_back(account_entry(r, names));
    // Shows the number of the person's record in place of the account's own, for the list of
    // accounts where the two differ.
    if (identity_number) out.back().TC_NUM = r.value(19).toString();
  }
  if (code) *code = st;
  return out;
}

QString tc_refusal() { return QStringLiteral("TC kimlik numarası olmayan kişiye şifre verilemez.."); }
}  // namespace

// The first six characters after trimming: "12345678901" gives "123456". A blank number gives an
// empty text, which store_proposal() and reset_password() refuse. The SQL of
// list_changed_passwords() repeats this rule, so the two must change together.
QString initial_password(const QString& tc_num) { return tc_num.trimmed().left(6); }

// Joins the conditions that apply with AND; with none set the tail has no WHERE and all accounts
// are returned. The name prefix wins over the number: when both are filled in, the number is not
// used.
std::vector<EusrEntry> find_accounts(db::Database& db, const CodeLists* lists, const AccountSearch& search, int* code) {
  QStringList where;
  db::Binds binds;
  if (!clipped(search.name_prefix).isEmpty()) {
    where << QStringLiteral("e.AD LIKE :ad ESCAPE '!'");
    binds.emplace_back(QStringLiteral(":ad"), like_pattern(clipped(search.name_prefix), true));
  } else if (search.sic_num != 0) {
    where << QStringLiteral("e.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), search.sic_num);
  }
  if (search.email == EmailFilter::with) where << QStringLiteral("NOT ") + QString::fromLatin1(empty_email);
  if (search.email == EmailFilter::without) where << QString::fromLatin1(empty_email);
  // Working means having an fpkad row. The test is on the joined key, so it needs the LEFT JOIN of
  // account_select; a filter value other than these two adds no condition.
  if (search.staff == StaffFilter::working) where << QStringLiteral("a.SIC_NUM IS NOT NULL");
  if (search.staff == StaffFilter::not_working) where << QStringLiteral("a.SIC_NUM IS NULL");
  QString tail = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
  return read_accounts(db, lists, tail + QStringLiteral(" ORDER BY e.SIC_NUM"), binds, code);
}

// Starts from fpkad, so people without a row there do not appear even if they lack an account. The
// number comes from the fpkad row, and store_proposal() later builds the account and its password
// from it. AD stays blank because no account exists yet.
std::vector<EusrEntry> find_staff_without_account(db::Database& db, const CodeLists* lists, int* code) {
  Lookups names(db, lists);
  std::vector<EusrEntry> out;
  db::Cursor c = db.query(QStringLiteral(
      "SELECT a.SIC_NUM, a.TC_NUM, p.SIC_NUM, p.PER_ADI, p.SOY_ADI, a.KAD_ANA, a.KAD_ALT, a.KAD_ABD, a.GOR_UNV "
      "FROM fpkad a LEFT JOIN pnk p ON p.SIC_NUM = a.SIC_NUM "
      "WHERE NOT EXISTS (SELECT 1 FROM eusr e WHERE e.SIC_NUM = a.SIC_NUM) ORDER BY a.SIC_NUM"));
  int st = 0;
  for (const QVariantList& r : read_all(c, &st)) {
    EusrEntry e;
    e.SIC_NUM = r.value(0).toLongLong();
    e.TC_NUM = r.value(1).toString();
    e.AD_SOY = person_name(!r.value(2).isNull(), r.value(3).toString(), r.value(4).toString());
    e.HIZ_ADI = fit(names.unit_name_path(r.value(5).toInt(), r.value(6).toInt(), r.value(7).toInt()).path, 30);
    e.UNV_ADI = fit(names.title_name(r.value(8).toInt()), 30);
    out.push_back(std::move(e));
  }
  if (code) *code = st;
  return out;
}

// Compares trimmed texts with NULL as blank, so "123 " and "123" agree, while a number on one side
// and none on the other is a mismatch. Accounts without a person record are left out, as there is
// nothing to compare with.
std::vector<EusrEntry> list_identity_mismatches(db::Database& db, const CodeLists* lists, int* code) {
  return read_accounts(db, lists,
                       QStringLiteral(" WHERE p.SIC_NUM IS NOT NULL AND TRIM(COALESCE(e.TC_NUM, '')) <> "
                                      "TRIM(COALESCE(p.TC_NUM, '')) ORDER BY e.SIC_NUM"),
                       {}, code, true);
}

// Lists accounts whose password is not the one initial_password() would give. An account with a
// number but no password is listed; one with neither is not, because both sides are then empty.
std::vector<EusrEntry> list_changed_passwords(db::Database& db, const CodeLists* lists, int* code) {
  // Compared in the database: the passwords never come into the program for this.
  return read_accounts(db, lists,
                       QStringLiteral(" WHERE COALESCE(e.PAS, '') <> SUBSTR(TRIM(COALESCE(e.TC_NUM, '')), 1, 6) "
                                      "ORDER BY e.SIC_NUM"),
                       {}, code);
}

// Leaves the staff and e-mail filters of AccountSearch at their defaults, as the salary screen has
// no buttons for them.
std::vector<EusrEntry> find_salary_accounts(db::Database& db, const CodeLists* lists, qint64 sic_num,
                                            const QString& name_prefix, int* code) {
  AccountSearch s;
  s.sic_num = sic_num;
  s.name_prefix = name_prefix;
  return find_accounts(db, lists, s, code);
}

std::vector<EusrEntry> find_staff_without_salary_account(db::Database& db, const CodeLists* lists, int* code) {
  return find_staff_without_account(db, lists, code);
}

int store_proposal(db::Database& db, const LoginState& op, EusrEntry& entry) {
  if (!check_add_right(op, eusr_rights_group)) return refused;
  schema::Eusr row;
  row.SIC_NUM = entry.SIC_NUM;
  row.TC_NUM = entry.TC_NUM;
  row.AD = QStringLiteral("--------");
  row.PAS = initial_password(entry.TC_NUM);
  if (row.PAS.isEmpty()) {
    ui::message(tc_refusal());
    return refused;
  }
  db::Transaction tx(db, 1);
  int st = tx.status();
  // The status is carried from step to step: the insert needs an open transaction and the commit
  // needs a successful insert. The first failure is the one shown and returned.
  if (st == db::status::ok) st = db.add(row);
  if (st == db::status::ok) st = tx.commit();
  if (st != db::status::ok) {
    ui::message(QString::number(st) + QStringLiteral(" Kayıt Yapılamadı.."));
    return st;
  }
  entry.AD = row.AD;
  entry.has_password = true;
  entry.stored = true;
  return st;
}

// Sets the password back to the one derived from the entry's identity number. The account is read
// inside the transaction and put() gets both that row and a copy differing in PAS, so the other
// columns keep what the database holds, not what the list was showing.
int reset_password(db::Database& db, const LoginState& op, EusrEntry& entry) {
  if (!check_change_right(op, eusr_rights_group)) return refused;
  const QString password = initial_password(entry.TC_NUM);
  if (password.isEmpty()) {
    ui::message(tc_refusal());
    return refused;
  }
  db::Transaction tx(db, 1);
  int st = tx.status();
  schema::Eusr row;
  row.SIC_NUM = entry.SIC_NUM;
  if (st == db::status::ok) st = db.get(row);
  if (st == db::status::ok) {
    schema::Eusr changed = row;
    changed.PAS = password;
    st = db.put(row, changed);
  }
  if (st == db::status::ok) st = tx.commit();
  if (st != db::status::ok) {
    ui::message(db::error_message(st));
    return st;
  }
  entry.has_password = true;
  return st;
}

// Works on the entries shown in the list, not on the whole table. Returns the number of accounts
// completed, 0 for an empty list, or refused; AccountScreen redraws its rows only when the result
// is above 0.
int copy_email_from_identity(db::Database& db, const LoginState& op, std::vector<EusrEntry>& entries) {
  if (!check_change_right(op, eusr_rights_group)) return refused;
  if (entries.empty()) {
    ui::message(QStringLiteral("Liste boş iken bu işlem yapılmaz..."));
    return 0;
  }
  // The identity addresses of every account without one, in one query.
  struct Identity {
    bool found = false;
    QString address;
  };
  // Keyed by registry number and filled from the accounts that have no address in the database
  // now. An entry may be older than that, so its own blank EMAIL is not enough to decide on a
  // write.
  std::map<qint64, Identity> identity;
  db::Cursor c = db.query(QStringLiteral("SELECT e.SIC_NUM, p.SIC_NUM, p.INT_ADR FROM eusr e "
                                         "LEFT JOIN pnk p ON p.SIC_NUM = e.SIC_NUM WHERE ") +
                          QString::fromLatin1(empty_email));
  while (c.next() == db::status::ok)
    identity[c.value(0).toLongLong()] = {!c.value(1).isNull(), clipped(c.value(2).toString())};
  int count = 0;
  for (EusrEntry& e : entries) {
    if (!clipped(e.EMAIL).isEmpty()) continue;
    auto it = identity.find(e.SIC_NUM);
    if (it == identity.end()) continue;  // no account, or it has an address by now
    // A missing person record is reported by number, whereas a record with no address is passed
    // over silently. Neither stops the loop.
    if (!it->second.found) {
      ui::message(QString::number(e.SIC_NUM) + QStringLiteral(" nolu personelin kimlik kaydı bulunamadı.."));
      continue;
    }
    if (it->second.address.isEmpty()) continue;
    schema::Eusr row;
    row.SIC_NUM = e.SIC_NUM;
    // The full row is read again because put() needs the stored state beside the changed one, and
    // an EusrEntry does not carry all of it, the password for one.
    if (db.get(row) != db::status::ok) continue;
    schema::Eusr changed = row;
    // Cut to 49 characters, the same limit as the EMAIL field of AccountForm.
    changed.EMAIL = it->second.address.left(49);
    if (db.put(row, changed) != db::status::ok) {
      ui::message(QString::number(e.SIC_NUM) + QStringLiteral(" nolu personelin internet adresi PUT(eusr) yapılamadı.."));
      continue;
    }
    // The list entry takes the shortened address, so it shows what was stored.
    e.EMAIL = changed.EMAIL;
    ++count;
  }
  ui::message(QStringLiteral("İnternet adresi tamamlanan kişi sayısı...") + QString::number(count));
  return count;
}

// Describes the eusr table for the Register that adds, changes and removes accounts. The salary
// variant differs in the title and in accepting a registry number of 0.
RegisterDecl eusr_register_decl(bool salary) {
  RegisterDecl s;
  s.add_right_at_button = s.change_right_at_button = false;  // the form alone tests the rights
  s.table = &schema::Eusr::def();
  s.title = salary ? QStringLiteral("İNTERNET KULLANICILARI (meusrst2) ") : QStringLiteral("İNTERNET KULLANICILARI ");
  s.rights_group = eusr_rights_group;
  s.stamp = false;  // KAY_TAR belongs to the portal
  // Returns an empty text to accept the row, else the message. The tests are for new accounts
  // only; a change passes at once, since save_account() has already put the old password back
  // where none was typed.
  s.validate = [salary](db::Database&, const db::Record& row, bool adding) -> QString {
    if (!adding) return {};
    if (!salary && row.value(QStringLiteral("SIC_NUM")).toLongLong() == 0)
      return QStringLiteral("Sicil numarası sıfır olamaz..");
    if (clipped(row.value(QStringLiteral("PAS")).toString()).isEmpty())
      return QStringLiteral("Şifre boş olamaz; şifre yazın ya da kayıttan sonra F6 ile TC numarasından verin..");
    return {};
  };
  return s;
}

// A null as_read means a new account. On a change an empty new_password keeps the stored one: with
// "abc" stored and nothing typed the row goes out with "abc". On an add the empty password stays
// in the row and is refused by the validation in eusr_register_decl().
int save_account(Register& logic, const schema::Eusr* as_read, schema::Eusr row, const QString& new_password) {
  row.PAS = new_password.isEmpty() && as_read ? as_read->PAS : new_password;
  db::Record r = row.record();
  return as_read ? logic.change(as_read->record(), r) : logic.add(r);
}

// ================================================================ the screens

namespace {

// Makes an edit field named after its column and sized for its length. The digit pattern also
// matches an empty text, so a number field can be cleared; for length 7 it is \d{0,7}.
QLineEdit* entry_field(QWidget* parent, const QString& use_label, int max_length, bool digits_only = false) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(use_label);
  e->setMaxLength(max_length);
  if (digits_only)
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(max_length)), e));
  QFontMetrics fm(e->font());
  e->setMinimumWidth(fm.horizontalAdvance(QLatin1Char('0')) * (max_length + 1) + 12);
  e->setMaximumWidth(fm.horizontalAdvance(QLatin1Char('0')) * (max_length + 4) + 24);
  return e;
}

// The form for one account. With as_read it changes that account, and without it adds a new one.
// The row is written when the accept button is pressed, and written() is meaningful only after the
// dialog was accepted.
class AccountForm : public ui::Screen {
 public:
  AccountForm(ScreenContext& ctx, Register& logic, const schema::Eusr* as_read, bool salary, QWidget* parent)
      : ui::Screen(logic.decl().title.trimmed(), parent), ctx_(ctx), logic_(logic) {
    // Copied, so the form holds its own version of the row as it stood before editing, which the
    // Register gets beside the new one.
    if (as_read) as_read_ = *as_read;
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto* sic_row = new QHBoxLayout;
    sic_ = entry_field(this, QStringLiteral("SIC_NUM"), 7, true);
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("AD_SOY"));
    sic_row->addWidget(sic_);
    sic_row->addWidget(name_, 1);
    form->addRow(QStringLiteral("Sicil No ............."), sic_row);
    ad_ = entry_field(this, QStringLiteral("AD"), 8);
    form->addRow(QStringLiteral("Kullanıcı Adı ..."), ad_);
    tc_ = entry_field(this, QStringLiteral("TC_NUM"), 11, true);
    form->addRow(salary ? QStringLiteral("TC Num .........................") : QStringLiteral("TC No ...................."),
                 tc_);
    auto* pas_row = new QHBoxLayout;
    // The field starts empty even when a password is stored; the label beside it only says whether
    // there is one.
    pas_ = entry_field(this, QStringLiteral("PAS"), 8);
    pas_->setEchoMode(QLineEdit::Password);
    pas_row->addWidget(pas_);
    if (as_read) {
      auto* hint = new QLabel(as_read->PAS.isEmpty() ? QStringLiteral("Şifre verilmemiş.")
                                                     : QStringLiteral("Şifre var; boş bırakılırsa değişmez."),
                              this);
      hint->setObjectName(QStringLiteral("PAS_NOT"));
      pas_row->addWidget(hint);
    }
    pas_row->addStretch(1);
    form->addRow(QStringLiteral("Şifre ................."), pas_row);
    statu_ = entry_field(this, QStringLiteral("STATU"), 3, true);
    // The salary form offers the status as a list and has no e-mail field, so email_ stays null
    // there; in the other form status_list_ stays null. Code using either pointer has to test it.
    if (salary) {
      auto* st_row = new QHBoxLayout;
      status_list_ = new QComboBox(this);
      status_list_->setObjectName(QStringLiteral("STATU_LISTE"));
      ui::make_columned(status_list_, {QStringLiteral("MAAŞ STATÜSÜ"), QStringLiteral("KOD")});
      // The blank row carries code 0, so a status can be taken away again. It is also the only row
      // when the login lists are not loaded.
      ui::add_columned_row(status_list_, {QString(), QString()}, qint64(0));
      if (const CodeLists* lists = ctx.state.code_lists.get()) {
        const CodeList& q = lists->qq(21);
        // Entries with code 0 are left out, as the blank row already stands for 0.
        for (int i = 0; i < q.size(); ++i)
          if (const qint64 code = qint64(q.number(i, QStringLiteral("KOD"))); code != 0)
            ui::add_columned_row(status_list_, {q.text(i, QStringLiteral("MANA")), QString::number(code)}, code);
      }
      statu_->setReadOnly(true);
      st_row->addWidget(status_list_, 1);
      st_row->addWidget(statu_);
      form->addRow(QStringLiteral("Maaş Statu ................"), st_row);
      // Copies the chosen code into statu_, because accept_pressed() reads the status from that
      // field and not from the list.
      connect(status_list_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) statu_->setText(QString::number(status_list_->itemData(i).toLongLong()));
      });
    } else {
      form->addRow(QStringLiteral("Statü ....................."), statu_);
      email_ = entry_field(this, QStringLiteral("EMAIL"), 49);
      form->addRow(QStringLiteral("Email ......................."), email_);
    }
    layout->addLayout(form);
    auto* ok = add_accept_row(layout, QStringLiteral("Kabul"), QStringLiteral("Çıkış"), QStringLiteral("BCIKIS"));
    connect(ok, &QPushButton::clicked, this, &AccountForm::accept_pressed);
    connect(sic_, &QLineEdit::editingFinished, this, &AccountForm::show_name);

    if (as_read) {
      sic_->setText(QString::number(as_read->SIC_NUM));
      // The registry number is the key by which the account was read, so a change must not alter
      // it.
      sic_->setReadOnly(true);
      ad_->setText(as_read->AD);
      tc_->setText(as_read->TC_NUM);
      // A status of 0 is shown as an empty field, and an empty field is read back as 0.
      statu_->setText(as_read->STATU ? QString::number(as_read->STATU) : QString());
      if (status_list_) {
        // A stored code that the list does not offer gives -1 and selects nothing. The code then
        // remains in statu_ from the line above and is saved unchanged.
        int i = status_list_->findData(as_read->STATU);
        if (i >= 0) status_list_->setCurrentIndex(i);
      }
      if (email_) email_->setText(as_read->EMAIL);
      show_name();
      ad_->setFocus();
    } else {
      sic_->setFocus();
    }
  }

  const schema::Eusr& written() const { return written_; }

 private:
  // Looks the name up by the number now in the field; an empty field or 0 clears the label without
  // a lookup.
  void show_name() {
    qint64 sic = sic_->text().toLongLong();
    name_->setText(sic ? Lookups(ctx_.db, ctx_.state.code_lists.get()).person_full_name(sic) : QString());
  }

  void accept_pressed() {
    // Starts from the row as read, so columns without a field in the form keep their values, such
    // as EMAIL in the salary form.
    schema::Eusr row = as_read_ ? *as_read_ : schema::Eusr{};
    row.SIC_NUM = sic_->text().toLongLong();
    row.AD = ad_->text();
    row.TC_NUM = tc_->text();
    row.STATU = statu_->text().toLongLong();
    if (email_) row.EMAIL = email_->text();
    int st = save_account(logic_, as_read_ ? &*as_read_ : nullptr, row, pas_->text());
    // A refused write leaves the form open with the typed values, so the user can correct them and
    // press the button again. Any other outcome closes it.
    if (st == refused) return;
    pas_->clear();
    if (st != db::status::ok) {
      reject();  // the failure was shown; the list stays as it was
      return;
    }
    written_ = row;
    written_.PAS.clear();  // the form keeps no password
    accept();
  }

  ScreenContext& ctx_;
  Register& logic_;
  std::optional<schema::Eusr> as_read_;
  schema::Eusr written_;
  QLineEdit *sic_, *ad_, *tc_, *pas_, *statu_;
  QLineEdit* email_ = nullptr;
  QComboBox* status_list_ = nullptr;
  QLabel* name_;
};

// The id given here is what checkedId() of the group returns, so it has to agree with the code
// that reads the group.
QRadioButton* option(QWidget* parent, QButtonGroup* group, const QString& use_label, const QString& text, int id) {
  auto* r = new QRadioButton(text, parent);
  r->setObjectName(use_label);
  group->addButton(r, id);
  return r;
}

// The account list with its search fields and actions. A list row finds its entry in entries_
// through its row id and not its position, so positions may change as long as no entry is moved or
// erased. The salary variant has fewer columns and neither the filter groups nor the bulk actions.
class AccountScreen : public ui::Screen {
 public:
  AccountScreen(ScreenContext& ctx, bool salary, QWidget* parent)
      : ui::Screen(salary ? QStringLiteral("MAAŞ İNTERNET ERİŞİMLİ KULLANICILAR ( 147 - meusrst )")
                          : QStringLiteral("İNTERNET ERİŞİMLİ KULLANICILAR ( 222 - eusr )"),
                   parent),
        ctx_(ctx),
        salary_(salary),
        decl_(eusr_register_decl(salary)),
        logic_(decl_, ctx.db, ctx.state) {
    auto* layout = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Sicil No ............."), this));
    sic_ = entry_field(this, QStringLiteral("SIC_NUM"), 7, true);
    search->addWidget(sic_);
    if (salary && ctx.state.code_lists) {
      // The staff list beside the number: choosing a person puts the number in.
      auto* staff = new QComboBox(this);
      staff->setObjectName(QStringLiteral("SIC_LISTE"));
      staff->setMinimumContentsLength(30);
      staff->addItem(QString(), qint64(0));
      const CodeList& q = ctx.state.code_lists->ADSOYQUE;
      for (int i = 0; i < q.size(); ++i) {
        const qint64 sic = qint64(q.number(i, QStringLiteral("SIC_NUM")));
        // Entries numbered 0 are skipped, which covers the blank first entry of the staff list;
        // the combo box has its own blank row.
        if (sic != 0) staff->addItem(QString::number(sic) + QStringLiteral("  ") + q.text(i, QStringLiteral("ADSOY")), sic);
      }
      // activated is sent for a choice made by the user, even when the same person is chosen
      // again, so a number typed over in the meantime is put back.
      connect(staff, &QComboBox::activated, this, [this, staff](int i) {
        const qint64 sic = staff->itemData(i).toLongLong();
        sic_->setText(sic == 0 ? QString() : QString::number(sic));
      });
      search->addWidget(staff);
    }
    search->addWidget(new QLabel(QStringLiteral("Kullanıcı Adı ..."), this));
    ad_ = entry_field(this, QStringLiteral("AD"), 8);
    search->addWidget(ad_);
    auto* sc = new QButtonGroup(this);
    // The first option has no text and means the normal search by number or name; the second makes
    // search() list people without an account.
    search->addWidget(option(this, sc, QStringLiteral("SC1"), QString(), 1));
    search->addWidget(option(this, sc, QStringLiteral("SC2"), QStringLiteral(" İnternet Erişimi Olmayanları Bul"), 2));
    sc->button(1)->setChecked(true);
    sc_ = sc;
    // In the salary variant the button shows the number of listed rows in place of a caption,
    // starting from 0; show_count() keeps it current.
    find_ = make_button(QStringLiteral("BBUL"), salary ? QStringLiteral("0") : QStringLiteral("Bul"));
    search->addWidget(find_);
    search->addStretch(1);
    layout->addLayout(search);

    auto* middle = new QHBoxLayout;
    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("LST"));
    // The columns must stand in the same order as the values from values_of(), which has a
    // matching branch for each variant.
    if (salary) {
      list_->list()->set_columns({ui::column(QStringLiteral("SICIL"), 7, Qt::AlignRight, QStringLiteral("n7b")),
                                  ui::column(QStringLiteral("TC NUM"), 11),
                                  ui::column(QStringLiteral("KUL. ADI"), 9),
                                  ui::column(QStringLiteral("ŞİFRE"), 5),
                                  ui::column(QStringLiteral("ADI - SOYADI"), 28),
                                  ui::column(QStringLiteral("ST"), 3, Qt::AlignRight, QStringLiteral("n3b"))});
    } else {
      list_->list()->set_columns({ui::column(QStringLiteral("SICIL"), 7, Qt::AlignRight, QStringLiteral("n7b")),
                                  ui::column(QString(), 2),
                                  ui::column(QStringLiteral("TC NUM"), 11),
                                  ui::column(QStringLiteral("KULLANICI ADI"), 13),
                                  ui::column(QStringLiteral("ŞİFRE"), 5),
                                  ui::column(QStringLiteral("UNVAN ADI"), 18),
                                  ui::column(QStringLiteral("ADI - SOYADI"), 22),
                                  ui::column(QStringLiteral("BİRİMİ"), 24),
                                  ui::column(QStringLiteral("EMAİL"), 26),
                                  ui::column(QStringLiteral("ST"), 3, Qt::AlignRight, QStringLiteral("n3b")),
                                  ui::column(QStringLiteral("DON_NUM"), 7, Qt::AlignRight, QStringLiteral("n7b"))});
      list_->list()->foreground = [](int, int column) { return column == 1 ? QColor(Qt::white) : QColor(); };
      // Column 1 holds the "X" of a person without an fpkad row and is painted red. Its text is
      // white in all rows, and cells outside that case get an invalid QColor.
      list_->list()->background = [this](int row, int column) {
        return column == 1 && list_->list()->row(row).value(1).toString() == QLatin1String("X") ? QColor(200, 0, 0)
                                                                                             : QColor();
      };
    }
    middle->addWidget(list_, 1);
    auto* side = new QVBoxLayout;
    photo_ = make_photo(this);
    side->addWidget(photo_);
    auto* count_row = new QHBoxLayout;
    count_row->addWidget(new QLabel(QStringLiteral("Kişi :"), this));
    count_ = new QLabel(QStringLiteral("0"), this);
    count_->setObjectName(QStringLiteral("KISI"));
    count_row->addWidget(count_, 1);
    side->addLayout(count_row);
    progress_bar_ = new QProgressBar(this);
    progress_bar_->setObjectName(QStringLiteral("PB"));
    progress_bar_->setTextVisible(false);
    progress_bar_->setMaximumWidth(120);
    side->addWidget(progress_bar_);
    side->addStretch(1);
    middle->addLayout(side);
    layout->addLayout(middle, 1);

    // These widgets are not made in the salary variant, so prs_ and eml_ stay null there and
    // search() must not read them.
    if (!salary) {
      auto* jobs = new QHBoxLayout;
      auto* emails = make_button(QStringLiteral("BEMYOK"), QStringLiteral("Emaili olmayanları pnk dan emailini al ve kaydet ..."));
      auto* fq4 = make_button(QStringLiteral("BFQ4"), QStringLiteral("FQ4  yap"));
      auto* tcc = make_button(QStringLiteral("BTCC"),
                              QStringLiteral("TC num ve Şifresi Farklı olanı bul ( F6 TC numarasından şifre ata )"));
      auto* f6 = make_button(QStringLiteral("BF6YAP"), QStringLiteral("F6 yap"));
      for (auto* b : {emails, fq4, tcc, f6}) jobs->addWidget(b);
      jobs->addStretch(1);
      layout->addLayout(jobs);
      auto* store_row = new QHBoxLayout;
      auto* store = make_button(QStringLiteral("BKAYDET"), QStringLiteral("Sicil No, TC num ve Şifreyi Kaydet ( F5 )"));
      store_row->addWidget(store);
      auto* staff = new QGroupBox(QStringLiteral("Personel"), this);
      staff->setObjectName(QStringLiteral("PRS"));
      auto* staff_layout = new QHBoxLayout(staff);
      prs_ = new QButtonGroup(this);
      staff_layout->addWidget(option(staff, prs_, QStringLiteral("PRS1"), QStringLiteral("Çalışan"), 1));
      staff_layout->addWidget(option(staff, prs_, QStringLiteral("PRS2"), QStringLiteral("Çalışmayan"), 2));
      staff_layout->addWidget(option(staff, prs_, QStringLiteral("PRS3"), QStringLiteral("Tümü"), 3));
      // Starts with no restriction: id 3 is passed on as a StaffFilter that matches neither of the
      // two conditions in find_accounts(). The e-mail group works the same way.
      prs_->button(3)->setChecked(true);
      auto* mail = new QGroupBox(QStringLiteral("Email Adresi"), this);
      mail->setObjectName(QStringLiteral("EML"));
      auto* mail_layout = new QHBoxLayout(mail);
      eml_ = new QButtonGroup(this);
      mail_layout->addWidget(option(mail, eml_, QStringLiteral("EML1"), QStringLiteral("Olan"), 1));
      mail_layout->addWidget(option(mail, eml_, QStringLiteral("EML2"), QStringLiteral("Olmayan"), 2));
      mail_layout->addWidget(option(mail, eml_, QStringLiteral("EML3"), QStringLiteral("Tümü"), 3));
      eml_->button(3)->setChecked(true);
      store_row->addWidget(staff);
      store_row->addWidget(mail);
      store_row->addWidget(new QLabel(QStringLiteral("Ayrılmış olan personeli gösterir.."), this));
      store_row->addStretch(1);
      layout->addLayout(store_row);
      connect(emails, &QPushButton::clicked, this, &AccountScreen::copy_emails);
      connect(fq4, &QPushButton::clicked, this, [this] {
        int code = 0;
        show_entries(list_identity_mismatches(ctx_.db, ctx_.state.code_lists.get(), &code), code);
        ui::message(QStringLiteral("Fq4 bitti.."));
      });
      connect(tcc, &QPushButton::clicked, this, [this] {
        int code = 0;
        show_entries(list_changed_passwords(ctx_.db, ctx_.state.code_lists.get(), &code), code);
      });
      connect(f6, &QPushButton::clicked, this, &AccountScreen::reset_selected);
      connect(store, &QPushButton::clicked, this, &AccountScreen::store_selected);
      // F5 and F6 on the list run the same methods as the BKAYDET and BF6YAP buttons.
      on_function_keys(list_, [this](int key) {
        if (key == 5) store_selected();
        if (key == 6) reset_selected();
      });
    }
    auto* warning = new QLabel(
        QStringLiteral("!!!   Kullanıcılara şifre verdikten sonra düzeltme işlemine girip türkçe karakterleri kaldırın"), this);
    warning->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    layout->addWidget(warning);

    auto* buttons = new QHBoxLayout;
    add_ = make_button(QStringLiteral("BEKLE"), QStringLiteral("Ekle"));
    change_ = make_button(QStringLiteral("BDUZELT"), QStringLiteral("Düzelt"));
    delete_ = make_button(QStringLiteral("BSIL"), QStringLiteral("Sil"));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    // In the salary variant these three work only for users of the whole university. The popup
    // menu reaches on_add() and on_delete() without the buttons, so both methods test the enabled
    // state again.
    for (auto* b : {add_, change_, delete_}) {
      b->setEnabled(!salary || ctx.state.whole_university());
      buttons->addWidget(b);
    }
    buttons->addStretch(1);
    buttons->addWidget(quit);
    layout->addLayout(buttons);

    connect(find_, &QPushButton::clicked, this, &AccountScreen::search);
    connect(add_, &QPushButton::clicked, this, &AccountScreen::on_add);
    connect(change_, &QPushButton::clicked, this, &AccountScreen::on_change);
    connect(delete_, &QPushButton::clicked, this, &AccountScreen::on_delete);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    // The current row can be -1 when the list becomes empty; entry_at() then gives null and the
    // photo is left alone.
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int r) {
      if (const EusrEntry* e = entry_at(r)) photo_->show_person(e->SIC_NUM);
    });
    connect(list_, &ui::ListBox::row_activated, this, [this](int) {
      // The salary variant opens the form on a double click or Enter only for main unit 99 or a
      // user with the change right. on_change() makes its own check of the right in both variants.
      if (!salary_) {
        on_change();
      } else if (ctx_.state.user_main_unit == 99 || ctx_.state.rights.may_change(eusr_rights_group)) {
        on_change();
      }
    });
    connect(list_, &ui::ListBox::row_menu, this, [this](int, const QPoint& at) {
      PopupHost host;
      host.add = [this] { on_add(); };
      host.change = [this] { on_change(); };
      host.remove = [this] { on_delete(); };
      // Asks for the selection at the time of the call, and answers with no value when no entry is
      // selected.
      host.selected_sic_num = [this]() -> std::optional<qint64> {
        const EusrEntry* e = entry_at(list_->current_row());
        if (!e) return std::nullopt;
        return e->SIC_NUM;
      };
      // The same database and login state, but with this screen as parent, so windows opened from
      // the menu belong to it and not to the caller's window.
      ScreenContext inner{ctx_.db, ctx_.state, this};
      show_popup_menu(ctx_.state.popup_menu_short, host, ctx_.state, &inner, at, this);
    });
    resize(salary ? 900 : 1300, 680);
  }

  ui::ListBox* list() const { return list_; }
  std::vector<EusrEntry>& entries() { return entries_; }

  // With the second option chosen, the number, the name and both filter groups are ignored.
  // Otherwise an empty number field is read as 0, which find_accounts() takes as no number.
  void search() {
    int code = 0;
    const CodeLists* lists = ctx_.state.code_lists.get();
    if (sc_->checkedId() == 2) {
      show_entries(find_staff_without_account(ctx_.db, lists, &code), code);
      ui::message(QStringLiteral("İşlem Tamamlandı..."));
      return;
    }
    AccountSearch s;
    s.sic_num = sic_->text().toLongLong();
    s.name_prefix = ad_->text();
    if (!salary_) {
      // The button ids are cast straight to the enum, so ids and enum values must be kept in step;
      // the same holds for EmailFilter below.
      s.staff = StaffFilter(prs_->checkedId());
      s.email = EmailFilter(eml_->checkedId());
    }
    show_entries(find_accounts(ctx_.db, lists, s, &code), code);
  }

 private:
  // The password column tells only whether a password exists, and stays blank for a person who has
  // no account yet.
  QVariantList values_of(const EusrEntry& e) const {
    const QString pas = e.stored ? password_state(e.has_password) : QString();
    if (salary_) return {e.SIC_NUM, e.TC_NUM, e.AD, pas, e.AD_SOY, e.STATU};
    return {e.SIC_NUM, e.CAL, e.TC_NUM, e.AD, pas, e.UNV_ADI, e.AD_SOY, e.HIZ_ADI, e.EMAIL, e.STATU, e.DON_NUM};
  }

  // Null when the row is out of range or its id does not point into entries_. The pointer is good
  // only until entries_ is replaced or grows, as happens in show_entries() and on_add().
  const EusrEntry* entry_at(int row) const {
    if (row < 0 || row >= list_->list()->size()) return nullptr;
    int id = list_->list()->row_id(row);
    return id >= 0 && id < int(entries_.size()) ? &entries_[size_t(id)] : nullptr;
  }
  // Casting const away is allowed because entries_ is a plain member of this object; it lets the
  // store and reset actions update the entry in place.
  EusrEntry* selected() { return const_cast<EusrEntry*>(entry_at(list_->current_row())); }

  void show_count() {
    count_->setText(QString::number(list_->list()->size()));
    if (salary_) find_->setText(QString::number(list_->list()->size()));
  }

  // After a failed read the message is shown and the list is still replaced by whatever was read,
  // so it does not keep rows of an earlier search.
  void show_entries(std::vector<EusrEntry> entries, int code) {
    if (code != db::status::ok) ui::message(db::error_message(code));
    // Replaced before the list is filled, because row ids lead into this vector as soon as rows
    // can be selected.
    entries_ = std::move(entries);
    ui::fill_list(list_, progress_bar_, entries_, [this](const EusrEntry& e) { return values_of(e); });
    show_count();
  }

  void refresh_selected() {
    int row = list_->current_row();
    if (const EusrEntry* e = entry_at(row)) list_->list()->replace_row(row, values_of(*e));
  }

  // The entry of a stored account, read again after a form wrote it.
  EusrEntry stored_entry(qint64 sic_num) {
    AccountSearch s;
    s.sic_num = sic_num;
    auto found = find_accounts(ctx_.db, ctx_.state.code_lists.get(), s);
    return found.empty() ? EusrEntry{} : found.front();
  }

  void store_selected() {
    if (EusrEntry* e = selected())
      if (store_proposal(ctx_.db, ctx_.state, *e) == db::status::ok) refresh_selected();
  }

  void reset_selected() {
    if (EusrEntry* e = selected())
      if (reset_password(ctx_.db, ctx_.state, *e) == db::status::ok) refresh_selected();
  }

  void copy_emails() {
    // Covers both a refusal (-1) and a run that completed nobody (0): no entry has changed in
    // either case.
    if (copy_email_from_identity(ctx_.db, ctx_.state, entries_) <= 0) return;
    for (int r = 0; r < list_->list()->size(); ++r)
      list_->list()->replace_row(r, values_of(entries_[size_t(list_->list()->row_id(r))]));
  }

  void on_add() {
    // Needed for the popup menu, which calls this method even while the button is disabled.
    if (!add_->isEnabled()) return;
    if (!check_add_right(ctx_.state, eusr_rights_group)) return;
    AccountForm form(ctx_, logic_, nullptr, salary_, this);
    if (form.exec() != QDialog::Accepted) return;
    entries_.push_back(stored_entry(form.written().SIC_NUM));
    list_->list()->append_row(values_of(entries_.back()));
    // The new entry is the last in the vector, so its row is looked up by that index: with five
    // entries before, it is row id 5. The lookup is needed because the row may stand elsewhere in
    // the list.
    list_->select_row(list_->list()->row_of_id(int(entries_.size()) - 1));
    show_count();
  }

  void on_change() {
    int row = list_->current_row();
    const EusrEntry* e = entry_at(row);
    if (!e) return;
    if (!check_change_right(ctx_.state, eusr_rights_group)) return;
    // Read from the database at this moment, as the entry has no password text and may be out of
    // date. The form needs the complete row, both to keep untouched columns and to hand the old
    // state to the Register.
    schema::Eusr account;
    account.SIC_NUM = e->SIC_NUM;
    if (ctx_.db.get(account) != db::status::ok) return;
    AccountForm form(ctx_, logic_, &account, salary_, this);
    if (form.exec() != QDialog::Accepted) return;
    // Goes through the row id, since the position in the list need not equal the index in
    // entries_.
    entries_[size_t(list_->list()->row_id(row))] = stored_entry(account.SIC_NUM);
    refresh_selected();
  }

  // Tests the right and the selection before asking, so the question appears only when there is an
  // account to delete. The row leaves the list only after the Register reports success.
  void on_delete() {
    if (!delete_->isEnabled()) return;
    if (!check_delete_right(ctx_.state, eusr_rights_group)) return;
    int row = list_->current_row();
    const EusrEntry* e = entry_at(row);
    if (!e) return;
    if (!ui::ask_yes_no(QStringLiteral("Eminmisiniz..!"))) return;
    // The Register needs the full record, so the account is read by its number first. If that
    // fails, for example because the account is already gone, the message is shown and the list
    // stays as it is.
    schema::Eusr account;
    account.SIC_NUM = e->SIC_NUM;
    int st = ctx_.db.get(account);
    if (st != db::status::ok) {
      ui::message(db::error_message(st));
      return;
    }
    if (logic_.remove(account.record(), false) != db::status::ok) return;
    // The entry itself stays in entries_: erasing it would shift the ones behind it, and their row
    // ids would point to the wrong people.
    list_->list()->remove_row(row);
    show_count();
  }

  ScreenContext& ctx_;
  bool salary_;
  // logic_ is constructed from decl_, and members are initialised in the order they are declared,
  // so decl_ has to stay above it.
  RegisterDecl decl_;
  Register logic_;
  std::vector<EusrEntry> entries_;
  QLineEdit *sic_, *ad_;
  QButtonGroup* sc_;
  QButtonGroup* prs_ = nullptr;
  QButtonGroup* eml_ = nullptr;
  QPushButton *find_, *add_, *change_, *delete_;
  ui::ListBox* list_;
  ui::PhotoControl* photo_;
  QLabel* count_;
  QProgressBar* progress_bar_;
};

}  // namespace

// Runs the general variant as a modal dialog and returns when it is closed.
void eusr(ScreenContext& context) {
  AccountScreen screen(context, false, context.parent);
  screen.exec();
}

// Runs the salary variant. The reload comes before the screen is built, because AccountForm fills
// its status list from list 21 of these code lists; a context without code lists skips it and
// offers just the blank status.
void meusrst(ScreenContext& context) {
  // The salary statuses must be current: the numbered code lists are read again.
  if (context.state.code_lists) load_all_code_queues(*context.state.code_lists, context.db);
  AccountScreen screen(context, true, context.parent);
  screen.exec();
}

}  // namespace frame
