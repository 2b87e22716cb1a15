/*
 * Builds a two-page form, the stored record and the registry's answer, and carries data from the
 * second to the first. A pull takes the typed values, asks with the record's TC_NUM and fills
 * panel_; a transfer merges panel_ into a copy of the record and shows the result. Both therefore
 * start with take_values() and stop when it fails. panel_ is emptied before a read and on
 * clearing, so an answer fetched for one person does not stay for the next. The transfer changes
 * the record held by the form, not the stored row.
 */
#include "person/identity_form.h"

#include <QComboBox>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "platform/text/text_utils.h"
#include "frame/code_lists.h"
#include "frame/outbox.h"
#include "person/registry_number.h"

namespace person {

namespace {

// Entries the departments' own units may fill (drawn yellow).
const char* const contact_columns[] = {"INT_ADR", "EV_TEL", "IS_TEL", "IS_DAH", "CEP_TLF", "ADR1", "ADR2", "EV_IL"};

// One row of the registry page: the entry's object name, its UTF-8 prompt and the panel member it
// shows. The member pointer lets the same table drive both the building of the entries and their
// later filling in show_panel().
struct PanelField {
  const char* label;
  const char* prompt;
  const QString RegistryPanel::* field;
};

// Table order is screen order, two pairs to a row. The constructor picks the serial rows by their
// label, XMR_SER_NUM or the prefix XMR_CUZ, so renaming a label also changes which form shows it.
const PanelField panel_person[] = {
    {"XMR_AD", "Ad", &RegistryPanel::XMR_AD},
    {"XMR_SOYAD", "Soyad", &RegistryPanel::XMR_SOYAD},
    {"XMR_KIZAD", "Kız Soyadı", &RegistryPanel::XMR_KIZAD},
    {"XMR_SER_NUM", "Nüf. Seri No", &RegistryPanel::XMR_SER_NUM},
    {"XMR_CUZ_SER", "Nüf. Seri No", &RegistryPanel::XMR_CUZ_SER},
    {"XMR_CUZ_NUM", "Nüf. No", &RegistryPanel::XMR_CUZ_NUM},
    {"XMR_BABA", "Baba Adı", &RegistryPanel::XMR_BABA},
    {"XMR_ANNE", "Anne Adı", &RegistryPanel::XMR_ANNE},
    {"XMR_DOGYER", "Doğum Yeri", &RegistryPanel::XMR_DOGYER},
    {"XMR_DOGTAR", "Doğum Tar", &RegistryPanel::XMR_DOGTAR},
    {"XCIN_ACI", "Cinsiyet", &RegistryPanel::XCIN_ACI},
    {"XMED_ACI", "Medeni dur", &RegistryPanel::XMED_ACI},
    {"XMR_IL", "İl", &RegistryPanel::XMR_IL},
    {"XMR_ILCE", "İlçe", &RegistryPanel::XMR_ILCE},
    {"XMR_MAH_KOY", "Mahalle - Köy", &RegistryPanel::XMR_MAH_KOY},
    {"XMR_CILT", "Cilt No", &RegistryPanel::XMR_CILT},
    {"XMR_AIL_NUM", "Aile Sıra No", &RegistryPanel::XMR_AIL_NUM},
    {"XMR_BIR_NUM", "Birey No", &RegistryPanel::XMR_BIR_NUM},
    {"XMR_VER_TAR", "Veriliş Tarihi", &RegistryPanel::XMR_VER_TAR},
    {"XMR_VER_NED", "Veriliş Nedeni", &RegistryPanel::XMR_VER_NED},
    {"XMR_VER_ILC_AD", "Verildiği Yer", &RegistryPanel::XMR_VER_ILC_AD},
    {"XMR_KAY_NUM", "Kayıt No", &RegistryPanel::XMR_KAY_NUM},
};
// Shown in both card variants, below the address heading; no row here is filtered.
const PanelField panel_address[] = {
    {"XMR_ADR_NO", "Adres No", &RegistryPanel::XMR_ADR_NO}, {"XMR_IL2", "İl", &RegistryPanel::XMR_IL2},
    {"XMR_ILCE2", "İlçe", &RegistryPanel::XMR_ILCE2},       {"XMR_MAH", "Mahalle", &RegistryPanel::XMR_MAH},
    {"XMR_CSB", "Cadde/Sokak", &RegistryPanel::XMR_CSB},    {"XMR_KAPI", "Kapı No", &RegistryPanel::XMR_KAPI},
};

// Lays out (prompt, entry) pairs, `per_row` pairs to a row.
class Grid {
 public:
  // A pair takes three grid columns: prompt, entry and one left empty. With four pairs to a row
  // the third pair (col_ 2) has its prompt in column 6 and its entry in column 7.
  Grid(QGridLayout* g, int per_row) : g_(g), per_row_(per_row) {}
  void add(const QString& prompt, QWidget* w, QWidget* beside = nullptr) {
    // The wrap waits until another pair really comes. Wrapping right after the last pair of a full
    // row would make an explicit next_row() that follows leave an empty row.
    if (col_ == per_row_) next_row();
    auto* label = new QLabel(prompt);
    label->setBuddy(w);
    g_->addWidget(label, row_, col_ * 3);
    // Two widgets share the entry's cell through a nested layout; the stretch of 1 gives the spare
    // width to the second one.
    if (beside) {
      auto* h = new QHBoxLayout;
      h->setContentsMargins(0, 0, 0, 0);
      h->addWidget(w);
      h->addWidget(beside, 1);
      g_->addLayout(h, row_, col_ * 3 + 1);
    } else {
      g_->addWidget(w, row_, col_ * 3 + 1);
    }
    ++col_;
  }
  void next_row() {
    ++row_;
    col_ = 0;
  }
  // Closes a row that has been started, takes the full width and leaves the position at the start
  // of a fresh row, so callers need no next_row() around it.
  void span(QWidget* w) {
    if (col_ != 0) next_row();
    g_->addWidget(w, row_, 0, 1, per_row_ * 3);
    next_row();
  }

 private:
  QGridLayout* g_;
  int per_row_;
  int row_ = 0, col_ = 0;
};

}  // namespace

// None of contact_columns appears here. The two lists must stay disjoint: the form paints those
// entries yellow as open to the units, while this list feeds the rule that makes entries read-only
// for them.
QStringList IdentityForm::identity_columns() {
  return {"SIC_NUM", "TC_NUM", "PER_ADI", "SOY_ADI", "SOY_AD1", "SER_NUM", "BAB_ADI", "ANA_ADI", "DOG_YER",
          "DOG_TAR", "NUF_IL", "NUF_ILC", "MAH_KOY", "CILT_NO", "AIL_NUM", "SIR_NUM", "VER_TAR", "VER_NED",
          "VER_YER", "KAY_NUM", "ESI_KUR", "VER_NUM", "BAG_NUM", "EME_NUM", "SSK_NUM", "COC_SAY", "YUK_SAY",
          "SAK_DUR", "CIN_KOD", "MED_KOD", "KAN_KOD", "KON_KOD", "SGK_KOD", "ESI_NER", "BNK_ADI", "IBN_NUM",
          "SUB_KOD", "HSP_NUM"};
}

IdentityForm::IdentityForm(const IdentityFormDecl& decl, frame::ScreenContext& context, QWidget* parent)
    : PersonForm(decl.title, decl.form, context, parent), decl_(decl), own_registry_(context.db) {
  // Gives pulls a target from the start, as pull_from_registry() dereferences the pointer without
  // a test. A registry passed to set_registry() is not owned and has to outlive its use here.
  registry_ = &own_registry_;
  // Escape or the close button on a half-filled form asks before the typing is lost.
  ask_before_leaving_changes();
  // Static because the lambda below returns a reference: the fallback must still exist after the
  // call. Without loaded code lists the drops are built from this empty list.
  static const frame::CodeList none;
  auto list = [&](int n) -> const frame::CodeList& {
    return context.state.code_lists ? context.state.code_lists->qq(n) : none;
  };

  auto* stored = new QGroupBox(QStringLiteral("VERİ TABANI BİLGİLERİ"), this);
  auto* sg = new QGridLayout(stored);
  Grid g(sg, 4);
  // A code entry, its drop list and (for the spouse) the text beside them.
  auto code = [&](const QString& prompt, const QString& column, int n, const QString& label, int digits,
                  QWidget* extra = nullptr) {
    // code_drop has to run before field(column): nothing else here makes the code entry that
    // field() then looks up by its column name.
    QComboBox* drop = code_drop(column, list(n), label, digits);
    auto* box = new QWidget(this);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(field(column));
    h->addWidget(drop, 1);
    if (extra) h->addWidget(extra, 1);
    g.add(prompt, box);
  };
  tc_ = text_entry(QStringLiteral("TC_NUM"), 11);
  tc_fault_ = new QLabel(QStringLiteral("TC Nosu hatalı"), this);
  tc_fault_->setObjectName(QStringLiteral("TC_HATA"));
  tc_fault_->setStyleSheet(QStringLiteral("color: red"));
  // Hidden until a person has been read; person_read() then decides.
  tc_fault_->hide();
  durum_ = new QLabel(this);
  durum_->setObjectName(QStringLiteral("DURUM"));
  durum_->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  g.add(QStringLiteral("Sicil No"), registry_number());
  g.add(QStringLiteral("TC No"), tc_, tc_fault_);
  g.add(QString(), durum_);
  g.next_row();
  g.add(QStringLiteral("Ad"), text_entry(QStringLiteral("PER_ADI")));
  g.add(QStringLiteral("Soyad"), text_entry(QStringLiteral("SOY_ADI")));
  g.add(QStringLiteral("Kız Soyadı"), text_entry(QStringLiteral("SOY_AD1")));
  // The same flag picks the serial rows of the registry page further down, so that both pages show
  // the same kind of serial and can be compared.
  if (decl.card_serial) {
    g.add(QStringLiteral("Nüf. Seri No"), text_entry(QStringLiteral("SER_NUM")));
  } else {
    g.add(QStringLiteral("Nüf. Seri No"), text_entry(QStringLiteral("NUF_SER"), 3), text_entry(QStringLiteral("NUF_NUM"), 6));
  }
  g.add(QStringLiteral("Baba Adı"), text_entry(QStringLiteral("BAB_ADI")));
  g.add(QStringLiteral("Anne Adı"), text_entry(QStringLiteral("ANA_ADI")));
  g.add(QStringLiteral("Doğum Yeri"), text_entry(QStringLiteral("DOG_YER")));
  g.add(QStringLiteral("Doğum Tar"), date_entry(QStringLiteral("DOG_TAR")));
  code(QStringLiteral("Cinsiyet"), QStringLiteral("CIN_KOD"), 9, QStringLiteral("CIN_ACI"), 1);
  code(QStringLiteral("Medeni dur"), QStringLiteral("MED_KOD"), 8, QStringLiteral("MED_ACI"), 1);
  // The province of the entry is stored as text; the drop list writes it.
  auto* province = text_entry(QStringLiteral("NUF_IL"));
  auto* provinces = new QComboBox(this);
  provinces->setObjectName(QStringLiteral("NUF_IL_LIST"));
  // The blank first item lets the user empty the entry from the list; list rows with KOD 0 are
  // left out below.
  provinces->addItem(QString());
  for (int i = 0; i < list(60).size(); ++i)
    if (list(60).number(i, QStringLiteral("KOD")) != 0) provinces->addItem(list(60).text(i, QStringLiteral("MANA")));
  // activated fires on a user's choice and not when code changes the current item, so filling the
  // list does not write into the entry. The link runs one way: typing in the entry does not move
  // the list.
  connect(provinces, qOverload<int>(&QComboBox::activated), this,
          [province, provinces](int) { province->setText(provinces->currentText()); });
  g.add(QStringLiteral("İl"), province, provinces);
  g.add(QStringLiteral("İlçe"), text_entry(QStringLiteral("NUF_ILC")));
  g.add(QStringLiteral("Mahalle - Köy"), text_entry(QStringLiteral("MAH_KOY")));
  g.add(QStringLiteral("Cilt No"), number_entry(QStringLiteral("CILT_NO"), 4));
  g.add(QStringLiteral("Aile Sıra No"), text_entry(QStringLiteral("AIL_NUM")));
  g.add(QStringLiteral("Birey No"), text_entry(QStringLiteral("SIR_NUM")));
  g.add(QStringLiteral("Veriliş Tarihi"), date_entry(QStringLiteral("VER_TAR")));
  g.add(QStringLiteral("Veriliş Nedeni"), text_entry(QStringLiteral("VER_NED")));
  g.add(QStringLiteral("Verildiği Yer"), text_entry(QStringLiteral("VER_YER")));
  g.add(QStringLiteral("Kayıt No"), text_entry(QStringLiteral("KAY_NUM")));
  code(QStringLiteral("Eş.Cal.Kur."), QStringLiteral("ESI_NER"), 3, QStringLiteral("ESI_ACI"), 3, text_entry(QStringLiteral("ESI_KUR")));
  // Starts the tax and insurance numbers on a new row, however many pairs the row above holds.
  g.next_row();
  g.add(QStringLiteral("Vergi Dairesi"), text_entry(QStringLiteral("VER_DAI")));
  g.add(QStringLiteral("Vergi No"), text_entry(QStringLiteral("VER_NUM")));
  g.add(QStringLiteral("Sağ.Karne No"), text_entry(QStringLiteral("SAG_KAR")));
  g.add(QStringLiteral("Bağkur"), text_entry(QStringLiteral("BAG_NUM")));
  g.add(QStringLiteral("Emekli No"), text_entry(QStringLiteral("EME_NUM")));
  g.add(QStringLiteral("SSK No"), text_entry(QStringLiteral("SSK_NUM")));
  code(QStringLiteral("Konut"), QStringLiteral("KON_KOD"), 5, QStringLiteral("KON_ACI"), 3);
  code(QStringLiteral("SGK"), QStringLiteral("SGK_KOD"), 4, QStringLiteral("SGK_ACI"), 3);
  code(QStringLiteral("Kan Gur"), QStringLiteral("KAN_KOD"), 6, QStringLiteral("KAN_ACI"), 3);
  g.add(QStringLiteral("Çocuk Sayısı"), number_entry(QStringLiteral("COC_SAY"), 1));
  g.add(QStringLiteral("Yük. Old.Kişi"), number_entry(QStringLiteral("YUK_SAY"), 1));
  g.add(QStringLiteral("Sakatlık"), number_entry(QStringLiteral("SAK_DUR"), 1));
  g.add(QStringLiteral("Email Adr"), text_entry(QStringLiteral("INT_ADR")));
  g.add(QStringLiteral("Ev Telefonu"), text_entry(QStringLiteral("EV_TEL")));
  auto* extension = text_entry(QStringLiteral("IS_DAH"), 6);
  extension->setToolTip(QStringLiteral("Telefon santrali yetkilidir.."));
  g.add(QStringLiteral("İş tlf"), text_entry(QStringLiteral("IS_TEL")), extension);
  g.add(QStringLiteral("Cep Tlf"), text_entry(QStringLiteral("CEP_TLF")));
  g.add(QStringLiteral("Adres"), text_entry(QStringLiteral("ADR1")), text_entry(QStringLiteral("ADR2")));
  g.add(QString(), text_entry(QStringLiteral("EV_IL")));
  auto* heading = new QLabel(QStringLiteral("Merkezi Adres Bilgileri İle Karşılaştırınız.."), this);
  g.span(heading);
  g.add(QStringLiteral("Adres No"), text_entry(QStringLiteral("ADR_NO")));
  g.add(QStringLiteral("İl"), text_entry(QStringLiteral("ADR_IL")));
  g.add(QStringLiteral("İlçe"), text_entry(QStringLiteral("ADR_ILC")));
  g.add(QStringLiteral("Mahalle"), text_entry(QStringLiteral("ADR_MAH")));
  g.add(QStringLiteral("Cadde/Sokak"), text_entry(QStringLiteral("ADR_CAD")));
  g.add(QStringLiteral("Kapı No"), text_entry(QStringLiteral("ADR_KAP")));
  g.next_row();
  g.add(QStringLiteral("Banka"), text_entry(QStringLiteral("BNK_ADI")));
  g.add(QStringLiteral("IBAN No"), text_entry(QStringLiteral("IBN_NUM")));
  g.add(QStringLiteral("Şube No"), number_entry(QStringLiteral("SUB_KOD"), 7));
  g.add(QStringLiteral("Hesap No"), number_entry(QStringLiteral("HSP_NUM"), 7));
  auto* user = text_entry(QStringLiteral("USRNAME"));
  auto* saved = date_entry(QStringLiteral("KAY_TAR"));
  // Shown for information: the user and the date of the record cannot be typed over here.
  user->setReadOnly(true);
  saved->setReadOnly(true);
  g.add(QStringLiteral("Kullanıcı"), user, saved);
  auto* note = new QLabel(QStringLiteral("Birimler sarı renkli alanlara giriş yapabilir"), this);
  g.span(note);
  // Has to follow the creation of the entries, since field() finds them by column name; a column
  // without an entry is passed over.
  for (const char* c : contact_columns)
    if (QWidget* w = field(QString::fromLatin1(c))) w->setStyleSheet(QStringLiteral("background: #ffffc0"));

  auto* registry = new QGroupBox(decl.registry_heading, this);
  auto* rg = new QGridLayout(registry);
  Grid r(rg, 2);
  // Makes one read-only entry and pairs it with its panel member in panel_fields_, the list
  // show_panel() walks. NoFocus keeps the Tab key from stopping at fields that take no input. A
  // table row skipped by the loop below gets no pair, so its value is not shown even if the
  // registry sent one.
  auto panel_entry = [&](const PanelField& f) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(f.label));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    panel_fields_.emplace_back(e, f.field);
    r.add(QString::fromUtf8(f.prompt), e);
  };
  for (const PanelField& f : panel_person) {
    // With card_serial set, XMR_SER_NUM stays and XMR_CUZ_SER and XMR_CUZ_NUM are skipped; without
    // it the two old-card rows stay and XMR_SER_NUM goes.
    const bool serial = QLatin1String(f.label) == QLatin1String("XMR_SER_NUM");
    const bool old_card = QLatin1String(f.label).startsWith(QLatin1String("XMR_CUZ"));
    if ((serial && !decl.card_serial) || (old_card && decl.card_serial)) continue;
    panel_entry(f);
  }
  r.span(new QLabel(decl.registry_address_heading, this));
  for (const PanelField& f : panel_address) panel_entry(f);
  attempt_ = new QLabel(this);
  attempt_->setObjectName(QStringLiteral("SYC"));
  pull_ = make_button(QStringLiteral("BMERNIS"), QStringLiteral("TC No ile Mernisten bilgi çek"));
  pull_->setToolTip(QStringLiteral("Kod : 243"));
  transfer_ = make_button(QStringLiteral("BAKTAR"), QStringLiteral("Aktar"));
  auto* rb = new QHBoxLayout;
  rb->addWidget(pull_);
  rb->addWidget(attempt_);
  rb->addStretch(1);
  rb->addWidget(transfer_);
  // rowCount() puts the buttons below the rows already laid out. The span of 6 is two pairs of
  // three columns and has to follow the per_row given to Grid r.
  rg->addLayout(rb, rg->rowCount(), 0, 1, 6);

  // The stored record and the registry's answer side by side are wider than a
  // workstation's screen: each has a page of its own.
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("SAYFALAR"));
  // The group titles serve as tab texts, so they are read here before being blanked below;
  // otherwise the heading would stand both on the tab and on the box.
  pages_->addTab(stored, stored->title());
  pages_->addTab(registry, registry->title());
  stored->setTitle(QString());
  registry->setTitle(QString());
  body()->addWidget(pages_);

  connect(pull_, &QPushButton::clicked, this, &IdentityForm::pull_from_registry);
  connect(transfer_, &QPushButton::clicked, this, &IdentityForm::transfer_from_registry);
  // tc_accepted() is virtual and called when the signal arrives, after construction, so a derived
  // screen's override runs.
  connect(tc_, &QLineEdit::returnPressed, this, [this] { tc_accepted(); });
}

// Replaces the whole working record and redraws. A caller that wants to keep what is typed has to
// take it into the row first, as transfer_from_registry() does with take_values().
void IdentityForm::set_scr(const schema::Pnk& row) {
  SCR() = row.record();
  show_values();
}

void IdentityForm::set_durum(const QString& text) { durum_->setText(text); }

// Writes every paired entry, so showing a fresh RegistryPanel also wipes what the previous answer
// left on the page.
void IdentityForm::show_panel() {
  for (const auto& [entry, member] : panel_fields_) entry->setText(panel_.*member);
}

// Drops the mark and the registry's answer before another record comes in. If panel_ survived,
// "Aktar" could put the previous person's registry data into the next person's record.
void IdentityForm::before_read(qint64) {
  set_durum({});
  panel_ = RegistryPanel{};
  show_panel();
}

// Tests the length alone, not the check digits, and does so whether or not a row was found. An
// empty number counts as faulty too.
void IdentityForm::person_read(bool) {
  tc_fault_->setVisible(text::clip_blanks(scr().TC_NUM).size() != 11);
}

void IdentityForm::cleared() {
  panel_ = RegistryPanel{};
  show_panel();
  set_durum({});
  // An empty form has no 11-character number either, but there is no person to complain about, so
  // the label is hidden outright.
  tc_fault_->hide();
}

void IdentityForm::pull_from_registry() {
  // The number is read from the record, not from the entry, so the typing must be taken over
  // first; a refused entry stops the pull.
  if (!take_values()) return;
  // A copy, so the callback that captures this form is set for this one pull and decl_ stays as
  // declared.
  PullOptions options = decl_.pull;
  options.attempt_started = [this](int n) {
    attempt_->setText(QString::number(n));
    // The pull runs inside the click handler, before control returns to the event loop. setText()
    // alone just schedules painting, so the attempt number would not appear until the pull was
    // over; repaint() draws it at once.
    attempt_->repaint();
  };
  // The answer replaces panel_ as a whole, so no field of an earlier pull is mixed into it.
  panel_ = pull_identity(db(), *registry_, state(), scr().TC_NUM, options);
  show_panel();
  // Page 1 is the registry page, by the order of the addTab calls in the constructor.
  pages_->setCurrentIndex(1);  // what came, to compare before "Aktar"
}

// Taking the typed values first keeps them in the merge; set_scr() would otherwise redraw the form
// without them. The merge works on a copy, so a result of 0 leaves the record and the entries as
// they are.
void IdentityForm::transfer_from_registry() {
  if (!take_values()) return;
  schema::Pnk row = scr();
  if (transfer_registry_answer(panel_, row, decl_.transfer) == 0) return;
  set_scr(row);
}

}  // namespace person
