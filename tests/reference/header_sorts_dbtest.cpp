// Header sorts of the lists whose columns sort by their own rules: which
// headers sort, on which press, and by which values of the row.
#include <gtest/gtest.h>

#include <QHeaderView>

#include "frame/rights_admin.h"
#include "frame/user_admin.h"
#include "platform/ui/list_box.h"
#include "reference/pdef.h"
#include "tests/support/rights.h"
#include "tests/support/test_db.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

enum class Press { click, double_click, right_click };

// An order of {2, 0, 1} means that the third row given comes out first. Where a press should not
// sort, the order is {0, 1, 2}, and the rows are chosen so that a sort would show.
struct Case {
  const char* what;
  int column;
  Press press;
  std::vector<int> order;  // the rows, by their place before the press
};

struct Screen {
  const char* name;
  std::function<void(frame::ScreenContext&)> open;
  std::vector<QVariantList> rows;
  std::vector<Case> cases;
};

// A ledger row of 26 values with the ones the sorts read.
QVariantList ledger_row(int ana, int alt, int abd, const char* unit, const char* cls, int title, int degree, int sic,
                        const char* name, int kts) {
  // A value's index is its column number in the list; values not set here stay invalid variants.
  QVariantList v(26);
  v[0] = ana, v[1] = alt, v[2] = abd, v[3] = QString::fromUtf8(unit), v[6] = QString::fromUtf8(cls);
  v[7] = title, v[8] = title == 106 ? QStringLiteral("ARAŞTIRMA GÖREVLİSİ") : QStringLiteral("MEMUR");
  // The name depends on the code alone, so the two rows with title 106 tie on UNVAN and come out
  // in their given order, 1 before 2.
  v[9] = degree, v[11] = sic, v[12] = QString::fromUtf8(name), v[23] = kts;
  return v;
}

QVariantList account_row(const char* name, int ana, int alt) {
  QVariantList v(14);
  v[2] = QString::fromUtf8(name), v[10] = ana, v[11] = alt;
  return v;
}

QVariantList rights_row(const char* name, int ana, int alt, const char* flag, const char* all) {
  QVariantList v(12);
  v[0] = QString::fromUtf8(name), v[3] = ana, v[4] = alt, v[7] = QString::fromUtf8(flag), v[11] = QString::fromUtf8(all);
  return v;
}

const std::vector<Screen>& screens() {
  // The rows are picked so that a wrong key gives another order. In pdef the unit names run A, B,
  // C while their codes run the other way, so {2, 1, 0} proves a sort by codes. Çelik before Demir
  // needs Turkish order; by code points Ç would come after D. In user, sub-units alone would give
  // {2, 0, 1}, so {1, 2, 0} shows that the main unit is compared first.
  static const std::vector<Screen> all = {
      {"pdef",
       [](frame::ScreenContext& c) { reference::pdef(c, {}); },
       {ledger_row(4, 2, 0, "A MAKİNE", "GİH", 202, 3, 30, "Demir", 1),
        ledger_row(4, 1, 2, "B YAPI", "AR", 106, 5, 10, "Cem", 3),
        ledger_row(4, 1, 0, "C İNŞAAT", "AR", 106, 3, 20, "Çelik", 2)},
       {{"BİRİM on a click", 3, Press::click, {0, 1, 2}},
        {"BİRİM by its codes", 3, Press::double_click, {2, 1, 0}},
        {"BİRİM on a right click", 3, Press::right_click, {2, 1, 0}},
        {"SNF", 6, Press::double_click, {1, 2, 0}},
        {"title code, then degree", 7, Press::right_click, {2, 1, 0}},
        {"UNVAN", 8, Press::double_click, {1, 2, 0}},
        {"degree, then title code", 9, Press::double_click, {2, 0, 1}},
        {"registry number", 11, Press::double_click, {1, 2, 0}},
        {"ADI-SOYADI in Turkish order", 12, Press::double_click, {1, 2, 0}},
        {"KTS", 23, Press::double_click, {0, 1, 2}}}},
      {"user",
       [](frame::ScreenContext& c) { frame::user(c); },
       {account_row("veli", 12, 3), account_row("ali", 5, 7), account_row("ayse", 12, 1)},
       {{"AD", 2, Press::click, {1, 2, 0}},
        {"main unit, then sub-unit", 10, Press::click, {1, 2, 0}},
        {"the sub-unit column the same way", 11, Press::click, {1, 2, 0}}}},
      {"vthak",
       [](frame::ScreenContext& c) { frame::vthak(c); },
       {rights_row("veli", 12, 3, "X", "3"), rights_row("ali", 5, 7, "", "1"), rights_row("ayse", 12, 1, "", "2")},
       {{"AD", 0, Press::click, {1, 2, 0}},
        {"main unit, then sub-unit", 3, Press::click, {1, 2, 0}},
        {"the sub-unit column", 4, Press::click, {0, 1, 2}},
        {"a flag", 7, Press::click, {0, 1, 2}},
        {"TUMHAK", 11, Press::click, {0, 1, 2}}}},
  };
  return all;
}

TEST(HeaderSorts, EachColumnSortsOnItsOwnPressByItsOwnKeysOrNotAtAll) {
  TestDb t;
  frame::LoginState state;
  whole_university_clerk(state, QStringLiteral("admin"));
  frame::ScreenContext ctx{t.db(), state, nullptr};
  for (const Screen& screen : screens()) {
    bool opened = false;
    // The handler has to be set before open() is called, since the dialog comes up and is worked
    // through during that call.
    on_next_dialog([&](QDialog* d) {
      opened = true;
      d->show();
      auto* list = child<ui::ListBox>(d, "LST");
      for (const Case& c : screen.cases) {
        // The rows are set anew for each case, so the sort left by the case before does not carry
        // over and the row ids again match the places in the table.
        list->list()->set_rows(screen.rows);
        QHeaderView* header = list->header();
        switch (c.press) {
          case Press::click: click_header(header, c.column); break;
          case Press::double_click: double_click_header(header, c.column); break;
          case Press::right_click: right_click_header(header, c.column); break;
        }
        std::vector<int> order;
        // A row keeps its id when it moves, so reading the ids from top to bottom gives the new
        // order in terms of the old places.
        for (int i = 0; i < list->list()->size(); ++i) order.push_back(list->list()->row_id(i));
        EXPECT_EQ(order, c.order) << screen.name << ": " << c.what;
      }
      d->reject();
    });
    screen.open(ctx);
    // Without this check, a screen that opened no dialog would pass with none of its cases run.
    EXPECT_TRUE(opened) << screen.name;
  }
}

}  // namespace
