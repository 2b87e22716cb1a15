#pragma once
// The window of a letter that prints its own page beside (or instead of) a
// document: a data tab, a print tab with "Dosya Hazırla", the print button and
// the picture of the prepared page, the profile and initials block, the photo
// and the person popup. A letter adds its own fields to the data tab and says
// how its page is made; preparing and printing read nothing from the database.
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "frame/code_lists.h"
#include "frame/letter_rules.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/report/pages.h"
#include "platform/ui/screen.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QTabWidget;

namespace ui {
class PhotoControl;
}

namespace letters {

class PagePrintTab;

class PrintedLetterWindow : public ui::Screen {
 public:
  PrintedLetterWindow(const QString& title, frame::ScreenContext& context, const QString& data_tab,
                      const QString& print_tab);

  // Prepares the page from the fields as they stand and shows it; false when none came.
  bool prepare_page();
  // Prepares the page and sends it to the session's printer.
  void print_page();
  const report::Pages& pages() const;

 protected:
  // The page of the fields as they stand.
  virtual report::Pages make_page() = 0;
  // What the popup's print entry does.
  virtual void popup_print() { print_page(); }

  QGridLayout* grid() const { return grid_; }
  QWidget* data_tab() const { return data_; }
  // A captioned control on the next row of the data tab over `span` columns; its row.
  int add_row(const QString& caption, QWidget* w, int span = 1);
  // The registry number on the next row, accepted by Enter (and "Bul" when `find`),
  // with the person popup beside it.
  void add_registry_number(const QString& caption, bool find, const std::function<void()>& accept);
  qint64 sic_num() const;
  qint64 typed_sic_num() const;
  QLineEdit* line(const QString& name, int width);
  QComboBox* combo(const QString& name, const frame::CodeList* list, const QString& column, const QString& data = {});
  // An official picked by name brings the title into `title`.
  QComboBox* official(const QString& name, QLineEdit* title);
  // The profile pick with its code, the date text of the initials and the six
  // initials lines, from `row` of `column` down; the row after them.
  int add_initials(int row, int column, const QString& date_name, int date_width);
  void add_photo(int row, int column, int rows);
  // Profile, initials and their date text as the login holds them.
  void open_initials(const QString& date_text);
  frame::InitialsSlots initials() const;
  QString initials_date() const;
  void show_photo(qint64 sic_num);
  void clear_photo();
  // When set, a profile's number row replaces this number; otherwise the number is left alone.
  void set_profile_number(QComboBox* number) { profile_number_ = number; }

  frame::ScreenContext& context_;
  const frame::CodeLists* lists_;
  frame::Lookups lookups_;
  int next_row_ = 0;  // where add_row places the next control
  QLineEdit* sic_ = nullptr;

 private:
  void pick_profile(int index);

  QTabWidget* tabs_ = nullptr;
  QWidget* data_ = nullptr;
  QGridLayout* grid_ = nullptr;
  QLineEdit *code_ = nullptr, *date_ = nullptr;
  QComboBox* profile_ = nullptr;
  QComboBox* profile_number_ = nullptr;
  std::array<QLineEdit*, 7> titles_{};
  std::array<QComboBox*, 7> names_{};
  ui::PhotoControl* photo_ = nullptr;
  PagePrintTab* sheet_ = nullptr;
};

}  // namespace letters
