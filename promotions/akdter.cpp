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
#include "promotions/date_control.h"
#include "promotions/first_degree.h"
#include "promotions/promotion_list_frame.h"
#include "promotions/range_fields.h"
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
    unv_adi1_ = drop("UNV_ADI1", lists ? &lists->UNVQ : nullptr);
    unv_adi2_ = drop("UNV_ADI2", lists ? &lists->UNVQ : nullptr);
    fak_adi1_ = drop("FAK_ADI1", lists ? &lists->FAKQ : nullptr);
    fak_adi2_ = drop("FAK_ADI2", lists ? &lists->FAKQ : nullptr);
    unv1_ = code_entry("UNV1", unv_adi1_);
    unv2_ = code_entry("UNV2", unv_adi2_);
    fak1_ = code_entry("FAK1", fak_adi1_);
    fak2_ = code_entry("FAK2", fak_adi2_);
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
    tr1_ = date_edit("TR1", p.start);
    tr2_ = date_edit("TR2", p.end);
    grid->addWidget(new QLabel(QStringLiteral("Tarih ...."), this), 2, 0);
    grid->addWidget(tr1_, 2, 1);
    grid->addWidget(tr2_, 2, 3);
    ter_ay_ = spin_box(this, "TER_AY", 1, 12, QDate::currentDate().month());
    ter_yil_ = spin_box(this, "TER_YIL", 1900, 2999, QDate::currentDate().year());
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
  QComboBox* drop(const char* name, const frame::CodeList* list) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    if (list)
      for (int i = 0; i < list->size(); ++i)
        c->addItem(list->text(i, QStringLiteral("AD")), qint64(list->number(i, QStringLiteral("KOD"))));
    return c;
  }
  // The code beside a drop: choosing a name sets it.
  QLineEdit* code_entry(const char* name, QComboBox* drop) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(50);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), e));
    connect(drop, &QComboBox::currentIndexChanged, e, [e, drop](int i) { e->setText(QString::number(drop->itemData(i).toLongLong())); });
    return e;
  }
  static void choose(QComboBox* c, int row) {
    if (row >= 0 && row < c->count()) {
      c->setCurrentIndex(row);
      emit c->currentIndexChanged(row);
    }
  }
  QDateEdit* date_edit(const char* name, const QDate& d) {
    auto* e = new QDateEdit(d, this);
    e->setObjectName(QString::fromLatin1(name));
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return e;
  }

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
  sheet::Workbook book;
  book.set_caption(QStringLiteral("AKADEMİK PERSONEL KADEME TERFİ LİSTESİ"));
  sheet::Worksheet& ws = book.sheet(1);
  const int last = int(rows.size()) + 4;  // every range ends at the last row written
  using sheet::HAlign;
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  ws.merge("A1:F1");
  ws.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  ws.merge("A2:F2");
  ws.set(2, 1, QStringLiteral("AKADEMİK PERSONEL KADEME TERFİ LİSTESİ (") + today.toString(QStringLiteral("dd/MM/yyyy")) +
                   QLatin1Char(')'));
  ws.h_align("A1", HAlign::Center);
  ws.h_align("A2", HAlign::Center);
  ws.h_align(sheet::Range(4, 5, last, 11), HAlign::Center);
  ws.merge("F3:H3");
  ws.merge("I3:K3");
  ws.h_align("F3:H3", HAlign::Center);
  ws.h_align("I3:K3", HAlign::Center);
  ws.set(3, 6, "BULUNDUĞU");
  ws.set(3, 9, "YÜKSELECEĞİ");
  ws.h_align("L3", HAlign::Center);
  ws.h_align("L4", HAlign::Center);
  ws.set(3, 12, "TERFİ");
  const char* heads[] = {"SİCİL", "AD-SOYAD", "UNVAN", "BİRİMİ", "DER", "ODE", "KAZ", "EME", "ODE", "KAZ", "EME", "TARİHİ"};
  for (int c = 0; c < 12; ++c) ws.set(4, c + 1, heads[c]);
  ws.font_name(sheet::Range(1, 1, last, 12), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, last, 12), 6);
  ws.column_width("A1", 4);
  ws.column_width("B1:D1", 17);
  ws.column_width("E1:K1", 4);
  ws.column_width("L1", 7);
  if (!rows.empty()) {
    ws.number_format(sheet::Range(5, 5, last, 11), QStringLiteral("@"));
    ws.h_align(sheet::Range(5, 12, last, 12), HAlign::Left);
  }
  int at = 5;
  for (const PromotionRow& r : rows) {
    ws.set(at, 1, r.SIC_NUM);
    ws.set(at, 2, r.AD_SOY);
    ws.set(at, 3, r.UNVAN);
    ws.set(at, 4, r.BIRIM);
    ws.set(at, 5, QString::number(r.DER));
    const QString texts[] = {r.ODE1, r.KAZ1, r.EME1, r.ODE2, r.KAZ2, r.EME2};
    for (int i = 0; i < 6; ++i) ws.set(at, 6 + i, texts[i]);
    ws.set(at, 12, r.TAR.isValid() ? r.TAR.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    ++at;
  }
  return book;
}

void akdter(frame::ScreenContext& context) {
  PromotionListDecl decl = akdter_declaration();
  Akdter screen(decl, context);
  screen.exec();
}

void register_screens() {
  frame::register_screen(QStringLiteral("akdter"), [](frame::ScreenContext& c, qint64) { akdter(c); });
  frame::register_screen(QStringLiteral("dtd"), [](frame::ScreenContext& c, qint64) { dtd(c); });
  frame::register_screen(QStringLiteral("tekoli"), [](frame::ScreenContext& c, qint64) { tekoli(c); });
}

}  // namespace promotions
