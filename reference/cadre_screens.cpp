/*
 * Registers the cadre screens with the frame by name and supplies the controls they share. Unit
 * and title choices are read from the database into vectors, the drop lists store only positions
 * in those vectors, and chosen_entry turns a selection back into such a position, so a caller must
 * keep the vector unchanged while its list is in use. HolderList follows the same idea:
 * set_holders keeps the persons and builds the visible rows in the same order, and selected()
 * leads from the current row back to the person. The photo and the person view both depend on that
 * lookup.
 */
#include "reference/cadre_screens.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>
#include <map>
#include <tuple>

#include "platform/text/text_utils.h"
#include "platform/ui/photo.h"
#include "reference/cadre_checks.h"
#include "reference/fser.h"
#include "reference/kadro.h"
#include "reference/katelist.h"
#include "reference/pdef.h"

namespace reference {

void register_cadre_screens() {
  using frame::ScreenContext;
  frame::register_screen(QStringLiteral("kadro"), [](ScreenContext& c, qint64) { kadro(c); });
  frame::register_screen(QStringLiteral("katelist"), [](ScreenContext& c, qint64) { katelist(c, 0, 0, 0); });
  frame::register_screen(QStringLiteral("kadroakt"), [](ScreenContext& c, qint64) { kadroakt(c); });
  frame::register_screen(QStringLiteral("pdef"), [](ScreenContext& c, qint64) { pdef(c, {}); });
  frame::register_screen(QStringLiteral("serkont"), [](ScreenContext& c, qint64) { serkont(c); });
  frame::register_screen(QStringLiteral("kadhata"), [](ScreenContext& c, qint64) { kadhata(c); });
  frame::register_screen(QStringLiteral("fser"), [](ScreenContext& c, qint64) { fser(c); });
}

void open_person_view(frame::ScreenContext& c, qint64 sic_num) {
  if (sic_num != 0) frame::open_screen(QStringLiteral("kimgos"), c, sic_num);
}

// ---------------------------------------------------------------- drop lists

std::vector<UnitChoice> cadre_unit_choices(db::Database& db, const frame::LoginState&) {
  // Every unit in one read; the level names come from the same rows.
  auto rows = db.rows<schema::Fhiz>(QStringLiteral("ORDER BY ANA_HX, ALT_H, ABD_H, ANA_H"));
  // Keyed by main, sub and department number, with 0 for a level that is not used. Rows with AKT 0
  // are entered too, so an active unit under an inactive one still finds its parent's name.
  std::map<std::tuple<qint64, qint64, qint64>, QString> names;
  for (const auto& r : rows) names[{r.ANA_H, r.ALT_H, r.ABD_H}] = text::clip_blanks(r.HIZ_ADI);
  auto name = [&](qint64 a, qint64 b, qint64 c) {
    auto it = names.find({a, b, c});
    return it == names.end() ? QString() : it->second;
  };
  std::vector<UnitChoice> out;
  for (const auto& r : rows) {
    // Inactive units are left out only here, after the names have been gathered.
    if (r.AKT == 0) continue;
    UnitChoice u;
    u.ana = r.ANA_H;
    u.alt = r.ALT_H;
    u.abd = r.ABD_H;
    u.main = name(r.ANA_H, 0, 0);
    u.sub = r.ALT_H == 0 ? QString() : name(r.ANA_H, r.ALT_H, 0);
    u.department = r.ABD_H == 0 ? QString() : text::clip_blanks(r.HIZ_ADI);
    // The department is tested first, so it decides the depth even when ALT_H is 0. Unit (3,2,5)
    // gets depth 2 and six leading blanks, (3,2,0) gets three, (3,0,0) none.
    const int depth = r.ABD_H != 0 ? 2 : (r.ALT_H != 0 ? 1 : 0);
    u.text = QString(depth * 3, QLatin1Char(' ')) + text::clip_blanks(r.HIZ_ADI);
    out.push_back(std::move(u));
  }
  return out;
}

std::vector<TitleChoice> cadre_title_choices(db::Database& db, const frame::LoginState&, bool every_title) {
  std::vector<TitleChoice> out;
  for (const auto& t : db.rows<schema::Funv>(every_title ? QStringLiteral("ORDER BY UNV_KOD")
                                                         : QStringLiteral("WHERE XYZ_KOD <> 0 ORDER BY XYZ_KOD, UNV_KOD")))
    out.push_back({t.UNV_KOD, text::clip_blanks(t.UNV_ADI), text::clip_blanks(t.UNV_ADI2), text::clip_blanks(t.SIN_ADI)});
  return out;
}

QComboBox* unit_drop_list(QWidget* parent, const QString& use_label, const std::vector<UnitChoice>& choices,
                      bool blank_first) {
  auto* c = new QComboBox(parent);
  c->setObjectName(use_label);
  // The blank entry shifts the list by one: choices[0] then stands at combo index 1 but still
  // carries 0 as data. Read the data, not the index.
  if (blank_first) c->addItem(QString(), -1);
  for (size_t i = 0; i < choices.size(); ++i) c->addItem(choices[i].text, int(i));
  c->setMaxVisibleItems(25);
  return c;
}

QComboBox* title_drop_list(QWidget* parent, const QString& use_label, const std::vector<TitleChoice>& choices,
                       bool blank_first) {
  auto* c = new QComboBox(parent);
  c->setObjectName(use_label);
  if (blank_first) c->addItem(QString(), -1);
  for (size_t i = 0; i < choices.size(); ++i)
    c->addItem(QString::number(choices[i].code) + QStringLiteral("  ") + choices[i].name, int(i));
  c->setMaxVisibleItems(25);
  return c;
}

int chosen_entry(const QComboBox* combo) {
  // With no current entry currentData() is an invalid QVariant whose toInt() is 0, which would
  // pass for the first choice; hence the test on the index.
  if (!combo || combo->currentIndex() < 0) return -1;
  return combo->currentData().toInt();
}

// ---------------------------------------------------------------- holders list

HolderList::HolderList(frame::ScreenContext& c, Shape shape, const QString& use_label, ui::PhotoControl* photo, QWidget* parent)
    : QWidget(parent), ctx_(c), list_(new ui::ListBox(this)), photo_(photo) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  list_->setObjectName(use_label);
  layout->addWidget(list_);
  const Qt::Alignment right = Qt::AlignRight;
  // The column order of each shape must match the value order in set_holders, which fills the
  // cells by position.
  switch (shape) {
    case Shape::names:
      list_->list()->set_columns({{QStringLiteral("SICIL"), 7, right},
                                  {QStringLiteral("UNVAN"), 20},
                                  {QStringLiteral("AD_SOYAD"), 24},
                                  {QStringLiteral("DER"), 3, right}});
      break;
    case Shape::identity:
      list_->list()->set_columns({{QStringLiteral("SICIL"), 7, right},
                                  {QStringLiteral("TC NUM"), 11},
                                  {QStringLiteral("UNVAN"), 20},
                                  {QStringLiteral("AD"), 14},
                                  {QStringLiteral("SOYAD"), 14},
                                  {QStringLiteral("DER"), 3, right}});
      break;
    case Shape::units:
      list_->list()->set_columns({{QStringLiteral("SICIL"), 7, right},
                                  {QStringLiteral("UNVAN"), 20},
                                  {QStringLiteral("DER"), 3, right},
                                  {QStringLiteral("AD_SOYAD"), 24},
                                  {QStringLiteral("BİRİMİ"), 24}});
      break;
  }
  // Kept as a property because the class has no member for the shape; set_holders reads it back to
  // choose the cells.
  list_->setProperty("holder_shape", int(shape));
  connect(list_, &ui::ListBox::current_row_changed, this, [this](int) {
    if (!photo_) return;
    const CadreHolder* h = selected();
    photo_->show_person(h ? h->SIC_NUM : 0);
  });
  connect(list_, &ui::ListBox::row_activated, this, [this](int) { view_selected(); });
  // on_menu is tested at the moment of the click, so it can be set or replaced after construction.
  connect(list_, &ui::ListBox::row_menu, this, [this](int, const QPoint& at) {
    if (on_menu) on_menu(at);
  });
}

// Replaces the whole list. Rows are added in the order of holders_, one for each person, because
// selected() uses a row's id as an index into that vector.
void HolderList::set_holders(std::vector<CadreHolder> holders) {
  holders_ = std::move(holders);
  const auto shape = Shape(list_->property("holder_shape").toInt());
  std::vector<QVariantList> rows;
  rows.reserve(holders_.size());
  for (const auto& h : holders_) {
    switch (shape) {
      case Shape::names: rows.push_back({h.SIC_NUM, h.UNV_ADI, h.AD_SOY, h.KAD_DER}); break;
      case Shape::identity: rows.push_back({h.SIC_NUM, h.TC_NUM, h.UNV_ADI, h.PER_ADI, h.SOY_ADI, h.KAD_DER}); break;
      case Shape::units: rows.push_back({h.SIC_NUM, h.UNV_ADI, h.KAD_DER, h.AD_SOY, h.HIZ_ADI}); break;
    }
  }
  list_->list()->set_rows(std::move(rows));
  // Person 0 is also what the row handler passes when nobody is selected, so a refill does not
  // leave the previous list's photo requested.
  if (photo_) photo_->show_person(0);
}

// Goes through the row's id, not its place on screen, and checks the range before indexing. The
// pointer refers into holders_ and is invalid after the next set_holders.
const CadreHolder* HolderList::selected() const {
  int row = list_->current_row();
  if (row < 0) return nullptr;
  int id = list_->list()->row_id(row);
  return id >= 0 && id < int(holders_.size()) ? &holders_[size_t(id)] : nullptr;
}

void HolderList::view_selected() {
  if (const CadreHolder* h = selected()) open_person_view(ctx_, h->SIC_NUM);
}

}  // namespace reference
