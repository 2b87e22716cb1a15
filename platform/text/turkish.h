#pragma once
// Turkish letters: the two case alphabets, case conversion by them, and
// Turkish collation. Everything else in the program goes through these
// instead of QString::toUpper/toLower or a plain string compare.
#include <QChar>
#include <QString>
#include <vector>

namespace text {

// Position k of one alphabet is the counterpart of position k of the other
// (I with ı, İ with i). Both end with a blank. Letters in neither (q, Q,
// letters with a circumflex) are never converted.
extern const QString upper_alphabet;
extern const QString lower_alphabet;

// Spreadsheet column letters: 1 is "A", 27 "AA", 90 "CL"; 91 and above, and
// 0 or less, give a blank text.
QString excel_columns(int n);

QChar turkish_upper(QChar c);
QChar turkish_lower(QChar c);
// Whole-text conversion, character by character, by the two alphabets.
QString turkish_upper(const QString& text);
QString turkish_lower(const QString& text);

// Negative, zero or positive as a sorts before, with or after b in Turkish
// order (C < Ç < D, G < Ğ < H, ı/I before i/İ, ...).
int turkish_compare(const QString& a, const QString& b);

// The place of each text in Turkish order among all of them (0 first; texts that
// compare equal share a place), so that a list is sorted by comparing numbers.
// Texts of Turkish letters, digits and blanks are placed by their letters first
// and the collator decides only between texts of the same letters; others go
// through the collator's sort keys.
std::vector<int> turkish_ranks(const std::vector<QString>& texts);

}  // namespace text
