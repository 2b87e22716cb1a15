#pragma once
// `dil` (190): the foreign-language levels and exam results of the staff
// (table fdil), listed by language, exam kind, level, unit, title and date.
#include <memory>

#include "person/person_register.h"

namespace registers {

inline constexpr int dil_rights_group = 9;

struct DilFilter {
  qint64 sic_num = 0;
  int language = 0, exam = 0;
  QString level;  // one character; blank: every level
  // Users of main unit 99 always have these applied, a bound of 0 too.
  int unit_low = 0, unit_high = 0, title_low = 0, title_high = 0;
  QDate from, to;
  bool working_only = true;
};
// What the screen opens with: the last 10950 days, the faculties and titles from first to last.
DilFilter dil_defaults(const frame::CodeLists* lists, const QDate& today);

// The list in one statement, the filters applied to the rows read.
std::vector<person::PersonRow> dil_rows(db::Database& db, const frame::LoginState& state, const DilFilter& f,
                                        int* code = nullptr);

struct DilInput : person::PersonListState {
  using PersonListState::PersonListState;
  DilFilter filter;
  // The second wording of a title, once per code.
  QString title_name2(int code);
  // The cadre main unit's name; "???" for a person in neither cadre table.
  QString unit_text(const person::PersonColumns& p);

 private:
  std::unordered_map<int, QString> titles2_;
};

frame::RegisterDecl dil_decl(std::shared_ptr<DilInput> input);
sheet::ListExport dil_sheet(DilInput& input, const std::vector<db::Record>& rows, const QDate& today);

void dil(frame::ScreenContext& context, qint64 sic_num);

}  // namespace registers
