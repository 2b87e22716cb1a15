#pragma once
// `fsen` (193): the trade-union memberships of staff (table fsen), listed for
// one person or for all staff by union, branch, sex, a range of cadre main
// units, continuing memberships and leavers; ended memberships in light red.
#include <QColor>
#include <QDate>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

#include "person/person_register.h"
#include "platform/sheet/workbook.h"

namespace registers {

inline constexpr int fsen_rights_group = 10;

// The list styles of the screen.
inline const QColor union_white(255, 255, 255);
inline const QColor union_light_yellow(255, 255, 185);
inline const QColor union_light_red(255, 202, 202);

// The statement of person_rows_with_sex: the table's columns, the person's, the sex code.
QString person_rows_with_sex_statement(db::Database& db, const db::TableDef& table, const QString& tail);
// Rows of `table` chosen by `tail` (over alias r, values bound), each with its
// person and the sex code of the identity row (0 without one), in one statement.
std::vector<person::PersonRow> person_rows_with_sex(db::Database& db, const db::TableDef& table, const QString& tail,
                                                    const db::Binds& binds, std::unordered_map<qint64, int>* sexes,
                                                    int* code = nullptr);
// One person's sex code (0 without an identity row).
int person_sex(db::Database& db, qint64 sic_num);
// "E" for 1, "K" for 2, empty otherwise.
QString sex_letter(int sex);

struct FsenFilter {
  qint64 sic_num = 0;
  QString name;        // part of the union's name; takes the place of the registry number
  int branch = 0;      // KOL; 0: every branch
  int sex = 0;         // 0: both
  int unit_low = 0;    // FAK1 and FAK2: the cadre main units of active staff;
  int unit_high = 0;   // either at 0 switches the range off
  bool continuing_only = false;  // "Sendika üyeliği devam edenleri göster"
  bool leavers_out = false;      // "Ayrılan personeli gösterme"
};

// An end date set and before today: the membership has ended (one that ends today goes on).
bool membership_ended(const QDate& end, const QDate& today);

struct FsenInput : person::PersonListState {
  using PersonListState::PersonListState;
  FsenFilter filter;
  QDate today = QDate::currentDate();
  std::unordered_map<qint64, int> sexes;
  int sex_of(qint64 sic_num);
  // The main unit's name and, when the sub-unit's name differs, a blank and that name.
  const QString& unit_text(int main, int sub, int department);
  std::unordered_map<qint64, QString> unit_texts;
};

// The memberships the filter admits, in registry-number order.
std::vector<person::PersonRow> fsen_rows(db::Database& db, const frame::LoginState& state, const FsenFilter& f,
                                         const QDate& today, std::unordered_map<qint64, int>* sexes,
                                         int* code = nullptr);

frame::RegisterDecl fsen_decl(std::shared_ptr<FsenInput> input);

// The list's sheet "SENDİKA LİSTESİ".
sheet::Workbook fsen_sheet(FsenInput& input, const std::vector<db::Record>& rows, const QDate& today);

void fsen(frame::ScreenContext& context, qint64 sic_num);

}  // namespace registers
