/*
 * Collects a person's data for the service printout and writes it out as a one-sheet certificate,
 * upright or sideways. load_printout_data reads the header first, then the education, insurance,
 * debt and service rows, and reports a failed read through the failure field of its result.
 * CertificateWriter turns that data into cells from top to bottom; its sections share one current
 * row, so each starts where the one before it stopped and their order is fixed. The small text
 * functions at the top shape dates, durations, the military line and the file name.
 */
#include "service/sicdok.h"

#include <tuple>

#include "platform/text/text_utils.h"
#include "frame/login_state.h"
#include "person/person_register.h"
#include "schema/catalogue.h"
#include "service/sicoz.h"
#include "service/stored_text.h"

namespace service {

namespace {

using sheet::Edge;
using sheet::HAlign;
using sheet::Range;

// Goes through double, so a fraction is dropped (3.9 gives 3) and a null value gives 0. Whole
// numbers stay exact up to 2^53.
qint64 whole(const QVariant& v) { return qint64(v.toDouble()); }

}  // namespace

// Swaps a leading zero for a space, so a text that begins with 05 begins with a space and 5 and
// keeps its length. The test is false for an empty text, which keeps s[0] from being touched
// there.
QString d6_date(const QDate& d) {
  QString s = dmy(d);
  if (s.startsWith(QLatin1Char('0'))) s[0] = QLatin1Char(' ');
  return s;
}

// The start and discharge dates go in whatever the status; the two officer dates need both a
// status from 1 to 3 and a valid date. The cut to 180 characters comes last, so it is the end of
// the line that is lost.
QString military_text(const QString& status_text, int status, const QDate& start, const QDate& end,
                      const QDate& commission, const QDate& lieutenant) {
  QString s = text::clip_white(status_text) + QStringLiteral("  ( Başlama Tarihi..: ") + d6_date(start) +
              QStringLiteral("  -  Terhis Tarihi..: ") + d6_date(end) + QStringLiteral(" )");
  if (status >= 1 && status <= 3) {
    if (commission.isValid()) s += QStringLiteral("   Asteğ. Nasbı..: ") + d6_date(commission);
    if (lieutenant.isValid()) s += QStringLiteral("   Teğmen. Nasbı..: ") + d6_date(lieutenant);
  }
  return s.left(180);
}

// Builds the text from days to years and skips zero parts: 5, 3, 2 gives "5 Gün 3 Ay 2 Yıl". The
// separating space is added even when nothing stands before it, so 0, 3, 0 gives " 3 Ay". Three
// zeros give an empty text, which leaves the certificate cell blank.
QString printout_duration(int days, int months, int years) {
  QString s;
  if (days != 0) s = QString::number(days) + QStringLiteral(" Gün");
  if (months != 0) s = text::clip_white(s) + QLatin1Char(' ') + QString::number(months) + QStringLiteral(" Ay");
  if (years != 0) s = text::clip_white(s) + QLatin1Char(' ') + QString::number(years) + QStringLiteral(" Yıl");
  return s.left(80);
}

// Path separators, control characters and the characters Windows refuses in file names become
// underscores, one for one, so "A/B" gives "A_B". Letters outside ASCII stay.
QString certificate_file_name(qint64 sic_num, const QString& name) {
  QString safe;
  for (QChar c : text::clip_white(name)) {
    const bool bad = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
                     c.category() == QChar::Other_Control || c == QLatin1Char('*') || c == QLatin1Char('?') ||
                     c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|');
    safe += bad ? QLatin1Char('_') : c;
  }
  // Only a name that is nothing but one or two dots is replaced; dots within a longer name stay.
  if (safe == QStringLiteral("..") || safe == QStringLiteral(".")) safe = QStringLiteral("_");
  // The name is filled in last, so a percent sign with a digit in it is not taken for a
  // placeholder.
  return QStringLiteral("sicoz-%1-%2.xlsx").arg(sic_num).arg(safe);
}

// ---------------------------------------------------------------- data

namespace {

// Fills the header in steps that depend on each other: read_header_lines comes first because the
// identity flag, the name columns and the title code used below are taken from what it fills.
// Without an identity the name becomes "---" and the identity number is not set here. The military
// line is built only when the person's Fask row is read.
PrintoutHeader header_of(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                         person::DisplayNames& names) {
  PrintoutHeader h;
  schema::Pnk p;
  read_header_lines(db, sic_num, h, &p);
  if (h.identity) {
    person::PersonColumns who;
    who.identity = true;
    who.first_name = p.PER_ADI;
    who.surname = p.SOY_ADI;
    h.full_name = who.full_name();
    h.identity_number = p.TC_NUM;
  } else {
    h.full_name = QStringLiteral("---");
  }
  // The title name is cut to 20 characters, so the certificate shows the shortened form too.
  h.cadre_title = names.title_name(h.title_code).left(20);
  schema::Fask f;
  f.SIC_NUM = sic_num;
  if (db.get(f) == db::status::ok)
    h.military = military_text(names.code_text(12, int(f.ASK_KOD)), int(f.ASK_KOD), f.BAS_TAR, f.BIT_TAR, f.MEZ_TAR,
                               f.TEG_NAS);
  return h;
}

}  // namespace

// For callers that need the header without the lists; it makes its own DisplayNames, while
// load_printout_data shares one with its lists.
PrintoutHeader load_printout_header(db::Database& db, const frame::LoginState& state, qint64 sic_num) {
  person::DisplayNames names(db, state.code_lists.get());
  return header_of(db, state, sic_num, names);
}

// Reads four lists in turn and stops at the first one that fails. The result then carries the
// status in failure and holds the header, the lists already read and perhaps some rows of the
// failed one, so a caller must look at failure before using the lists.
PrintoutData load_printout_data(db::Database& db, const frame::LoginState& state, qint64 sic_num) {
  PrintoutData d;
  d.sic_num = sic_num;
  // One set of names for the header and the lists: a code missing from the login's lists is read once.
  person::DisplayNames names(db, state.code_lists.get());
  d.header = header_of(db, state, sic_num, names);
  // A reference into d.header, so the header must be complete before this line and must not be
  // assigned again while the lists are being filled.
  const QString& full_name = d.header.full_name;
  const db::Binds sic{{QStringLiteral(":sic"), sic_num}};
  auto failed = [&d](int code) {
    d.failure = code;
    return d;
  };
  int st;
  {
    // The cells are taken by position below, so the column list and the value numbers must change
    // together. Rows without a graduation date come first. The block around the cursor ends its
    // life before the next query starts.
    db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM, EGI_KOD, BIT_TAR, KIB_TAR, OKU_ADI, FAK_ADI, BOL_ADI "
                                           "FROM %1 WHERE SIC_NUM = :sic ORDER BY SIC_NUM, BIT_TAR NULLS FIRST")
                                .arg(db.table_ref(schema::Fegi::def())),
                            sic);
    while ((st = c.next()) == db::status::ok) {
      PrintoutEducation e;
      e.sic_num = whole(c.value(0));
      e.code = c.value(1).toInt();
      e.graduation = db::to_date(c.value(2));
      e.kib_tar = db::to_date(c.value(3));
      // The cuts keep texts within fixed printout widths; the person's name is cut differently per
      // list, to 45 characters here and to 30 for insurance.
      e.school = c.value(4).toString().left(40);
      e.faculty = c.value(5).toString().left(40);
      e.department = c.value(6).toString().left(40);
      // Header values are copied into the list rows, so a row can be printed without going back to
      // the header.
      e.mem_tar = d.header.mem_tar;
      e.name = full_name.left(45);
      e.level = names.code_text(2, e.code).left(25);
      d.education.push_back(std::move(e));
    }
    // The loop ends on any status but ok. Only end_of_data means that the list is complete; any
    // other value is returned as the failure.
    if (st != db::status::end_of_data) return failed(st);
  }
  {
    db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM, BAS_TAR, BIT_TAR, KUR_KOD, GUN, AY, YIL, GUN_TOP, KT_FLG, "
                                           "KHA, HIZ_YER FROM %1 WHERE SIC_NUM = :sic ORDER BY SIC_NUM, BAS_TAR NULLS FIRST")
                                .arg(db.table_ref(schema::Fsb::def())),
                            sic);
    while ((st = c.next()) == db::status::ok) {
      PrintoutInsurance e;
      e.sic_num = whole(c.value(0));
      e.start = db::to_date(c.value(1));
      e.end = db::to_date(c.value(2));
      e.kind = c.value(3).toInt();
      e.days = c.value(4).toInt();
      e.months = c.value(5).toInt();
      e.years = c.value(6).toInt();
      e.total_days = whole(c.value(7));
      e.kt_flg = c.value(8).toInt();
      e.kha = c.value(9).toInt();
      e.place = c.value(10).toString().left(41);
      e.name = full_name.left(30);
      e.kind_text = names.code_text(7, e.kind).left(30);
      e.tc_num = d.header.identity_number.left(11);
      d.insurance.push_back(std::move(e));
    }
    if (st != db::status::end_of_data) return failed(st);
  }
  {
    db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM, BOR_KOD, BAS_TAR, BIT_TAR, GUN, AY, YIL, TL, YTL, DOLAR, "
                                           "SAN_FLG, KANUN FROM %1 WHERE SIC_NUM = :sic ORDER BY SIC_NUM, BAS_TAR NULLS FIRST")
                                .arg(db.table_ref(schema::Fborc::def())),
                            sic);
    while ((st = c.next()) == db::status::ok) {
      PrintoutDebt e;
      e.sic_num = whole(c.value(0));
      e.kind = c.value(1).toInt();
      e.start = db::to_date(c.value(2));
      e.end = db::to_date(c.value(3));
      e.days = c.value(4).toInt();
      e.months = c.value(5).toInt();
      e.years = c.value(6).toInt();
      e.tl = c.value(7).toDouble();
      e.ytl = c.value(8).toDouble();
      e.dolar = c.value(9).toDouble();
      e.san_flg = c.value(10).toInt();
      e.law = c.value(11).toString().left(15);
      e.kind_text = names.code_text(15, e.kind).left(40);
      e.name = full_name.left(45);
      d.debts.push_back(std::move(e));
    }
    if (st != db::status::end_of_data) return failed(st);
  }
  {
    const db::TableDef& def = schema::Sicoz::def();
    // Reads whole records in the column order of the table definition. That is why the TTAR cell
    // here, and the cells in the certificate's service_rows, are found through column_index
    // instead of fixed numbers.
    db::Cursor c = db.select(def, QStringLiteral("WHERE SIC_NUM = :sic ORDER BY SIC_NUM, BAS_TAR NULLS FIRST"), sic);
    const int ttar = def.column_index(QStringLiteral("TTAR"));
    db::Record r;
    while ((st = c.next(r)) == db::status::ok) {
      PrintoutService e;
      // The mark depends on the person, not on the row: either the whole list has a blank or the
      // whole list has a star.
      e.mark = d.header.active ? QStringLiteral(" ") : QStringLiteral("*");
      // TTAR must be read before the record is moved into e.row, since the move may leave r.values
      // empty. The next call of c.next fills r again.
      std::tie(e.start_style, e.end_style) = date_styles(int(whole(r.values[ttar])));
      e.row = std::move(r);
      d.service.push_back(std::move(e));
    }
    if (st != db::status::end_of_data) return failed(st);
  }
  return d;
}

// ---------------------------------------------------------------- certificate

namespace {

// Both layouts write the same sections; `portrait` picks the columns of each.
class CertificateWriter {
 public:
  // Dereferences in.data, so it must not be null. The input is kept by reference and has to
  // outlive the writer. Column 13 is the last one of the upright sheet and column 18 of the
  // sideways one.
  CertificateWriter(const CertificateInput& in, bool portrait)
      : in_(in), d_(*in.data), p_(portrait), w_(book_.sheet(1)), last_(portrait ? 13 : 18) {}

  // Good for one call per writer, because the finished workbook is moved out at the end. setup has
  // to come first: it lays the base font over the sheet, and later sections change the size for
  // single cells.
  sheet::Workbook write() {
    setup();
    heading();
    person_block();
    education();
    military();
    debts();
    insurance();
    service_headings();
    service_rows();
    closing();
    return std::move(book_);
  }

 private:
  // Only texts that say something take a cell; an empty one stays empty.
  void put(int row, int column, const QString& text) {
    if (!text.isEmpty()) w_.set(row, column, text);
  }
  // Unlike the text form, this one writes zeros too; a column that should stay blank at zero goes
  // through not_zero in service_rows.
  void put(int row, int column, double number) { w_.set(row, column, number); }
  // Covers columns of the current row only, so r_ must be set before the call.
  Range cols(int first, int last) const { return Range(r_, first, r_, last); }
  void left(int row) { w_.border(Range(row, 1), Edge::Left); }
  void right(int row, int column) { w_.border(Range(row, column), Edge::Right); }
  void sides(int row) {
    left(row);
    right(row, last_);
  }
  void bottom(int row, int last) { w_.border(Range(row, 1, row, last), Edge::Bottom); }
  void bold_underlined(const Range& r) {
    w_.bold(r);
    w_.underline(r);
  }

  void setup() {
    sheet::PageSetup& page = w_.page();
    page.orientation = p_ ? sheet::Orientation::Portrait : sheet::Orientation::Landscape;
    w_.show_gridlines(false);
    page.top_margin = 0;
    page.bottom_margin = 0;
    page.left_margin = p_ ? 40 : 0;
    page.right_margin = 0;
    page.center_horizontally = true;
    page.center_vertically = false;
    page.fit_pages_wide = 1;  // the photo and the last column stay on the sheet
    if (p_) {
      page.first_page_number = 0;  // automatic
      page.center_footer = QStringLiteral("Sayfa &P / &N");
    }
    book_.set_caption(QStringLiteral("PERSONEL SİCİL ÖZETİ"));
    // The font area grows with the service list: 40 rows give an area down to row 65 upright and
    // row 105 sideways. The extra rows are for the sections above and below the list.
    const int n = int(d_.service.size());
    const Range font = p_ ? Range(1, 1, n + 25, 20) : Range(1, 1, n + 65, 18);
    w_.font_name(font, QStringLiteral("Tahoma"));
    w_.font_size(font, 7);
    // Widths by column, starting with column 1. The lists have 13 and 18 entries, matching last_,
    // so a new column needs a change in both places.
    static const std::vector<double> portrait = {15, 8, 5, 2, 4, 2.4, 3, 2.5, 3, 6.6, 6.6, 3.3, 25};
    static const std::vector<double> landscape = {12, 10, 4, 16, 4.5, 4.5, 3.5, 2.2, 2.2, 3, 3, 8, 6.7, 3.5, 10, 10, 12, 14};
    const std::vector<double>& widths = p_ ? portrait : landscape;
    for (int c = 1; c <= int(widths.size()); ++c) w_.column_width(Range(1, c), widths[size_t(c - 1)]);
    // Positions and sizes in points from the sheet's top left corner.
    if (!in_.logo.isEmpty())
      w_.insert_picture(Range("A1"), in_.logo, p_ ? sheet::PictureSize{60, 60} : sheet::PictureSize{70, 70},
                        p_ ? QPointF(70, 10) : QPointF(100, 10));
    // An empty photo is skipped. Its place is given in points, not in cells, so the text around it
    // does not move.
    if (!in_.photo.isEmpty())
      w_.insert_picture(Range("A1"), in_.photo, p_ ? sheet::PictureSize{60, 80} : sheet::PictureSize{80, 110},
                        p_ ? QPointF(400, 2) : QPointF(620, 10));
  }

  // Writes the three letterhead lines to rows 2 to 4, leaves row 5 empty and puts the document
  // title with the print date in row 6. The letterhead font size of 8 replaces the 7 from setup.
  void heading() {
    const int merge_to = p_ ? 11 : 15, font_to = p_ ? 13 : 15;
    const char* lines[] = {"T.C.", "VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ", "PERSONEL DAİRE BAŞKANLIĞI"};
    for (int i = 0; i < 3; ++i) {
      // Set before the calls below because cols reads r_.
      r_ = 2 + i;
      w_.merge(cols(5, merge_to));
      w_.h_align(Range(r_, 5), HAlign::Center);
      w_.font_name(cols(1, font_to), QStringLiteral("Tahoma"));
      w_.font_size(cols(1, font_to), 8);
      put(r_, 5, QString::fromUtf8(lines[i]));
    }
    r_ = 6;
    w_.merge(cols(5, merge_to));
    w_.h_align(cols(5, merge_to), HAlign::Center);
    put(r_, 5, QStringLiteral("PERSONEL HİZMET BELGESİ (") + d6_date(in_.today) + QStringLiteral(" )"));
    bottom(r_, p_ ? 13 : 16);
    r_ = 7;
  }

  // Works on the fixed rows 7 to 9 and not on r_, then sets r_ to 10 for the education section.
  // The labels and the values are two tables of the same shape, so a field must be moved in both.
  void person_block() {
    const PrintoutHeader& h = d_.header;
    // The colon is written even for an empty value, so an unknown field still shows a filled cell
    // beside its label.
    auto value = [](const QString& v) { return QStringLiteral(": ") + v; };
    const int value_at = p_ ? 2 : 3, label2 = p_ ? 6 : 5, value2 = p_ ? 9 : 8;
    const QString number = QString::number(d_.sic_num);
    const QString own[3][2] = {{h.tc_num, text::clip_white(h.birthplace)},
                               {text::clip_white(h.cadre_title), dmy(h.birth_date)},
                               {text::clip_white(in_.name), text::clip_white(h.bagkur_number)}};
    const char* labels[3][2] = {{" T.C. KİMLİK NO", "DOĞUM YERİ"}, {" KADRO UNVANI", "DOĞUM TARİHİ"},
                                {" ADI-SOYADI", "BAĞKUR NO"}};
    for (int i = 0; i < 3; ++i) {
      const int row = 7 + i;
      put(row, 1, QString::fromUtf8(labels[i][0]));
      put(row, value_at, value(own[i][0]));
      put(row, label2, QString::fromUtf8(labels[i][1]));
      put(row, value2, value(own[i][1]));
    }
    // Upright, the label and the number share one cell in column 13, lined up by spaces inside the
    // text. Sideways there is room for a label in column 14 and a value in column 16.
    if (p_) {
      put(7, 13, QStringLiteral("KURUM SİCİL NO     : VLM -") + number);
      put(8, 13, QStringLiteral("EMEKLİ SİCİL NO     : ") + h.pension_number);
      put(9, 13, QStringLiteral("SSK NO                    : ") + h.ssk_number);
    } else {
      put(7, 14, QStringLiteral("KURUM SİCİL NO"));
      put(7, 16, QStringLiteral(": VLM -") + number);
      put(8, 14, QStringLiteral("EMEKLİ SİCİL NO"));
      put(8, 16, value(h.pension_number));
      put(9, 14, QStringLiteral("SSK NO"));
      put(9, 16, value(h.ssk_number));
    }
    w_.border(Range("A7:A10"), Edge::Left);
    w_.border(p_ ? Range("M7:M10") : Range("P7:P9"), Edge::Right);
    bottom(9, last_);
    r_ = 10;
  }

  // Sets the pattern of the list sections: r_ stands on the heading, moves down before each record
  // and moves once more after the closing line. With two records the heading is in row 10, the
  // records are in 11 and 12, and the next section starts at 13; with no record it starts at 11.
  void education() {
    w_.bold(cols(1, 15));
    put(r_, 1, QStringLiteral(" EĞİTİM BİLGİLERİ"));
    if (!p_) {
      // Thirteen rows, however many the person has.
      w_.border(Range(r_, 1, r_ + 12, 1), Edge::Left);
      w_.border(Range(r_, 18, r_ + 12, 18), Edge::Right);
    }
    for (const PrintoutEducation& e : d_.education) {
      ++r_;
      // The 130-character limit covers the whole line, so long school names can push out the date
      // and the level at its end.
      const QString line = (text::clip_white(e.school) + QLatin1Char('/') + text::clip_white(e.faculty) + QLatin1Char('/') +
                            text::clip_white(e.department) + QStringLiteral(" - ") + dmy(e.graduation) + QStringLiteral("  ( ") +
                            text::clip_white(e.level) + QStringLiteral(" )"))
                               .left(130);
      put(r_, 1, QStringLiteral(" ") + line);
      if (p_) sides(r_);
    }
    bottom(r_, last_);
    ++r_;
  }

  // Takes one row whether or not there is a military text, since the leading space alone already
  // fills the cell.
  void military() {
    put(r_, 1, QStringLiteral(" ASKERLİK BİLGİSİ"));
    w_.bold(p_ ? cols(1, 1) : cols(1, 2));
    put(r_, p_ ? 2 : 3, QStringLiteral(" ") + d_.header.military);
    if (p_) sides(r_);
    bottom(r_, last_);
    ++r_;
  }

  // When there are no debts, the heading itself says so and no further row is used. The heading
  // cell is merged over columns 1 to 13 in both layouts.
  void debts() {
    sides(r_);
    w_.bold(cols(1, 13));
    w_.merge(cols(1, 13));
    if (d_.debts.empty())
      put(r_, 1,
          p_ ? QStringLiteral(" BORÇLANMA BİLGİLERİ (Personele ait borçlanma kaydı bulunamadı)")
             : QStringLiteral(" BORÇLANMA BİLGİLERİ  (Personele ait borçlanma kaydı bulunamadı)"));
    else
      put(r_, 1, QStringLiteral(" BORÇLANMA BİLGİLERİ  "));
    for (const PrintoutDebt& e : d_.debts) {
      ++r_;
      put(r_, 1, (p_ ? QStringLiteral("  ") : QStringLiteral(" ")) + text::clip_white(e.kind_text) + QStringLiteral("   ( ") +
                     dmy(e.start) + QStringLiteral(" - ") + dmy(e.end) + QStringLiteral(" )"));
      w_.h_align(Range(r_, 3), HAlign::Left);
      sides(r_);
    }
    bottom(r_, last_);
    ++r_;
  }

  // The layouts differ when the list is empty. Upright, the title and the column headings are
  // written in any case and take two rows. Sideways, a single row says that no record was found,
  // and the column headings appear only when there are records.
  void insurance() {
    const bool none = d_.insurance.empty();
    if (p_) {
      sides(r_);
      w_.bold(cols(1, 13));
      w_.merge(cols(1, 13));
      w_.h_align(Range(r_, 1), HAlign::Center);
      put(r_, 1, QStringLiteral("SSK, BAĞKUR VE DİĞER HİZMETLER"));
      ++r_;
      sides(r_);
      bold_underlined(cols(1, 13));
      put(r_, 1, QStringLiteral("  KURUM"));
      put(r_, 3, QStringLiteral("BAŞLAMA"));
      put(r_, 5, QStringLiteral("BİTİŞ"));
      put(r_, 10, QStringLiteral("GÜN-AY-YIL"));
      put(r_, 13, QStringLiteral("SÜRE"));
    } else {
      w_.bold(cols(1, 18));
      w_.merge(cols(1, 18));
      put(r_, 1,
          none ? QStringLiteral(" SSK, BAĞKUR VE DİĞER HİZMETLER  (Personele ait kayıt bulunamadı)")
               : QStringLiteral(" SSK, BAĞKUR VE DİĞER HİZMETLER  "));
      if (!none) {
        ++r_;
        bold_underlined(cols(1, 18));
        put(r_, 1, QStringLiteral(" KURUM"));
        put(r_, 4, QStringLiteral("BAŞLANGIÇ"));
        put(r_, 5, QStringLiteral("BİTİŞ"));
        put(r_, 7, QStringLiteral("GÜN-AY-YIL"));
        put(r_, 11, QStringLiteral("SÜRE"));
      }
    }
    for (const PrintoutInsurance& e : d_.insurance) {
      ++r_;
      // A total of zero days becomes an empty text, so the cell stays blank instead of showing "0
      // gün"; 365 gives "365 gün".
      const QString total = e.total_days != 0 ? QString::number(e.total_days) + QStringLiteral(" gün") : QString();
      if (p_) {
        put(r_, 1, QStringLiteral("  ") + e.kind_text);
        w_.merge(cols(3, 4));
        w_.h_align(cols(3, 4), HAlign::Left);
        put(r_, 3, dmy(e.start));
        w_.merge(cols(5, 6));
        w_.h_align(cols(5, 6), HAlign::Left);
        put(r_, 5, dmy(e.end));
        put(r_, 10, printout_duration(e.days, e.months, e.years));
        put(r_, 13, total);
        w_.h_align(Range(r_, 7), HAlign::Left);
        sides(r_);
      } else {
        put(r_, 1, QStringLiteral(" ") + e.kind_text);
        w_.h_align(Range(r_, 4), HAlign::Left);
        put(r_, 4, dmy(e.start));
        w_.merge(cols(5, 6));
        w_.h_align(cols(5, 6), HAlign::Left);
        put(r_, 5, dmy(e.end));
        w_.h_align(Range(r_, 7), HAlign::Left);
        put(r_, 7, printout_duration(e.days, e.months, e.years));
        put(r_, 11, total);
      }
    }
    bottom(r_, last_);
    ++r_;
  }

  // Column headings fill two rows, upper and lower words of the same title, and r_ ends on the
  // first service row. The column numbers must agree with those in service_rows.
  void service_headings() {
    using Texts = std::vector<std::pair<int, const char*>>;
    auto texts = [this](const Texts& t) {
      for (const auto& [c, s] : t) put(r_, c, QString::fromUtf8(s));
    };
    if (p_) {
      bold_underlined(cols(1, 13));
      texts({{1, " ÇALIŞTIĞI"}, {3, "PUAN"}, {6, "EME"}, {8, "KHA"}, {10, "BAŞLA."}, {11, "BİTİŞ"}});
      // Each merged heading spans two data columns: the degree pair in 6 or 8 and the indicator
      // number to its right in 7 or 9.
      for (int c : {6, 8}) {
        w_.merge(cols(c, c + 1));
        w_.h_align(cols(c, c + 1), HAlign::Center);
      }
      w_.h_align(cols(10, 11), HAlign::Center);
      sides(r_);
      ++r_;
      bold_underlined(cols(1, 13));
      texts({{1, " YERLER"}, {2, "UNVANI"}, {3, "MAAŞ"}, {4, "KD"}, {5, "GA"}, {6, "D/K-GÖS."}, {8, "D/K-GÖS."},
             {10, "TARİHİ"}, {11, "TARİHİ"}, {13, "NEDENİ"}});
      sides(r_);
      bottom(r_, 13);
      ++r_;
    } else {
      // The side lines cover three rows: the two headings and the row that follows them.
      w_.border(Range(r_, 1, r_ + 2, 1), Edge::Left);
      w_.border(Range(r_, 18, r_ + 2, 18), Edge::Right);
      bold_underlined(cols(1, 18));
      texts({{1, "ÇALIŞTIĞI"}, {5, "PUAN"}, {6, "EK.GÖS."}, {12, "BAŞLAMA"}, {13, "BİTİŞ"}});
      ++r_;
      bold_underlined(cols(1, 18));
      texts({{1, "YERLER"}, {4, "UNVANI"}, {5, "MAAŞ"}, {6, "----"}, {8, "KD"}, {9, "EM"}, {10, "GA"}, {11, "KHA"},
             {12, "TARİHİ"}, {13, "TARİHİ"}, {15, "NEDENİ"}});
      bottom(r_, 18);
      ++r_;
    }
  }

  // Writes one sheet row per service record, with the same record fields placed in different
  // columns by layout. Column positions are looked up once, before the loop, since they are the
  // same for every record.
  void service_rows() {
    const db::TableDef& t = schema::Sicoz::def();
    auto at = [&t](const char* c) { return t.column_index(QString::fromLatin1(c)); };
    const int onc_yer = at("ONC_YER"), unv_kod = at("UNV_KOD"), unv_adi = at("UNV_ADI"), sin_adi = at("SIN_ADI"),
              pua_maa = at("PUA_MAA"), kad_der = at("KAD_DER"), eme_gos = at("EME_GOS"), kha_gos = at("KHA_GOS"),
              bas = at("BAS_TAR"), bit = at("BIT_TAR"), ttar = at("TTAR"), xseb_kod = at("XSEB_KOD"),
              xsebep = at("XSEBEP"), gor_der = at("GOR_DER"), gor_kad = at("GOR_KAD"), eme_der = at("EME_DER"),
              eme_kad = at("EME_KAD"), kaz_der = at("KAZ_DER"), kaz_kad = at("KAZ_KAD");
    for (const PrintoutService& s : d_.service) {
      const QVariantList& v = s.row.values;
      auto text = [&v](int i) { return v[i].toString(); };
      auto num = [&v](int i) { return v[i].toDouble(); };
      // Degree and step appear only together: 3 and 2 give "3/2", while 3 and 0 give an empty text
      // and so a blank cell.
      auto pair = [&](int degree, int step) {
        const qint64 x = whole(v[degree]), y = whole(v[step]);
        return x != 0 && y != 0 ? QStringLiteral("%1/%2").arg(x).arg(y) : QString();
      };
      auto not_zero = [&](int column, int i) {
        if (const double n = num(i); n != 0) put(r_, column, n);
      };
      // A row shows at most one of its dates. TTAR 1 prints the start date, 2 prints the end date,
      // and any other value leaves both columns blank.
      const int reason_kind = int(whole(v[ttar]));
      const QString start = reason_kind == 1 ? dmy(v[bas].toDate()) : QString();
      const QString end = reason_kind == 2 ? dmy(v[bit].toDate()) : QString();
      if (p_) {
        // The @ format marks a cell as text; a spreadsheet could otherwise take a pair such as 3/2
        // for a date.
        for (int c : {5, 6, 8}) w_.number_format(Range(r_, c), QStringLiteral("@"));
        put(r_, 1, QStringLiteral(" ") + text(onc_yer));
        w_.wrap(Range(r_, 1));
        w_.font_size(Range(r_, 1), 6);
        put(r_, 2, QStringLiteral(" ") + text(unv_adi));
        w_.wrap(Range(r_, 2));
        // A value of one character, such as a lone 0, is left out here; the sideways layout prints
        // the field as it is.
        if (text::clip_white(text(pua_maa)).size() > 1) put(r_, 3, QStringLiteral(" ") + text(pua_maa));
        not_zero(4, kad_der);
        put(r_, 5, pair(gor_der, gor_kad));
        put(r_, 6, pair(eme_der, eme_kad));
        not_zero(7, eme_gos);
        put(r_, 8, pair(kaz_der, kaz_kad));
        not_zero(9, kha_gos);
        put(r_, 10, start);
        put(r_, 11, end);
        // Goes through the number form of put, so a code of 0 is printed as 0.
        put(r_, 12, num(xseb_kod));
        put(r_, 13, text(xsebep));
        w_.wrap(Range(r_, 13));
        w_.font_size(Range(r_, 13), 6);
        // Columns 7 and 9 get no left line because they belong to the pair columns before them
        // under one heading. The reason text in 13 likewise stands undivided beside its code in
        // 12.
        for (int c : {1, 2, 3, 4, 5, 6, 8, 10, 11, 12}) w_.border(Range(r_, c), Edge::Left);
      } else {
        put(r_, 1, QStringLiteral(" ") + text(onc_yer));
        w_.font_size(Range(r_, 1), 6);
        put(r_, 3, num(unv_kod));
        put(r_, 4, QStringLiteral("(") + text::clip_white(text(sin_adi)) + QStringLiteral(") ") + text::clip_white(text(unv_adi)));
        w_.wrap(Range(r_, 4));
        put(r_, 5, text(pua_maa));
        not_zero(6, kha_gos);
        not_zero(7, eme_gos);
        not_zero(8, kad_der);
        w_.number_format(cols(6, 11), QStringLiteral("@"));
        put(r_, 9, pair(eme_der, eme_kad));
        put(r_, 10, pair(gor_der, gor_kad));
        put(r_, 11, pair(kaz_der, kaz_kad));
        put(r_, 12, start);
        put(r_, 13, end);
        put(r_, 14, num(xseb_kod));
        // The reason text gets the last four columns as one cell, up to the right edge of the
        // sheet.
        w_.merge(cols(15, 18));
        put(r_, 15, text(xsebep));
        w_.font_size(Range(r_, 15), 6);
        for (int c : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14}) w_.border(Range(r_, c), Edge::Left);
      }
      bottom(r_, last_);
      right(r_, last_);
      ++r_;
      // r_ has already moved on, so after the last record the selection rests on the row of the
      // closing sentence.
      w_.select(Range(r_, 1));
    }
  }

  void closing() {
    // r_ - 1 is the last service row, or the lower heading row when the person has no service
    // records.
    bottom(r_ - 1, last_);
    put(r_, 1, QStringLiteral("İşbu hizmet cetveli ") + d6_date(in_.today) +
                   QStringLiteral(" tarihindeki durumu göstermektedir."));
    // Leaves one empty row between the closing sentence and the signatures.
    r_ += 2;
    w_.h_align(Range(r_, 1, r_ + 3, last_), HAlign::Center);
    // Three signature blocks side by side, each with the name in one row and the title below it. A
    // blank name or title leaves its cell empty without shifting the others.
    const int at[3] = {2, p_ ? 8 : 7, 13};
    for (int i = 0; i < 3; ++i) {
      put(r_, at[i], text::clip_white(in_.names[size_t(i)]));
      put(r_ + 1, at[i], text::clip_white(in_.titles[size_t(i)]));
    }
  }

  const CertificateInput& in_;
  const PrintoutData& d_;
  const bool p_;
  // Must stay declared before w_: members are built in this order, and w_ refers to a sheet inside
  // this workbook.
  sheet::Workbook book_;
  sheet::Worksheet& w_;
  const int last_;  // the sheet's last column: M or R
  // The current row, shared by the sections; between sections it is the first row not yet used.
  int r_ = 2;
};

}  // namespace

// The writer lives only for this one expression, so its reference to the input does not outlast
// the call.
sheet::Workbook write_certificate_vertical(const CertificateInput& in) { return CertificateWriter(in, true).write(); }

sheet::Workbook write_certificate_horizontal(const CertificateInput& in) {
  return CertificateWriter(in, false).write();
}

}  // namespace service
