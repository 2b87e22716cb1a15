#pragma once
// Driving a person register screen in a test: open it, act on it, close it.
#include <QDialog>
#include <functional>
#include <vector>

#include "person/person_register.h"
#include "tests/support/ui_driver.h"

namespace testing_support {

// Runs `open` (which shows the screen modally), `steps` on the screen, then closes it.
inline void run_person_screen(const std::function<void()>& open,
                              const std::function<void(person::PersonRegisterScreen*)>& steps) {
  on_next_dialog([&](QDialog* d) {
    steps(static_cast<person::PersonRegisterScreen*>(d));
    d->reject();
  });
  open();
}

// The registry numbers of the rows the screen shows, in list order.
inline std::vector<qint64> listed_numbers(const person::PersonRegisterScreen* s) {
  std::vector<qint64> out;
  for (const auto& r : person::shown_rows(*s)) out.push_back(r.value("SIC_NUM").toLongLong());
  return out;
}

}  // namespace testing_support
