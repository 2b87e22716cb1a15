#include "platform/sys/machine.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <pwd.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif
#if __has_include(<mimalloc.h>)
#include <mimalloc.h>  // the allocator the programs link when it is installed
#endif

namespace sys {

void keep_freed_memory() {
#if __has_include(<mimalloc.h>)
  // Freed pages stay mapped; handed back, every fill of a large list faults them in again.
  mi_option_disable(mi_option_allow_decommit);
  // The switch above is fixed for the memory taken before main runs, where most of a
  // fill's short-lived blocks lie; the delays are read at each decommit, so out of reach
  // they keep that memory too.
  constexpr long never_ms = 1L << 30;
  mi_option_set(mi_option_decommit_delay, never_ms);
  mi_option_set(mi_option_segment_decommit_delay, never_ms);
  mi_option_set(mi_option_decommit_extend_delay, never_ms);
  // Blocks past 16 MB (the rows of a long list) get segments of their own, which are
  // unmapped when freed. Taken from an arena that stays committed, they are reused:
  // the address space is reserved here, a page is only taken when first written.
#ifndef Q_OS_WIN  // there a committed range is charged to the page file as a whole
  mi_reserve_os_memory(size_t(1) << 30, true, false);
#endif
#endif
#ifdef __GLIBC__
  // Large blocks (a list's rows) come from the heap rather than from mappings of
  // their own, and the heap's free top is given back only past 256 MB.
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

QSet<QString> file_names(const QString& folder) {
  QSet<QString> names;
#ifdef Q_OS_WIN
  for (QDirIterator it(folder, QDir::Files); it.hasNext();) names.insert(it.nextFileInfo().fileName());
#else
  const QByteArray path = QFile::encodeName(folder);
  DIR* dir = opendir(path.constData());
  if (!dir) return names;
  while (const dirent* e = readdir(dir)) {
    bool plain = e->d_type == DT_REG;
    // Some file systems do not say what an entry is; those few are asked one by one.
    if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      struct stat st;
      plain = fstatat(dirfd(dir), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
    }
    if (plain) names.insert(QFile::decodeName(e->d_name));
  }
  closedir(dir);
#endif
  return names;
}

QString computer_name() {
#ifdef Q_OS_WIN
  char buffer[32] = {};
  DWORD size = sizeof buffer;
  if (GetComputerNameA(buffer, &size)) return QString::fromLocal8Bit(buffer, int(size));
#endif
  return QSysInfo::machineHostName();
}

QString login_user_name() {
#ifdef Q_OS_WIN
  wchar_t buffer[257] = {};
  DWORD size = 257;
  if (GetUserNameW(buffer, &size)) return QString::fromWCharArray(buffer);
  return qEnvironmentVariable("USERNAME");
#else
  if (const passwd* pw = getpwuid(geteuid())) return QString::fromLocal8Bit(pw->pw_name);
  return qEnvironmentVariable("USER");
#endif
}

VolumeSerial system_volume_serial() {
  VolumeSerial v;
#ifdef Q_OS_WIN
  DWORD serial = 0;
  if (GetVolumeInformationA("C:\\", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0)) {
    v.ok = true;
    v.serial = serial;
  } else {
    v.error = GetLastError();
  }
#else
  QFile f(QStringLiteral("/etc/machine-id"));
  if (!f.open(QIODevice::ReadOnly)) {
    v.error = quint32(errno);
    return v;
  }
  bool ok = false;
  quint32 serial = QString::fromLatin1(f.readLine().trimmed().left(8)).toUInt(&ok, 16);
  if (ok) {
    v.ok = true;
    v.serial = serial;
  } else {
    v.error = EINVAL;
  }
#endif
  return v;
}

bool run_and_wait(const QString& command_line) {
  QStringList args = QProcess::splitCommand(command_line);
  if (args.isEmpty()) return true;
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.start(args.takeFirst(), args);
  if (!p.waitForStarted()) return false;
  p.waitForFinished(-1);
  return true;
}

}  // namespace sys
