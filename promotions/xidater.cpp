/*
 * Runs the monthly promotion list of administrative staff as a declaration plus a small screen
 * class. xidater() fills a PromotionListDecl with the columns, the row conversions and the
 * callbacks, then opens Xidater on it. Xidater adds the title, unit, month and year fields, and
 * the build callback reads them back through params(). Rows travel as a flat list of values whose
 * positions the columns, both conversions and the cell colouring share.
 */
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "platform/ui/list_box.h"
#include "promotions/admin_list.h"
#include "promotions/admin_screens.h"
#include "promotions/list_fields.h"
#include "promotions/promotion_list_frame.h"
#include "promotions/step_sheet.h"

namespace promotions {

namespace {

const QString xidater_title = QStringLiteral("                    İDARİ PERSONEL TERFİ LİSTESİ ( 39 - xidater )");

// Past the shown columns: the four cell styles.
constexpr int track_columns = 6, style_at = 14 + track_columns;

// The fourteen columns, then each track's current degree/step and date, which do not sort.
std::vector<person::PersonListColumn> xidater_columns() {
  using ui::column;
  // The tracks take positions 14 to 19 only as long as step_list_columns() gives fourteen columns;
  // style_at and both row conversions count on that.
  std::vector<person::PersonListColumn> out = step_list_columns();
  for (const char* track : {"ODE", "KAZ", "EME"}) {
    out.push_back({ui::unsorted(column(QString::fromLatin1(track), 5, Qt::AlignRight))});
    out.push_back({ui::unsorted(column(QStringLiteral("TARİH"), 11, Qt::AlignRight, QStringLiteral("d06")))});
  }
  return out;
}

// Adds ten values to the fourteen kept: text and date of ODE, KAZ and EME at 14 to 19, then the
// four styles at 20 to 23, where no column shows them. month_row_of() reads the same positions, so
// the two change together.
person::PersonListRow month_list_row(const PromotionRow& r) {
  person::PersonListRow out = list_row_of(r);
  out.values = out.values.mid(0, 14);  // the month list keeps no indicators
  out.values << r.ODE << r.ODE_TAR << r.KAZ << r.KAZ_TAR << r.EME << r.EME_TAR << r.STY1 << r.STY2 << r.STY3 << r.STY4;
  return out;
}

// The reverse of month_list_row(). QVariantList::value() gives an empty QVariant past the end, so
// a row with only the first fourteen values comes back with empty track texts, null dates and
// styles of 0.
PromotionRow month_row_of(const person::PersonListRow& l) {
  PromotionRow r = promotion_row_of(l);
  const QVariantList& v = l.values;
  r.ODE = v.value(14).toString();
  r.ODE_TAR = v.value(15).toDate();
  r.KAZ = v.value(16).toString();
  r.KAZ_TAR = v.value(17).toDate();
  r.EME = v.value(18).toString();
  r.EME_TAR = v.value(19).toDate();
  r.STY1 = v.value(style_at).toInt();
  r.STY2 = v.value(style_at + 1).toInt();
  r.STY3 = v.value(style_at + 2).toInt();
  r.STY4 = v.value(style_at + 3).toInt();
  return r;
}

// A stored month keeps neither styles nor tracks: the styles follow from its texts.
std::vector<PromotionRow> restyled(std::vector<PromotionRow> rows) {
  std::vector<PromotionRow> out;
  out.reserve(rows.size());
  for (PromotionRow& r : rows) add_admin_month_row(out, std::move(r));
  return out;
}

// Keeps the chosen codes in plain members that the drops write to, while month and year are read
// from their spin fields when asked for.
class Xidater : public PromotionListScreen {
 public:
  Xidater(PromotionListDecl& decl, frame::ScreenContext& context) : PromotionListScreen(decl, context) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    const frame::CodeList* titles = lists ? &lists->UNVQUE : nullptr;
    const frame::CodeList* units = lists ? &lists->HANAKODQUE : nullptr;
    auto* grid = new QGridLayout;
    const auto range_drop = [&](const char* name, const frame::CodeList* list, const QString& text, const QString& code,
                                int& value, int initial) {
      QComboBox* c = code_drop(this, name, list, text, code, true);
      // Set before the drop is touched, so the member holds the default code even if choosing it
      // causes no index change.
      value = initial;
      // `value` refers to one of the screen's own members, so the slot may outlive this
      // constructor. With no current item itemData() is empty and the code becomes 0.
      connect(c, &QComboBox::currentIndexChanged, this, [c, &value](int i) { value = int(c->itemData(i).toLongLong()); });
      choose_code(c, initial);
      return c;
    };
    grid->addWidget(new QLabel(QStringLiteral("ÜNVAN KODU"), this), 0, 0);
    grid->addWidget(range_drop("UNV1", titles, "UNV_ADI", "UNV_KOD", unv1_, 201), 0, 1);
    grid->addWidget(range_drop("UNV2", titles, "UNV_ADI", "UNV_KOD", unv2_, 299), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("BİRİM ADI"), this), 1, 0);
    grid->addWidget(range_drop("FAK1", units, "MANA", "KOD", fak1_, lists ? lists->main_unit_code_first : 0), 1, 1);
    grid->addWidget(range_drop("FAK2", units, "MANA", "KOD", fak2_, lists ? lists->main_unit_code_last : 0), 1, 2);
    const QDate today = QDate::currentDate();
    ter_ay_ = spin_field(this, "TER_AY", 1, 12, today.month());
    ter_yil_ = spin_field(this, "TER_YIL", 1950, 2050, today.year());
    grid->addWidget(new QLabel(QStringLiteral("AY ..."), this), 2, 0);
    grid->addWidget(ter_ay_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("YIL ..."), this), 2, 2);
    grid->addWidget(ter_yil_, 2, 3);
    filter_area()->addLayout(grid);
    button_row()->insertWidget(0, new QLabel(QStringLiteral("Kişi  ...."), this));
    if (QWidget* bar = progress()) bar->setObjectName(QStringLiteral("PB"));
    // The name by person, the new values where they differ from the current ones.
    ui::ListModel* model = list()->list();
    model->background = [model](int row, int column) {
      // Column 2 reads STY1 at 20; columns 9, 10 and 11 read STY2 to STY4 at 21, 22 and 23, as 20
      // + 9 - 8 = 21. Other columns keep the default background.
      int at = column == 2 ? style_at : column >= 9 && column <= 11 ? style_at + column - 8 : -1;
      if (at < 0) return QColor();
      const int style = model->row(row).value(at).toInt();
      return style == 2 ? QColor(0xFF, 0xFF, 0xB9) : style == 1 ? QColor(Qt::white) : QColor();
    };
  }

  AdminBuildParams params() const {
    AdminBuildParams b;
    b.FAK1 = fak1_;
    b.FAK2 = fak2_;
    b.UNV1 = unv1_;
    b.UNV2 = unv2_;
    b.month = ter_ay_->value();
    return b;
  }
  // The year is not among the build parameters; it leaves the screen only here, paired with the
  // month.
  std::pair<int, int> month_year() const { return {ter_ay_->value(), ter_yil_->value()}; }

 private:
  int unv1_ = 0, unv2_ = 0, fak1_ = 0, fak2_ = 0;
  QSpinBox *ter_ay_ = nullptr, *ter_yil_ = nullptr;
};

PromotionListDecl xidater_declaration() {
  PromotionListDecl d;
  d.list.title = xidater_title;
  d.list.list_name = QStringLiteral("KMLST");
  d.list.columns = xidater_columns();
  d.list.find_text = QStringLiteral("YENİ LİSTE");
  d.list.sheet_file = QStringLiteral("xidater");
  d.list.size = QSize(1300, 640);
  d.list.photo = false;
  d.saved = SavedList::administrative;
  d.editor_title = QStringLiteral("İDARİ TERFİ");
  d.editor_degree_digits = 3;
  d.to_list = month_list_row;
  d.from_list = month_row_of;
  d.loaded = restyled;
  // The casts to Xidater in the callbacks hold because xidater() pairs this declaration with that
  // class; another screen type must not be given it.
  d.build = [](PromotionListScreen& s, const auto& added, int* code, QString* error) {
    return build_admin_month_list(s.context().db, s.context().state.code_lists.get(),
                                  static_cast<Xidater&>(s).params(), added, code, error);
  };
  d.month_year = [](PromotionListScreen& s) { return static_cast<Xidater&>(s).month_year(); };
  d.sheet = [](PromotionListScreen& s) { return xidater_sheet(s.rows(), QDate::currentDate()); };
  return d;
}

}  // namespace

sheet::Workbook xidater_sheet(const std::vector<PromotionRow>& rows, const QDate& today) {
  return step_list_sheet(rows, today, QStringLiteral("İDARİ PERSONEL KADEME TERFİ LİSTESİ"), StepSheet::month);
}

void xidater(frame::ScreenContext& context) {
  // The screen takes the declaration by reference, so it is created first and destroyed last.
  PromotionListDecl decl = xidater_declaration();
  Xidater screen(decl, context);
  screen.exec();
}

}  // namespace promotions
