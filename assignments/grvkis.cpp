/*
 * Loads an assignment with its persons and keeps the stored person count in step with the person
 * rows. The list and the single look-up use the same person statement: the columns of the grvkis
 * definition, then the person's columns, then two education marks. facts_at reads these by
 * position, and person_of turns them into display names once the cursor is gone. Adding and
 * removing run in an all-or-nothing transaction, where the recount must follow the row changes and
 * precede the commit.
 */
#include "assignments/grvkis.h"

#include <algorithm>

#include "frame/education_levels.h"
#include "person/person_register.h"
#include "platform/db/status.h"

namespace assignments {

namespace {

// Compared with the cadre title, not the duty title, when person_of decides on the warning.
constexpr int associate_professor_cadre = 103;

// Cuts trailing spaces and keeps leading ones: " AB  " becomes " AB". The test n > 0 comes first,
// so a text of spaces ends as an empty one without reading before its start.
QString clipped(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  return s.left(n);
}

// The education marks of the row's person, after the person's columns: a
// doctor's level, and the associate professorship.
QStringList education_marks(db::Database& db) {
  // EXISTS rather than a join keeps one result row per person, however many education rows match.
  // The alias r is the source row of the person statement, and facts_at relies on the order
  // doctor, then associate.
  const QString fegi = db.table_ref(schema::Fegi::def());
  return {QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM %1 e WHERE e.SIC_NUM = r.SIC_NUM AND e.EGI_KOD IN (:d1, :d2, :d3))"
                         " THEN 1 ELSE 0 END")
              .arg(fegi),
          QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM %1 e WHERE e.SIC_NUM = r.SIC_NUM AND e.EGI_KOD = :d4)"
                         " THEN 1 ELSE 0 END")
              .arg(fegi)};
}

// The names must match those in education_marks: index 0 gives :d1, index 2 gives :d3. A fourth
// doctor's level would collide with :d4, so the level list and the statement have to change
// together.
void bind_education_levels(db::Binds& binds) {
  for (size_t i = 0; i < frame::education::doctor_levels.size(); ++i)
    binds.emplace_back(QStringLiteral(":d%1").arg(i + 1), frame::education::doctor_levels[i]);
  binds.emplace_back(QStringLiteral(":d4"), frame::education::associate_professorship);
}

// What a statement row says of its person, before any name is looked up.
struct PersonFacts {
  qint64 sic_num = 0;
  // Filled by load_assignment_persons after facts_at; a looked-up person keeps it empty.
  QString kat_sek;
  person::PersonColumns p;
  bool doctor = false, associate = false;
};

// `at` is the position of the first person column, counted from 0. If 5 columns came before and a
// person had 20, the person would be read from 5, the doctor mark from 25 and the associate mark
// from 26.
PersonFacts facts_at(const db::Cursor& c, int at, qint64 sic_num) {
  PersonFacts f;
  f.sic_num = sic_num;
  f.p = person::person_columns_at(c, at, sic_num);
  f.doctor = c.int_at(at + person::person_column_count) != 0;
  f.associate = c.int_at(at + person::person_column_count + 1) != 0;
  return f;
}

// The person with the names of the lists; `entered` gives the entry's form of
// the unit names (no sub-unit equal to the main unit, " ABD" after the department).
AssignedPerson person_of(const PersonFacts& f, frame::Lookups& lookups, bool entered) {
  AssignedPerson a;
  a.sic_num = f.sic_num;
  a.kat_sek = f.kat_sek;
  a.tc = f.p.tc_number;
  a.name = f.p.full_name();
  a.mark = f.p.mark();
  a.doctor = f.doctor;
  // All three must hold: an active record, cadre title 103 and an associate-professorship row.
  a.warning = f.p.active() && f.p.cadre_title == associate_professor_cadre && f.associate;
  // Without a cadre source the title is "---" and the unit names below stay empty. A doctor's
  // title is clipped first, so that padding does not separate it from " Dr."; the "---" gets that
  // ending too.
  const QString title = f.p.cadre_source != 0 ? lookups.title_name_short(f.p.duty_title) : QStringLiteral("---");
  a.title = a.doctor ? clipped(title) + QStringLiteral(" Dr.") : title;
  // One unit code other than zero is enough to look up the names.
  if (f.p.cadre_source != 0 && (f.p.gor_ana || f.p.gor_alt || f.p.gor_abd)) {
    const frame::UnitNames u = lookups.unit_name_path(f.p.gor_ana, f.p.gor_alt, f.p.gor_abd);
    a.main_unit = u.main;
    a.sub_unit = u.sub;
    a.department = u.department;
    if (entered) {
      // Compared without trailing spaces, so names that differ in padding alone still count as
      // equal.
      if (clipped(u.sub) == clipped(u.main)) a.sub_unit.clear();
      // An empty department stays empty instead of turning into a bare " ABD".
      a.department = clipped(u.department).isEmpty() ? QString() : clipped(u.department) + QStringLiteral(" ABD");
    }
  }
  return a;
}

QString header_text(frame::Lookups& lookups, int group, qint64 code) { return lookups.code_text(1, group, int(code)); }

}  // namespace

int load_assignment_header(db::Database& db, frame::Lookups& lookups, int year, int number, AssignmentHeader& out) {
  out = {};
  out.row.YIL = year;
  out.row.GRV_NUM = number;
  const int st = db.get(out.row);
  if (st != db::status::ok) {
    // Whatever the read left in the row is dropped: on failure the caller gets the key, empty
    // texts and the status.
    out.row = {};
    out.row.YIL = year;
    out.row.GRV_NUM = number;
    return st;
  }
  out.payment_text = header_text(lookups, 46, out.row.ODE_SEK);
  out.kind_text = header_text(lookups, 16, out.row.GOR_KOD);
  out.travel_text = header_text(lookups, 17, out.row.YOL_KOD);
  out.authority_text = header_text(lookups, 14, out.row.MAKAM);
  return st;
}

QString assignment_persons_load_statement(db::Database& db, db::Binds& binds, int year, int number) {
  binds.emplace_back(QStringLiteral(":y"), qint64(year));
  binds.emplace_back(QStringLiteral(":n"), qint64(number));
  bind_education_levels(binds);
  // The key filter sits inside the source, so the person statement works on this assignment's rows
  // alone.
  const QString source = QStringLiteral("(SELECT * FROM %1 WHERE YIL = :y AND GRV_NUM = :n)").arg(db.table_ref(schema::Grvkis::def()));
  return person::person_rows_statement(db, schema::Grvkis::def(), source, QStringLiteral("ORDER BY r.SIC_NUM"),
                                       education_marks(db));
}

std::vector<AssignmentPersonRow> load_assignment_persons(db::Database& db, frame::Lookups& lookups,
                                                         const AssignmentHeader& assignment, int* code) {
  db::Binds binds;
  const QString sql = assignment_persons_load_statement(db, binds, int(assignment.row.YIL), int(assignment.row.GRV_NUM));
  // The rows first: a name the lists lack is read, and nothing may be sent while rows stream.
  std::vector<PersonFacts> read;
  {
    // The cursor lives in this block only, so the stream is closed before person_of asks for
    // names.
    db::Cursor c = db.stream(sql, binds);
    const int own = int(schema::Grvkis::def().columns.size());
    const int kat = schema::Grvkis::def().column_index(QStringLiteral("KAT_SEK"));
    int st;
    while ((st = c.next()) == db::status::ok) {
      // Position 2 is SIC_NUM in the order YIL, GRV_NUM, SIC_NUM, which the one-row source in
      // look_up_person follows as well. KAT_SEK is found by its name instead.
      read.push_back(facts_at(c, own, c.int_at(2)));
      read.back().kat_sek = c.value(kat).toString();
    }
    // End of data is the normal finish and is reported as ok. After another status the rows read
    // so far are still returned, so a caller that needs the full list has to check the code.
    if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  }
  std::vector<AssignmentPersonRow> out;
  out.reserve(read.size());
  // Each row carries its own copy of the header.
  for (const PersonFacts& f : read) out.push_back({person_of(f, lookups, false), assignment});
  return out;
}

AssignedPerson look_up_person(db::Database& db, frame::Lookups& lookups, qint64 sic_num) {
  // The source row is made from the bound number, so the person need not belong to an assignment.
  // Its columns must agree with the grvkis definition in number and order, because the person's
  // columns are read right after that many.
  db::Binds binds{{QStringLiteral(":sic"), sic_num}};
  bind_education_levels(binds);
  // The number stands in for a row of its own.
  const QString statement = person::person_rows_statement(
      db, schema::Grvkis::def(),
      QStringLiteral("(SELECT CAST(0 AS BIGINT) AS YIL, CAST(0 AS BIGINT) AS GRV_NUM, CAST(:sic AS BIGINT) AS SIC_NUM, "
                     "NULL AS KAY_TAR, '' AS KAT_SEK)"),
      QString(), education_marks(db));
  // These values remain if no row comes back: the number is kept and the rest has its defaults.
  PersonFacts f;
  f.sic_num = sic_num;
  f.p.sic_num = sic_num;
  {
    db::Cursor c = db.query(statement, binds);
    if (c.next() == db::status::ok) f = facts_at(c, int(schema::Grvkis::def().columns.size()), sic_num);
  }
  return person_of(f, lookups, true);
}

// Expects department names as stored, since it adds " ABD" itself. For one person, "Fen", "Kimya"
// and "Organik" give "Fen Kimya Organik ABD - Öğretim Üyesi / Elemanı".
QString duty_place(const AssignedPerson& p, int persons) {
  const QString main = clipped(p.main_unit), sub = clipped(p.sub_unit), dep = clipped(p.department);
  if (!dep.isEmpty())
    return main + QLatin1Char(' ') + sub + QLatin1Char(' ') + dep +
           (persons == 1 ? QStringLiteral(" ABD - Öğretim Üyesi / Elemanı") : QStringLiteral(" ABD - Öğretim Üyeleri / Elemanları"));
  return sub != main ? main + QLatin1Char(' ') + sub : main;
}

QString clicked_duty_place(const AssignedPerson& p) {
  const QString main = clipped(p.main_unit), sub = clipped(p.sub_unit), dep = clipped(p.department);
  if (!dep.isEmpty()) return main + QLatin1Char(' ') + dep + QStringLiteral(" ABD - Öğretim Üyeleri / Elemanları");
  // The test for an empty sub-unit avoids a trailing space after the main unit.
  return sub != main && !sub.isEmpty() ? main + QLatin1Char(' ') + sub : main;
}

QString cadre_place(frame::Lookups& lookups, qint64 sic_num) {
  const frame::UnitNames u = lookups.person_cadre_unit_path(sic_num);
  return clipped(u.main) + QLatin1Char(' ') + clipped(u.sub) + QLatin1Char(' ') + clipped(u.department);
}

// Counts the rows afresh instead of adding or subtracting one, so repeating it does no harm. It
// opens no transaction; the caller's unit of work has to cover both the row change and this
// update.
int set_person_count(db::Database& db, int year, int number, int* persons) {
  const db::Binds key = {{QStringLiteral(":y"), qint64(year)}, {QStringLiteral(":n"), qint64(number)}};
  int st = 0;
  const QVariant n = db.value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE YIL = :y AND GRV_NUM = :n").arg(db.table_ref(schema::Grvkis::def())),
                              key, &st);
  if (st != db::status::ok) return st;
  int changed = 0;
  const db::Binds set = {{QStringLiteral(":c"), n.toLongLong()}, {QStringLiteral(":y"), qint64(year)}, {QStringLiteral(":n"), qint64(number)}};
  st = db.exec(QStringLiteral("UPDATE %1 SET KIS_SAY = :c WHERE YIL = :y AND GRV_NUM = :n").arg(db.table_ref(schema::Grv::def())),
               set, &changed);
  if (st != db::status::ok) return st;
  // No grv row has this key. attach_persons then returns before its commit, so persons are not
  // stored for an assignment that does not exist.
  if (changed == 0) return db::status::not_found;
  if (persons) *persons = n.toInt();
  return st;
}

CountedWrite attach_persons(db::Database& db, const std::vector<schema::Grvkis>& rows) {
  CountedWrite w;
  // Nothing to add counts as success: status 0, no transaction and a count of 0 in the result.
  if (rows.empty()) return w;
  db::Transaction tx(db, 1, db::Transaction::all_or_nothing);
  // Each return before tx.commit() leaves the work uncommitted, so a new step that can fail
  // belongs above the commit.
  if ((w.status = tx.status()) != 0) return w;
  for (const schema::Grvkis& r : rows)
    if ((w.status = db.add(r)) != 0) return w;
  // Every row of one call belongs to the same assignment or each is counted on its own.
  std::vector<std::pair<int, int>> counted;
  for (const schema::Grvkis& r : rows) {
    const std::pair<int, int> k{int(r.YIL), int(r.GRV_NUM)};
    // Rows for (2020, 5), (2020, 5) and (2020, 6) lead to two recounts. `persons` then holds the
    // count of the last assignment, here number 6.
    if (std::find(counted.begin(), counted.end(), k) != counted.end()) continue;
    counted.push_back(k);
    if ((w.status = set_person_count(db, k.first, k.second, &w.persons)) != 0) {
      w.count_failed = true;
      return w;
    }
  }
  w.status = tx.commit();
  return w;
}

CountedWrite detach_person(db::Database& db, int year, int number, qint64 sic_num) {
  CountedWrite w;
  db::Transaction tx(db, 1, db::Transaction::all_or_nothing);
  if ((w.status = tx.status()) != 0) return w;
  schema::Grvkis k;
  k.YIL = year;
  k.GRV_NUM = number;
  k.SIC_NUM = sic_num;
  // Reading first makes a missing person end here with the status of the read, before the delete
  // and the recount.
  if ((w.status = db.get(k)) != 0) return w;
  if ((w.status = db.del(k)) != 0) return w;
  // Runs after the delete so that the removed row is no longer counted: one person of three
  // removed stores 2, and the last one removed stores 0.
  if ((w.status = set_person_count(db, year, number, &w.persons)) != 0) {
    w.count_failed = true;
    return w;
  }
  w.status = tx.commit();
  return w;
}

QString attach_failure(qint64 sic_num, int code, const QString& error_text) {
  QString s = QString::number(sic_num) + QStringLiteral(" nolu personel kaydedilemedi..") + QString::number(code);
  if (!error_text.isEmpty()) s += QLatin1Char(' ') + error_text;
  return s;
}

}  // namespace assignments
