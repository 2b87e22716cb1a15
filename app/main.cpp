#include <QApplication>
#include <cstdio>

#include "frame/startup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("personel"));
  return frame::run_startup([](std::unique_ptr<db::Database>, const QString&) {
    std::fprintf(stderr, "personel: sürüm denetimi geçildi; giriş penceresi bu sürümde yok.\n");
    return 0;
  });
}
