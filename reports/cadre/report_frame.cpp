/*
 * Builds a modal report window from a declaration and carries a run's results back into it. The
 * constructor lays out the controls the declaration asks for, and their handlers write into one
 * shared set of choices. `compute` completes those choices, hands them to the declaration's run
 * and shows its steps as they arrive. A failed run drops pages and sheet; a successful one fills
 * in the count, list, pages and sheet builder, as the variant and declaration provide. The sheet
 * builder is kept, so a sheet can still be built from the last run later on.
 */
#include "reports/cadre/report_frame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "person/person_register.h"
#include "platform/db/status.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "platform/report/page_view.h"
#include "platform/report/window_icons.h"
#include "reports/cadre/distribution_window.h"

namespace cadre {

namespace {

// Used when the session has no code lists. It lives as long as the program, so a reference to it
// stays valid after the constructor returns.
const frame::CodeList no_list;

// Translates the declaration into the settings the base window is constructed with. This has to be
// a free function, since it runs before any member of `ReportWindow` exists.
WindowParts parts_of(const ReportDecl& decl) {
  WindowParts p;
  p.procedure = decl.procedure;
  p.page_numbers = decl.page_numbers;
  p.count_caption = decl.page_count_caption;
  p.number_caption = decl.page_number_caption;
  p.page_text_caption = decl.page_text_caption;
  p.counters_open_blank = decl.counters_open_blank;
  p.next_page = QStringLiteral("SONRASAYFA");
  p.previous_page = QStringLiteral("ONCESAYFA");
  p.print_name = QStringLiteral("YAZDIR");
  p.print_text = decl.print_text;
  p.print_tip = decl.print_tip;
  // C and E have the sheet button whatever the declaration's `sheet_button` says; B has it only
  // with that flag set, and A goes without.
  p.sheet_button = decl.variant == ReportDecl::C || decl.variant == ReportDecl::E ||
                   (decl.variant == ReportDecl::B && decl.sheet_button);
  p.accept_text = decl.accept_text;
  p.leave_text = decl.leave_text;
  p.paging = decl.paging;
  // Tests whether a builder is set, without calling it: true means there is a sheet to give before
  // the first run.
  p.sheet_at_once = bool(decl.sheet_before_run);
  p.print_at_next_run = !decl.print_leaves;
  p.wrap = decl.wrap;
  p.form = decl.progress_form;
  p.keep_progress = decl.keep_progress;
  p.bar_moves = decl.bar_moves;
  p.status_chars = decl.status_chars;
  p.status_name = decl.status_name;
  p.progress_name = decl.progress_name;
  return p;
}

// Returns a reference, not a copy, because the constructor's selection handler goes on using the
// list after the constructor has ended. Without session lists, or with no list chosen, it refers
// to a static empty one.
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
  // The order of the blocks below is the order of the controls from top to bottom, as each adds
  // itself to the end of `left`. The declaration is kept by reference and read again during runs,
  // so it must outlive the window.
  ReportWindow(frame::ScreenContext& context, const ReportDecl& decl)
      : DistributionWindow(decl.title, parts_of(decl), context.parent), context_(context), decl_(decl) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    choice_.lists = context.state.code_lists.get();
    choice_.uni = decl.university_default;
    if (decl.variant == ReportDecl::E) setObjectName(QStringLiteral("P1$EKRAN"));
    accept_button()->setObjectName(decl.accept_name);
    if (decl.accept_name == QLatin1String("BEXCEL")) {
      // The accept button builds the sheet: it is the window's sheet button.
      copy_button()->setObjectName(QString());
      accept_button()->setIcon(report::sheet_icon(false));
    }
    leave_button()->setText(decl.leave_text);
    auto* left = new QVBoxLayout;
    if (decl.own_control) left->addWidget(decl.own_control(context, this), 1);
    if (decl.scope)
      left->addWidget(ui::option_group(this, QStringLiteral("PIPI"), decl.scope_labels, 1,
                                       [this](int n) { choice_.scope = n; }));
    if (decl.main_units != ReportDecl::no_main_units) {
      const frame::CodeList& units = main_unit_list(lists, decl.main_units);
      main_unit_ = frame::code_filter(this, decl.main_unit_name, units);
      if (decl.shares_main_unit) {
        // `units` is captured by reference, which is sound because it names a list living outside
        // the constructor, not a local copy.
        auto chosen = [this, &units](int) {
          choice_.main_unit = ui::chosen_code(main_unit_);
          choice_.main_unit_name = unit_name(units, choice_.main_unit);
          context_.state.report.chosen_main_unit = choice_.main_unit;
        };
        // `findData` gives -1 for a code the list does not hold; `max` turns that into row 0.
        // Setting the index from code does not emit `activated`, so the handler does not run here
        // and the choice is filled in by hand below.
        main_unit_->setCurrentIndex(std::max(0, main_unit_->findData(context.state.report.chosen_main_unit)));
        choice_.main_unit = context.state.report.chosen_main_unit;
        choice_.main_unit_name = unit_name(units, choice_.main_unit);
        connect(main_unit_, &QComboBox::activated, this, chosen);
      }
      auto* row = new QHBoxLayout;
      row->addWidget(prompt_of(main_unit_, decl.main_unit_prompt));
      row->addWidget(main_unit_, 1);
      left->addLayout(row);
    }
    if (!decl.title_choice.isEmpty()) {
      const frame::CodeList& titles = !lists ? no_list : decl.title_list == ReportDecl::UNVQ ? lists->UNVQ : lists->UNVQUE;
      title_ = frame::code_filter(this, decl.title_choice, titles);
      // Stops at the first entry whose code is not 0: with codes 0, 0, 2010 it selects index 2.
      // Without `title_first_entry` the loop never starts, and if all codes are 0 the selection
      // stays as it was.
      for (int i = 0; decl.title_first_entry && i < title_->count(); ++i)
        if (title_->itemData(i).toInt() != 0) {
          title_->setCurrentIndex(i);
          break;
        }
      auto* row = new QHBoxLayout;
      row->addWidget(prompt_of(title_, decl.title_choice_label));
      row->addWidget(title_, 1);
      left->addLayout(row);
    }
    if (decl.title_kind) {
      QGroupBox* kind = ui::option_group(this, QStringLiteral("PEPE"), decl.title_kind_labels, 1,
                                         [this](int n) { choice_.title_kind = n; });
      if (!decl.title_kind_caption.isEmpty()) kind->setTitle(decl.title_kind_caption);
      left->addWidget(kind);
    }
    if (decl.university)
      left->addWidget(ui::option_group(this, QStringLiteral("UNI"),
                                       {QStringLiteral(" Velmora Üniv."), QStringLiteral(" Dervin v.s.")}, decl.university_default,
                                       [this](int n) { choice_.uni = n; }));
    // Sized once before the handlers are made. Each handler holds its group's index by value, so
    // it writes to its own element, and the run finds the options in declaration order.
    choice_.options.assign(decl.options.size(), 0);
    for (size_t i = 0; i < decl.options.size(); ++i) {
      choice_.options[i] = decl.options[i].initial;
      QGroupBox* group = ui::option_group(this, decl.options[i].name, decl.options[i].texts, decl.options[i].initial,
                                          [this, i](int n) { choice_.options[i] = n; });
      if (!decl.options[i].caption.isEmpty()) group->setTitle(decl.options[i].caption);
      left->addWidget(group);
    }
    if (!decl.campus_note.isEmpty()) left->addWidget(new QLabel(decl.campus_note, this));
    if (!decl.article35.isEmpty()) {
      auto* box = new QCheckBox(decl.article35, this);
      box->setObjectName(QStringLiteral("MD35"));
      // Connected before `setChecked`, so a box ticked at opening also reaches `choice_`. An
      // unticked one emits nothing, and the choice's default of false already agrees.
      connect(box, &QCheckBox::toggled, this, [this](bool on) { choice_.article35 = on; });
      box->setChecked(decl.article35_ticked);
      left->addWidget(box);
    }
    if (decl.paper)
      left->addWidget(ui::option_group(this, QStringLiteral("EXC"), {QStringLiteral(" A4 ( %52 )"), QStringLiteral(" A3 ( % 76 )")},
                                       1, [this](int n) { choice_.paper = n; }));
    if (!decl.title_lists_note.isEmpty()) {
      static const frame::CodeList none;
      auto* row = new QHBoxLayout;
      for (const char* name : {"UNV1", "UNV2"}) {
        QComboBox* list = frame::code_filter(this, QLatin1String(name), lists ? lists->UNVQUE : none);
        list->setEnabled(false);
        row->addWidget(list, 1);
      }
      left->addLayout(row);
      left->addWidget(new QLabel(decl.title_lists_note, this));
    }
    if (decl.official) {
      // The title field is made before the name field because `bound_official` takes it as an
      // argument.
      auto* title = frame::bound_line(this, QStringLiteral("UN"), 30, choice_.official_title);
      auto* name = frame::bound_official(this, QStringLiteral("AD"), lists, choice_.official_name, title, 30);
      auto* label = new QLabel(QStringLiteral("Onay ...."), this);
      label->setObjectName(QStringLiteral("STRING1"));
      auto* row = new QHBoxLayout;
      row->addWidget(label);
      row->addWidget(name, 1);
      row->addWidget(title, 1);
      left->addLayout(row);
    }
    if (!decl.note.isEmpty()) left->addWidget(new QLabel(decl.note, this));
    if (!decl.list_labels.isEmpty()) {
      auto* row = new QHBoxLayout;
      for (int i = 0; i < decl.list_labels.size(); ++i) {
        auto* label = new QLabel(decl.list_labels[i], this);
        label->setObjectName(QStringLiteral("STRING%1").arg(i + 1));
        row->addWidget(label, 1);
      }
      left->addLayout(row);
    }
    if (!decl.list_columns.isEmpty()) {
      list_ = new QStandardItemModel(0, int(decl.list_columns.size()), this);
      list_->setHorizontalHeaderLabels(decl.list_columns);
      list_view_ = new QTableView(this);
      list_view_->setObjectName(QStringLiteral("LST"));
      list_view_->setModel(list_);
      list_view_->setSelectionBehavior(QAbstractItemView::SelectRows);
      list_view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
      list_view_->verticalHeader()->hide();
      // The row number passed on is also the index among the run's rows, since `show_list` appends
      // them in order and sorting is not turned on here.
      if (decl.list_activated)
        connect(list_view_, &QTableView::activated, this,
                [this](const QModelIndex& at) { decl_.list_activated(context_, this, at.row()); });
      left->addWidget(list_view_, 1);
    } else {
      left->addStretch(1);
    }
    // `degree_and_title` takes precedence: the declaration's own `status_fields` are then ignored
    // in favour of these two, 3 and 35 characters long.
    const std::vector<ReportDecl::StatusField> fields =
        decl.degree_and_title ? std::vector<ReportDecl::StatusField>{{QStringLiteral("DERSAY"), QStringLiteral("Derece..."), 3},
                                                                     {QStringLiteral("UNVSAY"), QStringLiteral(" Ünvan........."), 35}}
                              : decl.status_fields;
    if (!fields.empty() || decl.variant == ReportDecl::E) {
      status_line()->hide();
      for (const ReportDecl::StatusField& f : fields) {
        auto* shown = new QLineEdit(this);
        shown->setObjectName(f.name);
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
        // Also cuts text set by the program: a longer status part is shown up to this many
        // characters.
        shown->setMaxLength(f.chars);
        status_fields_.push_back(shown);
        auto* row = new QHBoxLayout;
        row->addWidget(prompt_of(shown, f.label));
        row->addWidget(shown, 1);
        left->addLayout(row);
      }
    } else if (!decl.status_label.isEmpty()) {
      auto* row = new QHBoxLayout;
      row->addWidget(prompt_of(status_line(), decl.status_label));
      row->addWidget(status_line(), 1);
      left->addLayout(row);
    } else {
      left->addWidget(status_line());
      if (!decl.status_line) status_line()->hide();
    }
    if (!decl.count_label.isEmpty()) {
      count_ = ui::count_display(this, QStringLiteral("KISI"), 7, QStringLiteral("0"));
      auto* row = new QHBoxLayout;
      row->addWidget(new QLabel(decl.count_label, this));
      row->addWidget(count_);
      row->addStretch(1);
      left->addLayout(row);
    }
    if (decl.accept_picture) {
      accept_button()->setIcon(report::zoom_icon(true));
      accept_button()->setToolTip(QStringLiteral("Bul"));
    }
    set_printer_key(decl.printer_key);
    left->addWidget(progress());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept_button());
    buttons->addStretch(1);
    buttons->addWidget(leave_button());
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    // These variants hide the output panel below, so the sheet button is moved to the button row.
    // Index 1 puts it right after the accept button, before the stretch.
    if ((decl.variant == ReportDecl::B && decl.sheet_button) || decl.variant == ReportDecl::E) {
      // Usable from the start when the declaration has a sheet before any run.
      copy_button()->setParent(this);
      buttons->insertWidget(1, copy_button());
      // Needed because `setParent` leaves a widget hidden, even one that was visible before.
      copy_button()->show();
    }
    if (decl.variant == ReportDecl::B || decl.variant == ReportDecl::E)
      output_panel()->hide();
    else
      layout->addWidget(output_panel());
  }

 protected:
  bool may_run() override {
    if (!decl_.refusal) return true;
    const QString refused = decl_.refusal(context_);
    if (refused.isEmpty()) return true;
    ui::message(refused);
    return false;
  }
  // Completes the choices, runs the report and distributes its result. Every early return comes
  // before the new result is taken over, so a refused or failed run never mixes with it.
  void compute() override {
    // With a shared main unit the handler has already stored the pick; otherwise the list is read
    // only now, when the run starts.
    if (main_unit_ && !decl_.shares_main_unit) {
      choice_.main_unit = ui::chosen_code(main_unit_);
      context_.state.report.chosen_main_unit = choice_.main_unit;
    }
    if (title_) {
      choice_.title = ui::chosen_code(title_);
      // Drops everything up to the first space and keeps 20 characters of the rest: "2010 Uzman"
      // gives "Uzman". A text without a space gives an empty name.
      choice_.title_name = title_->currentText().section(QLatin1Char(' '), 1).left(20);
      // Returns before the run, so the pages and sheet held from an earlier run are not replaced
      // here.
      if (choice_.title == 0 && !decl_.title_missing.isEmpty()) {
        ui::message(decl_.title_missing);
        return;
      }
    }
    QString last;
    QElapsedTimer shown;
    shown.start();
    // The callback holds `last` and `shown` by reference, so a run must not keep it beyond its own
    // return.
    ReportRun r = decl_.run(context_.db, choice_, [this, &last, &shown](const QString& s) {
      last = s;
      // Redrawn as the bar is, not per step.
      if (decl_.count_on_accept && shown.elapsed() >= 100) {
        // Restarts the interval, so the button changes at most about ten times a second; steps in
        // between still reach the status below.
        shown.start();
        accept_button()->setText(s);
        // Draws at once instead of waiting for the event loop, which does not get control back
        // until the run returns or something handles events.
        accept_button()->repaint();
      }
      // Each field takes one tab-separated part, and the last takes all that remains: with two
      // fields, "5", tab, "A", tab, "B" puts "5" in the first and "A", tab, "B" in the second. A
      // single field gets the whole status.
      for (size_t i = 0; i < status_fields_.size(); ++i)
        status_fields_[i]->setText(i + 1 < status_fields_.size() ? s.section(QLatin1Char('\t'), int(i), int(i))
                                                                 : s.section(QLatin1Char('\t'), int(i)));
      step(s);
    });
    if (r.code != 0) {
      clear_pages();
      // Empties the builder so that `workbook` cannot hand out the previous run's sheet after a
      // failure.
      sheet_ = {};
      const QString text = db::code_shown(r.code);
      set_status(text);
      ui::message(text);
      return;
    }
    // The bar's redraws skip steps; the status ends on the run's last.
    set_status(decl_.done_status.isEmpty() ? last : decl_.done_status);
    if (count_) count_->setText(QString::number(r.count));
    if (r.count == 0 && !decl_.nothing_found.isEmpty()) ui::message(decl_.nothing_found);
    // Replaces the earlier builder even when this run gives none; `workbook` then falls back to
    // the sheet before a run, if declared.
    sheet_ = std::move(r.workbook);
    if (!r.accept_text.isEmpty()) accept_button()->setText(r.accept_text);
    if (list_) show_list(r.list_rows);
    // B and E have their output panel hidden, so pages returned by their runs are not shown.
    if (decl_.variant != ReportDecl::B && decl_.variant != ReportDecl::E) show_pages(std::move(r.pages));
    // B without a sheet button writes its sheet as part of the run. `sheet_` is tested first
    // because calling an empty `std::function` throws.
    if (decl_.variant == ReportDecl::B && sheet_ && !decl_.sheet_button) {
      const sheet::SaveResult saved = sheet::save_and_open(sheet_(), decl_.procedure);
      if (!saved.ok()) ui::message(saved.error);
    }
  }
  // Prefers the last run's sheet, then the one declared for use before a run, and otherwise gives
  // an empty workbook. The sheet is built anew at each call.
  sheet::Workbook workbook() const override {
    if (sheet_) return sheet_();
    return decl_.sheet_before_run ? decl_.sheet_before_run(context_.db) : sheet::Workbook{};
  }
  // A window without the arrow keys leaves them to the control that has the focus.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!decl_.arrow_keys && event->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(event);
      // Calling `QDialog` directly skips the base window's handling for these two keys alone. Up
      // or Down with a modifier such as Shift still goes through it.
      if (k->modifiers() == Qt::NoModifier && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down))
        return QDialog::eventFilter(watched, event);
    }
    return DistributionWindow::eventFilter(watched, event);
  }
  // Overridden here because `accept`, `reject` and closing the dialog all end in `done`;
  // `on_close` therefore runs before the base closes the window.
  void done(int r) override {
    if (decl_.on_close) decl_.on_close();
    DistributionWindow::done(r);
  }
  // Printing ends the screen: the pages go out as it closes.
  void print_pressed() override {
    if (decl_.print) {
      decl_.print(view()->pages(), this);
      return;
    }
    // Marking comes before `accept`, which closes the window through `done`; the pages must be
    // marked by then.
    mark_for_printing();
    if (decl_.print_leaves) accept();
  }

 private:
  frame::ScreenContext& context_;
  const ReportDecl& decl_;
  // The run receives this object itself, not a copy, so a sheet builder that refers to it depends
  // on the window still existing.
  ReportChoices choice_;
  // This pointer and the other control pointers below stay null when the declaration leaves their
  // control out, so code using them tests them first. The widgets belong to their Qt parent.
  QComboBox* main_unit_ = nullptr;
  QComboBox* title_ = nullptr;
  std::vector<QLineEdit*> status_fields_;
  QLineEdit* count_ = nullptr;
  std::function<sheet::Workbook()> sheet_;
  QStandardItemModel* list_ = nullptr;
  QTableView* list_view_ = nullptr;

  // A control's prompt, its buddy, so the prompt names the control it stands before.
  QLabel* prompt_of(QWidget* control, const QString& text) {
    auto* label = new QLabel(text, this);
    label->setBuddy(control);
    return label;
  }
  // The lists name their fields differently: `AD` and `KOD` are used where present, otherwise
  // `MANA` and `ANA_H`. Code 0 means no unit and gives an empty name without a lookup.
  static QString unit_name(const frame::CodeList& units, int code) {
    const QString field = units.field_index(QStringLiteral("AD")) >= 0 ? QStringLiteral("AD") : QStringLiteral("MANA");
    const QString key = units.field_index(QStringLiteral("KOD")) >= 0 ? QStringLiteral("KOD") : QStringLiteral("ANA_H");
    return code == 0 ? QString() : units.text_of(code, field, key);
  }
  // Refilled whole, the last row chosen as the run left it.
  void show_list(const std::vector<QStringList>& rows) {
    // Removes the rows but keeps the column headers, which `clear` would drop as well.
    list_->setRowCount(0);
    for (const QStringList& r : rows) {
      QList<QStandardItem*> items;
      for (const QString& t : r) {
        auto* item = new QStandardItem(t);
        // The number of items made so far is the index of the current column: the third text finds
        // 2. The size test allows fewer colours than columns.
        const size_t column = size_t(items.size());
        if (column < decl_.list_colours.size() && decl_.list_colours[column].isValid())
          item->setForeground(decl_.list_colours[column]);
        items << item;
      }
      // The model takes ownership of the items here and deletes them when the rows are removed.
      list_->appendRow(items);
    }
    // With 5 rows this selects row 4; the test keeps an empty result from asking for row -1.
    if (!rows.empty()) list_view_->selectRow(int(rows.size()) - 1);
  }
};

}  // namespace

// `on_open` runs first because the constructor reads the context's state, such as the lists and
// the chosen main unit. `exec` blocks until the window is left, so the window can live on the
// stack and refer to both arguments.
void open_report(frame::ScreenContext& context, const ReportDecl& decl) {
  if (decl.on_open) decl.on_open(context);
  ReportWindow window(context, decl);
  window.exec();
}

}  // namespace cadre
