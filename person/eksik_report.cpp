/*
 * Finds persons with missing records and turns the finished list into a printed report or a
 * worksheet. The row builder runs one statement per section, reads the result columns by position
 * and asks the photo folder about each number in memory, so the photo check needs no further
 * query. Starred, blank and heading rows travel in one vector; removing a row, choosing print
 * positions and both outputs work on that vector without going back to the database.
 */
#include <QFileInfo>

#include "frame/code_lists.h"
#include "person/eksik.h"
#include "person/stored_text.h"
#include "platform/report/report.h"
#include "platform/sys/machine.h"
#include "platform/sys/settings.h"
#include "platform/text/text_utils.h"
#include "platform/ui/photo.h"
#include "schema/catalogue.h"

namespace person {

namespace {

QString star(bool missing) { return missing ? QStringLiteral("*") : QString(); }

// `identity` is the joined identity number: when the join found nothing it is null and the name
// becomes "---". The cut to 30 characters comes after first name and surname are joined.
QString name_of(const QVariant& identity, const QVariant& first, const QVariant& surname) {
  if (identity.isNull()) return QStringLiteral("---");
  return (text::turkish_proper_case(clip(first.toString())) + QLatin1Char(' ') + clip(surname.toString())).left(30);
}

// `key` is the outer query's column, spliced in as text. EXISTS gives 1 or 0 per person, so
// several education records cannot multiply a person's row as a join would.
QString exists(db::Database& db, const db::TableDef& t, const char* key) {
  return QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM %1 x WHERE x.SIC_NUM = %2) THEN 1 ELSE 0 END")
      .arg(db.table_ref(t), QLatin1String(key));
}

}  // namespace

// The column order is read by index in eksik_rows: 3 is null without an identity record, 6 and 7
// are the education and service record flags.
QString eksik_active_statement(db::Database& db, bool range) {
  return QStringLiteral("SELECT p.SIC_NUM, p.GOR_ANA, p.KAD_UNV, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, %1, %2 "
                        "FROM %3 p LEFT JOIN %4 n ON n.SIC_NUM = p.SIC_NUM%5 ORDER BY p.SIC_NUM")
      .arg(exists(db, schema::Fegi::def(), "p.SIC_NUM"), exists(db, schema::Sicoz::def(), "p.SIC_NUM"),
           db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()),
           range ? QStringLiteral(" WHERE p.GOR_ANA >= :a AND p.GOR_ANA <= :b") : QString());
}

// Column 3 is 1 when the person stands in either of the two cadre tables, column 4 is the
// education flag.
QString eksik_identity_statement(db::Database& db) {
  return QStringLiteral("SELECT n.SIC_NUM, n.PER_ADI, n.SOY_ADI, "
                        "CASE WHEN EXISTS (SELECT 1 FROM %1 x WHERE x.SIC_NUM = n.SIC_NUM) "
                        "OR EXISTS (SELECT 1 FROM %2 x WHERE x.SIC_NUM = n.SIC_NUM) THEN 1 ELSE 0 END, "
                        "%3 FROM %4 n ORDER BY n.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def()),
           exists(db, schema::Fegi::def(), "n.SIC_NUM"), db.table_ref(schema::Pnk::def()));
}

PhotoFolder PhotoFolder::read() {
  PhotoFolder f;
  // Number 0 is used just to obtain a path; absolutePath drops the file name and leaves the
  // folder.
  f.names_ = sys::file_names(QFileInfo(ui::photo_path(0)).absolutePath());
  return f;
}

// By name alone: the folder is read once, and a list asks for thousands of numbers.
bool PhotoFolder::has(qint64 sic_num) const { return names_.contains(ui::photo_file_name(sic_num)); }

std::vector<EksikRow> eksik_rows(db::Database& db, DisplayNames& names, const EksikChoice& choice,
                                 const PhotoFolder& photos, EksikCounts* counts) {
  std::vector<EksikRow> out;
  EksikCounts n;

  // Section 1: the active staff, with identity, education and service record in one statement.
  db::Binds binds;
  // Without the range the statement has no :a and :b, so the binds stay empty as well.
  if (choice.birim) binds = {{QStringLiteral(":a"), choice.fak1}, {QStringLiteral(":b"), choice.fak2}};
  {
    db::Cursor c = db.query(eksik_active_statement(db, choice.birim), binds);
    // The limit is tested before next(), so nothing is fetched after the 101st listed row and
    // examined1 stops with it.
    while (n.listed1 < eksik_section1_limit && c.next() == db::status::ok) {
      ++n.examined1;
      const qint64 sic = c.value(0).toLongLong();
      const bool no_identity = c.value(3).isNull();
      const bool no_photo = !photos.has(sic);
      const bool no_education = c.value(6).toInt() == 0;
      // A missing service record does not list a person by itself; its star is set on rows listed
      // for another reason.
      if (!no_identity && !no_photo && !no_education) continue;
      EksikRow r;
      r.ss = ++n.listed1;
      r.sic_num = sic;
      r.ad_soy = name_of(c.value(3), c.value(4), c.value(5));
      r.unv_adi = names.title_name(c.value(2).toInt()).left(30);
      r.hiz_adi = names.main_unit_name(c.value(1).toInt()).left(30);
      r.pnk = star(no_identity);
      r.egitim = star(no_education);
      r.album = star(no_photo);
      r.sicil = star(c.value(7).toInt() == 0);
      out.push_back(std::move(r));
    }
  }

  // Section 2: everybody of the identity table, with no range and no limit.
  out.resize(out.size() + 4);
  // Four blank rows and this heading come even when section 1 is empty. With 30 rows in section 1
  // the heading is at position 34, with number 0.
  EksikRow heading;
  heading.ad_soy = eksik_heading;
  out.push_back(heading);
  db::Cursor c = db.query(eksik_identity_statement(db));
  while (c.next() == db::status::ok) {
    ++n.examined2;
    const bool no_cadre = c.value(3).toInt() == 0;
    const bool no_education = c.value(4).toInt() == 0;
    // Here a missing photo alone does not list the person; it is starred on rows already chosen
    // for cadre or education.
    if (!no_cadre && !no_education) continue;
    EksikRow r;
    r.ss = ++n.listed2;
    r.sic_num = c.value(0).toLongLong();
    r.ad_soy = name_of(c.value(0), c.value(1), c.value(2));
    r.terk = star(no_cadre);
    r.egitim = star(no_education);
    r.album = star(!photos.has(r.sic_num));
    out.push_back(std::move(r));
  }
  if (counts) *counts = n;
  return out;
}

void remove_and_renumber(std::vector<EksikRow>& rows, int index) {
  if (index < 0 || index >= int(rows.size())) return;
  rows.erase(rows.begin() + index);
  // The numbering runs through both sections, so separator and heading rows lose their 0 too.
  int ss = 0;
  for (EksikRow& r : rows) r.ss = ++ss;
}

std::vector<int> eksik_print_rows(int count, bool range, int first, int last) {
  int from = 1, to = count;
  if (range) {
    // With 20 rows, 5 to 8 gives positions 4 to 7, while 25 to 30 becomes 25 to 20 and gives none.
    from = std::max(first, 1);
    to = std::min(last, count);
  }
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i - 1);
  return out;
}

report::Pages eksik_print(const std::vector<EksikRow>& rows, const std::vector<int>& which) {
  using namespace report;
  Report r;
  r.font = {QStringLiteral("Times New Roman"), 9};
  // The columns after the first 800 share the rest in thirds: a width of 6800 puts the edges at 0,
  // 800, 2800, 4800 and 6800.
  const int w = r.page.body().width();
  // SİCİL, AD - SOYAD, ÜNVANI, ÇALIŞTIĞI BİRİM
  const Mils x[] = {0, 800, 800 + (w - 800) / 3, 800 + 2 * (w - 800) / 3, w};
  r.page_header.height = 900;
  r.page_header.items = {
      text_item({0, 0, w, 300}, QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ"), {{}, 12, true}, Qt::AlignCenter),
      text_item({x[0], 560, x[1] - x[0], 240}, QStringLiteral("SİCİL"), {{}, 9, true}),
      text_item({x[1], 560, x[2] - x[1], 240}, QStringLiteral("AD - SOYAD"), {{}, 9, true}),
      text_item({x[2], 560, x[3] - x[2], 240}, QStringLiteral("ÜNVANI"), {{}, 9, true}),
      text_item({x[3], 560, x[4] - x[3], 240}, QStringLiteral("ÇALIŞTIĞI BİRİM"), {{}, 9, true}),
      line_item({0, 860, w, 0}),
  };
  Band detail;
  detail.height = 200;
  const char* fields[] = {"SIC_NUM", "AD_SOY", "UNV_ADI", "HIZ_ADI"};
  for (int i = 0; i < 4; ++i)
    detail.items.push_back(field_item({x[i], 10, x[i + 1] - x[i] - 40, 180}, QString::fromLatin1(fields[i])));
  detail.items[0].align = Qt::AlignRight | Qt::AlignVCenter;
  // The right-aligned number ends 200 before the name column, so the two do not touch.
  detail.items[0].rect.setWidth(x[1] - 200);
  Composer c(r);
  // An empty choice still yields one page with its header.
  if (which.empty()) c.start_page();
  for (int i : which) {
    // Positions are not checked here; they must lie inside `rows`, as those of eksik_print_rows do
    // when given its size.
    const EksikRow& e = rows[size_t(i)];
    // The whole registry number; blank on the separator rows.
    c.print(detail, {{QStringLiteral("SIC_NUM"), e.sic_num ? QVariant(e.sic_num) : QVariant()},
                     {QStringLiteral("AD_SOY"), e.ad_soy},
                     {QStringLiteral("UNV_ADI"), e.unv_adi},
                     {QStringLiteral("HIZ_ADI"), e.hiz_adi}});
  }
  return c.finish();
}

sheet::ListExport eksik_sheet(const std::vector<EksikRow>& rows, const QDate& today) {
  // The nine columns must keep the order of the cells pushed below.
  std::vector<sheet::ListColumn> cols = {
      {"SİCİL", 5, sheet::HAlign::Right}, {"AD-SOYAD", 14}, {"UNVAN", 14}, {"BİRİM", 14}, {"KİM", 18},
      {"EGİ", 3},                         {"FOTO", 3},      {"TERK", 3},   {"SİCİL", 3}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const EksikRow& r : rows)
    out.push_back({r.sic_num ? sheet::CellValue(r.sic_num) : sheet::CellValue(), r.ad_soy, r.unv_adi, r.hiz_adi,
                   r.pnk, r.egitim, r.album, r.terk, r.sicil});
  sheet::ListExport list = person_list_sheet(QStringLiteral("EKSİK BİLGİLER"), std::move(cols), std::move(out));
  list.title_lines << QString();  // the date row
  list.date = today;
  list.date_column = 6;
  list.orientation = sheet::Orientation::Portrait;
  return list;
}

}  // namespace person
