#pragma once
// The decrees of contract staff moved to civil-servant posts: the register
// `sozkar`, its form (filled from the person's records) and the decree sheet.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "decrees/decree_sheet.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "person/person_register.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace decrees {

// The validity date of the new tracks: the day the transfer these decrees record took effect.
inline const QDate contract_transfer_date{2011, 8, 1};
inline const QString contract_service_preset = QStringLiteral("3 Yıl 8 Ay 16 Gün");
inline constexpr int revolving_fund_unit = 89;
inline const QString revolving_fund_note = QStringLiteral(" (Döner Sermaye)");
inline const QString own_revenue_note = QStringLiteral(" (Öz Gelir)");
inline const QString contract_notes_lead = QStringLiteral("Yukarıdaki hizmetleri değerlendirilmiş olup; Terfi Tarihi:");
inline constexpr int contract_education_width = 105;

// The person's decrees (all decrees with `one_person` false), each with its
// person, by registry and decree number, in one statement.
std::vector<person::PersonRow> load_contract_decrees(db::Database& db, qint64 sic_num, bool one_person,
                                                     int* code = nullptr);
// One more than the person's highest decree number; 1 for the first.
qint64 next_contract_decree_number(db::Database& db, qint64 sic_num, int* code = nullptr);

// A new decree's texts: the preset period, captions and wording, the notes of
// code 1/97/1 and the law articles of code 1/33/58 ("??" without it).
void contract_decree_presets(frame::Lookups& lookups, schema::Fsokar& r, qint64 sic_num, const QDate& today);

// The first duty-place line with the revenue note of its main unit, in place
// of a note already at its end.
QString with_duty_place_note(const QString& line, qint64 main_unit);

// The military length: empty for a status whose service does not count.
QString military_length_text(const schema::Fask& military, const QString& excluded_codes);

// Identity, military service, both states, units, tracks and the first note
// from the person's records; each message goes to `show`.
void fill_contract_decree_from_person(db::Database& db, frame::Lookups& lookups, schema::Fsokar& r, const QDate& today,
                                      const std::function<void(const QString&)>& show);
// The pick list of education lines (a blank one first and last); the first four
// also become EGI_D1 to EGI_D4.
QStringList load_contract_education_lines(db::Database& db, schema::Fsokar& r);

// The duty unit's name as the form shows it: the main unit, with the sub-unit when there is one.
QString contract_duty_unit_name(frame::Lookups& lookups, qint64 main, qint64 sub);

// What the sheet is built from: the form's record and its signatory values.
struct ContractSheetInput {
  schema::Fsokar SCR;
  QString OAD, OUNVAN, REKTORA, GAD, GUNVAN, GENSEKA;
  bool RA = true, GA = false;
};
const SheetLayoutOf<ContractSheetInput>& contract_decree_sheet_layout();
sheet::Workbook contract_decree_sheet(const ContractSheetInput& in);
// "sozkar-" + registry number + "-" + decree number.
QString contract_decree_sheet_file_name(const schema::Fsokar& scr);

struct SozkarInput : person::PersonListState {
  using PersonListState::PersonListState;
  qint64 sic_num = 0;
  bool one_person = true;
  std::function<qint64()> selected_sic;  // the typed number, else the current entry's
};
frame::RegisterDecl sozkar_register_decl(std::shared_ptr<SozkarInput> in);

void sozkar(frame::ScreenContext& context, qint64 sic_num);
void register_sozkar_screens();

}  // namespace decrees
