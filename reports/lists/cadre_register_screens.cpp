// The windows of the cadre registers: declarations on the person list frame
// with the unit tree to choose from, the register's own fields and buttons.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/controls.h"
#include "promotions/list_fields.h"
#include "reference/pdef.h"
#include "reports/lists/cadre_registers.h"

namespace lists {

namespace {

using person::PersonListColumn;
using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;
using ui::unsorted;

// What sets one register's window apart from the others. RegisterScreen keeps only a reference to
// it, so an instance must outlive the window. `tree` picks the unit list out of the login's code
// lists, and `procedure` is also the name the exported sheet is saved under.
struct RegisterDecl {
  Register kind;
  QString title;
  QString procedure;
  const frame::CodeList* (*tree)(const frame::CodeLists&);
  QString tree_heading;
  QColor main_colour;
  QString note;
};

const QColor sub_unit_colour(255, 255, 185);

// The unit tree of a register: the login's list of units in a tree, each
// level in its colour; a click chooses a unit, a double click fills.
ui::ListBox* unit_tree(QWidget* parent, const frame::CodeList* units, const QString& heading, QColor main_colour) {
  // Each row gets five values for four columns. The fifth, at index 4, is the level: it has no
  // column and is there for the background function below.
  auto* list = new ui::ListBox(parent);
  list->setObjectName(QStringLiteral("HLST"));
  list->list()->set_columns({unsorted(column(heading, 40)), unsorted(column(QStringLiteral("ANA"), 4, Qt::AlignRight)),
                             unsorted(column(QStringLiteral("ALT"), 4, Qt::AlignRight)),
                             unsorted(column(QStringLiteral("ABD"), 4, Qt::AlignRight))});
  std::vector<QVariantList> rows;
  std::vector<int> levels;
  // Without a unit list the tree stays empty, no unit can be chosen, and so the search stays
  // barred.
  if (units)
    for (int i = 0; i < units->size(); ++i) {
      const int level = int(units->number(i, QStringLiteral("STY")));
      rows.push_back({units->text(i, QStringLiteral("HIZ_ADI")), qint64(units->number(i, QStringLiteral("ANA_H"))),
                      qint64(units->number(i, QStringLiteral("ALT_H"))), qint64(units->number(i, QStringLiteral("ABD_H"))),
                      level});
      levels.push_back(level);
    }
  ui::ListModel* model = list->list();
  // This function outlives the call, so the colour is captured by value and the model by pointer.
  // Level 1 takes the register's own colour and level 2 the shared yellow; other levels stay
  // white.
  model->background = [model, main_colour](int row, int) {
    const int level = model->row(row).value(4).toInt();
    return level == 1 ? main_colour : level == 2 ? sub_unit_colour : QColor(Qt::white);
  };
  // `levels` runs parallel to `rows`, one entry per row, and gives the tree its nesting. The rows
  // must be in place before expandAll has anything to open.
  model->set_rows(std::move(rows), std::move(levels));
  list->expandAll();
  return list;
}

// Holds the list declaration in a base class of its own. Bases are built in the order they are
// listed, so as the first base it is complete when PersonListScreen's constructor receives it; an
// ordinary member would not exist yet.
struct Held {
  PersonListDecl held;
};

// One window class for all three registers, with the differences taken from `decl_.kind`. A click
// in the tree sets `chosen_`, the search turns it into a RegisterChoice and keeps the result in
// `fill_`, and the export and the ledger then work from that kept result without reading again.
class RegisterScreen : private Held, public PersonListScreen {
 public:
  RegisterScreen(const RegisterDecl& d, frame::ScreenContext& context)
      : Held{declaration(d)}, PersonListScreen(held, context, context.parent), decl_(d) {
    // May be null; the tree and the status drop-down are then handed null lists.
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* top = new QHBoxLayout;
    units_ = unit_tree(this, lists ? d.tree(*lists) : nullptr, d.tree_heading, d.main_colour);
    units_->setMinimumWidth(460);
    units_->setMinimumHeight(170);
    top->addWidget(units_, 1);
    auto* side = new QVBoxLayout;
    // idadef chooses between cadre and duty place, the other two enter a working status. The
    // control that is not built leaves its default: `status_` stays null, which choice() reads as
    // status 1, and `place_` stays cadre.
    if (d.kind == Register::idadef) {
      // The option's number is cast straight to Place, so the order of the captions must agree
      // with the enumerators' values.
      QGroupBox* place = ui::option_group(this, QStringLiteral("SC"), {QStringLiteral(" Kadro Yeri"), QStringLiteral(" Görev Yeri")},
                                          1, [this](int v) { place_ = Place(v); });
      side->addWidget(place);
    } else {
      auto* status = new QGridLayout;
      const frame::CodeList* qq1 = lists ? &lists->qq(1) : nullptr;
      QComboBox* drop = promotions::code_drop(this, "CAL_ADI", qq1, QStringLiteral("MANA"), QStringLiteral("KOD"));
      status_ = promotions::code_entry(this, "CAL_KOD", drop, 2);
      status->addWidget(new QLabel(QStringLiteral("CAL DUR"), this), 0, 0);
      status->addWidget(drop, 0, 1);
      status->addWidget(new QLabel(QStringLiteral("Çalışma Kodu ..."), this), 1, 0);
      status->addWidget(status_, 1, 1);
      // If code 1 is not in the list the drop-down shows nothing, but the entry field is still set
      // to 1. The search reads the field, so it starts from status 1 either way.
      if (!promotions::choose_code(drop, 1)) drop->setCurrentIndex(-1);
      status_->setText(QStringLiteral("1"));
      side->addLayout(status);
    }
    QGroupBox* spacing = ui::option_group(
        this, QStringLiteral("SAT_YUK"),
        {QStringLiteral(" Büyük"), d.kind == Register::idadef ? QStringLiteral("Küçük") : QStringLiteral(" Küçük")}, 1,
        [this](int v) { spacing_ = Spacing(v); });
    spacing->setTitle(d.kind == Register::idadef ? QStringLiteral("  Excel Satır Aralığı  ") : QStringLiteral("Satır Aralığı"));
    side->addWidget(spacing);
    auto* note = new QLabel(d.note, this);
    note->setWordWrap(true);
    side->addWidget(note);
    side->addStretch(1);
    top->addLayout(side);
    filter_area()->addLayout(top);

    // A negative row means no current row; it is ignored, so the last chosen unit stays in force.
    connect(units_, &ui::ListBox::current_row_changed, this, [this](int row) {
      if (row >= 0) chosen_ = row;
    });
    // Sets the row itself before searching, so the search does not depend on the row-change signal
    // having come first.
    connect(units_, &ui::ListBox::row_activated, this, [this](int row) {
      chosen_ = row;
      search();
    });
    if (d.kind == Register::idadef) {
      add_button(QStringLiteral("BEGI"), QStringLiteral("Eğitim"), [this] { open_with_right(QStringLiteral("egitek"), 220); });
      add_button(QStringLiteral("BQPR"), QStringLiteral("Kadro"), [this] { open_with_right(QStringLiteral("qpr"), 212); });
      add_button(QStringLiteral("BPNK"), QStringLiteral("Nüfus"), [this] { open_with_right(QStringLiteral("pnk"), 211); });
      add_button(QStringLiteral("BPDEF"), QStringLiteral("Kadro defteri"), [this] { open_ledger(); });
    }
    add_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kimlik"), [this] { open_for_selected(QStringLiteral("kimgos")); });
    add_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"), [this] { export_register(); });
  }

  const RegisterFill& fill() const { return fill_; }

 private:
  // Static because it runs while the Held base is being built, before there is a screen to refer
  // to. The callbacks therefore take the screen as an argument and cast it down, which holds
  // because this declaration is only ever given to a RegisterScreen.
  static PersonListDecl declaration(const RegisterDecl& d) {
    PersonListDecl s;
    s.title = d.title;
    s.list_name = QStringLiteral("KLST");
    s.columns = columns(d.kind);
    s.select_last = false;
    if (d.kind != Register::idadef) s.count_caption = [](const std::vector<PersonListRow>&) { return QStringLiteral(" BUL"); };
    // choice() and run() index the tree with `chosen_` unchecked, so this condition must keep the
    // search shut until a unit is chosen.
    s.may_search = [](PersonListScreen& screen) { return static_cast<RegisterScreen&>(screen).chosen_ >= 0; };
    s.search = [](PersonListScreen& screen, int* code) { return static_cast<RegisterScreen&>(screen).run(code); };
    s.activated = [](PersonListScreen& screen, int) { screen.open_for_selected(QStringLiteral("kimgos")); };
    // Printing produces the same sheet as the Excel button.
    s.print = [](PersonListScreen& screen) { static_cast<RegisterScreen&>(screen).export_register(); };
    if (d.kind == Register::idadef) {
      s.popup_ignored = {QStringLiteral("Istifa"), QStringLiteral("Izin")};
      s.cadre_ledger = [](PersonListScreen& screen) { static_cast<RegisterScreen&>(screen).open_ledger(); };
      s.legend = {QStringLiteral("*  :  Kimden açıldı bilgisi bilgi varsa fpkad, yoksa pdef den *() çekilmektedir.."),
                  QStringLiteral("*  :  Kadrosu seçilen birimde yer alan personeli gösterir..")};
    }
    s.size = QSize(1240, 660);
    return s;
  }

  // The order and number of columns must match the values run() puts in each row: 22 for idadef,
  // and 13 for each of the others, whose extra column is DAYANAK for akddef or HİZ ADI for
  // akddeftu. Change both places together.
  static std::vector<PersonListColumn> columns(Register kind) {
    auto c = [](const char* header, int width, Qt::Alignment align = Qt::AlignLeft, const char* picture = "") {
      return PersonListColumn{unsorted(column(QString::fromUtf8(header), width, align, QString::fromUtf8(picture)))};
    };
    const Qt::Alignment right = Qt::AlignRight;
    if (kind == Register::idadef) {
      std::vector<PersonListColumn> out = {
          c("SICIL", 6, right, "n6b"), c("KY", 2), c("GY", 2), c("KD", 2, right), c("SNF", 3), c("UNVANI", 20),
          c("ADI ve SOYADI", 22), c("", 4), c("EME", 9), c("", 4), c("KAZ", 9), c("", 4), c("ODE", 9),
          c("KİMDEN AÇILDI", 25), c("KA", 3, right), c("DR", 3, right), c("O", 3, right), c("GO", 3, right),
          c("RE", 3, right), c("V", 3, right), c("KAD_UNV", 5, right), c("", 1)};
      // Picked by position, KY and GY; a column inserted before them would shift the colour.
      out[1].colour = out[2].colour = Qt::red;
      return out;
    }
    std::vector<PersonListColumn> out = {
        kind == Register::akddef ? c("SIC", 6, right, "n6b") : c("SIC", 6, right), c("DE", 2, right, "n2b"),
        c("UNVANI", 20), c("ADI ve SOYADI", 22), c("EME", 4), c("Tarih", 9), c("KAZ", 4), c("Tarih", 9),
        c("G.A.", 4), c("Tarih", 9), c("KİMDEN ACİLDİ", 25)};
    if (kind == Register::akddef) out.push_back(c("DAYANAK", 25));
    out.push_back(c("KAD_UNV", 5, right));
    if (kind == Register::akddeftu) out.push_back(c("HİZ ADI", 20));
    return out;
  }

  // Needs a chosen row. Values 1 to 3 of the tree row are the unit's main, sub and third-level
  // numbers. A status text that is not a number becomes 0.
  RegisterChoice choice() const {
    const QVariantList& u = units_->list()->row(chosen_);
    RegisterChoice c;
    c.ana = u.value(1).toLongLong();
    c.alt = u.value(2).toLongLong();
    c.abd = u.value(3).toLongLong();
    c.working_status = status_ ? status_->text().toInt() : 1;
    c.place = place_;
    return c;
  }

  std::vector<PersonListRow> run(int* code) {
    const RegisterChoice c = choice();
    // Kept from the moment of the search, so that a later click on another unit does not put the
    // wrong name over the rows already listed.
    unit_name_ = units_->list()->row(chosen_).value(0).toString().trimmed();
    if (photo()) photo()->clear_photo();
    fill_ = fill_register(context().db, context().state.code_lists.get(), decl_.kind, c);
    if (code) *code = fill_.code;
    std::vector<PersonListRow> out;
    out.reserve(fill_.rows.size());
    // Exactly one list row is made for each fill row, in the same order. selected_row() relies on
    // this when it uses a row's id as an index into `fill_.rows`, so skipping or reordering rows
    // here would open the wrong person's ledger.
    for (const RegisterRow& w : fill_.rows) {
      PersonListRow r;
      r.sic_num = w.SIC_NUM;
      if (decl_.kind == Register::idadef)
        r.values = {w.SIC_NUM, w.KY, w.GY, w.KAD_DER, w.SIN_ADI, w.UNV_ADI, w.AD_SOY, w.EME, w.EME_TAR,
                    w.KAZ, w.KAZ_TAR, w.ODE, w.ODE_TAR, w.KIM_ACI, w.KAD_ANA, w.KAD_ALT, w.KAD_ABD,
                    w.GOR_ANA, w.GOR_ALT, w.GOR_ABD, w.KAD_UNV, QString()};
      else {
        // akddef shows the registry number itself under its number picture, while akddeftu shows
        // the fill's own SIC value in a column without a picture.
        r.values = {decl_.kind == Register::akddef ? QVariant(w.SIC_NUM) : QVariant(w.SIC), w.KAD_DER, w.UNV_ADI,
                    w.AD_SOY, w.EME, w.EME_TAR, w.KAZ, w.KAZ_TAR, w.ODE, w.ODE_TAR, w.KIM_ACI};
        if (decl_.kind == Register::akddef) r.values.push_back(w.DAYANAK);
        r.values.push_back(w.KAD_UNV);
        if (decl_.kind == Register::akddeftu) r.values.push_back(w.HIZ_ADI);
      }
      r.gor_ana = int(w.GOR_ANA);
      r.kad_ana = int(w.KAD_ANA);
      out.push_back(std::move(r));
    }
    return out;
  }

  // The register's sheet, saved under the screen's name and opened; nothing for an empty list.
  void export_register() {
    // Also covers a press before the first search, as `fill_` starts empty.
    if (fill_.rows.empty()) return;
    const sheet::SaveResult r = sheet::save_and_open(workbook(), decl_.procedure);
    if (!r.ok()) ui::message(r.error);
  }

  // The spacing is read when the sheet is made, so changing it needs no new search, whereas the
  // rows and the unit name are those of the last search.
  sheet::Workbook workbook() const {
    // akddeftu lists a whole main unit, whichever of its rows was chosen.
    return register_sheet(decl_.kind, fill_, spacing_, decl_.kind == Register::akddeftu ? fill_.level1 : unit_name_,
                          QDate::currentDate());
  }

  // The fill's row behind the selected list row .
  const RegisterRow* selected_row() const {
    // Null when no row is current or the id lies outside the fill. The pointer goes into `fill_`
    // and is good only until the next search replaces it.
    const int row = list()->current_row();
    const int id = row >= 0 ? list()->list()->row_id(row) : -1;
    return id >= 0 && id < int(fill_.rows.size()) ? &fill_.rows[size_t(id)] : nullptr;
  }

  // Does nothing, without a message, when no person is selected or the login lacks the program
  // right.
  void open_with_right(const QString& procedure, int program_flag) {
    if (selected_sic_num() != 0 && context().state.rights.program(program_flag)) open_for_selected(procedure);
  }

  // The ledger of the holder's cadre, for a clerk who may change the ledger.
  void open_ledger() {
    const RegisterRow* w = selected_row();
    const frame::Rights& rights = context().state.rights;
    const int g = reference::ledger_rights_group;
    // Any one of the three rights is enough. A row whose registry number is 0 opens nothing.
    if (!w || w->SIC_NUM == 0 || !(rights.may_add(g) || rights.may_change(g) || rights.may_delete(g))) return;
    // The same database and login state, but with this window as the parent of the ledger window.
    frame::ScreenContext inner{context().db, context().state, this};
    reference::pdef(inner, {w->KAD_ANA, w->KAD_ALT, w->KAD_ABD, w->KAD_UNV, w->KAD_DER});
  }

  const RegisterDecl& decl_;
  ui::ListBox* units_ = nullptr;
  QLineEdit* status_ = nullptr;
  // Tree row of the chosen unit, -1 until the first choice.
  int chosen_ = -1;
  Place place_ = Place::cadre;
  Spacing spacing_ = Spacing::large;
  QString unit_name_;
  RegisterFill fill_;
};

// The declarations are function statics: built at first use and alive to the end of the program,
// as the reference in RegisterScreen requires. The lambda captures nothing, so it converts to the
// plain function pointer `tree`.
const RegisterDecl& akddef_decl() {
  static const RegisterDecl d{Register::akddef, QStringLiteral("  AKADEMİK DEFTER ( 32 - akddef )"), QStringLiteral("akddef"),
                              [](const frame::CodeLists& l) { return &l.AKDQUE2; }, QStringLiteral("   BİRİM ADI"),
                              QColor(255, 134, 134),
                              QStringLiteral("* Personel kadro bilgilerinde kimden açıldı bilgisi yoksa , bilgi ve dayanak "
                                             "pdef dosyasından alınmaktadır")};
  return d;
}
const RegisterDecl& akddeftu_decl() {
  static const RegisterDecl d{Register::akddeftu, QStringLiteral("  BİRİMİN AKADEMİK DEFTERİ ( 150 - akddeftu )"),
                              QStringLiteral("akddeftu"), [](const frame::CodeLists& l) { return &l.IDAQUE2; },
                              QStringLiteral("   HIZMET ADI"), QColor(255, 193, 164),
                              QStringLiteral("Listeden ana birim seçiniz...")};
  return d;
}
const RegisterDecl& idadef_decl() {
  static const RegisterDecl d{Register::idadef, QStringLiteral("İDARİ ÇALIŞANLARIN LİSTESİ ( 31 - idadef )"),
                              QStringLiteral("idadef"), [](const frame::CodeLists& l) { return &l.IDAQUE2; },
                              QStringLiteral("   HIZMET ADI"), QColor(255, 202, 202), QString()};
  return d;
}

// exec() returns only when the window is closed, so the screen can live on the stack and its rows
// go with it.
void open(const RegisterDecl& d, frame::ScreenContext& c) {
  RegisterScreen screen(d, c);
  screen.exec();
}

}  // namespace

void akddef(frame::ScreenContext& c) { open(akddef_decl(), c); }
void akddeftu(frame::ScreenContext& c) { open(akddeftu_decl(), c); }
void idadef(frame::ScreenContext& c) { open(idadef_decl(), c); }

}  // namespace lists
