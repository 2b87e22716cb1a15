#pragma once
// The main window's menu bar and toolbar as data, and the rules that decide from
// the user's rights what is shown, what is enabled and what a choice does. The
// window only draws what these functions return, so the rules are tested here.
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "frame/login_state.h"

namespace frame {

struct ScreenContext;

namespace menu {

// The eighteen sections, left to right.
enum class Section {
  genel, tek, kutuk, yazi, perdok, uni, lst1, lst2, lst3, lst4, akd, hitap, aktarma, basim, user, evr, sp, maas
};
inline constexpr int section_count = 18;

enum class Shown {
  by_flag,           // hidden until its program flag is "1"
  always,            // always shown and enabled
  disabled_by_flag,  // always shown, disabled until its program flag is "1"
};

struct SectionDef {
  Section id;
  const char* title;  // as shown, leading blank included
  Shown shown;
  int flag = 0;
};

// When an item starts disabled and what enables it.
// screen_open: the open flag (character 1) of screen group `flag` is "1".
enum class EnableKind { always, never, flag, unit, flag_or_unit, screen_open };
struct Enable {
  EnableKind kind = EnableKind::never;
  int flag = 0;
};

// The test made when an item is chosen or a button pressed; when it fails
// nothing happens (only the user list says why).
enum class NeedKind {
  none,
  open,               // character 1 of group n
  add_change_delete,  // character 2, 3 or 4 of group n
  any_of_four,        // any character of group n
  program_flag,       // program flag n, tested again at the press
  user_level,         // user_level n or more, else "Giriş Hakkınız Yok..."
};
struct Need {
  NeedKind kind = NeedKind::none;
  int number = 0;
};

enum class Action {
  screen,         // opens `procedure` (and then `then`); no procedure: does nothing
  exit,           // closes the main window, which ends the program
  staff_list,     // load_unit_staff_list
  printer,        // the printer choice
  rights_reload,  // load_user_rights, then apply_menu_rights
  share_connect,  // runs the share reconnection and waits for it
  update_page,    // opens the update address and closes the window
};

struct MenuItem {
  Section section;
  const char* submenu;    // "" at the section's own level
  const char* text;       // "&" marks the accelerator
  const char* procedure;  // nullptr: choosing the item has no effect
  Enable enable;
  Need need{};
  const char* then = nullptr;  // opened after `procedure` returns
  Action action = Action::screen;
};

struct ToolButton {
  const char* use_label;  // objectName, "?" left off
  const char* label;      // text on the button
  const char* tip;
  int flag;  // program flag that enables it; 0: always enabled
  Action action;
  const char* procedure = nullptr;
  Need need{};
};

std::span<const SectionDef> sections();
const SectionDef& section(Section s);
// Every item of the menu bar, section by section, top to bottom.
std::span<const MenuItem> items();
std::span<const ToolButton> tool_buttons();
// The item with this text (accelerator "&" included) in a section, or nullptr.
const MenuItem* find_item(Section s, const QString& text);
const ToolButton* find_button(const QString& use_label);
int index_of(const MenuItem& item);
int index_of(const ToolButton& button);

// What of the menu the user may reach. Indexes follow sections(), items() and tool_buttons().
struct MenuRights {
  std::vector<bool> section_visible, section_enabled;
  std::vector<bool> item_enabled;
  std::vector<bool> button_enabled;
  bool assignments13b_list_visible = false;  // PGOR13BLST
  bool admin_duties_list_visible = false;    // IDAGORLST

  bool item_reachable(int item) const;  // its section shown and enabled, and the item enabled
};

// Before any right is applied: "always" items and buttons enabled, only the
// sections that are always shown visible.
MenuRights initial_menu_rights();

// Unhides and enables what the user's rights allow. It never hides or disables
// anything, so a right taken away while the window is open stays in effect
// until the next start; a right given takes effect at once.
void apply_menu_rights(MenuRights& rights, const LoginState& state);

bool enabled_by(const Enable& e, const LoginState& state);
bool need_met(const Need& n, const LoginState& state);

// What choosing an item or pressing a button does, decided from the rights alone.
struct Choice {
  enum Kind { nothing, refused, open, exit, special } kind = nothing;
  QStringList procedures;  // for `open`, in order
  QString message;         // for `refused`: shown, or empty for a silent refusal
  Action action = Action::screen;  // for `special`
};
Choice choose(const MenuItem& item, const LoginState& state);
Choice choose(const ToolButton& button, const LoginState& state);

// Carries out an `open` or `refused` choice: shows the refusal's message, or opens
// each screen in turn with registry number 0 and waits for it. Returns the
// choice so the caller can act on the others.
Choice run(const Choice& choice, ScreenContext& context);

// True when the screens a choice opens are all registered; an item that is not
// built is shown disabled.
bool built(const MenuItem& item);
bool built(const ToolButton& button);

// The tooltip of a control whose screen is not built yet.
QString not_built_tip();

}  // namespace menu
}  // namespace frame
