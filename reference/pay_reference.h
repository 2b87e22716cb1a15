#pragma once
// Pay reference data: additional indicators (pekgos), duty-pay degrees
// (pude), cadre requests (kadtlp), the salary constants of a month
// (m_sabit) and the salary accrual view over the payroll (m_tahak) with
// its payslip workbook.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "frame/login_state.h"
#include "frame/register_frame.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"
#include "schema/catalogue.h"

namespace reference {

inline constexpr int pekgos_rights_group = 54;
inline constexpr int pude_rights_group = 51;

// Title and education names for lists, from the lists of the login or, when
// there are none, from one read of each table.
class PayNames {
 public:
  void load(db::Database& db, const frame::LoginState& state);
  const schema::Funv* title(qint64 code) const;
  QString title_name(qint64 code) const;  // "---" when missing
  QString education_name(qint64 code) const;  // blank when missing

 private:
  const frame::CodeLists* lists_ = nullptr;
  std::map<qint64, schema::Funv> titles_;
  std::map<qint64, QString> education_;
};

// The drop lists, from the lists of the login or, when there are none, from
// one read: titles of list groups 1 to 3999 in group order, education kinds
// (code group 2), main units.
std::vector<frame::Choice> title_choices(db::Database& db, const frame::LoginState& state);
std::vector<frame::Choice> education_choices(db::Database& db, const frame::LoginState& state);
// The main units (the accrual view's unit list).
std::vector<frame::Choice> main_unit_choices(db::Database& db, const frame::LoginState& state);

// ------------------------------------------------------------ pekgos

// `title_limit` (0: none) is read at every load, so the screen can change it.
frame::RegisterDecl pekgos_decl(db::Database& db, const frame::LoginState& state,
                                std::shared_ptr<qint64> title_limit, std::shared_ptr<PayNames> names);
// One title's rows by year and degree; without a title every row by year, title and degree.
std::vector<db::Record> load_indicator_list(db::Database& db, qint64 title, int* code = nullptr);
sheet::Workbook export_indicator_list(const std::vector<schema::Pekgos>& rows, const PayNames& names, QDate today);

// ------------------------------------------------------------ pude

// `only_working` (ticked at opening): only the rows of titles that active staff hold,
// as cadre or duty title.
frame::RegisterDecl pude_decl(db::Database& db, const frame::LoginState& state, std::shared_ptr<PayNames> names,
                              std::shared_ptr<bool> only_working = std::make_shared<bool>(false));
std::vector<db::Record> load_duty_pay_list(db::Database& db, int* code = nullptr, bool only_working = false);
sheet::Workbook export_duty_pay_list(const std::vector<schema::Pude>& rows, const PayNames& names, QDate today);
// A fresh identifying text for a new row: twelve characters from the clock and chance.
QString new_row_stamp();

// ------------------------------------------------------------ kadtlp

// `sic_num` (0: everybody) is read at every load.
frame::RegisterDecl kadtlp_decl(db::Database& db, const frame::LoginState& state, std::shared_ptr<qint64> sic_num,
                                std::shared_ptr<PayNames> names);
// The requests by registry number and start date; outside main unit 99
// only those of persons whose cadre or duty main unit (active staff first,
// then leavers) is the user's.
std::vector<db::Record> load_cadre_request_list(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                                                int* code = nullptr);

// ------------------------------------------------------------ m_sabit

frame::RegisterDecl m_sabit_decl();
std::vector<db::Record> m_sabit_list_load(db::Database& db, int* code = nullptr);

// ------------------------------------------------------------ m_tahak

struct MonthConstants {
  double EYDM = 0, MAA_KAT = 0, TAB_AYL = 0, YOK = 0;
};

enum class AccrualKind { unit = 1, title = 2, sic_num = 3 };

struct AccrualSelection {
  AccrualKind kind = AccrualKind::unit;
  qint64 unit = 0, title = 0, sic_num = 0;
  int year = 0, month = 0;  // 0: every year, every month
};

struct AccrualRow {
  qint64 SICILNO = 0;
  QString UNV_ADI, HIZ_ADI, AD_SOY, TC_NUM, EME_NUM, ALT_ADI, ABD_ADI;
  qint64 KAD_DER = 0;
  double GELTOP = 0, KESTOP = 0, ODEMIK = 0;  // the academic totals when set, else the civil-servant ones
  schema::Memmaas pay;
  MonthConstants constants;  // of the payroll row's own month
};

// The refusal of a selection without a unit, a title or a number; empty when it can run.
QString check_accrual_selection(const AccrualSelection& s);
// The payroll rows of the selected staff that the user may see, with the
// names and the month constants, in one query.
std::vector<AccrualRow> accrual_search(db::Database& db, const frame::LoginState& state, const AccrualSelection& s,
                                       int* code = nullptr);
// The constants of one month; 0 each when the month has no row or is incomplete.
MonthConstants accrual_month_constants(db::Database& db, int year, int month);

// The payslip workbook, built from its layout (templates/payslip): cells,
// formats and the defined names that the payslip fills. Errors carry the line.
std::optional<sheet::Workbook> payslip_from_layout(const QString& layout_text, QString* error);
QString payslip_layout_path(const frame::LoginState& state);
// Fills the names from one list row. Amounts of 0 are left empty. The names
// that the layout lacks are returned.
QStringList fill_payslip(sheet::Workbook& wb, const AccrualRow& row, const QString& month_text, const QDateTime& now);
// Builds, fills and saves the payslip of a row into the output folder and opens it.
sheet::SaveResult accrual_payslip(db::Database& db, const frame::LoginState& state, const AccrualRow& row);

}  // namespace reference
