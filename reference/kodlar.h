#pragma once
// The general code table screen: every group and code of system 1, as a tree.
#include "frame/register_frame.h"

namespace reference {

frame::RegisterDecl kodlar_decl();
// The code text of a list entry: " 0026 001".
QString kodlar_code_text(qint64 kod1, qint64 kod2);
// Rows of the list: system 1 in key order, group 90 only for level 90.
std::vector<db::Record> load_code_table_list(db::Database& db, const frame::LoginState& state, int* code);

void kodlar(db::Database& db, const frame::LoginState& state, QWidget* parent = nullptr);

}  // namespace reference
