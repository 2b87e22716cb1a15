#include "platform/sys/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <memory>

#include "platform/sys/owner_only.h"

#ifndef Q_OS_WIN
#include <grp.h>
#include <unistd.h>
#endif

#ifndef PERSONEL_TEMPLATE_DIR
#define PERSONEL_TEMPLATE_DIR "~/personel/templates/"
#endif

namespace sys {

namespace {

struct Default {
  const char* key;
  const char* windows;
  const char* other;
};

// The original's fixed paths are the Windows defaults; elsewhere they live under
// the user's home or the usual system folders.
const Default defaults[] = {
    {key::scramble_key, "73-29-1301", "73-29-1301"},
    {key::photo_folder, "X:\\vesika\\", "~/personel/vesika/"},
    {key::local_photo_folder, "", ""},
    {key::transfer_stamp_user, "", ""},
    {key::output_folder, "C:\\perdok\\", "~/perdok/"},
    {key::export_a, "A:\\", "~/personel/A/"},
    {key::export_c, "C:\\", "~/personel/C/"},
    // Elsewhere the templates that the installation put in place.
    {key::template_folder, "C:\\perdok\\sablon\\", PERSONEL_TEMPLATE_DIR},
    {key::update_program, "c:\\progra~1\\AutoUpdt.exe", "/usr/lib/personel/autoupdt"},
    {key::share_check_folder, "x:\\vesika\\", "~/personel/vesika/"},
    {key::share_connect_script, "cmd.exe /c ServerBaglan.bat", ""},
    {key::drive_mapping_command, "net use X:", ""},
    {key::share_path, "", ""},
    {key::share_account, "", ""},
    {key::share_password, "", ""},
    {key::mail_domain, "velmora.edu.tr", "velmora.edu.tr"},
    {key::salary_schema, "maas", "maas"},
    {key::payroll_schema, "bordro", "bordro"},
    {key::statement_timeout, "30", "30"},
    {key::screen_call_timeout, "10", "10"},
    {key::headless, "0", "0"},
    {key::test_photo, "", ""},
    {key::credit_text, "Personel Otomasyonu", "Personel Otomasyonu"},
    {key::registry_account, "personel", "personel"},
    {key::registry_password, "", ""},  // set by the installation, never built in
    {key::outbox_token, "", ""},       // set by the installation, never built in
    {key::institution_id, "", ""},
    {key::position_id, "", ""},
    {key::senate_folder, "C:\\senato", "~/personel/senato/"},
    // Set by the installation: codes of the state's registers, not of this program.
    {key::institution_code, "", ""},
    {key::province_code, "", ""},
    {key::sgk_number_prefix, "", ""},
    {key::sound_file, "C:\\windows\\media\\robotz Hata", ""},
    {key::union_dues_account, "", ""},  // the department's to set
    {key::province_name, "NORVEST", "NORVEST"},
    {key::district_name, "MERKEZ", "MERKEZ"},
    {key::hitap_reference_date, "2012-04-14", "2012-04-14"},
};

std::unique_ptr<QSettings> open_store() {
  QString file = qEnvironmentVariable("PERSONEL_SETTINGS");
  if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
#ifdef Q_OS_WIN
  return std::make_unique<QSettings>(QStringLiteral("HKEY_LOCAL_MACHINE"), QSettings::NativeFormat);
#else
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("personel"),
                                     QStringLiteral("personel"));
#endif
}

}  // namespace

QString default_setting(const char* k) {
  for (const auto& d : defaults) {
    if (qstrcmp(d.key, k) == 0) {
#ifdef Q_OS_WIN
      return QString::fromUtf8(d.windows);
#else
      return QString::fromUtf8(d.other);
#endif
    }
  }
  return {};
}

QString setting(const char* k) {
  auto store = open_store();
  QVariant v = store->value(QString::fromUtf8(k));
  return v.isValid() ? v.toString() : default_setting(k);
}

bool set_setting(const char* k, const QString& value) {
  auto store = open_store();
  const bool ini = store->format() == QSettings::IniFormat;
  const QString folder = ini ? QFileInfo(store->fileName()).absolutePath() : QString();
  const bool folder_existed = ini && QFileInfo::exists(folder);
  {
    // Owner-only from the first byte; the group may read only once it is the right group.
    OwnerOnlyCreation owner_only;
    store->setValue(QString::fromUtf8(k), value);
    store->sync();
  }
  if (store->status() != QSettings::NoError) return false;
  if (ini && !folder_existed) {
    // The folder made for the file holds nothing else; others must be able to reach the file through it.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
  }
  if (ini) {
    // The file holds the scrambled connection text and share credentials: its
    // owner writes it, and the group `personel` (the department's users), when
    // the machine has one, may read it so that the program starts for them.
    QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
#ifndef Q_OS_WIN
    const QByteArray path = QFile::encodeName(store->fileName());
    if (const struct group* g = getgrnam("personel"); g && ::chown(path.constData(), uid_t(-1), g->gr_gid) == 0)
      mode |= QFileDevice::ReadGroup;
#endif
    QFile::setPermissions(store->fileName(), mode);
  }
  return true;
}

QString settings_location() { return open_store()->fileName(); }

bool headless() {
  if (!qEnvironmentVariableIsEmpty("PERSONEL_HEADLESS")) return qEnvironmentVariable("PERSONEL_HEADLESS") != "0";
  return setting(key::headless) == "1";
}

QString folder_setting(const char* k) {
  QString v = setting(k);
  if (v.startsWith(QLatin1String("~/"))) v = QDir::homePath() + v.mid(1);
  if (!v.isEmpty() && !v.endsWith(QLatin1Char('/')) && !v.endsWith(QLatin1Char('\\'))) v += QLatin1Char('/');
  return v;
}

}  // namespace sys
