/*
 * Works on a list of grade entries held in memory: averages each person's grades, finds runs of
 * six high ones, and marks or drops entries by four options. People are told apart by a change of
 * registry number from one entry to the next, so a person's entries must lie together, in year
 * order for the averages and the window. The mark in IM is the shared state: one step sets it, and
 * a later step may drop whatever carries it. StepOptions runs the options in sequence.
 */
#include "registers/grades.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace registers {

namespace {

const QString marked = QStringLiteral("X");

void drop_marked(std::vector<GradeEntry>& entries) {
  std::erase_if(entries, [](const GradeEntry& e) { return e.IM == marked; });
}

QString year_list(int from, int to, const QString& between) {
  QStringList years;
  for (int y = from; y <= to; ++y) years << QString::number(y);
  return years.join(between);
}

}  // namespace

void running_averages(std::vector<GradeEntry>& entries) {
  qint64 person = -1;
  int count = 0;
  qint64 sum = 0;
  for (GradeEntry& e : entries) {
    if (e.SIC_NUM != person) {
      person = e.SIC_NUM;
      count = 0;
      sum = 0;
    }
    ++count;
    // Grades 80 and 85 sum to 165, and (165 + 1) / 2 gives 83 for 82.5. A negative sum is divided
    // plainly, since integer division towards zero already rounds it up.
    sum += e.NOTT;
    // Whole numbers, so the quotient rounded up is exact: (s + c - 1) / c.
    e.ORT_NOT = double(sum >= 0 ? (sum + count - 1) / count : sum / count);
  }
}

void apply_six_grade_window(std::vector<GradeEntry>& person) {
  constexpr int width = 6;
  // A ring of the last six grades. While it fills, oldest stays 0; once full, the new grade
  // overwrites the oldest.
  int run[width];
  int n = 0, oldest = 0;
  for (GradeEntry& e : person) {
    if (e.IM == marked) {
      n = 0;
      oldest = 0;
      e.ORT_NOT = 0;
      continue;
    }
    if (e.NOTT == 0) {
      e.ORT_NOT = 0;
      continue;
    }
    if (n < width) {
      run[(oldest + n) % width] = e.NOTT;
      ++n;
    } else {
      run[oldest] = e.NOTT;
      oldest = (oldest + 1) % width;
    }
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += run[i];
    const double average = std::round(double(sum) / n * 1000.0) / 1000.0;
    e.ORT_NOT = std::round(average * 100.0) / 100.0;
    // The limit is tested on the average at three decimals: a sum of 534 gives exactly 89 and does
    // not mark, 535 gives 89.167 and does, shown as 89.17.
    if (n == width && average > 89.0) {
      e.IM = marked;
      n = 0;
      oldest = 0;
    }
  }
}

void mark_positive_report_years(std::vector<GradeEntry>& entries) {
  size_t first = 0;
  while (first < entries.size()) {
    size_t end = first;
    while (end < entries.size() && entries[end].SIC_NUM == entries[first].SIC_NUM) ++end;
    std::vector<GradeEntry> person(std::make_move_iterator(entries.begin() + qsizetype(first)),
                                   std::make_move_iterator(entries.begin() + qsizetype(end)));
    apply_six_grade_window(person);
    // The window changes entries but never their number or order, so the group fits back into its
    // own place.
    std::move(person.begin(), person.end(), entries.begin() + qsizetype(first));
    first = end;
  }
}

void drop_marked_rows(std::vector<GradeEntry>& entries) { drop_marked(entries); }

void mark_positive_years(std::vector<GradeEntry>& entries, const StepYears& years) {
  const int n = int(entries.size());
  for (int i = 0; i < n; ++i) {
    const GradeEntry& e = entries[size_t(i)];
    if (e.YIL < years.positive_from || e.YIL > years.positive_to || e.OLS != marked) continue;
    // For i = 10 the span is 5 to 13. The marked entries stay until the loop ends, so the
    // positions hold.
    const int b = std::max(0, i - 5);
    for (int k = b; k <= b + 8 && k < n; ++k)
      if (entries[size_t(k)].SIC_NUM == e.SIC_NUM) entries[size_t(k)].IM = marked;
  }
  drop_marked(entries);
}

void mark_penalised_after_date(std::vector<GradeEntry>& entries, const StepYears& years) {
  for (GradeEntry& e : entries)
    if (e.CZT.isValid() && e.CZT > years.penalty_after) e.IM = marked;
  // The drop also takes entries that were marked before this option ran.
  drop_marked(entries);
}

void mark_missing_years(std::vector<GradeEntry>& entries, const StepYears& years) {
  const int wanted = years.complete_to - years.complete_from + 1;
  size_t first = 0;
  while (first < entries.size()) {
    size_t end = first;
    int found = 0;
    while (end < entries.size() && entries[end].SIC_NUM == entries[first].SIC_NUM) {
      const int y = entries[end].YIL;
      if (y >= years.complete_from && y <= years.complete_to) ++found;
      ++end;
    }
    // The test for 5 keeps the unsigned index from wrapping, and k >= first spares the previous
    // person: with entries 7 to 9, k starts at 5 but marking starts at 7.
    if (found < wanted)
      for (size_t k = end >= 5 ? end - 5 : 0; k < end; ++k)
        if (k >= first) entries[k].IM = marked;
    first = end;
  }
}

QString option_caption(int option, const StepYears& y) {
  switch (option) {
    case 1: return QStringLiteral("1)   IM : X olanları sil");
    case 2:
      return QStringLiteral("2)   %1 yılında olumlu sicil alanları çıkar")
          .arg(year_list(y.positive_from, y.positive_to, QStringLiteral("-")));
    case 3: {
      const int after = y.penalty_after.isValid() ? y.penalty_after.year() + 1 : 0;
      return QStringLiteral("3)   %1 disiplin cezası olanları listeden çıkar .....")
          .arg(year_list(after, after + 3, QStringLiteral(",")));
    }
    case 4:
      return QStringLiteral("4)   %1 notları eksik olanları listeden çıkar")
          .arg(year_list(y.complete_from, y.complete_to, QStringLiteral("-")));
  }
  return {};
}

void StepOptions::list_loaded(bool empty) {
  if (!empty) enabled_[0] = true;
}

QString StepOptions::accept(int option, bool checked, std::vector<GradeEntry>& entries, const StepYears& years) {
  if (!enabled(option)) return {};
  if (entries.empty()) return empty_list_text;
  if (checked) {
    switch (option) {
      case 1: drop_marked_rows(entries); break;
      case 2: mark_positive_years(entries, years); break;
      case 3: mark_penalised_after_date(entries, years); break;
      case 4: mark_missing_years(entries, years); break;
    }
  }
  // The array counts from 0, so index `option` is the next option; it opens even when the box was
  // unchecked.
  if (option < count) enabled_[option] = true;
  return {};
}

}  // namespace registers
