#pragma once
// The printed list of the person list windows: a heading band (the
// university's lines, the list's title and print date, the column heads
// between two rules), a detail band per row and, after every n rows, the page
// ended and the heading again. Two ways of giving it out:
//  - with preview: "Dosya" lays the pages into preview_page_queue(), "Gör"
//    shows them in `gorme`, the print button sends them to the session's
//    printer (Ctrl+Y) and closes the report; closing the window prints nothing;
//  - without preview: each print sends the pages laid out before it and keeps
//    its own until the report is next closed, by the next print or as the
//    window closes;
//  - at once: each print lays the pages out and sends them to the printer;
//  - last page waiting: each print sends the pages waiting, then its own but
//    the last, which stays open until the report is next closed.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/report/report.h"

class QPushButton;

namespace person {

class PersonListScreen;

struct ListPrintColumn {
  QString field;  // the row value printed
  report::Mils x = 0, width = 0;
  QString head;   // empty: no head
  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

struct ListPrintLayout {
  QStringList university = {QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ")};  // one centred line each
  QString title;            // under them; none when empty
  QString subtitle;         // a centred line under the title; none when empty
  bool print_date = true;   // day/month/four-digit year at the right of the title line
  std::vector<ListPrintColumn> columns;
  int rows_per_page = 40;
  bool heading_on_each_page = true;  // false: the heading opens the list only
  report::PageSetup page;
  report::Font font{QStringLiteral("Tahoma"), 7};
  report::Mils row_height = 150;
};

report::Pages list_print_pages(const ListPrintLayout& layout, const std::vector<report::Values>& rows,
                               const QDate& print_date);

class ListPrint {
 public:
  using Rows = std::function<std::vector<report::Values>()>;
  enum class Mode { preview, direct, at_once, last_page_waits };
  // `layout` and `rows` are read at each lay-out.
  ListPrint(ListPrintLayout layout, Rows rows, Mode mode);

  // With preview.
  void lay_out();                 // "Dosya"
  void show(QWidget* parent);     // "Gör"
  int print_laid_out();           // the print button: pages printed, 0 when the report is closed
  // Without preview: the pages waiting go to the printer, the list's wait in their place.
  int print_direct();
  // The report closed as the window closes: without preview its pages go to the printer.
  int close();

  bool is_open() const { return open_; }
  const report::Pages& waiting() const { return waiting_; }  // without preview
  const ListPrintLayout& layout() const { return layout_; }
  void set_layout(ListPrintLayout layout) { layout_ = std::move(layout); }

  // The buttons on a list window: with preview "Dosya", "Gör" and the print
  // button, without preview the print button alone; they work for `allowed`
  // users only. The window's closing closes the report.
  void add_buttons(PersonListScreen& screen, bool allowed, const QString& print_label = QStringLiteral("BYAZ"),
                   const QString& print_text = QStringLiteral("Yazdır"));

 private:
  int send(const report::Pages& pages) const;
  int send(const report::Pages& pages, const std::vector<int>& page_numbers) const;

  ListPrintLayout layout_;
  Rows rows_;
  Mode mode_;
  bool open_ = false;
  report::Pages waiting_;
  std::vector<int> waiting_pages_;  // the pages of `waiting_` still to go; all when empty
};

// The users who may lay out and print these lists: those of unit 99/2.
bool may_print_lists(int user_main_unit, int user_sub_unit);

}  // namespace person
