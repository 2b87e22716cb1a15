// Administration tool: what an installation does once, from the command line.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "frame/connection_text.h"
#include "frame/installation.h"
#include "frame/passwords.h"
#include "platform/sys/settings.h"
#include "schema/catalogue.h"

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

const char* usage =
    "Kullanım: personel-admin VERB ...\n"
    "  init CONNECTION      creates the schema in a database (safe to run again)\n"
    "                       e.g. personel-admin init sqlite:/var/lib/personel/personel.db\n"
    "                            personel-admin init postgresql://personel@dbhost/personel\n"
    "  init --bare CONNECTION  creates the tables only, without the rows a new installation gets\n"
    "  connect CONNECTION   stores the connection text, scrambled, in the settings\n"
    "  user add NAME [--full-name TEXT] [--email ADDRESS] [--unit MAIN SUB] [--level N] [--sic N]\n"
    "                       creates an account of this program; the password is asked twice,\n"
    "                       or read from standard input when that is not a terminal\n"
    "  user passwd NAME     sets a new password\n"
    "  rights grant-all NAME  gives an account every screen and program right\n"
    "  setting KEY VALUE    stores a setting, e.g. personel/template_folder /srv/personel/sablon/\n"
    "  The database of the user verbs is the stored connection (or PERSONEL_CONNECTION).\n"
    "  --help               shows this text\n";

int init(const QString& connection, bool bare) {
  int code = 0;
  QString error;
  auto db = db::Database::open(connection, db::OpenMode::MayCreate, &code, &error);
  if (!db) {
    err << "personel-admin: cannot open the database (" << code << "): " << error << "\n";
    return 1;
  }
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

int connect(const QString& connection) {
  db::ConnectionSpec decl = db::parse_connection_text(connection);
  if (!decl.valid()) {
    err << "personel-admin: " << decl.error << "\n";
    return 1;
  }
  if (!sys::set_setting(sys::key::connection, frame::encode_connection_string(connection))) {
    err << "personel-admin: cannot write the settings at " << sys::settings_location() << "\n";
    return 1;
  }
  out << "Connection stored in " << sys::settings_location() << "\n";
  return 0;
}

std::unique_ptr<db::Database> open_configured() {
  int code = 0;
  QString error;
  auto db = db::Database::open(frame::configured_connection_text(), db::OpenMode::Existing, &code, &error);
  if (!db) err << "personel-admin: cannot open the database (" << code << "): " << error << "\n";
  return db;
}

QString read_password() {
  QTextStream in(stdin);
  if (!isatty(fileno(stdin))) return in.readLine();
  // Echo is switched off while the password is typed.
  auto ask = [&](const char* prompt) {
    err << prompt;
    err.flush();
    std::system("stty -echo");
    QString p = in.readLine();
    std::system("stty echo");
    err << "\n";
    return p;
  };
  QString first = ask("Şifre: ");
  QString second = ask("Şifre (tekrar): ");
  if (first != second) {
    err << "personel-admin: the two passwords differ\n";
    return {};
  }
  return first;
}

int set_password(db::Database& db, const QString& name, bool create, const QStringList& opts) {
  QString password = read_password();
  if (password.isEmpty()) {
    err << "personel-admin: an empty password is not accepted\n";
    return 1;
  }
  QString hash = frame::hash_password(password);
  password.fill(QLatin1Char(' '));
  if (hash.isEmpty()) {
    err << "personel-admin: hashing failed\n";
    return 1;
  }
  schema::Usr u;
  u.PKOD = 1;
  u.AD = name;
  int st = db.get(u);
  schema::Usr before = u;
  if (create) {
    if (st == db::status::ok) {
      err << "personel-admin: the account " << name << " exists\n";
      return 1;
    }
    u.TARTAR = QDate::currentDate();
    u.UANA = 99;
    u.UALT = 2;
    u.ST = 90;
    u.CAL_DUR = "1";
    u.AD_SOY = name;
    u.EMAIL = name + "@" + sys::setting(sys::key::mail_domain);
    for (int i = 0; i + 1 < opts.size(); ++i) {
      if (opts[i] == "--full-name") u.AD_SOY = opts[++i];
      else if (opts[i] == "--email") u.EMAIL = opts[++i];
      else if (opts[i] == "--level") u.ST = opts[++i].toInt();
      else if (opts[i] == "--sic") u.SIC_NUM = opts[++i].toLongLong();
      else if (opts[i] == "--unit" && i + 2 < opts.size()) {
        u.UANA = opts[++i].toInt();
        u.UALT = opts[++i].toInt();
      }
    }
    u.PAS = hash;
    st = db.add(u);
  } else {
    if (st != db::status::ok) {
      err << "personel-admin: no account " << name << "\n";
      return 1;
    }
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

int grant_all(db::Database& db, const QString& name) {
  db::Transaction tx(db);
  schema::Phak phak;
  phak.AD = name;
  bool had = db.get(phak) == db::status::ok;
  schema::Phak before = phak;
  phak.AKTIF = 1;
  phak.HAK = QString(252, QLatin1Char('1'));
  int st = had ? db.put(before, phak) : db.add(phak);
  schema::Phprg prg;
  prg.AD = name;
  had = db.get(prg) == db::status::ok;
  schema::Phprg prg_before = prg;
  prg.HAK = QString(254, QLatin1Char('1'));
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

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  if (args.isEmpty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    out << usage;
    return args.isEmpty() ? 2 : 0;
  }
  const QString verb = args[0];
  if (verb == "init" && args.size() == 2) return init(args[1], false);
  if (verb == "init" && args.size() == 3 && args[1] == "--bare") return init(args[2], true);
  if (verb == "connect" && args.size() == 2) return connect(args[1]);
  if (verb == "setting" && args.size() == 3) {
    // The connection text has its own verb, so it is never stored unscrambled.
    if (args[1] == QLatin1String(sys::key::connection)) {
      err << "personel-admin: use connect for the connection text\n";
      return 2;
    }
    if (!sys::set_setting(args[1].toUtf8().constData(), args[2])) {
      err << "personel-admin: cannot write the settings at " << sys::settings_location() << "\n";
      return 1;
    }
    return 0;
  }
  if ((verb == "user" && args.size() >= 3 && (args[1] == "add" || args[1] == "passwd")) ||
      (verb == "rights" && args.size() == 3 && args[1] == "grant-all")) {
    auto db = open_configured();
    if (!db) return 1;
    if (verb == "rights") return grant_all(*db, args[2]);
    return set_password(*db, args[2], args[1] == "add", args.mid(3));
  }
  err << usage;
  return 2;
}
