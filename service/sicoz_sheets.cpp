/*
 * Builds two spreadsheets in memory from records that the caller has already read: a list of many
 * persons' service rows and a one-person service document. The list is driven by a declaration
 * that names the table and the columns that differ, so one routine serves both tables; the
 * document reads the sicoz table only. Both look up column positions by name once, then read each
 * record by position through the same small helpers. The workbook routines query no database: the
 * document's person data is loaded first by a separate call and handed in. Rows are written in the
 * order given.
 */
#include "service/sicoz_sheets.h"

#include "platform/text/text_utils.h"
#include "schema/catalogue.h"
#include "service/stored_text.h"

namespace service {

namespace {

using sheet::Edge;
using sheet::Range;

// A column's position, found once per sheet: the lists run to thousands of rows.
int at(const db::TableDef& t, const char* column) { return t.column_index(QString::fromLatin1(column)); }

// A negative index, or one past the record's values, gives a shared invalid QVariant, which reads
// as empty text, 0 or an invalid date. The result refers into the record and must not outlive it.
const QVariant& value_at(const db::Record& r, int index) {
  static const QVariant none;
  return index >= 0 && index < r.values.size() ? r.values[index] : none;
}

// Null and non-numeric values convert to 0, so a caller that skips 0 also skips cells that were
// never filled.
double number_at(const db::Record& r, int index) { return value_at(r, index).toDouble(); }

}  // namespace

// Built on the first call and kept for the life of the program, so the reference may be held. The
// column names are left alone because the struct's defaults already fit this table.
const ServiceListSheet& sicoz_list_sheet() {
  static const ServiceListSheet s = [] {
    ServiceListSheet d;
    d.table = &schema::Sicoz::def();
    d.heading = QStringLiteral("SİCİL ÖZETİ LİSTESİ");
    d.file_name = QStringLiteral("sicil_ozeti_listesi");
    return d;
  }();
  return s;
}

// This table has its own names for sheet columns C, G, H and M, so all four defaults are replaced.
// No name is written in column O here.
const ServiceListSheet& fonc_list_sheet() {
  static const ServiceListSheet s = [] {
    ServiceListSheet d;
    d.table = &schema::Fonc::def();
    d.heading = QStringLiteral("PERSONEL SİCİL ÖZETİ");
    d.file_name = QStringLiteral("eski_sicil_ozeti_listesi");
    d.title = "GOREV";
    d.retirement_degree = "ONC_DER";
    d.retirement_step = "ONC_KAD";
    d.reason = "SEBEP";
    d.name_column = false;
    d.aligned = true;
    return d;
  }();
  return s;
}

// Rows 1 to 3 hold the titles and headings, and the records start at row 4. Each entry's record
// pointer is dereferenced without a check, so it must not be null.
sheet::Workbook service_list_workbook(const ServiceListSheet& decl, const std::vector<ServiceSheetRow>& rows,
                                      const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& w = book.sheet(1);
  const int n = int(rows.size());
  // Three heading rows plus the records: 10 records end at row 13. With no records the range still
  // covers the headings.
  const Range all(1, 1, n + 3, 14);
  w.font_name(all, QStringLiteral("Tahoma"));
  w.font_size(all, 7);
  w.page().orientation = sheet::Orientation::Landscape;
  book.set_caption(decl.heading);
  w.show_gridlines(false);
  w.page().set_margins(0);
  w.page().center_horizontally = true;
  w.page().center_vertically = false;
  const double widths[] = {1, 4, 20, 2, 2, 2, 2, 2, 2, 2, 7, 7, 20, 20};
  for (int c = 1; c <= 14; ++c) w.column_width(Range(1, c), widths[c - 1]);
  w.border(Range("A2:N2"), Edge::Bottom);
  w.border(Range("A3:N3"), Edge::Bottom);
  w.merge(Range("A1:M1"));
  w.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  w.merge(Range("A2:M2"));
  w.set(2, 1, decl.heading);
  w.set(2, 14, dmy(today));
  if (decl.aligned) {
    w.h_align(Range("N2"), sheet::HAlign::Right);
    w.h_align(Range("A1"), sheet::HAlign::Center);
    w.h_align(Range("A2"), sheet::HAlign::Center);
    // Starts at heading row 3, so the headings of D to L are aligned with their figures, and the
    // range stays valid with no records.
    w.h_align(Range(3, 4, n + 3, 12), sheet::HAlign::Right);
  }
  // The empty first entry stands for column A, so that column c takes entry c - 1.
  const char* headings[] = {"",   "SİCİL", "GÖREVİ", "KD",      "KH",      "KK",    "ED",
                            "EK", "GD",    "GK",     "BAS-TAR", "BİT-TAR", "SEBEP", "YER"};
  for (int c = 2; c <= 14; ++c) w.set(3, c, QString::fromUtf8(headings[c - 1]));

  const db::TableDef& t = *decl.table;
  const int sic = at(t, "SIC_NUM"), title = at(t, decl.title), reason = at(t, decl.reason), place = at(t, "ONC_YER");
  const int start = at(t, "BAS_TAR"), end = at(t, "BIT_TAR");
  // D to J: degrees and steps, each written alone and left empty when 0.
  const int numbers[] = {at(t, "KAD_DER"), at(t, "KAZ_DER"), at(t, "KAZ_KAD"), at(t, decl.retirement_degree),
                         at(t, decl.retirement_step), at(t, "GOR_DER"), at(t, "GOR_KAD")};
  // Advanced before each record is written, so the first one lands on row 4.
  int row = 3;
  for (const ServiceSheetRow& lr : rows) {
    ++row;
    const db::Record& r = *lr.row;
    if (!lr.mark.isEmpty()) w.set(row, 1, lr.mark);
    w.set(row, 2, qint64(number_at(r, sic)));
    w.set(row, 3, value_at(r, title).toString());
    // The array order fixes the column: entry 0 goes to D and entry 6 to J. It must stay in step
    // with the headings KD to GK.
    for (int i = 0; i < 7; ++i)
      if (const double v = number_at(r, numbers[i]); v != 0) w.set(row, 4 + i, v);
    if (const QString s = dmy(value_at(r, start).toDate()); !s.isEmpty()) w.set(row, 11, s);
    if (const QString s = dmy(value_at(r, end).toDate()); !s.isEmpty()) w.set(row, 12, s);
    w.set(row, 13, value_at(r, reason).toString());
    w.set(row, 14, value_at(r, place).toString());
    if (decl.name_column) w.set(row, 15, lr.name);
  }
  return book;
}

ServiceDocumentData load_service_document_data(db::Database& db, const frame::LoginState& state, qint64 sic_num) {
  return summary_header(db, state, sic_num);
}

QString service_document_file_name(qint64 sic_num) { return QStringLiteral("hizmet_belgesi-%1").arg(sic_num); }

// Rows 1 to 9 are the letterhead, 10 to 16 the person, 17 and 18 the table headings, and the
// service rows follow from 19. The record pointers must not be null.
sheet::Workbook service_document_workbook(qint64 sic_num, const ServiceDocumentData& h,
                                          const std::vector<const db::Record*>& rows, const QDate& today,
                                          const QString& logo, const QString& photo) {
  sheet::Workbook book;
  sheet::Worksheet& w = book.sheet(1);
  const db::TableDef& t = schema::Sicoz::def();
  // Only the person's own rows go under the person's identity, whatever search filled the list.
  const int sic = at(t, "SIC_NUM");
  std::vector<const db::Record*> own;
  for (const db::Record* r : rows)
    if (qint64(number_at(*r, sic)) == sic_num) own.push_back(r);
  // Counted after the filter, so other persons' rows do not lengthen the formatted range.
  const int n = int(own.size());
  w.page().orientation = sheet::Orientation::Landscape;
  w.show_gridlines(false);
  w.page().set_margins(0);
  w.page().center_horizontally = true;
  w.page().fit_pages_wide = 1;  // the photo column stays on the sheet
  book.set_caption(QStringLiteral("PERSONEL SİCİL ÖZETİ"));
  const Range all(1, 1, n + 25, 18);
  w.font_name(all, QStringLiteral("Tahoma"));
  w.font_size(all, 7);
  const double widths[] = {13, 13, 4, 16, 4.5, 4.5, 3.5, 2.2, 2.2, 3, 3, 6.7, 6.7, 3.5, 10, 10, 10, 18};
  for (int c = 1; c <= 18; ++c) w.column_width(Range(1, c), widths[c - 1]);
  if (!logo.isEmpty()) w.insert_picture(Range("B2"), logo, {0, 100});
  if (!photo.isEmpty()) w.insert_picture(Range("R2"), photo, {0, 100});

  w.set(5, 8, QStringLiteral("T.C."));
  w.bold(Range("H6"));
  w.set(6, 8, QStringLiteral("VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ"));
  w.set(7, 8, QStringLiteral("PERSONEL DAİRE BAŞKANLIĞI"));
  w.set(9, 8, QStringLiteral("PERSONEL HİZMET BELGESİ"));
  w.set(9, 18, dmy(today));
  w.border(Range("A9:R9"), Edge::Bottom);
  // The side lines are fixed down to row 22, whatever the number of records. Longer tables
  // continue the frame because each record row draws its own left and right edge.
  w.border(Range("A10:A22"), Edge::Left);
  w.border(Range("R10:R22"), Edge::Right);
  w.border(Range("A20:R20"), Edge::Bottom);
  w.border(Range("A22:R22"), Edge::Bottom);

  auto value = [](const QString& v) { return QStringLiteral(": ") + v; };
  w.set(10, 1, QStringLiteral("T.C. KİMLİK NO"));
  w.set(10, 3, value(h.tc_num));
  w.set(10, 5, QStringLiteral("DOĞUM YERİ"));
  w.set(10, 7, value(h.birthplace));
  w.set(10, 9, QStringLiteral("KURUM SİCİL NO"));
  w.set(10, 13, QStringLiteral(": VLM -") + QString::number(sic_num));
  w.set(11, 1, QStringLiteral("KADRO UNVANI"));
  w.set(11, 3, value(h.title_name));
  w.set(11, 5, QStringLiteral("DOĞUM TARİHİ"));
  w.set(11, 7, value(dmy(h.birth_date)));
  w.set(11, 9, QStringLiteral("EMEKLİ SİCİL NO"));
  w.set(11, 13, value(h.pension_number));
  w.set(12, 1, QStringLiteral("ADI-SOYADI"));
  w.set(12, 3, value(h.name));
  w.set(12, 5, QStringLiteral("BAĞKUR NO"));
  w.set(12, 7, value(h.bagkur_number));
  w.set(12, 9, QStringLiteral("SSK NO"));
  w.set(12, 13, value(h.ssk_number));
  w.border(Range("A12:R12"), Edge::Bottom);

  // An education not taken gives empty text. Otherwise the parts are joined as
  // school/faculty/department - text, and the slashes stay even where a part is empty.
  auto education = [](const EducationHalf& e) {
    if (!e.taken) return QString();
    return text::clip_white(e.school) + QLatin1Char('/') + text::clip_white(e.faculty) + QLatin1Char('/') + text::clip_white(e.department) + QStringLiteral(" - ") +
           e.text;
  };
  w.bold(Range("A13:O13"));
  w.set(13, 1, QStringLiteral(" EĞİTİM BİLGİLERİ"));
  w.set(14, 1, QStringLiteral(" ") + education(h.entry));
  w.set(15, 1, QStringLiteral(" ") + education(h.later));
  w.border(Range("A15:R15"), Edge::Bottom);
  w.bold(Range("A16:B16"));
  w.set(16, 1, QStringLiteral(" ASKERLİK BİLGİSİ"));
  w.set(16, 3, QStringLiteral(" ") + h.military);
  w.border(Range("A16:R16"), Edge::Bottom);

  // The headings are stacked over two rows as column and text pairs: column 12 reads BAŞLAMA above
  // TARİHİ.
  const std::pair<int, const char*> first[] = {{1, "ÇALIŞTIĞI"}, {5, "PUAN"}, {6, "GÖSTERGE"}, {12, "BAŞLAMA"},
                                               {13, "BİTİŞ"}};
  const std::pair<int, const char*> second[] = {{1, "YERLER"}, {4, "UNVANI"}, {5, "MAAŞ"},    {6, "ÜSTÜ"},
                                                {8, "KD"},     {9, "EM"},     {10, "GA"},     {11, "KHA"},
                                                {12, "TARİHİ"}, {13, "TARİHİ"}, {15, "NEDENİ"}};
  for (const auto& [c, text] : first) w.set(17, c, QString::fromUtf8(text));
  for (const auto& [c, text] : second) w.set(18, c, QString::fromUtf8(text));
  w.border(Range("A18:O18"), Edge::Bottom);

  // These positions belong to the sicoz definition, so the records must carry their values in that
  // table's column order.
  const int onc_yer = at(t, "ONC_YER"), unv_kod = at(t, "UNV_KOD"), unv_adi = at(t, "UNV_ADI"),
            pua_maa = at(t, "PUA_MAA"), kha_gos = at(t, "KHA_GOS"), eme_gos = at(t, "EME_GOS"),
            kad_der = at(t, "KAD_DER"), bas = at(t, "BAS_TAR"), bit = at(t, "BIT_TAR"), seb_kod = at(t, "SEB_KOD"),
            xsebep = at(t, "XSEBEP");
  // The order gives columns 9, 10 and 11, under the headings EM, GA and KHA.
  const std::pair<int, int> pairs[] = {{at(t, "EME_DER"), at(t, "EME_KAD")},
                                       {at(t, "GOR_DER"), at(t, "GOR_KAD")},
                                       {at(t, "KAZ_DER"), at(t, "KAZ_KAD")}};
  int row = 18;
  for (const db::Record* p : own) {
    ++row;
    const db::Record& r = *p;
    w.merge(Range(row, 15, row, 18));
    w.set(row, 1, value_at(r, onc_yer).toString());
    w.set(row, 3, qint64(number_at(r, unv_kod)));
    w.set(row, 4, text::clip_white(value_at(r, unv_adi).toString()));
    w.set(row, 5, text::clip_white(value_at(r, pua_maa).toString()));
    int c = 6;
    // The column advances even when a value is 0 and left out, so the next value stays under its
    // own heading.
    for (int index : {kha_gos, eme_gos, kad_der}) {
      if (const double v = number_at(r, index); v != 0) w.set(row, c, v);
      ++c;
    }
    // "@" is the spreadsheet text format. It is set before the pairs below are written, since an
    // entry such as 3/2 could otherwise be taken for a date.
    w.number_format(Range(row, 6, row, 11), QStringLiteral("@"));
    c = 9;
    for (const auto& [degree, step] : pairs) {
      const qint64 x = qint64(number_at(r, degree)), y = qint64(number_at(r, step));
      // Both halves must be given: 3 and 2 write "3/2", while 3 and 0 leave the cell empty.
      if (x != 0 && y != 0) w.set(row, c, QStringLiteral("%1/%2").arg(x).arg(y));
      ++c;
    }
    if (const QString s = dmy(value_at(r, bas).toDate()); !s.isEmpty()) w.set(row, 12, s);
    if (const QString s = dmy(value_at(r, bit).toDate()); !s.isEmpty()) w.set(row, 13, s);
    // Unlike the figures above, the reason code is written even when it is 0.
    w.set(row, 14, qint64(number_at(r, seb_kod)));
    w.set(row, 15, text::clip_white(value_at(r, xsebep).toString()));
    for (int col : {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 14}) w.border(Range(row, col), Edge::Left);
    w.border(Range(row, 1, row, 18), Edge::Bottom);
    w.border(Range(row, 18), Edge::Right);
  }
  // With no records the row is still 18, so this closes the table right under the headings.
  w.border(Range(row, 1, row, 18), Edge::Bottom);
  return book;
}

}  // namespace service
