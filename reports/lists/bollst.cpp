/*
 * Shows the staff of a unit as pages of ten photos. Opening the window reads the unit trees into
 * two tabs; a double click on a unit reads its staff in one go into persons_. The page functions
 * then work out from the number of persons alone which rows are shown, and show_page() puts them
 * on the fixed places. Turning a page therefore reads no staff list again, and a change of the
 * cadre or duty options takes effect with the next double click on a unit.
 */
#include "reports/lists/bollst.h"

#include <QContextMenuEvent>
#include <algorithm>
#include <memory>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include "frame/lookups.h"
#include "frame/popup_menu.h"
#include "frame/screen_registry.h"
#include "person/stored_text.h"
#include "platform/db/status.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"

namespace lists {

namespace {

using person::clip;

// The read loops end on the first status that is not ok. Running out of rows is the normal end and
// becomes ok; any other status passes through as the failure it is.
int end_code(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

}  // namespace

// A unit may belong to both trees, so one read fetches the two flags and board_trees() sorts the
// rows out. The order matters too: a 0 sorts ahead of positive codes, which puts a unit above the
// units indented under it. Nothing is bound, as the statement takes no input.
BoundStatement board_trees_statement(db::Database& db) {
  return {QStringLiteral("SELECT ANA_H, ALT_H, ABD_H, HIZ_ADI, IDR, AKD FROM %1 WHERE (IDR = 1 OR AKD = 1) AND AKT <> 0 "
                         "ORDER BY ANA_HX, ALT_H, ABD_H")
              .arg(db.table_ref(schema::Fhiz::def())),
          {}};
}

BoardTrees board_trees(db::Database& db) {
  BoardTrees out;
  const BoundStatement s = board_trees_statement(db);
  db::Cursor c = db.stream(s.sql, s.binds);
  int st;
  while ((st = c.next()) == db::status::ok) {
    // The colour starts invalid and stays so for the third level, which leaves the list its own
    // colour.
    BoardUnit u{c.int_at(0), c.int_at(1), c.int_at(2), {}, {}};
    const QString name = clip(c.value(3));
    // The zeros tell the level: 5/0/0 is a main unit in red, 5/2/0 a sub-unit in blue with three
    // spaces, 5/2/7 a unit below it with six. A row such as 5/0/7 also falls to the last branch.
    if (u.alt == 0 && u.abd == 0) {
      u.name = name;
      u.colour = Qt::red;
    } else if (u.abd == 0) {
      u.name = QStringLiteral("   ") + name;
      u.colour = Qt::blue;
    } else {
      u.name = QStringLiteral("      ") + name;
    }
    // Cut after the indent, so the spaces count: a third-level name keeps 34 of its own
    // characters.
    u.name = u.name.left(40);
    // Copied for the first tree and moved for the second. The other way round, a unit of both
    // trees would reach the second one emptied.
    if (c.int_at(4) == 1) out.administrative.push_back(u);
    if (c.int_at(5) == 1) out.academic.push_back(std::move(u));
  }
  out.code = end_code(st);
  return out;
}

// The choices pick column names out of fixed texts, while the codes and limits are bound. The
// limits are exclusive: the academic search finds titles 101 to 109, the other 201 to 299. The
// left join keeps a person without a Pnk row, whose joined number then reads as null.
BoundStatement board_statement(db::Database& db, const BoardChoice& c) {
  const QString unit = c.place == Place::duty ? QStringLiteral("p.GOR_ANA = :a AND p.GOR_ALT = :b AND p.GOR_ABD = :c")
                                              : QStringLiteral("p.KAD_ANA = :a AND p.KAD_ALT = :b AND p.KAD_ABD = :c");
  const QString title = c.duty_title ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  return {QStringLiteral("SELECT p.SIC_NUM, p.KAD_UNV, n.SIC_NUM, n.PER_ADI, n.SOY_ADI FROM %1 p "
                         "LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE %3 AND %4 > :lo AND %4 < :hi "
                         "ORDER BY p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, %4, p.KAD_DER, p.SIC_NUM")
              .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), unit, title),
          {{QStringLiteral(":a"), c.ana},
           {QStringLiteral(":b"), c.alt},
           {QStringLiteral(":c"), c.abd},
           {QStringLiteral(":lo"), c.academic ? 100 : 200},
           {QStringLiteral(":hi"), c.academic ? 110 : 300}}};
}

// Returns the rows read up to the end or up to a failure; the caller tells the two apart by code,
// which may be null when it does not care. Missing data does not drop a person, it shows as
// dashes.
std::vector<BoardPerson> board_persons(db::Database& db, const frame::CodeLists* lists, const BoardChoice& choice,
                                       int* code) {
  std::vector<BoardPerson> out;
  const BoundStatement s = board_statement(db, choice);
  db::Cursor c = db.stream(s.sql, s.binds);
  int st;
  while ((st = c.next()) == db::status::ok) {
    BoardPerson p;
    p.SIC_NUM = c.int_at(0);
    // The title shown is the cadre title, also when the search ran on the duty title. Dashes stand
    // for a code not in the lists, or for no lists at all.
    const schema::Funv* t = lists ? lists->title_row(int(c.int_at(1))) : nullptr;
    p.UNVAN = t ? clip(t->UNV_ADI).left(35) : QStringLiteral("---");
    // Column 2 is the number from the joined table; null there means that no name row was found.
    const QString name = c.is_null(2) ? QStringLiteral("---") : frame::person_full_name(clip(c.value(3)), clip(c.value(4)));
    // The cut covers the number as well: with a five-digit number and the dash, 37 characters are
    // left for the name.
    p.ADSOY = (QString::number(p.SIC_NUM) + QStringLiteral(" - ") + name).left(45);
    out.push_back(std::move(p));
  }
  if (code) *code = end_code(st);
  return out;
}

// With 23 persons this gives rows 1 to 10 and a next page; with exactly 10 the same rows and no
// next page. With none, first stays 0, which show_page() takes as an empty board.
BoardPage first_board_page(int persons) {
  BoardPage p;
  if (persons <= 0) return p;
  p.first = 1;
  p.last = std::min(board_places, persons);
  p.next = persons > board_places;
  return p;
}

// With 23 persons, page 1 to 10 leads to 11 to 20, where 13 were left and so a next page remains,
// and then to 21 to 23 without one. On the last page it returns the page unchanged.
BoardPage next_board_page(const BoardPage& p, int persons) {
  if (!p.next) return p;
  BoardPage n;
  n.first = p.last + 1;
  n.next = persons - p.last > board_places;
  n.last = n.next ? n.first + board_places - 1 : persons;
  n.previous = true;
  return n;
}

// From 21 to 23 it goes back to 11 to 20 and from there to 1 to 10, where previous turns false
// because 1 is below 11. The first page is returned unchanged.
BoardPage previous_board_page(const BoardPage& p, int persons) {
  if (!p.previous) return p;
  BoardPage n;
  n.first = std::max(1, p.first - board_places);
  n.last = std::min(persons, n.first + board_places - 1);
  n.next = persons > n.last;
  n.previous = n.first >= board_places + 1;
  return n;
}

namespace {

// A place of the board: its photo reacts to a double click and a right click
// while it shows a person.
class BoardPlace final : public ui::PhotoControl {
 public:
  BoardPlace(QWidget* parent, std::function<void(qint64)> open, std::function<void(qint64, const QPoint&)> menu)
      : ui::PhotoControl(parent), open_(std::move(open)), menu_(std::move(menu)) {}
  // 0 marks an empty place, and both mouse events are then ignored. The placeholder photo is shown
  // with 0 here, so its file number is never opened as a person.
  qint64 sic_num = 0;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (sic_num != 0 && e->button() == Qt::LeftButton) open_(sic_num);
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    // The menu is opened in screen coordinates, hence the global position.
    if (sic_num != 0) menu_(sic_num, e->globalPos());
  }

 private:
  std::function<void(qint64)> open_;
  std::function<void(qint64, const QPoint&)> menu_;
};

// Keeps persons_, page_ and the ten places in step: search() replaces the persons and goes through
// show_page(), the one place that sets page_. The trees are read once, in the constructor.
class Board : public ui::Screen {
 public:
  explicit Board(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("               BÖLÜMLERDE ÇALIŞAN KİŞİLER ( 23 - bollst )"), context.parent),
        context_(context) {
    auto* outer = new QVBoxLayout(this);
    auto* options = new QHBoxLayout;
    QGroupBox* unit = ui::option_group(this, QStringLiteral("BIRIM"), {QStringLiteral(" Kadro Yeri"), QStringLiteral(" Görev Yeri")},
                                       1, [this](int v) { place_ = v == 2 ? Place::duty : Place::cadre; });
    unit->setTitle(QStringLiteral("BİRİM"));
    QGroupBox* title = ui::option_group(this, QStringLiteral("UNVXX"),
                                        {QStringLiteral(" Kadro Ünvanı"), QStringLiteral(" Görev Ünvanı")}, 1,
                                        [this](int v) { duty_title_ = v == 2; });
    title->setTitle(QStringLiteral("ÜNVAN"));
    options->addWidget(unit);
    options->addWidget(title);
    options->addStretch(1);
    outer->addLayout(options);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SHEET1"));
    // Read once for both tabs, so that they show the same state of the units.
    const BoardTrees trees = board_trees(context.db);
    add_tree_tab(QStringLiteral("İDARİ"), QStringLiteral("IDALIST"), QStringLiteral("KISI1"), trees.administrative, false);
    add_tree_tab(QStringLiteral(" AKADEMİK"), QStringLiteral("AKDLIST"), QStringLiteral("KISI2"), trees.academic, true);

    auto* page = new QWidget(tabs_);
    auto* board = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    // Five places to a row: i = 7 lands in row 1, column 2, and is named RES8, since the names
    // count from 1.
    for (int i = 0; i < board_places; ++i) {
      auto* cell = new QVBoxLayout;
      auto* photo = new BoardPlace(
          page, [this](qint64 n) { open_person(QStringLiteral("kimgos"), n); },
          [this](qint64 n, const QPoint& at) { person_menu(n, at); });
      photo->setObjectName(QStringLiteral("RES%1").arg(i + 1));
      photo->setFixedSize(96, 120);
      auto* title_line = new QLabel(page);
      title_line->setObjectName(QStringLiteral("UNVAN_%1").arg(i + 1));
      auto* name_line = new QLabel(page);
      name_line->setObjectName(QStringLiteral("ADSOY_%1").arg(i + 1));
      for (QLabel* l : {title_line, name_line}) {
        l->setFixedWidth(190);
        l->setWordWrap(true);
      }
      cell->addWidget(photo, 0, Qt::AlignHCenter);
      cell->addWidget(title_line);
      cell->addWidget(name_line);
      cell->addStretch(1);
      grid->addLayout(cell, i / 5, i % 5);
      // The order of places_ is the order in which show_page() fills the board.
      places_.push_back({photo, title_line, name_line});
    }
    board->addLayout(grid);
    auto* paging = new QHBoxLayout;
    previous_ = make_button(QStringLiteral("BONCE"), QStringLiteral("Önceki Sayfa"));
    next_ = make_button(QStringLiteral("BSONRA"), QStringLiteral("Sonraki Sayfa"));
    paging->addStretch(1);
    paging->addWidget(previous_);
    paging->addWidget(next_);
    board->addLayout(paging);
    tabs_->addTab(page, QStringLiteral(" PERSONEL"));
    outer->addWidget(tabs_, 1);

    auto* foot = new QHBoxLayout;
    foot->addWidget(new QLabel(QStringLiteral("Bilgi için resim üzerinde iken fare sağ tuşuna basınız..."), this));
    foot->addStretch(1);
    QPushButton* close = make_button(QStringLiteral("BCIKIS1"), QStringLiteral("Çıkış"));
    foot->addWidget(close);
    outer->addLayout(foot);

    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // page_ and the count are read at the click, so the button steps from whatever page is then
    // shown.
    connect(next_, &QPushButton::clicked, this, [this] { show_page(next_board_page(page_, int(persons_.size()))); });
    connect(previous_, &QPushButton::clicked, this,
            [this] { show_page(previous_board_page(page_, int(persons_.size()))); });
    // Needs places_ complete, so it comes after the loop. Until a first search there is nothing to
    // page through.
    clear_board();
    previous_->setEnabled(false);
    next_->setEnabled(false);
    resize(1120, 680);
  }

 private:
  // Plain pointers: the widgets belong to the page that is their Qt parent.
  struct Slot {
    BoardPlace* photo;
    QLabel* title;
    QLabel* name;
  };

  // Builds one unit tab. The academic flag decides which count field is kept and which title range
  // a double click in this tab searches.
  void add_tree_tab(const QString& caption, const QString& list_name, const QString& count_name,
                    const std::vector<BoardUnit>& units, bool academic) {
    auto* page = new QWidget(tabs_);
    auto* layout = new QVBoxLayout(page);
    auto* list = new ui::ListBox(page);
    list->setObjectName(list_name);
    list->list()->set_columns({ui::unsorted(ui::column(QStringLiteral("ANA"), 4, Qt::AlignRight)),
                               ui::unsorted(ui::column(QStringLiteral("ALT"), 4, Qt::AlignRight)),
                               ui::unsorted(ui::column(QStringLiteral("ABD"), 4, Qt::AlignRight)),
                               ui::unsorted(ui::column(QStringLiteral("   HİZMET ADI"), 35))});
    std::vector<QVariantList> rows;
    // Shared, because the colour function stored in the model is still called after this method
    // has returned.
    auto colours = std::make_shared<std::vector<QColor>>();
    for (const BoardUnit& u : units) {
      rows.push_back({u.ana, u.alt, u.abd, u.name});
      colours->push_back(u.colour);
    }
    list->list()->set_rows(std::move(rows));
    ui::ListModel* model = list->list();
    model->foreground = [model, colours](int row, int) {
      // The colours lie in the order of units, so they are fetched by the row's id and not by its
      // place on screen. An id outside the vector gives an invalid colour.
      const int id = model->row_id(row);
      return id >= 0 && id < int(colours->size()) ? (*colours)[size_t(id)] : QColor();
    };
    layout->addWidget(list, 1);
    layout->addWidget(new QLabel(
        QStringLiteral("Çalışan personeli görmek için listedeki satıra fare sol tuşu ile çift tıklayın ..."), page));
    auto* count_row = new QHBoxLayout;
    count_row->addWidget(new QLabel(QStringLiteral("Personel Sayısı ..."), page));
    QLineEdit* count = ui::count_display(page, count_name, 5);
    count_row->addWidget(count);
    count_row->addStretch(1);
    layout->addLayout(count_row);
    tabs_->addTab(page, caption);
    (academic ? academic_count_ : administrative_count_) = count;
    connect(list, &ui::ListBox::row_activated, this, [this, list, academic](int row) {
      if (row < 0) return;
      const QVariantList& u = list->list()->row(row);
      // The values follow the members of BoardChoice in order. Codes come from the row, academic
      // from the tab, and place and title from the options as they stand at the double click.
      search({u.value(0).toLongLong(), u.value(1).toLongLong(), u.value(2).toLongLong(), academic, place_, duty_title_});
    });
  }

  // The old photos go before the read, so no place points to a person of the earlier unit. An
  // empty result leaves the count blank instead of 0, and the other tab's count is blanked because
  // the board no longer shows its search.
  void search(const BoardChoice& c) {
    clear_board();
    persons_ = board_persons(context_.db, context_.state.code_lists.get(), c);
    const int n = int(persons_.size());
    (c.academic ? academic_count_ : administrative_count_)->setText(n == 0 ? QString() : QString::number(n));
    (c.academic ? administrative_count_ : academic_count_)->setText(QString());
    show_page(first_board_page(n));
  }

  // Sets sic_num to 0 together with the placeholder, so that an emptied place stops reacting to
  // clicks.
  void clear_board() {
    for (const Slot& s : places_) {
      s.photo->sic_num = 0;
      s.photo->show_person(board_placeholder);
      s.title->clear();
      s.name->clear();
    }
  }

  // Clears first, as a short page fills only part of the board: rows 21 to 23 take the first three
  // places and the other seven keep the placeholder. A page with first 0 skips the loop and leaves
  // all places empty.
  void show_page(const BoardPage& p) {
    clear_board();
    page_ = p;
    previous_->setEnabled(p.previous);
    next_->setEnabled(p.next);
    for (int row = p.first, place = 0; p.first > 0 && row <= p.last && place < board_places; ++row, ++place) {
      // Page rows count from 1, the vector from 0.
      const BoardPerson& person = persons_[size_t(row - 1)];
      const Slot& s = places_[size_t(place)];
      s.photo->sic_num = person.SIC_NUM;
      s.photo->show_person(person.SIC_NUM);
      s.title->setText(person.UNVAN);
      s.name->setText(person.ADSOY);
    }
  }

  // The new context has the board as parent, so the person's screen opens over it.
  void open_person(const QString& procedure, qint64 sic) {
    frame::ScreenContext inner{context_.db, context_.state, this};
    frame::open_screen(procedure, inner, sic);
  }

  void person_menu(qint64 sic, const QPoint& at) {
    frame::PopupHost host;
    // The menu acts on the person whose photo was clicked; the number is captured by value.
    host.selected_sic_num = [sic]() -> std::optional<qint64> { return sic; };
    host.ignored = {QStringLiteral("Kadro defteri"), QStringLiteral("Istifa"), QStringLiteral("Izin")};
    // Lives on the stack and is passed by address, so the menu must be finished with it when this
    // call returns.
    frame::ScreenContext inner{context_.db, context_.state, this};
    frame::show_popup_menu(frame::popup_menu_records_text(), host, context_.state, &inner, at, this);
  }

  frame::ScreenContext& context_;
  QTabWidget* tabs_ = nullptr;
  QLineEdit *administrative_count_ = nullptr, *academic_count_ = nullptr;
  std::vector<Slot> places_;
  QPushButton *previous_ = nullptr, *next_ = nullptr;
  std::vector<BoardPerson> persons_;
  // Starts with first 0 and both buttons off, the same as the page of an empty search.
  BoardPage page_;
  Place place_ = Place::cadre;
  bool duty_title_ = false;
};

}  // namespace

// Runs the board modally and returns when it is closed.
void bollst(frame::ScreenContext& c) {
  Board board(c);
  board.exec();
}

}  // namespace lists
