/*
 * Finds a person's identity data, shows it and lays it out as a printable identity card copy.
 * card_copy_search takes a staff or TC number and returns a panel from the stored row or from the
 * central register. CuzdanScreen keeps that panel, and build_sheet joins it with the signatory,
 * unit, contacts and photo read from the controls into a CardSheet, which card_copy_pages turns
 * into pages. Those pages feed the picture on the screen, the preview and, when the screen closes,
 * the printer. A new search drops the old pages, so preview and print follow the last build.
 */
#include "person/cuzdan.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <map>

#include "frame/code_lists.h"
#include "frame/letter_rules.h"
#include "frame/lookups.h"
#include "frame/user_admin.h"
#include "platform/report/report.h"
#include "platform/report/page_print.h"
#include "platform/report/page_picture.h"
#include "platform/report/preview.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/photo.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"

namespace person {

using frame::clipped;

namespace {
// Shared by the entry on the screen and the search, so both accept the same length.
constexpr int sic_field_length = 5;
}  // namespace

// Builds the same panel a register pull gives, but from the stored row: the gender and marital
// codes are turned into texts through the code tables and the dates into dotted text, so that the
// screen and the page need not know the source.
RegistryPanel panel_of_identity_row(db::Database& db, const frame::LoginState& state, const schema::Pnk& r) {
  frame::Lookups names(db, state.code_lists.get());
  RegistryPanel p;
  p.XXCIN_KOD = int(r.CIN_KOD);
  p.XCIN_ACI = clipped(names.code_text(1, 9, int(r.CIN_KOD)));
  p.XXMED_KOD = int(r.MED_KOD);
  p.XMED_ACI = clipped(names.code_text(1, 8, int(r.MED_KOD)));
  p.XMR_SER_NUM = clipped(r.SER_NUM);
  p.XMR_DOGTAR = text::dotted_day_month_year(r.DOG_TAR);
  p.XMR_VER_TAR = text::dotted_day_month_year(r.VER_TAR);
  p.XMR_AD = clipped(r.PER_ADI);
  p.XMR_SOYAD = clipped(r.SOY_ADI);
  p.XMR_KIZAD = clipped(r.SOY_AD1);
  p.XMR_BABA = clipped(r.BAB_ADI);
  p.XMR_ANNE = clipped(r.ANA_ADI);
  p.XMR_DOGYER = clipped(r.DOG_YER);
  p.XMR_IL = clipped(r.NUF_IL);
  p.XMR_ILCE = clipped(r.NUF_ILC);
  // Zero means no volume number here and prints as blank, not as "0".
  p.XMR_CILT = r.CILT_NO == 0 ? QString() : QString::number(r.CILT_NO);
  p.XMR_BIR_NUM = clipped(r.SIR_NUM);
  p.XMR_AIL_NUM = clipped(r.AIL_NUM);
  p.XMR_VER_NED = clipped(r.VER_NED);
  p.XMR_VER_ILC_AD = clipped(r.VER_YER);
  p.XMR_KAY_NUM = clipped(r.KAY_NUM);
  p.XMR_MAH_KOY = clipped(r.MAH_KOY);
  p.tc_num = clipped(r.TC_NUM);
  return p;  // the central register's address stays empty
}

// The staff number wins when both numbers are given, as every path of its branch returns. `source`
// matters only there: a search by TC number alone goes to the register whichever source is chosen.
// The outcome tells the caller how far the search got, `message` is text for a message box and
// `durum` is text for the status label.
CardSearch card_copy_search(db::Database& db, frame::IdentityRegistry& registry, const frame::LoginState& state,
                            const QString& sic_text, const QString& tc_text, CardSource source) {
  CardSearch s;
  const QString sic_typed = sic_text.trimmed();
  // A text longer than five characters, an empty one or one that is not a number gives 0 and so
  // falls through to the TC number: "123456" is not looked up as a staff number.
  const qint64 sic = sic_typed.size() <= sic_field_length ? sic_typed.toLongLong() : 0;
  const QString tc = clipped(tc_text);
  PullOptions pull;
  pull.forms = WordForms::other_screens;
  pull.attempts = 1;
  // Both ways to the register pass through here, so the right is checked in one place. Without it
  // nothing is pulled and the panel stays as it was created.
  auto ask = [&](const QString& number) {
    if (!state.rights.program(registry_pull_right)) {
      s.outcome = CardSearch::refused;
      s.message = QStringLiteral("Merkezi nüfus sisteminden bilgi alma hakkınız yok..");
      return;
    }
    s.panel = pull_identity(db, registry, state, number, pull);
    s.outcome = CardSearch::asked;
  };
  if (sic != 0) {
    schema::Pnk row;
    row.SIC_NUM = sic;
    // Any status but ok ends the search as not_found; the code is kept in the result and also
    // appended to the message.
    if (const int st = db.get(row); st != db::status::ok) {
      s.outcome = CardSearch::not_found;
      s.code = st;
      s.message = QString::number(sic) + QStringLiteral(" sicil nolu kişi kayıtlı değil..") + QString::number(st);
      return s;
    }
    // Set before the source is looked at: the staff number, phone and mail come from the stored
    // row even when the identity data is pulled from the register.
    s.sic_num = sic;
    s.CEP_TLF = clipped(row.CEP_TLF);
    s.INT_ADR = clipped(row.INT_ADR);
    if (source == CardSource::stored) {
      s.panel = panel_of_identity_row(db, state, row);
      s.tc_num = clipped(row.TC_NUM);
      s.outcome = CardSearch::filled;
      return s;
    }
    s.tc_num = clipped(row.TC_NUM);
    // The register is asked only with an 11-character number. A stored number of another length
    // goes back with a status text instead of a message, and the caller still gets the person's
    // number and contacts.
    if (s.tc_num.size() != 11) {
      s.outcome = CardSearch::check_tc;
      s.durum = QStringLiteral("TC nosunu kontrol ediniz...");
      return s;
    }
    ask(s.tc_num);
    return s;
  }
  // Eleven characters that convert to zero are turned down too, which covers "00000000000" and
  // text that is not a number.
  if (tc.size() == 11 && tc.toLongLong() != 0) {
    s.tc_num = tc;
    ask(tc);
    return s;
  }
  s.outcome = CardSearch::bad_input;
  s.message = QStringLiteral("Sicil Numarası veya TC numarası hatalı");
  return s;
}

// Fills only the two footer fields and leaves the rest of the sheet alone, so it can run at any
// point before the pages are made.
void load_card_footer(db::Database& db, CardSheet& sheet) {
  frame::Lookups names(db);
  QStringList parts;
  for (int i = 1; i <= 3; ++i) parts << clipped(names.load_code_texts(1, 70, i).mana[0]);
  sheet.footer = parts.join(QStringLiteral("      ")).left(120);
  // The cut counts the eight characters of "Email : ", which leaves 32 for the address.
  sheet.footer_mail = (QStringLiteral("Email : ") + clipped(names.load_code_texts(1, 70, 4).mana[0])).left(40);
}

// Draws the whole card as one band. Positions are measured from the top of the band and `y`
// carries the running height downwards, so a line added to a column pushes down what follows it.
// It reads nothing but the sheet and the picture files the sheet names.
report::Pages card_copy_pages(const CardSheet& c) {
  using report::Font;
  using report::Item;
  report::Report r;
  r.font = Font{QStringLiteral("Arial"), 10};
  const int width = r.page.body().width();
  report::Band band;
  const RegistryPanel& p = c.panel;
  const Font bold{QString(), 11, true};
  const Font big{QString(), 14, true};
  auto text = [&](int x, int y, int w, const QString& t, Font f = {}, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    band.items.push_back(report::text_item(QRect(x, y, w, 220), t, f, a));
  };
  // A label and ": value", the value cut to its printed width with the prefix.
  auto labelled = [&](int x, int y, const QString& label, const QString& value, int chars) {
    text(x, y, 1500, label);
    // The value starts 1500 to the right of its label and ends 100 short of the half-page mark
    // when x is 0, which keeps the left column clear of the right one.
    text(x + 1500, y, width / 2 - 1600, (QStringLiteral(": ") + value).left(chars));
  };
  // A picture with no path or no file is left out; the other items have their own positions and do
  // not move up.
  if (!c.logo.isEmpty() && QFileInfo::exists(c.logo)) band.items.push_back(report::picture_item(QRect(0, 0, 1000, 1000), c.logo));
  if (!c.second_logo.isEmpty() && QFileInfo::exists(c.second_logo))
    band.items.push_back(report::picture_item(QRect(width - 1000, 0, 1000, 1000), c.second_logo));
  text(0, 100, width, QStringLiteral("T.C."), bold, Qt::AlignCenter);
  text(0, 350, width, QStringLiteral("VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ"), bold, Qt::AlignCenter);
  text(0, 600, width, c.FAK_ADI.left(40), bold, Qt::AlignCenter);
  text(0, 1150, width, QStringLiteral("NÜFUS  CÜZDANI  ÖRNEĞİ"), big, Qt::AlignCenter);
  if (!c.photo.isEmpty() && QFileInfo::exists(c.photo))
    band.items.push_back(report::picture_item(QRect(width - 1300, 1500, 1200, 1500), c.photo));
  const int half = width / 2;
  struct Line {
    const char* label;
    QString value;
    int chars;
  };
  // Returns the y below its last line, 250 a line, so that the next block can start there.
  auto column = [&](int x, int y, std::initializer_list<Line> lines) {
    for (const Line& l : lines) {
      labelled(x, y, QString::fromUtf8(l.label), l.value, l.chars);
      y += 250;
    }
    return y;
  };
  // The character limits include the ": " prefix, so 25 leaves 23 characters of the name. Eleven
  // lines from 1500 end at 4250. The TC number typed on the screen stands in when the panel has
  // none.
  int y = column(0, 1500,
                 {{"Adı", p.XMR_AD, 25},
                  {"Soyadı", p.XMR_SOYAD, 25},
                  {"Baba Adı", p.XMR_BABA, 20},
                  {"Anne Adı", p.XMR_ANNE, 20},
                  {"Doğum Yeri", p.XMR_DOGYER, 20},
                  {"Doğum Tarihi", p.XMR_DOGTAR, 12},
                  {"Medeni Hali", p.XMED_ACI, 15},
                  {"Cinsiyet", p.XCIN_ACI, 10},
                  {"Kızlık Soyad", p.XMR_KIZAD, 20},
                  {"Seri No", p.XMR_SER_NUM, 20},
                  {"TC No", p.tc_num.isEmpty() ? c.tc_num : p.tc_num, 16}});
  text(half, 2750, half, QStringLiteral("NÜFUSA KAYITLI OLDUĞU"), bold);
  // Starts lower than the left column, under its own heading: ten lines from 3000 end at 5500.
  const int right_end = column(half, 3000,
         {{"İl", p.XMR_IL, 20},
          {"İlçe", p.XMR_ILCE, 20},
          {"Mah/Köy", p.XMR_MAH_KOY, 20},
          {"Cilt No", p.XMR_CILT, 8},
          {"Aile Sıra No", p.XMR_AIL_NUM, 6},
          {"Birey No", p.XMR_BIR_NUM, 6},
          {"Veriliş Nedeni", p.XMR_VER_NED, 20},
          {"Verildiği Yer", p.XMR_VER_ILC_AD, 20},
          {"Veriliş Tarihi", p.XMR_VER_TAR, 15},
          {"Kayıt No", p.XMR_KAY_NUM, 10}});
  // The columns differ in start and length, so the full-width part begins below the longer one:
  // max(4250, 5500) + 200 = 5700.
  y = std::max(y, right_end) + 200;
  band.items.push_back(report::text_item(QRect(0, y, 1500, 220), QStringLiteral("Email")));
  // Placed directly and not through `labelled`, whose value box stops at half the page; mail and
  // phone may use the full width.
  band.items.push_back(report::text_item(QRect(1500, y, width - 1500, 220), (QStringLiteral(": ") + c.INT_ADR).left(50)));
  y += 250;
  band.items.push_back(report::text_item(QRect(0, y, 1500, 220), QStringLiteral("Cep Telefonu")));
  band.items.push_back(report::text_item(QRect(1500, y, width - 1500, 220), (QStringLiteral(": ") + c.CEP_TLF).left(40)));
  y += 400;
  text(0, y, width, QStringLiteral("MERKEZİ ADRES BİLGİLERİ"), bold);
  y = column(0, y + 250,
             {{"Adres No", p.XMR_ADR_NO, 30},
              {"İl", p.XMR_IL2, 30},
              {"İlçe", p.XMR_ILCE2, 30},
              {"Mahalle", p.XMR_MAH, 30},
              {"Cadde/Sokak", p.XMR_CSB, 30},
              {"Kapı No", p.XMR_KAPI, 30}});
  // The date, name and title are stacked in the right half, centred on one another, with room left
  // below for the next block.
  y += 250;
  text(half, y, half, text::dotted_day_month_year(c.today), {}, Qt::AlignCenter);
  text(half, y + 250, half, c.OAD.left(30), bold, Qt::AlignCenter);
  text(half, y + 500, half, c.OUNVAN.left(30), {}, Qt::AlignCenter);
  y += 800;
  Item note = report::text_item(
      QRect(0, y, width, 400),
      QStringLiteral("Not : Yukardaki veriler Kimlik Paylaşımı Sistemine (KPS) bağlanılarak alınmıştır."), Font{QString(), 9, false, true});
  // The one item set to wrap; its box is 400 high where the other texts have 220.
  note.wrap = true;
  band.items.push_back(note);
  y += 500;
  band.items.push_back(report::line_item(QRect(0, y, width, 0)));
  text(0, y + 60, width, c.footer.left(120), Font{QString(), 8}, Qt::AlignCenter);
  text(0, y + 300, width, c.footer_mail.left(40), Font{QString(), 8}, Qt::AlignCenter);
  // Has to come last, when `y` is final: the lowest text starts at y + 300 and is 220 high, so 560
  // leaves 40 below it.
  band.height = y + 560;
  report::Composer composer(r);
  composer.print(band);
  return composer.finish();
}

}  // namespace person

namespace person {

namespace {

// The modal screen around the search and the page. It keeps the last panel and the last pages; the
// remaining sheet data stays in the controls and is read again at each build.
class CuzdanScreen : public ui::Screen {
 public:
  CuzdanScreen(frame::ScreenContext& c, frame::IdentityRegistry& registry)
      : ui::Screen(QStringLiteral("PERSONEL NÜFUS CÜZDANI ÖRNEĞİ DÖKÜMÜ ( 210 - cuzdan )"), c.parent), ctx_(c), registry_(registry) {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    auto* sic_row = new QHBoxLayout;
    sic_ = ui::digits_entry(this, QStringLiteral("SIC_NUM"), sic_field_length);
    auto* staff = new QComboBox(this);
    staff->setObjectName(QStringLiteral("SICLST"));
    // The blank first entry carries 0, and choosing it empties the staff number.
    staff->addItem(QString(), qint64(0));
    if (c.state.code_lists) {
      const frame::CodeList& q = c.state.code_lists->ADSOYQUE;
      // Offers only numbers the five-digit entry can hold: 99999 is listed, 100000 is not.
      for (int i = 0; i < q.size(); ++i)
        if (const qint64 n = qint64(q.number(i, QStringLiteral("SIC_NUM"))); n != 0 && n < 100000)
          staff->addItem(QStringLiteral("%1  %2  %3").arg(n).arg(q.text(i, QStringLiteral("STAT")), q.text(i, QStringLiteral("ADSOY"))), n);
    }
    // Fills in the number and no more; the search starts with the find button.
    connect(staff, &QComboBox::activated, this, [this, staff](int i) {
      const qint64 n = staff->itemData(i).toLongLong();
      sic_->setText(n == 0 ? QString() : QString::number(n));
    });
    sic_row->addWidget(sic_);
    sic_row->addWidget(staff, 1);
    form->addRow(QStringLiteral("Sicil No"), sic_row);
    tc_ = ui::digits_entry(this, QStringLiteral("TC_NUM"), 11);
    form->addRow(QStringLiteral("TC Kimlik No"), tc_);
    official_ = new QComboBox(this);
    official_->setObjectName(QStringLiteral("OAD"));
    official_->setEditable(true);
    // A typed name is used for the sheet through currentText but is not added to the list.
    official_->setInsertPolicy(QComboBox::NoInsert);
    official_->addItem(QString());
    // MANA2 is shown as the name and MANA travels with the entry as its title; rows with an empty
    // name are skipped. Both are cut to the 30 characters the page prints.
    for (const auto& k : c.db.rows<schema::Kodlar>(QStringLiteral("WHERE PKOD = 1 AND KOD1 = 25 ORDER BY KOD2")))
      if (!clipped(k.MANA2).isEmpty()) official_->addItem(clipped(k.MANA2).left(30), clipped(k.MANA).left(30));
    official_title_ = text_field(QStringLiteral("OUNVAN"), 30);
    // The title field is read-only and takes its text from the data of the chosen entry.
    connect(official_, &QComboBox::activated, this, [this](int i) { official_title_->setText(official_->itemData(i).toString()); });
    form->addRow(QStringLiteral("İmza Yetkilisi"), official_);
    form->addRow(QStringLiteral("Unvanı"), official_title_);
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("FAK_ADI"));
    unit_->setEditable(true);
    unit_->setInsertPolicy(QComboBox::NoInsert);
    // Without code lists the box has no entries but can still be typed in.
    if (c.state.code_lists) {
      const frame::CodeList& q = c.state.code_lists->FAKQ;
      for (int i = 0; i < q.size(); ++i) unit_->addItem(clipped(q.text(i, QStringLiteral("AD"))), q.number(i, QStringLiteral("KOD")));
    }
    // The same 40 characters at which the page cuts the unit's name.
    unit_->lineEdit()->setMaxLength(40);
    form->addRow(QStringLiteral("Birim"), unit_);
    photo_choice_ = options(QStringLiteral("FOTOX"), {QStringLiteral("Yok"), QStringLiteral("Var")});
    form->addRow(QStringLiteral("Fotoğraf"), photo_choice_.first);
    source_ = options(QStringLiteral("NRR"), {QStringLiteral("Personel veri tabanından"), QStringLiteral("Merkezi nüfus sisteminden")});
    form->addRow(QStringLiteral("Bilgiler nereden çekilsin"), source_.first);
    phone_ = text_field(QStringLiteral("CEP_TLF"), 50, false);
    mail_ = text_field(QStringLiteral("INT_ADR"), 50, false);
    form->addRow(QStringLiteral("Cep Telefonu"), phone_);
    form->addRow(QStringLiteral("Email"), mail_);
    left->addLayout(form);

    auto* shown = new QGroupBox(this);
    auto* grid = new QGridLayout(shown);
    // Each name serves as the entry's object name and as its key in display_, under which
    // show_panel looks it up.
    const std::pair<const char*, const char*> fields[] = {
        {"XMR_AD", "Adı"},           {"XMR_SOYAD", "Soyadı"},       {"XMR_BABA", "Baba Adı"},
        {"XMR_ANNE", "Anne Adı"},    {"XMR_DOGYER", "Doğum Yeri"},  {"XMR_DOGTAR", "Doğum Tarihi"},
        {"XMED_ACI", "Medeni Hali"}, {"XCIN_ACI", "Cinsiyet"},      {"XMR_KIZAD", "Kızlık Soyad"},
        {"XMR_SER_NUM", "Seri No"},  {"XMR_IL", "İl"},              {"XMR_ILCE", "İlçe"},
        {"XMR_MAH_KOY", "Mah/Köy"},  {"XMR_CILT", "Cilt No"},       {"XMR_AIL_NUM", "Aile Sıra No"},
        {"XMR_BIR_NUM", "Birey No"}, {"XMR_VER_NED", "Veriliş Nedeni"}, {"XMR_VER_ILC_AD", "Verildiği Yer"},
        {"XMR_VER_TAR", "Veriliş Tarihi"}, {"XMR_KAY_NUM", "Kayıt No"}, {"XMR_ADR_NO", "Adres No"},
        {"XMR_IL2", "Adres İl"},     {"XMR_ILCE2", "Adres İlçe"},   {"XMR_MAH", "Mahalle"},
        {"XMR_CSB", "Cadde/Sokak"},  {"XMR_KAPI", "Kapı No"}};
    int n = 0;
    for (auto [name, label] : fields) {
      auto* e = text_field(QString::fromLatin1(name), 40);
      // Two fields a row, each a label and an entry: n = 5 falls on row 2, columns 2 and 3.
      grid->addWidget(new QLabel(QString::fromUtf8(label), shown), n / 2, (n % 2) * 2);
      grid->addWidget(e, n / 2, (n % 2) * 2 + 1);
      display_[QString::fromLatin1(name)] = e;
      ++n;
    }
    left->addWidget(shown);
    durum_ = new QLabel(this);
    durum_->setObjectName(QStringLiteral("DURUM"));
    durum_->setStyleSheet(QStringLiteral("color: #8b0000;"));
    left->addWidget(durum_);
    auto* buttons = new QHBoxLayout;
    auto* find = make_button(QStringLiteral("BBUL"), QString());
    find->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    find->setToolTip(QStringLiteral("Bul"));
    auto* build = make_button(QStringLiteral("BDOKUM"), QString());
    build->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    build->setToolTip(QStringLiteral("Dokum dosyasi olustur"));
    auto* print = make_button(QStringLiteral("BYAZ"), QStringLiteral("Yaz"));
    auto* look = make_button(QStringLiteral("BGOR"), QStringLiteral("Önizleme"));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    for (auto* b : {find, build, print, look}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(quit);
    left->addLayout(buttons);
    layout->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("FOTO"));
    photo_->setFixedSize(110, 140);
    right->addWidget(photo_, 0, Qt::AlignHCenter);
    page_ = new report::PagePicture(QStringLiteral("RESIM"), QSize(300, 424), this);
    right->addWidget(page_);
    right->addStretch(1);
    layout->addLayout(right, 2);

    // Opening.
    if (c.state.user_main_unit == 99 && c.state.user_sub_unit == 99) {
      unit_->setEditText(QStringLiteral("Personel Daire Başkanlığı"));
    } else {
      frame::Lookups names(c.db, c.state.code_lists.get());
      // The unit's name is set as edit text, so it need not be among the entries of the list.
      unit_->setEditText(clipped(names.unit_name_path_simple(int(c.state.user_main_unit), 0, 0).path).left(40));
    }
    // Greys out the register choice for users without the right. The search checks the right
    // again, because a TC number alone leads to the register with either choice.
    if (!c.state.rights.program(registry_pull_right)) source_.second[1]->setEnabled(false);

    connect(find, &QPushButton::clicked, this, &CuzdanScreen::search);
    connect(build, &QPushButton::clicked, this, &CuzdanScreen::build_sheet);
    connect(print, &QPushButton::clicked, this, [this] {
      // Only marks the pages; done sends them. Whatever build is the last before closing gets
      // printed, and a search that clears the pages without a new build leaves nothing to print.
      print_pending_ = true;
      build_sheet();
    });
    connect(look, &QPushButton::clicked, this, [this] {
      if (!pages_.empty()) report::gorme(pages_, this);
    });
    // Watching the first button is enough: the two exclude each other, so it toggles on either
    // change. The connection is made after the default was set, so opening the screen builds no
    // page.
    connect(photo_choice_.second[0], &QRadioButton::toggled, this, [this] { build_sheet(); });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
  }

  const report::Pages& pages() const { return pages_; }

  // Runs when the dialog ends, also through reject from the quit button. Printing has to come
  // before the pages are cleared and before the base class closes the screen.
  void done(int r) override {
    // The pages marked by "Yaz" reach the printer when the report closes with the screen.
    if (print_pending_ && !pages_.empty()) report::print_or_report(pages_);
    pages_.clear();
    ui::Screen::done(r);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // Ctrl+Y opens the printer choice and stops there; other keys go on to the base class, which
    // keeps its own key handling.
    if (e->key() == Qt::Key_Y && (e->modifiers() & Qt::ControlModifier)) {
      ui::choose_printer(this);
      return;
    }
    ui::Screen::keyPressEvent(e);
  }

 private:
  // Read-only fields also refuse the focus, so Tab passes over them. The maximum length cuts text
  // set by the program as well as typed text.
  QLineEdit* text_field(const QString& name, int length, bool read_only = true) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(length);
    if (read_only) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  }
  // Returns the box for the layout and the buttons in the order of the texts. Object names and
  // group ids count from 1 but the vector from 0, so second[1] is the button named NAME_2. `texts`
  // must not be empty, as the first button becomes the default.
  std::pair<QWidget*, std::vector<QRadioButton*>> options(const QString& name, const QStringList& texts) {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(box);
    std::vector<QRadioButton*> out;
    for (int i = 0; i < texts.size(); ++i) {
      auto* b = new QRadioButton(texts[i], box);
      b->setObjectName(name + QStringLiteral("_%1").arg(i + 1));
      group->addButton(b, i + 1);
      row->addWidget(b);
      out.push_back(b);
    }
    out.front()->setChecked(true);
    return {box, out};
  }
  void show_panel(const RegistryPanel& p) {
    const std::pair<const char*, QString> values[] = {
        {"XMR_AD", p.XMR_AD},           {"XMR_SOYAD", p.XMR_SOYAD},     {"XMR_BABA", p.XMR_BABA},
        {"XMR_ANNE", p.XMR_ANNE},       {"XMR_DOGYER", p.XMR_DOGYER},   {"XMR_DOGTAR", p.XMR_DOGTAR},
        {"XMED_ACI", p.XMED_ACI},       {"XCIN_ACI", p.XCIN_ACI},       {"XMR_KIZAD", p.XMR_KIZAD},
        {"XMR_SER_NUM", p.XMR_SER_NUM}, {"XMR_IL", p.XMR_IL},           {"XMR_ILCE", p.XMR_ILCE},
        {"XMR_MAH_KOY", p.XMR_MAH_KOY}, {"XMR_CILT", p.XMR_CILT},       {"XMR_AIL_NUM", p.XMR_AIL_NUM},
        {"XMR_BIR_NUM", p.XMR_BIR_NUM}, {"XMR_VER_NED", p.XMR_VER_NED}, {"XMR_VER_ILC_AD", p.XMR_VER_ILC_AD},
        {"XMR_VER_TAR", p.XMR_VER_TAR}, {"XMR_KAY_NUM", p.XMR_KAY_NUM}, {"XMR_ADR_NO", p.XMR_ADR_NO},
        {"XMR_IL2", p.XMR_IL2},         {"XMR_ILCE2", p.XMR_ILCE2},     {"XMR_MAH", p.XMR_MAH},
        {"XMR_CSB", p.XMR_CSB},         {"XMR_KAPI", p.XMR_KAPI}};
    // Each name here must have been registered by the constructor: operator[] on the map would
    // give a null entry for an unknown one, and setText would be called on it.
    for (const auto& [name, v] : values) display_[QString::fromLatin1(name)]->setText(v.left(40));
  }
  // Empties the panel, the pages, the picture and the status before asking, so that after a failed
  // search the previous card can be neither previewed nor printed.
  void search() {
    panel_ = RegistryPanel{};
    show_panel(panel_);
    pages_.clear();
    page_->clear();
    durum_->clear();
    const CardSource from = source_.second[1]->isChecked() ? CardSource::registry : CardSource::stored;
    CardSearch s = card_copy_search(ctx_.db, registry_, ctx_.state, sic_->text(), tc_->text(), from);
    if (!s.message.isEmpty()) ui::message(s.message);
    durum_->setText(s.durum);
    // These two outcomes bring no person to show. A refused pull or a doubtful TC number goes on,
    // since the result can still carry the number and contacts.
    if (s.outcome == CardSearch::not_found || s.outcome == CardSearch::bad_input) return;
    // The staff number is set once the stored row is read, so photo, phone and mail appear even if
    // the register was not asked.
    if (s.sic_num != 0) {
      photo_->show_person(s.sic_num);
      phone_->setText(s.CEP_TLF);
      mail_->setText(s.INT_ADR);
    }
    sic_num_ = s.sic_num;
    // Puts the number found into the entry, from which build_sheet reads it back for the sheet.
    if (!s.tc_num.isEmpty()) tc_->setText(s.tc_num);
    panel_ = s.panel;
    show_panel(panel_);
    // The result itself decides whether its outcome leads straight to a page; otherwise the user
    // can still build one with the button.
    if (s.build()) build_sheet();
  }
  // Makes the pages anew from the last panel and the present state of the controls, without
  // searching again. A changed signatory, unit, phone or mail therefore reaches the page only at
  // the next build, and the date is that of the build.
  void build_sheet() {
    pages_.clear();
    CardSheet sheet;
    sheet.panel = panel_;
    sheet.tc_num = clipped(tc_->text());
    sheet.INT_ADR = mail_->text();
    sheet.CEP_TLF = phone_->text();
    sheet.FAK_ADI = unit_->currentText();
    sheet.OAD = official_->currentText();
    sheet.OUNVAN = official_title_->text();
    sheet.today = QDate::currentDate();
    load_card_footer(ctx_.db, sheet);
    sheet.logo = frame::letter_logo(false, ctx_.state);
    sheet.second_logo = frame::letter_logo(true, ctx_.state);
    // Needs both the "Var" choice and a staff number, because the photo is looked up by that
    // number; otherwise the path stays empty and the page omits the picture.
    if (photo_choice_.second[1]->isChecked() && sic_num_ != 0) sheet.photo = ui::photo_path(sic_num_);
    pages_ = card_copy_pages(sheet);
    if (!pages_.empty()) page_->show_pages(pages_);
  }

  // Held by reference, as is the registry: both must outlive the screen.
  frame::ScreenContext& ctx_;
  frame::IdentityRegistry& registry_;
  QLineEdit *sic_ = nullptr, *tc_ = nullptr, *official_title_ = nullptr, *phone_ = nullptr, *mail_ = nullptr;
  QComboBox *official_ = nullptr, *unit_ = nullptr;
  // The box for the layout and its buttons, as `options` returns them; second[1] is "Var" in one
  // and the central register in the other.
  std::pair<QWidget*, std::vector<QRadioButton*>> photo_choice_, source_;
  std::map<QString, QLineEdit*> display_;
  QLabel* durum_ = nullptr;
  report::PagePicture* page_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  // Result of the last search; build_sheet reads it instead of the display entries, which hold at
  // most 40 characters a value.
  RegistryPanel panel_;
  qint64 sic_num_ = 0;
  report::Pages pages_;
  // Stays set once "Yaz" is pressed; later builds replace the pages, not the mark.
  bool print_pending_ = false;
};

}  // namespace

// exec returns only when the screen is closed, so the references the screen holds stay valid
// throughout.
void cuzdan(frame::ScreenContext& context, frame::IdentityRegistry& registry) {
  CuzdanScreen screen(context, registry);
  screen.exec();
}

// The registry lives on this stack frame and so outlasts the modal screen that uses it.
void cuzdan(frame::ScreenContext& context) {
  frame::DatabaseIdentityRegistry registry(context.db);
  cuzdan(context, registry);
}

}  // namespace person
