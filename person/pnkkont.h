#pragma once
// The identity control list: the stored population-register data of `pnk`
// beside the population registry's answer, written into the row one person at
// a time or for a batch of persons whose volume number is missing.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/identity_registry.h"
#include "frame/login_state.h"
#include "frame/screen_registry.h"
#include "person/registry_panel.h"

namespace person {

inline constexpr int pnkkont_batch_size = 11;  // persons per press of "TOPLU KAYIT"

struct IdentityControlEntry {
  qint64 SIC_NUM = 0;
  QString DUR;  // "X": no active cadre record
  QString TC_NUM;
  qint64 CILT_NO = 0;
  QString MAH_KOY;
};
// Every identity row by registry number, in one query.
std::vector<IdentityControlEntry> identity_control_list(db::Database& db, int* code = nullptr);

// The registry side of the screen ("MERNİS BUL").
struct RegistrySide {
  frame::IdentityRegistryAnswer answer;  // MR_STR and the positions
  RegistryPanel panel;                   // with the other screens' words
  QDate DOG_TAR2, VER_TAR2;
  bool has_name() const { return !panel.XMR_AD.isEmpty() && !panel.XMR_SOYAD.isEmpty(); }
};
RegistrySide ask_registry_side(db::Database& db, frame::IdentityRegistry& registry, const frame::LoginState& state,
                               const QString& tc_num);

// Writing the answer needs the identity screen's change flag and the registry's program right.
bool may_transfer_identity(const frame::LoginState& state);

enum class TransferResult { written, no_answer, refused, failed };
// "PNK AKTAR": the answer into the person's row, written back; messages shown.
TransferResult transfer_identity_answer(db::Database& db, const frame::LoginState& state, const RegistrySide& side,
                                        schema::Pnk& row);

// "TOPLU KAYIT": up to 11 persons without a volume number, from the top of the
// list; each handled entry takes the volume written. Returns the persons handled.
int transfer_identity_batch(db::Database& db, frame::IdentityRegistry& registry, const frame::LoginState& state,
                            std::vector<IdentityControlEntry>& entries);

void pnkkont(frame::ScreenContext& context);
void pnkkont(frame::ScreenContext& context, frame::IdentityRegistry& registry);

}  // namespace person
