// Packs a letter template's text source into a .docx when the program is built.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include "platform/letter/template_source.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  QTextStream err(stderr);
  // The program's own name counts as an argument, so source and target make three. A wrong call
  // exits with 2, a failed step with 1.
  if (args.size() != 3) {
    err << "usage: personel-letter-pack SOURCE.txt TARGET.docx\n";
    return 2;
  }
  QFile in(args[1]);
  if (!in.open(QIODevice::ReadOnly)) {
    err << args[1] << ": cannot be read\n";
    return 1;
  }
  QString error;
  const auto parts = letter::pack_template_source(QString::fromUtf8(in.readAll()), &error);
  // A successful pack has six parts, so an empty list can only mean failure, with the line and
  // reason in `error`.
  if (parts.empty()) {
    err << args[1] << ": " << error << "\n";
    return 1;
  }
  if (!letter::write_package(args[2], parts, &error)) {
    err << error << "\n";
    return 1;
  }
  return 0;
}
