#pragma once
// The monthly promotion list screens, on the read-only person list: the rows are
// held by the screen and corrected by hand ("Ekle", "Düzelt", "Sil", up and
// down), the build fills them, "KAYDET" and "KAYIT BUL" store and reload a
// month. A list screen is a PromotionListDecl plus its own build fields:
//
//   PromotionListDecl d;
//   d.list.title = "...";           // the person list declaration
//   d.saved = SavedList::academic;
//   d.editor_title = "AKADEMİK TERFİ";
//   d.build = [](PromotionListScreen& s, int* code, QString* error) { ... };
#include <QString>
#include <functional>

#include "person/person_list_frame.h"
#include "promotions/promotion_list.h"

class QLabel;

namespace promotions {

class PromotionListScreen;

struct PromotionListDecl {
  person::PersonListDecl list;  // search, count caption, find text and sheet are set by the frame
  SavedList saved = SavedList::academic;
  QString editor_title;
  // The build over the screen's fields; `added` after each row.
  std::function<std::vector<PromotionRow>(PromotionListScreen&, const std::function<void(const std::vector<PromotionRow>&)>& added,
                                          int* code, QString* error)>
      build;
  // The month and year of the list as the screen's fields give them.
  std::function<std::pair<int, int>(PromotionListScreen&)> month_year;
  std::function<sheet::Workbook(PromotionListScreen&)> sheet;
  // The list row of a promotion row and back; the fourteen columns FLG .. ANA_H unless set.
  std::function<person::PersonListRow(const PromotionRow&)> to_list;
  std::function<PromotionRow(const person::PersonListRow&)> from_list;
  // What a loaded month becomes before it is shown; as read unless set.
  std::function<std::vector<PromotionRow>(std::vector<PromotionRow>)> loaded;
  bool person_popup = false;   // the person popup (popup_menu_records) on the list, "Yaz" the sheet
  std::vector<PromotionRow>& (*queue)() = DERTERQUE;  // the process-wide list the screen fills
  int editor_degree_digits = 2;
  bool editor_indicators = false;
};

// The six indicators as hidden values after a list row's columns, so edits and saves keep them.
void append_indicators(person::PersonListRow& l, const PromotionRow& r);
void read_indicators(PromotionRow& r, const person::PersonListRow& l, int from);

// The fourteen columns FLG .. ANA_H; `unit_head` heads the last.
std::vector<person::PersonListColumn> step_list_columns(const QString& unit_head = {});

// The list row as the list shows it: the fourteen columns FLG .. ANA_H.
person::PersonListRow list_row_of(const PromotionRow& r);
PromotionRow promotion_row_of(const person::PersonListRow& r);

// The row editor: false when left without "Kabul". `row` is changed only on "Kabul".
// `indicators`: each track's indicator beside its degree/step, before and after.
bool edit_promotion_row(QWidget* parent, const QString& title, PromotionRow& row, int degree_digits = 2,
                        bool indicators = false);

class PromotionListScreen : public person::PersonListScreen {
 public:
  // `decl` must outlive the screen.
  PromotionListScreen(PromotionListDecl& decl, frame::ScreenContext& context);

  // The rows in the order shown.
  std::vector<PromotionRow> rows() const;
  void show_rows(const std::vector<PromotionRow>& rows, int select = -1);
  int kisi() const { return kisi_value_; }
  // How often a build shows the rows found so far (milliseconds).
  void set_refresh_interval(int ms) { refresh_interval_ms = ms; }

  void save_monthly_promotion_list();
  void load_monthly_promotion_list();
  void add_row();
  void change_row();
  void delete_row();
  void move_row(int by);
  // Rows corrected by hand since the list was built, saved or loaded.
  bool holds_changes() const override { return corrected_; }

 private:
  static const person::PersonListDecl& completed(PromotionListDecl& decl);
  std::vector<person::PersonListRow> run_build();
  void set_kisi(int n);

  PromotionListDecl& decl_;
  QLabel* kisi_ = nullptr;
  int kisi_value_ = 0;
  int refresh_interval_ms = 250;
  bool corrected_ = false;
};

// Why a degree/step text of the row editor cannot stand ("ab/c", "16/1"); empty when it can
// (empty, or a degree of 1 to 15 and a step of 1 to 9 around a "/").
QString degree_step_problem(const QString& text);

}  // namespace promotions
