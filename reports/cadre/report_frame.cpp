#include "reports/cadre/report_frame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <tuple>

#include "frame/code_lists.h"
#include "person/person_register.h"
#include "platform/db/status.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "reports/cadre/distribution_window.h"

namespace cadre {

namespace {

const frame::CodeList no_list;

WindowParts parts_of(const ReportDecl& decl) {
  WindowParts p;
  p.procedure = decl.procedure;
  p.page_numbers = decl.page_numbers;
  p.next_page = QStringLiteral("SONRASAYFA");
  p.previous_page = QStringLiteral("ONCESAYFA");
  p.print_name = QStringLiteral("YAZDIR");
  p.print_text = QStringLiteral("Yazdır");
  p.sheet_button = decl.variant == ReportDecl::C;
  p.accept_text = decl.accept_text;
  p.leave_text = decl.leave_text;
  p.paging = decl.paging;
  p.sheet_at_once = bool(decl.sheet_before_run);
  p.print_at_next_run = !decl.print_leaves;
  p.wrap = decl.wrap;
  p.form = decl.progress_form;
  return p;
}

const frame::CodeList& main_unit_list(const frame::CodeLists* lists, ReportDecl::MainUnits which) {
  static const frame::CodeList none;
  if (!lists) return none;
  switch (which) {
    case ReportDecl::ANAQ: return lists->ANAQ;
    case ReportDecl::HANAKODQUE: return lists->HANAKODQUE;
    case ReportDecl::FAKQ: return lists->FAKQ;
    case ReportDecl::no_main_units: break;
  }
  return none;
}

class ReportWindow : public DistributionWindow {
 public:
  ReportWindow(frame::ScreenContext& context, const ReportDecl& decl)
      : DistributionWindow(decl.title, parts_of(decl), context.parent), context_(context), decl_(decl) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* left = new QVBoxLayout;
    if (decl.scope) add_scope(left, [this](int n) { choice_.scope = n; });
    if (decl.main_units != ReportDecl::no_main_units)
      main_unit_ = add_main_unit(left, main_unit_list(lists, decl.main_units), decl.main_unit_name);
    if (decl.title_kind)
      left->addWidget(ui::option_group(this, QStringLiteral("PEPE"), decl.title_kind_labels, 1,
                                       [this](int n) { choice_.title_kind = n; }));
    if (decl.university)
      left->addWidget(ui::option_group(this, QStringLiteral("UNI"),
                                       {QStringLiteral(" Velmora Üniv."), QStringLiteral(" Dervin v.s.")}, 1,
                                       [this](int n) { choice_.uni = n; }));
    if (!decl.campus_note.isEmpty()) left->addWidget(new QLabel(decl.campus_note, this));
    if (!decl.title_missing.isEmpty()) {
      title_ = person::code_filter(this, QStringLiteral("UNV_ADI"), lists ? lists->UNVQ : no_list);
      auto* row = new QHBoxLayout;
      row->addWidget(new QLabel(QStringLiteral("Unvan ........"), this));
      row->addWidget(title_, 1);
      left->addLayout(row);
    }
    if (!decl.article35.isEmpty()) {
      auto* box = new QCheckBox(decl.article35, this);
      box->setObjectName(QStringLiteral("MD35"));
      connect(box, &QCheckBox::toggled, this, [this](bool on) { choice_.article35 = on; });
      left->addWidget(box);
    }
    if (decl.paper)
      left->addWidget(ui::option_group(this, QStringLiteral("EXC"), {QStringLiteral(" A4 ( %52 )"), QStringLiteral(" A3 ( % 76 )")},
                                       1, [this](int n) { choice_.paper = n; }));
    if (!decl.title_lists_note.isEmpty()) {
      static const frame::CodeList none;
      auto* row = new QHBoxLayout;
      for (const char* name : {"UNV1", "UNV2"}) {
        QComboBox* list = person::code_filter(this, QLatin1String(name), lists ? lists->UNVQUE : none);
        list->setEnabled(false);
        row->addWidget(list, 1);
      }
      left->addLayout(row);
      left->addWidget(new QLabel(decl.title_lists_note, this));
    }
    if (!decl.note.isEmpty()) left->addWidget(new QLabel(decl.note, this));
    if (decl.degree_and_title) {
      left->addStretch(1);
      status_line()->hide();
      for (auto [name, label, chars] : {std::tuple{"DERSAY", "Derece...", 3}, std::tuple{"UNVSAY", " Ünvan.........", 35}}) {
        auto* shown = new QLineEdit(this);
        shown->setObjectName(QLatin1String(name));
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
        shown->setMaxLength(chars);
        (name[0] == 'D' ? degree_ : title_in_hand_) = shown;
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QString::fromUtf8(label), this));
        row->addWidget(shown, 1);
        left->addLayout(row);
      }
    }
    lay_out_beside_pages(left, decl.variant != ReportDecl::B);
  }

 protected:
  void compute() override {
    if (main_unit_) {
      choice_.main_unit = person::chosen_code(main_unit_);
      context_.state.report.chosen_main_unit = choice_.main_unit;
    }
    if (title_) {
      choice_.title = person::chosen_code(title_);
      choice_.title_name = title_->currentText().section(QLatin1Char(' '), 1).left(20);
      if (choice_.title == 0) {
        ui::message(decl_.title_missing);
        return;
      }
    }
    ReportRun r = decl_.run(context_.db, choice_, [this](const QString& s) {
      if (degree_) {
        degree_->setText(s.section(QLatin1Char('\t'), 0, 0));
        title_in_hand_->setText(s.section(QLatin1Char('\t'), 1));
      }
      step(s);
    });
    if (r.code != 0) {
      clear_pages();
      sheet_ = {};
      const QString text = db::code_shown(r.code);
      set_status(text);
      ui::message(text);
      return;
    }
    set_status(QStringLiteral("SUTUN TOPLAMI"));
    sheet_ = std::move(r.workbook);
    if (decl_.variant != ReportDecl::B) show_pages(std::move(r.pages));
    if (decl_.variant == ReportDecl::B && sheet_) {
      const sheet::SaveResult saved = sheet::save_and_open(sheet_(), decl_.procedure);
      if (!saved.ok()) ui::message(saved.error);
    }
  }
  sheet::Workbook workbook() const override {
    if (sheet_) return sheet_();
    return decl_.sheet_before_run ? decl_.sheet_before_run(context_.db) : sheet::Workbook{};
  }
  // Printing ends the screen: the pages go out as it closes.
  void print_pressed() override {
    mark_for_printing();
    if (decl_.print_leaves) accept();
  }

 private:
  frame::ScreenContext& context_;
  const ReportDecl& decl_;
  ReportChoices choice_;
  QComboBox* main_unit_ = nullptr;
  QComboBox* title_ = nullptr;
  QLineEdit* degree_ = nullptr;
  QLineEdit* title_in_hand_ = nullptr;
  std::function<sheet::Workbook()> sheet_;
};

}  // namespace

void open_report(frame::ScreenContext& context, const ReportDecl& decl) {
  ReportWindow window(context, decl);
  window.exec();
}

}  // namespace cadre
