#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Screens need an application object; the offscreen platform keeps tests headless.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Nothing a test writes is ever opened in another program.
  if (qEnvironmentVariableIsEmpty("PERSONEL_HEADLESS")) qputenv("PERSONEL_HEADLESS", "1");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
