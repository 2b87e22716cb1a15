/*
 * Runs the screen that proposes a military deferment, its extension or its cancellation, and
 * produces the proposal as an Excel form or as a table in Excel and Word. Choosing a kind sets the
 * subject, the text and the reasons. Choosing a person runs one query in read_ast_person(), and
 * ast_person_fields() turns the records into an ordered list of field names and values for
 * select() to show. Both outputs then collect their values from the screen through fields(), so
 * corrections typed there are carried over. The constructor must create the fields before
 * open_values() writes to them.
 */
#include "forms/ast.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "frame/education_levels.h"
#include "platform/text/text_utils.h"
#include "forms/form_window.h"
#include "forms/letter_block.h"
#include "frame/letter_rules.h"
#include "person/asker.h"
#include "person/egitek.h"
#include "person/pnk.h"
#include "person/qpr.h"
#include "platform/letter/sheet_table.h"
#include "platform/text/pictures.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"

namespace forms {

namespace {


// Marks identity fields when the person has a cadre row but no identity row, so that the gap is
// visible on the form.
const QString unknown = QStringLiteral("????");
// Day and month in two digits where the form says so; the birth date as the screens show dates.
QString date_text(const QDate& d) { return text::day_month_year(d); }

// The output button is given by name and has to match the BEXCEL button added in the constructor.
FormDecl ast_window() {
  FormDecl d;
  d.procedure = QStringLiteral("ast");
  d.title = QStringLiteral("ASKERLİK  SEVK TEHİRİ ( 1 - ast)");
  d.chooser = Chooser::staff_list;  // the staff list's own eight columns
  d.output_button = QStringLiteral("BEXCEL");
  d.arrow_keys = false;
  return d;
}

// The template is the one letter_table() also names when it makes its Word document.
LetterDecl ast_letter() {
  LetterDecl d;
  d.template_name = QStringLiteral("bos");
  d.save_prefix = QStringLiteral("ast");
  d.file_plan_row = 45;
  d.number.own_prefix_on_selection = true;
  d.date_name.clear();  // no output reads a date
  d.profile_caption = QStringLiteral("Kullanıcı Paraf");
  d.initials_caption = QStringLiteral("PARAF");
  return d;
}

// Identity, address and school fields a selection fills from the records.
const char* const identity_fields[] = {"TC_NUM", "AD", "SOYAD", "BAB_ADI", "DOG_TAR", "NUF_IL", "NUF_ILC", "KOY_MAH"};
// Filled by index in ast_person_fields(): residence, telephone line, permanent address. Reordering
// the names would put values in the wrong fields.
const char* const contact_fields[] = {"IKA_ADR", "TEL_NUM", "MRN_ADR"};
// Also by index: school with faculty and department, the name of the education level, the
// graduation date.
const char* const school_fields[] = {"EG1", "EG2", "EG3"};

// Builds the form, keeps the proposal kind in a button group and hands the outputs a snapshot of
// the fields.
class Ast : public FormWindow {
 public:
  explicit Ast(frame::ScreenContext& context) : FormWindow(ast_window(), context) {
    block_ = std::make_unique<LetterBlock>(*this, ast_letter());
    build_fields();
    // This table, the captions and the rights groups run in parallel; entry k of each describes
    // the same button, so a new screen needs an entry in all three and a higher loop limit.
    const std::pair<const char*, const char*> person_screens[] = {
        {"BNUFUS", "pnk"}, {"BEGITIM", "egitek"}, {"BKADRO", "qpr"}, {"BASKER", "asker"}};
    const QString captions[] = {QStringLiteral("Nüfus"), QStringLiteral("Eğitim"), QStringLiteral("Kadro"),
                                QStringLiteral("Askerlik")};
    const int groups[] = {person::pnk_rights_group, person::egitek_rights_group, person::qpr_rights_group,
                          person::asker_rights_group};
    // Procedure and group are copied into each function, because k and the local arrays are gone
    // when a button is pressed.
    for (int k = 0; k < 4; ++k)
      add_person_button(QString::fromLatin1(person_screens[k].first), captions[k],
                        [this, procedure = person_screens[k].second, group = groups[k]](qint64 n) {
                          open_person(procedure, group, n);
                        });
    add_person_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"), [this](qint64 n) { proposal_form(n); });
    add_person_button(QStringLiteral("BWORD"), QStringLiteral("Word"), [this](qint64 n) { letter_table(n); });
    // Writes the opening values into fields that build_fields() has made, so it cannot move above
    // that call.
    open_values();
    on_select = [this](qint64 n) { select(n); };
  }

 private:
  QLineEdit* entry(const QString& name, int width) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(width);
    return e;
  }

  // Two captioned fields a row keep the form within the screen.
  void pair_row(const QString& a_caption, QWidget* a, const QString& b_caption = {}, QWidget* b = nullptr) {
    // The next free row is taken at each call, so the calls in build_fields() set the order on
    // screen. A field without a partner spans the three columns that the second caption and field
    // would use.
    QGridLayout* g = own_grid();
    const int r = g->rowCount();
    g->addWidget(new QLabel(a_caption, this), r, 0);
    g->addWidget(a, r, 1, 1, b ? 1 : 3);
    if (b) {
      g->addWidget(new QLabel(b_caption, this), r, 2);
      g->addWidget(b, r, 3);
    }
  }

  // Creates the fields under the names that the selection, the opening values and the outputs use.
  // A renamed field has to be renamed in those places too.
  void build_fields() {
    auto* kinds = new QGroupBox(this);
    kinds->setObjectName(QStringLiteral("SSC"));
    kinds->setToolTip(QStringLiteral("Kod : 48"));
    auto* kinds_row = new QHBoxLayout(kinds);
    kinds_row->setContentsMargins(2, 2, 2, 2);
    group_ = new QButtonGroup(this);
    const char* captions[] = {"1. Sevk Tehiri", "2. Sevk Tehiri Uzatma", "3. Sevk Tehiri İptal"};
    // The button's id in the group is the kind number that ast_kind() expects, while the captions
    // count from 0, hence k - 1. The tooltips show the text codes: 48,14 then 48,16 then 48,18.
    for (int k = 1; k <= 3; ++k) {
      auto* r = new QRadioButton(QString::fromUtf8(captions[k - 1]), kinds);
      r->setObjectName(QStringLiteral("SSC%1").arg(k));
      r->setToolTip(QStringLiteral("Text bilgisi 48,%1").arg(ast_kind(k).text_code));
      group_->addButton(r, k);
      kinds_row->addWidget(r);
    }
    // idClicked comes from a click by the user; checking a button from code does not raise it.
    connect(group_, &QButtonGroup::idClicked, this, [this](int k) { apply_kind(k); });
    pair_row(QStringLiteral("Teklif Türü"), kinds);
    auto* text1 = new QPlainTextEdit(this);
    text1->setObjectName(QStringLiteral("TEXT1"));
    text1->setMaximumHeight(48);
    text1->setTabChangesFocus(true);
    pair_row(QString(), text1);
    pair_row(QStringLiteral("Nereye"), entry(QStringLiteral("NER1"), 100));
    pair_row(QString(), entry(QStringLiteral("NER2"), 100));
    pair_row(QStringLiteral("Teklif Nedeni"), entry(QStringLiteral("TEK_NED"), 100));
    pair_row(QStringLiteral("Uzatma Nedeni"), entry(QStringLiteral("UZA_NED"), 100));
    pair_row(QStringLiteral("İptal Nedeni"), entry(QStringLiteral("IPT_NED"), 100));
    // A heading row: pair_row() needs a widget, so an empty one takes the place of the field.
    pair_row(QStringLiteral("KİMLİĞİ ( NÜFUS CÜZDANINA GÖRE) :"), new QWidget(this));
    pair_row(QStringLiteral("TC Kimlik No"), entry(QStringLiteral("TC_NUM"), 11), QStringLiteral("Doğum Tarihi"),
             entry(QStringLiteral("DOG_TAR"), 30));
    pair_row(QStringLiteral("Adı ve Soyadı"), entry(QStringLiteral("AD"), 30), QString(), entry(QStringLiteral("SOYAD"), 30));
    pair_row(QStringLiteral("Baba Adı"), entry(QStringLiteral("BAB_ADI"), 30), QStringLiteral("Köy Mahallesi"),
             entry(QStringLiteral("KOY_MAH"), 30));
    pair_row(QStringLiteral("Nüfusa Kay.Olduğu İl"), entry(QStringLiteral("NUF_IL"), 30),
             QStringLiteral("Nüfusa Kay. Olduğu İlçe"), entry(QStringLiteral("NUF_ILC"), 30));
    pair_row(QStringLiteral("İkamet Adresi ve Tel Num"), entry(QStringLiteral("IKA_ADR"), 150));
    pair_row(QStringLiteral("Tel Num"), entry(QStringLiteral("TEL_NUM"), 100));
    pair_row(QStringLiteral("Sabit Adresi ve Tel Num"), entry(QStringLiteral("MRN_ADR"), 150));
    pair_row(QStringLiteral("Eğitim"), entry(QStringLiteral("EG1"), 100));
    pair_row(QString(), entry(QStringLiteral("EG2"), 100), QString(), entry(QStringLiteral("EG3"), 100));
    pair_row(QStringLiteral("Uzmanlık Eğitiminin Branşı"), entry(QStringLiteral("ABD_ADI"), 50),
             QStringLiteral("Uzmanlık Eğit. Başladığı Tarih"), entry(QStringLiteral("EGI_BAS_TAR"), 10));
    pair_row(QStringLiteral("Lisansüstü Eğitim Yaptığı Kurum"), entry(QStringLiteral("KUR_ADI"), 50), QStringLiteral("İli"),
             entry(QStringLiteral("KUR_IL"), 50));
    pair_row(QStringLiteral("Sevk Tehiriyle İlgili Kanun Maddesi"), entry(QStringLiteral("KAN_MAD"), 150));
    pair_row(QStringLiteral("Varsa Önceki MSB Yazısının Tarih/Sayısı"), entry(QStringLiteral("VARSA"), 150));
    // The personnel superior beside the approving official of the letter block.
    QGridLayout* side = side_grid();
    // Created before the drop-down because official_drop() receives it as the title field
    // belonging to the chosen official.
    auto* title = entry(QStringLiteral("PUNVAN"), 50);
    const int r = side->rowCount();
    side->addWidget(new QLabel(QStringLiteral("Pers. Amir"), this), r, 0);
    side->addWidget(official_drop(*this, QStringLiteral("PAD"), title), r, 1);
    side->addWidget(title, r, 2);
  }

  void open_values() {
    // The block has set the number, the subject, the user's profile and initials.
    set_text(QStringLiteral("VARSA"), QStringLiteral("gün ve ASAL D.Yd.Sb.Ert.Ks.sayılı yazı."));
    // Entries 6 and 7 under 1, 48 hold the law article and the institution. The texts of the three
    // kinds come from the same group, so the wording is kept in the code table and not here.
    set_text(QStringLiteral("KAN_MAD"), text::clip_blanks(lookups().code_text(1, 48, 6)));
    set_text(QStringLiteral("KUR_ADI"), text::clip_blanks(lookups().code_text(1, 48, 7)));
    set_text(QStringLiteral("KUR_IL"), QStringLiteral("NORVEST"));
    set_text(QStringLiteral("NER1"), QStringLiteral("MSB ASKERALMA DAİRESİ BAŞKANLIĞINA"));
    set_text(QStringLiteral("NER2"), QStringLiteral("ANKARA"));
    // Setting the check does not run the click handler, so apply_kind(1) follows to fill the
    // fields for the first kind.
    group_->button(1)->setChecked(true);
    apply_kind(1);
  }

  // Writes all five fields at each change, including the empty ones. Moving from kind 1 to kind 2
  // thus clears TEK_NED and fills UZA_NED, and no reason of the former kind remains; text typed in
  // these fields is replaced.
  void apply_kind(int k) {
    const AstKind kind = ast_kind(k);
    set_text(QStringLiteral("EKONU"), kind.subject);
    set_text(QStringLiteral("TEXT1"), text::clip_blanks(lookups().code_text(1, 48, kind.text_code)));
    set_text(QStringLiteral("TEK_NED"), kind.reason);
    set_text(QStringLiteral("UZA_NED"), kind.extension);
    set_text(QStringLiteral("IPT_NED"), kind.cancellation);
  }

  // Relies on ast_person_fields() putting the department first: that entry is shown on its own,
  // and the loop starts at 1 with the rest.
  void select(qint64 n) {
    selected_ = n;
    photo()->show_person(n);
    const AstPerson p = read_ast_person(context().db, n);
    const std::vector<std::pair<QString, QString>> fields = ast_person_fields(p, lookups());
    set_text(fields.front().first, fields.front().second);  // the department shows before the message
    // The selection continues after the message. The remaining entries are then empty and wipe out
    // the values of the previous person.
    if (!p.cadre) ui::message(QStringLiteral("Kişiye ait kadro kaydı bulunamadı.."));
    for (size_t i = 1; i < fields.size(); ++i) set_text(fields[i].first, fields[i].second);
    block_->rebuild_number(n, true);
  }

  // Does nothing for number 0 or when the user's rights do not cover the group; in both cases it
  // returns without a message.
  void open_person(const char* procedure, int group, qint64 n) {
    if (n == 0 || !context().state.rights.may_open(group)) return;
    frame::open_screen(QString::fromLatin1(procedure), context(), n);
  }

  // Collects the fields named by ast_output_fields(), so a new value in an output needs its name
  // in that list and a field of the same name on the form.
  AstFields fields() const {
    AstFields f;
    for (const QString& name : ast_output_fields()) f.insert(name, text(name));
    return f;
  }

  // Passes the checked kind and the current year along with the fields. The file name carries the
  // person's number: 1234 gives "ast-1234".
  void proposal_form(qint64 n) {
    const sheet::Workbook wb = ast_proposal_form(fields(), group_->checkedId(), QDate::currentDate().year());
    const sheet::SaveResult r = sheet::save_and_open(wb, QStringLiteral("ast-") + QString::number(n));
    if (!r.ok()) ui::message(r.error);
  }

  // Saves and opens the table as a workbook first, then makes the Word document from the same
  // sheet, so both show the same contents. If the workbook cannot be saved, the document is not
  // attempted.
  void letter_table(qint64 n) {
    const sheet::Workbook wb = ast_letter_table(fields());
    const QString name = QStringLiteral("ast-tablo-") + QString::number(n);
    const sheet::SaveResult saved = sheet::save_and_open(wb, name);
    if (!saved.ok()) {
      ui::message(saved.error);
      return;
    }
    letter::Fill fill;
    fill.template_name = QStringLiteral("bos");
    fill.title = wb.caption();
    // Takes the fixed range ast_table_range out of the sheet; cells outside it do not reach the
    // document.
    fill.table = letter::table_of_range(wb.sheet(), sheet::Range(QString::fromLatin1(ast_table_range)));
    const letter::Result r = letter::make_letter(context().state.template_folder, fill, name + QStringLiteral(".docx"));
    if (!r.ok()) ui::message(r.error);
  }

  std::unique_ptr<LetterBlock> block_;
  // Ids 1 to 3 are the proposal kinds. The window owns the group as its Qt parent, so it is not
  // deleted here.
  QButtonGroup* group_ = nullptr;
  qint64 selected_ = 0;
};

}  // namespace

// Gives the subject, the three reasons and the number of the text under code 48. Each kind fills
// just one of the reasons and leaves the other two empty.
AstKind ast_kind(int kind) {
  switch (kind) {
    case 2: return {QStringLiteral("Sevk Tehiri Uzatma"), {}, QStringLiteral("Eğitimini Tamamlayamadı"), {}, 16};
    case 3:
      // The leading blank lets a date typed in front of the sentence run on into it.
      return {QStringLiteral("Sevk Tehiri İptal"), {}, {},
              QStringLiteral(" tarihi mesai bitimi itibariyle naklen Sağlık Bakanlığına atandı."), 18};
    // Kind 1 lands here together with any number other than 2 and 3.
    default: return {QStringLiteral("Sevk Tehiri"), QStringLiteral("İhtisas (Tıpta Uzmanlık Eğitimi)"), {}, {}, 14};
  }
}

// The columns are read by position: 0 to 20 identity, 21 to 25 cadre, 26 to 31 education, with the
// SIC_NUM at 0, 21 and 26 showing whether a row joined. The education subquery filters by number
// itself, since its join condition 1 = 1 accepts whatever single row it returns.
QString ast_person_statement() {
  // One row for any number: identity, cadre and the last education row each join the
  // anchor or leave their columns empty. The row without a graduation date counts as last.
  return QString(
      "SELECT p.SIC_NUM, p.TC_NUM, p.PER_ADI, p.SOY_ADI, p.BAB_ADI, p.DOG_TAR, p.NUF_IL, p.NUF_ILC, p.MAH_KOY, "
      "p.ADR1, p.ADR2, p.EV_IL, p.ADR_MAH, p.ADR_CAD, p.ADR_KAP, p.ADR_ILC, p.ADR_IL, p.EV_TEL, p.IS_TEL, p.IS_DAH, "
      "p.CEP_TLF, c.SIC_NUM, c.UNI_TAR, c.GOR_ANA, c.GOR_ALT, c.GOR_ABD, e.SIC_NUM, e.OKU_ADI, e.FAK_ADI, e.BOL_ADI, "
      "e.EGI_KOD, e.BIT_TAR "
      "FROM (SELECT 1 AS one) k LEFT JOIN pnk p ON p.SIC_NUM = :p LEFT JOIN fpkad c ON c.SIC_NUM = :c "
      "LEFT JOIN (SELECT SIC_NUM, OKU_ADI, FAK_ADI, BOL_ADI, EGI_KOD, BIT_TAR FROM fegi WHERE SIC_NUM = :e "
      "ORDER BY %1 LIMIT 1) e ON 1 = 1").arg(frame::education::latest_first_order());
}

db::Binds ast_person_binds(qint64 sic_num) {
  return {{QStringLiteral(":p"), sic_num}, {QStringLiteral(":c"), sic_num}, {QStringLiteral(":e"), sic_num}};
}

// Reads one row and sets a flag for each of the three records, so callers must test the flag
// before using the matching fields. Any status other than ok returns the object untouched, without
// telling the caller why.
AstPerson read_ast_person(db::Database& db, qint64 sic_num) {
  AstPerson a;
  db::Cursor c = db.query(ast_person_statement(), ast_person_binds(sic_num));
  if (c.next() != db::status::ok) return a;
  schema::Pnk& p = a.pnk;
  // Set even without an identity row, because ast_person_fields() looks up the duty unit by this
  // number when the cadre is missing.
  p.SIC_NUM = sic_num;
  a.identity = !c.is_null(0);
  if (a.identity) {
    QString* texts[] = {&p.TC_NUM, &p.PER_ADI, &p.SOY_ADI, &p.BAB_ADI};
    const int widths[] = {11, 24, 24, 24};
    for (int i = 0; i < 4; ++i) *texts[i] = c.text_at(1 + i, widths[i]);
    p.DOG_TAR = c.date_at(5);
    // Fifteen texts in the order of columns 6 to 20. The birth date in column 5 is a date and is
    // read separately, which is why the texts come in two groups.
    QString* rest[] = {&p.NUF_IL, &p.NUF_ILC, &p.MAH_KOY, &p.ADR1, &p.ADR2, &p.EV_IL, &p.ADR_MAH, &p.ADR_CAD,
                       &p.ADR_KAP, &p.ADR_ILC, &p.ADR_IL, &p.EV_TEL, &p.IS_TEL, &p.IS_DAH, &p.CEP_TLF};
    for (int i = 0; i < 15; ++i) *rest[i] = c.text_at(6 + i, 60);
  }
  a.cadre = !c.is_null(21);
  if (a.cadre) {
    a.UNI_TAR = c.date_at(22);
    a.GOR_ANA = int(c.int_at(23));
    a.GOR_ALT = int(c.int_at(24));
    a.GOR_ABD = int(c.int_at(25));
  }
  a.education = !c.is_null(26);
  if (a.education) {
    a.fegi.SIC_NUM = sic_num;
    a.fegi.OKU_ADI = c.text_at(27, 45);
    a.fegi.FAK_ADI = c.text_at(28, 45);
    a.fegi.BOL_ADI = c.text_at(29, 45);
    a.fegi.EGI_KOD = c.int_at(30);
    a.fegi.BIT_TAR = c.date_at(31);
  }
  return a;
}

// Joins the numbers that exist, each with its own heading; a blank number drops its heading too.
// Home 111, work 222 and extension 33 without a mobile give "Ev Tlf : 111  İş Tlf : 222/33".
QString ast_telephone_line(const schema::Pnk& p) {
  QString line;
  auto part = [&line](const QString& head, const QString& value) {
    if (!text::clip_blanks(value).isEmpty()) line += head + text::clip_blanks(value);
  };
  part(QStringLiteral("Ev Tlf : "), p.EV_TEL);
  part(QStringLiteral("  İş Tlf : "), p.IS_TEL);
  part(QStringLiteral("/"), p.IS_DAH);
  part(QStringLiteral("  Cep Tlf : "), p.CEP_TLF);
  return line;
}

// Returns an entry for each selection field whatever was found, so a missing record overwrites old
// contents with a blank or a mark. The cadre row is the gate: without it, identity and education
// stay blank even when their rows were read.
std::vector<std::pair<QString, QString>> ast_person_fields(const AstPerson& a, frame::Lookups& lookups) {
  std::vector<std::pair<QString, QString>> out;
  auto set = [&out](const char* name, const QString& value) { out.emplace_back(QString::fromLatin1(name), value); };
  // The cadre's three unit codes give the department; a person without a cadre row gets it from
  // the duty unit lookup by number.
  const frame::UnitNames unit = a.cadre ? lookups.unit_name_path(a.GOR_ANA, a.GOR_ALT, a.GOR_ABD)
                                        : lookups.person_duty_unit_path(a.pnk.SIC_NUM);
  set("ABD_ADI", text::clip_blanks(unit.department) + QStringLiteral(" A.B.D."));
  const schema::Pnk& p = a.pnk;
  const bool identity = a.cadre && a.identity;
  set("EGI_BAS_TAR", a.cadre ? date_text(a.UNI_TAR) : QString());
  // With a cadre but no identity the eight identity fields show the mark; without a cadre they are
  // blank. The contact fields below are blank in both cases.
  const QString mark = a.cadre ? unknown : QString();
  // Must keep the order of identity_fields, since the loop pairs the two by index.
  const QString values[] = {p.TC_NUM, p.PER_ADI, p.SOY_ADI, p.BAB_ADI, text::short_day_month_year(p.DOG_TAR), p.NUF_IL,
                            p.NUF_ILC, p.MAH_KOY};
  for (int i = 0; i < 8; ++i) set(identity_fields[i], identity ? values[i] : mark);
  const QString space = QStringLiteral(" ");
  set(contact_fields[0], identity ? text::clip_blanks(p.ADR1) + space + text::clip_blanks(p.ADR2) + space + text::clip_blanks(p.EV_IL) : QString());
  set(contact_fields[1], identity ? ast_telephone_line(p) : QString());
  set(contact_fields[2], identity ? text::clip_blanks(p.ADR_MAH) + space + text::clip_blanks(p.ADR_CAD) + space + text::clip_blanks(p.ADR_KAP) +
                                        QStringLiteral("   ") + text::clip_blanks(p.ADR_ILC) + QStringLiteral(" / ") +
                                        text::clip_blanks(p.ADR_IL)
                                  : QString());
  // The education row also counts only together with a cadre row.
  const bool school = a.cadre && a.education;
  const schema::Fegi& e = a.fegi;
  set(school_fields[0], school ? text::clip_blanks(e.OKU_ADI) + space + text::clip_blanks(e.FAK_ADI) + space + text::clip_blanks(e.BOL_ADI) : QString());
  set(school_fields[1], school ? text::clip_blanks(lookups.code_text(1, 2, int(e.EGI_KOD))) : QString());
  set(school_fields[2], school ? date_text(e.BIT_TAR) : QString());
  return out;
}

// Opens the screen and returns when the user closes it; the window and its fields end with this
// call.
void ast(frame::ScreenContext& context) {
  Ast w(context);
  w.exec();
}

}  // namespace forms
