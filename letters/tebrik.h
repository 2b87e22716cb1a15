#pragma once
// The congratulation letter to an academic member of staff the university's
// board has appointed to the next title, with or without the letterhead: a
// document from its template, or a printed page of its own.
#include <QDate>
#include <QString>
#include <array>

#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "letters/letterhead.h"
#include "platform/letter/letter.h"

namespace letters {

inline constexpr int tebrik_file_plan_row = 94;

struct TebrikTexts {
  QString txt1, txt2;
  bool wrong_title = false;  // the title is not one this letter is for: warn, make it all the same
};
// The two paragraphs for the cadre title, the board's meeting date and its decision number.
TebrikTexts tebrik_texts(int title_code, const QDate& meeting, const QString& decision);
inline const QString tebrik_wrong_title_text = QStringLiteral("Personel kadro unvanı 102 veya 103 olması gerekir..");

// The six addressee lines of a person, each cut to 50.
std::array<QString, 6> tebrik_addressees(const QString& title_name, const QString& full_name,
                                         const frame::UnitNames& units);

// What the printed page shows beside the letterhead's own lines.
struct TebrikPage {
  bool letterhead = true;  // "P1$DOKUM"; without it "P1$DOKUM2"
  Letterhead head;
  std::array<QString, 6> addressees;
  QString body;  // the two paragraphs with an empty line between them
  QString signer, signer_title;
};
// The page's values: the letterhead's and WNER1..WNER6, WTEXT10, WAD, WUNVAN, or
// without the letterhead WNER1X..WNER6X, WTEXT10X, WADX, WUNVANX alone.
report::Values tebrik_values(const TebrikPage& page);
report::Pages prepare_tebrik_page(const TebrikPage& page);

letter::Form tebrik_form(bool letterhead);

void tebrik(frame::ScreenContext& context);

}  // namespace letters
