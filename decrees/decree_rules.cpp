/*
 * Holds the calculation rules that decree forms share, as tables and functions that keep no state
 * between calls. `kind_header` gives the captions, article and track rule of a decree kind, and
 * that rule is what `track_outcome` applies to one pay track. The conversion tables and article
 * choices are plain lookups on degree, step or title. The education part reads a person's
 * schooling into text lines, which `copy_education_lines` then spreads over the fields of a
 * record.
 */
#include "decrees/decree_rules.h"

#include <map>

#include "platform/text/text_utils.h"
#include "decrees/decree_text.h"
#include "frame/periods.h"
#include "platform/text/pictures.h"
#include "schema/catalogue.h"

namespace decrees {

const QString track_warnings[3] = {
    QStringLiteral("Ödemeye esas derece ve kademesini kontrol ediniz.."),
    QStringLiteral("Kazanılmış hak derece ve kademesini kontrol ediniz.."),
    QStringLiteral("Emekliliğe esas derece ve kademesini kontrol ediniz.."),
};
const QString kha_warning_of_3_and_5 = QStringLiteral("Kazanıkmış hak derece ve kademesini kontrol ediniz..");

namespace {

const QString terfi = QStringLiteral("Terfi Tarihi");

// Columns follow KindHeader: kind, vacated post, caption of the new date, caption of the old date,
// new dates, article, track rule, first message. An empty post text or article 0 means the header
// itself supplies none.
const KindHeader headers[] = {
    {1, {}, QStringLiteral("Kadro Alış Tarihi"), terfi, NewDates::today, 0, TrackRule::none, {}},
    {2, own_cadre_text, terfi, terfi, NewDates::none, 0, TrackRule::promotion_month, {}},
    {3, own_cadre_text, QStringLiteral("Geçerlilik Tarihi"), QStringLiteral("Gör. Baş. Tarihi"), NewDates::today, 25,
     TrackRule::step_advance, {}},
    {5, own_cadre_text, QStringLiteral("Asalet Onay Tarihi"), QStringLiteral("Gör. Baş. Tarihi"), NewDates::today, 51,
     TrackRule::step_advance, {}},
    {6, own_cadre_text, QStringLiteral("Doktorasının Değ.Tar."), terfi, NewDates::today, 2, TrackRule::doctorate, {}},
    {7, own_cadre_text, QStringLiteral("Y.Lisans Değ.Tar."), terfi, NewDates::today, 2, TrackRule::masters, {}},
    {8, own_cadre_text, QStringLiteral("Ücr.İzin Dön.Tar."), QStringLiteral("Ücr.İzin Ayr.Tar."), NewDates::none, 52,
     TrackRule::none, {}},
    {9, own_cadre_text, QStringLiteral("Ask.Hiz.Değ.Tar."), terfi, NewDates::today, 53, TrackRule::none, {}},
    {10, QStringLiteral("Kendi kadrosu"), QStringLiteral("Gör.Sür.Uz.Tarihi"), terfi, NewDates::term_end, 8,
     TrackRule::none, {}},
    {11, {}, QStringLiteral("Unvan Değ. Tarihi"), terfi, NewDates::today, 4, TrackRule::none,
     QStringLiteral("Atanılacak kadro torba kadro ise kanun maddesine 68/B. mad. ekle")},
    {12, {}, QStringLiteral("Görev Yeri Değ. Tar."), terfi, NewDates::today, 4, TrackRule::none, {}},
    {13, {}, QStringLiteral("Gör.Yeri/Unv.Değ.Tar."), terfi, NewDates::today, 4, TrackRule::none,
     QStringLiteral("Atanılacak kadro derecesi alt derece ise kanun maddesine 45. mad. ekle")},
    {14, {}, QStringLiteral("Doç.Kad.Ata.Tarihi"), terfi, NewDates::today, 30, TrackRule::none, {}},
    {15, {}, QStringLiteral("Prof.Ola.Atan.Tar."), terfi, NewDates::today, 29, TrackRule::none, {}},
    {16, {}, QStringLiteral("Yrd.Doç.Ola.Atan.Tar."), terfi, NewDates::today, 14, TrackRule::none, {}},
    {22, own_cadre_text, QStringLiteral("Gör.Sü.Uz.ve Ter.Tar."), terfi, NewDates::term_end, 8, TrackRule::none, {}},
};

}  // namespace

const KindHeader* kind_header(int kind) {
  for (const KindHeader& h : headers)
    if (h.kind == kind) return &h;
  // Kinds such as 4 or 17 have no entry, so the result must be tested before use. Found pointers
  // refer to the static table and stay valid.
  return nullptr;
}

QDate plus_years(const QDate& d, int years) {
  if (!d.isValid()) return {};
  const int y = d.year() + years;
  // The day is limited to the length of the target month: 29 February 2024 plus one year gives 28
  // February 2025.
  return QDate(y, d.month(), qMin(d.day(), QDate(y, d.month(), 1).daysInMonth()));
}

// Works on one track at a time and changes nothing in `old`. An outcome left at Advance::none has
// degree and step 0, which are not values to store; `warn` is independent of it and may be set
// alone.
TrackOutcome track_outcome(TrackRule rule, const TrackState& old, qint64 post, const QDate& BUGUN) {
  const qint64 d = old.degree, k = old.step;
  TrackOutcome o;
  auto set = [&o](Advance a, qint64 degree, qint64 step) {
    o.advance = a;
    o.degree = degree;
    o.step = step;
  };
  switch (rule) {
    // No pay track stands above degree 1: a track there keeps its degree and step, and
    // the hint asks the clerk to look at it.
    case TrackRule::promotion_month:
      // Months are compared without the year. A track at 5/3 dated 15 March 2022, calculated on 3
      // March 2024, moves to 4/1 with the date 15 March 2023, one year after the old date and not
      // after today.
      if (old.date.isValid() && old.date.month() == BUGUN.month() && k >= 3) {
        o.warn = true;
        // Leaves the switch with the hint set but no advance and no new date.
        if (d <= 1) break;
        set(Advance::degree, d - 1, 1);
        o.date = plus_years(old.date, 1);
      }
      break;
    case TrackRule::step_advance:
      // 5/2 becomes 5/3 without a hint; 5/3 becomes 4/1 with one; 1/3 stays and only gets the
      // hint.
      if (k >= 3) {
        o.warn = true;
        if (d > 1) set(Advance::degree, d - 1, 1);
      } else {
        set(Advance::step, d, k + 1);
      }
      break;
    case TrackRule::doctorate:
      // With post degree 5, a track at 5/1 gains three steps to 5/4 and one at 6/2 rises to 5/2,
      // keeping its step. A track already above the post (a smaller number) is left alone.
      if (d == post) set(Advance::step, d, k + 3);
      else if (d > post) set(Advance::degree, d - 1, k);
      break;
    case TrackRule::masters:
      // The post matters only from step 3 on. With post degree 5, 5/3 becomes 5/4, 6/3 becomes
      // 5/1, and 4/3 only gets the hint; below step 3 one step is added whatever the post.
      if (k >= 3) {
        o.warn = true;
        if (d == post) set(Advance::step, d, k + 1);
        else if (d > post) set(Advance::degree, d - 1, 1);
      } else {
        set(Advance::step, d, k + 1);
      }
      break;
    case TrackRule::none:
      break;
  }
  return o;
}

std::pair<QString, QString> candidate_service_lines(const QDate& from, const QDate& to) {
  const QString span = text::clip_white(frame::duration_text(from, to));
  // The day is not padded but the month is: 7 March 2020 gives "7/03/2022". An invalid start date
  // leaves the promotion date blank.
  const QString promotion = from.isValid() ? QString::number(from.day()) + "/" +
                                                 QStringLiteral("%1").arg(from.month(), 2, 10, QChar('0')) + "/" +
                                                 QString::number(from.year() + 2)
                                           : QString();
  return {text::day_month_year(from) + "-" + text::day_month_year(to) +
              QStringLiteral(" tarihleri arasında Üniv.de geçen ") + span + QStringLiteral(" hizmeti değerlendirilmiş"),
          QStringLiteral("olup, ") + span + QStringLiteral(" kıdemlidir. Terfi Tarihi : ") + promotion};
}

std::optional<std::pair<int, int>> degree_step_pair(int degree, int step) {
  // Built once, on the first call. The key is the old degree and step, the value the new pair.
  static const std::map<std::pair<int, int>, std::pair<int, int>> table = [] {
    std::map<std::pair<int, int>, std::pair<int, int>> t;
    for (int k = 1; k <= 4; ++k) t[{1, k}] = {1, 4};
    // Steps 4 to 6 trade three steps for one degree, so 3/5 becomes 2/2.
    for (int k = 4; k <= 6; ++k) {
      t[{2, k}] = {1, k - 3};
      t[{3, k}] = {2, k - 3};
      t[{4, k}] = {3, k - 3};
      t[{5, k}] = {4, k - 3};
    }
    // From step 7 six steps are traded for two degrees: 3/8 becomes 1/2 and 5/9 becomes 3/3.
    // Degree 3 stops at step 8, so 3/9 has no entry.
    for (int k = 7; k <= 8; ++k) t[{3, k}] = {1, k - 6};
    for (int k = 7; k <= 9; ++k) {
      t[{4, k}] = {2, k - 6};
      t[{5, k}] = {3, k - 6};
    }
    return t;
  }();
  const auto it = table.find({degree, step});
  if (it == table.end()) return std::nullopt;
  return it->second;
}

std::optional<std::pair<int, int>> associate_professor_pair(int degree, int step) {
  // 3/2 becomes 2/2 here. Degree 1 cannot rise and goes to the table, where 1/2 becomes 1/4.
  if (degree >= 2 && step <= 3) return std::pair{degree - 1, step};
  return degree_step_pair(degree, step);
}

int kind1_article(int title, int fallback, int article31_to) {
  if (title == 102 || title == 103) return 11;
  if (title == 104 || title == 105) return 10;
  // The upper title differs by caller: with 109, title 108 gets article 31; with 107 it gets the
  // fallback.
  if (title >= 106 && title <= article31_to) return 31;
  return fallback;
}

int article_by_duty_title(qint64 duty_title, int for_106) {
  switch (duty_title) {
    case 103: return 14;
    case 104: return 9;
    case 105: return 8;
    case 106: return for_106;
    case 107: return 7;
    default: return 0;
  }
}

// The left join keeps schooling rows that have no level text. The first sort key puts undated rows
// at the chosen end, and the date orders the rest from oldest to newest.
EducationLines education_lines(db::Database& db, qint64 sic_num, int width, bool undated_last, bool padded_dates) {
  EducationLines out;
  out.lines = {QString()};
  // The level text comes with the rows.
  const QString sql =
      QStringLiteral(
          "SELECT e.OKU_ADI, e.FAK_ADI, e.BOL_ADI, e.BIT_TAR, e.EGI_KOD, k.MANA FROM %1 e "
          "LEFT JOIN %2 k ON k.PKOD = 1 AND k.KOD1 = 2 AND k.KOD2 = e.EGI_KOD AND e.EGI_KOD <> 0 "
          "WHERE e.SIC_NUM = :s ORDER BY CASE WHEN e.BIT_TAR IS NULL THEN %3 ELSE %4 END, e.BIT_TAR NULLS FIRST")
          .arg(db.table_ref(schema::Fegi::def()), db.table_ref(schema::Kodlar::def()),
               undated_last ? QStringLiteral("1") : QStringLiteral("0"),
               undated_last ? QStringLiteral("0") : QStringLiteral("1"));
  db::Cursor rows = db.query(sql, {{QStringLiteral(":s"), sic_num}});
  while (rows.next() == db::status::ok) {
    const QDate graduated = rows.date_at(3);
    QString line = text::clip_white(rows.text_at(0, 45)) + " " + text::clip_white(rows.text_at(1, 45)) + " " + text::clip_white(rows.text_at(2, 45));
    if (graduated.isValid()) line += QStringLiteral(" - ") +
                (padded_dates ? text::day_month_year(graduated) : text::short_day_month_year(graduated));
    line += " " + text::clip_white(rows.text_at(5, 249));
    // The cut comes after the level text is appended, so a long line loses its end, the level,
    // first.
    out.lines << line.left(width);
    // A later row of level 17 replaces an earlier one, and an undated row stores an invalid date;
    // has_level17 still records that such a row was read.
    if (rows.int_at(4) == 17) {
      out.level17 = graduated;
      out.has_level17 = true;
    }
  }
  out.lines << QString();
  return out;
}

// Blank lines use up neither a field nor the count, so the blank first and last lines of
// `education_lines` drop out. Copying stops at `count` or at the last field, whichever comes
// first.
void copy_education_lines(const QStringList& lines, std::initializer_list<QString*> fields, int count) {
  auto field = fields.begin();
  int n = 0;
  for (const QString& line : lines) {
    if (n >= count || field == fields.end()) break;
    if (line.trimmed().isEmpty()) continue;
    **field++ = line;
    ++n;
  }
}

}  // namespace decrees
