/*
 * Builds a list-and-edit window for one database table from a RegisterDecl, which supplies
 * columns, fields, a rights group and optional hooks. RegisterScreen lists the rows and opens a
 * RegisterForm on a copy of one row; the form fills its widgets from that copy, reads them back on
 * accept and hands the row to the Register it shares with the screen. Register applies the edit
 * restriction, rights, validation and stamping in a fixed order before writing, and answers with
 * an int status. On success the screen patches its own rows, or reads the list again after adding
 * to a tree.
 */
#include "frame/register_frame.h"

#include "platform/db/null_order.h"
#include "platform/text/pictures.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>

#include "frame/code_lists.h"
#include "frame/popup_menu.h"
#include "platform/ui/columned_drop.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"

namespace frame {

namespace {
// Answer of add, change and remove when a write is turned down before the write itself is tried.
// It travels in the same int as the database codes, so it must differ from them: accept_pressed
// compares against it to keep the form open.
constexpr int refused = -1;

// A kind set in the declaration wins; Auto is settled by the type of the table's column. A field
// whose column the table lacks, such as a computed one, becomes plain text.
FieldKind kind_of(const RegisterField& f, const db::TableDef& t) {
  if (f.kind != FieldKind::Auto) return f.kind;
  const db::ColumnDef* c = t.column(f.column);
  if (!c) return FieldKind::Text;
  switch (c->type) {
    case db::ColType::Int: return FieldKind::Number;
    case db::ColType::Real: return FieldKind::Decimal;
    case db::ColType::Date: return FieldKind::Date;
    default: return FieldKind::Text;
  }
}

// A write always needs its flag: a screen declared without a rights group of its
// own holds no flag, so it cannot write for whoever happened to open it.
bool add_right(const LoginState& s, int group) { return check_add_right(s, group); }
bool change_right(const LoginState& s, int group) { return check_change_right(s, group); }
bool delete_right(const LoginState& s, int group) { return check_delete_right(s, group); }

}  // namespace

QDate parse_date(const QString& text, bool* ok) { return text::read_typed_date(text, ok); }

// The prompt is read as UTF-8 so that Turkish letters survive; the column name is read as Latin-1,
// so it should stay plain ASCII.
RegisterField register_field(const char* column, const char* prompt, int width, FieldKind kind) {
  RegisterField f;
  f.column = QString::fromLatin1(column);
  f.prompt = QString::fromUtf8(prompt);
  f.width = width;
  f.kind = kind;
  return f;
}

std::vector<Choice> choices_of(const CodeList& list, const QString& code_field, const QString& text_field) {
  std::vector<Choice> out;
  out.reserve(size_t(list.size()));
  for (int i = 0; i < list.size(); ++i) out.push_back({list.value(i, code_field), list.text(i, text_field)});
  return out;
}

// Repeats each code as an extra drop-down column, so the user sees the code as well as the text.
std::vector<Choice> coded_choices_of(const CodeList& list, const QString& code_field, const QString& text_field) {
  std::vector<Choice> out = choices_of(list, code_field, text_field);
  for (Choice& c : out) c.columns << c.code.toString();
  return out;
}

// The code of each choice is its position in the list, not a value from it, so whoever receives
// the chosen code must look the row up by index in the same list. The first field becomes the text
// and the rest become extra columns.
std::vector<Choice> columned_choices_of(const CodeList& list, const QStringList& fields) {
  std::vector<Choice> out;
  out.reserve(size_t(list.size()));
  for (int i = 0; i < list.size(); ++i) {
    Choice c{i, fields.isEmpty() ? QString() : list.text(i, fields.front())};
    for (qsizetype f = 1; f < fields.size(); ++f) {
      const QVariant v = list.value(i, fields[f]);
      const bool number = v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::LongLong ||
                          v.metaType().id() == QMetaType::Int;
      // Numbers are shown whole and zero is left blank: a stored 12.0 appears as 12, and 0 as an
      // empty cell. Other types keep their own text.
      c.columns << (!number ? v.toString() : v.toDouble() == 0 ? QString() : QString::number(qint64(v.toDouble())));
    }
    out.push_back(std::move(c));
  }
  return out;
}

namespace failure {

std::function<QString(int)> bare_code() {
  return [](int code) { return QString::number(code); };
}

std::function<QString(int)> text_then_code(const QString& text) {
  return [text](int code) { return text + QString::number(code); };
}

std::function<QString(int)> code_then_table(const db::TableDef& t, const QString& between) {
  QString name = t.name;
  return [name, between](int code) { return QString::number(code) + between + name; };
}

std::function<QString(int)> message_then_table(const db::TableDef& t) {
  QString name = t.name;
  return [name](int code) { return db::error_message(code) + name; };
}

// Prefers the driver's own text and falls back to the general message for the code when the driver
// gave none. The driver text is read at the time of the call, so call this before another database
// operation can replace it.
QString code_and_driver_text(const db::Database& db, int code) {
  const QString why = db.driver_text().isEmpty() ? db::error_message(code) : db.driver_text();
  return QString::number(code) + QStringLiteral("  ") + why;
}

// Keeps a reference to the database, not a copy, so db must outlive the returned function.
std::function<QString(int)> code_then_driver_text(const db::Database& db) {
  return [&db](int code) { return code_and_driver_text(db, code); };
}

}  // namespace failure

// ---------------------------------------------------------------- Register

Register::Register(const RegisterDecl& decl, db::Database& db, const LoginState& state)
    : decl_(decl), db_(db), state_(state) {}

// Only the whole-university restriction is decided here; the add, change and delete flags are
// separate checks.
bool Register::may_edit() const { return !decl_.whole_university_only || state_.whole_university(); }

// Early check made when a button is pressed, before a form opens. Without the matching at_button
// setting it answers true and leaves the decision to add or change, which check the flag at the
// point the declaration names.
bool Register::button_right(bool adding) const {
  if (adding) return !decl_.add_right_at_button || add_right(state_, decl_.rights_group);
  return !decl_.change_right_at_button || change_right(state_, decl_.rights_group);
}

db::Record Register::new_row() const {
  db::Record r(*decl_.table);
  if (decl_.init_new) decl_.init_new(r);
  return r;
}

QString Register::error_text(int code) const { return db::error_message(code); }

// Fills the user and date columns only where the table has them, so one declaration style serves
// tables with and without them. The date is the local date of this machine, not the server's.
void Register::stamp(db::Record& row) const {
  if (!decl_.stamp) return;
  if (row.def->column_index(QStringLiteral("USRNAME")) >= 0) row.set(QStringLiteral("USRNAME"), state_.UAD);
  if (row.def->column_index(QStringLiteral("KAY_TAR")) >= 0) row.set(QStringLiteral("KAY_TAR"), QDate::currentDate());
}

// Common end of add, change and remove. Runs op, then the hook, then the commit, stopping at the
// first status that is not ok. The returned status is ok only when the write is complete, and
// after_write runs only then.
int Register::write(const std::function<int()>& op, const std::function<QString(int)>& failure, WriteKind kind,
                    const db::Record& as_read, const db::Record& row) {
  int st;
  bool shown = false;
  // A write hook forces a transaction even when none was declared, because a failing hook must be
  // able to undo the write that op has just made.
  if (decl_.transaction || decl_.write_hook) {
    db::Transaction tx(db_, 1);
    st = tx.status();
    if (st == db::status::ok) st = op();
    if (st == db::status::ok && decl_.write_hook) {
      st = decl_.write_hook(db_, kind, as_read, row);
      // A status from the hook is not reported again below, so the hook has to show its own
      // message. A failed op or commit leaves shown false and is reported here.
      shown = st != db::status::ok;
    }
    if (st == db::status::ok) st = tx.commit();
    // A failed write leaves the unit to roll back when it goes out of scope.
  } else {
    st = op();
  }
  if (st != db::status::ok) {
    if (!shown) ui::message(failure ? failure(st) : error_text(st));
    return st;
  }
  if (decl_.after_write) decl_.after_write(*this, kind, row);
  return st;
}

// Runs the checks, prepares the row and writes it. The row is changed in place by the stamp, the
// hooks and the numbering, so after success the caller holds the row as it was sent to the
// database.
int Register::add(db::Record& row) {
  if (!may_edit()) return refused;
  // The declared position of the rights check decides what the user meets first: at_accept puts it
  // before the entries are looked at, after_entries behind the silent refusal, after_checks behind
  // validation and its message.
  const RightCheck at = decl_.add_right;
  const bool rights_first = at == RightCheck::at_accept;
  if (rights_first && !add_right(state_, decl_.rights_group)) return refused;
  if (decl_.refuse_quietly && decl_.refuse_quietly(row, true)) return refused;
  if (at == RightCheck::after_entries && !add_right(state_, decl_.rights_group)) return refused;
  if (decl_.validate) {
    QString why = decl_.validate(db_, row, true);
    if (!why.isEmpty()) {
      ui::message(why);
      return refused;
    }
  }
  if (at == RightCheck::after_checks && !add_right(state_, decl_.rights_group)) return refused;
  // Stamping waits until the checks have passed, so a refused row stays unstamped. It comes ahead
  // of the hooks, which therefore see the stamped values and can still replace them.
  stamp(row);
  if (decl_.before_write) decl_.before_write(db_, row);
  if (decl_.before_add) decl_.before_add(db_, row);
  return write(
      [&] {
        // The number is taken inside the operation, so with a transaction it belongs to the same
        // unit as the insert and is given up with it on failure. If numbering fails, the row is
        // not inserted.
        if (decl_.number_in_unit)
          if (const int st = decl_.number_in_unit(db_, row); st != db::status::ok) return st;
        return db_.add(row);
      },
      decl_.add_failure, WriteKind::add, row, row);
}

// Follows the order of add, with as_read as the row before editing. Both versions go to put, so
// as_read must be the untouched copy from the last read and not the edited row.
int Register::change(const db::Record& as_read, db::Record& row) {
  if (!may_edit()) return refused;
  const RightCheck at = decl_.change_right;
  const bool rights_first = at == RightCheck::at_accept;
  if (rights_first && !change_right(state_, decl_.rights_group)) return refused;
  if (decl_.refuse_quietly && decl_.refuse_quietly(row, false)) return refused;
  if (at == RightCheck::after_entries && !change_right(state_, decl_.rights_group)) return refused;
  QString why = decl_.validate ? decl_.validate(db_, row, false) : QString();
  // The comparison with the old row runs only when the general validation found nothing, so the
  // user gets one message at a time.
  if (why.isEmpty() && decl_.validate_change) why = decl_.validate_change(db_, as_read, row);
  if (!why.isEmpty()) {
    ui::message(why);
    return refused;
  }
  if (at == RightCheck::after_checks && !change_right(state_, decl_.rights_group)) return refused;
  stamp(row);
  if (decl_.before_write) decl_.before_write(db_, row);
  return write([&] { return db_.put(as_read, row); }, decl_.change_failure, WriteKind::change, as_read, row);
}

// Returns declined when the user answers no, which on_delete tells apart from refused. Restriction
// and rights come before the question, so nobody is asked to confirm a delete that would then be
// turned down.
int Register::remove(const db::Record& as_read, bool ask) {
  if (!may_edit() || !delete_right(state_, decl_.rights_group)) return refused;
  if (ask && !ui::ask_yes_no(decl_.delete_question)) return declined;
  // This read only tests that the row can still be fetched; the fresh copy is dropped. An empty
  // text from the declaration ends the delete without a message, but the failure status is
  // returned either way.
  if (decl_.delete_read_failure) {
    db::Record fresh = as_read;
    if (const int st = db_.get(fresh); st != db::status::ok) {
      if (const QString why = decl_.delete_read_failure(st); !why.isEmpty()) ui::message(why);
      return st;
    }
  }
  // When list_columns is set, the listed row may hold just part of the table's columns, so it is
  // completed first. The before_delete check and the delete then both work on the full row.
  const db::Record row = decl_.list_columns.isEmpty() ? as_read : whole_row(as_read);
  if (decl_.before_delete) {
    QString why = decl_.before_delete(db_, row);
    if (!why.isEmpty()) {
      ui::message(why);
      return refused;
    }
  }
  return write([&] { return db_.del(row); }, decl_.delete_failure, WriteKind::remove, row, row);
}

// Returns the freshly read row only if its listed columns still hold what the list shows. If the
// read fails, or a listed value differs, the listed row comes back unchanged.
db::Record Register::whole_row(const db::Record& listed) {
  db::Record fresh = listed;
  if (db_.get(fresh) != db::status::ok) return listed;
  // A row changed since the list read it is left as listed, so the delete fails as changed by another.
  for (const QString& name : decl_.list_columns) {
    const int i = listed.def->column_index(name);
    if (i >= 0 && fresh.values.value(i) != listed.values.value(i)) return listed;
  }
  return fresh;
}

// Reads the rows in primary key order unless the declaration brings its own loader. A table
// without a primary key gets no ORDER BY, so its row order is up to the database. The caller may
// pass a null code if it does not want the status.
std::vector<db::Record> Register::load(int* code) {
  if (decl_.load) return decl_.load(db_, state_, code);
  std::vector<db::Record> out;
  const db::KeyDef* k = decl_.table->primary_key();
  QString order;
  if (k) {
    QStringList terms;
    for (const QString& col : k->columns) {
      const db::ColumnDef* d = decl_.table->column(col);
      // Date columns take their sort term from db::ascending while other columns are named as they
      // are, so a key of an integer A and a date B gives ORDER BY A, followed by the term for B.
      terms << (d && d->type == db::ColType::Date ? db::ascending(col) : col);
    }
    order = QStringLiteral("ORDER BY ") + terms.join(QStringLiteral(", "));
  }

  db::Cursor c = db_.stream_select(*decl_.table, order);
  db::Record r;
  int st;
  while ((st = c.next(r)) == db::status::ok) out.push_back(std::move(r));
  // Reaching the end of the data is the normal way out and is turned into ok. After another
  // failure the rows read so far are still returned along with the code.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// ---------------------------------------------------------------- RegisterScreen

RegisterScreen::RegisterScreen(const RegisterDecl& decl, db::Database& db, const LoginState& state, QWidget* parent)
    : ui::Screen(decl.title_with_rights ? ui::record_title(decl.title, state.rights.group(decl.rights_group)) : decl.title,
                 parent),
      decl_(decl),
      logic_(decl, db, state) {
  auto* layout = new QVBoxLayout(this);
  if (!decl.caption.isEmpty()) {
    auto* caption = new QLabel(decl.caption, this);
    QFont f = caption->font();
    f.setBold(true);
    caption->setFont(f);
    layout->addWidget(caption);
  }
  list_ = new ui::ListBox(this);
  list_->setObjectName(QStringLiteral("LST"));
  // Columns that sort by columns of the row: those values ride along past the
  // shown ones, and the list sorts by them.
  std::vector<ui::ListColumn> cols;
  // A sort column is addressed by its place in the row's value list, behind the shown ones. With 5
  // shown columns the first new sort_by name gets index 5 and the next 6; a name used by two
  // columns shares one place. values_at must lay the values out in this same order.
  for (const auto& c : decl.columns) {
    cols.push_back(c.view);
    if (c.sort_by.isEmpty()) continue;
    // Keys already set in the view are dropped, so sort_by replaces them instead of adding to
    // them. Columns without sort_by keep the view's own keys.
    cols.back().sort_keys.clear();
    for (const QString& name : c.sort_by) {
      qsizetype at = sort_values_.indexOf(name);
      if (at < 0) {
        at = sort_values_.size();
        sort_values_ << name;
      }
      cols.back().sort_keys.push_back(int(decl.columns.size() + size_t(at)));
    }
  }
  list_->list()->set_columns(cols);
  layout->addWidget(list_, 1);

  buttons_ = new QHBoxLayout;
  auto* add = make_button(QStringLiteral("BEKLE"), QStringLiteral("Ekle"));
  auto* change = make_button(QStringLiteral("BDUZELT"), QStringLiteral("Düzelt"));
  auto* del = make_button(QStringLiteral("BSIL"), QStringLiteral("Sil"));
  buttons_->addWidget(add);
  buttons_->addWidget(change);
  buttons_->addWidget(del);
  for (const auto& b : decl.extra_buttons) {
    auto* w = make_button(b.use_label, b.text);
    // The function is copied into the connection, so the button does not depend on the loop
    // variable.
    auto run = b.run;
    connect(w, &QPushButton::clicked, this, [this, run] { run(*this); });
    buttons_->addWidget(w);
  }
  buttons_->addStretch(1);
  if (decl.progress_wrap > 0) {
    auto* bar = new QProgressBar(this);
    // show_records finds the bar by this name; without a progress_wrap there is no bar and the
    // search finds nothing.
    bar->setObjectName(QStringLiteral("PB"));
    bar->setTextVisible(false);
    bar->setRange(0, decl.progress_wrap);
    bar->setMaximumWidth(160);
    buttons_->addWidget(bar);
  }
  search_ = make_button(QStringLiteral("BBUL"), QStringLiteral("Listele"));
  search_->setToolTip(QStringLiteral("Listeyi yeniden oku"));
  buttons_->addWidget(search_);
  auto* quit = make_button(QStringLiteral("BCIKIS"), decl.close_text);
  buttons_->addWidget(quit);
  layout->addLayout(buttons_);

  // The buttons are greyed only by the whole-university restriction. A missing right leaves them
  // enabled and is dealt with when they are pressed.
  bool editable = logic_.may_edit();
  add->setEnabled(editable);
  change->setEnabled(editable);
  del->setEnabled(editable);

  connect(add, &QPushButton::clicked, this, &RegisterScreen::on_add);
  connect(change, &QPushButton::clicked, this, &RegisterScreen::on_change);
  connect(del, &QPushButton::clicked, this, &RegisterScreen::on_delete);
  connect(search_, &QPushButton::clicked, this, &RegisterScreen::reload);
  connect(quit, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &ui::ListBox::row_activated, this, [this](int) {
    // A double click acts as the change button; most screens want the change flag for it.
    if (!logic_.may_edit()) return;
    if (decl_.double_click_whole_university_only && !logic_.state().whole_university()) return;
    if (decl_.double_click_needs_change_flag && !logic_.state().rights.may_change(decl_.rights_group)) return;
    on_change();
  });
  connect(list_, &ui::ListBox::row_menu, this, &RegisterScreen::popup);

  resize(900, 560);
  // Has to stay last: reload fills the list, writes on the search button and looks for the
  // progress bar, so they must exist, and sort_values_ must be complete.
  if (decl.load_on_open) reload();
}

namespace {
// Two rows of one table that its primary key takes for the same row.
bool same_key(const db::Record& a, const db::Record& b) {
  const db::KeyDef* key = a.def ? a.def->primary_key() : nullptr;
  if (!key) return a == b;
  for (const QString& c : key->columns)
    if (a.value(c) != b.value(c)) return false;
  return true;
}

// Where a list's stored columns and sort columns lie in rows of one table (-1: a
// computed column, or one the table lacks): found once for a whole list rather than
// by name for every cell of it.
struct ListPlaces {
  // The entries of shown run parallel to decl.columns and those of sorted to sort_values. They
  // hold for rows of this def only, which is why show_records compares def before using them.
  const db::TableDef* def = nullptr;
  std::vector<int> shown, sorted;
};

ListPlaces places_in(const db::TableDef* def, const RegisterDecl& decl, const QStringList& sort_values) {
  ListPlaces p{def, {}, {}};
  p.shown.reserve(decl.columns.size());
  for (const auto& c : decl.columns) p.shown.push_back(def && !c.value ? def->column_index(c.column) : -1);
  for (const QString& name : sort_values) p.sorted.push_back(def ? def->column_index(name) : -1);
  return p;
}

// Lays out the shown columns first and the sort values after them, which is what the sort key
// indexes made in the RegisterScreen constructor count on. A place of -1 gives an empty value, so
// later cells do not shift.
QVariantList values_at(const db::Record& r, const RegisterDecl& decl, const ListPlaces& p) {
  QVariantList v;
  v.reserve(qsizetype(p.shown.size() + p.sorted.size()));
  for (size_t k = 0; k < p.shown.size(); ++k) {
    const auto& c = decl.columns[k];
    v.push_back(c.value ? c.value(r) : p.shown[k] >= 0 ? r.values.value(p.shown[k]) : QVariant());
  }
  for (int i : p.sorted) v.push_back(i >= 0 ? r.values.value(i) : QVariant());
  return v;
}
}  // namespace

RegisterScreen::~RegisterScreen() = default;

QVariantList RegisterScreen::values_of(const db::Record& r) const {
  return values_at(r, decl_, places_in(r.def, decl_, sort_values_));
}

// A before_load hook that answers false leaves the present list standing. A failed read is
// reported, yet the rows that did arrive are shown in place of the old ones.
void RegisterScreen::reload() {
  if (decl_.before_load && !decl_.before_load(*this)) return;
  int code = 0;
  std::vector<db::Record> read = logic_.load(&code);
  if (code != db::status::ok) ui::message(logic_.error_text(code));
  show_records(std::move(read));
}

// Replaces the whole list. A row's position in records_ is the id by which record_at later finds
// it, so rows must be built in the same order as records_.
void RegisterScreen::show_records(std::vector<db::Record> records) {
  records_ = std::move(records);
  std::vector<QVariantList> rows;
  std::vector<int> levels;
  rows.reserve(records_.size());
  // The wrap is kept at 1 or more, because a declaration without a bar has 0 there.
  ui::RowProgress progress(findChild<QProgressBar*>(QStringLiteral("PB")), qMax(1, decl_.progress_wrap));
  ListPlaces places;
  bool placed = false;
  for (const auto& r : records_) {
    // Column places are looked up again whenever the table changes from one row to the next, since
    // an own loader may mix tables. The placed flag covers a first row whose def is null: it would
    // equal the empty places.def and produce a row without cells.
    if (!placed || r.def != places.def) places = places_in(r.def, decl_, sort_values_), placed = true;
    rows.push_back(values_at(r, decl_, places));
    if (decl_.tree_level) levels.push_back(decl_.tree_level(r));
    progress.step();
  }
  progress.finish();
  list_->list()->set_rows(std::move(rows), std::move(levels));
  // The search button doubles as the row counter once the list has been filled.
  search_->setText(QString::number(records_.size()));
  if (decl_.select_last_after_fill && !records_.empty()) list_->select_row(list_->list()->size() - 1);
  filled();
}

// Translates a position on screen into a record by way of the row id, because sorting and deleting
// make the two differ. Gives null for no selection or an id outside records_. The pointer goes
// stale as soon as records_ grows or is replaced.
const db::Record* RegisterScreen::record_at(int row) const {
  if (row < 0 || row >= list_->list()->size()) return nullptr;
  int id = list_->list()->row_id(row);
  return id >= 0 && id < int(records_.size()) ? &records_[size_t(id)] : nullptr;
}

const db::Record* RegisterScreen::selected() const { return record_at(list_->current_row()); }

// Like show_row, except that a newly appended row is not selected.
void RegisterScreen::show_written(const db::Record& r, int at_row) {
  if (at_row >= 0) {
    show_row(r, at_row);
    return;
  }
  records_.push_back(r);
  list_->list()->append_row(values_of(r), decl_.tree_level ? decl_.tree_level(r) : 0);
  search_->setText(QString::number(list_->list()->size()));
}

// With a row number the record and its line are replaced; with a negative one the record is
// appended and selected. Record and line must be added together, since the new line is looked up
// under the last index of records_.
void RegisterScreen::show_row(const db::Record& r, int at_row) {
  if (at_row >= 0) {
    int id = list_->list()->row_id(at_row);
    records_[size_t(id)] = r;
    list_->list()->replace_row(at_row, values_of(r));
    return;
  }
  records_.push_back(r);
  list_->list()->append_row(values_of(r), decl_.tree_level ? decl_.tree_level(r) : 0);
  list_->select_row(list_->list()->row_of_id(int(records_.size()) - 1));
  search_->setText(QString::number(list_->list()->size()));
}

// Both checks come before a form opens, so nothing is typed in vain. An own form gets a null row
// as the sign for adding, and an empty answer from it means nothing was written.
void RegisterScreen::on_add() {
  if (!logic_.may_edit()) return;
  if (!logic_.button_right(true)) return;
  if (decl_.own_form) {
    if (const auto written = decl_.own_form(*this, nullptr)) show_row(*written);
    return;
  }
  RegisterForm form(logic_, logic_.new_row(), true, this);
  form.exec();
  // The added rows are asked for, not the result of exec: with next_after_add several rows may
  // already be stored when the user finally cancels, and they still have to appear.
  if (form.added().empty()) return;
  if (decl_.tree_level) {
    // A tree stands in the order its query gives, so added rows are put in
    // their group's place by reading the list again, not hung at the bottom.
    reload();
    const db::Record& last = form.added().back();
    for (int i = 0; i < list_->list()->size(); ++i)
      if (same_key(*record_at(i), last)) {
        list_->select_row(i);
        break;
      }
    return;
  }
  for (const auto& r : form.added()) show_row(r);
}

// Edits a freshly read copy of the selected row, so the form starts from what the database holds
// now and not from what the list last showed.
void RegisterScreen::on_change() {
  if (!logic_.may_edit()) return;
  // The declaration chooses whether the right is checked before or after looking for a selection;
  // this decides what happens first when nothing is selected. Just one of the two checks takes
  // effect.
  if (decl_.change_right_before_selection && !logic_.button_right(false)) return;
  int row = list_->current_row();
  const db::Record* shown = record_at(row);
  if (!shown) return;
  if (!decl_.change_right_before_selection && !logic_.button_right(false)) return;
  db::Record fresh = *shown;
  if (const int st = logic_.db().get(fresh, decl_.change_key); st != db::status::ok) {
    // Without a declared text, or with an empty one, a failed read ends the change silently.
    if (decl_.change_read_failure)
      if (const QString why = decl_.change_read_failure(st); !why.isEmpty()) ui::message(why);
    return;
  }
  // The id is kept because the row number may no longer fit once the changed row has been put back
  // into a sorted list. The selection at the end goes by this id.
  int id = list_->list()->row_id(row);
  if (decl_.own_form) {
    if (const auto written = decl_.own_form(*this, &fresh)) show_row(*written, row);
  } else {
    RegisterForm form(logic_, fresh, false, this);
    form.exec();
    if (form.written()) show_row(form.row(), row);
  }
  list_->select_row(list_->list()->row_of_id(id));
}

void RegisterScreen::on_delete() {
  if (!logic_.may_edit()) return;
  int row = list_->current_row();
  const db::Record* shown = record_at(row);
  if (!shown) {
    // With nothing selected the right is still checked but its result is not used; the method ends
    // without deleting.
    delete_right(logic_.state(), decl_.rights_group);
    return;
  }
  const int st = logic_.remove(*shown);
  if (st == Register::declined && decl_.close_when_delete_declined) reject();
  if (st != db::status::ok) return;
  // Only the line on screen goes. The record stays in records_, because erasing it would shift the
  // indexes that the remaining row ids stand for.
  list_->list()->remove_row(row);
  search_->setText(QString::number(list_->list()->size()));
}

// A popup in the declaration replaces the standard menu entirely. Otherwise the menu entries call
// the same handlers as the buttons and so pass the same checks.
void RegisterScreen::popup(int row, const QPoint& at) {
  if (decl_.popup) {
    decl_.popup(*this, row, at);
    return;
  }
  PopupHost host;
  host.add = [this] { on_add(); };
  host.change = [this] { on_change(); };
  host.remove = [this] { on_delete(); };
  // The print entry is filled only when the declaration can print.
  if (decl_.print) host.print = [this] { decl_.print(*this); };
  show_popup_menu(popup_menu_short_text(), host, logic_.state(), nullptr, at, this);
}

// ---------------------------------------------------------------- RegisterForm

namespace {
// The frame's form carries the list's title and the flags; a form titled by its
// own screen shows that title as it is, unless the screen wants the flags too.
QString form_title_of(const Register& logic) {
  const RegisterDecl& d = logic.decl();
  QString flags = logic.state().rights.group(d.rights_group);
  if (d.form_title.isEmpty()) return ui::record_title(d.title, flags);
  return d.form_title_with_rights ? ui::record_title(d.form_title, flags) : d.form_title;
}
}  // namespace

// Creates one widget per declared field and then fills them from the row. as_read_ copies row_
// after the argument was moved into it, so row_ must be declared ahead of as_read_ in the class.
// as_read_ then keeps the values from before editing, which change needs.
RegisterForm::RegisterForm(Register& logic, db::Record row, bool adding, QWidget* parent)
    : ui::Screen(form_title_of(logic), parent),
      logic_(logic),
      row_(std::move(row)),
      as_read_(row_),
      adding_(adding) {
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  const db::TableDef& t = *logic.decl().table;
  const std::vector<RegisterField>& fields = logic.decl().fields;
  form_ = form;
  auto form_of = [&](const RegisterField& f) { return f.area.isEmpty() ? form : area(f.area, f.area_column); };
  // A field's line: its own, or the line before when it stands beside.
  QHBoxLayout* open_line = nullptr;
  // Exactly one of w and l is given. For fields A, B beside, C beside and D, A looks ahead, sees B
  // and opens a line; B and C join it; D closes it and gets a row of its own. A field that joins a
  // line follows that line's area, not its own.
  auto place = [&](size_t i, const QString& prompt, QWidget* w, QLayout* l) {
    const RegisterField& f = fields[i];
    auto into_line = [&](QHBoxLayout* line) {
      if (w) line->addWidget(w, 1);
      else line->addLayout(l, 1);
    };
    if (f.beside && open_line) {
      if (!prompt.isEmpty()) open_line->addWidget(new QLabel(prompt, this));
      into_line(open_line);
      return;
    }
    QFormLayout* into = form_of(f);
    if (i + 1 < fields.size() && fields[i + 1].beside) {
      open_line = new QHBoxLayout;
      into_line(open_line);
      into->addRow(prompt, open_line);
      return;
    }
    open_line = nullptr;
    if (w) into->addRow(prompt, w);
    else into->addRow(prompt, l);
  };
  for (size_t i = 0; i < fields.size(); ++i) {
    const RegisterField& f = fields[i];
    QWidget* w = nullptr;
    FieldKind k = kind_of(f, t);
    const db::ColumnDef* col = t.column(f.column);
    if (k == FieldKind::Check) {
      w = new QCheckBox(this);
    } else if (k == FieldKind::Radio) {
      // One radio per choice, "<use label>_1" and on; the group keeps the codes in order.
      const QString name = f.use_label.isEmpty() ? f.column : f.use_label;
      QStringList texts;
      QVariantList codes;
      if (f.choices)
        for (const auto& ch : f.choices()) {
          texts << ch.text;
          codes << ch.code;
        }
      w = ui::option_group(this, name, texts, 0, {}, name + QLatin1Char('_'));
      // The radio buttons carry no codes themselves. show_values and take_values pair the nth
      // button with the nth code, so both lists must keep the same order.
      w->setProperty("codes", codes);
    } else if (k == FieldKind::Spin) {
      auto* spin = new QSpinBox(this);
      int digits = f.width > 0 ? f.width : 2;
      // The range follows the number of digits: width 3 gives a top of 1000 and a range of 0 to
      // 999, and no width gives 0 to 99. The result must fit an int, so width can go up to 9.
      int top = 1;
      for (int i = 0; i < digits; ++i) top *= 10;
      spin->setRange(0, top - 1);
      spin->setSpecialValueText(QStringLiteral(" "));  // 0 shows blank, as the entries do
      w = spin;
    } else if (k == FieldKind::Choice) {
      auto* combo = new QComboBox(this);
      combo->setEditable(f.editable);
      if (!f.headings.isEmpty()) ui::make_columned(combo, f.headings);
      if (f.choices)
        for (const auto& ch : f.choices()) {
          if (f.headings.isEmpty()) combo->addItem(ch.text, ch.code);
          else ui::add_columned_row(combo, QStringList{ch.text} + ch.columns, ch.code);
        }
      w = combo;
    } else {
      auto* e = new QLineEdit(this);
      int len = f.width > 0 ? f.width : (col && col->length > 0 ? col->length : 0);
      if (k == FieldKind::Text || k == FieldKind::Password) {
        if (len > 0) e->setMaxLength(len);
      } else if (k == FieldKind::Number) {
        // A width of 4 accepts up to four digits, with a minus sign on top of them where one is
        // allowed. An empty entry is accepted too and is read back as 0.
        int digits = f.width > 0 ? f.width : 12;
        // Counts the table keeps from going below 0 take no sign.
        QString sign = t.not_negative.contains(f.column) ? QString() : QStringLiteral("-?");
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(sign + QStringLiteral("\\d{0,%1}").arg(digits)), e));
      } else if (k == FieldKind::Decimal) {
        QString sign = t.not_negative.contains(f.column) ? QString() : QStringLiteral("-?");
        // Comma and dot are both accepted as the decimal sign; take_values turns the comma into a
        // dot before converting.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(sign + QStringLiteral("\\d*([.,]\\d*)?")), e));
      } else if (k == FieldKind::Date) {
        e->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
        e->setMaxLength(10);
      }
      if (k == FieldKind::Password) e->setEchoMode(QLineEdit::Password);
      if (f.read_only) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        QPalette grey = e->palette();  // on grey ground: nothing to type here
        grey.setColor(QPalette::Base, grey.color(QPalette::Window));
        e->setPalette(grey);
      }
      QFontMetrics fm(e->font());
      // The visible width is kept between 4 and 60 characters, so a column of length 200 gets 60
      // and still accepts 200. Fields without a length get 12.
      int chars = k == FieldKind::Date ? 11 : qBound(4, len > 0 ? len : 12, 60);
      e->setMinimumWidth(fm.horizontalAdvance(QLatin1Char('0')) * chars + 12);
      w = e;
    }
    // The names of the labels beside the field are built from this one, so it has to be set before
    // them.
    w->setObjectName(f.use_label.isEmpty() ? f.column : f.use_label);
    // Disabling alone does not protect the key; take_values skips these fields by the same flag.
    if (!adding && f.key_locked_on_change) w->setEnabled(false);
    auto* entry = qobject_cast<QLineEdit*>(w);
    // A field gets one companion at most: a note comes before a code, and a code before a remark.
    // Notes are possible only on line entries.
    if (f.note && entry) {
      auto* row = new QHBoxLayout;
      auto* note = new QLabel(this);
      note->setObjectName(w->objectName() + QStringLiteral("_ADI"));
      row->addWidget(w);
      row->addWidget(note, 1);
      place(i, f.prompt, nullptr, row);
      auto show_note = [this, &f, entry, note] { note->setText(f.note(logic_.db(), entry->text())); };
      connect(entry, &QLineEdit::editingFinished, this, show_note);
      connect(entry, &QLineEdit::textChanged, note, [note] { note->clear(); });  // until the entry is left
      // Kept for show_values as well, since editingFinished comes from the user leaving the entry
      // and not from text set by the program.
      notes_.push_back(show_note);
    } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && f.code_beside) {
      auto* row = new QHBoxLayout;
      auto* code = new QLineEdit(this);
      code->setObjectName(w->objectName() + QStringLiteral("_KOD"));
      code->setReadOnly(true);
      code->setFocusPolicy(Qt::NoFocus);
      QPalette grey = code->palette();
      grey.setColor(QPalette::Base, grey.color(QPalette::Window));
      code->setPalette(grey);
      code->setMaximumWidth(QFontMetrics(code->font()).horizontalAdvance(QLatin1Char('0')) * 7 + 12);
      row->addWidget(w, 1);
      row->addWidget(code);
      place(i, f.prompt, nullptr, row);
      auto show_code = [combo, code] {
        const QVariant v = combo->currentIndex() >= 0 ? combo->currentData() : QVariant();
        // A missing code and a code of 0 are both shown as blank, as the number entries do.
        code->setText(v.isNull() || v.toString() == QStringLiteral("0") ? QString() : v.toString());
      };
      connect(combo, &QComboBox::currentIndexChanged, code, show_code);
      // Also run by show_values, because currentIndexChanged stays silent when the index being set
      // is already the current one.
      notes_.push_back(show_code);
    } else if (!f.remark.isEmpty()) {
      auto* row = new QHBoxLayout;
      auto* remark = new QLabel(f.remark, this);
      remark->setObjectName(w->objectName() + QStringLiteral("_NOT"));
      row->addWidget(w);
      row->addWidget(remark, 1);
      place(i, f.prompt, nullptr, row);
    } else {
      place(i, f.prompt, w, nullptr);
    }
    // Holds a pointer into the declaration's fields, so that vector must neither change nor go
    // away while the form is open.
    widgets_.emplace_back(&f, w);
  }
  auto* ok = add_accept_row(layout, logic.decl().accept_text, logic.decl().cancel_text);
  connect(ok, &QPushButton::clicked, this, &RegisterForm::accept_pressed);
  ask_before_leaving_changes();
  show_values();
  // Runs after the values are shown, so the hook finds the widgets made and filled.
  if (logic.decl().decorate_form) logic.decl().decorate_form(*this);
  if (!adding_ && !logic.decl().focus_on_change.isEmpty())
    if (QWidget* w = field(logic.decl().focus_on_change)) {
      // The zero delay puts the focus off until the event loop runs, after the constructor has
      // returned. Passing w as context drops the call if the widget is gone by then.
      QTimer::singleShot(0, w, [w] { w->setFocus(); });
    }
}

// Fields naming the same area share one box. The column counts only when the box is first made;
// later fields with that name land in it whatever column they give.
QFormLayout* RegisterForm::area(const QString& name, int column) {
  for (const auto& [n, l] : areas_)
    if (n == name) return l;
  if (!area_row_) {
    // The boxes stand in columns under the fields that have no area.
    auto* box = static_cast<QBoxLayout*>(layout());
    area_row_ = new QHBoxLayout;
    // Finds the place of the main form so the row of boxes goes directly beneath it, wherever a
    // caller has put other items.
    for (int i = 0; i < box->count(); ++i)
      if (box->itemAt(i)->layout() == form_) {
        box->insertLayout(i + 1, area_row_);
        break;
      }
  }
  // Missing columns are created up to the one asked for: column 2 in an empty row makes columns 0,
  // 1 and 2.
  while (int(area_columns_.size()) <= column) {
    area_columns_.push_back(new QVBoxLayout);
    area_columns_.back()->setAlignment(Qt::AlignTop);
    area_row_->addLayout(area_columns_.back());
  }
  auto* group = new QGroupBox(name, this);
  auto* inner = new QFormLayout(group);
  area_columns_[size_t(column)]->addWidget(group);
  areas_.emplace_back(name, inner);
  return inner;
}

// Searches by the field's column, not by its use_label, and ignores case. The first match wins,
// and an unknown column gives null, so callers test the result.
QWidget* RegisterForm::field(const QString& column) const {
  for (const auto& [f, w] : widgets_)
    if (f->column.compare(column, Qt::CaseInsensitive) == 0) return w;
  return nullptr;
}

// Copies row_ into the widgets. The order of the tests matters: what is left after check boxes,
// radios, spin boxes and combos is cast to a line edit without a further check.
void RegisterForm::show_values() {
  const db::TableDef& t = *logic_.decl().table;
  for (const auto& [f, w] : widgets_) {
    QVariant v = f->shown ? f->shown(row_) : row_.value(f->column);
    FieldKind k = kind_of(*f, t);
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
      check->setChecked(v.toDouble() != 0);
      continue;
    }
    // Codes are compared as numbers, so 2 matches 2.0 and an empty value selects the choice with
    // code 0.
    if (k == FieldKind::Radio) {
      const QVariantList codes = w->property("codes").toList();
      const QList<QRadioButton*> radios = w->findChildren<QRadioButton*>();
      for (int i = 0; i < radios.size() && i < codes.size(); ++i)
        radios[i]->setChecked(codes[i].toDouble() == v.toDouble());
      continue;
    }
    if (auto* spin = qobject_cast<QSpinBox*>(w)) {
      spin->setValue(int(v.toLongLong()));
      continue;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      int i = combo->findData(v);
      // A value that matches no choice is shown as typed text in an editable combo; a fixed combo
      // shows no selection.
      if (f->editable && i < 0) {
        combo->setCurrentIndex(-1);
        combo->setEditText(v.toString());
        continue;
      }
      combo->setCurrentIndex(i);
      continue;
    }
    auto* e = static_cast<QLineEdit*>(w);
    switch (k) {
      case FieldKind::Date: e->setText(text::dotted_day_month_year(v.toDate())); break;
      // Zero is shown as an empty entry, and take_values reads an empty entry back as 0, so the
      // two agree.
      case FieldKind::Number: e->setText(v.toLongLong() == 0 ? QString() : QString::number(v.toLongLong())); break;
      case FieldKind::Decimal: e->setText(v.toDouble() == 0 ? QString() : QString::number(v.toDouble(), 'g', 15)); break;
      default: e->setText(v.toString());
    }
  }
  // Must follow the loop, because setting an entry's text triggers the connection that clears its
  // note.
  for (const auto& show : notes_) show();  // the displays follow the values
}

// Copies the widgets into row_ and stops with false at the first date that cannot be read. Fields
// handled before it are already in row_ by then, while as_read_ is never touched.
bool RegisterForm::take_values() {
  const db::TableDef& t = *logic_.decl().table;
  for (const auto& [f, w] : widgets_) {
    if (!adding_ && f->key_locked_on_change) continue;  // a locked key keeps the row's value
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
      row_.set(f->column, check->isChecked() ? 1 : 0);
      continue;
    }
    if (kind_of(*f, t) == FieldKind::Radio) {
      const QVariantList codes = w->property("codes").toList();
      const QList<QRadioButton*> radios = w->findChildren<QRadioButton*>();
      // If no button is checked, the row keeps the value it had.
      for (int i = 0; i < radios.size() && i < codes.size(); ++i)
        if (radios[i]->isChecked()) row_.set(f->column, codes[i]);
      continue;
    }
    if (auto* spin = qobject_cast<QSpinBox*>(w)) {
      row_.set(f->column, qint64(spin->value()));
      continue;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      if (f->editable) {
        // An editable combo stores the text itself, not the code of an item.
        row_.set(f->column, combo->currentText());
      } else {
        QVariant code = combo->currentIndex() >= 0 ? combo->currentData() : QVariant();
        // A chosen hook takes over the storing, for instance when one choice sets several columns.
        // No selection reaches it, or the row, as a null value.
        if (f->chosen) {
          f->chosen(row_, code);
        } else {
          row_.set(f->column, code);
        }
      }
      continue;
    }
    if (f->read_only) continue;  // follows the row; never typed
    QString s = static_cast<QLineEdit*>(w)->text();
    switch (kind_of(*f, t)) {
      case FieldKind::Date: {
        bool ok = false;
        QDate d = parse_date(s, &ok);
        if (!ok) {
          ui::message(QStringLiteral("Tarih hatalı : ") + f->prompt);
          w->setFocus();
          return false;
        }
        row_.set(f->column, d);
        break;
      }
      case FieldKind::Number: row_.set(f->column, s.trimmed().toLongLong()); break;
      case FieldKind::Decimal: row_.set(f->column, QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()); break;
      default: row_.set(f->column, s);
    }
  }
  return true;
}

// Reads the widgets, lets the declaration step in, then adds or changes. own_accept runs with row_
// already up to date, and a true answer means it has dealt with the press itself.
void RegisterForm::accept_pressed() {
  if (!take_values()) return;
  const RegisterDecl& decl = logic_.decl();
  if (decl.own_accept && decl.own_accept(*this)) return;
  if (adding_) {
    const int st = logic_.add(row_);
    if (st != db::status::ok) {
      // Only a failed write can close the form. After a refusal it stays open even with this
      // setting, so the user can correct the entries.
      if (decl.close_form_after_failed_write && st != refused) reject();
      return;  // else the form keeps what was typed
    }
    written_ = true;
    // Copied after the write, so the list gets the stamps and the number given on the way, and
    // before next_after_add alters row_ for the next entry.
    added_.push_back(row_);
    if (!decl.next_after_add) {
      accept();
      return;
    }
    decl.next_after_add(row_);
    show_values();
    // Comes after show_values, so the prepared values count as the starting state and not as
    // changes of the user.
    mark_unchanged();
    if (QWidget* w = field(decl.focus_after_add)) w->setFocus();
    return;
  }
  const int st = logic_.change(as_read_, row_);
  if (st != db::status::ok) {
    if (decl.close_form_after_failed_write && st != refused) reject();
    return;
  }
  written_ = true;
  accept();
}

// Position 3 lies right behind the add, change and delete buttons and ahead of extra ones from the
// declaration. The connection ends with the screen, so run may use the screen safely while it is
// called.
QPushButton* add_sheet_button(RegisterScreen& screen, std::function<void()> run) {
  QPushButton* b = screen.make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
  screen.button_row()->insertWidget(3, b);
  QObject::connect(b, &QPushButton::clicked, &screen, std::move(run));
  return b;
}

}  // namespace frame
