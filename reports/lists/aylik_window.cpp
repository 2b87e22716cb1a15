// The window of the monthly list: month, year, the three date boxes and the
// ranges above the person list; its own popup, the cadre and identity buttons.
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include "person/person_list_frame.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "promotions/list_fields.h"
#include "reports/headcount/list_screen.h"
#include "reports/lists/aylik.h"

namespace lists {

namespace {

using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;
using ui::unsorted;

// Keeps the built rows beside the generic person list and links the two by an index carried in
// each list row. Held is the first base so that its declaration is constructed before
// PersonListScreen receives it; swapping the bases would hand over an object not yet built.
class AylikWindow : private headcount::Held, public PersonListScreen {
 public:
  explicit AylikWindow(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent), ranges_(this, context.state.code_lists.get()) {
    auto* when = new QHBoxLayout;
    const QDate today = QDate::currentDate();
    when->addWidget(new QLabel(QStringLiteral("Ay .............. :"), this));
    // The month is held to 1-12 here, which first_day in the list's code relies on to form a valid
    // date.
    ay_ = promotions::spin_field(this, "AY", 1, 12, today.month());
    when->addWidget(ay_);
    when->addWidget(new QLabel(QStringLiteral("Yıl ................. :"), this));
    yil_ = promotions::spin_field(this, "YIL", 1900, 2999, today.year());
    when->addWidget(yil_);
    when->addStretch(1);
    filter_area()->addLayout(when);
    // Each tuple carries the address of a member pointer, so assigning through box fills kadt_,
    // unvt_ and kdert_ themselves. choice() reads them later and needs all three set.
    for (auto [box, name, text] : {std::tuple{&kadt_, "KADT", " Kadro alış tarihi Ay ve Yıl a eşit olanları al"},
                                   std::tuple{&unvt_, "UNVT", " Unvan alış tarihi Ay ve Yıl a eşit olanları al"},
                                   std::tuple{&kdert_, "KDERT", " Kadro derece tarihi Ay ve Yıl a eşit olanları al"}}) {
      *box = new QCheckBox(QString::fromUtf8(text), this);
      (*box)->setObjectName(QLatin1String(name));
      (*box)->setChecked(true);
      filter_area()->addWidget(*box);
    }
    filter_area()->addLayout(headcount::range_grid(this, {{QStringLiteral("Birim ....."), {&ranges_.fak1, &ranges_.fak2}},
                                                          {QStringLiteral("Ünvan ....."), {&ranges_.unv1, &ranges_.unv2}}}));
    ranges_.first_to_last();
    add_button(QStringLiteral("BKADRO"), QStringLiteral("Kadro"), [this] {
      const PersonListRow* r = selected();
      if (!r) return;
      // A leaving date marks the row as a leaver's and opens "qterk"; active staff have none and
      // open "qpr".
      open_person_screen(built_row(*r).AYR_TAR.isValid() ? QStringLiteral("qterk") : QStringLiteral("qpr"));
    });
    add_person_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kimlik"), QStringLiteral("kimgos"));
  }

  std::vector<AylikRow> shown() const { return headcount::shown_of(*this, built_); }

 private:
  // The callbacks receive the base screen and cast it to AylikWindow. That holds because this
  // private declaration is used by this class's constructor alone.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("AYLIK LİSTESİ ( 54 - aylik )");
    d.list_name = QStringLiteral("LST");
    const QString dmy = QStringLiteral("d06");
    // The columns stand in the same order as the values listed in run(); a column added or moved
    // here needs the same change there.
    d.columns = {{column("SICIL", 6, Qt::AlignRight)},
                 {unsorted(column("TC NUM", 11))},
                 {column("ADI - SOYADI", 30)},
                 {column("BIRIMI", 30)},
                 {column("UNVANI", 25)},
                 {column("DER", 3, Qt::AlignRight)},
                 {unsorted(column("KAD-DER-TAR", 10, Qt::AlignLeft, dmy))},
                 {column("KAD-TAR", 10, Qt::AlignLeft, dmy)},
                 {column("UNV-TAR", 10, Qt::AlignLeft, dmy)},
                 {column("AYR-TAR", 10, Qt::AlignLeft, dmy)}};
    // Runs the range check before a search and shows its message. Returning false refuses the
    // search, so aylik_rows is not given a range that bounds() would misread.
    d.may_search = [](PersonListScreen& s) {
      const QString problem = aylik_range_problem(static_cast<AylikWindow&>(s).choice());
      if (!problem.isEmpty()) ui::message(problem);
      return problem.isEmpty();
    };
    d.search = [](PersonListScreen& s, int* code) { return static_cast<AylikWindow&>(s).run(code); };
    d.count_caption = [](const std::vector<PersonListRow>& rows) { return QString::number(rows.size()); };
    d.progress_wrap = 60;
    d.activated = [](PersonListScreen& s, int) { s.open_for_selected(QStringLiteral("kimgos")); };
    d.popup = [](PersonListScreen& s, int, const QPoint& at) { static_cast<AylikWindow&>(s).row_menu(at); };
    d.sheet = [](PersonListScreen& s) {
      return aylik_sheet(static_cast<AylikWindow&>(s).shown(), QDate::currentDate()).build();
    };
    d.sheet_file = QStringLiteral("aylik");
    d.size = QSize(1200, 650);
    return d;
  }

  // Takes a fresh snapshot of the fields at each call, so the check and the search each read what
  // the window holds at that moment.
  AylikChoice choice() const {
    AylikChoice c;
    c.month = ay_->value();
    c.year = yil_->value();
    c.kadt = kadt_->isChecked();
    c.unvt = unvt_->isChecked();
    c.kdert = kdert_->isChecked();
    c.fak1 = ranges_.fak1.value();
    c.fak2 = ranges_.fak2.value();
    c.unv1 = ranges_.unv1.value();
    c.unv2 = ranges_.unv2.value();
    return c;
  }

  // Replaces built_ and returns list rows parallel to it. After a failed read the rows gathered so
  // far are still listed, along with the report of the failure.
  std::vector<PersonListRow> run(int* code) {
    Aylik a = aylik_rows(context().db, context().state.code_lists.get(), choice(), code);
    // Stored before the list rows are made, as those carry positions in this vector.
    built_ = std::move(a.rows);
    if (!a.without_record.empty()) {
      // One box for them all after the fill, not one box per person.
      QStringList lines;
      for (qint64 n : a.without_record)
        lines << QString::number(n) + QStringLiteral("numarali kişi ayrılmış fakat terkte kaydı yok");
      ui::message(lines.join(u'\n'));
    }
    // The code pointer may be null, in which case 0 is reported.
    headcount::report_read_failure(code ? *code : 0);
    std::vector<PersonListRow> rows = headcount::indexed_rows(built_, [](const AylikRow& r) {
      return QVariantList{r.SIC_NUM, r.TC_NUM,  r.ADSOY,   r.BIRIM,   r.UNVAN,
                          r.KAD_DER, r.KAD_DER_TAR, r.KAD_TAR, r.UNV_TAR, r.AYR_TAR};
    });
    // Copies the two main units, which are not among the displayed values, onto the list rows. It
    // depends on rows and built_ having the same length and order.
    for (size_t i = 0; i < rows.size(); ++i) {
      rows[i].gor_ana = built_[i].gor_ana;
      rows[i].kad_ana = built_[i].kad_ana;
    }
    return rows;
  }

  // Finds the full row behind a list row from the index in its last value, so the row's place on
  // the screen does not matter. An index outside built_ gives a shared empty row, whose invalid
  // AYR_TAR makes the cadre button treat it as active staff.
  const AylikRow& built_row(const PersonListRow& r) const {
    static const AylikRow none;
    const qint64 i = r.values.last().toLongLong();
    return i >= 0 && i < qint64(built_.size()) ? built_[size_t(i)] : none;
  }

  // The point must be in global coordinates, as QMenu::exec expects.
  void row_menu(const QPoint& at) {
    QMenu menu(this);
    const bool row = selected() != nullptr;
    QAction* del = menu.addAction(QStringLiteral("Silme"));
    del->setEnabled(row);
    // built_ is left as it is when a row is removed, so the indexes held by the remaining rows
    // still point to the right people.
    connect(del, &QAction::triggered, this, [this] {
      // The find button keeps the count of the rows found.
      const QString count = find_button()->text();
      remove_selected();
      find_button()->setText(count);
    });
    QAction* who = menu.addAction(QStringLiteral("Kimlik"));
    who->setEnabled(row);
    connect(who, &QAction::triggered, this, [this] { open_for_selected(QStringLiteral("kimgos")); });
    // Shown as the window has them; nothing is behind them.
    menu.addAction(QStringLiteral("Döküm"))->setEnabled(false);
    menu.addAction(QStringLiteral("Disket"))->setEnabled(false);
    // Blocks until the menu closes. The menu is a local, and its actions go with it together with
    // their connections.
    menu.exec(at);
  }

  headcount::Ranges ranges_;
  QSpinBox *ay_ = nullptr, *yil_ = nullptr;
  QCheckBox *kadt_ = nullptr, *unvt_ = nullptr, *kdert_ = nullptr;
  // The last search's rows in the order they were built. Reordering or erasing here would break
  // the indexes that built_row reads.
  std::vector<AylikRow> built_;
};

}  // namespace

// The window lives on the stack and exec() holds the call until it closes, so its rows and fields
// last exactly as long as the screen.
void aylik(frame::ScreenContext& context) {
  AylikWindow s(context);
  s.exec();
}

}  // namespace lists
