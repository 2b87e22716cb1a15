/*
 * Holds the rules behind the letters: who may be chosen, how a letter number is put together,
 * which official fills which initialling slot, and what goes into a letter's fields or a sheet's
 * cells. Profile rows come from read_profile_rows in code order, and the two pick functions depend
 * on that order because they count rows to find the slot. The filled slots can then go to
 * fill_initials. Officials and footer lines are read through Lookups.
 */
#include "frame/letter_rules.h"

#include "platform/text/text_utils.h"
#include "frame/code_lists.h"

#include <QStringList>

#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace frame {

bool may_choose(const LoginState& state, qint64 sic_num) {
  // An empty number is the staff list's blank first row: no person, and no refusal.
  if (state.whole_university() || sic_num == 0) return true;
  const CodeList* staff = state.code_lists ? &state.code_lists->ADSOYQUE : nullptr;
  return staff && sic_num != 0 && staff->find(QStringLiteral("SIC_NUM"), double(sic_num)) >= 0;
}

bool check_may_choose(const LoginState& state, qint64 sic_num) {
  if (may_choose(state, sic_num)) return true;
  ui::message(QStringLiteral("Bu personel sizin bölümünüze kayıtlı değil.."));
  return false;
}

namespace {

// A profile row's official: its text read as a number, as the leading digits read
// ("2026/15" is 2026), 0 when it does not begin with one.
int official_of(const ProfileRow& row) {
  const QString t = row.text.trimmed();
  // Nine digits always fit an int, so a longer run is cut: "12345678901" gives 123456789. The test
  // against 128 keeps out digits of other scripts, which isDigit accepts.
  qsizetype digits = 0;
  while (digits < t.size() && digits < 9 && t[digits].isDigit() && t[digits].unicode() < 128) ++digits;
  return digits == 0 ? 0 : t.left(digits).toInt();
}

void clear_slots(InitialsSlots& officials) {
  for (int k = 1; k <= 6; ++k) officials.name[k].clear(), officials.title[k].clear();
}

constexpr int number_row = 10;

}  // namespace

QString letter_number(const QString& prefix, const QString& file_plan_code, qint64 sic_num) {
  return letter_number(NumberRule{}, prefix, file_plan_code, sic_num);
}

QString rule_prefix(const NumberRule& rule, const QString& entry) {
  return text::clip_blanks(rule.prefix_chars > 0 ? entry.left(rule.prefix_chars) : entry);
}

// With prefix "A", plan code "903" and number 1234 the result is "A-903-[1234]-", or
// "A-903[1234]-" without the rule's dash. Number 0 ends it at "A-903".
QString letter_number(const NumberRule& rule, const QString& prefix, const QString& file_plan_code, qint64 sic_num) {
  QString n = text::clip_blanks(prefix) + QLatin1Char('-') + text::clip_blanks(file_plan_code);
  if (sic_num != 0)
    n += (rule.dash_before_bracket ? QStringLiteral("-[") : QStringLiteral("[")) + QString::number(sic_num) +
         QStringLiteral("]-");
  return n;
}

QString letter_number(const QString& prefix, Lookups& lookups, int file_plan_row, qint64 sic_num) {
  return letter_number(prefix, lookups.code_text(1, 95, file_plan_row), sic_num);
}

QString number_list_prefix(const QString& entry) { return text::clip_blanks(entry.left(23)); }

std::vector<ProfileRow> read_profile_rows(db::Database& db, int profile_code, int* status) {
  if (status) *status = db::status::ok;
  std::vector<ProfileRow> out;
  // No profile is not a failure: the status stays ok and no query runs.
  if (profile_code == 0) return out;
  int st = db::status::ok;
  const std::vector<schema::Kodlar> rows = db.rows<schema::Kodlar>(
      QStringLiteral("WHERE PKOD = 1 AND KOD1 = :kod1 AND KOD2 <> 0 ORDER BY KOD2"), {{QStringLiteral(":kod1"), profile_code}},
      &st);
  if (status) *status = st;
  out.reserve(rows.size());
  for (const schema::Kodlar& r : rows) out.push_back({int(r.KOD2), r.MANA});
  return out;
}

// A row with a code uses up a slot number even when it names no official, so the texts "12", "x",
// "7" fill slots 1 and 3 and leave 2 as it was. Only the first five such rows can fill a slot. The
// result tells whether `number` was replaced.
bool pick_letter_profile(InitialsSlots& officials, QString& number, const std::vector<ProfileRow>& rows, Lookups& lookups,
                         int profile_code, ProfileNumber row10) {
  bool replaced = false;
  int n = 0;
  for (const ProfileRow& row : rows) {
    if (row.code == 0) continue;
    ++n;
    const int v = official_of(row);
    // Tested before the limit of five, since row 10 may be the sixth row or later. With `numeric`,
    // "2026/15" is taken whole, while a text without leading digits leaves `number` alone.
    if (row.code == number_row &&
        (row10 == ProfileNumber::any_text || (row10 == ProfileNumber::numeric && v != 0))) {
      number = row.text;
      replaced = true;
    }
    if (v == 0 || n > 5) continue;
    const CodeTexts t = lookups.load_code_texts(1, 25, v);
    officials.title[n] = t.mana[0];
    officials.name[n] = t.mana[1];
  }
  if (profile_code == 0) clear_slots(officials);
  return replaced;
}

// Unlike pick_letter_profile, this fills up to six slots and writes a slot even when the row's
// text has no leading number; entry 0 is then looked up.
void pick_constants_profile(InitialsSlots& officials, const std::vector<ProfileRow>& rows, Lookups& lookups,
                            int profile_code) {
  if (profile_code == 0) {
    clear_slots(officials);
    return;
  }
  int n = 0;
  for (const ProfileRow& row : rows) {
    if (row.code == 0) continue;
    if (++n > 6) break;
    const int v = official_of(row);
    officials.name[n] = lookups.code_text(1, 26, v);
    officials.title[n] = lookups.code_text(1, 25, v);
  }
}

QStringList initials_form_fields() {
  QStringList f;
  for (const char* g : {"un", "ad"})
    for (int k = 1; k <= 6; ++k) f << QString::fromLatin1(g) + QString::number(k);
  return f;
}

// The title decides: a slot without one empties both fields, even if it has a name. With
// placeholder ".." and title "Dekan", un1 becomes ".. Dekan".
void fill_initials(letter::Fill& fill, const InitialsSlots& officials, const QString& date_placeholder) {
  for (int k = 1; k <= 6; ++k) {
    const QString n = QString::number(k);
    if (!text::clip_blanks(officials.title[k]).isEmpty()) {
      fill.set(QStringLiteral("un") + n, text::clip_blanks(date_placeholder) + QLatin1Char(' ') + officials.title[k]);
      fill.set(QStringLiteral("ad") + n, QStringLiteral(": ") + officials.name[k]);
    } else {
      fill.set(QStringLiteral("un") + n, QString());
      fill.set(QStringLiteral("ad") + n, QString());
    }
  }
}

void fill_approver(letter::Fill& fill, bool for_rector, const QString& rector_text, const QString& title) {
  fill.set(QStringLiteral("rektora"), for_rector ? rector_text : title);
  // The title needs a field of its own only here; otherwise it has already gone into rektora.
  if (for_rector) fill.set(QStringLiteral("ounvan"), title);
}

QString letter_footer_text(Lookups& lookups, int line_width) {
  QStringList lines;
  for (int k = 1; k <= 4; ++k) {
    const QString l = text::clip_blanks(lookups.code_text(1, 70, k));
    // Blank lines still count in the join: "A", "", "B", "" gives two blanks between the letters
    // and one at the end.
    lines << (line_width > 0 ? l.left(line_width) : l);
  }
  return lines.join(QLatin1Char(' '));
}

letter::Footer letter_footer(Lookups& lookups, int line_width) {
  return letter::Footer{letter_footer_text(lookups, line_width), 10};
}

QString letter_logo(bool second, const LoginState& state) {
  if (second && !state.whole_university()) return {};
  return sys::setting(second ? "personel/card_copy_second_logo" : "personel/card_copy_logo");
}

void write_letter_lines(sheet::Worksheet& s, const std::vector<SheetLetterLine>& lines) {
  for (const SheetLetterLine& l : lines) {
    s.merge(l.cells);
    s.h_align(l.cells, l.align);
    if (l.bold) s.bold(l.cells);
    // An empty line still gets its merge and alignment, but no text is written to its cells.
    if (!l.text.isEmpty()) s.set(l.cells, l.text);
  }
}

}  // namespace frame
