/*
 * Reads the staff list for the check screen, orders and numbers it, and composes one page for each
 * chosen row. check_rows joins cadre and person rows and resolves codes to names; sort_check_rows
 * and renumber keep SS equal to the position in the vector. check_sheets takes positions, not
 * registry numbers, reads the full records of the chosen people in three queries and fills the
 * layout from sheet_report. Layout and data meet only through field names, so a name must be
 * changed in both functions together.
 */
#include "cards/labels/check_sheet.h"
#include "cards/labels/band_pages.h"

#include <QCollator>
#include <QFile>
#include <algorithm>
#include <map>

#include "frame/lookups.h"
#include "platform/db/status.h"
#include "platform/text/text_utils.h"
#include "platform/ui/photo.h"
#include "schema/catalogue.h"
#include "platform/text/pictures.h"

namespace labels {

namespace {

// Blanks are clipped before the cut, so the limit counts the clipped text; a shorter text is
// returned whole.
QString cut(const QString& s, int n) { return text::clip_blanks(s).left(n); }
// Pads with zeros and does not shorten: 42 gives 00042, while 123456 keeps its six digits.
QString five_digits(qint64 n) { return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')); }

}  // namespace

// check_rows reads these columns by index, so their order is part of the contract. The left join
// keeps cadre rows without a person row; for those n.SIC_NUM, column 5, is null. With :units at 0
// the first half of the condition is true and the unit range has no effect.
QString check_statement(db::Database& db) {
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.KAD_UNV, p.GOR_ANA, p.GOR_ALT, p.GOR_ABD, n.SIC_NUM, n.PER_ADI, n.SOY_ADI "
             "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
             "WHERE (:units = 0 OR (p.GOR_ANA >= :fak1 AND p.GOR_ANA <= :fak2)) ORDER BY p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
}

// The statement text is the same with or without the unit filter, so all three names are bound
// either way.
db::Binds check_binds(bool by_units, int fak1, int fak2) {
  return {{QStringLiteral(":units"), by_units ? 1 : 0}, {QStringLiteral(":fak1"), fak1}, {QStringLiteral(":fak2"), fak2}};
}

// Walks the joined rows in registry number order and turns codes into names of at most 30
// characters. The title comes from KAD_UNV, the unit from the three GOR_ codes. A failure part way
// still returns the rows read so far, so callers have to look at code and not at the size of the
// result.
std::vector<CheckRow> check_rows(db::Database& db, const frame::CodeLists* lists, bool by_units, int fak1, int fak2,
                                 int* code) {
  frame::Lookups names(db, lists);
  std::vector<CheckRow> out;
  // Held whole: a name missing from the login's lists is read while the rows are walked.
  db::Cursor c = db.query(check_statement(db), check_binds(by_units, fak1, fak2));
  int st;
  while ((st = c.next()) == db::status::ok) {
    CheckRow r;
    r.SS = int(out.size()) + 1;
    r.SIC_NUM = c.int_at(0);
    // Column 5 is the person's own registry number, so null means that the join found no person
    // and dashes stand in for the name.
    r.AD_SOY = c.is_null(5) ? QStringLiteral("---") : frame::person_full_name(c.text_at(6, 20), c.text_at(7, 20)).left(30);
    r.UNV_ADI = names.title_name(int(c.int_at(1))).left(30);
    r.HIZ_ADI = names.unit_name_path_simple(int(c.int_at(2)), int(c.int_at(3)), int(c.int_at(4))).main.left(30);
    out.push_back(std::move(r));
  }
  // Reaching the end of the data is how a good read finishes, so it is reported as ok; any other
  // status that ended the loop is passed on.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

void renumber(std::vector<CheckRow>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) rows[i].SS = int(i) + 1;
}

// Uses Turkish collation, since plain code point order would put letters such as Ç and Ş after Z.
// The sort is stable, so ties keep their former order: sorting by name and then by unit leaves
// people of the same unit and title in name order. A number other than 2, 3 or 4 sorts by registry
// number.
void sort_check_rows(std::vector<CheckRow>& rows, int by) {
  QCollator tr(QLocale(QLocale::Turkish, QLocale::Turkey));
  // The second key is passed as a callable and compared only when the first keys are equal.
  auto text_then = [&tr](const QString& a, const QString& b, auto next) {
    const int c = tr.compare(a, b);
    return c != 0 ? c < 0 : next();
  };
  std::stable_sort(rows.begin(), rows.end(), [&](const CheckRow& a, const CheckRow& b) {
    switch (by) {
      case 2: return tr.compare(a.AD_SOY, b.AD_SOY) < 0;
      case 3: return text_then(a.UNV_ADI, b.UNV_ADI, [&] { return tr.compare(a.AD_SOY, b.AD_SOY) < 0; });
      case 4: return text_then(a.HIZ_ADI, b.HIZ_ADI, [&] { return tr.compare(a.UNV_ADI, b.UNV_ADI) < 0; });
      default: return a.SIC_NUM < b.SIC_NUM;
    }
  });
  renumber(rows);
}

namespace {

// Builds the fixed layout of one sheet as a single band that fills a page. Each field item carries
// a name under which check_sheets inserts a value; each text item is the same on every sheet.
report::Report sheet_report() {
  report::Report r = band_page_report(report::custom_paper(185.4, 167.6), 5177);
  report::Band& b = r.detail;
  auto text = [&b](int x, int y, int w, const QString& t, report::Font f = {}) {
    b.items.push_back(report::text_item(QRect(x, y, w, 156), t, f));
  };
  auto field = [&b](int x, int y, int w, const QString& name) {
    b.items.push_back(report::field_item(QRect(x, y, w, 156), name));
  };
  const report::Font heading{QStringLiteral("MS Sans Serif"), 8, true, false, true};
  text(177, 167, 5900, QStringLiteral("*  Çerçeve içinde soru işreti varsa forma fotoğrafınızı iliştiriniz"));
  text(177, 323, 5900, QStringLiteral("** Bilgilerde hata veya eksik mevcutsa yan tarafına veya formun arkasına doğru bilgiyi yazınız"));
  text(177, 490, 5900, QStringLiteral("*** Eğitim bilgilerinin tümünü (ilk-orta-lise..) mezuniyet tarihi (gün-ay-yıl) ile yazınız"));
  // The photo frame, and inside it the photo or the question mark.
  b.items.push_back(report::line_item(QRect(115, 979, 1108, 0)));
  b.items.push_back(report::line_item(QRect(115, 2312, 1108, 0)));
  b.items.push_back(report::line_item(QRect(115, 979, 0, 1333)));
  b.items.push_back(report::line_item(QRect(1223, 979, 0, 1333)));
  report::Item photo = report::picture_item(QRect(167, 1031, 1000, 1229), QString());
  photo.field = QStringLiteral("FOTO");
  b.items.push_back(photo);
  // The question mark shares the photo's rectangle. They do not overlap in print, because
  // check_sheets inserts either FOTO or SORU for a person, not both.
  b.items.push_back(report::field_item(QRect(167, 1031, 1000, 1229), QStringLiteral("SORU"),
                                       report::Font{QStringLiteral("MS Sans Serif"), 28, true}, Qt::AlignCenter));
  const char* const identity[][2] = {
      {"SİCİL NO ...:", "SIC_NUM"},         {"AD SOYAD ... :", "AD_SOY"},   {"KADRO ( UNV-BİRİM ) :", "KADRO"},
      {"GOREV ( UNV-BİRİM ) :", "GOREV"},   {"BABA ADI ............", "BAB_ADI"}, {"ANNE  ADI ..........", "ANA_ADI"},
      {"DOĞUM  YERİ ....", "DOG_YER"},      {"DOĞUM TARİHİ ..", "DOG_TAR"}, {"MEDENİ  HALİ ....", "MED_HAL"},
      {"COCUK SAYISI ...", "COC_SAY"},      {"KAN  GURUBU ...", "KAN_GRU"}, {"CUZDAN SERİ NO ...", "CUZDAN"},
  };
  // The bound is the number of rows in the table above and has to grow with it. Lines are 156
  // apart, so the twelfth sits at 677 + 11 * 156 = 2393.
  for (int i = 0; i < 12; ++i) {
    const int y = 677 + i * 156;
    // The captions hold Turkish letters and need UTF-8 decoding; the field names are plain ASCII.
    text(1270, y, 1180, QString::fromUtf8(identity[i][0]));
    field(2460, y, 3600, QLatin1String(identity[i][1]));
  }
  text(125, 2625, 3000, QStringLiteral("NÜFUSA KAYITLI OLDUĞU ..."), heading);
  const char* const register_lines[][2] = {
      {"İL ..................................", "NUF_IL"},       {"İLÇE ...........................", "NUF_ILC"},
      {"MAHALLE ...................", "MAH_KOY"},               {"KÖY ...........................", "KOY"},
      {"CİLT NO .........................", "CILT_NO"},         {"AİLE SIRA NO ................", "AIL_NUM"},
      {"SIRA NO ...........................", "SIR_NUM"},       {"VERİLİŞ NEDENİ ......", "VER_NED"},
      {"VERİLDİĞİ YER ...............", "VER_YER"},            {"VERİLİŞ TARİHİ ........", "VER_TAR"},
      {"KAYIT NUMARASI ....", "KAY_NUM"},
  };
  for (int i = 0; i < 11; ++i) {
    // The first six lines go in the left column and the other five in the right, which starts
    // again at the top: index 5 is at 2917 + 5 * 185 = 3842 on the left, index 6 at 2917 on the
    // right.
    const bool right = i >= 6;
    const int y = 2917 + (right ? i - 6 : i) * 185;
    text(right ? 3135 : 198, y, 1230, QString::fromUtf8(register_lines[i][0]));
    field(right ? 4365 : 1448, y, 1700, QLatin1String(register_lines[i][1]));
  }
  text(198, 4021, 3000, QStringLiteral("ASKERLİK  HİZMETİ..."), heading);
  text(198, 4188, 1230, QStringLiteral("RÜTBESİ .................."));
  field(1448, 4188, 1700, QStringLiteral("ASK_DUR"));
  text(198, 4344, 1230, QStringLiteral("BAŞLAMA  TARİHİ ..."));
  field(1448, 4344, 1500, QStringLiteral("BAS_TAR"));
  text(3135, 4344, 1230, QStringLiteral("BİTİŞ TARİHİ ................"));
  field(4365, 4344, 1500, QStringLiteral("BIT_TAR"));
  // The education block has headings and a rule but no fields; the third note at the top asks the
  // person to write these details in.
  text(188, 4521, 3000, QStringLiteral("EĞİTİM BİLGİLERİ"), heading);
  text(188, 4708, 1200, QStringLiteral("MEZUN.TARİHİ"));
  text(1448, 4708, 4000, QStringLiteral("OKUL ADI - FAKÜLTE ADI - BÖLÜM ADI"));
  b.items.push_back(report::line_item(QRect(125, 4875, 5900, 0)));
  return r;
}

}  // namespace

// Pages follow the order of the list, not the order in which the database returns the records,
// because the loop runs over the chosen rows and looks each person up in maps. If a read fails,
// its status goes to code and no pages come back, so a partly filled set cannot be printed.
report::Pages check_sheets(db::Database& db, const frame::CodeLists* lists, const std::vector<CheckRow>& rows, int first,
                           int last, int* code) {
  if (code) *code = 0;
  std::vector<const CheckRow*> chosen;
  // Positions count from 1 and the range is trimmed to the list: with ten rows, 8..50 gives 8, 9
  // and 10, and 0..2 gives 1 and 2. A range whose end is below its start chooses nothing, and the
  // function returns before any query.
  for (int n = std::max(1, first); n <= last && n <= int(rows.size()); ++n) chosen.push_back(&rows[size_t(n - 1)]);
  if (chosen.empty()) return {};
  std::vector<qint64> numbers;
  for (const CheckRow* r : chosen) numbers.push_back(r->SIC_NUM);
  // The same condition and binds serve all three tables, as each is searched by its SIC_NUM
  // column.
  const QString tail = QStringLiteral("WHERE ") + db.one_of(QStringLiteral("SIC_NUM"), QStringLiteral(":set"));
  const db::Binds binds{{QStringLiteral(":set"), db.number_set(numbers)}};
  // Three reads for the whole range, whatever its length.
  int st = 0;
  std::map<qint64, schema::Fpkad> cadres;
  std::map<qint64, schema::Pnk> people;
  std::map<qint64, schema::Fask> military;
  // If a table yields a number twice, emplace keeps the first record and drops the later one.
  for (schema::Fpkad& r : db.rows<schema::Fpkad>(tail, binds, &st)) cadres.emplace(r.SIC_NUM, std::move(r));
  // Each further read runs only if the one before succeeded, so st still holds the first failure
  // when it is checked below.
  if (st == 0)
    for (schema::Pnk& r : db.rows<schema::Pnk>(tail, binds, &st)) people.emplace(r.SIC_NUM, std::move(r));
  if (st == 0)
    for (schema::Fask& r : db.rows<schema::Fask>(tail, binds, &st)) military.emplace(r.SIC_NUM, std::move(r));
  if (st != 0) {
    if (code) *code = st;
    return {};
  }
  frame::Lookups names(db, lists);
  const report::Report r = sheet_report();
  report::Composer composer(r);
  const ui::PhotoPaths photos;
  for (const CheckRow* row : chosen) {
    // Created anew for each person; a shared set would carry one person's values onto the next
    // sheet wherever a record is absent.
    report::Values v;
    // The number comes from the list row, so it is inserted even when none of the three tables has
    // a record for it.
    v.insert(QStringLiteral("SIC_NUM"), five_digits(row->SIC_NUM));
    const QString photo = photos.of(row->SIC_NUM);
    if (QFile::exists(photo))
      v.insert(QStringLiteral("FOTO"), photo);
    else
      v.insert(QStringLiteral("SORU"), QStringLiteral("?"));
    if (auto c = cadres.find(row->SIC_NUM); c != cadres.end()) {
      const schema::Fpkad& k = c->second;
      // Joins a title and a main unit name, each up to 30 characters. With the blank between them
      // that can reach 61, hence the final cut to 60.
      auto place = [&](qint64 title, qint64 a, qint64 b, qint64 d) {
        return (cut(names.title_name(int(title)), 30) + QLatin1Char(' ') +
                cut(names.unit_name_path_simple(int(a), int(b), int(d)).main, 30)).left(60);
      };
      v.insert(QStringLiteral("KADRO"), place(k.KAD_UNV, k.KAD_ANA, k.KAD_ALT, k.KAD_ABD));
      v.insert(QStringLiteral("GOREV"), place(k.GOR_UNV, k.GOR_ANA, k.GOR_ALT, k.GOR_ABD));
    }
    if (auto p = people.find(row->SIC_NUM); p != people.end()) {
      const schema::Pnk& n = p->second;
      // Read afresh from the person record rather than taken from the list row, whose name is
      // limited to 30 characters; here up to 50 fit.
      v.insert(QStringLiteral("AD_SOY"), (cut(n.PER_ADI, 30) + QLatin1Char(' ') + cut(n.SOY_ADI, 30)).left(50));
      v.insert(QStringLiteral("BAB_ADI"), n.BAB_ADI.left(14));
      v.insert(QStringLiteral("ANA_ADI"), n.ANA_ADI.left(14));
      v.insert(QStringLiteral("DOG_YER"), n.DOG_YER.left(20));
      v.insert(QStringLiteral("DOG_TAR"), text::day_month_year(n.DOG_TAR));
      v.insert(QStringLiteral("MED_HAL"), names.code_text(1, 8, int(n.MED_KOD)).left(15));
      v.insert(QStringLiteral("COC_SAY"), QString::number(n.COC_SAY));
      v.insert(QStringLiteral("KAN_GRU"), names.code_text(1, 6, int(n.KAN_KOD)).left(12));
      v.insert(QStringLiteral("CUZDAN"), (cut(n.NUF_SER, 3) + QLatin1Char('/') + cut(n.NUF_NUM, 6)).left(15));
      v.insert(QStringLiteral("NUF_IL"), n.NUF_IL.left(20));
      v.insert(QStringLiteral("NUF_ILC"), n.NUF_ILC.left(20));
      v.insert(QStringLiteral("MAH_KOY"), n.MAH_KOY.left(20));
      v.insert(QStringLiteral("CILT_NO"), QString::number(n.CILT_NO));
      v.insert(QStringLiteral("AIL_NUM"), n.AIL_NUM.left(6));
      v.insert(QStringLiteral("SIR_NUM"), n.SIR_NUM.left(6));
      v.insert(QStringLiteral("VER_NED"), n.VER_NED.left(20));
      v.insert(QStringLiteral("VER_YER"), n.VER_YER.left(20));
      v.insert(QStringLiteral("VER_TAR"), text::day_month_year(n.VER_TAR));
      v.insert(QStringLiteral("KAY_NUM"), n.KAY_NUM.left(10));
    }
    if (auto a = military.find(row->SIC_NUM); a != military.end()) {
      const schema::Fask& f = a->second;
      // In these records 1 January 1900 stands for no date, and is inserted as an empty text
      // instead of a date.
      static const QDate none(1900, 1, 1);
      v.insert(QStringLiteral("ASK_DUR"), names.code_text(1, 12, int(f.ASK_KOD)));
      v.insert(QStringLiteral("BAS_TAR"), f.BAS_TAR == none ? QString() : text::day_month_year(f.BAS_TAR));
      v.insert(QStringLiteral("BIT_TAR"), f.BIT_TAR == none ? QString() : text::day_month_year(f.BIT_TAR));
    } else {
      // A person without a military record gets 0 in both date fields, which differs from the
      // empty text of a record without dates. ASK_DUR is not inserted at all.
      v.insert(QStringLiteral("BAS_TAR"), QStringLiteral("0"));
      v.insert(QStringLiteral("BIT_TAR"), QStringLiteral("0"));
    }
    composer.print(r.detail, v);
  }
  return composer.finish();
}

}  // namespace labels
