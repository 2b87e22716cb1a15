#pragma once
// `izin` (182): the leaves a member of staff has taken (table fizin), listed
// for one person or for all staff the user may see, by year, by a range of
// first days, by kind and by active staff; the edit form `edit_leave` shows
// the person's length of service and the year's entitlement, and draws the
// leave letter as a workbook of its own.
#include <QDate>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

#include "person/person_register.h"
#include "platform/sheet/workbook.h"

namespace registers {

inline constexpr int izin_rights_group = 18;

// "Hizmet Süresi": years, months and days, the parts that are 0 left out.
QString service_length_text(int years, int months, int days);
// "Bu yılki izin hakkı": 30 days past 10 full years of service, else 20.
QString leave_entitlement_text(int year, int net_years);
// The last day of a leave of `used` calendar days from `first`.
QDate leave_last_day(const QDate& first, int used);
// First days the form stores: 1 January 1975 to 1 January 2050, both included.
bool leave_first_day_allowed(const QDate& first);

struct IzinFilter {
  qint64 sic_num = 0;
  bool year_on = false;  // "Yıl"
  int year = 0;
  bool range_on = false;  // "Tarihler": first days from `from` to `to`, both included
  QDate from, to;
  int kind = 0;               // IZI_KOD; 0: every kind
  bool working_only = false;  // "Çalışan personeli göster"
};

// The WHERE and ORDER BY of the list over fizin's alias r, with its values.
QString izin_tail(const frame::LoginState& state, const IzinFilter& f, db::Binds* binds);
// The columns the list reads of each row.
const QStringList& izin_list_columns();
// The list in one statement, each row with its person.
std::vector<person::PersonRow> izin_rows(db::Database& db, const frame::LoginState& state, const IzinFilter& f,
                                         int* code = nullptr);

// The texts a list row shows beside the table's columns.
struct IzinShown {
  QString st;           // "*": not in active staff
  QString ad_soy;       // the person's name
  QString mana;         // the kind's text, 10 characters
  QString gor_hiz_adi;  // the row's duty unit, 90 characters
};

// The letter panel of the form.
struct LeaveLetter {
  qint64 sic_num = 0;
  QString addressee, province, reference1, reference2, signatory, signatory_title, body;
};

struct IzinInput : person::PersonListState {
  using PersonListState::PersonListState;
  IzinFilter filter;
  // The duty unit of the person found at the add, copied into the row.
  bool unit_found = false;
  int gor_ana = 0, gor_alt = 0, gor_abd = 0;
  IzinShown shown(const db::Record& row);
  // The person's name as the list shows it, made once per person and fill.
  const QString& name_of(qint64 sic_num);
  std::unordered_map<qint64, QString> names_shown;
  // The kind's text in 10 characters and the duty unit's path in 90, made once each.
  const QString& kind_text(int kind);
  const QString& unit_text(int main, int sub, int department);
  std::unordered_map<int, QString> kinds_shown;
  std::unordered_map<qint64, QString> units_shown;
};

frame::RegisterDecl izin_decl(std::shared_ptr<IzinInput> input);

// The list's sheet "İZİN LİSTESİ" with its fixed layout.
sheet::Workbook izin_sheet(IzinInput& input, const std::vector<db::Record>& rows, const QDate& today);

// The letter body the form starts with (code 1/74/1 to 3).
QString leave_letter_body(db::Database& db, const frame::CodeLists* lists);
// The letter: `number_text` of code 1/45/4, `footer` of codes 1/70/1 to 3, the
// logo drawn when `logo` names a picture file.
sheet::Workbook leave_letter(const LeaveLetter& letter, const QString& number_text, const QString& footer,
                             const QString& logo);
// The logo "Velmora.jpg" of the template folder.
QString leave_letter_logo(const frame::LoginState& state);
// Draws the letter, saves it as "izin_yazisi-" + the registry number and opens it.
sheet::SaveResult print_leave_letter(db::Database& db, const frame::LoginState& state, const LeaveLetter& letter);

void izin(frame::ScreenContext& context, qint64 sic_num);

}  // namespace registers
