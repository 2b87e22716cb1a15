/*
 * Runs a modal dialog that lists staff by unit range and prints check sheets for a range of the
 * listed rows. The vector rows_ is the one source: find_rows fills it through check_rows,
 * sort_rows and remove_row rearrange it, and show_rows copies it whole into the list box after
 * each change. print_sheets hands the same vector to check_sheets, with the two spin boxes as
 * first and last position. Rows must therefore stay numbered 1 up in their shown order, which
 * check_rows, sort_check_rows and renumber see to.
 */
#include "cards/labels/check_screen.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include "cards/labels/check_sheet.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/login_state.h"
#include "platform/db/status.h"
#include "platform/report/page_print.h"
#include "platform/ui/list_box.h"
#include "platform/ui/progress.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"

namespace labels {

namespace {

// The list's columns after "SS", with the use labels of the sort buttons above them
// and the sort each asks for (sort_check_rows).
struct SortedColumn {
  const char* header;
  int width;
  const char* button;
  int sort;
};
// The order here is fixed in three places: show_rows emits its values in this order after SS,
// button i stands over header section i + 1, and sort is the number that sort_check_rows switches
// on.
constexpr SortedColumn sorted_columns[] = {
    {"SICIL", 9, "BSIC_NUM", 1},  // room for its button's caption
    {"AD -SOYAD", 25, "BAD_SOY", 2},
    {"UNVAN", 25, "BUNV_ADI", 3},
    {"BİRİM", 30, "BHIZ_ADI", 4},
};

class CheckScreen : public ui::Screen {
 public:
  explicit CheckScreen(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("   KIMLIK KONTROL  ( 139 - kimkont )"), context.parent), context_(context) {
    // The pointer can be null; the two unit filters then get the empty list and code 0 instead of
    // the first and last main unit codes.
    const frame::CodeLists* lists = context.state.code_lists.get();
    static const frame::CodeList none;
    auto* main = new QVBoxLayout(this);

    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(QStringLiteral("BİRİM ADI"), this));
    fak1_ = frame::code_filter(this, QStringLiteral("FAK1"), lists ? lists->HANAKODQUE : none,
                               lists ? lists->main_unit_code_first : 0);
    fak2_ = frame::code_filter(this, QStringLiteral("FAK2"), lists ? lists->HANAKODQUE : none,
                               lists ? lists->main_unit_code_last : 0);
    find->addWidget(fak1_, 1);
    find->addWidget(fak2_, 1);
    units_ = new QCheckBox(QStringLiteral("Birimleri Dikkate Al"), this);
    units_->setObjectName(QStringLiteral("BIRIM"));
    units_->setChecked(true);
    find->addWidget(units_);
    QPushButton* bul = make_button(QStringLiteral("BBUL"), QStringLiteral("BUL"));
    connect(bul, &QPushButton::clicked, this, [this] { find_rows(); });
    find->addWidget(bul);
    main->addLayout(find);

    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("EKSIKLISTE"));
    std::vector<ui::ListColumn> columns{ui::unsorted(ui::column(QStringLiteral("SS"), 4, Qt::AlignRight))};
    // The columns are made unsorted because ordering goes through sort_rows, which reorders rows_
    // itself. That keeps a row's place on screen equal to the position that printing uses. Sort 1,
    // the registry number, is the one right-aligned column with a number picture.
    for (const SortedColumn& c : sorted_columns)
      columns.push_back(ui::unsorted(ui::column(QString::fromUtf8(c.header), c.width,
                                                c.sort == 1 ? Qt::AlignRight : Qt::AlignLeft,
                                                c.sort == 1 ? QStringLiteral("n05") : QString())));
    // The columns must be set before the sort buttons are built below, since their widths are
    // taken from the header's sections.
    list_->list()->set_columns(std::move(columns));
    connect(list_, &ui::ListBox::row_menu, this, [this](int row, const QPoint& at) {
      if (row < 0) return;
      QMenu menu(this);
      QAction* remove = menu.addAction(QStringLiteral("Satır Sil"));
      connect(remove, &QAction::triggered, this, [this] { remove_row(list_->current_row()); });
      menu.exec(at);
    });

    // The sort buttons stand over their columns and keep their widths.
    auto* sorts = new QHBoxLayout;
    sorts->setSpacing(0);
    auto* before = new QWidget(this);
    // The spacer covers the SS column, which has no button, plus the list's frame, so that the
    // first button starts where section 1 does.
    before->setFixedWidth(list_->header()->sectionSize(0) + list_->frameWidth());
    sorts->addWidget(before);
    for (int i = 0; i < int(std::size(sorted_columns)); ++i) {
      const SortedColumn& c = sorted_columns[i];
      QPushButton* b = make_button(QLatin1String(c.button), QString::fromUtf8(c.header));
      b->setFixedWidth(list_->header()->sectionSize(i + 1));
      connect(b, &QPushButton::clicked, this, [this, by = c.sort] { sort_rows(by); });
      sorts->addWidget(b);
      sort_buttons_.push_back(b);
    }
    sorts->addStretch(1);
    // Section 0 resizes the spacer and section k resizes button k - 1, so dragging section 2
    // changes the second button. The bound check leaves out sections that have no button.
    connect(list_->header(), &QHeaderView::sectionResized, this, [this, before](int section, int, int size) {
      if (section == 0) before->setFixedWidth(size + list_->frameWidth());
      else if (section <= int(sort_buttons_.size())) sort_buttons_[size_t(section - 1)]->setFixedWidth(size);
    });
    main->addLayout(sorts);
    main->addWidget(list_, 1);

    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel(QStringLiteral("Kişi Sayısı ...."), this));
    st1_ = row_number(QStringLiteral("ST1"));
    st2_ = row_number(QStringLiteral("ST2"));
    foot->addWidget(st1_);
    foot->addWidget(st2_);
    QPushButton* print = make_button(QStringLiteral("BYAZ"), QStringLiteral("Yaz"));
    connect(print, &QPushButton::clicked, this, [this] { print_sheets(); });
    foot->addWidget(print);
    kisi_ = new QLineEdit(QStringLiteral("0"), this);
    kisi_->setObjectName(QStringLiteral("KISI"));
    kisi_->setReadOnly(true);
    kisi_->setToolTip(QStringLiteral("Listelenen kişi sayısı"));
    kisi_->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    foot->addWidget(kisi_);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("PROGRESS"));
    foot->addWidget(bar_, 1);
    QPushButton* close = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    foot->addWidget(close);
    main->addLayout(foot);
    resize(880, 600);
  }

 private:
  // The lower bound is 0, not 1, because find_rows sets the end of the range to 0 to mean that
  // nothing is to be printed.
  QSpinBox* row_number(const QString& name) {
    auto* s = new QSpinBox(this);
    s->setObjectName(name);
    s->setRange(0, 99999);
    s->setValue(0);
    return s;
  }

  // Replaces the list's whole content from rows_, then selects a row by its index from 0. The
  // index is clamped: after the last of ten rows is removed, the asked index 9 becomes 8. With no
  // rows the selection is skipped, as the clamp would have an upper bound of -1.
  void show_rows(int select) {
    std::vector<QVariantList> values;
    values.reserve(rows_.size());
    for (const CheckRow& r : rows_) values.push_back({r.SS, r.SIC_NUM, r.AD_SOY, r.UNV_ADI, r.HIZ_ADI});
    list_->list()->set_rows(std::move(values));
    if (!rows_.empty()) list_->select_row(std::clamp(select, 0, int(rows_.size()) - 1));
  }

  // Empties the list and sets the range to 1..0 before reading, so a search that finds no one
  // leaves a range that prints nothing. Afterwards the range covers all rows found and the last
  // one is selected. On a failed read the rows fetched before the failure are still shown, and the
  // message comes after them.
  void find_rows() {
    st1_->setValue(1);
    st2_->setValue(0);
    rows_.clear();
    list_->list()->clear();
    kisi_->setText(QStringLiteral("0"));
    int code = 0;
    rows_ = check_rows(context_.db, context_.state.code_lists.get(), units_->isChecked(),
                       fak1_->currentData().toInt(), fak2_->currentData().toInt(), &code);
    ui::RowProgress progress(bar_, 45, ui::WrapForm::add_then_wrap);
    for (size_t i = 0; i < rows_.size(); ++i) progress.step();
    progress.finish();
    show_rows(int(rows_.size()) - 1);
    kisi_->setText(QString::number(rows_.size()));
    st2_->setValue(int(rows_.size()));
    if (code != db::status::ok) ui::message(db::code_shown(code));
  }

  // Sorting and removing change the list alone: the print range stays as it was.
  void sort_rows(int by) {
    sort_check_rows(rows_, by);
    show_rows(0);
  }

  // The index counts from 0 and matches rows_. Renumbering closes the gap: with index 2 removed,
  // the row numbered 4 becomes 3 and, being passed on as the same index, takes the selection.
  void remove_row(int row) {
    if (row < 0 || row >= int(rows_.size())) return;
    rows_.erase(rows_.begin() + row);
    renumber(rows_);
    show_rows(row);
  }

  // The range means positions in the list as it now stands, so the same two numbers choose other
  // people after a sort. An error is shown and nothing is printed, because check_sheets returns no
  // pages on a failure.
  void print_sheets() {
    int code = 0;
    const report::Pages pages =
        check_sheets(context_.db, context_.state.code_lists.get(), rows_, st1_->value(), st2_->value(), &code);
    if (code != db::status::ok) {
      ui::message(db::code_shown(code));
      return;
    }
    // No sheet in the range: nothing goes to the printer.
    if (pages.count() == 0) return;
    report::print_or_report(pages);
  }

  // Held by reference for the database and the code lists, so the context must outlive the dialog.
  frame::ScreenContext& context_;
  QComboBox *fak1_ = nullptr, *fak2_ = nullptr;
  QCheckBox* units_ = nullptr;
  ui::ListBox* list_ = nullptr;
  std::vector<QPushButton*> sort_buttons_;
  QSpinBox *st1_ = nullptr, *st2_ = nullptr;
  QLineEdit* kisi_ = nullptr;
  QProgressBar* bar_ = nullptr;
  std::vector<CheckRow> rows_;
};

}  // namespace

// The dialog lives on the stack and exec blocks until it is closed, so the context reference it
// holds stays valid for its whole life.
void open_kimkont(frame::ScreenContext& context) {
  CheckScreen s(context);
  s.exec();
}

}  // namespace labels
