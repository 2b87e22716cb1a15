// Administration tool: what an installation does once, from the command line.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <termios.h>
#include <unistd.h>

#include <QUrl>

#include "frame/connection_text.h"
#include "forms/screens.h"
#include "frame/installation.h"
#include "frame/photo_test.h"
#include "letters/screens.h"
#include "frame/passwords.h"
#include "frame/user_admin.h"
#include "platform/letter/letter.h"
#include "platform/sys/settings.h"
#include "assignments/screens.h"
#include "registers/screens.h"
#include "schema/catalogue.h"

namespace {

// Both streams buffer what is written to them, so text that must be on screen before the program
// waits for input needs a flush, as read_secret does for its prompt.
QTextStream out(stdout);
QTextStream err(stderr);

const char* usage =
    "Usage: personel-admin VERB ...\n"
    "  init CONNECTION      creates the schema in a database (safe to run again)\n"
    "                       e.g. personel-admin init sqlite:/var/lib/personel/personel.db\n"
    "                            personel-admin init postgresql://personel@dbhost/personel\n"
    "  init --bare CONNECTION  creates the tables only, without the rows a new installation gets\n"
    "  connect CONNECTION   stores the connection text, scrambled, in the settings\n"
    "  A PostgreSQL password never goes on the command line: init asks for it when the\n"
    "  server wants one and connect always asks (an empty answer relies on ~/.pgpass);\n"
    "  when standard input is not a terminal, its first line is the password.\n"
    "  user add NAME [--full-name TEXT] [--email ADDRESS] [--unit MAIN SUB] [--level N] [--sic N]\n"
    "                       creates an account of this program; the password is asked twice,\n"
    "                       or read from standard input when that is not a terminal\n"
    "  user passwd NAME     sets a new password\n"
    "  rights grant-all NAME  gives an account every screen and program right\n"
    "  setting KEY VALUE    stores a setting, e.g. personel/template_folder /srv/personel/sablon/,\n"
    "                       and names the settings file it wrote\n"
    "  setting KEY          stores a secret (personel/share_password, personel/registry_password,\n"
    "                       personel/outbox_token), asked for or read from standard input\n"
    "  templates check [FOLDER]  lists each letter template's fields against the fields its\n"
    "                       letter fills (FOLDER: the template folder; default, the setting)\n"
    "  The database of the user verbs is the stored connection (or PERSONEL_CONNECTION).\n"
    "  --help               shows this text\n";

// Reads a secret: at a terminal after a prompt with echo off, otherwise one line
// of standard input. Trailing blanks are not part of it, as at the login.
QString read_secret(const char* prompt) {
  // At a terminal each call opens its own stream and reads one line. With piped input a stream may
  // read ahead past that line, so a second call could find nothing left. A verb therefore reads at
  // most one secret from a pipe.
  QTextStream in(stdin);
  if (!isatty(fileno(stdin))) return frame::clipped(in.readLine());
  err << prompt;
  err.flush();
  termios before{};
  // If the terminal's state can't be read, echo stays as it is and there is nothing to put back;
  // the line is still read.
  const bool quiet = tcgetattr(fileno(stdin), &before) == 0;
  if (quiet) {
    termios hidden = before;
    hidden.c_lflag &= ~tcflag_t(ECHO);
    // TCSAFLUSH also throws away what was typed before the prompt, so stray keys don't become part
    // of the secret.
    tcsetattr(fileno(stdin), TCSAFLUSH, &hidden);
  }
  QString secret = in.readLine();
  // The echo setting belongs to the terminal and outlives the process: without this the shell
  // would go on without showing what is typed.
  if (quiet) tcsetattr(fileno(stdin), TCSAFLUSH, &before);
  // With echo off the user's Enter isn't shown either, so the line is ended here.
  err << "\n";
  return frame::clipped(secret);
}

// Every user of the machine can read a process's command line (ps, /proc), so
// a password written into the connection text there is refused.
bool password_on_command_line(const QString& connection) {
  // Only a PostgreSQL text that parses with a non-empty password is refused, and the reason is
  // printed here. Both callers turn true into exit code 2, the code for wrong usage.
  db::ConnectionDecl conn = db::parse_connection_text(connection);
  if (conn.engine != db::Engine::Postgres || conn.password.isEmpty()) return false;
  err << "personel-admin: do not put the password in the connection text: every user of this machine can read\n"
         "  a command line. Leave it out (postgresql://USER@HOST/DATABASE) and type it when asked, give it\n"
         "  on standard input, or put it in the PostgreSQL password file ~/.pgpass.\n";
  return true;
}

// Puts the password into a PostgreSQL URL as its password part; an empty one leaves the text
// exactly as given. DecodedMode takes the typed characters literally and FullyEncoded escapes
// those with a meaning in a URL: p@ss is written p%40ss, so its @ isn't taken for the one before
// the host.
QString with_password(const QString& connection, const QString& password) {
  if (password.isEmpty()) return connection;
  QUrl url(connection.trimmed(), QUrl::StrictMode);
  url.setPassword(password, QUrl::DecodedMode);
  return url.toString(QUrl::FullyEncoded);
}

// libpq's words when the server asks for a password that was not given or was wrong.
bool wants_password(const QString& error) {
  return error.contains(QLatin1String("password"), Qt::CaseInsensitive);
}

// Opens or creates the database and builds what its schema lacks. Returns 2 for a password in the
// text, 1 when opening or building fails, and 0 otherwise, also when nothing had to be created.
int init(const QString& connection, bool bare) {
  if (password_on_command_line(connection)) return 2;
  int code = 0;
  QString error;
  auto db = db::Database::open(connection, db::OpenMode::MayCreate, &code, &error);
  // The first attempt goes without a password, so a server that needs none, or finds it elsewhere,
  // causes no prompt. An empty answer skips the second attempt and the first error is the one
  // reported; a second attempt passes the same code and error variables, so its failure is what
  // the message below shows.
  if (!db && db::parse_connection_text(connection).engine == db::Engine::Postgres && wants_password(error)) {
    const QString password = read_secret("PostgreSQL password: ");
    if (!password.isEmpty())
      db = db::Database::open(with_password(connection, password), db::OpenMode::MayCreate, &code, &error);
  }
  if (!db) {
    err << "personel-admin: cannot open the database (" << code << "): " << error << "\n";
    return 1;
  }
  // The bare form passes only the tables and sequence names; the other leaves the whole
  // installation to the frame. Both give the same report, so what follows serves either.
  db::SchemaReport rep = bare ? db::create_schema(*db, schema::all_tables(), schema::sequence_names())
                              : frame::install_database(*db);
  if (rep.code != db::status::ok) {
    err << "personel-admin: init failed (" << rep.code << "): " << rep.error << "\n";
    return 1;
  }
  if (rep.created.isEmpty()) {
    out << "Nothing to do: the schema is complete.\n";
  } else {
    out << "Created " << rep.created.size() << " objects:\n";
    for (const QString& c : rep.created) out << "  " << c << "\n";
  }
  return 0;
}

// Checks the text, completes it with the password and stores it encoded. The database isn't opened
// here, so a wrong host or password isn't noticed by this verb.
int connect(const QString& given) {
  db::ConnectionDecl decl = db::parse_connection_text(given);
  // Parsing comes first so that a malformed text gets the parser's own message and code 1, before
  // the password check returns 2.
  if (!decl.valid()) {
    err << "personel-admin: " << decl.error << "\n";
    return 1;
  }
  if (password_on_command_line(given)) return 2;
  QString connection = given;
  if (decl.engine == db::Engine::Postgres)
    connection = with_password(given, read_secret("PostgreSQL password (empty: ~/.pgpass is used): "));
  if (!sys::set_setting(sys::key::connection, frame::encode_connection_string(connection))) {
    err << "personel-admin: cannot write the settings at " << sys::settings_location() << "\n";
    return 1;
  }
  out << "Connection stored in " << sys::settings_location() << "\n";
  return 0;
}

// Opens the configured database in Existing mode, unlike init, which may create one. On failure
// the message is already printed and the result is null, so the caller only has to return.
std::unique_ptr<db::Database> open_configured() {
  int code = 0;
  QString error;
  auto db = db::Database::open(frame::configured_connection_text(), db::OpenMode::Existing, &code, &error);
  if (!db) err << "personel-admin: cannot open the database (" << code << "): " << error << "\n";
  return db;
}

// Asks twice at a terminal, where typing errors can't be seen, and reads a single line from a
// pipe. Two differing entries give an empty string, which set_password refuses like an empty
// password.
QString read_password() {
  if (!isatty(fileno(stdin))) return read_secret("");
  QString first = read_secret("Password: ");
  QString second = read_secret("Password (again): ");
  if (first != second) {
    err << "personel-admin: the two passwords differ\n";
    return {};
  }
  return first;
}

// Serves both user verbs: with create it adds an account and applies opts, otherwise it replaces
// the password of an existing one and ignores opts. The name and password are checked and the hash
// made before the database is touched.
int set_password(db::Database& db, const QString& given_name, bool create, const QStringList& opts) {
  // The login compares name and password without trailing blanks.
  const QString name = frame::clipped(given_name);
  // Clipping removes trailing blanks only, so a name keeps its leading ones; trimming here is just
  // the test that something other than blanks is left.
  if (name.trimmed().isEmpty()) {
    err << "personel-admin: an empty name is not accepted\n";
    return 1;
  }
  QString password = read_password();
  if (password.isEmpty()) {
    err << "personel-admin: an empty password is not accepted\n";
    return 1;
  }
  QString hash = frame::hash_password(password);
  // Has to follow the hashing, as it replaces every character of the password with a blank.
  password.fill(QLatin1Char(' '));
  if (hash.isEmpty()) {
    err << "personel-admin: hashing failed\n";
    return 1;
  }
  schema::Usr u;
  u.PKOD = 1;
  u.AD = name;
  int st = db.get(u);
  // Keeps the row as it was read: put takes the old row beside the new one, so this copy must be
  // made before a field changes.
  schema::Usr before = u;
  if (create) {
    if (st == db::status::ok) {
      err << "personel-admin: the account " << name << " exists\n";
      return 1;
    }
    // Values for a new account, set before the options are read so that an option given replaces
    // its default: without --level ST stays 90, without --unit UANA and UALT stay 99 and 2.
    u.TARTAR = QDate::currentDate();
    u.UANA = 99;
    u.UALT = 2;
    u.ST = 90;
    u.CAL_DUR = "1";
    u.AD_SOY = name;
    u.EMAIL = name + "@" + sys::setting(sys::key::mail_domain);
    bool email_given = false;
    // Each option moves i over its own values. With --unit 5 3 --level 40, i goes from 0 to 2
    // while 5 and 3 are taken, then the loop steps to 3, where --level takes 40. The bounds keep
    // opts[++i] inside the list: one value must follow an option, two must follow --unit.
    for (int i = 0; i + 1 < opts.size(); ++i) {
      if (opts[i] == "--full-name") u.AD_SOY = opts[++i];
      else if (opts[i] == "--email") {
        u.EMAIL = opts[++i];
        email_given = true;
      }
      else if (opts[i] == "--level") u.ST = opts[++i].toInt();
      else if (opts[i] == "--sic") u.SIC_NUM = opts[++i].toLongLong();
      else if (opts[i] == "--unit" && i + 2 < opts.size()) {
        u.UANA = opts[++i].toInt();
        u.UALT = opts[++i].toInt();
      }
    }
    u.PAS = hash;
    st = db.add(u);
    // An address the administrator did not type is named, so a wrong mail domain is seen at once.
    if (st == db::status::ok && !email_given) out << "E-mail address: " << u.EMAIL << " (no --email given)\n";
  } else {
    if (st != db::status::ok) {
      err << "personel-admin: no account " << name << "\n";
      return 1;
    }
    // Only the hash differs from the row read, so the account's other fields keep their values.
    u.PAS = hash;
    st = db.put(before, u);
  }
  if (st != db::status::ok) {
    err << "personel-admin: writing the account failed (" << st << ")\n";
    return 1;
  }
  out << (create ? "Account created: " : "Password changed: ") << name << "\n";
  return 0;
}

// Writes two rows for the name, the Phak row and the Phprg row, in one transaction, adding each if
// it isn't there and replacing it if it is. The reads lie inside the transaction too.
int grant_all(db::Database& db, const QString& name) {
  db::Transaction tx(db);
  schema::Phak phak;
  phak.AD = name;
  bool had = db.get(phak) == db::status::ok;
  schema::Phak before = phak;
  phak.AKTIF = 1;
  // One character 1 for each position: 252 here and 254 in the Phprg row below. The whole string
  // is replaced, so what an existing row held is not kept.
  phak.HAK = QString(252, QLatin1Char('1'));
  int st = had ? db.put(before, phak) : db.add(phak);
  schema::Phprg prg;
  prg.AD = name;
  had = db.get(prg) == db::status::ok;
  schema::Phprg prg_before = prg;
  prg.HAK = QString(254, QLatin1Char('1'));
  // st carries the first failure through: after one the second write and the commit are both
  // skipped, so a commit happens only when both rows were written.
  if (st == db::status::ok) st = had ? db.put(prg_before, prg) : db.add(prg);
  if (st == db::status::ok) st = tx.commit();
  if (st != db::status::ok) {
    err << "personel-admin: writing the rights failed (" << st << ")\n";
    return 1;
  }
  out << "All rights granted: " << name << "\n";
  return 0;
}

}  // namespace

int run(int argc, char** argv);

// Catches whatever run lets out, so an exception ends in a message and exit code 70, apart from
// the 0, 1 and 2 that run itself returns.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "personel-admin: unexpected failure: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "personel-admin: unexpected failure\n");
  }
  return 70;
}

// Picks the verb by its name and its exact number of words, so a known verb with a wrong count
// falls through to the usage text at the end. The result is 0 for success, 1 for work that failed
// and 2 for wrong usage.
int run(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    out << usage;
    // Help that was asked for succeeds, while a call without any verb prints the same text and
    // counts as wrong usage.
    return args.isEmpty() ? 2 : 0;
  }
  const QString verb = args[0];
  if (verb == "init" && args.size() == 2) return init(args[1], false);
  if (verb == "init" && args.size() == 3 && args[1] == "--bare") return init(args[2], true);
  if (verb == "connect" && args.size() == 2) return connect(args[1]);
  if (verb == "templates" && (args.size() == 2 || args.size() == 3) && args[1] == "check") {
    // These calls have to come before the loop, which goes through the letters declared so far; a
    // subsystem left out here would have its letters missing from the check.
    registers::declare_letters();
    assignments::declare_letters();
    letters::declare_letters();
    forms::declare_letters();
    std::vector<letter::Check> checks;
    bool ok = true;
    for (const letter::Form& f : letter::declared()) {
      checks.push_back(letter::check_form(f, args.size() == 3 ? args[2] : QString()));
      // The check is run before ok is combined, so one failed form doesn't stop the others from
      // being checked and reported.
      ok = ok && checks.back().ok();
    }
    out << letter::check_report(checks);
    // A template beside the checked ones that no letter fills is named too.
    for (const QString& unused : letter::undeclared_templates(checks))
      out << QStringLiteral("%1: hiçbir yazı doldurmuyor\n").arg(unused);
    out.flush();
    return ok ? 0 : 1;
  }
  if (verb == "setting" && (args.size() == 3 || args.size() == 2)) {
    // The connection text has its own verb, so it is never stored unscrambled.
    if (args[1] == QLatin1String(sys::key::connection)) {
      err << "personel-admin: use connect for the connection text\n";
      return 2;
    }
    // A secret is typed at the prompt or piped in, never written on the command line.
    const bool secret = args[1] == QLatin1String(sys::key::share_password) ||
                        args[1] == QLatin1String(sys::key::registry_password) ||
                        args[1] == QLatin1String(sys::key::outbox_token);
    // Refuses the two wrong pairings in one test: a secret key with a value (true and true) and an
    // ordinary key without one (false and false). After it, args[2] exists whenever the key isn't
    // secret.
    if (secret == (args.size() == 3)) {
      err << (secret ? "personel-admin: give no value for this key: it is asked for, or read from standard input\n"
                     : "personel-admin: setting KEY VALUE\n");
      return 2;
    }
    const QString value = secret ? read_secret("Value: ") : args[2];
    if (!sys::set_setting(args[1].toUtf8().constData(), value)) {
      err << "personel-admin: cannot write the settings at " << sys::settings_location() << "\n";
      return 1;
    }
    out << "Setting " << args[1] << " stored in " << sys::settings_location() << "\n";
    return 0;
  }
  if ((verb == "user" && args.size() >= 3 && (args[1] == "add" || args[1] == "passwd")) ||
      (verb == "rights" && args.size() == 3 && args[1] == "grant-all")) {
    auto db = open_configured();
    if (!db) return 1;
    // The name is clipped here as set_password clips it, so the rights rows carry the same name as
    // the account row.
    if (verb == "rights") return grant_all(*db, frame::clipped(args[2]));
    return set_password(*db, args[2], args[1] == "add", args.mid(3));
  }
  err << usage;
  return 2;
}
