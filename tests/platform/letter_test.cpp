/*
 * Builds small Word templates from a line-based source text, fills them, and reads the results
 * back to compare them with what was put in. The usual path runs from pack_template_source through
 * write_package to fill_template. The outcome is then read through filled_fields, filled_footer or
 * filled_boxes, or straight from the zip parts where the raw XML matters. Templates and letters
 * live in a temporary folder belonging to the test, so tests share no files. Refused input is
 * covered as well: unknown fields, missing templates, bad file names and faulty source lines.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <zip.h>

#include "platform/letter/letter.h"
#include "platform/letter/template_source.h"
#include "tests/support/office.h"

namespace {

// A template of a few fields, one of them twice, with a footer and a table.
const char* fixture_source =
    "c **T.C.**\n"
    "p Sayı\\t{sayi}\n"
    "p Konu : {konu=İhtisas}\n"
    "row 3000 6000 | Adı | {adsoy}\n"
    "row 3000 6000 | Yine | {sayi}\n"
    "footer Sabit alt bilgi\n";

// The folder is declared before the path because the path's initializer uses it. The constructor
// uses EXPECT since gtest's ASSERT macros return from the function, which a constructor does not
// allow. The "out" folder is only named here, so filling a letter has to create it.
struct Fixture {
  QTemporaryDir dir;
  QString path = dir.filePath("letters/mektup.docx");
  Fixture() {
    QDir().mkpath(dir.filePath("letters"));
    QString error;
    auto parts = letter::pack_template_source(QString::fromUtf8(fixture_source), &error);
    EXPECT_FALSE(parts.empty()) << error.toStdString();
    EXPECT_TRUE(letter::write_package(path, parts, &error)) << error.toStdString();
  }
  QString out() const { return dir.filePath("out"); }
};

// Gives the uncompressed bytes of one part, or nothing if the package can't be opened or lacks
// that part. The size from zip_stat is the unpacked one, so a single read takes the whole part.
// Discarding the archive closes it without writing.
QByteArray part_of(const QString& path, const char* name) {
  int err = 0;
  zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
  if (!z) return {};
  zip_stat_t st;
  QByteArray data;
  if (zip_stat(z, name, 0, &st) == 0) {
    data.resize(qsizetype(st.size));
    zip_file_t* f = zip_fopen(z, name, 0);
    zip_fread(f, data.data(), st.size);
    zip_fclose(f);
  }
  zip_discard(z);
  return data;
}

}  // namespace

TEST(Letter, TemplateFieldsInDocumentOrder) {
  Fixture fx;
  QString error;
  // A repeated field is listed at each place it stands, and the text after "=" is a default, not
  // part of the name: {konu=İhtisas} is listed as "konu".
  EXPECT_EQ(letter::template_fields(fx.path, &error), (QStringList{"sayi", "konu", "adsoy", "sayi"}));
  EXPECT_TRUE(error.isEmpty());
}

TEST(Letter, FillsEachFieldAndLeavesTheRest) {
  Fixture fx;
  letter::Fill fill;
  fill.template_name = "mektup";
  fill.set("sayi", ": B.30.2/12");
  // The tab, the line break and the XML characters must survive as text: they are encoded on
  // writing and come back unchanged through filled_fields.
  fill.set("adsoy", "Ayşe Işık\tİkinci\nsatır & <x>");
  fill.set("sayi", ": B.30.2/13");  // the later value wins
  letter::Result r = letter::fill_template(fx.path, fill, "ihtisas-12-Ayşe Işık.doc", fx.out());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  EXPECT_EQ(QFileInfo(r.path).fileName(), "ihtisas-12-Ayşe Işık.docx");

  QString error;
  const auto fields = letter::filled_fields(r.path, &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  // Three names give four entries, because "sayi" stands in two places and both must receive the
  // value.
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0], (std::pair<QString, QString>{"sayi", ": B.30.2/13"}));
  EXPECT_EQ(fields[1], (std::pair<QString, QString>{"konu", "İhtisas"}));  // not filled: as the template has it
  EXPECT_EQ(fields[2], (std::pair<QString, QString>{"adsoy", "Ayşe Işık\tİkinci\nsatır & <x>"}));
  EXPECT_EQ(fields[3], (std::pair<QString, QString>{"sayi", ": B.30.2/13"}));

  // The template's own text and its other parts stay as they were.
  const QByteArray doc = part_of(r.path, "word/document.xml");
  EXPECT_TRUE(doc.contains("T.C.")) << doc.toStdString();
  EXPECT_TRUE(doc.contains("Konu : ")) << doc.toStdString();
  // No footer was set in this fill, so the footer part must match the template's byte for byte,
  // just like the styles.
  EXPECT_EQ(part_of(r.path, "word/styles.xml"), part_of(fx.path, "word/styles.xml"));
  EXPECT_EQ(part_of(r.path, "word/footer1.xml"), part_of(fx.path, "word/footer1.xml"));
}

TEST(Letter, FooterTextAtItsSize) {
  Fixture fx;
  letter::Fill fill;
  fill.footer = letter::Footer{"Adres: Kampüs 06000 Tel: 1234", 10};
  letter::Result r = letter::fill_template(fx.path, fill, "alt.doc", fx.out());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  const letter::Footer f = letter::filled_footer(r.path);
  // Put in front of what the footer had, as typing at its start would.
  EXPECT_EQ(f.text, "Adres: Kampüs 06000 Tel: 1234Sabit alt bilgi");
  EXPECT_EQ(f.size, 10);
}

TEST(Letter, MissingFieldsAndTemplatesAreNamed) {
  Fixture fx;
  letter::Fill fill;
  fill.template_name = "mektup";
  fill.set("sayi", "1");
  // "ekonu" contains the existing name "konu", so it is reported only if names are compared whole.
  // "sayi" exists and stays out of the message.
  fill.set("ekonu", "x");
  fill.set("oad", "y");
  letter::Result r = letter::fill_template(fx.path, fill, "a.doc", fx.out());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.error, "Şablonda bu alanlar yok: mektup: ekonu, oad");
  EXPECT_FALSE(QFile::exists(fx.dir.filePath("out/a.docx")));  // nothing half-filled is left behind

  // The message names the file that was looked for, although the fill's own template name is still
  // "mektup".
  r = letter::fill_template(fx.dir.filePath("letters/yok.docx"), fill, "a.doc", fx.out());
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.error.startsWith("Şablon bulunamadı: yok")) << r.error.toStdString();

  // A folder without the template falls back to the others, and the first place is named.
  EXPECT_EQ(letter::template_path(fx.dir.path(), "mektup"), fx.path);
  // A path comes back even when no such template exists, so a returned path is no proof that the
  // file is there.
  EXPECT_TRUE(letter::template_path(fx.dir.path(), "hic-yok").startsWith(fx.dir.path()));
  // A code-table folder that names the letters' folder itself holds them directly, never in letters/letters/.
  EXPECT_EQ(letter::template_path(fx.dir.filePath("letters/"), "mektup"), fx.path);
  EXPECT_FALSE(letter::template_path(fx.dir.filePath("letters/"), "hic-yok").contains("letters/letters"));
}

TEST(Letter, FileNamesStayInTheFolder) {
  Fixture fx;
  letter::Fill fill;
  // Covers a step to the parent folder, a subfolder, a drive path with backslashes, a Windows
  // device name and an empty name. Each must be refused, not repaired.
  for (const char* bad : {"../x.doc", "a/b.doc", "c:\\perdok\\x.doc", "nul.doc", ""}) {
    letter::Result r = letter::fill_template(fx.path, fill, bad, fx.out());
    EXPECT_FALSE(r.ok()) << bad;
  }
  // The outer spaces and the final dot are dropped, and the slash, the colon and both quotes each
  // become "_", while the inner space stays.
  EXPECT_EQ(letter::file_name_part(" Ali/Veli: \"x\". "), "Ali_Veli_ _x_");
  EXPECT_EQ(letter::docx_file_name("emek-1-a.doc"), "emek-1-a.docx");
  EXPECT_EQ(letter::docx_file_name("tis-5"), "tis-5.docx");
}

TEST(Letter, CheckerCatchesAFieldTheTemplateLacks) {
  Fixture fx;
  letter::Form form{"mektup", "mektup", {"sayi", "adsoy", "yeni_alan"}};
  letter::Check c = letter::check_form(form, fx.dir.path());
  EXPECT_FALSE(c.ok());
  EXPECT_EQ(c.missing, QStringList{"yeni_alan"});
  EXPECT_EQ(c.unused, QStringList{"konu"});
  EXPECT_TRUE(letter::check_report({c}).contains("yeni_alan ŞABLONDA YOK"));

  // With "yeni_alan" gone the form passes although "konu" is still unused: a template field the
  // form doesn't fill is reported but is no failure.
  form.fields.removeLast();
  EXPECT_TRUE(letter::check_form(form, fx.dir.path()).ok());
  form.template_name = "hic-yok";
  EXPECT_FALSE(letter::check_form(form, fx.dir.path()).ok());
}

TEST(Letter, SourceMistakesAreRefusedWithTheirLine) {
  QString error;
  EXPECT_TRUE(letter::pack_template_source("p ok\nq nonsense\n", &error).empty());
  EXPECT_EQ(error, "satır 2: anlaşılmadı: q nonsense");
  EXPECT_TRUE(letter::pack_template_source("p {unclosed\n", &error).empty());
  // One width for two cells is refused, as the number of widths must match the number of cells.
  EXPECT_TRUE(letter::pack_template_source("row 100 | a | b\n", &error).empty());
}

// What makes a letter of three parts fit one page: blank lines half a line high under
// "compact", and columns without rules.
TEST(Letter, CompactBlankLinesAndUnruledColumns) {
  auto document = [](const char* source) {
    QString error;
    const auto parts = letter::pack_template_source(QString::fromUtf8(source), &error);
    EXPECT_FALSE(parts.empty()) << error.toStdString();
    for (const auto& p : parts)
      if (p.name == "word/document.xml") return QString::fromUtf8(p.data);
    return QString();
  };
  const QString loose = document("size 11\np a\n\nrow 100 200 | {x} | {y}\n");
  EXPECT_FALSE(loose.contains("<w:pPr><w:spacing w:before=\"0\" w:after=\"0\"/><w:rPr>"));
  EXPECT_TRUE(loose.contains("<w:tblBorders>"));
  const QString tight = document("compact\nsize 11\np a\n\ncols 100 200 | {x} | {y}\ncols 100 200 | {z} | {w}\n");
  // Word stores sizes in half points: "size 11" is 22 half points, and half of that for a blank
  // line is 11, or 5.5 points.
  EXPECT_TRUE(tight.contains("<w:rPr><w:sz w:val=\"11\"/></w:rPr>")) << "a blank line of 5.5 points";
  EXPECT_FALSE(tight.contains("<w:tblBorders>"));
  EXPECT_EQ(tight.count("<w:tbl>"), 1) << "the column lines make one table";
}

namespace {
// Every character XML 1.0 forbids, lone halves of surrogate pairs, U+FFFE and U+FFFF,
// among text that must stay: Turkish letters, a tab, a line end and a whole pair.
QString hostile_value() {
  QString v = QStringLiteral("Işık");
  // The loop also passes through 0x09, 0x0A and 0x0D, the three control characters XML allows, so
  // those must leave a trace in the result while the rest vanish.
  for (char16_t c = 0; c < 0x20; ++c) v += QChar(c);
  // The letter between the two halves keeps them from forming a valid pair.
  v += QChar(0xD800);
  v += QStringLiteral("Ç");
  v += QChar(0xDC00);
  v += QChar(0xFFFE);
  v += QChar(0xFFFF);
  v += QString::fromUtf8("\xF0\x9F\x98\x80");  // U+1F600, a pair that is whole
  return v + QStringLiteral("\r\nson");
}

// The XML 1.0 character production: tab, line ends, U+0020..U+D7FF, U+E000..U+FFFD, U+10000..
bool xml_character(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         c >= 0x10000;
}
}  // namespace

TEST(Letter, ValuesXmlCannotHoldNeverReachTheDocument) {
  Fixture fx;
  letter::Fill fill;
  fill.set("sayi", hostile_value());
  fill.set("adsoy", hostile_value());
  fill.set("konu", hostile_value());
  fill.footer = letter::Footer{hostile_value(), 9};
  letter::Result r = letter::fill_template(fx.path, fill, "bozuk.doc", fx.out());
  ASSERT_TRUE(r.ok()) << r.error.toStdString();

  for (const char* part : {"word/document.xml", "word/footer1.xml"}) {
    const QByteArray xml = part_of(r.path, part);
    ASSERT_FALSE(xml.isEmpty()) << part;
    // The part is decoded in one piece, so the error flag checked afterwards covers all of it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(xml);
    EXPECT_FALSE(utf8.hasError()) << part;
    // Converting to UCS-4 first joins a whole pair into one character. Checked as UTF-16 units,
    // U+1F600 would look like two forbidden surrogates.
    for (char32_t c : text.toUcs4()) EXPECT_TRUE(xml_character(c)) << part << " holds U+" << std::hex << unsigned(c);
  }
  // From the control range the tab and the line feed stay and the lone carriage return becomes a
  // line break, hence "\t\n\n". The closing "\r\n" counts as one break.
  const QString kept = QStringLiteral("Işık\t\n\nÇ") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("\nson");
  QString error;
  for (const auto& [name, value] : letter::filled_fields(r.path, &error)) EXPECT_EQ(value, kept) << name.toStdString();
  // Only the start is compared, because the template's own footer text follows the inserted value.
  EXPECT_TRUE(letter::filled_footer(r.path).text.startsWith(kept));

  // The checks above have already run by now, so skipping loses only the conversion by a real
  // office program.
  if (!testing_support::office_available()) GTEST_SKIP() << "soffice is not installed; the opening check is skipped";
  const QString pdf = testing_support::convert_to_pdf(r.path, fx.dir.filePath("pdf"), &error);
  EXPECT_FALSE(pdf.isEmpty()) << error.toStdString();
}

TEST(Letter, AnUnderlinedFieldKeepsItsUnderlineWhenFilled) {
  QTemporaryDir dir;
  const QString path = dir.filePath("alti.docx");
  QString error;
  auto parts = letter::pack_template_source(QStringLiteral("p __{dag}__ sonra\n"), &error);
  ASSERT_TRUE(letter::write_package(path, parts, &error)) << error.toStdString();
  letter::Fill fill;
  fill.template_name = "alti";
  fill.set("dag", "DAĞITIM :");
  const letter::Result r = letter::fill_template(path, fill, "alti.doc", dir.filePath("out"));
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  const QString xml = QString::fromUtf8(part_of(r.path, "word/document.xml"));
  const qsizetype value = xml.indexOf("DAĞITIM :"), after = xml.indexOf(" sonra");
  ASSERT_GT(value, 0) << xml.toStdString();
  // Searching backwards from the value finds the start of its own run, so the slice holds that
  // run's properties. The closing ">" in the pattern keeps it from matching "<w:rPr>".
  const qsizetype run = xml.lastIndexOf("<w:r>", value);
  EXPECT_TRUE(xml.mid(run, value - run).contains("<w:u w:val=\"single\"/>")) << xml.mid(run, value - run).toStdString();
  const qsizetype last = xml.lastIndexOf("<w:r>", after);
  EXPECT_FALSE(xml.mid(last, after - last).contains("<w:u ")) << "the underline ends with the marks";
}

TEST(Letter, ATextBoxTakesItsPlaceAndParagraphs) {
  QTemporaryDir dir;
  const QString path = dir.filePath("kutu.docx");
  QString error;
  auto parts = letter::pack_template_source(QStringLiteral("p {sayi}\ntextbox textbox1 10 20 30 40\n"), &error);
  ASSERT_TRUE(letter::write_package(path, parts, &error)) << error.toStdString();
  // The checker counts the box as one of the template's fields.
  EXPECT_EQ(letter::template_fields(path), (QStringList{"sayi", "textbox1"}));
  const auto before = letter::filled_boxes(path);
  ASSERT_EQ(before.size(), 1u);
  // As packed, the box has an outline and the position 10 20 30 40. Filling replaces all four
  // numbers and removes the outline, which the checks below confirm.
  EXPECT_TRUE(before[0].line);

  letter::Fill fill;
  fill.template_name = "kutu";
  // The "\r\n" separates two paragraphs and must leave no stray character in either, while "<&>"
  // has to come back as plain text.
  fill.boxes.push_back({"textbox1", 72, 175, 450, 78, "İlk paragraf <&>\r\nİkinci"});
  letter::Result r = letter::fill_template(path, fill, "kutu.doc", dir.filePath("out"));
  ASSERT_TRUE(r.ok()) << r.error.toStdString();
  const auto boxes = letter::filled_boxes(r.path, &error);
  ASSERT_EQ(boxes.size(), 1u) << error.toStdString();
  const letter::FilledBox& b = boxes[0];
  EXPECT_EQ(b.name, "textbox1");
  EXPECT_EQ(std::vector<double>({b.left, b.top, b.width, b.height}), std::vector<double>({72, 175, 450, 78}));
  EXPECT_FALSE(b.line);
  EXPECT_EQ(b.alignment, "both");
  EXPECT_EQ(b.paragraphs, (QStringList{"İlk paragraf <&>", "İkinci"}));

  // A box name the template lacks fails the whole fill and is named in the error, as with unknown
  // fields.
  fill.boxes[0].name = "textbox2";
  r = letter::fill_template(path, fill, "kutu2.doc", dir.filePath("out"));
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.error.contains("textbox2")) << r.error.toStdString();
  // A box needs four numbers after its name, so three are refused.
  EXPECT_TRUE(letter::pack_template_source(QStringLiteral("textbox kutu 1 2 3\n"), &error).empty());
}
