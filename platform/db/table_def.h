#pragma once
// Description of one table: everything the data layer needs to generate DDL,
// column lists and bind/read code. Filled from the catalogue in schema/.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {

enum class ColType { Int, Real, Text, Date, Blob };

// Which database schema a table lives in. The salary schemas are named by settings.
enum class SchemaKind { Personel, Salary, Payroll };

struct ColumnDef {
  QString name;
  ColType type = ColType::Int;
  int length = 0;  // maximum characters for Text; 0 elsewhere
};

struct KeyDef {
  QString name;
  bool unique = true;
  QStringList columns;
};

// A column that holds the key of another table's row: a title code, a reason
// code, or the code of one group of the general code table.
struct ColumnRef {
  QString column;
  QString table;       // the table whose key the column holds (funv, hickod, kodlar)
  int code_group = 0;  // kodlar: the group (system 1) whose code (KOD2) the column holds
};

struct TableDef {
  QString label;  // upper-case label, also the field prefix (FPKAD)
  QString name;   // table name inside its schema (fpkad, VER)
  SchemaKind schema = SchemaKind::Personel;
  std::vector<ColumnDef> columns;
  std::vector<KeyDef> keys;
  QString noun;                 // what the user calls a row, in counts ("3 personel")
  std::vector<ColumnRef> refs;  // columns that keep rows of other tables in use
  QStringList not_negative;     // counts that may not go below 0: a CHECK on both engines

  int column_index(const QString& column) const;  // -1 when absent
  const ColumnDef* column(const QString& column) const;
  const KeyDef* key(const QString& key_name) const;
  // The first unique key: rows are located by it for get, put and delete.
  const KeyDef* primary_key() const;
  QStringList column_names() const;
};

// A row of any table, in column order. Typed rows of the catalogue convert to and from it.
struct Record {
  const TableDef* def = nullptr;
  QVariantList values;

  Record() = default;
  explicit Record(const TableDef& d);  // every column at its empty value
  QVariant value(const QString& column) const;
  void set(const QString& column, const QVariant& v);
  bool operator==(const Record& o) const;
};

// The empty value of a column: 0, "", a null date, an empty blob.
QVariant empty_value(ColType t);
// Brings a value into the column's canonical C++ form (qint64, double, QString, QDate, QByteArray).
QVariant normalized(ColType t, int length, QVariant v);
// The same, where the value lies.
void normalize(ColType t, int length, QVariant& v);
// The same conversions, each to its plain type.
qint64 int_value(const QVariant& v);
QString text_value(const QVariant& v, int length);
QDate date_value(const QVariant& v);
// A date written as text: ISO, or the clerk's dd.MM.yyyy; invalid otherwise.
QDate date_of_text(QStringView s);

QStringList split_key_columns(const char* text);

}  // namespace db
