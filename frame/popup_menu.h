#pragma once
// The person popup menu of the list screens: the three menu texts built at
// login, the person entries with the screen and program flag of each, and
// the menu a list screen shows on a right click. The first entries act as the
// screen's own add, change, delete and print buttons; the person entries open
// a person screen for the selected row.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "frame/login_state.h"

class QMenu;
class QPoint;
class QWidget;

namespace frame {

struct ScreenContext;

// The three texts: entries separated by "|", a lone "-" for a separator line.
QString popup_menu_short_text();
QString popup_menu_long_text();
QString popup_menu_records_text();
// Sets popup_menu_short, popup_menu_long and popup_menu_records; called by the login.
void build_popup_menu_texts(LoginState& state);

struct PopupEntry {
  int index = 0;  // as the popup reports it: from 1, separators not counted
  QString caption;
  bool separator_before = false;
};
// The entries of a menu text, in order.
std::vector<PopupEntry> parse_popup_text(const QString& text);

struct PersonEntry {
  const char* caption;    // as in the menu texts, trailing blank left off
  const char* procedure;  // screen opened with the selected row's registry number
  int program_flag;       // must be "1"
};
std::span<const PersonEntry> person_entries();
// The person entry of a caption, or nullptr for a screen entry.
const PersonEntry* find_person_entry(const QString& caption);

// What the list screen offers to its popup.
struct PopupHost {
  // The screen's own buttons; an empty one leaves its entry without action.
  std::function<void()> add, change, remove, print;
  // The registry number of the selected row; nullopt when no row is selected.
  std::function<std::optional<qint64>()> selected_sic_num;
  // "Kadro defteri": only the cadre record screen opens the ledger, with its row's cadre.
  std::function<void()> cadre_ledger;
  // Person entries this screen does not map (by caption).
  QStringList ignored;
};

// Whether an entry would act now: screen entries when the host maps them;
// person entries when the host maps them, a row is selected, the entry's
// program flag is "1", a context is given and the screen is built.
bool popup_entry_allowed(const PopupEntry& entry, const PopupHost& host, const LoginState& state,
                         const ScreenContext* context);

// Acts on the entry with this index of the menu text (0: dismissed, does nothing).
// Returns true when something was done. Rights are tested anew at each call.
bool run_popup_entry(const QString& menu_text, int index, const PopupHost& host, const LoginState& state,
                     ScreenContext* context);

// The menu of a list screen: one action per entry, disabled where the entry
// would do nothing ("Henüz yok" as tip for a screen not built yet). Triggering
// an action runs its entry. `context` may be null where the menu has no person entries.
QMenu* build_popup_menu(const QString& menu_text, const PopupHost& host, const LoginState& state,
                        ScreenContext* context, QWidget* parent);
// Builds the menu, shows it at `at` and runs the chosen entry.
void show_popup_menu(const QString& menu_text, const PopupHost& host, const LoginState& state,
                     ScreenContext* context, const QPoint& at, QWidget* parent);

}  // namespace frame
