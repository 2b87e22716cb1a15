#pragma once
// The decree registers' screen tests: the register run with the test's steps,
// a form opened by a button, picks in drop lists and what the list shows.
#include <QComboBox>
#include <QDialog>
#include <functional>

#include "person/person_register.h"
#include "platform/ui/list_box.h"
#include "tests/support/person_records.h"
#include "tests/support/ui_driver.h"

namespace testing_support {

class DecreeRegisterRecords : public PersonRecords {
 protected:
  using Open = void (*)(frame::ScreenContext&, qint64);
  explicit DecreeRegisterRecords(Open open) : open_(open) {}

  // Opens the register with `n` and runs the steps on its window.
  void run(qint64 n, const std::function<void(person::PersonRegisterScreen*)>& steps) {
    auto ctx = context();
    on_next_dialog([&](QDialog* d) {
      steps(static_cast<person::PersonRegisterScreen*>(d));
      if (d->isVisible()) d->reject();
    });
    open_(ctx, n);
  }
  static void with_form(QWidget* s, const QString& button, const std::function<void(QDialog*)>& form) {
    on_next_dialog([&](QDialog* f) {
      form(f);
      if (f->isVisible()) f->reject();
    });
    press(s, button);
  }
  // Chooses the entry of `code` as a user's pick does.
  static void pick(QWidget* w, const QString& name, qint64 code) { pick_row(w, name, code); }
  // The same by the entry's text.
  static void pick_text(QWidget* w, const QString& name, const QString& text) {
    auto* drop = child<QComboBox>(w, name);
    drop->setCurrentIndex(drop->findText(text));
    ASSERT_GE(drop->currentIndex(), 0) << name.toStdString() << " " << text.toStdString();
    emit drop->activated(drop->currentIndex());
  }
  using Key = std::pair<qint64, qint64>;
  // Registry and decree numbers of the rows in the order shown.
  static std::vector<Key> listed(person::PersonRegisterScreen* s) {
    std::vector<Key> out;
    for (const auto& r : person::shown_rows(*s))
      out.emplace_back(r.value("SIC_NUM").toLongLong(), r.value("KNUM").toLongLong());
    return out;
  }
  static QString cell(person::PersonRegisterScreen* s, int row, int column) {
    return s->list()->list()->display_text(row, column).trimmed();
  }

 private:
  Open open_;
};

}  // namespace testing_support
