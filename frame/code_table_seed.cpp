/*
 * Turns the seed text into rows first and opens the database only when the whole text has been
 * accepted, so a bad line costs no database work. The writing then runs in one transaction: the
 * present keys are read into a set, rows whose key is in it are counted, and the others are added.
 * A failed read or insert returns before the commit.
 */
#include "frame/code_table_seed.h"

#include <QStringList>
#include <set>
#include <tuple>
#include <vector>

#include "schema/catalogue.h"

namespace frame {

namespace {

using Key = std::tuple<qint64, qint64, qint64>;

// An empty field is a valid 0, which is what lets the padded trailing columns of a short line
// pass.
bool parse_number(const QString& field, double& out) {
  QString s = field.trimmed();
  if (s.isEmpty()) {
    out = 0;
    return true;
  }
  bool ok = false;
  out = s.toDouble(&ok);
  return ok;
}

// The text goes through double, so "3.0" is accepted as 3 while "3.5" fails the comparison with
// its whole part.
bool parse_whole(const QString& field, qint64& out) {
  double d = 0;
  if (!parse_number(field, d) || d != qint64(d)) return false;
  out = qint64(d);
  return true;
}

// One line into a row; an empty text on success, else what is wrong.
QString parse_line(const QString& line, schema::Kodlar& r) {
  QStringList f = line.split(QLatin1Char('\t'));
  if (f.size() < 3) return QStringLiteral("PKOD, KOD1 ve KOD2 gerekli");
  if (f.size() > 11) return QStringLiteral("11 sütundan fazla");
  while (f.size() < 11) f << QString();
  if (!parse_whole(f[0], r.PKOD) || !parse_whole(f[1], r.KOD1) || !parse_whole(f[2], r.KOD2))
    return QStringLiteral("anahtar sayı değil");
  if (!parse_number(f[5], r.DEG1) || !parse_number(f[6], r.DEG2) || !parse_number(f[10], r.DEG3))
    return QStringLiteral("değer sayı değil");
  const int width = schema::Kodlar::def().column(QStringLiteral("MANA"))->length;
  QString* texts[] = {&r.MANA, &r.MANA2, &r.MANA3, &r.MANA4, &r.MANA5};
  // Columns of the five texts in the line; 5, 6 and 10 between and after them hold the numbers.
  const int at[] = {3, 4, 7, 8, 9};
  for (int i = 0; i < 5; ++i) {
    if (f[at[i]].size() > width) return QStringLiteral("metin %1 karakterden uzun").arg(width);
    *texts[i] = f[at[i]];
  }
  return {};
}

}  // namespace

SeedResult seed_code_table(db::Database& db, const QString& tsv_text) {
  SeedResult result;
  std::vector<schema::Kodlar> rows;
  std::set<Key> in_text;
  const QStringList lines = tsv_text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    schema::Kodlar r;
    QString why = parse_line(line, r);
    // The key joins the set only after the line has parsed, so the first error of a line is the
    // one reported.
    if (why.isEmpty() && !in_text.insert({r.PKOD, r.KOD1, r.KOD2}).second) why = QStringLiteral("anahtar tekrarlanmış");
    if (!why.isEmpty()) {
      // Counted from 1 with skipped lines included, to match an editor's numbering.
      result.line = i + 1;
      result.error = QStringLiteral("kodlar.tsv satır %1: %2").arg(i + 1).arg(why);
      return result;
    }
    rows.push_back(r);
  }

  db::Transaction tx(db, 5);
  if (tx.status() != db::status::ok) {
    result.code = tx.status();
    result.error = db.driver_text();
    return result;
  }
  // The keys already there, in one read; a failed insert would spoil a PostgreSQL transaction.
  std::set<Key> present;
  db::Cursor c = db.query(QStringLiteral("SELECT PKOD, KOD1, KOD2 FROM kodlar"));
  int st;
  while ((st = c.next()) == db::status::ok)
    present.insert({c.value(0).toLongLong(), c.value(1).toLongLong(), c.value(2).toLongLong()});
  if (st != db::status::end_of_data) {
    result.code = st;
    result.error = db.driver_text();
    return result;
  }
  for (const schema::Kodlar& r : rows) {
    if (present.count({r.PKOD, r.KOD1, r.KOD2})) {
      ++result.present;
      continue;
    }
    if (int code = db.add(r); code != db::status::ok) {
      // The whole result is replaced, so rows counted before the failure are not reported as
      // added.
      result = {code, 0, 0, 0, db.driver_text()};
      return result;
    }
    ++result.added;
  }
  if (int code = tx.commit(); code != db::status::ok) result = {code, 0, 0, 0, db.driver_text()};
  return result;
}

}  // namespace frame
