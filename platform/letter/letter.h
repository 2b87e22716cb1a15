#pragma once
// Letters: a .docx template with legacy text form fields, filled by field
// name, its footer text set, saved into the output folder and opened. Nothing
// of the template but the fields' results and the footer's first paragraph
// changes. A missing template or field is reported by name, never skipped.
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace letter {

struct Footer {
  QString text;   // put at the start of the footer's first paragraph; may be empty
  int size = 0;   // points; 0 leaves the size as the template has it
};

// A picture put into the letter as a paragraph of its own at the end of its text.
struct Picture {
  QString file;       // a JPEG or PNG file
  double height = 0;  // points; the width follows the picture's proportions
};

// One cell of a table put into a letter.
struct TableCell {
  enum class Align { left, center, right };
  enum class Join { none, first, below };  // a merge over rows: its first row, or a row it covers
  QString text;
  int span = 1;  // grid columns the cell covers
  Join join = Join::none;
  bool left = false, top = false, bottom = false, right = false;  // lines on its edges
  bool bold = false;
  Align align = Align::left;
  bool operator==(const TableCell&) const = default;
};

// A table laid into a letter after two empty paragraphs, at the end of its text.
struct Table {
  std::vector<int> widths;  // of the grid's columns, in twentieths of a point
  std::vector<std::vector<TableCell>> rows;
  QString font;     // empty keeps the document's
  double size = 0;  // points; 0 keeps the document's
};

// The text of a text box the template holds by name, and where it stands: points
// from the page's top-left corner. It is written without a frame line and
// justified; each line end (CR LF or LF) of the text starts a new paragraph.
struct TextBox {
  QString name;
  double left = 0, top = 0, width = 0, height = 0;
  QString text;
};

struct Fill {
  QString template_name;  // "ihtisas": the file <template folder>/letters/ihtisas.docx
  // Set in this order; a later value of the same name replaces an earlier one.
  std::vector<std::pair<QString, QString>> fields;
  std::optional<Footer> footer;
  std::optional<Picture> picture;
  std::optional<Table> table;
  // The document's title in its properties (what the word processor shows as its caption); empty leaves it.
  QString title;
  std::vector<TextBox> boxes;
  // Fields whose result is underlined (true) or not (false), after the values are set.
  std::vector<std::pair<QString, bool>> underline;
  // Table rows of the template whose every field this fill leaves unset are taken out: a
  // letter with room for many persons then shows only the rows it names.
  bool drop_unfilled_rows = false;

  void set(const QString& name, const QString& value);
  QString value(const QString& name) const;  // the value set last, or empty
  QStringList names() const;                 // each name once, in the order first set
};

struct Result {
  QString path;   // the saved file
  QString error;  // empty on success
  bool ok() const { return error.isEmpty(); }
};

// The template's file: in `folder` (the code table's) or its letters/ when either holds it, else in
// letters/ of the installation's template folder setting, else among the templates built with the program.
QString template_path(const QString& folder, const QString& template_name);

// The form-field names of a template in document order, then its text boxes' names,
// or empty with `error` set.
QStringList template_fields(const QString& path, QString* error = nullptr);

// ".doc" at the end becomes ".docx"; any other name gets ".docx" unless it has it.
QString docx_file_name(const QString& name);
// A person's name or other text made fit for a file name: characters no file
// system takes become "_", blanks at the ends and dots at the end go.
QString file_name_part(const QString& text);

// Fills `path` and writes the result as `file_name` (".doc" -> ".docx") into
// `folder`. Fields of `fill` the template lacks make the whole letter fail, named.
Result fill_template(const QString& path, const Fill& fill, const QString& file_name, const QString& folder);

// The usual end of a letter: the template found by template_path(), saved into
// the output folder setting and opened with the desktop's program unless headless.
// Failures are returned, not shown.
Result make_letter(const QString& template_folder, const Fill& fill, const QString& file_name);

// Turns every section of the document at `path` to landscape, in place (a
// standing page's width and height change places); the reason when it could not.
QString make_landscape(const QString& path);

// A section's page: width and height in twentieths of a point.
struct PageSize {
  int width = 0, height = 0;
  bool landscape = false;
  bool operator==(const PageSize&) const = default;
};
// The page of each section of a document, in document order.
std::vector<PageSize> page_sizes(const QString& path, QString* error = nullptr);

// The values of the form fields of a filled document, by name.
std::vector<std::pair<QString, QString>> filled_fields(const QString& path, QString* error = nullptr);
// The first table of a filled document: per row its cells with their texts,
// spans, joins and lines (alignment and boldness as written).
std::vector<std::vector<TableCell>> filled_table(const QString& path, QString* error = nullptr);
// The names of the fields whose filled result is underlined, in document order.
QStringList underlined_fields(const QString& path, QString* error = nullptr);
// The title in the document's properties; empty when it has none.
QString filled_title(const QString& path, QString* error = nullptr);
// The text of the footer's first paragraph and its first run's size in points (0: not set).
Footer filled_footer(const QString& path, QString* error = nullptr);

// A text box of a filled document as it stands.
struct FilledBox {
  QString name;
  double left = 0, top = 0, width = 0, height = 0;  // points
  bool line = true;                                 // its frame line is drawn
  QString alignment;                                // of its first paragraph: "both" is justified
  QStringList paragraphs;
};
std::vector<FilledBox> filled_boxes(const QString& path, QString* error = nullptr);

// What a letter fills, for the template checker.
struct Form {
  QString letter;         // "ihtisas-" + number ...: the letter's own name as users know it
  QString template_name;  // without folder and extension
  QStringList fields;     // every field and text box the letter sets
};
// The letters of the program; each subsystem declares its own at start-up.
void declare(const Form& form);
const std::vector<Form>& declared();

struct Check {
  Form form;
  QString path;
  QString error;             // the template is missing or unreadable
  QStringList template_has;  // its fields in document order
  QStringList missing;       // filled by the letter, absent from the template: a fault
  QStringList unused;        // in the template, never filled: left as they are
  bool ok() const { return error.isEmpty() && missing.isEmpty(); }
};
Check check_form(const Form& form, const QString& template_folder);
// One line per template and field, for people.
QString check_report(const std::vector<Check>& checks);
// The templates in the checked templates' folders that no check read, by path.
QStringList undeclared_templates(const std::vector<Check>& checks);

}  // namespace letter
