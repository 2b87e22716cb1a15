/*
 * Runs the register of administrative duties: a screen gathers a filter, the duties are read with
 * person data beside them, and the result is listed, edited and written to two kinds of sheet. A
 * QidgorInput shared by the screen and the declaration carries the filter, today's date and the
 * caches of persons, titles and units. The filter must be stored before a load, because duty_rows
 * takes it from there; part of it becomes SQL and the rest is tested row by row in admitted.
 * QidgorInput::entry then turns a record into the display values that the list columns, the row
 * colouring and the sheets share. Writes go back through the declaration's hooks, which also
 * append an outbox message for each add, change or removal.
 */
#include "assignments/qidgor.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "frame/code_controls.h"
#include "assignments/messages.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/outbox.h"
#include "person/person_form.h"
#include "person/registry_number.h"
#include "person/unit_tree.h"
#include "platform/text/text_utils.h"
#include "platform/ui/photo.h"
#include "platform/ui/list_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "registers/fsen.h"
#include "registers/report_forms.h"
#include "platform/text/pictures.h"

namespace assignments {

namespace {

const QString qidgor_title = QStringLiteral("  İDARİ GÖREVLER (10 - qidgor) IEDS:");
constexpr int rights_group = 16;

// The columns a duty's person brings besides the identity and cadre columns, over r.
QStringList duty_person_columns(db::Database& db) {
  const QString pnk = db.table_ref(schema::Pnk::def()), fegi = db.table_ref(schema::Fegi::def()),
                eimz = db.table_ref(schema::Eimz::def()), fsen = db.table_ref(schema::Fsen::def());
  // The order here is a contract with duty_person_at, which reads these six by offset. The
  // enclosing statement must supply the aliases r, p and t and the four dates of bind_today. A
  // certificate ending today still counts as valid, and one without an end date does not, since a
  // comparison with NULL is not true. Membership bounds are strict instead: one that starts or
  // ends today is not current, the same rule as in duty_union_summary.
  return {
      QStringLiteral("(SELECT x.CIN_KOD FROM %1 x WHERE x.SIC_NUM = r.SIC_NUM)").arg(pnk),
      QStringLiteral("(SELECT COUNT(*) FROM %1 e WHERE e.SIC_NUM = r.SIC_NUM AND e.EGI_KOD = 17)").arg(fegi),
      QStringLiteral("(SELECT COUNT(*) FROM %1 m WHERE m.SIC_NUM = r.SIC_NUM AND (m.BAS_TAR IS NULL OR m.BAS_TAR <= :d1)"
                     " AND m.BIT_TAR >= :d2)")
          .arg(eimz),
      QStringLiteral("(SELECT m.BIT_TAR FROM %1 m WHERE m.SIC_NUM = r.SIC_NUM ORDER BY m.BAS_TAR IS NULL, m.BAS_TAR DESC NULLS LAST"
                     " LIMIT 1)")
          .arg(eimz),
      // Of several current memberships the latest gives the branch.
      QStringLiteral("(SELECT s.KOL FROM %1 s WHERE s.SIC_NUM = r.SIC_NUM AND (s.UYE_TAR IS NULL OR s.UYE_TAR < :d3)"
                     " AND (s.SON_TAR IS NULL OR s.SON_TAR > :d4) ORDER BY s.UYE_TAR IS NULL, s.UYE_TAR DESC NULLS LAST LIMIT 1)")
          .arg(fsen),
      QStringLiteral("COALESCE(p.UNI, t.UNI)"),
  };
}

// Gives the one date to the four placeholders used by duty_person_columns. A statement that
// includes those columns needs this call before it is run.
void bind_today(db::Binds& binds, const QDate& today) {
  for (const char* n : {":d1", ":d2", ":d3", ":d4"}) binds.emplace_back(QString::fromLatin1(n), today);
}

// Reads the six columns of duty_person_columns starting at index at. In duty_rows they follow the
// table and person columns; in QidgorInput::duty_person they stand alone, so at is 0 there.
DutyPerson duty_person_at(const db::Cursor& c, int at) {
  DutyPerson d;
  d.sex = int(c.int_at(at));
  d.level17 = c.int_at(at + 1) > 0;
  d.valid_certificate = c.int_at(at + 2) > 0;
  d.certificate_end = db::to_date(c.value(at + 3));
  d.branch = int(c.int_at(at + 4));
  d.uni = int(c.int_at(at + 5));
  return d;
}

// The half of the filter that is not in the SQL: whether this login may see the person, then
// manner, unit and dates. Person number, titles and university are already settled by
// duty_rows_statement.
bool admitted(const DutyFilter& f, const frame::LoginState& state, const schema::Fidgor& d,
              const person::PersonColumns& p, const QDate& today) {
  if (!person::person_visible(state, p)) return false;
  if (f.manner != 0 && f.manner != d.ASA_VEK) return false;
  // The main unit must match once the unit filter is on, while a zero alt or abd stands for no
  // restriction. With ana 5, alt 0 and abd 0, each duty under main unit 5 passes; with alt 2, just
  // those of its sub-unit 2.
  if (f.unit_on && (d.ANA != f.ana || (f.alt != 0 && d.ALT != f.alt) || (f.abd != 0 && d.ABD != f.abd))) return false;
  // An empty date counts as the earliest day.
  auto after = [](const QDate& a, const QDate& b) { return a.isValid() && (!b.isValid() || a > b); };
  // A duty starting or ending today is active. An empty start passes, but an empty end counts as
  // the earliest day and so as already over.
  if (f.active_only && (after(d.BAS_TAR, today) || after(today, d.BIT_TAR))) return false;
  // A duty is dropped when it starts after both bounds or ends before both. For 1 to 31 March, a
  // duty from 15 February to 10 March stays and one starting on 1 April goes. Comparing with both
  // bounds gives the same answer when the two dates were entered in reverse.
  if (f.in_range && ((after(d.BAS_TAR, f.from) && after(d.BAS_TAR, f.to)) ||
                     (after(f.from, d.BIT_TAR) && after(f.to, d.BIT_TAR))))
    return false;
  return true;
}

}  // namespace

// Tells entry for which duty titles the union branch is shown; for other codes the KOL column
// stays blank.
bool branch_title(int t) {
  for (int c : {206, 403, 404, 433, 434, 445, 446})
    if (t == c) return true;
  return false;
}

// Builds the statement and fills binds with the values for its placeholders, so both must be
// handed to the database together. A person number takes precedence and the titles are then
// ignored. Titles 3 and 7 with university 1 give WHERE r.UNV_KOD IN (:u0, :u1) AND COALESCE(p.UNI,
// t.UNI) = :uni. With neither a number, titles nor university, there is no WHERE and the whole
// table is read.
QString duty_rows_statement(db::Database& db, const DutyFilter& f, const QDate& today, db::Binds& binds) {
  QString where;
  if (f.sic_num != 0) {
    where = QStringLiteral("WHERE r.SIC_NUM = :sic ");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  } else if (f.by_titles) {
    QStringList marks;
    // One placeholder for each title. An empty list would leave IN () with nothing inside; gather
    // refuses a fill by titles until at least one is ticked.
    for (size_t i = 0; i < f.titles.size(); ++i) {
      marks << QStringLiteral(":u%1").arg(i);
      binds.emplace_back(marks.back(), qint64(f.titles[i]));
    }
    where = QStringLiteral("WHERE r.UNV_KOD IN (%1) ").arg(marks.join(QStringLiteral(", ")));
  }
  // By titles the university is always compared.
  if (f.university_on || (f.by_titles && f.sic_num == 0)) {
    where += (where.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) +
             QStringLiteral("COALESCE(p.UNI, t.UNI) = :uni ");
    binds.emplace_back(QStringLiteral(":uni"), qint64(f.university));
  }
  // Needed whatever the filter is, because duty_person_columns is part of the select list in each
  // case.
  bind_today(binds, today);
  const db::TableDef& table = schema::Fidgor::def();
  return person::person_rows_statement(db, table, db.table_ref(table), where + QStringLiteral("ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST"),
                                       duty_person_columns(db));
}

// Streams the statement and keeps the rows that admitted lets through. As a side effect it
// rebuilds in.duty_persons, from which entry later takes sex, certificate, branch and university
// without another query.
std::vector<person::PersonRow> duty_rows(QidgorInput& in, int* code) {
  db::Database& db = in.db;
  const DutyFilter& f = in.filter;
  db::Binds binds;
  const QString sql = duty_rows_statement(db, f, in.today, binds);
  const db::TableDef& table = schema::Fidgor::def();
  std::vector<person::PersonRow> out;
  // Emptied first, so that a new fill shows the person facts as they are now and not those of the
  // fill before.
  in.duty_persons.clear();
  db::Cursor c = db.stream(sql, binds);
  // A result row holds the table's own columns, then the person columns, then the six of
  // duty_person_columns. If the first two groups had 20 and 30 columns, person data would begin at
  // index 20 and the extra ones at 50.
  const int own = int(table.columns.size());
  const int extra = own + person::person_column_count;
  db::RowReader reader(table);
  int st;
  while ((st = c.next()) == db::status::ok) {
    person::PersonRow r;
    reader.read(c, r.row);
    const schema::Fidgor d = schema::Fidgor::from(r.row);
    // Rows of one person share a single PersonColumns object. The search is over the rows kept so
    // far, so a person whose earlier duties were all filtered out has the columns read again.
    r.person = person::same_person(out, d.SIC_NUM);
    if (!r.person) r.person = std::make_shared<const person::PersonColumns>(person::person_columns_at(c, own, d.SIC_NUM));
    // Stored before the filter test, so the person is cached even when this duty is rejected.
    // Later rows of the same person skip the reading.
    if (in.duty_persons.find(d.SIC_NUM) == in.duty_persons.end()) in.duty_persons.emplace(d.SIC_NUM, duty_person_at(c, extra));
    if (!admitted(f, in.state, d, *r.person, in.today)) continue;
    out.push_back(std::move(r));
  }
  // Running out of rows is the normal end and is reported as ok. Another status is passed on as it
  // is, together with the rows read up to then, so a caller that needs a complete list must look
  // at code. The pointer may be null.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Returns the cached facts of a person, querying for a number the last fill did not meet. The
// query makes a one-row table named r out of the number, so that duty_person_columns works
// unchanged; t is joined just when p has no row. The reference points into duty_persons and must
// not be kept across a fill, which clears that cache.
const DutyPerson& QidgorInput::duty_person(qint64 sic_num) {
  auto it = duty_persons.find(sic_num);
  if (it != duty_persons.end()) return it->second;
  // A person stored since the fill: the same columns over the number alone.
  const QString sql = QStringLiteral("SELECT %1 FROM (SELECT CAST(:sic AS BIGINT) AS SIC_NUM) r"
                                     " LEFT JOIN %2 p ON p.SIC_NUM = r.SIC_NUM"
                                     " LEFT JOIN %3 t ON t.SIC_NUM = r.SIC_NUM AND p.SIC_NUM IS NULL")
                          .arg(duty_person_columns(db).join(QStringLiteral(", ")), db.table_ref(schema::Fpkad::def()),
                               db.table_ref(schema::Fterk::def()));
  db::Binds binds{{QStringLiteral(":sic"), sic_num}};
  bind_today(binds, today);
  db::Cursor c = db.query(sql, binds);
  DutyPerson d;
  // Without a row the default DutyPerson remains and is cached as well, so the number is not
  // queried again before the next fill.
  if (c.next() == db::status::ok) d = duty_person_at(c, 0);
  return duty_persons.emplace(sic_num, d).first->second;
}

// Turns one record into the values for display. It draws on three sources: the row itself, the
// person columns through person_of and the cached facts through duty_person. Texts are cut here to
// fixed lengths, so the list and the sheets show the same strings.
DutyEntry QidgorInput::entry(const db::Record& row) {
  DutyEntry e;
  e.row = schema::Fidgor::from(row);
  const person::PersonColumns& p = person_of(row);
  const DutyPerson& dp = duty_person(e.row.SIC_NUM);
  e.CINS = registers::sex_letter(dp.sex);
  // X marks the lack of a valid certificate, not its presence. The end date is left empty in that
  // case, so an expired date does not appear beside the X.
  e.EIMZ = dp.valid_certificate ? QString() : QStringLiteral("X");
  e.EIM_TAR = dp.valid_certificate ? dp.certificate_end : QDate();
  e.AD_SOY = p.full_name();
  // Names are looked up once per title and unit of a fill, not per row.
  const qint64 title_key = (qint64(p.duty_title) * 2 + (dp.level17 ? 1 : 0)) * 2 + (p.active() ? 1 : 0);
  // The key packs the title code and two flags into one number, since the title text depends on
  // all three. Title 12 with level17 and an active person gives (12 * 2 + 1) * 2 + 1 = 51; with
  // neither flag it gives 48.
  auto title = person_titles.find(title_key);
  if (title == person_titles.end())
    title = person_titles
                .emplace(title_key, registers::duty_person_title(names.lookups(), p.duty_title, dp.level17, p.active()).left(40))
                .first;
  e.GORUNV = title->second;
  // Blank unless the duty is one of the branch titles and a current membership supplied a branch
  // other than 0.
  e.KOL = branch_title(int(e.row.UNV_KOD)) && dp.branch != 0 ? QString::number(dp.branch) : QString();
  e.ATA = names.code_text(23, int(e.row.ASA_VEK)).left(20);
  // Unit codes are packed in steps of 10000: 12, 3 and 45 give 1200030045. Keys stay distinct as
  // long as alt and abd are below 10000.
  const qint64 unit_key = (e.row.ANA * 10000 + e.row.ALT) * 10000 + e.row.ABD;
  auto unit = unit_names.find(unit_key);
  if (unit == unit_names.end())
    unit = unit_names.emplace(unit_key, names.lookups().unit_name_path_simple(int(e.row.ANA), int(e.row.ALT), int(e.row.ABD))).first;
  const frame::UnitNames& u = unit->second;
  e.ANA_ADI = u.main.left(40);
  // A zero code means that the duty has no unit at this level, so the name is left blank whatever
  // the lookup returned.
  e.ALT_ADI = e.row.ALT != 0 ? u.sub.left(40) : QString();
  e.ABD_ADI = e.row.ABD != 0 ? u.department.left(40) : QString();
  e.TC_NUM = p.tc_number.left(11);
  e.PER_ADI = p.first_name;
  e.SOY_ADI = p.surname;
  e.INT_ADR = p.email.left(50);
  // Computed from the end date and today; the screen turns the values 2 and 3 into a background
  // colour.
  e.STY1 = registers::duty_style(e.row.BIT_TAR, today);
  return e;
}

// Reads the person's memberships with the oldest start first and answers two questions: the text
// to show, and whether a membership is current. The two may come from different rows. Without rows
// the text is empty and member stays false.
UnionSummary duty_union_summary(db::Database& db, qint64 sic_num, const QDate& today) {
  UnionSummary out;
  const auto rows = db.rows<schema::Fsen>(QStringLiteral("WHERE SIC_NUM = :s ORDER BY UYE_TAR NULLS FIRST"), {{QStringLiteral(":s"), sic_num}});
  for (const schema::Fsen& s : rows) {
    QString t = text::clip_white(s.AD) + QStringLiteral("  Üye-No  : ") + text::clip_white(s.UYE_NO);
    if (s.UYE_TAR.isValid()) t += QStringLiteral("\r\n  Uye-Tar  : ") + text::day_month_year(s.UYE_TAR);
    if (s.SON_TAR.isValid()) t += QStringLiteral("\r\n  Son-Tar  : ") + text::day_month_year(s.SON_TAR);
    if (s.ASK_TAR.isValid()) t += QStringLiteral("\r\n  Ask-Tar  : ") + text::day_month_year(s.ASK_TAR);
    // Assigned, not appended: the last pass wins, which is the membership with the latest start.
    out.text = t;
    // A missing date leaves that side open. The comparisons are strict, so a membership whose last
    // day is today no longer counts. One current row is enough, and a later row does not reset the
    // flag.
    if ((!s.UYE_TAR.isValid() || s.UYE_TAR < today) && (!s.SON_TAR.isValid() || s.SON_TAR > today)) out.member = true;
  }
  return out;
}

// ---------------------------------------------------------------- the declaration

frame::RegisterDecl qidgor_decl(std::shared_ptr<QidgorInput> in) {
  // The lambdas below copy the shared pointer, so the input lives as long as the declaration does.
  // They read its filter and caches when called, not now.
  frame::RegisterDecl s;
  s.table = &schema::Fidgor::def();
  s.title = qidgor_title;
  s.rights_group = rights_group;
  s.whole_university_only = true;
  s.delete_question = QStringLiteral("Silinecek Eminmisin ..!");
  s.select_last_after_fill = true;
  s.progress_wrap = 0;
  // The columns of one row come one after another: its entry is built once.
  auto last = std::make_shared<std::pair<QVariantList, DutyEntry>>();
  // A hit needs identical row values. The stored list starts empty, so the isEmpty test keeps a
  // record without values from matching the entry that was never built. The reference is good
  // until another row is asked for; the callers below copy a value out at once.
  auto entry = [in, last](const db::Record& r) -> const DutyEntry& {
    if (last->first != r.values || last->first.isEmpty()) *last = {r.values, in->entry(r)};
    return last->second;
  };
  // Makes a column getter from a pointer to a text member of DutyEntry.
  auto text = [entry](QString DutyEntry::*m) {
    return [entry, m](const db::Record& r) { return QVariant(entry(r).*m); };
  };
  // Makes a column getter for a value of the duty row itself. QVariant::fromValue keeps the type,
  // so a date stays a date and a number a number.
  auto field = [entry](auto get) {
    return [entry, get](const db::Record& r) { return QVariant::fromValue(get(entry(r).row)); };
  };
  using ui::column;
  // By the column's own value, then by the sex mark (column 1).
  auto then_sex = [](ui::ListColumn c, int own) {
    // own is the column's position in s.columns, counted from 0.
    c.sort_keys = {own, 1};
    return c;
  };
  const QStringList by_unit = {QStringLiteral("ANA"), QStringLiteral("ALT"), QStringLiteral("ABD"), QStringLiteral("UNV_KOD")};
  using F = schema::Fidgor;
  // Positions matter here. UNVAN sorts by 4 and GÖREVİ by 7, their own places, with the sex mark
  // at 1 as second key, and the screen colours column 3, the name. A column inserted before these
  // means adjusting the numbers in then_sex and in the background function.
  s.columns = {
      {column("SİCİL", 6, Qt::AlignRight), {}, field([](const F& d) { return d.SIC_NUM; })},
      {column("C", 1), {}, text(&DutyEntry::CINS)},
      {column("E", 1), {}, text(&DutyEntry::EIMZ)},
      {column("AD - SOYAD", 20), {}, text(&DutyEntry::AD_SOY)},
      {then_sex(column("UNVAN", 14), 4), {}, text(&DutyEntry::GORUNV)},
      {column("KOL", 2), {}, text(&DutyEntry::KOL)},
      {column("", 2, Qt::AlignRight), {}, field([](const F& d) { return d.SIRA; })},
      {then_sex(column("GÖREVİ", 18), 7), {}, field([](const F& d) { return d.UNV_ADI; })},
      {column("ATA", 10), {}, text(&DutyEntry::ATA)},
      {column("U", 1), {}, [in](const db::Record& r) { return QVariant(in->duty_person(r.value("SIC_NUM").toLongLong()).uni); }},
      {column("BİRİM", 24), {}, field([](const F& d) { return d.HIZ_ADI; })},
      {column("BAŞ TAR.", 10, Qt::AlignLeft, "d06"), {}, field([](const F& d) { return d.BAS_TAR; })},
      {column("BİT TAR", 10, Qt::AlignLeft, "d06"), {}, field([](const F& d) { return d.BIT_TAR; })},
      {column("UNV", 4, Qt::AlignRight), {}, field([](const F& d) { return d.UNV_KOD; })},
      {column("ANA", 3, Qt::AlignRight), {}, field([](const F& d) { return d.ANA; }), by_unit},
      {column("ALT", 3, Qt::AlignRight), {}, field([](const F& d) { return d.ALT; }), by_unit},
      {column("ABD", 3, Qt::AlignRight), {}, field([](const F& d) { return d.ABD; }), by_unit},
      {column("ANA", 16), {}, text(&DutyEntry::ANA_ADI)},
      {column("ALT", 16), {}, text(&DutyEntry::ALT_ADI)},
      {column("ABD", 16), {}, text(&DutyEntry::ABD_ADI)},
      {column("TC_NUM", 11), {}, text(&DutyEntry::TC_NUM)},
      {column("AD", 12), {}, text(&DutyEntry::PER_ADI)},
      {column("SOYAD", 12), {}, text(&DutyEntry::SOY_ADI)},
      {column("İNT ADRES", 20), {}, text(&DutyEntry::INT_ADR)},
      {column("USRNAME", 8), {}, field([](const F& d) { return d.USRNAME; })},
      {column("KAYTAR", 10, Qt::AlignLeft, "d06"), {}, field([](const F& d) { return d.KAY_TAR; })},
      {column("ASAVEK", 3, Qt::AlignRight), {}, field([](const F& d) { return d.ASA_VEK; })},
      {column("EİMZTAR", 10, Qt::AlignLeft, "d06"), {}, [entry](const db::Record& r) { return QVariant(entry(r).EIM_TAR); }},
  };

  // A plain pointer that owns nothing: the lists held by the login state must outlive the
  // declaration. It may be null, which is why the lambdas below test it before use.
  const frame::CodeLists* lists = in->state.code_lists.get();
  auto title_choices = [lists] {
    std::vector<frame::Choice> out;
    if (!lists) return out;
    out = frame::columned_choices_of(lists->IDGORQ, {"MANA", "KOD", "SEN"});
    // Replaces each choice's code with the title code as a number, the type the chosen handler and
    // the warning compare with. This relies on the choices standing in the same order as the rows
    // of IDGORQ.
    for (int i = 0; i < lists->IDGORQ.size(); ++i) out[size_t(i)].code = qint64(lists->IDGORQ.number(i, QStringLiteral("KOD")));
    return out;
  };
  auto manner_choices = [lists] {
    // A blank first choice with code 0 lets a duty be stored without a manner.
    std::vector<frame::Choice> out{{QVariant(qint64(0)), QString()}};
    if (lists)
      for (auto& c : frame::choices_of(lists->qq(23))) out.push_back(std::move(c));
    return out;
  };
  using FK = frame::FieldKind;
  frame::RegisterField number = frame::register_field("SIC_NUM", "Sicil No", 6, FK::Number);
  number.key_locked_on_change = true;
  frame::RegisterField start = frame::register_field("BAS_TAR", "Baş.  Tarihi  ......", 0, FK::Date);
  start.key_locked_on_change = true;
  frame::RegisterField title = frame::register_field("UNV_KOD", "İdari Görevi .......", 0, FK::Choice);
  title.choices = title_choices;
  title.key_locked_on_change = true;
  title.code_beside = true;
  title.headings = {QStringLiteral("ÜNVAN"), QStringLiteral("KOD"), QStringLiteral("SEN")};
  // Sets the code and also copies the title's name, cut to 38 characters, into the row, so the two
  // change together. Without lists or a matching code, the name already in the row stays.
  title.chosen = [lists](db::Record& row, const QVariant& code) {
    row.set(QStringLiteral("UNV_KOD"), code.toLongLong());
    if (!lists) return;
    for (int i = 0; i < lists->IDGORQ.size(); ++i)
      if (qint64(lists->IDGORQ.number(i, QStringLiteral("KOD"))) == code.toLongLong())
        row.set(QStringLiteral("UNV_ADI"), lists->IDGORQ.text(i, QStringLiteral("MANA")).left(38));
  };
  frame::RegisterField manner = frame::register_field("ASA_VEK", "Ne suretle atandı ..........", 0, FK::Choice);
  manner.choices = manner_choices;
  manner.code_beside = true;
  // Makes a read-only field. The unit codes and the unit name are not typed; the tree added in
  // decorate_form fills them.
  auto shown = [](const char* c, const char* prompt, int width) {
    frame::RegisterField f = frame::register_field(c, prompt, width);
    f.read_only = true;
    return f;
  };
  s.fields = {
      number,
      start,
      frame::register_field("BIT_TAR", "Bitiş  Tarihi ..... :", 0, FK::Date),
      frame::register_field("SIRA", "Aynı günde göreve başlama sıra nosu ....", 2, FK::Number),
      title,
      shown("ANA", "Birimi ..................", 3),
      shown("ALT", "", 3),
      shown("ABD", "", 3),
      shown("HIZ_ADI", "", 38),
      manner,
      frame::register_field("DIK", "Program bölümleri için görev unvanını dikkate alma", 0, FK::Check),
  };
  s.focus_on_change = QStringLiteral("BIT_TAR");
  s.add_right = frame::RightCheck::after_checks;
  s.change_right = frame::RightCheck::after_checks;
  s.validate = [](db::Database&, const db::Record& row, bool) -> QString {
    // Accepts 1 to 999999, the range that fits the six places of the field. A missing value reads
    // as 0 and is refused too.
    const qint64 n = row.value(QStringLiteral("SIC_NUM")).toLongLong();
    return n <= 0 || n > 999999 ? number_refusal : QString();
  };
  // The warning never stops the store.
  s.before_write = [](db::Database&, db::Record& row) {
    const QDate a = row.value(QStringLiteral("BAS_TAR")).toDate(), b = row.value(QStringLiteral("BIT_TAR")).toDate();
    // Warns about a missing end as well as an end before the start. An end on the start day
    // passes, and so does a valid end when the start is empty.
    if (!b.isValid() || (a.isValid() && b < a)) ui::message(end_before_start);
  };
  s.add_failure = frame::failure::text_then_code(QStringLiteral("Hata.."));
  s.change_failure = s.add_failure;
  s.change_read_failure = frame::failure::text_then_code(QStringLiteral("..."));
  s.delete_read_failure = s.add_failure;
  // The row and its message are one unit of work.
  s.write_hook = [in](db::Database& db, frame::WriteKind kind, const db::Record& as_read, const db::Record& row) {
    // After a removal there is no new row to describe, so the message is built from the row as it
    // was read.
    const db::Record& reported = kind == frame::WriteKind::remove ? as_read : row;
    DutyMessage m;
    m.row = schema::Fidgor::from(reported);
    // Loaded through the database handle given to the hook, the same one the message is appended
    // with.
    m.tc = person::load_person_columns(db, m.row.SIC_NUM).tc_11();
    // The values before the write travel in the message for each kind; which of them are used is
    // up to the layout chosen below.
    const schema::Fidgor old = schema::Fidgor::from(as_read);
    m.old_start = old.BAS_TAR;
    m.old_title = old.UNV_KOD;
    m.old_ana = old.ANA;
    m.old_alt = old.ALT;
    m.old_abd = old.ABD;
    switch (kind) {
      case frame::WriteKind::add:
        return frame::append_outbox_row(db, in->state, m.row.SIC_NUM, frame::outbox::qidgor_add, duty_added_layout(), m);
      case frame::WriteKind::change:
        return frame::append_outbox_row(db, in->state, m.row.SIC_NUM, frame::outbox::qidgor_change, duty_changed_layout(), m);
      case frame::WriteKind::remove:
        // Removal leaves the switch and is handled by the return after it, so the function returns
        // a value on each path.
        break;
    }
    return frame::append_outbox_row(db, in->state, m.row.SIC_NUM, frame::outbox::qidgor_delete, duty_deleted_layout(), m);
  };
  // duty_rows works from in->filter, so the screen's gather has to run before this is called.
  s.load = [in](db::Database&, const frame::LoginState&, int* code) { return in->take(duty_rows(*in, code)); };
  s.load_on_open = false;
  // Extends the entry form with the unit tree and the union text. The new widgets are children of
  // the form and are deleted with it, and the connections use the form as context, so they end
  // with it as well.
  s.decorate_form = [in, lists](frame::RegisterForm& form) {
    auto* union_text = new QLabel(&form);
    union_text->setObjectName(QStringLiteral("SENDIKA"));
    union_text->setWordWrap(true);
    auto* union_row = new QWidget(&form);
    auto* ul = new QHBoxLayout(union_row);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->addWidget(new QLabel(QStringLiteral("Sendika ..........."), union_row));
    ul->addWidget(union_text, 1);
    // Number 0 means that no person is entered, and the text is emptied without a query.
    auto refresh_union = [in, union_text](qint64 n) {
      union_text->setText(n ? duty_union_summary(in->db, n, in->today).text : QString());
    };
    // A change keeps the union text empty: the stored row is not judged again.
    person::show_person_on_form(form, form.adding() ? std::function<void(qint64)>(refresh_union) : nullptr);
    auto* tree = new person::UnitTree(&form);
    tree->setObjectName(QStringLiteral("HXQ"));
    tree->setMinimumHeight(140);
    tree->set_units(person::load_unit_tree(in->db));
    person::add_to_form(form, tree);
    person::add_to_form(form, union_row);
    // The handlers run long after this function has returned, so they copy a pointer to the form.
    frame::RegisterForm* f = &form;
    QObject::connect(tree, &person::UnitTree::chosen, &form, [f, tree](const person::UnitTriple& u) {
      auto set = [f](const char* c, const QString& v) {
        if (auto* e = qobject_cast<QLineEdit*>(f->field(QString::fromLatin1(c)))) e->setText(v);
      };
      set("ANA", QString::number(u.ana));
      set("ALT", QString::number(u.alt));
      set("ABD", QString::number(u.abd));
      // A unit that is not found in the tree clears the name, so the name of an earlier choice
      // does not stay beside the new codes. 38 is the width of the HIZ_ADI field.
      const QModelIndex i = tree->index_of(u);
      set("HIZ_ADI", i.isValid() ? i.data().toString().trimmed().left(38) : QString());
    });
    // A change starts with the tree at the unit already stored in the row.
    if (!form.adding()) {
      const schema::Fidgor d = schema::Fidgor::from(form.row());
      tree->position({d.ANA, d.ALT, d.ABD});
    }
    // A title for which no union member may hold the duty: warned when picked.
    if (auto* pick = qobject_cast<QComboBox*>(form.field(QStringLiteral("UNV_KOD"))))
      QObject::connect(pick, &QComboBox::activated, &form, [in, lists, f, pick, refresh_union](int) {
        // The activated signal comes from a choice by the user, not from setting the box in code,
        // so showing a stored row raises no warning. An empty or unreadable number becomes 0, and
        // then nothing is looked up.
        const qint64 code = pick->currentData().toLongLong();
        auto* number = qobject_cast<QLineEdit*>(f->field(QStringLiteral("SIC_NUM")));
        const qint64 n = number ? number->text().trimmed().toLongLong() : 0;
        refresh_union(n);
        bool union_free = false;
        if (lists)
          for (int i = 0; i < lists->IDGORQ.size(); ++i)
            if (qint64(lists->IDGORQ.number(i, QStringLiteral("KOD"))) == code)
              union_free = lists->IDGORQ.number(i, QStringLiteral("SEN")) == 1;
        // SEN equal to 1 marks a title that should be free of union members. The message informs;
        // the chosen title remains in the box.
        if (union_free && n && duty_union_summary(in->db, n, in->today).member) ui::message(union_warning);
      });
    person::show_stamps(form);
  };
  return s;
}

// ---------------------------------------------------------------- sheets

namespace {

// One column of a sheet: heading, width and how to get the cell from an entry. The heading is a
// UTF-8 literal and is decoded when written.
struct SheetColumn {
  const char* head;
  double width;
  std::function<sheet::CellValue(const DutyEntry&)> value;
};

// An invalid date gives an empty cell; a valid one is written as text, already formatted.
sheet::CellValue date_cell(const QDate& d) { return d.isValid() ? sheet::CellValue(text::day_month_year(d)) : sheet::CellValue(); }

// Lays out both sheets. Rows 1 and 2 are titles, row 3 the headings and data begins at row 4, so n
// entries end at row n + 3. list_form picks the bordered list with 14 columns; without it the
// sheet has a border at the headings alone and is not centred vertically. The fixed ranges below
// depend on these column counts.
sheet::Workbook duty_sheet(const std::vector<DutyEntry>& rows, const QDate& today, const std::vector<SheetColumn>& cols,
                           bool list_form) {
  using sheet::Range;
  sheet::Workbook wb;
  sheet::Worksheet& s = wb.sheet();
  s.page().orientation = sheet::Orientation::Landscape;
  wb.set_caption(QStringLiteral("İDARİ GÖREVLER LİSTESİ"));
  s.show_gridlines(false);
  s.page().set_margins(0);
  s.page().center_horizontally = true;
  s.page().center_vertically = list_form;
  // As wide as one A4 sheet lying down, whatever the office's font makes of the widths;
  // as many pages down as the rows take.
  s.page().paper_size = 9;
  s.page().fit_pages_wide = 1;
  const int n = int(rows.size());
  const int last_col = int(cols.size());
  s.bold("A1:O3");
  s.font_name(Range(1, 1, n + 3, 15), QStringLiteral("Tahoma"));
  s.font_size(Range(1, 1, n + 3, 15), 7);
  s.merge("A1:N1");
  s.merge("A2:N2");
  s.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  s.set(2, 1, QStringLiteral("İDARİ GÖREVLER LİSTESİ (") + text::day_month_year(today) + QStringLiteral(")"));
  s.h_align("A1:N2", sheet::HAlign::Center);
  for (int c = 0; c < last_col; ++c) {
    s.column_width(Range(1, c + 1), cols[size_t(c)].width);
    s.set(3, c + 1, QString::fromUtf8(cols[size_t(c)].head));
  }
  // Entry r goes to sheet row 4 + r: 20 entries fill rows 4 to 23.
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < last_col; ++c) s.set(4 + r, c + 1, cols[size_t(c)].value(rows[size_t(r)]));
  if (list_form) {
    s.h_align("A3:N3", sheet::HAlign::Center);
    // Without entries the range would run from row 4 back to row 3, so the alignment is skipped.
    // Columns 9, 10 and 14 are the three date columns of duty_list_sheet.
    if (n > 0)
      for (int c : {9, 10, 14}) s.h_align(Range(4, c, 3 + n, c), sheet::HAlign::Right);
    // Borders over every row written.
    s.borders(Range(3, 1, 3 + n, 14));
  } else {
    s.borders("A3:M3");
  }
  // Leaves the cursor in the first free row under the data, row 24 for 20 entries.
  s.select(Range(4 + n, 1));
  return wb;
}

}  // namespace

// The list with 14 columns, A to N. duty_sheet aligns the dates by position, so moving a date
// column here means changing the numbers there. The registry number is written as a number, while
// the TC number stays text and keeps its digits as they are.
sheet::Workbook duty_list_sheet(const std::vector<DutyEntry>& rows, const QDate& today) {
  using E = DutyEntry;
  const std::vector<SheetColumn> cols = {
      {"SİCİL", 5, [](const E& e) { return sheet::CellValue(double(e.row.SIC_NUM)); }},
      {"C", 2, [](const E& e) { return sheet::CellValue(e.CINS); }},
      {"UNVAN", 10, [](const E& e) { return sheet::CellValue(e.GORUNV); }},
      {"AD-SOYAD", 18, [](const E& e) { return sheet::CellValue(e.AD_SOY); }},
      {"GÖREVİ", 10, [](const E& e) { return sheet::CellValue(text::clip_white(e.row.UNV_ADI)); }},
      {"FAKÜLTE", 20, [](const E& e) { return sheet::CellValue(e.ANA_ADI); }},
      {"BÖLÜM", 10, [](const E& e) { return sheet::CellValue(e.ALT_ADI); }},
      {"ABD", 10, [](const E& e) { return sheet::CellValue(e.ABD_ADI); }},
      {"BAŞ.TAR", 7, [](const E& e) { return date_cell(e.row.BAS_TAR); }},
      {"BİT.TAR", 7, [](const E& e) { return date_cell(e.row.BIT_TAR); }},
      {"TC", 8, [](const E& e) { return sheet::CellValue(e.TC_NUM); }},
      {"EMAİL", 20, [](const E& e) { return sheet::CellValue(e.INT_ADR); }},
      {"E", 2, [](const E& e) { return sheet::CellValue(e.EIMZ); }},
      {"EİM-TAR", 8, [](const E& e) { return date_cell(e.EIM_TAR); }},
  };
  return duty_sheet(rows, today, cols, true);
}

// The contact list with 13 columns, which is why duty_sheet draws the heading border from A3 to
// M3. First name and surname stand in separate columns here.
sheet::Workbook duty_contact_sheet(const std::vector<DutyEntry>& rows, const QDate& today) {
  using E = DutyEntry;
  const std::vector<SheetColumn> cols = {
      {"FAKÜLTE", 14, [](const E& e) { return sheet::CellValue(e.ANA_ADI); }},
      {"BÖLÜM", 14, [](const E& e) { return sheet::CellValue(e.ALT_ADI); }},
      {"ABD", 15, [](const E& e) { return sheet::CellValue(e.ABD_ADI); }},
      {"GÖREVİ", 15, [](const E& e) { return sheet::CellValue(text::clip_white(e.row.UNV_ADI)); }},
      {"SICIL", 4, [](const E& e) { return sheet::CellValue(double(e.row.SIC_NUM)); }},
      {"C", 2, [](const E& e) { return sheet::CellValue(e.CINS); }},
      {"TC NUM", 10, [](const E& e) { return sheet::CellValue(e.TC_NUM); }},
      {"UNVAN", 12, [](const E& e) { return sheet::CellValue(e.GORUNV); }},
      {"PER_ADI", 14, [](const E& e) { return sheet::CellValue(e.PER_ADI); }},
      {"SOY_ADI", 14, [](const E& e) { return sheet::CellValue(e.SOY_ADI); }},
      {"BAŞ.TAR", 8, [](const E& e) { return date_cell(e.row.BAS_TAR); }},
      {"BİT.TAR", 8, [](const E& e) { return date_cell(e.row.BIT_TAR); }},
      {"EMAİL ADRES", 20, [](const E& e) { return sheet::CellValue(e.INT_ADR); }},
  };
  return duty_sheet(rows, today, cols, false);
}

// ---------------------------------------------------------------- the screen

namespace {

// The window around the declaration. It adds the filter panel, two sheet buttons, the colouring
// and the name label, and links them to the input it shares with the declaration: gather writes
// the filter there, the load reads it.
class QidgorScreen : public person::PersonRegisterScreen {
 public:
  // The base class is initialised before in_, so qidgor_decl receives its copy of the pointer
  // before the parameter is moved from.
  QidgorScreen(std::shared_ptr<QidgorInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(qidgor_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Comes first because the handlers connected below write to name_, which is created in there.
    build_filters();
    person::add_screen_button(*this, QStringLiteral("BEIMZA"), QStringLiteral("E-imza"), QStringLiteral("eimz"), false,
                              246);
    person::add_person_search_button(*this, QStringLiteral("Personel Bul"));
    QPushButton* contact = make_button(QStringLiteral("BEXCEL1"), QStringLiteral("Excel (İletişim)"));
    QPushButton* list_sheet = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    // Inserted from left to right: with the contact button at place 3, place 4 is the one right
    // after it.
    button_row()->insertWidget(3, contact);
    button_row()->insertWidget(4, list_sheet);
    connect(contact, &QPushButton::clicked, this, [this] { save(duty_contact_sheet(entries(), in_->today), "qidgor_iletisim"); });
    connect(list_sheet, &QPushButton::clicked, this, [this] { save(duty_list_sheet(entries(), in_->today), "qidgor"); });
    // Printing produces the same list sheet as the Excel button.
    own_decl().print = [this](frame::RegisterScreen&) { save(duty_list_sheet(entries(), in_->today), "qidgor"); };
    ui::ListModel* model = list()->list();
    // Colours the name column alone, position 3 in the declaration; an invalid colour is returned
    // for the others. The entry is built anew on each call, with the title and unit caches sparing
    // those lookups.
    model->background = [this](int row, int column) -> QColor {
      if (column != 3) return {};
      const db::Record* r = record_at(row);
      if (!r) return {};
      switch (in_->entry(*r).STY1) {
        case 2: return QColor(255, 255, 185);
        case 3: return QColor(255, 134, 134);
        default: return QColor(Qt::white);
      }
    };
    connect(list(), &ui::ListBox::current_row_changed, this, [this](int row) {
      // A row without a record leaves the label and the selected duty as they were.
      if (const db::Record* r = record_at(row)) {
        const DutyEntry e = in_->entry(*r);
        // Put into the login state, where code outside this screen can read the unit and title of
        // the selected duty.
        this->context().state.selected_admin_duty = {text::clip_white(e.row.HIZ_ADI), text::clip_white(e.row.UNV_ADI)};
        name_->setText(e.AD_SOY + QStringLiteral(" - ") + e.TC_NUM);
      }
    });
    connect(registry_number(), &person::RegistryNumberCombo::accepted, this, [this](qint64 n) {
      name_->setText(n ? frame::Lookups(this->context().db, this->context().state.code_lists.get()).person_full_name(n)
                       : QString());
    });
    if (auto* search = findChild<QPushButton*>(QStringLiteral("BBUL"))) search->setText(QStringLiteral("Bul"));
    // Ties gather to the fill, so that in_->filter is current when the load reads it.
    before_fill = [this] { return gather(); };
  }

  // Opening for a person: every duty of the person, running or not.
  void open_for_person() {
    // To be called before the screen is started. With a person number gather ignores the titles
    // anyway; all_ matters once the number is cleared, when a fill would otherwise demand ticked
    // titles.
    all_->setChecked(true);
    active_->setChecked(false);
  }

 private:
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.own_procedure = QStringLiteral("qidgor");
    o.progress_wrap = 60;
    return o;
  }

  std::vector<DutyEntry> entries() {
    std::vector<DutyEntry> out;
    for (const db::Record& r : person::shown_rows(*this)) out.push_back(in_->entry(r));
    return out;
  }

  // Shows a message when saving or opening fails and says nothing on success.
  static void save(const sheet::Workbook& wb, const char* name) {
    sheet::SaveResult r = sheet::save_and_open(wb, QString::fromLatin1(name));
    if (!r.ok()) ui::message(r.error);
  }

  // Reads the panel into a new DutyFilter and stores it at the very end. A refusal along the way
  // returns false after a message or a failed date entry, and the previous filter stays in force.
  bool gather() {
    DutyFilter f;
    f.sic_num = sic_num();
    f.active_only = active_->isChecked();
    f.in_range = range_->isChecked();
    // Both dates are read even when the range box is off, so an entry that cannot be read stops
    // the fill in that case too.
    if (!ui::read_date_entry(from_, QStringLiteral("başlangıç tarihi"), &f.from) ||
        !ui::read_date_entry(to_, QStringLiteral("bitiş tarihi"), &f.to))
      return false;
    f.manner = ui::chosen_code(manner_);
    f.university_on = uni_on_->isChecked();
    // The number is set whether or not the box is ticked, because a search by titles compares the
    // university in either case.
    f.university = uni_second_->isChecked() ? 2 : 1;
    f.unit_on = unit_on_->isChecked();
    // An empty box gives 0, which admitted takes as no restriction for alt and abd, but as a code
    // to be matched for ana.
    f.ana = ana_->text().toInt();
    f.alt = alt_->text().toInt();
    f.abd = abd_->text().toInt();
    // Titles count when no person is given and the choice is not set to all duties. For a single
    // person, all titles are read.
    if (f.sic_num == 0 && !all_->isChecked()) {
      f.by_titles = true;
      // Column 1 of the tree holds the code and column 2 the check box, as build_filters sets them
      // up.
      for (int i = 0; i < titles_->topLevelItemCount(); ++i)
        if (titles_->topLevelItem(i)->checkState(2) == Qt::Checked)
          f.titles.push_back(titles_->topLevelItem(i)->data(1, Qt::DisplayRole).toInt());
      if (f.titles.empty()) {
        ui::message(no_title_marked);
        return false;
      }
      // The result will cover many persons, so the name and photo of the one shown before are
      // removed.
      name_->clear();
      photo()->show_person(person::placeholder_photo);
    }
    // Reached after the checks have passed; from here on the load sees the new filter.
    in_->filter = f;
    return true;
  }

  // Creates the filter widgets as children of one panel, then arranges them in three columns:
  // general filters, unit and titles. gather reads them later through the members set here.
  void build_filters() {
    auto* panel = new QWidget(this);
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(0, 0, 0, 0);
    auto check = [panel](const char* name, const char* text) {
      auto* b = new QCheckBox(QString::fromUtf8(text), panel);
      b->setObjectName(QString::fromLatin1(name));
      return b;
    };
    auto edit = [panel](const char* name, int chars) {
      auto* e = new QLineEdit(panel);
      e->setObjectName(QString::fromLatin1(name));
      // Wide enough for the given number of digits in the current font, plus 12 pixels for the
      // frame.
      e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 12);
      return e;
    };
    name_ = new QLabel(panel);
    name_->setObjectName(QStringLiteral("ADSOYAD"));
    name_->setMinimumWidth(name_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
    active_ = check("AKTIF", "  Halen aktif görevde olanları bul");
    range_ = check("TARIHARA", " Tarih aralığında görevi bulunanlar");
    from_ = edit("TAR1", 10);
    to_ = edit("TAR2", 10);
    // The range starts out as the 365 days up to today. It has no effect on the result until
    // range_ is ticked.
    from_->setText(text::dotted_day_month_year(in_->today.addDays(-365)));
    to_->setText(text::dotted_day_month_year(in_->today));
    ui::fit_date(from_);
    ui::fit_date(to_);
    const frame::CodeLists* lists = context().state.code_lists.get();
    // An empty list for the case that no code lists are loaded, so the manner box exists either
    // way. Being static, it outlives this call.
    static const frame::CodeList none;
    manner_ = frame::code_filter(panel, QStringLiteral("ASAVEK"), lists ? lists->qq(23) : none);
    auto* manner_code = edit("ASAVEK_KOD", 3);
    manner_code->setReadOnly(true);
    connect(manner_, &QComboBox::currentIndexChanged, manner_code,
            [this, manner_code](int) { manner_code->setText(QString::number(ui::chosen_code(manner_))); });
    // Set by hand because the signal has not fired yet; 0 is the code for no manner filter.
    manner_code->setText(QStringLiteral("0"));
    tree_ = new person::UnitTree(panel);
    tree_->setObjectName(QStringLiteral("HXQ"));
    tree_->set_units(person::load_unit_tree(context().db));
    ana_ = edit("ANA", 3);
    alt_ = edit("ALT", 3);
    abd_ = edit("ABD", 3);
    // Copies the chosen codes into the boxes. They do not filter until unit_on_ is ticked as well.
    connect(tree_, &person::UnitTree::chosen, this, [this](const person::UnitTriple& u) {
      ana_->setText(QString::number(u.ana));
      alt_->setText(QString::number(u.alt));
      abd_->setText(QString::number(u.abd));
    });
    unit_on_ = check("BIRIMSEC", "  Birim Seç");
    titles_ = new QTreeWidget(panel);
    titles_->setObjectName(QStringLiteral("IDGORQ"));
    titles_->setHeaderLabels({QStringLiteral("GÖREV"), QStringLiteral("KOD"), QStringLiteral("FLG")});
    titles_->setRootIsDecorated(false);
    if (lists)
      for (int i = 0; i < lists->IDGORQ.size(); ++i) {
        const qint64 code = qint64(lists->IDGORQ.number(i, QStringLiteral("KOD")));
        // A list row with code 0 names no title and is not offered.
        if (code == 0) continue;
        // Two texts for three columns: the third holds nothing but the check box. The item belongs
        // to the tree it is created in.
        auto* item = new QTreeWidgetItem(titles_, {lists->IDGORQ.text(i, QStringLiteral("MANA")), QString::number(code)});
        item->setCheckState(2, Qt::Unchecked);
      }
    auto radio = [panel](const char* name, const char* text) {
      auto* b = new QRadioButton(QString::fromUtf8(text), panel);
      b->setObjectName(QString::fromLatin1(name));
      return b;
    };
    auto* by_list = radio("LISTEDEN", " Listeden İdari Görev Seçiniz..");
    all_ = radio("TUMU", " Tüm idari Görevler");
    // Radio buttons with the same parent exclude one another. Without separate groups, picking a
    // university would clear the choice between listed and all titles.
    auto* titles_group = new QButtonGroup(panel);
    titles_group->addButton(by_list);
    titles_group->addButton(all_);
    // The starting state, so a fill without a person number asks for ticked titles first.
    by_list->setChecked(true);
    uni_on_ = check("UNIV", "");
    auto* uni_first = radio("UNI1", " Velmora Üniv.");
    uni_second_ = radio("UNI2", " Dervin v.s.");
    auto* uni_group = new QButtonGroup(panel);
    uni_group->addButton(uni_first);
    uni_group->addButton(uni_second_);
    uni_first->setChecked(true);

    auto* left = new QVBoxLayout;
    left->addWidget(name_);
    left->addWidget(active_);
    auto* dates = new QHBoxLayout;
    dates->addWidget(range_);
    dates->addWidget(from_);
    dates->addWidget(new QLabel(QStringLiteral("-->"), panel));
    dates->addWidget(to_);
    left->addLayout(dates);
    auto* manner_row = new QHBoxLayout;
    manner_row->addWidget(new QLabel(QStringLiteral("Ne suretle atandı .."), panel));
    manner_row->addWidget(manner_, 1);
    manner_row->addWidget(manner_code);
    left->addLayout(manner_row);
    left->addWidget(by_list);
    left->addWidget(all_);
    auto* uni_row = new QHBoxLayout;
    uni_row->addWidget(uni_on_);
    uni_row->addWidget(uni_first);
    uni_row->addWidget(uni_second_);
    left->addLayout(uni_row);
    for (const char* legend : {"**  E : X ise geçerli eimzası yok",
                               "**  KOL :  1 Sağlık kolunda sendika , 2  eğitim kolunda sendika kaydı var",
                               " **  Görev Süresi Bitenler", "**  Süre Bitmesine 1 Ay Kalanlar"})
      left->addWidget(new QLabel(QString::fromUtf8(legend), panel));
    g->addLayout(left, 0, 0);
    auto* unit_col = new QVBoxLayout;
    unit_col->addWidget(new QLabel(QStringLiteral("Birim secmek icin ilgili satiri cift tiklayin \nve kutucugu isaretleyin"), panel));
    tree_->setMaximumHeight(150);
    unit_col->addWidget(tree_);
    auto* codes = new QHBoxLayout;
    codes->addWidget(unit_on_);
    codes->addWidget(ana_);
    codes->addWidget(alt_);
    codes->addWidget(abd_);
    unit_col->addLayout(codes);
    g->addLayout(unit_col, 0, 1);
    titles_->setMaximumHeight(180);
    g->addWidget(titles_, 0, 2);
    filter_row()->addWidget(panel, 1);
  }

  // Shared with the declaration's lambdas; the filter stored through this pointer is the one they
  // load by.
  std::shared_ptr<QidgorInput> in_;
  // The widgets here and below are set in build_filters and owned by its panel, so nothing is
  // deleted by hand.
  QCheckBox *active_ = nullptr, *range_ = nullptr, *unit_on_ = nullptr, *uni_on_ = nullptr;
  QLineEdit *from_ = nullptr, *to_ = nullptr, *ana_ = nullptr, *alt_ = nullptr, *abd_ = nullptr;
  QComboBox* manner_ = nullptr;
  person::UnitTree* tree_ = nullptr;
  QTreeWidget* titles_ = nullptr;
  QLabel* name_ = nullptr;
  // One button of each pair is enough, because the other is its opposite within the group.
  QRadioButton *all_ = nullptr, *uni_second_ = nullptr;
};

}  // namespace

// Opens the screen, for one person when sic_num is not 0. The input is made anew for each call, so
// no filter or cache carries over from an earlier opening. The filter boxes are set before start,
// and the screen lives until exec returns.
void qidgor(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<QidgorInput>(context.db, context.state);
  QidgorScreen s(in, context);
  if (sic_num != 0) s.open_for_person();
  s.start(sic_num);
  s.exec();
}

}  // namespace assignments
