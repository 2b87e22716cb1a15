#pragma once
// The first-degree check list `dtd`: active staff of a range of cadre units and
// titles whose payment-basis and acquired-right tracks the ticked rules keep,
// given out as a sheet, a printed report and a fixed-width text file.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/report/pages.h"
#include "platform/sheet/workbook.h"
#include "platform/textfile/export_file.h"

namespace promotions {

// The rule switches, as ticked.
struct DtdSwitches {
  bool ERH1 = true, ERH2 = true, ERH3 = true, ERH4 = true, ERH5 = true, ERH7 = true, ERH8 = true, ERH9 = true;
};

struct DtdParams {
  int FAK1 = 0, FAK2 = 0, UNV1 = 0, UNV2 = 0;
  QDate MTAR = QDate(1991, 10, 15);
  DtdSwitches switches;
};

// What the rules look at of a cadre row.
struct DtdCadre {
  int GOR_UNV = 0;
  int ODE_DER = 0, ODE_KAD = 0, KAZ_DER = 0, KAZ_KAD = 0;
  QDate ODE_TAR, KAZ_TAR, MEM_TAR;
};

// The nine rules in order: false leaves the row out.
bool dtd_keeps(const DtdCadre& c, const DtdParams& p);
// The condition text of a row ("." and the marks of the conditions that hold);
// `left_by_79_80`: the person's last service-record row starts on or before the
// reference date with reason 79 or 80 (marked only while ERH9 is ticked).
QString dtd_condition(const DtdCadre& c, const DtdParams& p, bool left_by_79_80);
// "X" when the entry into the civil service is after the reference date.
QString dtd_k1(const QDate& mem_tar, const QDate& mtar);

// A listed row: the texts of the list queue.
struct DtdRow {
  QString KOSUL, K1;
  qint64 SIC_NUM = 0;
  QString UNV_ADI, AD_SOY, HIZ_ADI;
  QDate MEM_TAR;
  int KAD_DER = 0;
  QString ODE, KAZ, EME;
  QDate ODE_TAR, KAZ_TAR, EME_TAR;
};

// The rows of fpkad in the two ranges, in cadre-unit order, each read once, the
// rules applied; names from the login lists; the service-record test in one more
// statement when ERH9 is ticked. `read`: the cadre rows read. `added` after each
// listed row with the read and listed counts.
std::vector<DtdRow> build_dtd(db::Database& db, const frame::CodeLists* lists, const DtdParams& params,
                              qint64* read = nullptr, int* code = nullptr,
                              const std::function<void(qint64 read, qint64 listed)>& added = {});

// The sheet "1 DERECE ALANLAR LİSTESİ", dated `today`.
sheet::Workbook dtd_sheet(const std::vector<DtdRow>& rows, const QDate& today);

inline constexpr int dtd_lines_per_page = 46;
// The printed report: the title band once, the rows, the page ended after every 46.
report::Pages dtd_report(const std::vector<DtdRow>& rows, const QDate& print_date);

// One line of the text file: its fields, blanks to 250 characters.
QString dtd_line(const DtdRow& row);
// The text file: a line per row, under the typed name in
// `folder`; a file of that name is replaced only when `replace` says yes.
textfile::Outcome export_dtd(const std::vector<DtdRow>& rows, const QString& folder, const QString& typed_name,
                             const textfile::ReplaceQuestion& replace);

// The clerk's answer whether the file at `path` may be replaced.
bool ask_to_replace(const QString& path);

void dtd(frame::ScreenContext& context);

}  // namespace promotions
