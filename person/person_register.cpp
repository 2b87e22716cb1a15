/*
 * Reads register rows together with the person each belongs to, and builds the register screen,
 * form additions and sheets that show them. A statement joins identity and cadre record to every
 * row; the reader gives rows of one person a shared copy, and PersonListState::take() files those
 * copies by number so that the list's columns find them without a query. The screen wraps the
 * declaration's load and validate hooks and fills when a number is started or accepted. The form
 * helpers work on the form's SIC_NUM entry, whose editingFinished signal drives the name and
 * photo.
 */
#include "person/person_register.h"

#include "frame/code_controls.h"
#include "platform/text/pictures.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <functional>
#include <unordered_map>

#include "frame/code_lists.h"
#include "frame/popup_menu.h"
#include "person/person_form.h"
#include "person/registry_number.h"
#include "person/stored_text.h"
#include "platform/sheet/workbook.h"
#include "platform/text/text_utils.h"
#include "platform/ui/photo.h"
#include "platform/ui/progress.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "platform/ui/controls.h"

namespace person {

namespace {

// Person columns after the row's own: identity, then the cadre record of
// active staff, else of the leavers.
const QStringList& person_expressions() {
  // The order is a contract: person_of() reads these by position, 0 to 19, and PackedFields holds
  // exactly 20. A new column has to be added in all three. COALESCE never mixes two records, since
  // t is joined only where p has no row.
  static const QStringList e = {
      QStringLiteral("n.SIC_NUM"), QStringLiteral("n.PER_ADI"), QStringLiteral("n.SOY_ADI"), QStringLiteral("n.TC_NUM"),
      QStringLiteral("n.DOG_TAR"), QStringLiteral("n.SSK_NUM"), QStringLiteral("n.EME_NUM"), QStringLiteral("n.BAG_NUM"),
      QStringLiteral("p.SIC_NUM"), QStringLiteral("t.SIC_NUM"),
      QStringLiteral("COALESCE(p.GOR_UNV, t.GOR_UNV)"), QStringLiteral("COALESCE(p.KAD_UNV, t.KAD_UNV)"),
      QStringLiteral("COALESCE(p.GOR_ANA, t.GOR_ANA)"), QStringLiteral("COALESCE(p.GOR_ALT, t.GOR_ALT)"),
      QStringLiteral("COALESCE(p.GOR_ABD, t.GOR_ABD)"), QStringLiteral("COALESCE(p.KAD_ANA, t.KAD_ANA)"),
      QStringLiteral("COALESCE(p.KAD_ALT, t.KAD_ALT)"), QStringLiteral("COALESCE(p.KAD_ABD, t.KAD_ABD)"),
      QStringLiteral("COALESCE(p.MEM_TAR, t.MEM_TAR)"), QStringLiteral("n.INT_ADR")};
  return e;
}

const QString& person_select() {
  static const QString s = person_expressions().join(QStringLiteral(", "));
  return s;
}

// `key` is the expression giving the person's number. The join of t tests p, so p has to be joined
// before it; a person found in both tables keeps the active record alone.
QString person_joins(db::Database& db, const QString& key) {
  return QStringLiteral(" LEFT JOIN %1 n ON n.SIC_NUM = %4 LEFT JOIN %2 p ON p.SIC_NUM = %4"
                        " LEFT JOIN %3 t ON t.SIC_NUM = %4 AND p.SIC_NUM IS NULL")
      .arg(db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def()),
           key);
}

// The person's columns at `at` of a statement's row, in the order of person_expressions().
struct CursorFields {
  const db::Cursor& c;
  int at;
  bool null(int i) const { return c.is_null(at + i); }
  QVariant value(int i) const { return c.value(at + i); }
  int number(int i) const { return int(c.int_at(at + i)); }
  QDate date(int i) const { return db::to_date(c.value(at + i)); }
};

// The same columns from their packed form, where the empty value stands for NULL.
struct PackedFields {
  // Views own no characters: the packed text must outlive this object. read_person_rows keeps to
  // that by unpacking and reading within one expression.
  QStringView v[20];
  explicit PackedFields(const QString& packed) { db::unpack_columns(packed, v, 20); }
  bool null(int i) const { return v[i].isEmpty(); }
  QVariant value(int i) const { return v[i].isEmpty() ? QVariant() : QVariant(v[i].toString()); }
  int number(int i) const { return int(db::packed_int(v[i])); }
  QDate date(int i) const { return db::packed_date(v[i]); }
};

// One reading for both forms of the columns: Fields only has to answer null, value, number and
// date by position. `sic_num` is passed in because position 0 is NULL for a number without an
// identity row.
template <class Fields>
PersonColumns person_of(const Fields& f, qint64 sic_num) {
  PersonColumns p;
  p.sic_num = sic_num;
  p.identity = !f.null(0);
  p.first_name = clip(f.value(1));
  p.surname = clip(f.value(2));
  p.tc_number = taken_text(f.value(3));
  p.birth_date = f.date(4);
  p.ssk_number = clip(f.value(5), 11);
  p.pension_number = clip(f.value(6), 8);
  p.bagkur_number = clip(f.value(7), 11);
  // Positions 8 and 9 are the numbers of p and t themselves: a joined row has one even when all
  // its other columns are NULL. Active gives 1, leaver 2, neither 0.
  p.cadre_source = !f.null(8) ? 1 : !f.null(9) ? 2 : 0;
  p.duty_title = f.number(10);
  p.cadre_title = f.number(11);
  p.gor_ana = f.number(12);
  p.gor_alt = f.number(13);
  p.gor_abd = f.number(14);
  p.kad_ana = f.number(15);
  p.kad_alt = f.number(16);
  p.kad_abd = f.number(17);
  p.mem_tar = f.date(18);
  p.email = clip(f.value(19));
  return p;
}

PersonColumns person_from(const db::Cursor& c, int at, qint64 sic_num) { return person_of(CursorFields{c, at}, sic_num); }

}  // namespace

// Only the first name is put in proper case; the surname stays as stored. The 50 characters are
// counted over the joined name, so a long surname is what gets cut.
QString PersonColumns::full_name() const {
  if (!identity) return QStringLiteral("---");
  return (text::turkish_proper_case(first_name) + QLatin1Char(' ') + surname).left(50);
}

// The cut to `width` comes before clip(), so a blank left at the cut is still within what clip()
// sees.
QString PersonColumns::plain_name(int width) const {
  return clip((first_name + QLatin1Char(' ') + surname).left(width));
}

// Exactly 11 characters: a shorter number is filled with blanks on the right, a longer one is cut.
QString PersonColumns::tc_11() const { return tc_number.leftJustified(11, QLatin1Char(' '), true); }

// The row's own columns come first, then the 20 person columns, then `extra`. For a table of 12
// columns the person starts at 12 and the extras at 32. `source` is given the alias r and has to
// offer every column of `table`, SIC_NUM among them for the joins.
QString person_rows_statement(db::Database& db, const db::TableDef& table, const QString& source, const QString& tail,
                              const QStringList& extra) {
  QStringList cols;
  cols.reserve(qsizetype(table.columns.size()));
  for (const auto& c : table.columns) cols << QStringLiteral("r.") + c.name;
  QString more;
  for (const QString& e : extra) more += QStringLiteral(", ") + e;
  return QStringLiteral("SELECT %1, %2%3 FROM %4 r")
             .arg(cols.join(QStringLiteral(", ")), person_select(), more, source) +
         person_joins(db, QStringLiteral("r.SIC_NUM")) + QLatin1Char(' ') + tail;
}

// The reader for a person sent as separate columns: `at` is the position of the first, which is
// the table's column count for a statement built with `source` and `extra`.
PersonColumns person_columns_at(const db::Cursor& c, int at, qint64 sic_num) { return person_from(c, at, sic_num); }

namespace {

// The person's columns a part leaves out travel as NULL.
QStringList person_expressions(PersonPart part) {
  if (part == PersonPart::whole) return person_expressions();
  QStringList e = person_expressions();
  // Replaced in place, not removed, so that person_of()'s positions still hold. What stays is the
  // identity number, both names, the cadre source and the six unit codes: enough for full_name()
  // and person_visible().
  for (int i : {3, 4, 5, 6, 7, 10, 11, 18, 19}) e[i] = QStringLiteral("NULL");
  return e;
}

// `own` is the ready column list of the register row; the packed person follows it as one more
// column. On the person's other rows that column is NULL, which read_person_rows resolves.
QString rows_statement(db::Database& db, const db::TableDef& table, const QString& own, const QString& tail,
                       PersonPart part = PersonPart::whole) {
  // The person's columns ride on one of the person's rows, whichever the order.
  return QStringLiteral("SELECT %1, %2 FROM %3 r")
             .arg(own, db::once_per_key(db::packed_columns(db, person_expressions(part)), QStringLiteral("r.SIC_NUM")),
                  db.table_ref(table)) +
         person_joins(db, QStringLiteral("r.SIC_NUM")) + QLatin1Char(' ') + tail;
}

// Reads the rows of such a statement, the person's packed column at `own`.
std::vector<PersonRow> read_person_rows(db::Cursor& c, const db::TableDef& table, int own,
                                        const std::function<void(const db::Cursor&, db::Record&)>& read_row,
                                        int* code) {
  std::vector<PersonRow> out;
  // Rows and persons are paired by this column, so the table must have SIC_NUM and the row reader
  // must fill it.
  const int key = table.column_index(QStringLiteral("SIC_NUM"));
  std::unordered_map<qint64, SharedPerson> persons;
  // Positions, not pointers, because `out` moves its rows as it grows. If rows of persons 5, 7, 5
  // come and only the third carries person 5, position 0 is noted here and gets the third row's
  // copy after the loop.
  std::vector<size_t> before_their_person;  // rows that came before the one carrying their person
  int st;
  while ((st = c.next()) == db::status::ok) {
    PersonRow r;
    read_row(c, r.row);
    const qint64 sic_num = r.row.values[key].toLongLong();
    // A packed column that is not NULL makes the shared copy; later rows of the same number take
    // it from the map, so a person with many rows is unpacked once.
    if (!c.is_null(own)) {
      r.person = std::make_shared<const PersonColumns>(person_of(PackedFields(c.value(own).toString()), sic_num));
      persons.emplace(sic_num, r.person);
    } else if (auto it = persons.find(sic_num); it != persons.end()) {
      r.person = it->second;
    } else {
      before_their_person.push_back(out.size());
    }
    out.push_back(std::move(r));
  }
  // Runs only after the whole result is read, when each person that was sent is in the map.
  for (size_t i : before_their_person) {
    PersonRow& r = out[i];
    const qint64 sic_num = r.row.values[key].toLongLong();
    auto it = persons.find(sic_num);
    if (it == persons.end()) {
      // Only a cut-off result leaves a person unsent: the row keeps a person of nobody.
      PersonColumns none;
      none.sic_num = sic_num;
      it = persons.emplace(sic_num, std::make_shared<const PersonColumns>(std::move(none))).first;
    }
    r.person = it->second;
  }
  // The end of the data is the normal way out and is reported as ok. Any other status is passed
  // on, together with the rows read before it.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

}  // namespace

// Takes every column of the table in its declared order, so the packed person stands at position
// table.columns.size(), the value rows_with_persons hands to the reader.
QString person_rows_statement(db::Database& db, const db::TableDef& table, const QString& tail) {
  QStringList cols;
  cols.reserve(qsizetype(table.columns.size()));
  for (const auto& c : table.columns) cols << QStringLiteral("r.") + c.name;
  return rows_statement(db, table, cols.join(QStringLiteral(", ")), tail);
}

std::vector<PersonRow> rows_with_persons(db::Database& db, const db::TableDef& table, const QString& tail,
                                         const db::Binds& binds, int* code) {
  // Nothing else is sent while the rows come.
  db::Cursor c = db.stream(person_rows_statement(db, table, tail), binds);
  // The reader's callback takes the table's columns from position 0; the cursor position after
  // them is left to read_person_rows.
  db::RowReader reader(table);
  return read_person_rows(c, table, int(table.columns.size()),
                          [&reader](const db::Cursor& cur, db::Record& r) { reader.read(cur, r); }, code);
}

// The reader is built here only for its expressions. The caller that reads the rows builds its own
// from the same table and columns, and the two must agree or the positions shift.
QString person_rows_statement(db::Database& db, const db::TableDef& table, const QStringList& columns,
                              const QString& tail, PersonPart part) {
  const db::RowReader reader(db, table, columns);
  return rows_statement(db, table, db::wire_columns(db, reader.expressions(QStringLiteral("r"))), tail, part);
}

// Chosen columns may travel in another number of wire columns than were asked for, so the packed
// person is looked for at wire_width(), not at columns.size().
std::vector<PersonRow> rows_with_persons(db::Database& db, const db::TableDef& table, const QStringList& columns,
                                         const QString& tail, const db::Binds& binds, int* code, PersonPart part) {
  db::RowReader reader(db, table, columns);
  db::Cursor c = db.stream(person_rows_statement(db, table, columns, tail, part), binds);
  return read_person_rows(c, table, reader.wire_width(),
                          [&reader](const db::Cursor& cur, db::Record& r) { reader.read_some(cur, 0, r); }, code);
}

// The one-row subquery keeps the left joins from coming back empty: an unknown number still gives
// a row, with all person columns NULL. That yields identity false and cadre source 0.
PersonColumns load_person_columns(db::Database& db, qint64 sic_num) {
  // The person's number stands in for a row of its own.
  const QString sql = QStringLiteral("SELECT %1 FROM (SELECT CAST(:sic AS BIGINT) AS SIC_NUM) r").arg(person_select()) +
                      person_joins(db, QStringLiteral("r.SIC_NUM"));
  db::Cursor c = db.query(sql, {{QStringLiteral(":sic"), sic_num}});
  // With no row read, the person carries just its number, looking the same as one found in none of
  // the tables.
  if (c.next() != db::status::ok) {
    PersonColumns none;
    none.sic_num = sic_num;
    return none;
  }
  return person_from(c, 0, sic_num);
}

// Gives the first refusal found, or an empty text when the row may be saved. The person is tested
// before the periods, and the periods in the order given.
QString person_row_refusal(db::Database& db, const db::Record& row, const std::vector<RowPeriod>& periods,
                           bool number_free) {
  if (!number_free && row.def->column_index(QStringLiteral("SIC_NUM")) >= 0) {
    const qint64 n = row.value(QStringLiteral("SIC_NUM")).toLongLong();
    // Number 0 is let through without a query. Any other costs one read of the person per check.
    if (n != 0) {
      const PersonColumns p = load_person_columns(db, n);
      // Every later list and report joins the person: a row of nobody breaks them.
      if (!p.identity && p.cadre_source == 0) return QString::number(n) + QStringLiteral(" sicil nolu personel kayıtlı değil..");
    }
  }
  for (const RowPeriod& period : periods) {
    // Only a period with both dates is judged: an open end passes, and so does an end on the start
    // day; an end one day before the start is refused. `judged`, when set, can exempt a row by
    // returning false.
    const QDate start = row.value(period.start).toDate(), end = row.value(period.end).toDate();
    if (start.isValid() && end.isValid() && end < start && (!period.judged || period.judged(row))) return period.refusal;
  }
  return {};
}

void refuse_rows_of_nobody(frame::RegisterDecl& decl, std::vector<RowPeriod> periods, bool number_free) {
  // The capture copies the old hook before the new one is assigned. Reaching for decl.validate
  // inside the lambda instead would make it call itself without end.
  decl.validate = [inner = decl.validate, periods = std::move(periods), number_free](
                      db::Database& db, const db::Record& row, bool adding) {
    // The screen's own refusals, in the words of its own, come first.
    if (QString why = inner ? inner(db, row, adding) : QString(); !why.isEmpty()) return why;
    return person_row_refusal(db, row, periods, number_free);
  };
}

// Either unit is enough: a person with cadre in unit 12 and duty in unit 30 is seen by the users
// of both. Main unit 99 sees everybody.
bool person_visible(const frame::LoginState& state, const PersonColumns& p) {
  if (state.user_main_unit == 99) return true;
  return p.kad_ana == state.user_main_unit || p.gor_ana == state.user_main_unit;
}

// Units are judged before titles, and only the first refusal is told. A low of 0 is not tested; a
// low of 5 is refused with a high of 3, and also with a high left at 0.
QString range_refusal(const Ranges& r) {
  if (r.unit_low != 0 && r.unit_low > r.unit_high) return QStringLiteral("Seçilen birimleri kontrol ediniz....");
  if (r.title_low != 0 && r.title_low > r.title_high) return QStringLiteral("Seçilen unvanları kontrol ediniz....");
  return {};
}

// Both ends belong to the range. With 10 and 0 it takes 10 and everything above; with 10 and 20 it
// takes 10 to 20; 0 and 0 take any value, negative ones included.
bool in_range(int value, int low, int high) {
  if (low == 0 && high == 0) return true;
  return value >= low && (high == 0 || value <= high);
}

// ---------------------------------------------------------------- names

namespace {
// The name functions return references, so the answers for code 0 need objects that outlive the
// call.
const QString no_title = QStringLiteral("---");
const QString no_text;
}  // namespace

// The first request for a code asks the lookups, later ones get the kept text. This matters
// because a list asks again for each row it shows. The reference points into the map and holds as
// long as the entry does.
const QString& DisplayNames::title_name(int code) {
  if (code == 0) return no_title;
  auto it = titles_.find(code);
  if (it == titles_.end()) it = titles_.emplace(code, lookups_.title_name(code)).first;
  return it->second;
}

// Has a map of its own: the same code has a different text here than in title_name(), and one map
// would return whichever was asked first.
const QString& DisplayNames::title_name2(int code) {
  if (code == 0) return no_title;
  auto it = titles2_.find(code);
  if (it == titles2_.end()) it = titles2_.emplace(code, lookups_.title_name2(code)).first;
  return it->second;
}

const QString& DisplayNames::title_class(int code) {
  if (code == 0) return no_title;
  auto it = classes_.find(code);
  if (it == classes_.end()) it = classes_.emplace(code, lookups_.title_class_code(code)).first;
  return it->second;
}

const QString& DisplayNames::code_text(int group, int code) {
  if (code == 0) return no_text;
  // Group and code share one key: group 3 with code 45 becomes 3000045. Codes have to stay below
  // 1000000, or two groups would meet on one key.
  const qint64 k = qint64(group) * 1000000 + code;
  auto it = codes_.find(k);
  if (it == codes_.end()) it = codes_.emplace(k, clip(lookups_.code_text(1, group, code))).first;
  return it->second;
}

const QString& DisplayNames::unit_path(int main, int sub, int department) {
  if (main == 0) return no_text;
  // Four decimal places each for sub unit and department: 12, 3, 4 becomes 1200030004. Either one
  // reaching 10000 would run into the part before it.
  const qint64 k = (qint64(main) * 10000 + sub) * 10000 + department;
  auto it = units_.find(k);
  if (it == units_.end()) it = units_.emplace(k, lookups_.unit_name_path(main, sub, department).path).first;
  return it->second;
}

const QString& DisplayNames::main_unit_name(int main) { return unit_path(main, 0, 0); }

std::function<QVariant(const db::Record&)> column_value(const db::TableDef& table, const char* column) {
  // The column is looked up once, not per row. The returned function holds the position alone, so
  // it does not need the table afterwards but only fits records laid out like it.
  const int at = table.column_index(QString::fromLatin1(column));
  Q_ASSERT(at >= 0);
  return [at](const db::Record& r) { return r.values.value(at); };
}

const PersonColumns& PersonListState::person_of(const db::Record& row) {
  // Every person register's table begins with SIC_NUM.
  return person(row.values.isEmpty() ? 0 : db::int_value(row.values.front()));
}

// A list asks for the same person once per column, so the last one is tried before the map. A
// number that the fill did not bring, such as that of a newly added row, is read with its own
// query and kept.
const PersonColumns& PersonListState::person(qint64 sic_num) {
  if (last_ && last_->sic_num == sic_num) return *last_;
  auto it = persons.find(sic_num);
  if (it == persons.end())
    it = persons.emplace(sic_num, std::make_shared<const PersonColumns>(load_person_columns(db, sic_num))).first;
  last_ = it->second.get();  // held by the map until the next fill
  return *last_;
}

std::vector<db::Record> PersonListState::take(std::vector<PersonRow> rows) {
  // `last_` points at a person the map owns, so it is reset before the map lets them go.
  last_ = nullptr;
  persons.clear();
  persons.reserve(rows.size());  // one rehash at most, not one per doubling
  std::vector<db::Record> out;
  out.reserve(rows.size());
  const PersonColumns* previous = nullptr;
  // Rows next to each other with the same copy skip the map. For persons A, A, B, A it is entered
  // three times, and the last attempt finds A present and changes nothing.
  for (auto& r : rows) {
    // A person's rows share one copy: it is kept once.
    if (r.person.get() != previous) {
      previous = r.person.get();
      persons.try_emplace(previous->sic_num, std::move(r.person));
    }
    out.push_back(std::move(r.row));
  }
  return out;
}

// ---------------------------------------------------------------- the screen

PersonRegisterScreen::PersonRegisterScreen(frame::RegisterDecl decl, const PersonRegisterOptions& options,
                                           frame::ScreenContext& context, QWidget* parent)
    : RegisterDeclHolder([&] {
        // Runs while the holder base is being built, before RegisterScreen, which takes held_decl
        // as its argument. Hooks that need the screen's widgets cannot be set here and follow in
        // the constructor body.
        decl.whole_university_only = !options.every_user_edits;
        // The list stays unfilled at opening; start() or an accepted number brings the first rows.
        decl.load_on_open = false;
        // A fill ends on its last row, so "Düzelt", "Sil" and the popup act on it at once.
        decl.select_last_after_fill = true;
        if (options.change_right_before_form) decl.change_right_before_selection = true;
        return std::move(decl);
      }()),
      frame::RegisterScreen(held_decl, context.db, context.state, parent),
      context_(context),
      options_(options) {
  // May be null when no code lists are held; the selector then gets no list and the range filters
  // an empty one.
  const frame::CodeLists* lists = context.state.code_lists.get();
  auto* top = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  auto* number_row = new QHBoxLayout;
  number_row->addWidget(new QLabel(options.number_caption, this));
  sic_num_ = new RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, this);
  sic_num_->set_read_only(!context.state.whole_university());
  number_row->addWidget(sic_num_);
  if (!options.selector_caption.isEmpty()) {
    auto* caption = new QLabel(options.selector_caption, this);
    caption->setObjectName(QStringLiteral("SIC_NUM_BASLIK"));
    number_row->addWidget(caption);
  }
  number_row->addStretch(1);
  left->addLayout(number_row);
  filters_ = new QHBoxLayout;
  left->addLayout(filters_);
  if (options.ranges) {
    static const frame::CodeList none;
    auto* ranges = new QHBoxLayout;
    ranges->addWidget(new QLabel(QStringLiteral("BİRİM ADI"), this));
    unit_low_ = frame::code_filter(this, QStringLiteral("ANA1"), lists ? lists->ANAQ : none);
    unit_high_ = frame::code_filter(this, QStringLiteral("ANA2"), lists ? lists->ANAQ : none);
    ranges->addWidget(unit_low_);
    ranges->addWidget(unit_high_);
    ranges->addWidget(new QLabel(QStringLiteral("UNVAN ADI"), this));
    title_low_ = frame::code_filter(this, QStringLiteral("UNV1"), lists ? lists->UNVQ : none);
    title_high_ = frame::code_filter(this, QStringLiteral("UNV2"), lists ? lists->UNVQ : none);
    ranges->addWidget(title_low_);
    ranges->addWidget(title_high_);
    ranges->addStretch(1);
    left->addLayout(ranges);
  }
  if (!options.working_text.isEmpty()) {
    auto* row = new QHBoxLayout;
    // Made only when a text is given; otherwise `working_` stays null, which working_only()
    // answers with false.
    working_ = new QCheckBox(options.working_text, this);
    working_->setObjectName(QStringLiteral("CALISAN"));
    working_->setChecked(options.working_on_open);
    row->addWidget(working_);
    row->addWidget(new QLabel(QStringLiteral("X : Ayrılan personel"), this));
    row->addStretch(1);
    left->addLayout(row);
  }
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("PROGRESS"));
  progress_->setRange(0, options.progress_wrap);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  left->addWidget(progress_);
  top->addLayout(left, 1);
  photo_ = new ui::PhotoControl(this);
  photo_->setObjectName(QStringLiteral("FOTO"));
  photo_->setFixedSize(90, 110);
  photo_->show_person(placeholder_photo);  // until a person is chosen
  top->addWidget(photo_);
  // Without the option the photo is hidden but still built, so show_person_photo() needs no test.
  photo_->setVisible(options.photo);
  // The cast is unchecked: the base screen's layout has to be a box layout. Position 0 puts the
  // selector and filters above what the base has laid out.
  static_cast<QBoxLayout*>(layout())->insertLayout(0, top);

  // Set without regard to a before_load or popup the declaration brought, which are replaced; load
  // and validate are wrapped instead. A chosen number makes the ranges irrelevant, so they are
  // judged only at 0. Returning false stops the fill.
  held_decl.before_load = [this](frame::RegisterScreen&) {
    if (sic_num() == 0) {
      if (QString why = range_refusal(ranges()); !why.isEmpty()) {
        ui::message(why);
        return false;
      }
    }
    return !before_fill || before_fill();
  };
  held_decl.popup = [this](frame::RegisterScreen&, int row, const QPoint& at) {
    if (options_.popup) show_popup(row, at);
  };
  refuse_rows_of_nobody(held_decl, options.periods, options.number_free);
  // The inner hook is copied before held_decl.load is overwritten, then called by the wrapper.
  // Screens without a load of their own stay without one.
  if (auto inner = held_decl.load)
    held_decl.load = [this, inner](db::Database& db, const frame::LoginState& state, int* code) {
      std::vector<db::Record> rows = inner(db, state, code);
      ui::restart_range(progress_, options_.progress_wrap);
      // The bar ends where stepping once per row would leave it. The range includes both 0 and the
      // wrap, hence the + 1: from 0, with a wrap of 100, 250 rows end on 48. The sum is made in 64
      // bits before it is reduced.
      progress_->setValue(int((progress_->value() + qint64(rows.size())) % (options_.progress_wrap + 1)));
      ui::show_run_finished(progress_);
      return rows;
    };

  if (options.selector_searches)
    connect(sic_num_, &RegistryNumberCombo::accepted, this, [this](qint64 n) {
      show_person_photo(n);
      reload();
    });
  if (options.photo && options.photo_follows_row)
    connect(list(), &ui::ListBox::current_row_changed, this, [this](int) {
      // Number 0, meaning no row or a row without a person, leaves the last photo standing.
      if (qint64 n = selected_sic_num()) show_person_photo(n);
    });
}

// The number has to be in the selector before reload(), because before_load reads it from there.
// With 0 nothing is filled.
void PersonRegisterScreen::start(qint64 sic_num) {
  if (sic_num == 0) return;
  sic_num_->set_value(sic_num);
  show_person_photo(sic_num);
  reload();
}

qint64 PersonRegisterScreen::sic_num() const { return sic_num_->value(); }

bool PersonRegisterScreen::working_only() const { return working_ && working_->isChecked(); }

// A code of 0 stands for an end not chosen, as range_refusal() and in_range() read it.
Ranges PersonRegisterScreen::ranges() const {
  Ranges r;
  r.unit_low = ui::chosen_code(unit_low_);
  r.unit_high = ui::chosen_code(unit_high_);
  r.title_low = ui::chosen_code(title_low_);
  r.title_high = ui::chosen_code(title_high_);
  return r;
}

// 0 stands both for no selected row and for a row whose number is 0; show_popup tells the two
// apart by testing selected() first.
qint64 PersonRegisterScreen::selected_sic_num() const {
  const db::Record* r = selected();
  return r ? r->value(QStringLiteral("SIC_NUM")).toLongLong() : 0;
}

void PersonRegisterScreen::show_person_photo(qint64 sic_num) { photo_->show_person(sic_num); }

// The host's functions are what the menu can do: one left empty has nothing to run. The short menu
// acts on the register row alone, so it gets no screen context and no person.
void PersonRegisterScreen::show_popup(int, const QPoint& at) {
  frame::PopupHost host;
  // Outside the unit that may edit, the entries are as disabled as the buttons.
  if (logic().may_edit()) {
    host.add = [this] { on_add(); };
    host.change = [this] { on_change(); };
    host.remove = [this] { on_delete(); };
  }
  if (held_decl.print) host.print = [this] { held_decl.print(*this); };
  if (!options_.long_popup) {
    frame::show_popup_menu(frame::popup_menu_short_text(), host, context_.state, nullptr, at, this);
    return;
  }
  // No value means that no row is selected; a selected row without a person gives 0.
  host.selected_sic_num = [this]() -> std::optional<qint64> {
    if (!selected()) return std::nullopt;
    return selected_sic_num();
  };
  // The entry that leads to this very screen is left out of its own menu.
  for (const auto& e : frame::person_entries())
    if (options_.own_procedure == QLatin1String(e.procedure)) host.ignored << QString::fromUtf8(e.caption);
  frame::ScreenContext inner{context_.db, context_.state, this};
  frame::show_popup_menu(frame::popup_menu_long_text(), host, context_.state, &inner, at, this);
}

// Goes by list position, so the copies come in the order on show. A position without a record is
// passed over, which can make the result shorter than the list.
std::vector<db::Record> shown_rows(const frame::RegisterScreen& screen) {
  std::vector<db::Record> out;
  const int n = screen.list()->list()->size();
  out.reserve(size_t(n));
  for (int i = 0; i < n; ++i)
    if (const db::Record* r = screen.record_at(i)) out.push_back(*r);
  return out;
}

// Inserted before the layout's last item, which so stays last; widgets added one after another
// keep the order of the calls. The form's layout has to be a box layout, since the cast is
// unchecked.
void add_to_form(frame::RegisterForm& form, QWidget* w) {
  auto* box = static_cast<QBoxLayout*>(form.layout());
  box->insertWidget(box->count() - 1, w);
}

// The drop-down takes the place of the SIC_NUM entry, but the entry lives on hidden as the field
// the form reads and writes. Gives nullptr and changes nothing when the field is no line edit or
// the form has no layout.
RegistryNumberCombo* staff_drop_on_form(frame::RegisterForm& form) {
  auto* entry = qobject_cast<QLineEdit*>(form.field(QStringLiteral("SIC_NUM")));
  if (!entry || !form.layout()) return nullptr;
  const frame::CodeLists* lists = form.logic().state().code_lists.get();
  auto* drop = new RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, &form, QStringLiteral("SIC_NUM_LISTE"));
  // In the entry's own box: the form's layout, or an area's.
  delete entry->parentWidget()->layout()->replaceWidget(entry, drop);
  entry->hide();
  // Code that focuses the entry, as show_person_on_form does for a new row, reaches the visible
  // combo this way.
  entry->setFocusProxy(drop);
  drop->setEnabled(entry->isEnabled());
  drop->set_value(entry->text().trimmed().toLongLong());
  // setText() does not emit editingFinished, so it is emitted by hand; the name and photo of
  // show_person_on_form hang on it. Number 0 empties the entry instead of writing "0".
  QObject::connect(drop, &RegistryNumberCombo::accepted, entry, [entry](qint64 n) {
    entry->setText(n ? QString::number(n) : QString());
    emit entry->editingFinished();
  });
  // The form shows a row (a change, a cleared form): the combo follows.
  QObject::connect(entry, &QLineEdit::textChanged, drop, [drop](const QString& text) {
    // The comparison breaks the circle: a number coming from the combo changes the entry's text,
    // which arrives back here with the value the combo already has.
    if (drop->value() != text.trimmed().toLongLong()) drop->set_value(text.trimmed().toLongLong());
  });
  return drop;
}

// Needs the panel of show_person_on_form, whose ADSOY label it looks for: called before that, the
// widget goes to the end of the form instead. Position 1 lies between name and photo, with twice
// the name's stretch.
void beside_person_on_form(frame::RegisterForm& form, QWidget* w) {
  auto* name = form.findChild<QLabel*>(QStringLiteral("ADSOY"));
  auto* row = name ? qobject_cast<QBoxLayout*>(name->parentWidget()->layout()) : nullptr;
  if (row) row->insertWidget(1, w, 2);
  else add_to_form(form, w);
}

void add_form_heading(frame::RegisterForm& form, const QString& text) {
  auto* heading = new QLabel(text, &form);
  heading->setObjectName(QStringLiteral("BASLIK"));
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  heading->setAlignment(Qt::AlignCenter);
  // Position 0 is the top of the form, so a second heading would stand above the first.
  static_cast<QBoxLayout*>(form.layout())->insertWidget(0, heading);
}

// Labels filled once, when called; they do not follow later changes of the row. Columns the table
// lacks are left out.
void show_stamps(frame::RegisterForm& form) {
  auto* panel = new QWidget(&form);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  const db::Record& r = form.row();
  for (const char* c : {"SAT_NUM", "HKAY_NUM", "KAY_TAR", "USRNAME"}) {
    const QString col = QString::fromLatin1(c);
    if (r.def->column_index(col) < 0) continue;
    QVariant v = r.value(col);
    QString text;
    // A row being added has no stamps yet, so today's date and the current user are shown in their
    // place.
    if (col == QLatin1String("KAY_TAR")) text = text::dotted_day_month_year(form.adding() ? QDate::currentDate() : v.toDate());
    else if (col == QLatin1String("USRNAME")) text = form.adding() ? form.logic().state().UAD : v.toString();
    else text = QString::number(v.toLongLong());
    row->addWidget(new QLabel(col, panel));
    auto* value = new QLabel(text, panel);
    value->setObjectName(QStringLiteral("V_") + col);
    row->addWidget(value);
  }
  row->addStretch(1);
  add_to_form(form, panel);
}

void show_person_on_form(frame::RegisterForm& form, std::function<void(qint64)> more) {
  auto* panel = new QWidget(&form);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  auto* name = new QLabel(panel);
  name->setObjectName(QStringLiteral("ADSOY"));
  auto* photo = new ui::PhotoControl(panel);
  photo->setObjectName(QStringLiteral("FOTO"));
  photo->setFixedSize(75, 90);
  row->addWidget(name, 1);
  row->addWidget(photo);
  add_to_form(form, panel);
  db::Database& db = form.logic().db();
  // Runs again at each finished edit, with one person read per call. Number 0 empties name and
  // photo, and `more` is told of it too, so it has to cope with 0.
  auto shown = [&db, name, photo, more](qint64 n) {
    name->setText(n ? load_person_columns(db, n).full_name() : QString());
    if (n) photo->show_person(n);
    else photo->clear_photo();
    if (more) more(n);
  };
  if (auto* e = qobject_cast<QLineEdit*>(form.field(QStringLiteral("SIC_NUM")))) {
    // The panel is the connection's context: when it goes, with the label and photo the lambda
    // points to, the connection goes as well.
    QObject::connect(e, &QLineEdit::editingFinished, panel, [e, shown] { shown(e->text().trimmed().toLongLong()); });
    // A row being changed shows its person at once; a new one has none yet and gets the cursor in
    // the number field.
    if (!form.adding()) shown(form.row().value(QStringLiteral("SIC_NUM")).toLongLong());
    else e->setFocus();
  }
}

// `find` works on the row in memory and must not be empty, as it is called without a test.
void add_length_button(frame::RegisterForm& form, std::function<void(db::Record&)> find) {
  auto* b = new QPushButton(QStringLiteral("Süre Bul"), &form);
  b->setObjectName(QStringLiteral("BSUREBUL"));
  // A push button in a dialog is auto-default, so Enter in a field could press it.
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, &form, [&form, find] {
    // The typed values go into the row first: `find` computes from them, and show_values() would
    // otherwise write the old ones back over the fields. If they cannot be taken, nothing is
    // computed.
    if (!form.take_values()) return;
    find(form.edit_row());
    form.show_values();
  });
  add_to_form(form, b);
}

// The button goes before the last three items of the row, so the row must already hold those. It
// is enabled once, here: the screen must exist and, if asked for, the user must have the whole
// university.
QPushButton* add_screen_button(PersonRegisterScreen& screen, const QString& use_label, const QString& text,
                               const QString& procedure, bool whole_university, int program_right) {
  QPushButton* b = screen.make_button(use_label, text);
  screen.button_row()->insertWidget(screen.button_row()->count() - 3, b);
  b->setEnabled(frame::screen_exists(procedure) && (!whole_university || screen.context().state.whole_university()));
  if (!frame::screen_exists(procedure)) b->setToolTip(QStringLiteral("Henüz yok"));
  QObject::connect(b, &QPushButton::clicked, &screen, [&screen, procedure, program_right] {
    // Row and right are looked at on each click, not when the button is made. Without a person or
    // without the right the click does nothing; a `program_right` of 0 asks for none.
    const qint64 n = screen.selected_sic_num();
    if (n == 0) return;
    if (program_right && !screen.context().state.rights.program(program_right)) return;
    frame::ScreenContext inner{screen.context().db, screen.context().state, &screen};
    frame::open_screen(procedure, inner, n);
  });
  return b;
}

// ---------------------------------------------------------------- sheets

QPushButton* add_person_search_button(PersonRegisterScreen& screen, const QString& text) {
  // Unlike the buttons of add_screen_button, this one needs no selected row: the search opens with
  // person 0.
  QPushButton* b = screen.make_button(QStringLiteral("BPERBUL"), text);
  screen.button_row()->insertWidget(screen.button_row()->count() - 3, b);
  b->setEnabled(frame::screen_exists(QStringLiteral("perbul")));
  QObject::connect(b, &QPushButton::clicked, &screen, [&screen] {
    frame::ScreenContext inner{screen.context().db, screen.context().state, &screen};
    frame::open_screen(QStringLiteral("perbul"), inner, 0);
  });
  return b;
}

// Three decimal places each for the second and third code: 12, 3, 4 becomes 12003004. Both have to
// stay below 1000 for unit_triple_field to take them apart again.
qint64 unit_choice_code(qint64 a, qint64 b, qint64 c) { return a * 1000000 + b * 1000 + c; }

std::vector<frame::Choice> unit_choices(const frame::CodeList* list, const char* text_field) {
  // Code 0 with an empty text leads the list as the choice of no unit, and is the only one when
  // there is no code list.
  std::vector<frame::Choice> c{{qint64(0), QString()}};
  if (!list) return c;
  for (int i = 0; i < list->size(); ++i)
    c.push_back({unit_choice_code(qint64(list->number(i, "ANA_H")), qint64(list->number(i, "ALT_H")),
                                  qint64(list->number(i, "ABD_H"))),
                 list->text(i, QString::fromLatin1(text_field))});
  return c;
}

frame::RegisterField unit_triple_field(const char* a, const char* b, const char* c) {
  const QString x = QString::fromLatin1(a), y = QString::fromLatin1(b), z = QString::fromLatin1(c);
  frame::RegisterField f;
  // Undoes unit_choice_code: 12003004 / 1000000 gives 12, 12003 % 1000 gives 3 and the last three
  // digits give 4. The empty choice sets all three columns to 0.
  f.chosen = [x, y, z](db::Record& row, const QVariant& code) {
    const qint64 v = code.toLongLong();
    row.set(x, v / 1000000);
    row.set(y, v / 1000 % 1000);
    row.set(z, v % 1000);
  };
  f.shown = [x, y, z](const db::Record& row) {
    return QVariant(unit_choice_code(row.value(x).toLongLong(), row.value(y).toLongLong(), row.value(z).toLongLong()));
  };
  return f;
}

sheet::ListExport person_list_sheet(const QString& title, std::vector<sheet::ListColumn> columns,
                                    std::vector<std::vector<sheet::CellValue>> rows) {
  return sheet::ListExport({QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"), title}, std::move(columns), std::move(rows));
}

// An invalid date leaves the cell empty; a valid one goes in as day_month_year() writes it, not as
// a date value.
sheet::CellValue date_cell(const QDate& d) {
  if (!d.isValid()) return {};
  return text::day_month_year(d);
}

// Changes the export it is given, so it has to be called before the sheet is built, as
// save_list_sheet does when saving.
void person_register_page(sheet::ListExport& list) {
  list.orientation = sheet::Orientation::Portrait;
  list.center_horizontally = false;
}

// A failure is told to the user here and not returned, so the caller cannot act on it.
void save_list_sheet(const sheet::ListExport& list, const QString& file_name) {
  sheet::SaveResult r = sheet::save_and_open(list.build(), file_name);
  if (!r.ok()) ui::message(r.error);
}

}  // namespace person
