/*
 * Declares an approval letter for two people, the one who is assigned and the one who stands in,
 * and fills its window and form fields. Both share the same code through a name suffix, empty for
 * the first and "2" for the second, so SIC_NUM and SIC_NUM2 go through one look_up. The look-ups
 * and the duty screen write into the window's fields, and vekgorol_form_fields reads those fields
 * back, so text typed over a looked-up value is what the letter gets. vekgorol_decl ties these
 * functions to the letter window as callbacks.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/screen_registry.h"
#include "letters/approvals.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/photo.h"

namespace letters {

namespace {

const QString colon = QStringLiteral(": ");
const QString reference = QStringLiteral("İlgi : tarihli ve B.30.2.VLM.0.01.00.00.71/... sayılı yazı.");

// The first person's photo comes from the window itself, the second's is found by object name, so
// the control made in vekgorol_fields must keep the name RESIM2. findChild gives null for an
// unknown name and look_up calls the result directly: a further suffix needs a photo control of
// its own.
ui::PhotoControl* photo_of(LetterWindow& w, const QString& suffix) {
  return suffix.isEmpty() ? w.photo() : w.findChild<ui::PhotoControl*>(QStringLiteral("RESIM") + suffix);
}

// A number that matches nobody gives the lookups' empty and "---" texts, and no message.
void look_up(LetterWindow& w, const QString& suffix) {
  // Blank or non-numeric text converts to 0, and the look-ups below then run with 0.
  const qint64 n = w.text(QStringLiteral("SIC_NUM") + suffix).trimmed().toLongLong();
  // The duty picked for the person before is not this one's.
  for (const char* name : {"GOR_HIZ_ADI", "GOR_UNV"}) w.set_text(QString::fromLatin1(name) + suffix, QString());
  photo_of(w, suffix)->show_person(n);
  const frame::PersonIdentity who = w.lookups().load_person_identity(n);
  w.set_text(QStringLiteral("ADSOY") + suffix, who.found ? who.full_name : QStringLiteral("---"));
  w.set_text(QStringLiteral("TC_NUM") + suffix, who.found ? who.tc_number : QString());
  w.set_text(QStringLiteral("UNV_ADI") + suffix, w.lookups().person_duty_title_name(n));
}

// The duty chosen on the duty screen, or none: what an earlier use left is emptied first.
void pick_duty(LetterWindow& w, const QString& suffix) {
  // The choice comes back through the login state, not as a return value, so it is emptied before
  // the screen opens and read after it. If the duty screen leaves it empty, both duty fields are
  // blanked, even when they were typed by hand.
  frame::LoginState& state = w.context().state;
  state.selected_admin_duty = {};
  frame::ScreenContext inner{w.context().db, state, &w};
  frame::open_screen(QStringLiteral("qidgor"), inner, w.text(QStringLiteral("SIC_NUM") + suffix).trimmed().toLongLong());
  w.set_text(QStringLiteral("GOR_HIZ_ADI") + suffix, state.selected_admin_duty.unit);
  w.set_text(QStringLiteral("GOR_UNV") + suffix, state.selected_admin_duty.title);
}

QPushButton* duty_button(LetterWindow& w, const QString& suffix) {
  auto* b = new QPushButton(QStringLiteral("İdari Görev"), &w);
  b->setObjectName(QStringLiteral("BIDGOR") + suffix);
  // In a dialog, Enter in a line edit can press an auto-default button, and Enter in SIC_NUM2 is
  // meant for the look-up.
  b->setAutoDefault(false);
  b->setToolTip(suffix.isEmpty() ? QStringLiteral("Görevlendirilenin idari görevi")
                                 : QStringLiteral("Vekalet alanın idari görevi"));
  // The duty screen is another library's; until it is there the fields are typed.
  b->setEnabled(frame::screen_exists(QStringLiteral("qidgor")));
  // The suffix is captured by value because the click comes after this call has returned.
  QObject::connect(b, &QPushButton::clicked, &w, [&w, suffix] { pick_duty(w, suffix); });
  return b;
}

// The caller says how a line is added: the first person's go through add_person_line, the second's
// through the panel's own lambda.
void duty_lines(LetterWindow& w, QGridLayout* g, const QString& suffix,
                const std::function<QLineEdit*(const QString&, const QString&, int)>& line) {
  line(QStringLiteral("UNV_ADI") + suffix, QStringLiteral("Unvanı ................................"), 100);
  line(QStringLiteral("GOR_HIZ_ADI") + suffix, QStringLiteral("İdari Görev Birimi .........."), 80);
  line(QStringLiteral("GOR_UNV") + suffix, QStringLiteral("Görev Unvanı ......................"), 80);
  // The button stands beside the line added last, GOR_UNV. This holds only while line appends its
  // rows to the same grid g.
  g->addWidget(duty_button(w, suffix), g->rowCount() - 1, 2);
}

void vekgorol_fields(LetterWindow& w) {
  QGridLayout* first = w.person_grid();
  duty_lines(w, first, QString(),
             [&w](const QString& n, const QString& c, int width) { return w.add_person_line(n, c, width); });

  auto* panel = new QGroupBox(QStringLiteral("VEKALET ALAN"), &w);
  auto* g = new QGridLayout(panel);
  auto line = [&w, g](const QString& name, const QString& caption, int width) {
    auto* e = new QLineEdit(&w);
    e->setObjectName(name);
    e->setMaxLength(width);
    // Read once before anything is added, so that the label and the edit land in the same new row.
    const int row = g->rowCount();
    g->addWidget(new QLabel(caption, &w), row, 0);
    g->addWidget(e, row, 1);
    return e;
  };
  QLineEdit* sic = line(QStringLiteral("SIC_NUM2"), QStringLiteral("Sicil No ................................"), 7);
  // Only Enter starts the look-up. A number changed without it leaves the earlier name, title and
  // photo in place.
  QObject::connect(sic, &QLineEdit::returnPressed, &w, [&w] { look_up(w, QStringLiteral("2")); });
  line(QStringLiteral("TC_NUM2"), QStringLiteral("TC No ................."), 11);
  line(QStringLiteral("ADSOY2"), QStringLiteral("Ad-Soyad .........................."), 31);
  duty_lines(w, g, QStringLiteral("2"), line);
  auto* photo = new ui::PhotoControl(&w);
  photo->setObjectName(QStringLiteral("RESIM2"));
  // The photo shares column 2 with the duty button: it takes rows 0 to 2, while the button is in
  // the last row of six lines, so they do not overlap.
  g->addWidget(photo, 0, 2, 3, 1);
  QGridLayout* own = w.own_grid();
  own->addWidget(panel, own->rowCount(), 0, 1, 2);
  w.add_typed_date(QStringLiteral("BAS_TAR"), QStringLiteral("Görev tarihi ..............."));
  w.add_typed_date(QStringLiteral("BIT_TAR"), QString())->set_caption(QStringLiteral("Görev tarihi"));

  w.set_text(QStringLiteral("NER1"), QStringLiteral("REKTÖRLÜK MAKAMINA"));
  w.set_text(QStringLiteral("TXT1"), QStringLiteral("Aşağıda adı, soyadı yazılı Üniversitemiz personelinin, belirtilen tarihlerde "
                                                    "görevlendirilmesi ve anılan tarihler arasında diğer personelimizin vekalet "
                                                    "etmesini olurlarınıza arz ve teklif ederim."));
  w.set_text(QStringLiteral("TXT2"), QStringLiteral("Yukarda görevlendirilmesi yapılan ve vekalet edecek olan Adları, soyadları "
                                                    "yazılı Üniversitemiz personelimiz ile ilgili Rektörlük oluru ekte "
                                                    "gönderilmiştir."));
  w.set_text(QStringLiteral("TXT3"), QStringLiteral("Bilgilerinizi ve gereğini arz ederim."));
}

void vekgorol_form_fields(LetterWindow& w, letter::Fill& f) {
  for (const char* name : {"unv_adi", "gor_hiz_adi", "gor_unv"})
    f.set(QString::fromLatin1(name), colon + w.text(QString::fromLatin1(name).toUpper()));
  // Passing through a number normalises the text: " 0123" is sent as "123", and an empty field as
  // "0".
  f.set("sic_num2", QString::number(w.text(QStringLiteral("SIC_NUM2")).trimmed().toLongLong()));
  // The second person's values go without the leading colon that the first person's duty lines and
  // the dates get.
  for (const char* name : {"tc_num2", "adsoy2", "unv_adi2", "gor_hiz_adi2", "gor_unv2"})
    f.set(QString::fromLatin1(name), w.text(QString::fromLatin1(name).toUpper()));
  for (const char* name : {"bas_tar", "bit_tar"})
    f.set(QString::fromLatin1(name), colon + text::day_month_year(w.date(QString::fromLatin1(name).toUpper())));
}

}  // namespace

LetterDecl vekgorol_decl() {
  LetterDecl s = approval_letter(QStringLiteral("vekgorol"), QStringLiteral("OLURLU  VEKALET  GOREVLENDİRMESİ  ( 48 - vekgorol )"), QStringLiteral("vekgorol"), 32,
                                 QStringLiteral("vekgorol"));
  s.texts = {QStringLiteral("TXT1"), QStringLiteral("TXT2"), QStringLiteral("TXT3")};
  s.unheaded = {QStringLiteral("esayi"), QStringLiteral("ekonu")};
  // With the reference field switched off, reference_line below gives "ilgi" its fixed text, the
  // same for every letter of this kind.
  s.reference_field = false;
  s.distribution_keeps_addressee = true;
  s.person_panel = QStringLiteral("GÖREVLENDİRİLEN");
  s.lookup = [](LetterWindow& w) { look_up(w, QString()); };
  s.reference_line = [](LetterWindow&, letter::Fill& f) { f.set("ilgi", reference); };
  s.own_fields = vekgorol_fields;
  s.after_person = vekgorol_form_fields;
  // The names that vekgorol_form_fields sets, in the same order. A field added there belongs here
  // too.
  s.own_form_fields = {QStringLiteral("unv_adi"), QStringLiteral("gor_hiz_adi"), QStringLiteral("gor_unv"),
                       QStringLiteral("sic_num2"), QStringLiteral("tc_num2"), QStringLiteral("adsoy2"),
                       QStringLiteral("unv_adi2"), QStringLiteral("gor_hiz_adi2"), QStringLiteral("gor_unv2"),
                       QStringLiteral("bas_tar"), QStringLiteral("bit_tar")};
  return s;
}

}  // namespace letters
