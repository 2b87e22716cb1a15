/*
 * Builds the main window and runs it until the user leaves, with the queries and texts that fill
 * it. anamenu() gathers workstation facts and settings, constructs the window and, for
 * whole-university users, loads the reminder lists before the dialog loop starts. Menus and tool
 * buttons come from shared tables, and their widgets are kept in vectors parallel to those tables
 * so that rights can be laid over them by index. A tool button's click goes through choose(),
 * which separates leaving, an action of the window itself and opening a screen. The login state
 * belongs to the caller, so what is reloaded here changes it there too.
 */
#include "frame/anamenu.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <map>

#include "frame/code_lists.h"
#include "frame/education_levels.h"
#include "frame/main_menu.h"
#include "frame/screen_registry.h"
#include "platform/sys/machine.h"
#include "platform/sys/settings.h"
#include "platform/text/text_utils.h"
#include "platform/ui/list_box.h"
#include "platform/ui/printer.h"
#include "platform/ui/progress.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"
#include "platform/text/pictures.h"

namespace frame {

// ---------------------------------------------------------------- reminder lists

namespace {

// Strips white space at the end only; leading blanks stay. A null column becomes an empty text.
QString clipped(const QVariant& v) {
  QString s = v.toString();
  while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
  return s;
}

// The full name as the lookups give it: first name in proper case, surname as stored.
QString full_name(bool found, const QVariant& first, const QVariant& last) {
  // "found" is the null test on the joined identity key, so a person without an identity row shows
  // as "---" while one with empty names does not.
  if (!found) return QStringLiteral("---");
  return (clipped(text::turkish_proper_case(clipped(first))) + QLatin1Char(' ') + clipped(last)).left(50);
}

// Tests the joined key and not the name: a LEFT JOIN without a match gives a null code and "---",
// a matching row with an empty name gives an empty text.
QString title_name(const QVariant& code_found, const QVariant& name) {
  return code_found.isNull() ? QStringLiteral("---") : clipped(name).left(31);
}

// The three level names of a unit from the joined rows; a level whose code is 0 is blank.
struct UnitNames {
  QString main, sub, department;
};
// The test on the codes is needed because the joins match even for 0. With sub 0 the second join
// finds the main unit's own row, and n2 would repeat the main name; with department 0 the third
// join finds the same row as the second.
UnitNames unit_names(qint64 sub, qint64 department, const QVariant& n1, const QVariant& n2, const QVariant& n3) {
  return {clipped(n1), sub ? clipped(n2) : QString(), department ? clipped(n3) : QString()};
}

// The unit path: a sub-unit named like its main unit is not repeated.
QString unit_path(qint64 sub, qint64 department, const UnitNames& n) {
  // Main "A", sub-unit "A" and department "B" give "A B"; main "A", sub-unit "C" and no department
  // give "A C". The department is added without a comparison. Callers may cut the 120 characters
  // further.
  QString path = n.main;
  if (sub && n.main != n.sub) path = clipped(path + QLatin1Char(' ') + n.sub);
  if (department) path = clipped(path + QLatin1Char(' ') + n.department);
  return path.left(120);
}

// Joins of the three levels of a unit triple: alias, main, sub and department columns.
QString unit_joins(const QString& a, const QString& main, const QString& sub, const QString& dep) {
  // The arguments are pasted into the SQL as text, so pass column names and never values. The
  // alias prefix must be unique within a statement: "k" yields k_1, k_2 and k_3, whose HIZ_ADI
  // columns the caller selects. Being LEFT JOINs, they keep a row whose unit is not in fhiz.
  return QStringLiteral(
             " LEFT JOIN fhiz %1_1 ON %1_1.ANA_H = %2 AND %1_1.ALT_H = 0 AND %1_1.ABD_H = 0"
             " LEFT JOIN fhiz %1_2 ON %1_2.ANA_H = %2 AND %1_2.ALT_H = %3 AND %1_2.ABD_H = 0"
             " LEFT JOIN fhiz %1_3 ON %1_3.ANA_H = %2 AND %1_3.ALT_H = %3 AND %1_3.ABD_H = %4")
      .arg(a, main, sub, dep);
}

}  // namespace

// Lists the assignments that end after today and within 30 days: on 1 March, those ending from 2
// to 31 March. A person without an fpkad row drops out through the inner join; one without an
// identity row stays.
std::vector<Expiring13b> load_expiring13b_assignments(db::Database& db, QDate today, int* code) {
  // The select list and the v[] indexes below form one contract: 0-11 from pgor13b, 12-14
  // identity, 15-16 title, 17-19 cadre unit names, 20-22 duty unit names. A column inserted in the
  // middle shifts the indexes after it.
  const QString sql =
      QStringLiteral(
          "SELECT g.SIC_NUM, g.BAS_TAR, g.BIT_TAR, g.GUN, g.AY, g.YIL, g.KAD_ANA, g.KAD_ALT, g.KAD_ABD, "
          "g.GOR_ANA, g.GOR_ALT, g.GOR_ABD, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, u.UNV_KOD, u.UNV_ADI, "
          "k_1.HIZ_ADI, k_2.HIZ_ADI, k_3.HIZ_ADI, d_1.HIZ_ADI, d_2.HIZ_ADI, d_3.HIZ_ADI "
          "FROM pgor13b g JOIN fpkad p ON p.SIC_NUM = g.SIC_NUM "
          "LEFT JOIN pnk n ON n.SIC_NUM = g.SIC_NUM LEFT JOIN funv u ON u.UNV_KOD = p.GOR_UNV") +
      unit_joins(QStringLiteral("k"), QStringLiteral("g.KAD_ANA"), QStringLiteral("g.KAD_ALT"),
                 QStringLiteral("g.KAD_ABD")) +
      unit_joins(QStringLiteral("d"), QStringLiteral("g.GOR_ANA"), QStringLiteral("g.GOR_ALT"),
                 QStringLiteral("g.GOR_ABD")) +
      QStringLiteral(" WHERE g.BIT_TAR > :today AND g.BIT_TAR <= :last ORDER BY g.SIC_NUM, g.BAS_TAR NULLS FIRST");
  db::Cursor c = db.query(sql, {{QStringLiteral(":today"), today}, {QStringLiteral(":last"), today.addDays(30)}});
  std::vector<Expiring13b> out;
  int st;
  while ((st = c.next()) == db::status::ok) {
    const QVariantList& v = c.row();
    Expiring13b e;
    e.SIC_NUM = v[0].toLongLong();
    e.BAS_TAR = db::to_date(v[1]);
    e.BIT_TAR = db::to_date(v[2]);
    e.GUN = v[3].toInt();
    e.AY = v[4].toInt();
    e.YIL = v[5].toInt();
    e.KAD_ANA = v[6].toLongLong();
    e.KAD_ALT = v[7].toLongLong();
    e.KAD_ABD = v[8].toLongLong();
    e.GOR_ANA = v[9].toLongLong();
    e.GOR_ALT = v[10].toLongLong();
    e.GOR_ABD = v[11].toLongLong();
    e.AD_SOY = full_name(!v[12].isNull(), v[13], v[14]).left(45);
    e.UNV_ADI = title_name(v[15], v[16]);
    // The path is built at its full length of up to 120 characters first and then cut to 60, so a
    // long path loses its end, the department first.
    e.KAD_HIZ = unit_path(e.KAD_ALT, e.KAD_ABD, unit_names(e.KAD_ALT, e.KAD_ABD, v[17], v[18], v[19])).left(60);
    e.GOR_HIZ = unit_path(e.GOR_ALT, e.GOR_ABD, unit_names(e.GOR_ALT, e.GOR_ABD, v[20], v[21], v[22])).left(60);
    out.push_back(std::move(e));
  }
  // Running out of rows is the normal end and is reported as ok. Another status goes to the caller
  // unchanged, together with the rows read before it. The pointer may be null when the caller
  // doesn't care.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// The window here includes today, unlike the 13b list, and is 10 days long: on 1 March it takes
// duties ending from 1 to 11 March.
std::vector<ExpiringDuty> load_expiring_admin_duties(db::Database& db, QDate today, int* code) {
  // A doctor holding title 103 is listed under title 102.
  const auto doctor = [](const char* mark) {
    // The test is used twice in the statement, so the marker's name is a parameter: each use gets
    // its own bind, and both are bound to the same education code.
    return QStringLiteral("EXISTS (SELECT 1 FROM fegi e WHERE e.SIC_NUM = f.SIC_NUM AND e.EGI_KOD = %1)").arg(QLatin1String(mark));
  };
  // arg() applies to the first literal alone, before the joins are appended. Column order again
  // matters for v[]: 0-9 from fidgor, 10-14 identity, 15 the title code, 16 the doctor flag, 17-18
  // the title row, 19-21 the unit names.
  const QString sql =
      QStringLiteral(
          "SELECT f.SIC_NUM, f.BAS_TAR, f.BIT_TAR, f.UNV_KOD, f.ANA, f.ALT, f.ABD, f.UNV_ADI, f.HIZ_ADI, f.SIRA, "
          "n.SIC_NUM, n.PER_ADI, n.SOY_ADI, n.TC_NUM, n.CIN_KOD, p.GOR_UNV, "
          "CASE WHEN %1 THEN 1 ELSE 0 END, t.UNV_KOD, t.UNV_ADI, h_1.HIZ_ADI, h_2.HIZ_ADI, h_3.HIZ_ADI "
          "FROM fidgor f JOIN fpkad p ON p.SIC_NUM = f.SIC_NUM LEFT JOIN pnk n ON n.SIC_NUM = f.SIC_NUM "
          "LEFT JOIN funv t ON t.UNV_KOD = CASE WHEN p.GOR_UNV = 103 AND %2 THEN 102 ELSE p.GOR_UNV END")
          .arg(doctor(":docent1"), doctor(":docent2")) +
      unit_joins(QStringLiteral("h"), QStringLiteral("f.ANA"), QStringLiteral("f.ALT"), QStringLiteral("f.ABD")) +
      QStringLiteral(" WHERE f.BIT_TAR >= :today AND f.BIT_TAR <= :last ORDER BY f.SIC_NUM, f.BAS_TAR NULLS FIRST");
  db::Cursor c = db.query(sql, {{QStringLiteral(":today"), today},
                                {QStringLiteral(":last"), today.addDays(10)},
                                {QStringLiteral(":docent1"), education::associate_professorship},
                                {QStringLiteral(":docent2"), education::associate_professorship}});
  std::vector<ExpiringDuty> out;
  int st;
  while ((st = c.next()) == db::status::ok) {
    const QVariantList& v = c.row();
    ExpiringDuty e;
    e.SIC_NUM = v[0].toLongLong();
    e.BAS_TAR = db::to_date(v[1]);
    e.BIT_TAR = db::to_date(v[2]);
    e.UNV_KOD = v[3].toLongLong();
    e.ANA = v[4].toLongLong();
    e.ALT = v[5].toLongLong();
    e.ABD = v[6].toLongLong();
    e.UNV_ADI = clipped(v[7]);
    e.HIZ_ADI = clipped(v[8]);
    e.SIRA = v[9].toInt();
    const bool has_identity = !v[10].isNull();
    e.AD_SOY = full_name(has_identity, v[11], v[12]).left(40);
    // Without an identity row these fields keep their initial values; the joined name above
    // already shows "---".
    if (has_identity) {
      e.PER_ADI = clipped(v[11]);
      e.SOY_ADI = clipped(v[12]);
      e.TC_NUM = clipped(v[13]);
      const int sex = v[14].toInt();
      // A null sex reads as 0 and, like other codes than 1 and 2, leaves the column blank.
      e.CINS = sex == 1 ? QStringLiteral("E") : sex == 2 ? QStringLiteral("K") : QString();
    }
    qint64 title = v[15].toLongLong();
    // Repeats in code the change the join's CASE makes in SQL, so that the number matches the
    // title row that was fetched. Change both together.
    if (title == 103 && v[16].toInt() == 1) title = 102;
    const QString name = title_name(v[17], v[18]);
    // Titles below 104 carry " Dr." after the name. title_name gives at most 31 characters, so the
    // suffix makes 35 at most and the cut at 40 can't take it off.
    e.GORUNV = (title < 104 ? name + QStringLiteral(" Dr.") : name).left(40);
    // The three names stay apart here, as the list has a column for each, so a sub-unit named like
    // its main unit is shown twice.
    const UnitNames u = unit_names(e.ALT, e.ABD, v[19], v[20], v[21]);
    e.ANA_ADI = u.main;
    e.ALT_ADI = u.sub;
    e.ABD_ADI = u.department;
    out.push_back(std::move(e));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

InstallationPlaces load_installation_places(db::Database& db) {
  // Reads one row of the code table by its full key (1, 96, row). A status other than ok gives an
  // empty text, so a missing setting is not reported as an error.
  auto first_text = [&db](int row) {
    schema::Kodlar k;
    k.PKOD = 1;
    k.KOD1 = 96;
    k.KOD2 = row;
    return db.get(k) == db::status::ok ? k.MANA : QString();
  };
  // Row 1 loses its trailing blanks and is cut to 30 characters; row 5 is passed on as stored.
  return {clipped(first_text(1)).left(30), first_text(5)};
}

void load_unit_staff_list(db::Database& db, LoginState& state, const std::function<void()>& step) {
  // The holder is created on first need and kept in the login state, so a second load works on the
  // same object instead of replacing it under those who share it.
  if (!state.code_lists) state.code_lists = std::make_shared<CodeLists>();
  // The login builds no staff list for the whole university; this is how its staff get one.
  if (state.whole_university())
    load_staff_queue(*state.code_lists, db, state.user_main_unit, state.user_sub_unit, true, step);
  else
    load_unit_staff_queue(*state.code_lists, db, state, step);
}

// The order of this list is the order of the zones on the status bar. The window counts the
// entries to create its labels, so a new text here gets a label without further change.
QStringList status_zones(const LoginState& s, const Workstation& w, const QDateTime& now) {
  QString ip = s.client_ip;
  while (!ip.isEmpty() && ip.back().isSpace()) ip.chop(1);
  return {
      w.credit,
      QStringLiteral("Prog User : ") + s.UAD_SOY,
      QStringLiteral("Birim : %1/%2   Seviye : %3   Giriş : %4")
          .arg(s.user_main_unit)
          .arg(s.user_sub_unit)
          .arg(s.user_level)
          .arg(text::day_month_year(s.DOK_TAR)),
      QStringLiteral("HD seri no : ") + w.disk_serial,
      QStringLiteral("IP:") + ip,
      QStringLiteral("Bil. Adı : ") + w.computer_name,
      QStringLiteral("Ağ Kullanıcısı : ") + w.network_user,
      text::day_month_year(now.date()),
      now.time().toString(QStringLiteral("hh:mm:ss")),
  };
}

// ---------------------------------------------------------------- the window

namespace {

using namespace menu;

ui::ListColumn col(const QString& header, int width, Qt::Alignment align = Qt::AlignLeft, const QString& picture = {}) {
  return {header, width, align, picture};
}

constexpr const char* window_title = "PERSONEL  SİSTEMİ";

// section_menus_, item_actions_ and buttons_ follow the order of sections(), items() and
// tool_buttons(), and the rights arrays are read with the same indexes. A widget that is left out
// or added out of turn would receive another entry's rights.
class MainWindow : public ui::Screen {
 public:
  MainWindow(ScreenContext& context, const Workstation& w, const QString& update_address);

  void load_reminders();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void build_menus(QVBoxLayout* layout);
  void build_toolbar(QVBoxLayout* layout);
  QWidget* build_lists();
  void build_footer(QVBoxLayout* layout);
  void show_rights();
  void choose_item(const MenuItem& item);
  void press(const ToolButton& b);
  void special(Action a);
  void tick();

  // Held by reference: the caller's context must outlive the window, and changes to its state
  // reach the caller.
  ScreenContext& context_;
  ScreenContext inner_;  // screens opened from here have this window as parent
  Workstation workstation_;
  // Starts from the initial rights and is changed in place by apply_menu_rights. The widgets
  // follow when show_rights runs, not before.
  MenuRights rights_ = initial_menu_rights();
  std::vector<QMenu*> section_menus_;
  std::vector<QAction*> item_actions_;
  std::vector<QPushButton*> buttons_;
  QGroupBox* list13b_box_ = nullptr;
  QGroupBox* duties_box_ = nullptr;
  QLabel* banner_ = nullptr;
  QSplitter* split_ = nullptr;
  ui::ListBox* list13b_ = nullptr;
  ui::ListBox* duties_ = nullptr;
  QLineEdit* address_ = nullptr;
  QProgressBar* progress_ = nullptr;
  std::vector<QLabel*> zones_;
};

// The steps depend on each other: the footer takes a button the tool bar has created, and
// show_rights touches the menus, buttons and lists, so it comes after they are all built.
MainWindow::MainWindow(ScreenContext& context, const Workstation& w, const QString& update_address)
    : ui::Screen(QString::fromUtf8(window_title), context.parent),
      context_(context),
      inner_{context.db, context.state, this},
      workstation_(w) {
  setObjectName(QStringLiteral("anamenu"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowFlag(Qt::WindowMinimizeButtonHint, true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  build_menus(layout);
  build_toolbar(layout);

  auto* body = new QWidget(this);
  auto* body_layout = new QVBoxLayout(body);
  body_layout->setContentsMargins(10, 8, 10, 6);
  body_layout->addWidget(build_lists(), 1);
  layout->addWidget(body, 1);
  build_footer(body_layout);
  // The field is created by build_footer, so the address can't be set earlier.
  address_->setText(update_address);

  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(true);
  // This call serves to count the zones; the texts are set by tick().
  const int zone_count = int(status_zones(context_.state, workstation_, QDateTime::currentDateTime()).size());
  for (int i = 0; i < zone_count; ++i) {
    auto* z = new QLabel(status);
    z->setObjectName(QStringLiteral("zone%1").arg(i + 1));
    z->setContentsMargins(6, 0, 6, 0);
    // The first zone takes the spare width. The others are permanent widgets, which stand at the
    // right and are not covered by temporary messages.
    if (i == 0) status->addWidget(z, 1);
    else status->addPermanentWidget(z);
    zones_.push_back(z);
  }
  layout->addWidget(status);

  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, [this] { tick(); });
  timer->start(1000);
  // Fills the zones at once; otherwise they would stay empty until the timer first fires a second
  // later.
  tick();

  apply_menu_rights(rights_, context_.state);
  show_rights();
  resize(1180, 680);
}

void MainWindow::build_menus(QVBoxLayout* layout) {
  auto* bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("menubar"));
  for (const SectionDef& s : sections()) {
    QMenu* m = bar->addMenu(QString::fromUtf8(s.title));
    m->setToolTipsVisible(true);
    section_menus_.push_back(m);
  }
  // Keyed by section and title, so equal titles in two sections give two submenus, and the items
  // of one submenu need not be neighbours in the table.
  std::map<std::pair<int, QString>, QMenu*> submenus;
  for (const MenuItem& item : items()) {
    // The section value serves as an index, so the sections' numbering must match the order of
    // sections().
    QMenu* parent = section_menus_[size_t(item.section)];
    // An empty submenu text puts the item straight into the section's menu.
    if (*item.submenu) {
      auto key = std::make_pair(int(item.section), QString::fromUtf8(item.submenu));
      // A reference into the map: the assignment below stores the new menu for later items. The
      // submenu takes its place where its first item stands.
      QMenu*& sub = submenus[key];
      if (!sub) {
        sub = parent->addMenu(key.second);
        sub->setToolTipsVisible(true);
      }
      parent = sub;
    }
    QAction* a = parent->addAction(QString::fromUtf8(item.text));
    // The lambda keeps a reference to the table entry, not a copy, so the entries of items() have
    // to outlive the window.
    connect(a, &QAction::triggered, this, [this, &item] { choose_item(item); });
    item_actions_.push_back(a);
  }
  layout->setMenuBar(bar);
}

void MainWindow::build_toolbar(QVBoxLayout* layout) {
  auto* bar = new QToolBar(this);
  bar->setObjectName(QStringLiteral("toolbar"));
  bar->setMovable(false);
  bar->setStyleSheet(QStringLiteral("QToolBar { border-bottom: 1px solid palette(mid); padding: 3px; spacing: 2px; }"
                                    "QPushButton { padding: 4px 7px; }"));
  for (const ToolButton& b : tool_buttons()) {
    auto* button = make_button(QString::fromLatin1(b.use_label), QString::fromUtf8(b.label));
    button->setFlat(true);
    // Without this a click would move the keyboard focus from the list or field in use to the
    // button.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, &b] { press(b); });
    // Stored before the skip below, so that the buttons placed elsewhere keep their index too.
    buttons_.push_back(button);
    // The update button sits by its address below, the exit button at the far end.
    if (b.action == Action::update_page || b.action == Action::exit) continue;
    bar->addWidget(button);
    if (b.action == Action::staff_list) bar->addSeparator();
  }
  // An empty widget that takes the spare width and so pushes the exit button to the far end.
  auto* spacer = new QWidget(bar);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  bar->addWidget(spacer);
  // The result of find_button is used without a test: BCIKIS must stay in the button table. The
  // footer relies on BWEB in the same way.
  QPushButton* exit = buttons_[size_t(index_of(*find_button(QStringLiteral("BCIKIS"))))];
  exit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  bar->addWidget(exit);
  layout->addWidget(bar);
}

QWidget* MainWindow::build_lists() {
  auto* box = new QWidget(this);
  auto* v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);

  // Stands in for the lists when the user may see neither; show_rights shows either this or the
  // splitter.
  banner_ = new QLabel(QString::fromUtf8(window_title) + QStringLiteral("\n\n") + context_.state.UAD_SOY, box);
  banner_->setAlignment(Qt::AlignCenter);
  QFont f = banner_->font();
  f.setPointSizeF(f.pointSizeF() * 2.2);
  f.setBold(true);
  banner_->setFont(f);
  banner_->setStyleSheet(QStringLiteral("color: palette(mid);"));
  v->addWidget(banner_, 1);

  split_ = new QSplitter(Qt::Vertical, box);
  // Dragging the divider can make a list small but not fold it away.
  split_->setChildrenCollapsible(false);
  QSplitter* split = split_;

  duties_box_ = new QGroupBox(QStringLiteral("Idari Gorev Listesi"), split);
  auto* dl = new QVBoxLayout(duties_box_);
  duties_ = new ui::ListBox(duties_box_);
  duties_->setObjectName(QStringLiteral("IDAGORLST"));
  // These 19 columns are filled by position in load_reminders, so a column added or moved here
  // needs the same change in the row built there.
  duties_->list()->set_columns({
      col(QStringLiteral("SİCİL"), 7, Qt::AlignRight, QStringLiteral("n7")),
      col(QStringLiteral("C"), 2),
      col(QStringLiteral("AD-SOYAD (İdari Görev)"), 24),
      col(QStringLiteral("UNVAN"), 18),
      col(QString(), 2, Qt::AlignRight, QStringLiteral("n2b")),
      col(QStringLiteral("İDARİ GÖREVİ"), 20),
      col(QStringLiteral("BİRİM"), 22),
      col(QStringLiteral("BAŞ TAR."), 10, Qt::AlignLeft, QStringLiteral("d06")),
      col(QStringLiteral("BİT TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
      col(QStringLiteral("UNV"), 4, Qt::AlignRight),
      col(QStringLiteral("ANA"), 3, Qt::AlignRight),
      col(QStringLiteral("ALT"), 3, Qt::AlignRight),
      col(QStringLiteral("ABD"), 3, Qt::AlignRight),
      col(QStringLiteral("ANA"), 20),
      col(QStringLiteral("ALT"), 20),
      col(QStringLiteral("ABD"), 20),
      col(QStringLiteral("TC_NUM"), 11),
      col(QStringLiteral("AD"), 12),
      col(QStringLiteral("SOYAD"), 12),
  });
  // Style 2 of the name column: light yellow.
  duties_->list()->background = [](int, int column) { return column == 2 ? QColor(0xFF, 0xFF, 0xB9) : QColor(); };
  dl->addWidget(duties_);

  list13b_box_ = new QGroupBox(QStringLiteral("13 / b - 4  Listesi"), split);
  auto* gl = new QVBoxLayout(list13b_box_);
  list13b_ = new ui::ListBox(list13b_box_);
  list13b_->setObjectName(QStringLiteral("PGOR13BLST"));
  // Matches the 17 values per row in load_reminders. The first column has no value of its own and
  // is filled with an empty text.
  list13b_->list()->set_columns({
      col(QString(), 1),
      col(QStringLiteral("SICIL"), 7, Qt::AlignRight, QStringLiteral("n7")),
      col(QStringLiteral("GOR_UNV_ADI"), 20),
      col(QStringLiteral("AD- SOYAD (13/b-4)"), 24),
      col(QStringLiteral("BAS_TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
      col(QStringLiteral("BIT_TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
      col(QStringLiteral("G"), 2, Qt::AlignRight, QStringLiteral("n2b")),
      col(QStringLiteral("A"), 2, Qt::AlignRight, QStringLiteral("n2b")),
      col(QStringLiteral("Y"), 2, Qt::AlignRight, QStringLiteral("n2b")),
      col(QString(), 3, Qt::AlignRight),
      col(QString(), 3, Qt::AlignRight),
      col(QString(), 3, Qt::AlignRight),
      col(QStringLiteral("KADRO"), 34),
      col(QString(), 3, Qt::AlignRight),
      col(QString(), 3, Qt::AlignRight),
      col(QString(), 3, Qt::AlignRight),
      col(QStringLiteral("GÖREV"), 34),
  });
  gl->addWidget(list13b_);
  v->addWidget(split, 1);
  return box;
}

void MainWindow::build_footer(QVBoxLayout* layout) {
  auto note = [this](const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setObjectName(QLatin1String(name));
    l->setStyleSheet(QStringLiteral("color: #8a1c1c;"));
    return l;
  };
  layout->addSpacing(6);
  layout->addWidget(note(
      "STRING1",
      "** Raporlama için Word ve Excel Ofis Bileşenlerinin Bilgisayarınızda Yüklenmiş Olması Gereklidir ..."));
  layout->addWidget(
      note("STRING1X", "** Personel Otomasyonu devamlı değiştirildiğinden, programı tekrar güncellemeyi unutmayınız ..."));

  auto* row = new QHBoxLayout;
  row->addWidget(note("STRING1XS", "** Güncelleme adresi : "));
  address_ = new QLineEdit(this);
  address_->setObjectName(QStringLiteral("GUNADR"));
  // The limit also applies to text set by the program: a stored address of more than 80 characters
  // is cut when it is shown.
  address_->setMaxLength(80);
  row->addWidget(address_, 1);
  QPushButton* web = buttons_[size_t(index_of(*find_button(QStringLiteral("BWEB"))))];
  // The tool bar left this button out, so it gets the window as parent here. It stays in buttons_
  // and its rights are handled with the rest.
  web->setParent(this);
  web->setFlat(false);
  web->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  row->addWidget(web);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("PB"));
  // The 60 must agree with the step count given to RowProgress when the staff list is loaded.
  progress_->setRange(0, 60);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  progress_->setFixedWidth(140);
  progress_->setMaximumHeight(12);
  progress_->hide();
  row->addSpacing(12);
  row->addWidget(progress_);
  layout->addLayout(row);
}

// Copies rights_ to the widgets and can be called again after a change. It reads no rights itself,
// so apply_menu_rights has to run first.
void MainWindow::show_rights() {
  for (size_t s = 0; s < section_menus_.size(); ++s) {
    QAction* a = section_menus_[s]->menuAction();
    a->setVisible(rights_.section_visible[s]);
    a->setEnabled(rights_.section_enabled[s]);
  }
  const auto all = items();
  for (size_t i = 0; i < all.size(); ++i) {
    // Two conditions must hold: the user has the right and the screen is built. An unbuilt one
    // stays disabled whatever the rights, and its tip tells why.
    const bool ready = built(all[i]);
    item_actions_[i]->setEnabled(rights_.item_enabled[i] && ready);
    item_actions_[i]->setToolTip(ready ? QString() : not_built_tip());
  }
  const auto tools = tool_buttons();
  for (size_t i = 0; i < tools.size(); ++i) {
    const bool ready = built(tools[i]);
    buttons_[i]->setEnabled(rights_.button_enabled[i] && ready);
    buttons_[i]->setToolTip(ready ? QString::fromUtf8(tools[i].tip) : not_built_tip());
  }
  duties_box_->setVisible(rights_.admin_duties_list_visible);
  list13b_box_->setVisible(rights_.assignments13b_list_visible);
  // One visible list is enough to show the splitter; the banner appears when both are hidden.
  const bool any_list = rights_.admin_duties_list_visible || rights_.assignments13b_list_visible;
  split_->setVisible(any_list);
  banner_->setVisible(!any_list);
}

void MainWindow::load_reminders() {
  // Taken once, so that both lists count from the same day even if midnight passes between the
  // queries.
  const QDate today = QDate::currentDate();
  std::vector<QVariantList> rows;
  // No status pointer is passed: if the read breaks off, the rows received until then are shown.
  for (const Expiring13b& e : load_expiring13b_assignments(context_.db, today))
    rows.push_back({QString(), e.SIC_NUM, e.UNV_ADI, e.AD_SOY, e.BAS_TAR, e.BIT_TAR, e.GUN, e.AY, e.YIL, e.KAD_ANA,
                    e.KAD_ALT, e.KAD_ABD, e.KAD_HIZ, e.GOR_ANA, e.GOR_ALT, e.GOR_ABD, e.GOR_HIZ});
  list13b_->list()->set_rows(std::move(rows));
  // Puts the selection on the last row, the one with the highest number in SIC_NUM order. On an
  // empty list the index passed is -1.
  list13b_->select_row(list13b_->list()->size() - 1);

  // The vector was moved from, so its content is unspecified; clear() makes it a known empty
  // vector before it is filled again.
  rows.clear();
  for (const ExpiringDuty& e : load_expiring_admin_duties(context_.db, today))
    rows.push_back({e.SIC_NUM, e.CINS, e.AD_SOY, e.GORUNV, e.SIRA, e.UNV_ADI, e.HIZ_ADI, e.BAS_TAR, e.BIT_TAR,
                    e.UNV_KOD, e.ANA, e.ALT, e.ABD, e.ANA_ADI, e.ALT_ADI, e.ABD_ADI, e.TC_NUM, e.PER_ADI,
                    e.SOY_ADI});
  duties_->list()->set_rows(std::move(rows));
  duties_->select_row(duties_->list()->size() - 1);
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
  // Escape would close the main window and with it the program.
  if (e->key() == Qt::Key_Escape) return;
  ui::Screen::keyPressEvent(e);
}

void MainWindow::choose_item(const MenuItem& item) {
  Choice c = choose(item, context_.state);
  if (c.kind == Choice::exit) {
    // Ends the exec() loop in anamenu, and with it the window.
    reject();
    return;
  }
  // inner_ shares the database and login state with context_ but names this window as parent, so
  // the opened screen belongs to it.
  run(c, inner_);
}

// Differs from choose_item in the special actions, which work on this window's own widgets and so
// can't be run as a screen.
void MainWindow::press(const ToolButton& b) {
  Choice c = choose(b, context_.state);
  if (c.kind == Choice::exit) reject();
  else if (c.kind == Choice::special) special(c.action);
  else run(c, inner_);
}

void MainWindow::special(Action a) {
  switch (a) {
    case Action::printer: {
      // The dialog works directly on the shared printer object, so an accepted choice is already
      // stored there and the result of exec() isn't needed.
      QPrintDialog dialog(&ui::current_printer(), this);
      dialog.setWindowTitle(QStringLiteral("Yazıcı Seçimi (Kabul Tuşundan Önce Yapılmalı)"));
      dialog.exec();
      break;
    }
    case Action::rights_reload:
      // The order matters: the new rights go into the state, apply_menu_rights works them into
      // rights_, and show_rights brings them to the widgets.
      context_.state.rights = load_user_rights(context_.db, context_.state.UAD);
      apply_menu_rights(rights_, context_.state);
      show_rights();
      update();
      break;
    case Action::share_connect: {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      // Blocks the window until the script has ended, hence the wait cursor. Qt stacks override
      // cursors, so each set needs its own restore.
      sys::run_and_wait(sys::setting(sys::key::share_connect_script));
      QApplication::restoreOverrideCursor();
      break;
    }
    case Action::update_page: {
      const QString address = address_->text().trimmed();
      // Uses the field's present text, which the user may have edited. With an empty address, or
      // without a display, no browser opens but the window still closes.
      if (!address.isEmpty() && !sys::headless()) QDesktopServices::openUrl(QUrl::fromUserInput(address));
      // The program must be closed before the update installs.
      reject();
      break;
    }
    case Action::staff_list: {
      // One step per entry read; the bar is redrawn on a timer, so the rows stay cheap.
      QApplication::setOverrideCursor(Qt::WaitCursor);
      progress_->show();
      ui::RowProgress progress(progress_, 60);
      // Lives until the end of this case's block and so spans the whole load. The braces set its
      // lifetime.
      const db::BatchPass pass(context_.db);
      load_unit_staff_list(context_.db, context_.state, [&progress] { progress.step(); });
      // Returns the bar to its start before it is hidden, so the next load doesn't open with the
      // old position.
      progress.reset();
      progress_->hide();
      QApplication::restoreOverrideCursor();
      break;
    }
    // press() deals with these before it comes here; they are listed so that the switch names
    // them.
    case Action::screen:
    case Action::exit: break;
  }
}

// Runs once a second and rebuilds the whole list, not just the clock, so a changed login state
// shows up too. The loop stops at the shorter of the two lists.
void MainWindow::tick() {
  const QStringList z = status_zones(context_.state, workstation_, QDateTime::currentDateTime());
  for (size_t i = 0; i < zones_.size() && i < size_t(z.size()); ++i) zones_[i]->setText(z[qsizetype(i)]);
}

}  // namespace

void anamenu(ScreenContext& context) {
  Workstation w;
  // The credit text of the first zone is an installation setting.
  w.credit = sys::setting(sys::key::credit_text);
  if (w.credit.isEmpty()) w.credit = QStringLiteral("Personel Otomasyonu");
  w.computer_name = sys::computer_name();
  w.network_user = sys::login_user_name();
  const sys::VolumeSerial serial = sys::system_volume_serial();
  // A failed read is reported and leaves the serial empty; the main window opens all the same.
  if (serial.ok) w.disk_serial = text::hex_string(serial.serial);
  else ui::message(QStringLiteral("API Error ") + QString::number(serial.error));

  const InstallationPlaces places = load_installation_places(context.db);
  // Stored in the shared state before the window exists, so that screens opened from it find the
  // folder already set.
  context.state.template_folder = places.template_folder;

  MainWindow window(context, w, places.update_address);
  // Other users get no reminder queries, and their lists stay empty even if their rights make them
  // visible.
  if (context.state.whole_university()) window.load_reminders();
  // Returns when reject() is called. The window and its inner context live on this stack frame, so
  // screens opened from it must not outlast this call.
  window.exec();
}

}  // namespace frame
