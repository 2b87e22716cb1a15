/*
 * Shows the service periods of workers as a register with filters, an entry form and a worksheet
 * export. Before a fill the screen copies its controls into the filter of a shared FisciInput; the
 * register's load callback then runs the statement, drops the rows that fail the filter and splits
 * the rest. The table's own columns go to the register as records, while the joined identity,
 * education, union and code texts stay in a map keyed by registry number and start day. The list
 * columns and the worksheet find those texts through the same key, and a write refreshes them
 * without a reload.
 */
#include "person/fisci.h"

#include "frame/code_controls.h"
#include "platform/text/pictures.h"

#include <QBoxLayout>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "frame/code_lists.h"
#include "frame/education_levels.h"
#include "frame/popup_menu.h"
#include "person/egitek.h"
#include "person/registry_number.h"
#include "person/stored_text.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "platform/ui/controls.h"

namespace person {

namespace {

const QString title_base = QStringLiteral("   İŞÇİ  BİLGİLERİ ( 254 - fisci ) ");
const QString form_title_base = QStringLiteral("   İŞÇİ  BİLGİLERİ ( 220 - fisci ) ");

// A missing or invalid date gives 0, so a period without a start date still has a usable key.
qint64 day_key(const QVariant& d) { return d.toDate().isValid() ? d.toDate().toJulianDay() : 0; }

}  // namespace

// The worker's columns after the period's own: identity, last education
// (the lookup's order: dated rows by date, undated ones last) and the union
// membership that started last.
QString fisci_statement(db::Database& db, const QString& where) {
  // The period's own columns come first, in the order of the table definition. fisci_rows depends
  // on it: it reads them by their index and finds the joined columns behind them.
  QStringList cols;
  for (const auto& c : schema::Fisci::def().columns) cols << QStringLiteral("r.") + c.name;
  // ROW_NUMBER with RN = 1 keeps one education and one membership per worker, so the joins cannot
  // multiply a period. The code list is joined once for each text needed, each time under its own
  // alias. `where` is appended after arg() has run, so a percent sign in it is not taken for a
  // place marker.
  return QStringLiteral(
             "SELECT %1, n.TC_NUM, n.PER_ADI, n.SOY_ADI, n.DOG_YER, n.DOG_TAR, n.CIN_KOD, n.MED_KOD, "
             "e.EGI_KOD, k.MANA, e.OKU_ADI, e.BOL_ADI, e.BIT_TAR, u.AD, u.UYE_NO, u.UYE_TAR, u.SON_TAR, "
             "c1.MANA, c231.MANA, c230.MANA, c20.MANA "
             "FROM %2 r LEFT JOIN %3 n ON n.SIC_NUM = r.SIC_NUM "
             "LEFT JOIN (SELECT SIC_NUM, EGI_KOD, OKU_ADI, BOL_ADI, BIT_TAR, ROW_NUMBER() OVER (PARTITION BY SIC_NUM "
             "ORDER BY %7) AS RN FROM %4) e "
             "ON e.SIC_NUM = r.SIC_NUM AND e.RN = 1 "
             "LEFT JOIN %5 k ON k.PKOD = 1 AND k.KOD1 = 2 AND k.KOD2 = e.EGI_KOD "
             "LEFT JOIN (SELECT SIC_NUM, AD, UYE_NO, UYE_TAR, SON_TAR, ROW_NUMBER() OVER (PARTITION BY SIC_NUM "
             "ORDER BY CASE WHEN UYE_TAR IS NULL THEN 1 ELSE 0 END, UYE_TAR DESC NULLS LAST) AS RN FROM %6) u "
             "ON u.SIC_NUM = r.SIC_NUM AND u.RN = 1 "
             "LEFT JOIN %5 c1 ON c1.PKOD = 1 AND c1.KOD1 = 1 AND c1.KOD2 = r.CAL_KOD "
             "LEFT JOIN %5 c231 ON c231.PKOD = 1 AND c231.KOD1 = 231 AND c231.KOD2 = r.UNV_KOD "
             "LEFT JOIN %5 c230 ON c230.PKOD = 1 AND c230.KOD1 = 230 AND c230.KOD2 = r.FIR_KOD "
             "LEFT JOIN %5 c20 ON c20.PKOD = 1 AND c20.KOD1 = 20 AND c20.KOD2 = r.SEB_KOD AND r.SEB_KOD <> 0 ")
             .arg(cols.join(QStringLiteral(", ")), db.table_ref(schema::Fisci::def()), db.table_ref(schema::Pnk::def()),
                  db.table_ref(schema::Fegi::def()), db.table_ref(schema::Kodlar::def()),
                  db.table_ref(schema::Fsen::def()), frame::education::latest_first_order()) +
         where + QStringLiteral(" ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST");
}

QString fisci_range_refusal(const FisciFilter& f) {
  if (!f.date_range) return {};
  // The start must lie strictly before the end, so a range of a single day is refused. An empty
  // answer means the filter is accepted.
  if (!f.from.isValid() || !f.to.isValid() || !(f.from < f.to)) return QStringLiteral("Tarihleri kontrol ediniz..");
  return {};
}

// The database narrows by identity number or registry number alone; the other filters are applied
// to each fetched row. A filter value of 0 or an empty text means no restriction.
std::vector<FisciRow> fisci_rows(db::Database& db, const FisciFilter& f, int* code) {
  db::Binds binds;
  QString where;
  const QString tc = clip(f.tc_num).trimmed();
  // A typed identity number takes precedence, and the registry number is then ignored.
  if (!tc.isEmpty()) {
    where = QStringLiteral("WHERE r.TC_NUM LIKE :tc ESCAPE '!'");
    // The leading % lets the typed digits match at any place in the number, not just at its start.
    binds.emplace_back(QStringLiteral(":tc"), QLatin1Char('%') + starts_with_pattern(tc));
  } else if (f.sic_num != 0) {
    where = QStringLiteral("WHERE r.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  }
  const db::TableDef& def = schema::Fisci::def();
  const int own = int(def.columns.size());
  // Column positions are looked up once before the loop, so the filters can index each row's
  // values directly.
  auto at = [&def](const char* c) { return def.column_index(QString::fromLatin1(c)); };
  const int seb = at("SEB_KOD"), fir = at("FIR_KOD"), unv = at("UNV_KOD"), cal = at("CAL_KOD"), bas = at("BAS_TAR");
  const int gor_ana = at("GOR_ANA"), gor_alt = at("GOR_ALT"), gor_abd = at("GOR_ABD");
  const int kad_ana = at("KAD_ANA"), kad_alt = at("KAD_ALT"), kad_abd = at("KAD_ABD");
  std::vector<FisciRow> out;
  db::Cursor c = db.query(fisci_statement(db, where), binds);
  int st;
  // A null value counts as 0, so it fails as soon as a code has been chosen.
  auto differs = [](int chosen, const QVariant& v) { return chosen != 0 && v.toInt() != chosen; };
  while ((st = c.next()) == db::status::ok) {
    FisciRow r{db::Record(def), {}};
    // Raw values are converted by the declared type and length of their column, so the filters and
    // the register see them as a record of this table would hold them.
    for (int i = 0; i < own; ++i)
      r.row.values[i] = db::Database::from_engine(def.columns[size_t(i)].type, def.columns[size_t(i)].length, c.value(i));
    const QVariantList& v = r.row.values;
    // A leaving reason of 0 marks somebody still working. Together with a chosen leaving reason
    // this leaves no rows, because one test wants 0 and the other a code that is not 0.
    if (f.working_only && v[seb].toInt() != 0) continue;
    if (differs(f.firm, v[fir]) || differs(f.title, v[unv]) || differs(f.status, v[cal])) continue;
    if (differs(f.leaving, v[seb])) continue;
    // The main unit must match, the lower levels only when chosen. A choice of 5/2/0 keeps 5/2/1
    // and drops 5/3/0; a choice of 5/0/0 keeps both.
    if (f.duty.chosen() && (v[gor_ana].toInt() != f.duty.ana || differs(f.duty.alt, v[gor_alt]) ||
                            differs(f.duty.abd, v[gor_abd])))
      continue;
    if (f.cadre.chosen() && (v[kad_ana].toInt() != f.cadre.ana || differs(f.cadre.alt, v[kad_alt]) ||
                             differs(f.cadre.abd, v[kad_abd])))
      continue;
    if (f.date_range) {
      const QDate d = v[bas].toDate();
      // A period without a start date fails any range; both ends of the range are included.
      if (!d.isValid() || d < f.from || d > f.to) continue;
    }
    WorkerColumns& w = r.worker;
    // Index 0 is the first joined column, TC_NUM, and 19 the last, the leaving reason. A change in
    // the statement's select list has to be repeated in the numbers below.
    auto text = [&c, own](int i) { return clip(c.value(own + i).toString()); };
    w.tc_num = text(0);
    w.first_name = text(1);
    w.surname = text(2);
    w.birthplace = text(3).left(40);
    w.birth_date = db::to_date(c.value(own + 4));
    w.sex = c.value(own + 5).toInt();
    w.marital = c.value(own + 6).toInt();
    // These filters can run only here, because sex and marital status come from the identity
    // record and not from the period.
    if (differs(f.sex, w.sex) || differs(f.marital, w.marital)) continue;
    w.education_code = c.value(own + 7).toInt();
    // Without an education code the texts and the graduation date stay empty.
    if (w.education_code != 0) {
      w.education = text(8).left(30);
      w.school = text(9).left(30);
      w.department = text(10).left(30);
      w.graduation = db::to_date(c.value(own + 11));
    }
    if (differs(f.education, w.education_code)) continue;
    w.union_name = text(12).left(30);
    w.member_number = text(13).left(30);
    w.member_from = db::to_date(c.value(own + 14));
    w.member_to = db::to_date(c.value(own + 15));
    // This drops a row whose membership has an end date, whatever that date is. The membership
    // tested is the one the statement picked, with the latest start.
    if (f.continuing_union && w.member_to.isValid()) continue;
    if (!clip(f.union_name).isEmpty() && w.union_name != clip(f.union_name)) continue;
    w.status_text = text(16).left(20);
    w.title_text = text(17).left(40);
    w.firm_text = text(18).left(70);
    w.reason_text = text(19).left(30);
    out.push_back(std::move(r));
  }
  // When reading breaks off, the rows gathered so far are still returned; only the code shows that
  // the list is incomplete.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Builds one line of text per education record for the entry form, in graduation order. Unlike the
// main statement, which keeps a single record per worker, this lists them all.
QStringList fisci_education_lines(db::Database& db, const frame::CodeLists* lists, qint64 sic_num) {
  DisplayNames names(db, lists);
  QStringList out;
  db::Cursor c = db.query(QStringLiteral("SELECT OKU_ADI, FAK_ADI, BOL_ADI, BIT_TAR, EGI_KOD FROM %1 "
                                         "WHERE SIC_NUM = :sic ORDER BY SIC_NUM, %2")
                              .arg(db.table_ref(schema::Fegi::def()), frame::education::graduation_order()),
                          {{QStringLiteral(":sic"), sic_num}});
  while (c.next() == db::status::ok) {
    const QString places = clip(c.value(0).toString()) + QLatin1Char(' ') + clip(c.value(1).toString()) +
                           QLatin1Char(' ') + clip(c.value(2).toString());
    const QDate end = db::to_date(c.value(3));
    const QString level = names.code_text(2, c.value(4).toInt());
    // Without a valid graduation date the dash and the date are left out and the level follows the
    // place names directly. The cut to 140 characters applies to the finished line.
    out << (end.isValid() ? places + QStringLiteral(" - ") + text::day_month_year(end) + QLatin1Char(' ') + level
                          : places + QLatin1Char(' ') + level)
               .left(140);
  }
  return out;
}

// Returns the worker's whole membership history, undated entries first and then from oldest to
// newest, where the main statement keeps just one membership.
std::vector<UnionLine> fisci_union_lines(db::Database& db, qint64 sic_num) {
  std::vector<UnionLine> out;
  db::Cursor c = db.query(QStringLiteral("SELECT AD, UYE_NO, UYE_TAR, SON_TAR FROM %1 WHERE SIC_NUM = :sic "
                                         "ORDER BY UYE_TAR NULLS FIRST")
                              .arg(db.table_ref(schema::Fsen::def())),
                          {{QStringLiteral(":sic"), sic_num}});
  while (c.next() == db::status::ok)
    out.push_back({clip(c.value(0).toString()), clip(c.value(1).toString()), db::to_date(c.value(2)),
                   db::to_date(c.value(3))});
  return out;
}

// Returns a shared empty object when the key is unknown, so callers need no check. The reference
// points into the map and must not be kept beyond the next take().
const WorkerColumns& FisciInput::worker_of(const db::Record& row) const {
  static const WorkerColumns none;
  auto it = workers.find({row.value(QStringLiteral("SIC_NUM")).toLongLong(), day_key(row.value(QStringLiteral("BAS_TAR")))});
  return it == workers.end() ? none : it->second;
}

// Starts a new fill: the map is emptied first, so texts of the previous list cannot show up under
// a matching key. The records returned keep the order of the rows given.
std::vector<db::Record> FisciInput::take(std::vector<FisciRow> rows) {
  workers.clear();
  std::vector<db::Record> out;
  out.reserve(rows.size());
  for (auto& r : rows) {
    // The key is read from the record before the record itself is moved out below. Two periods of
    // one worker with the same start day share an entry, and the one read later wins.
    workers[{r.row.value(QStringLiteral("SIC_NUM")).toLongLong(), day_key(r.row.value(QStringLiteral("BAS_TAR")))}] =
        std::move(r.worker);
    out.push_back(std::move(r.row));
  }
  return out;
}

namespace {

std::vector<frame::Choice> code_choices(const frame::CodeLists* lists, int group) {
  // The blank first choice carries code 0, which the filters and the record take as nothing
  // chosen. Entries of the code list that have code 0 are skipped so that this stays unambiguous.
  std::vector<frame::Choice> out{{0, QString()}};
  if (!lists) return out;
  const frame::CodeList& l = lists->qq(group);
  for (int i = 0; i < l.size(); ++i)
    if (int k = int(l.number(i, QStringLiteral("KOD")))) out.push_back({k, l.text(i, QStringLiteral("MANA"))});
  return out;
}

// 12/3/45 packs to 1200030045 and unpacks to the same three numbers. Sub-unit and department must
// stay below 10000, and 64 bits are needed because a main unit of 22 already passes the 32-bit
// range.
qint64 pack_unit(int ana, int alt, int abd) { return (qint64(ana) * 10000 + alt) * 10000 + abd; }
UnitChoice unpack_unit(qint64 v) { return {int(v / 100000000), int(v / 10000 % 10000), int(v % 10000)}; }

// The worker units as choices: their packed triple and their path.
std::vector<frame::Choice> worker_units(const frame::CodeLists* lists) {
  // The blank choice is a packed 0, which unpacks to 0/0/0. Units whose main code is 0 are left
  // out below.
  std::vector<frame::Choice> out{{qint64(0), QString()}};
  if (!lists) return out;
  const frame::CodeList& l = lists->HISCQUE;
  for (int i = 0; i < l.size(); ++i) {
    const int ana = int(l.number(i, QStringLiteral("ANA_H")));
    if (ana == 0) continue;
    out.push_back({pack_unit(ana, int(l.number(i, QStringLiteral("ALT_H"))), int(l.number(i, QStringLiteral("ABD_H")))),
                   clip(l.text(i, QStringLiteral("HIZ_KOD")))});
  }
  return out;
}

QComboBox* choice_drop(QWidget* parent, const QString& use_label, const std::vector<frame::Choice>& choices) {
  auto* drop = new QComboBox(parent);
  drop->setObjectName(use_label);
  // Sizing by a fixed minimum of 12 characters keeps long unit paths from stretching the filter
  // grid.
  drop->setMinimumContentsLength(12);
  drop->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The packed unit is stored as item data, from where before_fill reads it back.
  for (const auto& c : choices) drop->addItem(c.text, c.code);
  return drop;
}

}  // namespace

// Describes the register: list columns, form fields and the callbacks for loading, writing and
// building the form. The callbacks hold `in` by shared pointer, so the filter and the worker
// columns live as long as any of them does.
frame::RegisterDecl fisci_decl(std::shared_ptr<FisciInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fisci::def();
  s.title = title_base;
  s.form_title = form_title_base;
  s.form_title_with_rights = true;
  s.rights_group = fisci_rights_group;
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.double_click_needs_change_flag = false;
  auto at = [](const char* c) { return column_value(schema::Fisci::def(), c); };
  // The written return type matters: without it the lambda would return a copy of all worker
  // columns for every cell.
  auto w = [in](const db::Record& r) -> const WorkerColumns& { return in->worker_of(r); };
  auto unit = [in, at](const char* a, const char* b, const char* c) {
    // The three column readers are made once, when the list is declared; the path is worked out
    // each time a cell is read.
    return [in, va = at(a), vb = at(b), vc = at(c)](const db::Record& r) {
      return in->names.unit_path(va(r).toInt(), vb(r).toInt(), vc(r).toInt()).left(70);
    };
  };
  using ui::column;
  // These columns have an empty heading and a width of 3, and show the bare code next to its text.
  auto hidden = [](int width = 3) { return ui::unsorted(column("", width, Qt::AlignRight)); };
  const Qt::Alignment right = Qt::AlignRight;
  const QString d6p = QStringLiteral("d06");
  s.columns = {
      {column("SİCİL", 6, right), {}, at("SIC_NUM")},
      {column("TC NUM", 11), {}, [w](const db::Record& r) { return w(r).tc_num; }},
      {hidden(), {}, at("UNV_KOD")},
      {column("UNVAN", 16), {}, [w](const db::Record& r) { return w(r).title_text; }},
      {column("AD", 12), {}, [w](const db::Record& r) { return w(r).first_name.left(30); }},
      {column("SOYAD", 12), {}, [w](const db::Record& r) { return w(r).surname.left(30); }},
      {hidden(), {}, at("CAL_KOD")},
      {column("STATÜ", 12), {}, [w](const db::Record& r) { return w(r).status_text; }},
      {column("BAS-TAR", 10, Qt::AlignLeft, d6p), {}, at("BAS_TAR")},
      {column("BİT-TAR", 10, Qt::AlignLeft, d6p), {}, at("BIT_TAR")},
      {hidden(), {}, at("FIR_KOD")},
      {column("FİRMA", 16), {}, [w](const db::Record& r) { return w(r).firm_text; }},
      {column("EHLİYET", 10), {}, at("EHLYT")},
      {hidden(), {}, at("KAD_ANA")},
      {column("KADRO YER", 20), {}, unit("KAD_ANA", "KAD_ALT", "KAD_ABD")},
      {hidden(), {}, at("GOR_ANA")},
      {column("GÖREV YER", 20), {}, unit("GOR_ANA", "GOR_ALT", "GOR_ABD")},
      {ui::unsorted(column("DOG YER", 12)), {}, [w](const db::Record& r) { return w(r).birthplace; }},
      {ui::unsorted(column("DOG-TAR", 10, Qt::AlignLeft, d6p)), {}, [w](const db::Record& r) { return w(r).birth_date; }},
      {ui::unsorted(column("EGİ ACIK", 12)), {}, [w](const db::Record& r) { return w(r).education; }},
      {ui::unsorted(column("OKU ADI", 14)), {}, [w](const db::Record& r) { return w(r).school; }},
      {ui::unsorted(column("BOL ADI", 14)), {}, [w](const db::Record& r) { return w(r).department; }},
      {ui::unsorted(column("MEZ_TAR", 10, Qt::AlignLeft, d6p)), {}, [w](const db::Record& r) { return w(r).graduation; }},
      {hidden(), {}, at("SEB_KOD")},
      {ui::unsorted(column("AYR SEBEBİ", 12)), {}, [w](const db::Record& r) { return w(r).reason_text; }},
      {ui::unsorted(column("SENDİKA", 12)), {}, [w](const db::Record& r) { return w(r).union_name; }},
      {ui::unsorted(column("ÜYE NO", 8)), {}, [w](const db::Record& r) { return w(r).member_number; }},
      {ui::unsorted(column("BAS_TAR", 10, Qt::AlignLeft, d6p)), {}, [w](const db::Record& r) { return w(r).member_from; }},
      {ui::unsorted(column("SON_TAR", 10, Qt::AlignLeft, d6p)), {}, [w](const db::Record& r) { return w(r).member_to; }},
      {ui::unsorted(column("USRNAME", 8)), {}, at("USRNAME")},
      {ui::unsorted(column("KAY_TAR", 10, Qt::AlignLeft, d6p)), {}, at("KAY_TAR")},
  };

  const frame::CodeLists* lists = in->state.code_lists.get();
  // The choices are passed as functions, so the code lists are walked when the choices are asked
  // for and not while the register is being declared.
  auto codes = [lists](int group) { return [lists, group] { return code_choices(lists, group); }; };
  auto units = [lists] { return worker_units(lists); };
  // One drop-down stands for three columns of the record. Choosing an entry unpacks its number
  // into main unit, sub-unit and department; showing a record packs the three again, which must
  // give the same number as worker_units gave the entry.
  auto unit_field = [units](const char* column, const char* prompt, const char* a, const char* b, const char* c) {
    frame::RegisterField f{column, prompt, 0, frame::FieldKind::Choice, units};
    f.chosen = [a, b, c](db::Record& row, const QVariant& v) {
      const UnitChoice u = unpack_unit(v.toLongLong());
      row.set(QString::fromLatin1(a), u.ana);
      row.set(QString::fromLatin1(b), u.alt);
      row.set(QString::fromLatin1(c), u.abd);
    };
    f.shown = [a, b, c](const db::Record& row) {
      return QVariant(pack_unit(row.value(QString::fromLatin1(a)).toInt(), row.value(QString::fromLatin1(b)).toInt(),
                                row.value(QString::fromLatin1(c)).toInt()));
    };
    return f;
  };
  using FK = frame::FieldKind;
  s.fields = {
      {"SIC_NUM", "Sicil No", 7, FK::Number, {}, true},
      {"CAL_KOD", "ÇALIŞMA STATÜSÜ", 0, FK::Choice, codes(1)},
      {"UNV_KOD", "GÖREV UNVANI", 0, FK::Choice, codes(231)},
      {"FIR_KOD", "FİRMA", 0, FK::Choice, codes(230)},
      {"BAS_TAR", "Başlama Tarihi", 0, FK::Date},
      {"BIT_TAR", "Çıkış  Tarihi"},
      unit_field("KAD_ANA", "İŞÇİ BİRİMLERİ", "KAD_ANA", "KAD_ALT", "KAD_ABD"),
      unit_field("GOR_ANA", "İŞÇİ GÖREV BİRİMLERİ", "GOR_ANA", "GOR_ALT", "GOR_ABD"),
      {"SEB_KOD", "AYRILMA SEBEBİ", 0, FK::Choice, codes(20)},
      {"EHLYT", "Ehliyet", 30},
  };
  s.load = [in](db::Database& db, const frame::LoginState&, int* code) {
    // The filter is read at the moment of loading, so it has to be complete before a fill starts.
    return in->take(fisci_rows(db, in->filter, code));
  };
  // The identity number follows the worker's identity record.
  s.before_write = [](db::Database& db, db::Record& row) {
    // The number is read again at every write and replaces whatever the row held, cut to 11
    // characters.
    row.set(QStringLiteral("TC_NUM"),
            load_person_columns(db, row.value(QStringLiteral("SIC_NUM")).toLongLong()).tc_number.trimmed().left(11));
  };
  // Brings the joined texts up to date after an add or a change. The text lengths repeat those of
  // fisci_rows, so a row looks the same before and after the next load.
  s.after_write = [in](frame::Register& logic, frame::WriteKind kind, const db::Record& row) {
    // After a removal there is nothing to refresh; an entry left in the map is no longer asked for
    // by a listed row.
    if (kind == frame::WriteKind::remove) return;
    const PersonColumns p = load_person_columns(logic.db(), row.value(QStringLiteral("SIC_NUM")).toLongLong());
    // A new worker or a changed start date makes a new key, and the entry then begins empty. Just
    // the fields set below are filled until the next load.
    WorkerColumns& w = in->workers[{row.value(QStringLiteral("SIC_NUM")).toLongLong(),
                                    day_key(row.value(QStringLiteral("BAS_TAR")))}];
    w.tc_num = p.tc_number.trimmed();
    w.first_name = p.first_name;
    w.surname = p.surname;
    const schema::Fisci f = schema::Fisci::from(row);
    w.status_text = in->names.code_text(1, int(f.CAL_KOD)).left(20);
    w.title_text = in->names.code_text(231, int(f.UNV_KOD)).left(40);
    w.firm_text = in->names.code_text(230, int(f.FIR_KOD)).left(70);
    w.reason_text = in->names.code_text(20, int(f.SEB_KOD)).left(30);
  };
  s.decorate_form = [in](frame::RegisterForm& form) {
    // Each press of "Kabül" ends the form, after any message.
    if (auto* ok = form.findChild<QPushButton*>(QStringLiteral("BKABUL")))
      QObject::connect(ok, &QPushButton::clicked, &form, [&form] {
        // Qt runs slots in the order they were connected, so this comes after the handlers the
        // form attached earlier. A form that is still open and has written nothing is then closed
        // as rejected.
        if (form.isVisible() && !form.written()) form.reject();
      });
    auto* panel = new QWidget(&form);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    // The order of these names, of the prompts and of the texts filled in later must agree, since
    // all three are matched by position.
    const char* names[] = {"PER_ADI", "SOY_ADI", "DOG_YER", "DOG_TAR", "IS_TEL", "IS_DAH", "CEP_TLF",
                           "MED_KOD", "CIN_KOD", "KAN_KOD"};
    const char* prompts[] = {"Adı", "Soyadı", "Doğum Yeri", "Doğum Tarihi", "İş Tel", "Dahili", "Cep Tel",
                             "Medeni Hali", "Cinsiyet", "Kan Grubu"};
    std::vector<QLabel*> values;
    for (int i = 0; i < 10; ++i) {
      grid->addWidget(new QLabel(QString::fromUtf8(prompts[i]), panel), i / 2, (i % 2) * 2);
      auto* v = new QLabel(panel);
      v->setObjectName(QStringLiteral("V_") + QString::fromLatin1(names[i]));
      grid->addWidget(v, i / 2, (i % 2) * 2 + 1);
      values.push_back(v);
    }
    auto* photo = new ui::PhotoControl(panel);
    photo->setObjectName(QStringLiteral("FOTO"));
    photo->setFixedSize(75, 90);
    grid->addWidget(photo, 0, 4, 5, 1);
    add_to_form(form, panel);
    form.layout()->addWidget(new QLabel(QStringLiteral("EĞİTİM"), &form));
    auto* education = new QListWidget(&form);
    education->setObjectName(QStringLiteral("EGITIM"));
    education->setMaximumHeight(80);
    add_to_form(form, education);
    auto* unions = new QTreeWidget(&form);
    unions->setObjectName(QStringLiteral("SENDIKA"));
    unions->setHeaderLabels({QStringLiteral("SENDİKA ADI"), QStringLiteral("UYE_NO"), QStringLiteral("UYE TAR"),
                             QStringLiteral("SON TAR")});
    unions->setRootIsDecorated(false);
    unions->setMaximumHeight(80);
    add_to_form(form, unions);
    add_to_form(form, new QLabel(QStringLiteral("İşçilerin kimlik , eğitim , sendika bilgileri girmeyi unutmayın.."), &form));
    db::Database& db = form.logic().db();
    const frame::CodeLists* lists = form.logic().state().code_lists.get();
    // Refills the whole panel for one registry number. It holds plain pointers to widgets that
    // belong to the form, and the connection below is tied to the panel, so it ends together with
    // them.
    auto shown = [&db, lists, in, values, photo, education, unions](qint64 n) {
      schema::Pnk p;
      p.SIC_NUM = n;
      const bool found = n != 0 && db.get(p) == db::status::ok;
      // The number was set for the lookup, so a failed lookup resets the whole record to blanks.
      // `found` also keeps the code texts empty, since a blank record's codes would otherwise be
      // looked up.
      if (!found) p = schema::Pnk{};
      DisplayNames names(db, lists);
      const QString texts[] = {clip(p.PER_ADI), clip(p.SOY_ADI), clip(p.DOG_YER), text::day_month_year(p.DOG_TAR),
                               clip(p.IS_TEL), clip(p.IS_DAH), clip(p.CEP_TLF),
                               found ? names.code_text(8, int(p.MED_KOD)) : QString(),
                               found ? names.code_text(9, int(p.CIN_KOD)) : QString(),
                               found ? names.code_text(6, int(p.KAN_KOD)) : QString()};
      for (int i = 0; i < 10; ++i) values[size_t(i)]->setText(texts[i]);
      // The photo depends on the number alone and is asked for even when no identity record was
      // found.
      if (n) photo->show_person(n);
      else photo->clear_photo();
      education->clear();
      unions->clear();
      // With number 0 the old lists are already cleared at this point and no further query is
      // made.
      if (!n) return;
      education->addItems(fisci_education_lines(db, lists, n));
      for (const UnionLine& u : fisci_union_lines(db, n))
        unions->addTopLevelItem(new QTreeWidgetItem({u.name, u.number, text::day_month_year(u.from), text::day_month_year(u.to)}));
    };
    if (auto* e = qobject_cast<QLineEdit*>(form.field(QStringLiteral("SIC_NUM")))) {
      // This fires when the field is left or Enter is pressed, not at each key. Text that is not a
      // number converts to 0 and blanks the panel.
      QObject::connect(e, &QLineEdit::editingFinished, panel, [e, shown] { shown(e->text().trimmed().toLongLong()); });
      // An existing period shows its worker at once; a new one starts with the cursor in the
      // number field.
      if (!form.adding()) shown(form.row().value(QStringLiteral("SIC_NUM")).toLongLong());
      else e->setFocus();
    }
    show_stamps(form);
  };
  return s;
}

// Turns the given register rows into the worksheet, fetching the joined texts by the same key as
// the list columns do.
sheet::ListExport fisci_sheet(FisciInput& in, const std::vector<db::Record>& rows) {
  const int widths[] = {4, 8, 14, 14, 14, 7, 7, 10, 17, 17, 17, 12, 7, 12, 12, 12, 7, 12, 12, 7, 7, 7};
  const char* heads[] = {"SİCİL",     "TC NUM",    "UNVANI",  "AD-SOYAD", "STATÜ",   "BAŞ.TAR.", "BİT.TAR",
                         "FİRMA ADI", "EHLİYET",   "KADRO YER", "GÖREV YER", "DOG YER", "DOG TAR",  "EGİ DUR",
                         "OKU ADI",   "BÖLÜM",     "MEZ TAR", "AYRILMA SEBEBİ", "SENDİKA", "ÜYE NO", "ÜYE TAR",
                         "SON TAR"};
  std::vector<sheet::ListColumn> cols;
  // Widths, headings and the cells below form three parallel lists of 22; a new column has to be
  // added to all of them at the same place.
  for (int i = 0; i < 22; ++i)
    cols.emplace_back(QString::fromUtf8(heads[i]), widths[i], i == 0 ? sheet::HAlign::Right : sheet::HAlign::General);
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const db::Record& r : rows) {
    const schema::Fisci f = schema::Fisci::from(r);
    const WorkerColumns& w = in.worker_of(r);
    // The end date is left empty when the period has no valid start date, even if one is stored.
    out.push_back({f.SIC_NUM, w.tc_num, w.title_text, clip(w.first_name) + QLatin1Char(' ') + clip(w.surname),
                   w.status_text,
                   date_cell(f.BAS_TAR), f.BAS_TAR.isValid() ? date_cell(f.BIT_TAR) : sheet::CellValue{},
                   w.firm_text, f.EHLYT,
                   in.names.unit_path(int(f.KAD_ANA), int(f.KAD_ALT), int(f.KAD_ABD)).left(70),
                   in.names.unit_path(int(f.GOR_ANA), int(f.GOR_ALT), int(f.GOR_ABD)).left(70), w.birthplace,
                   date_cell(w.birth_date), w.education, w.school, w.department, date_cell(w.graduation),
                   w.reason_text, w.union_name, w.member_number,
                   date_cell(w.member_from), date_cell(w.member_to)});
  }
  sheet::ListExport list = person_list_sheet(QStringLiteral("İŞÇİ LİSTESİ"), std::move(cols), std::move(out));
  list.caption = QStringLiteral(" İŞÇİ LİSTESİ ");
  list.title_width = 26;  // A to Z
  person_register_page(list);
  return list;
}

// ---------------------------------------------------------------- the screen

namespace {

// Compared letter by letter with the captions of the person entries; a caption that differs in any
// way is ignored in the menu.
const char* const allowed_person_entries[] = {"Nufus", "Askerlik", "Sendika", "Akraba"};

// The register screen with its filter controls, worksheet export and popup menu. The controls are
// read in one place, before_fill, and reach the load callback through the shared FisciInput.
class FisciScreen : public PersonRegisterScreen {
 public:
  FisciScreen(std::shared_ptr<FisciInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(fisci_decl(in), options(), context, context.parent), in_(std::move(in)) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    static const frame::CodeList none;
    // While the code lists are not loaded, the empty list serves every group, so the drop-downs
    // are still built.
    auto list = [lists](int group) -> const frame::CodeList& { return lists ? lists->qq(group) : none; };
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("ADSOY"));
    filter_row()->addWidget(name_, 1);
    filter_row()->addWidget(new QLabel(QStringLiteral("TC No"), this));
    tc_ = new QLineEdit(this);
    tc_->setObjectName(QStringLiteral("TC_NUM"));
    tc_->setMaxLength(11);
    tc_->setMaximumWidth(120);
    filter_row()->addWidget(tc_);
    auto* grid = new QGridLayout;
    int cell = 0;
    auto add = [&](const QString& text, QWidget* w) {
      grid->addWidget(new QLabel(text, this), cell / 4, (cell % 4) * 2);
      grid->addWidget(w, cell / 4, (cell % 4) * 2 + 1);
      ++cell;
    };
    status_ = frame::code_filter(this, QStringLiteral("CAL_KOD"), list(1));
    add(QStringLiteral("Statü"), status_);
    title_ = frame::code_filter(this, QStringLiteral("UNV_KOD"), list(231));
    add(QStringLiteral("Görev Unvanı"), title_);
    firm_ = frame::code_filter(this, QStringLiteral("FIR_KOD"), list(230));
    add(QStringLiteral("Firma"), firm_);
    education_ = frame::code_filter(this, QStringLiteral("EGI_KOD"), list(2));
    add(QStringLiteral("Eğitim"), education_);
    union_ = new QComboBox(this);
    union_->setObjectName(QStringLiteral("SEN_KOD"));
    // Unions are filtered by name and not by code, so the item text itself is the filter value and
    // the empty first item means no filter.
    union_->addItem(QString());
    if (lists)
      for (int i = 0; i < lists->SENQ.size(); ++i)
        if (QString t = clip(lists->SENQ.text(i, QStringLiteral("AD"))); !t.isEmpty()) union_->addItem(t);
    add(QStringLiteral("Sendika"), union_);
    leaving_ = frame::code_filter(this, QStringLiteral("SEB_KOD"), list(20));
    add(QStringLiteral("Ayrılma Sebebi"), leaving_);
    duty_ = choice_drop(this, QStringLiteral("GOR_YER"), worker_units(lists));
    add(QStringLiteral("Görev Yeri"), duty_);
    cadre_ = choice_drop(this, QStringLiteral("KAD_YER"), worker_units(lists));
    add(QStringLiteral("Kadro Yeri"), cadre_);
    marital_ = frame::code_filter(this, QStringLiteral("MED_KOD"), list(8));
    add(QStringLiteral("Medeni Hali"), marital_);
    sex_ = frame::code_filter(this, QStringLiteral("CIN_KOD"), list(9));
    add(QStringLiteral("Cinsiyet"), sex_);
    auto* options_row = new QHBoxLayout;
    working_ = new QCheckBox(QStringLiteral("Sadece çalışan personeli göster"), this);
    working_->setObjectName(QStringLiteral("CALISAN"));
    // The screen opens with people who have left hidden; they appear once this box is cleared.
    working_->setChecked(true);
    continuing_ = new QCheckBox(QStringLiteral(" Sendika üyeliği devam edenleri göster"), this);
    continuing_->setObjectName(QStringLiteral("SENDEVAM"));
    range_ = new QCheckBox(QStringLiteral(" Baş.Tarihi ......."), this);
    range_->setObjectName(QStringLiteral("TARARALIK"));
    // The range is prepared as the last 365 days but takes effect only when its box is ticked.
    from_ = new QLineEdit(text::dotted_day_month_year(QDate::currentDate().addDays(-365)), this);
    from_->setObjectName(QStringLiteral("TAR1"));
    to_ = new QLineEdit(text::dotted_day_month_year(QDate::currentDate()), this);
    to_->setObjectName(QStringLiteral("TAR2"));
    for (QLineEdit* e : {from_, to_}) e->setMaximumWidth(90);
    for (QWidget* w : std::initializer_list<QWidget*>{working_, continuing_, range_, from_, to_}) options_row->addWidget(w);
    options_row->addStretch(1);
    // The cast needs the base screen to use a box layout. The grid and the options line go in
    // right after its first item.
    auto* box = static_cast<QBoxLayout*>(layout());
    box->insertLayout(1, grid);
    box->insertLayout(2, options_row);

    auto* sheet_button = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    button_row()->insertWidget(3, sheet_button);
    connect(sheet_button, &QPushButton::clicked, this, [this] { export_sheet(); });
    // The register's print command leads to the same worksheet export as the button.
    own_decl().print = [this](frame::RegisterScreen&) { export_sheet(); };
    add_screen_button(*this, QStringLiteral("BKADRO"), QStringLiteral("Kadro"), QStringLiteral("qpr"));
    add_screen_button(*this, QStringLiteral("BSICOZ"), QStringLiteral("Sicil Ozeti"), QStringLiteral("sicoz"), true);
    // Of the person entries only these four act here.
    own_decl().popup = [this](frame::RegisterScreen&, int, const QPoint& at) { show_popup(at); };
    // Copies every control into the shared filter, which the load callback reads afterwards. It
    // also shows the name belonging to the typed registry number, and returns false after a
    // message when the dates are refused.
    before_fill = [this] {
      FisciFilter& f = in_->filter;
      f.sic_num = sic_num();
      f.tc_num = tc_->text();
      f.status = ui::chosen_code(status_);
      f.title = ui::chosen_code(title_);
      f.firm = ui::chosen_code(firm_);
      f.education = ui::chosen_code(education_);
      f.union_name = union_->currentText();
      f.leaving = ui::chosen_code(leaving_);
      f.duty = unpack_unit(duty_->currentData().toLongLong());
      f.cadre = unpack_unit(cadre_->currentData().toLongLong());
      f.marital = ui::chosen_code(marital_);
      f.sex = ui::chosen_code(sex_);
      f.working_only = working_->isChecked();
      f.continuing_union = continuing_->isChecked();
      f.date_range = range_->isChecked();
      bool ok1 = true, ok2 = true;
      f.from = frame::parse_date(from_->text(), &ok1);
      f.to = frame::parse_date(to_->text(), &ok2);
      name_->setText(f.sic_num ? load_person_columns(this->context().db, f.sic_num).full_name() : QString());
      // The order of the two dates is checked only with the range box ticked, but a date that
      // parse_date rejects is refused in either case.
      if (QString why = fisci_range_refusal(f); !why.isEmpty() || !ok1 || !ok2) {
        ui::message(why.isEmpty() ? QStringLiteral("Tarihleri kontrol ediniz..") : why);
        return false;
      }
      return true;
    };
  }

 private:
  // Static because it is called while the base class is still being constructed, when no member of
  // this screen exists yet.
  static PersonRegisterOptions options() {
    PersonRegisterOptions o;
    o.own_procedure = QStringLiteral("fisci");
    o.change_right_before_form = false;
    return o;
  }
  // The worksheet takes the rows the list is showing and runs no new search.
  void export_sheet() { save_list_sheet(fisci_sheet(*in_, shown_rows(*this)), "fisci"); }
  // The menu's record commands call the same handlers as the screen itself, and an empty optional
  // tells it that no row is selected.
  void show_popup(const QPoint& at) {
    frame::PopupHost host;
    host.add = [this] { on_add(); };
    host.change = [this] { on_change(); };
    host.remove = [this] { on_delete(); };
    host.print = [this] { export_sheet(); };
    host.selected_sic_num = [this]() -> std::optional<qint64> {
      if (!selected()) return std::nullopt;
      return selected_sic_num();
    };
    for (const auto& e : frame::person_entries()) {
      const QString caption = QString::fromUtf8(e.caption);
      // The ignored captions are worked out from the full entry list, so an entry added there
      // stays inactive here until it is named in allowed_person_entries.
      if (std::none_of(std::begin(allowed_person_entries), std::end(allowed_person_entries),
                       [&](const char* a) { return caption == QString::fromUtf8(a); }))
        host.ignored << caption;
    }
    // This context names the present screen as parent for what the menu opens. It is a local
    // object, so its address is good only until this method returns.
    frame::ScreenContext inner{context().db, context().state, this};
    frame::show_popup_menu(frame::popup_menu_long_text(), host, context().state, &inner, at, this);
  }

  std::shared_ptr<FisciInput> in_;
  // The controls belong to their Qt parent, the screen; these pointers just give before_fill
  // access to them.
  QLabel* name_ = nullptr;
  QLineEdit *tc_ = nullptr, *from_ = nullptr, *to_ = nullptr;
  QComboBox *status_ = nullptr, *title_ = nullptr, *firm_ = nullptr, *education_ = nullptr, *union_ = nullptr,
            *leaving_ = nullptr, *duty_ = nullptr, *cadre_ = nullptr, *marital_ = nullptr, *sex_ = nullptr;
  QCheckBox *working_ = nullptr, *continuing_ = nullptr, *range_ = nullptr;
};

}  // namespace

void fisci(frame::ScreenContext& context, qint64 sic_num) {
  // Each opening gets its own input, so filters and worker columns are not carried over from an
  // earlier one.
  auto in = std::make_shared<FisciInput>(context.db, context.state);
  FisciScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace person
