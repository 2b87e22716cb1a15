#pragma once
// `fiht` (192): the medical specialisation periods of staff, each a start date
// and a length; the list computes each period's end, finds the periods ending
// in a chosen month and prepares the extension letters (see fiht_letters.h).
#include <QDate>
#include <QString>
#include <unordered_map>
#include <memory>

#include "person/person_register.h"
#include "platform/text/text_utils.h"

namespace registers {

inline constexpr int fiht_rights_group = 17;
inline constexpr int fiht_program_right = 192;

// Start + years and months (months past 12 carry into the years), then + days.
// A day the end month lacks becomes the month's last day.
QDate specialisation_end(const QDate& start, int years, int months, int days);
// "2 Yıl 6 Ay 15 Gün": the parts that are not 0; empty for 0/0/0.
QString period_text(int years, int months, int days);
// "1(bir) Yıl-6(altı) Ay" with the words of number_in_words, parts joined by `separator`.
QString extension_text(int years, int months, int days, const text::CodeTextFn& code_text,
                       const QString& separator = QStringLiteral("-"));

struct FihtFilter {
  qint64 sic_num = 0;          // 0: all staff
  bool ending_in_month = false;  // "Görev Süresi Bu Ay Bitenleri Bul"
  int year = 0, month = 0;       // 0: not compared
};

// One listed period with what the list computes for it.
struct FihtListed {
  int SIR_NUM = 0;  // running number of the fill, a byte: 1 .. 255, 0, 1 ...
  QString ST;       // "X" without an active cadre record
  QDate BIT_TAR;
  QString SURE;
  // What they were computed from, so a changed row is computed again.
  QDate start;
  int years = 0, months = 0, days = 0;
};

// The list's rows in one statement, filtered as the screen filters them; `fetched`
// gets the number of rows read before the filters (the month is that of a computed date).
std::vector<person::PersonRow> fiht_rows(db::Database& db, const frame::LoginState& state, const FihtFilter& f,
                                         int* code = nullptr, qint64* fetched = nullptr);

struct FihtInput : person::PersonListState {
  using PersonListState::PersonListState;
  FihtFilter filter;
  // What the list computed, by registry number and start date (see listed_key).
  std::unordered_map<qint64, FihtListed> listed;
  int last_number = 0;  // the running number of the last row listed or added
  qint64 fetched = 0;   // rows the last fill read

  // The computed values of a row; a row added since the fill gets the next running number.
  const FihtListed& listed_of(const db::Record& row);
  void number_rows(const std::vector<db::Record>& rows);

 private:
  FihtListed computed(const db::Record& r, const person::PersonColumns& p, int number);
  // A list shows a handful of different lengths: each one's text is made once.
  std::unordered_map<qint64, QString> period_texts_;
  // The list asks for several cells of one row in a row.
  qint64 last_key_ = -1;
  FihtListed* last_ = nullptr;
};

frame::RegisterDecl fiht_decl(std::shared_ptr<FihtInput> input);

void fiht(frame::ScreenContext& context, qint64 sic_num);

}  // namespace registers
