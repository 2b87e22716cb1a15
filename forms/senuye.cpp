/*
 * Runs the union membership screen, which gathers people into a list and writes one letter about
 * all of them. Entering a registry number reads the person and their memberships from the database
 * into the form's fields; adding copies those fields into a list row and empties them for the next
 * person. The letter text is composed anew from the fields whenever one of its inputs is accepted
 * or the list changes size. Producing the letter turns each list row into a numbered set of
 * fields, and the names of those fields must agree with the ones senuye_form declares.
 */
#include "forms/senuye.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "platform/text/text_utils.h"
#include "forms/form_fields.h"
#include "forms/form_window.h"
#include "forms/letter_block.h"
#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "letters/printed_letter.h"
#include "platform/text/pictures.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/sys/settings.h"

namespace forms {

namespace {


const QString colon = QStringLiteral(": ");
const QChar quote = QLatin1Char('"');

FormDecl senuye_window() {
  FormDecl d;
  d.procedure = QStringLiteral("senuye");
  d.title = QString(40, QLatin1Char(' ')) + QStringLiteral("SENDİKA ÜYELİĞİ ( 49 - senuye )");
  d.chooser = Chooser::number_entry;
  d.find_button = false;
  d.print_tab = true;
  d.info_caption = QStringLiteral("BİLGİ");
  d.print_caption = QStringLiteral("DÖKÜM");
  return d;
}

LetterDecl senuye_letter(frame::Lookups& lookups) {
  LetterDecl d;
  // The template name and the save prefix differ by spelling, and senuye_form repeats the same
  // pair, so a change to either belongs in both places.
  d.template_name = QStringLiteral("senuye");
  d.save_prefix = QStringLiteral("sendüye");
  d.file_plan_row = 63;
  d.date_width = 12;
  d.date_placeholder = QStringLiteral(".../.../");
  d.number_fields = false;
  // The approver's name is the row of names, the title the row of titles.
  d.approver_default = text::clip_blanks(lookups.code_text(1, 26, 11));
  d.approver_title_default = text::clip_blanks(lookups.code_text(1, 25, 11));
  return d;
}

// Columns of the list, by position.
enum Col { SIC, TC, UNV, ADSOY, BIRIM, NOT, SEN, UYE_NO, UYE_TAR, SON_TAR };

// The columns stand in the order of Col, and add() appends its values in that order too. Rows are
// read by position, so moving a column means changing all three together.
std::vector<ui::ListColumn> list_columns() {
  using ui::column;
  using ui::unsorted;
  return {column(QStringLiteral("SİCİL"), 7, Qt::AlignRight),   column(QStringLiteral("TC NUM"), 11),
          column(QStringLiteral("UNVAN"), 18),                  column(QStringLiteral("AD - SOYAD"), 18),
          column(QStringLiteral("BİRİM"), 20),                  unsorted(column(QStringLiteral("NOT"), 12)),
          unsorted(column(QStringLiteral("SENDİKA"), 12)),      unsorted(column(QStringLiteral("ÜYE_NO"), 8)),
          unsorted(column(QStringLiteral("UYE_TAR"), 9)),       unsorted(column(QStringLiteral("SON_TAR"), 9))};
}

// The window keeps its working state in the form fields themselves; apart from them it holds only
// the list, the letter block and the memberships last read. Most methods read fields by name
// through text() and write them through set_text().
class Senuye : public FormWindow {
 public:
  explicit Senuye(frame::ScreenContext& context) : FormWindow(senuye_window(), context) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    // Without loaded code lists this gives null, and the drop-downs below are then built with a
    // null list.
    auto list = [lists](const char* name) { return lists ? lists->find(QString::fromLatin1(name)) : nullptr; };
    auto entry = [this](const char* name, int width) { return form_entry(this, QString::fromLatin1(name), width); };
    // The names given to the entries are the keys that text(), set_text() and findChild use later,
    // so renaming one here means renaming it in every method that reads it.
    own_pair(*this, QStringLiteral("TC No"), entry("TC_NUM", 11), QStringLiteral("Adı - Soyadı"), entry("ADSOY", 31));
    own_pair(*this, QStringLiteral("Unvan Adı"), entry("UNV_ADI", 100), QStringLiteral("Birimi"), entry("FAK_ADI", 100));
    own_row(*this, QStringLiteral("Not"), entry("NOTT", 120));
    own_pair(*this, QStringLiteral("Sendika Adı"), entry("SEN_AD", 30), QStringLiteral("Üye No"), entry("UYE_NO", 30));
    own_pair(*this, QStringLiteral("Üyelik Tarihi"), entry("UYE_TAR", 10), QStringLiteral("Bitiş Tarihi"),
             entry("SON_TAR", 10));
    QComboBox* union_list = frame::code_drop(this, QStringLiteral("SEN_ADI"), list("SENQ"), QStringLiteral("AD"));
    union_list->lineEdit()->setMaxLength(90);
    // The editable part of the drop-down gets the same object name, so a search for a QLineEdit
    // called SEN_ADI finds it as well.
    union_list->lineEdit()->setObjectName(QStringLiteral("SEN_ADI"));
    own_pair(*this, QStringLiteral("Sendika"), union_list, QStringLiteral("Gün ve sayı"), entry("SENGUNSAY", 120));
    QComboBox* unit_list = form_drop(this, QStringLiteral("HIZ_ADI"), list("ANAQ"), 100);
    own_pair(*this, QStringLiteral("Birim"), unit_list, QStringLiteral("Gün ve sayı"), entry("GUNSAY", 120));
    own_pair(*this, QStringLiteral("Oran"), entry("ORAN", 30), QStringLiteral("Banka"), entry("BANKA", 30));
    own_pair(*this, QStringLiteral("Şube"), entry("SUBE", 30), QStringLiteral("Hesap No"), entry("HESAP", 30));
    QLineEdit* adet = entry("ADET", 2);
    // Up to two digits may be typed, and an empty field is accepted; rebuild_text then reads it as
    // 0.
    adet->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), adet));
    own_pair(*this, QStringLiteral("Adet"), adet, QStringLiteral("Nereye"), entry("NER1", 100));
    own_row(*this, QStringLiteral("Açıklama"), form_text(this, QStringLiteral("TEXT1"), 70));
    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("LST"));
    list_->list()->set_columns(list_columns());
    list_->setMinimumHeight(130);
    own_row(*this, QString(), list_);
    block_ = std::make_unique<LetterBlock>(*this, senuye_letter(lookups()));

    // Every field the text reads rebuilds it when accepted.
    for (const char* name : {"SENGUNSAY", "GUNSAY", "BANKA", "SUBE", "HESAP", "ADET", "ORAN"})
      connect(findChild<QLineEdit*>(QString::fromLatin1(name)), &QLineEdit::editingFinished, this,
              [this] { rebuild_text(); });
    // A pick from the drop-down arrives through activated, which only a user's choice raises, and
    // typed text arrives through editingFinished. Both are needed for the letter to follow either
    // way of filling the field.
    for (QComboBox* c : {union_list, unit_list}) {
      connect(c, qOverload<int>(&QComboBox::activated), this, [this] { rebuild_text(); });
      connect(c->lineEdit(), &QLineEdit::editingFinished, this, [this] { rebuild_text(); });
    }
    // The row is negative when nothing is selected, and the photo then stays as it is.
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int row) {
      if (row >= 0) photo()->show_person(list_->list()->row(row).value(SIC).toLongLong());
    });
    add_person_button(QStringLiteral("BKOY"), QStringLiteral("Listeye ekle"), [this](qint64 n) { add(n); });
    add_button(QStringLiteral("BSIL"), QStringLiteral("Listeden seçili personeli sil.."), [this] { remove(); });
    add_button(QStringLiteral("BFSEN"), QStringLiteral("Sendika uyeligini goster"), [this] {
      const int row = list_->current_row();
      // The constructor's parameter is also called context and hides the method of that name,
      // hence the explicit this.
      if (row >= 0) frame::open_screen(QStringLiteral("fsen"), this->context(), list_->list()->row(row).value(SIC).toLongLong());
    });
    add_button(QStringLiteral("BWORD"), QStringLiteral("Word"), [this] { produce(); });
    print_page()->addWidget(new letters::PagePrintTab([this] { return page(); }, nullptr, QStringLiteral("Yaz")));

    // These defaults are set after the fields exist. Setting text from code does not raise
    // editingFinished, so the connections above stay quiet and the rebuild_text call at the end
    // composes the first letter text.
    set_text(QStringLiteral("NER1"), QStringLiteral("İDARİ VE MALİ İŞLER DAİRE BAŞKANLIĞINA"));
    set_text(QStringLiteral("ORAN"), QStringLiteral("%0,5 (Binde Beş)"));
    set_text(QStringLiteral("BANKA"), QStringLiteral("İş"));
    set_text(QStringLiteral("SUBE"), QStringLiteral("Üniversite"));
    set_text(QStringLiteral("HESAP"), sys::setting(sys::key::union_dues_account));
    set_text(QStringLiteral("ADET"), QStringLiteral("4"));
    set_text(QStringLiteral("GUNSAY"), QStringLiteral("21.04.2010 gün ve B.30.2.VLM.0.1H.00.00/PER-927-2444"));
    set_text(QStringLiteral("SENGUNSAY"), QStringLiteral("15.04.2010 gün ve ŞB.030.2010/157"));
    on_select = [this](qint64 n) { enter_number(n); };
    rebuild_text();
  }

 private:
  // Composes the whole text again from the current fields and overwrites TEXT1, so wording typed
  // there by hand lasts only until the next rebuild.
  void rebuild_text() {
    SenuyeFields f;
    f.hiz_adi = text(QStringLiteral("HIZ_ADI"));
    f.gunsay = text(QStringLiteral("GUNSAY"));
    f.sen_adi = text(QStringLiteral("SEN_ADI"));
    f.sengunsay = text(QStringLiteral("SENGUNSAY"));
    f.oran = text(QStringLiteral("ORAN"));
    f.banka = text(QStringLiteral("BANKA"));
    f.sube = text(QStringLiteral("SUBE"));
    f.hesap = text(QStringLiteral("HESAP"));
    f.adet = text(QStringLiteral("ADET")).trimmed().toInt();
    set_text(QStringLiteral("TEXT1"), senuye_text(f));
  }

  // Number 0 stands for no person: the database is not read and the membership fields end up
  // empty. For a real number the person's fields are filled first, then the list is searched, and
  // the membership is worked out last.
  void enter_number(qint64 n) {
    if (n != 0) {
      photo()->show_person(n);
      const SenuyeEntry e = read_senuye_entry(context().db, lookups(), n);
      if (e.has_cadre) set_text(QStringLiteral("FAK_ADI"), e.main_unit);
      set_text(QStringLiteral("TC_NUM"), e.tc_num);
      set_text(QStringLiteral("ADSOY"), e.full_name);
      set_text(QStringLiteral("UNV_ADI"), e.title);
      set_text(QStringLiteral("NOTT"), QString());
      memberships_ = e.memberships;
    }
    rebuild_text();
    // The first row with the same registry number ends the method with a message, before the
    // membership fields are written.
    const ui::ListModel& rows = *list_->list();
    for (int i = 0; i < rows.size(); ++i)
      if (rows.row(i).value(SIC).toLongLong() == n) {
        ui::message(QString::number(n) + QStringLiteral(" nolu personel listede mevcuttur.."));
        return;
      }
    // A default Membership clears the four fields, which covers both number 0 and a person with no
    // membership current today.
    Membership m;
    if (n != 0) m = current_membership(memberships_, QDate::currentDate());
    set_text(QStringLiteral("SEN_AD"), m.name);
    set_text(QStringLiteral("UYE_NO"), m.number);
    set_text(QStringLiteral("UYE_TAR"), m.start);
    set_text(QStringLiteral("SON_TAR"), m.end);
  }

  // The row is built from the fields as they stand, so corrections made on the form go into the
  // list; n supplies only the registry number. The limit senuye_rows is also the number of field
  // sets senuye_form declares, so a longer list would produce fields the letter form does not
  // name.
  void add(qint64 n) {
    if (list_->list()->size() >= senuye_rows) {
      ui::message(QStringLiteral("Listeye en fazla 20 personel eklenebilir.."));
      return;
    }
    // The title and the note are cut to 30 characters, the unit to 50 and the membership number to
    // 10.
    list_->list()->append_row({n, text(QStringLiteral("TC_NUM")), text(QStringLiteral("UNV_ADI")).left(30),
                               text(QStringLiteral("ADSOY")), text(QStringLiteral("FAK_ADI")).left(50),
                               text(QStringLiteral("NOTT")).left(30), text(QStringLiteral("SEN_AD")),
                               text(QStringLiteral("UYE_NO")).left(10), text(QStringLiteral("UYE_TAR")),
                               text(QStringLiteral("SON_TAR"))});
    // The count must be set before the rebuild, since the text quotes it. The first person added
    // turns the default 4 into 1.
    set_text(QStringLiteral("ADET"), QString::number(list_->list()->size()));
    rebuild_text();
    // The row holds its own copies by now, so the form can be emptied and the focus put back on
    // the number field for the next person.
    set_sic_num(0);
    for (const char* n : {"TC_NUM", "ADSOY", "UNV_ADI", "FAK_ADI", "NOTT", "SEN_AD", "UYE_NO", "UYE_TAR", "SON_TAR"})
      set_text(QString::fromLatin1(n), QString());
    if (auto* e = findChild<QLineEdit*>(QStringLiteral("SIC_NUM"))) e->setFocus();
  }

  void remove() {
    const int row = list_->current_row();
    if (row < 0) return;
    list_->list()->remove_row(row);
    // The count follows the list down as well, so removing the last person writes 0 into the text.
    set_text(QStringLiteral("ADET"), QString::number(list_->list()->size()));
    rebuild_text();
  }

  // Takes the head of the letter from the form and the people from the list. With an empty list
  // the letter is still saved, under the number and name that stand on the form.
  void produce() {
    letter::Fill f;
    f.template_name = block_->decl().template_name;
    f.set(QStringLiteral("esayi"), colon + block_->number());
    f.set(QStringLiteral("ekonu"), colon + block_->subject());
    f.set(QStringLiteral("ner1"), text(QStringLiteral("NER1")));
    // The body goes in as a text box rather than as a plain field; senuye_form lists textbox1
    // among its names all the same.
    f.boxes.push_back({QStringLiteral("textbox1"), 72, 250, 440, 150, text(QStringLiteral("TEXT1"))});
    f.set(QStringLiteral("oad"), text(QStringLiteral("OAD")));
    f.set(QStringLiteral("ounvan"), text(QStringLiteral("OUNVAN")));
    const ui::ListModel& rows = *list_->list();
    for (int i = 0; i < rows.size(); ++i) {
      const QVariantList& r = rows.row(i);
      // Field numbers start at 1 while rows start at 0, so row 0 fills sic_num1, adsoy1 and so on,
      // as senuye_form numbers them.
      const QString k = QString::number(i + 1);
      f.set(QStringLiteral("sic_num") + k, QString::number(r.value(SIC).toLongLong()));
      f.set(QStringLiteral("adsoy") + k, r.value(ADSOY).toString());
      f.set(QStringLiteral("hiz_adi") + k, r.value(BIRIM).toString());
      f.set(QStringLiteral("unv_adi") + k, r.value(UNV).toString());
      f.set(QStringLiteral("uye_no") + k, r.value(UYE_NO).toString());
      f.set(QStringLiteral("nott") + k, r.value(NOT).toString());
    }
    block_->fill_tail(f);
    // Each letter is named after the first person of its list, so letters of different lists do not replace one another.
    if (rows.size() > 0)
      block_->save(f, rows.row(0).value(SIC).toLongLong(), rows.row(0).value(ADSOY).toString());
    else
      block_->save(f, sic_num(), text(QStringLiteral("ADSOY")));
  }

  // Lays out a page for the one person on the form, not for the list. The blocks are placed by
  // fixed coordinates: the body starts at 3500 and is 2200 high, so it ends at 5700, just above
  // the approver's name at 5800, and the title follows 220 lower at 6020. The approver's box ends
  // at 4300 + 2900 = 7200, the same right edge as the body's 700 + 6500.
  report::Pages page() {
    letters::Letterhead l = block_->letterhead(QString());
    l.number_lines = false;
    const QString times = QStringLiteral("Times New Roman");
    const report::Font plain{times, 12}, bold{times, 12, true};
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    page_line(l, QRect(700, 1900, 6500, 250), QStringLiteral("PERSONEL SİCİL FORMU"), bold, centre);
    const qint64 n = sic_num();
    page_rows(l, 2300, 2000,
              {{QStringLiteral("Sicil No"), QString::number(n)},
               {QStringLiteral("TC No"), text(QStringLiteral("TC_NUM"))},
               {QStringLiteral("Adı Soyadı"), text(QStringLiteral("ADSOY"))},
               {QStringLiteral("Ünvanı"), text(QStringLiteral("UNV_ADI"))},
               {QStringLiteral("Birimi"), text(QStringLiteral("HIZ_ADI"))}},
              plain, n != 0);
    page_body(l, QRect(700, 3500, 6500, 2200), text(QStringLiteral("TEXT1")), plain, Qt::AlignJustify | Qt::AlignTop);
    page_line(l, QRect(4300, 5800, 2900, 220), text::clip_blanks(text(QStringLiteral("OAD"))), plain, centre);
    page_line(l, QRect(4300, 6020, 2900, 220), text::clip_blanks(text(QStringLiteral("OUNVAN"))), plain, centre);
    return letters::prepare_letterhead_page(l);
  }

  // Built on this window and destroyed before its FormWindow base, so the window's base part still
  // exists while the block goes.
  std::unique_ptr<LetterBlock> block_;
  ui::ListBox* list_ = nullptr;
  std::vector<schema::Fsen> memberships_;  // of the number entered last
};

}  // namespace

// Walks all the rows and lets each current one overwrite the name and number before it, so the
// last current row wins and the caller's ordering decides which that is. Without a current row the
// result stays empty.
Membership current_membership(const std::vector<schema::Fsen>& rows, const QDate& today) {
  Membership m;
  for (const schema::Fsen& r : rows) {
    // Both comparisons are strict. With today at 10.05.2010, a membership that starts or ends on
    // that very day is not current, while one from 09.05.2010 with no end date is. A row without a
    // start date never counts.
    const bool current = r.UYE_TAR.isValid() && r.UYE_TAR < today && (!r.SON_TAR.isValid() || r.SON_TAR > today);
    if (!current) continue;
    m.name = r.AD;
    m.number = r.UYE_NO;
    if (r.UYE_TAR.isValid()) m.start = text::day_month_year(r.UYE_TAR);
    if (r.SON_TAR.isValid()) m.end = text::day_month_year(r.SON_TAR);
  }
  return m;
}

// The query starts from a one-row subselect and joins the rest to the left, so a row comes back
// even for a number found in no table. Null key columns then tell which parts exist: the person,
// the cadre record, the title. The leaver's title is used only when there is no cadre record at
// all, not when that record merely lacks a title code.
SenuyeEntry read_senuye_entry(db::Database& db, frame::Lookups& lookups, qint64 sic_num) {
  SenuyeEntry e;
  // Identity, cadre unit and duty title (the active record's, else the leaver's) in one row.
  db::Cursor c = db.query(
      QStringLiteral("SELECT p.SIC_NUM, p.TC_NUM, p.PER_ADI, p.SOY_ADI, c.SIC_NUM, c.KAD_ANA, c.KAD_ALT, c.KAD_ABD, "
                     "u.UNV_KOD, u.UNV_ADI FROM (SELECT 1 AS one) k LEFT JOIN pnk p ON p.SIC_NUM = :p "
                     "LEFT JOIN fpkad c ON c.SIC_NUM = :c LEFT JOIN fterk t ON t.SIC_NUM = :t "
                     "LEFT JOIN funv u ON u.UNV_KOD = CASE WHEN c.SIC_NUM IS NOT NULL THEN c.GOR_UNV ELSE t.GOR_UNV END"),
      {{QStringLiteral(":p"), sic_num}, {QStringLiteral(":c"), sic_num}, {QStringLiteral(":t"), sic_num}});
  // The dashes stay when no title row matches.
  e.title = QStringLiteral("---");
  if (c.next() == db::status::ok) {
    if (!c.is_null(0)) {
      e.tc_num = c.text_at(1, 11);
      e.full_name = frame::person_full_name(c.text_at(2, 30), c.text_at(3, 30));
    }
    e.has_cadre = !c.is_null(4);
    if (e.has_cadre)
      e.main_unit = lookups.unit_name_path_simple(int(c.int_at(5)), int(c.int_at(6)), int(c.int_at(7))).main.left(60);
    if (!c.is_null(8)) e.title = text::clip_blanks(c.text_at(9, 31));
  }
  // In the order of their start, so the latest current one is the one shown.
  db::Cursor m = db.query(QStringLiteral("SELECT AD, UYE_NO, UYE_TAR, SON_TAR FROM fsen WHERE SIC_NUM = :n ORDER BY UYE_TAR NULLS FIRST"),
                          {{QStringLiteral(":n"), sic_num}});
  while (m.next() == db::status::ok) {
    schema::Fsen r;
    r.SIC_NUM = sic_num;
    r.AD = m.text_at(0, 25);
    r.UYE_NO = m.text_at(1, 10);
    // A null date leaves the default invalid QDate, which current_membership reads as no start or
    // as an open end.
    if (!m.is_null(2)) r.UYE_TAR = m.date_at(2);
    if (!m.is_null(3)) r.SON_TAR = m.date_at(3);
    e.memberships.push_back(r);
  }
  return e;
}

// Joins the fields into three paragraphs parted by an empty line and cuts the result at 1000
// characters, so very long inputs cost the closing words. The suffix "nin" is attached straight to
// the unit name: "Fen Fakültesi" becomes "Fen Fakültesinin".
QString senuye_text(const SenuyeFields& f) {
  const QString para = QStringLiteral("\r\n\r\n");
  return (QStringLiteral("      Üniversitemiz ") + text::clip_blanks(f.hiz_adi) + QStringLiteral("nin Rektörlüğümüze göndermiş olduğu ") +
          text::clip_blanks(f.gunsay) + QStringLiteral(" sayılı yazı ekindeki, ") + text::clip_blanks(f.sen_adi) +
          QStringLiteral(" Sendikası Norvest Şube Başkanlığının, ") + text::clip_blanks(f.sengunsay) +
          QStringLiteral(" sayılı yazısına ekli, aşağıda özellikleri belirtilen Üniversitemiz personeli tarafından düzenlenen ") +
          QString::number(f.adet) + QStringLiteral(" adet ") + quote + QStringLiteral("Kamu Görevlileri") +
          QStringLiteral(" Sendikalarına Üyelik Formu") + quote + QStringLiteral(" ilişikte gönderilmiştir.") + para +
          QStringLiteral("      Anılan Formun asılları adı geçenlerin dosyasına konulmuş olup, 4688 sayılı Kanunun 25. maddesi") +
          QStringLiteral(" gereği maaşlarından ") + text::clip_blanks(f.oran) + QStringLiteral(" oranında aidatın kesilerek ") +
          text::clip_blanks(f.banka) + QStringLiteral(" Bankası ") + text::clip_blanks(f.sube) + QStringLiteral(" Şubesi ") +
          text::clip_blanks(f.hesap) + QStringLiteral(" nolu") + QStringLiteral(" hesaba aktarılması gerekmektedir.") + para +
          QStringLiteral("      Bilgilerinizi ve gereğini arz ederim."))
      .left(1000);
}

// Names the fields that produce() fills: the fixed ones, then six for each possible list row. A
// field added to one of the two functions has to be added to the other.
letter::Form senuye_form() {
  letter::Form f{QStringLiteral("sendüye"), QStringLiteral("senuye"),
                 {QStringLiteral("esayi"), QStringLiteral("ekonu"), QStringLiteral("ner1"), QStringLiteral("textbox1"),
                  QStringLiteral("oad"), QStringLiteral("ounvan")}};
  // Counts from 1 up to and including senuye_rows, giving sic_num1 to nott1 for the first row,
  // whatever the length of the actual list.
  for (int k = 1; k <= senuye_rows; ++k)
    for (const char* n : {"sic_num", "adsoy", "hiz_adi", "unv_adi", "uye_no", "nott"})
      f.fields << QString::fromLatin1(n) + QString::number(k);
  f.fields << frame::initials_form_fields();
  return f;
}

// The window is a local object, so the list and the fields are gone once exec() returns and the
// next opening starts from the defaults.
void senuye(frame::ScreenContext& context) {
  Senuye w(context);
  w.exec();
}

}  // namespace forms
