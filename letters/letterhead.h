#pragma once
// The one-page letterhead print: the two logos, the university's heading, the
// number, identity and subject lines, the initials block and the footer, laid
// out as the department's printed letters are. Letters that print a page fill
// a Letterhead and prepare it; preparing reads nothing from the database.
#include <QString>
#include <QWidget>
#include <functional>

#include "frame/letter_rules.h"
#include "platform/report/pages.h"
#include "platform/report/report.h"

class QLabel;

namespace frame {
struct LoginState;
}

namespace letters {

struct Letterhead {
  QString number, subject, tc_num;
  QString initials_date;  // the date text before each initials title
  frame::InitialsSlots initials;
  QString footer_lines;  // group 70 rows 1 to 3
  QString footer_mail;   // group 70 row 4
  QString logo, second_logo;  // picture files; a missing one leaves its place empty
  // Whether the number, identity and subject lines stand under the heading, and
  // among them the identity line (a letter about several persons or with a person
  // block of its own leaves it out).
  bool number_lines = true;
  bool tc_line = true;
  // The letter's own part of the page, between the heading and the initials,
  // and its values (which win over the letterhead's of the same name).
  std::vector<report::Item> body;
  report::Values body_values;
};

// The footer texts and the logos of the settings, as every printed letter has them.
void load_letterhead_frame(Letterhead& l, frame::Lookups& lookups, const frame::LoginState& state);

// The page's field values: WESAYI, WEKONU, WTC_NUM, WUN1..WUN6, WAD1..WAD6, WALTB, WEMAIL,
// then the body's.
report::Values letterhead_values(const Letterhead& l);

// The page band with the values' field items.
report::Band letterhead_band(const Letterhead& l);

// The page; a letter's own items and values are added to the letterhead's.
report::Pages prepare_letterhead_page(const Letterhead& l);

// The print tab of a letter's page: "Dosya Hazırla" (BDOSYA) prepares the page from
// the fields as they stand and shows it in RESIM10, the print button (BYAZ, captioned
// as the window wants) prepares it and prints it on the session's printer.
class PagePrintTab : public QWidget {
  Q_OBJECT
 public:
  PagePrintTab(std::function<report::Pages()> prepare, QWidget* parent,
               const QString& print_caption = QStringLiteral("Yazdır"));
  // False when no page came.
  bool prepare_page();
  void print_page();
  const report::Pages& pages() const { return pages_; }

 private:
  std::function<report::Pages()> prepare_;
  QLabel* image_ = nullptr;
  report::Pages pages_;
};

// One band printed once on an A4 page in Times New Roman, edge to edge: the
// letterhead page and the letters' plain pages.
report::Pages one_band_page(const report::Band& band, const report::Values& values);

}  // namespace letters
