/*
 * Reads the persons a run covers from the database, as leaving rows or as working staff, whichever
 * RunInputs::AYRX says. selection_query builds the SQL pieces and binds, read_selection streams
 * the rows, and read_occurrence turns one row into an Occurrence or rejects it. Queries and
 * readers are tied by column position, so a column added to a query means new numbers in
 * read_occurrence. Whoever streams selection_query must pass the same inputs to read_occurrence,
 * as AYRX decides what each column means.
 */
#include "exchange/hitap/selection.h"

#include <algorithm>

#include "platform/db/status.h"
#include "platform/text/text_utils.h"
#include "platform/ui/progress.h"
#include "schema/catalogue.h"

namespace hitap {

namespace {

QString fit(const QVariant& v, int width) { return text::clip_blanks(v.toString().left(width)); }

// The identity columns every selection reads, from column `at` on; a build that writes only the
// names leaves the rest on the server, their places kept by empty columns.
QString identity_columns(Identity wanted) {
  // Both lists have eight columns in the same order, which lets read_person use one set of offsets
  // for either.
  return wanted == Identity::full
             ? QStringLiteral("n.SIC_NUM, n.TC_NUM, n.PER_ADI, n.SOY_ADI, n.SOY_AD1, n.EME_NUM, n.DOG_TAR, n.CIN_KOD")
             : QStringLiteral("n.SIC_NUM, n.TC_NUM, n.PER_ADI, n.SOY_ADI, NULL, NULL, NULL, n.CIN_KOD");
}

PersonTexts read_person(const db::Cursor& c, int at) {
  PersonTexts p;
  // A null n.SIC_NUM means the left join met no identity row, and the PersonTexts goes back
  // untouched.
  if (c.is_null(at)) return p;
  p.found = true;
  p.tc_number = fit(c.value(at + 1), 11);
  p.first_name = fit(c.value(at + 2), 30);
  p.surname = fit(c.value(at + 3), 30);
  p.maiden_surname = fit(c.value(at + 4), 30);
  p.pension_number = fit(c.value(at + 5), 8);
  p.birth_date = c.date_at(at + 6);
  p.sex_code = int(c.int_at(at + 7));
  return p;
}

// This text is only stored in leaver_query_text; the query that runs comes from leaver_query.
// Category 2 gives "SELECT * FROM fayri WHERE seb_kod = 10 OR seb_kod = 15 OR seb_kod = 35 ", with
// a blank at the end.
QString original_leaver_query(const RunInputs& in) {
  QStringList reasons;
  for (int r : leaving_reasons(in.SECXX)) reasons << QStringLiteral("seb_kod = %1").arg(r);
  if (in.SECXX == 8 && in.SIC_NUM != 0)
    return QStringLiteral("SELECT * FROM fayri WHERE sic_num = %1 AND (%2)").arg(in.SIC_NUM).arg(reasons.join(QStringLiteral(" OR ")));
  return QStringLiteral("SELECT * FROM fayri WHERE ") + reasons.join(QStringLiteral(" OR ")) +
         (in.SECXX == 1 || in.SECXX == 8 ? QString() : QStringLiteral(" "));
}

}  // namespace

// std::unique drops only neighbouring repeats, so the sort has to come first. Rows for persons 7,
// 3, 7 give 3, 7.
std::vector<qint64> Selection::persons() const {
  std::vector<qint64> out;
  out.reserve(rows.size());
  for (const Occurrence& o : rows) out.push_back(o.sic_num);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

const std::vector<int>& leaving_reasons(int category) {
  static const std::vector<int> wide{10, 15, 20, 35, 45, 55};
  static const std::vector<int> narrow{10, 15, 35};
  return category == 1 || category == 8 ? wide : narrow;
}

void note_failure(Selection& s, int code) {
  s.code = code;
  s.error = db::code_shown(code);
}

namespace {

SelectionQuery leaver_query(db::Database& db, const RunInputs& in, Identity wanted) {
  SelectionQuery q;
  // The registry number counts only for category 8; it then replaces the unit conditions, which
  // are not added.
  const bool one_person = in.SECXX == 8 && in.SIC_NUM != 0;
  q.binds = {{QStringLiteral(":reasons"),
              db.number_set({leaving_reasons(in.SECXX).begin(), leaving_reasons(in.SECXX).end()})}};
  q.where = db.one_of(QStringLiteral("a.SEB_KOD"), QStringLiteral(":reasons"));
  if (one_person) {
    q.where += QStringLiteral(" AND a.SIC_NUM = :sic");
    q.binds.push_back({QStringLiteral(":sic"), in.SIC_NUM});
  } else {
    // The unit the person left, from the leaver cadre row.
    if (in.FKOD1 != 0) {
      q.where += QStringLiteral(" AND t.KAD_ANA = :ana");
      q.binds.push_back({QStringLiteral(":ana"), in.FKOD1});
    }
    if (in.FK2 != 0) {
      q.where += QStringLiteral(" AND t.KAD_ALT = :alt");
      q.binds.push_back({QStringLiteral(":alt"), in.FK2});
    }
  }
  // A row with an empty AYR_TAR drops out once this is added, because SQL does not count a
  // comparison with NULL as true.
  if (in.AYRTAR.isValid()) {
    q.where += QStringLiteral(" AND a.AYR_TAR >= :ayrtar");
    q.binds.push_back({QStringLiteral(":ayrtar"), in.AYRTAR});
  }
  // The reason's text comes with the row, so no build looks the reasons up one by one.
  q.columns = QStringLiteral("a.SIC_NUM, a.SEB_KOD, a.AYR_TAR, %1, %2")
                  .arg(identity_columns(wanted), wanted == Identity::full ? QStringLiteral("k.MANA") : QStringLiteral("NULL"));
  // Fterk is an inner join, so a leaving row without a row there disappears; a missing identity or
  // reason text only leaves nulls.
  q.tables = QStringLiteral("%1 a JOIN %2 t ON t.SIC_NUM = a.SIC_NUM LEFT JOIN %3 n ON n.SIC_NUM = a.SIC_NUM "
                            "LEFT JOIN %4 k ON k.PKOD = 1 AND k.KOD1 = 20 AND k.KOD2 = a.SEB_KOD")
                 .arg(db.table_ref(schema::Fayri::def()), db.table_ref(schema::Fterk::def()),
                      db.table_ref(schema::Pnk::def()), db.table_ref(schema::Kodlar::def()));
  // A person leaves once on a day: the leaving rows are unique by person and date, an empty
  // date included.
  q.order = QStringLiteral("a.SIC_NUM, a.AYR_TAR NULLS FIRST");
  q.key = QStringLiteral("a.SIC_NUM");
  return q;
}

SelectionQuery working_query(db::Database& db, const RunInputs& in, Identity wanted) {
  SelectionQuery q;
  // A registry number selects that person alone, without the CAL_KOD and unit conditions.
  if (in.SIC_NUM != 0) {
    q.where = QStringLiteral("p.SIC_NUM = :sic");
    q.binds.push_back({QStringLiteral(":sic"), in.SIC_NUM});
  } else {
    q.where = QStringLiteral("p.CAL_KOD = 1 AND p.KAD_ANA = :ana");
    q.binds.push_back({QStringLiteral(":ana"), in.FKOD1});
    if (in.FK2 != 0) {
      q.where += QStringLiteral(" AND p.KAD_ALT = :alt");
      q.binds.push_back({QStringLiteral(":alt"), in.FK2});
    }
  }
  // MD35 and UNI_TAR are fetched because read_occurrence applies those two conditions, not the
  // WHERE clause. The identity starts at column 4 here, not 3.
  q.columns = QStringLiteral("p.SIC_NUM, p.MD35, p.UNI_TAR, %1, %2")
                  .arg(wanted == Identity::full ? QStringLiteral("p.BAS_NED") : QStringLiteral("NULL"),
                       identity_columns(wanted));
  q.tables = QStringLiteral("%1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM")
                 .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
  q.order = QStringLiteral("p.SIC_NUM");
  q.key = QStringLiteral("p.SIC_NUM");
  return q;
}

Selection read_selection(db::Database& db, const RunInputs& in, Identity wanted) {
  Selection s;
  const SelectionQuery q = selection_query(db, in, wanted);
  db::Cursor c = db.stream(
      QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4").arg(q.columns, q.tables, q.where, q.order), q.binds);
  int st;
  while ((st = c.next()) == db::status::ok) {
    Occurrence o;
    if (read_occurrence(c, in, o)) s.rows.push_back(std::move(o));
  }
  // end_of_data is the normal end. Any other status records the failure and keeps the rows read so
  // far, so a caller must look at the code before taking them as complete.
  if (st != db::status::end_of_data) note_failure(s, st);
  return s;
}

}  // namespace

SelectionQuery selection_query(db::Database& db, const RunInputs& in, Identity wanted) {
  return in.AYRX ? leaver_query(db, in, wanted) : working_query(db, in, wanted);
}

bool read_occurrence(const db::Cursor& c, const RunInputs& in, Occurrence& o) {
  if (in.AYRX) {
    o.sic_num = c.int_at(0);
    o.seb_kod = int(c.int_at(1));
    o.ayr_tar = c.date_at(2);
    o.person = read_person(c, 3);
    o.reason_text = o.seb_kod != 0 ? fit(c.value(11), 200).left(30) : QString();
    return true;
  }
  o.sic_num = c.int_at(0);
  // A false return means the row is left out, with `o` only partly filled.
  if (!taken_by_article35(in.MD35, int(c.int_at(1)))) return false;
  if (!taken_by_entry_date(in.TERO, c.date_at(2), in.AYRTAR)) return false;
  o.bas_ned = fit(c.value(3), 40);
  o.person = read_person(c, 4);
  return true;
}

// Two empty dates are equal for QDate, so leaving rows without a date still match for the same
// person.
bool same_occurrence(const db::Cursor& c, const RunInputs& in, const Occurrence& o) {
  return c.int_at(0) == o.sic_num && (!in.AYRX || c.date_at(2) == o.ayr_tar);
}

Selection select_leaver_rows(db::Database& db, const RunInputs& in, Identity wanted) {
  RunInputs leavers = in;
  leavers.AYRX = true;
  Selection s = read_selection(db, leavers, wanted);
  s.leaver_query_text = original_leaver_query(in);
  return s;
}

bool taken_by_article35(bool md35_wanted, int fpkad_md35) { return md35_wanted || fpkad_md35 != 1; }

// tero 2 takes entries up to and including ayrtar, 3 those after it, and other values take the row
// regardless. With ayrtar 2020-01-01, an entry on that day passes 2 and fails 3, and so does an
// empty entry date.
bool taken_by_entry_date(int tero, const QDate& uni_tar, const QDate& ayrtar) {
  // An empty date counts as earlier than any date.
  auto later = [](const QDate& a, const QDate& b) { return a.isValid() && (!b.isValid() || a > b); };
  if (tero == 2) return !later(uni_tar, ayrtar);
  if (tero == 3) return later(uni_tar, ayrtar);
  return true;
}

Selection select_working_staff(db::Database& db, const RunInputs& in, Identity wanted) {
  RunInputs working = in;
  working.AYRX = false;
  return read_selection(db, working, wanted);
}

Selection select_run(db::Database& db, const RunInputs& in, Identity wanted) {
  return in.AYRX ? select_leaver_rows(db, in, wanted) : select_working_staff(db, in, wanted);
}

QString hitap_date_text(const QDate& d) {
  if (!d.isValid()) return {};
  // Written by hand: a build writes a few dates for each of thousands of records, and the
  // locale's formatter costs more than the rest of the record.
  const int y = d.year(), m = d.month(), day = d.day();
  if (y < 1000 || y > 9999) return d.toString(u"yyyy-MM-dd");
  // The buffer starts with undefined content and fits a four-digit year only, so all ten places
  // must be filled: 2024-03-07 puts 20 at 0, 24 at 2, 03 at 5 and 07 at 8, with dashes at 4 and 7.
  QString t(10, Qt::Uninitialized);
  QChar* p = t.data();
  auto two = [](QChar* at, int v) {
    at[0] = QChar(u'0' + v / 10);
    at[1] = QChar(u'0' + v % 10);
  };
  two(p, y / 100);
  two(p + 2, y % 100);
  p[4] = u'-';
  two(p + 5, m);
  p[7] = u'-';
  two(p + 8, day);
  return t;
}

void BuildProgress::step_build_progress() {
  bar = ui::progress_step(bar, 30, ui::WrapForm::add_then_wrap);
  ++counter;
  // Called last, so the receiver sees bar and counter already moved on; an empty `shown` is passed
  // over.
  if (shown) shown(*this);
}

}  // namespace hitap
