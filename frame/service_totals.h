#pragma once
// A person's service totals from the registers: the rows are read here and fed
// to the period arithmetic, in the order the cadre screen runs its procedures.
#include <QDate>
#include <map>
#include <optional>
#include <vector>

#include "frame/periods.h"
#include "platform/db/database.h"

namespace frame {

struct PersonPeriods {
  std::optional<CadreEntry> cadre;  // active staff only
  std::vector<InsurancePeriod> insurance;
  std::vector<DebtPeriod> debts;
  std::vector<LeavePeriod> leaves;
  std::vector<ResignationGap> gaps;
  std::optional<MilitaryRecord> military;
};

// Every total of one person: leave, insurance, military service, resignation gaps,
// Bağ-Kur, purchased service and seniority, 4/B, gross service, then the combined totals.
ServiceTotals combined_service_totals(const PersonPeriods& p, const QString& excluded_military_codes, const QDate& today);

// The military statuses whose period does not count (code 1/96/7, second text).
QString excluded_military_codes(db::Database& db);

// One person's rows, one query per register.
PersonPeriods read_person_periods(db::Database& db, qint64 sic_num, int* code = nullptr);
ServiceTotals service_totals(db::Database& db, qint64 sic_num, const QDate& today, int* code = nullptr);
// One person's bought-back service alone (a seniority beside a cadre row already read).
std::vector<DebtPeriod> read_person_debts(db::Database& db, qint64 sic_num, int* code = nullptr);

// Everybody's rows at once: one query per register, grouped by registry number.
std::map<qint64, PersonPeriods> read_all_periods(db::Database& db, int* code = nullptr);
// The rows of the persons named, the same way: one query per register for the whole set,
// however many persons it holds. A person with no rows anywhere is absent.
std::map<qint64, PersonPeriods> read_periods_of(db::Database& db, const std::vector<qint64>& persons,
                                                int* code = nullptr);

// The registers' columns these reads fetch, in the order they are read (as tables of the
// registers' names): the benchmarks fetch the same fields bare.
std::vector<const db::TableDef*> period_reads();

}  // namespace frame
