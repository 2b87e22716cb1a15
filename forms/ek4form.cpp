/*
 * Fills and prints the notice that a staff member's union membership ends for a reason other than
 * resignation, together with its cover letter. Selecting a person runs two queries into an
 * Ek4Person and copies it to the screen's fields; choosing a union fills its address, codes and
 * the letter's addressee. Both outputs then read the fields as they stand at the click, not the
 * database, with the selected number and the sex code kept beside them in the window. The workbook
 * is laid out in code, and its values reach their cells through defined names, so the names used
 * by the screen and by the layout must agree.
 */
#include "forms/ek4form.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "frame/education_levels.h"
#include "platform/text/text_utils.h"
#include "forms/form_fields.h"
#include "forms/form_window.h"
#include "forms/letter_block.h"
#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "platform/sys/settings.h"
#include "platform/text/pictures.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace forms {

namespace {


const QString colon = QStringLiteral(": ");
// Shown in the identity fields when the selected number has no identity row, so that they do not
// pass for merely empty ones.
const QString unknown = QStringLiteral("????");

FormDecl ek4_window() {
  FormDecl d;
  d.procedure = QStringLiteral("ek4form");
  d.title = QStringLiteral("  EK 4 - KAMU GÖREVLİLERİ SENDİKALARI FORMU ( 155 - ek4form )");
  d.chooser = Chooser::staff_list;
  // Must be the name of one of the buttons added in the constructor; this one produces the
  // workbook.
  d.output_button = QStringLiteral("BEXCEL");
  d.arrow_keys = false;
  return d;
}

LetterDecl ek4_letter(const frame::LoginState& state) {
  LetterDecl d;
  // The same name as in ek4form_form, which declares the fields this template takes.
  d.template_name = QStringLiteral("ek4form");
  d.save_prefix = QStringLiteral("ek4form");
  d.file_plan_row = 27;
  d.date_width = 14;
  d.number.prefix_chars = 0;
  d.number.own_prefix_on_selection = true;
  d.approver_default = state.PON_ADI;
  d.approver_title_default = state.PON_UNV;
  return d;
}

// A row of options with none marked at first; the checked one's number, 0 for none.
QButtonGroup* options(QWidget* parent, const QString& name, const QStringList& captions, QWidget** row) {
  auto* group = new QButtonGroup(parent);
  group->setObjectName(name);
  auto* box = new QWidget(parent);
  auto* h = new QHBoxLayout(box);
  h->setContentsMargins(0, 0, 0, 0);
  // Ids start at 1, which leaves 0 free for no choice; the number also ends the button's object
  // name, as in DIGER1 to DIGER5. The buttons belong to the box and the box to the parent, so the
  // caller deletes nothing.
  for (int k = 0; k < captions.size(); ++k) {
    auto* r = new QRadioButton(captions[k], box);
    r->setObjectName(name + QString::number(k + 1));
    group->addButton(r, k + 1);
    h->addWidget(r);
  }
  h->addStretch();
  *row = box;
  return group;
}

// QButtonGroup::checkedId gives -1 when nothing is checked; the callers test for 0.
int marked(const QButtonGroup* g) { return g->checkedId() < 0 ? 0 : g->checkedId(); }

// The screen itself. The constructor builds the fields and sets the values that do not depend on a
// person; select and pick_union fill the rest; produce_form and produce_letter read it all back by
// field name.
class Ek4Form : public FormWindow {
 public:
  explicit Ek4Form(frame::ScreenContext& context) : FormWindow(ek4_window(), context) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    // Gives null when the login state carries no code lists or the named one is not among them.
    auto list = [lists](const char* name) { return lists ? lists->find(QString::fromLatin1(name)) : nullptr; };
    auto entry = [this](const char* name, int width) { return form_entry(this, QString::fromLatin1(name), width); };
    QLineEdit* warning = entry("UYARI", 50);
    warning->setReadOnly(true);
    own_row(*this, QString(), warning);
    union_ = frame::code_drop(this, QStringLiteral("SEN_ADI"), list("SENQ"), QStringLiteral("AD"), QStringLiteral("KOD"));
    // Needs an editable combo box, because lineEdit() is null for any other. produce_form asks for
    // the union's name as SEN_ADI, the name given to this inner editor.
    union_->lineEdit()->setMaxLength(40);
    union_->lineEdit()->setObjectName(QStringLiteral("SEN_ADI"));
    own_pair(*this, QStringLiteral("Sendika Adı"), union_, QStringLiteral("Dosya No"), entry("DOS_NUM", 3));
    own_pair(*this, QString(), entry("SEN_ADR1", 95), QString(), entry("SEN_ADR2", 90));
    // Read-only because pick_union derives it: the six digits whose pairs also go into
    // SEN_HIZ_KOL, KUR_HIZ_KOL and KUR_KOD.
    QLineEdit* sss = entry("SSS", 6);
    sss->setReadOnly(true);
    own_pair(*this, QStringLiteral("Sendika Hizmet Kolu"), entry("SEN_HIZ_KOL", 2), QStringLiteral("Kurum Hizmet Kolu"),
             entry("KUR_HIZ_KOL", 2));
    own_pair(*this, QStringLiteral("Kurum Kodu"), entry("KUR_KOD", 2), QStringLiteral("Kurumun Adı"), entry("KUR_ADI", 21));
    own_pair(*this, QStringLiteral("İl Kodu"), entry("IL_KOD", 2), QStringLiteral("İl Adı"), entry("IL_ADI", 20));
    own_pair(*this, QStringLiteral("İlçe Adı"), entry("ILC_ADI", 20), QString(), sss);
    own_pair(*this, QStringLiteral("Görev Birimi"), entry("HIZ_ADI", 21), QStringLiteral("Ana Bilim Dalı Adı"),
             entry("ABD_ADI", 21));
    own_pair(*this, QStringLiteral("Adı ve Soyadı"), entry("PER_ADI", 21), QString(), entry("SOY_ADI", 21));
    own_pair(*this, QStringLiteral("TC Kimlik No"), entry("TC_NUM", 11), QStringLiteral("Cinsiyet"), entry("CIN_ADI", 5));
    own_pair(*this, QStringLiteral("Baba Adı"), entry("BAB_ADI", 30), QStringLiteral("Anne Adı"), entry("ANA_ADI", 30));
    own_pair(*this, QStringLiteral("Doğ.Tar.ve Yeri"), entry("DOG_TAR", 30), QString(), entry("DOG_YER", 30));
    own_pair(*this, QStringLiteral("Kadro Unvan Kodu ve Adı"), entry("GEN_KOD", 5), QString(), entry("UNV_ADI", 30));
    own_pair(*this, QStringLiteral("Emekli Sandığı No"), entry("EME_NUM", 15), QStringLiteral("SGK No"), entry("SSK_NUM", 15));
    own_pair(*this, QStringLiteral("Ayrıldı ise tarih ve neden"), entry("AYR_TAR", 10), QString(), entry("ACIK", 50));
    QWidget* row = nullptr;
    // The order is binding: option k is crossed in the cell named digerk, beside the k-th caption
    // from B33 down in the workbook.
    reason_ = options(this, QStringLiteral("DIGER"),
                      {QStringLiteral("Kurum İçi Nakil"), QStringLiteral("Başka Kuruma Atanma"), QStringLiteral("Ünvan Değişikliği"),
                       QStringLiteral("Ölüm veya Emeklilik"), QStringLiteral("Diğer Nedenler")},
                      &row);
    own_row(*this, QStringLiteral("Diğer Nedenlerle Ayrılmalar"), row);
    own_pair(*this, QStringLiteral("Eğitim"), entry("EG1", 100), QString(), entry("EG2", 100));
    // This call overwrites row, so the reasons' box has to be placed on the window before it. The
    // three levels keep the order of ek4_education_option and of the cell names in produce_form.
    level_ = options(this, QStringLiteral("EGI"),
                     {QStringLiteral("İlköğretim"), QStringLiteral("Lise"), QStringLiteral("Yüksekokul")}, &row);
    own_pair(*this, QString(), entry("EG3", 100), QStringLiteral("Öğrenim"), row);
    own_row(*this, QStringLiteral("Not"), entry("NOTT", 100));
    block_ = std::make_unique<LetterBlock>(*this, ek4_letter(context.state));
    own_pair(*this, QStringLiteral("Nereye"), entry("NER1", 100), QString(), entry("NER2", 100));
    own_pair(*this, QString(), entry("NER3", 100), QStringLiteral("Ek"), form_drop(this, QStringLiteral("EK1"), list("QQ78"), 50));
    own_pair(*this, QString(), form_drop(this, QStringLiteral("EK2"), list("QQ78"), 50), QString(),
             form_drop(this, QStringLiteral("EK3"), list("QQ78"), 50));
    own_row(*this, QString(), form_text(this, QStringLiteral("TEXT1"), 60));
    // The activated signal comes only from a choice made by the user, so changing the combo box
    // from code does not overwrite the address and the codes.
    connect(union_, qOverload<int>(&QComboBox::activated), this, [this](int i) { pick_union(i); });

    // The buttons ignore the number handed to them and work from selected_, so that opening a
    // screen and producing an output all refer to the person last selected.
    add_person_button(QStringLiteral("BAYRI"), QStringLiteral("Ayrılanlar"), [this](qint64) { open_for_selected(QStringLiteral("ayri")); });
    add_person_button(QStringLiteral("BFSEN"), QStringLiteral("Sendika"), [this](qint64) { open_for_selected(QStringLiteral("fsen")); });
    add_person_button(QStringLiteral("BEXCEL"), QStringLiteral("Bildirim Formu"), [this](qint64) { produce_form(); });
    add_person_button(QStringLiteral("BWORD"), QStringLiteral("Üst Yazı"), [this](qint64) { produce_letter(); });

    // These values belong to the institution or to the letter, not to a person. Selecting someone
    // does not touch them, so an edit made here carries over to the next person.
    set_text(QStringLiteral("KUR_ADI"), QStringLiteral("VELMORA ÜNİVERSİTESİ"));
    set_text(QStringLiteral("IL_KOD"), sys::setting(sys::key::province_code));
    set_text(QStringLiteral("IL_ADI"), sys::setting(sys::key::province_name));
    set_text(QStringLiteral("ILC_ADI"), sys::setting(sys::key::district_name));
    set_text(QStringLiteral("DOS_NUM"), QStringLiteral("0"));
    set_text(QStringLiteral("TEXT1"), ek4_cover_text());
    on_select = [this](qint64 n) { select(n); };
  }

 private:
  void open_for_selected(const QString& procedure) {
    // Zero means that nobody has been selected yet; the click then does nothing.
    if (selected_ != 0) frame::open_screen(procedure, context(), selected_);
  }

  // Copies one person to the screen in the order identity, education, cadre, title and unit. The
  // last steps are reached only by someone with a cadre or leaver record and a usable title, so
  // code added at the end does not run for everyone.
  void select(qint64 n) {
    selected_ = n;
    set_text(QStringLiteral("UYARI"), QString());
    photo()->show_person(n);
    // Reset before reading, because produce_form crosses the sex from this number; without it a
    // person with no identity row would get the previous one's cross.
    cin_kod_ = 0;
    for (const char* f : {"AYR_TAR", "CIN_ADI", "ACIK"}) set_text(QString::fromLatin1(f), QString());
    const Ek4Person p = read_ek4_person(context().db, n);
    if (!p.has_identity) {
      for (const char* f : {"TC_NUM", "PER_ADI", "BAB_ADI", "EME_NUM", "SOY_ADI", "DOG_TAR", "DOG_YER", "ANA_ADI", "SSK_NUM", "CIN_ADI"})
        set_text(QString::fromLatin1(f), unknown);
    } else {
      set_text(QStringLiteral("TC_NUM"), p.tc_num);
      // The entries for name and surname are 21 wide, hence the cut. The later cuts to 5, 30 and
      // 21 match their entries in the same way.
      set_text(QStringLiteral("PER_ADI"), p.per_adi.left(21));
      set_text(QStringLiteral("SOY_ADI"), p.soy_adi.left(21));
      set_text(QStringLiteral("BAB_ADI"), p.bab_adi);
      set_text(QStringLiteral("ANA_ADI"), p.ana_adi);
      set_text(QStringLiteral("EME_NUM"), p.eme_num);
      set_text(QStringLiteral("SSK_NUM"), p.ssk_num);
      set_text(QStringLiteral("DOG_TAR"), text::short_day_month_year(p.dog_tar));
      set_text(QStringLiteral("DOG_YER"), p.dog_yer);
      cin_kod_ = p.cin_kod;
      set_text(QStringLiteral("CIN_ADI"), lookups().code_text(1, 9, p.cin_kod).left(5));
    }
    if (p.has_education) {
      set_text(QStringLiteral("EG1"), text::clip_blanks(p.school) + QLatin1Char(' ') + text::clip_blanks(p.faculty) + QLatin1Char(' ') +
                                          text::clip_blanks(p.department));
      set_text(QStringLiteral("EG2"), lookups().code_text(1, 2, p.education_level));
      set_text(QStringLiteral("EG3"), text::day_month_year(p.graduated));
      // Option 0 means that no level is recorded. The group has no button 0, so button() would
      // return null for it.
      if (const int option = ek4_education_option(p.education_level)) level_->button(option)->setChecked(true);
    }
    // A selection that ends early must not leave the previous person's title and unit on the form.
    auto clear_title_and_unit = [this] {
      for (const char* f : {"GEN_KOD", "UNV_ADI", "HIZ_ADI", "ABD_ADI"}) set_text(QString::fromLatin1(f), QString());
    };
    // Neither an active nor a leaver record was found. The identity and education fields already
    // filled stay, with the warning beside them.
    if (p.cadre == Ek4Cadre::none) {
      set_text(QStringLiteral("UYARI"), QString::number(n) + QStringLiteral(" numaralı personel sistemde kayıtlı değildir.."));
      clear_title_and_unit();
      return;
    }
    // A leaver gets a warning but no early return: this is the usual subject of the form, and the
    // title and unit still follow from the leaver's record.
    if (p.cadre == Ek4Cadre::leaver) {
      set_text(QStringLiteral("UYARI"), QString::number(n) + QStringLiteral(" numaralı personel görevinden ayrılmıştır.."));
      set_text(QStringLiteral("AYR_TAR"), text::day_month_year(p.ayr_tar));
      set_text(QStringLiteral("ACIK"), p.acik);
    }
    // An active record with title 0 counts as having none, even if the title table has a row for
    // 0. A leaver is stopped only when no title row was found.
    if ((p.cadre == Ek4Cadre::active && p.title == 0) || !p.has_title_row) {
      clear_title_and_unit();
      return;
    }
    const frame::UnitNames u = lookups().unit_name_path_simple(p.gor_ana, p.gor_alt, p.gor_abd);
    set_text(QStringLiteral("GEN_KOD"), QString::number(p.gen_kod));
    set_text(QStringLiteral("UNV_ADI"), p.unv_adi.left(30));
    set_text(QStringLiteral("HIZ_ADI"), u.main.left(21));
    set_text(QStringLiteral("ABD_ADI"), u.department.left(21));
    // The reason is read for leavers alone, so this note is written only for them; it can still be
    // edited before the form is produced.
    if (!text::clip_blanks(p.acik).isEmpty()) set_text(QStringLiteral("NOTT"), ek4_leaving_note(p.ayr_tar, p.acik));
    if (n != 0) block_->rebuild_number(n, true);
  }

  // Looks up the chosen union under the key 1, 39 and its own number. From that row come the file
  // number (DEG1), the address (MANA2) and the combined code (DEG2).
  void pick_union(int i) {
    const qint64 kod = union_->itemData(i).toLongLong();
    schema::Kodlar k;
    k.PKOD = 1;
    k.KOD1 = 39;
    k.KOD2 = kod;
    // A union without a readable row shows 0 and question marks instead of the file number and
    // address of the one chosen before.
    if (context().db.get(k) != db::status::ok) {
      set_text(QStringLiteral("DOS_NUM"), QStringLiteral("0"));
      set_text(QStringLiteral("SEN_ADR1"), QStringLiteral("?"));
      set_text(QStringLiteral("SEN_ADR2"), QStringLiteral("?"));
      return;
    }
    set_text(QStringLiteral("DOS_NUM"), QString::number(qint64(k.DEG1)));
    set_text(QStringLiteral("SEN_ADR1"), k.MANA2.left(95));
    // Emptied because the whole address goes into the first line; otherwise the question mark of
    // an earlier failed lookup would stay.
    set_text(QStringLiteral("SEN_ADR2"), QString());
    set_text(QStringLiteral("SSS"), text::zero_padded(qint64(k.DEG2), 6));
    const auto parts = ek4_union_code(k.DEG2);
    set_text(QStringLiteral("SEN_HIZ_KOL"), parts[0]);
    set_text(QStringLiteral("KUR_HIZ_KOL"), parts[1]);
    set_text(QStringLiteral("KUR_KOD"), parts[2]);
    // The three lines together address the cover letter: the union's name, the fixed words for its
    // headquarters and its address, here without the cut to 95.
    set_text(QStringLiteral("NER1"), union_->itemText(i));
    set_text(QStringLiteral("NER2"), QStringLiteral("SENDİKASI GENEL MERKEZİNE"));
    set_text(QStringLiteral("NER3"), k.MANA2);
  }

  // Gathers pairs of cell name and value for ek4_workbook. Each name used here has to exist in
  // named_cells, because that table is where the names are given their cells.
  void produce_form() {
    const int reason = marked(reason_);
    // Required, since the number becomes part of a cell name and there is no diger0. The education
    // level is optional and is just left uncrossed.
    if (reason == 0) {
      ui::message(QStringLiteral("Ayrılma sebebini işaretleyin.."));
      return;
    }
    Ek4Values v;
    auto put = [&](const char* cell, const sheet::CellValue& value) { v.cells.emplace_back(QString::fromLatin1(cell), value); };
    auto field = [&](const char* cell, const char* name) { put(cell, text(QString::fromLatin1(name))); };
    field("sen_adi", "SEN_ADI");
    // Written as a number. toLongLong yields 0 for text that is not wholly numeric, so an entry
    // such as 12/A comes out as 0.
    put("dos_num", double(text(QStringLiteral("DOS_NUM")).trimmed().toLongLong()));
    for (const auto& [cell, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"sen_adr1", "SEN_ADR1"}, {"sen_hiz_kol", "SEN_HIZ_KOL"}, {"kur_adi", "KUR_ADI"}, {"hiz_adi", "HIZ_ADI"},
             {"abd_adi", "ABD_ADI"}, {"kur_hiz_kol", "KUR_HIZ_KOL"}, {"kur_kod", "KUR_KOD"}, {"il_adi", "IL_ADI"},
             {"il_kod", "IL_KOD"}, {"ilc_adi", "ILC_ADI"}, {"per_adi", "PER_ADI"}, {"soy_adi", "SOY_ADI"},
             {"tc_num", "TC_NUM"}, {"bab_adi", "BAB_ADI"}, {"ana_adi", "ANA_ADI"}})
      field(cell, name);
    // Decided by the code read with the person, not by the text in CIN_ADI, so editing that field
    // does not move the cross. Any code other than 1 or 2 leaves both cells empty.
    if (cin_kod_ == 1) put("erkek", "X");
    if (cin_kod_ == 2) put("kadin", "X");
    field("dog_tar", "DOG_TAR");
    field("dog_yer", "DOG_YER");
    put("sic_num", double(selected_));
    field("unv_adi", "UNV_ADI");
    field("gen_kod", "GEN_KOD");
    field("eme_num", "EME_NUM");
    field("ssk_num", "SSK_NUM");
    // With reason 3 the name is diger3. The temporary byte array lives until the call ends, and
    // put copies the name into a QString, so no pointer to it is kept.
    put(QStringLiteral("diger%1").arg(reason).toLatin1().constData(), "X");
    const char* levels[] = {"ilkogr", "lise", "yukogr"};
    // Options count from 1 and the array from 0, so Lise, option 2, takes levels[1].
    if (const int l = marked(level_)) put(levels[l - 1], "X");
    v.note = text::clip_blanks(text(QStringLiteral("NOTT")));
    v.oad = text(QStringLiteral("OAD"));
    v.ounvan = text(QStringLiteral("OUNVAN"));
    // The person's number in the file name keeps the forms of different people apart. A message
    // appears only if saving or opening reports an error.
    const sheet::SaveResult r = sheet::save_and_open(ek4_workbook(v), QStringLiteral("ek4form-") + QString::number(selected_));
    if (!r.ok()) ui::message(r.error);
  }

  // Fills the template between the letter block's head and tail and then saves it. Unlike the form
  // it needs no reason marked. A name set here should also be listed in ek4form_form.
  void produce_letter() {
    letter::Fill f;
    block_->fill_head(f, text(QStringLiteral("TC_NUM")));
    // The template's names are the screen's in lower case, so ner1 takes the text of NER1.
    for (const char* n : {"ner1", "ner2", "ner3"}) f.set(QString::fromLatin1(n), text(QString::fromLatin1(n).toUpper()));
    f.boxes.push_back({QStringLiteral("textbox1"), 72, 250, 445, 150, text(QStringLiteral("TEXT1"))});
    f.set(QStringLiteral("oad"), text(QStringLiteral("OAD")));
    f.set(QStringLiteral("ounvan"), text(QStringLiteral("OUNVAN")));
    f.set(QStringLiteral("sic_num"), QString::number(selected_));
    // Used twice: as the adsoy field of the letter and as the name handed to save.
    const QString name = text::clip_blanks(text(QStringLiteral("PER_ADI"))) + QLatin1Char(' ') + text::clip_blanks(text(QStringLiteral("SOY_ADI")));
    f.set(QStringLiteral("adsoy"), name);
    f.set(QStringLiteral("unv_adi"), text(QStringLiteral("UNV_ADI")));
    f.set(QStringLiteral("hiz_adi"), text(QStringLiteral("HIZ_ADI")));
    f.set(QStringLiteral("ayr_tar"), text(QStringLiteral("AYR_TAR")));
    f.set(QStringLiteral("acik"), text(QStringLiteral("ACIK")));
    fill_attachments(f, text(QStringLiteral("EK1")), text(QStringLiteral("EK2")), text(QStringLiteral("EK3")));
    block_->fill_tail(f);
    block_->save(f, selected_, name);
  }

  // Built on this window in the constructor. As a member it is destroyed before the FormWindow
  // base, so the window's base part is still there while it goes.
  std::unique_ptr<LetterBlock> block_;
  QComboBox* union_ = nullptr;
  QButtonGroup* reason_ = nullptr;
  QButtonGroup* level_ = nullptr;
  // Number of the person on the screen, 0 until the first selection.
  qint64 selected_ = 0;
  int cin_kod_ = 0;
};

// The form's layout: rows of 15 points, columns of 10 characters (56.25 points), eight of them across the page.
constexpr double row_points = 15, column_points = 56.25;

// The cells a rectangle of points covers.
sheet::Range cells_at(double left, double top, double width, double height) {
  // Converts points to a row counted from 1. For the note's box, top 612 gives 1 + int(40.8) = 41
  // and bottom 650 gives 44; left 18 gives column 1 and right 228 gives 5, so it covers A41:E44.
  // An edge exactly on a boundary takes in the next cell as well.
  auto row = [](double p) { return 1 + int(p / row_points); };
  auto column = [](double p) { return 1 + int(p / column_points); };
  return sheet::Range(row(top), column(left), row(top + height), column(left + width));
}

// One value cell of the form: the name it is filled by, its address and the caption at the start
// of its row.
struct Named {
  const char* name;
  const char* cell;
  const char* label;  // in column A, or none
};

// The link between produce_form and the sheet. Moving a value means changing its address here; its
// caption in column A follows the row, but the captions set one by one in ek4_workbook have to be
// moved by hand.
const Named named_cells[] = {
    {"sen_adi", "C6", "Sendikanın Adı"},         {"dos_num", "C7", "Dosya No"},
    {"sen_adr1", "C8", "Adresi"},                {"sen_hiz_kol", "C9", "Hizmet Kolu"},
    {"kur_adi", "C12", "Kurumun Adı"},           {"hiz_adi", "C13", "Görev Birimi"},
    {"abd_adi", "C14", "Ana Bilim Dalı"},        {"kur_hiz_kol", "C15", "Kurum Hizmet Kolu"},
    {"kur_kod", "F15", nullptr},                 {"il_adi", "C16", "İl Adı"},
    {"il_kod", "F16", nullptr},                  {"ilc_adi", "C17", "İlçe Adı"},
    {"per_adi", "C20", "Adı"},                   {"soy_adi", "C21", "Soyadı"},
    {"tc_num", "C22", "T.C. Kimlik No"},         {"bab_adi", "C23", "Baba Adı"},
    {"ana_adi", "C24", "Anne Adı"},              {"erkek", "C25", "Cinsiyeti"},
    {"kadin", "E25", nullptr},                   {"dog_tar", "C26", "Doğum Tarihi"},
    {"dog_yer", "C27", "Doğum Yeri"},            {"sic_num", "C28", "Sicil No"},
    {"unv_adi", "C29", "Kadro Unvanı"},          {"gen_kod", "F29", nullptr},
    {"eme_num", "C30", "Emekli Sandığı No"},     {"ssk_num", "C31", "SGK No"},
    {"diger1", "A33", nullptr},                  {"diger2", "A34", nullptr},
    {"diger3", "A35", nullptr},                  {"diger4", "A36", nullptr},
    {"diger5", "A37", nullptr},                  {"ilkogr", "A39", nullptr},
    {"lise", "C39", nullptr},                    {"yukogr", "E39", nullptr},
    {"oad", "F47", nullptr},                     {"ounvan", "F48", nullptr},
};

}  // namespace

// Draws the empty form first and fills it afterwards: set_named finds a cell by its name, so
// define_name must have run for all names before the first value is written.
sheet::Workbook ek4_workbook(const Ek4Values& v) {
  sheet::Workbook book;
  sheet::Worksheet& s = book.sheet(1);
  s.page().set_margins(20);
  // The width of 10 is what column_points expresses in points. Change one without the other and
  // cells_at puts the note's box in the wrong columns.
  s.column_width("A1:H1", 10);
  s.row_height("1:60", row_points);
  s.font_name("A1:H60", QStringLiteral("Arial"));
  s.font_size("A1:H60", 9);
  s.set("G1", "EK-4");
  s.bold("G1");
  s.text_box("A2:H3", QStringLiteral("KAMU GÖREVLİLERİ SENDİKALARI ÜYELİKTEN ÇEKİLME DIŞINDAKİ DİĞER NEDENLERLE\n"
                                     "AYRILMALAR VE İŞYERİ DEĞİŞİKLİĞİ FORMU"));
  s.bold("A2:H3");
  s.h_align("A2:H3", sheet::HAlign::Center);
  const std::pair<const char*, const char*> heads[] = {{"A5", "SENDİKANIN"},
                                                       {"A11", "İŞYERİNİN"},
                                                       {"A19", "ÜYENİN"},
                                                       {"A32", "DİĞER NEDENLERLE AYRILMALAR"},
                                                       {"A38", "ÖĞRENİM DURUMU"},
                                                       {"A40", "AÇIKLAMA"},
                                                       {"F46", "İŞVEREN VEYA VEKİLİ"},
                                                       {"F50", "İmza / Mühür"},
                                                       {"A57", "Tarih :"}};
  for (const auto& [cell, t] : heads) {
    s.set(cell, t);
    s.bold(cell);
  }
  // Captions away from column A. The crosses for the reasons and the education level stand to the
  // left of their captions, those for the sex to the right: Erkek is in B25 and its cross in C25.
  const std::pair<const char*, const char*> labels[] = {
      {"E15", "Kurum Kodu"}, {"E16", "İl Kodu"},    {"B25", "Erkek"},           {"D25", "Kadın"},
      {"E29", "Unvan Kodu"}, {"B33", "Kurum İçi Nakil"}, {"B34", "Başka Kuruma Atanma"}, {"B35", "Ünvan Değişikliği"},
      {"B36", "Ölüm veya Emeklilik"}, {"B37", "Diğer Nedenler"}, {"B39", "İlköğretim"}, {"D39", "Lise"},
      {"F39", "Yüksekokul"}};
  for (const auto& [cell, t] : labels) s.set(cell, t);
  for (const Named& n : named_cells) {
    // Takes only the row from the cell's address, so the label for C12 goes to A12. Cells with no
    // label either share a row that has one or carry their caption beside them.
    if (n.label) s.set(sheet::Range(sheet::Range(n.cell).first_row(), 1), n.label);
    book.define_name(QString::fromLatin1(n.name), sheet::Range(n.cell));
    s.border(n.cell, sheet::Edge::Bottom);
  }
  // A name that is absent from the values, such as the four reasons not chosen, leaves its cell
  // empty.
  for (const auto& [name, value] : v.cells) book.set_named(name, value);
  // Where the note's box stands on the printed form.
  s.text_box(cells_at(18, 612, 210, 38), v.note);
  book.set_named(QStringLiteral("oad"), v.oad);
  book.set_named(QStringLiteral("ounvan"), v.ounvan);
  s.select("A57");
  return book;
}

// Starts from a constant row and joins everything to it from the left, so an unknown number still
// yields a row, with nulls that show what is absent. read_ek4_person reads by position: identity
// from 0, active record from 11, leaver from 16, title from 21, leaving date and reason at 24 and
// 25. A column added in the middle shifts all those after it.
QString ek4_person_statement() {
  // One row for any number; the title is the active record's, else the leaver's.
  return QStringLiteral(
      "SELECT p.SIC_NUM, p.TC_NUM, p.PER_ADI, p.SOY_ADI, p.BAB_ADI, p.ANA_ADI, p.EME_NUM, p.SSK_NUM, p.DOG_TAR, "
      "p.DOG_YER, p.CIN_KOD, c.SIC_NUM, c.KAD_UNV, c.GOR_ANA, c.GOR_ALT, c.GOR_ABD, t.SIC_NUM, t.KAD_UNV, t.GOR_ANA, "
      "t.GOR_ALT, t.GOR_ABD, u.UNV_KOD, u.GEN_KOD, u.UNV_ADI, "
      "(SELECT MAX(a.AYR_TAR) FROM fayri a WHERE a.SIC_NUM = :a1), "
      "(SELECT b.ACIK FROM fayri b WHERE b.SIC_NUM = :a2 ORDER BY b.AYR_TAR DESC NULLS LAST LIMIT 1) "
      "FROM (SELECT 1 AS one) k LEFT JOIN pnk p ON p.SIC_NUM = :p LEFT JOIN fpkad c ON c.SIC_NUM = :c "
      "LEFT JOIN fterk t ON t.SIC_NUM = :t "
      "LEFT JOIN funv u ON u.UNV_KOD = CASE WHEN c.SIC_NUM IS NOT NULL THEN c.KAD_UNV ELSE t.KAD_UNV END");
}

QString ek4_education_statement() {
  // The last row in graduation order.
  return QStringLiteral("SELECT OKU_ADI, FAK_ADI, BOL_ADI, EGI_KOD, BIT_TAR FROM fegi WHERE SIC_NUM = :e ORDER BY ") +
         frame::education::latest_first_order() + QStringLiteral(" LIMIT 1");
}

// The one number is bound under five names, one for each placeholder in ek4_person_statement; a
// placeholder added there needs its entry here.
db::Binds ek4_person_binds(qint64 sic_num) {
  return {{QStringLiteral(":a1"), sic_num}, {QStringLiteral(":a2"), sic_num}, {QStringLiteral(":p"), sic_num},
          {QStringLiteral(":c"), sic_num},  {QStringLiteral(":t"), sic_num}};
}

// Turns the two queries into one record. What is not found keeps its default, and the has_ flags
// and the cadre tell the caller which parts were.
Ek4Person read_ek4_person(db::Database& db, qint64 sic_num) {
  Ek4Person p;
  {
    db::Cursor c = db.query(ek4_person_statement(), ek4_person_binds(sic_num));
    if (c.next() == db::status::ok) {
      p.has_identity = !c.is_null(0);
      if (p.has_identity) {
        p.tc_num = c.text_at(1, 11);
        p.per_adi = c.text_at(2, 24);
        p.soy_adi = c.text_at(3, 24);
        p.bab_adi = c.text_at(4, 30);
        p.ana_adi = c.text_at(5, 30);
        p.eme_num = c.text_at(6, 15);
        p.ssk_num = c.text_at(7, 15);
        p.dog_tar = c.date_at(8);
        p.dog_yer = c.text_at(9, 30);
        p.cin_kod = int(c.int_at(10));
      }
      // The active record wins when both exist. The offset then serves either one: title at 12 and
      // units at 13 to 15 for an active person, 17 and 18 to 20 for a leaver.
      const int at = !c.is_null(11) ? 11 : !c.is_null(16) ? 16 : -1;
      if (at > 0) {
        p.cadre = at == 11 ? Ek4Cadre::active : Ek4Cadre::leaver;
        p.title = int(c.int_at(at + 1));
        p.gor_ana = int(c.int_at(at + 2));
        p.gor_alt = int(c.int_at(at + 3));
        p.gor_abd = int(c.int_at(at + 4));
      }
      // Tested separately from the cadre, since a record can carry a title number for which funv
      // has no row.
      p.has_title_row = !c.is_null(21);
      if (p.has_title_row) {
        p.gen_kod = c.int_at(22);
        p.unv_adi = c.text_at(23, 30);
      }
      // Rows in fayri are ignored for someone with an active record. Without a leaving date the
      // reason is not taken either, so the two are set together or not at all.
      if (p.cadre == Ek4Cadre::leaver && !c.is_null(24)) {
        p.ayr_tar = c.date_at(24);
        p.acik = c.text_at(25, 50);
      }
    }
  }
  db::Cursor e = db.query(ek4_education_statement(), {{QStringLiteral(":e"), sic_num}});
  if (e.next() == db::status::ok) {
    p.has_education = true;
    p.school = e.text_at(0, 45);
    p.faculty = e.text_at(1, 45);
    p.department = e.text_at(2, 45);
    p.education_level = int(e.int_at(3));
    p.graduated = e.date_at(4);
  }
  return p;
}

// Groups the education codes into the three options of the screen: 1 and 2 give 1, 3 and 4 give 2,
// 5 and above give 3. Zero or less gives 0, which the caller takes as nothing to mark.
int ek4_education_option(int level) {
  if (level <= 0) return 0;
  return level <= 2 ? 1 : level <= 4 ? 2 : 3;
}

// Splits the code into three pairs of digits: union branch, institution branch and institution
// code. The padding matters: 10203 becomes 010203 and gives 01, 02 and 03, where the bare number
// would split in the wrong places.
std::array<QString, 3> ek4_union_code(double deg2) {
  const QString sss = text::zero_padded(qint64(deg2), 6);
  return {sss.mid(0, 2), sss.mid(2, 2), sss.mid(4, 2)};
}

// The reason is set inside the sentence, between the word for the post and the verb, so it has to
// read as a phrase there. A blank reason gives an empty string and no half-finished sentence.
QString ek4_leaving_note(const QDate& day, const QString& reason) {
  if (text::clip_blanks(reason).isEmpty()) return {};
  return QStringLiteral("NOT : ") + text::day_month_year(day) + QStringLiteral(" tarihinde Üniversitemizdeki görevinden ") +
         text::clip_blanks(reason) + QStringLiteral(" ayrılmıştır.");
}

// Only the starting text of TEXT1; the letter takes whatever that field holds when it is produced.
// The spaces at the start of each paragraph are its indent.
QString ek4_cover_text() {
  const QChar q = QLatin1Char('"');
  return QStringLiteral("      Aşağıda adı, soyadı ve özellikleri belirtilen Üniversitemiz personeli, Sendikanız üyesine ait ") +
         q +
         QStringLiteral("Kamu Görevlileri Sendikaları Üyelikten Çekilme Dışındaki Diğer Nedenlerle Ayrılmalar ve İşyeri "
                        "Değişikliği Formu") +
         q +
         QStringLiteral(", 07.09.2001 tarihinde Resmi Gazetede yayımlanarak yürürlüğe giren, Kamu Görevlileri Sendikaları ve "
                        "Konfedarasyonlarınca Düzenlenecek Üyeliğe Başvuru Belgesi, Çekilme Bildirimlerinin Şekli, İçeriği, "
                        "Tutulacak Defterlerin Şekli, İhtiva Edeceği Bilgiler ile Kayıtların Düzenlenmesine İlişkin Usul ve "
                        "Esaslar Hakkındaki Yönetmeliğin 7.maddesi uyarınca düzenlenerek ilişikte gönderilmiştir.") +
         QStringLiteral("\r\n\r\n") + QStringLiteral("      Bilgilerinizi ve gereğini rica ederim.");
}

// Declares the names the letter's template may use: those of the letter block, those set in
// produce_letter and those of the attachments. Keep it in step with produce_letter.
letter::Form ek4form_form() {
  letter::Form f{QStringLiteral("ek4form"), QStringLiteral("ek4form"), letter_block_fields()};
  f.fields << QStringLiteral("ner1") << QStringLiteral("ner2") << QStringLiteral("ner3") << QStringLiteral("textbox1")
           << QStringLiteral("oad") << QStringLiteral("ounvan") << QStringLiteral("sic_num") << QStringLiteral("adsoy")
           << QStringLiteral("unv_adi") << QStringLiteral("hiz_adi") << QStringLiteral("ayr_tar") << QStringLiteral("acik")
           << attachment_fields();
  return f;
}

// Runs the window modally on the stack: the call returns when it is closed, and the context has to
// live until then.
void ek4form(frame::ScreenContext& context) {
  Ek4Form w(context);
  w.exec();
}

}  // namespace forms
