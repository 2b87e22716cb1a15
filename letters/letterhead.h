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
};

// The footer texts and the logos of the settings, as every printed letter has them.
void load_letterhead_frame(Letterhead& l, frame::Lookups& lookups, const frame::LoginState& state);

// The page's field values: WESAYI, WEKONU, WTC_NUM, WUN1..WUN6, WAD1..WAD6, WALTB, WEMAIL.
report::Values letterhead_values(const Letterhead& l);

// The page band with the values' field items.
report::Band letterhead_band(const Letterhead& l);

// The page; a letter's own items and values are added to the letterhead's.
report::Pages prepare_letterhead_page(const Letterhead& l, const report::Band& own = {}, const report::Values& own_values = {});

// The "DÖKÜM" tab: "Dosya Hazırla" prepares the page from the fields as they stand
// and shows it, the print button prepares it and prints it on the chosen printer.
class LetterheadTab : public QWidget {
  Q_OBJECT
 public:
  LetterheadTab(std::function<report::Pages()> prepare, QWidget* parent);
  bool prepare_page();
  const report::Pages& pages() const { return pages_; }

 private:
  std::function<report::Pages()> prepare_;
  QLabel* image_ = nullptr;
  report::Pages pages_;
};

}  // namespace letters
