/*
 * Runs the modal screen of the administrative staff promotion list. The entry function makes a
 * declaration, constructs the screen from it and runs it; the shared list screen then works
 * through the declaration's callbacks to read the dates, build the rows, find the saved copy and
 * make the sheet. The constructor lays out the title, unit, date and option fields, and params()
 * turns what they hold at that moment into the input of the build. The callbacks cast the screen
 * to Idater, so the declaration fits no other screen class.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "frame/lookups.h"
#include "promotions/admin_list.h"
#include "promotions/admin_screens.h"
#include "platform/ui/controls.h"
#include "promotions/list_fields.h"
#include "promotions/promotion_list_frame.h"
#include "promotions/step_sheet.h"

namespace promotions {

namespace {

const QString idater_title = QStringLiteral("                    İDARİ PERSONEL TERFİ LİSTESİ ( 38 - idater )");


// The constructor's order matters: drops come before the code entries linked to them, and the
// entries before the preset choices that fill them.
class Idater : public PromotionListScreen {
 public:
  Idater(PromotionListDecl& decl, frame::ScreenContext& context) : PromotionListScreen(decl, context) {
    // Without login lists the drops stay empty and the unit codes are not preset further down.
    const frame::CodeLists* lists = context.state.code_lists.get();
    const frame::CodeList* unvq = lists ? &lists->UNVQ : nullptr;
    const frame::CodeList* fakq = lists ? &lists->FAKQ : nullptr;
    auto* grid = new QGridLayout;
    auto* unv_adi1 = code_drop(this, "UNV_ADI1", unvq, QStringLiteral("AD"), QStringLiteral("KOD"));
    auto* unv_adi2 = code_drop(this, "UNV_ADI2", unvq, QStringLiteral("AD"), QStringLiteral("KOD"));
    auto* fak_adi1 = code_drop(this, "FAK_ADI1", fakq, QStringLiteral("AD"), QStringLiteral("KOD"));
    auto* fak_adi2 = code_drop(this, "FAK_ADI2", fakq, QStringLiteral("AD"), QStringLiteral("KOD"));
    // params() reads these entries and not the drops, so a code typed by hand counts even when no
    // drop entry carries it.
    unv1_ = code_entry(this, "UNV1", unv_adi1, 4);
    unv2_ = code_entry(this, "UNV2", unv_adi2, 4);
    fak1_ = code_entry(this, "FAK1", fak_adi1, 3);
    fak2_ = code_entry(this, "FAK2", fak_adi2, 3);
    grid->addWidget(new QLabel(QStringLiteral("Ünvan ...."), this), 0, 0);
    grid->addWidget(unv_adi1, 0, 1);
    grid->addWidget(unv1_, 0, 2);
    grid->addWidget(unv_adi2, 0, 3);
    grid->addWidget(unv2_, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Birim ......."), this), 1, 0);
    grid->addWidget(fak_adi1, 1, 1);
    grid->addWidget(fak1_, 1, 2);
    grid->addWidget(fak_adi2, 1, 3);
    grid->addWidget(fak2_, 1, 4);
    // Titles from the eleventh row of the list (its first is blank) to its last; with
    // fewer rows the lower one is the last too.
    const int titles = unv_adi1->count();
    // An empty drop gives row -1 in both calls, which choose() ignores, so the code entries stay
    // blank.
    choose(unv_adi1, std::min(10, titles - 1));
    choose(unv_adi2, titles - 1);
    if (lists) {
      // A main unit code that the drop does not carry is still written into the entry, so the
      // build gets the right range although the drop shows another unit.
      for (auto [drop, entry, code] : {std::tuple{fak_adi1, fak1_, lists->main_unit_code_first},
                                       std::tuple{fak_adi2, fak2_, lists->main_unit_code_last}})
        if (!choose_code(drop, code)) entry->setText(QString::number(code));
    }

    const Period p = default_period(QDate::currentDate());
    tr1_ = ui::date_entry(this, QStringLiteral("TR1"), p.start);
    tr2_ = ui::date_entry(this, QStringLiteral("TR2"), p.end);
    auto* left = new QPushButton(this);
    left->setObjectName(QStringLiteral("BSOL"));
    left->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    auto* right = new QPushButton(this);
    right->setObjectName(QStringLiteral("BSAG"));
    right->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    connect(left, &QPushButton::clicked, this, [this] { move_period(-1); });
    connect(right, &QPushButton::clicked, this, [this] { move_period(1); });
    grid->addWidget(new QLabel(QStringLiteral("Tarih ...."), this), 2, 0);
    grid->addWidget(tr1_, 2, 1);
    grid->addWidget(left, 2, 2);
    grid->addWidget(tr2_, 2, 3);
    grid->addWidget(right, 2, 4);
    filter_area()->addLayout(grid);

    auto* options = new QGridLayout;
    trf_ = new QCheckBox(admin_trf_caption(), this);
    trf_->setObjectName(QStringLiteral("TRF"));
    trf_->setChecked(true);
    options->addWidget(trf_, 0, 0);
    for (size_t i = 0; i < options_.size(); ++i) {
      auto* c = new QCheckBox(admin_option_captions()[i], this);
      c->setObjectName(admin_option_names()[i]);
      c->setChecked(true);
      options_[i] = c;
      // TRF holds the first cell, so the options start at the second and run down in columns of
      // seven: i = 5 goes to row 6 of column 0, i = 6 to row 0 of column 1.
      const int at = int(i) + 1;
      options->addWidget(c, at % 7, at / 7);
    }
    filter_area()->addLayout(options);
    if (QWidget* bar = progress()) bar->setObjectName(QStringLiteral("PB"));
  }

  bool dates_read() { return ui::DateField::read_all({tr1_, tr2_}); }
  // A blank code entry counts as 0 here, since toInt() of an empty text is 0.
  AdminBuildParams params() const {
    AdminBuildParams b;
    b.period = {tr1_->date(), tr2_->date()};
    b.FAK1 = fak1_->text().toInt();
    b.FAK2 = fak2_->text().toInt();
    b.UNV1 = unv1_->text().toInt();
    b.UNV2 = unv2_->text().toInt();
    AdminOptions& o = b.options;
    o.TRF = trf_->isChecked();
    // Check boxes and flags pair up by position: slots 0 to 4 are these five, 5 to 10 the KDR
    // array and 11 GASEKO. A change in the order of the option names or captions needs the same
    // change here.
    bool* flags[] = {&o.SOKE, &o.DK14, &o.ODET, &o.KAZT, &o.MEMT};
    for (size_t i = 0; i < 5; ++i) *flags[i] = options_[i]->isChecked();
    for (size_t i = 0; i < 6; ++i) o.KDR[i] = options_[5 + i]->isChecked();
    o.GASEKO = options_[11]->isChecked();
    return b;
  }

 private:
  void move_period(int months) {
    const Period moved = period_moved({tr1_->date(), tr2_->date()}, months);
    tr1_->set_date(moved.start);
    tr2_->set_date(moved.end);
  }

  // The screen is the Qt parent of these widgets and deletes them; the pointers only give access.
  QLineEdit *unv1_, *unv2_, *fak1_, *fak2_;
  ui::DateField *tr1_ = nullptr, *tr2_ = nullptr;
  QCheckBox* trf_ = nullptr;
  std::array<QCheckBox*, 12> options_{};
};

PromotionListDecl idater_declaration() {
  PromotionListDecl d;
  d.list.title = idater_title;
  d.list.list_name = QStringLiteral("LST");
  d.list.columns = step_list_columns(QStringLiteral("ANA_H"));
  d.list.find_text = QStringLiteral("YENİ LİSTE");
  d.list.sheet_file = QStringLiteral("idater");
  d.list.size = QSize(1200, 680);
  // The saved columns do not include ANA_H, so rows loaded back show that column blank until the
  // list is built again.
  d.saved = SavedList::administrative;
  d.editor_title = QStringLiteral("İDARİ TERFİ");
  d.editor_degree_digits = 3;
  d.person_popup = true;
  // The cast holds because idater() gives this declaration to an Idater.
  d.list.may_search = [](person::PersonListScreen& s) { return static_cast<Idater&>(s).dates_read(); };
  d.build = [](PromotionListScreen& s, const auto& added, int* code, QString* error) {
    return build_admin_promotion_list(s.context().db, s.context().state.code_lists.get(),
                                      static_cast<Idater&>(s).params(), added, code, error);
  };
  // One working copy, under the key of month 0 and year 0.
  d.month_year = [](PromotionListScreen&) { return std::pair{0, 0}; };
  d.sheet = [](PromotionListScreen& s) { return idater_sheet(s.rows(), QDate::currentDate()); };
  return d;
}

}  // namespace

// Both dates move or neither does, and a step that would take either one over the year's end is
// refused: 15 March to 14 April moved by 1 gives 15 April to 14 May, but 15 November to 14
// December stays. The month tests look one month ahead, so they suit steps of 1 and -1. addMonths
// shortens a day the new month lacks, so 31 January goes to the end of February and comes back as
// 28 or 29 January.
Period period_moved(const Period& p, int months) {
  const bool can = months > 0 ? p.start.month() < 12 && p.end.month() < 12 : p.start.month() > 1 && p.end.month() > 1;
  if (!can) return p;
  return {p.start.addMonths(months), p.end.addMonths(months)};
}

sheet::Workbook idater_sheet(const std::vector<PromotionRow>& rows, const QDate& today) {
  return step_list_sheet(rows, today, QStringLiteral("İDARİ PERSONEL KADEME TERFİ LİSTESİ"), StepSheet::administrative);
}

void idater(frame::ScreenContext& context) {
  // The screen's callbacks keep a reference to the declaration, so it must live until exec()
  // returns.
  PromotionListDecl decl = idater_declaration();
  Idater screen(decl, context);
  screen.exec();
}

}  // namespace promotions
