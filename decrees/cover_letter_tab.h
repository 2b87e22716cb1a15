#pragma once
// The decree registers' "Döküm Dosyası" tab: the cover letter's inputs, the
// button that builds it of the marked decrees, its first page, its printing and
// the way out of the window.
#include <QWidget>
#include <functional>
#include <vector>

#include "decrees/cover_letter.h"
#include "frame/screen_registry.h"

class QComboBox;

namespace report {
class PagePicture;
}

namespace decrees {

class CoverLetterTab : public QWidget {
 public:
  // `marked` gives the marked decrees in list order.
  CoverLetterTab(frame::ScreenContext& context, bool approval, std::function<std::vector<CoverPerson>()> marked,
                 QWidget* parent);

  // A list row chosen: its duty unit and the finance department are the addressees.
  void row_chosen(const QString& duty_unit);
  // "Üst Yazı": the letter of the marked decrees, or the refusal with the letter before kept.
  void build_letter();
  const CoverLetterInputs& inputs() const { return in_; }
  report::PagePicture* page() const { return page_; }

 private:
  frame::ScreenContext& context_;
  std::function<std::vector<CoverPerson>()> marked_;
  CoverLetterInputs in_;
  report::PagePicture* page_ = nullptr;
  QComboBox *ner1_ = nullptr, *ner2_ = nullptr;
};

}  // namespace decrees
