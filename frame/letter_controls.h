#pragma once
// Controls the letter windows and forms share: entries bound to a value of the
// login state, the official picked by name whose pick brings the title, and the
// letter profile that fills the six initialling slots.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "frame/letter_rules.h"
#include "frame/login_state.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace frame {

class CodeList;
class CodeLists;

// An entry bound to a value: what is typed is the value at once.
QLineEdit* bound_line(QWidget* parent, const QString& name, int width, QString& value);
// An editable drop list offering `texts`, bound to a value the same way (cut to `width`).
QComboBox* bound_drop(QWidget* parent, const QString& name, const QStringList& texts, QString& value, int width);
// An editable drop list over one field of a code list (another field, when given,
// as each row's data), nothing picked yet.
QComboBox* code_drop(QWidget* parent, const QString& name, const CodeList* list, const QString& field,
                     const QString& data_field = {});
// One field's texts of a code list, in its order; none without a list.
QStringList list_texts(const CodeList* list, const QString& field);
// A bound drop list whose open list shows `fields` of a code list under `headings`
// (numbers as their digits, blank when 0); the field takes the first. Each row's
// data is its position in the list.
QComboBox* bound_columned_drop(QWidget* parent, const QString& name, const CodeList* list, const QStringList& fields,
                               const QStringList& headings, QString& value, int width);
// An official's name, picked from the officials or typed; a pick brings the
// title. Name and title are cut to `width`. With `headings`, the open list shows the
// officials' name, title and code under them.
QComboBox* bound_official(QWidget* parent, const QString& name, const CodeLists* lists, QString& value, QLineEdit* title,
                          int width, const QStringList& headings = {});

// The six initialling officials' name drop lists and title entries, bound to
// the names and titles given (use labels prefix + 1 .. 6).
struct InitialsControls {
  std::array<QComboBox*, 7> names{};
  std::array<QLineEdit*, 7> titles{};
};
InitialsControls initials_controls(QWidget* parent, const QString& name_prefix, const QString& title_prefix,
                                   const CodeLists* lists, std::array<QString, 7>& names, std::array<QString, 7>& titles);

// The letter-profile drop list (KULPRFQ), showing `shown` until a pick. A pick
// gives `picked` the profile's code and name, then fills the slots from its rows
// through their controls (a failed read is told and changes nothing).
QComboBox* profile_drop(QWidget* parent, const QString& name, const CodeLists* lists, const QString& shown, db::Database& db,
                        const InitialsControls& initials, std::function<void(int code, const QString& name)> picked);

// A letter window's opening profile and initialling officials, those of the login:
// the profile's code (blank for 0) and name, the six names and titles.
void show_login_profile(const LoginState& state, QLineEdit* code, QComboBox* profile,
                        const std::array<QComboBox*, 7>& names, const std::array<QLineEdit*, 7>& titles);

// The initials as their controls show them.
InitialsSlots shown_initials(const std::array<QComboBox*, 7>& names, const std::array<QLineEdit*, 7>& titles);

// Row `index` of the profile drop list picked: its code into `code` (blank for 0),
// its rows into the initials controls, and its row 10 into `number` (when given)
// as `row10` says. A failed read is told and changes nothing.
void pick_profile_into(db::Database& db, Lookups& lookups, QComboBox* profile, int index, QLineEdit* code,
                       const std::array<QComboBox*, 7>& names, const std::array<QLineEdit*, 7>& titles,
                       QComboBox* number, ProfileNumber row10);

// A letter profile picked: its rows (in code order) fill the slots 1 to 6 in turn,
// a slot without a row keeps its value; code 0 empties all six. The read's status.
int choose_profile(InitialsSlots& officials, db::Database& db, Lookups& lookups, int code);

}  // namespace frame
