/*
 * Lists, adds and deletes assignments and the persons attached to them, and words a few letter
 * lines. Both listings follow one path: a GrvFilter becomes conditions and binds through Where,
 * one streamed statement is read row by row, and the codes are turned into texts. The assignment
 * listing reads whole table rows, while the person listing reads columns by position, so its
 * statement and its reader must change together. Adding and deleting each work inside a
 * transaction and return a status code, 0 meaning success. The date check is separate, and the
 * listings do not call it themselves.
 */
#include <chrono>
#include <thread>
#include "assignments/grv.h"

#include "assignments/where.h"
#include "platform/db/status.h"

namespace assignments {

// The start range is judged before the record range, and the first refusal wins. Two valid dates
// in the wrong order give the order message, and a missing date gives the zero message; equal
// dates pass. Ranges whose flag is off are not looked at.
QString grv_date_refusal(const GrvFilter& f) {
  if (f.dates) {
    if (f.from.isValid() && f.to.isValid() && f.to < f.from) return range_order_refusal;
    if (!f.from.isValid() || !f.to.isValid()) return start_zero_refusal;
  }
  if (f.recorded) {
    if (f.recorded_from.isValid() && f.recorded_to.isValid() && f.recorded_to < f.recorded_from)
      return range_order_refusal;
    if (!f.recorded_from.isValid() || !f.recorded_to.isValid()) return recorded_zero_refusal;
  }
  return {};
}

// The start day is not counted: 1 March to 5 March gives 4, and a single day gives 0. An end
// before the start gives a negative number.
int assignment_days(const QDate& start, const QDate& end) {
  if (!end.isValid() || !start.isValid()) return 0;
  return int(start.daysTo(end));
}

// The texts are cut in the copy only; g keeps its full values. The line is therefore for display
// and should not be written back as the stored row.
AssignmentLine assignment_line(person::DisplayNames& names, const schema::Grv& g) {
  AssignmentLine l;
  l.row = g;
  l.row.IL = l.row.IL.left(20);
  l.row.ULKE = l.row.ULKE.left(20);
  l.row.ACIK = l.row.ACIK.left(50);
  l.days = assignment_days(g.BAS_TAR, g.BIT_TAR);
  const AssignmentCodeTexts t =
      assignment_code_texts(names, int(g.GOR_KOD), int(g.YOL_KOD), int(g.ODE_SEK), int(g.MAKAM));
  l.payment_text = t.payment;
  l.kind_text = t.kind;
  l.travel_text = t.travel;
  l.authority_text = t.authority;
  return l;
}

// The braces fill AssignmentCodeTexts by position, so the order here must follow the struct's
// fields. The four codes are plain ints, and swapping two of them would still compile.
AssignmentCodeTexts assignment_code_texts(person::DisplayNames& names, int kind, int travel, int payment, int authority) {
  return {names.code_text(16, kind).left(25), names.code_text(17, travel), names.code_text(46, payment),
          names.code_text(14, authority).left(15)};
}

QString assignment_lines_tail(const db::Database& db, const GrvFilter& f, db::Binds& binds) {
  Where w(binds);
  w.equal(QStringLiteral("YIL"), f.year);
  w.equal(QStringLiteral("GRV_NUM"), f.number);
  w.equal(QStringLiteral("ODE_SEK"), f.payment);
  w.equal(QStringLiteral("GOR_KOD"), f.kind);
  w.equal(QStringLiteral("YOL_KOD"), f.travel);
  w.equal(QStringLiteral("MAKAM"), f.authority);
  w.prefix(QStringLiteral("IL"), f.city);
  w.prefix(QStringLiteral("ULKE"), f.country);
  // The flags decide whether a range applies, so dates left in the filter have no effect while
  // their flag is off.
  if (f.recorded) w.between(QStringLiteral("KAY_TAR"), f.recorded_from, f.recorded_to);
  if (f.dates) w.between(QStringLiteral("BAS_TAR"), f.from, f.to);
  w.at_least_days(db, QStringLiteral("BAS_TAR"), QStringLiteral("BIT_TAR"), f.days);
  return w.text() + QStringLiteral(" ORDER BY YIL, GRV_NUM");
}

std::vector<db::Record> assignment_records(db::Database& db, const GrvFilter& f, int* code, qint64* persons) {
  db::Binds binds;
  const QString tail = assignment_lines_tail(db, f, binds);
  std::vector<db::Record> out;
  db::Cursor c = db.stream_select(schema::Grv::def(), tail, binds);
  // The column's position is looked up once and kept, since the table definition is the same for
  // each call.
  static const int count = schema::Grv::def().column_index(QStringLiteral("KIS_SAY"));
  qint64 sum = 0;
  db::Record r(schema::Grv::def());
  int st;
  while ((st = c.next(r)) == db::status::ok) {
    sum += db::int_value(r.values.value(count));
    // The record is moved out, so nothing may read r again until c.next(r) has filled it with the
    // following row.
    out.push_back(std::move(r));
  }
  // The sum is handed over even after a failed read, when it covers only the rows read so far; the
  // code tells the two cases apart.
  if (persons) *persons = sum;
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

std::vector<AssignmentLine> assignment_lines(db::Database& db, person::DisplayNames& names, const GrvFilter& f,
                                             int* code) {
  std::vector<AssignmentLine> out;
  // All rows are read and the cursor is gone before the first code text is looked up.
  for (const db::Record& r : assignment_records(db, f, code)) out.push_back(assignment_line(names, schema::Grv::from(r)));
  return out;
}

// The LEFT JOIN keeps a person whose assignment row is missing, with NULL in the G_ columns. The
// prefix is needed because k.* already brings its own YIL and GRV_NUM.
QString assignment_persons_statement(db::Database& db, const frame::LoginState& state, const GrvFilter& f,
                                    db::Binds& binds) {
  // The persons with their assignment's columns, which follow as G_ columns.
  const QString source =
      QStringLiteral(
          "(SELECT k.*, g.YIL AS G_YIL, g.BAS_TAR AS G_BAS, g.BIT_TAR AS G_BIT, g.KAY_TAR AS G_KAY, g.GOR_KOD AS G_GOR,"
          " g.YOL_KOD AS G_YOL, g.MAKAM AS G_MAK, g.ODE_SEK AS G_ODE, g.IL AS G_IL, g.ULKE AS G_ULKE, g.KONU AS G_KONU,"
          " g.ACIK AS G_ACIK FROM %1 k LEFT JOIN %2 g ON g.YIL = k.YIL AND g.GRV_NUM = k.GRV_NUM)")
          .arg(db.table_ref(schema::Grvkis::def()), db.table_ref(schema::Grv::def()));
  // assignment_persons reads these by offset in this order, from G_YIL at 0 to G_ACIK at 11.
  const QStringList extra = {"r.G_YIL", "r.G_BAS", "r.G_BIT", "r.G_KAY", "r.G_GOR", "r.G_YOL", "r.G_MAK",
                             "r.G_ODE", "r.G_IL",  "r.G_ULKE", "r.G_KONU", "r.G_ACIK"};
  Where w(binds);
  w.equal(QStringLiteral("r.SIC_NUM"), f.sic_num);
  w.equal(QStringLiteral("r.YIL"), f.year);
  // A person in neither cadre table is nobody's; a leaver only without the box.
  w.add(f.no_leavers ? QStringLiteral("p.SIC_NUM IS NOT NULL")
                     : QStringLiteral("(p.SIC_NUM IS NOT NULL OR t.SIC_NUM IS NOT NULL)"));
  // Main unit 99 is not restricted. Other users see a person whose cadre unit or duty unit is
  // their own.
  if (state.user_main_unit != 99) {
    const QString u1 = w.bind(qint64(state.user_main_unit)), u2 = w.bind(qint64(state.user_main_unit));
    w.add(QStringLiteral("(COALESCE(p.KAD_ANA, t.KAD_ANA) = %1 OR COALESCE(p.GOR_ANA, t.GOR_ANA) = %2)").arg(u1, u2));
  }
  if (f.titles)
    w.add(QStringLiteral("COALESCE(p.GOR_UNV, t.GOR_UNV) BETWEEN %1 AND %2")
              .arg(w.bind(qint64(f.title_low)), w.bind(qint64(f.title_high))));
  if (f.units)
    w.add(QStringLiteral("COALESCE(p.GOR_ANA, t.GOR_ANA) BETWEEN %1 AND %2")
              .arg(w.bind(qint64(f.unit_low)), w.bind(qint64(f.unit_high))));
  w.at_least_days(db, QStringLiteral("r.G_BAS"), QStringLiteral("r.G_BIT"), f.days);
  w.equal(QStringLiteral("r.G_GOR"), f.kind);
  w.equal(QStringLiteral("r.G_ODE"), f.payment);
  // Both ends must fall in the range here, while the assignment list tests the start only. For 1
  // to 31 March, an assignment from 20 March to 5 April is in that list but not in this one.
  if (f.dates) {
    w.between(QStringLiteral("r.G_BAS"), f.from, f.to);
    w.between(QStringLiteral("r.G_BIT"), f.from, f.to);
  }
  if (f.recorded) w.between(QStringLiteral("r.G_KAY"), f.recorded_from, f.recorded_to);
  return person::person_rows_statement(db, schema::Grvkis::def(), source,
                                                    w.text() + QStringLiteral(" ORDER BY r.YIL, r.GRV_NUM, r.SIC_NUM"),
                                                    extra);
}

std::vector<AssignmentPerson> assignment_persons(db::Database& db, person::DisplayNames& names,
                                                 const frame::LoginState& state, const GrvFilter& f, int* code) {
  db::Binds binds;
  const QString sql = assignment_persons_statement(db, state, f, binds);
  std::vector<AssignmentPerson> out;
  db::Cursor c = db.stream(sql, binds);
  // A row holds the grvkis columns, then the person columns, then the extra ones, so at is the
  // index of G_YIL. Reading 0, 1 and 2 below relies on grvkis beginning with year, number and
  // person.
  const int own = int(schema::Grvkis::def().columns.size());
  const int at = own + person::person_column_count;
  int st;
  while ((st = c.next()) == db::status::ok) {
    AssignmentPerson a;
    a.year = int(c.int_at(0));
    a.number = int(c.int_at(1));
    a.sic_num = c.int_at(2);
    const person::PersonColumns p = person::person_columns_at(c, own, a.sic_num);
    a.tc = p.tc_number;
    a.first_name = p.first_name;
    a.surname = p.surname;
    // An active person by the cadre title, a leaver by the duty title.
    a.title_code = p.active() ? p.cadre_title : p.duty_title;
    a.title = names.title_name2(a.title_code);
    a.unit = names.main_unit_name(p.gor_ana);
    // G_YIL is one of the join keys, so it is null only when no assignment was joined; the fields
    // below then keep their defaults.
    if (!c.is_null(at)) {
      a.start = db::to_date(c.value(at + 1));
      a.end = db::to_date(c.value(at + 2));
      a.recorded = db::to_date(c.value(at + 3));
      a.kind = int(c.int_at(at + 4));
      a.travel = int(c.int_at(at + 5));
      a.authority = int(c.int_at(at + 6));
      a.payment = int(c.int_at(at + 7));
      a.city = c.value(at + 8).toString().left(20);
      a.country = c.value(at + 9).toString().left(20);
      a.subject = c.value(at + 10).toString();
      a.remark = c.value(at + 11).toString();
      a.days = assignment_days(a.start, a.end);
      const AssignmentCodeTexts t = assignment_code_texts(names, a.kind, a.travel, a.payment, a.authority);
      a.payment_text = t.payment;
      a.kind_text = t.kind;
      a.travel_text = t.travel;
      a.authority_text = t.authority;
    }
    out.push_back(std::move(a));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// MAX over a year without rows is NULL, which gives 1; a largest number of 41 gives 42. Deleting
// the highest assignment frees its number for the next add. A number comes back after a failed
// read too, so the code has to be checked first.
int next_assignment_number(db::Database& db, int year, int* code) {
  int st = 0;
  const QVariant v = db.value(QStringLiteral("SELECT MAX(GRV_NUM) FROM %1 WHERE YIL = :y").arg(db.table_ref(schema::Grv::def())),
                              {{QStringLiteral(":y"), qint64(year)}}, &st);
  if (code) *code = st == db::status::not_found ? db::status::ok : st;
  return v.isNull() ? 1 : v.toInt() + 1;
}

// The caller sets YIL beforehand. Each pass opens a new transaction and reads the maximum again.
// Only a duplicate key is retried, for at most 21 tries with waits of 1 to 20 ms, about 210 ms in
// total; after that the duplicate code is returned.
int add_assignment(db::Database& db, schema::Grv& row) {
  // Another station may take the same number between our read and our write:
  // the unique key refuses the second, which then takes the next number.
  for (int attempt = 0;; ++attempt) {
    db::Transaction tx(db);
    if (tx.status() != 0) return tx.status();
    int code = 0;
    row.GRV_NUM = next_assignment_number(db, int(row.YIL), &code);
    if (code != 0) return code;
    code = db.add(row);
    if (code == 0) return tx.commit();
    tx.rollback();
    if (code != db::status::duplicate_key || attempt >= 20) return code;
    // A station adding one after another would otherwise win every race against us.
    std::this_thread::sleep_for(std::chrono::milliseconds(attempt + 1));
  }
}

// The persons go first, then the assignment, and commit is reached only when each step returned 0.
int delete_assignment(db::Database& db, int year, int number) {
  db::Transaction tx(db, 1, db::Transaction::all_or_nothing);
  if (tx.status() != 0) return tx.status();
  const db::Binds key = {{QStringLiteral(":y"), qint64(year)}, {QStringLiteral(":n"), qint64(number)}};
  int code = db.exec(QStringLiteral("DELETE FROM %1 WHERE YIL = :y AND GRV_NUM = :n").arg(db.table_ref(schema::Grvkis::def())),
                     key);
  if (code != 0) return code;
  schema::Grv g;
  g.YIL = year;
  g.GRV_NUM = number;
  // The row is read in full before it is deleted, and a nonzero code from the read ends the work
  // before the commit.
  code = db.get(g);
  if (code != 0) return code;
  code = db.del(g);
  if (code != 0) return code;
  return tx.commit();
}

QString delete_question(qint64 persons) {
  return QStringLiteral("Görevlendirme ve ") + QString::number(persons) + QStringLiteral(" kişinin kaydı silinecek Eminmisin ..!");
}

// Day and month stay blank to be filled in by hand: code 97 with 2024 starts the line with "b )  /
// /2024".
QString second_reference(int addressee_code, int year) {
  if (addressee_code != 97) return {};
  return QStringLiteral("b )  /  /") + QString::number(year) +
         QStringLiteral(" tarihli Bilimsel Araştırma Projeleri Yönetim Birimi maili.");
}

QString first_reference(const QString& correspondence_number) {
  // Only blanks at the end are removed, so that the slash follows the number directly: "123  "
  // gives "123/".
  QString n = correspondence_number;
  while (n.endsWith(QLatin1Char(' '))) n.chop(1);
  return QStringLiteral("İlgi :  a ) gün ve ") + n + QStringLiteral("/ sayılı yazı");
}

}  // namespace assignments
