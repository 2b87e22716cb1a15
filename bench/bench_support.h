#pragma once
// The benchmark harness: every operation is measured beside the bare SQL that
// fetches the same rows, in the same run, on one synthetic university, and
// reported as "operation  time  bare-SQL time  ratio". The two take turns
// (--turns N, default 3, each side running for --turn_seconds, default 0.2, right
// after the other) and the turn with the middle ratio is reported.
//
// Adding a pair is one call at namespace scope:
//   const bool registered = bench::pair("cadre_list", cadre_list_typed, cadre_list_bare);
// where both functions run the operation once and return the number of rows fetched;
// the harness refuses to time a pair whose two sides fetch different row counts.
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/register_frame.h"
#include "platform/db/database.h"

namespace bench {

using Operation = std::function<qint64(db::Database&)>;

bool pair(const std::string& name, Operation operation, Operation bare_sql);
// An operation measured alone, without a fetch to hold it against (the password hash).
bool single(const std::string& name, Operation operation);
// Runs once on the prepared database, before anything is measured.
bool setup(std::function<void(db::Database&)> step);
// The same, only in a run that measures an operation whose name begins with `prefix`.
bool setup(const std::string& prefix, std::function<void(db::Database&)> step);
// A line printed under the table of this run ("peak memory ...").
void note(const std::string& name, const std::string& text);

// A clerk of main unit 99/2, who sees the whole university and holds every right, with the
// login's code lists (loaded once per run).
frame::LoginState& university_clerk(db::Database& db);

// Registry numbers of every active person, ascending (read once per run).
const std::vector<qint64>& active_staff(db::Database& db);

// The column list and table of a catalogue table as Database::select writes them,
// so the bare side sends the same text.
QString select_all(db::Database& db, const db::TableDef& t, const QString& tail = {});

// Steps a bare query to its end, or through `limit` rows, touching every value by position
// (the column count is read once); returns the rows read.
qint64 drain(QSqlQuery& q, qint64 limit = -1);
// The first column of a statement's first row as a number; 0 when it has none.
qint64 first_number(db::Database& db, const QString& sql);
// One statement run bare: prepared when it has values, forward-only, drained.
qint64 bare(db::Database& db, const QString& sql, const db::Binds& binds = {});
// The same statement executed and left for the caller to step through.
QSqlQuery bare_query(db::Database& db, const QString& sql, const db::Binds& binds = {});

// The rows as a list shows them: every display column of each; the row count.
qint64 shown(const frame::RegisterDecl& decl, const std::vector<db::Record>& rows);
// A register's list as its screen fills it: the rows, then every display column of each.
qint64 fill_register(const frame::RegisterDecl& decl, db::Database& db, const frame::LoginState& state);

// A register screen's input, declaration and logic as the university clerk's
// screen holds them, made once per run by `make_decl` (e.g. registers::izin_decl).
template <class Input>
struct Screen {
  std::shared_ptr<Input> in;
  frame::RegisterDecl decl;
  std::unique_ptr<frame::Register> reg;
};
template <class Input>
Screen<Input>& screen(db::Database& db, frame::RegisterDecl (*make_decl)(std::shared_ptr<Input>)) {
  static Screen<Input> s;
  if (!s.reg) {
    s.in = std::make_shared<Input>(db, university_clerk(db));
    s.decl = make_decl(s.in);
    s.reg = std::make_unique<frame::Register>(s.decl, db, university_clerk(db));
  }
  return s;
}

// The program's main: --database PATH or connection text (generated when it holds no persons),
// --staff N for that generation, --list prints the operations' names and stops, --lan reaches
// the PostgreSQL server through a link of 0.25 ms each way and 100 Mbit/s (bench/lan_link.h),
// the rest goes to Google Benchmark.
int run(int argc, char** argv);

}  // namespace bench
