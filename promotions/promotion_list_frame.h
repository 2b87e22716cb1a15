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
  person::PersonListSpec list;  // search, count caption, find text and sheet are set by the frame
  SavedList saved = SavedList::academic;
  QString editor_title;
  // The build over the screen's fields; `added` after each row.
  std::function<std::vector<PromotionRow>(PromotionListScreen&, const std::function<void(const std::vector<PromotionRow>&)>& added,
                                          int* code, QString* error)>
      build;
  // The month and year of the list as the screen's fields give them.
  std::function<std::pair<int, int>(PromotionListScreen&)> month_year;
  std::function<sheet::Workbook(PromotionListScreen&)> sheet;
};

// The list row as the list shows it: the fourteen columns FLG .. ANA_H.
person::PersonListRow list_row_of(const PromotionRow& r);
PromotionRow promotion_row_of(const person::PersonListRow& r);

// The row editor: false when left without "Kabul". `row` is changed only on "Kabul".
bool edit_promotion_row(QWidget* parent, const QString& title, PromotionRow& row);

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

 private:
  static const person::PersonListSpec& completed(PromotionListDecl& decl);
  std::vector<person::PersonListRow> run_build();
  void set_kisi(int n);

  PromotionListDecl& decl_;
  QLabel* kisi_ = nullptr;
  int kisi_value_ = 0;
  int refresh_interval_ms = 250;
};

}  // namespace promotions
