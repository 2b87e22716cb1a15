/*
 * Pins down the wording, date limits and letter of the leave register. The first three tests call
 * plain functions with values and compare exact texts or dates, with no file involved. The
 * LeaveLetter fixture supplies one filled-in letter and a temporary folder; its tests build a
 * workbook from that letter, save it there and read the file back, so both the in-memory layout
 * and the written file are checked. The PDF conversion needs an installed office program and is
 * skipped without one.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "platform/sheet/reader.h"
#include "registers/izin.h"
#include "tests/support/office.h"

namespace {

// Texts are compared character by character, so the spacing counts too: {12, 3, 0} expects one
// space between YIL and 3, while {12, 3, 4} expects two.
TEST(LeaveForm, ServiceLengthLeavesOutTheZeroParts) {
  struct Case {
    int y, m, d;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 0, ""},
      {0, 0, 4, "4  GÜN"},
      {0, 3, 0, "3  AY"},
      {0, 3, 4, "3  AY  4  GÜN"},
      {12, 0, 0, "12  YIL"},
      {12, 0, 4, "12  YIL  4  GÜN"},
      {12, 3, 0, "12  YIL 3  AY"},
      {12, 3, 4, "12  YIL  3  AY  4  GÜN"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(registers::service_length_text(c.y, c.m, c.d), QString::fromUtf8(c.text)) << c.y << c.m << c.d;
}

// The second argument is full years, so 10 years and 11 months arrives as 10 and still gives 20
// days; 11 is the first value here that gives 30.
TEST(LeaveForm, ThirtyDaysOnlyPastTenFullYears) {
  EXPECT_EQ(registers::leave_entitlement_text(2026, 0), "2026 yılı içerisinde kullanabileceği izin süresi 20 gündür");
  EXPECT_EQ(registers::leave_entitlement_text(2026, 10), "2026 yılı içerisinde kullanabileceği izin süresi 20 gündür")
      << "10 years and 11 months";
  EXPECT_EQ(registers::leave_entitlement_text(2026, 11), "2026 yılı içerisinde kullanabileceği izin süresi 30 gündür");
}

TEST(LeaveForm, LastDayAndFirstDayLimits) {
  const QDate first(2024, 3, 1);
  // The first day counts as used, so the result is first + days - 1: ten days from 1 March end on
  // 10 March. Zero days step back to 29 February, as 2024 is a leap year.
  EXPECT_EQ(registers::leave_last_day(first, 0), QDate(2024, 2, 29)) << "no day used: the day before";
  EXPECT_EQ(registers::leave_last_day(first, 1), first);
  EXPECT_EQ(registers::leave_last_day(first, 10), QDate(2024, 3, 10));
  EXPECT_FALSE(registers::leave_last_day(QDate(), 5).isValid());

  // Both limits are inclusive; one day outside either of them is refused, and so is a null date.
  EXPECT_TRUE(registers::leave_first_day_allowed(QDate(1975, 1, 1)));
  EXPECT_TRUE(registers::leave_first_day_allowed(QDate(2050, 1, 1)));
  EXPECT_FALSE(registers::leave_first_day_allowed(QDate(1974, 12, 31)));
  EXPECT_FALSE(registers::leave_first_day_allowed(QDate(2050, 1, 2)));
  EXPECT_FALSE(registers::leave_first_day_allowed(QDate()));
}

// Shares its name with registers::LeaveLetter, so the data type has to stay qualified inside the
// fixture and its tests.
class LeaveLetter : public ::testing::Test {
 protected:
  registers::LeaveLetter letter() const {
    registers::LeaveLetter l;
    l.addressee = "TIP FAKÜLTESİ DEKANLIĞINA";
    l.province = "KARAYAKA";
    l.reference1 = "İlgi :";
    l.reference2 = "a) 12.03.2026 tarihli dilekçeniz.";
    l.signatory = "Ali Veli";
    l.signatory_title = "Daire Başkanı";
    // The seven leading spaces must survive into the sheet, while the three trailing ones are
    // there to be cut off.
    l.body = "       Adı geçenin yıllık izni uygun görülmüştür.\n       Bilgilerinizi rica ederim.   ";
    return l;
  }
  QTemporaryDir dir;
};

TEST_F(LeaveLetter, TextsReadBackCellByCell) {
  registers::LeaveLetter l = letter();
  const sheet::Workbook wb = registers::leave_letter(l, "B.30.2.VLM.0.70.00.00/", "Adres : Kampüs   Tel : 1234   Faks & e-posta", {});
  const sheet::Worksheet& s = wb.sheet();
  EXPECT_EQ(wb.caption(), "İZİN YAZISI");
  EXPECT_EQ(s.page().orientation, sheet::Orientation::Portrait);
  // In a footer a single & opens a formatting code and && prints one &, so the font codes keep
  // theirs single and the one in the address text is doubled.
  EXPECT_EQ(s.page().left_footer, "&\"Times New Roman\"&8Adres : Kampüs   Tel : 1234   Faks && e-posta")
      << "a code text's & is not taken for a header code";
  EXPECT_EQ(s.style_at(5, 1).font_size, 12.0f);
  EXPECT_EQ(s.style_at(14, 15).font_size, 12.0f);
  EXPECT_TRUE(s.style_at(6, 1).bold);
  EXPECT_FALSE(s.style_at(9, 1).bold);
  EXPECT_TRUE(s.style_at(18, 1).wrap);
  // Looks for an equal range, so a larger merge that merely covers the cells does not count.
  auto merged = [&](const char* range) {
    return std::find(s.merges().begin(), s.merges().end(), sheet::Range(range)) != s.merges().end();
  };
  for (const char* r : {"A5:K5", "A10:K10", "A16:K16", "A18:K23", "G25:I25", "G26:I26"}) EXPECT_TRUE(merged(r)) << r;

  const sheet::SaveResult saved = wb.save("izin_yazisi-0", dir.path());
  ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
  EXPECT_TRUE(saved.path.endsWith("izin_yazisi-0.xlsx"));
  const sheet::ReadResult back = sheet::read_first_sheet(saved.path);
  ASSERT_TRUE(back.ok()) << back.message.toStdString();
  // The empty texts at 8, 11 and 14 matter as well: they fix the blank lines between the blocks.
  const std::pair<int, const char*> rows[] = {
      {5, "T.C."},
      {6, "VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ"},
      {7, "Personel Daire Başkanlığı"},
      {8, ""},
      {9, "Sayı : B.30.2.VLM.0.70.00.00/"},
      {10, "Konu : VLM-0"},
      {11, ""},
      {12, "TIP FAKÜLTESİ DEKANLIĞINA"},
      {13, "KARAYAKA"},
      {14, ""},
      {15, "İlgi :"},
      {16, "a) 12.03.2026 tarihli dilekçeniz."},
  };
  for (const auto& [row, text] : rows) EXPECT_EQ(back.grid.text(row, 1), QString::fromUtf8(text)) << row;
  EXPECT_EQ(back.grid.text(18, 1),
            "       Adı geçenin yıllık izni uygun görülmüştür.\n       Bilgilerinizi rica ederim.")
      << "the body clipped, in the merged range";
  EXPECT_EQ(back.grid.text(25, 7), "Ali Veli");
  EXPECT_EQ(back.grid.text(26, 7), "Daire Başkanı");

  // Has to stay behind the sheet checks, because GTEST_SKIP returns from the test and whatever
  // follows would not run without soffice.
  if (!testing_support::office_available()) GTEST_SKIP() << "soffice is not installed; the PDF check is skipped";
  QString error;
  const QString pdf = testing_support::convert_to_pdf(saved.path, dir.path(), &error);
  EXPECT_FALSE(pdf.isEmpty()) << error.toStdString();
}

TEST_F(LeaveLetter, TheLogoIsDrawnWhenItIsThereAndLeftOutWhenNot) {
  const QString logo = dir.filePath("Velmora.jpg");
  QImage img(300, 300, QImage::Format_RGB32);
  // A busy pattern keeps the JPEG large. A plain image would compress to so little that the size
  // comparison at the end could not tell the two letters apart.
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 300; ++x) img.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
  ASSERT_TRUE(img.save(logo, "JPG"));
  std::vector<qint64> sizes;
  for (const QString& file : {logo, dir.filePath("none.jpg")}) {
    const sheet::Workbook wb = registers::leave_letter(letter(), "", "", file);
    const sheet::SaveResult saved = wb.save(file == logo ? "izin_yazisi-7" : "izin_yazisi-8", dir.path());
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_EQ(sheet::read_first_sheet(saved.path).grid.text(6, 1), "VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ");
    sizes.push_back(QFileInfo(saved.path).size());
  }
  // Half the image size leaves room for other differences between the files: with a JPEG of 60 kB
  // the first letter must be more than 30 kB larger.
  EXPECT_GT(sizes[0], sizes[1] + QFileInfo(logo).size() / 2) << "the logo is in the first letter only";
}

}  // namespace
