/*
 * Reads the leaving events of a period together with what is known of each leaver, and caches
 * names of units, titles and codes. leaving_events streams one joined statement into events, then,
 * if asked, reads the education of the same leavers in a second statement and matches it by
 * registry number. PlaceNames supplies the education texts there and asks its lookups once for
 * each distinct key.
 */
#include "reports/lists/leaving_events.h"

#include "person/stored_text.h"
#include "platform/db/status.h"
#include "reports/headcount/education_rows.h"
#include "schema/catalogue.h"

namespace lists {

// The returned reference stays valid while the PlaceNames object lives, since a std::map does not
// move its entries when others are added. The same holds for the three methods below.
const frame::UnitNames& PlaceNames::simple(int ana, int alt, int abd) {
  const auto k = std::make_tuple(ana, alt, abd);
  auto it = simple_.find(k);
  if (it == simple_.end()) it = simple_.emplace(k, lookups_.unit_name_path_simple(ana, alt, abd)).first;
  return it->second;
}

const QString& PlaceNames::path(int ana, int alt, int abd) {
  const auto k = std::make_tuple(ana, alt, abd);
  auto it = paths_.find(k);
  if (it == paths_.end()) it = paths_.emplace(k, lookups_.unit_name_path(ana, alt, abd).path).first;
  return it->second;
}

const QString& PlaceNames::title(int code) {
  auto it = titles_.find(code);
  if (it == titles_.end()) it = titles_.emplace(code, lookups_.title_name(code)).first;
  return it->second;
}

// The key needs both numbers, as the same code can stand in two groups; the list number 1 is fixed
// and so is left out of it.
const QString& PlaceNames::code_text(int group, int code) {
  const auto k = std::make_pair(group, code);
  auto it = codes_.find(k);
  if (it == codes_.end()) it = codes_.emplace(k, lookups_.load_code_texts(1, group, code).mana[0]).first;
  return it->second;
}

QString listed_name(bool found, const QString& first, const QString& surname) {
  if (!found) return QStringLiteral("---");
  return person::clip(frame::person_full_name(first, surname));
}

// leaving_events reads these columns by number, so their order must not change. The registry
// numbers of the joined tables, at 3, 16 and 22, are null when a join finds nothing. A join that
// matches several records repeats the event once for each.
QString leaving_events_statement(db::Database& db) {
  return QStringLiteral(
             "SELECT a.SIC_NUM, a.AYR_TAR, a.ACIK, "
             "t.SIC_NUM, t.KAD_ANA, t.KAD_ALT, t.KAD_ABD, t.KAD_UNV, t.GOR_ANA, t.GOR_UNV, t.UNI_TAR, t.KAD_TAR, "
             "t.UNV_TAR, t.KAD_DER_TAR, t.KAD_DER, t.BAS_NED, "
             "n.SIC_NUM, n.TC_NUM, n.PER_ADI, n.SOY_ADI, n.DOG_TAR, n.CIN_KOD, "
             "p.SIC_NUM, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_UNV, p.GOR_ANA, p.GOR_UNV, p.UNI_TAR, "
             "t.GOR_ALT, t.GOR_ABD, p.GOR_ALT, p.GOR_ABD, p.KAD_DER "
             "FROM %1 a LEFT JOIN %2 t ON t.SIC_NUM = a.SIC_NUM LEFT JOIN %3 n ON n.SIC_NUM = a.SIC_NUM "
             "LEFT JOIN %4 p ON p.SIC_NUM = a.SIC_NUM "
             "WHERE a.AYR_TAR >= :from AND a.AYR_TAR <= :to ORDER BY a.AYR_TAR NULLS FIRST, a.SIC_NUM")
      .arg(db.table_ref(schema::Fayri::def()), db.table_ref(schema::Fterk::def()), db.table_ref(schema::Pnk::def()),
           db.table_ref(schema::Fpkad::def()));
}

db::Binds leaving_events_binds(const QDate& from, const QDate& to) {
  return {{QStringLiteral(":from"), from}, {QStringLiteral(":to"), to}};
}

std::vector<LeavingEvent> leaving_events(db::Database& db, const frame::CodeLists* lists, const QDate& from,
                                         const QDate& to, bool education, int* code) {
  std::vector<LeavingEvent> out;
  int st;
  {
    // The enclosing block ends the cursor's life before the education statement runs on the same
    // database.
    db::Cursor c = db.stream(leaving_events_statement(db), leaving_events_binds(from, to));
    // Takes six neighbouring columns from `at` on, so place(4) reads 4 to 9. The select list has
    // to keep these six together and in this order.
    auto place = [&c](int at) {
      return CadrePlace{int(c.int_at(at)), int(c.int_at(at + 1)), int(c.int_at(at + 2)), int(c.int_at(at + 3)),
                        int(c.int_at(at + 4)), int(c.int_at(at + 5))};
    };
    while ((st = c.next()) == db::status::ok) {
      LeavingEvent e;
      e.SIC_NUM = c.int_at(0);
      e.AYR_TAR = c.date_at(1);
      e.ACIK = person::clip(c.value(2).toString());
      e.has_terk = !c.is_null(3);
      if (e.has_terk) {
        e.terk = place(4);
        e.terk.gor_alt = int(c.int_at(30));
        e.terk.gor_abd = int(c.int_at(31));
        e.UNI_TAR = c.date_at(10);
        e.KAD_TAR = c.date_at(11);
        e.UNV_TAR = c.date_at(12);
        e.KAD_DER_TAR = c.date_at(13);
        e.KAD_DER = int(c.int_at(14));
        e.BAS_NED = person::clip(c.value(15).toString());
      }
      e.has_person = !c.is_null(16);
      e.AD_SOY = listed_name(e.has_person, c.value(18).toString(), c.value(19).toString());
      if (e.has_person) {
        e.TC_NUM = person::clip(c.value(17).toString());
        e.DOG_TAR = c.date_at(20);
        e.CIN_KOD = int(c.int_at(21));
      }
      e.active = !c.is_null(22);
      if (e.active) {
        e.active_place = place(23);
        e.active_uni_tar = c.date_at(29);
        e.active_place.gor_alt = int(c.int_at(32));
        e.active_place.gor_abd = int(c.int_at(33));
        e.active_kad_der = int(c.int_at(34));
      }
      out.push_back(std::move(e));
    }
  }
  if (st == db::status::end_of_data) st = db::status::ok;
  // Education is read only after a complete first read with at least one event; otherwise the
  // level stays 0 and the text empty.
  if (education && st == db::status::ok && !out.empty()) {
    // Uses the same table, condition and binds as the main statement, so the second read covers
    // the same leavers without passing their numbers one by one.
    const QString persons = QStringLiteral("SELECT a.SIC_NUM FROM %1 a WHERE a.AYR_TAR >= :from AND a.AYR_TAR <= :to")
                                .arg(db.table_ref(schema::Fayri::def()));
    // The status is overwritten here, so a failure of this second read also reaches `code`, while
    // the events already read are still returned.
    const headcount::EducationRows rows = headcount::education_rows_of(db, persons, leaving_events_binds(from, to), &st);
    // Many events share a few levels, so each text is looked up once for the whole run.
    PlaceNames names(db, lists);
    for (LeavingEvent& e : out) {
      e.education_level = headcount::last_level(rows, e.SIC_NUM);
      if (e.education_level != 0) e.education_text = names.code_text(2, e.education_level);
    }
  }
  if (code) *code = st;
  return out;
}

}  // namespace lists
