#pragma once
// The education rows (fegi) of many persons in one statement, each person's in
// graduation order, undated rows last, so the last row is the latest: the
// reports of education read them once for a whole run, never a person at a time.
#include <QDate>
#include <QString>
#include <unordered_map>
#include <vector>

#include "platform/db/database.h"

namespace headcount {

struct EducationRow {
  int level = 0;  // EGI_KOD
  QDate graduated;
  QString school, faculty, department, cls;  // OKU_ADI, FAK_ADI, BOL_ADI, SNF; trailing blanks cut
};

using EducationRows = std::unordered_map<qint64, std::vector<EducationRow>>;

// The rows of the persons whose numbers `persons` selects (a SELECT of one
// column, its values bound by `binds`). A failed read ends the rows there and
// `code` tells why.
EducationRows education_rows_of(db::Database& db, const QString& persons, const db::Binds& binds, int* code = nullptr);

// The level of a person's latest row; 0 when there is none.
int last_level(const EducationRows& rows, qint64 sic_num);

// The statement education_rows_of sends, for the benchmarks' bare fetch.
QString education_statement(db::Database& db, const QString& persons);

}  // namespace headcount
