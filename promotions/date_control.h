#pragma once
// The promotion-date control list `tekoli`: staff on the promotion lists whose
// retirement-basis, acquired-right or payment-basis date falls between two
// month-years, given out as a sheet, a printed service list and the text file
// "adsoy.dat".
#include <QDate>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/report/pages.h"
#include "platform/sheet/workbook.h"
#include "platform/textfile/export_file.h"

namespace promotions {

enum class TrackDates { all = 1, retirement = 2, acquired = 3, payment = 4 };  // "Tümü" .. "Ödemeye Esas"

struct MonthYear {
  int month = 1, year = 2000;
};

struct TekoliParams {
  int UNV1 = 101, UNV2 = 300, FAK1 = 1, FAK2 = 50;
  MonthYear start, end;
  TrackDates dates = TrackDates::all;
};

// The refusal of a period whose end is before its start ("2019 < 2020  olamaz"), or empty.
QString tekoli_period_problem(const MonthYear& start, const MonthYear& end);
// The date's month lies in the period, ends included; an empty date never.
bool in_period(const QDate& d, const MonthYear& start, const MonthYear& end);

struct TekoliRow {
  qint64 SIC_NUM = 0;
  QString AD_SOY, KAD_UNV, GOR_UNV, KAD_BIR, GOR_BIR;
  QString EME, KAZ, ODE;  // step "/" degree
  QDate EME_TAR, KAZ_TAR, ODE_TAR;
  QDate MEM_TAR;  // for the service length of the printed list
};

// The listed rows in registry-number order, in one statement; names from the login lists.
std::vector<TekoliRow> build_tekoli(db::Database& db, const frame::CodeLists* lists, const TekoliParams& params,
                                    int* code = nullptr, qint64* read = nullptr);

// A line of the printed list and of "adsoy.dat".
struct ServiceLine {
  QString AD_SOY, UNV_ADI;
  QDate TARIH;
  QString HIZ_SUR, HIZ_ADI;
};
// Per listed row: its first date in the period of those the choice tests (EM,
// KHA, GA in that order) and the service length from the entry into the civil
// service to that date.
std::vector<ServiceLine> service_lines(const std::vector<TekoliRow>& rows, const TekoliParams& params);

sheet::Workbook tekoli_sheet(const std::vector<TekoliRow>& rows, const QDate& today);

inline constexpr int tekoli_lines_per_page = 48;
// The title band, the lines, after every 48 the page ended and the title band again.
report::Pages tekoli_report(const std::vector<ServiceLine>& lines, const QDate& print_date);

QString adsoy_line(const ServiceLine& line);
QStringList adsoy_lines(const std::vector<ServiceLine>& lines);
// "adsoy.dat" written into `work_folder`, then copied into `target`; a file of
// that name in either place is replaced only when `replace` says yes.
textfile::Outcome export_adsoy(const std::vector<ServiceLine>& lines, const QString& work_folder, const QString& target,
                               const textfile::ReplaceQuestion& replace);

void tekoli(frame::ScreenContext& context);

}  // namespace promotions
