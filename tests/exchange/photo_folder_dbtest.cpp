/*
 * Checks the listing of a folder of photo files and the window that shows them. The number at the
 * start of a file name ties the file to a person, and the tests follow it from the name through
 * the listed rows to the name and picture shown. SetUp points the local folder setting at a folder
 * of the test's own, which the tests then fill.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QLineEdit>

#include "exchange/photo_folder.h"
#include "frame/lookups.h"
#include "platform/ui/photo.h"
#include "tests/support/person_records.h"
#include "tests/support/photos.h"
#include "tests/support/statement_count.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

class PhotoFolder : public PersonRecords {
 protected:
  QString folder() const { return output_folder() + "yerel/"; }
  void SetUp() override {
    PersonRecords::SetUp();
    ASSERT_TRUE(sys::set_setting(sys::key::local_photo_folder, folder()));
  }
  // What the folder gives, in its own order, with the names the list takes.
  QStringList long_names() const {
    QStringList out;
    QDirIterator it(folder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
      it.next();
      // The longer names are taken: "000001.JPG" has ten characters and stays, while "1.JPG" with
      // five and the folder "alt" with three drop out.
      if (it.fileName().size() > 8) out << it.fileName();
    }
    return out;
  }
};

TEST(FolderPhotoName, GivesTheLeadingDigits) {
  struct Case {
    const char* name;
    qint64 number;
  };
  // Leading zeros are dropped, and a name that does not begin with a digit gives 0 even if digits
  // follow, as in "resim01.JPG".
  const Case cases[] = {{"012345.JPG", 12345}, {"000007.jpg", 7}, {"1234567.JPG", 1234567}, {"resim01.JPG", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(exchange::number_in_file_name(c.name), c.number) << c.name;
}

TEST_F(PhotoFolder, ListsTheFirstSixLongNamesWithTheirPersons) {
  add_person(1, "1", "ALİ", "Kaya");
  for (int i = 1; i <= 10; ++i) ASSERT_TRUE(save_picture(folder() + frame::pad_registry_number(i) + ".JPG"));
  ASSERT_TRUE(save_picture(folder() + "1.JPG"));  // a short name
  ASSERT_TRUE(QDir().mkpath(folder() + "alt"));
  // QDirIterator promises no order, so the expected six are read from the folder itself and not
  // assumed to be 1 to 6.
  const QStringList expected = long_names().mid(0, 6);
  std::vector<exchange::FolderPhoto> rows;
  EXPECT_TRUE(sends_at_most(t.db(), 1, 2, [&] { rows = exchange::folder_photos(t.db(), exchange::local_photo_folder()); }));
  ASSERT_EQ(rows.size(), 6u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, expected[qsizetype(i)]);
    EXPECT_EQ(rows[i].sic_num, exchange::number_in_file_name(expected[qsizetype(i)]));
    EXPECT_GT(rows[i].size, 0);
    // Person 1 is the only one stored and may not be among the six; the other numbers show "---".
    EXPECT_EQ(rows[i].name_of_person, rows[i].sic_num == 1 ? "Ali Kaya" : "---");
  }
}

TEST_F(PhotoFolder, TheLocalFolderDefaultsToThePhotoFolder) {
  ASSERT_TRUE(sys::set_setting(sys::key::local_photo_folder, ""));
  EXPECT_EQ(exchange::local_photo_folder(), sys::folder_setting(sys::key::photo_folder));
}

TEST_F(PhotoFolder, ClickShowsTheNumberedPhotoAndDoubleClickTheFile) {
  add_person(12, "1", "Ece", "Öz");
  ASSERT_TRUE(save_picture(folder() + "000012.JPG"));
  ASSERT_TRUE(save_picture(folder() + "000013-eski.jpg"));  // no photo of the system's name for 13
  auto ctx = context();
  on_next_dialog([&](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), "RESİM KAYDI ( Klasörden Oracle a foto aktarımı )  (pfoto)");
    press(d, "BDIZIN");
    auto* list = child<ui::ListBox>(d, "KIMLIKLISTE");
    ASSERT_EQ(list->list()->size(), 2);
    auto* picture = child<ui::PhotoControl>(d, "RESIM1");
    // The two files can be listed either way round, so the row is found by its name and 1 - old is
    // the other one.
    const int old = list->list()->display_text(0, 0) == "000013-eski.jpg" ? 0 : 1;
    click_row(list, 1 - old);
    EXPECT_TRUE(picture->has_photo()) << "the click shows the number's photo";
    // Clicked second on purpose: the picture of 12 is already showing, so this also proves that a
    // number without a photo clears it.
    click_row(list, old);
    EXPECT_FALSE(picture->has_photo()) << "13 has no photo of its own number";
    EXPECT_EQ(list->list()->display_text(old, 4), "---");
    double_click_row(list, old);
    EXPECT_TRUE(picture->has_photo()) << "the double click shows the file itself";
    EXPECT_EQ(text_of(d, "SIC_NUM"), "13");
    EXPECT_EQ(text_of(d, "AD_SOY"), "---");
    double_click_row(list, 1 - old);
    EXPECT_EQ(text_of(d, "AD_SOY"), "Ece Öz");
    EXPECT_FALSE(child<ui::PhotoControl>(d, "RESIM2")->has_photo());
    EXPECT_FALSE(child<QPushButton>(d, "BSIL")->isEnabled());
    screenshot(d, "pfoto.png");
    expect_fits_screen(d);
    press(d, "BCIKIS");
  });
  exchange::pfoto(ctx);
}

}  // namespace
