#pragma once
// Repair tools over the service record: SSK and Bağ-Kur periods once kept as
// service-record lines under one reason code are moved into `fsb`
// (`fsbsic`), and military lines are removed (`asksic`).
#include <QDate>
#include <QString>
#include <vector>

#include "frame/login_state.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"
#include "service/sicoz_row.h"

namespace service {

inline constexpr qint64 fsbsic_default_reason = 7777;
// What a line of the moving tool's service-record list carries when it is dragged onto
// the tool's window: the line's place in the list as the list was filled (text digits).
inline constexpr const char* sicoz_line_mime_type = "application/x-personel-sicoz-line";
inline constexpr qint64 military_title_codes[] = {22522, 22533};

// A service-record line as the tools list it.
struct SicozEntry {
  qint64 SIC_NUM = 0;
  QDate BAS_TAR, BIT_TAR;
  qint64 UNV_KOD = 0;
  QString UNV_ADI;  // 30 characters
  qint64 SEB_KOD = 0;
  QString SEBEP;    // 60 characters
  QString ONC_YER;
  qint64 XSEB_KOD = 0;  // completes the line's key
  qint64 GUN_TOP = 0;   // days from start to end
  int KUR_KOD = 0;      // insurance kind
  bool kind_known = false;  // the title text named the kind
};

// The kind a title text names ("SSK" 0, "SSK-KAMU" 1, "SSK-ÖZEL" 2, "BAĞ-KUR" 3,
// trailing blanks aside); -1 for any other text.
int insurance_kind_of_title(const QString& title);
// The number heading a reason text ("1460 gün ..." and "1460" give 1460); 0 when it starts otherwise.
qint64 leading_days(const QString& reason);

// The lines of one reason code, by person and dates; a title naming no kind takes `kind_choice`.
std::vector<SicozEntry> sicoz_lines_of_reason(db::Database& db, qint64 reason, int kind_choice, int* code = nullptr);
// The military lines (title 22522 or 22533) of every person.
std::vector<SicozEntry> military_sicoz_lines(db::Database& db, int* code = nullptr);

enum class RemoveResult { removed, gone, refused, declined, failed };
// Deletes the line after the service record's delete flag and the question;
// a line already gone does nothing. Refusals and failures have been shown.
RemoveResult remove_sicoz_line(db::Database& db, const frame::LoginState& state, const SicozEntry& e);

// A person's `fsb` row as the moving tool lists it.
struct FsbPeriod {
  int FLG = 0;  // 1: starts on the day of the chosen service-record line
  qint64 SIC_NUM = 0;
  QDate BAS_TAR, BIT_TAR;
  int KUR_KOD = 0;
  QString KUR_ADI;
  int GUN = 0, AY = 0, YIL = 0;
  qint64 GUN_TOP = 0;
  QString HIZ_YER;
  int KT_FLG = 0, KHA = 0;
  QString TC_NUM, AD_SOY;
};
// One query with the names and kind texts.
std::vector<FsbPeriod> fsb_periods_of(db::Database& db, qint64 sic_num, const QDate& chosen_start, int* code = nullptr);

// What F6 writes besides the line's own registry number, dates and workplace.
struct MoveLength {
  int kind = 0;
  int days = 0, months = 0, years = 0;
  qint64 total_days = 0;
};
// The `fsb` row of a line; nothing else is filled.
schema::Fsb fsb_row_of(const SicozEntry& e, const MoveLength& m);
// F6: needs the add flag of `fsb`; empty on success, else the text shown.
QString add_fsb_row(db::Database& db, const frame::LoginState& state, const SicozEntry& e, const MoveLength& m,
                    FsbPeriod* added = nullptr);

// A military-service row of the chosen person.
struct MilitaryEntry {
  int FLG = 0;  // 1: the chosen line starts on the military start date
  qint64 SIC_NUM = 0;
  QString UNV_ADI, HIZ_ADI, ADSOY, MANA;
  QDate BAS_TAR, BIT_TAR;
  int ASK_KOD = 0;
};
std::vector<MilitaryEntry> military_rows_of(db::Database& db, const frame::LoginState& state, const SicozEntry& chosen,
                                            int* code = nullptr);

void fsbsic(frame::ScreenContext& context);
void asksic(frame::ScreenContext& context);

}  // namespace service
