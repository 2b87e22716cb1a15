// personel-demo CONNECTION [--staff N] [--seed S] [--today YYYY-MM-DD] [--photos FOLDER]
// Creates the schema when missing and fills it with a synthetic university.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "bench/demo_photos.h"
#include "bench/generator.h"
#include "platform/db/ddl.h"
#include "schema/catalogue.h"

namespace {

// Parses the command line, opens the database, creates the schema if a table is missing, generates
// the data, then draws portraits on request and prints the row counts. Each stage ends the run
// when it fails: exit code 2 stands for a bad command line, 1 for a database or photo failure.
// Portraits come after generation because they are drawn from the stored persons.
int usage(QTextStream& err) {
  err << "usage: personel-demo CONNECTION [--staff N] [--seed S] [--today YYYY-MM-DD] [--photos FOLDER]\n"
         "  e.g. personel-demo sqlite:/tmp/demo.db --staff 2000 --photos ~/personel/vesika\n"
         "  Refuses a database that already holds persons. Default: 2000 staff, seed 1, today.\n"
         "  --photos writes a drawn portrait of every third person into FOLDER (the photo folder).\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout), err(stderr);
  const QStringList args = app.arguments().mid(1);
  QString connection, photos;
  demo::GeneratorOptions options;
  options.today = QDate::currentDate();
  // An option takes its value by advancing i inside its branch. With "--staff 500 x.db", i moves
  // from 0 to 1 for the 500, and the loop's own step then reaches the connection at 2. An option
  // left without a value, or a second plain argument, matches no branch and ends in the usage
  // text.
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    const bool has_value = i + 1 < args.size();
    bool ok = true;
    if (a == QLatin1String("--staff") && has_value) options.staff_count = args[++i].toInt(&ok);
    else if (a == QLatin1String("--seed") && has_value) options.seed = args[++i].toULongLong(&ok);
    else if (a == QLatin1String("--today") && has_value) {
      options.today = QDate::fromString(args[++i], Qt::ISODate);
      ok = options.today.isValid();
    } else if (a == QLatin1String("--photos") && has_value) photos = args[++i];
    else if (!a.startsWith(QLatin1String("--")) && connection.isEmpty()) connection = a;
    else return usage(err);
    // Catches a number that does not parse and a date that is not valid ISO.
    if (!ok) return usage(err);
  }
  if (connection.isEmpty()) return usage(err);
  // Checked before the database is opened, since opening may create it and a bad count should
  // leave nothing behind.
  if (options.staff_count < 1 || options.staff_count > demo::max_staff_count) {
    err << "personel-demo: --staff must be 1.." << demo::max_staff_count << "\n";
    return 2;
  }

  int code = 0;
  QString error;
  auto db = db::Database::open(connection, db::OpenMode::MayCreate, &code, &error);
  if (!db) {
    err << "personel-demo: cannot open " << connection << " (" << code << "): " << error << "\n";
    return 1;
  }
  bool complete = true;
  // One missing table is enough to run the schema step for the whole list; after the first miss
  // the && skips the remaining lookups.
  for (const db::TableDef* t : schema::all_tables()) complete = complete && db::table_exists(*db, *t);
  if (!complete) {
    db::SchemaReport schema = db::create_schema(*db, schema::all_tables(), schema::sequence_names());
    if (schema.code != 0) {
      err << "personel-demo: schema (" << schema.code << "): " << schema.error << "\n";
      return 1;
    }
  }
  // Started after the schema step, so the printed seconds cover generation and portraits only.
  QElapsedTimer timer;
  timer.start();
  demo::GeneratorResult r = demo::generate_university(*db, options);
  if (r.code != 0) {
    err << "personel-demo: not generated (" << r.code << "): " << r.error << "\n";
    return 1;
  }
  if (!photos.isEmpty()) {
    demo::PhotoResult p = demo::write_demo_photos(*db, photos);
    // Both fields are tested because a folder or file that cannot be written sets error while code
    // stays 0.
    if (p.code != 0 || !p.error.isEmpty()) {
      err << "personel-demo: photos not written (" << p.code << "): " << p.error << "\n";
      return 1;
    }
    out << QStringLiteral("%1 photos in %2\n").arg(p.written).arg(photos);
  }
  qint64 total = 0;
  for (const auto& [table, n] : r.rows) {
    // The negative width pads on the right, so names align left and counts align right.
    out << QStringLiteral("%1 %2\n").arg(table, -8).arg(n, 8);
    total += n;
  }
  out << QStringLiteral("%1 rows for %2 staff (seed %3) in %4 s\n")
             .arg(total)
             .arg(options.staff_count)
             .arg(options.seed)
             .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1);
  return 0;
}
