#include "promotions/akdter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include "frame/code_lists.h"
#include "promotions/admin_screens.h"
#include "promotions/list_fields.h"
#include "promotions/promotion_list_frame.h"
#include "promotions/step_sheet.h"
#include "promotions/screens.h"

namespace promotions {

namespace {

const QString akdter_title =
    QStringLiteral("                    AKADEMİK PERSONEL TERFİ LİSTESİ ( 40 - akdter )");

std::vector<person::PersonListColumn> akdter_columns() {
  using ui::column;
  return {{column(QString(), 2)},
          {column("SICIL", 7)},
          {column("AD - SOYAD", 26)},
          {column("ÜNVAN", 22)},
          {column("BİRİMİ", 26)},
          {column("DER", 4, Qt::AlignRight)},
          {column("ODE", 5, Qt::AlignRight)},
          {column("KAZ", 5, Qt::AlignRight)},
          {column("EME", 5, Qt::AlignRight)},
          {column("ODE", 5, Qt::AlignRight)},
          {column("KAZ", 5, Qt::AlignRight)},
          {column("EME", 5, Qt::AlignRight)},
          {column("TARİH", 11, Qt::AlignRight, QStringLiteral("d06"))},
          {column(QString(), 3)}};
}

class Akdter : public PromotionListScreen {
 public:
  Akdter(PromotionListDecl& decl, frame::ScreenContext& context) : PromotionListScreen(decl, context) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* grid = new QGridLayout;
    unv_adi1_ = code_drop(this, "UNV_ADI1", lists ? &lists->UNVQ : nullptr, QStringLiteral("AD"), QStringLiteral("KOD"));
    unv_adi2_ = code_drop(this, "UNV_ADI2", lists ? &lists->UNVQ : nullptr, QStringLiteral("AD"), QStringLiteral("KOD"));
    fak_adi1_ = code_drop(this, "FAK_ADI1", lists ? &lists->FAKQ : nullptr, QStringLiteral("AD"), QStringLiteral("KOD"));
    fak_adi2_ = code_drop(this, "FAK_ADI2", lists ? &lists->FAKQ : nullptr, QStringLiteral("AD"), QStringLiteral("KOD"));
    unv1_ = code_entry(this, "UNV1", unv_adi1_, 3);
    unv2_ = code_entry(this, "UNV2", unv_adi2_, 3);
    fak1_ = code_entry(this, "FAK1", fak_adi1_, 3);
    fak2_ = code_entry(this, "FAK2", fak_adi2_, 3);
    grid->addWidget(new QLabel(QStringLiteral("Ünvan ...."), this), 0, 0);
    grid->addWidget(unv_adi1_, 0, 1);
    grid->addWidget(unv1_, 0, 2);
    grid->addWidget(unv_adi2_, 0, 3);
    grid->addWidget(unv2_, 0, 4);
    grid->addWidget(new QLabel(QStringLiteral("Birim ......."), this), 1, 0);
    grid->addWidget(fak_adi1_, 1, 1);
    grid->addWidget(fak1_, 1, 2);
    grid->addWidget(fak_adi2_, 1, 3);
    grid->addWidget(fak2_, 1, 4);
    // The title range from the list's first title to its ninth, the units from first to last.
    choose(unv_adi1_, 1);
    choose(unv_adi2_, 9);
    choose(fak_adi1_, 1);
    choose(fak_adi2_, fak_adi2_->count() - 1);

    const Period p = default_period(QDate::currentDate());
    tr1_ = date_field(this, "TR1", p.start);
    tr2_ = date_field(this, "TR2", p.end);
    grid->addWidget(new QLabel(QStringLiteral("Tarih ...."), this), 2, 0);
    grid->addWidget(tr1_, 2, 1);
    grid->addWidget(tr2_, 2, 3);
    ter_ay_ = spin_field(this, "TER_AY", 1, 12, QDate::currentDate().month());
    ter_yil_ = spin_field(this, "TER_YIL", 1900, 2999, QDate::currentDate().year());
    grid->addWidget(new QLabel(QStringLiteral("AY .."), this), 3, 0);
    grid->addWidget(ter_ay_, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("YIL ......"), this), 3, 2);
    grid->addWidget(ter_yil_, 3, 3);
    filter_area()->addLayout(grid);

    auto* switches = new QGridLayout;
    for (size_t i = 0; i < switch_names().size(); ++i) {
      auto* c = new QCheckBox(switch_captions()[i], this);
      c->setObjectName(switch_names()[i]);
      c->setChecked(true);
      switches_[i] = c;
      switches->addWidget(c, int(i < 7 ? i : i - 7), i < 7 ? 0 : 1);
    }
    filter_area()->addLayout(switches);
    // The names of the two column groups, above their columns at the list's right.
    auto* groups = new QHBoxLayout;
    groups->addStretch(1);
    for (const char* text : {"BULUNDUĞU", "YÜKSELECEĞİ"}) {
      auto* l = new QLabel(QString::fromUtf8(text), this);
      l->setAlignment(Qt::AlignCenter);
      l->setFrameShape(QFrame::StyledPanel);
      l->setMinimumWidth(150);
      groups->addWidget(l);
    }
    groups->addSpacing(100);
    filter_area()->addLayout(groups);
    if (QWidget* bar = progress()) bar->setObjectName(QStringLiteral("PB"));
  }

  BuildParams params() const {
    BuildParams b;
    b.period = {tr1_->date(), tr2_->date()};
    b.FAK1 = fak1_->text().toInt();
    b.FAK2 = fak2_->text().toInt();
    b.UNV1 = unv1_->text().toInt();
    b.UNV2 = unv2_->text().toInt();
    b.TER_AY = ter_ay_->value();
    Switches& s = b.switches;
    bool* flags[] = {&s.OKES, &s.EMSO, &s.SOKE, &s.DK14, &s.STOT, &s.STKT, &s.SONX};
    for (size_t i = 0; i < 7; ++i) *flags[i] = switches_[i]->isChecked();
    for (size_t i = 0; i < 6; ++i) s.KDR[i] = switches_[7 + i]->isChecked();
    return b;
  }
  std::pair<int, int> month_year() const { return {ter_ay_->value(), ter_yil_->value()}; }

 private:
  QComboBox *unv_adi1_, *unv_adi2_, *fak_adi1_, *fak_adi2_;
  QLineEdit *unv1_, *unv2_, *fak1_, *fak2_;
  QDateEdit *tr1_ = nullptr, *tr2_ = nullptr;
  QSpinBox *ter_ay_ = nullptr, *ter_yil_ = nullptr;
  std::array<QCheckBox*, 13> switches_{};
};

PromotionListDecl akdter_declaration() {
  PromotionListDecl d;
  d.list.title = akdter_title;
  d.list.list_name = QStringLiteral("KMLST");
  d.list.columns = akdter_columns();
  d.list.find_text = QStringLiteral("YENİ LİSTE");
  d.list.sheet_file = QStringLiteral("akdter");
  d.list.size = QSize(1200, 640);
  d.saved = SavedList::academic;
  d.editor_title = QStringLiteral("AKADEMİK TERFİ");
  d.build = [](PromotionListScreen& s, const auto& added, int* code, QString* error) {
    return build_monthly_promotion_list(s.context().db, s.context().state.code_lists.get(),
                                        static_cast<Akdter&>(s).params(), added, code, error);
  };
  d.month_year = [](PromotionListScreen& s) { return static_cast<Akdter&>(s).month_year(); };
  d.sheet = [](PromotionListScreen& s) { return akdter_sheet(s.rows(), QDate::currentDate()); };
  return d;
}

}  // namespace

sheet::Workbook akdter_sheet(const std::vector<PromotionRow>& rows, const QDate& today) {
  return step_list_sheet(rows, today, QStringLiteral("AKADEMİK PERSONEL KADEME TERFİ LİSTESİ"), StepSheet::academic);
}

void akdter(frame::ScreenContext& context) {
  PromotionListDecl decl = akdter_declaration();
  Akdter screen(decl, context);
  screen.exec();
}

void register_screens() {
  frame::register_screen(QStringLiteral("akdter"), [](frame::ScreenContext& c, qint64) { akdter(c); });
  frame::register_screen(QStringLiteral("idater"), [](frame::ScreenContext& c, qint64) { idater(c); });
  frame::register_screen(QStringLiteral("xidater"), [](frame::ScreenContext& c, qint64) { xidater(c); });
}

}  // namespace promotions
