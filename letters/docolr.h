#pragma once
// `docolr`: the approval that raises an associate professor's additional
// indicator to 4800, with the letter that sends it on. A form of its own over
// a decree-shaped record, printed on the approval decree sheet; nothing is stored.
#include <QString>
#include <QStringList>

#include "decrees/decree_calc.h"
#include "decrees/decree_sheet.h"
#include "decrees/fkarolr.h"
#include "frame/screen_registry.h"
#include "platform/text/text_utils.h"

namespace letters {

inline const QString docolr_title = QStringLiteral("  DOÇENT ek gösterge değişikliği ( xx - docolr )");
inline const QString docolr_indicator = QStringLiteral("4800");

// The window's record (`SCR` and the records read for it) and its own fields.
struct Docolr {
  decrees::DecreeForm form;
  decrees::ApprovalLetter letter;  // ESAYI, EKONU, NER1, TXT1, TXT2, TARIH, the profile, the initials, RA
  QString KAR_TUR_ADI;
  QStringList education;  // one line per education row, oldest first
};

// The window as it opens: P_RA of the login state set again, the letter's
// texts, the login state's profile and initials, the addressee empty.
Docolr open_docolr(frame::LoginState& state, frame::Lookups& lookups);

// A person chosen: identity, cadre title and places, the tracks of both posts,
// 4800 for the new post, the addressee, the education lines and the start
// texts; whatever was typed is replaced. A number without an identity or
// cadre record leaves those fields empty, never the previous person's.
void pick_docolr_person(db::Database& db, frame::Lookups& lookups, Docolr& d, qint64 sic_num,
                        const text::MessageFn& show_message);

// A decree kind from its list: its code and name, and the subject line from
// the appointment manner as it stands.
void pick_docolr_kind(Docolr& d, int code, const QString& name);

// What the sheet prints: the fields as they stand and the login state's signatories.
decrees::DecreeSheetInput docolr_sheet_input(const Docolr& d, const frame::LoginState& state);
// "docolr-" + registry number.
QString docolr_file_name(const Docolr& d);

void docolr(frame::ScreenContext& context);

}  // namespace letters
