#pragma once
// The service-record reason codes: the browser `hickod` (hickod) with its
// sheet, and the reason-code import `hicakt`.
#include <QDate>
#include <memory>
#include <vector>

#include "reference/unvan.h"

namespace reference {

enum class ReasonOption { all = 1, academic_or_administrative = 2, academic = 3, administrative = 4, unused = 5 };

std::vector<db::Record> load_reason_code_list(db::Database& db, ReasonOption option, int* code);
// The kind of date a reason belongs to: 2 end date, 1 start date, 0 none.
int reason_date_kind(qint64 bas, qint64 bit);
// A code used by neither staff group is shown in red.
bool reason_code_unused(const db::Record& row);
QString reason_form_refusal(const db::Record& row);
sheet::Workbook export_reason_code_list(const std::vector<schema::Hickod>& entries, const QDate& today);

frame::RegisterDecl hickod_decl(std::shared_ptr<ReasonOption> option);
void hickod(db::Database& db, const frame::LoginState& state, QWidget* parent = nullptr);

// The reason-code sheet: A code, B text, C "Başlama Tarihi" or "Bitiş Tarihi",
// D kind number. first_row and last_row 0 take every row that holds data;
// otherwise both are given and first_row < last_row.
inline constexpr int reason_code_max = 99999;
SheetImport read_reason_code_sheet(db::Database& db, const QString& path, int first_row = 0, int last_row = 0);
std::vector<schema::Hickod> load_reason_code_import_list(db::Database& db, int* code);
ImportOutcome import_reason_codes(db::Database& db, const frame::LoginState& state, const QString& path,
                                  int first_row = 0, int last_row = 0);

void hicakt(db::Database& db, const frame::LoginState& state, QWidget* parent = nullptr);

}  // namespace reference
