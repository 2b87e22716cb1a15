/*
 * Finds education rows by school name, unit range and title range, and prints them as a listing.
 * The window's widgets are kept in a FakegiControls shared by the declaration's two callbacks: one
 * builds them, the other reads them into a GraduatesChoice when the search starts. That choice
 * goes to graduates, whose rows fakegi_pages prints. The controls have to be built before a run,
 * as choice() dereferences the combos.
 */
#include "reports/headcount/graduates.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <unordered_map>

#include "platform/text/text_utils.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/session_values.h"
#include "person/person_register.h"
#include "platform/db/status.h"
#include "platform/ui/controls.h"
#include "reports/cadre/listing.h"
#include "schema/catalogue.h"

namespace headcount {

namespace {

}  // namespace

// Rows read before a failure are still returned, so a caller has to look at the code to know
// whether the list is whole.
std::vector<GraduateRow> graduates(db::Database& db, const frame::CodeLists* lists, const GraduatesChoice& choice,
                                   int* code, const std::function<void()>& step) {
  std::vector<GraduateRow> out;
  // Cut to the length limit first and trimmed afterwards, so a text of blanks ends up empty and
  // sets no school condition.
  const QString school = text::clip_white(choice.school.left(school_text_chars));
  // The columns come from the kinds, never from input.
  const QString unit = choice.unit_kind == 2 ? QStringLiteral("p.GOR_ANA") : QStringLiteral("p.KAD_ANA");
  const QString title = choice.title_kind == 2 ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  // The unit and title bounds are inclusive, and a first bound above the last one matches no row.
  db::Binds binds{{QStringLiteral(":u1"), choice.first_unit},
                  {QStringLiteral(":u2"), choice.last_unit},
                  {QStringLiteral(":t1"), choice.first_title},
                  {QStringLiteral(":t2"), choice.last_title}};
  // This bind and the LIKE condition in %6 depend on the same test, so the statement has the :p
  // placeholder exactly when a value is given for it.
  if (!school.isEmpty()) binds.emplace_back(QStringLiteral(":p"), frame::contains_like_pattern(school));
  // The inner join drops education rows without a cadre record, while the left join keeps persons
  // without an identity row; n.SIC_NUM is selected only to tell the two cases apart. %1 and %2
  // occur several times and are replaced everywhere by the one multi-argument call. The order by
  // registry number is needed by the name reuse in the loop.
  db::Cursor c = db.query(
      QStringLiteral("SELECT f.SIC_NUM, f.OKU_ADI, %1, %2, n.SIC_NUM, n.PER_ADI, n.SOY_ADI FROM %3 f "
                     "JOIN %4 p ON p.SIC_NUM = f.SIC_NUM LEFT JOIN %5 n ON n.SIC_NUM = f.SIC_NUM "
                     "WHERE %1 >= :u1 AND %1 <= :u2 AND %2 >= :t1 AND %2 <= :t2%6 ORDER BY f.SIC_NUM, %7")
          .arg(unit, title, db.table_ref(schema::Fegi::def()), db.table_ref(schema::Fpkad::def()),
               db.table_ref(schema::Pnk::def()),
               school.isEmpty() ? QString() : QStringLiteral(" AND f.OKU_ADI LIKE :p ESCAPE '!'"), frame::graduation_order),
      binds);
  frame::Lookups lookups(db, lists);
  // A few units and titles stand on thousands of rows, and a person's rows follow one another.
  std::unordered_map<int, QString> units, titles;
  // Looks a code up once and answers from the map afterwards. The returned reference stays valid
  // when the map grows, since unordered_map does not move its elements on a rehash.
  auto name_of = [](std::unordered_map<int, QString>& names, int code, auto lookup) -> const QString& {
    auto it = names.find(code);
    return it != names.end() ? it->second : names.emplace(code, lookup(code)).first->second;
  };
  const auto hint = c.size_hint();
  if (hint > 0) out.reserve(size_t(hint));
  int st = 0;
  while ((st = c.next()) == db::status::ok) {
    GraduateRow r;
    r.sic_num = c.int_at(0);
    r.school = c.text_at(1, 30);
    r.unit_name = name_of(units, int(c.int_at(2)),
                          [&](int u) { return lookups.unit_name_path_simple(u, 0, 0).main.left(30); });
    r.title_name = name_of(titles, int(c.int_at(3)), [&](int t) { return lookups.title_name(t).left(20); });
    // A person with three education rows has the name built for the first and copied for the other
    // two. This works because the statement orders by registry number, so equal numbers are
    // neighbours. A null in column 4 means the left join found no identity row.
    if (!out.empty() && out.back().sic_num == r.sic_num) r.name = out.back().name;
    else r.name = c.is_null(4) ? QStringLiteral("---") : frame::person_full_name(c.text_at(5, 40), c.text_at(6, 40)).left(30);
    out.push_back(std::move(r));
    if (step) step();
  }
  // Running out of rows is how a complete read ends, so it is reported as ok; another status goes
  // to the caller unchanged.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// The date is passed in rather than read here, so the same rows and date give the same heading.
report::Pages fakegi_pages(const std::vector<GraduateRow>& rows, const QDate& today) {
  report::Composer composer(cadre::listing_report());
  composer.print(cadre::listing_heading(
      {QStringLiteral("BİRİMLERE GÖRE EĞİTİM DÜZEYLERİ"), QStringLiteral("V.Ü.BİLGİ İŞLEM MERKEZİ")}, today));
  report::Band line;
  // One band is refilled for each row. A column's start and width leave one blank before the next:
  // the title fills 8 to 27 and the name starts at 29, ends at 58, and the school starts at 60.
  for (const GraduateRow& r : rows) {
    cadre::refill_listing_line(line, {{0, 0, QString::number(r.sic_num)},
                                     {8, 20, r.title_name},
                                     {29, 30, r.name},
                                     {60, 30, r.school},
                                     {91, 30, r.unit_name}});
    composer.print(line);
  }
  return composer.finish();
}

namespace {

// The combos belong to their Qt parent, so these are plain pointers. The two kinds are written
// directly by the option groups' callbacks.
struct FakegiControls {
  QComboBox* school = nullptr;
  QComboBox *first_unit = nullptr, *last_unit = nullptr, *first_title = nullptr, *last_title = nullptr;
  int unit_kind = 1, title_kind = 1;

  GraduatesChoice choice() const {
    GraduatesChoice c;
    c.school = school->currentText();
    c.first_unit = ui::chosen_code(first_unit);
    c.last_unit = ui::chosen_code(last_unit);
    c.first_title = ui::chosen_code(first_title);
    c.last_title = ui::chosen_code(last_title);
    c.unit_kind = unit_kind;
    c.title_kind = title_kind;
    return c;
  }
};

// The list's second entry (the first after its blank one) and its last.
void preset_range(QComboBox* first, QComboBox* last, const frame::CodeList& list) {
  // With only the blank entry, or none at all, there is no range to preset. Otherwise a list of
  // blank, 3, 7 and 12 presets 3 and 12. The combo is searched by code, and a code it lacks falls
  // back to index 0.
  if (list.size() < 2) return;
  first->setCurrentIndex(std::max(0, first->findData(int(list.number(1, QStringLiteral("KOD"))))));
  last->setCurrentIndex(std::max(0, last->findData(int(list.number(list.size() - 1, QStringLiteral("KOD"))))));
}

QWidget* fakegi_controls(frame::ScreenContext& context, QWidget* parent, FakegiControls& w) {
  // Stands in for the lists when the session has none, so the window still opens, with no entries
  // from them.
  static const frame::CodeList none;
  const frame::CodeLists* lists = context.state.code_lists.get();
  auto* box = new QWidget(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  w.school = new QComboBox(box);
  w.school->setObjectName(QStringLiteral("OKU_ADI"));
  w.school->setEditable(true);
  w.school->setInsertPolicy(QComboBox::NoInsert);
  w.school->lineEdit()->setMaxLength(school_text_chars);
  const frame::CodeList& schools = lists ? lists->qq(50) : none;
  for (int i = 0; i < schools.size(); ++i) w.school->addItem(schools.text(i, QStringLiteral("MANA")));
  // A combo selects its first item as items are added; clearing the index and the text lets the
  // window open with no school condition.
  w.school->setCurrentIndex(-1);
  w.school->setEditText(QString());
  QComboBox* school = w.school;
  // Picking an entry puts its full name in the edit line; this cuts it to the same limit as typed
  // text.
  QObject::connect(w.school, &QComboBox::activated, box,
                   [school](int i) { school->setEditText(school->itemText(i).left(school_text_chars)); });
  const frame::CodeList& units = lists ? lists->FAKQ : none;
  const frame::CodeList& titles = lists ? lists->UNVQ : none;
  w.first_unit = frame::code_filter(box, QStringLiteral("FAK_ADI1"), units);
  w.last_unit = frame::code_filter(box, QStringLiteral("FAK_ADI2"), units);
  w.first_title = frame::code_filter(box, QStringLiteral("UNV_ADI1"), titles);
  w.last_title = frame::code_filter(box, QStringLiteral("UNV_ADI2"), titles);
  preset_range(w.first_unit, w.last_unit, units);
  preset_range(w.first_title, w.last_title, titles);
  cadre::add_choice_row(grid, QStringLiteral("Okul Adı ...."), w.school);
  cadre::add_choice_row(grid, QStringLiteral("Birim .............."), w.first_unit, w.last_unit);
  cadre::add_choice_row(grid, QStringLiteral("Ünvan ..........."), w.first_title, w.last_title);
  // The callback keeps a reference to the field passed as `into`, a member of the shared
  // FakegiControls, so that object has to outlive the option group.
  auto kind = [&](const char* name, const QString& caption, const QString& tip, int& into) {
    QGroupBox* g = ui::option_group(box, QLatin1String(name), {QStringLiteral(" Kadro"), QStringLiteral(" Görev")}, 1,
                                    [&into](int n) { into = n; });
    g->setTitle(caption);
    g->setToolTip(tip);
    grid->addWidget(g, grid->rowCount(), 1, 1, 2);
  };
  kind("XHIZ", QStringLiteral("Birim"), QStringLiteral("Döküm kadro veya görev birimlerine göre düzenlenir"), w.unit_kind);
  kind("XUNV", QStringLiteral("Ünvan"), QStringLiteral("Döküm kadro veya görev ünvanına göre düzenlenir"), w.title_kind);
  return box;
}

}  // namespace

cadre::ReportDecl fakegi_decl() {
  cadre::ReportDecl d = cadre::listing_decl(QStringLiteral("fakegi"),
                                            QStringLiteral("* BELİRLİ FAKÜLTEDEN MEZUN OLAN PERSONELLER ( 75 - fakegi )*"));
  d.accept_name = QStringLiteral("BBUL");
  d.accept_text = QStringLiteral(" Bul");
  d.page_count_caption = QStringLiteral("Top. Sayfa.. :");
  d.page_number_caption = QStringLiteral(" Sayfa .... :");
  d.count_on_accept = true;
  d.progress_form = ui::WrapForm::wrap_then_add;
  d.wrap = 60;
  // Both lambdas hold this pointer, which keeps the controls' fields alive as long as either
  // callback exists.
  auto controls = std::make_shared<FakegiControls>();
  d.own_control = [controls](frame::ScreenContext& context, QWidget* parent) {
    return fakegi_controls(context, parent, *controls);
  };
  d.run = [controls](db::Database& db, const cadre::ReportChoices& choice, const cadre::ReportStep& step) {
    cadre::ReportRun r;
    qint64 n = 0;
    // The step callback shows a running count, "1", "2" and so on, as rows arrive.
    const std::vector<GraduateRow> rows =
        graduates(db, choice.lists, controls->choice(), &r.code, [&] { step(QString::number(++n)); });
    // After a failed read the rows are dropped: neither count nor pages are set.
    if (r.code != 0) return r;
    r.count = qint64(rows.size());
    r.accept_text = QString::number(r.count);
    r.pages = fakegi_pages(rows, QDate::currentDate());
    return r;
  };
  return d;
}

}  // namespace headcount
