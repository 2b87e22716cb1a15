/*
 * Puts two academic promotion lists on screen and into workbooks, and registers the screens of
 * this group by name. A declaration holds the titles, columns and callbacks of a list, and a
 * screen class holds its filter controls; the callbacks cast the screen back to its class to reach
 * them, so declaration and class have to be paired rightly. Akterlst builds on Akdter, adding
 * signatories, an approval text and the indicators beside each degree and step. Its list rows and
 * promotion rows are converted into each other by column position, so its columns and both
 * converters have to change together.
 */
#include "promotions/akdter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "platform/text/pictures.h"
#include "platform/text/text_utils.h"
#include "platform/ui/list_box.h"
#include "promotions/admin_screens.h"
#include "platform/ui/controls.h"
#include "promotions/list_fields.h"
#include "promotions/check_lists.h"
#include "promotions/promotion_list_frame.h"
#include "promotions/step_sheet.h"
#include "promotions/date_control.h"
#include "promotions/first_degree.h"
#include "promotions/screens.h"

namespace promotions {

namespace {

const QString akdter_title =
    QStringLiteral("                    AKADEMİK PERSONEL TERFİ LİSTESİ ( 40 - akdter )");


// Builds the filter controls above the list and turns their state into the parameters of the
// build. The callbacks in akdter_declaration reach that state through dates_read, params and
// month_year, and Akterlst inherits all of it.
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

    // The period and the month and year all start from today's date, but nothing here makes one
    // follow a later change of the other.
    const Period p = default_period(QDate::currentDate());
    tr1_ = ui::date_entry(this, QStringLiteral("TR1"), p.start);
    tr2_ = ui::date_entry(this, QStringLiteral("TR2"), p.end);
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
    // Two columns of boxes: the first seven run down the left, and box 7 starts the right one at
    // row 0. params reads them back by the same positions.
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

  bool dates_read() { return ui::DateField::read_all({tr1_, tr2_}); }
  // Takes the filter as it stands on the screen. A code entry that is empty or holds no number
  // counts as 0, since toInt gives 0 on failure. The year is not included; month_year carries it.
  BuildParams params() const {
    BuildParams b;
    b.period = {tr1_->date(), tr2_->date()};
    b.FAK1 = fak1_->text().toInt();
    b.FAK2 = fak2_->text().toInt();
    b.UNV1 = unv1_->text().toInt();
    b.UNV2 = unv2_->text().toInt();
    b.TER_AY = ter_ay_->value();
    Switches& s = b.switches;
    // The pointers stand in the order of the boxes: position 0 sets OKES, position 6 sets SONX,
    // and the KDR flags follow from position 7, so KDR[5] comes from box 12. A box inserted in the
    // middle shifts all those after it.
    bool* flags[] = {&s.OKES, &s.EMSO, &s.SOKE, &s.DK14, &s.STOT, &s.STKT, &s.SONX};
    for (size_t i = 0; i < 7; ++i) *flags[i] = switches_[i]->isChecked();
    for (size_t i = 0; i < 6; ++i) s.KDR[i] = switches_[7 + i]->isChecked();
    return b;
  }
  std::pair<int, int> month_year() const { return {ter_ay_->value(), ter_yil_->value()}; }

 protected:
  QComboBox *unv_adi1_, *unv_adi2_, *fak_adi1_, *fak_adi2_;
  QLineEdit *unv1_, *unv2_, *fak1_, *fak2_;
  ui::DateField *tr1_ = nullptr, *tr2_ = nullptr;
  QSpinBox *ter_ay_ = nullptr, *ter_yil_ = nullptr;
  std::array<QCheckBox*, 13> switches_{};
};

// The casts to Akdter hold because akdter() and akterlst() give this declaration, or the one made
// from it, to an Akdter or to a class derived from it.
PromotionListDecl akdter_declaration() {
  PromotionListDecl d;
  d.list.title = akdter_title;
  d.list.list_name = QStringLiteral("KMLST");
  d.list.columns = step_list_columns();
  d.list.find_text = QStringLiteral("YENİ LİSTE");
  d.list.sheet_file = QStringLiteral("akdter");
  d.list.size = QSize(1200, 640);
  d.saved = SavedList::academic;
  d.editor_title = QStringLiteral("AKADEMİK TERFİ");
  d.list.may_search = [](person::PersonListScreen& s) { return static_cast<Akdter&>(s).dates_read(); };
  d.build = [](PromotionListScreen& s, const auto& added, int* code, QString* error) {
    return build_monthly_promotion_list(s.context().db, s.context().state.code_lists.get(),
                                        static_cast<Akdter&>(s).params(), added, code, error);
  };
  d.month_year = [](PromotionListScreen& s) { return static_cast<Akdter&>(s).month_year(); };
  d.sheet = [](PromotionListScreen& s) { return akdter_sheet(s.rows(), QDate::currentDate()); };
  return d;
}


// The academic list for approval: the same month with the indicators of the three tracks.
const QString akterlst_title =
    QStringLiteral("                    AKADEMİK PERSONEL DERECE TERFİ LİSTESİ OLURLU  ( 8 - akterlst )");

// Columns count from 0: 5 is DER, 6 to 11 are the present texts, each followed by its indicator,
// 12 to 17 the same after the promotion, and 18 is the date. The two converters below and the
// yellow background rely on these numbers.
std::vector<person::PersonListColumn> akterlst_columns() {
  using ui::column;
  const auto right = [](const char* head, int width, const QString& picture = {}) {
    return person::PersonListColumn{column(QString::fromUtf8(head), width, Qt::AlignRight, picture)};
  };
  const QString n6b = QStringLiteral("n6b");
  return {{column(QString(), 2)}, {column("SICIL", 6)},  {column("AD - SOYAD", 22)}, {column("ÜNVAN", 19)},
          {column("BİRİMİ", 22)}, right("DER", 4),      right("ODE", 4),          right("", 5, n6b),
          right("KAZ", 4),        right("", 5, n6b),    right("EME", 4),          right("", 5, n6b),
          right("ODE", 4),        right("", 5, n6b),    right("KAZ", 4),          right("", 5, n6b),
          right("EME", 4),        right("", 5, n6b),    right("TARİH", 11, QStringLiteral("d06")),
          {column(QString(), 3)}};
}

// The values stand in the order of akterlst_columns, with an empty one for the last column. A zero
// FLG becomes an empty text, so the cell shows nothing instead of 0.
person::PersonListRow akterlst_list_row(const PromotionRow& r) {
  person::PersonListRow out;
  out.sic_num = r.SIC_NUM;
  out.values = {r.FLG ? QVariant(r.FLG) : QVariant(QString()), r.SIC_NUM, r.AD_SOY, r.UNVAN, r.BIRIM, r.DER,
                r.ODE1, r.ODE_GOS, r.KAZ1, r.KHA_GOS, r.EME1, r.EME_GOS,
                r.ODE2, r.ODE_GOS2, r.KAZ2, r.KHA_GOS2, r.EME2, r.EME_GOS2, r.TAR, QString()};
  return out;
}

// Turns a list row back into a promotion row, the reverse of akterlst_list_row. ANA_H is not among
// the columns, so it comes back as 0 whatever the row had when it was built.
PromotionRow akterlst_row_of(const person::PersonListRow& l) {
  PromotionRow r = promotion_row_of(l);  // the first six columns are the same; the rest are placed here
  const QVariantList& v = l.values;
  QString* texts[] = {&r.ODE1, &r.KAZ1, &r.EME1, &r.ODE2, &r.KAZ2, &r.EME2};
  double* numbers[] = {&r.ODE_GOS, &r.KHA_GOS, &r.EME_GOS, &r.ODE_GOS2, &r.KHA_GOS2, &r.EME_GOS2};
  // Texts sit at even columns and each indicator one to the right: i = 4 reads KAZ2 from 14 and
  // KHA_GOS2 from 15.
  for (int i = 0; i < 6; ++i) {
    *texts[i] = v.value(6 + 2 * i).toString();
    *numbers[i] = v.value(7 + 2 * i).toDouble();
  }
  r.TAR = v.value(18).toDate();
  r.ANA_H = 0;
  return r;
}

class Akterlst : public Akdter {
 public:
  // Akdter's constructor has run by now, so tr1_ and tr2_ exist for the connections below and
  // these controls are added after the inherited filters.
  Akterlst(PromotionListDecl& decl, frame::ScreenContext& context) : Akdter(decl, context) {
    frame::LoginState& st = context.state;
    const frame::CodeLists* lists = st.code_lists.get();
    auto* grid = new QGridLayout;
    struct Signatory {
      const char* name;
      QString* value;
      bool title;
      const char* hint;
    };
    // Each value points into the login state, so what is typed here stays there after the screen
    // closes.
    const Signatory signatories[] = {{"PDB_UNV", &st.PDB_UNV, true, "kodlar ( 1, 25, 12 )"},
                                     {"PDB_ADI", &st.PDB_ADI, false, "kodlar ( 1, 25, 12 )"},
                                     {"RYD_UNV", &st.RYD_UNV, true, "kodlar ( 1, 25, 4)"},
                                     {"RYD_ADI", &st.RYD_ADI, false, "kodlar ( 1, 25, 8 )"},
                                     {"POL_UNV", &st.POL_UNV, true, "kodlar (1,25,1)"},
                                     {"POL_ADI", &st.POL_ADI, false, "kodlar (1,25,1)"}};
    int at = 0;
    for (const Signatory& s : signatories) {
      // Titles from code list 1/25, names from 1/26; what is typed is kept as it stands.
      const frame::CodeList* list = lists ? (s.title ? &lists->UNVADIQUE : &lists->ADQUE) : nullptr;
      QComboBox* c = code_drop(this, s.name, list, s.title ? QStringLiteral("UNVADI") : QStringLiteral("AD"), QString());
      c->setEditable(true);
      c->setToolTip(QString::fromUtf8(s.hint));
      c->setMinimumContentsLength(30);
      // Set before the signal is connected, so that merely showing the stored text does not write
      // it back cut to 50 characters.
      c->setCurrentText(*s.value);
      // The handler copies this pointer because s is gone once the constructor returns, while the
      // login state it points into is not.
      QString* value = s.value;
      connect(c, &QComboBox::currentTextChanged, this, [value](const QString& t) { *value = t.left(50); });
      grid->addWidget(c, at / 2, at % 2);
      ++at;
    }
    filter_area()->addLayout(grid);
    altyaz_ = new QLineEdit(this);
    altyaz_->setObjectName(QStringLiteral("ALTYAZ"));
    altyaz_->setMaxLength(500);
    altyaz_->setToolTip(QStringLiteral("Aciklama kodu :  (58,51) , (58,52) , (58,53) "));
    filter_area()->addWidget(altyaz_);
    // The three texts are looked up once and kept; a date change only puts new dates between them.
    frame::Lookups lookups(context.db, lists);
    for (int i = 0; i < 3; ++i) codes_[size_t(i)] = lookups.code_text(1, 58, 51 + i);
    rebuild_text();
    connect(tr1_, &ui::DateField::date_changed, this, [this] { rebuild_text(); });
    connect(tr2_, &ui::DateField::date_changed, this, [this] { rebuild_text(); });
    // The indicators after the promotion on light yellow.
    ui::ListModel* model = list()->list();
    model->background = [](int, int column) { return column >= 12 && column <= 17 ? QColor(0xFF, 0xFF, 0xBD) : QColor(); };
  }

  const ApprovalText& approval() const { return text_; }

 private:
  // Composes the text anew and replaces what ALTYAZ holds. text_ also keeps the two parts apart,
  // since the sheet writes them on separate rows.
  void rebuild_text() {
    text_ = approval_text(codes_[0], codes_[1], codes_[2], tr1_->date(), tr2_->date());
    altyaz_->setText(text_.shown);
  }

  std::array<QString, 3> codes_;
  ApprovalText text_;
  QLineEdit* altyaz_ = nullptr;
};

// Starts from the academic declaration and replaces what differs, so the date check, the month and
// year, the list name and the saved list stay those of akdter.
PromotionListDecl akterlst_declaration() {
  PromotionListDecl d = akdter_declaration();
  d.list.title = akterlst_title;
  d.list.columns = akterlst_columns();
  d.list.sheet_file = QStringLiteral("akterlst");
  d.list.size = QSize(1300, 660);
  d.editor_title = QStringLiteral("AKADEMİK TERFİ ( aktelst2 )");
  d.queue = ADTQ2;
  d.editor_indicators = true;
  d.to_list = akterlst_list_row;
  d.from_list = akterlst_row_of;
  d.build = [](PromotionListScreen& s, const auto& added, int* code, QString* error) {
    BuildParams p = static_cast<Akdter&>(s).params();
    p.indicators = true;
    return build_monthly_promotion_list(s.context().db, s.context().state.code_lists.get(), p, added, code, error);
  };
  // Casts to Akterlst to get the approval text, so this declaration cannot serve a plain Akdter
  // screen.
  d.sheet = [](PromotionListScreen& s) {
    const frame::LoginState& st = s.context().state;
    const Signatories sign{st.PGEN_ADI, st.PGEN_UNV, st.RYD_ADI, st.RYD_UNV, st.POL_ADI, st.POL_UNV};
    return akterlst_sheet(s.rows(), QDate::currentDate(), static_cast<Akterlst&>(s).approval(), sign);
  };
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

// Works on its arguments alone. With texts A, B and C, part_one is A, the two dates joined by a
// dash, then B; part_two is C; shown is seven spaces followed by both parts on one line.
ApprovalText approval_text(const QString& c51, const QString& c52, const QString& c53, const QDate& from,
                           const QDate& to) {
  ApprovalText a;
  a.part_one = text::clip_white(c51) + QLatin1Char(' ') + text::day_month_year(from) + QStringLiteral(" - ") +
               text::day_month_year(to) + QLatin1Char(' ') + text::clip_white(c52);
  a.part_two = text::clip_white(c53);
  a.shown = QString(7, QLatin1Char(' ')) + text::clip_white(a.part_one) + QLatin1Char(' ') + a.part_two;
  return a;
}

sheet::Workbook akterlst_sheet(const std::vector<PromotionRow>& rows, const QDate& today, const ApprovalText& text,
                               const Signatories& sign) {
  sheet::Workbook book;
  book.set_caption(QStringLiteral("AKADEMİK PERSONEL DERECE TERFİ LİSTESİ"));
  sheet::Worksheet& ws = book.sheet(1);
  using sheet::HAlign;
  // Headings fill rows 1 to 4 and people start at row 5, so m is the last row of the table: three
  // people take rows 5 to 7 and m is 7. The paragraph and the signatures are placed from m; with
  // no people m is 4, the heading row itself.
  const int n = int(rows.size()), m = n + 4;
  step_sheet_page(ws);
  // The font covers the rows written, the paragraph and the signatures.
  ws.font_name(sheet::Range(1, 1, m + 12, 20), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, m + 12, 20), 6);
  ws.merge("A1:R1");
  ws.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  ws.merge("A2:R2");
  ws.set(2, 1, QStringLiteral("AKADEMİK PERSONEL DERECE TERFİ LİSTESİ (") + text::day_month_year(today) + QLatin1Char(')'));
  ws.h_align("A1", HAlign::Center);
  ws.h_align("A2", HAlign::Center);
  ws.h_align(sheet::Range(4, 5, m, 11), HAlign::Center);
  // Columns 6 to 11 hold the present state and 12 to 17 the state after the promotion, each as
  // three pairs of text and indicator.
  ws.merge("F3:K3");
  ws.merge("L3:Q3");
  ws.h_align("F3", HAlign::Center);
  ws.h_align("L3", HAlign::Center);
  ws.set(3, 6, "BULUNDUĞU");
  ws.set(3, 12, "YÜKSELECEĞİ");
  ws.set(3, 18, "TERFİ");
  const std::pair<int, const char*> heads[] = {{1, "SİCİL"}, {2, "AD-SOYAD"}, {3, "UNVAN"}, {4, "BİRİMİ"},
                                               {5, "DER"},   {6, "ODE"},      {8, "KAZ"},   {10, "EME"},
                                               {12, "ODE"},  {14, "KAZ"},     {16, "EME"},  {18, "TARİHİ"}};
  for (const auto& [c, t] : heads) ws.set(4, c, t);
  ws.border("A4:R4", sheet::Edge::Bottom);
  const double widths[] = {4, 17, 15, 15, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 6};
  for (int c = 0; c < 18; ++c) ws.column_width(sheet::Range(1, c + 1, 1, c + 1), widths[c]);
  // Skipped for an empty list, where the range would run from row 5 back to row 4. The text format
  // keeps a value such as 5/4 from being taken for a date.
  if (n > 0) {
    ws.number_format(sheet::Range(5, 5, m, 18), QStringLiteral("@"));
    ws.h_align(sheet::Range(5, 19, m, 19), HAlign::Left);
  }
  int r = 5;
  for (const PromotionRow& row : rows) {
    ws.set(r, 1, row.SIC_NUM);
    ws.set(r, 2, row.AD_SOY);
    ws.set(r, 3, row.UNVAN);
    ws.set(r, 4, row.BIRIM);
    ws.set(r, 5, QString::number(row.DER));
    const QString texts[] = {row.ODE1, row.KAZ1, row.EME1, row.ODE2, row.KAZ2, row.EME2};
    const double gos[] = {row.ODE_GOS, row.KHA_GOS, row.EME_GOS, row.ODE_GOS2, row.KHA_GOS2, row.EME_GOS2};
    // Pair i fills columns 6 + 2i and 7 + 2i, so i = 3 writes ODE2 to 12 and its indicator to 13.
    // A zero indicator leaves its cell unwritten, and a fraction is cut off, not rounded.
    for (int i = 0; i < 6; ++i) {
      ws.set(r, 6 + 2 * i, texts[i]);
      if (gos[i] != 0) ws.set(r, 7 + 2 * i, QString::number(qint64(gos[i])));
    }
    // Left edges part the groups; the one on column 19 closes the table to the right of the date.
    for (int c : {6, 12, 18, 19}) ws.border(sheet::Range(r, c, r, c), sheet::Edge::Left);
    ws.set(r, 18, text::day_month_year(row.TAR));
    ++r;
  }
  ws.border(sheet::Range(m, 1, m, 18), sheet::Edge::Bottom);
  ws.set(m + 1, 1, QString(6, QLatin1Char(' ')) + text.part_one);
  ws.set(m + 2, 1, text.part_two);
  const auto centred = [&](int row, int col, const QString& value, bool bold = false) {
    ws.set(row, col, value);
    ws.h_align(sheet::Range(row, col, row, col), HAlign::Center);
    if (bold) ws.bold(sheet::Range(row, col, row, col));
  };
  const QString signed_text = QStringLiteral("e-imzalıdır");
  // Three signature blocks, their rows counted from m: column 14 starts at m + 4, column 3 at m +
  // 5 and column 6 at m + 9. The last line is m + 12, where the font range set above also ends, so
  // a longer block needs that range widened too.
  centred(m + 4, 14, signed_text, true);
  centred(m + 5, 3, QStringLiteral("Uygun görüşle arz ederim"));
  centred(m + 5, 14, sign.pgen_adi);
  centred(m + 6, 3, signed_text, true);
  centred(m + 6, 14, sign.pgen_unv);
  centred(m + 7, 3, sign.ryd_adi);
  centred(m + 8, 3, sign.ryd_unv);
  centred(m + 9, 6, signed_text, true);
  centred(m + 10, 6, QStringLiteral("UYGUNDUR"));
  centred(m + 11, 6, sign.pol_adi);
  centred(m + 12, 6, sign.pol_unv);
  return book;
}

void akterlst(frame::ScreenContext& context) {
  PromotionListDecl decl = akterlst_declaration();
  Akterlst screen(decl, context);
  screen.exec();
}

// Ties each screen name to the function that opens it. The handlers written here leave the
// registry's number argument unused.
void register_screens() {
  frame::register_screen(QStringLiteral("akterlst"), [](frame::ScreenContext& c, qint64) { akterlst(c); });
  frame::register_screen(QStringLiteral("akdter"), [](frame::ScreenContext& c, qint64) { akdter(c); });
  frame::register_screen(QStringLiteral("idater"), [](frame::ScreenContext& c, qint64) { idater(c); });
  frame::register_screen(QStringLiteral("xidater"), [](frame::ScreenContext& c, qint64) { xidater(c); });
  register_check_lists();
  frame::register_screen(QStringLiteral("dtd"), [](frame::ScreenContext& c, qint64) { dtd(c); });
  frame::register_screen(QStringLiteral("tekoli"), [](frame::ScreenContext& c, qint64) { tekoli(c); });
}

}  // namespace promotions
