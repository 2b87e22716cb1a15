#pragma once
// Text conversions of letters, forms, cards and decrees: numbers in words,
// names in Turkish upper or proper case, plain-ASCII names for outside
// systems, hexadecimal numbers and the law article a decree cites.
#include <QString>
#include <functional>

namespace text {

// A stored text (padded to its column's length) without its trailing blanks:
// `clip_blanks` cuts the blank (U+0020) only, `clip_white` every white-space
// character (tabs, line ends, no-break spaces too).
QString clip_blanks(const QString& s);
QString clip_white(const QString& s);

// `code_text`(system, group, code) of the code table: the row's MANA, blank
// when the row is missing or the code is 0.
using CodeTextFn = std::function<QString(int system, int group, int code)>;
// Shows a message box with an OK button.
using MessageFn = std::function<void(const QString& message)>;

// Words of 0 to 99 from code groups 1/65 (units) and 1/66 (tens); "??" above 99.
QString number_in_words(double number, const CodeTextFn& code_text);

// The first letter of each word stays as given, the rest goes to upper case
// (proper case: lower case) by the Turkish alphabets; runs of blanks become
// one, trailing blanks go. At most 50 characters.
QString turkish_upper_case(const QString& text);
QString turkish_proper_case(const QString& text);

// The twelve Turkish letters replaced by their plain ASCII letters; trailing
// blanks go, leading ones stay. At most 180 characters.
QString ascii_transliterate(const QString& text);

// A whole number in decimal digits, as QString::number writes it; written digit by
// digit, for lists that write one for every row.
QString decimal(qint64 n);

// A NUL or half a surrogate pair without its other half: PostgreSQL refuses the
// first, SQLite changes the second; an entry drops them before anything is stored.
bool has_unstorable_characters(QStringView text);
QString storable_text(QStringView text);

// Without what an XML 1.0 document cannot hold (the control characters but tab
// and line ends, lone surrogate halves, U+FFFE and U+FFFF); CR LF and a lone CR
// become a line end.
QString xml_text(QStringView text);

// Upper-case hexadecimal digits; every non-zero number begins with "0"
// (255 gives "0FF").
QString hex_string(quint32 n);

struct DecreeArticleArgs {
  int decree_kind = 0;
  int title = 0;  // cadre title code
  int cadre_degree = 0;
  int payment_degree = 0;
  int payment_step = 0;
  int acquired_degree = 0;
  int acquired_step = 0;
  int retirement_degree = 0;
  int retirement_step = 0;
};

// `law_article_text` of a decree: the law-article row of code group 1/32
// chosen by decree kind, title and the three pay tracks; blank when the kind
// cites none.
QString law_article_for_decree(const DecreeArticleArgs& args, const CodeTextFn& code_text,
                               const MessageFn& show_message);

// A pay track's degree and step as every list and form writes them: "3/2".
QString degree_step(qint64 degree, qint64 step);

// Article of titles 104 to 107; choice 1 is a step advance, 2 a degree
// advance. Any other title shows a message and gives "????".
QString law_article_for_title(int title, int choice, const CodeTextFn& code_text,
                              const MessageFn& show_message);

}  // namespace text
