#pragma once
// The rules every decree form's calculation shares, whatever record it fills:
// what each kind writes in its header, the pay-track rules, the associate
// professor's conversion, the law article by duty title, the education lines.
#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/db/database.h"

namespace decrees {

enum class NewDates { none, today, term_end };
enum class TrackRule { none, promotion_month, step_advance, doctorate, masters };
enum class Advance { none, step, degree };

// The hints of the three tracks, GA, KHA, EM.
extern const QString track_warnings[3];
// The acquired-right hint as kinds 3 and 5 spell it.
extern const QString kha_warning_of_3_and_5;
inline const QString check_new_degrees = QStringLiteral("Yeni derece ve kademeleri kontrol ediniz..");
inline const QString own_cadre_text = QStringLiteral("Kendi Kadrosu");

// What a kind writes before its own steps: the vacated post, the captions of
// the new and old dates, the new dates, the law article (0: the kind's own
// steps choose it), the track rule and the message shown before anything.
struct KindHeader {
  int kind;
  QString KIM_AC, new_caption, old_caption;
  NewDates dates;
  int article;
  TrackRule rule;
  QString first_message;
};
// The header of kinds 1 to 3, 5 to 16 and 22; nullptr for the others.
const KindHeader* kind_header(int kind);

// A track before the rule: degree, step and date of the cadre record.
struct TrackState {
  qint64 degree = 0, step = 0;
  QDate date;
};
struct TrackOutcome {
  Advance advance = Advance::none;  // none: the track stays as it was
  qint64 degree = 0, step = 0;
  std::optional<QDate> date;  // a new date of the rule's own
  bool warn = false;          // the track's hint is shown
};
TrackOutcome track_outcome(TrackRule rule, const TrackState& old, qint64 post_degree, const QDate& BUGUN);

// The associate professor's new degree and step: one degree up in the first
// three steps, else the conversion table; nothing for a pair outside it.
std::optional<std::pair<int, int>> associate_professor_pair(int degree, int step);
std::optional<std::pair<int, int>> degree_step_pair(int degree, int step);

// The law article of kind 1 by cadre title; `fallback` for other titles (0: none).
int kind1_article(int title, int fallback, int article31_to);
// The law article of a term extension by duty title; 0 for titles that keep the kind's.
int article_by_duty_title(qint64 duty_title, int for_106);

// Kind 5's first two explanation lines: the service at the university from the
// old to the new payment date, then the seniority and the promotion date two
// years after the old one.
std::pair<QString, QString> candidate_service_lines(const QDate& from, const QDate& to);

// A date moved by whole years; the leap day falls back to 28 February.
QDate plus_years(const QDate& d, int years);

// The person's education lines between a blank first and last line, in one
// statement; rows without a graduation date first or last, the dates as
// dd/mm/yyyy or d/m/yyyy. `level17` is the graduation of the last row of level 17.
struct EducationLines {
  QStringList lines;
  QDate level17;
  bool has_level17 = false;  // a row of level 17 was read, dated or not
};
EducationLines education_lines(db::Database& db, qint64 sic_num, int width, bool undated_last, bool padded_dates);

// The non-blank lines in order into the fields; a field with no line left keeps its text.
void copy_education_lines(const QStringList& lines, std::initializer_list<QString*> fields, int count);

// Every text of a row cut at its column's width.
template <class Row>
void cut_to_columns(Row& r) {
  const db::TableDef& def = Row::def();
  QVariantList values = r.values();
  for (size_t i = 0; i < def.columns.size() && qsizetype(i) < values.size(); ++i)
    if (def.columns[i].type == db::ColType::Text && values[i].toString().size() > def.columns[i].length)
      values[i] = values[i].toString().left(def.columns[i].length);
  r.set_values(values);
}

}  // namespace decrees
