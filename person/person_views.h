#pragma once
// The read-only person views: `kimgos` for a person of the active cadre table,
// `terkgos` for a leaver. Identity, cadre record, military service, education
// and photo in one small window, one read per table, nothing written. A user
// outside main unit 99 sees only persons of the user's duty or cadre main unit.
#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "frame/periods.h"
#include "frame/screen_registry.h"

namespace person {

struct EducationLine {
  QString MANA;     // level text, 25
  QDate BIT_TAR;    // graduation
  QString BAS_TAR;  // start, as shown
  QString OKU_ADI, FAK_ADI, BOL_ADI;
  int EGI_KOD = 0;
};

// The window's fields by their use labels, as shown (blank where nothing is known).
struct PersonView {
  qint64 sic_num = 0;  // of the pnk row; 0 without one
  bool allowed = true;  // false: the unit rule refused the person and every field stays blank
  std::map<QString, QString> fields;
  std::vector<EducationLine> education;  // oldest graduation first
  std::optional<frame::CadreEntry> cadre_entry;  // of the active cadre row, for the seniority

  QString field(const QString& name) const;
};

enum class ViewKind { active, leaver };

// Reads the person (pnk, fpkad or fterk, fask, fegi: one statement each). The list
// screens, which show all staff to every clerk, read it without the unit rule.
enum class UnitRule { applies, not_applied };
PersonView load_person_view(db::Database& db, const frame::LoginState& state, qint64 sic_num, ViewKind kind,
                            UnitRule rule = UnitRule::applies);

// The refusal of a person outside the user's units.
QString view_refusal(qint64 sic_num);

// A date as the views show it: dd/mm/yyyy, blank for none and for 1900-01-01.
QString view_date(const QDate& d);

// The registry number is passed as text, as the callers of the lists do.
void kimgos(frame::ScreenContext& context, const QString& sic_num);
void terkgos(frame::ScreenContext& context, const QString& sic_num);

}  // namespace person
