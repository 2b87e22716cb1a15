/*
 * Builds a spreadsheet of filled and empty cadre counts, one block for each title of a chosen
 * range, and offers the dialog that starts it. The dialog gathers its choices into a Dilo2Choice,
 * and dilo2_blocks turns that into one matrix per title. It reads title names, units and counts
 * once each, before the loop over titles, and then works from memory. dilo2_workbook only lays the
 * finished matrices out on one sheet, which is then saved and opened. Progress travels back to the
 * dialog through a callback, which may be empty.
 */
#include "reports/cadre/dilo2.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>

#include "platform/text/text_utils.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "person/person_register.h"
#include "platform/text/pictures.h"
#include "platform/text/turkish.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "reports/cadre/cadre_counts.h"
#include "schema/catalogue.h"

namespace cadre {

namespace {

constexpr int degrees = 14;
constexpr int pooled_main_unit = 99;  // listed by sub-unit, not as one main unit
const QString heading_text = QStringLiteral("UNVANA GÖRE BİRİMDEKİ DOLU - BOŞ DAĞILIMI");

// A pair of figures for each degree. The sheet below has room for fifteen pairs, fourteen degrees
// and the totals, so a change of the degree count must be made there too.
MatrixShape dilo2_shape() { return {.groups = degrees, .group_size = 2, .totals_caption = QStringLiteral("TOPLAM .. : ")}; }

// Both ends of the range are included. A code without a row is simply missing from the map, which
// is how the caller recognises a title to skip.
std::map<int, QString> titles_in_range(db::Database& db, int first, int last) {
  db::Cursor c = db.query(QStringLiteral("SELECT UNV_KOD, UNV_ADI FROM %1 WHERE UNV_KOD >= :first AND UNV_KOD <= :last")
                              .arg(db.table_ref(schema::Funv::def())),
                          {{QStringLiteral(":first"), first}, {QStringLiteral(":last"), last}});
  std::map<int, QString> out;
  while (c.next() == db::status::ok) out.emplace(int(c.int_at(0)), c.text_at(1, 79));
  return out;
}

}  // namespace

std::vector<Dilo2Block> dilo2_blocks(db::Database& db, const Dilo2Choice& choice,
                                     const std::function<void(const QString&, const QString&)>& status) {
  std::vector<Dilo2Block> out;
  // A reversed range, such as 20 to 10, gives no blocks and runs no statement.
  if (choice.first_title > choice.last_title) return out;
  const std::map<int, QString> titles = titles_in_range(db, choice.first_title, choice.last_title);
  UnitQuery q;
  q.kind = UnitQuery::all_units;
  q.uni = choice.campus;
  // Code 0 means that no unit is left out, so the list stays empty.
  if (choice.left_out != 0) q.left_out = {choice.left_out};
  std::vector<MatrixRowHead> units;
  std::map<int, QString> main_names;
  for (MatrixRowHead& u : unit_rows(db, q)) {
    // Names are taken before the filter and before the asterisks are added, so the status line
    // shows the plain name of the main unit.
    if (u.key.alt == 0 && u.key.abd == 0) main_names.emplace(u.key.ana, u.caption);
    const bool pooled = u.key.ana == pooled_main_unit;
    // Main unit 99 keeps its rows without a department, the others only their top row. So 99/3/0
    // stays and 99/3/5 goes, while 12/0/0 stays and 12/3/0 goes. The fold further down must
    // produce exactly these keys, or the counts of a listed unit would not be found.
    if (pooled ? u.key.abd != 0 : (u.key.alt != 0 || u.key.abd != 0)) continue;
    if (pooled) u.caption = QStringLiteral("**") + u.caption;
    units.push_back(std::move(u));
  }
  // Campus and left-out unit are not set on this query. They take effect through the unit list,
  // since only the keys of listed units are looked up in the result.
  FkadQuery book;
  book.grouping = Grouping::sub_unit;
  book.by_degree = true;
  book.first_title = choice.first_title;
  book.last_title = choice.last_title;
  // Every unit but 99 sums its sub-units and departments in.
  book.fold = [](const UnitKey& k) { return k.ana == pooled_main_unit ? UnitKey{k.ana, k.alt, 0} : UnitKey{k.ana, 0, 0}; };
  // The order of the two sums fixes the meaning of the values later on: v[0] is filled and v[1] is
  // empty. With the fold, a count at 12/3/5 is added to 12/0/0 and one at 99/3/5 to 99/3/0.
  const GroupedCounts counts = fkad_sums(db, book, {FkadSum::used, FkadSum::empty});

  for (int title = choice.first_title; title <= choice.last_title; ++title) {
    const auto named = titles.find(title);
    // Reported before the check, so codes without a name also show up as progress. The empty unit
    // text clears the unit of the previous title.
    if (status) status(named == titles.end() ? QStringLiteral("---") : named->second.left(30), QString());
    if (named == titles.end()) continue;
    Dilo2Block block{title, named->second, CountMatrix(dilo2_shape())};
    std::vector<MatrixRowHead> rows;
    for (const MatrixRowHead& u : units) {
      // A unit whose main row was not listed gets an empty name here, because the map's index
      // operator inserts one.
      if (status) status(named->second.left(30), main_names[u.key.ana]);
      // One nonzero figure in any degree is enough for a row. With 0 filled and 2 empty in degree
      // 5 the unit enters at d = 5, and the break keeps it from entering again for a later degree.
      for (int d = 1; d <= degrees; ++d) {
        const GroupedCounts::Values& v = counts.find(u.key, degree_code(title, d));
        if (v[0] != 0 || v[1] != 0) {
          rows.push_back(u);
          break;
        }
      }
    }
    // The matrix gets its rows only now, because their number depends on the scan above. A named
    // title without any counts still yields a block, with no unit rows.
    block.units.reset(rows);
    for (int r = 0; r < block.units.unit_rows(); ++r) {
      for (int d = 1; d <= degrees; ++d) {
        const GroupedCounts::Values& v = counts.find(block.units.key(r), degree_code(title, d));
        // Groups count from 0 and degrees from 1, so degree 5 goes to group 4.
        block.units.set(r, block.units.column(d - 1, 0), v[0]);
        block.units.set(r, block.units.column(d - 1, 1), v[1]);
      }
    }
    // Totals come from the cells, so every count has to be in place first.
    block.units.total();
    out.push_back(std::move(block));
  }
  return out;
}

sheet::Workbook dilo2_workbook(const std::vector<Dilo2Block>& blocks, const QDate& today) {
  sheet::Workbook book;
  book.set_caption(heading_text);
  sheet::Worksheet& ws = book.sheet(1);
  constexpr int last = 31;  // AE
  // A code without a matching alignment leaves the range as it was.
  auto align = [&](const sheet::Range& r, int code) {
    if (auto a = sheet::h_align_from_code(code)) ws.h_align(r, *a);
  };
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.show_gridlines(false);
  ws.page().zoom = 85;
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  ws.column_width("A1", 15);
  ws.column_width("B1:AE1", "2,5");
  // p is the next free row. A block starting at row 1 with three units and a totals row has its
  // headings in rows 1 to 4 and its figures in rows 5 to 8; two blank rows follow and the next
  // block starts at row 11.
  int p = 1;
  for (const Dilo2Block& b : blocks) {
    const int r = p;
    ws.merge(sheet::Range(r, 1, r, last));
    ws.set(r, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
    align(sheet::Range(r, 1), -4108);
    ws.set(r + 1, 1, QStringLiteral("Unvan Adı ..") + text::clip_blanks(b.name));
    ws.set(r + 1, 10, heading_text);
    ws.merge(sheet::Range(r + 1, 29, r + 1, last));
    ws.set(r + 1, 29, text::report_date(today));
    align(sheet::Range(r + 1, 29), -4152);
    ws.set(r + 2, 1, QStringLiteral("DERECELER"));
    ws.borders(sheet::Range(r + 2, 1, r + 2, last));
    ws.borders(sheet::Range(r + 3, 1, r + 3, last));
    // Each pass heads one pair of columns: c = 2 is degree 1 and c = 28 is degree 14. The last
    // pass, c = 30, writes 15 over the totals pair.
    for (int c = 2; c <= 30; c += 2) {
      ws.merge(QStringLiteral("%1%2:%3%2").arg(text::excel_columns(c), QString::number(r + 2), text::excel_columns(c + 1)));
      ws.set(r + 2, c, c / 2);
      ws.set(r + 3, c, QStringLiteral("D"));
      ws.set(r + 3, c + 1, QStringLiteral("B"));
      align(sheet::Range(r + 2, c), -4108);
      align(sheet::Range(r + 3, c, r + 3, c + 1), -4108);
    }
    // Has to follow the loop, as it replaces the 15 written there.
    ws.set(r + 2, 30, QStringLiteral("TOPLAM"));
    p = r + 4;
    const CountMatrix& m = b.units;
    for (int row = 0; row < m.rows(); ++row) {
      ws.set(p, 1, m.caption(row));
      ws.borders(sheet::Range(p, 1, p, last));
      // Matrix column 0 lands in sheet column 2, beside the captions. Zeros are left as blank
      // cells.
      for (int k = 0; k < m.columns(); ++k)
        if (m.at(row, k) != 0) ws.set(p, k + 2, m.at(row, k));
      ++p;
    }
    p += 2;
  }
  // Done once at the end, when p covers the rows of all blocks.
  ws.font_name(sheet::Range(1, 1, std::max(p, 1), last), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, std::max(p, 1), last), 7);
  return book;
}

namespace {

// KABUL leaves the dialog open, so several sheets can be made in a row with changed choices.
class Dilo2Screen : public ui::Screen {
 public:
  explicit Dilo2Screen(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("             ÜNVAN-BİRİM DOLU-BOŞ SAYILARI ( 84 - dilo2 )"), context.parent), context_(context) {
    // Stands in when the code lists are not loaded, which leaves the drop-downs empty. It is
    // static so that it outlives the controls built on it.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    first_ = frame::code_filter(this, QStringLiteral("UNVAD1"), lists ? lists->UNVQ : none);
    last_ = frame::code_filter(this, QStringLiteral("UNVAD2"), lists ? lists->UNVQ : none);
    left_out_ = frame::code_filter(this, QStringLiteral("FAD"), lists ? lists->FAKQ : none);
    QLineEdit* left_out_code = frame::code_entry_beside(left_out_, QStringLiteral("FAH"));
    // Option 1 is preselected, in step with the default campus of Dilo2Choice.
    QGroupBox* campus = ui::option_group(this, QStringLiteral("UNI"), {QStringLiteral(" Velmora Üniv."), QStringLiteral(" Dervin v.s.")}, 1,
                                         [this](int n) { choice_.campus = n; });
    title_shown_ = status_entry(QStringLiteral("SCR_UNV"), 20);
    unit_shown_ = status_entry(QStringLiteral("SCR_HIZ"), 30);
    QPushButton* accept = make_button(QStringLiteral("BEXCEL"), QStringLiteral("KABUL"));
    QPushButton* leave = make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal"));
    accept->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(note(QStringLiteral("STRING5"),
                         QStringLiteral(" *   Unvan ve Üniversite kadro bilgilerinden yararlanarak hesaplama yapılmaktadır  ..")),
                    0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Ünvan"), this), 1, 0);
    grid->addWidget(first_, 1, 1);
    grid->addWidget(last_, 1, 2);
    grid->addWidget(note(QStringLiteral("STRING4Z"), QStringLiteral("Seçilen birimi hariç tut ...")), 2, 0);
    grid->addWidget(left_out_, 2, 1);
    grid->addWidget(left_out_code, 2, 2, Qt::AlignLeft);
    grid->addWidget(campus, 3, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Ünvan ...."), this), 4, 0);
    grid->addWidget(title_shown_, 4, 1, 1, 2);
    grid->addWidget(unit_shown_, 5, 1, 1, 2);
    grid->addWidget(note(QStringLiteral("STRING5XC"),
                         QStringLiteral("*   Üniversite kadro bilgileri personelin kadro yeri ve kadro unvanına bağlıdır.")),
                    6, 0, 1, 3);
    grid->addWidget(note(QStringLiteral("STRING5X"), QStringLiteral("*   Üniversite kadro bilgilerinden yararlandığından 35. maddeye tabi "
                                                                    "personel hariç tutulmaktadır.")),
                    7, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(accept);
    buttons->addStretch(1);
    buttons->addWidget(leave);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    connect(accept, &QPushButton::clicked, this, &Dilo2Screen::build);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
  }

 private:
  QLabel* note(const QString& name, const QString& text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
  }
  QLineEdit* status_entry(const QString& name, int chars) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMaxLength(chars);
    return e;
  }
  // A code of 0 means nothing was chosen: both ends of the title range are required, while the
  // left-out unit may be 0. The campus is already in choice_ from its option group.
  void build() {
    choice_.first_title = ui::chosen_code(first_);
    choice_.last_title = ui::chosen_code(last_);
    choice_.left_out = ui::chosen_code(left_out_);
    if (choice_.first_title == 0 || choice_.last_title == 0) return;
    const auto blocks = dilo2_blocks(context_.db, choice_, [this](const QString& title, const QString& unit) {
      // The callback comes once per unit, so the title is redrawn only when it changes. Both sides
      // are cut to 20 characters, the limit of the entry; otherwise a longer title would always
      // look new.
      if (title_shown_->text() != title.left(20)) {
        title_shown_->setText(title.left(20));
        title_shown_->repaint();
      }
      unit_shown_->setText(unit.left(30));
    });
    const sheet::SaveResult r = sheet::save_and_open(dilo2_workbook(blocks, QDate::currentDate()), QStringLiteral("dilo2"));
    if (!r.ok()) ui::message(r.error);
  }

  frame::ScreenContext& context_;
  Dilo2Choice choice_;
  QComboBox *first_, *last_, *left_out_;
  QLineEdit *title_shown_, *unit_shown_;
};

}  // namespace

// The dialog keeps a reference to the context, which stays valid because exec returns only when
// the dialog is closed.
void dilo2(frame::ScreenContext& context) {
  Dilo2Screen screen(context);
  screen.exec();
}

}  // namespace cadre
