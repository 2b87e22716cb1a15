/*
 * Reads persons from the identity and cadre tables and runs the list screen that shows them,
 * shaped by the columns, flags and callbacks of a PersonListDecl. listed_persons() builds one
 * SELECT and reads it by column position. On the screen, search() gets its rows from the
 * declaration, and reorder() puts them into rows_ and their values into the list model. The model
 * may show them in another order, so row_at() translates a shown position into an index of rows_,
 * and the editing methods start from a copy in shown order. Buttons, popup and photo work from the
 * selected row's registry number, and the sheet functions export the texts the list displays.
 */
#include "person/person_list_frame.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "frame/popup_menu.h"
#include "person/list_sheets.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace person {

// The argument is the cadre_source that listed_persons() sets: 1 for an active cadre row gives no
// mark, 2 for a leaver's row gives X, and 0 for neither gives a dash.
QString status_mark(int cadre_source) {
  switch (cadre_source) {
    case 1: return QString();
    case 2: return QStringLiteral("X");
    default: return QStringLiteral("-");
  }
}

// Both statements must keep the same 18 columns in the same order, as listed_persons() reads them
// by position 0 to 17. The caller's where, order and extra go into the SQL as they are and use the
// aliases p and n; t exists only in the statement that starts from the identity table. Values
// belong in the binds.
QString listed_persons_statement(db::Database& db, const QString& where, const QString& order, const QStringList& extra,
                                 ListedFrom from) {
  // The extra columns come after the fixed ones, each led by a comma, so an empty list adds
  // nothing.
  const QString more = extra.isEmpty() ? QString() : QStringLiteral(", ") + extra.join(QStringLiteral(", "));
  QString sql;
  if (from == ListedFrom::cadre_rows) {
    // A cadre row without identity row still comes, its identity columns blank; the leaver's
    // column stays, empty, so both statements are read alike.
    sql = QStringLiteral(
              "SELECT p.SIC_NUM, n.TC_NUM, n.EME_NUM, n.PER_ADI, n.SOY_ADI, n.SOY_AD1, n.ANA_ADI, "
              "p.SIC_NUM, NULL, p.CAL_KOD, p.GOR_UNV, p.KAD_UNV, p.GOR_ANA, p.GOR_ALT, p.GOR_ABD, "
              "p.KAD_ANA, p.KAD_ALT, p.KAD_ABD%3 FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM")
              .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), more);
  } else {
    // The leaver's row only where there is no active one, so each person comes once.
    sql = QStringLiteral(
              "SELECT n.SIC_NUM, n.TC_NUM, n.EME_NUM, n.PER_ADI, n.SOY_ADI, n.SOY_AD1, n.ANA_ADI, "
              "p.SIC_NUM, t.SIC_NUM, COALESCE(p.CAL_KOD, t.CAL_KOD), "
              "COALESCE(p.GOR_UNV, t.GOR_UNV), COALESCE(p.KAD_UNV, t.KAD_UNV), "
              "COALESCE(p.GOR_ANA, t.GOR_ANA), COALESCE(p.GOR_ALT, t.GOR_ALT), COALESCE(p.GOR_ABD, t.GOR_ABD), "
              "COALESCE(p.KAD_ANA, t.KAD_ANA), COALESCE(p.KAD_ALT, t.KAD_ALT), COALESCE(p.KAD_ABD, t.KAD_ABD)%4 "
              "FROM %1 n LEFT JOIN %2 p ON p.SIC_NUM = n.SIC_NUM "
              "LEFT JOIN %3 t ON t.SIC_NUM = n.SIC_NUM AND p.SIC_NUM IS NULL")
              .arg(db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fpkad::def()),
                   db.table_ref(schema::Fterk::def()), more);
  }
  // The condition works after the joins. In the identity statement a test such as p.CAL_KOD = 1
  // therefore drops persons without an active row, because their p columns are NULL.
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
  // Without an order of the caller's, registry order: the tables' own order is the engine's
  // (a changed row moves to the end on PostgreSQL), and both engines must list alike.
  sql += QStringLiteral(" ORDER BY ") +
         (order.isEmpty() ? (from == ListedFrom::cadre_rows ? QStringLiteral("p.SIC_NUM") : QStringLiteral("n.SIC_NUM"))
                          : order);
  return sql;
}

// Rows read before a failure are still returned, so a caller that needs the complete list must
// look at code. It may be null when the status is of no interest.
std::vector<ListedPerson> listed_persons(db::Database& db, const QString& where, const db::Binds& binds,
                                         const QString& order, int* code, const QStringList& extra, ListedFrom from) {
  const QString sql = listed_persons_statement(db, where, order, extra, from);
  std::vector<ListedPerson> out;
  db::Cursor c = db.stream(sql, binds);
  int st;
  while ((st = c.next()) == db::status::ok) {
    ListedPerson p;
    p.sic_num = c.int_at(0);
    p.tc_number = clip(c.value(1).toString());
    p.pension_number = clip(c.value(2).toString());
    p.first_name = clip(c.value(3).toString());
    p.surname = clip(c.value(4).toString());
    p.maiden_surname = clip(c.value(5).toString());
    p.mother_name = clip(c.value(6).toString());
    // Columns 7 and 8 are the joined tables' own keys, and a key that is not NULL tells which join
    // found a row. The cadre_rows statement has a constant NULL in column 8, so 2 cannot come from
    // it.
    p.cadre_source = !c.value(7).isNull() ? 1 : !c.value(8).isNull() ? 2 : 0;
    auto n = [&](int i) { return int(c.int_at(i)); };
    p.cal_kod = n(9);
    p.duty_title = n(10);
    p.cadre_title = n(11);
    p.gor_ana = n(12);
    p.gor_alt = n(13);
    p.gor_abd = n(14);
    p.kad_ana = n(15);
    p.kad_alt = n(16);
    p.kad_abd = n(17);
    // Two extra columns arrive as 18 and 19 and keep the order in which the caller named them.
    for (int i = 0; i < extra.size(); ++i) p.extra.push_back(c.value(18 + i));
    out.push_back(std::move(p));
  }
  // end_of_data is the normal end of the loop and is reported as ok; another status means that the
  // reading broke off.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

namespace {

// Without column sets the plain columns serve and the number is ignored. With sets the number must
// be in range, as it is not checked here.
const std::vector<PersonListColumn>& set_columns(const PersonListDecl& decl, int set) {
  return decl.column_sets.empty() ? decl.columns : decl.column_sets[size_t(set)].columns;
}

// The model gets only the view part of a column; its colour is looked up in the declaration when a
// cell is drawn.
void set_list_columns(ui::ListModel* model, const std::vector<PersonListColumn>& columns) {
  std::vector<ui::ListColumn> views;
  views.reserve(columns.size());
  for (const auto& c : columns) views.push_back(c.view);
  model->set_columns(std::move(views));
}

}  // namespace

// Unit 99 sees everyone. For others one match is enough: a user of unit 12 is allowed a person
// with duty unit 5 and cadre unit 12.
bool unit_allows(const frame::LoginState& state, int gor_ana, int kad_ana) {
  if (state.user_main_unit == 99) return true;
  return state.user_main_unit == gor_ana || state.user_main_unit == kad_ana;
}

PersonListScreen::PersonListScreen(const PersonListDecl& decl, frame::ScreenContext& context, QWidget* parent)
    : ui::Screen(decl.title, parent), decl_(decl), context_(context) {
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  filters_ = new QVBoxLayout;
  top->addLayout(filters_, 1);
  if (decl.photo) {
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("FOTO"));
    photo_->setFixedSize(90, 110);
    top->addWidget(photo_);
  }
  outer->addLayout(top);

  list_ = new ui::ListBox(this);
  list_->setObjectName(decl.list_name);
  // One slot for each column set, and one even without sets, so that show_column_set() can index
  // by set number.
  hidden_sets_.resize(size_t(column_set_count()));
  set_list_columns(list_->list(), columns_on_show());
  // All sets are looked through, not just the first on show, because the colour function is
  // installed once and stays when the set is switched.
  bool coloured_columns = false;
  for (int set = 0; set < column_set_count(); ++set)
    for (const auto& c : set_columns(decl_, set)) coloured_columns = coloured_columns || c.colour.isValid();
  if (coloured_columns || !decl.styles.empty())
    list_->list()->foreground = [this](int row, int column) {
      // Asked anew for each cell, so the colours follow a switch of the column set. A column's own
      // colour goes before the style of the cell.
      const std::vector<PersonListColumn>& columns = columns_on_show();
      if (column >= 0 && column < int(columns.size()) && columns[size_t(column)].colour.isValid())
        return columns[size_t(column)].colour;
      const CellStyle* s = style_of(row, column);
      return s ? s->foreground : QColor();
    };
  if (!decl.styles.empty())
    list_->list()->background = [this](int row, int column) {
      const CellStyle* s = style_of(row, column);
      return s ? s->background : QColor();
    };
  if (!decl.list_caption.isEmpty()) {
    auto* caption = new QLabel(decl.list_caption, this);
    caption->setBuddy(list_);
    outer->addWidget(caption);
  }
  outer->addWidget(list_, 1);
  if (!decl.legend.isEmpty() || !decl.legend_boxes.empty()) {
    auto* legend = new QHBoxLayout;
    for (const LegendBox& box : decl.legend_boxes) {
      auto* l = new QLabel(box.text, this);
      // The box takes its background from the same style as the cells, so legend and list agree. A
      // style that is not declared leaves a plain label.
      const auto it = decl.styles.find(box.style);
      if (it != decl.styles.end() && it->second.background.isValid())
        l->setStyleSheet(QStringLiteral("QLabel { background-color: %1; border: 1px solid gray; padding: 2px; }")
                             .arg(it->second.background.name()));
      legend->addWidget(l);
    }
    for (const QString& line : decl.legend) legend->addWidget(new QLabel(line, this));
    legend->addStretch(1);
    outer->addLayout(legend);
  }

  buttons_ = new QHBoxLayout;
  buttons_->addStretch(1);
  if (decl.progress_wrap > 0) {
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("PB"));
    progress_->setTextVisible(false);
    progress_->setRange(0, decl.progress_wrap);
    progress_->setValue(0);
    progress_->setMaximumWidth(160);
    buttons_->addWidget(progress_);
  }
  if (decl.sheet) {
    QPushButton* excel = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    connect(excel, &QPushButton::clicked, this, [this] { export_sheet(); });
    buttons_->addWidget(excel);
  }
  find_ = make_button(decl.find_label, decl.find_text);
  find_->setDefault(true);
  buttons_->addWidget(find_);
  close_ = make_button(QStringLiteral("BCIKIS"), decl.close_text);
  buttons_->addWidget(close_);
  outer->addLayout(buttons_);

  connect(find_, &QPushButton::clicked, this, [this] { search(); });
  // may_leave() can refuse, and the screen then stays open.
  connect(close_, &QPushButton::clicked, this, [this] {
    if (may_leave()) accept();
  });
  if (decl.ask_before_leaving_edits) ask_before_leaving_changes();
  // With photo_on_click, moving through the list leaves the photo as it is; a click or an
  // activation of the row brings the new one.
  connect(list_, &ui::ListBox::current_row_changed, this, [this](int row) {
    if (!decl_.photo_on_click) selection_changed(row);
  });
  if (decl.photo_on_click)
    connect(list_, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { selection_changed(list_->list()->row_of_index(index)); });
  connect(list_, &ui::ListBox::row_activated, this, [this](int row) {
    if (decl_.photo_on_click) selection_changed(row);
    if (decl_.activated) decl_.activated(*this, row);
  });
  connect(list_, &ui::ListBox::row_menu, this, [this](int row, const QPoint& at) { show_popup(row, at); });
  resize(decl.size);
}

// A window can be shown more than once, but the opening search must run once. The flag is set
// before the search, so a show event that arrives during it does not start another.
void PersonListScreen::showEvent(QShowEvent* e) {
  ui::Screen::showEvent(e);
  if (shown_once_) return;
  shown_once_ = true;
  if (decl_.search_on_open) search();
}

// A refusal by may_search leaves the old rows in place and still returns ok, so ok does not prove
// that a search ran. Otherwise the list is emptied before the query, and old rows cannot pass for
// the new result. Rows that come with an error code are shown all the same, and the code goes to
// the caller.
int PersonListScreen::search() {
  if (decl_.may_search && !decl_.may_search(*this)) return db::status::ok;
  // The caption stays blank during the search; reorder() writes the count or the usual text back.
  find_->setText(QString());
  list_->list()->clear();
  rows_.clear();
  int code = db::status::ok;
  std::vector<PersonListRow> rows = decl_.search ? decl_.search(*this, &code) : std::vector<PersonListRow>{};
  set_rows(std::move(rows));
  return code;
}

// For a fresh result: the edited mark falls, which reorder() alone would leave standing.
void PersonListScreen::set_rows(std::vector<PersonListRow> rows) {
  edited_ = false;
  // The remainder keeps the value inside the bar's range of 0 to progress_wrap. With a wrap of
  // 100, 250 rows give 250 % 101 = 48.
  if (progress_) progress_->setValue(int(qint64(rows.size()) % (decl_.progress_wrap + 1)));
  const int last = int(rows.size()) - 1;
  reorder(std::move(rows), decl_.select_last ? last : -1);
}

// Every change of the shown rows ends here. rows_ is replaced before the model, so colour lookups
// made while the model fills already find the new rows. The model receives only the values; number
// and styles stay in rows_, reached through the row id.
void PersonListScreen::reorder(std::vector<PersonListRow> rows, int select) {
  rows_ = std::move(rows);
  std::vector<QVariantList> values;
  values.reserve(rows_.size());
  for (const auto& r : rows_) values.push_back(r.values);
  list_->list()->set_rows(std::move(values));
  // Where no row is to be selected, the photo is brought up to date directly instead of waiting
  // for a change of the current row.
  if (select >= 0 && select < list_->list()->size()) list_->select_row(select);
  else selection_changed(list_->current_row());
  find_->setText(decl_.count_caption ? decl_.count_caption(rows_) : decl_.find_text);
}

// Works on the copy in shown order, where the current row is a valid index; in rows_ it could
// point to another person once the list is sorted.
bool PersonListScreen::remove_selected() {
  const int at = list_->current_row();
  if (!row_at(at)) return false;
  std::vector<PersonListRow> rows = shown_rows();
  rows.erase(rows.begin() + at);
  // The row that moves up takes the selection. Removing index 4 of five rows selects min(4, 3) =
  // 3, and removing the only row gives -1, which selects nothing.
  const int select = std::min(at, int(rows.size()) - 1);
  edited_ = true;
  reorder(std::move(rows), select);
  return true;
}

// A negative step moves up. A move past either end, or without a selected row, changes nothing and
// returns false. The selection goes along, so repeated calls carry the same row further.
bool PersonListScreen::move_selected(int by) {
  const int at = list_->current_row();
  const int to = at + by;
  if (!row_at(at) || !row_at(to)) return false;
  std::vector<PersonListRow> rows = shown_rows();
  std::swap(rows[size_t(at)], rows[size_t(to)]);
  edited_ = true;
  reorder(std::move(rows), to);
  return true;
}

bool PersonListScreen::replace_selected(PersonListRow row) {
  const int at = list_->current_row();
  if (!row_at(at)) return false;
  std::vector<PersonListRow> rows = shown_rows();
  // Putting back the same values and number succeeds without setting the edited mark.
  if (rows[size_t(at)].values == row.values && rows[size_t(at)].sic_num == row.sic_num) return true;
  rows[size_t(at)] = std::move(row);
  edited_ = true;
  reorder(std::move(rows), at);
  return true;
}

// The new row goes below the last shown one and becomes the selected row.
void PersonListScreen::append_row(PersonListRow row) {
  std::vector<PersonListRow> rows = shown_rows();
  rows.push_back(std::move(row));
  const int last = int(rows.size()) - 1;
  edited_ = true;
  reorder(std::move(rows), last);
}

QPushButton* PersonListScreen::add_button(const QString& use_label, const QString& text, std::function<void()> run) {
  QPushButton* b = make_button(use_label, text);
  connect(b, &QPushButton::clicked, this, [run = std::move(run)] {
    if (run) run();
  });
  // Before the progress bar, the sheet, find and close buttons.
  int at = buttons_->indexOf(progress_ ? static_cast<QWidget*>(progress_) : find_);
  // The new button goes before whichever of the fixed buttons stands furthest left. As they keep
  // their places, buttons appear in the order in which they were added.
  if (QWidget* excel = findChild<QPushButton*>(QStringLiteral("BEXCEL"))) at = std::min(at, buttons_->indexOf(excel));
  buttons_->insertWidget(at, b);
  return b;
}

int PersonListScreen::size() const { return list_->list()->size(); }

// The plain columns count as one set, so set 0 is valid for every declaration.
int PersonListScreen::column_set_count() const {
  return decl_.column_sets.empty() ? 1 : int(decl_.column_sets.size());
}

// Gives -1 for an unknown name, which show_column_set() refuses. If two sets share a name, the
// first is found.
int PersonListScreen::column_set_named(const QString& name) const {
  for (size_t i = 0; i < decl_.column_sets.size(); ++i)
    if (decl_.column_sets[i].name == name) return int(i);
  return -1;
}

const std::vector<PersonListColumn>& PersonListScreen::columns_on_show() const { return set_columns(decl_, set_); }

// Each set has its own rows and selection, parked in hidden_sets_ while another set is on show.
// The edited mark is left alone, so switching neither sets nor clears it.
bool PersonListScreen::show_column_set(int set) {
  if (set < 0 || set >= column_set_count()) return false;
  if (set == set_) return true;
  // The rows are saved in shown order, so the saved selection still points to the same row when
  // they return.
  hidden_sets_[size_t(set_)] = {shown_rows(), list_->current_row()};
  SetRows next = std::move(hidden_sets_[size_t(set)]);
  // The set on show has its rows in rows_ only; its slot stays empty until the next switch.
  hidden_sets_[size_t(set)] = {};
  set_ = set;
  // The old set's rows go before its columns, so no row is ever shown under columns not its own.
  rows_.clear();
  list_->list()->clear();
  set_list_columns(list_->list(), columns_on_show());
  reorder(std::move(next.rows), next.selected);
  return true;
}

// The set on show must be read from the list, since its own slot is empty. A number out of range
// gives no rows.
std::vector<PersonListRow> PersonListScreen::rows_of_set(int set) const {
  if (set == set_) return shown_rows();
  if (set < 0 || set >= column_set_count()) return {};
  return hidden_sets_[size_t(set)].rows;
}

// Translates a shown position through the row id: after sorting, shown row 0 may have id 4 and so
// mean rows_[4]. No selection or a position out of range gives null, so callers may pass
// current_row() unchecked. The pointer holds only until rows_ is next replaced.
const PersonListRow* PersonListScreen::row_at(int row) const {
  if (row < 0 || row >= list_->list()->size()) return nullptr;
  const int id = list_->list()->row_id(row);
  return id >= 0 && id < int(rows_.size()) ? &rows_[size_t(id)] : nullptr;
}

// A row may carry fewer styles than the list has columns, and a style may be undeclared; both give
// null, which means no colour of its own.
const CellStyle* PersonListScreen::style_of(int row, int column) const {
  // The model asks by its own row position, which is the shown one.
  const PersonListRow* r = row_at(row);
  if (!r || column < 0 || column >= int(r->styles.size())) return nullptr;
  const auto it = decl_.styles.find(r->styles[size_t(column)]);
  return it == decl_.styles.end() ? nullptr : &it->second;
}

const PersonListRow* PersonListScreen::selected() const { return row_at(list_->current_row()); }

// 0 stands for no selection as well as for a row without a person, and open_for_selected() opens
// nothing for either.
qint64 PersonListScreen::selected_sic_num() const {
  const PersonListRow* r = selected();
  return r ? r->sic_num : 0;
}

// Returns copies, which stay valid while the caller replaces the list. Handing them back to
// reorder() makes the shown order the stored one.
std::vector<PersonListRow> PersonListScreen::shown_rows() const {
  std::vector<PersonListRow> out;
  out.reserve(size_t(size()));
  for (int i = 0; i < size(); ++i)
    if (const PersonListRow* r = row_at(i)) out.push_back(*r);
  return out;
}

bool PersonListScreen::open_for_selected(const QString& procedure) {
  const qint64 n = selected_sic_num();
  if (n == 0) return false;
  frame::ScreenContext inner{context_.db, context_.state, this};
  return frame::open_screen(procedure, inner, n);
}

// A positive result is the program flag the user must hold, 0 means that no right is needed, and
// -1 means an unknown procedure. The names tested first go before the table of person entries.
int person_screen_right(const QString& procedure) {
  if (procedure == QLatin1String("kimgos") || procedure == QLatin1String("terkgos")) return 0;
  if (procedure == QLatin1String("qterk")) return 218;
  if (procedure == QLatin1String("ayri")) return 188;
  for (const frame::PersonEntry& e : frame::person_entries())
    if (procedure == QLatin1String(e.procedure)) return e.program_flag;
  return -1;
}

// For qterk the user must hold program flag 218, while kimgos, with 0, opens without a test. The
// result is also false when no person is selected.
bool PersonListScreen::open_person_screen(const QString& procedure) {
  const int right = person_screen_right(procedure);
  // A screen the table does not know opens for nobody rather than for everybody.
  if (right < 0 || (right > 0 && !context_.state.rights.program(right))) return false;
  return open_for_selected(procedure);
}

// The right is tested at each click, not when the button is made, so the button is there for users
// without it and then opens nothing.
QPushButton* PersonListScreen::add_person_button(const QString& use_label, const QString& text,
                                                  const QString& procedure) {
  return add_button(use_label, text, [this, procedure] { open_person_screen(procedure); });
}

// Returns false both without a declared sheet and after a failed save; only the failure shows a
// message.
bool PersonListScreen::export_sheet() {
  if (!decl_.sheet) return false;
  sheet::SaveResult r = sheet::save_and_open(decl_.sheet(*this), decl_.sheet_file);
  if (!r.ok()) ui::message(r.error);
  return r.ok();
}

// A row without a registry number clears the photo, otherwise the previous person's picture would
// stay beside it.
void PersonListScreen::selection_changed(int row) {
  if (!photo_) return;
  const PersonListRow* r = row_at(row);
  if (r && r->sic_num != 0) photo_->show_person(r->sic_num);
  else photo_->clear_photo();
}

// A popup of the declaration's own replaces the common person menu entirely. For the common menu,
// print and cadre_ledger are handed over only where the declaration has them.
void PersonListScreen::show_popup(int row, const QPoint& at) {
  if (decl_.popup) {
    decl_.popup(*this, row, at);
    return;
  }
  if (!decl_.person_popup) return;
  frame::PopupHost host;
  if (decl_.print) host.print = [this] { decl_.print(*this); };
  if (decl_.cadre_ledger) host.cadre_ledger = [this] { decl_.cadre_ledger(*this); };
  // The number is looked up when the menu asks for it, and 0 is turned into no value.
  host.selected_sic_num = [this]() -> std::optional<qint64> {
    const PersonListRow* r = selected();
    if (!r || r->sic_num == 0) return std::nullopt;
    return r->sic_num;
  };
  host.ignored = decl_.popup_ignored;
  frame::ScreenContext inner{context_.db, context_.state, this};
  frame::show_popup_menu(frame::popup_menu_records_text(), host, context_.state, &inner, at, this);
}

// Exports all columns of the set on show, with rows in shown order. The format @ marks the cells
// as text, so a spreadsheet keeps leading zeros and long numbers as they are.
sheet::ListExport sheet_of_list(const PersonListScreen& screen, const QString& title) {
  const ui::ListModel* model = screen.list()->list();
  std::vector<sheet::ListColumn> columns;
  for (const auto& c : model->columns())
    columns.emplace_back(c.header, double(c.width),
                         c.align & Qt::AlignRight ? sheet::HAlign::Right : sheet::HAlign::General,
                         QStringLiteral("@"));
  std::vector<std::vector<sheet::CellValue>> rows;
  rows.reserve(size_t(model->size()));
  for (int r = 0; r < model->size(); ++r) {
    std::vector<sheet::CellValue> cells;
    cells.reserve(columns.size());
    for (int c = 0; c < int(columns.size()); ++c) {
      const QString text = model->display_text(r, c).trimmed();
      cells.push_back(text.isEmpty() ? sheet::CellValue() : sheet::CellValue(text));
    }
    rows.push_back(std::move(cells));
  }
  return person_list_sheet(title, std::move(columns), std::move(rows));
}

// Here the caller picks the columns and their order, and the procedure name finds the sheet's
// setup.
sheet::ListExport sheet_of_list(const PersonListScreen& screen, const QString& procedure, const QString& title,
                                const std::vector<SheetColumn>& columns) {
  const ui::ListModel* model = screen.list()->list();
  std::vector<sheet::ListColumn> heads;
  heads.reserve(columns.size());
  for (const SheetColumn& c : columns) heads.push_back(c.column);
  std::vector<std::vector<sheet::CellValue>> rows;
  rows.reserve(size_t(model->size()));
  for (int r = 0; r < model->size(); ++r) {
    std::vector<sheet::CellValue> cells;
    cells.reserve(columns.size());
    for (const SheetColumn& c : columns) {
      // A negative list column asks for the running number, written as a real number: the first
      // shown row gets 1.
      if (c.list_column < 0) {
        cells.emplace_back(double(r + 1));
        continue;
      }
      const QString text = model->display_text(r, c.list_column).trimmed();
      bool is_number = false;
      // In a number column a text that converts becomes a number, so 12 can be summed, while 12/A
      // stays text. An empty text fails to convert and leaves an empty cell, not a 0.
      const double n = c.number ? text.toDouble(&is_number) : 0;
      cells.push_back(text.isEmpty() ? sheet::CellValue() : is_number ? sheet::CellValue(n) : sheet::CellValue(text));
    }
    rows.push_back(std::move(cells));
  }
  sheet::ListExport list = person_list_sheet(title, std::move(heads), std::move(rows));
  list.date = QDate::currentDate();
  // The count comes from columns because heads has been moved from by now.
  list.date_column = int(columns.size());
  // The setup goes on last, over the finished list; a procedure without one keeps the list as
  // built.
  if (const ListSheetSetup* setup = list_sheet_setup(procedure)) apply_sheet_setup(list, *setup);
  return list;
}

}  // namespace person
