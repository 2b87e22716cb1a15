/*
 * Reads the posts of a unit, the people on them and the ledger's account of where those posts came
 * from, then merges the three in memory into display rows. The holder and ledger statements share
 * one condition and one set of binds, so both pick the same people. fill_register reads posts,
 * then holders, then the ledger, and starts building rows after the last read; it walks the posts
 * in statement order and finds the holders of a post through a key. A failed read ends the fill at
 * once with its status in `code`. The row order is that of the statements, except in akddef, which
 * sorts again at the end.
 */
#include "reports/lists/cadre_registers.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "person/stored_text.h"
#include "platform/db/status.h"
#include "platform/text/turkish.h"
#include "schema/catalogue.h"
#include "platform/text/pictures.h"

namespace lists {

namespace {

using person::clip;
using Kind = RegisterRow::Kind;

// A cursor loop ends on end_of_data when it has read everything, so that status counts as success.
// Other statuses pass through and stop the fill, whose tests take 0 as "ok".
int end_code(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

// The holders of the register's cadres: the same conditions serve the holder
// and the ledger statements (alias p for fpkad).
QString holder_condition(Register r, const RegisterChoice& c) {
  // The placeholders of each case must match what unit_binds sends: akddeftu has no :b and :c,
  // idadef has no :cal. Even when idadef goes by duty place, the title test stays on the cadre
  // title KAD_UNV.
  switch (r) {
    case Register::akddef:
      return QStringLiteral("p.KAD_ANA = :a AND p.KAD_ALT = :b AND p.KAD_ABD = :c AND p.KAD_UNV < 200 AND p.CAL_KOD = :cal");
    case Register::akddeftu: return QStringLiteral("p.KAD_ANA = :a AND p.KAD_UNV < 200 AND p.CAL_KOD = :cal");
    case Register::idadef:
      return c.place == Place::duty
                 ? QStringLiteral("p.GOR_ANA = :a AND p.GOR_ALT = :b AND p.GOR_ABD = :c AND p.KAD_UNV > 200")
                 : QStringLiteral("p.KAD_ANA = :a AND p.KAD_ALT = :b AND p.KAD_ABD = :c AND p.KAD_UNV > 200");
  }
  return {};
}

// `with_status` is false for the cadre statement, which has no :cal placeholder. The holder and
// ledger statements pass true.
db::Binds unit_binds(Register r, const RegisterChoice& c, bool with_status) {
  db::Binds b{{QStringLiteral(":a"), c.ana}};
  if (r != Register::akddeftu) {
    b.push_back({QStringLiteral(":b"), c.alt});
    b.push_back({QStringLiteral(":c"), c.abd});
  }
  if (with_status && r != Register::idadef) b.push_back({QStringLiteral(":cal"), c.working_status});
  return b;
}

// Names of the login's lists only, so a fill sends nothing beyond its three statements.
const schema::Funv* title_of(const frame::CodeLists* lists, int code) { return lists ? lists->title_row(code) : nullptr; }

// A 0 for a lower level asks for the name of the level above it: (a, 0, 0) is the main unit, (a,
// b, 0) the sub-unit. Without lists, or for an unknown unit, the name is empty.
QString unit_name(const frame::CodeLists* lists, qint64 a, qint64 b, qint64 c) {
  const schema::Fhiz* u = lists ? lists->unit_row(int(a), int(b), int(c)) : nullptr;
  return u ? clip(u->HIZ_ADI).left(60) : QString();
}

// One row of the cadre book: a title and degree in a unit, with the count of used posts (KUL_SAY)
// and of empty ones (BOS_SAY).
struct Cadre {
  qint64 alt = 0, abd = 0;
  int title = 0, degree = 0;
  qint64 used = 0, empty = 0;
};

struct Holder {
  RegisterRow row;  // the person's part of a holder row
  // True when the left join found a name row for the person. Without one the person still takes a
  // row, with "---" in place of the name.
  bool identity = false;
  QString own_opener;  // fpkad's KIM_ACI
};

// The key a holder meets its cadre row by: the sub-unit and department count
// only where the register spans them.
using CadreMatch = std::tuple<qint64, qint64, int, int>;

}  // namespace

QString track(qint64 degree, qint64 step) { return QStringLiteral("%1/%2").arg(degree).arg(step); }

// fill_register reads these columns by position, so a change to the select list must be made there
// too.
BoundStatement register_cadres_statement(db::Database& db, Register r, const RegisterChoice& c) {
  const QString unit = r == Register::akddeftu ? QStringLiteral("ANA_K = :a")
                                               : QStringLiteral("ANA_K = :a AND ALT_K = :b AND ABD_K = :c");
  const QString titles = r == Register::idadef ? QStringLiteral("UNV_KOD > 200") : QStringLiteral("UNV_KOD < 200");
  // akddeftu needs the unit columns first: its headings are set where the unit changes from one
  // row to the next, so a department's posts must stand together.
  const QString order = r == Register::idadef ? QStringLiteral("KAD_DER, UNV_KOD, ANA_K, ALT_K, ABD_K")
                                              : QStringLiteral("ANA_K, ALT_K, ABD_K, UNV_KOD, KAD_DER");
  return {QStringLiteral("SELECT ALT_K, ABD_K, UNV_KOD, KAD_DER, KUL_SAY, BOS_SAY FROM %1 WHERE %2 AND %3 ORDER BY %4")
              .arg(db.table_ref(schema::Fkad::def()), unit, titles, order),
          unit_binds(r, c, false)};
}

// The left join keeps holders who have no name row; n.SIC_NUM, column 19, is then null and tells
// fill_register so. The order by SIC_NUM becomes the order of the people within a post.
BoundStatement register_holders_statement(db::Database& db, Register r, const RegisterChoice& c) {
  return {QStringLiteral("SELECT p.SIC_NUM, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_UNV, p.KAD_DER, p.GOR_ANA, p.GOR_ALT, "
                         "p.GOR_ABD, p.EME_DER, p.EME_KAD, p.EME_TAR, p.KAZ_DER, p.KAZ_KAD, p.KAZ_TAR, p.ODE_DER, "
                         "p.ODE_KAD, p.ODE_TAR, p.KIM_ACI, n.SIC_NUM, n.PER_ADI, n.SOY_ADI FROM %1 p "
                         "LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE %3 ORDER BY p.SIC_NUM")
              .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), holder_condition(r, c)),
          unit_binds(r, c, true)};
}

// For akddeftu the statement is empty and must not be streamed; fill_register tests the register
// before it asks. The order ends with SIR_NUM because later rows of a person overwrite earlier
// ones in the fill.
BoundStatement register_ledger_statement(db::Database& db, Register r, const RegisterChoice& c) {
  if (r == Register::akddeftu) return {};  // its origin is the person's own cadre record
  // idadef looks for a previous holder only where the cadre record names no origin.
  const QString own = r == Register::idadef
                          ? QStringLiteral(" AND d.SIC_KIM <> 0 AND COALESCE(TRIM(p.KIM_ACI), '') = ''")
                          : QString();
  return {QStringLiteral("SELECT d.SIC_NUM, d.SIC_KIM, d.AD_KIM, d.DAYANAK FROM %1 d JOIN %2 p ON p.SIC_NUM = d.SIC_NUM "
                         "WHERE %3%4 ORDER BY d.SIC_NUM, d.ANA_K, d.ALT_K, d.ABD_K, d.UNV_KOD, d.KAD_DER, d.SIR_NUM")
              .arg(db.table_ref(schema::Pdef::def()), db.table_ref(schema::Fpkad::def()), holder_condition(r, c), own),
          unit_binds(r, c, true)};
}

RegisterFill fill_register(db::Database& db, const frame::CodeLists* lists, Register r, const RegisterChoice& c) {
  RegisterFill out;
  const bool tree = r == Register::akddeftu;
  out.level1 = unit_name(lists, c.ana, 0, 0);
  out.level2 = unit_name(lists, c.ana, c.alt, 0);
  out.level3 = unit_name(lists, c.ana, c.alt, c.abd);

  std::vector<Cadre> cadres;
  {
    const BoundStatement s = register_cadres_statement(db, r, c);
    db::Cursor cur = db.stream(s.sql, s.binds);
    int st;
    while ((st = cur.next()) == db::status::ok) {
      ++out.read;
      cadres.push_back({cur.int_at(0), cur.int_at(1), int(cur.int_at(2)), int(cur.int_at(3)), cur.int_at(4), cur.int_at(5)});
    }
    // No posts means no rows, so the other statements are not sent. Rows are built after the last
    // read, so an early return here or below leaves `rows` empty, with `code` and `read` set.
    if ((out.code = end_code(st)) != 0 || cadres.empty()) return out;
  }

  std::map<CadreMatch, std::vector<Holder>> holders;
  bool any_holder = false;
  {
    const BoundStatement s = register_holders_statement(db, r, c);
    db::Cursor cur = db.stream(s.sql, s.binds);
    int st;
    while ((st = cur.next()) == db::status::ok) {
      ++out.read;
      Holder h;
      RegisterRow& w = h.row;
      w.kind = Kind::holder;
      w.SIC_NUM = cur.int_at(0);
      w.KAD_ANA = cur.int_at(1);
      w.KAD_ALT = cur.int_at(2);
      w.KAD_ABD = cur.int_at(3);
      w.KAD_UNV = int(cur.int_at(4));
      const int degree = int(cur.int_at(5));
      w.GOR_ANA = cur.int_at(6);
      w.GOR_ALT = cur.int_at(7);
      w.GOR_ABD = cur.int_at(8);
      w.EME = track(cur.int_at(9), cur.int_at(10));
      w.EME_TAR = text::day_month_year(cur.date_at(11));
      w.KAZ = track(cur.int_at(12), cur.int_at(13));
      w.KAZ_TAR = text::day_month_year(cur.date_at(14));
      w.ODE = track(cur.int_at(15), cur.int_at(16));
      w.ODE_TAR = text::day_month_year(cur.date_at(17));
      h.own_opener = clip(cur.value(18));
      h.identity = !cur.is_null(19);
      if (h.identity) w.AD_SOY = (clip(cur.value(20)) + QLatin1Char(' ') + clip(cur.value(21))).left(r == Register::akddeftu ? 40 : 30);
      // A holder of title 12, degree 3 in sub-unit 4, department 2 gets {4, 2, 12, 3} in akddeftu
      // and {0, 0, 12, 3} in the other two. The zeros let idadef by duty place match a person
      // whose cadre lies in another unit than the chosen one.
      const CadreMatch key{tree ? w.KAD_ALT : 0, tree ? w.KAD_ABD : 0, w.KAD_UNV, degree};
      holders[key].push_back(std::move(h));
      any_holder = true;
    }
    if ((out.code = end_code(st)) != 0) return out;
  }
  // The origin of each post from the ledger: the last row read wins.
  std::map<qint64, std::pair<QString, QString>> ledger;
  // Without holders there is nobody to give an origin to, and akddeftu takes its origin from the
  // cadre record.
  if (any_holder && r != Register::akddeftu) {
    const BoundStatement s = register_ledger_statement(db, r, c);
    db::Cursor cur = db.stream(s.sql, s.binds);
    int st;
    while ((st = cur.next()) == db::status::ok) {
      ++out.read;
      const qint64 sic = cur.int_at(0);
      // The previous holder's number stands before the name, as in "*(1234) NAME", and the cut to
      // 50 characters counts that prefix.
      if (r == Register::idadef)
        ledger[sic] = {(QStringLiteral("*(%1) ").arg(cur.int_at(1)) + clip(cur.value(2))).left(50), QString()};
      else
        ledger[sic] = {clip(cur.value(2)).left(50), clip(cur.value(3)).left(50)};
    }
    if ((out.code = end_code(st)) != 0) return out;
  }

  std::vector<RegisterRow>& rows = out.rows;
  // -1 differs from a unit code of 0, so a first post with codes 0 and 0 still gets its heading.
  qint64 heading_alt = -1, heading_abd = -1;
  QString last_department;
  // In akddeftu an identified holder sets the department name, and the rows after it, headings and
  // empty posts included, repeat that name until the next identified holder. Rows before the first
  // one have it empty.
  auto add = [&](RegisterRow w) {
    if (tree) {
      if (w.kind == Kind::holder && w.SIC != QLatin1String("---")) last_department = w.HIZ_ADI;
      else w.HIZ_ADI = last_department;
    }
    rows.push_back(std::move(w));
  };
  for (const Cadre& k : cadres) {
    if (tree && (k.alt != heading_alt || k.abd != heading_abd)) {
      heading_alt = k.alt;
      heading_abd = k.abd;
      RegisterRow blank;
      blank.kind = Kind::blank;
      add(blank);
      RegisterRow heading;
      heading.kind = Kind::heading;
      heading.UNV_ADI = unit_name(lists, c.ana, k.alt, 0);
      heading.AD_SOY = unit_name(lists, c.ana, k.alt, k.abd);
      add(heading);
    }
    RegisterRow post;  // an empty post, and a used one nobody listed holds
    post.kind = Kind::post;
    post.KAD_DER = k.degree;
    const schema::Funv* t = title_of(lists, k.title);
    if (r == Register::idadef) {
      post.UNV_ADI = t ? clip(t->UNV_ADI).left(30) : QString();
      post.SIN_ADI = t ? clip(t->SIN_ADI) : QString();
    } else {
      post.UNV_ADI = t ? clip(t->UNV_ADI).left(r == Register::akddeftu ? 40 : 30) : QStringLiteral("---");
    }
    if (tree) post.SIC = QStringLiteral(" ");
    RegisterRow empty = post;
    // The title code makes akddef's final sort put the empty post among the holders of the same
    // title.
    if (r != Register::idadef) empty.KAD_UNV = k.title;
    auto add_empty = [&] {
      for (qint64 i = 0; i < k.empty; ++i) add(empty);
    };

    // idadef shows the empty posts before the holders, the academic registers after them. With 2
    // holders and 1 empty post both give three rows, in a different order.
    if (r == Register::idadef) add_empty();
    // The used count decides just whether holders are looked up; it is not compared with how many
    // are found.
    if (k.used == 0) {
      if (r != Register::idadef) add_empty();
      continue;
    }
    // Built by the same rule as the holder's key above; the two must change together.
    const auto found = holders.find({tree ? k.alt : 0, tree ? k.abd : 0, k.title, k.degree});
    const std::vector<Holder>* list = found == holders.end() ? nullptr : &found->second;
    if (list)
      for (const Holder& h : *list) {
        RegisterRow w = h.row;
        w.KAD_DER = k.degree;
        w.UNV_ADI = post.UNV_ADI;
        w.SIN_ADI = post.SIN_ADI;
        // Looked up before the cases below set SIC_NUM to 0 for a person without identity.
        const auto origin = ledger.find(w.SIC_NUM);
        switch (r) {
          case Register::akddef:
            if (!h.identity) {
              // With the number and title code at 0, the row sorts to the front of akddef.
              w.SIC_NUM = 0;
              w.KAD_UNV = 0;
              w.AD_SOY = w.EME = w.EME_TAR = w.KAZ = w.KAZ_TAR = w.ODE = w.ODE_TAR = w.KIM_ACI = w.DAYANAK =
                  QStringLiteral("---");
            } else if (origin != ledger.end()) {
              w.KIM_ACI = origin->second.first;
              w.DAYANAK = origin->second.second;
            }
            break;
          case Register::akddeftu:
            w.SIC = h.identity ? QString::number(w.SIC_NUM) : QStringLiteral("---");
            w.KIM_ACI = h.own_opener.left(50);
            w.HIZ_ADI = unit_name(lists, c.ana, k.alt, k.abd).left(30);
            if (!h.identity) {
              w.SIC_NUM = 0;
              w.KAD_UNV = 0;
              w.AD_SOY = w.EME = w.EME_TAR = w.KAZ = w.KAZ_TAR = w.ODE = w.ODE_TAR = w.KIM_ACI = QStringLiteral("---");
            }
            break;
          case Register::idadef:
            // By duty place the holder condition already fixes GOR_ANA, and by cadre place
            // KAD_ANA, so the mark that varies is the other one. Chosen by cadre in main unit 5, a
            // person on duty in 7 gets KY "*" and a blank GY. Sub-units play no part.
            if (c.place == Place::duty) {
              w.KY = c.ana == w.KAD_ANA ? QStringLiteral("*") : QString();
              w.GY = c.ana == w.GOR_ANA ? QStringLiteral("*") : QString();
            } else {
              w.KY = QStringLiteral("*");
              w.GY = w.KAD_ANA == w.GOR_ANA ? QStringLiteral("*") : QString();
            }
            if (!h.identity) {
              w.SIC_NUM = 0;
              w.AD_SOY = QStringLiteral("---");
            }
            // The cadre record's own text wins, then the previous holder from the ledger, else the
            // cell is empty.
            w.KIM_ACI = !h.own_opener.trimmed().isEmpty() ? h.own_opener.left(50)
                        : origin != ledger.end()            ? origin->second.first
                                                            : QString();
            break;
        }
        add(std::move(w));
      }
    if (r != Register::idadef) add_empty();
    if (!list || list->empty()) {
      RegisterRow none = post;  // title code 0: first in akddef's order
      add(none);
    }
  }

  // The sort is stable, so people of one post with equal names stay in SIC_NUM order.
  if (r == Register::akddef)
    std::stable_sort(rows.begin(), rows.end(), [](const RegisterRow& x, const RegisterRow& y) {
      if (x.KAD_UNV != y.KAD_UNV) return x.KAD_UNV < y.KAD_UNV;
      if (x.KAD_DER != y.KAD_DER) return x.KAD_DER < y.KAD_DER;
      return text::turkish_compare(x.AD_SOY, y.AD_SOY) < 0;
    });
  return out;
}

}  // namespace lists
