#pragma once
// The decree register `fkar`: a person's decrees listed in one statement, and
// the numbering and checks the decree form uses to store them.
#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QSpinBox;
class QWidget;

#include "person/person_register.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace decrees {

// The rights group of the decree screens (the approval register shares it).
inline constexpr int decree_rights_group = 19;

struct DecreeFilter {
  qint64 sic_num = 0;
  bool one_person = true;  // " Sicil No ..." rather than " Tümü"
  bool kind_on = false;
  int kind = 0;
  bool no_kind_lists_all = false;  // kind filter on with no kind chosen: every kind, not kind 0
  bool unit_on = false;
  int unit_low = 0, unit_high = 0;
  bool year_on = true;
  int year = 0;
};

// The kind, unit and year filters of a decree register's window; the year
// filter is on with this year.
struct DecreeFilterControls {
  DecreeFilterControls(QWidget* parent, const frame::CodeLists* lists, int year_low, int year_high);
  QCheckBox *kind_on, *unit_on, *year_on;
  QComboBox *kind, *unit_low, *unit_high;
  QSpinBox* year;
  void take(DecreeFilter& f) const;  // all but the person
  // The kind, the unit range and the year on three rows of the grid from `row` on.
  void place(QGridLayout* grid, int row) const;
};

// The decrees that pass the filter, each with its person, ordered by registry
// number and decree number, in one statement.
std::vector<person::PersonRow> load_decree_list(db::Database& db, const DecreeFilter& f, int* code = nullptr);

// The decrees of `table` that pass the filter, each with its person, in one
// statement; persons outside the user's units are left out (the unit rule of
// the person screens).
std::vector<person::PersonRow> load_visible_decrees(db::Database& db, const frame::LoginState& state,
                                                    const db::TableDef& table, const DecreeFilter& f,
                                                    int* code = nullptr);

// One more than the person's highest decree number in `table`; 1 for the first.
qint64 next_decree_number(db::Database& db, qint64 sic_num, int* code = nullptr,
                          const db::TableDef& table = schema::Fkar::def());

// The person's last decree into `scr` in full, then its number + 1; without a
// decree only the number, 1. False when the statement failed.
template <class Row>
bool copy_last_decree(db::Database& db, Row& scr, int* code = nullptr) {
  int st = 0;
  const auto rows = db.template rows<Row>(QStringLiteral("WHERE SIC_NUM = :sic ORDER BY KNUM DESC LIMIT 1"),
                                          {{QStringLiteral(":sic"), scr.SIC_NUM}}, &st);
  if (code) *code = st;
  if (st != db::status::ok) return false;
  if (!rows.empty()) scr = rows.front();
  scr.KNUM = rows.empty() ? 1 : rows.front().KNUM + 1;
  return true;
}

// The ranges a new person's registry number is taken from.
enum class RegistryRange { cadre = 1, staff = 2 };
struct RegistryNumber {
  qint64 number = 0;  // 0 when none could be given
  QString refusal;    // why not
};
inline const QString registry_range_full = QStringLiteral("Seçilen aralıkta boş sicil numarası kalmadı..");
// One more than the highest number of the range any person's record holds
// (decrees, identity, cadre, leavers, reservations); the range's first number
// when it is empty.
RegistryNumber next_registry_number(db::Database& db, RegistryRange range);

// The objectionable-staff rows whose names begin with the given texts (a
// blank text drops its condition), and the message the form shows of it.
int count_objectionable_staff(db::Database& db, const QString& first_name, const QString& surname, int* code = nullptr);
QString objectionable_staff_text(int count);

}  // namespace decrees
