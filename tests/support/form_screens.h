#pragma once
// The forms to outside bodies opened from a test: the person records, the forms'
// screens registered, the footer rows and a long number-list entry, a screen
// opened by its procedure with the test's steps, and a produced letter's fields
// and text boxes against a golden text (the current year written YYYY).
#include <QDate>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QTemporaryDir>

#include "forms/screens.h"
#include "frame/popup_menu.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"
#include "tests/support/golden.h"
#include "tests/support/office.h"
#include "tests/support/person_records.h"
#include "tests/support/session_printer.h"

namespace testing_support {

class FormScreens : public PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    for (int k = 1; k <= 4; ++k) add_code(70, k, QStringLiteral("Alt%1").arg(k));
    add_code(94, 1, "B.30.2.VLM.0.70.71.00/ABCDEF");
    state.user_number_prefix = "B.30.2.VLM";
    state.PON_ADI = "Onay Veren";
    state.PON_UNV = "Genel Sekreter";
    state.PAD[1] = "Paraf Bir";
    state.PUN[1] = "Şube Müdürü";
    frame::build_popup_menu_texts(state);
    forms::register_screens();
  }
  void run(const QString& procedure, const std::function<void(QDialog*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(d);
      d->reject();
    });
    ASSERT_TRUE(frame::open_screen(procedure, ctx));
  }
  // "name=value" lines of the fields, then "[box] left top width height line alignment" and its paragraphs.
  QString document(const QString& file_name) {
    const QString file = output_folder() + file_name;
    if (!QFile::exists(file)) {
      ADD_FAILURE() << "no letter " << file_name.toStdString();
      return {};
    }
    QString error;
    QString out = field_lines(letter::filled_fields(file, &error));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    for (const letter::FilledBox& b : letter::filled_boxes(file, &error)) {
      out += QStringLiteral("\n[%1] %2 %3 %4 %5 %6 %7").arg(b.name).arg(b.left).arg(b.top).arg(b.width).arg(b.height)
                 .arg(b.line ? "line" : "noline", b.alignment);
      for (const QString& p : b.paragraphs) out += QStringLiteral("\n| ") + p;
    }
    EXPECT_EQ(letter::filled_footer(file).text, "Alt1 Alt2 Alt3 Alt4");
    return out.replace(QString::number(QDate::currentDate().year()), QStringLiteral("YYYY"));
  }
  // The names of the fields a letter filled with a non-blank value.
  QStringList filled_names(const QString& file_name) {
    QStringList out;
    for (const auto& [name, value] : letter::filled_fields(output_folder() + file_name))
      if (!value.trimmed().isEmpty()) out << name;
    return out;
  }
  // The printed page of the screen's "Döküm" tab as text, through a PDF; empty without poppler.
  QString printed_page(const QString& procedure, const std::function<void(QDialog*)>& steps, const QString& png) {
    SessionPrinter printer;
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/" + procedure + ".pdf";
    printer.to_pdf(pdf);
    run(procedure, [&](QDialog* w) {
      steps(w);
      press(w, "BDOSYA");
      press(w, "BYAZ");
    });
    EXPECT_TRUE(QFile::exists(pdf));
    if (!have_poppler()) return {};
    QDir().mkpath("screenshots");
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, "screenshots/" + png});
    return pdf_page_text(pdf, 1).simplified();
  }
};

}  // namespace testing_support
