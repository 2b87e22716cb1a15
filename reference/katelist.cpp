/*
 * Runs the cadre code screen with its filters, holder list, ledger button and spreadsheet export,
 * and a second window with a unit tab and a transfer tab. The controls above the list write to a
 * KatelistChoice, which load_katelist_cadres reads at the next load to fetch and filter cadres and
 * count their reserved positions. The entries then go into CadreListEntries, from which the
 * columns and the export take names and REZ counts. The handlers hold references to locals of
 * katelist, so these must live until exec() returns.
 */
#include "platform/ui/controls.h"
#include "platform/text/text_utils.h"
#include "reference/katelist.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <set>
#include <optional>

#include "frame/popup_menu.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "reference/cadre_screens.h"
#include "reference/pdef.h"
#include "platform/text/pictures.h"

namespace reference {

namespace {

QString n(qint64 v) { return QString::number(v); }

enum class UnitMode { all, unit, none };

// Turns a unit choice into the kind of read: main code 0 takes all units, 3/0/4 takes none, and
// 3/2/0 or 3/0/0 reads by unit. The order of the tests matters, because a zero main code wins over
// whatever the other two hold.
UnitMode unit_mode(const UnitSelection& u) {
  if (u.ana == 0) return UnitMode::all;
  if (u.alt == 0 && u.abd != 0) return UnitMode::none;  // a department needs its sub-unit
  return UnitMode::unit;
}

}  // namespace

// Reads the cadres of the chosen campus and unit, counts the reserved ledger positions into them
// and applies the title and degree filters in memory. code carries the first failure of the two
// reads; a failed ledger read does not drop the cadres already read.
KatelistFill load_katelist_cadres(db::Database& db, KatelistChoice& choice, int* code) {
  if (code) *code = db::status::ok;
  // A unit passed at opening overrides the drop list at each load, since it is copied over
  // choice.unit every time.
  if (choice.passed.ana != 0) choice.unit = choice.passed;
  KatelistFill fill;
  const UnitMode mode = unit_mode(choice.unit);
  if (mode == UnitMode::none) return fill;
  std::vector<CadreEntry> rows =
      load_cadres(db, choice.campus, mode == UnitMode::unit ? &choice.unit : nullptr, code);

  // The reserved ledger positions of the unit, in one read; without a unit no position matches.
  struct Reserved {
    qint64 sic_kim;
    QString ad_kim;
  };
  // Title and degree suffice as the key because the query already fixes the unit. SIR_NUM order is
  // kept within each pair, and the notes follow it.
  std::map<std::pair<qint64, qint64>, std::vector<Reserved>> reserved;
  if (mode == UnitMode::unit) {
    db::Cursor c = db.query(QStringLiteral("SELECT UNV_KOD, KAD_DER, SIC_KIM, AD_KIM, REZ FROM pdef "
                                           "WHERE ANA_K = :a AND ALT_K = :b AND ABD_K = :c "
                                           "ORDER BY UNV_KOD, KAD_DER, SIR_NUM"),
                            {{QStringLiteral(":a"), choice.unit.ana},
                             {QStringLiteral(":b"), choice.unit.alt},
                             {QStringLiteral(":c"), choice.unit.abd}});
    while (c.next() == db::status::ok) {
      if (c.value(4).toString().trimmed().isEmpty()) continue;
      reserved[{c.value(0).toLongLong(), c.value(1).toLongLong()}].push_back(
          {c.value(2).toLongLong(), text::clip_blanks(c.value(3).toString())});
    }
    // end_of_data is the normal end of the loop. Another status is reported only while code is
    // still ok, so an error from load_cadres is not overwritten.
    if (c.status() != db::status::end_of_data && code && *code == db::status::ok) *code = c.status();
  }

  for (auto& e : rows) {
    // Zero means no filter, for degree and title alike. A cadre filtered out here adds no notes
    // either, because the tests come before the reservation lookup.
    if (choice.degree != 0 && e.row.KAD_DER != choice.degree) continue;
    if (choice.title != 0 && e.row.UNV_KOD != choice.title) continue;
    auto it = reserved.find({e.row.UNV_KOD, e.row.KAD_DER});
    if (it != reserved.end()) {
      for (const auto& r : it->second)
        fill.reservation_notes << QStringLiteral("pdef de kadro kimden açıldı..") + n(r.sic_kim) +
                                      QStringLiteral("..") + r.ad_kim;
      // REZ is the number of positions, and each also gives one note: two reserved rows for title
      // 10 in degree 3 give REZ 2 and two notes.
      e.REZ = qint64(it->second.size());
    }
    fill.entries.push_back(std::move(e));
  }
  return fill;
}

// Lays out three heading rows, then the cadres from row 4 in columns 1 to 12, with holders in 13
// to 16. A null holders pointer gives one row per cadre and leaves out the four holder headings. A
// given map is looked up by cadre key, so keys of cadres that are not in entries are ignored.
sheet::Workbook export_cadre_list(const std::vector<CadreEntry>& entries,
                                  const std::map<CadreKey, std::vector<CadreHolder>>* holders, const QDate& today) {
  using sheet::Range;
  sheet::Workbook wb;
  wb.set_caption(QStringLiteral("KADRO LİSTESİ"));
  sheet::Worksheet& ws = wb.sheet();
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  ws.bold(Range("A1:P3"));
  // The font is set before the number of rows is known, for ten rows per cadre: 20 cadres give
  // rows 1 to 200. An empty list still covers the three heading rows.
  ws.font_name(Range(1, 1, std::max<int>(3, int(entries.size()) * 10), 16), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, std::max<int>(3, int(entries.size()) * 10), 16), 8);
  ws.merge(Range("A1:L1"));
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.merge(Range("A2:L2"));
  ws.set(2, 1, QStringLiteral("KADRO LİSTESİ (") + text::day_month_year(today) + QLatin1Char(')'));
  ws.h_align(Range("A1:L2"), sheet::HAlign::Center);
  ws.set(3, 9, "DER");
  ws.set(3, 10, "SER");
  ws.set(3, 11, "KUL");
  ws.set(3, 12, "BOS");
  if (holders) {
    ws.set(3, 13, "SICIL");
    ws.set(3, 14, "TC NUM");
    ws.set(3, 15, "AD-SOYAD");
    ws.set(3, 16, "SOYAD");
  }
  ws.column_width(Range("A1:C1"), 2);
  ws.column_width(Range("D1:F1"), 18);
  ws.column_width(Range("G1"), 3);
  ws.column_width(Range("H1"), 18);
  ws.column_width(Range("I1:L1"), 3);
  ws.column_width(Range("M1"), 4);
  ws.column_width(Range("N1"), 11);
  ws.column_width(Range("O1:P1"), 18);

  int row = 4;
  auto cadre_cells = [&](const CadreEntry& e) {
    const schema::Fkad& f = e.row;
    // The order here is the column order: values[0] goes to column 1 and values[8], KAD_DER, to
    // column 9 under DER.
    const sheet::CellValue values[] = {f.ANA_K,   f.ALT_K, f.ABD_K,   e.ANA_ADI, e.ALT_ADI,  e.ABD_ADI,
                                       f.UNV_KOD, e.UNV_ADI, f.KAD_DER, f.SER_SAY, f.KUL_SAY, f.BOS_SAY};
    for (int col = 1; col <= 12; ++col) ws.set(row, col, values[col - 1]);
  };
  for (const auto& e : entries) {
    // Stays null when holders were not asked for or none are found for the cadre; such a cadre
    // still gets one row.
    const std::vector<CadreHolder>* of = nullptr;
    if (holders) {
      auto it = holders->find(key_of(e.row));
      if (it != holders->end() && !it->second.empty()) of = &it->second;
    }
    if (!of) {
      cadre_cells(e);
      ++row;
      continue;
    }
    // Each holder row repeats the cadre cells, so a cadre with three holders takes three rows and
    // its counts stand there three times.
    for (const auto& h : *of) {
      cadre_cells(e);
      ws.set(row, 13, h.SIC_NUM);
      ws.set(row, 14, h.TC_NUM);
      ws.h_align(Range(row, 14), sheet::HAlign::Left);
      ws.set(row, 15, h.PER_ADI);
      ws.set(row, 16, h.SOY_ADI);
      ++row;
    }
  }
  // row is now the first free row: 4 for an empty list, 9 after five rows.
  ws.select(Range(row, 1));
  return wb;
}

// Starts from cadre_register_decl and overrides what differs, so a change there reaches this
// screen too unless the same member is set again here. choice and entries are held by reference
// and must outlive the declaration.
frame::RegisterDecl katelist_decl(db::Database& db, KatelistChoice& choice, CadreListEntries& entries) {
  frame::RegisterDecl s = cadre_register_decl(entries);
  s.title = QStringLiteral("KADRO KODLARI ( 231 - katelist )");
  s.title_with_rights = false;
  s.add_failure = [](int code) { return QStringLiteral("Ekleme Hatası..") + QString::number(code); };
  s.change_failure = [](int code) { return QString::number(code); };
  s.form_title = QStringLiteral("  KADRO  EKRANI");
  s.select_last_after_fill = true;
  s.double_click_needs_change_flag = false;
  s.accept_text = QStringLiteral("Kabul");
  s.columns[5].view.header = QStringLiteral("DR");
  // The shared column shows a constant 0; here it shows the count that load_katelist_cadres put
  // into the entry.
  s.columns[10].value = [&entries](const db::Record& r) { return QVariant(entries.of(r).REZ); };
  s.columns[12] = {{QStringLiteral("ANA"), 24}, {}, [&entries](const db::Record& r) { return QVariant(entries.of(r).ANA_ADI); }};
  s.columns[13] = {{QStringLiteral("ALT"), 20}, {}, [&entries](const db::Record& r) { return QVariant(entries.of(r).ALT_ADI); }};
  s.columns[14] = {{QStringLiteral("ABD"), 20}, {}, [&entries](const db::Record& r) { return QVariant(entries.of(r).ABD_ADI); }};
  // Header clicks sort by the cadre's keys and counts; the name columns do not sort.
  const char* const sorts[][5] = {{"ANA_K", "ALT_K", "ABD_K", "UNV_KOD", "KAD_DER"},
                                  {"ALT_K"},
                                  {"ABD_K"},
                                  {"UNV_KOD", "KAD_DER"},
                                  {},
                                  {"KAD_DER", "UNV_KOD"},
                                  {"SER_SAY"},
                                  {"KUL_SAY"},
                                  {"BOS_SAY"},
                                  {"BLO_SAY"}};
  // Row i of sorts belongs to column i, with unused places null. Column 3 sorts by UNV_KOD and
  // then KAD_DER; column 4 has no keys, and columns from 10 on have no row, so these are marked
  // not sortable.
  for (size_t i = 0; i < s.columns.size(); ++i) {
    QStringList keys;
    if (i < std::size(sorts))
      for (const char* k : sorts[i])
        if (k) keys << QString::fromLatin1(k);
    if (keys.isEmpty()) s.columns[i].view.sortable = false;
    s.columns[i].sort_by = keys;
  }
  s.load = [&choice, &entries](db::Database& db, const frame::LoginState&, int* code) {
    KatelistFill fill = load_katelist_cadres(db, choice, code);
    // Each reserved position is told before the list shows, as the clerks expect.
    for (const QString& note : fill.reservation_notes) ui::message(note);
    return entries.take(std::move(fill.entries));
  };
  // Only a unit passed by the caller fills the list on opening; otherwise the list waits for the
  // user.
  s.load_on_open = choice.passed.ana != 0;
  // Without a main unit, a title or a degree "Kabul" does nothing; the form stays.
  s.refuse_quietly = [](const db::Record& row, bool) {
    const schema::Fkad f = schema::Fkad::from(row);
    return f.ANA_K == 0 || f.UNV_KOD == 0 || f.KAD_DER == 0;
  };
  s.validate = [](db::Database& db, const db::Record& row, bool) {
    return cadre_form_refusal(db, schema::Fkad::from(row), DegreeRule::cadre_ledger);
  };
  s.delete_read_failure = frame::failure::code_then_driver_text(db);
  // After an add the form starts from a blank record, so nothing of the row just saved carries
  // over; UNI is set to 1 again, as init_new does.
  s.next_after_add = [](db::Record& r) {
    r = db::Record(schema::Fkad::def());
    r.set(QStringLiteral("UNI"), 1);
  };
  s.focus_after_add = QStringLiteral("ANA_K");
  return s;
}

void katelist(frame::ScreenContext& c, qint64 ana, qint64 alt, qint64 abd) {
  KatelistChoice choice;
  choice.passed = {ana, alt, abd};
  CadreListEntries entries(c.db);
  const frame::RegisterDecl decl = katelist_decl(c.db, choice, entries);
  frame::RegisterScreen screen(decl, c.db, c.state, c.parent);
  screen.list()->setObjectName(QStringLiteral("KADROLISTE"));
  // Column 10 is REZ, the reserved count.
  screen.list()->list()->foreground = [](int, int column) { return column == 10 ? QColor(Qt::red) : QColor(); };
  // The change handlers index both vectors by reference, so neither may be altered while the
  // screen is open.
  const std::vector<UnitChoice> units = cadre_unit_choices(c.db, c.state);
  const std::vector<TitleChoice> titles = cadre_title_choices(c.db, c.state);

  // The choices above the list.
  auto* choices = new QFormLayout;
  auto* unit = unit_drop_list(&screen, QStringLiteral("HIZ_KOD"), units);
  auto* title = title_drop_list(&screen, QStringLiteral("UNV_KOD"), titles);
  auto* degree = new QSpinBox(&screen);
  degree->setObjectName(QStringLiteral("KAD_DER"));
  // 0, shown as a blank, is the value load_katelist_cadres takes as any degree.
  degree->setRange(0, 15);
  degree->setSpecialValueText(QStringLiteral(" "));
  choices->addRow(QStringLiteral("Birimler ...."), unit);
  choices->addRow(QStringLiteral("Ünvan ......."), title);
  choices->addRow(QStringLiteral("Derece ........."), degree);
  auto* campus = ui::option_group(&screen, QStringLiteral("UNI"), {QStringLiteral(" Velmora Üniv."), QStringLiteral(" Dervin v.s.")}, 1,
                                  [&choice](int id) { choice.campus = id; });
  auto* with_holders = new QCheckBox(QStringLiteral("Personel Bilgisinide Ekle"), &screen);
  with_holders->setObjectName(QStringLiteral("PRP"));
  choices->addRow(campus);
  choices->addRow(with_holders);
  if (auto* box = qobject_cast<QBoxLayout*>(screen.layout())) box->insertLayout(0, choices);

  // A negative entry means no choice and gives an all-zero unit, which unit_mode reads as all
  // units. Like the other choices it is only stored; the list changes at the next load.
  QObject::connect(unit, &QComboBox::currentIndexChanged, &screen, [&choice, unit, &units](int) {
    int i = chosen_entry(unit);
    choice.unit = i < 0 ? UnitSelection{} : UnitSelection{units[size_t(i)].ana, units[size_t(i)].alt, units[size_t(i)].abd};
  });
  QObject::connect(title, &QComboBox::currentIndexChanged, &screen, [&choice, title, &titles](int) {
    int i = chosen_entry(title);
    choice.title = i < 0 ? 0 : titles[size_t(i)].code;
  });
  QObject::connect(degree, &QSpinBox::valueChanged, &screen, [&choice](int v) { choice.degree = v; });
  QObject::connect(with_holders, &QCheckBox::toggled, &screen, [&choice](bool on) { choice.with_holders = on; });

  // Holders of the chosen cadre, with the photo and the person screens.
  auto* photo = new ui::PhotoControl(&screen);
  photo->setObjectName(QStringLiteral("RESIM"));
  auto* holders = new HolderList(c, HolderList::Shape::identity, QStringLiteral("CALLST"), photo, &screen);
  auto* view = screen.make_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kişi Bilgisi"));
  auto* excel = screen.make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
  auto* ledger = screen.make_button(QStringLiteral("BPDEF"), QStringLiteral("Kadro Defteri"));
  QObject::connect(view, &QPushButton::clicked, holders, &HolderList::view_selected);
  auto* lower = new QHBoxLayout;
  lower->addWidget(holders, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(photo);
  side->addWidget(view);
  side->addStretch(1);
  lower->addLayout(side);
  if (auto* box = qobject_cast<QBoxLayout*>(screen.layout())) box->insertLayout(box->count() - 1, lower);
  // The ledger button goes in first at 3, so that Excel lands right behind it at 4.
  screen.button_row()->insertWidget(3, ledger);
  screen.button_row()->insertWidget(4, excel);

  auto chosen_row = [&screen]() -> std::optional<schema::Fkad> {
    const db::Record* r = screen.selected();
    if (!r) return std::nullopt;
    return schema::Fkad::from(*r);
  };
  QObject::connect(screen.list(), &ui::ListBox::current_row_changed, &screen, [holders, chosen_row, &c](int) {
    auto f = chosen_row();
    holders->set_holders(f ? cadre_holders(c.db, key_of(*f)) : std::vector<CadreHolder>{});
  });

  // Exports what the list shows now, in its order, instead of running the filters again. A row
  // changed since the load comes through entries.of() with its entry read anew.
  QObject::connect(excel, &QPushButton::clicked, &screen, [&screen, &choice, &c, &entries] {
    std::vector<CadreEntry> shown;
    for (int i = 0; i < screen.list()->list()->size(); ++i)
      if (const db::Record* r = screen.record_at(i)) shown.push_back(entries.of(*r));
    std::map<CadreKey, std::vector<CadreHolder>> by_cadre;
    if (choice.with_holders && !shown.empty()) {
      // The holders of the listed cadres, whatever unit the drop list shows by now.
      std::set<qint64> mains;
      for (const auto& e : shown) mains.insert(e.row.ANA_K);
      // A single main unit among the listed cadres is passed as its code; several are passed as 0.
      // Holders of cadres that are not listed do no harm in by_cadre, because the export looks up
      // only the keys of shown.
      const qint64 main = mains.size() == 1 ? *mains.begin() : 0;
      for (auto& h : holders_of_main_unit(c.db, main)) by_cadre[h.cadre].push_back(std::move(h));
    }
    sheet::SaveResult saved = sheet::save_and_open(
        export_cadre_list(shown, choice.with_holders ? &by_cadre : nullptr, QDate::currentDate()),
        QStringLiteral("kadro_listesi"));
    if (!saved.ok()) ui::message(saved.error);
  });
  // Any one of the three rights under number 45 is enough. Without one, or without a selected
  // cadre, the click does nothing. The full key goes to pdef, so title and degree are passed along
  // with the unit.
  QObject::connect(ledger, &QPushButton::clicked, &screen, [chosen_row, &c] {
    const frame::Rights& r = c.state.rights;
    if (!(r.may_add(45) || r.may_change(45) || r.may_delete(45))) return;
    auto f = chosen_row();
    if (!f) return;
    pdef(c, {f->ANA_K, f->ALT_K, f->ABD_K, f->UNV_KOD, f->KAD_DER});
  });

  // The menu reuses the screen: printing clicks the Excel button, and the person is the one
  // selected in the holder list, or none.
  frame::PopupHost host;
  host.print = [excel] { excel->click(); };
  host.selected_sic_num = [holders]() -> std::optional<qint64> {
    if (const CadreHolder* h = holders->selected()) return h->SIC_NUM;
    return std::nullopt;
  };
  host.ignored = {QStringLiteral("Kadro defteri"), QStringLiteral("Istifa"), QStringLiteral("Izin")};
  holders->on_menu = [&c, &screen, host](const QPoint& at) {
    frame::show_popup_menu(c.state.popup_menu_records, host, c.state, &c, at, &screen);
  };

  screen.resize(1200, 680);
  screen.exec();
}

// ---------------------------------------------------------------- kadroakt

void kadroakt(frame::ScreenContext& c) {
  // Builds a modal window with two tabs: the units with their cadres and persons, and ten rows for
  // the place of transfer. No database call is made here; c only supplies the parent.
  ui::Screen screen(QStringLiteral("BÖLÜMLERDE ÇALIŞAN KİŞİLER"), c.parent);
  auto* layout = new QVBoxLayout(&screen);
  auto* tabs = new QTabWidget(&screen);
  layout->addWidget(tabs);

  auto* units_tab = new QWidget(tabs);
  auto* u = new QVBoxLayout(units_tab);
  auto* unit_list = new ui::ListBox(units_tab);
  unit_list->setObjectName(QStringLiteral("HIZMETLISTE"));
  unit_list->list()->set_columns({{QStringLiteral("HIZMET ADI"), 40}});
  auto* count_row = new QHBoxLayout;
  auto* count = new QLineEdit(units_tab);
  count->setObjectName(QStringLiteral("KISI"));
  count->setReadOnly(true);
  count_row->addWidget(new QLabel(QStringLiteral("Kişi ..... :"), units_tab));
  count_row->addWidget(count);
  auto* kind = new QGroupBox(QStringLiteral(" Hizmet Birimleri "), units_tab);
  auto* kind_row = new QHBoxLayout(kind);
  auto* academic = new QRadioButton(QStringLiteral("1 - Akademik"), kind);
  auto* administrative = new QRadioButton(QStringLiteral("2 - İdari"), kind);
  academic->setChecked(true);
  kind_row->addWidget(academic);
  kind_row->addWidget(administrative);
  auto* cadre_list = new ui::ListBox(units_tab);
  cadre_list->setObjectName(QStringLiteral("KADROLISTE"));
  cadre_list->list()->set_columns({{QStringLiteral("ANA"), 3}, {QStringLiteral("ALT"), 3}, {QStringLiteral("ABD"), 3},
                                   {QStringLiteral("ÜNVAN"), 20}, {QStringLiteral("DER."), 3}, {QStringLiteral("SER"), 4},
                                   {QStringLiteral("KUL"), 4}, {QStringLiteral("BOŞ"), 4}, {QStringLiteral("BLOKE"), 4}});
  auto* person_list = new ui::ListBox(units_tab);
  person_list->setObjectName(QStringLiteral("KISLISTE"));
  person_list->list()->set_columns({{QStringLiteral("SİCİL"), 7}, {QStringLiteral("ÜNVAN"), 20}, {QStringLiteral("AD_SOYAD"), 24}});
  auto* photo = new ui::PhotoControl(units_tab);
  photo->setObjectName(QStringLiteral("RESIM"));
  auto* confirm = screen.make_button(QStringLiteral("BKABUL"), QStringLiteral("Kabul"));
  u->addWidget(unit_list);
  u->addLayout(count_row);
  u->addWidget(kind);
  u->addWidget(cadre_list);
  auto* persons = new QHBoxLayout;
  persons->addWidget(person_list, 1);
  persons->addWidget(photo);
  u->addLayout(persons);
  u->addWidget(confirm);
  tabs->addTab(units_tab, QStringLiteral("BÖLÜMLER"));

  auto* target_tab = new QWidget(tabs);
  auto* t = new QFormLayout(target_tab);
  // The object names count from 1: row 3 holds UNVAN_3, ADSOY_3 and RES3.
  for (int i = 1; i <= 10; ++i) {
    auto* row = new QHBoxLayout;
    auto* title = new QLineEdit(target_tab);
    title->setObjectName(QStringLiteral("UNVAN_%1").arg(i));
    auto* name = new QLineEdit(target_tab);
    name->setObjectName(QStringLiteral("ADSOY_%1").arg(i));
    auto* picture = new QLabel(target_tab);
    picture->setObjectName(QStringLiteral("RES%1").arg(i));
    picture->setFixedSize(40, 50);
    row->addWidget(title);
    row->addWidget(name);
    row->addWidget(picture);
    t->addRow(QString::number(i), row);
  }
  tabs->addTab(target_tab, QStringLiteral("AKTARILACAK YER"));

  auto* quit = screen.make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  // Added to the outer layout below the tabs, so it stays visible whichever tab is open.
  layout->addWidget(quit);
  // The window reads and writes nothing; its lists only ever empty.
  QObject::connect(unit_list, &ui::ListBox::current_row_changed, &screen, [cadre_list, person_list](int) {
    cadre_list->list()->clear();
    person_list->list()->clear();
  });
  // A change of cadre empties only the persons; the cadre list itself stays.
  QObject::connect(cadre_list, &ui::ListBox::current_row_changed, &screen,
                   [person_list](int) { person_list->list()->clear(); });
  QObject::connect(confirm, &QPushButton::clicked, &screen, [unit_list] { unit_list->list()->clear(); });
  QObject::connect(quit, &QPushButton::clicked, &screen, &QDialog::reject);
  screen.resize(900, 680);
  screen.exec();
}

}  // namespace reference
