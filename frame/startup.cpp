#include "frame/startup.h"

#include <QFileInfo>
#include <QProcess>

#include "frame/connection_text.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "platform/text/pictures.h"

namespace frame {

QString shortest_number(double v) { return QString::number(v, 'g', 15); }

VersionGate check_version(db::Database& db, double own_version) {
  VersionGate g;
  // Read to the end: the last row is the highest version.
  db::Cursor c = db.select(schema::Ver::def(), QStringLiteral("ORDER BY NUM"));
  schema::Ver row;
  schema::Ver last;
  int st;
  while ((st = c.next(row)) == db::status::ok) last = row;
  if (st != db::status::end_of_data) {
    g.code = st;
    g.failing_file = db.external_name(schema::Ver::def());
    return g;
  }
  g.db_number = last.NUM;
  g.db_date = last.TARIH;
  g.passed = last.NUM == own_version;
  return g;
}

QString update_message(const VersionGate& g, double own_version) {
  return QStringLiteral("Programın yeni versiyonu mevcuttur..") + text::day_month_year(g.db_date) +
         QStringLiteral(" - ") + shortest_number(g.db_number) + QStringLiteral("..<>..") +
         shortest_number(own_version);
}

QString start_update_program() {
  // Only the configured program is started, never whatever lies on a removable drive.
  QString path = sys::setting(sys::key::update_program);
  if (path.isEmpty() || !QFileInfo(path).isFile())
    return QStringLiteral("Güncelleme programı bulunamadı: ") + path;
  if (!QProcess::startDetached(path, {})) return QStringLiteral("Güncelleme programı başlatılamadı: ") + path;
  return {};
}

int run_startup(const LoginProcedure& login) {
  QString connection = configured_connection_text();
  while (connection.endsWith(QLatin1Char(' '))) connection.chop(1);
  const QString ver_name = QStringLiteral("personel.VER");
  int code = 0;
  QString error;
  auto db = db::Database::open(connection, db::OpenMode::Existing, &code, &error);
  if (!db) {
    ui::message(ver_name + QStringLiteral("..") + QString::number(code));
    return 1;
  }
  // The failing screen shows its own code; this says once why, and that the next step reconnects.
  db->set_connection_lost_notice([](const QString& text) { ui::message(text); });
  VersionGate gate = check_version(*db);
  if (gate.code != 0) {
    ui::message(gate.failing_file + QStringLiteral("..") + QString::number(gate.code));
    return 1;
  }
  if (!gate.passed) {
    // The note is worked out first so the user learns in the same box that no update will start.
    QString path = sys::setting(sys::key::update_program);
    bool present = !path.isEmpty() && QFileInfo(path).isFile();
    QString text = update_message(gate);
    if (!present) text += QStringLiteral("\n") + QStringLiteral("Güncelleme programı bulunamadı: ") + path;
    ui::message(text);
    if (present) {
      QString note = start_update_program();
      if (!note.isEmpty()) ui::message(note);
    }
    return 0;
  }
  return login(std::move(db), connection);
}

}  // namespace frame
