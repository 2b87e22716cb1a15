/*
 * Maintains the title codes: a register screen to list, edit and export them, and an import that
 * reads new ones from a spreadsheet. The import runs in two stages: the sheet is read into lines,
 * each with a record and perhaps a refusal, and these are written in one transaction only if no
 * line is refused. ImportScreen holds the lines between the stages. The register and the import
 * screen share the login's title queue, and both empty it on closing. The sheet builder and the
 * import writer know nothing of titles, as their callers pass in columns, rows and rights group.
 */
#include "platform/ui/controls.h"
#include "reference/unvan.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFileDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <map>
#include <set>

#include "frame/code_lists.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "reference/in_use.h"
#include "reference/list_reload.h"
#include "platform/text/pictures.h"

namespace reference {

using frame::Choice;
using frame::FieldKind;

namespace {

// A missing or non-numeric value reads as 0, so title_form_refusal turns down an empty code by its
// lower bound, while an empty ST passes as 0.
qint64 iv(const db::Record& r, const char* column) { return r.value(QString::fromLatin1(column)).toLongLong(); }

// The column's length in the catalogue: what the database keeps of a text.
int text_length(const db::TableDef& t, const char* column) {
  // An unknown column gives length 0, which would make title_name_text cut every name to nothing;
  // the column name must match the catalogue.
  const db::ColumnDef* c = t.column(QString::fromLatin1(column));
  return c ? c->length : 0;
}

// Trims before cutting, so blanks around the name don't use up the column's length.
QString title_name_text(const sheet::CellValue& v) {
  return v.text().trimmed().left(text_length(schema::Funv::def(), "UNV_ADI"));
}

// Exports what the list shows at the moment, in its order, and not a fresh read of the table. Rows
// without a record are passed over, and a message appears only when saving fails.
void export_titles(frame::RegisterScreen& s) {
  std::vector<schema::Funv> entries;
  for (int i = 0; i < s.list()->list()->size(); ++i)
    if (const db::Record* r = s.record_at(i)) entries.push_back(schema::Funv::from(*r));
  sheet::SaveResult saved = sheet::save_and_open(export_title_list(entries, QDate::currentDate()),
                                                 QStringLiteral("unvan_listesi"));
  if (!saved.ok()) ui::message(saved.error);
}

std::vector<db::Record> read_records(db::Database& db, const db::TableDef& t, const QString& tail, const db::Binds& b,
                                     int* code) {
  std::vector<db::Record> out;
  db::Cursor c = db.select(t, tail, b);
  db::Record r;
  int st;
  while ((st = c.next(r)) == db::status::ok) out.push_back(r);
  // End of data is the normal end of the loop and is reported as ok. After any other status the
  // caller still gets the rows read so far, so it has to look at the code to know whether the list
  // is whole.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

}  // namespace

// ---------------------------------------------------------------- the list sheet

sheet::Workbook list_sheet(const QString& caption, const QString& title, const std::vector<ListSheetColumn>& columns,
                           const std::vector<std::vector<sheet::CellValue>>& rows, const QDate& today) {
  using namespace sheet;
  Workbook wb;
  Worksheet& ws = wb.sheet();
  wb.set_caption(caption);
  ws.page().orientation = Orientation::Portrait;
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  ws.show_gridlines(false);
  // Data starts in row 5, below two heading lines, an empty row and the column titles, so the last
  // row is the row count plus 4: ten rows end in row 14.
  const Range all(1, 1, int(rows.size()) + 4, 12);
  ws.font_name(all, QStringLiteral("Tahoma"));
  ws.font_size(all, 7);

  // Keeps the heading range valid when there are no columns; with a single column there is nothing
  // to merge.
  const int last = std::max(1, int(columns.size()));
  const QString lines[2] = {QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"),
                            title + QStringLiteral(" (") + text::day_month_year(today) + QLatin1Char(')')};
  for (int row = 1; row <= 2; ++row) {
    if (last > 1) ws.merge(Range(row, 1, row, last));
    ws.h_align(Range(row, 1, row, last), HAlign::Center);
    ws.set(row, 1, lines[row - 1]);
  }
  for (int c = 0; c < int(columns.size()); ++c) {
    ws.column_width(Range(1, c + 1), columns[size_t(c)].width);
    ws.set(4, c + 1, columns[size_t(c)].header);
  }
  // A row may have fewer cells than there are columns. Empty cells are left unset.
  for (int r = 0; r < int(rows.size()); ++r)
    for (int c = 0; c < int(rows[size_t(r)].size()); ++c)
      if (!rows[size_t(r)][size_t(c)].is_empty()) ws.set(5 + r, c + 1, rows[size_t(r)][size_t(c)]);
  return wb;
}

// ---------------------------------------------------------------- imports

int SheetImport::refused() const {
  int n = 0;
  for (const auto& l : lines) n += !l.refusal.isEmpty();
  return n;
}

// Gives the total first, then at most `shown` reasons. With 13 refused lines and a limit of 10,
// ten are listed and the last line says that 3 more follow.
QString SheetImport::refusal_text(int shown) const {
  const int n = refused();
  QString text = QStringLiteral("%1 satır hatalı, hiçbir satır aktarılmadı..").arg(n);
  int listed = 0;
  for (const auto& l : lines) {
    if (l.refusal.isEmpty()) continue;
    // The test comes before the count is raised, so exactly `shown` lines are listed before the
    // loop stops.
    if (listed++ == shown) break;
    text += QStringLiteral("\nSatır %1: %2").arg(l.sheet_row).arg(l.refusal);
  }
  if (n > shown) text += QStringLiteral("\n... ve %1 hatalı satır daha").arg(n - shown);
  return text;
}

// Writes all lines or none. The checks run from the general to the particular: the right to add, a
// failed read, an empty import, refused lines. The first that applies gives the message, and the
// transaction is not opened until all have passed.
ImportOutcome write_import(db::Database& db, const frame::LoginState& state, int rights_group,
                           const SheetImport& import) {
  ImportOutcome out;
  if (!state.rights.may_add(rights_group)) {
    out.message = QStringLiteral("Kayıt ekleme hakkınız yok..");
    return out;
  }
  if (!import.error.isEmpty()) {
    out.message = import.error;
    return out;
  }
  if (import.lines.empty()) {
    out.message = QStringLiteral("Aktarılacak satır yok..");
    return out;
  }
  if (import.refused()) {
    out.message = import.refusal_text();
    return out;
  }
  // Has to stay in scope until the commit: an early return below destroys it, and that undoes the
  // rows already added.
  db::Transaction tx(db, 1);
  int st = tx.status();
  if (st != db::status::ok) {
    out.message = db::error_message(st) + QLatin1Char(' ') + db.failing_file();
    return out;
  }
  for (const ImportLine& l : import.lines) {
    st = db.add(l.row);
    if (st != db::status::ok) {
      // Leaving the scope rolls every row of this import back.
      out.message = QStringLiteral("Satır %1 yazılamadı: %2 %3\nHiçbir satır aktarılmadı..")
                        .arg(l.sheet_row)
                        .arg(db::error_message(st), db.failing_file());
      return out;
    }
  }
  // The rows count as written only once the commit succeeds, so ok and the number written are set
  // after it.
  st = tx.commit();
  if (st != db::status::ok) {
    out.message = db::error_message(st) + QStringLiteral("\nHiçbir satır aktarılmadı..");
    return out;
  }
  out.ok = true;
  out.written = int(import.lines.size());
  out.message = QStringLiteral("%1 satır aktarıldı..").arg(out.written);
  return out;
}

// Accepts a number cell or text that reads as a number, with comma or point as the decimal sign:
// "12,5" gives 12.5. Points are not taken as thousands separators, so "1.234" gives 1.234 and
// "1.234,5" gives nothing. Infinite and not-a-number values are turned down in both cases.
std::optional<double> cell_number(const sheet::CellValue& v) {
  if (const double* d = v.number_ptr()) return std::isfinite(*d) ? std::optional<double>(*d) : std::nullopt;
  if (const QString* t = v.text_ptr()) {
    QString s = t->trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double d = s.toDouble(&ok);
    if (ok && std::isfinite(d)) return d;
  }
  return std::nullopt;
}

// Returns an empty string when the dialog is cancelled, which callers must test before reading.
QString choose_workbook(QWidget* parent) {
  QFileDialog dialog(parent, QStringLiteral("Aktarılacak Excel dosyası"), sys::folder_setting(sys::key::export_c),
                     QStringLiteral("Excel (*.xls *.xlsx);;Tüm dosyalar (*)"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

ImportScreen::ImportScreen(const QString& title, std::vector<ui::ListColumn> columns,
                           std::function<QVariantList(const db::Record&)> values, QWidget* parent)
    : ui::Screen(title, parent), values_(std::move(values)) {
  auto* layout = new QVBoxLayout(this);
  list_ = new ui::ListBox(this);
  list_->setObjectName(QStringLiteral("LST"));
  // The sheet row goes in front of the caller's columns and the refusal after them. show builds
  // its rows in the same shape, so the two must change together.
  columns.insert(columns.begin(), ui::ListColumn{QStringLiteral("SATIR"), 6, Qt::AlignRight, QStringLiteral("n6b")});
  columns.push_back({QStringLiteral("HATA"), 40});
  list_->list()->set_columns(std::move(columns));
  // The colour is looked up by row id, which is taken as an index into refused_. The bounds test
  // matters because show rebuilds refused_ before it replaces the rows, so for a moment the two
  // can differ in length.
  list_->list()->foreground = [this](int row, int) {
    int id = list_->list()->row_id(row);
    return id >= 0 && id < int(refused_.size()) && refused_[size_t(id)] ? QColor(213, 0, 0) : QColor();
  };
  layout->addWidget(list_, 1);
  controls_ = new QHBoxLayout;
  layout->addLayout(controls_);
  resize(900, 560);
}

QPushButton* ImportScreen::add_button(const QString& use_label, const QString& text, const std::function<void()>& run) {
  QPushButton* b = make_button(use_label, text);
  QObject::connect(b, &QPushButton::clicked, this, run);
  controls_->addWidget(b);
  return b;
}

// Lists import lines first, then database rows. refused_ gets one entry for each row pushed, in
// the same order, because the colouring depends on matching indexes.
void ImportScreen::show(const std::vector<const ImportLine*>& lines, const std::vector<db::Record>& rows) {
  std::vector<QVariantList> shown;
  refused_.clear();
  for (const ImportLine* l : lines) {
    // A line may bring its own cell values; without them they are derived from its record, as for
    // database rows.
    QVariantList v = l->shown.isEmpty() ? values_(l->row) : l->shown;
    v.prepend(l->sheet_row);
    v.push_back(l->refusal);
    shown.push_back(std::move(v));
    refused_.push_back(!l->refusal.isEmpty());
  }
  for (const db::Record& r : rows) {
    QVariantList v = values_(r);
    // Database rows come from no sheet, so they carry 0 as the sheet row and an empty refusal.
    v.prepend(0);
    v.push_back(QString());
    shown.push_back(std::move(v));
    refused_.push_back(false);
  }
  list_->list()->set_rows(std::move(shown));
  if (list_->list()->size() > 0) list_->select_row(list_->list()->size() - 1);
}

void ImportScreen::show_import(SheetImport import) {
  // The import is moved into the member first, because the pointers collected next refer to its
  // lines and must not point into the parameter.
  pending_ = std::move(import);
  std::vector<const ImportLine*> lines;
  for (const auto& l : pending_.lines) lines.push_back(&l);
  show(lines, {});
}

void ImportScreen::show_rows(const std::vector<db::Record>& rows) {
  // Showing database rows drops the import held so far, so the lines of a sheet no longer on view
  // can't be written afterwards.
  pending_ = {};
  show({}, rows);
}

// ---------------------------------------------------------------- titles

std::vector<db::Record> load_title_list(db::Database& db, TitleOption option, int* code) {
  // Stays empty for any option other than the two below, which then lists every title.
  QString where;
  if (option == TitleOption::in_use) where = QStringLiteral("WHERE ST = 1 ");
  if (option == TitleOption::others) where = QStringLiteral("WHERE ST = 0 ");
  return read_records(db, schema::Funv::def(), where + QStringLiteral("ORDER BY UNV_KOD"), {}, code);
}

// Returns the reason for the first rule broken, or an empty string when the row may be saved. The
// code is tested before the name, and the name before ST.
QString title_form_refusal(const db::Record& row) {
  const qint64 code = iv(row, "UNV_KOD");
  if (code < 1 || code > title_code_max)
    return QStringLiteral("Ünvan kodu 1 ile %1 arasında olmalıdır..").arg(title_code_max);
  if (row.value(QStringLiteral("UNV_ADI")).toString().trimmed().isEmpty()) return QStringLiteral("Ünvan adı boş olamaz..");
  const qint64 st = iv(row, "ST");
  if (st != 0 && st != 1) return QStringLiteral("Kullanılan kod 0 veya 1 olmalıdır..");
  return {};
}

sheet::Workbook export_title_list(const std::vector<schema::Funv>& entries, const QDate& today) {
  std::vector<std::vector<sheet::CellValue>> rows;
  rows.reserve(entries.size());
  for (const auto& e : entries) {
    // A general code of 0 becomes an empty cell, which list_sheet leaves out, so no 0 is printed.
    sheet::CellValue gen = e.GEN_KOD == 0 ? sheet::CellValue() : sheet::CellValue(e.GEN_KOD);
    rows.push_back({e.UNV_KOD, e.SIN_ADI, e.UNV_ADI, gen, e.UNV_ADI2, e.UNV_ADI3});
  }
  return list_sheet(QStringLiteral(" UNVAN LİSTESİ"), QStringLiteral("UNVAN LİSTESİ"),
                    {{QStringLiteral("KOD"), 4},
                     {QStringLiteral("SINIF"), 4},
                     {QStringLiteral("UNVAN ADI"), 25},
                     {QStringLiteral("GENEL KOD"), 4},
                     {QStringLiteral("AD1"), 22},
                     {QStringLiteral("AD2"), 22}},
                    rows, today);
}

namespace {

// The entries of the titles' queue as rows of the list.
std::vector<db::Record> title_queue_records(const frame::CodeList& queue) {
  std::vector<db::Record> out;
  out.reserve(size_t(queue.size()));
  const QStringList fields{QStringLiteral("UNV_KOD"), QStringLiteral("SIN_ADI"),  QStringLiteral("UNV_ADI"),
                           QStringLiteral("GEN_KOD"), QStringLiteral("XYZ_KOD"),  QStringLiteral("UNV_ADI2"),
                           QStringLiteral("UNV_ADI3"), QStringLiteral("ST"),      QStringLiteral("SEN")};
  for (int i = 0; i < queue.size(); ++i) {
    db::Record r(schema::Funv::def());
    // Fields the queue doesn't carry are skipped and stay as the new record has them.
    for (const QString& f : fields)
      if (queue.field_index(f) >= 0) r.set(f, queue.value(i, f));
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace

// The option is shared between this declaration and the screen's radio buttons. The load function
// keeps the pointer and not the value, so a choice made while the screen is open applies from the
// next load.
frame::RegisterDecl unvan_decl(std::shared_ptr<TitleOption> option) {
  frame::RegisterDecl s;
  s.table = &schema::Funv::def();
  s.title = QStringLiteral("ÜNİVERSİTEDE KULLANILAN ÜNVANLAR ( 229 - unvan )");
  s.title_with_rights = false;
  s.form_title = QStringLiteral("ÜNVAN  EKRANI");
  s.focus_on_change = QStringLiteral("SIN_ADI");
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.add_failure = frame::failure::code_then_table(schema::Funv::def());
  s.change_failure = frame::failure::code_then_table(schema::Funv::def());
  s.delete_failure = frame::failure::message_then_table(schema::Funv::def());
  // The add and change rights are tested before the form opens; a double click is "Düzelt".
  s.change_right_before_selection = true;
  s.double_click_needs_change_flag = false;
  s.select_last_after_fill = true;
  s.progress_wrap = 60;
  s.before_delete = title_delete_refusal;
  // Rereads the login's code lists after a write, so that they don't keep the titles as they were
  // before it.
  s.after_write = [](frame::Register& r, frame::WriteKind, const db::Record&) { reload_login_lists(r.db(), r.state()); };
  // The import passes the same group number to its rights checks; the two have to change together.
  s.rights_group = 3;
  auto c = [](const char* name) { return QString::fromLatin1(name); };
  s.columns = {
      {{c("KOD"), 5, Qt::AlignRight, c("n5b")}, c("UNV_KOD")},
      {{c("SINIF"), 5}, c("SIN_ADI")},
      {{c("UNVAN ADI"), 30, Qt::AlignLeft, c("s30")}, c("UNV_ADI")},
      {{c("GENEL KOD"), 8, Qt::AlignRight, c("n6b")}, c("GEN_KOD")},
      {{c("AD2"), 25}, c("UNV_ADI2")},
      {{c("AD3"), 25}, c("UNV_ADI3")},
      {{c("XYZ KOD"), 6, Qt::AlignRight, {}, false}, c("XYZ_KOD")},
      {{c("ST"), 3, Qt::AlignRight, {}, false}, c("ST")},
      {{c("SEN"), 3, Qt::AlignRight, c("n1b"), false}, c("SEN")},
  };
  // The code is locked when changing: persons and cadres keep title codes.
  s.fields = {
      {c("UNV_KOD"), QStringLiteral("Ünvan  Kodu"), 5, FieldKind::Auto, {}, true},
      {c("SIN_ADI"), QStringLiteral("Ünvan  Sınıf  Adı")},
      {c("UNV_ADI"), QStringLiteral("Ünvan  Adı")},
      {c("GEN_KOD"), QStringLiteral("Genel Kod"), 6},
      {c("UNV_ADI2"), QStringLiteral("Ad1")},
      {c("UNV_ADI3"), QStringLiteral("Ad2")},
      {c("ST"), QStringLiteral("Kullanılan kod"), 1},
      {c("SEN"), QStringLiteral("Kadro unvan kodunda iken sendikaya üye olamaz"), 0, FieldKind::Check},
  };
  s.load = [option](db::Database& db, const frame::LoginState&, int* code) {
    return load_title_list(db, *option, code);
  };
  // The opening list is put in by unvan from the login's queue, so no query is needed at that
  // point.
  s.load_on_open = false;
  // Ignores the database and the flag: the form's rules need only the row itself.
  s.validate = [](db::Database&, const db::Record& row, bool) { return title_form_refusal(row); };
  s.whole_university_only = true;
  s.extra_buttons = {{c("BEXCEL"), QStringLiteral("Excel"), export_titles}};
  s.print = export_titles;
  return s;
}

// Places the group above everything else on the screen. The screen's layout must be a QVBoxLayout,
// as the result of the cast is used directly.
void add_option_group(frame::RegisterScreen& screen, const QString& name, const QStringList& texts, int initial,
                      const std::function<void(int)>& chosen) {
  auto* box = ui::option_group(&screen, name, texts, initial, chosen, name);
  qobject_cast<QVBoxLayout*>(screen.layout())->insertWidget(0, box);
}

void unvan(db::Database& db, const frame::LoginState& state, QWidget* parent) {
  auto option = std::make_shared<TitleOption>(TitleOption::in_use);
  const frame::RegisterDecl decl = unvan_decl(option);
  frame::RegisterScreen screen(decl, db, state, parent);
  // The button's position is converted straight to TitleOption, so the order of the texts has to
  // follow the enum's values. The callback only stores the choice; the load function reads it.
  add_option_group(screen, QStringLiteral("KMT"),
                   {QStringLiteral("Kullandığımız ünvanlar"), QStringLiteral("Diğer kodlar"), QStringLiteral("Tümü")},
                   int(*option), [option](int v) { *option = TitleOption(v); });
  // The list is the titles' shared queue: what the login read until this screen
  // or the import has been closed once, which empties it.
  if (state.code_lists) screen.show_records(title_queue_records(state.code_lists->UNVANQUE));
  screen.exec();
  if (state.code_lists) state.code_lists->UNVANQUE.clear();
}

// ---------------------------------------------------------------- title import

SheetImport read_title_sheet(db::Database& db, const QString& path) {
  // Turns each sheet row that isn't blank into a line, refused or not, so that the screen can show
  // all problems at once. Only a file that can't be read, a failed query or a sheet without usable
  // rows sets the error for the whole import.
  SheetImport out;
  // The sheet row makes the code, so rows past the code range cannot be taken;
  // only columns A and B are read.
  sheet::ReadLimits limits;
  // Row r gets the first code plus r, so the last row within this limit gets exactly
  // title_code_max.
  limits.rows = title_code_max - title_import_first_code;
  limits.columns = 2;
  sheet::ReadResult file = sheet::read_first_sheet(path, limits);
  if (!file.ok()) {
    out.error = file.message;
    return out;
  }
  int code = 0;
  // Read once before the loop, so that checking each sheet row needs no query of its own.
  std::set<qint64> existing;
  db::Cursor c = db.query(QStringLiteral("SELECT UNV_KOD FROM funv"));
  while ((code = c.next()) == db::status::ok) existing.insert(c.value(0).toLongLong());
  if (code != db::status::end_of_data) {
    out.error = db::error_message(code) + QLatin1Char(' ') + db.external_name(schema::Funv::def());
    return out;
  }

  std::map<qint64, int> general_codes;  // general code -> first sheet row
  const sheet::Grid& g = file.grid;
  // Starts at row 1 and expects no heading: a first row with words in column A is refused as not
  // being a number.
  for (int r = 1; r <= g.row_count(); ++r) {
    const sheet::CellValue& a = g.at(r, 1);
    const QString name = title_name_text(g.at(r, 2));
    // A blank row is passed over but still uses up its code, since codes follow the sheet row:
    // with row 2 blank, row 3 still gets the first code plus 3.
    if (a.is_empty() && name.isEmpty()) continue;
    ImportLine line;
    line.sheet_row = r;
    line.row = db::Record(schema::Funv::def());
    const qint64 title_code = title_import_first_code + r;
    line.row.set(QStringLiteral("UNV_KOD"), title_code);
    line.row.set(QStringLiteral("UNV_ADI"), name);
    const std::optional<double> gen = cell_number(a);
    // A fractional value is not rounded; GEN_KOD stays unset and the line is refused below.
    if (gen && *gen == std::floor(*gen)) line.row.set(QStringLiteral("GEN_KOD"), qint64(*gen));

    // Only the first reason is kept, and the order matters: gen is known to hold a value before it
    // is read, and a general code is recorded only by a line that passed the earlier tests. If
    // rows 2 and 5 both have 120, row 5 is refused with a pointer to row 2; had row 2 been refused
    // for an empty name, row 5 would not count as a repeat.
    if (a.is_empty()) line.refusal = QStringLiteral("Genel kod boş");
    else if (!gen) line.refusal = QStringLiteral("Genel kod sayı değil: ") + a.text();
    else if (*gen != std::floor(*gen) || *gen < 1 || *gen > 999999)
      line.refusal = QStringLiteral("Genel kod 1 ile 999999 arasında bir tam sayı olmalı: ") + a.text();
    else if (name.isEmpty()) line.refusal = QStringLiteral("Ünvan adı boş");
    else if (title_code > title_code_max)
      line.refusal = QStringLiteral("Ünvan kodu %1, en çok %2 olabilir").arg(title_code).arg(title_code_max);
    else if (auto [at, fresh] = general_codes.emplace(qint64(*gen), r); !fresh)
      line.refusal = QStringLiteral("Genel kod %1. satırda da var").arg(at->second);
    else if (existing.count(title_code))
      line.refusal = QStringLiteral("Ünvan kodu %1 veritabanında mevcut").arg(title_code);
    out.lines.push_back(std::move(line));
  }
  if (out.lines.empty()) out.error = QStringLiteral("Dosyada aktarılacak satır yok..");
  return out;
}

// Reads the titles without regard to ST, unlike the choices of load_title_list.
std::vector<schema::Funv> load_title_import_list(db::Database& db, int* code) {
  return db.rows<schema::Funv>(QStringLiteral("ORDER BY UNV_KOD"), {}, code);
}

ImportOutcome import_titles(db::Database& db, const frame::LoginState& state, const QString& path) {
  // Tested here as well as in write_import, so that a user without the right is told before the
  // file and the title codes are read.
  if (!state.rights.may_add(3)) return {false, 0, QStringLiteral("Kayıt ekleme hakkınız yok..")};
  return write_import(db, state, 3, read_title_sheet(db, path));
}

void unvakt(db::Database& db, const frame::LoginState& state, QWidget* parent) {
  // The import shares the titles' queue and leaves it empty.
  if (state.code_lists) state.code_lists->UNVANQUE.clear();
  auto c = [](const char* name) { return QString::fromLatin1(name); };
  // The seven columns and the seven values returned below must stay in the same order. The sheet
  // row and the refusal are added by ImportScreen.
  ImportScreen screen(QStringLiteral("UNVAN KODLARI AKTARMA"),
                      {{c("KOD"), 5, Qt::AlignRight, c("n5b")},
                       {c("SINIF"), 5},
                       {c("UNVAN ADI"), 30},
                       {c("GENEL KOD"), 8, Qt::AlignRight, c("n6b")},
                       {c("AD1"), 20},
                       {c("AD2"), 20},
                       {c("ST"), 3, Qt::AlignRight}},
                      [c](const db::Record& r) {
                        return QVariantList{r.value(c("UNV_KOD")),  r.value(c("SIN_ADI")),  r.value(c("UNV_ADI")),
                                            r.value(c("GEN_KOD")),  r.value(c("UNV_ADI2")), r.value(c("UNV_ADI3")),
                                            r.value(c("ST"))};
                      },
                      parent);
  screen.add_button(c("BFQ"), c("FQ"), [&] {
    int code = 0;
    std::vector<db::Record> rows;
    // Rows read before a failure are still shown, after the message about it.
    for (const auto& t : load_title_import_list(db, &code)) rows.push_back(t.record());
    if (code != db::status::ok) ui::message(db::error_message(code));
    screen.show_rows(rows);
  });
  screen.add_button(c("BQVT"), QStringLiteral("que --> veritabanı"), [&] {
    ImportOutcome done = write_import(db, state, 3, screen.pending());
    ui::message(done.message);
    // The lines are dropped only after success, so a second click can't add them again, while a
    // failed write can be tried once more.
    if (done.ok) screen.clear_pending();
  });
  screen.add_button(c("BEQ"), QStringLiteral("Excel --> Que"), [&] {
    const QString path = choose_workbook(&screen);
    // A cancelled dialog leaves the list and the pending import as they were.
    if (path.isEmpty()) return;
    SheetImport read = read_title_sheet(db, path);
    // Has to be worked out before the import is moved into the screen. A faulty import is shown
    // and kept all the same, and write_import then answers an attempt to write it with the same
    // problem.
    const QString problem = !read.error.isEmpty() ? read.error : read.refused() ? read.refusal_text() : QString();
    screen.show_import(std::move(read));
    if (!problem.isEmpty()) ui::message(problem);
  });
  screen.controls()->addStretch(1);
  // The button functions refer to local variables by reference, which works because exec returns
  // before these go out of scope.
  screen.add_button(c("BCIKIS"), QStringLiteral("Çıkış"), [&] { screen.reject(); });
  screen.exec();
  if (state.code_lists) state.code_lists->UNVANQUE.clear();
}

}  // namespace reference
