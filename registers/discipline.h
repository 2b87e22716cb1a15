#pragma once
// `fcez` (145): the disciplinary penalties of staff, listed by registry number
// and duty title, and `cezdis` (145 x): the book of discipline investigations.
// Both write the discipline book sheet.
#include <QDate>
#include <memory>
#include <unordered_map>
#include <vector>

#include "frame/lookups.h"
#include "frame/register_frame.h"
#include "frame/screen_registry.h"
#include "person/person_register.h"
#include "platform/sheet/cell.h"

namespace sheet {
class Workbook;
}

namespace registers {

constexpr int discipline_rights_group = 14;

// The names the penalty list shows: the duty title's second wording and the cadre
// main unit's name, each looked up once.
struct FcezInput : person::PersonListState {
  FcezInput(db::Database& db, frame::LoginState& state) : PersonListState(db, state), lookups(db, state.code_lists.get()) {}
  qint64 sic_num = 0;  // 0: every person
  int title_low = 0, title_high = 0;
  bool working_only = true;

  QString title2(int code);
  QString main_unit(int code);

 private:
  frame::Lookups lookups;
  std::unordered_map<int, QString> titles2_, units_;
};

// The penalties of the filter, each with its person, by registry number and decision date.
std::vector<person::PersonRow> penalty_rows(db::Database& db, const FcezInput& in, int* code = nullptr);
frame::RegisterDecl fcez_decl(std::shared_ptr<FcezInput> in);

// A row of the discipline book: registry or record number, name, duty, date,
// offence, the decision (two cells), the objection and its date.
using BookRow = std::vector<sheet::CellValue>;
sheet::Workbook discipline_book(const std::vector<BookRow>& rows);
// The book rows of the penalties shown.
std::vector<BookRow> penalty_book_rows(FcezInput& in, const std::vector<db::Record>& rows);
// The book rows of the investigations.
std::vector<BookRow> investigation_book_rows(const std::vector<db::Record>& rows);

frame::RegisterDecl cezdis_decl(frame::LoginState& state);

void fcez(frame::ScreenContext& context);
void cezdis(frame::ScreenContext& context);

}  // namespace registers
