#pragma once
// Record layouts of the plain-text exports: fixed-width fields (texts
// left-aligned and padded or cut, numbers right-aligned) and separated
// records. Values come in as text; the number helpers below give the
// forms the exports use.
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace textfile {

struct Field {
  enum class Kind {
    text,     // left-aligned, padded with blanks, cut to the width
    number,   // right-aligned, padded with the fill; never cut
    whole,    // left-aligned, padded with blanks; never cut (numbers and codes)
    as_is,    // the value as given
    trimmed,  // the value without its trailing blanks
  };
  Kind kind = Kind::as_is;
  int width = 0;
  QChar fill = u' ';

  static Field text(int width) { return {Kind::text, width, u' '}; }
  // A '0' fill puts a minus sign before the zeros.
  static Field number(int width, QChar fill = u' ') { return {Kind::number, width, fill}; }
  static Field whole(int width) { return {Kind::whole, width, u' '}; }
  static Field as_is() { return {}; }
  static Field trimmed() { return {Kind::trimmed, 0, u' '}; }
};

// A value wider than its number or whole field: cut or replaced it would be
// another value, so the record carries it whole and the writer refuses the
// file. `field` counts from 0; -1 when everything fitted.
struct Overflow {
  int field = -1;
  QString value;
  int width = 0;

  explicit operator bool() const { return field >= 0; }
  // "<whose> <name> alanına <value> değeri sığmıyor (<width> karakter). Dosya yazılmadı."
  QString message(const QString& whose, const QString& name) const;
  // The same of a person: whose is "<sic> nolu kişinin".
  QString person_message(qint64 sic, const QString& name) const;
};

// Fields in order, the separator between two of them and the terminator
// after each (so "a;b" is separator ";", "a*b*" terminator "*").
struct Layout {
  std::vector<Field> fields;
  QString separator = {};
  QString terminator = {};

  // One record. A value missing at the end counts as empty; values beyond
  // the fields are not written. The first value too wide for its number or
  // whole field is reported in *overflow (when given; kept when already set).
  QString format(const QStringList& values, Overflow* overflow = nullptr) const;
};

QString fit_left(const QString& text, int width);
// Too long: the text whole (the caller, told by the layout, refuses the file).
QString fit_right(const QString& text, int width, QChar fill = u' ');

// A whole number as its digits; with thousands, a comma before each group
// of three (1,250).
QString whole_number(qint64 n, bool thousands = false);
// A whole number as its digits only, however large, other values with "."
// and no trailing zeros (12.5); never an exponent.
QString plain_number(double n);
// dd/mm/yyyy; blank for a null date.
QString date_dmy(const QDate& date);

}  // namespace textfile
