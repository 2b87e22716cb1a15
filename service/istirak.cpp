/*
 * Fills in a numbered personal information form for the pension fund, previews it and prints it.
 * istirak_form gathers the database rows and the typed entries into a map of named texts, and
 * istirak_pages places those names on the page. The two meet only through the key names, so a key
 * renamed in one must be renamed in the other. The screen prepares pages on "Kabül" and keeps them
 * in pages_, which is what the print button sends out.
 */
#include "service/istirak.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/register_frame.h"
#include "person/registry_number.h"
#include "platform/report/page_print.h"
#include "platform/report/page_picture.h"
#include "platform/text/day_numbers.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"
#include "service/stored_text.h"
#include "platform/text/text_utils.h"

namespace service {

namespace {

// A zero prints as nothing instead of "0". The test is on the rounded value, so 0.4 gives an empty
// text and 2199.6 gives "2200".
QString indicator(double v) { return qRound64(v) == 0 ? QString() : QString::number(qRound64(v)); }
QString degree_step(qint64 degree, qint64 step) {
  return text::degree_step(degree, step).left(5);
}
// Dates as the platform counts them: an empty date is day 0.
qint64 day_of(const QDate& d) { return d.isValid() ? text::day_number(d) : 0; }

}  // namespace

// Missing identity or cadre does not stop the work: a message is collected, the record is emptied
// and the remaining values are still filled. The caller decides how to show the messages.
IstirakForm istirak_form(db::Database& db, const frame::LoginState& state, const IstirakInput& in) {
  IstirakForm f;
  report::Values& v = f.values;
  frame::Lookups l(db, state.code_lists.get());
  const int sys = state.program_number;
  const qint64 n = in.sic_num;
  // The whole number: a cut to five characters would print another person's number.
  v[QStringLiteral("SICIL")] = QStringLiteral("VLM-") + QString::number(n);

  schema::Pnk p;
  p.SIC_NUM = n;
  // A failed read of whatever cause takes this path. The record is replaced by an empty one, so
  // the lines below can use it without further tests.
  if (db.get(p) != db::status::ok) {
    f.messages << QStringLiteral("Kimlik Bilgileri Bulunamadı");
    p = schema::Pnk{};
  }
  // The cut comes before the trimming, so blanks inside the first 14 characters count towards the
  // limit.
  v[QStringLiteral("PER_ADI")] = text::clip_white(p.PER_ADI.left(14));
  v[QStringLiteral("SOY_ADI")] = text::clip_white(p.SOY_ADI.left(16));
  v[QStringLiteral("EME_NUM")] = text::clip_white(p.EME_NUM.left(8));
  // The label is part of the value, which is why the page has no separate text for it. It is set
  // even when the number is empty.
  v[QStringLiteral("TC_NUM")] = QStringLiteral("Vatandaşlık Num ..: ") + text::clip_white(p.TC_NUM.left(50));
  v[QStringLiteral("BAB_ADI")] = text::clip_white(p.BAB_ADI.left(14));
  v[QStringLiteral("ANA_ADI")] = text::clip_white(p.ANA_ADI.left(14));
  v[QStringLiteral("DOG_YER")] = text::clip_white(p.DOG_YER.left(20));
  v[QStringLiteral("DOG_TAR")] = dmy(p.DOG_TAR);
  v[QStringLiteral("CINS")] = l.code_text(sys, 9, int(p.CIN_KOD)).left(5);
  v[QStringLiteral("MEDENI")] = l.code_text(sys, 8, int(p.MED_KOD)).left(15);
  v[QStringLiteral("NUF_IL")] = text::clip_white(p.NUF_IL.left(20));
  v[QStringLiteral("NUF_ILC")] = text::clip_white(p.NUF_ILC.left(20));

  schema::Fask a;
  a.SIC_NUM = n;
  // Without a military row no message is given and the three ASK_ names are simply not set.
  if (db.get(a) == db::status::ok) {
    v[QStringLiteral("ASK_DUR")] = l.code_text(sys, 12, int(a.ASK_KOD)).left(24);
    v[QStringLiteral("ASK_BAS")] = dmy(a.BAS_TAR);
    v[QStringLiteral("ASK_BIT")] = dmy(a.BIT_TAR);
  }

  schema::Fpkad c;
  c.SIC_NUM = n;
  // The emptied record matters further down: its title code 0 skips the title lookup, and its null
  // start date makes the education start day 0.
  if (db.get(c) != db::status::ok) {
    f.messages << QStringLiteral("Kadro Bilgileri Bulunamadı");
    c = schema::Fpkad{};
  } else {
    v[QStringLiteral("EME_DK")] = degree_step(c.EME_DER, c.EME_KAD);
    v[QStringLiteral("ODE_DK")] = degree_step(c.ODE_DER, c.ODE_KAD);
    v[QStringLiteral("KAZ_DK")] = degree_step(c.KAZ_DER, c.KAZ_KAD);
    v[QStringLiteral("MEM_TAR")] = dmy(c.MEM_TAR);
    v[QStringLiteral("EME_TAR")] = dmy(c.EME_TAR);
    for (const char* g : {"EME_GOS", "ODE_GOS", "KAZ_GOS"}) v[QString::fromLatin1(g)] = indicator(c.KHA_GOS);
  }
  schema::Funv t;
  t.UNV_KOD = c.KAD_UNV;
  // Code 0 means no title, so the database is not asked for it.
  if (c.KAD_UNV != 0 && db.get(t) == db::status::ok) {
    v[QStringLiteral("UNV_ADI")] = text::clip_white(t.UNV_ADI.left(30)).left(26);
    v[QStringLiteral("SIN_ADI")] = text::clip_white(t.SIN_ADI.left(3));
  }

  // Education: the last graduation before the civil-service start and the last after it.
  // An undated row counts as graduated earliest, on either engine.
  const qint64 start = day_of(c.MEM_TAR);
  // Ascending dates let the loop overwrite earlier graduations, so the last one on each side
  // remains. With a start in 2000 and graduations in 1990, 1995 and 2004, EGI1_ ends up with 1995
  // and EGI2_ with 2004.
  auto rows = db.rows<schema::Fegi>(QStringLiteral("WHERE SIC_NUM = :s ORDER BY SIC_NUM, BIT_TAR NULLS FIRST"),
                                    {{QStringLiteral(":s"), n}});
  for (const schema::Fegi& e : rows) {
    const qint64 grad = day_of(e.BIT_TAR);
    // A graduation on the start day itself goes to neither side. When the start date is missing,
    // both numbers are 0 for an undated row, so that row is skipped here.
    if (grad == start) continue;
    const QString side = grad < start ? QStringLiteral("EGI1_") : QStringLiteral("EGI2_");
    // The level follows the school in brackets, as "School  (Level)".
    v[side + QStringLiteral("OKU")] = text::clip_white(e.OKU_ADI.left(65)) + QStringLiteral("  (") +
                                      text::clip_white(l.code_text(sys, 2, int(e.EGI_KOD))) + QLatin1Char(')');
    v[side + QStringLiteral("FAK")] = text::clip_white(e.FAK_ADI.left(30));
    v[side + QStringLiteral("BOL")] = text::clip_white(e.BOL_ADI.left(30));
    v[side + QStringLiteral("TAR")] = dmy(e.BIT_TAR);
  }

  // Official 0 is the blank choice, which leaves both approval lines unset. Otherwise one code is
  // looked up in two groups, 25 for the first line and 26 for the second.
  if (in.official != 0) {
    v[QStringLiteral("ONAY1")] = l.code_text(sys, 25, in.official).left(35);
    v[QStringLiteral("ONAY2")] = l.code_text(sys, 26, in.official).left(35);
  }
  // The insurance entries stay plain text: they are trimmed and cut to the width of the form, but
  // not checked to be numbers.
  v[QStringLiteral("SSK_GUN")] = text::clip_white(in.ssk_days.left(5));
  v[QStringLiteral("SSK_SIC")] = text::clip_white(in.ssk_number.left(10));
  v[QStringLiteral("BAG_GUN")] = text::clip_white(in.bagkur_days.left(5));
  v[QStringLiteral("BAG_SIC")] = text::clip_white(in.bagkur_number.left(10));
  v[QStringLiteral("DIG_ADI")] = text::clip_white(in.other_name.left(20));
  v[QStringLiteral("DIG_GUN")] = text::clip_white(in.other_days.left(5));
  v[QStringLiteral("DIG_SIC")] = text::clip_white(in.other_number.left(10));
  // The arrays count from 0 and the names from 1, so the entry at index 0 goes to TAH_TAR1,
  // TAH_NUM1, TUTAR1 and SURE1. istirak_pages builds the same names.
  for (int i = 0; i < 3; ++i) {
    const QString k = QString::number(i + 1);
    v[QStringLiteral("TAH_TAR") + k] = dmy(in.accrual_date[i]);
    v[QStringLiteral("TAH_NUM") + k] = text::clip_white(in.accrual_number[i].left(8));
    v[QStringLiteral("TUTAR") + k] = text::clip_white(in.amount[i].left(8));
    v[QStringLiteral("SURE") + k] = text::clip_white(in.duration[i]);
  }
  v[QStringLiteral("FIILI")] = text::clip_white(in.actual_increase);
  v[QStringLiteral("ITIBARI")] = text::clip_white(in.notional_increase);
  return f;
}

// Lays the form out from top to bottom in a single band. The cursor y is shared by the helper
// lambdas, which capture it by reference, so the order of the calls is the order on the page.
report::Pages istirak_pages(const report::Values& values) {
  using namespace report;
  Report r;
  r.font = {QStringLiteral("MS Sans Serif"), 8};
  r.page.margins = {15, 12, 12, 12};
  const Mils w = r.page.body().width();
  const Mils h = 200;  // one line
  Band b;
  Mils y = 0;
  // Places an item at the current y without moving it, so several items can share a line; next()
  // has to be called to go down.
  auto text = [&](Mils x, Mils width, const QString& s, Font f = {}) { b.items.push_back(text_item({x, y, width, h}, s, f)); };
  auto field = [&](Mils x, Mils width, const char* name) {
    // Stores only the name. The text is looked up in the values when the composer prints the band.
    b.items.push_back(field_item({x, y, width, h}, QString::fromLatin1(name)));
  };
  const Font bold{{}, 9, true};
  // The common left edge of the value column, which keeps the answers under one another.
  const Mils value_x = 2600;

  // The title is 300 high and the cursor moves 400, which leaves a gap of 100 below it.
  b.items.push_back(text_item({0, y, w, 300}, QStringLiteral("İŞTİRAKÇİ  BİLGİ  KÜTÜĞÜ"), {{}, 12, true}, Qt::AlignCenter));
  y += 400;
  for (const char* s : {"T. C. EMEKLİ  SANDIĞI ", "GENEL  MÜDÜRLÜĞÜNE", "ANKARA"}) {
    b.items.push_back(text_item({0, y, w, h}, QString::fromUtf8(s), bold, Qt::AlignCenter));
    y += h;
  }
  y += 150;
  // Moves down one line plus an optional gap: next() adds 200, next(100) adds 300.
  auto next = [&](Mils gap = 0) { y += h + gap; };
  text(0, value_x, QStringLiteral("1 -  Adı ve Soyadı.....  :"));
  field(value_x, 1500, "PER_ADI");
  field(value_x + 1500, 1800, "SOY_ADI");
  next();
  text(0, value_x, QStringLiteral("2 - Emekli Sicil No .... :"));
  field(value_x, 1300, "EME_NUM");
  // Takes the rest of the line up to the right edge, since this value brings its own label with
  // it.
  field(value_x + 1400, w - value_x - 1400, "TC_NUM");
  next();
  text(0, value_x, QStringLiteral("3 -  Baba Adı "));
  field(value_x, 2000, "BAB_ADI");
  next();
  text(0, value_x, QStringLiteral("4 -  Anne Adı"));
  field(value_x, 2000, "ANA_ADI");
  next();
  text(0, value_x, QStringLiteral("5 -  Doğum Yeri"));
  field(value_x, 2500, "DOG_YER");
  next();
  text(0, value_x, QStringLiteral("6 - Doğum Tarihi"));
  text(value_x, 800, QStringLiteral("Asli ........ :"));
  field(value_x + 800, 1100, "DOG_TAR");
  text(value_x + 2100, 800, QStringLiteral("Tashihi ... :"));
  next();
  text(0, value_x, QStringLiteral("7 -  Askerlik Durumu .. :"));
  field(value_x, 2200, "ASK_DUR");
  next();
  text(value_x, 1100, QStringLiteral("Başlama Tarihi . :"));
  field(value_x + 1100, 1000, "ASK_BAS");
  text(value_x + 2300, 900, QStringLiteral("Bitiş tarihi . :"));
  field(value_x + 3200, 1000, "ASK_BIT");
  next();
  text(0, value_x, QStringLiteral("8 -  Cinsiyeti .............. :"));
  field(value_x, 800, "CINS");
  text(value_x + 1000, 1200, QStringLiteral("Medeni Durumu .. :"));
  field(value_x + 2200, 1500, "MEDENI");
  next();
  text(0, value_x, QStringLiteral("9 -  Nüfusa kayıtlı olduğu yer "));
  text(value_x, 600, QStringLiteral("Il ......... :"));
  field(value_x + 600, 1600, "NUF_IL");
  text(value_x + 2300, 600, QStringLiteral("İlçe ..... :"));
  field(value_x + 2900, 1600, "NUF_ILC");
  next(100);
  text(0, w, QStringLiteral("10 -  Öğrenim Durumu "));
  next();
  // Side 1 prints the EGI1_ names and side 2 the EGI2_ names, the two groups that istirak_form
  // split at the civil-service start.
  for (int side = 1; side <= 2; ++side) {
    text(300, w - 300, side == 1 ? QStringLiteral("İlk işe başlama tarihindeki öğrenimi .. :")
                                 : QStringLiteral("Görevde iken öğrenim değisikliği varsa tarihi .. :"));
    next();
    const QString p = QStringLiteral("EGI%1_").arg(side);
    // field_item is called directly here because the names are put together at run time and the
    // field helper takes a plain character pointer.
    b.items.push_back(field_item({600, y, w - 600, h}, p + QStringLiteral("OKU")));
    next();
    b.items.push_back(field_item({600, y, 2900, h}, p + QStringLiteral("FAK")));
    b.items.push_back(field_item({3600, y, 2900, h}, p + QStringLiteral("BOL")));
    b.items.push_back(field_item({w - 1000, y, 1000, h}, p + QStringLiteral("TAR")));
    next();
  }
  y += 100;
  text(0, w, QStringLiteral("11 -  Çalıştığı Kurumun"));
  next();
  // The employer's lines are fixed texts, not values, so a change of employer details has to be
  // made here.
  for (const char* s : {"Adı ............................... :  T.C. VELMORA  UNIVERSITESI",
                        "Bulunduğu Yer .............. :  NORVEST",
                        "Bağlı Bulunduğu Saymanlık .. : Strateji Geliştirme Daire Başkanlığı"}) {
    text(300, w - 300, QString::fromUtf8(s));
    next();
  }
  text(0, value_x, QStringLiteral("12 -  Kurum Sicil No "));
  field(value_x, 2000, "SICIL");
  next();
  text(0, value_x, QStringLiteral("13 -  Memuriyet Hizmet Sınıfı "));
  field(value_x, 800, "SIN_ADI");
  next();
  text(0, value_x, QStringLiteral("14 -  Görev Ünvanı"));
  field(value_x, 3000, "UNV_ADI");
  next();
  text(0, value_x + 800, QStringLiteral("15 -  Emekliliğe tabi göreve ilk giriş tarihi "));
  field(value_x + 800, 1100, "MEM_TAR");
  next(100);
  // Draws a heading and, below it, one line with degree, indicator and a third label, then leaves
  // the cursor two lines further down. Items 17 and 18 pass null for the third name, which leaves
  // that label without a value.
  auto pay = [&](const QString& heading, const QString& degree_label, const char* degree, const QString& ind_label,
                 const char* ind, const QString& third_label, const char* third) {
    text(0, w, heading);
    next();
    text(300, 1300, degree_label);
    field(1600, 600, degree);
    text(2400, 1000, ind_label);
    field(3400, 600, ind);
    text(4100, 2300, third_label);
    // The test keeps a field without a name out of the band.
    if (third) field(6400, w - 6400, third);
    next();
  };
  pay(QStringLiteral("16 -  Emeklilik keseneğine esas aylığının"), QStringLiteral("Derece / Kademe .... :"), "EME_DK",
      QStringLiteral("Ek gösterge ... :"), "EME_GOS", QStringLiteral("Yükselme Tarihi .... :"), "EME_TAR");
  pay(QStringLiteral("17 - Görev Aylığı "), QStringLiteral("Derece/Kademe ..:"), "ODE_DK", QStringLiteral("Ek Gösterge . :"),
      "ODE_GOS", QStringLiteral("Sözleşmeli çalışıyor ise başlangıç tarihi .. :"), nullptr);
  pay(QStringLiteral("18 - Kadro Aylığı"), QStringLiteral("Derece / Kademe .. :"), "KAZ_DK", QStringLiteral("Ek gösterge . :"),
      "KAZ_GOS", QString(), nullptr);
  // Also takes two lines. The institution name is drawn only when a name is passed, which only
  // item 21 does; the other columns stay at the same positions either way.
  auto insured = [&](const QString& heading, const char* days, const char* number, const char* name) {
    text(0, w, heading);
    next();
    if (name) {
      text(300, 900, QStringLiteral("Kurum Adı"));
      field(1200, 2000, name);
    }
    text(3300, 1100, QStringLiteral("Pirimli iş günü"));
    field(4400, 700, days);
    text(5200, 600, QStringLiteral("Sicil No"));
    field(5800, w - 5800, number);
    next();
  };
  insured(QStringLiteral("19 - SSK Hizmeti"), "SSK_GUN", "SSK_SIC", nullptr);
  insured(QStringLiteral("20 - Bağkur Hizmeti"), "BAG_GUN", "BAG_SIC", nullptr);
  insured(QStringLiteral("21 - Diğer sosyal güvenlik kurumlarında geçen hizmeti"), "DIG_GUN", "DIG_SIC", "DIG_ADI");
  text(0, w, QStringLiteral("22 - Hizmet borçlanması varsa"));
  next();
  // Pairs each row's label with the beginning of its value names; the loop adds 1 to 3 for the
  // three debts.
  const std::pair<QString, QString> debt_rows[] = {{QStringLiteral("Tahakkuk tarihi"), QStringLiteral("TAH_TAR")},
                                                   {QStringLiteral("Tahakkuk Num."), QStringLiteral("TAH_NUM")},
                                                   {QStringLiteral("Tutarı"), QStringLiteral("TUTAR")},
                                                   {QStringLiteral("Süresi"), QStringLiteral("SURE")}};
  for (const auto& [label, name] : debt_rows) {
    text(300, 1300, label);
    if (name == QLatin1String("SURE")) text(1300, 1000, QStringLiteral("( Yıl/Ay/Gün)"));
    // The three columns start at 2600, 4200 and 5800. Each is 1500 wide, so 100 stays free between
    // them.
    for (int i = 0; i < 3; ++i)
      b.items.push_back(field_item({2600 + i * 1600, y, 1500, h}, name + QString::number(i + 1)));
    next();
  }
  text(0, w, QStringLiteral("23 - 1.1.1987 İtibarıyla"));
  next();
  text(300, 2300, QStringLiteral("Fiili hizmet zammı süresi"));
  field(value_x, 1500, "FIILI");
  next();
  text(300, 2300, QStringLiteral("İtibari hizmet zammı süresi"));
  field(value_x, 1500, "ITIBARI");
  next(150);
  text(0, w, QStringLiteral("24 - Kurum yetkilisinin onayı"));
  next();
  b.items.push_back(field_item({w - 3300, y, 3300, h}, QStringLiteral("ONAY1"), {}, Qt::AlignCenter));
  next();
  b.items.push_back(field_item({w - 3300, y, 3300, h}, QStringLiteral("ONAY2"), {}, Qt::AlignCenter));
  next();
  // The height can be set only now, after the last next(), because it is the sum of the lines and
  // gaps placed above.
  b.height = y;
  Composer composer(r);
  composer.print(b, values);
  return composer.finish();
}

// ---------------------------------------------------------------- the screen

namespace {

// Collects the entries the database does not supply and shows the finished form beside them. It
// keeps a reference to the context, which therefore has to outlive the screen.
class IstirakScreen : public ui::Screen {
 public:
  explicit IstirakScreen(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("İŞTİRAKÇİ  BİLGİ  KÜTÜĞÜ (12 - istirak)"), context.parent), context_(context) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    top->addLayout(left);
    auto* g = new QGridLayout;
    left->addLayout(g);
    // Counts the rows of the grid. Each label uses the current row and the widget beside it moves
    // on with row++, so the label has to be placed first.
    int row = 0;
    auto label = [&](const QString& s, int r, int c) { g->addWidget(new QLabel(s, this), r, c); };
    label(QStringLiteral("Sicil No .. :"), row, 0);
    sic_ = new person::RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, this);
    g->addWidget(sic_, row++, 1, 1, 3);

    auto* debt = new QGroupBox(QStringLiteral("22 - Hizmet Borçlanması Varsa"), this);
    auto* dg = new QGridLayout(debt);
    // The order of these labels must match the grid rows 0 to 3 that the entries below are given.
    const QString debt_labels[] = {QStringLiteral("Tahakkuk Tarihi ..............."),
                                   QStringLiteral("Tahakkuk Numarası ....."),
                                   QStringLiteral("Tutarı ..............................."),
                                   QStringLiteral("Süresi ( Gun/Ay/Yil ) ....")};
    for (int r = 0; r < 4; ++r) dg->addWidget(new QLabel(debt_labels[r], debt), r, 0);
    for (int i = 0; i < 3; ++i) {
      const QString k = QString::number(i + 1);
      // The object names equal the value names of istirak_form, so the first column's widgets are
      // TAH_TAR1, TAH_NUM1, TUTAR1 and SURE1.
      dates_[i] = entry(debt, QStringLiteral("TAH_TAR") + k, 10);
      numbers_[i] = entry(debt, QStringLiteral("TAH_NUM") + k, 10);
      amounts_[i] = entry(debt, QStringLiteral("TUTAR") + k, 10);
      durations_[i] = entry(debt, QStringLiteral("SURE") + k, 10);
      dg->addWidget(dates_[i], 0, i + 1);
      dg->addWidget(numbers_[i], 1, i + 1);
      dg->addWidget(amounts_[i], 2, i + 1);
      dg->addWidget(durations_[i], 3, i + 1);
    }
    // Builds one row and stores the two new entries through the reference parameters into the
    // members that input() reads. The two label parameters are not shown; they become the object
    // names of the entries.
    auto insured = [&](const QString& text, QLineEdit*& days, const QString& days_label, QLineEdit*& number,
                       const QString& number_label) {
      label(text, row, 0);
      auto* h = new QHBoxLayout;
      if (!days_label.isEmpty()) h->addWidget(new QLabel(QStringLiteral("Pri.İş.Günü"), this));
      days = entry(this, days_label.isEmpty() ? QString() : days_label, 5);
      h->addWidget(days);
      h->addWidget(new QLabel(QStringLiteral("Sicil No"), this));
      number = entry(this, number_label, 10);
      h->addWidget(number);
      h->addStretch(1);
      g->addLayout(h, row++, 1, 1, 3);
    };
    insured(QStringLiteral("SSK  Hizmeti .............. :"), ssk_days_, QStringLiteral("SSK_GUN"), ssk_number_,
            QStringLiteral("SSK_SIC"));
    insured(QStringLiteral("Bağkur Hizmeti .......... :"), bag_days_, QStringLiteral("BAG_GUN"), bag_number_,
            QStringLiteral("BAG_SIC"));
    insured(QStringLiteral("Diğer SGK Hizmeti ..... :"), other_days_, QStringLiteral("DIG_GUN"), other_number_,
            QStringLiteral("DIG_SIC"));
    label(QStringLiteral("Kurum Adı"), row, 0);
    other_name_ = entry(this, QStringLiteral("DIG_ADI"), 20);
    g->addWidget(other_name_, row++, 1, 1, 3);
    // The box was built earlier but is added here, after the grid. The layout stacks items in the
    // order they are added, so it stands below the grid.
    left->addWidget(debt);

    auto* inc = new QGroupBox(QStringLiteral("23 -  1.1.1987 tarihi itibariyle"), this);
    auto* ig = new QGridLayout(inc);
    ig->addWidget(new QLabel(QStringLiteral("Fiili Hizmet Zammı Süresi ....... :"), inc), 0, 0);
    actual_ = entry(inc, QStringLiteral("FIILI"), 10);
    ig->addWidget(actual_, 0, 1);
    ig->addWidget(new QLabel(QStringLiteral("İtibari Hizmet Zammı Süresi .... :"), inc), 1, 0);
    notional_ = entry(inc, QStringLiteral("ITIBARI"), 10);
    ig->addWidget(notional_, 1, 1);
    left->addWidget(inc);

    auto* og = new QHBoxLayout;
    og->addWidget(new QLabel(QStringLiteral("Onaylayan Yetkili ................... :"), this));
    official_ = new QComboBox(this);
    official_->setObjectName(QStringLiteral("ONAY"));
    // The blank first choice carries 0, which istirak_form takes as no approving official.
    official_->addItem(QString(), 0);
    // Without code lists the blank choice is the only one. The code is stored as item data,
    // because its position in the list need not equal it.
    if (lists)
      for (int i = 0; i < lists->ONAYQUE.size(); ++i)
        official_->addItem(QString::number(int(lists->ONAYQUE.number(i, QStringLiteral("KOD")))) +
                               QStringLiteral("  ") + lists->ONAYQUE.text(i, QStringLiteral("MANA")),
                           int(lists->ONAYQUE.number(i, QStringLiteral("KOD"))));
    og->addWidget(official_, 1);
    left->addLayout(og);

    auto* buttons = new QHBoxLayout;
    auto* accept = make_button(QStringLiteral("BKABUL"), QStringLiteral(" Kabül"));
    auto* print = make_button(QStringLiteral("BYAZDIR"), QStringLiteral("Yazdır"));
    auto* cancel = make_button(QStringLiteral("BIPTAL"), QStringLiteral("iptal"));
    for (QPushButton* b : {accept, print, cancel}) {
      // In a dialog Qt lets Enter press an auto-default button; switching this off keeps Enter in
      // an entry from starting one of these actions.
      b->setAutoDefault(false);
      buttons->addWidget(b);
    }
    left->addLayout(buttons);
    left->addStretch(1);
    connect(accept, &QPushButton::clicked, this, [this] { prepare(); });
    connect(print, &QPushButton::clicked, this, [this] { print_form(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    preview_ = new report::PagePicture(QStringLiteral("ONIZLEME"), QSize(420, 594), this);
    top->addWidget(preview_);
  }

  // Takes the texts as typed; trimming and cutting are left to istirak_form. The official comes
  // from the item data, not from the position in the box.
  IstirakInput input() const {
    IstirakInput in;
    in.sic_num = sic_->value();
    for (int i = 0; i < 3; ++i) {
      bool ok = false;
      in.accrual_date[i] = frame::parse_date(dates_[i]->text(), &ok);
      in.accrual_number[i] = numbers_[i]->text();
      in.amount[i] = amounts_[i]->text();
      in.duration[i] = durations_[i]->text();
    }
    in.ssk_days = ssk_days_->text();
    in.ssk_number = ssk_number_->text();
    in.bagkur_days = bag_days_->text();
    in.bagkur_number = bag_number_->text();
    in.other_days = other_days_->text();
    in.other_number = other_number_->text();
    in.other_name = other_name_->text();
    in.actual_increase = actual_->text();
    in.notional_increase = notional_->text();
    in.official = official_->currentData().toInt();
    return in;
  }
  const report::Pages& pages() const { return pages_; }
  void set_number(qint64 n) { sic_->set_value(n); }

 private:
  // The parent widget owns the new entry. The minimum width has room for one digit more than the
  // limit plus 12 pixels, so an entry for 10 characters is at least 11 zeros and 12 pixels wide.
  QLineEdit* entry(QWidget* parent, const QString& name, int chars) {
    auto* e = new QLineEdit(parent);
    if (!name.isEmpty()) e->setObjectName(name);
    e->setMaxLength(chars);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (chars + 1) + 12);
    return e;
  }
  // Empties the old pages before reading, so another person's form cannot be printed while the
  // messages are open. Missing data is reported first, and then the form is still laid out with
  // what was found.
  void prepare() {
    pages_.clear();
    const IstirakForm f = istirak_form(context_.db, context_.state, input());
    for (const QString& m : f.messages) ui::message(m);
    pages_ = istirak_pages(f.values);
    preview_->show_pages(pages_);
  }
  // Does nothing until a form has been prepared. It prints the stored pages, so entries changed
  // after "Kabül" reach the paper only once it is pressed again.
  void print_form() {
    if (pages_.empty()) return;
    report::print_or_report(pages_);
  }

  frame::ScreenContext& context_;
  person::RegistryNumberCombo* sic_ = nullptr;
  std::array<QLineEdit*, 3> dates_{}, numbers_{}, amounts_{}, durations_{};
  QLineEdit *ssk_days_ = nullptr, *ssk_number_ = nullptr, *bag_days_ = nullptr, *bag_number_ = nullptr,
            *other_days_ = nullptr, *other_number_ = nullptr, *other_name_ = nullptr, *actual_ = nullptr,
            *notional_ = nullptr;
  QComboBox* official_ = nullptr;
  report::PagePicture* preview_ = nullptr;
  // The last prepared form, shared by the preview and the print button.
  report::Pages pages_;
};

}  // namespace

// A number other than 0 is set in the box beforehand, but the form is not prepared until "Kabül"
// is pressed. With 0 the box is left as it was built.
void istirak(frame::ScreenContext& context, qint64 sic_num) {
  IstirakScreen s(context);
  if (sic_num != 0) s.set_number(sic_num);
  s.exec();
}

}  // namespace service
