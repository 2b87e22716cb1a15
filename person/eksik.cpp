#include "person/eksik.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>

#include "frame/code_lists.h"
#include "platform/report/preview.h"
#include "platform/ui/list_box.h"
#include "platform/ui/screen.h"

namespace person {

namespace {

class EksikScreen : public ui::Screen {
 public:
  explicit EksikScreen(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("PERSONELİN EKSİK KAYITLARI ( 225 - eksik )"), context.parent),
        context_(context),
        names_(context.db, context.state.code_lists.get()) {
    auto* layout = new QVBoxLayout(this);
    auto* units = new QHBoxLayout;
    fak1_ = unit_drop(QStringLiteral("FAK1"));
    fak2_ = unit_drop(QStringLiteral("FAK2"));
    if (const frame::CodeLists* l = context.state.code_lists.get()) {
      choose(fak1_, l->main_unit_code_first);
      choose(fak2_, l->main_unit_code_last);
    }
    units->addWidget(new QLabel(QStringLiteral("Birimler"), this));
    units->addWidget(fak1_);
    units->addWidget(fak2_);
    birim_ = new QCheckBox(QStringLiteral("Birimleri Dikkate Al"), this);
    birim_->setObjectName(QStringLiteral("BIRIM"));
    birim_->setChecked(true);
    units->addWidget(birim_);
    units->addStretch(1);
    layout->addLayout(units);

    auto* counters = new QHBoxLayout;
    kisi_ = counter(counters, QStringLiteral("Eksik kayıt ... :"), QStringLiteral("KISI"));
    abo_ = counter(counters, QStringLiteral("Kişi Sayısı ..... :"), QStringLiteral("ABO"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("PROGRESS"));
    progress_->setRange(0, 45);
    progress_->setTextVisible(false);
    counters->addWidget(progress_, 1);
    layout->addLayout(counters);

    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("LST"));
    using ui::column;
    list_->list()->set_columns({column("SS", 4, Qt::AlignRight, QStringLiteral("n4b")),
                                column("SICIL", 7, Qt::AlignRight, QStringLiteral("n7b")), column("AD -SOYAD", 24),
                                column("UNVAN", 20), column("BİRİM", 20), column("PNK", 3, Qt::AlignCenter),
                                column("EGITIM", 3, Qt::AlignCenter), column("ALBUM", 3, Qt::AlignCenter),
                                column("TERK", 3, Qt::AlignCenter), column("SİCİL", 3, Qt::AlignCenter)});
    layout->addWidget(list_, 1);
    connect(list_, &ui::ListBox::row_menu, this, [this](int, const QPoint& at) { row_menu(at); });

    auto* range = new QHBoxLayout;
    dd_ = new QCheckBox(QStringLiteral("Satırlar arasını dök"), this);
    dd_->setObjectName(QStringLiteral("DD"));
    range->addWidget(dd_);
    st1_ = row_entry(QStringLiteral("ST1"));
    st2_ = row_entry(QStringLiteral("ST2"));
    range->addWidget(st1_);
    range->addWidget(new QLabel(QStringLiteral("-"), this));
    range->addWidget(st2_);
    range->addStretch(1);
    auto* find = make_button(QStringLiteral("BBUL"), QString());
    find->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    find->setToolTip(QStringLiteral("Eksik kayıtları bul"));
    auto* print = make_button(QStringLiteral("BYAZ"), QStringLiteral("Yazdır"));
    auto* sheet = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    for (QPushButton* b : {find, print, sheet, quit}) range->addWidget(b);
    layout->addLayout(range);
    connect(find, &QPushButton::clicked, this, [this] { search(); });
    connect(print, &QPushButton::clicked, this, [this] { print_list(); });
    connect(sheet, &QPushButton::clicked, this, [this] { export_sheet(); });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    resize(980, 600);
  }

  // The rows in the order the list shows them.
  std::vector<EksikRow> shown() const {
    std::vector<EksikRow> out;
    out.reserve(rows_.size());
    for (int i = 0; i < list_->list()->size(); ++i) out.push_back(rows_[size_t(list_->list()->row_id(i))]);
    return out;
  }

 private:
  QComboBox* unit_drop(const QString& name) {
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    c->addItem(QString(), 0);
    if (const frame::CodeLists* l = context_.state.code_lists.get()) {
      const frame::CodeList& q = l->HANAKODQUE;
      for (int i = 0; i < q.size(); ++i) {
        const int k = int(q.number(i, QStringLiteral("KOD")));
        c->addItem(QStringLiteral("%1 %2").arg(k, 3).arg(q.text(i, QStringLiteral("MANA"))), k);
      }
    }
    return c;
  }
  // The login's bounds need not be units of the list (the first is always 1): such a code gets an entry of its own.
  static void choose(QComboBox* c, int code) {
    int i = c->findData(code);
    if (i < 0) {
      i = 1;
      while (i < c->count() && c->itemData(i).toInt() < code) ++i;
      c->insertItem(i, QStringLiteral("%1").arg(code, 3), code);
    }
    c->setCurrentIndex(i);
  }
  QLabel* counter(QHBoxLayout* row, const QString& prompt, const QString& name) {
    row->addWidget(new QLabel(prompt, this));
    auto* l = new QLabel(QStringLiteral("0"), this);
    l->setObjectName(name);
    l->setMinimumWidth(50);
    row->addWidget(l);
    return l;
  }
  QLineEdit* row_entry(const QString& name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaximumWidth(60);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), e));
    return e;
  }

  void search() {
    // A search clears the print range.
    dd_->setChecked(false);
    st1_->clear();
    st2_->clear();
    EksikChoice choice{fak1_->currentData().toInt(), fak2_->currentData().toInt(), birim_->isChecked()};
    EksikCounts n;
    rows_ = eksik_rows(context_.db, names_, choice, PhotoFolder::read(), &n);
    show_rows();
    // The counters stand at the last section's figures, as they do at the end of a run.
    kisi_->setText(QString::number(n.listed2));
    abo_->setText(QString::number(n.examined2));
    progress_->setValue((n.examined1 + n.examined2) % 46);
  }
  void show_rows() {
    std::vector<QVariantList> values;
    values.reserve(rows_.size());
    for (const EksikRow& r : rows_)
      values.push_back({r.ss, r.sic_num, r.ad_soy, r.unv_adi, r.hiz_adi, r.pnk, r.egitim, r.album, r.terk, r.sicil});
    list_->list()->set_rows(std::move(values));
    if (!rows_.empty()) list_->select_row(list_->list()->size() - 1);
  }
  void row_menu(const QPoint& at) {
    QMenu menu(this);
    QAction* del = menu.addAction(QStringLiteral("Satır Sil"));
    del->setEnabled(list_->current_row() >= 0);
    connect(del, &QAction::triggered, this, [this] { delete_row(); });
    menu.exec(at);
  }
  void delete_row() {
    const int at = list_->current_row();
    if (at < 0) return;
    rows_ = shown();
    remove_and_renumber(rows_, at);
    show_rows();
    if (!rows_.empty()) list_->select_row(std::min(at, int(rows_.size()) - 1));
  }
  void print_list() {
    const std::vector<EksikRow> rows = shown();
    const std::vector<int> which =
        eksik_print_rows(int(rows.size()), dd_->isChecked(), st1_->text().toInt(), st2_->text().toInt());
    report::gorme(eksik_print(rows, which), this);
  }
  void export_sheet() { save_list_sheet(eksik_sheet(shown(), QDate::currentDate()), QStringLiteral("eksik")); }

  frame::ScreenContext& context_;
  DisplayNames names_;
  std::vector<EksikRow> rows_;  // by list row id
  QComboBox *fak1_ = nullptr, *fak2_ = nullptr;
  QCheckBox *birim_ = nullptr, *dd_ = nullptr;
  QLabel *kisi_ = nullptr, *abo_ = nullptr;
  QProgressBar* progress_ = nullptr;
  ui::ListBox* list_ = nullptr;
  QLineEdit *st1_ = nullptr, *st2_ = nullptr;
};

}  // namespace

void eksik(frame::ScreenContext& context, qint64) {
  EksikScreen s(context);
  s.exec();
}

}  // namespace person
