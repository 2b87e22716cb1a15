#include "platform/ui/printer.h"

#include <QPrintDialog>
#include <QPrinter>
#include <memory>
#include <vector>

namespace ui {

namespace {

// A print whose QPainter::begin failed leaves Qt's printer "active" for good: it keeps
// every later choice of printer or file out. Such a printer is replaced by a fresh one
// with the same choices before anyone prints on it again.
bool stuck(const QPrinter& p) { return p.printerState() != QPrinter::Idle && !p.paintingActive(); }

std::unique_ptr<QPrinter> renewed(const QPrinter& old) {
  auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  p->setOutputFormat(old.outputFormat());
  if (old.outputFormat() == QPrinter::NativeFormat && !old.printerName().isEmpty()) p->setPrinterName(old.printerName());
  p->setOutputFileName(old.outputFileName());
  p->setPageLayout(old.pageLayout());
  p->setFullPage(old.fullPage());
  p->setCopyCount(old.copyCount());
  p->setCollateCopies(old.collateCopies());
  p->setColorMode(old.colorMode());
  p->setDuplex(old.duplex());
  p->setDocName(old.docName());
  p->setCreator(old.creator());
  return p;
}

}  // namespace

QPrinter& current_printer() {
  static std::unique_ptr<QPrinter> printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // The replaced ones stay alive: a caller may still hold the one it printed on to name its failure.
  static std::vector<std::unique_ptr<QPrinter>> replaced;
  if (stuck(*printer)) {
    std::unique_ptr<QPrinter> fresh = renewed(*printer);
    replaced.push_back(std::move(printer));
    printer = std::move(fresh);
  }
  return *printer;
}

bool choose_printer(QWidget* parent) {
  QPrintDialog dialog(&current_printer(), parent);
  dialog.setWindowTitle(QString::fromUtf8(printer_choice_caption));
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace ui
