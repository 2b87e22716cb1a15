/*
 * Shows the staff whose records are incomplete and lets the user drop lines, print a range or
 * export a sheet. A search turns the EksikRow results into the generic rows of the person list,
 * and deleting, printing and exporting turn them back. The screen keeps no second copy: the shown
 * list is the data, so a deleted line is gone from print and sheet until the next search.
 */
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
#include "person/person_list_frame.h"
#include "platform/ui/list_box.h"

namespace person {

namespace {

// The order of these ten values is shared with eksik_row, which reads them back by index, and with
// the columns in declaration(). Moving one means changing all three.
PersonListRow list_row(const EksikRow& r) {
  PersonListRow out;
  out.sic_num = r.sic_num;
  out.values = {r.ss, r.sic_num, r.ad_soy, r.unv_adi, r.hiz_adi, r.pnk, r.egitim, r.album, r.terk, r.sicil};
  return out;
}

// Reverses list_row: pnk comes from place 5, sicil from place 9. A missing place reads as 0 or
// empty text.
EksikRow eksik_row(const PersonListRow& r) {
  EksikRow e;
  auto text = [&](int i) { return r.values.value(i).toString(); };
  e.ss = r.values.value(0).toInt();
  e.sic_num = r.values.value(1).toLongLong();
  e.ad_soy = text(2);
  e.unv_adi = text(3);
  e.hiz_adi = text(4);
  e.pnk = text(5);
  e.egitim = text(6);
  e.album = text(7);
  e.terk = text(8);
  e.sicil = text(9);
  return e;
}

std::vector<EksikRow> eksik_rows_of(const std::vector<PersonListRow>& rows) {
  std::vector<EksikRow> out;
  out.reserve(rows.size());
  for (const auto& r : rows) out.push_back(eksik_row(r));
  return out;
}

// Keeps the declaration alive before the list frame is built on it.
struct EksikDecl {
  PersonListDecl held;
};

// EksikDecl must stay the first base. Bases are built in the order written here, whatever the
// constructor's list says, and PersonListScreen is handed held while it is being built.
class EksikScreen : private EksikDecl, public PersonListScreen {
 public:
  explicit EksikScreen(frame::ScreenContext& context)
      : EksikDecl{declaration()}, PersonListScreen(held, context, context.parent),
        names_(context.db, context.state.code_lists.get()) {
    auto* units = new QHBoxLayout;
    fak1_ = unit_drop(QStringLiteral("FAK1"));
    fak2_ = unit_drop(QStringLiteral("FAK2"));
    // Without code lists both boxes keep just their blank entry, whose code is 0.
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
    filter_area()->addLayout(units);

    auto* counters = new QHBoxLayout;
    kisi_ = counter(counters, QStringLiteral("Eksik kayıt ... :"), QStringLiteral("KISI"));
    abo_ = counter(counters, QStringLiteral("Kişi Sayısı ..... :"), QStringLiteral("ABO"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("PROGRESS"));
    // 46 positions, 0 to 45, which is why run_search takes the total modulo 46.
    progress_->setRange(0, 45);
    progress_->setTextVisible(false);
    counters->addWidget(progress_, 1);
    filter_area()->addLayout(counters);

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
    filter_area()->addLayout(range);

    add_button(QStringLiteral("BYAZ"), QStringLiteral("Yazdır"), [this] { print_list(); });
    find_button()->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    find_button()->setToolTip(QStringLiteral("Eksik kayıtları bul"));
  }

 private:
  // Static, as it runs before the screen exists; the functions in it therefore get the screen as
  // an argument.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("PERSONELİN EKSİK KAYITLARI ( 225 - eksik )");
    d.list_name = QStringLiteral("LST");
    using ui::column;
    d.columns = {{column("SS", 4, Qt::AlignRight, QStringLiteral("n4b"))},
                 {column("SICIL", 7, Qt::AlignRight, QStringLiteral("n7b"))},
                 {column("AD -SOYAD", 24)},
                 {column("UNVAN", 20)},
                 {column("BİRİM", 20)},
                 {column("PNK", 5, Qt::AlignCenter)},
                 {column("EGITIM", 7, Qt::AlignCenter)},
                 {column("ALBUM", 6, Qt::AlignCenter)},
                 {column("TERK", 5, Qt::AlignCenter)},
                 {column("SİCİL", 5, Qt::AlignCenter)}};
    // The downcast holds because this declaration is given to EksikScreen alone.
    d.search = [](PersonListScreen& s, int*) { return static_cast<EksikScreen&>(s).run_search(); };
    d.popup = [](PersonListScreen& s, int, const QPoint& at) { static_cast<EksikScreen&>(s).row_menu(at); };
    d.sheet = [](PersonListScreen& s) {
      return eksik_sheet(eksik_rows_of(s.shown_rows()), QDate::currentDate()).build();
    };
    d.find_text = QString();
    d.count_caption = [](const std::vector<PersonListRow>&) { return QString(); };  // the counters tell the figures
    d.photo = false;
    d.sheet_file = QStringLiteral("eksik");
    d.size = QSize(980, 600);
    return d;
  }
  // The code travels as item data, which run_search reads; the text is for display, with the code
  // padded to three places, so 7 shows with two spaces before it.
  QComboBox* unit_drop(const QString& name) {
    auto* c = new QComboBox(this);
    c->setObjectName(name);
    c->addItem(QString(), 0);
    if (const frame::CodeLists* l = context().state.code_lists.get()) {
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
    // Looks for the code among the item data, not the texts. If it is missing, the loop finds its
    // place in ascending order, starting at 1 to keep the blank entry on top: with 0, 10, 20 and
    // code 15 it stops at index 2, between 10 and 20. A code above them all goes last.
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
    // Accepts up to five digits or nothing, so toInt in print_list gives 0 to 99999, with 0 for an
    // empty box.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), e));
    return e;
  }

  std::vector<PersonListRow> run_search() {
    // A search clears the print range.
    dd_->setChecked(false);
    st1_->clear();
    st2_->clear();
    EksikChoice choice{fak1_->currentData().toInt(), fak2_->currentData().toInt(), birim_->isChecked()};
    EksikCounts n;
    std::vector<PersonListRow> out;
    // The counts in n are filled by this call, so the labels below must be set after it.
    for (const EksikRow& r : eksik_rows(context().db, names_, choice, PhotoFolder::read(), &n)) out.push_back(list_row(r));
    // At the end of a run the counters tell the whole list: the rows of both
    // sections beside the list that shows them, and every person examined.
    kisi_->setText(QString::number(n.listed1 + n.listed2));
    abo_->setText(QString::number(n.examined1 + n.examined2));
    // Shows the remainder, not a share of the work: 100 persons examined give 8, and 92 give 0.
    progress_->setValue((n.examined1 + n.examined2) % 46);
    return out;
  }
  void row_menu(const QPoint& at) {
    QMenu menu(this);
    QAction* del = menu.addAction(QStringLiteral("Satır Sil"));
    // With no current row the entry is greyed out; delete_row tests for it again before touching
    // the list.
    del->setEnabled(list()->current_row() >= 0);
    connect(del, &QAction::triggered, this, [this] { delete_row(); });
    menu.exec(at);
  }
  void delete_row() {
    const int at = list()->current_row();
    if (at < 0) return;
    std::vector<EksikRow> rows = eksik_rows_of(shown_rows());
    // Works on a copy of the shown rows and then sets the whole list again, since the numbers of
    // the later rows change too. Nothing is written to the database here.
    remove_and_renumber(rows, at);
    std::vector<PersonListRow> out;
    out.reserve(rows.size());
    for (const EksikRow& r : rows) out.push_back(list_row(r));
    set_rows(std::move(out));
    // Selects the row that moved up into the gap, or the new last one: deleting index 4 of five
    // rows selects index 3. An emptied list gets no selection.
    if (size() > 0) list()->select_row(std::min(at, size() - 1));
  }
  void print_list() {
    const std::vector<EksikRow> rows = eksik_rows_of(shown_rows());
    // Picks the row positions to print from the list's length, the range box and its two numbers.
    const std::vector<int> which =
        eksik_print_rows(int(rows.size()), dd_->isChecked(), st1_->text().toInt(), st2_->text().toInt());
    report::gorme(eksik_print(rows, which), this);
  }

  // Built after both bases, like the control pointers below, so a search must not start from the
  // base constructor.
  DisplayNames names_;
  QComboBox *fak1_ = nullptr, *fak2_ = nullptr;
  QCheckBox *birim_ = nullptr, *dd_ = nullptr;
  QLabel *kisi_ = nullptr, *abo_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QLineEdit *st1_ = nullptr, *st2_ = nullptr;
};

}  // namespace

// The person number is ignored; the search takes its choice from the unit boxes.
void eksik(frame::ScreenContext& context, qint64) {
  EksikScreen s(context);
  s.exec();
}

}  // namespace person
