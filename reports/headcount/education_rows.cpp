/*
 * Reads the education rows of a set of persons in one statement and groups them by registry number
 * while they stream in. The statement's ORDER BY does the real work: a person's rows arrive
 * together with the latest last, and last_level relies on that when it takes the back of the list.
 */
#include "reports/headcount/education_rows.h"

#include "person/stored_text.h"
#include "platform/db/status.h"
#include "schema/catalogue.h"

namespace headcount {

QString education_statement(db::Database& db, const QString& persons) {
  return QStringLiteral(
             "SELECT f.SIC_NUM, f.EGI_KOD, f.BIT_TAR, f.OKU_ADI, f.FAK_ADI, f.BOL_ADI, f.SNF FROM %1 f "
             "WHERE f.SIC_NUM IN (%2) ORDER BY f.SIC_NUM, CASE WHEN f.BIT_TAR IS NULL THEN 1 ELSE 0 END, f.BIT_TAR")
      .arg(db.table_ref(schema::Fegi::def()), persons);
}

EducationRows education_rows_of(db::Database& db, const QString& persons, const db::Binds& binds, int* code) {
  EducationRows out;
  db::Cursor c = db.stream(education_statement(db, persons), binds);
  int st;
  std::vector<EducationRow>* current = nullptr;
  qint64 current_sic = -1;
  while ((st = c.next()) == db::status::ok) {
    const qint64 sic = c.int_at(0);
    // A new number means a new person, so the map is searched once per person. The pointer stays
    // good while the map grows, because unordered_map does not move its elements on a rehash.
    if (!current || sic != current_sic) {
      current = &out[sic];
      current_sic = sic;
    }
    EducationRow r;
    r.level = int(c.int_at(1));
    r.graduated = c.date_at(2);
    r.school = person::clip(c.value(3).toString());
    r.faculty = person::clip(c.value(4).toString());
    r.department = person::clip(c.value(5).toString());
    r.cls = person::clip(c.value(6).toString());
    current->push_back(std::move(r));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

int last_level(const EducationRows& rows, qint64 sic_num) {
  const auto it = rows.find(sic_num);
  return it == rows.end() || it->second.empty() ? 0 : it->second.back().level;
}

}  // namespace headcount
