#pragma once
// `mustafi` (189) and `sakinca` (191): two lists of persons known by name and
// birth date only: those who resigned from public service, and those the
// institution was told not to employ.
#include <QDialog>
#include <QPointer>
#include <memory>

#include "frame/register_frame.h"
#include "frame/screen_registry.h"

namespace registers {

inline constexpr int mustafi_rights_group = 26;
inline constexpr int sakinca_rights_group = 27;

frame::RegisterDecl mustafi_decl();

struct SakincaFilter {
  QString tc_number, first_name, surname;  // prefixes; the names win over the number
};
// The conditions of names that begin with the typed texts (a blank one drops
// its condition), their values bound.
QStringList sakinca_name_conditions(const QString& first_name, const QString& surname, db::Binds& binds);
// The rows the search asks for, in name order.
std::vector<db::Record> sakinca_rows(db::Database& db, const SakincaFilter& f, int* code = nullptr);

struct SakincaInput {
  SakincaFilter filter;
  QPointer<QDialog> form;  // the edit form while it is open
};
frame::RegisterDecl sakinca_decl(std::shared_ptr<SakincaInput> input);

void mustafi(frame::ScreenContext& context);
void sakinca(frame::ScreenContext& context);

}  // namespace registers
