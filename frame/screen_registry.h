#pragma once
// Screens of later subsystems are opened from the main window and the person
// popup menu through this registry: each subsystem registers its screens by
// procedure name, so the frame never depends on a later library.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "frame/login_state.h"
#include "platform/db/database.h"

class QWidget;

namespace frame {

struct ScreenContext {
  db::Database& db;
  LoginState& state;
  QWidget* parent = nullptr;
};

// A screen procedure: opens its window modally and returns when it closes.
// `sic_num` is the person's registry number; 0 opens it without a person.
using ScreenProcedure = std::function<void(ScreenContext& context, qint64 sic_num)>;

void register_screen(const QString& procedure, ScreenProcedure run);
// nullptr when the screen is not built.
const ScreenProcedure* find_screen(const QString& procedure);
bool screen_exists(const QString& procedure);
// Who may open a screen: the open flag of any of its screen groups, or any of its program
// flags, is "1"; a free screen opens for anybody logged in.
struct OpenRight {
  std::vector<int> groups;
  std::vector<int> programs;
  bool free = false;
};
// nullptr for a procedure no right is declared for: it never opens.
const OpenRight* open_right(const QString& procedure);
bool may_open_screen(const Rights& rights, const QString& procedure);

// Opens a registered screen; false when it is not built or the user may not open it. Every
// menu item, popup entry and button of another screen comes through here, so this is where
// the open right is tested; a refusal, as every refused open, shows nothing.
bool open_screen(const QString& procedure, ScreenContext& context, qint64 sic_num = 0);
QStringList registered_screens();

}  // namespace frame
