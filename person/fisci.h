#pragma once
// `fisci`: the workers' office. The employment periods of permanent workers
// (table fisci) with the worker's identity, last education and union
// membership beside each period, the filters of the list, the sheet
// "İŞÇİ LİSTESİ" and the person screens opened for the selected worker.
#include <map>
#include <memory>

#include "person/person_register.h"

namespace person {

inline constexpr int fisci_rights_group = frame::rights_group::fisci_workers;

// A unit triple as the worker-unit list gives it; main 0 is "not chosen".
struct UnitChoice {
  int ana = 0, alt = 0, abd = 0;
  bool chosen() const { return ana != 0; }
};

struct FisciFilter {
  qint64 sic_num = 0;
  QString tc_num;  // a fragment of the identity number; wins over the registry number
  int status = 0, title = 0, firm = 0, education = 0, leaving = 0, marital = 0, sex = 0;  // 0: any
  QString union_name;  // empty: any
  UnitChoice duty, cadre;
  bool working_only = true;
  bool continuing_union = false;
  bool date_range = false;
  QDate from, to;
};

// "Tarihleri kontrol ediniz.." when the start-date range is ticked and not in order; else empty.
QString fisci_range_refusal(const FisciFilter& f);

// What a listed period shows beside its own columns.
struct WorkerColumns {
  QString tc_num, first_name, surname, birthplace;
  QDate birth_date;
  int sex = 0, marital = 0;
  int education_code = 0;
  QString education, school, department;
  QDate graduation;
  QString union_name, member_number;
  QDate member_from, member_to;
  QString status_text, title_text, firm_text, reason_text;  // texts of the period's codes
};

struct FisciRow {
  db::Record row;
  WorkerColumns worker;
};

// The one statement of the list; `where` chooses the periods (alias r).
QString fisci_statement(db::Database& db, const QString& where);
// The periods the filter admits, each with its worker, in one statement.
std::vector<FisciRow> fisci_rows(db::Database& db, const FisciFilter& f, int* code = nullptr);

// The form's lines of a worker: education ("EĞİTİM") and union memberships.
QStringList fisci_education_lines(db::Database& db, const frame::CodeLists* lists, qint64 sic_num);
struct UnionLine {
  QString name, number;
  QDate from, to;
};
std::vector<UnionLine> fisci_union_lines(db::Database& db, qint64 sic_num);

struct FisciInput : PersonListState {
  using PersonListState::PersonListState;
  FisciFilter filter;
  std::map<std::pair<qint64, qint64>, WorkerColumns> workers;  // by registry number and start day
  const WorkerColumns& worker_of(const db::Record& row) const;
  std::vector<db::Record> take(std::vector<FisciRow> rows);
};
frame::RegisterDecl fisci_decl(std::shared_ptr<FisciInput> input);

sheet::ListExport fisci_sheet(FisciInput& input, const std::vector<db::Record>& rows);

void fisci(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
