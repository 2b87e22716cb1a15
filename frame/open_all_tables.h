#pragma once
// What the login does once the user is accepted: makes sure every shared table
// can be reached, runs the code-list loaders and reports progress to the login window.
#include <QString>
#include <functional>
#include <vector>

#include "platform/db/database.h"

namespace frame {

struct LoginState;

// One step of the login's progress: the status text and the bar's value after the step.
using ProgressFn = std::function<void(const QString& text, int value)>;

struct LoadStep {
  QString progress_text;
  std::function<void()> run;
};

// The 78 tables of the login, in their order, with their progress texts (empty: no step).
struct LoginTable {
  const char* name;
  const char* progress_text;
};
const std::vector<LoginTable>& login_tables();

// The bar counts 0..20 and starts again.
int advance_login_progress(int value);

struct OpenAllTables {
  ProgressFn progress;
  // Runs before the other loaders, for users who are not of unit 99/2.
  std::function<void()> staff_list_loader;
  std::vector<LoadStep> loaders;
};

// Opens (checks) every table of the login and runs the loaders, in order.
// Failures of the three checked tables are shown; the login goes on.
void open_all_tables(db::Database& db, const LoginState& state, const OpenAllTables& steps);

}  // namespace frame
