#pragma once
// The union form EK-4: the notification an employer sends to a public servants'
// union when a member leaves the workplace for a reason other than withdrawal,
// and its cover letter to the union's headquarters.
#include <QDate>
#include <QString>
#include <utility>
#include <vector>

#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"
#include "platform/sheet/workbook.h"

namespace forms {

enum class Ek4Cadre { active, leaver, none };

// What a person selection reads: identity, cadre (active or the leaver's), the
// title row, the last leaving and the last education row, in two statements.
struct Ek4Person {
  bool has_identity = false;
  QString tc_num, per_adi, soy_adi, bab_adi, ana_adi, eme_num, ssk_num, dog_yer;
  QDate dog_tar;
  int cin_kod = 0;
  Ek4Cadre cadre = Ek4Cadre::none;
  int title = 0, gor_ana = 0, gor_alt = 0, gor_abd = 0;
  bool has_title_row = false;
  qint64 gen_kod = 0;
  QString unv_adi;
  QDate ayr_tar;  // the leaver's last leaving
  QString acik;
  bool has_education = false;
  int education_level = 0;
  QString school, faculty, department;
  QDate graduated;
};
Ek4Person read_ek4_person(db::Database& db, qint64 sic_num);
QString ek4_person_statement();
QString ek4_education_statement();
db::Binds ek4_person_binds(qint64 sic_num);

// The option of the form from an education level: 1-2 primary, 3-4 high school,
// above that higher education; 0 for no level.
int ek4_education_option(int level);
// A union's six-digit code split into service branch, institution's branch and institution code.
std::array<QString, 3> ek4_union_code(double deg2);
// The leaving note; empty without a reason.
QString ek4_leaving_note(const QDate& day, const QString& reason);
QString ek4_cover_text();

// The form's named cells in the order they are written, and what goes in.
struct Ek4Values {
  std::vector<std::pair<QString, sheet::CellValue>> cells;  // before the note
  QString note;                                             // the note box
  QString oad, ounvan;
};
// The form on our own layout with the values in its named cells.
sheet::Workbook ek4_workbook(const Ek4Values& v);

letter::Form ek4form_form();

void ek4form(frame::ScreenContext& context);

}  // namespace forms
