/*
 * Lists the persons of the identity table in ranges of registry numbers and shows them on a list
 * screen. The range bounds are read first, and the highest of them limits a single statement that
 * brings the persons in descending order. Each range is then cut out of that list in memory, whole
 * or shortened according to the mode. The screen keeps the mode, and its search callback passes it
 * to the row builder and converts the result into list values.
 */
#include "person/fihrist.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <algorithm>
#include <unordered_map>

#include "person/person_list_frame.h"
#include "person/stored_text.h"
#include "platform/ui/controls.h"
#include "schema/catalogue.h"

namespace person {

std::vector<qint64> fihrist_bounds(db::Database& db, int* code) {
  std::vector<qint64> out;
  db::Cursor c = db.select(schema::Kodlar::def(), QStringLiteral("WHERE PKOD = 1 AND KOD1 = 92 AND KOD2 <> 0 ORDER BY KOD2"),
                           {});
  schema::Kodlar k;
  // Reaching the end of the data is reported as ok. Any other status is passed on, and the vector
  // may then hold just part of the bounds, so the caller has to look at the code.
  int st;
  while ((st = c.next(k)) == db::status::ok) out.push_back(qRound64(double(k.DEG2)));
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

QString fihrist_statement(db::Database& db) {
  // The second employment table is joined only when the first has no row for the person, so the
  // first wins and its null columns are not filled from the second. Columns 7 and 8 tell which
  // join matched.
  return QStringLiteral(
             "SELECT n.SIC_NUM, n.TC_NUM, n.EME_NUM, n.PER_ADI, n.SOY_ADI, n.SOY_AD1, n.ANA_ADI, p.SIC_NUM, t.SIC_NUM, "
             "COALESCE(p.CAL_KOD, t.CAL_KOD), COALESCE(p.KAD_UNV, t.KAD_UNV), COALESCE(p.GOR_ANA, t.GOR_ANA), "
             "COALESCE(p.GOR_ALT, t.GOR_ALT), COALESCE(p.GOR_ABD, t.GOR_ABD), COALESCE(p.KAD_ANA, t.KAD_ANA) FROM %1 n "
             "LEFT JOIN %2 p ON p.SIC_NUM = n.SIC_NUM LEFT JOIN %3 t ON t.SIC_NUM = n.SIC_NUM AND p.SIC_NUM IS NULL "
             "WHERE n.SIC_NUM < :top ORDER BY n.SIC_NUM DESC")
      .arg(db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def()));
}

std::vector<FihristRow> fihrist_rows(db::Database& db, const frame::CodeLists* lists, int mode, int* code) {
  int st = db::status::ok;
  const std::vector<qint64> bounds = fihrist_bounds(db, &st);
  std::vector<FihristRow> out;
  if (code) *code = st;
  // Without bounds there is no upper limit to bind, so the list stays empty; the code tells a
  // failure from an empty code list.
  if (bounds.empty() || st != db::status::ok) return out;
  // The bounds come in KOD2 order, not by value, so the last one need not be the highest.
  const qint64 top = *std::max_element(bounds.begin(), bounds.end());
  const QString sql = fihrist_statement(db);
  // The persons highest number first, each built once.
  std::vector<FihristRow> persons;
  frame::Lookups l(db, lists);
  // Names by code, looked up once per fill: thousands of rows share a few hundred codes.
  std::unordered_map<int, QString> status_texts, title_names;
  std::unordered_map<qint64, frame::UnitNames> unit_names;
  {
    db::Cursor c = db.query(sql, {{QStringLiteral(":top"), top}});
    while ((st = c.next()) == db::status::ok) {
      FihristRow r;
      r.SIC_NUM = c.value(0).toLongLong();
      r.TC_NUM = c.value(1).toString().left(11);
      r.EME_NUM = clip(c.value(2).toString().left(8));
      r.PER_ADI = clip(c.value(3).toString().left(14));
      r.SOY_ADI = clip(c.value(4).toString().left(16));
      r.SOY_AD1 = clip(c.value(5).toString().left(16));
      r.ANA_ADI = clip(c.value(6).toString().left(30));
      // Column 8 can be filled only when column 7 is null, so at most one of the two flags is
      // true.
      const bool active = !c.value(7).isNull(), leaver = !c.value(8).isNull();
      if (active || leaver) {
        r.STAT = active ? QString() : QStringLiteral("X");
        const int cal = c.value(9).toInt(), title = c.value(10).toInt();
        auto s = status_texts.find(cal);
        if (s == status_texts.end()) s = status_texts.emplace(cal, l.code_text(1, 1, cal).left(20)).first;
        r.CAL = s->second;
        auto t = title_names.find(title);
        if (t == title_names.end()) t = title_names.emplace(title, l.title_name(title).left(30)).first;
        r.UNV_ADI = t->second;
        r.ANA = c.value(11).toInt();
        r.ALT = c.value(12).toInt();
        const int abd = c.value(13).toInt();
        // Main unit 12, sub-unit 3 and department 45 give 12003045. The keys stay distinct while
        // the last two codes are below 1000.
        const qint64 key = qint64(r.ANA) * 1000000 + qint64(r.ALT) * 1000 + abd;
        auto u = unit_names.find(key);
        if (u == unit_names.end()) u = unit_names.emplace(key, l.unit_name_path(r.ANA, r.ALT, abd)).first;
        r.HIZ_ADI = u->second.main.left(50);
        // A code of 0 leaves the cell blank whatever the unit path returned for that level.
        r.BOL_ADI = r.ALT == 0 ? QString() : u->second.sub.left(50);
        r.ABD_ADI = abd == 0 ? QString() : u->second.department.left(50);
        r.KAD_ANA = c.value(14).toInt();
      } else {
        // With neither employment record the unit codes stay 0 and the status, title and unit
        // texts stay empty.
        r.STAT = QStringLiteral("-");
      }
      persons.push_back(std::move(r));
    }
  }
  // A read that breaks off returns no rows at all, so a partial list is not mistaken for a full
  // one.
  if (st != db::status::end_of_data) {
    if (code) *code = st;
    return {};
  }
  if (code) *code = db::status::ok;
  // Each range in kod2 order: its persons are a run of the descending list.
  qint64 lower = 0;
  for (qint64 upper : bounds) {
    // Bounds 1000 and 3000 give 999 down to 0, then 2999 down to 1000. This relies on the bounds
    // rising in KOD2 order; one below its predecessor gives an empty range.
    auto first = std::find_if(persons.begin(), persons.end(), [&](const FihristRow& r) { return r.SIC_NUM < upper; });
    int listed = 0;
    for (auto it = first; it != persons.end() && it->SIC_NUM >= lower; ++it) {
      out.push_back(*it);
      // The two blank rows follow a range that reaches the count of 11. A range with 7 persons
      // ends without them.
      if (mode == fihrist_last_ten && ++listed == fihrist_last_count) {
        out.push_back(FihristRow{true});
        out.push_back(FihristRow{true});
        break;
      }
    }
    lower = upper;
  }
  return out;
}

// ---------------------------------------------------------------- the screen

namespace {

class FihristScreen : public PersonListScreen {
 public:
  explicit FihristScreen(frame::ScreenContext& context) : PersonListScreen(fihrist_decl(), context, context.parent) {
    // The option merely stores the mode; the rows change when a search runs next.
    filter_area()->addWidget(ui::option_group(this, QStringLiteral("MOD"),
                                              {QStringLiteral(" En son 10 personel"), QStringLiteral(" Tüm personel")},
                                              mode_, [this](int m) { mode_ = m; }));
  }
  int mode() const { return mode_; }

 private:
  static const PersonListDecl& fihrist_decl() {
    // Built once and shared by every opening of the screen, so it must hold nothing of a single
    // screen; the callbacks receive theirs as an argument.
    static const PersonListDecl decl = [] {
      PersonListDecl d;
      d.title = QStringLiteral("FİHRİST ( 61 - fihrist )");
      d.list_name = QStringLiteral("FIHQ");
      auto col = [](const char* header, int width, Qt::Alignment align = Qt::AlignLeft, const char* picture = "",
                    bool sortable = true) {
        ui::ListColumn c = ui::column(QString::fromUtf8(header), width, align, QString::fromLatin1(picture));
        c.sortable = sortable;
        return PersonListColumn{c};
      };
      d.columns = {col("NUM", 7, Qt::AlignRight, "n7b"), col("TC-NUM", 11), col("EME-NUM", 8),
                   col("ST", 2), col("CAL", 14), col("PER-ADI", 12), col("SOYADI", 12), col("KIZLIK SOYAD", 12),
                   col("KADRO UNVAN", 18), col("GOREV BİRİM", 20), col("GOREV BOLUM", 20, Qt::AlignLeft, "", false),
                   col("GOREV ABD", 20, Qt::AlignLeft, "", false), col("ANA-ADI", 12, Qt::AlignLeft, "", false),
                   col("BİRİM", 5, Qt::AlignRight, "n3b", false), col("BOLUM", 5, Qt::AlignRight, "n3b", false)};
      // Colours and sort keys address columns by position: 3 is ST, 5 is PER-ADI and 6 is SOYADI.
      // A column inserted before them shifts these numbers.
      d.columns[3].colour = Qt::red;
      d.columns[5].view.sort_keys = {5, 6};  // first name, then surname
      d.legend = {QStringLiteral("X  : Ayrılan personel"), QStringLiteral("-   :  Kayıtlı değil")};
      d.find_text = QStringLiteral("BUL");
      // The rows listed, the blank ones after a range included.
      d.count_caption = [](const std::vector<PersonListRow>& rows) { return QString::number(rows.size()); };
      d.size = QSize(1200, 600);
      d.search = [](PersonListScreen& screen, int* code) {
        const frame::ScreenContext& c = screen.context();
        // The cast holds because this declaration is private to FihristScreen.
        const int mode = static_cast<FihristScreen&>(screen).mode();
        std::vector<PersonListRow> out;
        for (const FihristRow& r : fihrist_rows(c.db, c.state.code_lists.get(), mode, code)) {
          if (r.blank) {
            // Fifteen empty values, one per declared column, under the number 0.
            out.push_back({0, QVariantList(15)});
            continue;
          }
          // The values follow the column order above; the duty and cadre main units come after
          // them.
          out.push_back({r.SIC_NUM,
                         {r.SIC_NUM, r.TC_NUM, r.EME_NUM, r.STAT, r.CAL, r.PER_ADI, r.SOY_ADI, r.SOY_AD1, r.UNV_ADI,
                          r.HIZ_ADI, r.BOL_ADI, r.ABD_ADI, r.ANA_ADI, r.ANA, r.ALT},
                         r.ANA,
                         r.KAD_ANA});
        }
        return out;
      };
      return d;
    }();
    return decl;
  }

  int mode_ = fihrist_last_ten;
};

}  // namespace

void fihrist(frame::ScreenContext& context, qint64) {
  // Every caller's list fills, the main menu's too.
  FihristScreen s(context);
  // The search runs before exec, so the list is already filled when the screen opens.
  s.search();
  s.exec();
}

}  // namespace person
