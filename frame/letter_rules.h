#pragma once
// The rules every official letter shares: its number line, the two ways a letter
// profile fills the initialling slots, the initials block and the page footer.
#include <QString>
#include <array>
#include <vector>

#include "frame/login_state.h"
#include "platform/text/text_utils.h"
#include "frame/lookups.h"
#include "platform/db/database.h"
#include "platform/letter/letter.h"
#include "platform/sheet/workbook.h"

namespace frame {


// The staff rule of a typed registry number on the letter and form windows: users of
// main unit 99, sub-unit 2 take any number; the others only one of their staff list.
bool may_choose(const LoginState& state, qint64 sic_num);
// The same, false after showing the refusal.
bool check_may_choose(const LoginState& state, qint64 sic_num);

// The six initialling officials (slots 1..6; slot 0 is unused).
struct InitialsSlots {
  std::array<QString, 7> name, title;
};

// Prefix (clipped) + "-" + file-plan code (clipped) and, for a person (registry
// number not 0), "[" + number + "]-".
QString letter_number(const QString& prefix, const QString& file_plan_code, qint64 sic_num);
// The same with the code read from a letter's file-plan row (group 95).
QString letter_number(const QString& prefix, Lookups& lookups, int file_plan_row, qint64 sic_num);
// The prefix a number-list entry gives: its first 23 characters, clipped.
QString number_list_prefix(const QString& entry);

// Profile row 10 and the number line: left alone, replaced by any text, or
// replaced only by a text that reads as a number other than 0.
enum class ProfileNumber { none, any_text, numeric };

// Where letters differ in building their number line; each letter declares its own.
struct NumberRule {
  int prefix_chars = 23;               // of the number-list entry; 0 takes the whole entry
  bool dash_before_bracket = false;    // "...-[1234]-" rather than "...[1234]-"
  bool own_prefix_on_selection = false;  // a person selection takes the user's own prefix, not the list's
  ProfileNumber profile_number = ProfileNumber::numeric;  // what profile row 10 does
};
// The prefix of a number-list entry under a rule, clipped.
QString rule_prefix(const NumberRule& rule, const QString& entry);
// Prefix (clipped) + "-" + code (clipped), and for a person "[" or "-[" + the whole
// registry number + "]-".
QString letter_number(const NumberRule& rule, const QString& prefix, const QString& file_plan_code, qint64 sic_num);

// One row of a letter profile (system 1, the profile's group, code not 0).
struct ProfileRow {
  int code = 0;  // KOD2
  QString text;  // MANA
};
// The profile's rows in code order; none for code 0.
std::vector<ProfileRow> read_profile_rows(db::Database& db, int profile_code, int* status = nullptr);

// A letter's own pick: the n-th row fills slot n (1 to 5) from group 25 (title
// MANA, name MANA2); a row whose text is not a number is skipped; row 10 does
// to the number line what `row10` says. Profile code 0 clears all six slots.
// Returns whether the number was replaced.
bool pick_letter_profile(InitialsSlots& officials, QString& number, const std::vector<ProfileRow>& rows, Lookups& lookups,
                         int profile_code, ProfileNumber row10 = ProfileNumber::any_text);
// The letter constants' pick: rows 1 to 6 fill slots 1 to 6, titles from group 25,
// names from group 26; a non-number text reads as official 0 (blank texts).
// Profile code 0 clears all six slots.
void pick_constants_profile(InitialsSlots& officials, const std::vector<ProfileRow>& rows, Lookups& lookups,
                            int profile_code);

// "un1".."un6", "ad1".."ad6": a slot with a title prints date + " " + title and
// ": " + name; a slot without one prints nothing, whatever its name.
void fill_initials(letter::Fill& fill, const InitialsSlots& officials, const QString& date_placeholder);
// The twelve form fields fill_initials sets, for the template checker.
QStringList initials_form_fields();

// The university's logo file and the second one (unit 99/2's only) from the
// settings the card copy shares; empty when not set, and a letter then prints
// no picture.
QString letter_logo(bool second, const LoginState& state);

// Lines of such a letter: each range merged and aligned, bold or not, the text in its first cell.
struct SheetLetterLine {
  sheet::Range cells;
  sheet::HAlign align;
  bool bold;
  QString text;
};
void write_letter_lines(sheet::Worksheet& s, const std::vector<SheetLetterLine>& lines);

// The approver's lines "rektora" and "ounvan": for the rector, the rector's line and
// the title; otherwise the title in "rektora", "ounvan" keeping the template's text.
void fill_approver(letter::Fill& fill, bool for_rector, const QString& rector_text, const QString& title);

// Group 70 rows 1 to 4, each clipped (and cut to `line_width` when not 0), joined by
// blanks (a missing row leaves its blank).
QString letter_footer_text(Lookups& lookups, int line_width = 0);
// The footer every letter gets: that text in 10 points.
letter::Footer letter_footer(Lookups& lookups, int line_width = 0);

}  // namespace frame
