#pragma once
// The program's entry procedure: connection text, version gate, then the login.
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

#include "platform/db/database.h"

namespace frame {

inline constexpr double program_version = 5.0;

// Numbers in their shortest form: 5.0 is "5".
QString shortest_number(double v);

struct VersionGate {
  int code = 0;            // non-zero: VER could not be read
  QString failing_file;    // the table that failed
  bool passed = false;     // the highest version equals ours
  double db_number = 0;    // highest NUM of VER (0 when empty)
  QDate db_date;           // its TARIH
};

VersionGate check_version(db::Database& db, double own_version = program_version);

// "Programın yeni versiyonu mevcuttur.." + date + " - " + number + "..<>.." + own version.
QString update_message(const VersionGate& gate, double own_version = program_version);

// Starts the update program named by the settings when it exists; returns the note to add
// to the update message when it does not.
QString start_update_program();

// What the login is handed once the gate has passed.
using LoginProcedure = std::function<int(std::unique_ptr<db::Database> db, const QString& connection_text)>;

// The entry procedure. Returns the program's exit code.
int run_startup(const LoginProcedure& login);

}  // namespace frame
