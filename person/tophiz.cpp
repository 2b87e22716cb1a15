/*
 * Gathers a person's identity, cadre and service totals into a ServiceSummary and shows them in
 * read-only fields on a modal window. look_up takes the typed number, calls service_summary and
 * writes the result into the fields by their object names. The service_rows table drives both the
 * building of the rows and their filling, so the names made in the constructor must match those
 * used in look_up. The row buttons open the period screens for the number last looked up.
 */
#include "person/tophiz.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "frame/lookups.h"
#include "frame/service_totals.h"
#include "person/asker.h"
#include "person/registry_number.h"
#include "platform/ui/prompt.h"
#include "platform/ui/photo.h"
#include "platform/ui/screen.h"
#include "platform/text/text_utils.h"
#include "platform/text/pictures.h"

namespace person {

namespace {


// The name of the unit itself: its deepest level that is set.
QString own_unit_name(frame::Lookups& l, int main, int sub, int department) {
  // Levels are tested from the bottom up, with 0 meaning not set: main 5, sub 3, department 0
  // gives the name of sub-unit 3.
  const frame::UnitNames n = l.unit_name_path_simple(main, sub, department);
  if (department != 0) return n.department.left(30);
  if (sub != 0) return n.sub.left(30);
  return n.main.left(30);
}

}  // namespace

// Rounding comes before the test for zero, so 0.4 gives a blank, 12.6 gives "13" and -3.2 gives
// "-3".
QString service_number_text(double value) {
  const qint64 v = qRound64(value);
  return v == 0 ? QString() : QString::number(v);
}

// The access check runs first and returns early, so no personal data is read into the summary for
// a refused number. Identity and cadre are then filled independently, as either row may be
// missing.
ServiceSummary service_summary(frame::ScreenContext& context, qint64 sic_num, const QDate& today) {
  ServiceSummary s;
  s.refusal = person_access_refusal(context.db, context.state, sic_num);
  if (!s.refusal.isEmpty()) return s;
  frame::Lookups l(context.db, context.state.code_lists.get());
  const frame::PersonCadre c = l.load_person_cadre(sic_num);
  const frame::PersonIdentity p = l.load_person_identity(sic_num);
  if (p.found) {
    // Set only with an identity row, so a caller can tell from 0 that none was found.
    s.SIC_NUM = sic_num;
    s.EME_NUM = p.pension_number;
    // The outer trim removes the joining blank when the first name or the surname is empty.
    s.ADSOY = (p.first_name.trimmed() + QLatin1Char(' ') + p.surname.trimmed()).trimmed().left(30);
    s.TC_NUM = p.tc_number;
  }
  if (c.found) {
    const schema::Fpkad& r = c.cadre;
    // A cadre from a source other than 1 marks the person as having left, but its dates, degrees
    // and titles are still filled in below.
    if (c.source != 1) s.MESAJ = QStringLiteral("AYRILDI...");
    s.MEM_TAR = r.MEM_TAR;
    s.UNI_TAR = r.UNI_TAR;
    s.KAD_DER = int(r.KAD_DER);
    s.EK_GOS = int(r.KHA_GOS);
    s.EME = text::degree_step(r.EME_DER, r.EME_KAD);
    s.ODE = text::degree_step(r.ODE_DER, r.ODE_KAD);
    s.KAZ = text::degree_step(r.KAZ_DER, r.KAZ_KAD);
    s.EME_TAR = r.EME_TAR;
    s.ODE_TAR = r.ODE_TAR;
    s.KAZ_TAR = r.KAZ_TAR;
    s.KAD_TAR = r.KAD_TAR;
    s.SON_TAR = r.SON_TAR;
    s.UNV_TAR = r.UNV_TAR;
    s.ASA_TAR = r.ASA_TAR;
    s.KAD_UNV = l.title_name(int(r.KAD_UNV)).left(30);
    s.GOR_UNV = l.title_name(int(r.GOR_UNV)).left(30);
    s.KAD_YER = own_unit_name(l, int(r.KAD_ANA), int(r.KAD_ALT), int(r.KAD_ABD));
    s.GOR_YER = own_unit_name(l, int(r.GOR_ANA), int(r.GOR_ALT), int(r.GOR_ABD));
  } else {
    s.MESAJ = QStringLiteral("KAYIT BULUNAMADI...");
  }
  // The totals are computed for the number typed, with or without identity row.
  s.totals = frame::service_totals(context.db, sic_num, today);
  return s;
}

// ---------------------------------------------------------------- the screen

namespace {

// An invalid date and 1 January 1900 both show as a blank field.
QString date_text(const QDate& d) {
  return d.isValid() && d != QDate(1900, 1, 1) ? text::day_month_year(d) : QString();
}

// One line of the service table. The label holds Turkish letters and is read as UTF-8; the names
// are plain ASCII and read as Latin-1.
struct ServiceRowDecl {
  const char* label;
  const char* prefix;  // the fields' names: prefix + "_GUN", "_AY", "_YIL"
  const char* total;   // the day total's field, or nullptr
  const char* procedure;  // the screen its button opens, or nullptr
  int rights_group;
  const char* button;
  // Pointers to members let one loop read the figures of different rows. A null gun sends the row
  // to int_values instead, and gtop must be set wherever total is, since look_up dereferences it
  // on that condition.
  double frame::ServiceTotals::*gun;
  double frame::ServiceTotals::*ay;
  double frame::ServiceTotals::*yil;
  double frame::ServiceTotals::*gtop;
};

using T = frame::ServiceTotals;

// The order here is the order on the window. Four rows open the same fsb screen, so each needs a
// button name of its own.
const ServiceRowDecl service_rows[] = {
    {"İstifa Süresi .....", "IST", nullptr, "fist", 25, "BFIST", &T::IST_GUN, &T::IST_AY, &T::IST_YIL, nullptr},
    {"SSK Kamu  .........", "SSK_KAM", "SSK_KAM_GTOP", "fsb", 34, "BFSB1", &T::SSK_KAM_GUN, &T::SSK_KAM_AY,
     &T::SSK_KAM_YIL, &T::SSK_KAM_GTOP},
    {"SSK Özel  .............", "SSK_OZE", "SSK_OZE_GTOP", "fsb", 34, "BFSB2", &T::SSK_OZE_GUN, &T::SSK_OZE_AY,
     &T::SSK_OZE_YIL, &T::SSK_OZE_GTOP},
    {"Bağkur ..................", "BAG", "BAG_GTOP", "fsb", 34, "BFSB3", &T::BAG_GUN, &T::BAG_AY, &T::BAG_YIL,
     &T::BAG_GTOP},
    {"Diğer ..................", "DIG", "DIG_GTOP", "fsb", 34, "BFSB4", &T::DIG_GUN, &T::DIG_AY, &T::DIG_YIL,
     &T::DIG_GTOP},
    {"Borçlanma ..................", "BORC", nullptr, "borc", 13, "BBORC", nullptr, nullptr, nullptr, nullptr},
    {"Askerlik ..................", "ASK", nullptr, "asker", asker_rights_group, "BASKER", &T::ASK_GUN, &T::ASK_AY,
     &T::ASK_YIL, nullptr},
    {"Ücretsiz İzin ..................", "UCR", nullptr, "izin", 18, "BIZIN", &T::UCR_GUN, &T::UCR_AY, &T::UCR_YIL,
     nullptr},
    {"NET HİZMET ..................", "NET", nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"TOPLAM HİZ. ..................", "TOP", nullptr, nullptr, 0, nullptr, &T::QSIG_GUN, &T::QSIG_AY, &T::QSIG_YIL,
     nullptr},
};

// The whole-number fields of the totals (bought-back service and seniority).
void int_values(const T& t, const QString& prefix, double out[3]) {
  // Only the BORC and NET rows have no member pointers and come here. Any prefix other than BORC
  // gets the NET figures, so a new row of this kind needs its own branch.
  if (prefix == QLatin1String("BORC")) {
    out[0] = t.BORC_GUN, out[1] = t.BORC_AY, out[2] = t.BORC_YIL;
  } else {
    out[0] = t.NET_GUN, out[1] = t.NET_AY, out[2] = t.NET_YIL;
  }
}

class TophizScreen : public ui::Screen {
 public:
  TophizScreen(frame::ScreenContext& context, qint64 sic_num)
      : ui::Screen(QStringLiteral("PERSONEL HİZMET SÜRESİ BİLGİLERİ ( 226 - tophiz )"), context.parent),
        context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* person = new QGroupBox(this);
    auto* pg = new QGridLayout(person);
    pg->setVerticalSpacing(2);
    int row = 0;
    pg->addWidget(new QLabel(QStringLiteral("Sicil No ........................."), person), row, 0);
    sic_ = new QLineEdit(person);
    sic_->setObjectName(QStringLiteral("SIC_NUM"));
    // At most seven digits can be typed, so the text always fits a qint64; an empty entry reads as
    // 0.
    sic_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,7}")), sic_));
    sic_->setMaximumWidth(90);
    if (sic_num != 0) sic_->setText(QString::number(sic_num));
    auto* find = make_button(QStringLiteral("BBUL"), QStringLiteral("Bul"));
    // Enter in the number entry already clicks this button through returnPressed. As an
    // auto-default button of the dialog it could be pressed a second time by the same key.
    find->setAutoDefault(false);
    auto* sic_row = new QHBoxLayout;
    sic_row->addWidget(sic_);
    sic_row->addWidget(find);
    sic_row->addWidget(out(person, "MESAJ", 30));
    sic_row->addStretch(1);
    pg->addLayout(sic_row, row++, 1, 1, 3);
    connect(sic_, &QLineEdit::returnPressed, find, &QPushButton::click);
    connect(find, &QPushButton::clicked, this, [this] { look_up(); });

    const std::pair<const char*, const char*> left[] = {
        {"Emekli No ................", "EME_NUM"}, {"Adı - Soyadı .............", "ADSOY"},
        {"TC Kimlik No ............", "TC_NUM"},   {"Mem.Gir.Tar. ........", "MEM_TAR"},
        {"Üniv.Gir.Tar. ....", "UNI_TAR"},         {"Kadro Derece .......", "KAD_DER"},
        {"Ek Gösterge ........", "EK_GOS"},
    };
    // Remembers where the left column starts so that the right one can begin beside it. Both lists
    // have seven entries; with a shorter right list, the title rows that follow would land on the
    // left column's last rows.
    const int first = row;
    for (const auto& [label, name] : left) {
      pg->addWidget(new QLabel(QString::fromUtf8(label), person), row, 0);
      pg->addWidget(out(person, name, 30), row++, 1);
    }
    const std::array<std::array<const char*, 3>, 7> right = {{
        {"Eme Der.Tar .........", "EME", "EME_TAR"},
        {"Öde.Der.Tar ..........", "ODE", "ODE_TAR"},
        {"Kaz.Der.Tar. ..........", "KAZ", "KAZ_TAR"},
        {"Kadro Alış Tar .....", nullptr, "KAD_TAR"},
        {"Gör.Sür.Son.Tar .......", nullptr, "SON_TAR"},
        {"Ünvan Alış Tar ........", nullptr, "UNV_TAR"},
        {"Asalet Alış Tarihi ........", nullptr, "ASA_TAR"},
    }};
    row = first;
    for (const auto& r : right) {
      pg->addWidget(new QLabel(QString::fromUtf8(r[0]), person), row, 2);
      auto* h = new QHBoxLayout;
      if (r[1]) h->addWidget(out(person, r[1], 5));
      h->addWidget(out(person, r[2], 10));
      h->addStretch(1);
      pg->addLayout(h, row++, 3);
    }
    const std::array<std::array<const char*, 3>, 2> titles = {{
        {"Kadro Ünvanı .........", "KAD_UNV", "KAD_YER"},
        {"Görev Ünvanı ........", "GOR_UNV", "GOR_YER"},
    }};
    for (const auto& r : titles) {
      pg->addWidget(new QLabel(QString::fromUtf8(r[0]), person), row, 0);
      auto* h = new QHBoxLayout;
      h->addWidget(out(person, r[1], 30));
      h->addWidget(out(person, r[2], 30));
      pg->addLayout(h, row++, 1, 1, 3);
    }
    photo_ = new ui::PhotoControl(person);
    photo_->setObjectName(QStringLiteral("FOTO"));
    photo_->setFixedSize(110, 140);
    // Added last because its height is the number of rows used: 1 for the number, 7 for the paired
    // columns and 2 for the titles make 10.
    pg->addWidget(photo_, 0, 4, row, 1, Qt::AlignTop);
    top->addWidget(person);

    auto* service = new QGroupBox(QStringLiteral("MATEMATİKSEL"), this);
    auto* sg = new QGridLayout(service);
    sg->setVerticalSpacing(2);
    const char* heads[] = {"GÜN", "AY", "YIL"};
    for (int i = 0; i < 3; ++i) {
      sg->addWidget(new QLabel(QString::fromUtf8(heads[i]), service), 0, 2 + i, Qt::AlignCenter);
      sg->addWidget(new QLabel(QString::fromUtf8(heads[i]), service), 0, 7 + i, Qt::AlignCenter);
    }
    sg->addWidget(new QLabel(QStringLiteral("TOP_GÜN"), service), 0, 6, Qt::AlignCenter);
    sg->addWidget(new QLabel(QStringLiteral("Brüt Hizmeti ....."), service), 1, 1);
    for (int i = 0; i < 3; ++i) {
      const char* parts[] = {"_GUN", "_AY", "_YIL"};
      // The temporary byte array lives until the end of the full statement, and out() copies the
      // name before that.
      sg->addWidget(out(service, (QStringLiteral("BRUT") + QLatin1String(parts[i])).toLatin1().constData(), 4), 1,
                    2 + i);
      sg->addWidget(out(service, (QStringLiteral("MBR") + QLatin1String(parts[i])).toLatin1().constData(), 4), 1,
                    7 + i);
    }
    int r = 2;
    for (const ServiceRowDecl& d : service_rows) {
      if (d.procedure) {
        auto* b = new QToolButton(service);
        b->setObjectName(QString::fromLatin1(d.button));
        b->setText(QStringLiteral("..."));
        // asker is called directly by open_row_screen and not through the screen registry, so it
        // counts as present without asking screen_exists.
        const bool built = QString::fromLatin1(d.procedure) == QLatin1String("asker") ||
                           frame::screen_exists(QString::fromLatin1(d.procedure));
        b->setEnabled(built);
        if (!built) b->setToolTip(QStringLiteral("Henüz yok"));
        // Capturing d by reference is sound because it refers to an element of the namespace-level
        // service_rows, which outlives the window.
        connect(b, &QToolButton::clicked, this, [this, &d] { open_row_screen(d); });
        sg->addWidget(b, r, 0);
      }
      sg->addWidget(new QLabel(QString::fromUtf8(d.label), service), r, 1);
      const QString p = QString::fromLatin1(d.prefix);
      sg->addWidget(out(service, (p + QStringLiteral("_GUN")).toLatin1().constData(), 4), r, 2);
      sg->addWidget(out(service, (p + QStringLiteral("_AY")).toLatin1().constData(), 4), r, 3);
      sg->addWidget(out(service, (p + QStringLiteral("_YIL")).toLatin1().constData(), 4), r, 4);
      if (d.total) {
        sg->addWidget(new QLabel(QStringLiteral("( + )"), service), r, 5);
        sg->addWidget(out(service, d.total, 6), r, 6);
      }
      ++r;
    }
    top->addWidget(service);
    auto* close_row = new QHBoxLayout;
    close_row->addStretch(1);
    auto* close = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    // Keeps Enter in the number entry from closing the window.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    close_row->addWidget(close);
    top->addLayout(close_row);
  }

  void look_up() {
    // Kept apart from the entry's text, which is rewritten below with the summary's number and
    // becomes 0 when there is no identity row. The row buttons still open for the number that was
    // typed.
    current_ = sic_->text().toLongLong();
    const ServiceSummary s = service_summary(context_, current_, QDate::currentDate());
    // There is no early return: the refused summary is otherwise empty, so the calls below clear
    // the texts of the person shown before.
    if (!s.refusal.isEmpty()) ui::message(s.refusal);
    photo_->show_person(current_);
    set("SIC_NUM", QString::number(s.SIC_NUM));
    set("MESAJ", s.MESAJ);
    set("EME_NUM", s.EME_NUM);
    set("ADSOY", s.ADSOY);
    set("TC_NUM", s.TC_NUM);
    set("MEM_TAR", date_text(s.MEM_TAR));
    set("UNI_TAR", date_text(s.UNI_TAR));
    set("KAD_DER", s.KAD_DER ? QString::number(s.KAD_DER) : QString());
    set("EK_GOS", s.EK_GOS ? QString::number(s.EK_GOS) : QString());
    set("EME", s.EME);
    set("ODE", s.ODE);
    set("KAZ", s.KAZ);
    set("EME_TAR", date_text(s.EME_TAR));
    set("ODE_TAR", date_text(s.ODE_TAR));
    set("KAZ_TAR", date_text(s.KAZ_TAR));
    set("KAD_TAR", date_text(s.KAD_TAR));
    set("SON_TAR", date_text(s.SON_TAR));
    set("UNV_TAR", date_text(s.UNV_TAR));
    set("ASA_TAR", date_text(s.ASA_TAR));
    set("KAD_UNV", s.KAD_UNV);
    set("KAD_YER", s.KAD_YER);
    set("GOR_UNV", s.GOR_UNV);
    set("GOR_YER", s.GOR_YER);
    const T& t = s.totals;
    const double gross[] = {t.MBRUT_GUN, t.MBRUT_AY, t.MBRUT_YIL};
    const char* parts[] = {"_GUN", "_AY", "_YIL"};
    for (int i = 0; i < 3; ++i) {
      set((QStringLiteral("BRUT") + QLatin1String(parts[i])).toLatin1().constData(), service_number_text(gross[i]));
      set((QStringLiteral("MBR") + QLatin1String(parts[i])).toLatin1().constData(), service_number_text(gross[i]));
    }
    for (const ServiceRowDecl& d : service_rows) {
      double v[3];
      // gun, ay and yil are set or null together in the table, so testing the first is enough.
      if (d.gun) {
        v[0] = t.*d.gun, v[1] = t.*d.ay, v[2] = t.*d.yil;
      } else {
        int_values(t, QString::fromLatin1(d.prefix), v);
      }
      const QString p = QString::fromLatin1(d.prefix);
      for (int i = 0; i < 3; ++i) set((p + QLatin1String(parts[i])).toLatin1().constData(), service_number_text(v[i]));
      if (d.total) set(d.total, service_number_text(t.*d.gtop));
    }
  }

 private:
  // Makes a display field that takes no focus, so Tab passes it by. The width allows for one digit
  // more than asked plus 8 pixels; fields of up to 6 characters, which hold numbers and degree
  // steps, are right-aligned.
  QLineEdit* out(QWidget* parent, const char* name, int chars) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (chars + 1) + 8);
    if (chars <= 6) e->setAlignment(Qt::AlignRight);
    return e;
  }
  // Finds the field by object name anywhere below the window. A name that matches no field is
  // skipped without a message, so a misspelt one shows only as a field that stays blank.
  void set(const char* name, const QString& text) {
    if (QString::fromLatin1(name) == QLatin1String("SIC_NUM")) {
      sic_->setText(text);
      return;
    }
    if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(name))) e->setText(text);
  }
  void open_row_screen(const ServiceRowDecl& d) {
    // Without the right to the row's group the click does nothing.
    if (!context_.state.rights.may_open(d.rights_group)) return;
    // This window becomes the parent of the screen opened, while database and login state are
    // passed on.
    frame::ScreenContext inner{context_.db, context_.state, this};
    if (QString::fromLatin1(d.procedure) == QLatin1String("asker")) asker(inner, current_);
    else frame::open_screen(QString::fromLatin1(d.procedure), inner, current_);
  }

  // Held by reference: the caller's context must outlive the window, as it does while tophiz waits
  // in exec().
  frame::ScreenContext& context_;
  QLineEdit* sic_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  // Stays 0 until the first look_up, and changes only there, not while a number is being typed.
  qint64 current_ = 0;
};

}  // namespace

// Called without a number, the window opens empty and waits for one to be typed; otherwise the
// data is filled in before it is shown.
void tophiz(frame::ScreenContext& context, qint64 sic_num) {
  TophizScreen s(context, sic_num);
  if (sic_num != 0) s.look_up();
  s.exec();
}

}  // namespace person
