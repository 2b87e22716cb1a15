#pragma once
// The eight record kinds the social-security institution's service-record
// system (HITAP) takes from us, as data: one Layout per category with its
// fields, their text-line positions and the list headings of the screen, and
// the one line writer and file writer that serve all eight.
//
// For the next category: its layout is already here; add an index namespace
// (like q1 and q8 below) naming the positions its builder sets, a builder in
// builders.h on the selection of selection.h, and the category's radio and
// button become live in hitap_screen.cpp (live_category).
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

namespace hitap {

enum class Kind {
  number,     // REAL: whole numbers as digits, a fraction with "."
  text,       // STRING(width): kept cut to the width, written without trailing blanks
  date_text,  // STRING(10) "yyyy-mm-dd" or blank; written "0001-01-01" when blank
  day,        // LONG day number, held as a QDate; never written
};

struct FieldDef {
  QString name;
  Kind kind = Kind::text;
  int width = 0;  // characters of a text
  int line = 0;   // position in the text line, 1 first; 0: not written
};

// A category whose two date positions are decided by a reason kind (category 8):
// kind 1 writes the start and "0001-01-01", kind 2 "0001-01-01" and the end,
// any other kind two "0001-01-01".
struct PeriodByKind {
  int start = 0, end = 0, kind = 0;  // field indexes
};

struct Layout {
  int category = 0;      // SECXX, 1 to 8
  QString queue;         // "Q1" .. "Q8"
  QString radio_text;    // the category's option on the screen
  QString choice_code;   // DOS_ADI prefix when the category is chosen ("ozl")
  QString find_code;     // DOS_ADI prefix set by Find ("oz")
  std::vector<FieldDef> fields;
  QStringList headings;  // one per field, in field order; empty for none
  int cal_field = 1;     // the marker CAL: "*" on the rows of leavers, blank otherwise
  int sic_num_field = 0; // the registry number the photo and person buttons use
  int skip_when_empty = -1;  // a record whose field is 0 or blank gives no line
  std::optional<PeriodByKind> period;
  int line_width = 255;  // lines are cut here
  bool copy_to_c = false;  // the file is copied to the export target C afterwards
  bool row_range = false;  // the writer takes a row range (STTT, ST1, ST2)
  QString completion;    // shown after a good write

  int index(const QString& name) const;  // -1 when there is no such field
};

// The layout of category 1 to 8.
const Layout& category_layout(int category);
inline constexpr int category_count = 8;

// A record: one value per field of its layout, in field order (numbers as
// double, texts and date texts as QString, a day as QDate).
using Record = QVariantList;
Record blank_record(const Layout& l);
// Puts a value where the layout wants it: texts cut to the width, numbers as double.
void set_field(const Layout& l, Record& r, int field, const QVariant& value);
// The registry number of a record (the field the person buttons use).
qint64 record_sic_num(const Layout& l, const Record& r);
// True when the record gives no line by its category's skip rule.
bool skipped(const Layout& l, const Record& r);

// The record's text line: the written fields in line order joined by ";",
// without the CR LF (the file adds it) and cut at the layout's width. A ";"
// inside a text would shift every later field, so it is written as ",".
QString record_line(const Layout& l, const Record& r);

// Field positions of the records the builders fill.
namespace q1 {
enum : int { SIC_NUMX, CAL, TC_NUM, EME_NUM, PER_ADI, SOY_ADI, SOY_AD1, DOG_TAR, CINS, MEM_TAR, SIC_NUM, MAL_KOD,
             YET_SEV, SEBEP, ACIK, DURUM };
}
namespace q8 {
enum : int { STNM, SEB_KOD, SEBEP, AYR_TAR, SIC_NUM, CAL, TC_NUM, PER_ADI, SOY_ADI, BAS_TAR, BIT_TAR, GOR_BIR,
             UNV_KOD, YEV, UCR, HIZ_SIN, KAD_DER, ODE_DER, ODE_KAD, ODE_GOS, KHA_DER, KHA_KAD, KHA_GOS, EME_DER,
             EME_KAD, EME_GOS, XSEB_KOD, KUR_TAR, TTAR };
}

// ---------------------------------------------------------------- files

// The category 8 row range (STTT, ST1, ST2); positions count from 1.
struct RowRange {
  bool on = false;
  int first = 0, last = 0;
};

struct WriteRequest {
  QString path;       // PTH as typed ("C:\AAA\")
  QString file_name;  // DOS_ADI; ".txt" is added
  RowRange range;
};

struct WriteResult {
  bool opened = false;  // false: refused before any file was touched
  bool ok = false;      // written (and copied) without a failure
  QString message;      // what the screen shows: a range or name refusal, a failure or the completion
  QString place;        // after a completion: where the drive typed is on this machine (the box's caption)
  QString file;         // the file written
  int lines = 0;
  int last_row = -1;    // the list position of the last record written
};

// The folder PTH names: under the export target C, its drive dropped and
// every part checked, so what is typed can never leave that folder. Empty,
// the reason in *problem, when a part is refused.
QString hitap_folder(const QString& typed_path, QString* problem = nullptr);

// Writes the records in list order into PTH as DOS_ADI + ".txt", adding after
// the lines a file already holds; category 8 checks its row range first and
// copies the file to the export target C afterwards. `step` is called with
// each record's list position as its line is written.
WriteResult write_records(const Layout& l, const std::vector<Record>& records, const WriteRequest& request,
                          const std::function<void(int row)>& step = {});

inline const QString blank_date_text = QStringLiteral("0001-01-01");

}  // namespace hitap
