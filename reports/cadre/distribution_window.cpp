#include "reports/cadre/distribution_window.h"

#include <QApplication>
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

namespace cadre {

DistributionWindow::DistributionWindow(const QString& title, const QString& procedure, QWidget* parent)
    : ui::Screen(title, parent), procedure_(procedure) {
  outputs_ = new QWidget(this);
  view_ = new report::PageView(QSize(560, 396), outputs_);
  QLineEdit* counter = view_->make_counter_text(outputs_);
  print_ = make_button(QStringLiteral("BYAZ"), QStringLiteral("Yaz"));
  copy_ = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
  for (QPushButton* b : {print_, copy_}) {
    b->setParent(outputs_);
    b->setEnabled(false);
  }
  auto* row = new QHBoxLayout;
  row->addWidget(counter);
  row->addStretch(1);
  row->addWidget(print_);
  row->addWidget(copy_);
  auto* panel = new QVBoxLayout(outputs_);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addWidget(view_);
  panel->addLayout(row);

  status_ = new QLineEdit(this);
  status_->setObjectName(QStringLiteral("DURUM"));
  status_->setReadOnly(true);
  status_->setFocusPolicy(Qt::NoFocus);
  status_->setMaxLength(50);
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("PB"));
  bar_->setTextVisible(false);
  steps_ = StepDisplay(status_, bar_);
  accept_ = make_button(QStringLiteral("BKABUL"), QStringLiteral("Kabul"));
  leave_ = make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal"));
  accept_->setDefault(true);

  connect(accept_, &QPushButton::clicked, this, &DistributionWindow::run);
  connect(leave_, &QPushButton::clicked, this, &QDialog::reject);
  connect(print_, &QPushButton::clicked, this, [this] {
    marked_ = true;
    if (leaves_on_print_) accept();
  });
  connect(copy_, &QPushButton::clicked, this, [this] {
    const sheet::SaveResult r = sheet::save_and_open(workbook(), procedure_);
    if (!r.ok()) ui::message(r.error);
  });
}

void DistributionWindow::run() {
  print_->setEnabled(true);
  copy_->setEnabled(true);
  steps_.restart();
  compute();
  steps_.finish();
}

void DistributionWindow::show_pages(report::Pages pages) { view_->set_pages(std::move(pages)); }

QComboBox* DistributionWindow::add_unit_levels(QVBoxLayout* left, const frame::CodeLists* lists, std::function<void(int)> chosen) {
  static const frame::CodeList none;
  left->addWidget(ui::option_group(
      this, QStringLiteral("PIPI"),
      {QStringLiteral(" Fakülteler Bazında"), QStringLiteral(" Bir Fakültenin ABD leri"), QStringLiteral(" Tüm Fakülte ve ABD ler")}, 1,
      std::move(chosen)));
  QComboBox* faculty = person::code_filter(this, QStringLiteral("ANA"), lists ? lists->HANAKODQUE : none);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Kod .. :"), this));
  row->addWidget(faculty, 1);
  left->addLayout(row);
  return faculty;
}

void DistributionWindow::lay_out_beside_pages(QVBoxLayout* left) {
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(accept_);
  buttons->addStretch(1);
  buttons->addWidget(leave_);
  left->addStretch(1);
  left->addWidget(status_);
  left->addWidget(bar_);
  left->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(outputs_);
}

void DistributionWindow::step(const QString& status) { steps_.step(status); }

void DistributionWindow::set_status(const QString& status) { steps_.set_status(status); }

void DistributionWindow::done(int r) {
  // The pages shown as the window is left are the ones printed, whatever
  // computation or choice rebuilt them after the mark.
  if (marked_ && !printed_) {
    printed_ = true;
    if (view_->print() < 0) ui::message(report::print_failure_text(ui::current_printer()));
  }
  ui::Screen::done(r);
}

}  // namespace cadre
