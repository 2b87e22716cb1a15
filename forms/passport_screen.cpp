// The two passport request screens on the form window.
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "forms/form_window.h"
#include "forms/letter_block.h"
#include "forms/passport.h"
#include "forms/passport_templates.h"
#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "frame/register_frame.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"

namespace forms {

namespace {


// Goes into the letter declaration for both passport kinds by way of passport_letter.
constexpr int file_plan_row = 56;

// A row of the person table: the applicant's field and the member slots' field.
struct PersonRow {
  // Object name of the applicant's field, and the stem of the four member names that suffixed
  // builds from it.
  const char* name;
  const char* caption;
  int applicant_width;  // the identity row's field; the screen's own for MED_ACI
  int member_width;
  // Lets slot and show_slot copy between the screen and a FamilySlot in one loop, so a row added
  // to the table needs no further code for its member fields.
  QString FamilySlot::*member;
  // Left null, the row gets plain line edits; field makes the choice.
  const char* list = nullptr;  // a drop list over this code list
};
// The order here is the order down the grid, since build_fields adds one grid row per entry. Only
// the member side is covered by the pointers; the applicant's values travel through table_texts
// and the separate lines in show_identity, identity and find.
const PersonRow person_rows[] = {
    {"TC_NUM", "TC No ....................", 11, 11, &FamilySlot::TC_NUM},
    {"SOY_ADI", "Soyadı ................", 24, 25, &FamilySlot::SOY_ADI},
    {"PER_ADI", "Adı ......................", 24, 25, &FamilySlot::PER_ADI},
    {"BAB_ADI", "Baba  Adı ................", 24, 25, &FamilySlot::BAB_ADI},
    {"ANA_ADI", "Anne Adı  ................", 24, 25, &FamilySlot::ANA_ADI},
    {"DOG_YER", "Doğum Yeri ............", 19, 20, &FamilySlot::DOG_YER},
    {"DOG_TAR", "Doğum Tarihi ........", 10, 12, &FamilySlot::DOG_TAR},
    {"MED_ACI", "Medeni Dur ................", 10, 20, &FamilySlot::MED_ACI, "QQ8"},
    {"NUF_IL", "İl ................................", 19, 20, &FamilySlot::NUF_IL, "QQ60"},
    {"NUF_ILC", "İlçe .....................", 19, 20, &FamilySlot::NUF_ILC},
    {"MAH_KOY", "Mahalle - Köy ....................", 29, 30, &FamilySlot::MAH_KOY},
    {"CILT_NO", "Cilt No .........................", 9, 10, &FamilySlot::CILT_NO},
    {"AIL_NUM", "Aile Sıra No .......", 5, 6, &FamilySlot::AIL_NUM},
    {"SIR_NUM", "Sıra No ............................ :", 5, 6, &FamilySlot::SIR_NUM},
    {"VER_YER", "Verildiği Yer ........", 19, 20, &FamilySlot::VER_YER},
    {"VER_TAR", "Veriliş Tarihi ......", 10, 12, &FamilySlot::VER_TAR},
};
// The identity row's other fields on the screen.
struct ScrField {
  const char* name;
  const char* caption;
  int width;
  QString schema::Pnk::*field;
};
// build_fields picks entries by index, so an insertion or reorder here moves fields on the screen.
// Entries 1 and 2 share a row, 5 to 7 share another, and entry 8 goes to the side grid. Captions
// are read only for the entry that opens a row.
const ScrField contact_fields[] = {
    {"EV_TEL", "Ev Tlf. No .............", 7, &schema::Pnk::EV_TEL},
    {"IS_TEL", "İş Tlf. No ...............", 12, &schema::Pnk::IS_TEL},
    {"IS_DAH", "", 20, &schema::Pnk::IS_DAH},
    {"CEP_TLF", "Cep Tlf. No ..............", 39, &schema::Pnk::CEP_TLF},
    {"INT_ADR", "Email Adresi ..........", 49, &schema::Pnk::INT_ADR},
    {"ADR1", "Adres .................. :", 49, &schema::Pnk::ADR1},
    {"ADR2", "", 19, &schema::Pnk::ADR2},
    {"EV_IL", "", 14, &schema::Pnk::EV_IL},
    {"EME_NUM", "Emekli Sicil No .........................", 8, &schema::Pnk::EME_NUM},
};
// The texts of the identity row the table shows (dates, volume and marital text aside).
const std::pair<const char*, QString schema::Pnk::*> table_texts[] = {
    {"TC_NUM", &schema::Pnk::TC_NUM},   {"SOY_ADI", &schema::Pnk::SOY_ADI}, {"PER_ADI", &schema::Pnk::PER_ADI},
    {"BAB_ADI", &schema::Pnk::BAB_ADI}, {"ANA_ADI", &schema::Pnk::ANA_ADI}, {"DOG_YER", &schema::Pnk::DOG_YER},
    {"NUF_IL", &schema::Pnk::NUF_IL},   {"NUF_ILC", &schema::Pnk::NUF_ILC}, {"MAH_KOY", &schema::Pnk::MAH_KOY},
    {"AIL_NUM", &schema::Pnk::AIL_NUM}, {"SIR_NUM", &schema::Pnk::SIR_NUM}, {"VER_YER", &schema::Pnk::VER_YER},
    {"NUF_SER", &schema::Pnk::NUF_SER}, {"NUF_NUM", &schema::Pnk::NUF_NUM}, {"SER_NUM", &schema::Pnk::SER_NUM},
};

// Member fields are numbered from 2, because the applicant's field carries the bare name. Member
// 0, the spouse, gives TC_NUM2 and member 3, the last child, gives TC_NUM5.
QString suffixed(const char* name, int member) { return QString::fromLatin1(name) + QString::number(member + 2); }
QString d6(const QDate& d) { return text::format_picture(d, QStringLiteral("d6")); }
// Callers get only the date that parse_date returns; its success flag stays in this helper.
QDate date_of(const QString& text) {
  bool ok = false;
  return frame::parse_date(text, &ok);
}

// Declares what the form window needs for the chosen kind. The procedure text has a second use:
// save_page starts the saved workbook's name with it.
FormDecl passport_window(PassportKind kind) {
  FormDecl d;
  const bool service = kind == PassportKind::service;
  d.procedure = service ? QStringLiteral("hpasport") : QStringLiteral("pasport3");
  d.title = service ? QStringLiteral("   HİZMET PASAPORTU ( 77 - hpasport )") : QStringLiteral("   YENİ PASAPORT ( 77 - ypasport )");
  d.chooser = Chooser::staff_list;
  d.staff_columns = {{QStringLiteral("SIC_NUM"), QStringLiteral("SİCİL")},
                     {QStringLiteral("STAT"), QString()},
                     {QStringLiteral("ADSOY"), QStringLiteral("ADI SOYADI")},
                     {QStringLiteral("KAD_ANA"), QStringLiteral("BOLUM")}};
  // The popup's "Yaz": the special screen's front page; the service screen's ready-made
  // front form, not built, so it does nothing there yet.
  d.output_button = service ? QStringLiteral("BHPASPORT1") : QStringLiteral("BEXCEL1");
  return d;
}

// The two kinds share one letter declaration and differ only in the subject caption, whose dots
// pad it to the width of that screen's captions.
LetterDecl passport_letter(PassportKind kind) {
  LetterDecl d;
  d.file_plan_row = file_plan_row;
  d.side_block = false;
  d.number_caption = QStringLiteral("Sayı  ......................");
  d.subject_caption = kind == PassportKind::service ? QStringLiteral("Konu ......................") : QStringLiteral("Konu ....");
  return d;
}

// One window class serves both passport kinds, and kind_ decides which fields and buttons exist.
// Selecting a person runs find, which reads the record and fills the widgets. From then on the
// widgets hold the working data: fields gathers them into a PassportFields, and the page builders
// and template fillers take that, so whatever the user has typed over reaches the output. A
// member's details come through fetch, one column at a time.
class Passport : public FormWindow {
 public:
  // kind_ is set in the initialiser list because build_fields already asks service(). The fields
  // are built before the dates are written, as the dates go into those fields, and block_ exists
  // before on_select is connected, as find uses it.
  Passport(frame::ScreenContext& context, PassportKind kind, frame::IdentityRegistry& registry)
      : FormWindow(passport_window(kind), context), kind_(kind), registry_(registry) {
    build_fields();
    block_ = std::make_unique<LetterBlock>(*this, passport_letter(kind));
    // The number handed to the callback is ignored here and in the buttons below. The page is
    // built from what the screen shows at the click, including its own person number.
    add_person_button(QStringLiteral("BEXCEL1"), QStringLiteral("FORM ( ÖN )"), [this](qint64) { save_page(true); });
    add_person_button(QStringLiteral("BEXCEL2"), QStringLiteral("FORM ( ARKA )"), [this](qint64) { save_page(false); });
    if (service()) {
      // The qualified FormWindow::context() is needed: inside the constructor a plain context
      // names the parameter, not the member function. kamper_ is read at the click through the
      // captured this, so the latest choice is used.
      add_person_button(QStringLiteral("BHPASPORT1"), QStringLiteral("HAZIR FORM ( ÖN )"),
                        [this](qint64) { fill_passport_front_template(FormWindow::context().state, fields(), kamper_); });
      add_person_button(QStringLiteral("BHPASPORT2"), QStringLiteral("HAZIR FORM ( ARKA )"),
                        [this](qint64) { fill_passport_back_template(FormWindow::context().state, fields()); });
    }
    on_select = [this](qint64 n) { find(n); };
    set_text(QStringLiteral("TARIH"), d6(QDate::currentDate()));
    if (service()) {
      set_text(QStringLiteral("BAS_TAR"), d6(QDate::currentDate()));
      // A starting value the user can change: today plus 30 days, so 1 March proposes 31 March.
      set_text(QStringLiteral("BIT_TAR"), d6(QDate::currentDate().addDays(30)));
    }
  }

 private:
  bool service() const { return kind_ == PassportKind::service; }
  // May be null, and list then returns null as well. The pointer is borrowed from the login state.
  const frame::CodeLists* lists() { return context().state.code_lists.get(); }
  const frame::CodeList* list(const char* name) { return lists() ? lists()->find(QString::fromLatin1(name)) : nullptr; }

  // The object name is the key by which the rest of the class reads and writes the field, so it
  // must match the names used in the tables and in fields. The width limits more than typing:
  // QLineEdit also cuts text set by code to its maximum length, so too small a width would shorten
  // stored values.
  QWidget* entry(const QString& name, int width) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(width);
    return e;
  }
  QWidget* field(const QString& name, int width, const char* list_name) {
    if (!list_name) return entry(name, width);
    QComboBox* c = frame::code_drop(this, name, list(list_name), QStringLiteral("MANA"));
    c->lineEdit()->setMaxLength(width);
    // The combo's inner line edit takes the field's name too, so a search for a QLineEdit by that
    // name finds it just as it finds a plain entry.
    c->lineEdit()->setObjectName(name);
    return c;
  }

  // Lays out the main grid with captions in column 0, the applicant in column 1, the spouse in
  // column 2 and three children in columns 3 to 5. The running row counter ties the blocks
  // together, so each block has to advance it before the next one starts. The side grid is filled
  // afterwards.
  void build_fields() {
    QGridLayout* g = own_grid();
    g->setVerticalSpacing(2);
    for (int c = 1; c <= 5; ++c) g->setColumnStretch(c, 1);
    int row = 0;
    g->addWidget(new QLabel(QStringLiteral("Kendisi"), this), row, 1);
    for (int k = 0; k < 4; ++k) {
      auto* tick = new QCheckBox(k == 0 ? QStringLiteral("Eşi") : QStringLiteral("Çocuk"), this);
      tick->setObjectName(suffixed("CHK", k));
      g->addWidget(tick, row, 2 + k);
    }
    ++row;
    for (const PersonRow& r : person_rows) {
      g->addWidget(new QLabel(QString::fromUtf8(r.caption), this), row, 0);
      // Five drop lists side by side: as narrow as the entries beside them.
      auto narrow = [](QWidget* w) {
        if (auto* c = qobject_cast<QComboBox*>(w)) ui::keep_narrow(c, 8);
        return w;
      };
      g->addWidget(narrow(field(QString::fromLatin1(r.name), r.applicant_width, r.list)), row, 1);
      // Member k sits in column 2 + k and has the name suffix k + 2, so column and suffix are the
      // same number.
      for (int k = 0; k < 4; ++k)
        g->addWidget(narrow(field(suffixed(r.name, k), r.member_width, r.list)), row, 2 + k);
      ++row;
    }
    g->addWidget(new QLabel(QStringLiteral("Cüzdan No ..................."), this), row, 0);
    // Puts two entries into one grid cell, with the second stretched twice as wide as the first.
    auto pair = [this](const QString& a, int wa, const QString& b, int wb) {
      auto* box = new QWidget(this);
      auto* h = new QHBoxLayout(box);
      h->setContentsMargins(0, 0, 0, 0);
      h->addWidget(entry(a, wa), 1);
      h->addWidget(entry(b, wb), 2);
      return box;
    };
    // Starts at -1 to take in the applicant: -1 gives no suffix and column 1, while 0 gives suffix
    // 2 and column 2.
    for (int k = -1; k < 4; ++k) {
      const QString s = k < 0 ? QString() : QString::number(k + 2);
      // The service screen holds the card number as two fields of 3 and 6 characters; the other
      // screen has one field of 10.
      QWidget* w = service() ? pair(QStringLiteral("NUF_SER") + s, 3, QStringLiteral("NUF_NUM") + s, 6)
                             : entry(QStringLiteral("SER_NUM") + s, 10);
      g->addWidget(w, row, 2 + k);
    }
    ++row;
    for (int k = 0; k < 4; ++k) {
      auto* b = make_button(suffixed("BMRNS", k), QStringLiteral("MRNS"));
      // In a QDialog, Enter can press an auto-default button. Turning that off keeps Enter in a
      // text field from starting a fetch.
      b->setAutoDefault(false);
      b->setToolTip(k == 0 ? QStringLiteral("Eşinin kimlik bilgileri MERNİS'ten")
                           : QStringLiteral("%1. çocuğun kimlik bilgileri MERNİS'ten").arg(k));
      // k is captured by value because the click comes long after the loop variable is gone.
      connect(b, &QPushButton::clicked, this, [this, k] { fetch(k); });
      g->addWidget(b, row, 2 + k);
    }
    ++row;
    // Adds a captioned row below the person table. A lone widget spans all five person columns;
    // two or three widgets take one column each, starting at column 1.
    auto own_row = [&](const char* caption, std::initializer_list<QWidget*> ws) {
      g->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
      int c = 1;
      for (QWidget* w : ws) g->addWidget(w, row, c++, 1, ws.size() == 1 ? 5 : 1);
      ++row;
    };
    // The index refers to contact_fields, and each call creates a new widget, so an entry should
    // be asked for once.
    const auto contact = [this](int i) { return entry(QString::fromLatin1(contact_fields[i].name), contact_fields[i].width); };
    own_row(contact_fields[0].caption, {contact(0)});
    own_row(contact_fields[1].caption, {contact(1), contact(2)});
    own_row(contact_fields[3].caption, {contact(3)});
    own_row(contact_fields[4].caption, {contact(4)});
    own_row(contact_fields[5].caption, {contact(5), contact(6), contact(7)});
    own_row(service() ? "Öğrenci Adres .........." : "Öğrencinin Adresi ..........",
            {entry(QStringLiteral("OGR_ADR1"), 90)});
    own_row("", {entry(QStringLiteral("OGR_ADR2"), 90)});

    QGridLayout* side = side_grid();
    side->setVerticalSpacing(2);
    auto side_row = [&](const QString& caption, QWidget* w) {
      // Appends below whatever the side grid already holds. An empty QGridLayout reports one row,
      // so the first row added to it would be row 1.
      const int r = side->rowCount();
      auto* label = new QLabel(caption, this);
      label->setWordWrap(true);  // a long caption takes two lines, not the table's width
      side->addWidget(label, r, 0);
      side->addWidget(w, r, 1);
    };
    side_row(QString::fromUtf8(contact_fields[8].caption), contact(8));
    side_row(QStringLiteral("Medeni Kodu"), entry(QStringLiteral("MED_KOD"), 2));
    side_row(QStringLiteral("Görev Ünvanı .........."), entry(QStringLiteral("UNV_ADI"), 80));
    side_row(QStringLiteral("Kadro Der.  ............"), entry(QStringLiteral("KAD_DER"), service() ? 7 : 70));
    if (service()) {
      side_row(QString(), entry(QStringLiteral("KAD_DER_ACI"), 20));
      side_row(QStringLiteral("Gideceği Ülke .................."), field(QStringLiteral("ULK_ADI"), 30, "QQ62"));
      auto* dates = new QWidget(this);
      auto* h = new QHBoxLayout(dates);
      h->setContentsMargins(0, 0, 0, 0);
      h->addWidget(entry(QStringLiteral("BAS_TAR"), 10));
      h->addWidget(entry(QStringLiteral("BIT_TAR"), 10));
      side_row(QStringLiteral("Yurtdışında görevlendirildiği tarih .................."), dates);
      side_row(QString(), ui::option_group(this, QStringLiteral("KAMPER"),
                                            {QStringLiteral(" Kamu Personelidir"), QStringLiteral(" Kamu Personeli Değildir")},
                                            1, [this](int k) { kamper_ = k; }));
    } else {
      // Created without a code list, since its lines belong to the person; find fills them in. The
      // limit of 105 on the next line matches the cut made there.
      education_ = frame::code_drop(this, QStringLiteral("EGI_D1"), nullptr, QStringLiteral("MANA"));
      education_->lineEdit()->setMaxLength(105);
      education_->lineEdit()->setObjectName(QStringLiteral("EGI_D1"));
      side_row(QStringLiteral("Öğrenim ..............."), education_);
    }
    side_row(service() ? QStringLiteral("Tarih ........................") : QStringLiteral("Tarih"),
             entry(QStringLiteral("TARIH"), 12));
    // The table below stores pointers into this login state, so the official fields are bound to
    // the login's own strings and not to copies.
    frame::LoginState& s = context().state;
    const struct {
      const char* caption;
      const char* name;
      const char* title;
      QString* value;
      QString* title_value;
    } officials[] = {{"Per. Amir ..................", "POL_ADI", "POL_UNV", &s.POL_ADI, &s.POL_UNV},
                     {"Onay Amir ...............", "PON_ADI", "PON_UNV", &s.PON_ADI, &s.PON_UNV}};
    // The signing officials are the login's: a pick here holds for every later letter.
    for (const auto& o : officials) {
      // The title line is created first because the name field is given a pointer to it, yet it is
      // placed underneath the name.
      QLineEdit* title = frame::bound_line(this, QString::fromLatin1(o.title), 50, *o.title_value);
      side_row(QString::fromUtf8(o.caption),
               frame::bound_official(this, QString::fromLatin1(o.name), lists(), *o.value, title, 50));
      side_row(QString(), title);
    }
  }

  // Reads member k (0 to 3) from the screen. Both forms of card number are asked for whatever the
  // kind, so callers need not distinguish them. show_slot is the reverse and must cover the same
  // fields.
  FamilySlot slot(int k) const {
    FamilySlot m;
    for (const PersonRow& r : person_rows) m.*(r.member) = text(suffixed(r.name, k));
    m.NUF_SER = text(suffixed("NUF_SER", k));
    m.NUF_NUM = text(suffixed("NUF_NUM", k));
    m.SER_NUM = text(suffixed("SER_NUM", k));
    return m;
  }
  void show_slot(int k, const FamilySlot& m) {
    for (const PersonRow& r : person_rows) set_text(suffixed(r.name, k), m.*(r.member));
    set_text(suffixed("NUF_SER", k), m.NUF_SER);
    set_text(suffixed("NUF_NUM", k), m.NUF_NUM);
    set_text(suffixed("SER_NUM", k), m.SER_NUM);
  }

  // The slot goes in with what the user has already typed and is changed in place, then shown
  // again whole. Parts that the lookup leaves alone therefore keep their typed values. Only k == 0
  // is passed on as the spouse.
  void fetch(int k) {
    FamilySlot m = slot(k);
    fetch_family_member(context().db, registry_, context().state, m, kind_, k == 0);
    show_slot(k, m);
  }

  // Writes an identity row to the applicant's fields. find also calls it with an empty row to
  // clear them, so a field added here should have its counterpart in identity.
  void show_identity(const schema::Pnk& p) {
    for (const auto& [name, f] : table_texts) set_text(QString::fromLatin1(name), p.*f);
    for (const ScrField& f : contact_fields) set_text(QString::fromLatin1(f.name), p.*(f.field));
    set_text(QStringLiteral("DOG_TAR"), d6(p.DOG_TAR));
    set_text(QStringLiteral("VER_TAR"), d6(p.VER_TAR));
    // A volume of 0 is left blank only when the row has no person number. A real person with
    // volume 0 still shows 0.
    set_text(QStringLiteral("CILT_NO"), p.CILT_NO == 0 && p.SIC_NUM == 0 ? QString() : QString::number(p.CILT_NO));
    set_text(QStringLiteral("MED_KOD"), p.SIC_NUM == 0 ? QString() : QString::number(p.MED_KOD));
  }

  // The identity row as the screen shows it now.
  schema::Pnk identity() const {
    // Starts from the row that was read, so columns without a field on the screen keep their
    // stored values; those with a field are then overwritten.
    schema::Pnk p = scr_;
    for (const auto& [name, f] : table_texts) p.*f = text(QString::fromLatin1(name));
    for (const ScrField& f : contact_fields) p.*(f.field) = text(QString::fromLatin1(f.name));
    p.DOG_TAR = date_of(text(QStringLiteral("DOG_TAR")));
    p.VER_TAR = date_of(text(QStringLiteral("VER_TAR")));
    // Blank or non-numeric text converts to 0, so the blank shown for an empty row reads back as
    // 0.
    p.CILT_NO = text(QStringLiteral("CILT_NO")).trimmed().toLongLong();
    p.MED_KOD = text(QStringLiteral("MED_KOD")).trimmed().toInt();
    return p;
  }

  // Loads the selected person in two stages, identity first and then post details, and stops with
  // a message at the first one that failed. After a post failure the identity and photo stay on
  // the screen, but title, degree, letter number and education are not refreshed.
  void find(qint64 n) {
    // Cleared before the read, so that when no identity is found, the previous person's identity
    // row does not stay in scr_ or in its fields.
    scr_ = schema::Pnk{};
    show_identity(scr_);
    frame::Lookups& look = lookups();
    const PassportPerson p = read_passport_person(context().db, lists(), n, kind_);
    if (p.identity_status != db::status::ok) {
      ui::message(p.identity_status == db::status::not_found ? QStringLiteral("Kayıt Bulunamadı..")
                                                             : db::error_message(p.identity_status));
      return;
    }
    scr_ = p.identity;
    show_identity(scr_);
    // The marital text is not part of the identity row's texts; it is looked up from the row's
    // numeric code.
    set_text(QStringLiteral("MED_ACI"), look.code_text(context().state.program_number, 8, scr_.MED_KOD));
    photo()->show_person(n);
    if (p.cadre_status != db::status::ok) {
      ui::message(p.cadre_status == db::status::not_found ? QStringLiteral("Kadro Kaydı Bulunamadı..")
                                                          : db::error_message(p.cadre_status));
      return;
    }
    set_text(QStringLiteral("UNV_ADI"), look.title_name(p.title));
    // The degree text depends on the passport kind as well as on title and degree. Only the
    // service screen has a field for the wording beside the digits.
    const PassportDegree d = passport_degree(kind_, p.title, p.degree, look);
    set_text(QStringLiteral("KAD_DER"), d.digits);
    if (service()) set_text(QStringLiteral("KAD_DER_ACI"), d.words);
    // Comes after both status checks, so the number is rebuilt only for a person whose identity
    // and post were both read.
    block_->rebuild_number(n, true);
    if (!service()) {
      // education_ exists only on this kind of screen, hence the check above. The old lines go
      // first, or they would pile up with each selection.
      education_->clear();
      for (const QString& line : p.education) education_->addItem(line);
      // Adding the first item to an empty combo box selects it. Dropping the selection leaves the
      // edit text to the next line, which shows the first education line cut to 105 characters, or
      // nothing when there is none.
      education_->setCurrentIndex(-1);
      education_->setEditText(p.education.isEmpty() ? QString() : p.education.first().left(105));
    }
  }

  // Snapshot of the whole screen for the page builders and the ready-made forms. It is taken anew
  // at each button press, so later edits are never missed.
  PassportFields fields() const {
    PassportFields f;
    f.SCR = identity();
    // Taken from the form window, not from the identity row held in scr_.
    f.SIC_NUM = sic_num();
    // Only plain text fields fit this table. The two assignment dates are QDate members and are
    // converted separately below.
    const std::pair<QString PassportFields::*, const char*> own[] = {
        {&PassportFields::MED_ACI, "MED_ACI"},   {&PassportFields::TARIH, "TARIH"},
        {&PassportFields::UNV_ADI, "UNV_ADI"},   {&PassportFields::KAD_DER, "KAD_DER"},
        {&PassportFields::KAD_DER_ACI, "KAD_DER_ACI"}, {&PassportFields::ULK_ADI, "ULK_ADI"},
        {&PassportFields::OGR_ADR1, "OGR_ADR1"}, {&PassportFields::OGR_ADR2, "OGR_ADR2"},
        {&PassportFields::EGI_D1, "EGI_D1"},     {&PassportFields::POL_ADI, "POL_ADI"},
        {&PassportFields::POL_UNV, "POL_UNV"},   {&PassportFields::PON_ADI, "PON_ADI"},
        {&PassportFields::PON_UNV, "PON_UNV"},
    };
    for (const auto& [field, name] : own) f.*field = text(QString::fromLatin1(name));
    f.BAS_TAR = date_of(text(QStringLiteral("BAS_TAR")));
    f.BIT_TAR = date_of(text(QStringLiteral("BIT_TAR")));
    for (int k = 0; k < 4; ++k) f.members[size_t(k)] = slot(k);
    return f;
  }

  // Builds one side of the form and hands it over to be saved and opened. The file name joins
  // procedure, side and person number: person 123 gives hpasport-on-123 for the service front and
  // pasport3-arka-123 for the other kind's back. A message appears only on failure.
  void save_page(bool front) {
    const PassportFields f = fields();
    const sheet::Workbook book = front ? build_passport_front_page(f, kind_) : build_passport_back_page(f, kind_);
    const QString name = decl().procedure + (front ? QStringLiteral("-on-") : QStringLiteral("-arka-")) +
                         QString::number(f.SIC_NUM);
    const sheet::SaveResult r = sheet::save_and_open(book, name);
    if (!r.ok()) ui::message(r.error);
  }

  PassportKind kind_;
  // Held by reference, so the registry must outlive the window.
  frame::IdentityRegistry& registry_;
  std::unique_ptr<LetterBlock> block_;
  // Stays null on the service screen; code that uses it must check service() first.
  QComboBox* education_ = nullptr;
  schema::Pnk scr_;  // the identity row the find read; the screen's fields win over it
  int kamper_ = 1;   // the public-servant choice of the service screen
};

}  // namespace

// Runs one window from construction to close. The registry is a parameter, so a caller can supply
// a different source of identity data.
void passport_screen(frame::ScreenContext& context, PassportKind kind, frame::IdentityRegistry& registry) {
  Passport w(context, kind, registry);
  w.exec();
}

// The registry is a local that lives until passport_screen returns, which keeps the window's
// reference to it valid. The function's name equals the procedure text set in passport_window for
// this kind.
void hpasport(frame::ScreenContext& context) {
  frame::DatabaseIdentityRegistry registry(context.db);
  passport_screen(context, PassportKind::service, registry);
}

// Same arrangement for the other kind, with a registry of its own on the same database.
void pasport3(frame::ScreenContext& context) {
  frame::DatabaseIdentityRegistry registry(context.db);
  passport_screen(context, PassportKind::special, registry);
}

}  // namespace forms
