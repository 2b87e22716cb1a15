#pragma once
// The card run: the one window every database card screen is declared on.
//
// A card screen finds people (one registry number, or ranges of main units and
// titles) in one statement, builds a card list in memory that the user may
// correct and mark, prepares the chosen cards into pages shown in the window,
// one card (front band above back band) per page, and prints them. Nothing is
// ever written to the database or to a file.
//
// A screen is a `CardRunDecl`: how its rows are filled from a `CardPerson`,
// which row fields its list shows, which entries edit which fields, its print
// ranges and its card layout. The logic below the window (find_card_people,
// card_rows, chosen_cards, card_pages) is what tests and benchmarks call.
#include <QDate>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/report/report.h"

namespace frame {
class CodeLists;
}

namespace cards {

// ---------------------------------------------------------------- card rows

// The text fields of card rows, one name for every card screen; a screen uses
// those its Part gives and leaves the others blank.
enum class F {
  SIC_NUM, EME_NUM, PER_ADI, SOY_ADI, KAD_UNV, GOR_UNV, HIZ_ADI, CAL_BIR, BOL_ADI, ABD_ADI, BAB_ADI, ANA_ADI,
  SSK_NUM, DOG_YER_YIL, KAN_GUR, NUF_IL_ILC, KUTUK, MAH_KOY, NUF_NUM, TC_NUM, CILT, SER_NUM, VER_TAR, SAYFA,
  AD_SOY, DRR, OGUYEL,
  count
};

// One entry of the card list. Every row starts blank: a field the filler does
// not set stays empty.
struct CardRow {
  bool FLG = false;  // marked in the list
  int SS = 0;        // row number, 1 to n in list order
  qint64 SCC = 0;    // the registry number; the photo's number
  std::array<QString, size_t(F::count)> texts;

  QString& operator[](F f) { return texts[size_t(f)]; }
  const QString& operator[](F f) const { return texts[size_t(f)]; }
  // The value cut to the field's width in characters.
  void set(F f, const QString& value, int width) { texts[size_t(f)] = value.left(width); }
};

// What the find reads of one person: the identity row and the cadre record,
// the active one (fpkad) or, for a person who has left, the leaver's (fterk).
struct CardPerson {
  enum class Source { none, active, leaver };
  qint64 SIC_NUM = 0;
  bool identity = false;  // a pnk row was there
  Source source = Source::none;
  int KAD_UNV = 0, GOR_UNV = 0, KAD_ANA = 0, KAD_ALT = 0, KAD_ABD = 0, GOR_ANA = 0, GOR_ALT = 0, GOR_ABD = 0;
  QString PER_ADI, SOY_ADI, EME_NUM, BAB_ADI, ANA_ADI, TC_NUM, SER_NUM, SSK_NUM, DOG_YER, NUF_IL, NUF_ILC, MAH_KOY,
      NUF_NUM, NUF_SER, SIR_NUM, AIL_NUM;
  QDate DOG_TAR, VER_TAR;
  int KAN_KOD = 0;
  qint64 CILT_NO = 0;
  bool doctor = false;  // read only when the search asks (CardSearch::doctor)
};

// Names served from the lists of the login, never read per row.
class CardNames {
 public:
  explicit CardNames(const frame::CodeLists* lists) : lists_(lists) {}
  QString title_name(int code) const;          // "---" when missing
  QString main_unit_name(int main) const;      // blank when missing
  QString unit_name(int main, int sub, int department) const;  // blank when missing
  QString blood_group(int code) const;         // blank for 0 and a missing code

 private:
  const frame::CodeLists* lists_;
};

// Fills one card row of a person (SS and FLG are the run's).
using RowFiller = std::function<void(const CardPerson& person, const CardNames& names, CardRow& row)>;

// The pieces of the rows that several cards share.
// "VLM - " and the number with zeros to `digits` (a longer number whole).
QString registry_text(qint64 sic_num, int digits = 6);
// Day/month/year with two-digit day and month; blank for an empty date.
QString card_date(const QDate& d);
// Birth place, clipped, "  - " and the birth date; the place alone without a date.
QString birth_place_and_date(const CardPerson& p);
// The population-register fields of the academic card (Part of every card run):
// EME_NUM, PER_ADI, SOY_ADI, BAB_ADI, ANA_ADI, TC_NUM, SER_NUM, DOG_YER_YIL,
// NUF_IL_ILC, MAH_KOY, KAN_GUR, CILT, SAYFA (SIR_NUM), KUTUK (AIL_NUM), VER_TAR, SCC.
void fill_register_fields(const CardPerson& p, const CardNames& names, CardRow& row, int name_width = 25,
                          int surname_width = 25, int mah_koy_width = 25);
// A field padded with blanks to its width, so the label after it stands at a fixed column.
QString padded(const CardRow& row, F f, int width);
QString clipped(const CardRow& row, F f);

// ---------------------------------------------------------------- the find

// Which unit and title columns a range search bounds and orders by: the cadre
// unit and title, the duty unit with the cadre title, or the duty unit and title.
enum class RangeColumns { cadre, duty, duty_titles };

struct CardSearch {
  qint64 sic_num = 0;  // 0: the ranges
  bool typed = false;  // the registry field holds text: only that number is looked up
  int FAK1 = 0, FAK2 = 0, UNV1 = 0, UNV2 = 0;
  RangeColumns columns = RangeColumns::cadre;
  // False: the range search finds nothing, silently. Empty: every range is searched.
  std::function<bool(int unv1, int unv2)> titles_allowed;
  bool doctor = false;  // the "Dr." rule (doctor_rule.h) read in the same statement
};

struct CardFound {
  std::vector<CardPerson> people;
  int code = 0;          // a read that failed: the rows read before it stay
  qint64 not_found = 0;  // the typed number that has no identity row or no cadre record
};

// One statement: the typed number with its identity row and its active or
// leaver's record, or the cadre rows of the ranges in unit order with their
// identity rows.
CardFound find_card_people(db::Database& db, const CardSearch& search);
// The range search's statement and its values (the benchmark reads them bare).
QString card_range_statement(db::Database& db, RangeColumns columns, bool doctor = false);
db::Binds card_range_binds(const CardSearch& search);
// The bound of the academic cards: no title code above 109.
bool academic_titles(int unv1, int unv2);

// Rows numbered 1 to n.
std::vector<CardRow> card_rows(const std::vector<CardPerson>& people, const CardNames& names, const RowFiller& fill);

// ---------------------------------------------------------------- print range and pages

enum class PrintRange { none = 0, all = 1, between = 2, marked = 3 };

// The rows (indexes, list order) a preparation prints.
std::vector<int> chosen_cards(const std::vector<CardRow>& rows, PrintRange range, int ss1, int ss2);

// A card: a front and a back band, one card a page. Items take their values
// from `lines` of the row; a picture item's field names a card picture
// (card_pictures.h) or "FOTO", the person's photo by `photo_number`.
struct CardLayout {
  report::Report report;
  report::Band front, back;
  std::function<report::Values(const CardRow& row)> lines;
  // The photo's registry number; the row's SCC when empty.
  std::function<qint64(const CardRow& row)> photo_number;
  // False: the cards follow one another down the page (one-sided cards, as many
  // as fit a page) and an empty back band prints nothing.
  bool page_per_card = true;
};

// The field of the photo item.
inline const QString photo_field = QStringLiteral("FOTO");

report::Pages card_pages(const CardLayout& layout, const std::vector<CardRow>& rows, const std::vector<int>& chosen);

// ---------------------------------------------------------------- the screen

// A list column: heading, the row field, width in characters.
struct CardColumn {
  QString heading;
  F field;
  int width = 10;
};

// An edit entry above the list and the field of the selected row it replaces.
struct CardEntry {
  F field;
  int width = 30;
  QString button = QStringLiteral("ATA");  // a button of its own (EntryUse::own_buttons)
};

enum class EntryUse {
  own_buttons,  // each entry's button writes it; choosing a row leaves the entries as typed
  loaded,       // choosing a row loads every entry; one "ATA" writes them all back
};

struct PrintChoice {
  QString text;
  PrintRange range;
};

// A line of the card typed in the window (CardRunDecl::selected_card): the
// entry is named as the layout's field it prints into.
struct CardText {
  QString field;   // "WAD_SOY"
  QString prompt;  // blank: an entry without a label
  int width = 30;
  // Choosing a row copies this field, cut to the width, into the entry.
  std::optional<F> from;
};

// A font size the user chooses for some lines of the card (`FOSI`), applied as
// the cards are prepared.
struct FontSizeEntry {
  QString prompt = QStringLiteral("Font Büyüklüğü ..");
  int initial = 8, minimum = 6, maximum = 20;
  std::vector<QString> fields;  // the layout's field items that take it
};

// The layout with the text items of both bands that show the named fields at `points`.
CardLayout with_font_size(const CardLayout& layout, const std::vector<QString>& fields, double points);

// A second list in memory beside the card list (`LST`): `BELST` appends the
// selected card row, F5 deletes the chosen entry, choosing an entry shows its
// photo in the page image until the next page step, and `BEXCEL` exports it.
struct PrintedCardList {
  std::vector<CardColumn> columns;
  QString hint = QStringLiteral("Silmek için listeden satır seçip F5 tuşuna basınız..");
  // The export of the entries, in list order; its error text, empty when done.
  std::function<QString(const std::vector<CardRow>& entries)> export_entries;
};

// An entry of the printed-card list: the row's fields its columns show and the photo's number.
CardRow printed_entry(const CardRow& row, const std::vector<CardColumn>& columns);

struct CardRunDecl {
  QString procedure;  // "kimbasaka"
  QString title;      // the window title
  int registry_width = 6;
  QString registry_prompt = QStringLiteral("Sicil ............");
  QString unit_prompt = QStringLiteral("Birim ........");
  QString title_prompt = QStringLiteral("Ünvan ......");
  // Opening sets FAK1 and FAK2 to the first and last main unit; otherwise they keep their values.
  bool preset_units = true;
  RangeColumns range_columns = RangeColumns::cadre;
  std::function<bool(int unv1, int unv2)> titles_allowed;  // empty: no bound
  RowFiller fill;
  std::vector<CardColumn> columns;  // after the mark and the row number
  std::vector<CardEntry> entries;
  EntryUse entry_use = EntryUse::own_buttons;
  std::vector<PrintChoice> print_choices;
  PrintRange preset_range = PrintRange::all;  // none: no radio chosen at opening
  CardLayout layout;
  QSize size{1240, 690};
  // The "Dr." rule read with the find (CardPerson::doctor), its note in red above the list.
  bool doctor = false;
  QString note;
  // Two pages at a time, `RESIM` above `RESIM2`, stepped by "Sonraki Sayfa" with the
  // count and the pair shown in `OOO`, instead of one page with previous and next.
  bool paired_pages = false;
  // How many of the first list columns (the mark, the row number, then `columns`)
  // sort the list by a click on their heading; the row numbers stay, the cards
  // follow the new order.
  int sorted_columns = 0;
  // One card, the selected row's, from the lines typed in `card_texts`: its page 1
  // in `RESIM`, a page 2 (when the layout makes one) beside it in `RESIM2`; no print range.
  // Without a selected row "HAZIRLA" says so and prepares nothing.
  bool selected_card = false;
  std::vector<CardText> card_texts;
  // The font size entry of the card's lines; none: the layout's own fonts.
  std::optional<FontSizeEntry> front_font_size;
  // The list of the printed cards beside the card list; none: the card list alone.
  std::optional<PrintedCardList> printed_card_list;
};

// The page display of the paired view: "3 (1 - 2)" for pair 1 of three pages.
QString page_pair_text(int pages, int pair);

// The print-range radios of most card screens.
std::vector<PrintChoice> three_print_ranges(bool numbered = false);

// Opens the card run of `decl` and runs it until it is closed.
void run_card_screen(const CardRunDecl& decl, frame::ScreenContext& context);

}  // namespace cards
