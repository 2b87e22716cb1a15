// The document books' whole-year lists of the busiest year and their sheets, and
// the senate folder's listing, beside the bare reads of the same rows and names.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "bench/bench_support.h"
#include "letters/books/books.h"
#include "letters/senato.h"

namespace {

using letters::books::BookKind;

// The year with the most rows of the book, found once per book.
int busiest_year(db::Database& db, BookKind kind) {
  static std::map<BookKind, int> years;
  auto at = years.find(kind);
  if (at != years.end()) return at->second;
  int year = 0;
  qint64 best = -1;
  db::Cursor c = db.query(
      QStringLiteral("SELECT KAY_YIL, COUNT(*) FROM %1 GROUP BY KAY_YIL").arg(db.table_ref(letters::books::table_of(kind))));
  while (c.next() == db::status::ok)
    if (c.value(1).toLongLong() > best) best = c.value(1).toLongLong(), year = c.value(0).toInt();
  return years[kind] = year;
}

struct Book {
  frame::RegisterDecl decl;
  std::shared_ptr<letters::books::BookSearch> search;
};

Book& book_of(db::Database& db, BookKind kind) {
  static std::map<BookKind, Book> books;
  auto at = books.find(kind);
  if (at == books.end()) {
    frame::ScreenContext c{db, bench::university_clerk(db), nullptr};
    auto search = std::make_shared<letters::books::BookSearch>();
    at = books.emplace(kind, Book{letters::books::book_decl(kind, c, search), search}).first;
  }
  return at->second;
}

std::vector<db::Record> whole_year(db::Database& db, BookKind kind) {
  Book& b = book_of(db, kind);
  *b.search = {4, busiest_year(db, kind)};
  return letters::books::book_rows(db, kind, *b.search);
}

qint64 list(db::Database& db, BookKind kind) { return bench::shown(book_of(db, kind).decl, whole_year(db, kind)); }

qint64 sheet(db::Database& db, BookKind kind) {
  const auto rows = whole_year(db, kind);
  const sheet::Workbook wb = letters::books::book_sheet(kind, rows, QDate::currentDate());
  // The rows written, as the bare read counts them.
  return wb.sheet().row_count() > 0 ? qint64(rows.size()) : 0;
}

qint64 bare(db::Database& db, BookKind kind) {
  const QString order = kind == BookKind::decrees ? QStringLiteral("ORDER BY KAY_TAR NULLS FIRST, SIR_NUM") : QStringLiteral("ORDER BY SIR_NUM");
  return bench::bare(db, bench::select_all(db, letters::books::table_of(kind), QStringLiteral("WHERE KAY_YIL = :y ") + order),
                     {{QStringLiteral(":y"), busiest_year(db, kind)}});
}

#define BOOK(name, kind)                                                                              \
  const bool name##_list = bench::pair(#name "/this_year", [](db::Database& db) { return list(db, kind); }, \
                                       [](db::Database& db) { return bare(db, kind); });               \
  const bool name##_sheet = bench::pair(#name "/sheet", [](db::Database& db) { return sheet(db, kind); }, \
                                        [](db::Database& db) { return bare(db, kind); });

// The years are found before the timing, so the lists send their one statement only.
const bool years_found = bench::setup([](db::Database& db) {
  for (BookKind k : {BookKind::incoming, BookKind::outgoing, BookKind::decrees}) busiest_year(db, k);
});

BOOK(evgel, BookKind::incoming)
BOOK(evgid, BookKind::outgoing)
BOOK(evkar, BookKind::decrees)

// A folder of 5,000 documents, made once.
const QString& senate_folder() {
  static QTemporaryDir dir;
  static const bool made = [] {
    for (int i = 0; i < 5000; ++i) {
      QFile f(dir.filePath(QStringLiteral("karar-%1.%2").arg(i, 5, 10, QLatin1Char('0')).arg(i % 3 ? "doc" : "docx")));
      if (!f.open(QIODevice::WriteOnly)) return false;
      f.write("k");
    }
    return true;
  }();
  (void)made;
  static const QString path = dir.path();
  return path;
}

const bool senate = bench::pair(
    "senato/listing", [](db::Database&) { return qint64(letters::senate_entries(senate_folder()).size()); },
    [](db::Database&) {
      // A directory listing as the system gives it: each entry's name, size and time of change.
      const QFileInfoList found = QDir(senate_folder()).entryInfoList({QStringLiteral("*.doc"), QStringLiteral("*.docx")},
                                                                      QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
      qint64 bytes = 0;
      for (const QFileInfo& f : found)
        bytes += f.size() + f.lastModified().time().second() % 2;
      return bytes >= 0 ? qint64(found.size()) : 0;
    });

}  // namespace
