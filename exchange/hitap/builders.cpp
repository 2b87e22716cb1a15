#include "exchange/hitap/builders.h"

#include <map>
#include <unordered_map>

#include "frame/lookups.h"
#include "platform/db/status.h"
#include "platform/text/text_utils.h"
#include "schema/catalogue.h"

namespace hitap {

namespace {

QString fit(const QVariant& v, int width) { return text::clip_blanks(v.toString().left(width)); }

// Rows of one source table grouped by registry number, in the order read.
template <class Row>
using RowsByPerson = std::unordered_map<qint64, std::vector<Row>>;

// Reads a source table's rows for the selected persons; a failed read ends it
// as the end of data would, its status kept in `result`.
template <class Row, class ReadRow>
RowsByPerson<Row> rows_by_person(db::Database& db, const QString& sql, const db::Binds& binds, BuildResult& result,
                                 ReadRow read) {
  RowsByPerson<Row> out;
  if (!result.ok()) return out;
  db::Cursor c = db.stream(sql, binds);
  int st;
  while ((st = c.next()) == db::status::ok) out[c.int_at(0)].push_back(read(c));
  if (st != db::status::end_of_data) {
    result.code = st;
    result.error = db::code_shown(st);
  }
  return out;
}

void append_record(BuildResult& result, Record&& r, BuildProgress& progress) {
  result.records.push_back(std::move(r));
  progress.step_build_progress();
}

// Rows of leavers carry the marker "*", so the Kadro button opens the leaver's cadre record.
void mark_leaver(const Layout& l, Record& r, const RunInputs& in) {
  if (in.AYRX) set_field(l, r, l.cal_field, QStringLiteral("*"));
}

void take_selection_failure(BuildResult& result, const Selection& s) {
  result.code = s.code;
  result.error = s.error;
}

// ------------------------------------------------------------ category 1

struct ServiceDates {
  bool have_entry = false;
  QDate entry, commission;
};

}  // namespace

bool has_builder(int category) { return category == 1 || category == 8; }

int entry_reason_code(const QString& bas_ned) {
  if (bas_ned.startsWith(QStringLiteral("Naklen"))) return 2;
  if (bas_ned.startsWith(QStringLiteral("Kurum"))) return 1;
  return 0;
}

int leaving_reason_code(int seb_kod) {
  switch (seb_kod) {
    case 10: return 2;
    case 15: return 4;
    case 35: return 5;
    default: return 0;
  }
}

int disability_code_after(int current, int gir_dur) {
  if (gir_dur == 1 || gir_dur == 2) return gir_dur;
  return current;
}

BuildResult build_personal_data_records(db::Database& db, const frame::CodeLists*, const RunInputs& in,
                                        BuildProgress& progress) {
  BuildResult result;
  const Selection s = select_run(db, in);
  take_selection_failure(result, s);
  const std::vector<qint64> persons = s.persons();
  if (persons.empty() || !result.ok()) return result;
  const QVariant set = db.number_set(persons);

  // earliest_service_date of every person: the cadre's start (active row first) and the military date of status 1.
  const QString dates_sql =
      QStringLiteral(
          "SELECT SIC_NUM, 1 AS SRC, MEM_TAR FROM %1 WHERE %4 UNION ALL SELECT SIC_NUM, 2 AS SRC, MEM_TAR FROM %2 "
          "WHERE %5 UNION ALL SELECT SIC_NUM, 3 AS SRC, MEZ_TAR FROM %3 WHERE ASK_KOD = 1 AND %6 ORDER BY 1, 2")
          .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def()), db.table_ref(schema::Fask::def()),
               db.one_of(QStringLiteral("SIC_NUM"), QStringLiteral(":p1")),
               db.one_of(QStringLiteral("SIC_NUM"), QStringLiteral(":p2")),
               db.one_of(QStringLiteral("SIC_NUM"), QStringLiteral(":p3")));
  struct DateRow {
    int src;
    QDate date;
  };
  const auto date_rows = rows_by_person<DateRow>(
      db, dates_sql, {{QStringLiteral(":p1"), set}, {QStringLiteral(":p2"), set}, {QStringLiteral(":p3"), set}}, result,
      [](const db::Cursor& c) { return DateRow{int(c.int_at(1)), c.date_at(2)}; });

  const QString disability_sql =
      QStringLiteral("SELECT SIC_NUM, GIR_DUR FROM %1 WHERE YAK_DER = 1 AND %2 ORDER BY SIC_NUM, AD_SOY")
          .arg(db.table_ref(schema::Psak::def()), db.one_of(QStringLiteral("SIC_NUM"), QStringLiteral(":persons")));
  const auto disability_rows = rows_by_person<int>(db, disability_sql, {{QStringLiteral(":persons"), set}}, result,
                                                   [](const db::Cursor& c) { return int(c.int_at(1)); });

  if (!result.ok()) return result;
  const Layout& l = category_layout(1);
  for (const Occurrence& o : s.rows) {
    Record r = blank_record(l);
    set_field(l, r, q1::SIC_NUMX, double(o.sic_num));
    set_field(l, r, q1::SIC_NUM, double(o.sic_num));
    mark_leaver(l, r, in);
    set_field(l, r, q1::TC_NUM, o.person.tc_number);
    set_field(l, r, q1::EME_NUM, o.person.pension_number.leftJustified(8, u' ', true) + QLatin1Char('0'));
    set_field(l, r, q1::PER_ADI, o.person.first_name);
    set_field(l, r, q1::SOY_ADI, o.person.surname);
    set_field(l, r, q1::SOY_AD1, o.person.maiden_surname);
    set_field(l, r, q1::DOG_TAR, hitap_date_text(o.person.birth_date));
    set_field(l, r, q1::CINS, o.person.sex_code == 1 ? QStringLiteral("E") : o.person.sex_code == 2 ? QStringLiteral("K") : QString());
    ServiceDates d;
    if (auto it = date_rows.find(o.sic_num); it != date_rows.end()) {
      for (const DateRow& row : it->second) {
        if (row.src == 3) {
          d.commission = row.date;
        } else if (!d.have_entry) {
          d.have_entry = true;
          d.entry = row.date;
        }
      }
    }
    set_field(l, r, q1::MEM_TAR, hitap_date_text(frame::earlier_service_date(d.entry, d.commission)));
    int mal_kod = 0;
    if (auto it = disability_rows.find(o.sic_num); it != disability_rows.end())
      for (int gir_dur : it->second) mal_kod = disability_code_after(mal_kod, gir_dur);
    set_field(l, r, q1::MAL_KOD, mal_kod);
    set_field(l, r, q1::YET_SEV, 3);
    set_field(l, r, q1::SEBEP, in.AYRX ? leaving_reason_code(o.seb_kod) : entry_reason_code(o.bas_ned));
    set_field(l, r, q1::DURUM, in.AYRX ? QStringLiteral("1") : QStringLiteral("0"));
    append_record(result, std::move(r), progress);
  }
  return result;
}

// ------------------------------------------------------------ category 8

bool in_date_window(const QDate& start, const QDate& end, const QDate& from, const QDate& to) {
  auto before = [](const QDate& a, const QDate& b) { return b.isValid() && (!a.isValid() || a < b); };
  if (before(start, from) && before(end, from)) return false;
  if (before(to, start) && before(to, end)) return false;
  return true;
}

QString approval_date_text(const QDate& d) {
  if (!d.isValid()) return {};
  return QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.day(), 2, 10, QLatin1Char('0'));
}

BuildResult build_service_document_records(db::Database& db, const frame::CodeLists* lists, const RunInputs& in,
                                           BuildProgress& progress) {
  BuildResult result;
  const Selection s = select_run(db, in);
  take_selection_failure(result, s);
  if (in.AYRX)
    result.note = s.leaver_query_text + QStringLiteral("\r\n") +
                  QStringLiteral("   IF fayri:ayr_tar < ayrtar     THEN CYCLE  .  dikkate alınız...");
  const std::vector<qint64> persons = s.persons();
  if (persons.empty() || !result.ok()) return result;

  struct SicozRow {
    QDate bas, bit, kon;
    QString onc_yer, sin_adi;
    double unv_kod, kad_der, eme_der, eme_kad, eme_gos, gor_der, gor_kad, kaz_der, kaz_kad, kha_gos, xseb_kod;
    int kind;
  };
  // Titles 22522, 22533, 0 and 9999 give no service-document line; an empty start date sorts first on both engines.
  const QString sql =
      QStringLiteral(
          "SELECT s.SIC_NUM, s.BAS_TAR, s.BIT_TAR, s.ONC_YER, s.UNV_KOD, s.SIN_ADI, s.KAD_DER, s.EME_DER, s.EME_KAD, "
          "s.EME_GOS, s.GOR_DER, s.GOR_KAD, s.KAZ_DER, s.KAZ_KAD, s.KHA_GOS, s.XSEB_KOD, s.KON_TAR, h.BAS, h.BIT "
          "FROM %1 s LEFT JOIN %2 h ON h.KOD = s.XSEB_KOD "
          "WHERE %3 AND s.UNV_KOD NOT IN (22522, 22533, 0, 9999) "
          "ORDER BY s.SIC_NUM, CASE WHEN s.BAS_TAR IS NULL THEN 0 ELSE 1 END, s.BAS_TAR, s.SATNUM")
          .arg(db.table_ref(schema::Sicoz::def()), db.table_ref(schema::Hickod::def()),
               db.one_of(QStringLiteral("s.SIC_NUM"), QStringLiteral(":persons")));
  const auto rows = rows_by_person<SicozRow>(
      db, sql, {{QStringLiteral(":persons"), db.number_set(persons)}}, result, [](const db::Cursor& c) {
        SicozRow r;
        r.bas = c.date_at(1);
        r.bit = c.date_at(2);
        r.onc_yer = fit(c.value(3), 40);
        r.unv_kod = c.real_at(4);
        r.sin_adi = fit(c.value(5), 4);
        r.kad_der = c.real_at(6);
        r.eme_der = c.real_at(7);
        r.eme_kad = c.real_at(8);
        r.eme_gos = c.real_at(9);
        r.gor_der = c.real_at(10);
        r.gor_kad = c.real_at(11);
        r.kaz_der = c.real_at(12);
        r.kaz_kad = c.real_at(13);
        r.kha_gos = c.real_at(14);
        r.xseb_kod = c.real_at(15);
        r.kon = c.date_at(16);
        // A code missing from hickod reads as neither flag: kind 0.
        r.kind = frame::service_reason_kind_of(int(c.int_at(17)), int(c.int_at(18)));
        return r;
      });

  if (!result.ok()) return result;
  frame::Lookups lookups(db, lists);
  std::map<int, QString> reason_texts;  // at most the six leaving reasons
  auto reason_text = [&](int code) -> const QString& {
    auto it = reason_texts.find(code);
    if (it == reason_texts.end()) it = reason_texts.emplace(code, lookups.code_text(1, 20, code).left(30)).first;
    return it->second;
  };

  const Layout& l = category_layout(8);
  int stnm = 0;
  for (const Occurrence& o : s.rows) {
    auto it = rows.find(o.sic_num);
    if (it == rows.end()) continue;
    for (const SicozRow& row : it->second) {
      if (in.HBTA && !in_date_window(row.bas, row.bit, in.HBTA1, in.HBTA2)) continue;
      Record r = blank_record(l);
      set_field(l, r, q8::STNM, ++stnm);
      if (in.AYRX) {
        set_field(l, r, q8::SEB_KOD, o.seb_kod);
        set_field(l, r, q8::SEBEP, reason_text(o.seb_kod));
        set_field(l, r, q8::AYR_TAR, o.ayr_tar);
      }
      set_field(l, r, q8::SIC_NUM, double(o.sic_num));
      mark_leaver(l, r, in);
      set_field(l, r, q8::TC_NUM, o.person.tc_number);
      set_field(l, r, q8::PER_ADI, o.person.first_name);
      set_field(l, r, q8::SOY_ADI, o.person.surname);
      set_field(l, r, q8::BAS_TAR, hitap_date_text(row.bas));
      set_field(l, r, q8::BIT_TAR, hitap_date_text(row.bit));
      set_field(l, r, q8::GOR_BIR, row.onc_yer);
      set_field(l, r, q8::UNV_KOD, row.unv_kod);
      set_field(l, r, q8::HIZ_SIN, row.sin_adi);
      set_field(l, r, q8::KAD_DER, row.kad_der);
      set_field(l, r, q8::ODE_DER, row.gor_der);
      set_field(l, r, q8::ODE_KAD, row.gor_kad);
      // The service record keeps no indicator of the payment basis.
      set_field(l, r, q8::ODE_GOS, row.kha_gos);
      set_field(l, r, q8::KHA_DER, row.kaz_der);
      set_field(l, r, q8::KHA_KAD, row.kaz_kad);
      set_field(l, r, q8::KHA_GOS, row.kha_gos);
      set_field(l, r, q8::EME_DER, row.eme_der);
      set_field(l, r, q8::EME_KAD, row.eme_kad);
      set_field(l, r, q8::EME_GOS, row.eme_gos);
      set_field(l, r, q8::XSEB_KOD, row.xseb_kod);
      set_field(l, r, q8::KUR_TAR, approval_date_text(row.kon));
      set_field(l, r, q8::TTAR, row.kind);
      append_record(result, std::move(r), progress);
    }
  }
  return result;
}

BuildResult build_records(db::Database& db, const frame::CodeLists* lists, const RunInputs& in,
                          BuildProgress& progress) {
  switch (in.SECXX) {
    case 1: return build_personal_data_records(db, lists, in, progress);
    case 8: return build_service_document_records(db, lists, in, progress);
    default: return {};
  }
}

}  // namespace hitap
