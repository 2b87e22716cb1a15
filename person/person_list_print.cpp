/*
 * Turns the rows of a person list into printed pages and decides when those pages reach the
 * printer. A layout and its rows become pages in list_print_pages; by its mode, ListPrint then
 * sends them at once, lays them into the shared preview queue or keeps them as its own waiting
 * pages. The open flag marks a report still pending: a lay-out that leaves pages behind sets it,
 * sending or closing that report clears it. The next print or the window's closing sends what
 * waits, except in preview mode.
 */
#include "person/person_list_print.h"

#include <QPrinter>
#include <QPushButton>

#include "person/person_list_frame.h"
#include "platform/report/page_print.h"
#include "platform/report/paged_list.h"
#include "platform/report/preview.h"
#include "platform/ui/prompt.h"
#include "platform/ui/printer.h"
#include "platform/text/pictures.h"

namespace person {

report::Pages list_print_pages(const ListPrintLayout& layout, const std::vector<report::Values>& rows,
                               const QDate& print_date) {
  report::Report r;
  r.page = layout.page;
  r.font = layout.font;
  const report::Mils width = layout.page.body().width();
  report::Band heading;
  // `y` runs down the heading and only the parts present move it on, so a missing title or
  // subtitle leaves no gap. With one university line, a title and no subtitle, 220 + 240 puts the
  // first rule at 460, the heads at 480, the second rule at 680, and the band is 720 high.
  report::Mils y = 0;
  const report::Font big{QString(), 10, true};
  for (const QString& line : layout.university) {
    heading.items.push_back(report::text_item(QRect(0, y, width, 220), line, big, Qt::AlignHCenter | Qt::AlignVCenter));
    y += 220;
  }
  // Title and print date share one line, so either of them alone still takes the 240.
  if (!layout.title.isEmpty() || layout.print_date) {
    if (!layout.title.isEmpty())
      heading.items.push_back(
          report::text_item(QRect(0, y, width, 220), layout.title, big, Qt::AlignHCenter | Qt::AlignVCenter));
    // A field, not a fixed text: its value comes from the DOK_TAR entry given to paged_list below.
    if (layout.print_date)
      heading.items.push_back(report::field_item(QRect(width - 1500, y, 1500, 220), QStringLiteral("DOK_TAR"), {},
                                                 Qt::AlignRight | Qt::AlignVCenter));
    y += 240;
  }
  if (!layout.subtitle.isEmpty()) {
    heading.items.push_back(report::text_item(QRect(0, y, width, 200), layout.subtitle, {QString(), 8, true},
                                              Qt::AlignHCenter | Qt::AlignVCenter));
    y += 220;
  }
  heading.items.push_back(report::line_item(QRect(0, y, width, 0)));
  for (const ListPrintColumn& c : layout.columns)
    if (!c.head.isEmpty())
      heading.items.push_back(report::text_item(QRect(c.x, y + 20, c.width, 180), c.head, {QString(), 7, true}, c.align));
  y += 220;
  heading.items.push_back(report::line_item(QRect(0, y, width, 0)));
  heading.height = y + 40;

  report::Band detail;
  detail.height = layout.row_height;
  for (const ListPrintColumn& c : layout.columns)
    detail.items.push_back(report::field_item(QRect(c.x, 0, c.width, layout.row_height), c.field, {}, c.align));
  return report::paged_list(r, heading, {{QStringLiteral("DOK_TAR"), text::day_month_year(print_date)}},
                            detail, rows, layout.rows_per_page, layout.heading_on_each_page);
}

ListPrint::ListPrint(ListPrintLayout layout, Rows rows, Mode mode)
    : layout_(std::move(layout)), rows_(std::move(rows)), mode_(mode) {}

void ListPrint::lay_out() {
  // The queue is held by reference and shared with the preview, so a new lay-out replaces whatever
  // report stood there. Without a row source the report is laid out with no rows.
  report::Pages& queue = report::preview_page_queue();
  queue.clear();
  queue = list_print_pages(layout_, rows_ ? rows_() : std::vector<report::Values>{}, QDate::currentDate());
  open_ = true;
}

void ListPrint::show(QWidget* parent) { report::gorme(parent); }

int ListPrint::send(const report::Pages& pages) const { return report::print_or_report(pages); }

int ListPrint::send(const report::Pages& pages, const std::vector<int>& page_numbers) const {
  return report::print_or_report(pages, page_numbers);
}

// One lay-out prints once: the flag falls before the sending, so a second press returns 0 until
// lay_out() has run again.
int ListPrint::print_laid_out() {
  if (!open_) return 0;
  open_ = false;
  return send(report::preview_page_queue());
}

int ListPrint::print_direct() {
  if (mode_ == Mode::at_once)
    return send(list_print_pages(layout_, rows_ ? rows_() : std::vector<report::Values>{}, QDate::currentDate()));
  // The report left open by the previous print goes out first; its count is kept so that the
  // result covers both sendings.
  int printed = close();
  waiting_ = list_print_pages(layout_, rows_ ? rows_() : std::vector<report::Values>{}, QDate::currentDate());
  open_ = true;
  // Of three pages, 1 and 2 go now and 3 waits. A single page is not sent here: waiting_pages_
  // stays empty, which close() takes as the whole report.
  if (mode_ == Mode::last_page_waits && waiting_.count() > 1) {
    std::vector<int> now;
    for (int p = 1; p < waiting_.count(); ++p) now.push_back(p);
    const int sent = send(waiting_, now);
    // A negative result is handed on as it is, never added to a page count; this sending's comes
    // before the earlier one's.
    printed = sent < 0 ? sent : printed < 0 ? printed : printed + sent;
    waiting_pages_ = {waiting_.count()};
  }
  return printed;
}

// The flag falls first, so closing twice sends nothing the second time. At-once printing never
// sets it and has nothing to close.
int ListPrint::close() {
  if (!open_) return 0;
  open_ = false;
  if (mode_ == Mode::preview) return 0;  // the preview's pages are printed only from its button
  const int printed = waiting_pages_.empty() ? send(waiting_) : send(waiting_, waiting_pages_);
  waiting_.clear();
  waiting_pages_.clear();
  return printed;
}

void ListPrint::add_buttons(PersonListScreen& screen, bool allowed, const QString& print_label,
                            const QString& print_text) {
  std::vector<QPushButton*> buttons;
  if (mode_ == Mode::preview) {
    buttons.push_back(screen.add_button(QStringLiteral("BDOSYA"), QStringLiteral("Dosya"), [this] { lay_out(); }));
    buttons.push_back(screen.add_button(QStringLiteral("BGOR"), QStringLiteral("Gör"), [this, &screen] { show(&screen); }));
    buttons.push_back(screen.add_button(print_label, print_text, [this] { print_laid_out(); }));
  } else {
    buttons.push_back(screen.add_button(print_label, print_text, [this] { print_direct(); }));
  }
  for (QPushButton* b : buttons) b->setEnabled(allowed);
  // The buttons and this connection hold the address of the ListPrint, which therefore has to live
  // as long as the screen can be clicked or finished.
  QObject::connect(&screen, &QDialog::finished, &screen, [this] { close(); });
}

bool may_print_lists(int user_main_unit, int user_sub_unit) { return user_main_unit == 99 && user_sub_unit == 2; }

}  // namespace person
