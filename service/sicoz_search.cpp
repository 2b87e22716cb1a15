/*
 * Builds and runs the numbered searches and checks over a service table, either sicoz or fonc,
 * whose differences are held in a ServiceTable. Each check writes a derived table with the same
 * columns as the real one, person_rows_statement joins the person's columns to it, and read_rows
 * takes both apart by position. The list functions then filter, label or trim the rows in memory.
 * run_service_search and service_search_statement use the same option numbers, 1 to 7; the check
 * by reason codes stands outside them and works on sicoz alone.
 */
#include "service/sicoz_search.h"

#include <QStringList>
#include <map>

#include "platform/sys/settings.h"
#include "schema/catalogue.h"
#include "platform/text/pictures.h"

namespace service {

namespace {

constexpr const char* check_users_key = "personel/service_check_users";
constexpr int last_checked_number = 99999;

// Persons' rows in start-date order: no start date first, then the tie column.
QString start_order(const ServiceTable& t, const QString& alias, bool descending) {
  // NULLS FIRST and NULLS LAST are spelled out because the engines place missing dates differently
  // by default. For sicoz under the alias r the ascending order is "r.BAS_TAR NULLS FIRST,
  // r.SATNUM"; for fonc, which has no tie column, it ends after the date.
  QString o = alias + QStringLiteral(".BAS_TAR") + (descending ? QStringLiteral(" DESC NULLS LAST") : QStringLiteral(" NULLS FIRST"));
  if (!t.order_after_start.isEmpty())
    o += QStringLiteral(", ") + alias + QLatin1Char('.') + t.order_after_start + (descending ? QStringLiteral(" DESC") : QString());
  return o;
}

// Each person's last row among the rows `where` admits (a condition over
// the alias "a."): the latest start date, then the highest tie column; on SQLite
// grouped, so the key's index serves it.
QString last_rows(db::Database& db, const ServiceTable& t, const QString& where = {}) {
  const QString table = db.table_ref(*t.table);
  auto w = [&](const char* alias) {
    // This is a plain text replacement: "a.BIT_TAR IS NOT NULL" becomes "z.BIT_TAR IS NOT NULL". A
    // condition must therefore contain "a." nowhere except as the alias.
    return where.isEmpty() ? QString() : QString(where).replace(QStringLiteral("a."), QString::fromLatin1(alias) + QLatin1Char('.'));
  };
  auto and_w = [&](const char* alias) { return where.isEmpty() ? QString() : QStringLiteral(" AND ") + w(alias); };
  auto where_w = [&](const char* alias) { return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + w(alias); };
  // MAX skips missing dates, so B is NULL only for a person whose admitted rows all lack a start
  // date.
  const QString latest = QStringLiteral("(SELECT z.SIC_NUM, MAX(z.BAS_TAR) AS B FROM %1 z%2 GROUP BY z.SIC_NUM)")
                             .arg(table, where_w("z"));
  auto at_latest = [](const char* alias) {
    const QString a = QString::fromLatin1(alias);
    // An equality with NULL is never true, so persons without a start date need the second branch
    // or they would drop out.
    return QStringLiteral("m.SIC_NUM = %1.SIC_NUM AND (%1.BAS_TAR = m.B OR (m.B IS NULL AND %1.BAS_TAR IS NULL))").arg(a);
  };
  // With no tie column nothing separates rows that share the latest date, so a person with two
  // such rows gets both. The condition is repeated on the outer rows because a row it excludes may
  // carry the same date as an admitted one.
  if (t.order_after_start.isEmpty())
    return QStringLiteral("(SELECT e.* FROM %1 e JOIN %2 m ON %3%4)")
        .arg(table, latest, at_latest("e"), and_w("e"));
  // The tie column decides only among rows of the latest date. With rows (2020-01-01, tie 5),
  // (2021-01-01, tie 3) and (2021-01-01, tie 4), the last row is the one with tie 4, although 5 is
  // the highest tie. NULLS LAST in the PostgreSQL form is needed for this, since a descending sort
  // there puts missing values first.
  const QString tie = t.order_after_start;
  // PostgreSQL walks the key's index once and keeps each person's first row in that
  // order: the grouped form's join on the latest date is one it cannot estimate, so it
  // planned for a handful of persons and looked each one's names up one by one.
  if (db.engine() == db::Engine::Postgres)
    return QStringLiteral("(SELECT DISTINCT ON (w.SIC_NUM) w.* FROM %1 w%2"
                          " ORDER BY w.SIC_NUM, w.BAS_TAR DESC NULLS LAST, w.%3 DESC NULLS LAST)")
        .arg(table, where_w("w"), tie);
  // The inner part finds the highest tie value at the latest date, and the outer join fetches the
  // row by person and tie value alone. The tie value must therefore be unique within a person.
  return QStringLiteral("(SELECT e.* FROM %1 e JOIN (SELECT y.SIC_NUM, MAX(y.%2) AS LAST_TIE FROM %1 y JOIN %3 m"
                        " ON %4%5 GROUP BY y.SIC_NUM) l ON l.SIC_NUM = e.SIC_NUM AND l.LAST_TIE = e.%2)")
      .arg(table, tie, latest, at_latest("y"), and_w("y"));
}

// Each person's first start date: none when one of the rows has none.
QString first_starts(db::Database& db, const ServiceTable& t) {
  // COUNT(*) counts all rows and COUNT(x.BAS_TAR) only the dated ones. Three rows with one date
  // missing give 3 > 2 and so NULL, where MIN alone would skip the gap. This agrees with
  // start_order, which puts a row without a date first.
  return QStringLiteral(
             "(SELECT x.SIC_NUM, CASE WHEN COUNT(*) > COUNT(x.BAS_TAR) THEN NULL ELSE MIN(x.BAS_TAR) END AS FIRST_START"
             " FROM %1 x GROUP BY x.SIC_NUM)")
      .arg(db.table_ref(*t.table));
}

// A comparison that treats NULL as a value: a date against NULL counts as different, NULL against
// NULL as equal. With <> a row with one side missing would be lost.
QString distinct(db::Database& db, const QString& a, const QString& b) {
  return db.engine() == db::Engine::Postgres ? a + QStringLiteral(" IS DISTINCT FROM ") + b
                                             : a + QStringLiteral(" IS NOT ") + b;
}

// Both forms give a number of days. Subtracting two dates does so directly in PostgreSQL, while
// SQLite has to convert them with julianday first.
QString days_between(db::Database& db, const QString& later, const QString& earlier) {
  return db.engine() == db::Engine::Postgres
             ? QStringLiteral("(%1 - %2)").arg(later, earlier)
             : QStringLiteral("(julianday(%1) - julianday(%2))").arg(later, earlier);
}

// The table's columns for a derived table: those named from their expression, the others empty.
QString columns_of(const ServiceTable& t, const std::map<QString, QString>& named, const QString& others = {}) {
  // Every column of the table appears under its own name and in the table's order, so the result
  // can stand in for the real table. An expression in named wins over others; with neither, the
  // column is NULL.
  QStringList out;
  for (const auto& c : t.table->columns) {
    auto it = named.find(c.name);
    const QString e = it != named.end() ? it->second : others.isEmpty() ? QStringLiteral("NULL") : others + c.name;
    out << e + QStringLiteral(" AS ") + c.name;
  }
  return out.join(QStringLiteral(", "));
}

// The active staff the checks walk, with the user's unit rule.
// `part` names the values apart where one statement walks the staff twice.
QString active_staff(const ServiceTable& t, const frame::LoginState& state, db::Binds& binds, int part = 0) {
  QString w = QStringLiteral("f.SIC_NUM <= %1").arg(last_checked_number);
  // Main unit 99 lifts the unit rule; for other users one of the person's two units has to match.
  // Part 0 uses the names :ana1 and :ana2, part 1 uses :ana3 and :ana4, so two walks in one
  // statement do not clash.
  if (t.unit_filter && state.user_main_unit != 99) {
    const QString a = QStringLiteral(":ana%1").arg(2 * part + 1), b = QStringLiteral(":ana%1").arg(2 * part + 2);
    w += QStringLiteral(" AND (f.KAD_ANA = %1 OR f.GOR_ANA = %2)").arg(a, b);
    binds.push_back({a, state.user_main_unit});
    binds.push_back({b, state.user_main_unit});
  }
  return w;
}

// Reads the statement's rows: the table's columns, the person's, then `extra` more.
template <class Each>
int read_rows(db::Database& db, const ServiceTable& t, const QString& sql, const db::Binds& binds, Each each) {
  // The table's columns start at 0, the person's at own, and the extra ones after those, which is
  // the index handed to each. The end of the data is reported as ok. On a real failure the rows
  // already handed over stay with the caller, so a result can hold rows together with an error
  // code.
  db::Cursor c = db.stream(sql, binds);
  const int own = int(t.table->columns.size());
  const int key = t.table->column_index(QStringLiteral("SIC_NUM"));
  db::RowReader reader(*t.table);
  int st;
  while ((st = c.next()) == db::status::ok) {
    ServiceListRow r;
    reader.read(c, r.row);
    r.person = person::person_columns_at(c, own, r.row.values[key].toLongLong());
    // The star marks a person who is not active; list_rows_without_title_code filters on this
    // mark.
    r.ST = r.person.active() ? QString() : QStringLiteral("*");
    each(r, c, own + person::person_column_count);
  }
  return st == db::status::end_of_data ? db::status::ok : st;
}

// A check over the active staff: `source` is the derived table of its rows.
SearchStatement check_statement(db::Database& db, const ServiceTable& t, const QString& source, db::Binds binds) {
  return {person::person_rows_statement(db, *t.table, source, QStringLiteral("ORDER BY r.SIC_NUM"), {}),
          std::move(binds)};
}

ServiceSearchResult check(db::Database& db, const ServiceTable& t, const SearchStatement& st,
                          const std::function<void(ServiceListRow&)>& finish = {}) {
  ServiceSearchResult out;
  out.code = read_rows(db, t, st.sql, st.binds, [&](ServiceListRow& r, const db::Cursor&, int) {
    // finish has to run before the row is moved into the result.
    if (finish) finish(r);
    out.rows.push_back(std::move(r));
  });
  return out;
}

void set_text(const ServiceTable& t, ServiceListRow& r, const QString& text) {
  // The text goes into the table's own reason text column and is cut to its width, 120 for sicoz
  // and 80 for fonc.
  r.row.values[t.table->column_index(t.text_column)] = text.left(t.text_width);
}

QString like_pattern(const QString& text, bool anywhere) {
  QString e = text;
  // The backslash must be escaped first, or the ones added for % and _ would be doubled. The input
  // 5%_a becomes 5\%\_a%, which finds texts starting with exactly 5%_a; statements using the
  // pattern need ESCAPE '\'.
  e.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  e.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  e.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  return (anywhere ? QStringLiteral("%") : QString()) + e + QLatin1Char('%');
}

}  // namespace

const ServiceTable& sicoz_table() {
  // The fields are filled by position, so a change to the order of members in ServiceTable must be
  // followed here and in fonc_table.
  static const ServiceTable t{&schema::Sicoz::def(), QStringLiteral("XSEB_KOD"), QStringLiteral("XSEBEP"), 120,
                              QStringLiteral("SATNUM"), true, true, true, false};
  return t;
}

const ServiceTable& fonc_table() {
  // The empty string is the missing tie column, which sends start_order and last_rows down their
  // date-only paths.
  static const ServiceTable t{&schema::Fonc::def(), QStringLiteral("SEB_KOD"), QStringLiteral("SEBEP"), 80,
                              QString(), false, false, false, true};
  return t;
}

namespace {

SearchStatement row_search_statement(db::Database& db, const ServiceTable& t, const ServiceSearch& s) {
  QString where;
  db::Binds binds;
  // The later choice wins: the person, the workplace, the reason.
  if (s.reason != 0) {
    where = QStringLiteral("r.%1 = :kod").arg(t.reason_column);
    binds.push_back({QStringLiteral(":kod"), s.reason});
  } else if (!s.workplace.isEmpty()) {
    where = QStringLiteral("r.ONC_YER LIKE :yer ESCAPE '\\'");
    binds.push_back({QStringLiteral(":yer"), like_pattern(s.workplace, t.workplace_anywhere)});
  } else if (s.sic_num != 0) {
    where = QStringLiteral("r.SIC_NUM = :sic");
    binds.push_back({QStringLiteral(":sic"), s.sic_num});
  } else {
    // With nothing chosen the statement is empty, and list_service_rows takes that as no search
    // instead of reading the whole table.
    return {};
  }
  if (t.search_below_100000) where += QStringLiteral(" AND r.SIC_NUM <= %1").arg(last_checked_number);
  // Both bounds are exclusive, and it is enough that either the start or the end falls between
  // them. From 1 to 31 January a start on the 2nd matches, one on the 1st does not. The two dates
  // are bound twice, under four names.
  if (t.date_range && s.use_dates) {
    where += QStringLiteral(" AND ((r.BAS_TAR > :d1 AND r.BAS_TAR < :d2) OR (r.BIT_TAR > :d3 AND r.BIT_TAR < :d4))");
    binds.push_back({QStringLiteral(":d1"), s.from});
    binds.push_back({QStringLiteral(":d2"), s.to});
    binds.push_back({QStringLiteral(":d3"), s.from});
    binds.push_back({QStringLiteral(":d4"), s.to});
  }
  return {person::person_rows_statement(
              db, *t.table, db.table_ref(*t.table),
              QStringLiteral("WHERE %1 ORDER BY r.SIC_NUM, %2").arg(where, start_order(t, QStringLiteral("r"), false)), {}),
          std::move(binds)};
}

// The rows listed here do not exist in the table: each holds the person's number and NULL in the
// other columns. active_staff adds to binds while the text is built, so binds may be moved only
// afterwards.
SearchStatement without_rows_statement(db::Database& db, const ServiceTable& t, const frame::LoginState& state) {
  db::Binds binds;
  const QString source =
      QStringLiteral("(SELECT %1 FROM %2 f WHERE %3 AND NOT EXISTS (SELECT 1 FROM %4 x WHERE x.SIC_NUM = f.SIC_NUM))")
          .arg(columns_of(t, {{QStringLiteral("SIC_NUM"), QStringLiteral("f.SIC_NUM")}}),
               db.table_ref(schema::Fpkad::def()), active_staff(t, state, binds), db.table_ref(*t.table));
  return check_statement(db, t, source, std::move(binds));
}

SearchStatement first_row_statement(db::Database& db, const ServiceTable& t, const frame::LoginState& state, bool late) {
  db::Binds binds;
  // The late form needs a first start date and lists a missing entry date as well as a gap over
  // 365 days. With entry on 1 January 2020, a start on 31 December 2020 is 365 days later and is
  // left out; 1 January 2021 is 366 and is listed. The other form lists any difference, including
  // a date missing on one side only. Persons without rows appear in neither, because of the inner
  // join.
  const QString condition =
      late ? QStringLiteral("g.FIRST_START IS NOT NULL AND (f.MEM_TAR IS NULL OR %1 > 365)")
                 .arg(days_between(db, QStringLiteral("g.FIRST_START"), QStringLiteral("f.MEM_TAR")))
           : distinct(db, QStringLiteral("g.FIRST_START"), QStringLiteral("f.MEM_TAR"));
  const QString source = QStringLiteral("(SELECT %1 FROM %2 f JOIN %3 g ON g.SIC_NUM = f.SIC_NUM WHERE %4 AND %5)")
                             .arg(columns_of(t, {{QStringLiteral("SIC_NUM"), QStringLiteral("f.SIC_NUM")},
                                                 {QStringLiteral("BAS_TAR"), QStringLiteral("g.FIRST_START")}}),
                                  db.table_ref(schema::Fpkad::def()), first_starts(db, t),
                                  active_staff(t, state, binds), condition);
  return check_statement(db, t, source, std::move(binds));
}

SearchStatement old_end_statement(db::Database& db, const ServiceTable& t, const frame::LoginState& state,
                                  const ServiceSearch& s) {
  db::Binds binds;
  // Every active person is examined; the last of them comes along as a row of its
  // own, the number without an end date, so the screen can show who it was.
  const QString source =
      QStringLiteral("(SELECT %1 FROM %2 f JOIN %3 e ON e.SIC_NUM = f.SIC_NUM WHERE %4 AND e.BIT_TAR < :cut "
                     "UNION ALL SELECT %5 FROM %2 f WHERE %6)")
          .arg(columns_of(t, {{QStringLiteral("SIC_NUM"), QStringLiteral("f.SIC_NUM")},
                              {QStringLiteral("BIT_TAR"), QStringLiteral("e.BIT_TAR")}}),
               db.table_ref(schema::Fpkad::def()), last_rows(db, t, QStringLiteral("a.BIT_TAR IS NOT NULL")),
               active_staff(t, state, binds),
               columns_of(t, {{QStringLiteral("SIC_NUM"), QStringLiteral("MAX(f.SIC_NUM)")}}),
               active_staff(t, state, binds, 1));
  // The comparison with the cut is strict. For 1 July 2025 the cut is 1 July 2024, so an end on 30
  // June 2024 is listed and one on 1 July 2024 is not.
  binds.push_back({QStringLiteral(":cut"), s.today.addDays(-365)});
  return check_statement(db, t, source, std::move(binds));
}

// This reads the table itself and carries no unit rule; list_rows_without_title_code applies that
// to the rows it reads. A title code of NULL does not match, only 0.
SearchStatement without_title_statement(db::Database& db, const ServiceTable& t) {
  return {person::person_rows_statement(db, *t.table, db.table_ref(*t.table),
                                        QStringLiteral("WHERE r.UNV_KOD = 0 AND r.SIC_NUM <= %1 ORDER BY r.SIC_NUM, %2")
                                            .arg(last_checked_number)
                                            .arg(start_order(t, QStringLiteral("r"), false)),
                                        {}),
          {}};
}

SearchStatement closed_last_statement(db::Database& db, const ServiceTable& t, const frame::LoginState& state) {
  db::Binds binds;
  const QString source =
      QStringLiteral("(SELECT %1 FROM %2 f JOIN %3 e ON e.SIC_NUM = f.SIC_NUM WHERE %4 AND e.BIT_TAR IS NOT NULL)")
          .arg(columns_of(t, {}, QStringLiteral("e.")), db.table_ref(schema::Fpkad::def()), last_rows(db, t),
               active_staff(t, state, binds));
  return check_statement(db, t, source, std::move(binds));
}

ServiceSearchResult first_row_check(db::Database& db, const ServiceTable& t, const frame::LoginState& state,
                                    bool late) {
  return check(db, t, first_row_statement(db, t, state, late), [&t, late](ServiceListRow& r) {
    // The first start date is already in BAS_TAR, so putting the entry date in the text shows both
    // dates in one row.
    set_text(t, r, QStringLiteral("Mem.Tar.:") + text::day_month_year(r.person.mem_tar) + (late ? QStringLiteral(" Fark > 365 gün") : QString()));
  });
}

}  // namespace

// The statement alone can return more than the matching list function: options 1 and 6 drop rows
// after reading, and option 5 brings the extra row of the last person examined. An option outside
// 1 to 7 gives an empty statement.
SearchStatement service_search_statement(db::Database& db, const ServiceTable& t, const frame::LoginState& state,
                                         const ServiceSearch& s, int option) {
  switch (option) {
    case 1: return row_search_statement(db, t, s);
    case 2: return without_rows_statement(db, t, state);
    case 3: return first_row_statement(db, t, state, false);
    case 4: return first_row_statement(db, t, state, true);
    case 5: return old_end_statement(db, t, state, s);
    case 6: return without_title_statement(db, t);
    case 7: return closed_last_statement(db, t, state);
    default: return {};
  }
}

ServiceSearchResult list_service_rows(db::Database& db, const ServiceTable& t, const frame::LoginState& state,
                                      const ServiceSearch& s) {
  ServiceSearchResult out;
  const SearchStatement st = row_search_statement(db, t, s);
  if (st.sql.isEmpty()) return out;
  out.code = read_rows(db, t, st.sql, st.binds, [&](ServiceListRow& r, const db::Cursor&, int) {
    // The row search has no unit condition in its SQL, so the rule is applied here, and only for
    // tables that ask for it.
    if (t.unit_filter && !person::person_visible(state, r.person)) return;
    r.date_styles = true;
    out.rows.push_back(std::move(r));
  });
  // A search by person number alone leaves closing at its default.
  if (!s.workplace.isEmpty() || !s.reason_text.isEmpty()) out.closing = search_finished;
  return out;
}

ServiceSearchResult list_staff_without_service_rows(db::Database& db, const ServiceTable& t,
                                                    const frame::LoginState& state, const ServiceSearch&) {
  ServiceSearchResult out = check(db, t, without_rows_statement(db, t, state));
  out.closing = search_finished;
  return out;
}

ServiceSearchResult list_first_row_not_at_entry_date(db::Database& db, const ServiceTable& t,
                                                     const frame::LoginState& state, const ServiceSearch&) {
  ServiceSearchResult out = first_row_check(db, t, state, false);
  out.closing = search_finished;
  return out;
}

ServiceSearchResult list_first_row_late_after_entry(db::Database& db, const ServiceTable& t,
                                                    const frame::LoginState& state, const ServiceSearch&) {
  return first_row_check(db, t, state, true);
}

ServiceSearchResult list_staff_with_old_end_date(db::Database& db, const ServiceTable& t,
                                                 const frame::LoginState& state, const ServiceSearch& s) {
  const QString today = text::day_month_year(s.today);
  ServiceSearchResult out = check(db, t, old_end_statement(db, t, state, s), [&](ServiceListRow& r) {
    const QDate end = r.row.value(QStringLiteral("BIT_TAR")).toDate();
    // The extra row has no end date, so it gets no text.
    if (end.isValid()) set_text(t, r, today + QStringLiteral(" - ") + text::day_month_year(end) + QStringLiteral(" Fark > 365 gün"));
  });
  // The row of the last person examined is not listed.
  std::erase_if(out.rows, [&out](const ServiceListRow& r) {
    if (r.row.value(QStringLiteral("BIT_TAR")).toDate().isValid()) return false;
    out.last_examined = r.row.value(QStringLiteral("SIC_NUM")).toLongLong();
    return true;
  });
  return out;
}

ServiceSearchResult list_rows_without_title_code(db::Database& db, const ServiceTable& t,
                                                 const frame::LoginState& state, const ServiceSearch& s) {
  ServiceSearchResult out;
  const SearchStatement st = without_title_statement(db, t);
  out.code = read_rows(db, t, st.sql, st.binds, [&](ServiceListRow& r, const db::Cursor&, int) {
    if (t.unit_filter && !person::person_visible(state, r.person)) return;
    // ST was set by read_rows; an empty mark means an active person.
    if (s.working_only && !r.ST.isEmpty()) return;
    out.rows.push_back(std::move(r));
  });
  return out;
}

ServiceSearchResult list_staff_with_closed_last_period(db::Database& db, const ServiceTable& t,
                                                       const frame::LoginState& state, const ServiceSearch&) {
  return check(db, t, closed_last_statement(db, t, state));
}

const std::vector<int>& checked_reason_codes() {
  // The caption and the SQL condition are both built from this list, so a change here reaches
  // both. Its order shows only in the caption.
  static const std::vector<int> codes{77,   79,   80,   167,  365,  368,  435, 528, 581,  623,  1027,
                                      1286, 1289, 1318, 624,  944,  1028, 1258, 1287, 1290, 1336, 1141};
  return codes;
}

QString reason_check_caption() {
  QStringList codes;
  for (int c : checked_reason_codes()) codes << QString::number(c);
  return QStringLiteral(" mem_tar > bas_tar aralığı1 ve kod =") + codes.join(QLatin1Char(','));
}

bool may_run_reason_check(const frame::LoginState& state) {
  // A blank user name is refused before the setting is read. Blanks around the listed names are
  // ignored, so "A1, B2" admits B2, but upper and lower case must match exactly.
  if (state.UAD.trimmed().isEmpty()) return false;
  const QStringList users = sys::setting(check_users_key).split(QLatin1Char(','), Qt::SkipEmptyParts);
  for (const QString& u : users)
    if (u.trimmed() == state.UAD.trimmed()) return true;
  return false;
}

ServiceSearchResult list_staff_by_reason_codes(db::Database& db, const frame::LoginState&, const ServiceSearch& s) {
  const ServiceTable& t = sicoz_table();
  QStringList codes;
  for (int c : checked_reason_codes()) codes << QString::number(c);
  const QString source =
      QStringLiteral("(SELECT %1 FROM %2 f LEFT JOIN %3 e ON e.SIC_NUM = f.SIC_NUM"
                     " WHERE f.CAL_KOD = 1 AND (f.MEM_TAR IS NULL OR f.MEM_TAR <= :from))")
          .arg(columns_of(t, {{QStringLiteral("SIC_NUM"), QStringLiteral("f.SIC_NUM")}}, QStringLiteral("e.")),
               db.table_ref(schema::Fpkad::def()), last_rows(db, t));
  // The mark looks at all of the person's rows, while the row shown is the last one. An X can
  // therefore stand beside a row whose own reason is not in the list.
  const QString marked = QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM %1 m WHERE m.SIC_NUM = r.SIC_NUM AND m.XSEB_KOD IN (%2)) THEN 1 ELSE 0 END")
                             .arg(db.table_ref(*t.table), codes.join(QStringLiteral(", ")));
  const QString sql =
      person::person_rows_statement(db, *t.table, source, QStringLiteral("ORDER BY r.SIC_NUM"), {marked});
  ServiceSearchResult out;
  out.code = read_rows(db, t, sql, {{QStringLiteral(":from"), s.from}},
                       [&](ServiceListRow& r, const db::Cursor& c, int extra) {
                         // This replaces the star that read_rows may have set, so in this list ST
                         // speaks of the reason codes and not of activity.
                         r.ST = c.value(extra).toInt() == 1 ? QStringLiteral("X") : QString();
                         out.rows.push_back(std::move(r));
                       });
  return out;
}

ServiceSearchResult run_service_search(db::Database& db, const ServiceTable& t, const frame::LoginState& state,
                                       const ServiceSearch& s, int option) {
  // Keep these numbers in step with service_search_statement. An unknown option returns a default
  // result without touching the database.
  switch (option) {
    case 1: return list_service_rows(db, t, state, s);
    case 2: return list_staff_without_service_rows(db, t, state, s);
    case 3: return list_first_row_not_at_entry_date(db, t, state, s);
    case 4: return list_first_row_late_after_entry(db, t, state, s);
    case 5: return list_staff_with_old_end_date(db, t, state, s);
    case 6: return list_rows_without_title_code(db, t, state, s);
    case 7: return list_staff_with_closed_last_period(db, t, state, s);
    default: return {};
  }
}

// Keeps the order of the rows and lets rows of one person share a single PersonColumns object; a
// new one is made only when same_person finds none in the output so far. The list is taken by
// value because its rows and persons are moved out.
std::vector<person::PersonRow> person_rows(std::vector<ServiceListRow> rows) {
  std::vector<person::PersonRow> out;
  out.reserve(rows.size());
  for (auto& x : rows) {
    person::SharedPerson who = person::same_person(out, x.person.sic_num);
    if (!who) who = std::make_shared<const person::PersonColumns>(std::move(x.person));
    out.push_back({std::move(x.row), std::move(who)});
  }
  return out;
}

}  // namespace service
