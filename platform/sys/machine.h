#pragma once
// What the system tells about this workstation, one call per function, for
// the main window's status bar; and the running of a command that must finish.
#include <QSet>
#include <QString>

namespace sys {

// The computer's network name.
QString computer_name();
// The name the user logged in to the workstation with.
QString login_user_name();

struct VolumeSerial {
  bool ok = false;
  quint32 serial = 0;
  quint32 error = 0;  // the system's error number when not ok
};
// The serial number of the system volume (drive C:). Elsewhere than on Windows
// the first eight hexadecimal digits of /etc/machine-id stand in for it.
VolumeSerial system_volume_serial();

// Keeps the memory the program frees for its next use instead of handing it back
// to the system at once: a clerk fills lists of twenty thousand rows again and
// again, and memory handed back is paid for again, page by page, at each fill.
// Called first thing in main.
void keep_freed_memory();

// The names of the plain files of a folder, in no order; none when it cannot be read.
// One pass over the folder, without asking about each file: a photo folder holds a file
// per member of staff.
QSet<QString> file_names(const QString& folder);

// Runs a command line and waits until it ends; false when it cannot be started.
// An empty command does nothing and succeeds.
bool run_and_wait(const QString& command_line);

}  // namespace sys
