#pragma once
// The titles browser `unvan` (funv) with its sheet, and the title import
// `unvakt`. The sheet frame and the import steps here serve the reason codes too.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "frame/register_frame.h"
#include "platform/ui/list_box.h"
#include "platform/ui/screen.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/workbook.h"
#include "schema/catalogue.h"

class QBoxLayout;
class QPushButton;

namespace reference {

// ---------------------------------------------------------------- the list sheet

// The sheet of the title and reason-code lists: the university's name and the
// list's title with today's date, both merged and centred over the columns,
// the headers in row 4 and one row per entry from row 5.
struct ListSheetColumn {
  QString header;
  double width;
};
sheet::Workbook list_sheet(const QString& caption, const QString& title, const std::vector<ListSheetColumn>& columns,
                           const std::vector<std::vector<sheet::CellValue>>& rows, const QDate& today);

// ---------------------------------------------------------------- imports

// One sheet row of an import: the row as it would be written, or why it is refused.
struct ImportLine {
  int sheet_row = 0;
  db::Record row;
  QString refusal;
  // What the list shows of the line when the row alone cannot say it (values
  // read beside the row); empty: the screen's values of the row.
  QVariantList shown;
};

struct SheetImport {
  std::vector<ImportLine> lines;  // every row that holds data, in sheet order
  QString error;                  // the file could not be read, or holds nothing to import
  int refused() const;
  bool ready() const { return error.isEmpty() && !lines.empty() && refused() == 0; }
  // The refusal for the user: the rows with their numbers and reasons.
  QString refusal_text(int shown = 20) const;
};

struct ImportOutcome {
  bool ok = false;
  int written = 0;
  QString message;
};

// Writes every line of a ready import in one transaction, after the add right
// of the screen's group: either all rows are there afterwards or none is.
ImportOutcome write_import(db::Database& db, const frame::LoginState& state, int rights_group,
                           const SheetImport& import);

// A cell's number: a number, or a text that reads as one; nothing for an empty cell or other text.
std::optional<double> cell_number(const sheet::CellValue& v);

// A row of radio buttons above a browser's list, named name1, name2 ...; a
// choice is remembered at once and takes effect at the next load.
void add_option_group(frame::RegisterScreen& screen, const QString& name, const QStringList& texts, int initial,
                      const std::function<void(int)>& chosen);

// The import file the user picks; empty when cancelled.
QString choose_workbook(QWidget* parent);

// The window of both imports: the lines read (with their sheet row and, for a
// refused one, the reason in red) or the table's rows, and the import's buttons.
class ImportScreen : public ui::Screen {
 public:
  ImportScreen(const QString& title, std::vector<ui::ListColumn> columns,
               std::function<QVariantList(const db::Record&)> values, QWidget* parent = nullptr);
  ui::ListBox* list() const { return list_; }
  QBoxLayout* controls() const { return controls_; }
  QPushButton* add_button(const QString& use_label, const QString& text, const std::function<void()>& run);

  // Shows the lines of a read and keeps them for the write.
  void show_import(SheetImport import);
  // Shows rows of the table; nothing is pending afterwards.
  void show_rows(const std::vector<db::Record>& rows);
  const SheetImport& pending() const { return pending_; }
  void clear_pending() { pending_ = {}; }

 private:
  void show(const std::vector<const ImportLine*>& lines, const std::vector<db::Record>& rows);
  std::function<QVariantList(const db::Record&)> values_;
  ui::ListBox* list_ = nullptr;
  QBoxLayout* controls_ = nullptr;
  SheetImport pending_;
  std::vector<bool> refused_;  // by list row id
};

// ---------------------------------------------------------------- titles

enum class TitleOption { in_use = 1, others = 2, all = 3 };

std::vector<db::Record> load_title_list(db::Database& db, TitleOption option, int* code);
QString title_form_refusal(const db::Record& row);
sheet::Workbook export_title_list(const std::vector<schema::Funv>& entries, const QDate& today);

// The option of the browser lives beside its declaration, read when the list loads.
frame::RegisterDecl unvan_decl(std::shared_ptr<TitleOption> option);
void unvan(db::Database& db, const frame::LoginState& state, QWidget* parent = nullptr);

// The title sheet: column A the general code, B the name; the title code is
// 1000 + the sheet row. Rows are checked against each other and the database.
inline constexpr int title_import_first_code = 1000;
inline constexpr int title_code_max = 32767;
SheetImport read_title_sheet(db::Database& db, const QString& path);
// Every title in code order, as the import list shows them.
std::vector<schema::Funv> load_title_import_list(db::Database& db, int* code);
// read_title_sheet and write_import in one: what the import screen does.
ImportOutcome import_titles(db::Database& db, const frame::LoginState& state, const QString& path);

void unvakt(db::Database& db, const frame::LoginState& state, QWidget* parent = nullptr);

}  // namespace reference
