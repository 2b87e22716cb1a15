/*
 * Runs four screens, each of which finds a member of staff by number and makes a letter about that
 * person's social insurance service. A found number reaches select(), which reads the person with
 * one query and writes the values and proposed texts into named fields; the clerk may edit them
 * there. produce() then copies the fields as they stand into a letter::Fill, whose names have to
 * agree with the *_form() function of that letter, and two of the screens also lay out a printed
 * page from the same fields. The number held in selected_ ties all this together: it is set when a
 * person with a cadre is taken, and current() compares it with the typed number before a letter is
 * made. Text functions outside the window classes build the longer sentences from plain values.
 */
#include "forms/social_security.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/text/text_utils.h"
#include "forms/form_window.h"
#include "forms/letter_block.h"
#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "letters/letterhead.h"
#include "platform/sys/settings.h"
#include "platform/text/pictures.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"

namespace forms {

namespace {


// Stands before a value whose caption is separate, both in the template fields and on the printed
// pages.
const QString colon = QStringLiteral(": ");
const QString no_cadre = QStringLiteral("Kişi kadrosu kayıtlı değil");
const QString request = QStringLiteral("Bilgilerinizi ve gereğini rica ederim.");
// Starts with a blank and has no date, because the date belongs in front of it; the number follows
// directly after the final slash.
const QString reference_head = QStringLiteral(" tarih ve B.13.2.SGK.0.10.03.17/");
// Ends a paragraph and leaves one empty line before the next.
const QString crlf2 = QStringLiteral("\r\n\r\n");
// The indent of ten blanks that opens each paragraph of insured_service_text().
const QString ten(10, QLatin1Char(' '));

// Leaves day and month open and takes the year from the clock at the time of the call: in 2024 the
// field starts as ".../.../2024".
QString year_placeholder() { return QStringLiteral(".../.../") + QString::number(QDate::currentDate().year()); }

// With print_tab true the window is declared with a print tab; that goes with deriving from
// PrintedSocialForm and calling add_print_tab() in the constructor.
FormDecl number_window(const QString& procedure, const QString& title, bool print_tab) {
  FormDecl d;
  d.procedure = procedure;
  d.title = title;
  d.chooser = Chooser::number_entry;
  d.print_tab = print_tab;
  d.info_caption = QStringLiteral("BİLGİ");
  d.print_caption = QStringLiteral("DÖKÜM");
  return d;
}

// One name serves as both the template name and the prefix for saving. date_name is the object
// name of the letter's own date field, which the constructors afterwards overwrite with
// year_placeholder(). The approver's defaults are left unset here; a window that has them adds
// them to the result before it creates its LetterBlock.
LetterDecl letter_decl(const QString& name, int plan_row, const QString& date_name, int date_width) {
  LetterDecl d;
  d.template_name = name;
  d.save_prefix = name;
  d.file_plan_row = plan_row;
  d.date_name = date_name;
  d.date_width = date_width;
  d.date_placeholder = QStringLiteral(".../.../");
  d.approver_name = QStringLiteral("AD");
  d.approver_title = QStringLiteral("UNVAN");
  return d;
}

// What the four windows share: their rows, the one read of a find, and the rule
// that a letter is made only for the person the fields show.
class SocialForm : public FormWindow {
 public:
  // select() is pure virtual here and is reached only when on_select runs, so nothing may fire
  // on_select until the derived constructor has built its fields and block_.
  SocialForm(const FormDecl& window, frame::ScreenContext& context) : FormWindow(window, context) {
    on_select = [this](qint64 n) { select(n); };
  }

 protected:
  // Appends below the last row in use, so the order of the calls in a constructor is the order on
  // the screen. The caption takes column 0 and the widget columns 1 to 3.
  void row(const QString& caption, QWidget* w) {
    const int r = own_grid()->rowCount();
    own_grid()->addWidget(new QLabel(caption, this), r, 0);
    own_grid()->addWidget(w, r, 1, 1, 3);
  }
  // The object name is the key by which the rest of the code reaches the field, so it has to be
  // unique within the window. QLineEdit cuts text at the maximum length even when the program sets
  // it, so width also limits what a find can show.
  QLineEdit* entry(const QString& caption, const QString& name, int width) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(width);
    row(caption, e);
    return e;
  }
  // Without loaded code lists a null list is passed on instead of a lookup result. The editor
  // inside the combo box gets the object name too, and the code relies on the box being editable,
  // since lineEdit() is null otherwise.
  QComboBox* drop(const QString& caption, const QString& name, const char* list, int width) {
    const frame::CodeLists* lists = context().state.code_lists.get();
    QComboBox* c = frame::code_drop(this, name, lists ? lists->find(QString::fromLatin1(list)) : nullptr, QStringLiteral("MANA"));
    c->lineEdit()->setMaxLength(width);
    c->lineEdit()->setObjectName(name);
    row(caption, c);
    return c;
  }
  // height is an upper limit, not a fixed size. Tab moves on to the next field instead of putting
  // a tab character into the letter text.
  QPlainTextEdit* paragraph(const QString& caption, const QString& name, int height = 50) {
    auto* t = new QPlainTextEdit(this);
    t->setObjectName(name);
    t->setMaximumHeight(height);
    t->setTabChangesFocus(true);
    row(caption, t);
    return t;
  }
  // Does not place the box in the grid, unlike the other helpers: the caller puts it into a layout
  // beside another widget.
  QCheckBox* tick(const QString& caption, const QString& name) {
    auto* b = new QCheckBox(caption, this);
    b->setObjectName(name);
    return b;
  }
  // Used where a field of blanks has to count as empty, and where surrounding blanks would spoil
  // the printed line.
  QString clipped(const char* name) const { return text::clip_blanks(text(QString::fromLatin1(name))); }
  // False, with the field named and given the focus, when a date field holds what is no date:
  // a letter never goes out with a date the clerk did not mean.
  bool dates_read(std::initializer_list<std::pair<const char*, const char*>> fields) {
    // The fields are tested in the given order and the first bad one ends the loop, so the clerk
    // gets one message at a time. The date itself is dropped here; the letter text reads the field
    // again.
    for (const auto& [name, caption] : fields) {
      bool ok = false;
      text::read_typed_date(text(QString::fromLatin1(name)), &ok);
      if (ok) continue;
      // The captions hold Turkish letters and are decoded as UTF-8, while the field names are
      // plain ASCII and go through Latin-1.
      ui::message(QStringLiteral("Tarih hatalı : ") + QString::fromUtf8(caption));
      if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name))) w->setFocus();
      return false;
    }
    return true;
  }
  void clear(std::initializer_list<const char*> names) {
    for (const char* n : names) set_text(QString::fromLatin1(n), QString());
  }

  // Reads the person and puts the name up; false, with the message and the
  // person's own fields cleared, for a number without an active cadre.
  virtual void select(qint64 n) = 0;
  // The caller must look at has_cadre in the result and stop when it is false: by then take() has
  // already cleared the listed fields and shown the message.
  SocialPerson find(qint64 n, std::initializer_list<const char*> cleared_without_cadre) {
    const SocialPerson p = read_social_person(context().db, lookups(), n);
    take(n, p, cleared_without_cadre);
    return p;
  }
  // Kept apart from find() so that a window can write some fields between reading the person and
  // the cadre test, as Sighiz does. The name is shown in either case, so a refused number still
  // tells the clerk whom it belongs to, or "---" when there is no identity record.
  bool take(qint64 n, const SocialPerson& p, std::initializer_list<const char*> cleared_without_cadre) {
    set_text(QStringLiteral("ADSOY"), p.full_name);
    if (!p.has_cadre) {
      // The previous person's data must not stay beside the new name.
      clear(cleared_without_cadre);
      // Forgets the person taken before as well: going back to that number needs a new find before
      // a letter can be made.
      selected_ = 0;
      photo()->clear_photo();
      ui::message(no_cadre);
      return false;
    }
    // From here on the number counts as the one the fields belong to, so the caller has to go on
    // and fill all its fields for this person.
    selected_ = n;
    block_->rebuild_number(n, true);
    return true;
  }
  // The last step of each select(), reached only for a person with a cadre; the refused case
  // clears the photo in take().
  void shown(qint64 n) { photo()->show_person(n); }

  // A number typed but not found would give one person's file with another's data.
  bool current() { return sic_num() == selected_ || (accept_number() && sic_num() == selected_); }
  // The last step of each produce(). The tail has to be in the fill before it is saved, and the
  // letter is saved under the number that current() has just confirmed.
  void save(letter::Fill& f) {
    block_->fill_tail(f);
    block_->save(f, selected_, text(QStringLiteral("ADSOY")));
  }
  // Takes the number of the person the fields show, not the text typed in the number field.
  QString sic_text() const { return QString::number(selected_); }

  // Created by each derived constructor with its own LetterDecl. take(), save() and the produce()
  // and page() methods use it without a null test, so a new window has to create it before a
  // number can be chosen.
  std::unique_ptr<LetterBlock> block_;
  // Written only by take(): the number of the last person with a cadre, or 0 before the first find
  // and after a refused one.
  qint64 selected_ = 0;
};

// --- hizcethk ---------------------------------------------------------------

class Hizcethk : public SocialForm {
 public:
  // The fields come first, then the block, then the fields that stand below it; the defaults are
  // set last, because set_text() needs the named field to exist.
  explicit Hizcethk(frame::ScreenContext& c)
      : SocialForm(number_window(QStringLiteral("hizcethk"),
                                 QString(25, QLatin1Char(' ')) + QStringLiteral("SOSYAL GÜVENLİK KURUMU BAŞKANLIĞINA ( 60 - hizcethk )"), false),
                   c) {
    entry(QStringLiteral("Ad-Soyad"), QStringLiteral("ADSOY"), 31);
    entry(QStringLiteral("TC No"), QStringLiteral("TC_NUM"), 11);
    entry(QStringLiteral("SSK No"), QStringLiteral("SSK_NUM"), 15);
    entry(QStringLiteral("Bağkur No"), QStringLiteral("BAG_NUM"), 15);
    entry(QStringLiteral("Emekli No"), QStringLiteral("EME_NUM"), 15);
    entry(QStringLiteral("Kadro Unvanı"), QStringLiteral("UNV_ADI"), 31);
    entry(QStringLiteral("Görev Birimi"), QStringLiteral("GOR_HIZ"), 61);
    LetterDecl d = letter_decl(QStringLiteral("hizcethk"), 19, QStringLiteral("DOKT"), 15);
    // Approver name and title come from two code lists under the same entry, 3. Both have to be in
    // d before the block is built from it.
    d.approver_default = text::clip_blanks(lookups().code_text(1, 26, 3));
    d.approver_title_default = text::clip_blanks(lookups().code_text(1, 25, 3));
    block_ = std::make_unique<LetterBlock>(*this, d);
    // Creates NER1 to NER4, one for each line of the address; produce() walks the same numbers.
    for (int k = 1; k <= 4; ++k) drop(QStringLiteral("Nereye"), QStringLiteral("NER%1").arg(k), "QQ79", 50);
    entry(QStringLiteral("İlgi"), QStringLiteral("ILGI"), 100);
    entry(QStringLiteral("EK"), QStringLiteral("EK1"), 60);
    paragraph(QStringLiteral("Açıklama"), QStringLiteral("TXT1"));
    paragraph(QString(), QStringLiteral("TXT2"));
    // select() does not write the address lines, so a change the clerk makes to them stays for the
    // next person. The reference and the two paragraphs are different: each successful find writes
    // them anew.
    set_text(QStringLiteral("NER1"), QStringLiteral("SOSYAL GÜVENLİK KURUMU BAŞKANLIĞI"));
    set_text(QStringLiteral("NER2"), QStringLiteral("SOSYAL SİGORTALAR GENEL MÜDÜRLÜĞÜ"));
    set_text(QStringLiteral("NER3"), QStringLiteral("SİGORTALI TESCİL VE HİZMET DAİRE BAŞKANLIĞINA"));
    set_text(QStringLiteral("NER4"), QStringLiteral("ANKARA"));
    // Before any find the reference keeps room for the number: two blanks.
    set_text(QStringLiteral("ILGI"), reference_head + QStringLiteral("  sayılı yazı."));
    set_text(QStringLiteral("EK1"), QStringLiteral("1 Hizmet Cetveli"));
    set_text(QStringLiteral("DOKT"), year_placeholder());
    add_button(QStringLiteral("BWORD"), QStringLiteral("Word"), [this] { produce(); });
  }

 private:
  // Fields are cleared when the cadre is missing and overwritten when it is present, so the listed
  // ones do not keep the previous person's values.
  void select(qint64 n) override {
    const SocialPerson p =
        find(n, {"TC_NUM", "SSK_NUM", "BAG_NUM", "EME_NUM", "UNV_ADI", "GOR_HIZ", "TXT1", "TXT2"});
    if (!p.has_cadre) return;
    set_text(QStringLiteral("GOR_HIZ"), p.duty_path);
    set_text(QStringLiteral("UNV_ADI"), p.title);
    // A missing identity record is reported but does not stop the find: cadre title and duty unit
    // are still useful, and the number fields are overwritten with what the person read holds.
    if (!p.has_identity) ui::message(no_identity_message(n));
    set_text(QStringLiteral("SSK_NUM"), p.ssk_num);
    set_text(QStringLiteral("BAG_NUM"), p.bag_num);
    set_text(QStringLiteral("EME_NUM"), p.eme_num);
    set_text(QStringLiteral("TC_NUM"), p.tc_num);
    set_text(QStringLiteral("ILGI"), service_record_reference(p.eme_num));
    // Replaces any wording the clerk gave the paragraph for the previous person.
    set_text(QStringLiteral("TXT1"),
             QStringLiteral("Aşağıda adı, soyadı yazılı Üniversitemiz personelinin ilgi yazınızda istemiş olduğunuz "
                            "hizmet cetveli ekte gönderilmiştir."));
    set_text(QStringLiteral("TXT2"), request);
    shown(n);
  }

  // Everything is taken from the fields at this moment, so the clerk's edits go into the letter.
  // current() comes first because it may run a new find, which changes those fields.
  void produce() {
    if (!current()) return;
    letter::Fill f;
    block_->fill_head(f, text(QStringLiteral("TC_NUM")));
    for (int k = 1; k <= 4; ++k) f.set(QStringLiteral("ner%1").arg(k), text(QStringLiteral("NER%1").arg(k)));
    fill_reference(f, QStringLiteral("İLGİ : "), text(QStringLiteral("ILGI")));
    f.set(QStringLiteral("txt1"), text(QStringLiteral("TXT1")));
    f.set(QStringLiteral("txt2"), text(QStringLiteral("TXT2")));
    f.set(QStringLiteral("ad"), text(QStringLiteral("AD")));
    f.set(QStringLiteral("unvan"), text(QStringLiteral("UNVAN")));
    f.set(QStringLiteral("ek1"), text(QStringLiteral("EK1")));
    // The names on the left must match hizcethk_form() to the letter. This template calls the full
    // name ad_soy, while sskhizhk and sighiz call it adsoy.
    f.set(QStringLiteral("sic_num"), colon + sic_text());
    f.set(QStringLiteral("eme_num"), colon + text(QStringLiteral("EME_NUM")));
    f.set(QStringLiteral("ad_soy"), colon + text(QStringLiteral("ADSOY")));
    f.set(QStringLiteral("unv_adi"), colon + text(QStringLiteral("UNV_ADI")));
    f.set(QStringLiteral("gor_hiz"), colon + text(QStringLiteral("GOR_HIZ")));
    save(f);
  }
};

// --- sskhizhk ---------------------------------------------------------------

class Sskhizhk : public SocialForm {
 public:
  // Keeps pointers to four of the fields, because Enter in them rebuilds the letter text.
  explicit Sskhizhk(frame::ScreenContext& c)
      : SocialForm(number_window(QStringLiteral("sskhizhk"), QString(27, QLatin1Char(' ')) + QStringLiteral("SSK HİZMETİ HAKKINDA (sskhizhk)"), false), c) {
    entry(QStringLiteral("Ad-Soyad"), QStringLiteral("ADSOY"), 31);
    entry(QStringLiteral("TC No"), QStringLiteral("TC_NUM"), 11);
    QLineEdit* ssk = entry(QStringLiteral("SSK no"), QStringLiteral("SSK_NUM"), 15);
    entry(QStringLiteral("Unvanı"), QStringLiteral("UNV_ADI"), 100);
    entry(QStringLiteral("Görev Birimi"), QStringLiteral("GOR_HIZ"), 80);
    LetterDecl d = letter_decl(QStringLiteral("sskhizhk"), 17, QStringLiteral("DOKT"), 15);
    // The approver's name and title come from the session state here, not from the code lists as
    // in hizcethk.
    d.approver_default = c.state.POL_ADI;
    d.approver_title_default = c.state.POL_UNV;
    block_ = std::make_unique<LetterBlock>(*this, d);
    drop(QStringLiteral("Nereye"), QStringLiteral("NER1"), "QQ79", 100);
    drop(QStringLiteral("Nereye"), QStringLiteral("NER2"), "QQ79", 100);
    QLineEdit* petition = entry(QStringLiteral("Dilekçe Tarih"), QStringLiteral("TARIH"), 10);
    QLineEdit* date = entry(QStringLiteral("SGK Tarih"), QStringLiteral("SGK_TAR"), 10);
    QLineEdit* number = entry(QStringLiteral("SGK Sayı"), QStringLiteral("SGK_SAYI"), 100);
    paragraph(QStringLiteral("Açıklama"), QStringLiteral("TEXTX"), 110);
    entry(QStringLiteral("Dağıtım"), QStringLiteral("DAGITIM"), 50);
    for (int k = 1; k <= 3; ++k) drop(QString(), QStringLiteral("DAG%1").arg(k), "QQ79", 80);
    const QString today = text::dotted_day_month_year(QDate::currentDate());
    petition->setText(today);
    date->setText(today);
    // The number field starts with the authority's prefix from the settings; select() adds the
    // person's SSK number behind it.
    number->setText(sys::setting(sys::key::sgk_number_prefix));
    set_text(QStringLiteral("DAGITIM"), QStringLiteral("DAĞITIM :"));
    set_text(QStringLiteral("DOKT"), year_placeholder());
    // A changed date or number reaches the paragraph on Enter or with the next find. produce()
    // does not rebuild the text, so wording edited by hand is kept.
    for (QLineEdit* e : {petition, date, number, ssk}) connect(e, &QLineEdit::returnPressed, this, [this] { build(); });
    add_button(QStringLiteral("BWORD"), QStringLiteral("Word"), [this] { produce(); });
  }

 private:
  // Rewrites TEXTX as a whole from SGK_TAR and SGK_SAYI, so earlier edits to it are lost. The
  // petition date is tested too: if either date is bad, the old text stays as it was.
  void build() {
    if (!dates_read({{"TARIH", "Dilekçe Tarih"}, {"SGK_TAR", "SGK Tarih"}})) return;
    set_text(QStringLiteral("TEXTX"), insured_service_text(text(QStringLiteral("SGK_TAR")), text(QStringLiteral("SGK_SAYI"))));
  }

  void select(qint64 n) override {
    const SocialPerson p = find(n, {"SSK_NUM", "UNV_ADI", "GOR_HIZ", "TEXTX"});
    if (!p.has_cadre) return;
    set_text(QStringLiteral("GOR_HIZ"), p.duty_path);
    set_text(QStringLiteral("UNV_ADI"), p.title);
    if (!p.has_identity) {
      ui::message(no_identity_message(n));
      set_text(QStringLiteral("SSK_NUM"), QString());
    } else {
      set_text(QStringLiteral("SSK_NUM"), p.ssk_num);
      set_text(QStringLiteral("TC_NUM"), p.tc_num);
      // The number appended by the previous find makes way for this person's.
      QString base = clipped("SGK_SAYI");
      // Example with the prefix "A/": after a person with number 111 the field holds "A/111". The
      // next find sees that it ends with 111, cuts it back to "A/" and adds 222, giving "A/222"
      // and not "A/111222". If the clerk has changed the ending, nothing is cut and the new number
      // goes after the typed text.
      if (!appended_.isEmpty() && base.endsWith(appended_)) base.chop(appended_.size());
      // Stored clipped, because it is compared with the end of a clipped field; blanks at its end
      // would prevent the match next time.
      appended_ = text::clip_blanks(p.ssk_num);
      set_text(QStringLiteral("SGK_SAYI"), text::clip_blanks(base) + appended_);
    }
    // Has to follow the change to SGK_SAYI, since the paragraph quotes that number.
    build();
    shown(n);
  }

  // The order of the tests matters: current() may run a find that writes fields, and the dates are
  // then tested as they stand for the letter.
  void produce() {
    if (!current() || !dates_read({{"TARIH", "Dilekçe Tarih"}, {"SGK_TAR", "SGK Tarih"}})) return;
    letter::Fill f;
    block_->fill_head(f, text(QStringLiteral("TC_NUM")));
    f.set(QStringLiteral("ner1"), text(QStringLiteral("NER1")));
    f.set(QStringLiteral("ner2"), text(QStringLiteral("NER2")));
    // The paragraphs go into the fill as a placed box, not through set(); the box name is listed
    // in sskhizhk_form() along with the ordinary fields.
    f.boxes.push_back({QStringLiteral("textbox1"), 72, 230, 470, 170, text(QStringLiteral("TEXTX"))});
    f.set(QStringLiteral("ad"), text(QStringLiteral("AD")));
    f.set(QStringLiteral("unvan"), text(QStringLiteral("UNVAN")));
    f.set(QStringLiteral("sic_num"), colon + sic_text());
    f.set(QStringLiteral("unv_adi"), colon + text(QStringLiteral("UNV_ADI")));
    f.set(QStringLiteral("adsoy"), colon + text(QStringLiteral("ADSOY")));
    f.set(QStringLiteral("hiz_adi"), colon + text(QStringLiteral("GOR_HIZ")));
    // The first line decides for the whole distribution list: with DAG1 blank neither the heading
    // nor DAG2 and DAG3 are written.
    if (!clipped("DAG1").isEmpty()) {
      f.set(QStringLiteral("dagitim"), text(QStringLiteral("DAGITIM")));
      for (int k = 1; k <= 3; ++k) f.set(QStringLiteral("dag%1").arg(k), text(QStringLiteral("DAG%1").arg(k)));
    }
    save(f);
  }

  QString appended_;  // the SSK number the last find put after the authority's prefix
};

// --- the two letters with a printed page -----------------------------------

class PrintedSocialForm : public SocialForm {
 public:
  using SocialForm::SocialForm;

 protected:
  // page() runs whenever the tab asks for it, so it works on the fields as they stand then. Both
  // constructors call this last, when block_ and the fields page() reads exist.
  void add_print_tab() {
    print_page()->addWidget(new letters::PagePrintTab([this] { return page(); }, nullptr, QStringLiteral("Yaz")));
  }
  // Caption and value lines of the page's body, from `top` down.
  struct Line {
    // An empty caption lets the value start at the left edge. A caption of one blank is not empty
    // and keeps the value in its column.
    QString caption, value;
  };
  // The value's right edge is the same with and without a caption. With left 700 and caption width
  // 1600 the value starts at 2300 and is 4900 wide, ending at 7200; without a caption it starts at
  // 700 and is 6500 wide, ending at 7200 too.
  static void lines(letters::Letterhead& l, int left, int top, const std::vector<Line>& rows, int caption_width = 1600) {
    const report::Font plain{QStringLiteral("Times New Roman"), 12};
    for (const Line& r : rows) {
      if (!r.caption.isEmpty()) l.body.push_back(report::text_item(QRect(left, top, caption_width, 200), r.caption, plain));
      l.body.push_back(report::text_item(QRect(left + (r.caption.isEmpty() ? 0 : caption_width), top,
                                               6500 - (r.caption.isEmpty() ? 0 : caption_width), 200),
                                         r.value, plain));
      // Moves down for an empty row as well, so a blank value leaves a gap and the rows below keep
      // their places.
      top += 220;
    }
  }
  // The body paragraphs, one a line (each wraps within its own area).
  void paragraphs(letters::Letterhead& l, int top, int bottom, const QStringList& texts) {
    const report::Font plain{QStringLiteral("Times New Roman"), 12};
    // Blank texts are not skipped: each leaves an empty line, so the later paragraphs do not take
    // its place.
    QStringList kept;
    for (const QString& t : texts) kept << text::clip_blanks(t);
    // All the texts form one item that flows from the top, so a long first paragraph pushes the
    // next one down instead of printing over it. The height is the difference of the two edges:
    // 2700 to 3500 gives 800.
    report::Item body = report::text_item(QRect(700, top, 6500, bottom - top), kept.join(QStringLiteral("\n")), plain,
                                          Qt::AlignLeft | Qt::AlignTop);
    body.wrap = true;
    l.body.push_back(body);
  }
  // Builds the page from the current fields; each window with a print tab supplies its own layout.
  virtual report::Pages page() = 0;
};

// --- sighiz -----------------------------------------------------------------

class Sighiz : public PrintedSocialForm {
 public:
  // Some rows here hold two widgets, so they are put together by hand and then handed to row() as
  // one.
  explicit Sighiz(frame::ScreenContext& c)
      : PrintedSocialForm(number_window(QStringLiteral("sighiz"), QString(32, QLatin1Char(' ')) + QStringLiteral("SİGORTALI HİZMETİ  (sighiz)"), true), c) {
    entry(QStringLiteral("TC No"), QStringLiteral("TC_NUM"), 11);
    entry(QStringLiteral("Ad-Soyad"), QStringLiteral("ADSOY"), 31);
    entry(QStringLiteral("SSK No"), QStringLiteral("SSK_NUM"), 30);
    entry(QStringLiteral("Kadro Birimi"), QStringLiteral("KAD_HIZ"), 80);
    entry(QStringLiteral("Görev Birimi"), QStringLiteral("GOR_HIZ"), 80);
    entry(QStringLiteral("Unvanı"), QStringLiteral("UNV_ADI"), 100);
    // The letter's own date is the field TARIH in this window. In sskhizhk and ssktah TARIH is the
    // petition date and the letter's date is DOKT, so code cannot be moved between them unchanged.
    LetterDecl d = letter_decl(QStringLiteral("sighiz"), 16, QStringLiteral("TARIH"), 12);
    d.dash_on_pick = true;
    block_ = std::make_unique<LetterBlock>(*this, d);
    drop(QStringLiteral("Nereye"), QStringLiteral("NER1"), "QQ79", 50);
    paragraph(QStringLiteral("Açıklama"), QStringLiteral("TXT1"));
    paragraph(QString(), QStringLiteral("TXT2"));
    // Kept as a member because approval() asks for its state each time a letter or page is made.
    ra_ = tick(QStringLiteral("Rektör adına"), QStringLiteral("RA"));
    auto* rektora = new QLineEdit(this);
    rektora->setObjectName(QStringLiteral("REKTORA"));
    rektora->setMaxLength(30);
    auto* olur = new QWidget(this);
    auto* olur_row = new QHBoxLayout(olur);
    olur_row->setContentsMargins(0, 0, 0, 0);
    olur_row->addWidget(ra_);
    olur_row->addWidget(rektora, 1);
    row(QStringLiteral("OLUR"), olur);
    for (int k = 1; k <= 3; ++k) drop(QStringLiteral("EK"), QStringLiteral("EK%1").arg(k), "QQ78", 50);
    entry(QStringLiteral("DAĞITIM"), QStringLiteral("DAGITIM"), 50);
    // Each line of the distribution list has a tick box of its own. The printed page shows DAG1 to
    // DAG3 according to the ticks D1 to D3, while the letter goes by whether DAG1 is filled.
    for (int k = 1; k <= 3; ++k) {
      auto* w = new QWidget(this);
      auto* h = new QHBoxLayout(w);
      h->setContentsMargins(0, 0, 0, 0);
      h->addWidget(tick(QString(), QStringLiteral("D%1").arg(k)));
      const frame::CodeLists* lists = context().state.code_lists.get();
      // Made here with the same steps as drop(), which would put the box into a grid row of its
      // own and not beside the tick.
      QComboBox* dag = frame::code_drop(this, QStringLiteral("DAG%1").arg(k), lists ? lists->find(QStringLiteral("QQ79")) : nullptr,
                                        QStringLiteral("MANA"));
      dag->lineEdit()->setMaxLength(80);
      dag->lineEdit()->setObjectName(QStringLiteral("DAG%1").arg(k));
      h->addWidget(dag, 1);
      row(QString(), w);
    }
    set_text(QStringLiteral("REKTORA"), QStringLiteral("Rektör a."));
    set_text(QStringLiteral("NER1"), QStringLiteral("REKTÖRLÜK MAKAMINA"));
    set_text(QStringLiteral("TARIH"), year_placeholder());
    set_text(QStringLiteral("DAGITIM"), QStringLiteral("DAĞITIM  :"));
    set_text(QStringLiteral("EK1"), QStringLiteral("Olur"));
    set_text(QStringLiteral("EK2"), QStringLiteral("Cetvel"));
    add_button(QStringLiteral("BWORD"), QStringLiteral("Word"), [this] { produce(); });
    add_print_tab();
  }

 private:
  // Reads the person directly and not through find(), because the two identity numbers are to be
  // shown even for a person without a cadre. That is also why they are not in the list of fields
  // to clear.
  void select(qint64 n) override {
    const SocialPerson p = read_social_person(context().db, lookups(), n);
    set_text(QStringLiteral("SSK_NUM"), p.ssk_num);
    set_text(QStringLiteral("TC_NUM"), p.tc_num);
    // The identity fields are filled before the cadre test.
    if (!take(n, p, {"KAD_HIZ", "GOR_HIZ", "UNV_ADI", "TXT1", "TXT2"})) return;
    set_text(QStringLiteral("KAD_HIZ"), p.cadre_path);
    // The unit goes into the field with its department suffix already added, so the letter and the
    // page both print it that way.
    set_text(QStringLiteral("GOR_HIZ"), approval_duty_unit(p.duty_path, p.duty_department));
    set_text(QStringLiteral("UNV_ADI"), p.title);
    set_text(QStringLiteral("TXT1"),
             QStringLiteral("Aşağıda adı, soyadı yazılı Üniversitemiz personelinin sigortalı hizmetinin "
                            "değerlendirilmesi ile ilgili Rektörlük Oluru ve cetveli ekte gönderilmiştir."));
    set_text(QStringLiteral("TXT2"), request);
    shown(n);
  }
  // The approval block: name, then "Rektör a." and title on behalf of the Rector, else the title.
  std::array<QString, 3> approval() const {
    // Both cases return three slots, which the letter and the page fill in the same order. Without
    // the tick the title moves up into the second slot, rektora in the template, and the third is
    // written empty.
    if (ra_->isChecked()) return {text(QStringLiteral("AD")), text(QStringLiteral("REKTORA")), text(QStringLiteral("UNVAN"))};
    return {text(QStringLiteral("AD")), text(QStringLiteral("UNVAN")), QString()};
  }

  // Only the person is tested, not the date: no sentence of this letter is built from a typed
  // date.
  void produce() {
    if (!current()) return;
    letter::Fill f;
    block_->fill_head(f, text(QStringLiteral("TC_NUM")));
    f.set(QStringLiteral("ner1"), text(QStringLiteral("NER1")));
    f.set(QStringLiteral("txt1"), text(QStringLiteral("TXT1")));
    f.set(QStringLiteral("txt2"), text(QStringLiteral("TXT2")));
    const auto a = approval();
    f.set(QStringLiteral("oad"), a[0]);
    f.set(QStringLiteral("rektora"), a[1]);
    f.set(QStringLiteral("ounvan"), a[2]);
    f.set(QStringLiteral("sic_num"), colon + sic_text());
    f.set(QStringLiteral("adsoy"), colon + text(QStringLiteral("ADSOY")));
    f.set(QStringLiteral("unv_adi"), colon + text(QStringLiteral("UNV_ADI")));
    f.set(QStringLiteral("gor_hiz"), colon + text(QStringLiteral("GOR_HIZ")));
    f.set(QStringLiteral("ssk_num"), colon + text(QStringLiteral("SSK_NUM")));
    // Each attachment follows only the ones before it.
    for (int k = 1; k <= 3; ++k) {
      // Stops at the first blank attachment: with EK1 and EK3 filled and EK2 blank, only Ek-1 is
      // written. This keeps the numbering in the letter without gaps.
      if (clipped(QStringLiteral("EK%1").arg(k).toLatin1().constData()).isEmpty()) break;
      // The heading is written together with the first attachment, so a letter without attachments
      // has no heading either.
      if (k == 1) f.set(QStringLiteral("ekler"), QStringLiteral("EKLER :"));
      f.set(QStringLiteral("ek%1a").arg(k), QStringLiteral("Ek-%1").arg(k));
      f.set(QStringLiteral("ek%1b").arg(k), colon + text(QStringLiteral("EK%1").arg(k)));
    }
    if (!clipped("DAG1").isEmpty()) {
      f.set(QStringLiteral("dagbas"), QStringLiteral("DAĞITIM :"));
      for (int k = 1; k <= 3; ++k) f.set(QStringLiteral("dag%1").arg(k), text(QStringLiteral("DAG%1").arg(k)));
    }
    // Uses the same test as the heading above, so the underline flag is true exactly when the
    // heading has been written.
    f.underline.push_back({QStringLiteral("dagbas"), !clipped("DAG1").isEmpty()});
    save(f);
  }

  // Each part stands at a fixed height, so a new row must fit before the next part begins. The
  // five person rows start at 3600 and end at 4700, the three approval lines run from 4900 to
  // 5560, and the seven closing rows run from 5700 to 7240.
  report::Pages page() override {
    letters::Letterhead l = block_->letterhead(text(QStringLiteral("TC_NUM")));
    const report::Font bold{QStringLiteral("Times New Roman"), 12, true};
    l.body.push_back(report::text_item(QRect(700, 2350, 6500, 220), clipped("NER1"), bold, Qt::AlignHCenter | Qt::AlignVCenter));
    paragraphs(l, 2700, 3500, {text(QStringLiteral("TXT1")), text(QStringLiteral("TXT2"))});
    lines(l, 700, 3600,
          {{QStringLiteral("Sicil Numarası"), colon + sic_text()},
           {QStringLiteral("Adı ve Soyadı"), colon + clipped("ADSOY")},
           {QStringLiteral("Kadro Unvanı"), colon + clipped("UNV_ADI")},
           {QStringLiteral("Görev Birimi"), colon + clipped("GOR_HIZ")},
           {QStringLiteral("SSK No"), colon + clipped("SSK_NUM")}});
    const auto a = approval();
    int top = 4900;
    for (const QString& t : a) {
      l.body.push_back(report::text_item(QRect(4300, top, 2900, 220), text::clip_blanks(t),
                                         report::Font{QStringLiteral("Times New Roman"), 12}, Qt::AlignHCenter | Qt::AlignVCenter));
      top += 220;
    }
    std::vector<Line> tail;
    // The blank caption on the second and third row puts their values at 1400, under the first
    // attachment. Empty attachments keep their rows, so the distribution list does not move up.
    for (int k = 1; k <= 3; ++k) tail.push_back({k == 1 ? QStringLiteral("EK :") : QStringLiteral(" "), text::clip_blanks(text(QStringLiteral("EK%1").arg(k)))});
    tail.push_back({QString(), clipped("DAGITIM")});
    for (int k = 1; k <= 3; ++k) {
      // The boxes are found by name and used without a null test, so D1 to D3 have to exist. A
      // line without a tick is printed empty and keeps its place.
      const bool ticked = findChild<QCheckBox*>(QStringLiteral("D%1").arg(k))->isChecked();
      tail.push_back({QString(), ticked ? text::clip_blanks(text(QStringLiteral("DAG%1").arg(k))) : QString()});
    }
    lines(l, 700, 5700, tail, 700);
    return letters::prepare_letterhead_page(l);
  }

  QCheckBox* ra_ = nullptr;
};

// --- ssktah -----------------------------------------------------------------

class Ssktah : public PrintedSocialForm {
 public:
  // The note lines and three paragraphs have no text yet; the first successful find fills them.
  explicit Ssktah(frame::ScreenContext& c)
      : PrintedSocialForm(number_window(QStringLiteral("ssktah"), QString(25, QLatin1Char(' ')) + QStringLiteral("SİGORTA İŞLERİ TAHSİSLER DAİRESİ (ssktah)"), true), c) {
    entry(QStringLiteral("TC No"), QStringLiteral("TC_NUM"), 11);
    entry(QStringLiteral("Ad-Soyad"), QStringLiteral("ADSOY"), 31);
    QLineEdit* ssk = entry(QStringLiteral("SSK no"), QStringLiteral("SSK_NUM"), 15);
    entry(QStringLiteral("Görev Birimi"), QStringLiteral("GOR_HIZ"), 80);
    entry(QStringLiteral("Unvanı"), QStringLiteral("UNV_ADI"), 100);
    // No approver defaults are given here, because build() writes AD and UNVAN itself.
    block_ = std::make_unique<LetterBlock>(*this, letter_decl(QStringLiteral("ssktah"), 17, QStringLiteral("DOKT"), 15));
    // The printed page shows all five address lines; the template and produce() have four, NER1 to
    // NER4.
    for (int k = 1; k <= 5; ++k) drop(QStringLiteral("Nereye"), QStringLiteral("NER%1").arg(k), "QQ79", 50);
    QLineEdit* petition = entry(QStringLiteral("Dilekçe Tarih"), QStringLiteral("TARIH"), 10);
    paragraph(QStringLiteral("Açıklama"), QStringLiteral("TXT1"), 60);
    paragraph(QString(), QStringLiteral("TXT2"));
    paragraph(QString(), QStringLiteral("TXT3"));
    for (int k = 1; k <= 3; ++k) entry(k == 1 ? QStringLiteral("NOT") : QString(), QStringLiteral("NOT%1").arg(k), 60);
    set_text(QStringLiteral("NER1"), QStringLiteral("SOSYAL GÜVENLİK KURUMU BAŞKANLIĞI"));
    set_text(QStringLiteral("NER2"), QStringLiteral("SOSYAL SİGORTALAR GENEL MÜDÜRLÜĞÜ"));
    set_text(QStringLiteral("NER3"), QStringLiteral("SİGORTALI TESCİL VE HİZMET DAİRE BAŞKANLIĞINA"));
    set_text(QStringLiteral("NER4"), QStringLiteral("ANKARA"));
    petition->setText(text::dotted_day_month_year(QDate::currentDate()));
    set_text(QStringLiteral("DOKT"), year_placeholder());
    // Enter in either field rebuilds the text, since both the petition date and the SSK number are
    // quoted in the first paragraph.
    for (QLineEdit* e : {petition, ssk}) connect(e, &QLineEdit::returnPressed, this, [this] { build(); });
    add_button(QStringLiteral("BWORD"), QStringLiteral("Word"), [this] { produce(); });
    add_print_tab();
  }

 private:
  // Rewrites the approver as well as the paragraphs, so changes to any of them are lost on Enter
  // and with each find. A bad petition date leaves everything as it was.
  void build() {
    if (!dates_read({{"TARIH", "Dilekçe Tarih"}})) return;
    set_text(QStringLiteral("AD"), lookups().code_text(1, 26, 11));
    set_text(QStringLiteral("UNVAN"), lookups().code_text(1, 25, 11));
    // Built from the fields and not from the person read, so a corrected name, title or unit goes
    // into the sentence on the next rebuild. Only the department has no field, and comes from
    // department_.
    set_text(QStringLiteral("TXT1"),
             premium_day_paragraph(text(QStringLiteral("GOR_HIZ")), department_ != 0, text(QStringLiteral("UNV_ADI")),
                                   text(QStringLiteral("ADSOY")), text(QStringLiteral("SSK_NUM")), text(QStringLiteral("TARIH"))));
    // The sentence does not end here but runs on into TXT3, so the two texts have to be changed
    // together.
    set_text(QStringLiteral("TXT2"),
             QStringLiteral("Bilgilerinizi ve adı geçenin prim ödeme gün sayısının incelenerek; Emekli Sandıkları ile"
                            " Maluliyet, İhtiyarlık ve Ölüm Sigortaları Kanunlarına tabi hizmetlerin birleştirilmesi hakkında"));
    set_text(QStringLiteral("TXT3"),
             QStringLiteral(" 228 Sayılı Kanunun 3.maddesi gereğince sigortalı olarak çalışmış olduğu hizmetinin birleştirilmesi"
                            " için, Rektörlüğümüze bildirilmesini rica ederim."));
  }

  void select(qint64 n) override {
    const SocialPerson p = find(n, {"SSK_NUM", "GOR_HIZ", "UNV_ADI", "NOT1", "NOT2", "NOT3", "TXT1", "TXT2", "TXT3"});
    if (!p.has_cadre) return;
    // Must be set before build(), which chooses the wording for the unit by it.
    department_ = p.duty_department;
    set_text(QStringLiteral("GOR_HIZ"), p.duty_path);
    set_text(QStringLiteral("UNV_ADI"), p.title);
    if (!p.has_identity) ui::message(no_identity_message(n));
    else set_text(QStringLiteral("TC_NUM"), p.tc_num);
    set_text(QStringLiteral("SSK_NUM"), p.ssk_num);
    set_text(QStringLiteral("NOT1"), QStringLiteral("Adı geçenin ;"));
    set_text(QStringLiteral("NOT2"), QStringLiteral("Emekli sicil numarası : ") + p.eme_num);
    set_text(QStringLiteral("NOT3"), QStringLiteral("T.C. kimlik numarası : ") + p.tc_num);
    // Comes after the fields, since the first paragraph is read back from them.
    build();
    shown(n);
  }

  void produce() {
    if (!current() || !dates_read({{"TARIH", "Dilekçe Tarih"}})) return;
    letter::Fill f;
    block_->fill_head(f, text(QStringLiteral("TC_NUM")));
    for (int k = 1; k <= 4; ++k) f.set(QStringLiteral("ner%1").arg(k), text(QStringLiteral("NER%1").arg(k)));
    for (int k = 1; k <= 3; ++k) f.set(QStringLiteral("txt%1").arg(k), text(QStringLiteral("TXT%1").arg(k)));
    f.set(QStringLiteral("ad"), text(QStringLiteral("AD")));
    f.set(QStringLiteral("unvan"), text(QStringLiteral("UNVAN")));
    // The first note line decides for all three: if the clerk blanks NOT1, the heading and the
    // other two notes stay out of the letter.
    if (!clipped("NOT1").isEmpty()) {
      f.set(QStringLiteral("notbas"), QStringLiteral("NOT :"));
      for (int k = 1; k <= 3; ++k) f.set(QStringLiteral("not%1").arg(k), text(QStringLiteral("NOT%1").arg(k)));
    }
    save(f);
  }

  // The fixed heights leave little room to spare: five address lines from 2350 end at 3450, the
  // paragraphs have 3500 to 5000, the approver's two lines end at 5540 and the notes begin at
  // 5800.
  report::Pages page() override {
    letters::Letterhead l = block_->letterhead(text(QStringLiteral("TC_NUM")));
    std::vector<Line> to;
    for (int k = 1; k <= 5; ++k) to.push_back({QString(), text::clip_blanks(text(QStringLiteral("NER%1").arg(k)))});
    lines(l, 700, 2350, to);
    paragraphs(l, 3500, 5000, {text(QStringLiteral("TXT1")), text(QStringLiteral("TXT2")), text(QStringLiteral("TXT3"))});
    const report::Font plain{QStringLiteral("Times New Roman"), 12};
    l.body.push_back(report::text_item(QRect(4300, 5100, 2900, 220), clipped("AD"), plain, Qt::AlignHCenter | Qt::AlignVCenter));
    l.body.push_back(report::text_item(QRect(4300, 5320, 2900, 220), clipped("UNVAN"), plain, Qt::AlignHCenter | Qt::AlignVCenter));
    lines(l, 700, 5800,
          {{QStringLiteral("NOT:"), clipped("NOT1")}, {QString(), QString()}, {QString(), QString()}}, 700);
    // Continues the notes under the first one: NOT1 stands at 700 plus the caption width of 700,
    // which is 1400, and the next row after 5800 is 6020.
    lines(l, 1400, 6020, {{QString(), clipped("NOT2")}, {QString(), clipped("NOT3")}});
    return letters::prepare_letterhead_page(l);
  }

  int department_ = 0;  // of the last person read
};

}  // namespace

// read_social_person() takes the columns by position, so a change in their order has to be made
// there too. The two SIC_NUM columns, 0 and 7, serve as presence tests: a joined record has a
// number there, and a missing one leaves null.
QString social_person_statement() {
  // One row for any number: each record joins the anchor or leaves its columns empty.
  return QStringLiteral(
      "SELECT p.SIC_NUM, p.TC_NUM, p.PER_ADI, p.SOY_ADI, p.SSK_NUM, p.BAG_NUM, p.EME_NUM, c.SIC_NUM, c.KAD_UNV, "
      "c.KAD_ANA, c.KAD_ALT, c.KAD_ABD, c.GOR_ANA, c.GOR_ALT, c.GOR_ABD "
      "FROM (SELECT 1 AS one) k LEFT JOIN pnk p ON p.SIC_NUM = :p LEFT JOIN fpkad c ON c.SIC_NUM = :c");
}

// The same number is bound twice, once for each join condition.
db::Binds social_person_binds(qint64 sic_num) {
  return {{QStringLiteral(":p"), sic_num}, {QStringLiteral(":c"), sic_num}};
}

// Does not report a failure of its own: when no row can be fetched, the caller gets the name "---"
// and the remaining values at their defaults. Identity and cadre are tested independently, so a
// person may have either one without the other.
SocialPerson read_social_person(db::Database& db, frame::Lookups& lookups, qint64 sic_num) {
  SocialPerson p;
  p.full_name = QStringLiteral("---");
  db::Cursor c = db.query(social_person_statement(), social_person_binds(sic_num));
  if (c.next() != db::status::ok) return p;
  p.has_identity = !c.is_null(0);
  if (p.has_identity) {
    p.tc_num = c.text_at(1, 11);
    p.full_name = frame::person_full_name(c.text_at(2, 30), c.text_at(3, 30));
    p.ssk_num = c.text_at(4, 15);
    p.bag_num = c.text_at(5, 15);
    // Padded to eight places: "12345" becomes "12345" and three blanks, and an empty number
    // becomes eight blanks. Code that tests or prints it tightly has to clip it first.
    p.eme_num = c.text_at(6, 8).leftJustified(8, QLatin1Char(' '));
  }
  p.has_cadre = !c.is_null(7);
  // Title and unit names are looked up only here, as their codes come from the cadre record.
  if (p.has_cadre) {
    p.title = text::clip_blanks(lookups.title_name(int(c.int_at(8))));
    p.cadre_path = text::clip_blanks(lookups.unit_name_path(int(c.int_at(9)), int(c.int_at(10)), int(c.int_at(11))).path);
    // Kept as a code besides being part of the path, because the wording of two texts depends on
    // whether it is 0.
    p.duty_department = int(c.int_at(14));
    p.duty_path = text::clip_blanks(lookups.unit_name_path(int(c.int_at(12)), int(c.int_at(13)), p.duty_department).path);
  }
  return p;
}

QString no_identity_message(qint64 sic_num) {
  return QString::number(sic_num) + QStringLiteral(" numaralı kişinin nüfus kaydı bulunamadı..");
}

// Clips the padded number, so "12345" and three blanks gives "/12345 sayılı yazı." with a single
// blank after the number.
QString service_record_reference(const QString& eme_num) {
  return reference_head + text::clip_blanks(eme_num) + QStringLiteral(" sayılı yazı.");
}

// The validity of the date decides, not the flag. Text that gives no valid date is returned as
// typed, without outer blanks, so the sentence shows what the field holds.
QString slash_date(const QString& typed) {
  bool ok = false;
  const QDate d = text::read_typed_date(typed, &ok);
  return d.isValid() ? text::day_month_year(d) : text::clip_blanks(typed);
}

// Gives three paragraphs: the notice with date and number, the fixed legal ground, and the closing
// request. Only the first depends on the arguments.
QString insured_service_text(const QString& sgk_date, const QString& sgk_number) {
  const QString first =
      QStringLiteral("Aşağıda adı, soyadı yazılı Üniversitemiz personelinin sigortalı hizmetinin bulunduğu Sosyal Güvenlik "
                     "Kurumu Ankara Sosyal Güvenlik İl Müdürlüğü Sıhhiye Sosyal Güvenlik Merkezinin ") +
      slash_date(sgk_date) + QStringLiteral(" tarih ve ") + text::clip_blanks(sgk_number) + QStringLiteral(" sayılı yazısı ile ") +
      QStringLiteral("bildirilmiştir.");
  const QString second = QStringLiteral(
      "5510 Sayılı Kanunun 106. maddesi ile 5434 sayılı Kanunun ek 18. maddesi 2008 yılı Ekim ayı başından itibaren "
      "yürürlükten kaldırılması nedeniyle, 5510 sayılı Kanunun yürürlük tarihinden sonra ilk defa bu kanunun 4. "
      "maddesinin 1. fıkrasının ( c ) bendi uyarınca sigortalı hizmetinin toplam hizmet süresine sayılması "
      "gerekmektedir.");
  // The first paragraph is clipped before the indent goes in front of it, so each paragraph starts
  // with exactly ten blanks.
  return ten + text::clip_blanks(first) + crlf2 + ten + second + crlf2 + ten + request;
}

// A department code other than 0 adds the suffix: the path "X" gives "X A.B.D." with code 5 and
// stays "X" with code 0.
QString approval_duty_unit(const QString& path, int department) {
  return text::clip_blanks(path) + (department != 0 ? QStringLiteral(" A.B.D.") : QString());
}

// The unit "X" is followed by "Anabilim Dalında" for a department and by "biriminde" otherwise.
// Each value is clipped because the fixed pieces bring their own blanks.
QString premium_day_paragraph(const QString& duty_unit, bool department, const QString& title, const QString& full_name,
                              const QString& ssk_num, const QString& petition_date) {
  // Kept whole: a long unit path would otherwise cut off the date and the closing words.
  return QStringLiteral("Üniversitemiz ") + text::clip_blanks(duty_unit) +
         (department ? QStringLiteral(" Anabilim Dalında ") : QStringLiteral(" biriminde ")) + text::clip_blanks(title) +
         QStringLiteral(" olarak görev yapan") + QStringLiteral(" ") + text::clip_blanks(full_name) + QStringLiteral(", ") +
         text::clip_blanks(ssk_num) + QStringLiteral(" sigorta sicil numarası ile sigortalı olarak çalıştığını ") +
         slash_date(petition_date) + QStringLiteral(" tarihli dilekçesi ile bildirmiştir.");
}

// The list has to hold the names that Hizcethk::produce() fills; a new template field needs an
// entry in both places.
letter::Form hizcethk_form() {
  return block_form(QStringLiteral("hizcethk"), QStringLiteral("hizcethk"),
                    {"ner1", "ner2", "ner3", "ner4", "ilgi", "txt1", "txt2", "ad", "unvan", "ek1", "sic_num", "eme_num", "ad_soy", "unv_adi", "gor_hiz"});
}

// Lists textbox1 among the fields although it is filled as a box. The duty unit is called hiz_adi
// here, not gor_hiz as in hizcethk and sighiz.
letter::Form sskhizhk_form() {
  return block_form(QStringLiteral("sskhizhk"), QStringLiteral("sskhizhk"),
                    {"ner1", "ner2", "textbox1", "ad", "unvan", "sic_num", "unv_adi", "adsoy", "hiz_adi", "dagitim", "dag1", "dag2", "dag3"});
}

// Each attachment has two fields, a for its label and b for its text. oad, rektora and ounvan are
// the three slots of approval(), in that order.
letter::Form sighiz_form() {
  return block_form(QStringLiteral("sighiz"), QStringLiteral("sighiz"),
                    {"ner1", "txt1", "txt2", "oad", "rektora", "ounvan", "sic_num", "adsoy", "unv_adi", "gor_hiz", "ssk_num", "ekler", "ek1a", "ek1b", "ek2a", "ek2b", "ek3a", "ek3b", "dagbas", "dag1", "dag2", "dag3"});
}

// notbas is the heading of the notes and is filled together with not1 to not3, or not at all.
letter::Form ssktah_form() {
  return block_form(QStringLiteral("ssktah"), QStringLiteral("ssktah"),
                    {"ner1", "ner2", "ner3", "ner4", "txt1", "txt2", "txt3", "ad", "unvan", "notbas", "not1", "not2", "not3"});
}

// The window is a local object, so its fields and the chosen person last only until exec()
// returns; the next call starts with the defaults again. The other three screens work in the same
// way.
void hizcethk(frame::ScreenContext& context) {
  Hizcethk w(context);
  w.exec();
}
void sskhizhk(frame::ScreenContext& context) {
  Sskhizhk w(context);
  w.exec();
}
void sighiz(frame::ScreenContext& context) {
  Sighiz w(context);
  w.exec();
}
void ssktah(frame::ScreenContext& context) {
  Ssktah w(context);
  w.exec();
}

}  // namespace forms
