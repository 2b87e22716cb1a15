// Administration tool: what an installation does once, from the command line.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "frame/connection_text.h"
#include "frame/installation.h"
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
  db::ConnectionSpec spec = db::parse_connection_text(connection);
  if (!spec.valid()) {
    err << "personel-admin: " << spec.error << "\n";
    return 1;
  }
  if (!sys::set_setting(sys::key::connection, frame::encode_connection_string(connection))) {
    err << "personel-admin: cannot write the settings at " << sys::settings_location() << "\n";
    return 1;
  }
  out << "Connection stored in " << sys::settings_location() << "\n";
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
  err << usage;
  return 2;
}
