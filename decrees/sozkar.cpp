// The contract-staff decrees: reading, numbering, the fill from the person's
// records and the decree sheet.
#include "decrees/sozkar.h"

#include "platform/text/text_utils.h"
#include "decrees/decree_register.h"
#include "decrees/decree_rules.h"
#include "decrees/decree_text.h"
#include "frame/periods.h"
#include "frame/service_totals.h"
#include "platform/text/pictures.h"

namespace decrees {

// Reads the contract decrees joined with their persons, ordered by person and then by decree
// number. With one_person the WHERE part is put in front of the ORDER BY and the number is bound
// as :sic; without it sic_num is ignored and all rows are read.
std::vector<person::PersonRow> load_contract_decrees(db::Database& db, qint64 sic_num, bool one_person, int* code) {
  db::Binds binds;
  QString tail = QStringLiteral("ORDER BY r.SIC_NUM, r.KNUM");
  if (one_person) {
    tail = QStringLiteral("WHERE r.SIC_NUM = :sic ") + tail;
    binds.emplace_back(QStringLiteral(":sic"), sic_num);
  }
  return person::rows_with_persons(db, schema::Fsokar::def(), tail, binds, code);
}

// Uses the numbering of the ordinary decrees, but over the Fsokar table, so the two registers
// count independently.
qint64 next_contract_decree_number(db::Database& db, qint64 sic_num, int* code) {
  return next_decree_number(db, sic_num, code, schema::Fsokar::def());
}

// Sets only the starting values that do not depend on the person's records;
// fill_contract_decree_from_person adds those. SUR_ATA has to be set before ATA1, which quotes it.
void contract_decree_presets(frame::Lookups& lookups, schema::Fsokar& r, qint64 sic_num, const QDate& today) {
  r.SIC_NUM = sic_num;
  r.B4_TAR2 = contract_transfer_date;
  r.B4_SUR = contract_service_preset;
  r.KAY_TAR = today;
  r.YIL = today.year();
  // Cut here already, so the proposal in ATA1 is built from the same shortened text that the
  // SUR_ATA field shows.
  r.SUR_ATA = lookups.code_text(1, 49, 44).left(75);
  r.KIM_AC = QStringLiteral("632 SKHK.");
  r.AC1 = QStringLiteral("Geçerlilik Tarihi");
  r.AC2 = QStringLiteral("Söz.Pers.İşe Baş.Tarihi");
  r.ATA1 = QLatin1Char(' ') + text::clip_white(r.SUR_ATA) + QStringLiteral(" atanmasını olurlarınıza ");
  r.ATA2 = QStringLiteral("arz ve teklif ederim.");
  const frame::CodeTexts notes = lookups.load_code_texts(1, 97, 1);
  const bool has_notes = std::any_of(notes.mana.begin(), notes.mana.end(), [](const QString& s) { return !s.isEmpty(); });
  // The lead line appears only when the code list has some note text, so a decree without notes
  // does not open with a heading over nothing. The notes themselves follow in NOT2 to NOT5.
  r.NOT1 = has_notes ? contract_notes_lead : QString();
  r.NOT2 = notes.mana[0];
  r.NOT3 = notes.mana[1];
  r.NOT4 = notes.mana[2];
  r.NOT5 = notes.mana[3];
  const frame::CodeTexts laws = lookups.load_code_texts(1, 33, 58);
  const bool has_laws = std::any_of(laws.mana.begin(), laws.mana.end(), [](const QString& s) { return !s.isEmpty(); });
  r.KAN_MAD1 = has_laws ? laws.mana[0] : QStringLiteral("??");
  r.KAN_MAD2 = has_laws ? laws.mana[1] : QStringLiteral("??");
  r.KAN_MAD3 = has_laws ? laws.mana[2] : QStringLiteral("??");
  // Comes last so that it also covers the texts composed above, such as ATA1.
  cut_to_columns(r);
}

// Ends the line with the note that belongs to the main unit. A line ending in either note loses it
// first, so going from the revolving fund unit to another one turns "X" + revolving_fund_note into
// "X" + own_revenue_note instead of stacking both.
QString with_duty_place_note(const QString& line, qint64 main_unit) {
  QString bare = text::clip_white(line);
  for (const QString& note : {revolving_fund_note, own_revenue_note})
    if (bare.endsWith(note)) {
      // Clipped again, because removing the note can leave blanks at the new end.
      bare = text::clip_white(bare.chopped(note.size()));
      // At most one note is taken off.
      break;
    }
  const QString& note = main_unit == revolving_fund_unit ? revolving_fund_note : own_revenue_note;
  return (bare + note).left(75);  // the column's width
}

// The computed totals, which take the excluded codes into account, only decide whether there is a
// length to show. The text itself is worked out from the two dates, so a record whose totals are
// all zero gives an empty string even when its dates are filled.
QString military_length_text(const schema::Fask& military, const QString& excluded_codes) {
  frame::ServiceTotals t;
  frame::military_service_duration(t, frame::MilitaryRecord{int(military.ASK_KOD), military.BAS_TAR, military.BIT_TAR},
                                   excluded_codes);
  if (t.ASK_YIL == 0 && t.ASK_AY == 0 && t.ASK_GUN == 0) return {};
  return frame::duration_text(military.BAS_TAR, military.BIT_TAR);
}

// Fills the decree in three steps from the military, identity and cadre records, all looked up by
// r.SIC_NUM, which must be set beforehand. Nothing is returned: a missing military or cadre record
// is reported through show, a missing identity row silently. Only a missing cadre record ends the
// fill early, and by then the first two steps have already been done.
void fill_contract_decree_from_person(db::Database& db, frame::Lookups& lookups, schema::Fsokar& r, const QDate& today,
                                      const std::function<void(const QString&)>& show) {
  schema::Fask military;
  military.SIC_NUM = r.SIC_NUM;
  if (db.get(military) != db::status::ok) {
    show(QStringLiteral("Askerlik kaydı bulunamadı.."));
  } else {
    r.ASK_TAR1 = military.BAS_TAR;
    r.ASK_TAR2 = military.BIT_TAR;
    // A length needs both ends of the service; with one date missing only the dates are taken
    // over.
    if (military.BAS_TAR.isValid() && military.BIT_TAR.isValid())
      r.ASK_SUR = military_length_text(military, frame::excluded_military_codes(db));
  }

  // Without an identity row the identity fields are emptied: nothing of an earlier person stays.
  schema::Pnk person;
  person.SIC_NUM = r.SIC_NUM;
  const bool has_person = db.get(person) == db::status::ok;
  // A fresh record replaces the one used for the search, so the plain assignments below empty the
  // fields without a check of their own. DOG_YY needs its own check because its separator would
  // remain.
  if (!has_person) person = schema::Pnk{};
  r.DOG_YY = has_person ? text::short_day_month_year(person.DOG_TAR) + QStringLiteral(" - ") + person.DOG_YER : QString();
  r.KAR_TAR = today;
  r.TC_NUM = person.TC_NUM;
  r.AD = person.PER_ADI;
  r.SOY_AD = person.SOY_ADI;

  schema::Fpkad c;
  c.SIC_NUM = r.SIC_NUM;
  if (db.get(c) != db::status::ok) {
    show(QStringLiteral("Bu kişi kayıtlı değildir..."));
    // The cadre fields are emptied, so no other person's state reaches this decree.
    r.EKAD = r.YKAD = r.EGOR1 = r.YGOR1 = r.EGOR2 = r.YGOR2 = QString();
    r.KHAGOS_E = r.EMEGOS_E = r.KHAGOS_Y = r.EMEGOS_Y = QString();
    r.EKD = r.EGA = r.EKH = r.EEM = r.YKD = r.YGA = r.YKH = r.YEM = QString();
    r.EGA_TAR = r.EKH_TAR = r.EEM_TAR = r.B4_TAR1 = r.YGA_TAR = r.YKH_TAR = r.YEM_TAR = QDate();
    r.GOR_ANA = r.GOR_ALT = 0;
    // Only the lead, since the date that normally follows it comes from the cadre record.
    r.NOT1 = contract_notes_lead;
    cut_to_columns(r);
    return;
  }
  r.EKAD = text::clip_white(lookups.title_name(int(c.KAD_UNV)));
  // Title codes above 200 also show their class: 200 gives just the name, 201 gives the name
  // followed by the class code in brackets.
  if (c.KAD_UNV > 200) r.EKAD += QStringLiteral(" (") + text::clip_white(lookups.title_class_code(int(c.KAD_UNV))) + " )";
  // The contract person keeps the same cadre title and main unit, so the new state starts as a
  // copy of the old one.
  r.YKAD = r.EKAD;
  r.GOR_ANA = c.GOR_ANA;
  r.GOR_ALT = c.GOR_ALT;
  // The names on the decree come from the cadre unit (KAD_ANA, KAD_ALT, KAD_ABD), while GOR_ANA
  // and GOR_ALT above hold the duty unit. The two can differ, so they must not be swapped.
  const frame::UnitNames unit = lookups.unit_name_path(int(c.KAD_ANA), int(c.KAD_ALT), int(c.KAD_ABD));
  r.EGOR1 = QStringLiteral("Velmora Üniversitesi ") + text::clip_white(unit.main);
  r.YGOR1 = r.EGOR1;
  r.EGOR2 = text::clip_white(unit.sub) + u' ' + text::clip_white(unit.department) + u' ' + text::clip_white(lookups.title_name(int(c.GOR_UNV)));
  // Taken from EGOR2 before the next line extends it. In the other order the new duty would carry
  // the contract-staff suffix as well as its own.
  r.YGOR2 = r.EGOR2 + QStringLiteral(" (ASİL)");
  r.EGOR2 += QStringLiteral(" (657 SDMK. 4/B Sözleşmeli Personel)");
  // A zero indicator is left blank rather than shown as "0"; other values are written without
  // decimals, so 2200.0 becomes "2200".
  auto indicator = [](double v) { return v == 0 ? QString() : QString::number(v, 'f', 0); };
  r.KHAGOS_E = r.KHAGOS_Y = indicator(c.KHA_GOS);
  r.EMEGOS_E = r.EMEGOS_Y = indicator(c.EME_GOS);
  // The old state has no degrees, only dates, and they all take MEM_TAR, as does the start of the
  // contract service. Degrees appear on the new side only, dated with the fixed transfer date.
  r.EKD = r.EGA = r.EKH = r.EEM = QString();
  r.EGA_TAR = r.EKH_TAR = r.EEM_TAR = r.B4_TAR1 = c.MEM_TAR;
  r.YKD = QString::number(c.KAD_DER);
  r.YGA = degree_step(c.ODE_DER, c.ODE_KAD);
  r.YKH = degree_step(c.KAZ_DER, c.KAZ_KAD);
  r.YEM = degree_step(c.EME_DER, c.EME_KAD);
  r.YGA_TAR = r.YKH_TAR = r.YEM_TAR = contract_transfer_date;
  // Replaces the bare lead with one that ends in the date from ODE_TAR.
  r.NOT1 = contract_notes_lead + u' ' + text::short_day_month_year(c.ODE_TAR);
  cut_to_columns(r);
}

// Copies the education lines into the decree's fields, each cut to 100 characters, and returns the
// full list uncut. For five entries (blank, A, B, C, blank) the loop runs for i = 0 to 2 and sets
// EGI_D1 to EGI_D3. An empty list makes the upper bound -1, so nothing is copied.
QStringList load_contract_education_lines(db::Database& db, schema::Fsokar& r) {
  QStringList lines = education_lines(db, r.SIC_NUM, contract_education_width, false, false).lines;
  QString* fields[] = {&r.EGI_D1, &r.EGI_D2, &r.EGI_D3, &r.EGI_D4};
  // The lines between the blank first and last entry, at most four.
  for (int i = 0; i < 4 && i + 1 < lines.size() - 1; ++i) *fields[i] = lines[i + 1].left(100);
  return lines;
}

// With sub unit 0 only the main unit's name is used, which avoids a trailing blank. The result is
// cut to 40 characters.
QString contract_duty_unit_name(frame::Lookups& lookups, qint64 main, qint64 sub) {
  const frame::UnitNames u = lookups.unit_name_path_simple(int(main), int(sub), 0);
  return (sub == 0 ? text::clip_white(u.main) : text::clip_white(u.main) + u' ' + text::clip_white(u.sub)).left(40);
}

// ---- the sheet

namespace {

using In = const ContractSheetInput&;
using Cell = SheetCellOf<ContractSheetInput>;
using F = SheetFormat;

// The sheet uses two date styles: this short one under the degree tables in rows 14 and 21, and
// d06 for the petition and service dates in rows 23, 29 and 30.
QString d6(const QDate& d) { return text::short_day_month_year(d); }
QString d06(const QDate& d) { return text::day_month_year(d); }
// The year the sheet's blank date lines carry: the decree's, else this one.
QString sheet_year(In in) {
  return QString::number(in.SCR.KAR_TAR.isValid() ? in.SCR.KAR_TAR.year() : QDate::currentDate().year());
}
// Works on the stored text, unlike the number version used while filling. Blank, "0" and "0.0" all
// give an empty cell; "2200" and text that is not a number pass through unchanged.
QString indicator(const QString& v) {
  bool ok = false;
  const double n = v.trimmed().toDouble(&ok);
  return v.trimmed().isEmpty() || (ok && n == 0) ? QString() : v;
}

// A fixed caption, converted once when the layout is built. Sharing its name with the text
// namespace does no harm: a name before :: is never looked up as a function, so text::clip_white
// still resolves.
Cell text(int column, const char* t) {
  const QString s = QString::fromUtf8(t);
  return {column, [s](In) { return s; }};
}
// Takes a plain function pointer, so the lambdas in the table below cannot capture anything;
// whatever a cell shows must come from the record.
Cell f(int column, QString (*get)(const schema::Fsokar&)) {
  return {column, [get](In in) { return get(in.SCR); }};
}
// For cells that need more than the record, such as the signatories or the year of the blank date
// lines.
Cell c(int column, QString (*get)(In)) { return {column, get}; }

// Describes the sheet as data: each row has its number, its cells and its formats. Columns count
// from 1 for A, so the caption in column 2 of row 9 lands in B9, the first cell of the merged
// B9:C9.
SheetLayoutOf<ContractSheetInput> build_layout() {
  SheetLayoutOf<ContractSheetInput> l;
  l.caption = QStringLiteral("SÖZLEŞMELİ PERSONEL KARARNAME DÖKÜMÜ");
  l.row_height = 17;
  l.widths = {{"B", 10}, {"C", 13}, {"D", 11}, {"E", 14}, {"F", 13}, {"G", 13}, {"H", 12}};
  using S = const schema::Fsokar&;
  // The headings shared by the new state in row 12 and the old state in row 19. Column 3 is
  // missing because B and C are merged in both rows.
  const std::vector<Cell> heads = {text(2, "Kadro Derecesi "), text(4, "Görev Aylığı "), text(5, "Kazanılmış Hak Aylığı "),
                                   text(6, "KHA./GA.Gös.Üstü"), text(7, "Emekli Muktesebi ")};
  // Takes its lists by value, so heads stays unchanged for its second use.
  auto with = [](std::vector<Cell> a, std::vector<Cell> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Rows 9 to 14 show the new state and rows 16 to 21 the old one. The side borders are set once,
  // on row 3, for A3:A48 and H3:H48, so lengthening the sheet means changing those ranges and the
  // closing line in row 48. In the signature block a set flag pushes the title down: with GA, row
  // 39 shows GENSEKA and row 40 GUNVAN; without it, row 39 shows GUNVAN and row 40 stays blank. RA
  // does the same in rows 43 and 44.
  l.rows = {
      {1, {text(1, "T.C. VELMORA ÜNİVERSİTESİ")}, {{F::merge, "A1:H1"}, {F::center, "A1"}}},
      {2, {text(1, "PERSONEL DAİRE BAŞKANLIĞI")}, {{F::merge, "A2:H2"}, {F::center, "A2"}, {F::bottom, "A2:H2"}}},
      {3,
       {f(1, [](S s) { return QStringLiteral("Sicil Numarası ..: ") + QString::number(s.SIC_NUM); }),
        f(3, [](S s) { return QStringLiteral("Adı ve Soyadı ..: ") + text::clip_white(s.AD) + u' ' + text::clip_white(s.SOY_AD); }),
        c(6, [](In in) { return QStringLiteral("Karar Tarih ve No ..: .../.../") + sheet_year(in); })},
       {{F::bottom, "A3:H3"}, {F::left, "A3:A48"}, {F::right, "H3:H48"}}},
      {4,
       {f(1, [](S s) { return QStringLiteral("Doğum Tarihi ve Yeri..: ") + text::clip_white(s.DOG_YY); }),
        f(6, [](S s) { return QStringLiteral("TC Kimlik No ..: ") + s.TC_NUM; })},
       {{F::bottom, "A4:H4"}}},
      {5, {text(1, "Mezun Olduğu Okul ..:"), f(3, [](S s) { return text::clip_white(s.EGI_D1); })},
       {{F::merge, "A5:B5"}, {F::left, "C5:C8"}}},
      {6, {f(3, [](S s) { return text::clip_white(s.EGI_D2); })}},
      {7, {f(3, [](S s) { return text::clip_white(s.EGI_D3); })}},
      {8, {f(3, [](S s) { return text::clip_white(s.EGI_D4); })}, {{F::bottom, "A8:H8"}}},
      {9, {text(2, "Kadro Unvanı "), f(4, [](S s) { return s.YKAD; })},
       {{F::merge, "B9:C9"}, {F::bottom, "B9:H9"}, {F::left, "B9:B14"}, {F::left, "D9:D28"}, {F::center, "A9:A15"},
        {F::center, "B9:B12"}}},
      {10, {text(2, "Yaptığı "), f(4, [](S s) { return s.YGOR1; })}, {{F::merge, "B10:C10"}}},
      {11, {text(1, "Atandığı"), text(2, "Görev"), f(4, [](S s) { return text::clip_white(s.YGOR2); })},
       {{F::merge, "B11:C11"}, {F::bottom, "B11:H11"}}},
      {12, with(with({text(1, "Görev")}, heads), {text(8, "EM.Gös.Üstü ")}),
       {{F::merge, "B12:C12"}, {F::left, "D12:D14"}, {F::left, "E12:E14"}, {F::left, "F12:F14"}, {F::left, "G12:G14"},
        {F::left, "H12:H14"}, {F::left, "B12:H14"}, {F::bottom, "B12:H13"}, {F::inside, "B12:H14"},
        {F::center, "B12:H15"}}},
      {13,
       {f(2, [](S s) { return s.YKD; }), f(4, [](S s) { return s.YGA; }), f(5, [](S s) { return s.YKH; }),
        f(6, [](S s) { return indicator(s.KHAGOS_Y); }), f(7, [](S s) { return s.YEM; }),
        f(8, [](S s) { return indicator(s.EMEGOS_Y); })},
       {{F::merge, "B13:C13"}, {F::text, "B13:H13"}}},
      {14,
       {f(2, [](S s) { return s.AC1; }), f(4, [](S s) { return d6(s.YGA_TAR); }), f(5, [](S s) { return d6(s.YKH_TAR); }),
        f(7, [](S s) { return d6(s.YEM_TAR); })},
       {{F::merge, "B14:C14"}, {F::bottom, "A14:H14"}}},
      {15, {text(1, "Ne Suretle Atandığı ...."), f(4, [](S s) { return s.SUR_ATA; })},
       {{F::merge, "A15:C15"}, {F::merge, "D15:H15"}, {F::bottom, "A15:H15"}, {F::general, "A15"}, {F::general, "D15"}}},
      {16, {text(2, "Kadro Unvanı "), f(4, [](S s) { return s.EKAD; })},
       {{F::merge, "B16:C16"}, {F::center, "B16"}, {F::bottom, "B16:H16"}, {F::left, "B16:B21"}}},
      {17, {text(2, "Yaptığı "), f(4, [](S s) { return text::clip_white(s.EGOR1); })}, {{F::merge, "B17:C17"}, {F::center, "B17"}}},
      {18, {text(1, "Eski"), text(2, "Görev "), f(4, [](S s) { return text::clip_white(s.EGOR2); })},
       {{F::merge, "B18:C18"}, {F::center, "A18:B18"}, {F::left, "B18:H21"}, {F::bottom, "B18:H20"},
        {F::inside, "B18:H21"}}},
      {19, with(with({text(1, "Görevi")}, heads), {text(8, "EM.Gös.Üstü")}),
       {{F::merge, "B19:C19"}, {F::center, "A19"}, {F::left, "D19:D21"}, {F::left, "E19:E21"}, {F::left, "F19:F21"},
        {F::left, "G19:G21"}, {F::left, "H19:H21"}, {F::center, "B19:H21"}}},
      {20, {}, {{F::merge, "B20:C20"}, {F::text, "B20:H20"}}},
      {21,
       {f(2, [](S s) { return s.AC2; }), f(4, [](S s) { return d6(s.EGA_TAR); }), f(5, [](S s) { return d6(s.EKH_TAR); }),
        f(7, [](S s) { return d6(s.EEM_TAR); })},
       {{F::merge, "B21:C21"}, {F::bottom, "A21:H21"}}},
      {22, {text(1, "Kadronun Kimden Açıldığı ...."), f(4, [](S s) { return s.KIM_AC; })},
       {{F::general, "A22"}, {F::merge, "A22:B22"}, {F::bottom, "A22:H22"}}},
      {23, {text(2, "Dilekçe Tarihi "), f(4, [](S s) { return d06(s.DIL_TAR); })},
       {{F::bottom, "B23:H23"}, {F::left, "B23:B35"}}},
      {24, {text(1, "Atanmasına"), text(2, "Birim Teklifi "), f(4, [](S s) { return s.BIR_TEK; })},
       {{F::bottom, "B24:H24"}}},
      {25, {text(1, "Esas Olan"), text(2, "Yön. Kur. Kararı "), f(4, [](S s) { return s.YON_KUR; })},
       {{F::bottom, "B25:H25"}}},
      {26, {f(4, [](S s) { return s.KAN_MAD1; })}},
      {27, {text(2, "Kanun Maddesi "), f(4, [](S s) { return s.KAN_MAD2; })}},
      {28, {f(4, [](S s) { return s.KAN_MAD3; })}, {{F::bottom, "A28:H28"}}},
      {29,
       {text(2, "4/B Sözleşmeli Personel Hizmeti Tarihi/Süresi :"), f(5, [](S s) { return d06(s.B4_TAR1); }),
        f(6, [](S s) { return d06(s.B4_TAR2); }), f(7, [](S s) { return s.B4_SUR; })},
       {{F::bottom, "B29:H29"}, {F::left, "E29:E30"}, {F::left, "G29:G30"}}},
      {30,
       {text(2, "Askerlik Hizmeti Tarihi/Süresi :"), f(5, [](S s) { return d06(s.ASK_TAR1); }),
        f(6, [](S s) { return d06(s.ASK_TAR2); }), f(7, [](S s) { return s.ASK_SUR; })},
       {{F::bottom, "B30:H30"}}},
      {31, {f(2, [](S s) { return s.NOT1; })}},
      {32, {text(1, "Not .....: "), f(2, [](S s) { return s.NOT2; })}},
      {33, {f(2, [](S s) { return s.NOT3; })}},
      {34, {f(2, [](S s) { return s.NOT4; })}},
      {35, {f(2, [](S s) { return s.NOT5; })}, {{F::bottom, "A35:H35"}}},
      {36, {f(1, [](S s) { return s.ATA1; })}},
      {37, {f(1, [](S s) { return s.ATA2; })}},
      {38, {c(7, [](In in) { return in.GAD; })}},
      {39, {c(7, [](In in) { return in.GA ? in.GENSEKA : in.GUNVAN; })}},
      {40, {text(4, "Uygundur"), c(7, [](In in) { return in.GA ? in.GUNVAN : QString(); })}},
      {41, {c(4, [](In in) { return QStringLiteral(".../.../") + sheet_year(in); })}, {{F::align_left, "D41"}}},
      {42, {c(4, [](In in) { return in.OAD; })}},
      {43, {c(4, [](In in) { return in.RA ? in.REKTORA : in.OUNVAN; })}},
      {44, {c(4, [](In in) { return in.RA ? in.OUNVAN : QString(); })}},
      {48, {}, {{F::bottom, "A48:H48"}}},
  };
  return l;
}

}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// layout holds no decree's data; its cells read the input each time a sheet is written.
const SheetLayoutOf<ContractSheetInput>& contract_decree_sheet_layout() {
  static const SheetLayoutOf<ContractSheetInput> layout = build_layout();
  return layout;
}

sheet::Workbook contract_decree_sheet(const ContractSheetInput& in) {
  return write_decree_sheet(contract_decree_sheet_layout(), in);
}

// Person 123 with decree 4 gives "sozkar-123-4". The name carries no date or counter, so the same
// decree gets the same name each time.
QString contract_decree_sheet_file_name(const schema::Fsokar& scr) {
  return QStringLiteral("sozkar-") + QString::number(scr.SIC_NUM) + u'-' + QString::number(scr.KNUM);
}

}  // namespace decrees
