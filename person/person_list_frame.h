#pragma once
// The read-only person list: a window that searches once (one statement, values
// bound), fills its list in one go, shows the photo of the selected row, sorts
// on a header click in Turkish order (a column may break ties by further values),
// counts the rows on its find button, offers the person popup menu under the
// program rights and, when declared, gives the list out as a sheet. It changes
// nothing. A screen is a PersonListDecl plus its own filters and buttons:
//
//   PersonListDecl decl;
//   decl.title = "FİHRİST ( 61 - fihrist )";
//   decl.columns = {{ui::column("NUM", 7, Qt::AlignRight, "n7b")},
//                   {ui::column("ST", 2), {}, Qt::red}, ...};
//   decl.search = [](PersonListScreen& s, int* code) { ... one query ... return rows; };
//   PersonListScreen screen(decl, context);
//   screen.filter_row()->addWidget(...);   // the screen's own fields
//   screen.exec();
//
// The person columns most of these lists share come from listed_persons():
// the identity row with the active cadre record, else the leaver's, in one query.
#include <QColor>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "frame/login_state.h"
#include "frame/screen_registry.h"
#include "platform/sheet/list_export.h"
#include "platform/ui/list_box.h"
#include "platform/ui/screen.h"

class QBoxLayout;
class QHBoxLayout;
class QProgressBar;
class QPushButton;

namespace ui {
class PhotoControl;
}

namespace person {

// The person status mark of the lists: blank for an active cadre record
// (source 1), "X" for a leaver's (2), "-" for none (0).
QString status_mark(int cadre_source);

// A person of pnk with the cadre record the lists show beside it.
struct ListedPerson {
  qint64 sic_num = 0;
  QString tc_number, pension_number, first_name, surname, maiden_surname, mother_name;  // trailing blanks cut
  int cadre_source = 0;  // 1: fpkad, 2: fterk, 0: none
  int cal_kod = 0, duty_title = 0, cadre_title = 0;
  int gor_ana = 0, gor_alt = 0, gor_abd = 0, kad_ana = 0, kad_alt = 0, kad_abd = 0;
  QVariantList extra;  // the values of listed_persons' `extra` columns, in their order

  QString mark() const { return status_mark(cadre_source); }
};

// Where the persons of listed_persons come from: the identity rows, or the active
// cadre rows (every person of fpkad, one without identity row among them).
enum class ListedFrom { identity_rows, cadre_rows };

// The persons of pnk (aliased n, with fpkad p and, where p has no row, fterk t
// joined) chosen by `where` and ordered by `order` (both may be empty), in one
// statement. A failed read ends the rows there; `code` tells why. `extra`:
// further columns of n, p or t a list shows (fixed texts of the caller, never input).
std::vector<ListedPerson> listed_persons(db::Database& db, const QString& where, const db::Binds& binds,
                                         const QString& order = {}, int* code = nullptr,
                                         const QStringList& extra = {},
                                         ListedFrom from = ListedFrom::identity_rows);

// The statement listed_persons sends (the benchmarks read it bare).
QString listed_persons_statement(db::Database& db, const QString& where, const QString& order = {},
                                 const QStringList& extra = {}, ListedFrom from = ListedFrom::identity_rows);

// The unit rule of the person buttons: main unit 99 opens everybody, any other
// user the persons whose duty or cadre main unit is the user's own.
bool unit_allows(const frame::LoginState& state, int gor_ana, int kad_ana);

struct PersonListRow {
  qint64 sic_num = 0;   // 0: a row without a person (a blank or heading row)
  QVariantList values;  // one per column, then any hidden values that sort_keys names
  int gor_ana = 0, kad_ana = 0;  // for unit_allows
  std::vector<int> styles;       // per column, a style of the list declaration's `styles`; 0 or none past the end: plain
};

// A list style: a cell's background and text colour (invalid: the view's own).
struct CellStyle {
  QColor background, foreground;
};
// A coloured box with its text under the list, telling what a style means.
struct LegendBox {
  int style = 0;
  QString text;
};

struct PersonListColumn {
  ui::ListColumn view;  // sortable = false: a header click does nothing; view.sort_keys orders by other values
  QColor colour = {};   // the column's text colour ("ST" in red)
};

class PersonListScreen;

// A named set of columns with rows of its own. A screen that shows several
// lists in one list box (one per choice of its own, or a general listing whose
// clerk picks the columns) declares one set per list; switching between them
// keeps each set's rows, order and selection as they were, without a search.
struct PersonListColumnSet {
  QString name;
  std::vector<PersonListColumn> columns;
};

struct PersonListDecl {
  QString title;
  QString list_name = QStringLiteral("LIST");  // objectName of the list
  // The columns of a list of one set; ignored when `column_sets` is given.
  std::vector<PersonListColumn> columns;
  // The named sets, the first shown at open. A search fills the set on show.
  std::vector<PersonListColumnSet> column_sets;
  // The search: one query over the screen's filters (read from the screen).
  std::function<std::vector<PersonListRow>(PersonListScreen&, int* code)> search;
  QString find_label = QStringLiteral("BBUL");
  QString find_text = QStringLiteral(" BUL");
  // The find button's caption after a search, given the rows listed; "(" + rows + ")" by default.
  std::function<QString(const std::vector<PersonListRow>& rows)> count_caption =
      [](const std::vector<PersonListRow>& rows) { return QStringLiteral("(%1)").arg(rows.size()); };
  // Asked before a search when set: false leaves the list and its selection as
  // they are (the check tells the user why).
  std::function<bool(PersonListScreen&)> may_search;
  bool search_on_open = false;  // searches when the window first shows (the screen's fields are built by then)
  bool select_last = true;  // the last row is selected after a search, as the lists fill
  QString list_caption;     // a caption over the list, none when empty
  QStringList legend;       // lines under the list
  std::map<int, CellStyle> styles;     // the styles rows name, by number
  std::vector<LegendBox> legend_boxes;  // under the list, before `legend`
  bool photo = true;        // the photo of the selected row
  bool photo_on_click = false;  // the photo follows a row clicked or accepted, not the keys moving over the list
  int progress_wrap = 0;    // a progress bar "PB" stepping per row up to this, then from 0; none when 0

  // Right click: the person popup (popup_menu_records) unless `popup` replaces it.
  bool person_popup = true;
  QStringList popup_ignored = {QStringLiteral("Kadro defteri"), QStringLiteral("Istifa"), QStringLiteral("Izin")};
  std::function<void(PersonListScreen&)> print;  // the popup's "Yaz"; nothing when empty
  // The popup's "Kadro defteri" where a list opens the ledger (leave it out of popup_ignored).
  std::function<void(PersonListScreen&)> cadre_ledger;
  std::function<void(PersonListScreen&, int row, const QPoint& at)> popup;

  // Double click or Enter on a row.
  std::function<void(PersonListScreen&, int row)> activated;

  // A sheet button "BEXCEL" when set: the workbook of the list (sheet_of_list(...).build()
  // for the house list sheet) and its file name.
  std::function<sheet::Workbook(PersonListScreen&)> sheet;
  QString sheet_file;

  QString close_text = QStringLiteral("Çıkış");
  QSize size = QSize(1000, 560);
};

class PersonListScreen : public ui::Screen {
  Q_OBJECT
 public:
  // `decl` must outlive the screen.
  PersonListScreen(const PersonListDecl& decl, frame::ScreenContext& context, QWidget* parent = nullptr);

  // Runs the search and fills the list; returns the search's status code.
  int search();
  // Fills the list with rows a screen made itself (the count and selection as after a search).
  void set_rows(std::vector<PersonListRow> rows);

  ui::ListBox* list() const { return list_; }
  ui::PhotoControl* photo() const { return photo_; }
  QPushButton* find_button() const { return find_; }
  QProgressBar* progress() const { return progress_; }
  // Rows of the screen's own fields, above the list, and its own buttons (before "Çıkış").
  QBoxLayout* filter_area() const { return filters_; }
  QHBoxLayout* button_row() const { return buttons_; }
  // A button in the button row, before the find and close buttons.
  QPushButton* add_button(const QString& use_label, const QString& text, std::function<void()> run);

  // The column sets (the one of `columns` when none are named) and the one on show.
  int column_set_count() const;
  int column_set() const { return set_; }
  int column_set_named(const QString& name) const;  // -1 when none is
  const std::vector<PersonListColumn>& columns_on_show() const;
  // Shows another set with the rows it held; false for a set not declared.
  bool show_column_set(int set);
  // A set's rows in the order it shows them, whether or not it is on show.
  std::vector<PersonListRow> rows_of_set(int set) const;

  int size() const;
  // The row at a list position (as shown, after sorting), or nullptr.
  const PersonListRow* row_at(int row) const;
  const PersonListRow* selected() const;
  // The style of a cell as shown, or nullptr for a plain one.
  const CellStyle* style_of(int row, int column) const;
  qint64 selected_sic_num() const;  // 0 when no row is selected
  // Rows in the order shown.
  std::vector<PersonListRow> shown_rows() const;

  // Opens a registered screen for the selected row's person: false when no row
  // is selected, its number is 0 or the screen is not built.
  bool open_for_selected(const QString& procedure);
  // A person button: opens `procedure` for the selected row when its program
  // right is "1" (the identity views need none); otherwise it does nothing.
  QPushButton* add_person_button(const QString& use_label, const QString& text, const QString& procedure);
  bool open_person_screen(const QString& procedure);

  // Edits of the rows shown, in memory only; the selection follows the row.
  // Each returns false and changes nothing without a selected row (or room to move).
  bool remove_selected();
  bool move_selected(int by);  // -1 up, +1 down
  bool replace_selected(PersonListRow row);
  void append_row(PersonListRow row);
  // The sheet of the list, saved and opened; false when none is declared or it failed.
  bool export_sheet();

  frame::ScreenContext& context() { return context_; }
  const PersonListDecl& decl() const { return decl_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void show_popup(int row, const QPoint& at);
  // The rows in this order, the row at `select` selected (none when out of range).
  void reorder(std::vector<PersonListRow> rows, int select);
  void selection_changed(int row);

  // The rows and selection a set held when another was put on show.
  struct SetRows {
    std::vector<PersonListRow> rows;
    int selected = -1;
  };

  const PersonListDecl& decl_;
  frame::ScreenContext& context_;
  std::vector<PersonListRow> rows_;  // by list row id
  int set_ = 0;
  std::vector<SetRows> hidden_sets_;  // by set; the one on show lives in rows_ and the list
  ui::ListBox* list_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  QPushButton* find_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QBoxLayout* filters_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  QPushButton* close_ = nullptr;
  bool shown_once_ = false;
};

// The sheet of a list as shown: the university's line and `title`, the columns'
// headers and widths, the shown texts of every row.
sheet::ListExport sheet_of_list(const PersonListScreen& screen, const QString& title);

// A column of a list's sheet: its header, width, alignment and format, and the
// list column (from 0) whose shown text it takes; -1: a running number from 1.
struct SheetColumn {
  sheet::ListColumn column;
  int list_column = 0;
  bool number = false;  // the shown text written as a number (a registry number the sheet can sum and sort)
};
// The sheet of the list as shown in the columns given: the university's line,
// `title` with today's date in the last column, the set-up of the procedure's sheet.
sheet::ListExport sheet_of_list(const PersonListScreen& screen, const QString& procedure, const QString& title,
                                const std::vector<SheetColumn>& columns);

// The program right a person screen opened for a row needs; 0: none.
int person_screen_right(const QString& procedure);

}  // namespace person
