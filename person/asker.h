#pragma once
// `asker`: the military-service record of each member of staff (table fask),
// its change messages (21, 22, 23) and the buy-back period of kind 1 that a
// save can add to fborc.
#include <QStringList>
#include <memory>

#include "frame/outbox.h"
#include "person/person_register.h"

namespace person {

inline constexpr int asker_rights_group = 11;
inline constexpr int borc_rights_group = 13;
inline constexpr int asker_program_right = 219;

// The receiving system's military status for an ASK_KOD.
int military_status_sent(int ask_kod);

// A military row with the identity number its message carries.
struct MilitaryMessage {
  schema::Fask row;
  QString tc_11;
};
const frame::outbox::Layout<MilitaryMessage>& military_layout();

struct AskerFilter {
  qint64 sic_num = 0;
  int status = 0;  // ASK_KOD; 0: every status
  Ranges ranges;
  bool working_only = false;
};
// The list in one statement: the person's rows, or every row in registry-number order.
std::vector<PersonRow> asker_rows(db::Database& db, const frame::LoginState& state, const AskerFilter& f,
                                  int* code = nullptr);

// What the screen's controls hold beside the row, and what the save left to say.
struct AskerInput : PersonListState {
  using PersonListState::PersonListState;
  AskerFilter filter;
  bool buy_back = false;  // "Borçlanmaya işlensin"
  int days = 0, months = 0, years = 0;
  QStringList notices;  // shown once the save is committed
  int sequence_failure = 0;
  qint64 writing_sic_num = 0;
};

// The register of fask over the input; the screen binds its controls to it.
frame::RegisterDecl asker_decl(std::shared_ptr<AskerInput> input);

// The list's sheet: the rows as the list shows them.
sheet::ListExport asker_sheet(AskerInput& input, const std::vector<db::Record>& rows, const QDate& today);

void asker(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
