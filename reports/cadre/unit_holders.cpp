/*
 * Lists the cadres of one unit with the people who hold them and prints the result as pages. The
 * cadre rows are read first, then the holders, and the two are joined in memory by title and
 * degree before the lines are composed. The choices come from controls kept in a shared
 * Gen6Controls, which the window's builder fills and the run reads, so the controls must be built
 * before a run starts. A database error ends the run with its code and no pages.
 */
#include "reports/cadre/unit_holders.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QSpinBox>
#include <map>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "person/person_register.h"
#include "platform/db/status.h"
#include "reports/cadre/listing.h"
#include "schema/catalogue.h"
#include "platform/ui/controls.h"

namespace cadre {

namespace {

// A cursor read to its end stops with end_of_data, which is success here; other codes pass
// unchanged.
int end_code(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

// Both statements use these same seven names, so the cadre rows and the holders are picked by the
// same unit and ranges.
db::Binds range_binds(const UnitHoldersChoice& c) {
  return {{QStringLiteral(":a"), c.unit.ana},         {QStringLiteral(":b"), c.unit.alt},
          {QStringLiteral(":c"), c.unit.abd},         {QStringLiteral(":t1"), c.first_title},
          {QStringLiteral(":t2"), c.last_title},      {QStringLiteral(":d1"), c.first_degree},
          {QStringLiteral(":d2"), c.last_degree}};
}

}  // namespace

// `out` is emptied first, so an earlier list cannot show through. After an error it may hold the
// unit and the cadre rows read so far, still without title names and holders; callers should go by
// the returned code.
int unit_holders(db::Database& db, const frame::CodeLists* lists, const UnitHoldersChoice& choice, UnitHolders& out,
                 const std::function<void()>& step) {
  out = UnitHolders{};
  out.unit = choice.unit;
  frame::Lookups lookups(db, lists);
  out.unit_name = lookups.unit_name_path_simple(choice.unit.ana, choice.unit.alt, choice.unit.abd).department.left(30);
  int st = 0;
  {
    // The block closes this cursor before the next statement is opened. Both ends of a range are
    // included, and a first title or degree above the last one matches no row.
    db::Cursor c = db.query(
        QStringLiteral("SELECT UNV_KOD, KAD_DER, SER_SAY, KUL_SAY, BOS_SAY, BLO_SAY FROM %1 "
                       "WHERE ANA_K = :a AND ALT_K = :b AND ABD_K = :c AND UNV_KOD >= :t1 AND UNV_KOD <= :t2 "
                       "AND KAD_DER >= :d1 AND KAD_DER <= :d2 ORDER BY ANA_K, ALT_K, ABD_K, UNV_KOD, KAD_DER")
            .arg(db.table_ref(schema::Fkad::def())),
        range_binds(choice));
    while ((st = c.next()) == db::status::ok) {
      HeldCadre h;
      h.title = int(c.int_at(0));
      h.degree = int(c.int_at(1));
      h.free = c.int_at(2);
      h.used = c.int_at(3);
      h.empty = c.int_at(4);
      h.blocked = c.int_at(5);
      out.cadres.push_back(std::move(h));
    }
    if ((st = end_code(st)) != 0) return st;
  }
  // Title and degree are enough as the key, because both statements are already limited to one
  // unit.
  std::map<std::pair<int, int>, std::vector<CadreHolder>> holders;
  {
    // The left join keeps a holder who has no identity record: n.SIC_NUM is then null and the name
    // becomes "---". Sorting by SIC_NUM last fixes the order of the holders under their cadre.
    db::Cursor c = db.query(
        QStringLiteral("SELECT p.KAD_UNV, p.KAD_DER, p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI FROM %1 p "
                       "LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
                       "WHERE p.KAD_ANA = :a AND p.KAD_ALT = :b AND p.KAD_ABD = :c AND p.KAD_UNV >= :t1 AND p.KAD_UNV <= :t2 "
                       "AND p.KAD_DER >= :d1 AND p.KAD_DER <= :d2 ORDER BY p.KAD_UNV, p.KAD_DER, p.SIC_NUM")
            .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def())),
        range_binds(choice));
    while ((st = c.next()) == db::status::ok)
      holders[{int(c.int_at(0)), int(c.int_at(1))}].push_back(
          {c.int_at(2), c.is_null(3) ? QStringLiteral("---")
                                     : frame::person_full_name(c.text_at(4, 40), c.text_at(5, 40)).left(30)});
    if ((st = end_code(st)) != 0) return st;
  }
  // The loop goes over the cadre rows, so a person whose title and degree have no cadre row in the
  // unit is neither listed nor counted. `persons` grows with each holder placed: cadres with 3 and
  // 0 holders give 3.
  for (HeldCadre& h : out.cadres) {
    h.title_name = lookups.title_name(h.title).left(20);
    if (auto it = holders.find({h.title, h.degree}); it != holders.end()) h.holders = it->second;
    for (size_t i = 0; i < h.holders.size(); ++i) {
      ++out.persons;
      if (step) step();
    }
  }
  return 0;
}

// A cadre without holders still prints its own line, and a list without cadres gives the heading
// and the unit line. Holders start at column 12, under the title code of their cadre.
report::Pages gen6_pages(const UnitHolders& list, const QDate& today) {
  report::Report r = listing_report();
  report::Composer composer(r);
  composer.print(listing_heading({QStringLiteral("ANA BİLİM DALLARINDAKİ KADROLARDA BULUNAN PERSONELLER")}, today));
  composer.print(listing_line({{0, 0, QStringLiteral("Ana Bilim Dalı ......... :")},
                               {27, 0, two_digits(list.unit.ana)},
                               {30, 0, two_digits(list.unit.alt)},
                               {33, 0, two_digits(list.unit.abd)},
                               {37, 30, list.unit_name}}));
  for (const HeldCadre& h : list.cadres) {
    // The title code is padded to three digits, so 7 prints as 007; a longer code is not cut.
    composer.print(listing_line({{0, 0, QStringLiteral("Ünvan ... :")},
                                 {12, 0, QStringLiteral("%1").arg(h.title, 3, 10, QLatin1Char('0'))},
                                 {17, 20, h.title_name},
                                 {39, 0, QStringLiteral("Derece.. :")},
                                 {50, 0, QString::number(h.degree)},
                                 {54, 0, QStringLiteral("Ser - Kul - Boş - Bloke .... :")},
                                 {86, 0, two_digits(h.free)},
                                 {91, 0, two_digits(h.used)},
                                 {96, 0, two_digits(h.empty)},
                                 {101, 0, two_digits(h.blocked)}}));
    for (const CadreHolder& p : h.holders)
      composer.print(listing_line({{12, 0, QString::number(p.sic_num)}, {22, 30, p.name}}));
  }
  return composer.finish();
}

// Entries are counted from 1. With 120 titles the codes come from entries 11 and 97, with 50 from
// 11 and 50, with 5 from entry 5 twice; an empty list gives 0 and 0.
std::pair<int, int> gen6_opening_titles(const frame::CodeList& unvq) {
  auto code = [&](int entry) { return unvq.empty() ? 0 : int(unvq.number(std::min(entry, unvq.size()) - 1, QStringLiteral("KOD"))); };
  return {code(11), code(97)};
}

namespace {

// The window's own choices, read by the run as they stand at "Kabul".
struct Gen6Controls {
  QComboBox *unit = nullptr, *first = nullptr, *last = nullptr;
  QSpinBox *low = nullptr, *high = nullptr;
  const frame::CodeList* units = nullptr;

  UnitHoldersChoice choice() const {
    UnitHoldersChoice c;
    // The item data is the place in the list plus 1, with 0 for the blank entry. The blank gives
    // -1 here and leaves the unit at 0, 0, 0; the third unit carries 3 and is read at index 2.
    const int at = unit->currentData().toInt() - 1;
    if (units && at >= 0 && at < units->size())
      c.unit = {int(units->number(at, QStringLiteral("ANA_H"))), int(units->number(at, QStringLiteral("ALT_H"))),
                int(units->number(at, QStringLiteral("ABD_H")))};
    c.first_title = ui::chosen_code(first);
    c.last_title = ui::chosen_code(last);
    c.first_degree = low->value();
    c.last_degree = high->value();
    return c;
  }
};

// `w` goes on being used after this call. It points to the unit list itself, not to a copy, which
// is why `none` is static and why the session's list must stay in place while the window is open.
QWidget* gen6_controls(frame::ScreenContext& context, QWidget* parent, Gen6Controls& w) {
  static const frame::CodeList none;
  const frame::CodeLists* lists = context.state.code_lists.get();
  auto* box = new QWidget(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  w.units = lists ? &lists->HQUE : &none;
  w.unit = new QComboBox(box);
  w.unit->setObjectName(QStringLiteral("HIZ_KOD"));
  w.unit->setMinimumContentsLength(30);
  w.unit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  w.unit->addItem(QString(), 0);
  // The place is stored instead of a code because a unit is identified by three fields, which
  // choice() looks up from it.
  for (int i = 0; i < w.units->size(); ++i) w.unit->addItem(w.units->text(i, QStringLiteral("HIZ_KOD")), i + 1);
  const frame::CodeList& titles = lists ? lists->UNVQ : none;
  w.first = frame::code_filter(box, QStringLiteral("UNV_ADI1"), titles);
  w.last = frame::code_filter(box, QStringLiteral("UNV_ADI2"), titles);
  const auto [first, last] = gen6_opening_titles(titles);
  // findData() gives -1 for a code that is not there; raising it to 0 puts the list on its first
  // entry instead of on none.
  w.first->setCurrentIndex(std::max(0, w.first->findData(first)));
  w.last->setCurrentIndex(std::max(0, w.last->findData(last)));
  auto degree = [box](const char* name, int value) {
    auto* s = new QSpinBox(box);
    s->setObjectName(QLatin1String(name));
    s->setRange(1, 15);
    s->setValue(value);
    return s;
  };
  // The two fields are not tied to each other; left as they open, they cover the full range of 1
  // to 15.
  w.low = degree("DER1", 1);
  w.high = degree("DER2", 15);
  add_choice_row(grid, QStringLiteral("Ana Bilim Dalı ...."), w.unit);
  add_choice_row(grid, QStringLiteral("Ünvan ..............."), w.first, w.last);
  add_choice_row(grid, QStringLiteral(" Kadro Derecesi ....."), w.low, w.high);
  return box;
}

}  // namespace

ReportDecl gen6_decl() {
  ReportDecl d = listing_decl(QStringLiteral("gen6"),
                              QStringLiteral(" İDARİ PERSONELİN, ANA BİLİM DALLARINA GÖRE KADRO DAĞILIMI ( 72 - gen6 )"));
  d.count_label = QStringLiteral("Kişi Sayısı ......................");
  d.page_count_caption = QStringLiteral("Toplam Sayfa .......");
  d.page_number_caption = QStringLiteral(" Sayfa ......................");
  d.nothing_found = QStringLiteral("Seçilen birimde bu ünvanlarda personel bulunamadı..");
  d.progress_form = ui::WrapForm::wrap_or_add;
  d.wrap = 60;
  // Shared by the two functions below: the first fills it, the second reads it as each run begins,
  // so a choice changed between runs takes effect.
  auto controls = std::make_shared<Gen6Controls>();
  d.own_control = [controls](frame::ScreenContext& context, QWidget* parent) {
    return gen6_controls(context, parent, *controls);
  };
  d.run = [controls](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    UnitHolders list;
    ReportRun r;
    // Each holder advances the progress with an empty text.
    r.code = unit_holders(db, choice.lists, controls->choice(), list, [&] { step(QString()); });
    if (r.code != 0) return r;
    // People are counted here, not cadre rows, so the count can be 0 while the pages still show
    // cadres.
    r.count = list.persons;
    r.pages = gen6_pages(list, QDate::currentDate());
    return r;
  };
  return d;
}

}  // namespace cadre
