/*
 * Builds small .xlsx packages by hand as XML strings and zips them with libzip, without going
 * through a spreadsheet library. The four workbook writers each compose only the inside of a
 * worksheet element and pass it to write_sheet_xml, which wraps it with a workbook part and its
 * relationships; write_package then does the zipping. Failures are reported as gtest assertions,
 * which leave only the function they occur in, so a calling test runs on unless it checks for
 * them.
 */
#include "tests/support/hostile_workbooks.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <QFile>

namespace testing_support {

namespace {
const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
}  // namespace

void write_package(const QString& path, const std::map<std::string, std::string>& parts) {
  int err = 0;
  zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  for (const auto& [name, data] : parts) {
    // The last argument 0 leaves the buffer with the caller, and libzip reads it only in
    // zip_close. `parts` must therefore stay alive and unchanged until then, which is why the loop
    // binds references and not copies.
    zip_source_t* s = zip_source_buffer(z, data.data(), data.size(), 0);
    const zip_int64_t index = zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE);
    ASSERT_GE(index, 0);
    zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_DEFLATE, 9);
  }
  ASSERT_EQ(zip_close(z), 0);
}

void write_sheet_xml(const QString& path, const std::string& sheet_body, const std::string& shared_strings) {
  std::map<std::string, std::string> parts = {
      {"xl/workbook.xml", "<workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rel +
                              "\"><sheets><sheet name=\"a\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
      {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + ns + "\">" + sheet_body + "</worksheet>"},
  };
  // The part exists only when strings are given, so a sheet with numbers or inline strings has no
  // shared string table at all.
  if (!shared_strings.empty()) parts["xl/sharedStrings.xml"] = "<sst xmlns=\"" + ns + "\">" + shared_strings + "</sst>";
  write_package(path, parts);
}

void write_far_column_sheet(const QString& path, int rows) {
  std::string body = "<dimension ref=\"A1:XFD" + std::to_string(rows) + "\"/><sheetData>";
  for (int r = 1; r <= rows; ++r) {
    const std::string n = std::to_string(r);
    body += "<row r=\"" + n + "\"><c r=\"XFD" + n + "\"><v>" + n + "</v></c></row>";
  }
  write_sheet_xml(path, body + "</sheetData>");
}

void write_zip_bomb(const QString& path, int megabytes) {
  // The blanks stand between the row and the closing tag, where XML allows white space, so the
  // sheet still holds just A1 = 1. The cast comes first to keep the product out of int: 16 gives
  // 16,777,216 characters.
  write_sheet_xml(path, "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>" +
                            std::string(size_t(megabytes) * 1024 * 1024, ' ') + "</sheetData>");
}

void write_bad_shared_string(const QString& path) {
  // B1 uses index 0, which resolves to PROFESÖR, so one row is readable before B2 asks for index
  // 7.
  write_sheet_xml(path,
                  "<sheetData><row r=\"1\"><c r=\"A1\"><v>101</v></c><c r=\"B1\" t=\"s\"><v>0</v></c></row>"
                  "<row r=\"2\"><c r=\"A2\"><v>102</v></c><c r=\"B2\" t=\"s\"><v>7</v></c></row></sheetData>",
                  "<si><t>PROFESÖR</t></si>");
}

void write_lying_dimension(const QString& path) {
  write_sheet_xml(path,
                  "<dimension ref=\"A1:B2\"/><sheetData><row r=\"1\"><c r=\"A1\"><v>101</v></c>"
                  "<c r=\"B1\" t=\"inlineStr\"><is><t>PROFESÖR</t></is></c></row>"
                  "<row r=\"40\"><c r=\"A40\"><v>140</v></c><c r=\"B40\" t=\"inlineStr\"><is><t>DOÇENT</t></is></c></row>"
                  "</sheetData>");
}

}  // namespace testing_support
