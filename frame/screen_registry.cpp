/*
 * Keeps one table from procedure name to screen function, which registration fills and opening
 * searches before testing the user's rights.
 */
#include "frame/screen_registry.h"

#include <map>

namespace frame {

namespace {
// Built on first call, so registrations made during static initialisation already find a
// constructed map.
std::map<QString, ScreenProcedure>& registry() {
  static std::map<QString, ScreenProcedure> screens;
  return screens;
}
}  // namespace

// Registering a name again replaces its earlier function.
void register_screen(const QString& procedure, ScreenProcedure run) { registry()[procedure] = std::move(run); }

const ScreenProcedure* find_screen(const QString& procedure) {
  auto it = registry().find(procedure);
  return it == registry().end() ? nullptr : &it->second;
}

bool screen_exists(const QString& procedure) { return find_screen(procedure) != nullptr; }

bool open_screen(const QString& procedure, ScreenContext& context, qint64 sic_num) {
  const ScreenProcedure* s = find_screen(procedure);
  // A registered screen without a declared right is refused too.
  if (!s || !may_open_screen(context.state.rights, procedure)) return false;
  (*s)(context, sic_num);
  return true;
}

QStringList registered_screens() {
  QStringList out;
  for (const auto& [name, run] : registry()) out << name;
  return out;
}

}  // namespace frame
