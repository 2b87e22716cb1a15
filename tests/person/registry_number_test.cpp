/*
 * Drives a RegistryNumberCombo with a hand-built staff list behind it, sending synthetic key
 * events and emitting its activated signal directly in place of a user. One lambda collects the
 * accepted numbers through the whole test, so each later check counts on the earlier steps having
 * run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <vector>

#include "frame/code_lists.h"
#include "person/registry_number.h"

namespace {

// sendEvent delivers the press synchronously, so its effect can be checked on the next line
// without an event loop.
void key(QWidget* w, int k, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
}

frame::CodeLists staff_lists() {
  frame::CodeLists l;
  l.ADSOYQUE.append_blank();
  l.ADSOYQUE.append({qint64(1234), "", "Ayşe Yılmaz", "Profesör", 5, "Tıp Fakültesi", 5, "Tıp Fakültesi"});
  l.ADSOYQUE.append({qint64(99), "X", "Can Demir", "Memur", 7, "Rektörlük", 8, "Kütüphane"});
  return l;
}

TEST(RegistryNumberCombo, TakesATypedNumberOrAChosenEntry) {
  const frame::CodeLists l = staff_lists();
  // The combo gets a pointer into l, so l is declared first and outlives it.
  person::RegistryNumberCombo combo(&l.ADSOYQUE);
  std::vector<qint64> accepted;
  QObject::connect(&combo, &person::RegistryNumberCombo::accepted, [&](qint64 n) { accepted.push_back(n); });

  // The drop list shows the staff list's columns; the blank entry shows nothing.
  const auto* m = combo.staff_model();
  ASSERT_EQ(m->rowCount(), 3);
  EXPECT_EQ(m->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "AD - SOYAD");
  EXPECT_EQ(m->data(m->index(0, 0), Qt::DisplayRole).toString(), "");
  EXPECT_EQ(m->data(m->index(2, 1), Qt::DisplayRole).toString(), "X");
  EXPECT_EQ(m->data(m->index(2, 7), Qt::DisplayRole).toString(), "Kütüphane");

  combo.lineEdit()->setText("4711");
  key(combo.lineEdit(), Qt::Key_Return);
  EXPECT_EQ(accepted, std::vector<qint64>{4711});

  // Row 0 is the blank entry, so row 2 is the one numbered 99.
  emit combo.activated(2);
  EXPECT_EQ(accepted, (std::vector<qint64>{4711, 99}));
  EXPECT_EQ(combo.value(), 99);

  // Shown without being accepted; letters do not go in; a read-only field takes nothing.
  combo.set_value(1234);
  EXPECT_EQ(combo.lineEdit()->text(), "1234");
  key(combo.lineEdit(), Qt::Key_A, "a");
  EXPECT_EQ(combo.lineEdit()->text(), "1234");
  combo.set_read_only(true);
  key(combo.lineEdit(), Qt::Key_Return);
  // Still only 4711 and 99: neither set_value nor Return in the read-only field added one.
  EXPECT_EQ(accepted.size(), 2u);
}

}  // namespace
