#pragma once
// The session's printer for a test: as it was put back when the test ends;
// `to_pdf` makes it print into a file.
#include <QPrinter>
#include <QString>

#include "platform/ui/printer.h"

namespace testing_support {

class SessionPrinter {
 public:
  SessionPrinter()
      : format_(ui::current_printer().outputFormat()),
        file_(ui::current_printer().outputFileName()),
        name_(ui::current_printer().printerName()) {}
  ~SessionPrinter() {
    QPrinter& p = ui::current_printer();
    p.setOutputFormat(format_);
    if (format_ == QPrinter::NativeFormat) p.setPrinterName(name_);
    p.setOutputFileName(file_);
  }
  void to_pdf(const QString& file) {
    ui::current_printer().setOutputFormat(QPrinter::PdfFormat);
    ui::current_printer().setOutputFileName(file);
  }

 private:
  QPrinter::OutputFormat format_;
  QString file_, name_;
};

}  // namespace testing_support
