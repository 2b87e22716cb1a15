/*
 * Runs the screen that writes the letter passing the ministry's deferment answer to a person's
 * unit, and supplies its data and wording. Picking a person leads to select(), which reads the
 * records, offers the ministry's letters in two drop-downs and fills the fields. The chosen answer
 * goes through askbir_body(), which gives two paragraphs for the document and one running text for
 * the page. From there produce() fills a Word template and page() lays out the printed sheet. Both
 * need the LetterBlock, which the constructor builds before it accepts selections.
 */
#include "forms/askbir.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/text/text_utils.h"
#include "forms/form_fields.h"
#include "forms/form_window.h"
#include "forms/letter_block.h"
#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "letters/letterhead.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"

namespace forms {

namespace {


const QString colon = QStringLiteral(": ");
// Ends in a blank because askbir_body() appends the answer directly. Its 119 characters count
// towards the limit of the first paragraph, so a longer wording means redoing the sum there.
const QString lead = QStringLiteral(
    "Aşağıda adı soyadı verilen Üniversitemiz personelinin askerlik sevk tehir işlemi ile ilgili Milli Savunma "
    "Bakanlığının ");
const QString request = QStringLiteral("Bilgilerinizi ve gereğini rica ederim.");
const QString indent(5, QLatin1Char(' '));

FormDecl askbir_window() {
  FormDecl d;
  d.procedure = QStringLiteral("askbir");
  d.title = QString(19, QLatin1Char(' ')) + QStringLiteral("ASKERLİK SEVK TEHİRİ (BİRİME)  (askbir)");
  d.chooser = Chooser::staff_list;
  d.find_caption = QStringLiteral("bul");
  d.staff_columns = {{QStringLiteral("SIC_NUM"), QStringLiteral("SICIL")},
                     {QStringLiteral("STAT"), QString()},
                     {QStringLiteral("ADSOY"), QStringLiteral("ADI SOYADI")}};
  d.photo_name = QStringLiteral("FOTO");
  d.print_tab = true;
  return d;
}

// The template name and save prefix are the same two strings that askbir_form() passes to
// block_form(), so change them together. The login state supplies the default approver and title.
LetterDecl askbir_letter(const frame::LoginState& state) {
  LetterDecl d;
  d.template_name = QStringLiteral("askbir");
  d.save_prefix = QStringLiteral("asksevk");
  d.file_plan_row = 45;
  d.approver_default = state.PON_ADI;
  d.approver_title_default = state.PON_UNV;
  return d;
}

// The fields are the working data: the outputs read them back, so a value typed over a database
// value goes out on the letter. The exception is the printed body, which comes from page_text_.
class Askbir : public FormWindow {
 public:
  explicit Askbir(frame::ScreenContext& context) : FormWindow(askbir_window(), context) {
    // Appends below the last row, so the order of the calls is the order on the screen. The widget
    // spans columns 1 to 3; an empty caption makes the row read as a continuation of the one
    // above.
    auto own_row = [this](const QString& caption, QWidget* w) {
      const int r = own_grid()->rowCount();
      own_grid()->addWidget(new QLabel(caption, this), r, 0);
      own_grid()->addWidget(w, r, 1, 1, 3);
    };
    // The object name is the key: set_text() and text() are later called with the same string.
    auto entry = [this](const QString& name, int width) {
      auto* e = new QLineEdit(this);
      e->setObjectName(name);
      e->setMaxLength(width);
      return e;
    };
    // A null list gives a box without code rows, as for GID and GEL, which select() fills for each
    // person. Typed text is cut at 90 characters for names starting with NER and at 100 for the
    // others.
    auto drop = [this](const QString& name, const frame::CodeList* list) {
      QComboBox* c = frame::code_drop(this, name, list, QStringLiteral("MANA"));
      c->lineEdit()->setMaxLength(name.startsWith(QLatin1String("NER")) ? 90 : 100);
      c->lineEdit()->setObjectName(name);
      return c;
    };
    // May be null, hence the test at each find(); the two address boxes then open without a code
    // list.
    const frame::CodeLists* lists = context.state.code_lists.get();
    own_row(QStringLiteral("TC No"), entry(QStringLiteral("TC_NUM"), 11));
    own_row(QStringLiteral("Ad Soyad"), entry(QStringLiteral("ADSOY"), 31));
    own_row(QStringLiteral("Unvanı"), entry(QStringLiteral("UNV_ADI"), 30));
    own_row(QStringLiteral("Birimi"), entry(QStringLiteral("ABD_ADI"), 40));
    block_ = std::make_unique<LetterBlock>(*this, askbir_letter(context.state));
    own_row(QStringLiteral("Nereye"), drop(QStringLiteral("NER1"), lists ? lists->find(QStringLiteral("QQ79")) : nullptr));
    own_row(QString(), drop(QStringLiteral("NER2"), lists ? lists->find(QStringLiteral("QQ60")) : nullptr));
    sent_ = drop(QStringLiteral("GID"), nullptr);
    own_row(QStringLiteral("MSB ye giden yazı / birim ilgi"), sent_);
    received_ = drop(QStringLiteral("GEL"), nullptr);
    own_row(QStringLiteral("MSB den gelen cevap"), received_);
    auto* note = new QLabel(QStringLiteral("DİKKAT : MSB ye giden yazıların altındaki yıldızlardan sonraki satırlar "
                                           "birimden gelen ilgi yazılarıdır"),
                            this);
    note->setWordWrap(true);
    own_row(QString(), note);
    own_row(QStringLiteral("Ek"), entry(QStringLiteral("EK"), 60));
    // Tab moves on to the next field instead of entering a tab character. The fourth character of
    // the name tells the two apart, so that the caption stands beside TXT1 alone.
    for (const char* name : {"TXT1", "TXT2"}) {
      auto* t = new QPlainTextEdit(this);
      t->setObjectName(QString::fromLatin1(name));
      t->setMaximumHeight(60);
      t->setTabChangesFocus(true);
      own_row(name[3] == '1' ? QStringLiteral("Açıklama") : QString(), t);
    }
    connect(sent_, qOverload<int>(&QComboBox::activated), this, [this](int i) { sent_->setEditText(sent_->itemText(i)); });
    // activated fires when the user picks a row, not when code changes the index. That is why
    // select() has to call rebuild_body() itself after refilling the list.
    connect(received_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
      received_->setEditText(received_->itemText(i));
      rebuild_body();
    });
    // An answer typed by hand enters the paragraphs on Enter; until then they keep the previous
    // wording.
    connect(received_->lineEdit(), &QLineEdit::returnPressed, this, [this] { rebuild_body(); });

    add_button(QStringLiteral("BWORD"), QStringLiteral("Word"), [this] { produce(); });
    // The page is built when the tab calls the function, so it shows the fields as they are at
    // that moment.
    print_page()->addWidget(new letters::PagePrintTab([this] { return page(); }, nullptr, QStringLiteral("Yaz")));

    set_text(QStringLiteral("NER2"), QStringLiteral("NORVEST"));
    set_text(QStringLiteral("EK"), QStringLiteral("Milli Savunma Bakanlığı Yazısı ( 1 Sayfa )"));
    on_select = [this](qint64 n) { select(n); };
    // Gives the paragraphs their fixed wording before anyone is selected, with nothing where the
    // answer will stand. It needs received_ and both text boxes to exist already.
    rebuild_body();
  }

 private:
  // Overwrites TXT1 and TXT2, including edits made by hand. page_text_ is renewed in the same
  // step, so the document and the page start from the same answer.
  void rebuild_body() {
    const AskbirBody b = askbir_body(received_->currentText());
    set_text(QStringLiteral("TXT1"), b.txt1);
    set_text(QStringLiteral("TXT2"), b.txt2);
    page_text_ = b.page;
  }

  // Replaces everything shown about the person. selected_ changes first, since produce() and
  // sic_text() take the number from it rather than from the entry field.
  void select(qint64 n) {
    selected_ = n;
    photo()->show_person(n);
    const AskbirPerson p = read_askbir_person(context().db, lookups(), n);
    set_text(QStringLiteral("TC_NUM"), p.tc_num);
    block_->rebuild_number(n, true);
    // Neither the lists nor the picked letters of the previous person stay.
    sent_->clear();
    received_->clear();
    if (!p.record)
      ui::message(p.record_status == db::status::not_found ? QStringLiteral("Askerlik kaydı bulunamadı...")
                                                           : db::error_message(p.record_status));
    // A null pointer stands for a missing record and yields two empty lists, so the boxes cleared
    // above stay empty.
    const MinistryLetters letters = ministry_letters(p.record ? &*p.record : nullptr);
    sent_->addItems(letters.sent);
    received_->addItems(letters.received);
    // Filling an empty combo box makes its first row current. Index -1 undoes that, leaving both
    // boxes without a choice until the user picks a letter.
    sent_->setCurrentIndex(-1);
    received_->setCurrentIndex(-1);
    set_text(QStringLiteral("ADSOY"), p.full_name);
    set_text(QStringLiteral("UNV_ADI"), p.title);
    set_text(QStringLiteral("ABD_ADI"), p.unit);
    rebuild_body();
  }

  // A number typed but not accepted would give one person's file with another's data.
  bool current() { return sic_num() == selected_ || accept_number(); }

  // Stops without output when a newly typed number is not accepted. If the number already matches
  // selected_, current() does not call accept_number(), so the user's edits are not reloaded over.
  void produce() {
    if (!current()) return;
    letter::Fill f;
    block_->fill_head(f, text(QStringLiteral("TC_NUM")));
    f.set(QStringLiteral("ner1"), text(QStringLiteral("NER1")));
    f.set(QStringLiteral("ner2"), text(QStringLiteral("NER2")));
    fill_reference(f, QStringLiteral("İlgi : "), text(QStringLiteral("GID")));
    f.set(QStringLiteral("txt1"), text(QStringLiteral("TXT1")));
    f.set(QStringLiteral("txt2"), text(QStringLiteral("TXT2")));
    f.set(QStringLiteral("ad"), text(QStringLiteral("OAD")));
    f.set(QStringLiteral("unvan"), text(QStringLiteral("OUNVAN")));
    // The colon belongs to the value, so a field left empty still prints its colon.
    f.set(QStringLiteral("sic_num"), colon + sic_text());
    f.set(QStringLiteral("adsoy"), colon + text(QStringLiteral("ADSOY")));
    f.set(QStringLiteral("unv_adi"), colon + text(QStringLiteral("UNV_ADI")));
    f.set(QStringLiteral("abd_adi"), colon + text(QStringLiteral("ABD_ADI")));
    // The heading and the text go in together or not at all; an empty or blank EK leaves no lone
    // "EK :" on the letter.
    if (!text::clip_blanks(text(QStringLiteral("EK"))).isEmpty()) {
      f.set(QStringLiteral("ekbas"), QStringLiteral("EK :"));
      f.set(QStringLiteral("ek"), text(QStringLiteral("EK")));
    }
    block_->fill_tail(f);
    block_->save(f, selected_, text(QStringLiteral("ADSOY")));
  }

  // Number 0 means that nobody is selected and gives an empty text instead of a printed 0.
  QString sic_text() const { return selected_ > 0 ? QString::number(selected_) : QString(); }

  // Places each part at a fixed rectangle. The text column runs from 700 to 7200 (700 + 6500), and
  // the signature lines end at the same right edge (4300 + 2900).
  report::Pages page() {
    letters::Letterhead l = block_->letterhead(text(QStringLiteral("TC_NUM")));
    // The TC number already appears in the rows of personal data below, so the letterhead's own
    // line for it is switched off.
    l.tc_line = false;
    const QString times = QStringLiteral("Times New Roman");
    const report::Font plain{times, 12}, bold{times, 12, true};
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    // The cut to 70 characters comes before the trimming, while the field itself accepts 90; a
    // longer address is shortened on the page but goes whole to the document.
    page_line(l, QRect(700, 2350, 6500, 220), text::clip_blanks(text(QStringLiteral("NER1")).left(70)), bold, centre);
    page_line(l, QRect(700, 2570, 6500, 220), text::clip_blanks(text(QStringLiteral("NER2")).left(70)), bold, centre);
    page_line(l, QRect(700, 2900, 6500, 220), QStringLiteral("İlgi : ") + text::clip_blanks(text(QStringLiteral("GID"))), plain);
    // Has room down to 3250 + 1900 = 5150, just above the signature at 5250. Enlarging this box
    // means moving the lines below it.
    page_body(l, QRect(700, 3250, 6500, 1900), page_text_, plain, Qt::AlignLeft | Qt::AlignTop);
    page_line(l, QRect(4300, 5250, 2900, 220), text::clip_blanks(text(QStringLiteral("OAD"))), plain, centre);
    page_line(l, QRect(4300, 5470, 2900, 220), text::clip_blanks(text(QStringLiteral("OUNVAN"))), plain, centre);
    page_rows(l, 5900, 1900,
              {{QStringLiteral("Sicil No"), sic_text()},
               {QStringLiteral("TC No "), text(QStringLiteral("TC_NUM"))},
               {QStringLiteral("Ad Soyad"), text(QStringLiteral("ADSOY"))},
               {QStringLiteral("Unvanı"), text(QStringLiteral("UNV_ADI"))},
               {QStringLiteral("Birimi"), text(QStringLiteral("ABD_ADI"))}},
              plain);
    page_line(l, QRect(700, 7200, 6500, 220), QStringLiteral("Ek : ") + text::clip_blanks(text(QStringLiteral("EK"))), plain);
    return letters::prepare_letterhead_page(l);
  }

  std::unique_ptr<LetterBlock> block_;
  QComboBox* sent_ = nullptr;
  QComboBox* received_ = nullptr;
  // Body of the printed page, written by rebuild_body(). Edits in TXT1 and TXT2 reach the document
  // but not this text.
  QString page_text_;
  qint64 selected_ = 0;  // the person the fields show; 0 before any
};

}  // namespace

// read_askbir_person() reads the columns by position: 0 to 3 identity, 4 to 12 military record, 13
// to 17 cadre. Columns 0, 4 and 13 are the tables' own SIC_NUM and are null when no row joined. A
// column inserted in the middle shifts the indexes behind it.
QString askbir_person_statement() {
  // One row for any number: each record joins the anchor or leaves its columns empty.
  return QStringLiteral(
      "SELECT p.SIC_NUM, p.TC_NUM, p.PER_ADI, p.SOY_ADI, a.SIC_NUM, a.MSB_GD1, a.MSB_GD2, a.MSB_GD3, a.MSB_GD4, "
      "a.MSB_GL1, a.MSB_GL2, a.MSB_GL3, a.MSB_GL4, c.SIC_NUM, c.KAD_UNV, c.GOR_ANA, c.GOR_ALT, c.GOR_ABD "
      "FROM (SELECT 1 AS one) k LEFT JOIN pnk p ON p.SIC_NUM = :p LEFT JOIN fask a ON a.SIC_NUM = :a "
      "LEFT JOIN fpkad c ON c.SIC_NUM = :c");
}

// The same number under three names, one for each join in the statement.
db::Binds askbir_person_binds(qint64 sic_num) {
  return {{QStringLiteral(":p"), sic_num}, {QStringLiteral(":a"), sic_num}, {QStringLiteral(":c"), sic_num}};
}

// Starts from the "nothing found" values and overwrites them for each record that joined, so a
// missing record does not disturb the other two. If the query gives no row, those starting values
// are returned with the status.
AskbirPerson read_askbir_person(db::Database& db, frame::Lookups& lookups, qint64 sic_num) {
  AskbirPerson p;
  p.full_name = QStringLiteral("---");
  p.record_status = db::status::not_found;
  db::Cursor c = db.query(askbir_person_statement(), askbir_person_binds(sic_num));
  const int st = c.next();
  if (st != db::status::ok) {
    // The end of the data is reported as not_found, which the screen words as a missing record;
    // other statuses pass through and show as a database error.
    p.record_status = st == db::status::end_of_data ? db::status::not_found : st;
    return p;
  }
  if (!c.is_null(0)) {
    p.tc_num = c.text_at(1, 11);
    p.full_name = frame::person_full_name(c.text_at(2, 30), c.text_at(3, 30));
    ++p.rows;
  }
  if (!c.is_null(4)) {
    schema::Fask r;
    r.SIC_NUM = sic_num;
    QString* texts[] = {&r.MSB_GD1, &r.MSB_GD2, &r.MSB_GD3, &r.MSB_GD4, &r.MSB_GL1, &r.MSB_GL2, &r.MSB_GL3, &r.MSB_GL4};
    // Relies on the order of the pointers matching the statement: MSB_GD1 to MSB_GD4 in columns 5
    // to 8, MSB_GL1 to MSB_GL4 in 9 to 12.
    for (int i = 0; i < 8; ++i) *texts[i] = c.text_at(5 + i, 99);
    p.record = r;
    p.record_status = db::status::ok;
    ++p.rows;
  }
  p.has_cadre = !c.is_null(13);
  if (p.has_cadre) {
    const int ana = int(c.int_at(15)), alt = int(c.int_at(16)), abd = int(c.int_at(17));
    p.title = lookups.title_name(int(c.int_at(14))).left(30);
    const frame::UnitNames u = lookups.unit_name_path_simple(ana, alt, abd);
    // Takes the lowest level that has a code. With 5, 3, 0 the unit is the sub level; with 5, 0, 0
    // it is the main one. The cut at 40 matches the length of the ABD_ADI field.
    p.unit = text::clip_blanks(abd != 0 ? u.department : alt != 0 ? u.sub : u.main).left(40);
    ++p.rows;
  }
  return p;
}

// Gives the status to the caller on success as well as on failure; passing null is allowed when
// only the presence of the record matters.
std::optional<schema::Fask> read_military_record(db::Database& db, qint64 sic_num, int* status) {
  schema::Fask r;
  r.SIC_NUM = sic_num;
  const int st = db.get(r);
  if (status) *status = st;
  if (st != db::status::ok) return std::nullopt;
  return r;
}

MinistryLetters ministry_letters(const schema::Fask* r) {
  MinistryLetters m;
  if (!r) return m;
  // Row 0 is blank, rows 1 to 4 are the MSB_GD letters, row 5 the stars, and rows 6 to 9 repeat
  // the MSB_GL letters, so one of those can also serve as the reference.
  m.sent << QString() << r->MSB_GD1 << r->MSB_GD2 << r->MSB_GD3 << r->MSB_GD4 << QStringLiteral("*******") << r->MSB_GL1
         << r->MSB_GL2 << r->MSB_GL3 << r->MSB_GL4;
  m.received << QString() << r->MSB_GL1 << r->MSB_GL2 << r->MSB_GL3 << r->MSB_GL4;
  return m;
}

AskbirBody askbir_body(const QString& answer) {
  const QString a = text::clip_blanks(answer);
  AskbirBody b;
  // The fixed parts take 119 + 35 = 154 characters, so an answer of 100, the most the GEL box
  // accepts, just fills the limit of 254. Anything longer would lose the end of the sentence.
  b.txt1 = (lead + a + QStringLiteral(" sayılı yazısı ekte gönderilmiştir.")).left(254);
  b.txt2 = request;
  // The page takes both paragraphs as one text, so the indents and the line break are part of the
  // string here.
  b.page = (indent + lead + a + QStringLiteral(" sayılı yazısı ekte gönderilmiştir") + QStringLiteral("\r\n") + indent +
            request)
               .left(1000);
  return b;
}

// Names the template's fields. Those set in produce() must appear here under the same spelling.
letter::Form askbir_form() {
  return block_form(QStringLiteral("asksevk"), QStringLiteral("askbir"),
                    {"ner1", "ner2", "ilgi", "txt1", "txt2", "ad", "unvan", "sic_num", "adsoy", "unv_adi", "abd_adi", "ekbas", "ek"});
}

// The window lives on the stack, so its fields and LetterBlock are gone once exec() returns.
void askbir(frame::ScreenContext& context) {
  Askbir w(context);
  w.exec();
}

}  // namespace forms
