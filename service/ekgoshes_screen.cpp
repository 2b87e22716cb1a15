/*
 * Shows the indicator check as a filtered staff list with buttons to related screens and an export
 * sheet. The shared declaration describes columns and callbacks, and each callback receives the
 * screen it works for. A search reads the filter fields, runs the check, keeps the entries on the
 * screen and turns them into list rows. The colouring, the buttons and the sheet then work from
 * those rows and entries, so the order of row values ties the parts together.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <map>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "frame/user_admin.h"
#include "person/person_list_frame.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/controls.h"
#include "platform/ui/photo.h"
#include "reference/pay_screens.h"
#include "service/ekgoshes.h"

namespace service {

namespace {

using frame::clipped;

// Values of a list row: the shown columns, then the style of the derived indicator.
constexpr int style_at = 18;

// The first seventeen values match the declared columns by position. The last two columns have no
// value, index 17 is a filler, and STY1 lands at style_at, beyond the columns, where only the
// colouring reads it.
QVariantList values_of(const IndicatorEntry& e) {
  return {e.SIC_NUM, e.KAD_UNV, e.UNV_ADI, e.ODE_DER, e.AD_SOY, e.KHA_GOS, e.DURUM, e.KHA_GOS2,
          e.BIT_TAR, e.EGI_KOD, e.MANA,    e.EKGS,    e.OKU_ADI, e.FAK_ADI, e.BOL_ADI, QVariant(), QVariant(),
          QVariant(), e.STY1};
}

class EkgoshesScreen;

// Declared ahead because the constructor needs the declaration, while the declaration's callbacks
// need the complete class and so are defined after it.
const person::PersonListDecl& ekgoshes_decl();

// Builds the filter area and reads it back in filter(). The fields hold the codes that count; the
// drop lists beside them are just a way to fill them.
class EkgoshesScreen : public person::PersonListScreen {
 public:
  explicit EkgoshesScreen(frame::ScreenContext& c) : PersonListScreen(ekgoshes_decl(), c, c.parent) {
    auto* grid = new QGridLayout;
    const frame::CodeLists* lists = c.state.code_lists.get();
    // A code field with its drop list: picking an entry puts its code into the field.
    auto pick = [&](int row, int column, const QString& label, const QString& name, int digits,
                    const frame::CodeList* list, const QString& code_field, const QString& text_field, int chars) {
      grid->addWidget(new QLabel(label, this), row, column);
      QLineEdit* code = ui::digits_entry(this, name, digits);
      auto* combo = new QComboBox(this);
      combo->setObjectName(name + QStringLiteral("_ADI"));
      // The empty first entry carries code 0 and clears the field when picked.
      combo->addItem(QString(), 0);
      if (list)
        for (int i = 0; i < list->size(); ++i)
          if (const int k = int(list->number(i, code_field)); k != 0)
            combo->addItem(clipped(list->text(i, text_field)).left(chars) + QStringLiteral("  (%1)").arg(k), k);
      // activated is emitted for a choice by the user, not for a change made in code. Typing a
      // code does not move the drop list.
      connect(combo, &QComboBox::activated, code, [combo, code](int i) {
        const int k = combo->itemData(i).toInt();
        code->setText(k == 0 ? QString() : QString::number(k));
      });
      grid->addWidget(code, row, column + 1);
      grid->addWidget(combo, row, column + 2);
      // Gives back both widgets; most callers keep just the field, but the status also needs its
      // list to preselect an entry.
      return std::pair{code, combo};
    };
    auto staff = pick(0, 0, QStringLiteral("Sicil No"), QStringLiteral("SIC_NUM"), 7, lists ? &lists->ADSOYQUE : nullptr,
                      QStringLiteral("SIC_NUM"), QStringLiteral("ADSOY"), 45);
    sic_ = staff.first;
    title_from_ = pick(1, 0, QStringLiteral("Kadro Unvanı"), QStringLiteral("UNV1"), 5, lists ? &lists->UNVQ : nullptr,
                       QStringLiteral("KOD"), QStringLiteral("AD"), 30).first;
    title_to_ = pick(1, 3, QStringLiteral("-"), QStringLiteral("UNV2"), 5, lists ? &lists->UNVQ : nullptr,
                     QStringLiteral("KOD"), QStringLiteral("AD"), 30).first;
    unit_from_ = pick(2, 0, QStringLiteral("Kadro Birimi"), QStringLiteral("ANA1"), 3, lists ? &lists->ANAQ : nullptr,
                      QStringLiteral("ANA_H"), QStringLiteral("MANA"), 40).first;
    unit_to_ = pick(2, 3, QStringLiteral("-"), QStringLiteral("ANA2"), 3, lists ? &lists->ANAQ : nullptr,
                    QStringLiteral("ANA_H"), QStringLiteral("MANA"), 40).first;
    auto status = pick(3, 0, QStringLiteral("Çalışma Durumu"), QStringLiteral("CAL_KOD"), 2, lists ? &lists->qq(1) : nullptr,
                       QStringLiteral("KOD"), QStringLiteral("MANA"), 30);
    status_ = status.first;
    recorded_ = new QCheckBox(QStringLiteral(" KHA ek göstergesi sıfırdan farklı olanı göster"), this);
    recorded_->setObjectName(QStringLiteral("KHA"));
    recorded_->setChecked(true);
    grid->addWidget(recorded_, 4, 0, 1, 6);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(5, 1);
    filter_area()->addLayout(grid);

    // The opening values: the first and last titles and faculties of the lists, status 1.
    auto first_last = [](const frame::CodeList* list, const QString& field, QLineEdit* from, QLineEdit* to) {
      // Without the code lists both fields stay empty, which filter() reads as 0.
      if (!list) return;
      int lo = 0, hi = 0;
      for (int i = 0; i < list->size(); ++i)
        if (const int k = int(list->number(i, field)); k != 0) {
          // Takes the first and last non-zero code in list order, not the smallest and largest: 0,
          // 101, 105, 103 gives 101 to 103. A list with no such code gives 0 to 0.
          if (lo == 0) lo = k;
          hi = k;
        }
      from->setText(QString::number(lo));
      to->setText(QString::number(hi));
    };
    first_last(lists ? &lists->UNVQ : nullptr, QStringLiteral("KOD"), title_from_, title_to_);
    // The opening unit range comes from the faculty list, though the drop lists beside these
    // fields offer the main units of ANAQ.
    first_last(lists ? &lists->FAKQ : nullptr, QStringLiteral("KOD"), unit_from_, unit_to_);
    status_->setText(QStringLiteral("1"));
    // The list is set apart from the field because selecting an entry in code does not trigger the
    // handler that fills it. If status 1 is not listed, the empty entry stays selected.
    const int memur = status.second->findData(1);
    if (memur >= 0) status.second->setCurrentIndex(memur);

    // Return in the person field shows the photo first and then searches with all the current
    // filters.
    connect(sic_, &QLineEdit::returnPressed, this, [this] {
      photo()->show_person(sic_->text().toLongLong());
      search();
    });
    // Colours the derived indicator alone, column 7, by the class stored at style_at: green for 1,
    // blue for 2, red for 3, and no colour otherwise.
    list()->list()->background = [this](int row, int column) -> QColor {
      // The row is checked against the current list size before its values are read.
      if (column != 7 || row < 0 || row >= list()->list()->size()) return {};
      switch (list()->list()->row(row).value(style_at).toInt()) {
        case 1: return QColor(196, 255, 196);
        case 2: return QColor(225, 225, 255);
        case 3: return QColor(255, 219, 219);
        default: return {};
      }
    };
    // The button is always added, but stays disabled when no screen of that name is registered;
    // the education button follows the same rule.
    add_button(QStringLiteral("BKADRO"), QStringLiteral(" Kadro"), [this] { open_for_selected(QStringLiteral("qpr")); })
        ->setEnabled(frame::screen_exists(QStringLiteral("qpr")));
    add_button(QStringLiteral("BEGITIM"), QStringLiteral("Eğitim"), [this] { open_for_selected(QStringLiteral("egitek")); })
        ->setEnabled(frame::screen_exists(QStringLiteral("egitek")));
    add_button(QStringLiteral("BEKGOS"), QStringLiteral(" Ek gösterge"), [this] {
      const person::PersonListRow* r = selected();
      if (!r) return;
      // Value 3 is the payment-basis degree and value 1 the cadre title, so the table opens for
      // the selected person's own pair. Moving values in values_of would change what is passed
      // here.
      reference::pekgos(context().db, context().state, r->values.value(3).toDouble(), r->values.value(1).toDouble(), 0, this);
    });
  }

  // An empty or non-numeric field reads as 0. For the person that means no person filter, but for
  // an upper bound it means 0, which leaves out all positive codes.
  IndicatorFilter filter() const {
    IndicatorFilter f;
    f.sic_num = sic_->text().toLongLong();
    f.title_from = title_from_->text().toInt();
    f.title_to = title_to_->text().toInt();
    f.unit_from = unit_from_->text().toInt();
    f.unit_to = unit_to_->text().toInt();
    f.status = status_->text().toInt();
    f.recorded_only = recorded_->isChecked();
    return f;
  }
  // Results of the last search, public because the declaration's callbacks read and replace them.
  std::vector<IndicatorEntry> entries;

 private:
  QLineEdit *sic_ = nullptr, *title_from_ = nullptr, *title_to_ = nullptr, *unit_from_ = nullptr, *unit_to_ = nullptr,
            *status_ = nullptr;
  QCheckBox* recorded_ = nullptr;
};

// Built once and shared by every screen of this kind, so the callbacks capture nothing and take
// the screen as an argument.
const person::PersonListDecl& ekgoshes_decl() {
  static const person::PersonListDecl decl = [] {
    person::PersonListDecl d;
    d.title = QStringLiteral("    EK GÖSTERGE HESABI ( ekgoshes )");
    d.list_name = QStringLiteral("LST");
    d.find_text = QString();
    d.count_caption = [](const std::vector<person::PersonListRow>& rows) { return QString::number(rows.size()); };
    d.progress_wrap = 60;
    auto col = [](const char* header, int width, Qt::Alignment align = Qt::AlignLeft, const char* picture = "",
                  bool sortable = true) {
      ui::ListColumn c = ui::column(QString::fromUtf8(header), width, align, QString::fromLatin1(picture));
      c.sortable = sortable;
      return person::PersonListColumn{c};
    };
    // The order must match values_of, since cells are filled by position.
    d.columns = {col("SİCİL", 7, Qt::AlignRight, "n7b"), col("", 4, Qt::AlignRight, "n4b"), col("UNVAN", 18),
                 col("DER", 3, Qt::AlignRight, "n2b"),  col("ADI - SOYADI", 22),
                 col("KHA_GOS", 7, Qt::AlignRight, "n6b"), col("", 2, Qt::AlignLeft, "", false),
                 col("KHA_GOS2", 7, Qt::AlignRight, "n6b"), col("MEZ_TAR", 10, Qt::AlignLeft, "d06"),
                 col("KOD", 3, Qt::AlignRight, "n3b"), col("DÜZEY", 14), col("EKGS", 4, Qt::AlignRight, "n2b"),
                 col("OKUL ADI", 22), col("FAKÜLTE ADI", 18), col("BÖLÜM ADI", 18),
                 col("DKKT", 4, Qt::AlignRight, "", false), col("FLG", 4, Qt::AlignRight, "", false)};
    // Column 6 holds the X that marks a difference.
    d.columns[6].colour = Qt::red;
    d.legend = {QStringLiteral("Ödemeye esas derece alınmıştır...")};
    // The cast holds because only EkgoshesScreen is built with this declaration. A failed check
    // returns no entries, so the previous results are replaced by an empty list and the code tells
    // why.
    d.search = [](person::PersonListScreen& screen, int* code) {
      auto& s = static_cast<EkgoshesScreen&>(screen);
      const frame::ScreenContext& c = screen.context();
      s.entries = check_additional_indicators(c.db, c.state.code_lists.get(), s.filter(), QDate::currentDate(), code);
      std::vector<person::PersonListRow> rows;
      rows.reserve(s.entries.size());
      // The person number leads each row, and the sheet uses it to find the entry again.
      for (const auto& e : s.entries) rows.push_back({e.SIC_NUM, values_of(e), 0, 0});
      return rows;
    };
    d.activated = [](person::PersonListScreen& s, int) { s.photo()->show_person(s.selected_sic_num()); };
    d.sheet = [](person::PersonListScreen& screen) {
      // The entries in the order the list shows them.
      auto& s = static_cast<EkgoshesScreen&>(screen);
      // The rows can be in another order than the entries, so these are found by person number.
      // The pointers refer into s.entries, which does not change while the sheet is built.
      std::map<qint64, const IndicatorEntry*> by_number;
      for (const auto& e : s.entries) by_number[e.SIC_NUM] = &e;
      // Copies of the entries in shown order; a row without a matching entry is left out.
      std::vector<IndicatorEntry> shown;
      for (const auto& r : screen.shown_rows())
        if (auto it = by_number.find(r.sic_num); it != by_number.end()) shown.push_back(*it->second);
      return education_list_sheet(shown);
    };
    d.sheet_file = QStringLiteral("ekgoshes");
    return d;
  }();
  return decl;
}

}  // namespace

// The screen lives on the stack for the length of exec, and its entries go with it.
void ekgoshes(frame::ScreenContext& context) {
  EkgoshesScreen screen(context);
  screen.exec();
}

}  // namespace service
