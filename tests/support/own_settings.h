#pragma once
// Settings of one test: a settings file of its own, so that tests running side
// by side never see each other's values; the previous file is put back after.
#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace testing_support {

class OwnSettings {
 public:
  OwnSettings() : saved_(qgetenv("PERSONEL_SETTINGS")), had_(qEnvironmentVariableIsSet("PERSONEL_SETTINGS")) {
    qputenv("PERSONEL_SETTINGS", (dir_.path() + "/settings.ini").toLocal8Bit());
  }
  ~OwnSettings() {
    if (had_) qputenv("PERSONEL_SETTINGS", saved_);
    else qunsetenv("PERSONEL_SETTINGS");
  }
  OwnSettings(const OwnSettings&) = delete;
  OwnSettings& operator=(const OwnSettings&) = delete;
  QString folder() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QByteArray saved_;
  bool had_;
};

}  // namespace testing_support
