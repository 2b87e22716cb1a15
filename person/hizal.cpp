/*
 * Turns the search fields of the screen into one joined query, lists the result and shows the
 * movements of the row that is activated. HizalScreen supplies the fields and the movement list,
 * and PersonListScreen reaches them through the callbacks in a PersonListDecl. A search copies the
 * fields into filter_, fills rows_ through hizal_rows and returns display rows that each carry
 * their position in rows_. That position lets the sheet follow the order on screen after a sort,
 * so the list and rows_ must come from the same search. Code names and unit paths for both lists
 * are looked up through the one DisplayNames object the screen holds.
 */
#include "person/hizal.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "person/stored_text.h"
#include "platform/ui/controls.h"
#include "person/person_list_frame.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "frame/lookups.h"
#include "schema/catalogue.h"

namespace person {

namespace {

// A typed text as a LIKE pattern that matches it anywhere and nothing else.
QString contains_pattern(const QString& typed) {
  QString t = clip(typed);
  // The backslash has to be doubled first. Done after the other two, it would double the
  // backslashes they insert, and % and _ would act as wildcards again.
  t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  // Typing a_b gives %a\_b%, which finds a_b inside a longer name but not axb. The pattern works
  // only together with the ESCAPE clause that hizal_rows adds.
  return QLatin1Char('%') + t + QLatin1Char('%');
}

}  // namespace

QString sex_text(int code) {
  switch (code) {
    case 1: return QStringLiteral("Bay");
    case 2: return QStringLiteral("Bayan");
    default: return {};
  }
}

// Builds the WHERE clause from the filters that are set, binding each value and putting only fixed
// column names into the text. Sex is the exception and is tested on the fetched rows. Because of
// the join, a person with three matching movements gives three rows, and one without any movement
// gives none.
std::vector<HizalRow> hizal_rows(db::Database& db, DisplayNames& names, const HizalFilter& f, int* code) {
  QString sql = QStringLiteral(
                    "SELECT k.TC_NUM, k.PER_ADI, k.SOY_ADI, k.DOG_TAR, k.CIN_KOD, k.KAY_TAR, k.AKTIF, h.CAL_KOD, "
                    "h.KAD_ANA, h.KAD_ALT, h.GOR_ANA, h.GOR_ALT FROM %1 k JOIN %2 h ON h.TC_NUM = k.TC_NUM "
                    "WHERE k.AKTIF = :akt")
                    .arg(db.table_ref(schema::Sfbkimlik::def()), db.table_ref(schema::Sfbhareket::def()));
  // AKTIF is tested in every search, since 0 is a real choice here (those who left) and cannot
  // mean "not applied" as it does for the codes below.
  db::Binds binds{{QStringLiteral(":akt"), f.active}};
  // A filter left empty or at 0 is not applied.
  const std::pair<const char*, const QString*> texts[] = {
      {"k.PER_ADI", &f.first_name}, {"k.SOY_ADI", &f.surname}, {"k.TC_NUM", &f.tc_number}};
  // One counter serves both loops, so no placeholder number repeats. With only a surname and a
  // status set, the query gets :t1 and :c2.
  int n = 0;
  for (const auto& [column, text] : texts) {
    if (clip(*text).isEmpty()) continue;
    const QString ph = QStringLiteral(":t%1").arg(++n);
    sql += QStringLiteral(" AND %1 LIKE %2 ESCAPE '\\'").arg(QLatin1String(column), ph);
    binds.emplace_back(ph, contains_pattern(*text));
  }
  const std::pair<const char*, int> codes[] = {
      {"h.CAL_KOD", f.status}, {"h.KAD_ANA", f.cadre_place}, {"h.GOR_ANA", f.duty_place}};
  for (const auto& [column, value] : codes) {
    if (value == 0) continue;
    const QString ph = QStringLiteral(":c%1").arg(++n);
    sql += QStringLiteral(" AND %1 = %2").arg(QLatin1String(column), ph);
    binds.emplace_back(ph, value);
  }
  // Movements without a record date come before the dated ones of the same person; spelling this
  // out keeps the order independent of the database's default for nulls.
  sql += QStringLiteral(" ORDER BY k.TC_NUM, h.KAY_TAR NULLS FIRST");
  std::vector<HizalRow> out;
  db::Cursor c = db.query(sql, binds);
  int st;
  while ((st = c.next()) == db::status::ok) {
    HizalRow r;
    // The code is read as text and converted, so an empty or non-numeric value becomes 0. Such a
    // row passes only when no sex is chosen, and its CIN_ADI stays blank.
    r.CIN_KOD = clip(c.value(4).toString()).toInt();
    // Skipping here, before the other fields are filled, also saves the name lookups for rows that
    // will not be listed.
    if (f.sex != 0 && r.CIN_KOD != f.sex) continue;
    r.TC_NUM = clip(c.value(0).toString());
    r.PER_ADI = clip(c.value(1).toString());
    r.SOY_ADI = clip(c.value(2).toString());
    r.DOG_TAR = db::to_date(c.value(3));
    // This is the record date of the identity row (k.KAY_TAR), not the movement's h.KAY_TAR that
    // the rows are sorted by. AKTIF below likewise belongs to the person.
    r.KAY_TAR = db::to_date(c.value(5));
    r.AKTIF = c.value(6).toInt();
    r.CAL_KOD = c.value(7).toInt();
    r.CAL_ADI = names.code_text(1, r.CAL_KOD).left(25);
    r.CIN_ADI = sex_text(r.CIN_KOD);
    const int ka = c.value(8).toInt(), kb = c.value(9).toInt(), ga = c.value(10).toInt(), gb = c.value(11).toInt();
    // Main unit 0 means no unit and leaves the text blank without a lookup. The query does not
    // fetch the department, so the path is asked for with 0 in its place; hizal_movements passes
    // the real one.
    r.KAD_HIZ = ka == 0 ? QString() : names.unit_path(ka, kb, 0).left(60);
    r.GOR_HIZ = ga == 0 ? QString() : names.unit_path(ga, gb, 0).left(60);
    out.push_back(std::move(r));
  }
  // Running out of rows is the normal end and is reported as ok. On any other status the caller
  // gets that status together with the rows read before it.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Reads whole records through the schema, with no condition besides the identity number, so
// movements that the search filters excluded appear here too. The number is compared for equality,
// not as a pattern.
std::vector<HizalMovement> hizal_movements(db::Database& db, DisplayNames& names, const QString& tc, int* code) {
  std::vector<HizalMovement> out;
  db::Cursor c = db.select(schema::Sfbhareket::def(), QStringLiteral("WHERE TC_NUM = :tc ORDER BY KAY_TAR NULLS FIRST"),
                           {{QStringLiteral(":tc"), tc}});
  schema::Sfbhareket r;
  int st;
  while ((st = c.next(r)) == db::status::ok) {
    HizalMovement m;
    // The cursor refills the same r on each pass, so the record is copied into the result before
    // the next fetch.
    m.row = r;
    m.CAL_ADI = names.code_text(1, int(r.CAL_KOD)).left(30);
    m.KAD_UNV_ADI = names.title_name(int(r.KAD_UNV)).left(30);
    m.GOR_UNV_ADI = names.title_name(int(r.GOR_UNV)).left(30);
    m.KAD_HIZ_ADI = r.KAD_ANA == 0 ? QString() : names.unit_path(int(r.KAD_ANA), int(r.KAD_ALT), int(r.KAD_ABD)).left(70);
    m.GOR_HIZ_ADI = r.GOR_ANA == 0 ? QString() : names.unit_path(int(r.GOR_ANA), int(r.GOR_ALT), int(r.GOR_ABD)).left(70);
    out.push_back(std::move(m));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

sheet::ListExport hizal_sheet(const std::vector<HizalRow>& rows, const QDate& today) {
  using sheet::HAlign;
  // The @ format marks the identity number as text, so a spreadsheet does not treat its digits as
  // a quantity.
  std::vector<sheet::ListColumn> cols = {{"TC_NUM", 8, HAlign::Right, "@"}, {"STATÜ", 14}, {"KADRO", 17, HAlign::Left},
                                         {"GÖREV", 17, HAlign::Left},      {"AD", 14},    {"SOYAD", 14},
                                         {"DOG-TAR", 8, HAlign::Right},    {"CİNS", 7}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  // The eight cells follow the order of cols above; moving a column means moving its value here as
  // well.
  for (const HizalRow& r : rows)
    out.push_back({r.TC_NUM, r.CAL_ADI, r.KAD_HIZ, r.GOR_HIZ, r.PER_ADI, r.SOY_ADI, date_cell(r.DOG_TAR), r.CIN_ADI});
  sheet::ListExport list = person_list_sheet(QStringLiteral("HİZMET ALIMI LİSTESİ"), std::move(cols), std::move(out));
  list.caption = QStringLiteral("HİZMET ALIM LİSTESİ");
  list.orientation = sheet::Orientation::Landscape;
  list.date = today;
  list.date_column = 8;
  return list;
}

// ---------------------------------------------------------------- the screen

namespace {

// Fills a combo box with the main units, keeping each code as the item's data. Without a list only
// the blank entry exists, and the filter then stays off.
QComboBox* main_units(QWidget* parent, const QString& name, const frame::CodeList* anaq) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  // The blank first entry carries 0, which hizal_rows takes as "not applied". Units coded 0 are
  // left out below so that 0 keeps this single meaning.
  c->addItem(QString(), 0);
  if (anaq)
    for (int i = 0; i < anaq->size(); ++i) {
      const int code = int(anaq->number(i, QStringLiteral("ANA_H")));
      if (code != 0)
        c->addItem(QString::number(code).rightJustified(2, QLatin1Char('0')) + QStringLiteral("  ") +
                       anaq->text(i, QStringLiteral("MANA")),
                   code);
    }
  return c;
}

// The search form and the movement list added to the common person list. The sex and active
// choices are written into filter_ as they change; the other fields are read when filter() is
// called.
class HizalScreen : public PersonListScreen {
 public:
  explicit HizalScreen(frame::ScreenContext& context)
      : PersonListScreen(hizal_decl(), context, context.parent), names_(context.db, context.state.code_lists.get()) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* g = new QGridLayout;
    auto entry = [&](const char* name, int chars) {
      auto* e = new QLineEdit(this);
      e->setObjectName(QString::fromLatin1(name));
      e->setMaxLength(chars);
      return e;
    };
    g->addWidget(new QLabel(QStringLiteral("Ad .........."), this), 0, 0);
    g->addWidget(first_ = entry("AD", 40), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Soyad ........"), this), 1, 0);
    g->addWidget(surname_ = entry("SOYAD", 40), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("TC No ........"), this), 2, 0);
    g->addWidget(tc_ = ui::digits_entry(this, QStringLiteral("TC_NUM"), 11), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Statü ........"), this), 0, 2);
    status_ = frame::code_filter(this, QStringLiteral("CAL_KOD"), lists ? lists->qq(1) : frame::CodeList());
    g->addWidget(status_, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Kadro yeri .........."), this), 1, 2);
    g->addWidget(cadre_ = main_units(this, QStringLiteral("KAD_ANA"), lists ? &lists->ANAQ : nullptr), 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Görev yeri .........."), this), 2, 2);
    g->addWidget(duty_ = main_units(this, QStringLiteral("GOR_ANA"), lists ? &lists->ANAQ : nullptr), 2, 3);
    // Options count from 1: the first gives active 1, the second 0. The preselected first option
    // agrees with the default in HizalFilter, as does the one for sex below.
    g->addWidget(ui::option_group(this, QStringLiteral("AKTIF"), {QStringLiteral(" Çalışıyor"), QStringLiteral(" Ayrıldı")},
                                  1, [this](int i) { filter_.active = i == 1 ? 1 : 0; }),
                 3, 0, 1, 2);
    auto* sex = ui::option_group(this, QStringLiteral("CINS"),
                                 {QStringLiteral(" Tümü"), QStringLiteral(" Bay"), QStringLiteral(" Bayan")}, 1,
                                 [this](int i) { filter_.sex = i - 1; });
    sex->setTitle(QStringLiteral("Cinsiyet"));
    g->addWidget(sex, 3, 2, 1, 2);
    filter_area()->addLayout(g);

    using ui::column;
    movements_ = new ui::ListBox(this);
    movements_->setObjectName(QStringLiteral("SFBHQ"));
    // The values built in show_movements are matched to these 27 columns by position, so both
    // lists must change together.
    movements_->list()->set_columns(
        {column(QStringLiteral("TC NUM"), 11), column(QString(), 2, Qt::AlignRight),
         column(QStringLiteral("CAL STATÜ"), 14), column(QStringLiteral("KADUNV"), 16), column(QStringLiteral("KADYER"), 25),
         column(QStringLiteral("GORUNV"), 16), column(QStringLiteral("GORYER"), 25), column(QStringLiteral("EMAİL"), 20),
         column(QStringLiteral("İS TEL"), 12), column(QStringLiteral("İS DAH"), 6), column(QStringLiteral("CEP TEL"), 12),
         column(QStringLiteral("GİR TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
         column(QStringLiteral("CİK TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
         column(QStringLiteral("ATA"), 3, Qt::AlignRight), column(QStringLiteral("SFR"), 3, Qt::AlignRight),
         column(QStringLiteral("ENG"), 3, Qt::AlignRight), column(QStringLiteral("EGİ"), 5),
         column(QStringLiteral("KAY TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
         column(QStringLiteral("AKT"), 3, Qt::AlignRight), column(QStringLiteral("KAD"), 4, Qt::AlignRight),
         column(QString(), 3, Qt::AlignRight), column(QString(), 3, Qt::AlignRight), column(QString(), 3, Qt::AlignRight),
         column(QStringLiteral("GOR"), 4, Qt::AlignRight), column(QString(), 3, Qt::AlignRight),
         column(QString(), 3, Qt::AlignRight), column(QString(), 3, Qt::AlignRight)});
    // The cast is unchecked and relies on the base class having a box layout. The movement list
    // goes in at position 2 with stretch 1.
    static_cast<QBoxLayout*>(layout())->insertWidget(2, movements_, 1);
  }

  // What the search fields hold now.
  HizalFilter filter() {
    filter_.first_name = first_->text();
    filter_.surname = surname_->text();
    filter_.tc_number = tc_->text();
    filter_.status = ui::chosen_code(status_);
    filter_.cadre_place = cadre_->currentData().toInt();
    filter_.duty_place = duty_->currentData().toInt();
    return filter_;
  }
  DisplayNames& names() { return names_; }
  std::vector<HizalRow>& rows() { return rows_; }

  // The rows in the order the list shows them now (a header click sorts them).
  std::vector<HizalRow> shown() const {
    std::vector<HizalRow> out;
    // Sorting reorders the list but not rows_, so the stored position still finds the right
    // record. Reordering or refilling rows_ without a new list would break this.
    for (const PersonListRow& r : shown_rows()) out.push_back(rows_[size_t(r.values.value(hidden_index).toInt())]);
    return out;
  }

  // Takes the identity number from column 0 of the activated row and reloads the lower list. If
  // there is no such row, the movements already shown stay.
  void show_movements(int row) {
    const PersonListRow* r = row_at(row);
    if (!r) return;
    std::vector<QVariantList> values;
    for (const HizalMovement& m : hizal_movements(context().db, names_, r->values.value(0).toString())) {
      const schema::Sfbhareket& h = m.row;
      values.push_back({h.TC_NUM, h.CAL_KOD, m.CAL_ADI, m.KAD_UNV_ADI, m.KAD_HIZ_ADI, m.GOR_UNV_ADI, m.GOR_HIZ_ADI,
                        h.E_POSTA, h.IS_TEL, h.IS_DAH, h.CEP_TEL, h.GIR_TAR, h.CIK_TAR, h.ATAMA_SEK, h.SFR_GOR_EMR,
                        h.ENGL_DUR, h.EGI_DUR, h.KAY_TAR, h.AKTIF, h.KAD_UNV, h.KAD_ANA, h.KAD_ALT, h.KAD_ABD,
                        h.GOR_UNV, h.GOR_ANA, h.GOR_ALT, h.GOR_ABD});
    }
    movements_->list()->set_rows(std::move(values));
    // Movements arrive with the oldest record date first, so selecting the last one puts the user
    // on the latest.
    if (movements_->list()->size() > 0) movements_->select_row(movements_->list()->size() - 1);
  }

  // Columns 0 to 11 are shown, so the next value, 12, holds the position. It must move along if a
  // column is added or removed in hizal_decl.
  static constexpr int hidden_index = 12;  // the row's place in rows_, past the shown columns

 private:
  // Has to be static, because the constructor passes the result to the base class before this
  // object's own members exist.
  static const PersonListDecl& hizal_decl() {
    // Built once and shared by every HizalScreen, so the callbacks capture nothing and work on the
    // screen passed to them. Their casts hold because only this class can reach the declaration.
    static const PersonListDecl decl = [] {
      PersonListDecl d;
      d.title = QStringLiteral("   HİZMET ALIMI ( 245 - hizal ) IEDS:1000");
      d.list_name = QStringLiteral("SFBKQ");
      using ui::column;
      d.columns = {{column(QStringLiteral("TC NUM"), 11)}, {column(QString(), 2, Qt::AlignRight)},
                   {column(QStringLiteral("STATÜ"), 14)}, {column(QStringLiteral("KADRO"), 25)},
                   {column(QStringLiteral("GÖREV"), 25)}, {column(QStringLiteral("AD"), 12)},
                   {column(QStringLiteral("SOYAD"), 12)},
                   {column(QStringLiteral("DOG TAR"), 10, Qt::AlignLeft, QStringLiteral("d06"))},
                   {column(QString(), 2, Qt::AlignRight)}, {column(QStringLiteral("CİNS"), 6)},
                   {column(QStringLiteral("KAY TAR"), 10, Qt::AlignLeft, QStringLiteral("d06"))},
                   {column(QStringLiteral("AKT"), 3, Qt::AlignRight)}};
      d.find_text = QStringLiteral("Bul");
      // Counts list rows, not persons: someone with two matching movements counts as 2.
      d.count_caption = [](const std::vector<PersonListRow>& rows) { return QString::number(rows.size()); };
      d.photo = false;
      d.person_popup = false;  // outsourced staff have no registry number
      d.size = QSize(1200, 680);
      // Replaces rows_ and numbers the display rows from 0 in the same order. After a failed read
      // the message is shown and the rows fetched so far are still listed. The code pointer must
      // not be null, as it is read without a check.
      d.search = [](PersonListScreen& screen, int* code) {
        auto& s = static_cast<HizalScreen&>(screen);
        s.rows() = hizal_rows(s.context().db, s.names(), s.filter(), code);
        if (*code != db::status::ok) ui::message(db::error_message(*code));
        std::vector<PersonListRow> out;
        out.reserve(s.rows().size());
        int i = 0;
        for (const HizalRow& r : s.rows())
          out.push_back({0, {r.TC_NUM, r.CAL_KOD, r.CAL_ADI, r.KAD_HIZ, r.GOR_HIZ, r.PER_ADI, r.SOY_ADI, r.DOG_TAR,
                             r.CIN_KOD, r.CIN_ADI, r.KAY_TAR, r.AKTIF, i++}});
        return out;
      };
      d.activated = [](PersonListScreen& s, int row) { static_cast<HizalScreen&>(s).show_movements(row); };
      // Builds the sheet from shown(), so it follows the user's current sorting rather than the
      // order of the query.
      d.sheet = [](PersonListScreen& s) {
        return hizal_sheet(static_cast<HizalScreen&>(s).shown(), QDate::currentDate()).build();
      };
      d.sheet_file = QStringLiteral("hizal");
      return d;
    }();
    return decl;
  }

  DisplayNames names_;
  HizalFilter filter_;
  std::vector<HizalRow> rows_;
  QLineEdit *first_ = nullptr, *surname_ = nullptr, *tc_ = nullptr;
  QComboBox *status_ = nullptr, *cadre_ = nullptr, *duty_ = nullptr;
  ui::ListBox* movements_ = nullptr;
};

}  // namespace

// The second argument is ignored. The screen is a local object, so its filters and rows last only
// until exec returns.
void hizal(frame::ScreenContext& context, qint64) {
  HizalScreen s(context);
  s.exec();
}

}  // namespace person
