#pragma once
// `eksik`: the persons who lack a record every member of staff should have
// (identity, education, photograph, cadre record, service record). Two
// sections: the active staff of a duty main-unit range, then everybody of the
// identity table, each with its missing items marked "*".
#include <QDate>
#include <QSet>
#include <functional>
#include <vector>

#include "person/person_register.h"
#include "platform/report/pages.h"

namespace person {

struct EksikRow {
  int ss = 0;  // running number in its section; 0 on the separator and heading rows
  qint64 sic_num = 0;
  QString ad_soy, unv_adi, hiz_adi;
  QString pnk, egitim, album, terk, sicil;  // "*" where the record is missing
};

struct EksikChoice {
  int fak1 = 0, fak2 = 0;  // duty main-unit range of the active staff, both ends included
  bool birim = true;       // apply the range
};

struct EksikCounts {
  int listed1 = 0, examined1 = 0;  // section 1: rows listed, persons examined
  int listed2 = 0, examined2 = 0;
};

inline constexpr int eksik_section1_limit = 101;  // section 1 ends once more than 100 rows are listed
inline const QString eksik_heading = QStringLiteral("AYRILAN PERSONELLER");

// The photo files of the photo folder, read in one listing.
class PhotoFolder {
 public:
  static PhotoFolder read();
  bool has(qint64 sic_num) const;
  int size() const { return int(names_.size()); }

 private:
  QSet<QString> names_;
};

// The statements of the two sections: the active staff (":a" to ":b" the
// duty main-unit range when `range`), then everybody of the identity table.
QString eksik_active_statement(db::Database& db, bool range);
QString eksik_identity_statement(db::Database& db);

// Both sections in list order: section 1 in one statement, section 2 in another.
std::vector<EksikRow> eksik_rows(db::Database& db, DisplayNames& names, const EksikChoice& choice,
                                 const PhotoFolder& photos, EksikCounts* counts = nullptr);

// "Satır Sil": the row leaves the list and every row is numbered again from 1.
void remove_and_renumber(std::vector<EksikRow>& rows, int index);

// The list positions (0 up) a print takes: every row, or with `range` the rows
// numbered `first` to `last` (1 up) that the list holds; a first row above the last prints none.
std::vector<int> eksik_print_rows(int count, bool range, int first, int last);

report::Pages eksik_print(const std::vector<EksikRow>& rows, const std::vector<int>& which);
sheet::ListExport eksik_sheet(const std::vector<EksikRow>& rows, const QDate& today);

void eksik(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
