#include "reports/cadre/degree_screens.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "person/person_register.h"
#include "platform/report/page_view.h"
#include "platform/ui/controls.h"
#include "reports/cadre/campus_degree_tables.h"
#include "reports/cadre/distribution_window.h"

namespace cadre {

namespace {

const frame::CodeList& main_units(const frame::ScreenContext& context) {
  static const frame::CodeList none;
  const frame::CodeLists* lists = context.state.code_lists.get();
  return lists ? lists->HANAKODQUE : none;
}

// The window both screens share: the pages inside it with page numbers,
// `YAZDIR` printing and leaving, no spreadsheet; the screen's choices on the left.
WindowParts degree_parts(const QString& procedure, const QString& accept_text, const QString& status_name, int status_chars,
                         const QString& count_caption, const QString& number_caption = {}) {
  WindowParts p;
  p.procedure = procedure;
  p.page_numbers = true;
  p.count_caption = count_caption;
  p.number_caption = number_caption;
  p.next_page = QStringLiteral("SONRASAYFA");
  p.previous_page = QStringLiteral("ONCESAYFA");
  p.print_name = QStringLiteral("YAZDIR");
  p.print_text = QStringLiteral("Yazdır");
  p.sheet_button = false;
  p.accept_text = accept_text;
  p.status_name = status_name;
  p.status_chars = status_chars;
  return p;
}

class DegreeWindow : public DistributionWindow {
 public:
  using DistributionWindow::DistributionWindow;

 protected:
  // The pages of a computation; `step` shows each of its steps.
  virtual report::Pages pages(const std::function<void(const QString&)>& step) = 0;
  void compute() override {
    QString last;
    report::Pages p = pages([&](const QString& s) {
      last = s;
      step(s);
    });
    set_status(last);  // the last step stays in view
    show_pages(std::move(p));
  }
  sheet::Workbook workbook() const override { return {}; }
  void print_pressed() override {
    mark_for_printing();
    accept();
  }
  void lay_out(QLayout* choices, bool status_placed = false) {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept_button());
    buttons->addStretch(1);
    buttons->addWidget(leave_button());
    auto* left = new QVBoxLayout;
    left->addLayout(choices);
    if (!status_placed) left->addWidget(status_line());
    left->addWidget(progress());
    left->addStretch(1);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(output_panel(), 1);
  }
};

class Cetvel1Screen : public DegreeWindow {
 public:
  explicit Cetvel1Screen(frame::ScreenContext& context)
      : DegreeWindow(QStringLiteral("  1. SAYILI CETVEL ( 109 - cetvel1 )"),
                     degree_parts(QStringLiteral("cetvel1"), QStringLiteral("Kabul"), QStringLiteral("HIZ_ADI"), 30,
                                  QStringLiteral("Toplam Sayfa .. :"), QStringLiteral(" Sayfa .... :")), context.parent),
        context_(context),
        matrix_(cetvel1_shape()) {
    faculty_ = frame::code_filter(this, QStringLiteral("ANA_ADI"), main_units(context));
    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(QStringLiteral("Fakülte Kodu ........."), this), 0, 0);
    choices->addWidget(faculty_, 0, 1);
    choices->addWidget(new QLabel(QStringLiteral("Birim Adi .............."), this), 1, 0);
    choices->addWidget(status_line(), 1, 1);
    lay_out(choices, true);
  }

 protected:
  report::Pages pages(const std::function<void(const QString&)>& step) override {
    // The entry's own code, whatever its number of digits.
    cetvel1_matrix(context_.db, person::chosen_code(faculty_), matrix_, step);
    return cetvel1_pages(matrix_);
  }

 private:
  frame::ScreenContext& context_;
  CountMatrix matrix_;
  QComboBox* faculty_;
};

class Gen11zScreen : public DegreeWindow {
 public:
  explicit Gen11zScreen(frame::ScreenContext& context)
      : DegreeWindow(QStringLiteral("          AKADEMİK PERSONELİN DERECELİ  D - B DAĞILIMI (GEN11)"),
                     degree_parts(QStringLiteral("gen11z"), QStringLiteral("Kabül"), QStringLiteral("DURUM"), 50,
                                  QStringLiteral("Sayfa  .. :")), context.parent),
        context_(context),
        matrix_(gen11z_shape()) {
    QGroupBox* modes = ui::option_group(
        this, QStringLiteral("PIPI"),
        {QStringLiteral("1 - Fakülteler Bazında"), QStringLiteral("2 - Bir Fakültenin ABD leri"), QStringLiteral("3 - Tüm Fakülte ve ABD ler ")},
        1, [this](int n) { mode_ = n; });
    // One under the other, so the page keeps its room beside them.
    qobject_cast<QBoxLayout*>(modes->layout())->setDirection(QBoxLayout::TopToBottom);
    faculty_ = frame::code_filter(this, QStringLiteral("ANA"), main_units(context));
    auto* choices = new QVBoxLayout;
    choices->addWidget(modes);
    auto* unit = new QHBoxLayout;
    unit->addWidget(new QLabel(QStringLiteral("Kod .. :"), this));
    unit->addWidget(faculty_, 1);
    choices->addLayout(unit);
    lay_out(choices);
  }

 protected:
  report::Pages pages(const std::function<void(const QString&)>& step) override {
    gen11z_matrix(context_.db, mode_, person::chosen_code(faculty_), matrix_, step);
    return gen11z_pages(matrix_);
  }

 private:
  frame::ScreenContext& context_;
  CountMatrix matrix_;
  int mode_ = 1;
  QComboBox* faculty_;
};

}  // namespace

void cetvel1(frame::ScreenContext& context) {
  Cetvel1Screen screen(context);
  screen.exec();
}

void gen11z(frame::ScreenContext& context) {
  Gen11zScreen screen(context);
  screen.exec();
}

}  // namespace cadre
