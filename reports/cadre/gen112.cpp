/*
 * Builds the filled and empty cadre table together with the staff movements of a date range, and
 * the window that shows them. Two queries give the starters and leavers; the same vectors fill the
 * on-screen lists and the movement layer, so lists and table rest on one reading. gen112_matrix
 * then writes raw counts and movements, adds the totals, and derives the result layer last. The
 * window keeps the matrix after a run, so another layer can be shown or copied without querying
 * again.
 */
#include "reports/cadre/gen112.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <map>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "reports/cadre/cadre_counts.h"
#include "reports/cadre/distribution_window.h"

namespace cadre {

namespace {

const QString title_text = QStringLiteral("AKADEMİK PERSONELİN DOLU - BOŞ DAĞILIMI");

// Running out of rows is how a read loop normally ends, so it is reported as success; any other
// status passes through unchanged.
int end_code(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

// Main-unit names for thousands of rows that name a few main units; the
// level-1 name depends on the main unit alone.
class UnitNames {
 public:
  explicit UnitNames(frame::Lookups& lookups) : lookups_(lookups) {}
  // Looks a unit up once and serves repeats from the map. The returned reference stays valid while
  // further names are added, since std::map does not move its elements.
  const QString& operator()(int ana) {
    auto it = names_.find(ana);
    if (it == names_.end()) it = names_.emplace(ana, lookups_.unit_name_path_simple(ana, 0, 0).main.left(35)).first;
    return it->second;
  }

 private:
  frame::Lookups& lookups_;
  std::map<int, QString> names_;
};

// Takes the column of the joined person's number and expects the first name and surname in the two
// columns after it: 9 means 10 and 11 for starters, 6 means 7 and 8 for leavers. A null number
// means the left join found no person, which gives the dashes.
QString full_name(const db::Cursor& c, int sic_column) {
  if (c.is_null(sic_column)) return QStringLiteral("---");
  return frame::person_full_name(c.text_at(sic_column + 1, 40), c.text_at(sic_column + 2, 40)).left(35);
}

}  // namespace

std::vector<Starter> fill_starters(db::Database& db, frame::Lookups& lookups, const QDate& from, const QDate& to, int* code) {
  // Columns are read by position below, so the select list and the indexes must change together.
  // Either date inside the range is enough, and a record matching on both still comes out once.
  // The filter tests the duty title (GOR_UNV), while the title shown and counted is the cadre
  // title (KAD_UNV).
  const QString sql =
      QStringLiteral(
          "SELECT p.SIC_NUM, p.ESK_KAD_UNV, p.KAD_UNV, p.KAD_ANA, p.UNI_TAR, p.KAD_TAR, "
          "p.BAS_NED, p.SON_ISL, p.NOT1, n.SIC_NUM, n.PER_ADI, n.SOY_ADI FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
          "WHERE p.KAD_ANA > 0 AND p.KAD_ANA < 100 AND p.GOR_UNV > 100 AND p.GOR_UNV < 111 "
          "AND ((p.UNI_TAR >= :from1 AND p.UNI_TAR <= :to1) OR (p.KAD_TAR >= :from2 AND p.KAD_TAR <= :to2)) "
          "ORDER BY p.KAD_ANA, p.SIC_NUM")
          .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
  db::Cursor c = db.query(sql, {{QStringLiteral(":from1"), from}, {QStringLiteral(":to1"), to},
                                {QStringLiteral(":from2"), from}, {QStringLiteral(":to2"), to}});
  UnitNames units(lookups);
  std::vector<Starter> out;
  int st = 0;
  while ((st = c.next()) == db::status::ok) {
    Starter s;
    s.sic_num = c.int_at(0);
    s.title = int(c.int_at(2));
    const int earlier = int(c.int_at(1));
    // The old title is kept only when it differs: 103 then 102 stores 103 and its name, while 102
    // then 102 leaves 0 and an empty name, which the list shows as a blank cell.
    if (earlier != s.title) {
      s.old_title = earlier;
      s.old_title_name = lookups.title_name(earlier).left(35);
    }
    s.title_name = lookups.title_name(s.title).left(35);
    s.name = full_name(c, 9);
    s.ana = int(c.int_at(3));
    s.unit_name = units(s.ana);
    s.entered = c.date_at(4);
    s.cadre_taken = c.date_at(5);
    s.reason = c.text_at(6, 40).left(30);
    s.last_action = c.text_at(7, 100);
    s.note = c.text_at(8, 100);
    out.push_back(std::move(s));
  }
  // Rows read before a failure are still returned, so only the code tells a complete list from a
  // broken-off one. Callers that don't need it pass null.
  if (code) *code = end_code(st);
  return out;
}

std::vector<Leaver> fill_leavers(db::Database& db, frame::Lookups& lookups, const QDate& from, const QDate& to, int* code) {
  // The IS NULL test keeps leavers without a cadre record: the title comparison alone would drop
  // them, because a comparison with null is never true in SQL. There is no lower bound on the
  // title, so codes below 101 are listed as well.
  const QString sql =
      QStringLiteral(
          "SELECT a.SIC_NUM, a.AYR_TAR, a.ACIK, t.SIC_NUM, t.KAD_UNV, t.KAD_ANA, n.SIC_NUM, "
          "n.PER_ADI, n.SOY_ADI FROM %1 a LEFT JOIN %2 t ON t.SIC_NUM = a.SIC_NUM LEFT JOIN %3 n ON n.SIC_NUM = a.SIC_NUM "
          "WHERE a.AYR_TAR >= :from AND a.AYR_TAR <= :to AND (t.SIC_NUM IS NULL OR t.KAD_UNV <= 110) "
          "ORDER BY a.AYR_TAR NULLS FIRST, a.SIC_NUM")
          .arg(db.table_ref(schema::Fayri::def()), db.table_ref(schema::Fterk::def()), db.table_ref(schema::Pnk::def()));
  db::Cursor c = db.query(sql, {{QStringLiteral(":from"), from}, {QStringLiteral(":to"), to}});
  UnitNames units(lookups);
  std::vector<Leaver> out;
  int st = 0;
  while ((st = c.next()) == db::status::ok) {
    Leaver l;
    l.sic_num = c.int_at(0);
    l.name = full_name(c, 6);
    // Without a cadre record the title and main unit stay 0. Such a row appears in the list, but
    // title 0 lies below the first academic title and so adds to no title column.
    if (c.is_null(3)) {
      l.title_name = QStringLiteral("----");
      l.unit_name = QStringLiteral("--------");
    } else {
      l.title = int(c.int_at(4));
      l.title_name = lookups.title_name(l.title).left(35);
      l.ana = int(c.int_at(5));
      l.unit_name = units(l.ana);
      l.left = c.date_at(1);
      l.reason = c.text_at(2, 75).left(30);
    }
    out.push_back(std::move(l));
  }
  // The query orders by leaving date and number; a stable sort keeps that order inside each main
  // unit. Rows without a cadre record have main unit 0 and come first.
  std::stable_sort(out.begin(), out.end(), [](const Leaver& a, const Leaver& b) { return a.ana < b.ana; });
  if (code) *code = end_code(st);
  return out;
}

// Undoes the movements on the raw counts. With 40 filled, 10 empty, 3 leavers and 5 starters the
// result is 38 filled and 12 empty; the pair still sums to 50. It reads the raw and movement
// layers and writes only the result layer, so running it twice gives the same figures.
void compute_result_layer(CountMatrix& m) {
  for (int row = 0; row < m.rows(); ++row) {
    // The inclusive bound takes in the group after the last title, which holds the row totals.
    // They are derived from the totals of the other layers, not summed again, so those must
    // already be there.
    for (int group = 0; group <= m.shape().groups; ++group) {
      const int first = m.column(group, 0), second = m.column(group, 1);
      const qint64 leavers = m.at(row, first, movement_layer), starters = m.at(row, second, movement_layer);
      m.set(row, first, m.at(row, first, raw_layer) + leavers - starters, result_layer);
      m.set(row, second, m.at(row, second, raw_layer) + starters - leavers, result_layer);
    }
  }
}

// Fills all three layers of the matrix, which must therefore have been shaped with three. Rows are
// set first, then cells, then totals, then the result; the result step needs the totals of the
// first two layers.
void gen112_matrix(db::Database& db, const Gen112Choice& choice, const std::vector<Starter>& starters,
                   const std::vector<Leaver>& leavers, CountMatrix& m, const std::function<void(const QString&)>& status) {
  UnitQuery q;
  q.kind = UnitQuery::main_units;
  q.active_only = true;
  // Rows are the active main units only. A movement in a unit that has no row here still stands in
  // the lists but is not counted in the table.
  m.reset(unit_rows(db, q));
  // The values come back in the order asked for: index 0 used, 1 empty, 2 article 35.
  const GroupedCounts book = fkad_sums(db, true, {FkadSum::used, FkadSum::empty, FkadSum::article35});
  // Personal records are counted only when they are the chosen source; otherwise this stays empty
  // and is not looked up.
  const GroupedCounts records = choice.filled_source == 2
                                    ? fpkad_counts(db, choice.place == 1 ? Place::cadre : Place::duty, true, true)
                                    : GroupedCounts{};
  // Movements are counted to the main unit of the cadre, whatever the place chosen.
  GroupedCounts moves;
  // Leavers go into the first value and starters into the second, matching the two columns of each
  // title pair. Two leavers and one starter of title 103 in unit 12 give 2 and 1.
  for (const Leaver& l : leavers) moves.add({l.ana, 0, 0}, l.title, {1, 0, 0});
  for (const Starter& s : starters) moves.add({s.ana, 0, 0}, s.title, {0, 1, 0});
  fill_cells(m, first_academic_title, [&](int row, int group, int code) {
    const GroupedCounts::Values& b = book.find(m.key(row), code);
    // With 40 used and 4 under article 35, the cadre book gives 36 when the box is ticked and 40
    // when it is not. The personal-record source ignores the box. The empty count comes from the
    // book in either case.
    const qint64 filled = choice.filled_source == 2 ? records.find(m.key(row), code)[0]
                                                    : choice.article35 ? b[0] - b[2] : b[0];
    m.set(row, m.column(group, 0), filled, raw_layer);
    m.set(row, m.column(group, 1), b[1], raw_layer);
    const GroupedCounts::Values& mv = moves.find(m.key(row), code);
    m.set(row, m.column(group, 0), mv[0], movement_layer);
    m.set(row, m.column(group, 1), mv[1], movement_layer);
  }, status);
  if (status) status(QStringLiteral("SATIR TOPLAMI"));
  // Must come before compute_result_layer, which reads the totals of the raw and movement layers
  // instead of building its own.
  m.total();
  if (status) status(QStringLiteral("SUTUN TOPLAMI"));
  compute_result_layer(m);
}

report::Pages gen112_pages(const CountMatrix& m, int layer) {
  // Raw and result layers share the filled and empty header; only the movement layer holds leavers
  // and starters and needs its own.
  const QString header = layer == movement_layer ? QStringLiteral("Ayr  Bas") : QStringLiteral("D    B");
  return matrix_pages(m, academic_report(m, title_text, header, layer));
}

sheet::Workbook gen112_workbook(const CountMatrix& m, int layer, const QDate& today) {
  const bool moves = layer == movement_layer;
  return house_sheet(m, academic_sheet(title_text, moves ? QStringLiteral("Ayr") : QStringLiteral("D"),
                                           moves ? QStringLiteral("Baş") : QStringLiteral("B"), layer),
                         today);
}

namespace {

// The thirteen columns must stay in the order of the value list built in compute, because cells
// are matched to columns by position.
std::vector<ui::ListColumn> starter_columns() {
  using ui::column;
  const Qt::Alignment right = Qt::AlignRight;
  std::vector<ui::ListColumn> c = {
      column(QStringLiteral("SİCİL"), 7, right, QStringLiteral("n7b")),
      column(QStringLiteral("ESK"), 4, right, QStringLiteral("n3b")),
      column(QStringLiteral("ESKİ KAD. UNV."), 20),
      column(QStringLiteral("YEN"), 4, right),
      column(QStringLiteral("YENİ KADRO UNVANI"), 20),
      column(QStringLiteral("ADI ve SOYADI"), 24),
      column(QString(), 3, right),
      column(QStringLiteral("BİRİM"), 24),
      column(QStringLiteral("UNİ-TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
      column(QStringLiteral("KAD-AL-TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
      ui::unsorted(column(QStringLiteral("BAŞLAMA NEDENİ"), 20)),
      ui::unsorted(column(QStringLiteral("SON İŞLEM"), 30)),
      ui::unsorted(column(QStringLiteral("NOT1"), 30)),
  };
  // The first ten columns sort by their own value; the three free-text columns at the end were
  // marked unsorted above and are left alone.
  for (int i = 0; i < 10; ++i) c[size_t(i)] = ui::sorted_by(c[size_t(i)], {i});
  return c;
}

// Eight columns in the order of the leaver values in compute. None can be sorted, so the list
// keeps the main-unit and date order that fill_leavers gives it.
std::vector<ui::ListColumn> leaver_columns() {
  using ui::column;
  std::vector<ui::ListColumn> c = {
      column(QStringLiteral("SİCİL"), 7, Qt::AlignRight, QStringLiteral("n7b")),
      column(QString(), 4, Qt::AlignRight, QStringLiteral("n3b")),
      column(QStringLiteral("UNVANI"), 20),
      column(QStringLiteral("ADI ve SOYADI"), 24),
      column(QString(), 3, Qt::AlignRight, QStringLiteral("n3b")),
      column(QStringLiteral("BİRİM"), 24),
      column(QStringLiteral("AYR-TARİH"), 10, Qt::AlignLeft, QStringLiteral("d06")),
      column(QStringLiteral("AYRILMA NEDENİ"), 24),
  };
  for (auto& col : c) col = ui::unsorted(col);
  return c;
}

// An invalid date becomes a null value, so the cell carries no date at all.
QVariant date_value(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// The window around the calculation: choices at the top, one tab for the two lists, one for the
// result pages. Option groups write to choice_ as they are clicked, while dates and the check box
// are read only when compute runs.
class Gen112Screen : public DistributionWindow {
 public:
  explicit Gen112Screen(frame::ScreenContext& context)
      : DistributionWindow(QStringLiteral("   DERECESİZ DOLU - BOŞ, DOLU, BOŞ DAĞILIM ( 96 - gen112 )"), QStringLiteral("gen112"),
                           context.parent),
        context_(context),
        matrix_(academic_shape(3)) {
    const QDate today = QDate::currentDate();
    auto* note = new QLabel(QStringLiteral("Dolu Sayıları Bulmada Personel Kadro Bilgisi Kullanılmaktadır...."), this);
    note->setObjectName(QStringLiteral("STRING3"));
    // The preset range runs from 28 days ago to today; as both ends count, it covers 29 days.
    from_ = ui::date_picker(this, QStringLiteral("TAR1"), today.addDays(-28));
    to_ = ui::date_picker(this, QStringLiteral("TAR2"), today);
    QGroupBox* place = ui::option_group(this, QStringLiteral("OO"), {QStringLiteral(" Kadro Yeri"), QStringLiteral(" Görev Yeri")}, 1,
                                        [this](int n) { choice_.place = n; });
    place->setTitle(QStringLiteral("BİRİM"));
    // Takes effect only while the filled counts come from the cadre book; gen112_matrix does not
    // look at it for the personal-record source.
    article35_ = new QCheckBox(QStringLiteral(" Madde 35 e tabi personeli dolu sayılarından düş"), this);
    article35_->setObjectName(QStringLiteral("MD35"));
    article35_->setChecked(true);
    QGroupBox* source = ui::option_group(
        this, QStringLiteral("BOSS"),
        {QStringLiteral(" Üniversite Kadrolarından bul"), QStringLiteral(" Personel Kadrolarından bul ")}, 1,
        [this](int n) { choice_.filled_source = n; });
    source->setTitle(QStringLiteral(" Boş Kadro Sayıları  Bilgisi"));

    // Tab 1: the starters and the leavers.
    auto* lists_page = new QWidget(this);
    starters_ = new ui::ListBox(lists_page);
    starters_->setObjectName(QStringLiteral("BASLISTE"));
    starters_->list()->set_columns(starter_columns());
    leavers_ = new ui::ListBox(lists_page);
    leavers_->setObjectName(QStringLiteral("AYRLISTE"));
    leavers_->list()->set_columns(leaver_columns());
    starter_count_ = ui::count_display(lists_page, QStringLiteral("KISI1"), 7, QStringLiteral("0"));
    leaver_count_ = ui::count_display(lists_page, QStringLiteral("KISI2"), 7, QStringLiteral("0"));
    photo_ = new ui::PhotoControl(lists_page);
    photo_->setObjectName(QStringLiteral("FOTO"));
    photo_->setFixedSize(90, 110);
    QPushButton* record = make_button(QStringLiteral("BQPR"), QStringLiteral("Kadro Bilgisi"));
    record->setParent(lists_page);
    auto* starter_row = new QHBoxLayout;
    starter_row->addWidget(new QLabel(QStringLiteral("Başlıyanların sayısı  ....."), lists_page));
    starter_row->addWidget(starter_count_);
    starter_row->addStretch(1);
    starter_row->addWidget(record);
    auto* leaver_row = new QHBoxLayout;
    leaver_row->addWidget(new QLabel(QStringLiteral("Ayrılanların sayısı  ........."), lists_page));
    leaver_row->addWidget(leaver_count_);
    leaver_row->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(starters_, 1);
    top->addWidget(photo_, 0, Qt::AlignTop);
    auto* lists_layout = new QVBoxLayout(lists_page);
    lists_layout->addLayout(top, 1);
    lists_layout->addLayout(starter_row);
    lists_layout->addWidget(leavers_, 1);
    lists_layout->addLayout(leaver_row);

    // Tab 2: the printed layer and the pages.
    auto* result_page = new QWidget(this);
    QGroupBox* layer = ui::option_group(
        result_page, QStringLiteral("DOP"),
        {QStringLiteral(" Ham tablo"), QStringLiteral(" Başlıyanlar ve Ayrılanlar"), QStringLiteral(" Sonuç Tablo")}, 1,
        [this](int n) {
          // Options are numbered from 1 and layers from 0, so option 3 shows layer 2. The pages
          // are redrawn from the matrix already held; before the first run there is nothing to
          // show, and only the layer is remembered.
          layer_ = n - 1;
          if (computed_) show_pages(gen112_pages(matrix_, layer_));
        });
    layer->setTitle(QStringLiteral("Döküm Opsiyonu"));
    // The output panel comes from the base window and is moved under the tab page so that it
    // appears with that tab.
    output_panel()->setParent(result_page);
    auto* result_layout = new QHBoxLayout(result_page);
    result_layout->addWidget(layer, 0, Qt::AlignTop);
    result_layout->addWidget(output_panel(), 1);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SHEET1"));
    tabs->addTab(lists_page, QStringLiteral("    BAŞLIYANLAR ve AYRILANLAR    "));
    tabs->addTab(result_page, QStringLiteral("    SONUÇ TABLOLAR     "));

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(QStringLiteral("Tarih aralığı ....."), this));
    range->addWidget(from_);
    range->addWidget(to_);
    range->addStretch(1);
    auto* choices = new QHBoxLayout;
    choices->addWidget(source);
    choices->addWidget(place);
    choices->addWidget(article35_);
    choices->addStretch(1);
    auto* foot = new QHBoxLayout;
    foot->addWidget(status_line(), 1);
    foot->addWidget(progress(), 1);
    foot->addWidget(accept_button());
    foot->addWidget(leave_button());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(range);
    layout->addLayout(choices);
    layout->addWidget(tabs, 1);
    layout->addLayout(foot);

    // Moving to a row and activating it do the same thing, so activating the current row loads its
    // photo again.
    connect(starters_, &ui::ListBox::current_row_changed, this, &Gen112Screen::starter_chosen);
    connect(starters_, &ui::ListBox::row_activated, this, &Gen112Screen::starter_chosen);
    connect(record, &QPushButton::clicked, this, [this] {
      // Zero means that no starter has been picked yet, and the button then does nothing.
      if (chosen_ != 0) frame::open_screen(QStringLiteral("qpr"), context_, chosen_);
    });
  }

 protected:
  // Collects the choices, reads both lists, shows them, and only then fills the matrix from the
  // same vectors. A changed date, source or place has no effect on the table until this runs
  // again.
  void compute() override {
    choice_.from = ui::picked_date(from_);
    choice_.to = ui::picked_date(to_);
    choice_.article35 = article35_->isChecked();
    frame::Lookups lookups(context_.db, context_.state.code_lists.get());
    const std::vector<Starter> starters = fill_starters(context_.db, lookups, choice_.from, choice_.to);
    const std::vector<Leaver> leavers = fill_leavers(context_.db, lookups, choice_.from, choice_.to);
    ui::fill_list(starters_, progress(), starters, [](const Starter& s) {
      return QVariantList{s.sic_num, s.old_title ? QVariant(s.old_title) : QVariant(), s.old_title_name, s.title,
                          s.title_name, s.name, s.ana, s.unit_name, date_value(s.entered), date_value(s.cadre_taken),
                          s.reason, s.last_action, s.note};
    });
    ui::fill_list(leavers_, progress(), leavers, [](const Leaver& l) {
      return QVariantList{l.sic_num, l.title, l.title_name, l.name, l.ana, l.unit_name, date_value(l.left), l.reason};
    });
    starter_count_->setText(QString::number(starters.size()));
    leaver_count_->setText(QString::number(leavers.size()));
    gen112_matrix(context_.db, choice_, starters, leavers, matrix_, [this](const QString& s) { step(s); });
    set_status(QStringLiteral("SUTUN TOPLAMI"));
    // Set once the matrix is filled, so that from here on a click on a layer redraws the pages.
    computed_ = true;
    show_pages(gen112_pages(matrix_, layer_));
  }
  // Uses the layer selected at the moment of copying, which is also the one on the pages, since
  // changing the layer redraws them.
  sheet::Workbook workbook() const override { return gen112_workbook(matrix_, layer_, QDate::currentDate()); }

 private:
  void starter_chosen(int row) {
    // A negative row means no current row; the earlier choice and photo then stay as they are.
    if (row < 0) return;
    // The number is taken from the first cell, so SİCİL must remain the first column of the
    // starter list.
    chosen_ = starters_->list()->row(row).value(0).toLongLong();
    photo_->show_person(chosen_);
  }

  // Held by reference: the context must outlive the window, which holds because gen112 runs it to
  // its end before returning.
  frame::ScreenContext& context_;
  CountMatrix matrix_;
  Gen112Choice choice_;
  int layer_ = raw_layer;
  bool computed_ = false;
  qint64 chosen_ = 0;
  QDateEdit *from_, *to_;
  QCheckBox* article35_;
  ui::ListBox *starters_, *leavers_;
  QLineEdit *starter_count_, *leaver_count_;
  ui::PhotoControl* photo_;
};

}  // namespace

void gen112(frame::ScreenContext& context) {
  Gen112Screen screen(context);
  screen.exec();
}

}  // namespace cadre
