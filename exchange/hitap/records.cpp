/*
 * Keeps the field lists of the eight categories as data and turns records into semicolon-separated
 * lines of a text file. A caller takes a layout from category_layout, starts with blank_record and
 * puts values in through set_field, which gives them the types the later steps read. write_records
 * goes through the finished records in list order, asks skipped and the row range whether a record
 * gives a line, and appends what record_line builds. A field's index in the layout is also its
 * index in the record and in the headings.
 */
#include "exchange/hitap/records.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

#include "frame/sonuc_export.h"
#include "platform/textfile/export_file.h"
#include "platform/textfile/record_layout.h"

namespace hitap {

namespace {

FieldDef num(const char* name, int line = 0) { return {QString::fromUtf8(name), Kind::number, 0, line}; }
FieldDef txt(const char* name, int width, int line = 0) { return {QString::fromUtf8(name), Kind::text, width, line}; }
// Width 10 is the length of yyyy-mm-dd, so set_field keeps the date part of a longer value:
// "2020-05-17T08:30:00" becomes "2020-05-17".
FieldDef date(const char* name, int line = 0) { return {QString::fromUtf8(name), Kind::date_text, 10, line}; }

QStringList headings(std::initializer_list<const char*> h) {
  QStringList out;
  for (const char* t : h) out << QString::fromUtf8(t);
  return out;
}

const QString done = QStringLiteral("İşlemi Tamamlandı...");

// An entry's index is its category less one, and category_layout relies on that. The headings,
// cal_field, sic_num_field, skip_when_empty and period go by field index, so a field put in ahead
// of others shifts what they point at. The last argument of num, txt and date moves a field in the
// text line alone.
std::vector<Layout> make_layouts() {
  std::vector<Layout> all(category_count);
  {
    Layout& l = all[0];
    l.category = 1, l.queue = QStringLiteral("Q1"), l.radio_text = QStringLiteral(" Özlük Bilgileri");
    l.choice_code = QStringLiteral("ozl"), l.find_code = QStringLiteral("oz");
    // The order must match the enum q1, whose values index the record. SIC_NUMX and CAL have no
    // line position and stay out of the text line; the registry number goes out from SIC_NUM as
    // the ninth value.
    l.fields = {num("SIC_NUMX"),     txt("CAL", 1),     txt("TC_NUM", 11, 1), txt("EME_NUM", 9, 2),
                txt("PER_ADI", 30, 3), txt("SOY_ADI", 30, 4), txt("SOY_AD1", 30, 5), date("DOG_TAR", 6),
                txt("CINS", 1, 7),   date("MEM_TAR", 8), num("SIC_NUM", 9),    num("MAL_KOD", 10),
                num("YET_SEV", 11),  num("SEBEP", 12),   txt("ACIK", 5, 13),   txt("DURUM", 1, 14)};
    l.headings = headings({"SİC NUM", "", "TC NUM", "EME NUM", "AD", "SOYAD", "SOYAD 2", "DOG TAR", "CNS", "MEM TAR",
                           "SIC NUM", "MAL_KOD", "YET_SEV", "SEBEP", "ACIK", "DURUM"});
    l.sic_num_field = q1::SIC_NUM;
  }
  {
    Layout& l = all[1];
    l.category = 2, l.queue = QStringLiteral("Q2"), l.radio_text = QStringLiteral(" Öğrenim Durumu Bilgileri");
    l.choice_code = QStringLiteral("egt"), l.find_code = QStringLiteral("eg");
    l.fields = {num("SIC_NUM"),         txt("CAL", 1),           txt("TC_NUM", 11, 1),   txt("PER_ADI", 30, 2),
                txt("SOY_ADI", 30, 3),  num("ODK", 4),           date("MEZ_TAR", 5),     txt("OKU_ADI", 30, 6),
                txt("BOL_ADI", 30, 7),  num("OGR_SUR", 8),       txt("YURT", 1, 9),      date("DENK_TAR", 10),
                txt("DENK_OKU", 30, 11), txt("DENK_BOL", 30, 12), txt("HAZ", 1, 13),      date("KIB_TAR", 14)};
    l.headings = headings({"SİC NUM", "", "TC NUM", "AD", "SOYAD", "ODK", "MEZ TAR", "OKU ADI", "BOL ADI", "OGR_SUR",
                           "YURT", "DENKTAR", "DENKOKU", "DENKBOL", "HAZ", "KİB_TAR"});
  }
  {
    Layout& l = all[2];
    l.category = 3, l.queue = QStringLiteral("Q3"), l.radio_text = QStringLiteral(" Lisansüstü Eğitim/Kurs Bilgileri");
    l.choice_code = QStringLiteral("krs"), l.find_code = QStringLiteral("ku");
    l.fields = {num("SIC_NUM"),        txt("CAL", 1),          txt("TC_NUM", 11, 1),    txt("PER_ADI", 30, 2),
                txt("SOY_ADI", 30, 3), num("NK", 4),           date("MEZ_TAR", 5),      num("OGR_SUR", 6),
                txt("OKU_ADI", 30, 7), txt("BOL_ADI", 30, 8),  txt("YURT", 1, 9),       date("DENK_TAR", 10),
                txt("DENK_OKU", 30, 11), txt("DENK_BOL", 30, 12), date("KIB_TAR", 13)};
    l.headings = headings({"SİC NUM", "", "TC NUM", "AD", "SOYAD", "NK", "MEZ TAR", "OGR_SUR", "OKU ADI", "BOL ADI",
                           "YURT", "DENKTAR", "DENKOKU", "DENKBOL", "İBR TAR"});
  }
  {
    Layout& l = all[3];
    l.category = 4, l.queue = QStringLiteral("Q4"), l.radio_text = QStringLiteral(" Ünvan Bilgileri");
    l.choice_code = QStringLiteral("unv"), l.find_code = QStringLiteral("un");
    l.fields = {num("SIC_NUM"),        txt("CAL", 1),        txt("TC_NUM", 11, 1), txt("PER_ADI", 50, 2),
                txt("SOY_ADI", 50, 3), num("UNV_KOD", 4),    date("UNV_TAR", 5),   date("AYR_TAR", 6),
                txt("ASVEK", 1, 7),    num("ATA_SEK", 8),    txt("HIZ_SIN", 4, 9), date("TEB_TAR", 10)};
    l.headings = headings({"SİC NUM", "", "TC NUM", "AD", "SOYAD", "UNVK", "UNV TAR", "AYR TAR", "AVK", "AS",
                           "HIZSIN", "TEB_TAR"});
  }
  {
    Layout& l = all[4];
    l.category = 5, l.queue = QStringLiteral("Q5"), l.radio_text = QStringLiteral(" Askerlik Bilgileri");
    l.choice_code = QStringLiteral("ask"), l.find_code = QStringLiteral("as");
    l.fields = {num("SIC_NUM"),         txt("CAL", 1),          txt("TC_NUM", 11, 1),   txt("PER_ADI", 50, 2),
                txt("SOY_ADI", 50, 3),  num("ANK", 4),          date("BAS_TAR", 5),     date("BIT_TAR", 6),
                num("SGS", 7),          date("YOG_TAR", 8),     date("ASN_TAR", 9),     date("TEN_TAR", 10),
                txt("SIN_DON", 20, 11), txt("MUA_NED", 50, 12), txt("YEG_YER", 50, 13), date("EYG_TAR", 14),
                date("EOK_TAR1", 15),   date("EOK_TAR2", 16),   date("IBR_TAR", 17)};
    l.headings = headings({"SİC NUM", "C", "TC NUM", "AD", "SOYAD", "ANK", "BAS TAR", "BİT TAR", "SGS", "YOG TAR",
                           "ASN TAR", "TEN TAR", "SINDON", "MUA_NED", "YEG_YER", "EYG TAR", "EOK TAR1", "EOK TAR2",
                           "IBR_TAR"});
    l.skip_when_empty = 5;  // ANK 0: no military status
  }
  {
    Layout& l = all[5];
    l.category = 6, l.queue = QStringLiteral("Q6"), l.radio_text = QStringLiteral(" Diğer Kurumlara Tabi Hizmet Bilgileri");
    l.choice_code = QStringLiteral("dig"), l.find_code = QStringLiteral("dig");
    l.fields = {num("SIC_NUM"),          txt("CAL", 1),           txt("TC_NUM", 11, 1),   txt("PER_ADI", 30, 2),
                txt("SOY_ADI", 30, 3),   txt("SGK_NEK", 1, 4),    txt("SGK", 11, 5),      txt("SSK_NUM", 11),
                txt("BAG_NUM", 11),      date("BAS_TAR", 6),      date("BIT_TAR", 7),     num("SURE", 8),
                txt("SSK_KAM", 100, 9),  txt("SSK_OZE", 100, 10), txt("BAG_MES", 100, 11), num("YUR_KOD", 12),
                num("BAN_KOD", 13),      num("KID_TAZ", 14),      txt("SIG_NED", 150, 15), txt("KHA", 5, 16),
                date("INT_TAR", 17)};
    l.headings = headings({"SİC NUM", "C", "TC NUM", "AD", "SOYAD", "SGKNEV", "SGK", "SGK NUM", "BAG NUM", "BAS TAR",
                           "BİT_TAR", "SURE", "SSK_KAM", "SSK_OZE", "BAG_MES", "YUR_KOD", "BAN_KOD", "KT", "SİG_NED",
                           "KHA", "İNT_TAR"});
    l.skip_when_empty = 6;  // SGK blank: no insurance number
  }
  {
    Layout& l = all[6];
    l.category = 7, l.queue = QStringLiteral("Q7"), l.radio_text = QStringLiteral(" Borçlanma Bilgileri");
    l.choice_code = QStringLiteral("brc"), l.find_code = QStringLiteral("brc");
    l.fields = {num("SIC_NUM"),        txt("CAL", 1),         txt("TC_NUM", 11, 1),  txt("PER_ADI", 30, 2),
                txt("SOY_ADI", 30, 3), num("EME_NUM", 4),     num("DER", 5),         num("KAD", 6),
                num("EK_GOS", 7),      date("BAS_TAR", 8),    date("BIT_TAR", 9),    num("BOR_GUN", 10),
                num("KANUN", 11),      txt("BOR_NEV", 2, 12), num("TOP_BOR", 13),    num("ODE_TUT", 14),
                txt("CAL_KUR", 60, 15), txt("IL", 25, 16),    txt("ILCE", 25, 17),   date("TAH_TAR", 18),
                date("ODE_TAR", 19),   date("INT_TAR", 20)};
    l.headings = headings({"SİC NUM", "C", "TC NUM", "AD", "SOYAD", "EME_NUM", "DER", "KAD", "GOS", "BAS_TAR",
                           "BİT_TAR", "BG_SAY", "KAN_NUM", "BNEV", "BORÇ", "ÖDE", "KURUM", "IL", "ILCE", "TAH_TAR",
                           "ODE_TAR", "INT_TAR"});
  }
  {
    Layout& l = all[7];
    l.category = 8, l.queue = QStringLiteral("Q8"), l.radio_text = QStringLiteral(" Hizmet Belgesi ");
    l.choice_code = QStringLiteral("scl"), l.find_code = QStringLiteral("si");
    // The order must match the enum q8. The fields before TC_NUM and the final TTAR have no line
    // position, so the line begins with TC_NUM. KUR_TAR is a text although it is ten wide: when
    // blank it is written as an empty value, where a date field would give "0001-01-01".
    l.fields = {num("STNM"),           num("SEB_KOD"),          txt("SEBEP", 30),       {QStringLiteral("AYR_TAR"), Kind::day, 0, 0},
                num("SIC_NUM"),        txt("CAL", 1),           txt("TC_NUM", 11, 1),   txt("PER_ADI", 30, 2),
                txt("SOY_ADI", 30, 3), date("BAS_TAR", 4),      date("BIT_TAR", 5),     txt("GOR_BIR", 40, 6),
                num("UNV_KOD", 7),     txt("YEV", 20, 8),       txt("UCR", 20, 9),      txt("HIZ_SIN", 4, 10),
                num("KAD_DER", 11),    num("ODE_DER", 12),      num("ODE_KAD", 13),     num("ODE_GOS", 14),
                num("KHA_DER", 15),    num("KHA_KAD", 16),      num("KHA_GOS", 17),     num("EME_DER", 18),
                num("EME_KAD", 19),    num("EME_GOS", 20),      num("XSEB_KOD", 21),    txt("KUR_TAR", 10, 22),
                num("TTAR")};
    l.headings = headings({"SAT", "", "AYR_SEB", "AYR_TAR", "SİC NUM", "", "TC NUM", "AD", "SOYAD", "BAS TAR",
                           "BİT_TAR", "GOR_YER", "UNV_KOD", "YEV", "UCR", "HIZ_SIN", "KD", "OD", "OK", "OGOS", "KHD",
                           "KHK", "KGOS", "ED", "EK", "EMGOS", "XSEB_KOD", "KUR_TAR", "TTAR"});
    // The defaults 1 and 0 would point at SEB_KOD and STNM in this layout, so both indexes are
    // set: CAL is 5 and SIC_NUM is 4.
    l.cal_field = q8::CAL;
    l.sic_num_field = q8::SIC_NUM;
    l.skip_when_empty = q8::XSEB_KOD;
    // record_line writes both dates when it meets BAS_TAR and passes over BIT_TAR, which keeps the
    // order only because their line positions, 4 and 5, are neighbours.
    l.period = PeriodByKind{q8::BAS_TAR, q8::BIT_TAR, q8::TTAR};
    l.line_width = 250;
    l.copy_to_c = true;
    l.row_range = true;
  }
  // Runs after the blocks above because it reads copy_to_c, which category 8 alone turns on.
  for (Layout& l : all) l.completion = l.copy_to_c ? QStringLiteral("Kopyalama İşlemi Tamamlandı...") : done;
  return all;
}

// Only the blank character at the end goes; leading blanks, inner blanks and a trailing tab stay.
// A text of blanks alone becomes empty, which skipped and date_or_blank_date test for.
QString without_trailing_blanks(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1) == u' ') --n;
  return s.left(n);
}

QString date_or_blank_date(const QVariant& v) {
  const QString t = without_trailing_blanks(v.toString());
  return t.isEmpty() ? blank_date_text : t;
}

}  // namespace

namespace {

// A whole number is kept as one: beyond 2^53 a REAL no longer holds every digit.
QVariant number_value(const QVariant& v) {
  // The integer types listed and strings holding a whole number become qint64; anything else ends
  // as a double. The string " 42 " gives 42, "12.5" fails the integer parse and falls through to
  // 12.5, and a text without a number gives 0.
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UChar:
    case QMetaType::Bool: return v.toLongLong();
    case QMetaType::QString: {
      bool ok = false;
      const qint64 n = v.toString().trimmed().toLongLong(&ok);
      if (ok) return n;
      break;
    }
    default: break;
  }
  return v.toDouble();
}

// Relies on number_value having left whole numbers as LongLong. 9007199254740993 keeps its last
// digit on that path, whereas a double would round it to 9007199254740992. The 0.0 of blank_record
// is a double and goes through plain_number.
QString number_text(const QVariant& v) {
  if (v.typeId() == QMetaType::LongLong) return textfile::whole_number(v.toLongLong());
  return textfile::plain_number(v.toDouble());
}

}  // namespace

int Layout::index(const QString& name) const {
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name == name) return int(i);
  return -1;
}

const Layout& category_layout(int category) {
  // Built once, at the first call, and kept to the end of the program, so the returned reference
  // stays valid and may be stored.
  static const std::vector<Layout> all = make_layouts();
  // An out-of-range category is brought to the nearest end, not refused: 0 gives category 1 and 9
  // gives category 8.
  return all.at(size_t(std::clamp(category, 1, category_count) - 1));
}

// Fills every place, so the record has as many values as the layout has fields. set_field, skipped
// and record_line index it directly and need that full length.
Record blank_record(const Layout& l) {
  Record r;
  r.reserve(qsizetype(l.fields.size()));
  for (const FieldDef& f : l.fields) {
    switch (f.kind) {
      case Kind::number: r.push_back(0.0); break;
      case Kind::day: r.push_back(QDate()); break;
      default: r.push_back(QString());
    }
  }
  return r;
}

// `field` must be a valid index of this layout and `r` as long as the layout, since neither is
// checked here. For a day field, a value that is no date becomes an empty QDate.
void set_field(const Layout& l, Record& r, int field, const QVariant& value) {
  const FieldDef& f = l.fields[size_t(field)];
  switch (f.kind) {
    case Kind::number: r[field] = number_value(value); break;
    case Kind::day: r[field] = value.toDate(); break;
    default: r[field] = value.toString().left(f.width);
  }
}

// value() gives an empty QVariant when the index is past the end, so an empty record yields 0 and
// not an index failure.
qint64 record_sic_num(const Layout& l, const Record& r) { return qint64(r.value(l.sic_num_field).toDouble()); }

bool skipped(const Layout& l, const Record& r) {
  if (l.skip_when_empty < 0) return false;
  const QVariant& v = r[l.skip_when_empty];
  if (l.fields[size_t(l.skip_when_empty)].kind == Kind::number) return v.toDouble() == 0;
  return without_trailing_blanks(v.toString()).isEmpty();
}

QString record_line(const Layout& l, const Record& r) {
  std::vector<int> order;
  for (size_t i = 0; i < l.fields.size(); ++i)
    if (l.fields[i].line > 0) order.push_back(int(i));
  // The order of the values comes from `line`, not from the place in the record. Positions do not
  // repeat within a layout, so the unstable sort still gives one fixed result.
  std::sort(order.begin(), order.end(), [&](int a, int b) { return l.fields[size_t(a)].line < l.fields[size_t(b)].line; });
  QStringList parts;
  for (int i : order) {
    const FieldDef& f = l.fields[size_t(i)];
    if (l.period && i == l.period->end) continue;  // written with the start
    // Two values go out whatever the kind, so the later ones keep their places. With the start
    // "2020-03-01", kind 1 adds "2020-03-01;0001-01-01" and kind 0 adds "0001-01-01;0001-01-01".
    if (l.period && i == l.period->start) {
      const int kind = int(r[l.period->kind].toDouble());
      parts << (kind == 1 ? date_or_blank_date(r[l.period->start]) : blank_date_text);
      parts << (kind == 2 ? date_or_blank_date(r[l.period->end]) : blank_date_text);
      continue;
    }
    switch (f.kind) {
      case Kind::number: parts << number_text(r[i]); break;
      case Kind::date_text: parts << date_or_blank_date(r[i]); break;
      default: {
        QString t = without_trailing_blanks(r[i].toString());
        t.replace(u';', u',');
        parts << t;
      }
    }
  }
  // The cut falls on the joined line, not on single fields, so an overlong record loses its last
  // values first.
  return parts.join(u';').left(l.line_width);
}

// Rebuilds the typed path part by part below the export folder. "C:\AAA\" loses "C:" and leaves
// the one part "AAA", giving the export folder plus "AAA/"; an empty path gives the export folder
// itself.
QString hitap_folder(const QString& typed_path, QString* problem) {
  QString path = typed_path.trimmed();
  // The drive of the original names the export target C itself.
  static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
  path.remove(drive);
  QString folder = textfile::export_folder(textfile::ExportTarget::c);
  static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
  for (const QString& part : path.split(separators, Qt::SkipEmptyParts)) {
    const QString checked = textfile::checked_file_name(part, problem);
    if (checked.isEmpty()) return {};
    folder = QDir(folder).filePath(checked) + QLatin1Char('/');
  }
  return folder;
}

// The checks go from the range to the name to the folder, and the first that fails returns its
// message before a file is opened. `ok` turns true only when the open, the commit and any copy
// have gone through. `place` is not set here.
WriteResult write_records(const Layout& l, const std::vector<Record>& records, const WriteRequest& request,
                          const std::function<void(int row)>& step) {
  WriteResult out;
  if (l.row_range && request.range.on) {
    if (request.range.first == 0 || request.range.last == 0) {
      out.message = QStringLiteral("satır sıfır olamaz..");
      return out;
    }
    if (request.range.last < request.range.first) {
      out.message = QStringLiteral("satır aralığını kontrol ediniz..");
      return out;
    }
  }
  // Without a name the file would be the hidden ".txt": the unit it is named after is missing.
  if (without_trailing_blanks(request.file_name).isEmpty()) {
    out.message = QStringLiteral("Birim seçiniz...");
    return out;
  }
  const QString name = without_trailing_blanks(request.file_name) + QStringLiteral(".txt");
  QString problem;
  const QString folder = hitap_folder(request.path, &problem);
  if (folder.isEmpty()) {
    out.message = QDir::toNativeSeparators(request.path) + QStringLiteral("**") + problem;
    return out;
  }
  textfile::WriteOptions options;
  // Append keeps earlier lines, so running the same request twice leaves its records in the file
  // twice.
  options.when_exists = textfile::WhenExists::append;
  options.line_width = l.line_width;
  textfile::ExportFile file(folder, name, options);
  const textfile::Outcome opened = file.open({});
  out.file = opened.path;
  if (!opened.ok()) {
    out.message = opened.message();
    return out;
  }
  out.opened = true;
  for (size_t i = 0; i < records.size(); ++i) {
    // Positions count list rows, skipped records included. With the range 2 to 3 and record 2
    // skipped, only record 3 is written: lines becomes 1 and last_row, which counts from 0,
    // becomes 2.
    const int position = int(i) + 1;
    if (skipped(l, records[i])) continue;
    if (l.row_range && request.range.on && (position < request.range.first || position > request.range.last)) continue;
    file.write_line(record_line(l, records[i]));
    ++out.lines;
    out.last_row = int(i);
    if (step) step(int(i));
  }
  // Comes before the copy below, so that the copy takes the finished file. When it fails, lines
  // and last_row still hold what was handed to the file.
  const textfile::Outcome closed = file.commit();
  if (!closed.ok()) {
    out.message = closed.message();
    return out;
  }
  if (l.copy_to_c) {
    const textfile::Outcome copied =
        textfile::copy_to_folder(file.path(), textfile::export_folder(textfile::ExportTarget::c), frame::replace_always);
    if (!copied.ok()) {
      out.message = copied.message();
      return out;
    }
  }
  out.ok = true;
  out.message = l.completion;
  return out;
}

}  // namespace hitap
