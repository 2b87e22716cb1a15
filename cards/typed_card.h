#pragma once
// The typed card: a one-off card whose texts the clerk types into the window.
// Each card is a declaration (`TypedCardDecl`): its typed fields, the card
// fields they fill (cut or composed), the photo rule, the bands of its layout,
// its page areas and its repeat button. Nothing is read from or written to a
// table; only the photo is looked up in the photo folder.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "frame/screen_registry.h"
#include "platform/report/report.h"

namespace cards {

enum class TypedKind { text, number, date };

struct TypedField {
  QString label;  // use label, and the name of the typed value
  int width = 0;  // characters kept
  QString prompt;
  TypedKind kind = TypedKind::text;
  QString hint;
};

// Typed values by use label, as typed (numbers as their digits).
using TypedValues = QHash<QString, QString>;

// A piece of a composed card field: a fixed text, or a typed value.
struct CardPiece {
  QString fixed;
  QString typed;
};
inline CardPiece fixed_text(const QString& text) { return {text, {}}; }
inline CardPiece typed_value(const QString& label) { return {{}, label}; }

struct CardField {
  QString name;  // the report's field ("WPER_ADI")
  int cut = 0;   // characters the card shows
  std::function<QString(const TypedValues&, const QDate& today)> text;
};
// "W" + the typed field, cut.
CardField copy_field(const QString& typed, int cut);
CardField copy_field(const QString& card, const QString& typed, int cut);
CardField composed_field(const QString& card, int cut, std::vector<CardPiece> pieces);
// This year, "-", the next year, of the day the card is prepared.
CardField year_span_field(const QString& card, int cut);

enum class PhotoRule {
  none,
  registry_after_prefix,  // characters 7-11 of the field ("VLM - 01234"), padded to six
  padded_number,          // the field read as a number, padded to six
  typed_characters,       // the characters as typed, trailing blanks dropped
};

struct TypedCardDecl {
  QString procedure;
  QString title;
  std::vector<TypedField> fields;
  std::vector<CardField> card_fields;
  PhotoRule photo = PhotoRule::none;
  QString photo_field;
  // Paper, body and band font; the bands are printed in order, then the page ends.
  report::Report report;
  std::vector<report::Band> bands;
  int page_areas = 1;  // 2: page 1 above, page 2 below
  bool page_stepping = false;
  bool photo_in_window = false;
  // "Tekrar": every typed field but those kept is emptied, `repeat_field`
  // takes `repeat_text`, and the cursor goes to `repeat_focus`.
  bool repeat = false;
  QStringList repeat_keeps;
  QString repeat_field;
  QString repeat_text;
  QString repeat_focus;
  QString close_text = QStringLiteral("Iptal");
};

// The picture item field the card's photo goes into.
inline constexpr const char* photo_item_field = "FOTO";

// The card report: a body 8604 wide and 5000 high at the page origin.
report::Report card_report(const report::Font& band_font);

// Each typed value cut to its field's width (unknown labels dropped, missing ones blank).
TypedValues cut_typed(const TypedCardDecl& decl, const TypedValues& typed);
// The card fields' texts from the typed values.
report::Values card_values(const TypedCardDecl& decl, const TypedValues& typed, const QDate& today);
// The photo file the card looks up; empty when the rule gives no file.
QString typed_photo_file(const TypedCardDecl& decl, const TypedValues& typed);
// "HAZIRLA": the card's pages.
report::Pages prepare_typed_card(const TypedCardDecl& decl, const TypedValues& typed, const QDate& today);
// "Tekrar": what the fields hold afterwards.
TypedValues repeat_typed(const TypedCardDecl& decl, const TypedValues& typed);

// Opens the card's window modally.
void run_typed_card(const TypedCardDecl& decl, frame::ScreenContext& context);
void register_typed_card(TypedCardDecl decl);

}  // namespace cards
