#pragma once
// The one-page letterhead print: the two logos, the university's heading, the
// number, identity and subject lines, the initials block and the footer, laid
// out as the department's printed letters are. Letters that print a page fill
// a Letterhead and prepare it; preparing reads nothing from the database.
#include <QString>
#include <functional>
#include <vector>

#include "frame/letter_rules.h"
#include "platform/report/pages.h"
#include "platform/report/report.h"

class QBoxLayout;

namespace frame {
struct LoginState;
}
namespace ui {
class Screen;
}

namespace letters {

struct Letterhead {
  QString number, subject, tc_num;
  QString initials_date;  // the date text before each initials title
  frame::InitialsSlots initials;
  QString footer_lines;  // group 70 rows 1 to 3
  QString footer_mail;   // group 70 row 4
  QString logo, second_logo;  // picture files; a missing one leaves its place empty
  bool tc_line = true;        // letters with a person block of their own leave it out
  // A letter's own lines between the heading rule and the initials (mils,
  // 2300 to 9200 from the top), printed as they are.
  std::vector<report::Item> content;
};

// The footer texts and the logos of the settings, as every printed letter has them.
void load_letterhead_frame(Letterhead& l, frame::Lookups& lookups, const frame::LoginState& state);

// The page's field values: WESAYI, WEKONU, WTC_NUM, WUN1..WUN6, WAD1..WAD6, WALTB, WEMAIL.
report::Values letterhead_values(const Letterhead& l);

// The page band with the values' field items.
report::Band letterhead_band(const Letterhead& l);

report::Pages prepare_letterhead_page(const Letterhead& l);

// The "Döküm" tab of a printed letter: "Dosya Hazırla" (BDOSYA) prepares the page
// and shows it in RESIM10; the print button (BYAZ) prepares it from the fields as
// they stand and prints it on the printer chosen with Ctrl+Y.
void add_letterhead_print(ui::Screen& screen, QBoxLayout* page, const std::function<report::Pages()>& prepare,
                          const QString& print_caption);

}  // namespace letters
