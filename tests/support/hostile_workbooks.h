#pragma once
// Workbooks made to hurt a reader: each written to `path`, for the reader's and
// the imports' tests.
#include <QString>
#include <map>
#include <string>

namespace testing_support {

// Writes an .xlsx package of the given parts (name -> content), deflated.
void write_package(const QString& path, const std::map<std::string, std::string>& parts);
// A first sheet whose <worksheet> content is `sheet_body`, with the shared strings given.
void write_sheet_xml(const QString& path, const std::string& sheet_body, const std::string& shared_strings = {});

// `rows` rows, each with one value in column XFD (the last one): small on disk,
// and a reader that keeps whole rows would need gigabytes.
void write_far_column_sheet(const QString& path, int rows = 30000);
// A sheet part of `megabytes` MiB of blanks that packs to a few KiB.
void write_zip_bomb(const QString& path, int megabytes = 16);
// A cell that points at shared string 7 of a table of one.
void write_bad_shared_string(const QString& path);
// A sheet that declares the used range A1:B2 and has a value in B40.
void write_lying_dimension(const QString& path);

}  // namespace testing_support
