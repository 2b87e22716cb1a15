#pragma once
// Men and women by cadre title and degree (udbb), and the same beside the
// cadre book's allotted, filled and empty posts (usekdb). A count is one
// grouped statement over fpkad and pnk, one more for the persons it cannot
// count, and for usekdb one grouped read of fkad; a row's persons are one
// statement.
#include <QDate>
#include <QStringList>
#include <vector>

#include "reports/cadre/report_frame.h"

namespace frame {
class CodeLists;
}

namespace headcount {

struct DegreeCountChoice {
  int status = 1;         // CAL_KOD: 1 by title and degree, 2 by title, others nothing
  int kad_ana = 0;        // KAD_ANA, 0 none
  int gor_ana = 0;        // GOR_ANA, 0 none
  int unit_rule = 3;      // BRMX: 1 the cadre unit left out, 2 only the chosen units, 3 none
  bool article35 = false; // MD35
  int uni = 1;            // UNI
  bool cadre_book = false;  // usekdb's rules and the fkad sums
};

struct DegreeCountRow {
  qint64 GEN_KOD = 0;
  QString UNV_ADI, SIN_ADI;
  int KAD_UNV = 0;  // 0 on a total row
  int KAD_DER = 0;  // 0 on a total row and on a row of every degree
  qint64 ERKEK = 0, KADIN = 0;
  qint64 SER = 0, KUL = 0, BOS = 0;  // usekdb's posts of the whole university
  qint64 TOP() const { return ERKEK + KADIN; }
  bool total() const { return KAD_UNV == 0; }
  // usekdb's mark: persons and filled posts differ.
  QString HT() const { return !total() && TOP() != KUL ? QStringLiteral("X") : QString(); }
};

struct DegreeCountList {
  std::vector<DegreeCountRow> rows;
  QStringList messages;  // a line a person not counted
  // What `TXT` shows last: the last title read, with its last degree when counted by degree.
  QString last_shown;
};

extern const QString degree_total_label;  // "T O P L A M ..."

DegreeCountList degree_counts(db::Database& db, const frame::CodeLists* lists, const DegreeCountChoice& c,
                              int* code = nullptr);

// A person behind a count row.
struct DegreeCountPerson {
  qint64 SIC_NUM = 0;
  QString CINS, AD_SOY, KAD_ADI, GOR_ADI;
  int gor_ana = 0, kad_ana = 0;
};
// The persons of a count row, "E" before "K" before the rest, then by registry number; a total
// row has none and reads nothing.
std::vector<DegreeCountPerson> degree_count_persons(db::Database& db, const frame::CodeLists* lists,
                                                    const DegreeCountChoice& c, const DegreeCountRow& row,
                                                    int* code = nullptr);

sheet::Workbook udbb_workbook(const std::vector<DegreeCountRow>& rows, const QDate& today);
sheet::Workbook usekdb_workbook(const std::vector<DegreeCountRow>& rows, const QDate& today);

// The two windows: by the staff's own cadres (`udbb`) and with the cadre book's figures (`usekdb`).
cadre::ReportDecl udbb_decl();
cadre::ReportDecl usekdb_decl();
void udbb(frame::ScreenContext& context);
void usekdb(frame::ScreenContext& context);

}  // namespace headcount
