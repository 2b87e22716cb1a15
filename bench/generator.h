#pragma once
// A synthetic university for demonstrations and benchmarks: units, titles,
// reason codes, cadres and their numbered ledger, and staff with identity,
// cadre, education, military, insured, bought-back, leave and resignation
// records, with the uneven cases a real personnel department holds (staff not
// at work, tracks apart, steps at their ceilings, leap-day and empty dates,
// education in progress, a drifted cadre book, guests from 100000). Each kind
// of staff is numbered in its own range of code list 1/92. The same seed, size
// and date always give the same rows.
#include <QDate>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/db/database.h"

namespace demo {

struct GeneratorOptions {
  std::uint64_t seed = 1;
  // Active staff (fpkad rows); about one in twelve more have left (fterk).
  int staff_count = 2000;
  // Every date is placed relative to this day.
  QDate today = QDate(2025, 1, 15);
};

struct GeneratorResult {
  int code = 0;  // a status code of platform/db/status.h; 0 when the rows were written
  QString error;
  std::vector<std::pair<QString, int>> rows;  // table and rows written, in writing order
  int rows_of(const QString& table) const;
};

// The largest staff_count whose registry numbers still stay below 100000.
inline constexpr int max_staff_count = 90000;

// Fills an empty database whose schema exists, in one transaction. A database
// that already holds persons is refused with code 40 and left untouched.
// Of the code table (kodlar) only the numbering ranges of list 1/92 are
// written: wider bounds where the staff outgrow the shipped ones, and the
// guests' range; users and rights are not written.
GeneratorResult generate_university(db::Database& db, const GeneratorOptions& options);

}  // namespace demo
