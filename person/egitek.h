#pragma once
// `egitek`: the education history of each member of staff (table fegi), its
// change messages (33, 34; a delete sends none) and the title earned by the
// academic levels, recorded in the person's cadre record.
#include <memory>

#include "frame/outbox.h"
#include "person/person_register.h"

namespace person {

inline constexpr int egitek_rights_group = 7;
inline constexpr int egitek_program_right = 220;

// The title earned by an education level: 101, 102, 103 for 16, 15, 14; else 0.
int title_by_education(int egi_kod);

struct EducationMessage {
  schema::Fegi row;
  QString tc_11;
};
const frame::outbox::Layout<EducationMessage>& education_layout();

enum class StaffKind { all, academic, administrative };

struct EgitekFilter {
  qint64 sic_num = 0;
  int level = 0;     // EGI_KOD; 0: every level
  QString school;    // a school name's beginning, for every person
  StaffKind staff = StaffKind::all;
  bool abroad_only = false;
  bool working_only = true;
};
std::vector<PersonRow> egitek_rows(db::Database& db, const frame::LoginState& state, const EgitekFilter& f,
                                   int* code = nullptr);

// A text's beginning as a LIKE pattern, its wildcards escaped with "!".
QString starts_with_pattern(const QString& text);

struct EgitekInput : PersonListState {
  using PersonListState::PersonListState;
  EgitekFilter filter;
  QStringList notices;
  int sequence_failure = 0;
};
frame::RegisterDecl egitek_decl(std::shared_ptr<EgitekInput> input);

sheet::ListExport egitek_sheet(EgitekInput& input, const std::vector<db::Record>& rows);

void egitek(frame::ScreenContext& context, qint64 sic_num);

// The edit form alone (the education-level list of the headcount reports
// opens it in change mode): the row of the person and graduation date.
// Returns true when the row was written.
bool egitek_form(frame::ScreenContext& context, int mode, const QDate& bit_tar, int egi_kod, qint64 sic_num);

}  // namespace person
