#pragma once
// `fsenaid` (242): the monthly lists of staff whose union dues are deducted
// (table fsenaid), searched by person, union, year, month and sex; the next
// month's list made from a month's; the summary by union and sex and one
// union's list as workbooks.
#include <QDate>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

#include "person/person_register.h"
#include "platform/sheet/workbook.h"

namespace registers {

inline constexpr int fsenaid_rights_group = 56;

struct FsenaidFilter {
  qint64 sic_num = 0;
  int union_code = 0;  // takes the place of the registry number
  int sex = 0;         // 0: both
  bool year_on = false, month_on = false;
  int year = 0, month = 0;
};

// What a search found beside its rows.
struct FsenaidCounts {
  int without_sex = 0;    // "Cinsiyet bilgisi olmayan personel sayısı .."
  int without_union = 0;  // "Sendika bilgisi olmayan personel sayısı .."
  std::vector<qint64> persons_without_sex;  // one message each, in list order
};

// The one statement of the month lists: the table's columns, then of the person
// the identity row's number, names and sex, and the active cadre record's
// number, duty title and cadre unit (`tail` over alias r).
QString fsenaid_statement(db::Database& db, const QString& tail);
// The search: the rows the filter admits, each with its person.
std::vector<person::PersonRow> fsenaid_search(db::Database& db, const FsenaidFilter& f,
                                              std::unordered_map<qint64, int>* sexes, FsenaidCounts* counts,
                                              int* code = nullptr);
// One month's rows as stored (the sex filter applies).
std::vector<person::PersonRow> fsenaid_period(db::Database& db, int year, int month, int sex,
                                              std::unordered_map<qint64, int>* sexes, int* code = nullptr);

// The period after (year, month).
std::pair<int, int> next_period(int year, int month);

enum class Creation { written, refused, exists, failed };
// Copies the whole month (year, month) into the month after it, in one unit of
// work: every row or none, and never over a month that has rows. The stamps
// are the user and `today`. Messages are shown; `exists`: the next month has rows.
Creation create_next_period(db::Database& db, const frame::LoginState& state, int year, int month,
                            const QDate& today, int* rows_written = nullptr);

struct FsenaidInput : person::PersonListState {
  using PersonListState::PersonListState;
  FsenaidFilter filter;
  // The list holds a month as stored (the period load) rather than a search.
  bool period = false;
  QDate today = QDate::currentDate();
  std::unordered_map<qint64, int> sexes;
  FsenaidCounts counts;

  int sex_of(qint64 sic_num);
  // The unit a row shows: the present cadre unit of active staff after a search, the stored one after a load.
  std::tuple<int, int, int> unit_of(const db::Record& row);
  const QString& unit_text(int main, int sub, int department);
  std::unordered_map<qint64, QString> unit_texts;
  // The title's and the union's names as the list shows them, made once each.
  const QString& title_text(int title);
  const QString& union_text(int code);
  std::unordered_map<int, QString> title_texts, union_texts;
};

frame::RegisterDecl fsenaid_decl(std::shared_ptr<FsenaidInput> input);

// The window's values the two workbooks are built from.
struct DuesSheetInput {
  bool year_on = false, month_on = false;
  int year = 0, month = 0;
  int union_code = 0;
  QString union_name;
};
// The refusal of each workbook, checked in order; empty when it may be built.
QString dues_summary_refusal(const DuesSheetInput& w, size_t rows);
QString dues_list_refusal(const DuesSheetInput& w, size_t rows);
// "MEMUR SENDİKA AİDATI İCMAL LİSTESİ": members of every union by sex.
sheet::Workbook dues_summary_sheet(FsenaidInput& input, const std::vector<db::Record>& rows, const DuesSheetInput& w);
// "MEMUR SENDİKA AİDAT LİSTESİ": the list's rows under the chosen union's name and address.
sheet::Workbook dues_list_sheet(FsenaidInput& input, const std::vector<db::Record>& rows, const DuesSheetInput& w,
                                const QDate& today);

void fsenaid(frame::ScreenContext& context, qint64 sic_num);

}  // namespace registers
