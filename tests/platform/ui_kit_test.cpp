#include <gtest/gtest.h>

#include <QImage>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/text/pictures.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/progress.h"

namespace {

TEST(UiPhoto, ShowsThePersonsPhotoOrNothing) {
  QTemporaryDir dir;
  QString ini = dir.path() + "/s.ini";
  qputenv("PERSONEL_SETTINGS", ini.toUtf8());
  {
    QSettings s(ini, QSettings::IniFormat);
    s.setValue("personel/photo_folder", dir.path());
  }
  EXPECT_EQ(ui::photo_path(42), dir.path() + "/000042.JPG");
  EXPECT_EQ(ui::photo_path(1234567), dir.path() + "/1234567.JPG") << "long numbers are not cut";
  QImage img(30, 40, QImage::Format_RGB32);
  img.fill(Qt::darkBlue);
  ASSERT_TRUE(img.save(dir.path() + "/000042.JPG", "JPG"));
  ui::PhotoControl photo;
  EXPECT_TRUE(photo.show_person(42));
  EXPECT_FALSE(photo.pixmap().isNull());
  EXPECT_FALSE(photo.show_person(43));
  EXPECT_TRUE(photo.pixmap().isNull()) << "a missing photo leaves the control empty";
  qunsetenv("PERSONEL_SETTINGS");
}

TEST(UiProgress, StartsAgainPastItsWrapValue) {
  QProgressBar bar;
  ui::RowProgress p(&bar, 60);
  for (int i = 0; i < 60; ++i) p.step();
  EXPECT_EQ(p.value(), 60);
  p.step();
  EXPECT_EQ(p.value(), 0);
}

TEST(UiListModel, PicturesBlanksAndTurkishSort) {
  ui::ListModel m;
  m.set_columns({{"Ad", 10}, {"Sicil", 6, Qt::AlignRight, "n6b"}, {"Tarih", 10, Qt::AlignLeft, "d06"}});
  m.set_rows({{QString("Demir"), qint64(0), QDate(2024, 3, 5)},
              {QString("Çelik"), qint64(12), QDate()},
              {QString("Cem"), qint64(7), QDate(2023, 1, 1)}});
  EXPECT_EQ(m.display_text(0, 1), "") << "blank for zero";
  EXPECT_EQ(m.display_text(1, 1), "12");
  EXPECT_EQ(m.display_text(0, 2), "05/03/2024");
  EXPECT_EQ(m.display_text(1, 2), "");
  m.sort(0);
  QStringList order;
  for (int i = 0; i < m.size(); ++i) order << m.row(i)[0].toString();
  EXPECT_EQ(order, (QStringList{"Cem", "Çelik", "Demir"}));
  EXPECT_EQ(m.row_id(1), 1) << "a row keeps its id through sorting";
  m.sort(1);
  EXPECT_EQ(m.row(0)[0].toString(), "Demir");
}

TEST(TextPictures, FormatNumbersDatesAndTexts) {
  struct Case {
    QVariant v;
    const char* picture;
    const char* out;
  } cases[] = {
      {qint64(42), "n6b", "42"},         {qint64(0), "n6b", ""},      {qint64(0), "n6", "0"},
      {qint64(42), "n06", "000042"},     {12.5, "n8.2", "12.50"},     {QDate(2024, 3, 5), "d6", "5/3/2024"},
      {QDate(2024, 3, 5), "d06", "05/03/2024"}, {QDate(), "d06", ""}, {QString("Ankara"), "s3", "Ank"},
  };
  for (const auto& c : cases) EXPECT_EQ(text::format_picture(c.v, c.picture), c.out) << c.picture;
}

}  // namespace

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/screen.h"

namespace {
TEST(UiScreen, UpAndDownMoveBetweenEntries) {
  ui::Screen s("Deneme ( 1 - deneme )");
  auto* layout = new QVBoxLayout(&s);
  QLineEdit* e[3];
  for (auto*& x : e) layout->addWidget(x = new QLineEdit(&s));
  s.show();
  QApplication::setActiveWindow(&s);
  e[0]->setFocus();
  QApplication::processEvents();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(e[0], &down);
  EXPECT_TRUE(e[1]->hasFocus());
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(e[1], &up);
  EXPECT_TRUE(e[0]->hasFocus());
  EXPECT_EQ(ui::record_title("ASKERLİK   LİSTESİ ( 219 - asker ) ", "1101"), "ASKERLİK   LİSTESİ ( 219 - asker ) IEDS:1101");
}
}  // namespace
