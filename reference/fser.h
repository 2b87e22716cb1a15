#pragma once
// The free cadres `fser` ("Serbest Kadro Sayıları"): per title and degree the
// number of free cadres allocated, dated; the latest date is the one in force.
// The screen lists, adds, changes and deletes them, prepares a dated list of
// every title and writes the list as the text file SONUC.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/register_frame.h"
#include "frame/screen_registry.h"
#include "platform/textfile/export_file.h"
#include "platform/textfile/record_layout.h"
#include "reference/cadre_screens.h"
#include "schema/catalogue.h"

namespace reference {

inline constexpr int free_cadre_rights_group = 33;

enum class FreeCadreFilter { all = 1, by_title = 2, by_date = 3 };  // " Tümü", " Unvana Göre Bul", " Tarihe Göre Bul"

struct FserChoice {
  FreeCadreFilter filter = FreeCadreFilter::all;
  qint64 title = 0;  // the title drop list
  QDate date;        // ?TARIH2
  // A dated list prepared by "Yeni tarihli kadro ekleme", shown by the next fill instead of the table.
  std::vector<schema::Fser> prepared;
  bool show_prepared = false;
};

// `load_free_cadres`: rows by title code and date, narrowed by the option.
std::vector<schema::Fser> load_free_cadres(db::Database& db, FreeCadreFilter filter, qint64 title, const QDate& date,
                                           int* code = nullptr);

// The dated list accepts 25 July 1980 to 1 January 2050.
bool dated_list_date_valid(const QDate& d);
// `prefill_dated_titles`: one entry per title with a list group, degree and count 0. Writes nothing.
std::vector<schema::Fser> prefill_dated_titles(db::Database& db, const QDate& date, int* code = nullptr);

// One line of the export: code in 5 places (1,000 with a comma), the name in 42,
// the count, the date dd/mm/yyyy, two blanks between; the degree is not written.
// A code too wide for its places is written whole and reported in *overflow.
QString free_cadre_line(const schema::Fser& row, textfile::Overflow* overflow = nullptr);
// The lines of the rows, or none and in *refusal the title whose code does not fit.
QStringList free_cadre_lines(const std::vector<schema::Fser>& rows, QString* refusal);
// `export_free_cadres`: this list's lines only, into `folder` under the typed name.
// A file of that name is replaced only when `replace` says so (the clerk is asked
// when it is empty).
textfile::Outcome export_free_cadres(const std::vector<schema::Fser>& rows, const QString& folder,
                                     const QString& typed_name, const textfile::ReplaceQuestion& replace = {});

frame::RegisterDecl fser_decl(FserChoice& choice, const std::vector<TitleChoice>& titles);

void fser(frame::ScreenContext& c);

}  // namespace reference
