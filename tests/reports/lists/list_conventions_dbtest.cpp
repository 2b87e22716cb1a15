// What every list window shares, on a list of three persons: the edits of the
// rows shown with the selection following them, and the person buttons and
// popup entries that act only on a selected row under its program right.
#include <gtest/gtest.h>

#include <QPushButton>

#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/ui/list_box.h"
#include "reports/cadre/report_frame.h"
#include "reports/lists/gen20.h"
#include "reports/lists/gen25.h"
#include "reports/lists/gorbas.h"
#include "reports/lists/payment_lists.h"
#include "reports/lists/yoklist.h"
#include "tests/support/captions.h"
#include "tests/support/person_records.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;
using person::PersonListRow;
using person::PersonListScreen;

namespace {

// Opens real list windows on three seeded persons and compares what they show with literal
// expectations. The fixture holds one list declaration whose search reads the persons by registry
// number, and with_list builds a window on it with two person buttons, runs it and hands the open
// dialog to the test's steps. The tests share the fixture's rights state and the screen registry:
// one edits rows, one presses buttons under different rights, and one opens report windows
// directly to read their captions.
class ListConventions : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    // Adding the number to 10000000000 gives each person a distinct eleven-digit value,
    // 10000000011 for person 11. The surnames NO11 to NO13 sort in the same order as the numbers.
    for (qint64 sic : {11, 12, 13}) add_person(sic, QString::number(10000000000 + sic), "Kişi", "NO" + QString::number(sic));
    load_lists();
    decl.title = "LİSTE";
    decl.columns = {{ui::column("SICIL", 7, Qt::AlignRight)}, {ui::column("SOYADI", 20)}};
    decl.photo = false;
    // The registry number goes in twice, as the row's key and as its first cell, because
    // selections are checked by key and not by the displayed text. The database result leaves
    // through `code`.
    decl.search = [](PersonListScreen& s, int* code) {
      std::vector<PersonListRow> out;
      for (const person::ListedPerson& p : person::listed_persons(s.context().db, {}, {}, "n.SIC_NUM", code))
        out.push_back({p.sic_num, {p.sic_num, p.surname}});
      return out;
    };
  }
  // The registry numbers in the order shown.
  static std::vector<qint64> shown(const PersonListScreen& s) {
    std::vector<qint64> out;
    for (const PersonListRow& r : s.shown_rows()) out.push_back(r.sic_num);
    return out;
  }
  // Opens the list, runs `steps` on it and closes it.
  void with_list(const std::function<void(PersonListScreen&)>& steps) {
    // The first callback builds and runs the window, the second works on it while it is open. The
    // unchecked cast holds because the dialog opened here is a PersonListScreen.
    with_screen(
        [this](frame::ScreenContext& c) {
          PersonListScreen s(decl, c);
          s.add_person_button("BKADRO", "Kadro", "qpr");
          s.add_person_button("BKIMGOS", "Kimlik", "kimgos");
          s.exec();
        },
        [&](QDialog* d) { steps(*static_cast<PersonListScreen*>(d)); });
  }
  person::PersonListDecl decl;
};

TEST_F(ListConventions, EditsOfTheShownRowsKeepTheSelectionOnTheRow) {
  with_list([&](PersonListScreen& s) {
    EXPECT_FALSE(s.remove_selected()) << "an empty list";
    s.search();
    ASSERT_EQ(shown(s), (std::vector<qint64>{11, 12, 13}));
    // Descending surnames turn 11, 12, 13 into 13, 12, 11, so from here on a row index means the
    // position shown and not the order of the search.
    s.list()->list()->sort(1, Qt::DescendingOrder);
    click_row(s.list(), 0);  // 13, as shown after the sort
    // The steps build on each other: each starts from the rows and selection the previous one
    // left, so they cannot be reordered or dropped singly.
    struct Step {
      const char* what;
      std::function<bool()> edit;
      bool done;
      std::vector<qint64> after;
      qint64 selected;
    };
    // Person 13 goes from position 0 to 1 to 2, and a move past either end returns false and
    // changes nothing. Replacing puts 14 in 13's place, and removing that last row moves the
    // selection up to 11.
    const Step steps[] = {
        {"up from the top", [&] { return s.move_selected(-1); }, false, {13, 12, 11}, 13},
        {"down", [&] { return s.move_selected(+1); }, true, {12, 13, 11}, 13},
        {"down again", [&] { return s.move_selected(+1); }, true, {12, 11, 13}, 13},
        {"down from the bottom", [&] { return s.move_selected(+1); }, false, {12, 11, 13}, 13},
        {"replaced", [&] { return s.replace_selected({14, {14, "YENİ"}}); }, true, {12, 11, 14}, 14},
        {"removed: the row above takes the selection", [&] { return s.remove_selected(); }, true, {12, 11}, 11},
        {"appended and selected", [&] { s.append_row({15, {15, "EK"}}); return true; }, true, {12, 11, 15}, 15},
    };
    for (const Step& st : steps) {
      EXPECT_EQ(st.edit(), st.done) << st.what;
      EXPECT_EQ(shown(s), st.after) << st.what;
      EXPECT_EQ(s.selected_sic_num(), st.selected) << st.what;
    }
    EXPECT_EQ(s.find_button()->text(), "(3)") << "the count follows the edits";
    // With neither a selection nor a current index left, both edits have to refuse although three
    // rows are still listed.
    s.list()->selectionModel()->clear();
    s.list()->setCurrentIndex({});
    EXPECT_FALSE(s.remove_selected());
    EXPECT_FALSE(s.move_selected(-1));
    EXPECT_EQ(shown(s).size(), 3u);
  });
}

TEST_F(ListConventions, PersonButtonsAndPopupEntriesNeedARowAndTheRight) {
  std::vector<std::pair<QString, qint64>> opened;
  for (const char* name : {"qpr", "kimgos"})
    frame::register_screen(name, [&opened, name](frame::ScreenContext&, qint64 sic) { opened.push_back({name, sic}); });
  QString hak(frame::Rights::groups * 4, '1'), programs(frame::Rights::programs, '1');
  // Program rights are counted from 1 and the string from 0, so right 212 is character 211. The
  // others stay '1', which leaves this one as the sole reason for a refusal.
  programs[212 - 1] = '0';
  state.rights = frame::Rights::from_strings(&hak, &programs);
  with_list([&](PersonListScreen& s) {
    press(&s, "BKADRO");
    press(&s, "BKIMGOS");
    EXPECT_TRUE(opened.empty()) << "no row";
    s.search();
    click_row(s.list(), 1);
    press(&s, "BKADRO");
    EXPECT_TRUE(opened.empty()) << "program right 212 is not 1";
    // The menu choice is arranged before the right click, since the popup opens during that click
    // and has to find its answer ready.
    choose_in_next_menu("Kadro");
    right_click_row(s.list(), 1);
    EXPECT_TRUE(opened.empty()) << "nor through the popup";
    press(&s, "BKIMGOS");
    // A single entry also proves that the earlier presses without a row and without the right left
    // nothing behind.
    EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"kimgos", 12}})) << "the identity view needs no right";
  });
  opened.clear();
  set_rights(0, {});
  with_list([&](PersonListScreen& s) {
    s.search();
    click_row(s.list(), 2);
    press(&s, "BKADRO");
    choose_in_next_menu("Kadro");
    right_click_row(s.list(), 0);
    // The popup acts on the row under the click: row 2 was selected, yet the right click on row 0
    // opens person 11.
    EXPECT_EQ(opened, (std::vector<std::pair<QString, qint64>>{{"qpr", 13}, {"qpr", 11}}));
  });
  // Handlers that do nothing replace the recording ones, whose reference to `opened` would dangle
  // once the test returns.
  for (const char* name : {"qpr", "kimgos"}) frame::register_screen(name, [](frame::ScreenContext&, qint64) {});
}

// The in-window page views name their two counters as each window writes them.
TEST_F(ListConventions, PageCountersCarryTheirWindowsCaptions) {
  struct Case {
    const char* procedure;
    cadre::ReportDecl (*decl)();
    const char* count;
    const char* number;
  };
  // Blanks and dots are part of the comparison: gen25 and yanode differ just in the blank before
  // "Sayfa".
  const Case cases[] = {{"gorbas", &lists::gorbas_decl, " Top Sayfa  .. :", " Sayfa ........ :"},
                        {"gen25", &lists::gen25_decl, "Toplam Sayfa . :", " Sayfa .... :"},
                        {"yanode", &lists::yanode_decl, "Toplam Sayfa . :", "Sayfa .... :"},
                        {"gen20", &lists::gen20_decl, "Toplam Sayfa . :", " Sayfa .... :"},
                        {"yoklist", &lists::yoklist_decl, "Top. Sayfa .....", " Sayfa ..."},
                        {"yoklist2", &lists::yoklist2_decl, "Top. Sayfa .....", " Sayfa ..."}};
  for (const Case& c : cases) {
    const cadre::ReportDecl decl = c.decl();
    with_screen([&](frame::ScreenContext& context) { cadre::open_report(context, decl); }, [&](QDialog* d) {
      EXPECT_EQ(caption_of(d, "TOPSAY"), c.count) << c.procedure;
      EXPECT_EQ(caption_of(d, "SAYFA"), c.number) << c.procedure;
    });
  }
}

}  // namespace
