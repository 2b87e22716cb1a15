/*
 * Gathers the personnel history of one person, shows it in a dialog with four lists and turns it
 * into a spreadsheet. service_summary reads the header, the education, the insured periods and,
 * where the user's unit allows it, the service record and the leavings into one ServiceSummary.
 * The dialog keeps that object as its state: a search replaces it and refills the lists, and the
 * document is built from it with the header read again. A search therefore has to come before the
 * lists, the date colours or the document have data to show.
 */
#include "service/faksicoz.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "platform/text/text_utils.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "person/person_register.h"
#include "person/registry_number.h"
#include "platform/sys/settings.h"
#include "platform/textfile/export_file.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"
#include "service/stored_text.h"

namespace service {

namespace {

QString d06(const QDate& d) { return dmy(d); }

// Goes through double, so a fraction is cut towards zero (12.9 gives 12) and whole numbers stay
// exact up to 2^53. A null or non-numeric value gives 0.
qint64 whole(const QVariant& v) { return qint64(v.toDouble()); }

// The cadre main units of a person: the active record, else the leaver's.
struct CadreUnits {
  // Both stay false, and both units 0, when neither table holds the person.
  bool active = false, found = false;
  int kad_ana = 0, gor_ana = 0;
};

CadreUnits cadre_units(db::Database& db, qint64 sic_num) {
  CadreUnits u;
  schema::Fpkad a;
  // The key has to be filled in before db.get, which looks the record up by it.
  a.SIC_NUM = sic_num;
  if (db.get(a) == db::status::ok) {
    u.active = u.found = true;
    u.kad_ana = int(a.KAD_ANA);
    u.gor_ana = int(a.GOR_ANA);
    // An active record wins: the leaver table is not consulted once the first read succeeds.
    return u;
  }
  schema::Fterk t;
  t.SIC_NUM = sic_num;
  if (db.get(t) == db::status::ok) {
    u.found = true;
    u.kad_ana = int(t.KAD_ANA);
    u.gor_ana = int(t.GOR_ANA);
  }
  return u;
}

// The unit rule of the leaving and service-record lists.
bool unit_admits(const frame::LoginState& state, const CadreUnits& u) {
  // Unit 99 admits everybody, even a person without a cadre record. Any other unit has to equal
  // one of the two: with user unit 12, a person with kad_ana 5 and gor_ana 12 is admitted.
  if (state.user_main_unit == 99) return true;
  return u.kad_ana == state.user_main_unit || u.gor_ana == state.user_main_unit;
}

}  // namespace

// Finds the column's place in the Sicoz definition and takes the value at the same place, so
// values must keep the definition's column order. An unknown name or a row that is too short gives
// a null QVariant, which callers then see as 0 or empty text; a misspelt name therefore shows up
// as a blank, not as an error.
QVariant ServiceEntry::value(const char* column) const {
  const int at = schema::Sicoz::def().column_index(QString::fromLatin1(column));
  return at >= 0 && at < int(values.size()) ? values[size_t(at)] : QVariant();
}

// Fills the header in steps: the personal lines first, then the title looked up from the code they
// bring, then one education row for each side of mem_tar, and last the military line. For number 0
// the education and military reads are left out.
SummaryHeader summary_header(db::Database& db, const frame::LoginState& state, qint64 sic_num) {
  SummaryHeader h;
  frame::Lookups lookups(db, state.code_lists.get());
  read_header_lines(db, sic_num, h);
  h.title_name = lookups.title_name(h.title_code).left(20);

  // Each side keeps the last-graduated row; of equal dates the first read.
  if (sic_num != 0) {
    // The left join keeps education rows whose level has no code row; KOD2 then comes back null,
    // which the loop tests. The date order matters as well, since the loop lets later dates
    // replace earlier ones.
    db::Cursor c = db.query(
        QStringLiteral("SELECT f.BIT_TAR, f.OKU_ADI, f.FAK_ADI, f.BOL_ADI, f.EGI_KOD, k.MANA, k.KOD2 FROM %1 f "
                       "LEFT JOIN %2 k ON k.PKOD = 1 AND k.KOD1 = 2 AND k.KOD2 = f.EGI_KOD "
                       "WHERE f.SIC_NUM = :sic ORDER BY f.BIT_TAR NULLS FIRST")
            .arg(db.table_ref(schema::Fegi::def()), db.table_ref(schema::Kodlar::def())),
        {{QStringLiteral(":sic"), sic_num}});
    while (c.next() == db::status::ok) {
      const QDate end = db::to_date(c.value(0));
      // A graduation on mem_tar itself counts for neither side, and neither does an undated row
      // when mem_tar is empty too.
      if (end == h.mem_tar) continue;
      const bool before = end < h.mem_tar;  // an empty date lies before every date
      EducationHalf& half = before ? h.entry : h.later;
      // With mem_tar in 2000 and graduations in 1990, 1995 and 2005, the entry half takes 1990,
      // gives way to 1995, and 2005 goes to the later half. A row with the same date as the one
      // held is passed over.
      if (half.taken && !(end > half.graduation)) continue;
      // Applies only from mem_tar onwards. As the rows come in date order, the entry half is
      // already complete here and is kept.
      if (!before && c.value(6).isNull()) {
        h.later = EducationHalf{};  // a level without its code row ends the reading
        break;
      }
      half.taken = true;
      half.school = c.value(1).toString().left(45);
      half.faculty = c.value(2).toString().left(45);
      half.department = c.value(3).toString().left(45);
      half.text = (dmy(end) + QStringLiteral(" ( ") + text::clip_white(c.value(5).toString()) + QStringLiteral(" )")).left(70);
      // Kept as a date beside the formatted text, because the next row of this half is compared
      // with it.
      half.graduation = end;
    }
    // Without a military row h.military stays as it was, and the line below then carries little
    // more than its label.
    schema::Fask f;
    f.SIC_NUM = sic_num;
    if (db.get(f) == db::status::ok)
      h.military = (text::clip_white(lookups.code_text(state.program_number, 12, int(f.ASK_KOD))) + QStringLiteral("  (Baş.Tar.: ") +
                    dmy(f.BAS_TAR) + QStringLiteral("  -  ") + dmy(f.BIT_TAR) + QStringLiteral(")"))
                       .left(100);
  }
  // The label takes 11 of the 100 characters, so at most 89 characters of the military text
  // remain.
  h.military_line = (QStringLiteral("Askerlik ..") + text::clip_white(h.military)).left(100);
  return h;
}

// Reads everything for one person in a fixed order: header, education, insured periods, then
// service record and leavings. Number 0 returns at once with nothing read. The callback is
// optional and is told of a person whose leaving rows have no identity record to go with them.
ServiceSummary service_summary(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                               const std::function<void(qint64)>& missing_identity) {
  ServiceSummary s;
  s.sic_num = sic_num;
  if (sic_num == 0) return s;
  s.header = summary_header(db, state, sic_num);
  frame::Lookups lookups(db, state.code_lists.get());
  person::DisplayNames names(db, state.code_lists.get());
  const db::Binds sic{{QStringLiteral(":sic"), sic_num}};
  // The person of every row is the one searched for: one read of identity and cadre serves all lists.
  const person::PersonColumns person = person::load_person_columns(db, sic_num);
  const QString full_name = person.full_name();
  const CadreUnits units = cadre_units(db, sic_num);
  // A list that cannot be read ends the search; what was read so far stays.
  auto failed = [&s](int code) {
    s.failure = code;
    return s;
  };

  {
    db::Cursor c = db.query(QStringLiteral("SELECT KIB_TAR, SIC_NUM, EGI_KOD, BIT_TAR, OKU_ADI, FAK_ADI, BOL_ADI "
                                           "FROM %1 WHERE SIC_NUM = :sic ORDER BY SIC_NUM, BIT_TAR NULLS FIRST")
                                .arg(db.table_ref(schema::Fegi::def())),
                            sic);
    // Declared outside the loop so that the status which ended it can be checked afterwards:
    // end_of_data is the normal end, anything else is a fault.
    int st;
    while ((st = c.next()) == db::status::ok) {
      EducationEntry e;
      // Comes from the person's columns, not from the education row, so it is the same on each
      // line of the list.
      e.mem_tar = person.mem_tar;
      e.shown = db::to_date(c.value(0));
      e.sic_num = whole(c.value(1));
      e.code = c.value(2).toInt();
      e.graduation = db::to_date(c.value(3));
      e.school = c.value(4).toString().left(40);
      e.faculty = c.value(5).toString().left(40);
      e.department = c.value(6).toString().left(40);
      e.name = full_name.left(45);
      // The code text is trimmed before it is cut, so that padding does not use up the 25
      // characters.
      e.level = text::clip_white(lookups.code_text(state.program_number, 2, e.code)).left(25);
      s.education.push_back(std::move(e));
    }
    if (st != db::status::end_of_data) return failed(st);
  }
  {
    db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM, BAS_TAR, BIT_TAR, KUR_KOD, GUN, AY, YIL, GUN_TOP, Y18, "
                                           "AOGS, G75, M4B, HIZ_YER FROM %1 WHERE SIC_NUM = :sic ORDER BY SIC_NUM, BAS_TAR NULLS FIRST")
                                .arg(db.table_ref(schema::Fsb::def())),
                            sic);
    int st;
    while ((st = c.next()) == db::status::ok) {
      InsuredEntry e;
      e.sic_num = whole(c.value(0));
      e.start = db::to_date(c.value(1));
      e.end = db::to_date(c.value(2));
      e.kind = c.value(3).toInt();
      e.days = c.value(4).toInt();
      e.months = c.value(5).toInt();
      e.years = c.value(6).toInt();
      e.total_days = whole(c.value(7));
      e.y18 = whole(c.value(8));
      e.aogs = whole(c.value(9));
      e.g75 = whole(c.value(10));
      e.m4b = whole(c.value(11));
      e.place = c.value(12).toString().left(41);
      e.name = text::clip_white(full_name).left(30);
      e.kind_text = names.code_text(7, e.kind).left(30);
      e.tc_num = person.tc_number.left(11);
      s.insured.push_back(std::move(e));
    }
    if (st != db::status::end_of_data) return failed(st);
  }
  // The education and insured lists above are read without this rule. For a user whose unit does
  // not match, the two lists below stay empty and failure is left alone, so the result looks the
  // same as for a person without such rows.
  if (unit_admits(state, units)) {
    const db::TableDef& def = schema::Sicoz::def();
    db::Cursor c = db.select(def, QStringLiteral("WHERE SIC_NUM = :sic ORDER BY SIC_NUM, BAS_TAR NULLS FIRST"), sic);
    db::Record r;
    int st;
    while ((st = c.next(r)) == db::status::ok) {
      ServiceEntry e;
      // Must come before the first e.value call, which reads from these values. They are taken
      // over in the order of the Sicoz definition used for the select.
      e.values.assign(r.values.begin(), r.values.end());
      e.name = full_name.left(40);
      // The star depends on there being no active cadre record, so a person found in neither cadre
      // table gets it too.
      e.leaver_mark = units.active ? QString() : QStringLiteral("*");
      // Turns TTAR into styles for the two dates, which the screen paints as 2 grey, 3 red and
      // others white. With TTAR 1 the end date becomes grey, with 2 the start date, with 0 both
      // become red. A null TTAR converts to 0 and so falls under the first case; other values keep
      // the defaults of the entry.
      switch (e.value("TTAR").toInt()) {
        case 0: e.start_style = e.end_style = 3; break;
        case 1: e.start_style = 1, e.end_style = 2; break;
        case 2: e.start_style = 2, e.end_style = 1; break;
        default: break;
      }
      s.service.push_back(std::move(e));
    }
    if (st != db::status::end_of_data) return failed(st);
    db::Cursor l = db.query(QStringLiteral("SELECT SIC_NUM, AYR_TAR, AYR_NUM, ACIK, ADRES, SEB_KOD FROM %1 "
                                           "WHERE SIC_NUM = :sic ORDER BY AYR_TAR NULLS FIRST")
                                .arg(db.table_ref(schema::Fayri::def())),
                            sic);
    // The leaver's cadre and the identity are read once ahead of the loop, since they belong to
    // the person. Each leaving row thus shows the same title, degree and unit, whatever its own
    // date.
    schema::Fterk left;
    left.SIC_NUM = sic_num;
    const bool has_left = db.get(left) == db::status::ok;
    schema::Pnk p;
    p.SIC_NUM = sic_num;
    const bool has_identity = db.get(p) == db::status::ok;
    while ((st = l.next()) == db::status::ok) {
      LeavingEntry e;
      e.sic_num = whole(l.value(0));
      e.date = db::to_date(l.value(1));
      e.number = l.value(2).toInt();
      e.reason_text = l.value(3).toString();
      e.address = l.value(4).toString();
      e.reason = l.value(5).toInt();
      // Without a leaver record the title, degree and unit columns stay blank, but the row is
      // still listed.
      if (has_left) {
        e.title = lookups.title_name(int(left.KAD_UNV)).left(30);
        e.degree = QString::number(left.KAD_DER).left(2);
        const frame::UnitNames u = lookups.unit_name_path_simple(int(left.KAD_ANA), int(left.KAD_ALT), int(left.KAD_ABD));
        e.unit = u.main.left(30);
        e.department = u.department.left(30);
      }
      if (has_identity) {
        e.tc_num = p.TC_NUM.left(11);
        e.pension_number = p.EME_NUM.left(11);
        e.name = (text::clip_white(p.PER_ADI) + QLatin1Char(' ') + text::clip_white(p.SOY_ADI)).left(45);
      } else if (missing_identity) {
        // Runs once for each leaving row, so a person without leavings raises no notice here even
        // if the identity is missing.
        missing_identity(sic_num);
      }
      s.leaving.push_back(std::move(e));
    }
    if (st != db::status::end_of_data) return failed(st);
  }
  return s;
}

// Joins the parts that are not zero in the order day, month, year: 15, 0 and 3 give "15 Gün/3
// Yıl". Three zeros give an empty string, which the document takes as a sign to leave the cell
// alone.
QString duration_text(int days, int months, int years) {
  QStringList parts;
  if (days) parts << QString::number(days) + QStringLiteral(" Gün");
  if (months) parts << QString::number(months) + QStringLiteral(" Ay");
  if (years) parts << QString::number(years) + QStringLiteral(" Yıl");
  return parts.join(QLatin1Char('/'));
}

// Replaces the characters that Windows does not allow in file names, control characters included,
// by underscores: number 123 with the name "A/B" gives "sicoz-123-A_B.xlsx".
QString summary_file_name(qint64 sic_num, const QString& name) {
  QString safe;
  for (QChar c : text::clip_white(name)) {
    const bool bad = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control ||
                     c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"') || c == QLatin1Char('<') ||
                     c == QLatin1Char('>') || c == QLatin1Char('|');
    safe += bad ? QLatin1Char('_') : c;
  }
  // The name is put in last, so a percent marker that happens to be part of it is not taken for a
  // placeholder.
  return QStringLiteral("sicoz-%1-%2.xlsx").arg(sic_num).arg(safe);
}

// Lays out one landscape sheet from top to bottom. Rows 2 to 11 are fixed; below them row runs on
// through the insured periods, a heading of two rows and the service record, so each block starts
// where the one before it ended. It reads no data itself: everything comes from s, today and the
// photo path.
sheet::Workbook summary_document(const ServiceSummary& s, const QDate& today, const QString& photo) {
  using sheet::Edge;
  using sheet::Range;
  sheet::Workbook book;
  sheet::Worksheet& w = book.sheet(1);
  const SummaryHeader& h = s.header;
  const int n = int(s.service.size()), m = int(s.insured.size());
  book.set_caption(QStringLiteral("PERSONEL SİCİL ÖZETİ"));
  w.page().orientation = sheet::Orientation::Landscape;
  w.show_gridlines(false);
  w.page().set_margins(0);
  w.page().center_horizontally = true;
  // The range grows with the number of service rows, so that the font settings reach beyond the
  // fixed heading rows.
  const Range all(1, 1, n + 25, 21);
  w.font_name(all, QStringLiteral("Tahoma"));
  w.font_size(all, 7);
  // Column widths as text with a decimal comma, handed to sheet::Measure. Entry 0 belongs to
  // column 1, so the table and the loop limit of 16 have to change together.
  const char* widths[] = {"14", "4", "11", "4,5", "2,7", "2,7", "2,3", "2,9", "2,3", "2,9", "8", "8", "3,5", "28", "3,5", "30"};
  for (int c = 1; c <= 16; ++c) w.column_width(Range(1, c), sheet::Measure(QString::fromLatin1(widths[c - 1])));
  w.select(Range("P2"));
  // An empty path means a document without a picture.
  if (!photo.isEmpty()) w.insert_picture(Range("P2"), photo, {0, 100});

  w.set(2, 7, QStringLiteral("PERSONEL HİZMET BELGESİ ( ") + dmy(today) + QStringLiteral(" )"));
  w.border(Range("A2:P2"), Edge::Bottom);
  // The colon is written even for an empty value, so the label keeps its form.
  auto value = [](const QString& v) { return QStringLiteral(": ") + v; };
  w.set(3, 1, QStringLiteral("T.C. KİMLİK NO"));
  w.set(3, 2, value(h.tc_num));
  w.set(3, 4, QStringLiteral("DOĞUM YERİ"));
  w.set(3, 7, value(text::clip_white(h.birthplace)));
  w.set(3, 11, QStringLiteral("KURUM SİCİL NO"));
  w.set(3, 13, QStringLiteral(": VLM -") + QString::number(s.sic_num));
  w.set(4, 1, QStringLiteral("KADRO UNVANI"));
  w.set(4, 2, value(text::clip_white(h.title_name)));
  w.set(4, 4, QStringLiteral("DOĞUM TARİHİ"));
  w.set(4, 7, value(d06(h.birth_date)));
  w.set(4, 11, QStringLiteral("EMEKLİ SİCİL NO"));
  w.set(4, 13, value(h.pension_number));
  w.set(5, 1, QStringLiteral("ADI-SOYADI"));
  w.set(5, 2, value(text::clip_white(h.name)));
  w.set(5, 4, QStringLiteral("BAĞKUR NO"));
  w.set(5, 7, value(text::clip_white(h.bagkur_number)));
  w.set(5, 11, QStringLiteral("SSK NO"));
  w.set(5, 13, value(h.ssk_number));
  w.border(Range("A3:A12"), Edge::Left);
  w.border(Range("P3:P12"), Edge::Right);

  w.bold(Range("A6:N6"));
  w.set(6, 1, QStringLiteral(" EĞİTİM BİLGİLERİ"));
  // The separators are written whether or not the parts are filled, so a half that holds nothing
  // appears as " // - ".
  auto education = [](const EducationHalf& e) {
    return QStringLiteral(" ") + text::clip_white(e.school) + QLatin1Char('/') + text::clip_white(e.faculty) + QLatin1Char('/') +
           text::clip_white(e.department) + QStringLiteral(" - ") + text::clip_white(e.text);
  };
  w.set(7, 1, education(h.entry));
  w.set(8, 1, education(h.later));
  w.border(Range("A8:P8"), Edge::Bottom);
  w.bold(Range("A9"));
  w.set(9, 1, QStringLiteral(" ASKERLİK BİLGİSİ"));
  w.set(9, 2, QStringLiteral(" ") + text::clip_white(h.military_line));
  w.border(Range("A9:P9"), Edge::Bottom);
  w.bold(Range("A10:P10"));
  w.merge(Range("A10:P10"));
  w.h_align(Range("A10:P10"), sheet::HAlign::Center);
  w.set(10, 1, QStringLiteral(" SSK, BAĞKUR VE DİĞER HİZMETLER"));

  // Reaches one row past the insured periods: with three of them in rows 12 to 14 the frame ends
  // at row 15, the first row of the service heading, and leaves no gap.
  w.border(Range(11, 1, 12 + m, 1), Edge::Left);
  w.border(Range(11, 16, 12 + m, 16), Edge::Right);
  w.bold(Range("A11:P11"));
  w.underline(Range("A11:P11"));
  w.set(11, 1, QStringLiteral(" KURUM"));
  w.set(11, 3, QStringLiteral("BAŞLANGIÇ"));
  w.set(11, 4, QStringLiteral("BİTİŞ"));
  w.set(11, 9, QStringLiteral("GÜN-AY-YIL"));
  w.set(11, 13, QStringLiteral("SÜRE"));
  // Starts on the heading row and is raised before each entry is written, so the first period
  // lands in row 12. With no periods it stays at 11, the closing border falls under the heading
  // and the service heading begins at row 12.
  int row = 11;
  for (const InsuredEntry& e : s.insured) {
    ++row;
    w.set(row, 1, QStringLiteral(" ") + text::clip_white(e.kind_text));
    w.set(row, 3, d06(e.start));
    w.h_align(Range(row, 3), sheet::HAlign::Left);
    // The end date column is narrow, so the date is given two merged cells; the text goes into the
    // left one.
    w.merge(Range(row, 4, row, 5));
    w.h_align(Range(row, 4, row, 5), sheet::HAlign::Left);
    w.set(row, 4, d06(e.end));
    const QString d = duration_text(e.days, e.months, e.years);
    if (!d.isEmpty()) w.set(row, 9, d);
    if (e.total_days != 0) w.set(row, 13, QString::number(e.total_days) + QStringLiteral(" gün"));
  }
  w.border(Range(row, 1, row, 16), Edge::Bottom);

  // The service-record heading: two rows between vertical lines.
  const int lines_at[] = {1, 2, 4, 5, 6, 7, 9, 11, 13, 15};
  auto vertical_lines = [&w, &lines_at](int r1, int r2) {
    for (int c : lines_at) w.border(Range(r1, c, r2, c), Edge::Left);
    w.border(Range(r1, 16, r2, 16), Edge::Right);
  };
  // First row below the insured block; the heading takes this row and the next, and the entries
  // follow from head + 2.
  const int head = row + 1;
  vertical_lines(head, head + 1);
  // Column number and text for the upper heading row; the lower row follows in second. Columns
  // without an entry stay empty.
  const std::pair<int, const char*> first[] = {{1, "ÇALIŞTIĞI"}, {4, "PUAN"},     {6, "GA"},    {7, "KHA"}, {9, "EM"},
                                               {11, "BAŞLAMA"},  {12, "BİTİŞ"},   {14, "ESKİ"}, {16, "YENİ"}};
  const std::pair<int, const char*> second[] = {{1, "YERLER"},   {3, "UNVANI"},   {4, "MAAŞ"},   {5, "KD"},
                                                {6, "D/K"},      {7, "D/K-GOS"},  {9, "D/K-GOS"}, {11, "TARİHİ"},
                                                {12, "TARİHİ"},  {14, "NEDENİ"},  {16, "NEDENİ"}};
  // The literals hold Turkish letters, hence the UTF-8 conversion and not the Latin-1 one used for
  // the widths.
  for (const auto& [c, t] : first) w.set(head, c, QString::fromUtf8(t));
  for (const auto& [c, t] : second) w.set(head + 1, c, QString::fromUtf8(t));
  // These two headings each stand over a pair of columns, 7 with 8 and 9 with 10, and are merged
  // in the upper row only.
  for (int c : {7, 9}) {
    w.merge(Range(head, c, head, c + 1));
    w.h_align(Range(head, c, head, c + 1), sheet::HAlign::Center);
  }
  w.border(Range(head + 1, 1, head + 1, 16), Edge::Bottom);
  row = head + 1;
  // Gives "3/2" for 3 and 2, but an empty string as soon as either value is 0 or null, so that
  // half a pair is not printed.
  auto pair = [](const ServiceEntry& e, const char* a, const char* b) {
    const qint64 x = whole(e.value(a)), y = whole(e.value(b));
    return x != 0 && y != 0 ? QStringLiteral("%1/%2").arg(x).arg(y) : QString();
  };
  // Writes up to 12 significant digits without trailing zeros, so 4.50 becomes "4.5" and 3 becomes
  // "3". Zero and null become an empty string.
  auto number = [](const QVariant& v) {
    const double d = v.toDouble();
    return d == 0 ? QString() : QString::number(d, 'g', 12);
  };
  for (const ServiceEntry& e : s.service) {
    ++row;
    // Follows the same TTAR cases as the styles set in service_summary: 1 shades the end date, 2
    // the start date, and 0, or null, both. The two places must be changed together for screen and
    // document to agree.
    switch (e.value("TTAR").toInt()) {
      case 1: w.interior_color(Range(row, 12), 15); break;
      case 2: w.interior_color(Range(row, 11), 15); break;
      case 0: w.interior_color(Range(row, 11, row, 12), 36); break;
      default: break;
    }
    // Text format for columns 5 to 10, set before the values are written, so that a pair such as
    // 3/2 is not taken for a date by a spreadsheet program.
    w.number_format(Range(row, 5, row, 10), QStringLiteral("@"));
    for (int c : {1, 3, 14, 16}) w.wrap(Range(row, c));
    w.set(row, 1, e.value("ONC_YER").toString());
    w.set(row, 2, whole(e.value("UNV_KOD")));
    w.set(row, 3, text::clip_white(e.value("UNV_ADI").toString()));
    w.set(row, 4, text::clip_white(e.value("PUA_MAA").toString()));
    // Here and in the five lines that follow, an empty result skips the cell. The code columns 2,
    // 13 and 15 go through whole instead and show 0 for a missing code.
    if (const QString kd = number(e.value("KAD_DER")); !kd.isEmpty()) w.set(row, 5, kd);
    if (const QString t = pair(e, "GOR_DER", "GOR_KAD"); !t.isEmpty()) w.set(row, 6, t);
    if (const QString t = pair(e, "KAZ_DER", "KAZ_KAD"); !t.isEmpty()) w.set(row, 7, t);
    if (const QString t = number(e.value("KHA_GOS")); !t.isEmpty()) w.set(row, 8, t);
    if (const QString t = pair(e, "EME_DER", "EME_KAD"); !t.isEmpty()) w.set(row, 9, t);
    if (const QString t = number(e.value("EME_GOS")); !t.isEmpty()) w.set(row, 10, t);
    w.set(row, 11, d06(e.value("BAS_TAR").toDate()));
    w.set(row, 12, d06(e.value("BIT_TAR").toDate()));
    w.set(row, 13, whole(e.value("SEB_KOD")));
    w.set(row, 14, text::clip_white(e.value("SEBEP").toString()));
    w.set(row, 15, whole(e.value("XSEB_KOD")));
    w.set(row, 16, text::clip_white(e.value("XSEBEP").toString()));
    vertical_lines(row, row);
    w.border(Range(row, 1, row, 16), Edge::Bottom);
  }
  w.border(Range(row, 1, row, 16), Edge::Bottom);
  return book;
}

// ---------------------------------------------------------------- the screen

namespace {

using ui::column;

// The order has to match the values pushed for each leaving in search(), as the two are joined by
// position alone. The same holds for the column sets of the other lists.
std::vector<ui::ListColumn> leaving_columns() {
  return {column("SICIL", 6, Qt::AlignRight), column("UNVAN", 14), column("AD - SOYAD", 18), column("TC_NUM", 11),
          column("EME_NUM", 8), column("KD", 2), column("BİRİM", 14), column("ABD", 14),
          column("TARİH", 10, Qt::AlignLeft, "d06"), column("", 3, Qt::AlignRight), column("SEBEB", 20),
          column("GİTTİĞİ YER", 16), column("NUM", 4, Qt::AlignRight)};
}
std::vector<ui::ListColumn> education_columns() {
  return {column("SİCİL", 6, Qt::AlignRight), column("ADI - SOYADI", 18), column("EĞİTİM DÜZEY", 14),
          column("MEM-TAR", 10, Qt::AlignLeft, "d06"), column("MEZ-TAR", 10, Qt::AlignLeft, "d06"),
          column("KİB-TAR", 10, Qt::AlignLeft, "d06"), column("OKUL ADI", 18), column("FAKÜLTE ADI", 18),
          column("BÖLÜM ADI", 18), column("KOD", 3, Qt::AlignRight)};
}
std::vector<ui::ListColumn> insured_columns() {
  return {column("SICIL", 6, Qt::AlignRight), column("TC NUM", 11), column("  AD- SOYAD", 16),
          column("BAS TAR", 10, Qt::AlignLeft, "d06"), column("BİT TAR", 10, Qt::AlignLeft, "d06"),
          column("", 2, Qt::AlignRight), column("KURUMU", 14), column("GUN", 3, Qt::AlignRight),
          column("AY", 3, Qt::AlignRight), column("YIL", 3, Qt::AlignRight), column("GUN TOP", 6, Qt::AlignRight),
          column("Y18", 4, Qt::AlignRight), column("AOGS", 4, Qt::AlignRight), column("G75", 4, Qt::AlignRight),
          column("M4B", 4, Qt::AlignRight), column("  HİZMET YERİ", 20)};
}
// Goes with service_values, position by position, 29 in both. The date columns sit at 7 and 8,
// numbers that the background function of the screen relies on, so a column put in before them
// means changing that function too.
std::vector<ui::ListColumn> service_columns() {
  std::vector<ui::ListColumn> c = {
      column("", 2, Qt::AlignRight), column("", 1), column("SİCİL", 6, Qt::AlignRight), column("", 3, Qt::AlignRight),
      column("SIN", 4), column(" UNVAN ADI", 14), column("AD-SOYAD", 16), column("BAS. TAR", 10, Qt::AlignLeft, "d06"),
      column("BITIS TAR", 10, Qt::AlignLeft, "d06"), column("XKOD", 4, Qt::AlignRight), column("  XSEBEP", 18),
      column("KOD", 4, Qt::AlignRight), column("SEBEP", 18), column("ÇAL. YER", 18), column("PUA_MAA", 7),
      column("KD", 2, Qt::AlignRight), column(" OD", 3, Qt::AlignRight), column(" OK", 3, Qt::AlignRight),
      column("KH", 3, Qt::AlignRight), column("KK", 3, Qt::AlignRight), column("KHAG", 5, Qt::AlignRight),
      column("ED", 3, Qt::AlignRight), column("EK", 3, Qt::AlignRight), column("EMEG", 5, Qt::AlignRight),
      column("TTAR", 2, Qt::AlignRight), column("GG", 1), column("CG", 1), column("SATNUM", 7, Qt::AlignRight),
      column("HKAYNUM", 7, Qt::AlignRight)};
  return c;
}

// Builds one display row in the order of service_columns. The two empty strings hold the places of
// GG and CG; without them SATNUM and HKAY_NUM would slide under the wrong headings.
QVariantList service_values(const ServiceEntry& e) {
  auto v = [&e](const char* c) { return e.value(c); };
  return {v("ISLEM"),    e.leaver_mark, v("SIC_NUM"), v("UNV_KOD"),  v("SIN_ADI"), v("UNV_ADI"), e.name,
          v("BAS_TAR"),  v("BIT_TAR"),  v("XSEB_KOD"), v("XSEBEP"), v("SEB_KOD"), v("SEBEP"),   v("ONC_YER"),
          v("PUA_MAA"),  v("KAD_DER"),  v("GOR_DER"), v("GOR_KAD"),  v("KAZ_DER"), v("KAZ_KAD"), v("KHA_GOS"),
          v("EME_DER"),  v("EME_KAD"),  v("EME_GOS"), v("TTAR"),     QString(),    QString(),    v("SATNUM"),
          v("HKAY_NUM")};
}

class FaksicozScreen : public ui::Screen {
 public:
  // Builds the widgets and connects them without reading any person. The widgets have this dialog
  // as parent, so Qt deletes them with it and the plain pointers need no clean-up.
  FaksicozScreen(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("   BİRİMLERDEKİ PERSONELİN SİCİL ÖZETİ ( 239 - faksicoz )"), context.parent),
        context_(context) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* number_row = new QHBoxLayout;
    number_row->addWidget(new QLabel(QStringLiteral("Sicil No"), this));
    sic_num_ = new person::RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, this);
    // A user without whole-university scope cannot type another number and works with the one
    // given to start().
    sic_num_->set_read_only(!context.state.whole_university());
    number_row->addWidget(sic_num_);
    // Created without a caption: search() later writes the number of service rows on it.
    find_ = make_button(QStringLiteral("BBUL"), QString());
    find_->setToolTip(QStringLiteral("Bul"));
    number_row->addWidget(find_);
    number_row->addStretch(1);
    left->addLayout(number_row);
    military_ = new QLabel(QStringLiteral("Askerlik .."), this);
    military_->setObjectName(QStringLiteral("ASKERLIK"));
    left->addWidget(military_);
    picture_ = new QCheckBox(QStringLiteral("Dökümde resim olsun"), this);
    picture_->setObjectName(QStringLiteral("RRS"));
    picture_->setChecked(true);
    save_ = new QCheckBox(QStringLiteral("sicoz-123456-AD SOYAD.xlsx ..şeklinde kaydet"), this);
    save_->setObjectName(QStringLiteral("SAVEX"));
    left->addWidget(picture_);
    left->addWidget(save_);
    top->addLayout(left, 1);
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("FOTO"));
    photo_->setFixedSize(90, 110);
    top->addWidget(photo_);
    layout->addLayout(top);

    auto* tabs = new QTabWidget(this);
    // Makes one list with its name, tip and columns and adds it as the next tab, so the order of
    // the four calls below decides the tab indexes.
    auto list = [this, tabs](const char* name, const QString& tip, std::vector<ui::ListColumn> cols) {
      auto* l = new ui::ListBox(this);
      l->setObjectName(QString::fromLatin1(name));
      l->setToolTip(tip);
      l->list()->set_columns(std::move(cols));
      tabs->addTab(l, tip);
      return l;
    };
    leaving_ = list("AYRIQ", QStringLiteral("Ayrilma bilgisi"), leaving_columns());
    education_ = list("EGITIMQUE", QStringLiteral("Egitim bilgileri"), education_columns());
    insured_ = list("FSBXQ", QStringLiteral("Sssk-kamu, ssk-ozel, bag-kur, diger bilgiler..."), insured_columns());
    service_ = list("SICOZ2Q", QStringLiteral("Sicil  Ozeti"), service_columns());
    // The dates of the service-record list carry their styles.
    service_->list()->background = [this](int row, int column) -> QColor {
      if (row < 0 || row >= int(summary_.service.size()) || (column != 7 && column != 8)) return {};
      const ServiceEntry& e = summary_.service[size_t(service_->list()->row_id(row))];
      switch (column == 7 ? e.start_style : e.end_style) {
        case 2: return QColor(192, 192, 192);
        case 3: return QColor(255, 142, 142);
        default: return QColor(Qt::white);
      }
    };
    // Index 3 is the service record, the fourth list added; a change in the order of the tabs has
    // to be followed here.
    tabs->setCurrentIndex(3);
    layout->addWidget(tabs, 1);
    layout->addWidget(new QLabel(QStringLiteral("*  : Personel ayrılmıştır"), this));

    auto* buttons = new QHBoxLayout;
    auto* document = make_button(QStringLiteral("BBELGE"), QStringLiteral("Belge Dök"));
    buttons->addWidget(document);
    // Adds a button that opens another screen by its procedure name. It stays disabled when no
    // such screen exists. needs_person makes the click do nothing while the number is 0, and a
    // program_right other than 0 must be held by the user; without it the click is passed over
    // silently.
    auto screen_button = [this, buttons](const char* label, const char* text, const char* procedure, bool needs_person,
                                         int program_right) {
      auto* b = make_button(QString::fromLatin1(label), QString::fromUtf8(text));
      buttons->addWidget(b);
      const QString proc = QString::fromLatin1(procedure);
      b->setEnabled(frame::screen_exists(proc));
      if (!b->isEnabled()) b->setToolTip(QStringLiteral("Henüz yok"));
      connect(b, &QPushButton::clicked, this, [this, proc, needs_person, program_right] {
        // Takes the number standing in the box at the moment of the click, which may differ from
        // the person last searched for.
        const qint64 n = sic_num_->value();
        if (needs_person && n == 0) return;
        if (program_right && !context_.state.rights.program(program_right)) return;
        frame::ScreenContext inner{context_.db, context_.state, this};
        // Screens that do not depend on a person are opened with 0.
        frame::open_screen(proc, inner, needs_person ? n : 0);
      });
    };
    screen_button("BUNVAN", "Unvan", "unvan", false, 0);
    screen_button("BSEBEP", "Sebep Kod", "hickod", false, 0);
    screen_button("BKADRO", "Kadro", "qpr", true, 0);
    screen_button("BNUFUS", "Nufus", "pnk", true, 0);
    screen_button("BASKER", "Asker", "asker", true, faksicoz_asker_right);
    buttons->addStretch(1);
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    buttons->addWidget(quit);
    layout->addLayout(buttons);

    connect(find_, &QPushButton::clicked, this, [this] { search(); });
    // The accepted number is ignored because search() reads the box itself; the button and the box
    // thus take the same path.
    connect(sic_num_, &person::RegistryNumberCombo::accepted, this, [this](qint64) { search(); });
    connect(document, &QPushButton::clicked, this, [this] { build_document(); });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    resize(1000, 620);
  }

  // Puts the number in the box first, since search() takes it from there. With 0 the screen opens
  // empty and waits for a choice.
  void start(qint64 n) {
    if (n == 0) return;
    sic_num_->set_value(n);
    search();
  }

  // Reads the person and refills the whole screen. A number of 0 leaves the previous person on
  // view. After a failed read the message is shown and the lists are still filled with what was
  // read, so no rows of the previous person remain.
  void search() {
    const qint64 n = sic_num_->value();
    if (n == 0) return;
    photo_->show_person(n);
    photo_shown_ = true;
    // Replaced before the lists are refilled, because the colours of the service list are taken
    // from it.
    summary_ = service_summary(context_.db, context_.state, n, [](qint64 missing) {
      ui::message(QString::number(missing) + QStringLiteral(" nolu kişinin kimliği yok.."));
    });
    if (summary_.failure != db::status::ok) ui::message(db::error_message(summary_.failure));
    military_->setText(summary_.header.military_line);
    std::vector<QVariantList> rows;
    for (const LeavingEntry& e : summary_.leaving)
      rows.push_back({e.sic_num, e.title, e.name, e.tc_num, e.pension_number, e.degree, e.unit, e.department, e.date,
                      e.reason, e.reason_text, e.address, e.number});
    leaving_->list()->set_rows(std::move(rows));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
    // list is collected; the same is done between the others.
    rows = {};
    for (const EducationEntry& e : summary_.education)
      rows.push_back({e.sic_num, e.name, e.level, e.mem_tar, e.graduation, e.shown, e.school, e.faculty,
                      e.department, e.code});
    education_->list()->set_rows(std::move(rows));
    rows = {};
    for (const InsuredEntry& e : summary_.insured)
      rows.push_back({e.sic_num, e.tc_num, e.name, e.start, e.end, e.kind, e.kind_text, e.days, e.months, e.years,
                      e.total_days, e.y18, e.aogs, e.g75, e.m4b, e.place});
    insured_->list()->set_rows(std::move(rows));
    rows = {};
    for (const ServiceEntry& e : summary_.service) rows.push_back(service_values(e));
    service_->list()->set_rows(std::move(rows));
    // The rows are sorted by start date with empty dates first, so the last row is the latest
    // start.
    if (!summary_.service.empty()) service_->select_row(int(summary_.service.size()) - 1);
    find_->setText(QString::number(summary_.service.size()));
  }

  // Builds the sheet for the person last searched for, not for a number typed since. The file gets
  // a general name, or one made from number and person when the save box is ticked.
  void build_document() {
    // The header is read anew; the lists stay as the last search left them.
    summary_.header = summary_header(context_.db, context_.state, summary_.sic_num);
    QString photo;
    // A picture needs the ticked box, an earlier search and a file that exists; otherwise the path
    // stays empty and summary_document leaves the picture out.
    if (picture_->isChecked() && photo_shown_ && summary_.sic_num != 0) {
      photo = ui::photo_path(summary_.sic_num);
      if (!QFileInfo::exists(photo)) photo.clear();
    }
    sheet::Workbook book = summary_document(summary_, QDate::currentDate(), photo);
    QString name = QStringLiteral("sicoz-faksicoz");
    if (save_->isChecked()) {
      QString problem;
      // An empty result means the name was refused; problem then holds the text for the user and
      // nothing is written.
      name = textfile::checked_file_name(summary_file_name(summary_.sic_num, summary_.header.name), &problem);
      if (name.isEmpty()) {
        ui::message(problem);
        return;
      }
      const QString path = QDir(sys::folder_setting(sys::key::output_folder)).filePath(name);
      // "No" keeps the document there and shows it.
      if (QFileInfo::exists(path) &&
          !ui::ask_yes_no(QDir::toNativeSeparators(path) + QStringLiteral(" dosyası var. Üzerine yazılsın mı?"))) {
        // The workbook just built is dropped here, and the user sees the existing file with its
        // earlier content.
        sheet::open_with_desktop(path);
        return;
      }
    }
    sheet::SaveResult r = sheet::save_and_open(book, name);
    if (!r.ok()) ui::message(r.error);
  }

 private:
  // Held by reference, so the context has to outlive the dialog; faksicoz guarantees this by
  // returning only after exec() ends.
  frame::ScreenContext& context_;
  person::RegistryNumberCombo* sic_num_ = nullptr;
  QPushButton* find_ = nullptr;
  QLabel* military_ = nullptr;
  QCheckBox *picture_ = nullptr, *save_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  ui::ListBox *leaving_ = nullptr, *education_ = nullptr, *insured_ = nullptr, *service_ = nullptr;
  // Result of the last search, shared by the list colours and the document.
  ServiceSummary summary_;
  // Set by the first search and kept from then on.
  bool photo_shown_ = false;
};

}  // namespace

// Runs the dialog modally on the stack. start() comes before exec(), so the window opens already
// filled, and messages from that first search appear ahead of it.
void faksicoz(frame::ScreenContext& context, qint64 sic_num) {
  FaksicozScreen s(context);
  s.start(sic_num);
  s.exec();
}

}  // namespace service
