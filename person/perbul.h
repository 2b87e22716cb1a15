#pragma once
// The person finder `perbul`: contains-searches over the identity table as
// typed, the employment-status filter, the photo of the selected row, the
// buttons that open a person's screens and the person popup menu.
#include <QString>
#include <vector>

#include "frame/screen_registry.h"
#include "person/person_list_frame.h"

namespace frame {
class CodeLists;
}

namespace person {

struct PerbulSearch {
  QString first_name, surname, maiden_surname, tc_number, pension_number;  // parts, as typed
  int status = 1;           // CAL_KOD; 0: any status
  bool active_only = true;  // "Sadece çalışanları göster"
};

// One row of the list: the person, and the cadre texts ("-" without a cadre record).
struct PerbulRow {
  ListedPerson person;
  QString CAL, GUNV_ADI, KUNV_ADI, GHIZ_ADI, KHIZ_ADI;
};

struct PerbulResult {
  std::vector<PerbulRow> rows;  // in the database's order
  // Persons without any cadre record left out because the status filter is not 0.
  std::vector<qint64> without_cadre;
  int code = 0;
};

// The search in one statement; the names of titles, units and codes from the lists of the login.
PerbulResult find_persons(db::Database& db, const frame::CodeLists* lists, const PerbulSearch& s);

// The text of the "Hata göster" message for a person without a cadre record.
QString perbul_missing_text(qint64 sic_num, int status);

// The list's columns; the rows of the result as the list holds them.
const PersonListDecl& perbul_decl();
std::vector<PersonListRow> perbul_rows(const PerbulResult& r);

void perbul(frame::ScreenContext& context);

}  // namespace person
