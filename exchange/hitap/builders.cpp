/*
 * Builds the record lists of the HITAP categories 1 to 8 from the database, with build_records
 * choosing the builder by SECXX. Categories 1, 2, 3, 5 and 6 join their source table into the
 * selection's own statement and walk it with read_joined; 4, 7 and 8 run the selection first and
 * then read the source for the persons it took. Each builder fills blank records of its category's
 * layout and passes them to append_record, which also steps the progress. A read that fails leaves
 * its status in BuildResult, and the builders check it before appending, so a failed build returns
 * no records.
 */
#include "exchange/hitap/builders.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "frame/lookups.h"
#include "platform/sys/settings.h"
#include "platform/db/status.h"
#include "platform/text/text_utils.h"
#include "schema/catalogue.h"

namespace hitap {

namespace {

// The text is cut to `width` before clip_blanks sees it, so blanks that the cut leaves at the edge
// are still within its reach.
QString fit(const QVariant& v, int width) { return text::clip_blanks(v.toString().left(width)); }

// Rows of one source table grouped by registry number, in the order read.
template <class Row>
using RowsByPerson = std::unordered_map<qint64, std::vector<Row>>;

// Reads a source table's rows for the selected persons; a failed read ends it
// as the end of data would, its status kept in `result`.
template <class Row, class ReadRow>
RowsByPerson<Row> rows_by_person(db::Database& db, const QString& sql, const db::Binds& binds, BuildResult& result,
                                 ReadRow read) {
  // A result that already carries a failure skips the read, so several reads can follow one
  // another with a single check at the end, and the first failure's code is the one kept.
  RowsByPerson<Row> out;
  if (!result.ok()) return out;
  // The statement must deliver the registry number as column 0, because that column is the
  // grouping key; `read` takes its own columns from 1 on.
  db::Cursor c = db.stream(sql, binds);
  int st;
  while ((st = c.next()) == db::status::ok) out[c.int_at(0)].push_back(read(c));
  // The rows read before a failure stay in `out`, so a caller has to look at result.ok() before it
  // uses them.
  if (st != db::status::end_of_data) {
    result.code = st;
    result.error = db::code_shown(st);
  }
  // The map keeps no order among persons; the builders get theirs by walking the selection and
  // looking each person up.
  return out;
}

// Takes the record by move and steps the progress once for it. The title builder removes records
// after this step and has to set the counter again itself.
void append_record(BuildResult& result, Record&& r, BuildProgress& progress) {
  result.records.push_back(std::move(r));
  progress.step_build_progress();
}

// Rows of leavers carry the marker "*", so the Kadro button opens the leaver's cadre record.
void mark_leaver(const Layout& l, Record& r, const RunInputs& in) {
  // Outside a leaver run the field keeps whatever blank_record put there.
  if (in.AYRX) set_field(l, r, l.cal_field, QStringLiteral("*"));
}

// Overwrites both fields without looking at them, so it belongs straight after the selection,
// before a source read can store a failure of its own.
void take_selection_failure(BuildResult& result, const Selection& s) {
  result.code = s.code;
  result.error = s.error;
}

// The run's selection joined with a source table, as one statement: the occurrence's columns,
// then `columns` (from selection_columns on), the first of them the source's registry number.
QString joined_sql(const SelectionQuery& q, const QString& columns, const QString& joins, const QString& filter,
                   const QString& order) {
  // The multi-argument arg() fills all eight places in one pass, so a percent sign inside an
  // inserted text is not taken for a placeholder. The selection's order comes first and the
  // source's after it, which keeps an occurrence's rows adjacent, as read_joined needs. The filter
  // is attached with AND, so a filter containing OR must bring its own brackets.
  return QStringLiteral("SELECT %1, %2 FROM %3 %4 WHERE %5%6 ORDER BY %7%8")
      .arg(q.columns, columns, q.tables, joins, q.where, filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter,
           q.order, order.isEmpty() ? QString() : QStringLiteral(", ") + order);
}

// Steps through a joined_sql statement and hands each occurrence the selection takes to
// `each`, with its source rows in order; an occurrence a LEFT JOIN found nothing for gets
// none (`every_row` keeps such rows: the reader sees the empty columns). `read` gets the
// cursor and the position of the first source column. A failed read ends it as the end of
// data would, its status kept in `result`.
template <class Row, class ReadRow, class Each>
void read_joined(db::Database& db, const RunInputs& in, const QString& sql, const db::Binds& binds,
                 BuildResult& result, ReadRow read, Each each, bool every_row = false) {
  // An occurrence is complete only when the next one begins or the data ends. For the rows A, A,
  // B, `each` gets A with two rows when B is read, and B with one row after the loop.
  db::Cursor c = db.stream(sql, binds);
  Occurrence o;
  // `open` says that `o` holds an occurrence to compare with, which is not so on the first row;
  // `taken` says whether the selection accepted that occurrence.
  bool open = false, taken = false;
  std::vector<Row> rows;
  int st;
  while ((st = c.next()) == db::status::ok) {
    if (!open || !same_occurrence(c, in, o)) {
      // This hands over the occurrence just finished and has to run before `rows` and `o` are
      // reset for the new one.
      if (taken) each(o, rows);
      rows.clear();
      o = Occurrence{};
      taken = read_occurrence(c, in, o);
      open = true;
    }
    // An empty first source column means that the LEFT JOIN matched nothing, since that column is
    // the source's registry number and the join is made on it.
    if (taken && (every_row || !c.is_null(selection_columns))) rows.push_back(read(c, selection_columns));
  }
  // On a failure the occurrence in hand is not passed on, but earlier ones already were. That is
  // why the callers collect into a local `built` list and append it only once the result is ok.
  if (st != db::status::end_of_data) {
    result.code = st;
    result.error = db::code_shown(st);
    return;
  }
  // The last occurrence has no successor to trigger the call inside the loop.
  if (taken) each(o, rows);
}

// ------------------------------------------------------------ category 1

}  // namespace

// build_records has cases for 1 to 8 and returns an empty result for other numbers, so
// category_count and that switch must change together.
bool has_builder(int category) { return category >= 1 && category <= category_count; }

// Only the beginning of the text counts, and case matters: a text starting with "Naklen" gives 2,
// one starting with "Kurum" gives 1, and an empty or different text gives 0.
int entry_reason_code(const QString& bas_ned) {
  if (bas_ned.startsWith(QStringLiteral("Naklen"))) return 2;
  if (bas_ned.startsWith(QStringLiteral("Kurum"))) return 1;
  return 0;
}

// The leaver's counterpart of entry_reason_code; a reason code outside the three listed becomes 0.
int leaving_reason_code(int seb_kod) {
  switch (seb_kod) {
    case 10: return 2;
    case 15: return 4;
    case 35: return 5;
    default: return 0;
  }
}

// One step of a fold over a person's rows: 1 and 2 replace the value so far, and other values
// leave it alone. Starting from 0, the rows 1, 0, 2, 3 give 1, 1, 2, 2, so the last row holding 1
// or 2 decides.
int disability_code_after(int current, int gir_dur) {
  if (gir_dur == 1 || gir_dur == 2) return gir_dur;
  return current;
}

// Makes one record for each occurrence the selection takes, whether or not the joined tables hold
// anything for the person.
BuildResult build_personal_data_records(db::Database& db, const frame::CodeLists*, const RunInputs& in,
                                        BuildProgress& progress) {
  BuildResult result;
  const SelectionQuery q = selection_query(db, in);
  // earliest_service_date of every person: the cadre's start (the active row first, else the
  // leaver's) and the military date of status 1; beside them the disability rows of YAK_DER 1,
  // each a row of its own.
  struct Dates {
    QDate entry, commission;
    int gir_dur;
  };
  // In the joins %5 is the selection's registry number key, used once per table. Sorting by
  // ps.AD_SOY within the occurrence fixes which disability row comes last, and so which code wins
  // in the fold below.
  const QString sql = joined_sql(
      q, QStringLiteral("pc.SIC_NUM, pc.MEM_TAR, pl.MEM_TAR, pf.MEZ_TAR, ps.GIR_DUR"),
      QStringLiteral("LEFT JOIN %1 pc ON pc.SIC_NUM = %5 LEFT JOIN %2 pl ON pl.SIC_NUM = %5 "
                     "LEFT JOIN %3 pf ON pf.SIC_NUM = %5 AND pf.ASK_KOD = 1 "
                     "LEFT JOIN %4 ps ON ps.SIC_NUM = %5 AND ps.YAK_DER = 1")
          .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def()), db.table_ref(schema::Fask::def()),
               db.table_ref(schema::Psak::def()), q.key),
      {}, QStringLiteral("ps.AD_SOY"));
  const Layout& l = category_layout(1);
  std::vector<Record> built;
  // The `true` at the end of this call asks for every row, so even a person without any joined
  // data hands over one row of empty columns. Without it `rows` could be empty and rows.front()
  // would be invalid.
  read_joined<Dates>(
      db, in, sql, q.binds, result,
      [](const db::Cursor& c, int at) {
        // The test is on the registry number of the active cadre row, not on its date: when that
        // row exists its date is used even if empty, and the leaver's date counts only when there
        // is no active row.
        return Dates{c.is_null(at) ? c.date_at(at + 2) : c.date_at(at + 1), c.date_at(at + 3), int(c.int_at(at + 4))};
      },
      [&](const Occurrence& o, const std::vector<Dates>& rows) {
        Record r = blank_record(l);
        set_field(l, r, q1::SIC_NUMX, double(o.sic_num));
        set_field(l, r, q1::SIC_NUM, double(o.sic_num));
        mark_leaver(l, r, in);
        set_field(l, r, q1::TC_NUM, o.person.tc_number);
        // The number is padded or cut to exactly 8 characters and then gets a 0, so the field has
        // 9: "12345" becomes "12345", three blanks and "0".
        set_field(l, r, q1::EME_NUM, o.person.pension_number.leftJustified(8, u' ', true) + QLatin1Char('0'));
        set_field(l, r, q1::PER_ADI, o.person.first_name);
        set_field(l, r, q1::SOY_ADI, o.person.surname);
        set_field(l, r, q1::SOY_AD1, o.person.maiden_surname);
        set_field(l, r, q1::DOG_TAR, hitap_date_text(o.person.birth_date));
        // Sex code 1 gives E and 2 gives K; another code leaves the field empty.
        set_field(l, r, q1::CINS,
                  o.person.sex_code == 1 ? QStringLiteral("E") : o.person.sex_code == 2 ? QStringLiteral("K") : QString());
        // The dates repeat on every disability row of the person.
        const Dates& d = rows.front();
        set_field(l, r, q1::MEM_TAR, hitap_date_text(frame::earlier_service_date(d.entry, d.commission)));
        // 0 stays when none of the person's disability rows holds 1 or 2.
        int mal_kod = 0;
        for (const Dates& row : rows) mal_kod = disability_code_after(mal_kod, row.gir_dur);
        set_field(l, r, q1::MAL_KOD, mal_kod);
        set_field(l, r, q1::YET_SEV, 3);
        // A leaver's reason is derived from the numeric code of the leaving, an active person's
        // from the text of the appointment reason.
        set_field(l, r, q1::SEBEP, in.AYRX ? leaving_reason_code(o.seb_kod) : entry_reason_code(o.bas_ned));
        set_field(l, r, q1::DURUM, in.AYRX ? QStringLiteral("1") : QStringLiteral("0"));
        built.push_back(std::move(r));
      },
      true);
  // Returning here discards `built`, so a read that breaks off halfway does not pass for a short
  // but complete list.
  if (!result.ok()) return result;
  for (Record& r : built) append_record(result, std::move(r), progress);
  return result;
}

// ------------------------------------------------------------ category 8

bool in_date_window(const QDate& start, const QDate& end, const QDate& from, const QDate& to) {
  // Nothing comes before an empty `b`, and an empty `a` comes before every valid `b`. A line is
  // left out only when both its dates lie on the same side of the window. For a window of 1 to 31
  // March, 1 to 20 February is out, while 1 February to 10 March overlaps and stays. The
  // comparison is strict, so a line touching the first or last day of the window stays too.
  auto before = [](const QDate& a, const QDate& b) { return b.isValid() && (!a.isValid() || a < b); };
  if (before(start, from) && before(end, from)) return false;
  if (before(to, start) && before(to, end)) return false;
  return true;
}

// Makes one record per service line and occurrence. The order of persons comes from the selection,
// the order of lines within a person from the statement.
BuildResult build_service_document_records(db::Database& db, const frame::CodeLists* /*lists*/, const RunInputs& in,
                                           BuildProgress& progress) {
  BuildResult result;
  const Selection s = select_run(db, in);
  take_selection_failure(result, s);
  if (in.AYRX)
    result.note = s.leaver_query_text + QStringLiteral("\r\n") +
                  QStringLiteral("   IF fayri:ayr_tar < ayrtar     THEN CYCLE  .  dikkate alınız...");
  const std::vector<qint64> persons = s.persons();
  // With nobody selected there is nothing to bind, so the source is not read. For a leaver run the
  // note has been set by now and goes back even with an empty or failed result.
  if (persons.empty() || !result.ok()) return result;

  // One service line as read, with its texts already cut to the widths the record takes.
  struct SicozRow {
    QDate bas, bit, kon;
    QString onc_yer, sin_adi;
    double unv_kod, kad_der, eme_der, eme_kad, eme_gos, gor_der, gor_kad, kaz_der, kaz_kad, kha_gos, xseb_kod;
    int kind;
  };
  // Titles 22522, 22533, 0 and 9999 give no service-document line; an empty start date sorts first on both engines.
  const QString sql =
      QStringLiteral(
          "SELECT s.SIC_NUM, s.BAS_TAR, s.BIT_TAR, s.ONC_YER, s.UNV_KOD, s.SIN_ADI, s.KAD_DER, s.EME_DER, s.EME_KAD, "
          "s.EME_GOS, s.GOR_DER, s.GOR_KAD, s.KAZ_DER, s.KAZ_KAD, s.KHA_GOS, s.XSEB_KOD, s.KON_TAR, h.BAS, h.BIT "
          "FROM %1 s LEFT JOIN %2 h ON h.KOD = s.XSEB_KOD "
          "WHERE %3 AND s.UNV_KOD NOT IN (22522, 22533, 0, 9999) "
          "ORDER BY s.SIC_NUM, CASE WHEN s.BAS_TAR IS NULL THEN 0 ELSE 1 END, s.BAS_TAR NULLS FIRST, s.SATNUM")
          .arg(db.table_ref(schema::Sicoz::def()), db.table_ref(schema::Hickod::def()),
               db.one_of(QStringLiteral("s.SIC_NUM"), QStringLiteral(":persons")));
  // The registry numbers travel as one bound set under :persons, the name that the one_of
  // condition in the statement uses; the two must stay the same.
  const auto rows = rows_by_person<SicozRow>(
      db, sql, {{QStringLiteral(":persons"), db.number_set(persons)}}, result, [](const db::Cursor& c) {
        SicozRow r;
        r.bas = c.date_at(1);
        r.bit = c.date_at(2);
        r.onc_yer = fit(c.value(3), 40);
        r.unv_kod = c.real_at(4);
        r.sin_adi = fit(c.value(5), 4);
        r.kad_der = c.real_at(6);
        r.eme_der = c.real_at(7);
        r.eme_kad = c.real_at(8);
        r.eme_gos = c.real_at(9);
        r.gor_der = c.real_at(10);
        r.gor_kad = c.real_at(11);
        r.kaz_der = c.real_at(12);
        r.kaz_kad = c.real_at(13);
        r.kha_gos = c.real_at(14);
        r.xseb_kod = c.real_at(15);
        r.kon = c.date_at(16);
        // A code missing from hickod reads as neither flag: kind 0.
        r.kind = frame::service_reason_kind_of(int(c.int_at(17)), int(c.int_at(18)));
        return r;
      });

  // The rows read before a failure are still in `rows`, so this check must come before the loop.
  if (!result.ok()) return result;
  const Layout& l = category_layout(8);
  // The line number runs on through the whole list and does not start again for each person.
  int stnm = 0;
  for (const Occurrence& o : s.rows) {
    // A person without service lines gets no record. Someone selected for two leavings finds the
    // same lines both times and gets them listed under each.
    auto it = rows.find(o.sic_num);
    if (it == rows.end()) continue;
    for (const SicozRow& row : it->second) {
      // The window applies only when HBTA is set. The test stands before ++stnm, so skipped lines
      // leave no gap in the numbering.
      if (in.HBTA && !in_date_window(row.bas, row.bit, in.HBTA1, in.HBTA2)) continue;
      Record r = blank_record(l);
      set_field(l, r, q8::STNM, ++stnm);
      // These three describe the leaving itself and come from the occurrence, so they are the same
      // on all lines listed under it.
      if (in.AYRX) {
        set_field(l, r, q8::SEB_KOD, o.seb_kod);
        set_field(l, r, q8::SEBEP, o.reason_text);
        set_field(l, r, q8::AYR_TAR, o.ayr_tar);
      }
      set_field(l, r, q8::SIC_NUM, double(o.sic_num));
      mark_leaver(l, r, in);
      set_field(l, r, q8::TC_NUM, o.person.tc_number);
      set_field(l, r, q8::PER_ADI, o.person.first_name);
      set_field(l, r, q8::SOY_ADI, o.person.surname);
      set_field(l, r, q8::BAS_TAR, hitap_date_text(row.bas));
      set_field(l, r, q8::BIT_TAR, hitap_date_text(row.bit));
      set_field(l, r, q8::GOR_BIR, row.onc_yer);
      set_field(l, r, q8::UNV_KOD, row.unv_kod);
      set_field(l, r, q8::HIZ_SIN, row.sin_adi);
      set_field(l, r, q8::KAD_DER, row.kad_der);
      // The field names change sides here: the GOR_ columns feed the ODE_ fields, and further down
      // the KAZ_ columns feed KHA_DER and KHA_KAD.
      set_field(l, r, q8::ODE_DER, row.gor_der);
      set_field(l, r, q8::ODE_KAD, row.gor_kad);
      // The service record keeps no indicator of the payment basis.
      set_field(l, r, q8::ODE_GOS, row.kha_gos);
      set_field(l, r, q8::KHA_DER, row.kaz_der);
      set_field(l, r, q8::KHA_KAD, row.kaz_kad);
      set_field(l, r, q8::KHA_GOS, row.kha_gos);
      set_field(l, r, q8::EME_DER, row.eme_der);
      set_field(l, r, q8::EME_KAD, row.eme_kad);
      set_field(l, r, q8::EME_GOS, row.eme_gos);
      // This is the reason code of the service line, from which `kind` was derived; SEB_KOD above
      // is the reason of the leaving.
      set_field(l, r, q8::XSEB_KOD, row.xseb_kod);
      set_field(l, r, q8::KUR_TAR, hitap_date_text(row.kon));
      set_field(l, r, q8::TTAR, row.kind);
      append_record(result, std::move(r), progress);
    }
  }
  return result;
}


// ------------------------------------------------------------ categories 2 to 7

namespace {

// The leading fields every record of categories 2 to 7 shares.
enum : int { P_SIC_NUM, P_CAL, P_TC_NUM, P_PER_ADI, P_SOY_ADI };

// Writes by the fixed positions 0 to 4, so the layouts of categories 2 to 7 must begin with these
// fields in this order. The names are cut to 30 characters here.
void person_fields(const Layout& l, Record& r, const Occurrence& o, const RunInputs& in) {
  set_field(l, r, P_SIC_NUM, double(o.sic_num));
  mark_leaver(l, r, in);
  set_field(l, r, P_TC_NUM, o.person.tc_number);
  set_field(l, r, P_PER_ADI, o.person.first_name.left(30));
  set_field(l, r, P_SOY_ADI, o.person.surname.left(30));
}

// A build's selection and the bound set its source tables are read for.
struct Run {
  BuildResult result;
  Selection selection;
  // Filled only when `go` is true, so read_source must not be called for a run that did not start.
  QVariant persons;
  bool go = false;  // false: nobody selected or the selection failed
};

// When `go` comes back false the caller returns run.result as it stands: it carries the
// selection's failure, or is an empty success when nobody was selected.
Run start_run(db::Database& db, const RunInputs& in) {
  Run run;
  run.selection = select_run(db, in);
  take_selection_failure(run.result, run.selection);
  const std::vector<qint64> persons = run.selection.persons();
  run.go = run.result.ok() && !persons.empty();
  if (run.go) run.persons = db.number_set(persons);
  return run;
}

// Adds the person set to the caller's own binds. The statement has to name :persons, which
// persons_in does, and to deliver the registry number first, as rows_by_person expects.
template <class Row, class ReadRow>
RowsByPerson<Row> read_source(db::Database& db, Run& run, const QString& sql, ReadRow read, db::Binds more = {}) {
  more.push_back({QStringLiteral(":persons"), run.persons});
  return rows_by_person<Row>(db, sql, more, run.result, read);
}

// Spares the callers the test for a missing person: they simply loop over nothing. The reference
// points into the map or at the static empty list, so the map has to outlive its use.
template <class Row>
const std::vector<Row>& rows_of(const RowsByPerson<Row>& rows, qint64 sic_num) {
  static const std::vector<Row> none;
  auto it = rows.find(sic_num);
  return it == rows.end() ? none : it->second;
}

// The placeholder name is the link to read_source and to the title builder, which bind the person
// set under exactly this name.
QString persons_in(const db::Database& db, const char* column) {
  return db.one_of(QString::fromLatin1(column), QStringLiteral(":persons"));
}

// Service-record lines by start date, an empty start first on both engines.
QString sicoz_lines(const db::Database& db, const char* columns) {
  // The registry number is put in front of the caller's columns, so the first column the caller
  // names is at position 1 of the cursor. The final SATNUM settles the order of lines that start
  // on the same day.
  return QStringLiteral("SELECT s.SIC_NUM, %1 FROM %2 s WHERE %3 ORDER BY s.SIC_NUM, CASE WHEN s.BAS_TAR IS NULL THEN 0 "
                        "ELSE 1 END, s.BAS_TAR NULLS FIRST, s.SATNUM")
      .arg(QString::fromLatin1(columns), db.table_ref(schema::Sicoz::def()), persons_in(db, "s.SIC_NUM"));
}

}  // namespace

int buyback_days(int years, int months, int days, const QDate& start, const QDate& end) {
  // A stored duration counts a year as 365 days and a month as 30: 1 year, 2 months and 10 days
  // make 365 + 60 + 10 = 435. It takes precedence over the dates whenever the sum is not 0.
  const int counted = years * 365 + months * 30 + days;
  if (counted != 0) return counted;
  // Without a duration the dates decide; an empty date or a reversed period gives no days.
  if (!start.isValid() || !end.isValid() || end < start) return 0;
  // The end day itself is not counted: 1 to 31 January gives 30, and equal dates give 0.
  return int(start.daysTo(end));
}

// An empty line start counts as earlier than any valid period start, in keeping with the sort that
// puts such lines first. Without a period start no line qualifies. A line starting on the same day
// does not count as before.
bool began_before(const QDate& line_start, const QDate& period_start) {
  if (!period_start.isValid()) return false;
  return !line_start.isValid() || line_start < period_start;
}

// Makes one record per debt row and completes it with the grade data from the person's service
// line that began last before the debt period.
BuildResult build_buyback_records(db::Database& db, const frame::CodeLists*, const RunInputs& in,
                                  BuildProgress& progress) {
  Run run = start_run(db, in);
  if (!run.go) return run.result;
  struct Borc {
    QDate bas, bit;
    int gun, ay, yil;
    double tl, ytl;
  };
  struct Line {
    QDate bas;
    double der, kad, gos;
    QString yer;
  };
  const auto borc = read_source<Borc>(
      db, run,
      QStringLiteral("SELECT b.SIC_NUM, b.BAS_TAR, b.BIT_TAR, b.GUN, b.AY, b.YIL, b.TL, b.YTL FROM %1 b WHERE %2 "
                     "ORDER BY b.SIC_NUM, b.BOR_KOD, b.BAS_TAR NULLS FIRST")
          .arg(db.table_ref(schema::Fborc::def()), persons_in(db, "b.SIC_NUM")),
      [](const db::Cursor& c) {
        return Borc{c.date_at(1), c.date_at(2), int(c.int_at(3)), int(c.int_at(4)), int(c.int_at(5)), c.real_at(6),
                    c.real_at(7)};
      });
  // Needs no check in between: if the first read failed, this one returns an empty map at once and
  // keeps the first failure's code.
  const auto lines = read_source<Line>(db, run, sicoz_lines(db, "s.BAS_TAR, s.EME_DER, s.EME_KAD, s.EME_GOS, s.ONC_YER"),
                                       [](const db::Cursor& c) {
                                         return Line{c.date_at(1), c.real_at(2), c.real_at(3), c.real_at(4),
                                                     fit(c.value(5), 60)};
                                       });
  if (!run.result.ok()) return run.result;
  const Layout& l = category_layout(7);
  // Both settings are read once before the loop, so all records of a run carry the same date and
  // law number.
  const QString int_tar = sys::setting(sys::key::hitap_buyback_date);
  // A setting that is not a number turns into 0.
  const double law = sys::setting(sys::key::hitap_buyback_law).toDouble();
  for (const Occurrence& o : run.selection.rows) {
    for (const Borc& b : rows_of(borc, o.sic_num)) {
      Record r = blank_record(l);
      person_fields(l, r, o, in);
      set_field(l, r, l.index(QStringLiteral("EME_NUM")), o.person.pension_number.trimmed());
      set_field(l, r, l.index(QStringLiteral("BAS_TAR")), hitap_date_text(b.bas));
      set_field(l, r, l.index(QStringLiteral("BIT_TAR")), hitap_date_text(b.bit));
      set_field(l, r, l.index(QStringLiteral("INT_TAR")), int_tar);
      set_field(l, r, l.index(QStringLiteral("KANUN")), law);
      set_field(l, r, l.index(QStringLiteral("BOR_GUN")), buyback_days(b.yil, b.ay, b.gun, b.bas, b.bit));
      // TL has precedence, and YTL is used only when TL is 0; the two are never added.
      set_field(l, r, l.index(QStringLiteral("TOP_BOR")), b.tl != 0 ? b.tl : b.ytl);
      // The lines come by start date, so the last match is the latest one. With lines starting in
      // 2001, 2005 and 2010 and a debt period from 2007, `last` ends on the 2005 line. The search
      // depends on the order that sicoz_lines asks for.
      const Line* last = nullptr;
      for (const Line& line : rows_of(lines, o.sic_num))
        if (began_before(line.bas, b.bas)) last = &line;
      // Without an earlier line the four fields stay as blank_record left them.
      if (last) {
        set_field(l, r, l.index(QStringLiteral("DER")), last->der);
        set_field(l, r, l.index(QStringLiteral("KAD")), last->kad);
        set_field(l, r, l.index(QStringLiteral("EK_GOS")), last->gos);
        set_field(l, r, l.index(QStringLiteral("CAL_KUR")), last->yer);
      }
      append_record(run.result, std::move(r), progress);
    }
  }
  // The result is a member of `run`, which a plain return would copy together with all its
  // records; the move avoids that.
  return std::move(run.result);
}

// The numbers shift after 3: 5 becomes "4", and both 6 and 11 become "5". The "3" also matters
// later, since build_other_institution_records then takes the SGK number from BAG_NUM instead of
// SSK_NUM. An unlisted code gives an empty text, which leads to SSK_NUM as well.
QString insurance_kind_code(int kur_kod) {
  switch (kur_kod) {
    case 1: return QStringLiteral("1");
    case 2: return QStringLiteral("2");
    case 3: return QStringLiteral("3");
    case 5: return QStringLiteral("4");
    case 6:
    case 11: return QStringLiteral("5");
    default: return {};
  }
}

// Makes one record per insurance period. The source is attached with a plain JOIN, so persons
// without a period do not appear in the list.
BuildResult build_other_institution_records(db::Database& db, const frame::CodeLists*, const RunInputs& in,
                                            BuildProgress& progress) {
  BuildResult result;
  const SelectionQuery q = selection_query(db, in, Identity::names);
  struct Period {
    QDate bas, bit;
    int kur_kod;
    double gun_top;
    QString hiz_yer, ssk, bag;
  };
  // The person's insurance numbers come from the identity row the selection joins.
  const QString sql = joined_sql(
      q, QStringLiteral("f.SIC_NUM, f.BAS_TAR, f.BIT_TAR, f.KUR_KOD, f.GUN_TOP, f.HIZ_YER, n.SSK_NUM, n.BAG_NUM"),
      QStringLiteral("JOIN %1 f ON f.SIC_NUM = %2").arg(db.table_ref(schema::Fsb::def()), q.key), {},
      QStringLiteral("CASE WHEN f.BAS_TAR IS NULL THEN 0 ELSE 1 END, f.BAS_TAR"));
  const Layout& l = category_layout(6);
  const QString int_tar = sys::setting(sys::key::hitap_other_service_date);
  // The positions are looked up by name once, before the walk, and not again for every record.
  const int nek = l.index(QStringLiteral("SGK_NEK")), ssk = l.index(QStringLiteral("SSK_NUM")),
            bag = l.index(QStringLiteral("BAG_NUM")), bas = l.index(QStringLiteral("BAS_TAR")),
            bit = l.index(QStringLiteral("BIT_TAR")), kam = l.index(QStringLiteral("SSK_KAM")),
            oze = l.index(QStringLiteral("SSK_OZE")), sure = l.index(QStringLiteral("SURE")),
            tar = l.index(QStringLiteral("INT_TAR")), sgk = l.index(QStringLiteral("SGK"));
  std::vector<Record> built;
  read_joined<Period>(
      db, in, sql, q.binds, result,
      [](const db::Cursor& c, int at) {
        // Position `at` is the source's registry number, which read_joined itself tests, so the
        // fields start at `at + 1`. They must follow the column order of the statement.
        return Period{c.date_at(at + 1),        c.date_at(at + 2),        int(c.int_at(at + 3)),
                      c.real_at(at + 4),        c.text_at(at + 5, 60),    c.text_at(at + 6, 11),
                      c.text_at(at + 7, 11)};
      },
      [&](const Occurrence& o, const std::vector<Period>& periods) {
        for (const Period& p : periods) {
          Record r = blank_record(l);
          person_fields(l, r, o, in);
          set_field(l, r, ssk, p.ssk);
          set_field(l, r, bag, p.bag);
          set_field(l, r, bas, hitap_date_text(p.bas));
          set_field(l, r, bit, hitap_date_text(p.bit));
          set_field(l, r, nek, insurance_kind_code(p.kur_kod));
          // The workplace goes into one field for KUR_KOD 1 and into another for 2; for other
          // codes it is not passed on.
          if (p.kur_kod == 1) set_field(l, r, kam, p.hiz_yer);
          if (p.kur_kod == 2) set_field(l, r, oze, p.hiz_yer);
          set_field(l, r, sure, p.gun_top);
          set_field(l, r, tar, int_tar);
          built.push_back(std::move(r));
        }
      });
  if (!result.ok()) return result;
  for (Record& r : built) append_record(result, std::move(r), progress);
  // The final pass over the whole list: the number the period's kind is insured under.
  for (Record& r : result.records) r[sgk] = r[nek].toString() == QLatin1String("3") ? r[bag] : r[ssk];
  return result;
}

// Several source codes share a target: 4 and 5 give 2, 1 and 2 give 3, 8 and 12 give 5. A code not
// listed gives 0.
int military_kind_code(int ask_kod) {
  switch (ask_kod) {
    case 7: return 1;
    case 4:
    case 5: return 2;
    case 1:
    case 2: return 3;
    case 11: return 4;
    case 8:
    case 12: return 5;
    case 3: return 6;
    case 13: return 7;
    case 14: return 8;
    case 15: return 9;
    case 16: return 10;
    default: return 0;
  }
}

// Makes at most one record per occurrence, unlike the other joined lists, where each source row
// makes its own.
BuildResult build_military_records(db::Database& db, const frame::CodeLists*, const RunInputs& in,
                                   BuildProgress& progress) {
  BuildResult result;
  const SelectionQuery q = selection_query(db, in, Identity::names);
  struct Service {
    int ask_kod;
    QDate bas, bit, mez, teg;
    double say_gun;
    QString sin_no, muaf, gor_yer;
  };
  // Women get no record: their rows stay on the server. A man, or a person without identity,
  // gets one with his row or without one.
  const QString sql = joined_sql(
      q, QStringLiteral("f.SIC_NUM, f.ASK_KOD, f.BAS_TAR, f.BIT_TAR, f.MEZ_TAR, f.TEG_NAS, f.SAY_GUN, f.SIN_NO, f.MUAF, "
                        "f.GOR_YER"),
      QStringLiteral("LEFT JOIN %1 f ON f.SIC_NUM = %2").arg(db.table_ref(schema::Fask::def()), q.key),
      QStringLiteral("(n.CIN_KOD IS NULL OR n.CIN_KOD <> 2)"), {});
  const Layout& l = category_layout(5);
  const QString ibr_tar = sys::setting(sys::key::hitap_military_date);
  const int ank = l.index(QStringLiteral("ANK")), bas = l.index(QStringLiteral("BAS_TAR")),
            sgs = l.index(QStringLiteral("SGS")), bit = l.index(QStringLiteral("BIT_TAR")),
            asn = l.index(QStringLiteral("ASN_TAR")), ten = l.index(QStringLiteral("TEN_TAR")),
            sin = l.index(QStringLiteral("SIN_DON")), mua = l.index(QStringLiteral("MUA_NED")),
            yeg = l.index(QStringLiteral("YEG_YER")), ibr = l.index(QStringLiteral("IBR_TAR"));
  std::vector<Record> built;
  read_joined<Service>(
      db, in, sql, q.binds, result,
      [](const db::Cursor& c, int at) {
        return Service{int(c.int_at(at + 1)), c.date_at(at + 2),     c.date_at(at + 3),
                       c.date_at(at + 4),     c.date_at(at + 5),     c.real_at(at + 6),
                       c.text_at(at + 7, 20), c.text_at(at + 8, 50), c.text_at(at + 9, 20)};
      },
      [&](const Occurrence& o, const std::vector<Service>& found) {
        // Repeats the condition of the statement on the person's data as the selection read them.
        if (o.person.sex_code == 2) return;
        Record r = blank_record(l);
        person_fields(l, r, o, in);
        // Without a military row the record still goes out, with the person fields alone; even the
        // date from the settings is then left unset.
        if (!found.empty()) {
          const Service& f = found.front();
          set_field(l, r, ank, military_kind_code(f.ask_kod));
          set_field(l, r, bas, hitap_date_text(f.bas));
          // The number of days is passed on only together with a valid start date, otherwise 0
          // stands in its place.
          set_field(l, r, sgs, f.bas.isValid() ? f.say_gun : 0.0);
          set_field(l, r, bit, hitap_date_text(f.bit));
          set_field(l, r, asn, hitap_date_text(f.mez));
          set_field(l, r, ten, hitap_date_text(f.teg));
          set_field(l, r, sin, f.sin_no);
          set_field(l, r, mua, f.muaf);
          set_field(l, r, yeg, f.gor_yer);
          set_field(l, r, ibr, ibr_tar);
        }
        built.push_back(std::move(r));
      });
  if (!result.ok()) return result;
  for (Record& r : built) append_record(result, std::move(r), progress);
  return result;
}

// Joins neighbouring lines of the same title into one period with the first line's start and
// service class and the last line's end. The input must be in date order. The titles 5, 5, 7, 5
// give three periods, because a return to an earlier title is a new one.
std::vector<TitleLine> title_periods(const std::vector<TitleLine>& lines) {
  std::vector<TitleLine> out;
  for (const TitleLine& line : lines) {
    // Skipped lines do not split a run: 5, 0, 5 gives a single period of title 5.
    if (line.title == 0) continue;
    if (!out.empty() && out.back().title == line.title) {
      out.back().end = line.end;
    } else {
      out.push_back(line);
    }
  }
  return out;
}

// Titles are whole numbers held in a double, so the exact comparison is reliable.
bool dropped_title(double title) { return title == 22522 || title == 22533; }

// Walks the selection and the service lines side by side, builds the periods for each occurrence
// and removes the two dropped titles at the very end.
BuildResult build_title_records(db::Database& db, const frame::CodeLists*, const RunInputs& in,
                                BuildProgress& progress) {
  BuildResult result;
  const Selection s = select_run(db, in, Identity::names);
  take_selection_failure(result, s);
  // Leaves before a person set is formed or the service lines are asked for.
  if (!result.ok() || s.rows.empty()) return result;
  // The lines are read beside the selection, for the persons it took, not joined to it: nearly
  // every person has lines, and a person's identity repeated on each of them would be carried
  // through their sort. Service-record lines by start date, an empty start first on both engines.
  const QString sql =
      QStringLiteral("SELECT s.SIC_NUM, s.BAS_TAR, s.BIT_TAR, s.UNV_KOD, s.SIN_ADI FROM %1 s "
                     "WHERE %2 "
                     "ORDER BY s.SIC_NUM, CASE WHEN s.BAS_TAR IS NULL THEN 0 ELSE 1 END, s.BAS_TAR NULLS FIRST, s.SATNUM")
          .arg(db.table_ref(schema::Sicoz::def()), persons_in(db, "s.SIC_NUM"));
  const Layout& l = category_layout(4);
  const QString teb_tar = sys::setting(sys::key::hitap_title_date);
  const int unv = l.index(QStringLiteral("UNV_KOD")), asvek = l.index(QStringLiteral("ASVEK")),
            ata = l.index(QStringLiteral("ATA_SEK")), teb = l.index(QStringLiteral("TEB_TAR")),
            hiz = l.index(QStringLiteral("HIZ_SIN")), unv_tar = l.index(QStringLiteral("UNV_TAR")),
            ayr = l.index(QStringLiteral("AYR_TAR"));
  std::vector<Record> built;
  // Both come by registry number: the lines of each person are taken as the walk reaches him
  // (a leaver who left twice uses them twice).
  db::Cursor c = db.stream(sql, {{QStringLiteral(":persons"), db.number_set(s.persons())}});
  // From here on the cursor stands on the first row not used yet and `st` is the status of that
  // row. The loops below keep to this, so c.int_at is asked only while `st` is ok.
  int st = c.next();
  std::vector<TitleLine> lines;
  // Needed because `person` starts as 0, which alone could not be told from a registry number of
  // 0.
  bool read_once = false;
  qint64 person = 0;
  for (const Occurrence& o : s.rows) {
    // The cursor only moves forward, so the lines are collected once per person and kept in
    // `lines`. For a second leaving of the same person they are no longer under the cursor.
    if (!read_once || o.sic_num != person) {
      read_once = true;
      person = o.sic_num;
      lines.clear();
      while (st == db::status::ok && c.int_at(0) < person) st = c.next();
      // Stops on the first row of a later person, which stays under the cursor for the next
      // occurrence. A person without lines leaves `lines` empty and gets no record.
      while (st == db::status::ok && c.int_at(0) == person) {
        lines.push_back(TitleLine{c.date_at(1), c.date_at(2), c.real_at(3), c.text_at(4, 4)});
        st = c.next();
      }
    }
    for (const TitleLine& p : title_periods(lines)) {
      Record r = blank_record(l);
      person_fields(l, r, o, in);
      set_field(l, r, asvek, QStringLiteral("A"));
      set_field(l, r, ata, 1);
      set_field(l, r, teb, teb_tar);
      set_field(l, r, unv, p.title);
      set_field(l, r, hiz, p.service_class);
      set_field(l, r, unv_tar, hitap_date_text(p.start));
      set_field(l, r, ayr, hitap_date_text(p.end));
      built.push_back(std::move(r));
    }
  }
  while (st == db::status::ok) st = c.next();
  // The rows after the last selected person have been read through by now, so `st` is either the
  // end of the data or a failure. A failure drops everything in `built`.
  if (st != db::status::end_of_data) {
    result.code = st;
    result.error = db::code_shown(st);
    return result;
  }
  for (Record& r : built) append_record(result, std::move(r), progress);
  // Periods of these two titles are formed with the others, so they still split runs, and only then removed.
  auto& records = result.records;
  // remove_if keeps the order of the remaining records. For the titles 5, 22522, 5 this leaves two
  // periods of title 5, which filtering the lines beforehand would have joined into one.
  records.erase(std::remove_if(records.begin(), records.end(),
                               [unv](const Record& r) { return dropped_title(r[unv].toDouble()); }),
                records.end());
  // append_record has stepped the progress for the removed records too, so the counter is set to
  // the final number and shown once more, provided a display is attached.
  progress.counter = int(records.size());
  if (progress.shown) progress.shown(progress);
  return result;
}

// Returns a pointer into static lists, valid for the rest of the program, or null when the list
// does not take the code. The same code can mean different things in the two lists: 20 has level 0
// in the education list and level 6 in the postgraduate one.
const EducationCode* education_code(bool postgraduate, int egi_kod) {
  // EGI_KOD, the HITAP level, OGR_SUR; a code missing from a list is not taken by it.
  static const std::vector<EducationCode> education = [] {
    std::vector<EducationCode> v{{1, 2, 5},  {2, 3, 3},  {3, 5, 3},  {4, 5, 4},  {5, 9, 4},  {6, 7, 2},
                                 {7, 7, 3},  {8, 9, 4},  {9, 9, 4},  {10, 9, 5}, {11, 9, 6}, {24, 8, 0},
                                 {25, 6, 0}, {29, 4, 8}, {30, 1, 0}, {0, 0, 0},  {26, 0, 0}, {28, 0, 0}};
    // The codes 20 to 23 are taken with level 0 and duration 0, so their rows still make a record.
    for (int k = 20; k <= 23; ++k) v.push_back({k, 0, 0});
    return v;
  }();
  static const std::vector<EducationCode> courses{{12, 8, 0}, {13, 4, 0}, {14, 3, 0}, {15, 5, 0},
                                                       {16, 5, 0}, {17, 9, 0}, {18, 9, 0}, {19, 1, 0},
                                                       {20, 6, 0}, {21, 7, 0}, {0, 0, 0}};
  static const EducationCode later{31, 0, 0};  // codes from 31 on: taken by the education list as 0
  for (const EducationCode& c : postgraduate ? courses : education)
    if (c.egi_kod == egi_kod) return &c;
  // Applies to the education list only: 35 gives the entry with level 0 and duration 0, while the
  // postgraduate list returns null for it. The entry's own egi_kod reads 31 whatever code was
  // asked for.
  if (!postgraduate && egi_kod >= 31) return &later;
  return nullptr;
}

// Tries the codes 0 to 30 against education_code, so the database filter and the lookup share one
// source. Codes from 31 on are covered by a separate condition in build_education_list; a
// postgraduate code above 30 would need a higher limit here.
std::vector<qint64> taken_education_codes(bool postgraduate) {
  std::vector<qint64> codes;
  for (int k = 0; k < 31; ++k)
    if (education_code(postgraduate, k)) codes.push_back(k);
  return codes;
}

namespace {

// Serves categories 2 and 3, which differ in the codes taken, the name of the level field and the
// HAZ field. One record is made per education row, so a person with two degrees appears twice.
BuildResult build_education_list(db::Database& db, const RunInputs& in, BuildProgress& progress, bool postgraduate) {
  BuildResult result;
  const SelectionQuery q = selection_query(db, in, Identity::names);
  struct Degree {
    int egi_kod;
    QDate bit, kib, denk;
    QString oku, bol, oku_denk, bol_denk;
    int yurt, haz;
  };
  // The rows of codes the list does not take stay on the server.
  const QString sql = joined_sql(
      q, QStringLiteral("e.SIC_NUM, e.EGI_KOD, e.BIT_TAR, e.KIB_TAR, e.DENK_TAR, e.OKU_ADI, e.BOL_ADI, e.OKU_DENK, "
                        "e.BOL_DENK, e.YURT, e.HAZ"),
      QStringLiteral("JOIN %1 e ON e.SIC_NUM = %2").arg(db.table_ref(schema::Fegi::def()), q.key),
      QStringLiteral("(%1)").arg(db.one_of(QStringLiteral("e.EGI_KOD"), QStringLiteral(":codes")) +
                                 (postgraduate ? QString() : QStringLiteral(" OR e.EGI_KOD >= 31"))),
      QStringLiteral("CASE WHEN e.BIT_TAR IS NULL THEN 0 ELSE 1 END, e.BIT_TAR"));
  // The selection's binds are copied because the statement needs :codes in addition to them.
  db::Binds binds = q.binds;
  binds.push_back({QStringLiteral(":codes"), db.number_set(taken_education_codes(postgraduate))});
  const Layout& l = category_layout(postgraduate ? 3 : 2);
  const int level = l.index(postgraduate ? QStringLiteral("NK") : QStringLiteral("ODK")),
            sur = l.index(QStringLiteral("OGR_SUR")), mez = l.index(QStringLiteral("MEZ_TAR")),
            kib = l.index(QStringLiteral("KIB_TAR")), oku = l.index(QStringLiteral("OKU_ADI")),
            bol = l.index(QStringLiteral("BOL_ADI")), yurt = l.index(QStringLiteral("YURT")),
            denk = l.index(QStringLiteral("DENK_TAR")), denk_oku = l.index(QStringLiteral("DENK_OKU")),
            denk_bol = l.index(QStringLiteral("DENK_BOL")), haz = l.index(QStringLiteral("HAZ"));
  std::vector<Record> built;
  read_joined<Degree>(
      db, in, sql, binds, result,
      [](const db::Cursor& c, int at) {
        return Degree{int(c.int_at(at + 1)),  c.date_at(at + 2),      c.date_at(at + 3),      c.date_at(at + 4),
                      c.text_at(at + 5, 30),  c.text_at(at + 6, 30),  c.text_at(at + 7, 30),  c.text_at(at + 8, 30),
                      int(c.int_at(at + 9)),  int(c.int_at(at + 10))};
      },
      [&](const Occurrence& o, const std::vector<Degree>& degrees) {
        for (const Degree& e : degrees) {
          const EducationCode* code = education_code(postgraduate, e.egi_kod);
          // The statement already asks only for codes of this list; the test keeps a null pointer
          // from being used below should the two ever differ.
          if (!code) continue;
          Record r = blank_record(l);
          person_fields(l, r, o, in);
          set_field(l, r, level, code->level);
          set_field(l, r, sur, code->duration);
          set_field(l, r, mez, hitap_date_text(e.bit));
          set_field(l, r, kib, hitap_date_text(e.kib));
          set_field(l, r, oku, e.oku);
          set_field(l, r, bol, e.bol);
          // YURT 1 is written as "2" and everything else as "1". Only the first case carries the
          // equivalence date, school and department.
          const bool abroad = e.yurt == 1;
          set_field(l, r, yurt, abroad ? QStringLiteral("2") : QStringLiteral("1"));
          // For a degree that is not from abroad, or one without a valid equivalence date, the
          // field gets the blank date text.
          set_field(l, r, denk, abroad && e.denk.isValid() ? hitap_date_text(e.denk) : blank_date_text);
          if (abroad) {
            set_field(l, r, denk_oku, e.oku_denk);
            set_field(l, r, denk_bol, e.bol_denk);
          }
          // HAZ is written only for category 2; in category 3 the field is not touched.
          if (!postgraduate) set_field(l, r, haz, e.haz == 1 ? QStringLiteral("1") : QStringLiteral("0"));
          built.push_back(std::move(r));
        }
      });
  if (!result.ok()) return result;
  for (Record& r : built) append_record(result, std::move(r), progress);
  return result;
}

}  // namespace

BuildResult build_education_records(db::Database& db, const frame::CodeLists*, const RunInputs& in,
                                    BuildProgress& progress) {
  return build_education_list(db, in, progress, false);
}

BuildResult build_postgraduate_records(db::Database& db, const frame::CodeLists*, const RunInputs& in,
                                       BuildProgress& progress) {
  return build_education_list(db, in, progress, true);
}

// Gives the name and current value of the settings that the builders of categories 4 to 7 copy
// into their records; other categories give an empty text. The keys have to match those the
// builders read, or the text would show a value the records do not carry. For category 7 the two
// pairs are separated by two blanks.
QString record_settings_text(int category) {
  auto shown = [](const char* name, const char* key) {
    return QString::fromLatin1(name) + QLatin1Char(' ') + sys::setting(key);
  };
  switch (category) {
    case 4: return shown("TEB_TAR", sys::key::hitap_title_date);
    case 5: return shown("IBR_TAR", sys::key::hitap_military_date);
    case 6: return shown("INT_TAR", sys::key::hitap_other_service_date);
    case 7:
      return shown("INT_TAR", sys::key::hitap_buyback_date) + QStringLiteral("  ") +
             shown("KANUN", sys::key::hitap_buyback_law);
    default: return {};
  }
}

// The single entry for all categories. An SECXX outside 1 to 8 gives a default BuildResult without
// touching the database, so a caller that needs to tell this from an empty list has to ask
// has_builder first.
BuildResult build_records(db::Database& db, const frame::CodeLists* lists, const RunInputs& in,
                          BuildProgress& progress) {
  switch (in.SECXX) {
    case 1: return build_personal_data_records(db, lists, in, progress);
    case 2: return build_education_records(db, lists, in, progress);
    case 3: return build_postgraduate_records(db, lists, in, progress);
    case 4: return build_title_records(db, lists, in, progress);
    case 5: return build_military_records(db, lists, in, progress);
    case 6: return build_other_institution_records(db, lists, in, progress);
    case 7: return build_buyback_records(db, lists, in, progress);
    case 8: return build_service_document_records(db, lists, in, progress);
    default: return {};
  }
}

}  // namespace hitap
