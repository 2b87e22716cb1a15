/*
 * Lists the registry numbers from 1 to a fixed last one and shows which are in use in the
 * identity, fpkad and fterk tables, so that free numbers stand out. One statement reads all three
 * tables, and sicnumko_rows places each hit by its number in a list numbered beforehand. The
 * screen keeps that list from its search and builds the sheet from it without reading the database
 * again.
 */
#include "person/sicnumko.h"

#include "person/person_list_frame.h"
#include "person/stored_text.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace person {

// The leading 1, 2 or 3 tells sicnumko_rows which table a row came from. The NULLs give the
// branches equal column counts, and a number present in several tables yields a row for each.
QString sicnumko_statement(db::Database& db) {
  return QStringLiteral(
                          "SELECT 1, SIC_NUM, PER_ADI, SOY_ADI FROM %1 WHERE SIC_NUM >= 1 AND SIC_NUM <= :a "
                          "UNION ALL SELECT 2, SIC_NUM, NULL, NULL FROM %2 WHERE SIC_NUM >= 1 AND SIC_NUM <= :b "
                          "UNION ALL SELECT 3, SIC_NUM, NULL, NULL FROM %3 WHERE SIC_NUM >= 1 AND SIC_NUM <= :c")
                          .arg(db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fpkad::def()),
                               db.table_ref(schema::Fterk::def()));
}

std::vector<SicnumkoEntry> sicnumko_rows(db::Database& db, int last, int* code, qint64* read) {
  // A negative last would turn into a huge size_t; the max makes it an empty list.
  std::vector<SicnumkoEntry> out(size_t(std::max(last, 0)));
  for (int i = 0; i < last; ++i) out[size_t(i)].number = i + 1;
  db::Cursor c = db.query(sicnumko_statement(db), {{QStringLiteral(":a"), last}, {QStringLiteral(":b"), last}, {QStringLiteral(":c"), last}});
  int st;
  qint64 rows = 0;
  while ((st = c.next()) == db::status::ok) {
    ++rows;
    const qint64 n = c.value(1).toLongLong();
    if (n < 1 || n > last) continue;
    // Number 5 goes to index 4, so the statement needs no ordering, and a repeated row merely sets
    // the same mark again.
    SicnumkoEntry& e = out[size_t(n - 1)];
    switch (c.value(0).toInt()) {
      case 1:
        e.sicil = n;
        // Clipped once more because the cut at 30 can fall just after the blank between the names,
        // as with a 29-letter first name.
        e.name = clip((clip(c.value(2).toString()) + QLatin1Char(' ') + clip(c.value(3).toString())).left(30));
        break;
      case 2: e.fpkad = QStringLiteral("X"); break;
      default: e.fterk = QStringLiteral("X"); break;
    }
  }
  // Running out of rows is the normal end and is reported as ok. After a failure the entries
  // filled so far are still returned.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  if (read) *read = rows;
  return out;
}

sheet::Workbook sicnumko_sheet(const std::vector<SicnumkoEntry>& entries) {
  sheet::Workbook wb;
  sheet::Worksheet& ws = wb.sheet(1);
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  // At least one row, so that the range stays valid for an empty list.
  const int rows = std::max(int(entries.size()), 1);
  const sheet::Range all(1, 1, rows, 5);
  ws.font_name(all, QStringLiteral("Tahoma"));
  ws.font_size(all, 7);
  for (size_t i = 0; i < entries.size(); ++i) {
    const SicnumkoEntry& e = entries[i];
    const int row = int(i) + 1;
    ws.set(row, 1, row);
    ws.set(row, 2, e.sicil);
    ws.set(row, 3, e.name);
    ws.set(row, 4, e.fpkad);
    ws.set(row, 5, e.fterk);
  }
  return wb;
}

}  // namespace person

namespace person {

namespace {

struct SicnumkoDecl {
  PersonListDecl held;
  std::vector<SicnumkoEntry> entries;  // in number order, as the sheet takes them
};

// Bases are built in the order listed, so held is complete when the PersonListScreen constructor
// receives it. As an ordinary member it would be built only after that base.
class SicnumkoScreen : private SicnumkoDecl, public PersonListScreen {
 public:
  explicit SicnumkoScreen(frame::ScreenContext& context)
      : SicnumkoDecl{declaration(), {}}, PersonListScreen(held, context, context.parent) {
  }

 private:
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("sicnumko");
    d.list_name = QStringLiteral("LST");
    using ui::column;
    // The order must match the cells that search puts in each row below.
    d.columns = {{column(QString(), 6, Qt::AlignRight)},
                 {column("SICIL", 6, Qt::AlignRight, QStringLiteral("n6b"))},
                 {column("AD_SOY", 30)},
                 {column("FPKAD", 5, Qt::AlignCenter)},
                 {column("TERK", 5, Qt::AlignCenter)}};
    d.find_text = QStringLiteral("BUL");
    d.photo = false;
    d.sheet_file = QStringLiteral("sicnumko");
    d.search = [](PersonListScreen& s, int* code) {
      auto& self = static_cast<SicnumkoScreen&>(s);
      self.entries = sicnumko_rows(s.context().db, sicnumko_last, code);
      if (code && *code != db::status::ok) ui::message(db::error_message(*code));
      std::vector<PersonListRow> out;
      out.reserve(self.entries.size());
      for (const SicnumkoEntry& e : self.entries)
        out.push_back({e.sicil, {e.number, e.sicil, e.name, e.fpkad, e.fterk}, 0, 0});
      return out;
    };
    d.sheet = [](PersonListScreen& s) { return sicnumko_sheet(static_cast<SicnumkoScreen&>(s).entries); };
    d.size = QSize(560, 640);
    return d;
  }
};

}  // namespace

void sicnumko(frame::ScreenContext& context, qint64) {
  SicnumkoScreen s(context);
  s.exec();
}

}  // namespace person
