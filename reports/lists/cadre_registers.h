#pragma once
// The cadre registers of a unit: every post of the cadre book (`fkad`) of a
// unit, title by title and degree by degree, one row per holder, per empty
// post, and one blank row for a used post nobody of the chosen kind holds.
// Three registers share the fill and the paged sheet: the academic register
// of one unit (`akddef`), of a main unit with its sub-units and departments
// (`akddeftu`), and the administrative register (`idadef`). A fill sends three
// bound statements whatever the unit: the cadre rows, their holders with their
// names, and the holders' ledger rows.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/code_lists.h"
#include "platform/db/database.h"
#include "platform/sheet/workbook.h"

namespace lists {

enum class Register { akddef, akddeftu, idadef };
enum class Place { cadre = 1, duty = 2 };  // idadef: holders by cadre place or by duty place
enum class Spacing { large = 1, small = 2 };  // " Büyük", " Küçük": the sheet's row heights and page length

struct RegisterChoice {
  qint64 ana = 0, alt = 0, abd = 0;  // akddeftu uses the main unit only
  int working_status = 1;           // the academic registers' holders (`CAL_KOD`)
  Place place = Place::cadre;
};

struct RegisterRow {
  enum class Kind { post, holder, blank, heading };
  Kind kind = Kind::post;
  qint64 SIC_NUM = 0;  // 0: no known holder
  QString SIC;         // akddeftu: the number as text (" " without holder, "---" without identity)
  QString KY, GY;      // idadef's marks: "*" or blank
  int KAD_DER = 0;
  QString SIN_ADI, UNV_ADI, AD_SOY, EME, EME_TAR, KAZ, KAZ_TAR, ODE, ODE_TAR, KIM_ACI, DAYANAK;
  int KAD_UNV = 0;
  qint64 KAD_ANA = 0, KAD_ALT = 0, KAD_ABD = 0, GOR_ANA = 0, GOR_ALT = 0, GOR_ABD = 0;
  QString HIZ_ADI;  // akddeftu: the department's name
};

struct RegisterFill {
  std::vector<RegisterRow> rows;
  QString level1, level2, level3;  // the chosen unit's names, for the sheet's title block
  int code = 0;                     // the status of a failed read; the rows read until then are kept
  qint64 read = 0;                  // rows the statements gave, so a benchmark can hold them against the bare reads
};

// One statement of the fill, as it is sent (the benchmarks read it bare).
struct BoundStatement {
  QString sql;
  db::Binds binds;
};
BoundStatement register_cadres_statement(db::Database& db, Register r, const RegisterChoice& c);
BoundStatement register_holders_statement(db::Database& db, Register r, const RegisterChoice& c);
BoundStatement register_ledger_statement(db::Database& db, Register r, const RegisterChoice& c);

RegisterFill fill_register(db::Database& db, const frame::CodeLists* lists, Register r, const RegisterChoice& c);

// A pay track as degree "/" step ("3/2"); its dates are text::day_month_year's.
QString track(qint64 degree, qint64 step);

// The register's sheet: a title block, the rows, page breaks and the last page
// filled up where the register has them. `unit_name` is the caption's and
// idadef's title line's; `today` its date.
sheet::Workbook register_sheet(Register r, const RegisterFill& fill, Spacing spacing, const QString& unit_name,
                               const QDate& today);

}  // namespace lists

namespace frame {
struct ScreenContext;
}

namespace lists {

// The three register windows.
void akddef(frame::ScreenContext& c);
void akddeftu(frame::ScreenContext& c);
void idadef(frame::ScreenContext& c);

}  // namespace lists
