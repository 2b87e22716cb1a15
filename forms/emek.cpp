/*
 * Takes a leaver's number, fills a window with that person's data and turns the window into a
 * saved letter or a printed page. A number accepted by FormWindow reaches find through on_select;
 * find reads one row with read_emek_person and puts it into the controls. From then on the
 * controls hold the letter: rebuild_body, produce and page read them back by use name, so text
 * typed over is what goes out. Beside them selected_ remembers whose data is shown, and produce
 * saves under it. The statement, the number and the body text come from free functions that need
 * no window.
 */
#include "forms/emek.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/text/text_utils.h"
#include "forms/form_fields.h"
#include "forms/form_window.h"
#include "forms/letter_block.h"
#include "frame/code_lists.h"
#include "frame/register_frame.h"
#include "letters/printed_letter.h"
#include "platform/text/pictures.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"

namespace forms {

namespace {


const QString colon = QStringLiteral(": ");
// The fixed start of YAZ_SAY. It stands alone until a leaver is found, and emek_institution_number
// appends the person's part to it.
const QString institution_head = QStringLiteral("B.13.2.SGK.0.10.02.03/");

FormDecl emek_window() {
  FormDecl d;
  d.procedure = QStringLiteral("emek");
  d.title = QString(21, QLatin1Char(' ')) + QStringLiteral("E M E K L İ L İ K  (emek)");
  d.chooser = Chooser::number_entry;
  // The constructor adds its print control to print_page(), which is null unless this is set.
  d.print_tab = true;
  d.info_caption = QStringLiteral("BİLGİ");
  d.print_caption = QStringLiteral("DÖKÜM");
  return d;
}

// The approver named here is only the default, taken from the login state. The template name is
// the one emek_form gives as well; the two must stay the same.
LetterDecl emek_letter(const frame::LoginState& state) {
  LetterDecl d;
  d.template_name = QStringLiteral("emeklilik");
  d.save_prefix = QStringLiteral("emek");
  d.file_plan_row = 27;
  d.date_width = 12;
  d.date_placeholder = QStringLiteral(".../.../");
  d.approver_default = state.PON_ADI;
  d.approver_title_default = state.PON_UNV;
  return d;
}

class Emek : public FormWindow {
 public:
  explicit Emek(frame::ScreenContext& context) : FormWindow(emek_window(), context) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    // Gives null when the code lists are not loaded; form_drop takes that as a missing list.
    auto list = [lists](const char* name) { return lists ? lists->find(QString::fromLatin1(name)) : nullptr; };
    own_pair(*this, QStringLiteral("TC No"), form_entry(this, QStringLiteral("TC_NUM"), 11), QStringLiteral("Ad-Soyad"),
             form_entry(this, QStringLiteral("ADSOY"), 31));
    own_row(*this, QStringLiteral("Birimi"), form_entry(this, QStringLiteral("HIZ_ADI"), 100));
    own_row(*this, QStringLiteral("Unvanı"), form_entry(this, QStringLiteral("UNV_ADI"), 100));
    block_ = std::make_unique<LetterBlock>(*this, emek_letter(context.state));
    own_row(*this, QStringLiteral("Nereye"), form_drop(this, QStringLiteral("NER1"), list("QQ79"), 50));
    QComboBox* ner2 = form_drop(this, QStringLiteral("NER2"), list("QQ79"), 50);
    own_row(*this, QString(), ner2);
    own_row(*this, QString(), form_drop(this, QStringLiteral("NER3"), list("QQ60"), 50));
    own_row(*this, QStringLiteral("İgi"), form_entry(this, QStringLiteral("ILGI"), 100));
    QLineEdit* eme_tar = form_entry(this, QStringLiteral("EME_TAR"), 10);
    QLineEdit* yaz_tar = form_entry(this, QStringLiteral("YAZ_TAR"), 10);
    QLineEdit* yaz_say = form_entry(this, QStringLiteral("YAZ_SAY"), 100);
    own_pair(*this, QStringLiteral("Emek.Tar."), eme_tar, QStringLiteral("Yazı Tar"), yaz_tar);
    own_row(*this, QStringLiteral("Sayı"), yaz_say);
    own_row(*this, QStringLiteral("Açıklama"), form_text(this, QStringLiteral("TEXT1"), 80));
    for (int k = 1; k <= 3; ++k)
      own_pair(*this, k == 1 ? QStringLiteral("EK") : QString(),
               form_drop(this, QStringLiteral("EK%1").arg(k), list("QQ78"), 50),
               k == 1 ? QStringLiteral("Dağıtım") : QString(),
               form_drop(this, QStringLiteral("DAG%1").arg(k), list("QQ79"), 90));
    // Leaving one of these three entries, or Enter in it, writes the whole body anew, so changes
    // made by hand in TEXT1 are lost. Values set by set_text do not raise editingFinished, which
    // is why find calls rebuild_body itself.
    for (QLineEdit* e : {eme_tar, yaz_tar, yaz_say}) connect(e, &QLineEdit::editingFinished, this, [this] { rebuild_body(); });
    auto second_addressee = [this] { set_text(QStringLiteral("DAG3"), text(QStringLiteral("NER2"))); };
    // activated comes only from a user's choice, and Enter covers a text typed in. A text set by
    // the program leaves DAG3 as it is.
    connect(ner2, qOverload<int>(&QComboBox::activated), this, second_addressee);
    connect(ner2->lineEdit(), &QLineEdit::returnPressed, this, second_addressee);

    add_button(QStringLiteral("BWORD"), QStringLiteral("Word"), [this] { produce(); });
    print_page()->addWidget(new letters::PagePrintTab([this] { return page(); }, nullptr, QStringLiteral("Yaz")));
    // DAG1 holds the heading of the distribution list, not a recipient. Emptying it keeps all
    // three lines out of the saved letter, see produce.
    set_text(QStringLiteral("DAG1"), QStringLiteral("DAĞITIM  :"));
    set_text(QStringLiteral("YAZ_SAY"), institution_head);
    on_select = [this](qint64 n) { find(n); };
  }

 private:
  void rebuild_body() {
    bool ok = false;
    // A date that does not parse goes on as a null QDate, so half-typed input never reaches the
    // body as text. EME_TAR, in contrast, is passed on as it is typed.
    const QDate day = frame::parse_date(text(QStringLiteral("YAZ_TAR")).trimmed(), &ok);
    set_text(QStringLiteral("TEXT1"),
             emek_body(text(QStringLiteral("EME_TAR")), ok ? day : QDate(), text(QStringLiteral("YAZ_SAY"))));
  }

  void clear(std::initializer_list<const char*> names) {
    for (const char* n : names) set_text(QString::fromLatin1(n), QString());
  }

  void find(qint64 n) {
    int st = 0;
    const EmekPerson p = read_emek_person(context().db, n, &st);
    if (st != db::status::ok) {
      ui::message(db::error_message(st));
      return;
    }
    set_text(QStringLiteral("ADSOY"), p.full_name);
    set_text(QStringLiteral("TC_NUM"), p.tc_num);
    // Being a leaver is decided by the fterk row alone. Name and TC number are already shown by
    // now, so the user sees whom the refusal is about; the fields from the leaver's record are
    // emptied and selected_ becomes 0, which stops produce.
    if (!p.is_leaver) {
      // Nothing of the previous person may go into this person's letter.
      selected_ = 0;
      clear({"HIZ_ADI", "UNV_ADI", "EME_TAR", "TEXT1"});
      set_text(QStringLiteral("YAZ_SAY"), institution_head);
      block_->rebuild_number(0, true);
      photo()->clear_photo();
      ui::message(QStringLiteral("Kişi kadrosu terkde kayıtlı değil"));
      return;
    }
    selected_ = n;
    set_text(QStringLiteral("HIZ_ADI"), text::clip_blanks(lookups().unit_name_path(p.kad_ana, p.kad_alt, p.kad_abd).path));
    set_text(QStringLiteral("UNV_ADI"), lookups().title_name(p.kad_unv));
    block_->rebuild_number(n, true);
    // This number and the leaving date below must be in their fields before rebuild_body runs,
    // because it reads the fields and not p. YAZ_TAR is not touched, so a letter date already
    // entered goes into the new body.
    set_text(QStringLiteral("YAZ_SAY"), emek_institution_number(p));
    // A leaver without a pnk row is still accepted: the name shows as "---" and the number has
    // dots in place of the fund number.
    if (!p.has_identity) ui::message(QString::number(n) + QStringLiteral(" numaralı kişinin nüfus kaydı bulunamadı.."));
    set_text(QStringLiteral("EME_TAR"), text::short_day_month_year(p.last_leaving));
    rebuild_body();
    photo()->show_person(n);
  }

  // A number typed but not found would give one person's file with another's data.
  bool current() { return (sic_num() == selected_ && selected_ != 0) || (accept_number() && selected_ != 0); }

  // When the entry no longer holds the number shown, current() runs the selection first, which
  // refills the fields before they are read below. A number that proves to be no leaver's leaves
  // selected_ at 0 and nothing is saved.
  void produce() {
    if (!current()) return;
    letter::Fill f;
    block_->fill_head(f, text(QStringLiteral("TC_NUM")));
    // The letter's field names are the control names in small letters: "ner1" is read from NER1.
    for (const char* n : {"ner1", "ner2", "ner3"}) f.set(QString::fromLatin1(n), text(QString::fromLatin1(n).toUpper()));
    fill_reference(f, QStringLiteral("İlgi  :"), text(QStringLiteral("ILGI")));
    f.boxes.push_back({QStringLiteral("textbox1"), 72, 258, 410, 105, text(QStringLiteral("TEXT1"))});
    f.set(QStringLiteral("oad"), text(QStringLiteral("OAD")));
    f.set(QStringLiteral("ounvan"), text(QStringLiteral("OUNVAN")));
    f.set(QStringLiteral("adsoy"), colon + text(QStringLiteral("ADSOY")));
    f.set(QStringLiteral("unv_adi"), colon + text(QStringLiteral("UNV_ADI")));
    fill_attachments(f, text(QStringLiteral("EK1")), text(QStringLiteral("EK2")), text(QStringLiteral("EK3")));
    // The heading decides for the whole list: with DAG1 blank, DAG2 and DAG3 are left out even
    // when they are filled.
    if (!text::clip_blanks(text(QStringLiteral("DAG1"))).isEmpty())
      for (const char* n : {"dag1", "dag2", "dag3"}) f.set(QString::fromLatin1(n), text(QString::fromLatin1(n).toUpper()));
    block_->fill_tail(f);
    block_->save(f, selected_, text(QStringLiteral("ADSOY")));
  }

  // Built from the controls at each call, with no text kept between calls. The positions are
  // fixed, so an empty field leaves its space blank and the parts below do not move up. Lines
  // start at 700 and end at 7200.
  report::Pages page() {
    letters::Letterhead l = block_->letterhead(text(QStringLiteral("TC_NUM")));
    const QString times = QStringLiteral("Times New Roman");
    const report::Font plain{times, 12}, bold{times, 12, true};
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    // The three addressees stand at 2350, 2570 and 2790 and end at 3010, above the reference line
    // at 3100.
    int top = 2350;
    for (const char* n : {"NER1", "NER2", "NER3"}) {
      page_line(l, QRect(700, top, 6500, 220), text::clip_blanks(text(QString::fromLatin1(n))), bold, centre);
      top += 220;
    }
    if (!text::clip_blanks(text(QStringLiteral("ILGI"))).isEmpty())
      page_line(l, QRect(700, 3100, 6500, 220), QStringLiteral("İlgi : ") + text::clip_blanks(text(QStringLiteral("ILGI"))), plain);
    page_body(l, QRect(700, 3400, 6500, 1700), text(QStringLiteral("TEXT1")), plain, Qt::AlignJustify | Qt::AlignTop);
    page_rows(l, 5150, 2200,
              {{QStringLiteral("Adı ve Soyadı"), text(QStringLiteral("ADSOY"))},
               {QStringLiteral("Kadro Unvanı"), text(QStringLiteral("UNV_ADI"))}},
              plain);
    page_line(l, QRect(4300, 5700, 2900, 220), text::clip_blanks(text(QStringLiteral("OAD"))), plain, centre);
    page_line(l, QRect(4300, 5920, 2900, 220), text::clip_blanks(text(QStringLiteral("OUNVAN"))), plain, centre);
    top = 6300;
    for (const char* n : {"EK1", "EK2", "DAG1", "DAG2", "DAG3"}) {
      page_line(l, QRect(700, top, 6500, 200), text::clip_blanks(text(QString::fromLatin1(n))), plain);
      top += 200;
    }
    return letters::prepare_letterhead_page(l);
  }

  // Created in the constructor before on_select is set, so find can use it without a test.
  std::unique_ptr<LetterBlock> block_;
  qint64 selected_ = 0;  // the leaver the fields show; 0 before any
};

}  // namespace

// The one-row table k is what guarantees a row: both tables hang on it by LEFT JOIN, so an unknown
// number gives nulls instead of no row. Columns 0 and 5 are the two tables' own SIC_NUM, and a
// null there means that the person has no row in pnk or in fterk. The reader goes by position, so
// a column added in the middle shifts its indexes.
QString emek_person_statement() {
  // One row for any number; the last leaving is the latest date of them all.
  return QStringLiteral(
      "SELECT p.SIC_NUM, p.TC_NUM, p.PER_ADI, p.SOY_ADI, p.EME_NUM, t.SIC_NUM, t.KAD_UNV, t.KAD_ANA, t.KAD_ALT, "
      "t.KAD_ABD, (SELECT MAX(a.AYR_TAR) FROM fayri a WHERE a.SIC_NUM = :a) "
      "FROM (SELECT 1 AS one) k LEFT JOIN pnk p ON p.SIC_NUM = :p LEFT JOIN fterk t ON t.SIC_NUM = :t");
}

// The statement has a placeholder of its own for each use of the number, so the same value is
// bound three times.
db::Binds emek_person_binds(qint64 sic_num) {
  return {{QStringLiteral(":a"), sic_num}, {QStringLiteral(":p"), sic_num}, {QStringLiteral(":t"), sic_num}};
}

// A failed read returns the default person, with both flags false and the name "---". An unknown
// number looks the same, so a caller that must tell them apart has to pass `status`.
EmekPerson read_emek_person(db::Database& db, qint64 sic_num, int* status) {
  EmekPerson p;
  db::Cursor c = db.query(emek_person_statement(), emek_person_binds(sic_num));
  const int st = c.next();
  if (status) *status = st;
  if (st != db::status::ok) return p;
  p.has_identity = !c.is_null(0);
  if (p.has_identity) {
    p.tc_num = c.text_at(1, 11);
    p.full_name = frame::person_full_name(c.text_at(2, 30), c.text_at(3, 30));
    p.eme_num = c.text_at(4, 8);
  }
  p.is_leaver = !c.is_null(5);
  if (p.is_leaver) {
    p.kad_unv = int(c.int_at(6));
    p.kad_ana = int(c.int_at(7));
    p.kad_alt = int(c.int_at(8));
    p.kad_abd = int(c.int_at(9));
  }
  // MAX over no rows is null; the date then stays a null QDate.
  if (!c.is_null(10)) p.last_leaving = c.date_at(10);
  return p;
}

// A fund number 12345 gives "B.13.2.SGK.0.10.02.03/12345.0"; without an identity row the end is
// "/.....0", dots to be written over.
QString emek_institution_number(const EmekPerson& p) {
  return institution_head + (p.has_identity ? text::clip_blanks(p.eme_num) + QStringLiteral(".0") : QStringLiteral(".....0"));
}

// The cut works from the end, so the closing sentence would go first. The window's entries take at
// most 10 and 100 characters, which keeps its letters well below the limit.
QString emek_body(const QString& eme_tar, const QDate& letter_date, const QString& letter_number) {
  return (QStringLiteral("      Üniversitemizde görev yapmakta iken ") + text::clip_blanks(eme_tar) +
          QStringLiteral(" tarihi itibari ile emekliye ayrılan ") +
          QStringLiteral("aşağıda Adı, Soyadı yazılı Üniversitemiz personeli ile ilgili Sosyal Güvenlik Kurumu Başkanlığı "
                         "Emeklilik Hizmetleri Genel Müdürlüğü Kamu Görevlileri Emeklilik Daire Başkanlığının ") +
          text::day_month_year(letter_date) + QStringLiteral(" tarih ve ") + text::clip_blanks(letter_number) +
          QStringLiteral(" sayılı yazısı ekte gönderilmiştir.") + QStringLiteral("\r\n\r\n") +
          QStringLiteral("      Bilgilerinizi ve gereğini rica ederim."))
      .left(1000);
}

// Lists the names that produce fills; the head and tail come from letter_block_fields. textbox1 is
// among them although produce passes it as a box and not with set.
letter::Form emek_form() {
  letter::Form f{QStringLiteral("emek"), QStringLiteral("emeklilik"), letter_block_fields()};
  f.fields << QStringLiteral("ner1") << QStringLiteral("ner2") << QStringLiteral("ner3") << QStringLiteral("ilgi")
           << QStringLiteral("textbox1") << QStringLiteral("oad") << QStringLiteral("ounvan") << QStringLiteral("adsoy")
           << QStringLiteral("unv_adi") << attachment_fields() << QStringLiteral("dag1") << QStringLiteral("dag2")
           << QStringLiteral("dag3");
  return f;
}

// exec holds the call until the dialog is closed, so the window can live on the stack and borrow
// the context.
void emek(frame::ScreenContext& context) {
  Emek w(context);
  w.exec();
}

}  // namespace forms
