/*
 * Builds three staff education lists, gen7, gen8 and gen15, as rows and as worksheets. Each row
 * builder reads the staff with read_staff, then their education with read_education, and joins the
 * two in memory by SIC_NUM. Both reads take their condition from staff_condition, so the same
 * StaffChoice must go to both or the join loses persons. The order of the staff read carries
 * through to the rows, and gen15_sheet depends on it for its unit headings. A failed read is
 * reported through `code` while the rows built so far are still returned, so callers must look at
 * the code first.
 */
#include "reports/headcount/education_lists.h"

#include <algorithm>

#include "frame/code_lists.h"
#include "frame/education_levels.h"
#include "frame/lookups.h"
#include "person/stored_text.h"
#include "reports/headcount/education_list_parts.h"
#include "schema/catalogue.h"

namespace headcount {

namespace {

using person::clip;

// The cut comes before clip, so width bounds the characters taken from the source text, not those
// left after clipping.
QString fit(const QString& s, int width) { return clip(s.left(width)); }

// Only fixed column names go into the text, so no bind is needed. SIC_NUM comes last in each order
// to settle ties between persons of the same unit and title.
QString staff_order(const StaffChoice& c, StaffOrder order) {
  const QString unit = c.duty_units ? QStringLiteral("p.GOR_ANA, p.GOR_ALT, p.GOR_ABD")
                                    : QStringLiteral("p.KAD_ANA, p.KAD_ALT, p.KAD_ABD");
  switch (order) {
    case StaffOrder::unit_title_degree:
      return unit + (c.duty_titles ? QStringLiteral(", p.GOR_UNV") : QStringLiteral(", p.KAD_UNV")) +
             QStringLiteral(", p.KAD_DER, p.SIC_NUM");
    case StaffOrder::unit_duty_title: return unit + QStringLiteral(", p.GOR_UNV, p.SIC_NUM");
    // Leaves the switch for the plain SIC_NUM order below, which the units do not affect.
    case StaffOrder::registry_number: break;
  }
  return QStringLiteral("p.SIC_NUM");
}

// A read loop normally stops on end_of_data, which is no failure; turning it into ok lets callers
// test for one value. Other codes pass unchanged.
int ended(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

// Gives a reference into `all`, or to a static empty vector for a person without rows, so callers
// can test empty() without a null case. `all` must outlive the reference.
const std::vector<EducationRow>& education_of(const EducationRows& all, qint64 sic_num) {
  static const std::vector<EducationRow> none;
  const auto it = all.find(sic_num);
  return it == all.end() ? none : it->second;
}

}  // namespace

// Adds to `binds` the values for the names it puts in the text, so text and binds must go to the
// same statement. The statement must give fpkad the alias p. Both ends of each range are included:
// 5 to 5 selects unit 5 alone. A NULL unit or title fails the comparisons and leaves the person
// out.
QString staff_condition(const StaffChoice& c, db::Binds& binds) {
  const QString unit = c.duty_units ? QStringLiteral("p.GOR_ANA") : QStringLiteral("p.KAD_ANA");
  const QString title = c.duty_titles ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  QString where = QStringLiteral("%1 >= :u1 AND %1 <= :u2 AND %2 >= :t1 AND %2 <= :t2").arg(unit, title);
  binds.emplace_back(QStringLiteral(":u1"), c.unit_low);
  binds.emplace_back(QStringLiteral(":u2"), c.unit_high);
  binds.emplace_back(QStringLiteral(":t1"), c.title_low);
  binds.emplace_back(QStringLiteral(":t2"), c.title_high);
  // Campus and status narrow the choice only when set; their binds are added together with their
  // conditions, so no bind is left without a placeholder.
  if (c.campus) {
    where += QStringLiteral(" AND p.UNI = :uni");
    binds.emplace_back(QStringLiteral(":uni"), *c.campus);
  }
  if (c.status) {
    where += QStringLiteral(" AND p.CAL_KOD = :st");
    binds.emplace_back(QStringLiteral(":st"), *c.status);
  }
  return where;
}

std::vector<StaffMember> read_staff(db::Database& db, const StaffChoice& choice, StaffOrder order, int* code) {
  db::Binds binds;
  // staff_condition fills `binds` while this text is put together, so the text must be complete
  // before db.stream is called. The LEFT JOIN keeps staff members who have no pnk row.
  const QString sql =
      QStringLiteral(
          "SELECT p.SIC_NUM, p.KAD_DER, p.KAD_UNV, p.GOR_UNV, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.GOR_ANA, p.GOR_ALT, "
          "p.GOR_ABD, p.MEM_TAR, p.UNI_TAR, p.ODE_TAR, p.SIG_GUN, p.SIG_AY, p.SIG_YIL, n.SIC_NUM, n.PER_ADI, "
          "n.SOY_ADI, n.TC_NUM, n.CIN_KOD, n.DOG_TAR FROM fpkad p LEFT JOIN pnk n ON n.SIC_NUM = p.SIC_NUM WHERE ") +
      staff_condition(choice, binds) + QStringLiteral(" ORDER BY ") + staff_order(choice, order);
  std::vector<StaffMember> out;
  db::Cursor c = db.stream(sql, binds);
  int st;
  while ((st = c.next()) == db::status::ok) {
    StaffMember& m = out.emplace_back();
    // The positions below follow the SELECT list, counted from 0. A column added in the middle of
    // the list shifts all those after it.
    auto n = [&](int i) { return int(c.int_at(i)); };
    m.sic_num = c.int_at(0);
    m.kad_der = n(1);
    m.kad_unv = n(2);
    m.gor_unv = n(3);
    m.kad_ana = n(4);
    m.kad_alt = n(5);
    m.kad_abd = n(6);
    m.gor_ana = n(7);
    m.gor_alt = n(8);
    m.gor_abd = n(9);
    m.mem_tar = c.date_at(10);
    m.uni_tar = c.date_at(11);
    m.ode_tar = c.date_at(12);
    m.sig_gun = n(13);
    m.sig_ay = n(14);
    m.sig_yil = n(15);
    // n.SIC_NUM is the join key, so it is NULL only when no pnk row matched. The row builders use
    // this flag to tell a missing identity from an empty name.
    m.identity = !c.is_null(16);
    m.first_name = clip(c.value(17).toString());
    m.surname = clip(c.value(18).toString());
    m.tc_number = clip(c.value(19).toString());
    m.sex = n(20);
    m.birth_date = c.date_at(21);
  }
  // Rows read before an error stay in the result; the code alone shows that the list is cut short.
  if (code) *code = ended(st);
  return out;
}

EducationRows read_education(db::Database& db, const StaffChoice& choice, int level, int* code) {
  db::Binds binds;
  // The persons are given as a subquery with the same condition as read_staff, so the education
  // rows arrive in one statement and not one per person.
  const QString persons = QStringLiteral("SELECT p.SIC_NUM FROM %1 p WHERE ").arg(db.table_ref(schema::Fpkad::def())) +
                          staff_condition(choice, binds);
  return education_rows_of(db, persons, std::move(binds), code, level);
}

// ---------------------------------------------------------------- gen7

std::vector<Gen7Row> gen7_rows(db::Database& db, const frame::CodeLists* lists, const StaffChoice& choice,
                               bool all_education, int* code) {
  int st = db::status::ok;
  const std::vector<StaffMember> staff = read_staff(db, choice, StaffOrder::unit_title_degree, &st);
  EducationRows education;
  // Skipped after a failed or empty staff read, so `st` keeps the first error. If this read fails,
  // the staff rows are still built, with whatever education was returned.
  if (st == db::status::ok && !staff.empty()) education = read_education(db, choice, 0, &st);
  if (code) *code = st;
  RunNames names(db, lists);
  std::vector<Gen7Row> out;
  out.reserve(staff.size());
  for (const StaffMember& m : staff) {
    const frame::UnitNames& u = names.unit(m.kad_ana, m.kad_alt, m.kad_abd);
    Gen7Row person;
    person.SIC_NUM = m.sic_num;
    person.TC_NUM = m.tc_number.left(11);
    person.UNV_ADI = fit(names.title(m.kad_unv), 30);
    // The dashes mark a person without an identity row.
    person.AD_SOY = m.identity ? frame::person_full_name(m.first_name, m.surname).left(40) : QStringLiteral("---");
    person.KAD_DER = QString::number(m.kad_der);
    person.ANA_ADI = fit(u.main, 40);
    person.ALT_ADI = fit(u.sub, 40);
    person.ABD_ADI = fit(u.department, 40);
    person.MEM_TAR = m.mem_tar;
    person.UNI_TAR = m.uni_tar;
    // SS is the row's position from 0, taken before the push. gen7_mark later numbers the rows it
    // keeps from 1.
    auto add = [&](Gen7Row r) {
      r.SS = int(out.size());
      out.push_back(std::move(r));
    };
    const std::vector<EducationRow>& rows = education_of(education, m.sic_num);
    // The latest row's names at 30 characters, every row's at 40.
    const int width = all_education ? 40 : 30;
    // Copies the person's part and fills in the school part, so a person with several education
    // rows repeats the staff columns on each.
    auto with = [&](const EducationRow& e) {
      Gen7Row r = person;
      r.EGI_KOD = e.level;
      r.MEZ_TAR = e.graduated;
      r.OKU_ADI = fit(e.school, width);
      r.FAK_ADI = fit(e.faculty, width);
      r.BOL_ADI = fit(e.department, width);
      return r;
    };
    // The two modes treat a person without education differently. With three education rows, a
    // person gives one row from the third, or three rows; with none, one row with the school
    // columns unfilled, or no row at all.
    if (!all_education) add(rows.empty() ? person : with(rows.back()));
    else
      for (const EducationRow& e : rows) add(with(e));
  }
  return out;
}

// Either test alone is enough to mark a row, and names of blanks count as missing. Rows already
// marked stay marked. With both tests off no new mark is set, so only earlier marks keep a row in
// the list.
void gen7_mark(std::vector<Gen7Row>& rows, bool no_faculty, bool no_department) {
  for (Gen7Row& r : rows) {
    if (no_faculty && r.FAK_ADI.trimmed().isEmpty()) r.FLG = 1;
    if (no_department && r.BOL_ADI.trimmed().isEmpty()) r.FLG = 1;
  }
  std::erase_if(rows, [](const Gen7Row& r) { return r.FLG == 0; });
  // Numbering starts over after the removal: if only the rows with SS 2 and 5 remain, they become
  // 1 and 2.
  int ss = 0;
  for (Gen7Row& r : rows) r.SS = ++ss;
}

// The counterpart of gen7_mark: it drops the marked rows and keeps the others, leaving their SS as
// it was.
void gen7_remove_marked(std::vector<Gen7Row>& rows) {
  std::erase_if(rows, [](const Gen7Row& r) { return r.FLG == 1; });
}

sheet::Workbook gen7_sheet(const std::vector<Gen7Row>& rows, const QDate& today) {
  constexpr int width = 15;
  const int n = int(rows.size());
  sheet::Workbook wb;
  wb.set_caption(QStringLiteral("EĞİTİM LİSTESİ"));
  sheet::Worksheet& ws = wb.sheet();
  // Three heading rows plus n data rows make n + 3. The size 8 for rows 1 and 2 is set further
  // down, after this general 7, so that it prevails.
  ws.font_name(sheet::Range(1, 1, n + 3, 16), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, n + 3, 16), 7);
  list_page(ws, sheet::Orientation::Landscape);
  const int widths[width] = {4, 8, 10, 17, 2, 14, 14, 14, 3, 8, 14, 14, 14, 8, 8};
  for (int c = 1; c <= width; ++c) ws.column_width(sheet::Range(1, c), widths[c - 1]);
  ws.font_size(sheet::Range(1, 1, 2, width), 8);
  ws.bold(sheet::Range(1, 1, 2, width));
  ws.row_height(1, 14);
  title_line(ws, 1, width, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  title_line(ws, 2, width, QStringLiteral("EĞİTİM LİSTESİ (") + dmy(today) + QLatin1Char(')'));
  ws.border(sheet::Range(2, 1, 2, width), sheet::Edge::Bottom);
  ws.row_height(3, 14);
  std::vector<std::vector<sheet::CellValue>> cells;
  cells.reserve(rows.size());
  // The cells must follow the order of the header texts and column widths. Dates go in as text, so
  // a missing date leaves an empty cell.
  for (const Gen7Row& r : rows)
    cells.push_back({double(r.SIC_NUM), text_cell(r.TC_NUM), text_cell(r.UNV_ADI), text_cell(r.AD_SOY),
                     text_cell(r.KAD_DER), text_cell(r.ANA_ADI), text_cell(r.ALT_ADI), text_cell(r.ABD_ADI),
                     double(r.EGI_KOD), text_cell(dmy(r.MEZ_TAR)), text_cell(r.OKU_ADI), text_cell(r.FAK_ADI),
                     text_cell(r.BOL_ADI), text_cell(dmy(r.MEM_TAR)), text_cell(dmy(r.UNI_TAR))});
  const int last = list_table(ws, 3,
                              {"SİCİL", "TC NUM", "UNVANI", "AD-SOYAD", "KD", "KADRO BİRİM", "KADRO BOLUM", "KADRO ABD",
                               "EĞİ", "MEZ-TAR", "OKUL ADI", "FAK.ADI", "BOLUM ADI", "MEM-TAR", "UNİ-TAR"},
                              true, width, cells, width);
  // Without rows `last` is 3, and a range from row 4 to row 3 would be upside down. Columns 10, 14
  // and 15 hold the dates.
  if (n > 0)
    for (int c : {10, 14, 15}) ws.h_align(sheet::Range(4, c, last, c), sheet::HAlign::Right);
  ws.select(sheet::Range(last + 1, 1));
  return wb;
}

// ---------------------------------------------------------------- gen8

std::vector<Gen8Row> gen8_rows(db::Database& db, const frame::CodeLists* lists, const Gen8Choice& choice, int* code) {
  int st = db::status::ok;
  const std::vector<StaffMember> staff = read_staff(db, choice.staff, StaffOrder::unit_title_degree, &st);
  EducationRows education;
  if (st == db::status::ok && !staff.empty()) education = read_education(db, choice.staff, choice.level, &st);
  if (code) *code = st;
  RunNames names(db, lists);
  std::vector<Gen8Row> out;
  for (const StaffMember& m : staff) {
    // The choice is one above the stored code: 2 keeps sex 1 and 3 keeps sex 2. Other choices do
    // not filter, and under 2 or 3 a person with another code drops out.
    if (choice.sex == 2 && m.sex != 1) continue;
    if (choice.sex == 3 && m.sex != 2) continue;
    // Only day and month are compared, so 15 March 2020 matches a chosen 15 March 2024. Persons
    // without a valid ODE_TAR drop out once a day is chosen.
    if (choice.promotion_day && (!m.ode_tar.isValid() || m.ode_tar.day() != choice.promotion_day->day() ||
                                 m.ode_tar.month() != choice.promotion_day->month()))
      continue;
    const std::vector<EducationRow>& rows = education_of(education, m.sic_num);
    // A person without a row from the education read is not listed, whichever filters are set;
    // rows.back() below relies on this.
    if (rows.empty()) continue;
    // The last row of the level gives the school and date; the last dated one the date compared.
    QDate kept;
    // With rows dated 2001 and 2005 and a last one undated, `kept` is 2005 and is compared with
    // the period, while the listed row shows the undated school with an empty date.
    for (const EducationRow& e : rows)
      if (e.graduated.isValid()) kept = e.graduated;
    // Both ends of the period are included. A person with no dated row is dropped only when a
    // period is set.
    if (choice.graduation_period &&
        (!kept.isValid() || kept < choice.graduation_period->first || kept > choice.graduation_period->second))
      continue;
    const EducationRow& e = rows.back();
    const frame::UnitNames& u = names.unit(m.kad_ana, m.kad_alt, m.kad_abd);
    Gen8Row r;
    r.SIC_NUM = m.sic_num;
    r.TC_NUM = m.tc_number.left(11);
    r.UNV_ADI = fit(names.title(m.kad_unv), 30);
    r.PER_ADI = m.identity ? fit(m.first_name, 30) : QStringLiteral("?");
    r.SOY_ADI = fit(m.surname, 30);
    r.HIZ_ADI = fit(u.main, 30);
    r.ABD_ADI = fit(u.department, 30);
    // Cut after joining, so a long school name can push the department out. The dashes stay even
    // where a part is empty.
    r.OKU_ADI = (e.school + QStringLiteral(" - ") + e.faculty + QStringLiteral(" - ") + e.department).left(80);
    r.EGI_KOD = QString::number(e.level);
    r.MEZ_TAR = dmy(e.graduated);
    out.push_back(std::move(r));
  }
  return out;
}

sheet::Workbook gen8_sheet(const std::vector<Gen8Row>& rows, const QString& level_text, const QDate& today) {
  constexpr int width = 9;
  sheet::Workbook wb;
  wb.set_caption(QStringLiteral("EĞİTİM DÜZEYİNDE BULUNAN PERSONEL LİSTESİ"));
  sheet::Worksheet& ws = wb.sheet();
  list_page(ws, sheet::Orientation::Landscape);
  const int widths[width] = {5, 8, 13, 18, 18, 13, 21, 8, 50};
  for (int c = 1; c <= width; ++c) ws.column_width(sheet::Range(1, c), widths[c - 1]);
  const sheet::Range heads(1, 1, 4, width);
  // Covers the two titles, the level line and the header in row 4; data starts in row 5 and gets
  // its own size below.
  ws.font_name(heads, QStringLiteral("Tahoma"));
  ws.font_size(heads, 8);
  ws.bold(heads);
  title_line(ws, 1, width, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  title_line(ws, 2, width, QStringLiteral("EĞİTİM DÜZEYİNDE BULUNAN PERSONEL LİSTESİ (") + dmy(today) + QLatin1Char(')'));
  ws.set(3, 1, QStringLiteral("Eğitim Düzeyi ...: ") + level_text.left(50));
  ws.border(sheet::Range(3, 1, 3, width), sheet::Edge::Bottom);
  std::vector<std::vector<sheet::CellValue>> cells;
  cells.reserve(rows.size());
  for (const Gen8Row& r : rows)
    cells.push_back({double(r.SIC_NUM), text_cell(r.TC_NUM), text_cell(r.UNV_ADI), text_cell(r.PER_ADI),
                     text_cell(r.SOY_ADI), text_cell(r.HIZ_ADI), text_cell(r.ABD_ADI), text_cell(r.MEZ_TAR),
                     text_cell(r.OKU_ADI)});
  const int last = list_table(ws, 4, {"SİCİL", "TC", "UNVAN", "AD", "SOYAD", "BİRİM", "ABD", "MEZ_TAR", "OKUL ADI"},
                              false, 7, cells, 8);
  // Without rows `last` is 4, so there is no data range to format.
  if (!rows.empty()) {
    const sheet::Range data(5, 1, last, 8);
    ws.font_name(data, QStringLiteral("Tahoma"));
    ws.font_size(data, 7);
    ws.h_align(sheet::Range(5, 7, last, 7), sheet::HAlign::Right);
  }
  return wb;
}

// ---------------------------------------------------------------- gen15

std::vector<Gen15Row> gen15_rows(db::Database& db, const frame::CodeLists* lists, const StaffChoice& choice, int level,
                                 int* code) {
  int st = db::status::ok;
  const std::vector<StaffMember> staff = read_staff(db, choice, StaffOrder::unit_duty_title, &st);
  EducationRows education;
  struct Branch {
    QDate from, to;
    bool known = false;
    QString name;
  };
  // Holds one branch per person: the loop below overwrites the entry, so the last row read wins.
  // Starts of none, 2010 and 2018 leave 2018.
  std::unordered_map<qint64, Branch> branches;
  if (st == db::status::ok && !staff.empty()) education = read_education(db, choice, level, &st);
  // `st` carries the result from read to read, so the branch read runs only if both earlier ones
  // succeeded.
  if (st == db::status::ok && !staff.empty()) {
    db::Binds binds;
    // A start date of none is the earliest; the latest start comes last.
    const QString sql =
        QStringLiteral(
            "SELECT b.SIC_NUM, b.BAS_TAR, b.BIT_TAR, d.ANA_H, d.HIZ_ADI FROM fpbd b JOIN fpkad p ON p.SIC_NUM = b.SIC_NUM "
            "LEFT JOIN fbd d ON d.ANA_H = b.ANA_H AND d.ALT_H = b.ALT_H AND d.ABD_H = b.ABD_H AND d.BD_H = b.BD_H "
            "WHERE ") +
        staff_condition(choice, binds) +
        QStringLiteral(" ORDER BY b.SIC_NUM, CASE WHEN b.BAS_TAR IS NULL THEN 0 ELSE 1 END, b.BAS_TAR NULLS FIRST");
    db::Cursor c = db.stream(sql, binds);
    // d.ANA_H is NULL when the LEFT JOIN found no fbd row, and `known` is then false. Such a row
    // still replaces an earlier known one, so the person ends up without a branch text.
    while ((st = c.next()) == db::status::ok)
      branches[c.int_at(0)] = {c.date_at(1), c.date_at(2), !c.is_null(3), clip(c.value(4).toString())};
    st = ended(st);
  }
  if (code) *code = st;
  RunNames names(db, lists);
  std::vector<Gen15Row> out;
  out.reserve(staff.size());
  for (const StaffMember& m : staff) {
    const std::vector<EducationRow>& rows = education_of(education, m.sic_num);
    // A chosen level lists only persons with an education row for it; with level 0 those without
    // education stay in.
    if (level != 0 && rows.empty()) continue;
    Gen15Row r;
    // The same switch picks the columns in staff_order, so rows of one unit stand next to each
    // other and gen15_sheet can group them by comparing neighbours.
    r.ANA = choice.duty_units ? m.gor_ana : m.kad_ana;
    r.ALT = choice.duty_units ? m.gor_alt : m.kad_alt;
    r.ABD = choice.duty_units ? m.gor_abd : m.kad_abd;
    const frame::UnitNames& u = names.unit(r.ANA, r.ALT, r.ABD);
    r.ANA_ADI = fit(u.main, 40);
    r.ALT_ADI = fit(u.sub, 40);
    r.ABD_ADI = fit(u.department, 40);
    r.SIC_NUM = m.sic_num;
    r.KAD_DER = m.kad_der;
    r.DOG_TAR = m.birth_date;
    // Each name is held to 30 characters and the pair to 40, so two long names lose the end of the
    // surname. Without an identity row AD_SOY is not set.
    if (m.identity) r.AD_SOY = fit(fit(m.first_name, 30) + QLatin1Char(' ') + fit(m.surname, 30), 40);
    r.UNV_KOD = choice.duty_titles ? m.gor_unv : m.kad_unv;
    r.UNV_ADI = fit(names.title(r.UNV_KOD), 40);
    // Level 0 stands for no education here, and no name is looked up for it.
    r.EGI_KOD = rows.empty() ? 0 : rows.back().level;
    if (r.EGI_KOD != 0) r.EGI_ADI = fit(names.code_text(1, 2, r.EGI_KOD), 40);
    // An unset start or end date leaves its side of the dash empty. The cut to 80 applies to the
    // whole text, dates included.
    if (const auto b = branches.find(m.sic_num); b != branches.end() && b->second.known)
      r.YAN_ADI = (b->second.name + QStringLiteral(" (") + dmy(b->second.from) + QStringLiteral(" - ") +
                   dmy(b->second.to) + QLatin1Char(')'))
                      .left(80);
    out.push_back(std::move(r));
  }
  return out;
}

sheet::Workbook gen15_sheet(const std::vector<Gen15Row>& rows, const QDate& today) {
  sheet::Workbook wb;
  wb.set_caption(QStringLiteral("PERSONEL EĞİTİM DÜZEYLERİ"));
  sheet::Worksheet& ws = wb.sheet();
  list_page(ws, sheet::Orientation::Portrait);
  const std::pair<int, sheet::Measure> widths[] = {{1, 3}, {2, 3}, {3, 3},  {4, 4},  {5, 12},
                                                   {6, "2,0"}, {7, 20}, {8, 9}, {9, 7}, {12, 9}};
  for (const auto& [c, w] : widths) ws.column_width(sheet::Range(1, c), w);
  ws.row_height(1, 15);
  title_line(ws, 1, 11, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.bold(sheet::Range(1, 1, 1, 11));
  ws.row_height(2, 15);
  title_line(ws, 2, 11, QStringLiteral("PERSONEL EĞİTİM DÜZEYLERİ"));
  ws.bold(sheet::Range(2, 1, 2, 12));
  ws.set(2, 12, dmy(today));
  ws.h_align(sheet::Range(2, 12), sheet::HAlign::Right);
  ws.border(sheet::Range(2, 1, 2, 12), sheet::Edge::Bottom);
  const QString unit = QStringLiteral("BİRİMİ : "), sub = QStringLiteral("BÖLÜMÜ : "),
                department = QStringLiteral("ANA BİLİM DALI : ");
  // `row` is the last row written; the steps below raise it before writing. It starts at 2, under
  // the two titles.
  int row = 2;
  // The first person's three headings are always written, each one column further in, at rows 3 to
  // 5.
  if (!rows.empty()) {
    ws.set(3, 1, unit + rows.front().ANA_ADI);
    ws.set(4, 2, sub + rows.front().ALT_ADI);
    ws.set(5, 3, department + rows.front().ABD_ADI);
    row = 5;
  }
  // Starts from the first person's codes so that the loop does not write those headings again.
  int ana = rows.empty() ? 0 : rows.front().ANA, alt = rows.empty() ? 0 : rows.front().ALT,
      abd = rows.empty() ? 0 : rows.front().ABD;
  for (const Gen15Row& r : rows) {
    if (r.ANA != ana) ws.set(++row, 1, unit + r.ANA_ADI);
    if (r.ALT != alt) ws.set(++row, 2, sub + r.ALT_ADI);
    // A new sub-unit brings a department heading even if the department code is the same, as the
    // code alone does not show the change. After a person in row 7, a change of ALT puts the
    // sub-unit in row 8, the department in 9 and the next person in 10.
    if (r.ALT != alt || r.ABD != abd) ws.set(++row, 3, department + r.ABD_ADI);
    ++row;
    ws.set(row, 4, double(r.SIC_NUM));
    ws.set(row, 5, text_cell(r.UNV_ADI));
    ws.set(row, 6, double(r.KAD_DER));
    ws.set(row, 7, text_cell(r.AD_SOY));
    ws.set(row, 8, text_cell(r.EGI_ADI));
    ws.set(row, 9, text_cell(dmy(r.DOG_TAR)));
    ws.set(row, 10, text_cell(r.YAN_ADI));
    // Updated only after the headings are decided, since the tests above need the previous
    // person's codes.
    ana = r.ANA;
    alt = r.ALT;
    abd = r.ABD;
  }
  // The font over the first thousand rows, and over every row written when there are more.
  const sheet::Range all(1, 1, std::max(row, 1000), 12);
  ws.font_name(all, QStringLiteral("Tahoma"));
  ws.font_size(all, 7);
  return wb;
}

}  // namespace headcount
