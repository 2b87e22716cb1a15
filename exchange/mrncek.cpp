/*
 * Lets a clerk load a person's stored row, fetch the same person's data from the identity
 * registry, and save the registry's values into the row. The free functions carry the data:
 * registry_side() names the parts of the answer, take_over() copies them into a row, and
 * save_pulled() checks the row and stores it. The window keeps two things between clicks, the row
 * as it was read and the latest registry answer. A person has to be loaded before the registry is
 * asked, because loading discards the answer. The edited values live in the widgets themselves and
 * are read back from there at each save.
 */
#include "exchange/mrncek.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/register_frame.h"
#include "person/person_form.h"
#include "person/person_register.h"
#include "person/pnk.h"
#include "person/registry_number.h"
#include "platform/text/text_utils.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "platform/text/pictures.h"

namespace exchange {

using schema::Pnk;

namespace {

QString clip(const QString& s) { return text::clip_blanks(s); }

// A value cut to the width of the pnk column that takes it.
QString fit(const char* column, const QString& value) {
  const db::ColumnDef* c = Pnk::def().column(QString::fromLatin1(column));
  // A column that is unknown or has no length leaves the value whole; otherwise the surplus at the
  // end is dropped without notice.
  return c && c->length > 0 ? value.left(c->length) : value;
}

QDate day_month_year(const QString& s) {
  const QString t = s.trimmed();
  if (t.isEmpty()) return {};
  // The day comes before the month, so 03/04/1980 is 3 April. The one-letter forms take texts such
  // as 3.4.1980. A text that fits none of the forms, or an impossible date such as 31.02.1980,
  // gives the same empty date as a blank text.
  for (const char* f : {"dd.MM.yyyy", "d.M.yyyy", "dd/MM/yyyy", "d/M/yyyy", "yyyy-MM-dd"}) {
    const QDate d = QDate::fromString(t, QString::fromLatin1(f));
    if (d.isValid()) return d;
  }
  return {};
}

}  // namespace

// The code goes into the stored row and the text onto the window. The comparison is exact and
// case-sensitive; another text gives an empty CodedText.
CodedText sex_of(const QString& registry_text) {
  const QString t = clip(registry_text);
  if (t == QLatin1String("Erkek")) return {1, QStringLiteral("Bay")};
  if (t == QLatin1String("Kadin")) return {2, QStringLiteral("Bayan")};
  return {};
}

CodedText marital_status_of(const QString& registry_text) {
  // The position in the table is the code: "Dul" at index 2 gives 3. Reordering the pairs would
  // change the codes that are stored, and a further pair also needs the loop bound below raised.
  // The left texts are the registry's spelling, the right ones what the window shows.
  static const std::pair<const char*, const char*> table[] = {
      {"Bekar", "Bekar"},         {"Evli", "Evli"},
      {"Dul", "Dul"},             {"Bosanmis", "Boşanmış"},
      {"EvliliginFeshi", "Evliliğin Feshi"}, {"EvliliginIptali", "Evliliğin İptali"},
  };
  const QString t = clip(registry_text);
  for (int i = 0; i < 6; ++i)
    if (t == QLatin1String(table[i].first)) return {i + 1, QString::fromUtf8(table[i].second)};
  return {};
}

// This is the one place that knows the positions in the registry's answer; if its layout changes,
// the numbers here change and the code after it can stay. Codes and texts are kept side by side
// because take_over() stores the code while the window shows the text.
RegistrySide registry_side(const frame::IdentityRegistryAnswer& a) {
  RegistrySide s;
  s.raw = a.MR_STR;
  s.ad = a.at(1);
  s.soyad = a.at(2);
  s.dogtar = a.at(3).left(12);
  s.anne = a.at(5);
  s.baba = a.at(7);
  const CodedText sex = sex_of(a.at(8));
  s.cin_kod = sex.code;
  s.cin_text = sex.text;
  s.kizad = a.at(9);
  s.dogyer = a.at(10);
  s.tc = a.at(11);
  const CodedText marital = marital_status_of(a.at(14));
  s.med_kod = marital.code;
  s.med_text = marital.text;
  s.ail_num = a.at(17);
  s.bir_num = a.at(18);
  s.mah_koy = a.at(19);
  s.cilt = a.at(20);
  s.il = a.at(21);
  s.ilce = a.at(22);
  s.kay_num = a.at(27);
  s.ver_ilc_ad = a.at(29);
  s.ver_ned = a.at(31);
  s.ver_tar = a.at(32).left(12);
  s.adr_no = a.at(34);
  s.il_kod2 = a.at(35);
  s.il2 = a.at(36);
  s.ilc_kod2 = a.at(37);
  s.ilce2 = a.at(38);
  s.mah_kod = a.at(39);
  s.mah = a.at(40);
  s.csb_kod = a.at(41);
  s.csb = a.at(42);
  // Joins the two door parts only when the second holds something: "12" and "3" give "12/3", "12"
  // and a blank give "12" without a slash.
  s.kapi = a.at(44).trimmed().isEmpty() ? a.at(43) : a.at(43) + QLatin1Char('/') + a.at(44);
  return s;
}

// Overwrites the identity fields without condition, so a value the registry left blank blanks the
// stored one too. Fields not named here, such as SIC_NUM and NUF_SER, keep what the row had. The
// name given to fit() must be that of the field assigned, as it decides the length.
void take_over(const RegistrySide& s, Pnk& row) {
  row.PER_ADI = fit("PER_ADI", s.ad);
  row.SOY_ADI = fit("SOY_ADI", s.soyad);
  row.DOG_TAR = day_month_year(s.dogtar);
  row.ANA_ADI = fit("ANA_ADI", s.anne);
  row.BAB_ADI = fit("BAB_ADI", s.baba);
  row.CIN_KOD = s.cin_kod;
  row.SOY_AD1 = fit("SOY_AD1", s.kizad);
  row.DOG_YER = fit("DOG_YER", s.dogyer);
  row.TC_NUM = fit("TC_NUM", s.tc);
  row.MED_KOD = s.med_kod;
  row.AIL_NUM = fit("AIL_NUM", s.ail_num);
  row.SIR_NUM = fit("SIR_NUM", s.bir_num);
  row.MAH_KOY = fit("MAH_KOY", s.mah_koy);
  // A text that is not a whole number becomes 0, which the window shows as blank.
  row.CILT_NO = s.cilt.trimmed().toLongLong();
  row.NUF_IL = fit("NUF_IL", s.il);
  row.NUF_ILC = fit("NUF_ILC", s.ilce);
  row.KAY_NUM = fit("KAY_NUM", s.kay_num);
  row.VER_YER = fit("VER_YER", s.ver_ilc_ad);
  row.VER_NED = fit("VER_NED", s.ver_ned);
  row.VER_TAR = day_month_year(s.ver_tar);
  // A stored address is never replaced.
  if (clip(row.ADR1).isEmpty()) {
    // ADR1 decides for all three address fields: when it holds text, ADR2 and EV_IL are left alone
    // as well. The joined text is cut to 50 characters first and then to the column's own length.
    row.ADR1 = fit("ADR1", (clip(s.mah) + QLatin1Char(' ') + clip(s.csb) + QLatin1Char(' ') + clip(s.kapi)).left(50));
    row.ADR2 = fit("ADR2", s.ilce2);
    row.EV_IL = fit("EV_IL", s.il2);
  }
}

// Gives the first reason against saving, in the order tested, or an empty text when the row may be
// saved. The TC number is judged by its length after clipping.
QString pull_refusal(const Pnk& row) {
  if (row.SIC_NUM == 0) return QStringLiteral("Sicil numarası gereklidir..");
  if (clip(row.TC_NUM).size() != 11) return QStringLiteral("TC No kontrol ediniz..");
  if (clip(row.BAB_ADI).isEmpty()) return QStringLiteral("Baba adı gereklidir..");
  if (clip(row.ANA_ADI).isEmpty()) return QStringLiteral("Anne adı gereklidir..");
  return {};
}

// Returns -1 for a refused row, after showing the reason, and otherwise the status of the save.
// Callers should compare with db::status::ok rather than test for a particular failure. as_read
// has to be the row as it came from the database, since it is handed over beside the changed one.
int save_pulled(db::Database& db, const frame::LoginState& state, const Pnk& as_read, const Pnk& row) {
  if (const QString why = pull_refusal(row); !why.isEmpty()) {
    ui::message(why);
    return -1;
  }
  return person::save_identity(db, state, person::form_mode::change, as_read, row).status;
}

// Picks rows worth asking the registry about: the TC number has 11 characters and both parents'
// names are missing. Turkish identity numbers end in an even digit, so those with an odd last
// digit are left out. COALESCE makes a NULL name count as blank. A row with just one of the two
// names missing is not listed.
QString candidates_statement(db::Database& db) {
  return QStringLiteral(
                          "SELECT SIC_NUM, TC_NUM, PER_ADI, SOY_ADI, BAB_ADI, ANA_ADI FROM %1 "
                          "WHERE LENGTH(RTRIM(TC_NUM)) = 11 AND SUBSTR(TC_NUM, 11, 1) NOT IN ('1', '3', '5', '7', '9') "
                          "AND COALESCE(RTRIM(BAB_ADI), '') = '' AND COALESCE(RTRIM(ANA_ADI), '') = '' "
                          "ORDER BY SIC_NUM LIMIT %2")
                          .arg(db.table_ref(Pnk::def()))
      .arg(candidate_limit);
}

std::vector<Candidate> candidates(db::Database& db, int* code) {
  const QString sql = candidates_statement(db);
  std::vector<Candidate> out;
  db::Cursor c = db.query(sql, {});
  int st;
  while ((st = c.next()) == db::status::ok)
    out.push_back({c.value(0).toLongLong(), c.value(1).toString(), clip(c.value(2).toString()),
                   clip(c.value(3).toString()), clip(c.value(4).toString()), clip(c.value(5).toString())});
  // Running out of rows is the normal end and is reported as ok. After a real failure the caller
  // still gets the rows read up to then, along with the status. code may be null when the caller
  // does not want it.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// ---------------------------------------------------------------- the screen

namespace {

// The column name ties a line of the form to the schema: it selects the kind of widget and the
// maximum length, and show_stored() and stored_values() use it as the key into the record. It must
// therefore be spelled as in the table definition. An empty prompt continues the line above.
struct Entry {
  const char* column;
  const char* prompt;
};

// The database side's text entries, in the window's order.
const Entry stored_entries[] = {
    {"TC_NUM", "TC No"},         {"PER_ADI", "Ad"},        {"SOY_ADI", "Soyad"},       {"SOY_AD1", "Kız Soyadı"},
    {"NUF_SER", "Nüf. Seri No"}, {"NUF_NUM", ""},          {"BAB_ADI", "Baba Adı"},    {"ANA_ADI", "Anne Adı"},
    {"DOG_YER", "Doğum Yeri"},   {"DOG_TAR", "Doğum Tar"}, {"NUF_IL", "İl"},           {"NUF_ILC", "İlçe"},
    {"MAH_KOY", "Mahalle - Köy"}, {"CILT_NO", "Cilt No"},  {"AIL_NUM", "Aile Sıra No"}, {"SIR_NUM", "Birey No"},
    {"VER_TAR", "Veriliş Tarihi"}, {"VER_NED", "Veriliş Nedeni"}, {"VER_YER", "Verildiği Yer"},
    {"KAY_NUM", "Kayıt No"},     {"ADR1", "Adres"},        {"ADR2", ""},               {"EV_IL", ""},
};

// Widgets are found again by object name, so the names are part of the logic. Registry fields
// begin with X, and stored fields carry their column's name.
class MrncekScreen : public ui::Screen {
 public:
  MrncekScreen(frame::ScreenContext& context, frame::IdentityRegistry& registry)
      : ui::Screen(QStringLiteral("MERNİSTEN NÜFUS BİLGİLERİNİ ÇEKME (mrncek)"), context.parent),
        context_(context),
        registry_(registry) {
    setObjectName(QStringLiteral("P1$QNKSCR"));
    // Used for the two combos when the login state holds no code lists.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* body = new QVBoxLayout(this);
    auto* halves = new QHBoxLayout;
    body->addLayout(halves);

    auto* stored = new QGroupBox(QStringLiteral("VERİ TABANI BİLGİLERİ"), this);
    auto* left = new QFormLayout(stored);
    sic_ = new person::RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, stored);
    left->addRow(QStringLiteral("Sicil No"), sic_);
    for (const Entry& e : stored_entries) {
      const db::ColumnDef* c = Pnk::def().column(QString::fromLatin1(e.column));
      QLineEdit* w = nullptr;
      // The schema decides the widget: a date column gets a DateField, another column a plain
      // entry limited to the column's length, so the clerk cannot type more than fits.
      if (c && c->type == db::ColType::Date) {
        w = new ui::DateField(stored, QString::fromLatin1(e.column), {}, QString::fromUtf8(e.prompt));
      } else {
        w = new QLineEdit(stored);
        w->setObjectName(QString::fromLatin1(e.column));
        if (c && c->length > 0) w->setMaxLength(c->length);
      }
      entries_.push_back(w);
      left->addRow(QString::fromUtf8(e.prompt), w);
    }
    sex_ = frame::code_filter(stored, QStringLiteral("CIN_KOD"), lists ? lists->qq(9) : none);
    left->addRow(QStringLiteral("Cinsiyet"), sex_);
    marital_ = frame::code_filter(stored, QStringLiteral("MED_KOD"), lists ? lists->qq(8) : none);
    left->addRow(QStringLiteral("Medeni dur"), marital_);
    halves->addWidget(stored, 1);

    auto* central = new QGroupBox(QStringLiteral("MERKEZİ NÜFUS BİLGİLERİ"), this);
    auto* right = new QVBoxLayout(central);
    auto* answer = new QFormLayout;
    // The caption is the part after the first underscore, so XMR_DOGTAR is labelled DOGTAR. A
    // field added here needs the X prefix to be emptied by clear_registry_side(), and an entry in
    // show_registry_side() to be filled.
    for (const char* name : {"XMR_AD", "XMR_SOYAD", "XMR_KIZAD", "XMR_BABA", "XMR_ANNE", "XMR_DOGYER", "XMR_DOGTAR",
                             "XMR_IL", "XMR_ILCE", "XMR_MAH_KOY", "XMR_CILT", "XMR_AIL_NUM", "XMR_BIR_NUM",
                             "XMR_VER_TAR", "XMR_VER_NED", "XMR_VER_ILC_AD", "XMR_KAY_NUM", "XCIN_ACI", "XMED_ACI"})
      answer->addRow(QString::fromLatin1(name).mid(QString::fromLatin1(name).indexOf(u'_') + 1), shown(central, name));
    right->addLayout(answer);
    auto* address = new QGroupBox(QStringLiteral("MERKEZİ ADRES BİLGİLERİ"), central);
    auto* addr = new QFormLayout(address);
    for (const auto& [name, prompt] : {std::pair{"XMR_ADR_NO", "Adres No"}, {"XMR_IL2", "İl"}, {"XMR_ILCE2", "İlçe"},
                                       {"XMR_MAH", "Mahalle"}, {"XMR_CSB", "Cadde/Sokak"}, {"XMR_KAPI", "Kapı No"}})
      addr->addRow(QString::fromUtf8(prompt), shown(address, name));
    right->addWidget(address);
    raw_ = new QPlainTextEdit(central);
    raw_->setObjectName(QStringLiteral("MR_STR"));
    raw_->setReadOnly(true);
    raw_->setMaximumHeight(60);
    right->addWidget(raw_);
    // The two values the registry may lack, for the clerk to complete before "Aktar".
    field(QStringLiteral("XMR_KIZAD"))->setReadOnly(false);
    field(QStringLiteral("XMR_VER_ILC_AD"))->setReadOnly(false);
    halves->addWidget(central, 1);

    auto* side = new QVBoxLayout;
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("RESIM"));
    photo_->setFixedSize(90, 110);
    side->addWidget(photo_);
    list_ = new ui::ListBox(this);
    list_->list()->set_columns({ui::column(QStringLiteral("SİCİL"), 6, Qt::AlignRight), ui::column(QStringLiteral("TC-NUM"), 11),
                             ui::column(QStringLiteral("ADI"), 10), ui::column(QStringLiteral("SOYADI"), 10),
                             ui::column(QStringLiteral("BAB-ADI"), 8), ui::column(QStringLiteral("ANA-ADI"), 8)});
    list_->setObjectName(QStringLiteral("NUFUSLISTE"));
    side->addWidget(list_, 1);
    halves->addLayout(side, 1);

    auto* buttons = new QHBoxLayout;
    for (const auto& [label, text] : {std::pair{"BKABUL", "Kabul"}, {"BLST", "Liste bul"}, {"BMRN", "Mernis"},
                                      {"BAKTAR", "Aktar"}, {"BCIKIS", "Çıkış"}}) {
      QPushButton* b = make_button(QString::fromLatin1(label), QString::fromUtf8(text));
      // Without this, Enter pressed in a text entry of the dialog could click a button, and so
      // start a save or a registry query.
      b->setAutoDefault(false);
      buttons->addWidget(b);
    }
    // Index 4 lies between the fourth and fifth buttons, so "Çıkış" is pushed to the far end.
    buttons->insertStretch(4, 1);
    body->addLayout(buttons);
    connect(button("BKABUL"), &QPushButton::clicked, this, [this] { save(); });
    connect(button("BLST"), &QPushButton::clicked, this, [this] { find_candidates(); });
    connect(button("BMRN"), &QPushButton::clicked, this, [this] { ask_registry(); });
    connect(button("BAKTAR"), &QPushButton::clicked, this, [this] { transfer(); });
    connect(button("BCIKIS"), &QPushButton::clicked, this, &QDialog::reject);
    connect(sic_, &person::RegistryNumberCombo::accepted, this, [this](qint64 n) { load(n); });
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int row) {
      // The row id serves as an index into found_, so the list and found_ have to be replaced
      // together, as find_candidates() does. The bounds test covers an empty selection.
      const int id = row >= 0 ? list_->list()->row_id(row) : -1;
      if (id >= 0 && id < int(found_.size())) load(found_[size_t(id)].sic_num);
    });
    resize(1250, 700);
  }

 private:
  QLineEdit* shown(QWidget* parent, const char* name) {
    auto* w = new QLineEdit(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setReadOnly(true);
    return w;
  }
  QLineEdit* field(const QString& name) const { return findChild<QLineEdit*>(name); }
  QPushButton* button(const char* label) const { return findChild<QPushButton*>(QString::fromLatin1(label)); }
  // The name must be one created in the constructor; for another, field() returns null, and set()
  // and get() use the result directly.
  void set(const char* name, const QString& v) { field(QString::fromLatin1(name))->setText(v); }
  QString get(const char* name) const { return field(QString::fromLatin1(name))->text(); }

  void load(qint64 sic_num) {
    // Done first, so that an answer fetched for the previous person can never be transferred into
    // this one's row.
    clear_registry_side();
    photo_->show_person(sic_num);
    Pnk row;
    row.SIC_NUM = sic_num;
    // Number 0 counts as not found without a read. A status other than ok leads to the empty form
    // below.
    const int st = sic_num ? context_.db.get(row) : db::status::not_found;
    if (st == db::status::ok) {
      as_read_ = row;
      sic_->set_value(sic_num);
      show_stored(row);
    } else {
      as_read_ = Pnk{};
      sic_->set_value(0);
      show_stored(Pnk{});
    }
  }
  void show_stored(const Pnk& r) {
    const db::Record rec = r.record();
    for (QLineEdit* e : entries_) {
      // The object name is the column name, so one loop serves the whole form. A CILT_NO of 0 is
      // shown as blank, and stored_values() turns the blank back into 0.
      const QVariant v = rec.value(e->objectName());
      if (auto* d = qobject_cast<ui::DateField*>(e)) d->set_date(v.toDate());
      else if (e->objectName() == QLatin1String("CILT_NO")) e->setText(r.CILT_NO ? QString::number(r.CILT_NO) : QString());
      else e->setText(v.toString());
    }
    choose(sex_, int(r.CIN_KOD));
    choose(marital_, int(r.MED_KOD));
  }
  static void choose(QComboBox* c, int code) {
    // A code missing from the list selects the first item.
    const int i = c->findData(code);
    c->setCurrentIndex(i >= 0 ? i : 0);
  }
  Pnk stored_values() const {
    // Starting from the row as read keeps the columns that have no widget on this form; building a
    // fresh row would blank them at the save.
    Pnk r = as_read_;
    db::Record rec = r.record();
    for (QLineEdit* e : entries_) {
      const QString name = e->objectName();
      const db::ColumnDef* c = Pnk::def().column(name);
      if (auto* d = qobject_cast<ui::DateField*>(e)) rec.set(name, d->date());
      else if (c && c->type == db::ColType::Int) rec.set(name, e->text().trimmed().toLongLong());
      else rec.set(name, e->text());
    }
    r = Pnk::from(rec);
    // Set after from(), which replaces the whole row. The number comes from the loaded row and not
    // from the combo, so a number typed but not yet accepted cannot send the save to another
    // person.
    r.SIC_NUM = as_read_.SIC_NUM;
    r.CIN_KOD = ui::chosen_code(sex_);
    r.MED_KOD = ui::chosen_code(marital_);
    return r;
  }
  void clear_registry_side() {
    for (QLineEdit* e : findChildren<QLineEdit*>())
      if (e->objectName().startsWith(u'X')) e->clear();
    raw_->clear();
    // With no answer held, transfer() merges nothing.
    answer_.reset();
  }
  void show_registry_side(const RegistrySide& s) {
    const std::pair<const char*, const QString*> values[] = {
        {"XMR_AD", &s.ad},         {"XMR_SOYAD", &s.soyad},     {"XMR_KIZAD", &s.kizad},       {"XMR_BABA", &s.baba},
        {"XMR_ANNE", &s.anne},     {"XMR_DOGYER", &s.dogyer},   {"XMR_DOGTAR", &s.dogtar},     {"XMR_IL", &s.il},
        {"XMR_ILCE", &s.ilce},     {"XMR_MAH_KOY", &s.mah_koy}, {"XMR_CILT", &s.cilt},         {"XMR_AIL_NUM", &s.ail_num},
        {"XMR_BIR_NUM", &s.bir_num}, {"XMR_VER_TAR", &s.ver_tar}, {"XMR_VER_NED", &s.ver_ned},
        {"XMR_VER_ILC_AD", &s.ver_ilc_ad}, {"XMR_KAY_NUM", &s.kay_num}, {"XCIN_ACI", &s.cin_text},
        {"XMED_ACI", &s.med_text}, {"XMR_ADR_NO", &s.adr_no}, {"XMR_IL2", &s.il2}, {"XMR_ILCE2", &s.ilce2},
        {"XMR_MAH", &s.mah},       {"XMR_CSB", &s.csb},         {"XMR_KAPI", &s.kapi}};
    for (const auto& [name, v] : values) set(name, *v);
    raw_->setPlainText(s.raw);
  }

  // One question to the registry; its failure has been shown once by the lookup.
  void ask_registry() {
    clear_registry_side();
    // The TC number is taken from the window, so a number the clerk has just corrected is the one
    // asked for, even before it is saved.
    const frame::IdentityLookup l =
        frame::fetch_identity_from_registry(context_.db, registry_, context_.state, 0, get("TC_NUM"));
    if (l.ok()) {
      answer_ = registry_side(l.answer);
      show_registry_side(*answer_);
    }
    // An answer with neither first name nor surname gets this message as well as a failed lookup.
    if (!answer_ || (clip(answer_->ad).isEmpty() && clip(answer_->soyad).isEmpty()))
      ui::message(QStringLiteral("Bilgiye ulaşılamadı.."));
  }
  void transfer() {
    if (!ui::DateField::read_all(findChildren<ui::DateField*>())) return;
    Pnk row = stored_values();
    if (answer_) {
      // Works on a copy, so the answer stays as the registry gave it when the clerk's two
      // completions are put in.
      RegistrySide s = *answer_;
      s.kizad = get("XMR_KIZAD");  // as the clerk completed them
      s.ver_ilc_ad = get("XMR_VER_ILC_AD");
      take_over(s, row);
      // save() reads the widgets again, so the merged row has to be shown before it is called;
      // otherwise the old values would be stored.
      show_stored(row);
    }
    // Without a registry answer this button does the same as "Kabul".
    save();
  }
  void save() {
    if (!ui::DateField::read_all(findChildren<ui::DateField*>())) return;
    const Pnk row = stored_values();
    // A refused or failed save leaves the window as it is, so the clerk can correct the values and
    // try again.
    if (save_pulled(context_.db, context_.state, as_read_, row) != db::status::ok) return;
    // After a good save everything is emptied, which keeps the next registry answer from being
    // merged into the person just finished.
    as_read_ = Pnk{};
    sic_->set_value(0);
    show_stored(Pnk{});
    clear_registry_side();
    photo_->show_person(person::placeholder_photo);
  }
  void find_candidates() {
    int code = 0;
    found_ = candidates(context_.db, &code);
    std::vector<QVariantList> rows;
    for (const Candidate& c : found_) rows.push_back({c.sic_num, c.tc_num, c.per_adi, c.soy_adi, c.bab_adi, c.ana_adi});
    // Replacing the rows may move the current row; with signals on, that would call load() and
    // overwrite what the clerk has on the form.
    const QSignalBlocker quiet(list_);
    list_->list()->set_rows(std::move(rows));
    // The rows read before the failure stay listed and can be chosen.
    if (code != db::status::ok) ui::message(db::error_message(code));
  }

  // Both are held by reference and must outlive the window.
  frame::ScreenContext& context_;
  frame::IdentityRegistry& registry_;
  person::RegistryNumberCombo* sic_ = nullptr;
  std::vector<QLineEdit*> entries_;
  QComboBox *sex_ = nullptr, *marital_ = nullptr;
  QPlainTextEdit* raw_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  ui::ListBox* list_ = nullptr;
  std::vector<Candidate> found_;
  // The row as load() read it, without the clerk's edits; it is the base for stored_values() and
  // the "before" row of the save.
  Pnk as_read_;
  // Empty until the registry has answered for the person now loaded.
  std::optional<RegistrySide> answer_;
};

}  // namespace

// Returns when the window is closed. The registry is a parameter, so a caller can supply a
// different source of answers.
void mrncek_with(frame::ScreenContext& context, frame::IdentityRegistry& registry) {
  MrncekScreen s(context, registry);
  s.exec();
}

void mrncek(frame::ScreenContext& context, qint64) {
  // A local object is enough here, because the call below does not return before the window has
  // closed.
  frame::DatabaseIdentityRegistry registry(context.db);
  mrncek_with(context, registry);
}

}  // namespace exchange
