/*
 * Works out the additional indicator each selected member of staff should have and marks those
 * whose recorded one differs. The indicator table is loaded into a map; the education rows and the
 * cadre rows are then read under the same condition, both ordered by person, and walked side by
 * side. Each person's education gives a title, a class and the texts to show, and title, degree
 * and class pick the derived value. The resulting entries can also be laid out as a printable
 * sheet.
 */
#include "service/ekgoshes.h"

#include <limits>

#include <algorithm>
#include <map>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/user_admin.h"
#include "platform/text/pictures.h"
#include "platform/text/text_utils.h"
#include "schema/catalogue.h"

namespace service {

using frame::clipped;

namespace {

// Converts a raw engine value by the declared type and length of its column. The name must be a
// column of the table, as the definition is used without a test.
QDate date_of(const db::TableDef& t, const char* column, const QVariant& v) {
  const db::ColumnDef* d = t.column(QString::fromLatin1(column));
  return db::Database::from_engine(d->type, d->length, v).toDate();
}

// The cadre rows the filter picks, as a condition on fpkad p.
QString cadre_condition(const IndicatorFilter& f, db::Binds& binds) {
  // A person number replaces all the other conditions, status included. Only the placeholders
  // named in the returned text are bound, and both queries reuse the same text and binds.
  if (f.sic_num != 0) {
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
    return QStringLiteral("p.SIC_NUM = :sic");
  }
  binds.emplace_back(QStringLiteral(":st"), f.status);
  binds.emplace_back(QStringLiteral(":u1"), f.unit_from);
  binds.emplace_back(QStringLiteral(":u2"), f.unit_to);
  binds.emplace_back(QStringLiteral(":t1"), f.title_from);
  binds.emplace_back(QStringLiteral(":t2"), f.title_to);
  return QStringLiteral("p.CAL_KOD = :st AND p.KAD_ANA >= :u1 AND p.KAD_ANA <= :u2 AND p.KAD_UNV >= :t1 AND p.KAD_UNV <= :t2");
}

// Index 0 to 2 holds the indicator of class 1 to 3.
struct Indicators {
  double by_class[3] = {0, 0, 0};
};

}  // namespace

std::vector<IndicatorEntry> check_additional_indicators(db::Database& db, const frame::CodeLists* lists,
                                                        const IndicatorFilter& filter, const QDate& today, int* code) {
  std::vector<IndicatorEntry> out;
  int st = db::status::ok;
  // Any failed read gives up the whole result, so a caller gets either the full list or an empty
  // one with the code set.
  auto fail = [&](int s) {
    if (code) *code = s;
    return std::vector<IndicatorEntry>{};
  };

  // The indicator table: the latest year of each title and degree.
  std::map<std::pair<int, int>, Indicators> table;
  {
    // The order by year matters: each row overwrites the earlier one of the same title and degree,
    // so with rows for 2010 and 2015 the 2015 values remain.
    db::Cursor c = db.query(QStringLiteral("SELECT KAD_UNV, DER, EKGOS1, EKGOS2, EKGOS3 FROM pekgos ORDER BY KAD_UNV, DER, YIL"));
    while ((st = c.next()) == db::status::ok) {
      const QVariantList& v = c.row();
      Indicators& i = table[{v.at(0).toInt(), v.at(1).toInt()}];
      for (int k = 0; k < 3; ++k) i.by_class[k] = v.at(2 + k).toDouble();
    }
    if (st != db::status::end_of_data) return fail(st);
  }

  db::Binds binds;
  const QString where = cadre_condition(filter, binds);
  const QString recorded = filter.recorded_only ? QStringLiteral(" AND p.KHA_GOS <> 0") : QString();
  const db::TableDef& fpkad = schema::Fpkad::def();
  const db::TableDef& fegi = schema::Fegi::def();

  // Education rows of the same persons, by person in graduation order.
  struct Education {
    QDate BIT_TAR;
    int EGI_KOD, EKGS, DKKT, UNV_HAK;
    QString OKU_ADI, FAK_ADI, BOL_ADI;
    qint64 SAT_NUM;  // the order of entry, which the title entitlement follows
  };
  // In the order of the cadre rows below (by person): walked beside them, not looked up.
  std::vector<std::pair<qint64, Education>> educations;
  {
    // Joined to the cadre rows so that the same condition applies and only the education of
    // selected staff is read.
    db::Cursor c = db.stream(
        QStringLiteral("SELECT f.SIC_NUM, f.BIT_TAR, f.EGI_KOD, f.EKGS, f.DKKT, f.UNV_HAK, f.OKU_ADI, f.FAK_ADI, f.BOL_ADI, f.SAT_NUM "
                       "FROM fegi f JOIN fpkad p ON p.SIC_NUM = f.SIC_NUM WHERE %1%2 "
                       "ORDER BY f.SIC_NUM, f.BIT_TAR NULLS FIRST")
            .arg(where, recorded),
        binds);
    while ((st = c.next()) == db::status::ok) {
      const QVariantList& v = c.row();
      educations.push_back({v.at(0).toLongLong(),
                            {date_of(fegi, "BIT_TAR", v.at(1)), v.at(2).toInt(), v.at(3).toInt(), v.at(4).toInt(),
                             v.at(5).toInt(), v.at(6).toString(), v.at(7).toString(), v.at(8).toString(),
                             v.at(9).toLongLong()}});
    }
    if (st != db::status::end_of_data) return fail(st);
    // The key's own order, so no sort is needed; a row without a date goes last, on either engine.
    for (auto first = educations.begin(); first != educations.end();) {
      // Finds the end of one person's run of rows; the read order keeps them together.
      auto end = std::find_if(first, educations.end(), [&](const auto& e) { return e.first != first->first; });
      // Moves undated rows behind the dated ones and keeps the order within both groups: none,
      // 1990, 2001 becomes 1990, 2001, none.
      std::stable_partition(first, end, [](const auto& e) { return e.second.BIT_TAR.isValid(); });
      first = end;
    }
  }
  // Moves forward only, across all the cadre rows, which works because both lists ascend by
  // SIC_NUM.
  auto next_education = educations.cbegin();

  frame::Lookups names(db, lists);
  std::map<int, QString> level_texts;  // a handful of levels: each looked up once
  // Returning a reference is sound because a std::map does not move its elements when others are
  // added.
  auto level_text = [&](int level) -> const QString& {
    auto it = level_texts.find(level);
    if (it == level_texts.end()) it = level_texts.emplace(level, clipped(names.code_text(1, 2, level)).left(25)).first;
    return it->second;
  };
  // Buffered: a level missing from the login lists is looked up inside the loop.
  db::Cursor c = db.query(
      QStringLiteral("SELECT p.SIC_NUM, p.KAD_UNV, p.ODE_DER, p.KHA_GOS, p.UNV_TAR, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, "
                     "t.UNV_KOD, t.UNV_ADI FROM fpkad p LEFT JOIN pnk n ON n.SIC_NUM = p.SIC_NUM "
                     "LEFT JOIN funv t ON t.UNV_KOD = p.GOR_UNV "
                     "WHERE %1%2 ORDER BY p.SIC_NUM")
          .arg(where, recorded),
      binds);
  while ((st = c.next()) == db::status::ok) {
    const QVariantList& v = c.row();
    IndicatorEntry e;
    e.SIC_NUM = v.at(0).toLongLong();
    e.KAD_UNV = v.at(1).toInt();
    e.ODE_DER = v.at(2).toInt();
    e.KHA_GOS = v.at(3).toDouble();
    const QDate title_date = date_of(fpkad, "UNV_TAR", v.at(4));
    // A null number from the outer join means there is no personal record, shown as dashes; the
    // duty title below is treated likewise.
    e.AD_SOY = v.at(5).isNull()
                   ? QStringLiteral("---")
                   : (text::turkish_proper_case(v.at(6).toString()) + QLatin1Char(' ') + clipped(v.at(7).toString())).left(45);
    e.UNV_ADI = v.at(8).isNull() ? QStringLiteral("---") : clipped(v.at(9).toString()).left(31);

    while (next_education != educations.cend() && next_education->first < e.SIC_NUM) ++next_education;
    // The run from here to next_education is this person's education; it is empty when there is
    // none.
    const auto first_education = next_education;
    while (next_education != educations.cend() && next_education->first == e.SIC_NUM) ++next_education;
    const bool educated = first_education != next_education;
    int klass = 0, entitlement = 0, last_level = 0;
    // The entitlement and the level of the last row in the order the title lookup
    // reads them: by entry, rows of one number in graduation order.
    qint64 entitled_at = std::numeric_limits<qint64>::min(), last_at = entitled_at;
    // Rows come in graduation order, but entitlement and last level follow SAT_NUM. If the row
    // with SAT_NUM 5 graduated in 2001 and the one with 3 in 2005, the second fails the test and
    // the values of 5 stay. Equal numbers let the later row win.
    for (auto at = first_education; at != next_education; ++at) {
      const Education& r = at->second;
      if (r.UNV_HAK != 0 && r.SAT_NUM >= entitled_at) {  // every row, DKKT 1 included
        entitlement = r.UNV_HAK;
        entitled_at = r.SAT_NUM;
      }
      if (r.SAT_NUM >= last_at) {
        last_level = r.EGI_KOD;
        last_at = r.SAT_NUM;
      }
      // A row with DKKT 1 has already counted for the entitlement and the last level, but it is
      // neither shown nor used for the class.
      if (r.DKKT == 1) continue;
      // Each remaining row overwrites the one before, so the last in graduation order is shown, an
      // undated one ahead of all dated ones.
      e.EGI_KOD = r.EGI_KOD;
      e.BIT_TAR = r.BIT_TAR;
      e.OKU_ADI = clipped(r.OKU_ADI).left(40);
      e.FAK_ADI = clipped(r.FAK_ADI).left(40);
      e.BOL_ADI = clipped(r.BOL_ADI).left(40);
      e.EKGS = r.EKGS;
      e.STY1 = r.EKGS;
      // The class keeps the last non-zero value while STY1 takes the last row's value as it is:
      // EKGS 2 followed by 0 gives class 2 and STY1 0.
      if (r.EKGS != 0) klass = r.EKGS;
      e.MANA = level_text(r.EGI_KOD);
    }
    // An entitlement from education replaces the cadre title for the table lookup only; the fixed
    // cases below still test the cadre title.
    const int title = entitlement != 0 ? entitlement : e.KAD_UNV;
    // Without a class of 1 to 3 or a table row for title and degree, the derived indicator stays
    // 0.
    if (klass >= 1 && klass <= 3)
      if (auto it = table.find({title, e.ODE_DER}); it != table.end()) e.KHA_GOS2 = it->second.by_class[klass - 1];
    // Fixed cases, on the cadre title.
    if (e.KAD_UNV == 101 && title_date.isValid() && title_date.daysTo(today) > 1461) e.KHA_GOS2 = 6400;
    // Tests the level of the row entered last, which need not be the level shown.
    if (e.KAD_UNV == 103 && educated && last_level == 17) e.KHA_GOS2 = 4800;
    e.DURUM = e.KHA_GOS2 != e.KHA_GOS ? QStringLiteral("X") : QStringLiteral(" ");
    out.push_back(std::move(e));
  }
  // Leaving the loop for any reason but the end of the data discards the entries gathered so far.
  if (st != db::status::end_of_data) return fail(st);
  if (code) *code = db::status::ok;
  return out;
}

// Rows 1 and 2 hold the headings, row 3 the column titles, and the entries start at row 4 in the
// order given.
sheet::Workbook education_list_sheet(const std::vector<IndicatorEntry>& entries) {
  sheet::Workbook wb;
  const QString title = QStringLiteral("PERSONEL EĞİTİM LİSTESİ");
  wb.set_caption(title);
  sheet::Worksheet& ws = wb.sheet();
  const int n = int(entries.size());
  // Covers the three head rows and n entry rows; the two headings get their larger size
  // afterwards, so this must come first.
  ws.font_name(sheet::Range(1, 1, n + 3, 12), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, n + 3, 12), 7);
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.page().set_margins(0);
  ws.show_gridlines(false);
  const double widths[] = {4, 14, 14, 8, 8, 18, 18, 18};
  for (int c = 0; c < 8; ++c) ws.column_width(sheet::Range(1, c + 1, 1, c + 1), widths[c]);
  const QString heads[] = {QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"), title};
  for (int r = 1; r <= 2; ++r) {
    const sheet::Range row(r, 1, r, 8);
    ws.font_size(row, 8);
    ws.bold(row);
    ws.row_height(r, 14);
    ws.merge(row);
    ws.h_align(row, sheet::HAlign::Center);
    ws.set(r, 1, heads[r - 1]);
  }
  const char* headers[] = {"SİCİL", "UNVANI", "AD-SOYAD", "MEZ-TAR", " ", "OKUL ADI", "FAKÜLTE ADI", "BÖLÜM ADI"};
  for (int c = 0; c < 8; ++c) ws.set(3, c + 1, QString::fromUtf8(headers[c]));
  ws.row_height(3, 14);
  // Draws the left edge of each of the eight cells and closes the row on the right.
  auto lines = [&ws](int r) {
    for (int c = 1; c <= 8; ++c) ws.border(sheet::Range(r, c), sheet::Edge::Left);
    ws.border(sheet::Range(r, 8), sheet::Edge::Right);
  };
  lines(3);
  ws.border(sheet::Range(3, 1, 3, 8), sheet::Edge::Bottom);
  int r = 4;
  for (const IndicatorEntry& e : entries) {
    ws.set(r, 1, e.SIC_NUM);
    ws.set(r, 2, e.UNV_ADI);
    ws.set(r, 3, e.AD_SOY);
    ws.set(r, 4, text::format_picture(e.BIT_TAR, QStringLiteral("d6")));
    ws.set(r, 5, e.MANA);
    ws.set(r, 6, e.OKU_ADI);
    ws.set(r, 7, e.FAK_ADI);
    ws.set(r, 8, e.BOL_ADI);
    lines(r);
    ++r;
  }
  // r is one past the last entry here, so the closing line goes under that entry, or under the
  // column titles in row 3 when the list is empty.
  ws.border(sheet::Range(r - 1, 1, r - 1, 8), sheet::Edge::Bottom);
  ws.select(sheet::Range(r, 1));
  return wb;
}

}  // namespace service
