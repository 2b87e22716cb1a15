#pragma once
// `fpbd` (185): in which science branch (fbd) a member of staff worked and
// from when to when (table fpbd). The branch is picked in the screen's own
// tree of the branches; the login's unit tree is left as it is.
#include <memory>

#include "person/person_register.h"

namespace ui {
class ListBox;
}

namespace registers {

inline constexpr int fpbd_rights_group = 43;

struct Branch {
  int ana = 0, alt = 0, abd = 0, bd = 0;
  QString name;
  int level = 0;  // -1 main unit, -2 sub-unit, -3 department, 4 branch
};
// Every row of fbd in code order, in one statement.
std::vector<Branch> load_branch_tree(db::Database& db, int* code = nullptr);
// The tree into a list box: the codes beside the names, nodes and branches by level.
void show_branch_tree(ui::ListBox* list, const std::vector<Branch>& tree, bool with_branch_column);

struct FpbdFilter {
  qint64 sic_num = 0;
  bool by_branch = false;  // "Birim Seç": every person of the branch
  int ana = 0, alt = 0, abd = 0, bd = 0;
};
std::vector<person::PersonRow> fpbd_rows(db::Database& db, const frame::LoginState& state, const FpbdFilter& f,
                                         int* code = nullptr);

struct FpbdInput : person::PersonListState {
  using PersonListState::PersonListState;
  FpbdFilter filter;
  std::vector<Branch> tree;
  // The branch's own name; empty for branch 0 or a branch fbd does not hold.
  QString branch_name(int ana, int alt, int abd, int bd) const;
  // The department level's name of a unit triple.
  QString department_name(int ana, int alt, int abd);

 private:
  std::unordered_map<qint64, QString> departments_;
};

frame::RegisterDecl fpbd_decl(std::shared_ptr<FpbdInput> input);
sheet::ListExport fpbd_sheet(FpbdInput& input, const std::vector<db::Record>& rows, const QDate& today);

void fpbd(frame::ScreenContext& context, qint64 sic_num);

}  // namespace registers
