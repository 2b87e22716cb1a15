#include "reports/cadre/degree_screens.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "frame/code_lists.h"
#include "person/person_register.h"
#include "platform/report/page_print.h"
#include "platform/report/page_view.h"
#include "platform/ui/controls.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include "reports/cadre/degree_tables.h"
#include "reports/cadre/step_display.h"

namespace cadre {

namespace {

const frame::CodeList& main_units(const frame::ScreenContext& context) {
  static const frame::CodeList none;
  const frame::CodeLists* lists = context.state.code_lists.get();
  return lists ? lists->HANAKODQUE : none;
}

// The window both screens share: the screen lays out its own choices above
// the pages and says what a computation gives.
class DegreeWindow : public ui::Screen {
 public:
  DegreeWindow(const QString& title, const QString& accept_text, const QString& status_name, int status_chars,
               const QString& count_caption, const QString& page_caption, QWidget* parent)
      : ui::Screen(title, parent) {
    status_ = new QLineEdit(this);
    status_->setObjectName(status_name);
    status_->setReadOnly(true);
    status_->setFocusPolicy(Qt::NoFocus);
    status_->setMaxLength(status_chars);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("PB"));
    bar_->setTextVisible(false);
    steps_ = StepDisplay(status_, bar_);
    view_ = new report::PageView(QSize(800, 580), {QStringLiteral("RESIM"), QStringLiteral("SONRASAYFA"), QStringLiteral("ONCESAYFA")},
                                 this);
    accept_ = make_button(QStringLiteral("BKABUL"), accept_text);
    leave_ = make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal"));
    print_ = make_button(QStringLiteral("YAZDIR"), QStringLiteral("Yazdır"));
    accept_->setDefault(true);
    counters_ = new QHBoxLayout;
    counters_->addWidget(new QLabel(count_caption, this));
    counters_->addWidget(view_->make_page_count(this));
    if (!page_caption.isEmpty()) counters_->addWidget(new QLabel(page_caption, this));
    counters_->addWidget(view_->make_page_number(this));
    counters_->addStretch(1);
    connect(accept_, &QPushButton::clicked, this, [this] {
      steps_.restart();
      view_->set_pages(compute());
      steps_.finish();
    });
    connect(leave_, &QPushButton::clicked, this, &QDialog::reject);
    connect(print_, &QPushButton::clicked, this, [this] {
      if (view_->print() < 0) ui::message(report::print_failure_text(ui::current_printer()));
      accept();
    });
  }

 protected:
  virtual report::Pages compute() = 0;
  void step(const QString& status) { steps_.step(status); }
  QLineEdit* status_line() const { return status_; }

  // Choices on the left, the pages on the right; the status line under the
  // choices unless they hold it.
  void lay_out(QLayout* choices, bool status_placed = false) {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept_);
    buttons->addWidget(print_);
    buttons->addStretch(1);
    buttons->addWidget(leave_);
    auto* left = new QVBoxLayout;
    left->addLayout(choices);
    if (!status_placed) left->addWidget(status_);
    left->addWidget(bar_);
    left->addLayout(counters_);
    left->addStretch(1);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(view_, 1);
  }

 private:
  QLineEdit* status_;
  QProgressBar* bar_;
  StepDisplay steps_;
  report::PageView* view_;
  QHBoxLayout* counters_;
  QPushButton *accept_, *leave_, *print_;
};

class Cetvel1Screen : public DegreeWindow {
 public:
  explicit Cetvel1Screen(frame::ScreenContext& context)
      : DegreeWindow(QStringLiteral("  1. SAYILI CETVEL ( 109 - cetvel1 )"), QStringLiteral("Kabul"), QStringLiteral("HIZ_ADI"), 30,
                     QStringLiteral("Toplam Sayfa .. :"), QStringLiteral(" Sayfa .... :"), context.parent),
        context_(context),
        matrix_(cetvel1_shape()) {
    faculty_ = person::code_filter(this, QStringLiteral("ANA_ADI"), main_units(context));
    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(QStringLiteral("Fakülte Kodu ........."), this), 0, 0);
    choices->addWidget(faculty_, 0, 1);
    choices->addWidget(new QLabel(QStringLiteral("Birim Adi .............."), this), 1, 0);
    choices->addWidget(status_line(), 1, 1);
    lay_out(choices, true);
  }

 protected:
  report::Pages compute() override {
    // The entry's own code, whatever its number of digits.
    cetvel1_matrix(context_.db, person::chosen_code(faculty_), matrix_, [this](const QString& s) { step(s); });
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
      : DegreeWindow(QStringLiteral("          AKADEMİK PERSONELİN DERECELİ  D - B DAĞILIMI (GEN11)"), QStringLiteral("Kabül"),
                     QStringLiteral("DURUM"), 50, QStringLiteral("Sayfa  .. :"), QString(), context.parent),
        context_(context),
        matrix_(gen11z_shape()) {
    QGroupBox* modes = ui::option_group(
        this, QStringLiteral("PIPI"),
        {QStringLiteral("1 - Fakülteler Bazında"), QStringLiteral("2 - Bir Fakültenin ABD leri"), QStringLiteral("3 - Tüm Fakülte ve ABD ler ")},
        1, [this](int n) { mode_ = n; });
    // One under the other, so the page keeps its room beside them.
    qobject_cast<QBoxLayout*>(modes->layout())->setDirection(QBoxLayout::TopToBottom);
    faculty_ = person::code_filter(this, QStringLiteral("ANA"), main_units(context));
    auto* choices = new QVBoxLayout;
    choices->addWidget(modes);
    auto* unit = new QHBoxLayout;
    unit->addWidget(new QLabel(QStringLiteral("Kod .. :"), this));
    unit->addWidget(faculty_, 1);
    choices->addLayout(unit);
    lay_out(choices);
  }

 protected:
  report::Pages compute() override {
    gen11z_matrix(context_.db, mode_, person::chosen_code(faculty_), matrix_, [this](const QString& s) { step(s); });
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
