/*
 * Makes a congratulation letter for an academic appointment, either as a document filled from a
 * template or as a printed page. In the window, search() reads a person's cadre and fills the
 * addressee lines, and build_texts() writes the two paragraphs from the cadre title, meeting date
 * and decision number. produce() and make_page() then read the fields as they stand, so changes
 * made by hand reach both results. The letterhead choice decides the template, the fields filled
 * and the layout of the page.
 */
#include "letters/tebrik.h"
#include "platform/ui/controls.h"

#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/text/text_utils.h"
#include "frame/letter_rules.h"
#include "frame/login_state.h"
#include "letters/letter_window.h"
#include "letters/printed_letter.h"
#include "platform/ui/prompt.h"
#include "platform/text/pictures.h"

namespace letters {


// Only 102 and 103 get an ending to the first sentence; with any other code it stops after the
// decision number. Code 0, which the window holds until a cadre is read, also raises no warning,
// so the date can be changed before a person is chosen. Code 101 or 104 gives the same unfinished
// sentence with wrong_title set.
TebrikTexts tebrik_texts(int title_code, const QDate& meeting, const QString& decision) {
  TebrikTexts t;
  t.txt1 = QStringLiteral("Üniversitemiz Yönetim Kurulu nun ") + text::day_month_year(meeting) +
           QStringLiteral(" tarihli toplantısında alınan ") + text::clip_blanks(decision);
  if (title_code == 102)
    t.txt1 = text::clip_blanks(t.txt1) + QStringLiteral(" sayılı kararı ile Profesörlüğe yükseltilerek atanmış bulunuyorsunuz. ");
  else if (title_code == 103)
    t.txt1 = text::clip_blanks(t.txt1) + QStringLiteral(" sayılı kararı ile Doçent kadrosuna atanmış bulunuyorsunuz. ");
  // The cut comes after the ending is added, so an overlong text loses its last words and not the
  // decision number.
  t.txt1 = t.txt1.left(254);
  t.txt2 = QStringLiteral("Tebrik eder, başarılarınızın devamını dilerim.");
  t.wrong_title = title_code == 101 || title_code > 103;
  return t;
}

std::array<QString, 6> tebrik_addressees(const QString& title_name, const QString& full_name,
                                         const frame::UnitNames& units) {
  std::array<QString, 6> n = {
      QStringLiteral("Sayın, ") + text::clip_blanks(title_name) + QStringLiteral(" Dr. ") + text::clip_blanks(full_name),
      QStringLiteral("Velmora Üniversitesi"),
      units.main,
      units.path,
      QStringLiteral("Öğretim Üyesi"),
      QStringLiteral("NORVEST")};
  // In the first line the fixed words take 12 characters, so title and name share the other 38 and
  // it is the end of the name that is lost.
  for (QString& s : n) s = s.left(50);
  return n;
}

namespace {

const QString times = QStringLiteral("Times New Roman");

// The addressee lines, the body and the signatory; `suffix` names the plain page's fields.
std::vector<report::Item> addressee_and_body(const QString& suffix) {
  const report::Font plain{times, 12};
  std::vector<report::Item> items;
  // Rows are 210 apart and 200 high: the first starts at 2500 and the sixth at 3550, ending at
  // 3750, clear of the body at 4000.
  for (int n = 1; n <= 6; ++n)
    items.push_back(report::field_item(QRect(700, 2500 + 210 * (n - 1), 5000, 200),
                                       QStringLiteral("WNER%1").arg(n) + suffix, plain));
  // The body wraps inside a box that ends at 7000; the signatory's two lines start below it at
  // 7300.
  report::Item body = report::field_item(QRect(700, 4000, 6500, 3000), QStringLiteral("WTEXT10") + suffix, plain,
                                         Qt::AlignLeft | Qt::AlignTop);
  body.wrap = true;
  items.push_back(body);
  items.push_back(report::field_item(QRect(4400, 7300, 2800, 200), QStringLiteral("WAD") + suffix, plain,
                                     Qt::AlignHCenter | Qt::AlignVCenter));
  items.push_back(report::field_item(QRect(4400, 7510, 2800, 200), QStringLiteral("WUNVAN") + suffix, plain,
                                     Qt::AlignHCenter | Qt::AlignVCenter));
  return items;
}

// Names are built just as in addressee_and_body(), and both must get the same suffix or the page's
// fields and their values no longer match. Field names count from 1, the array from 0.
report::Values own_values(const TebrikPage& page, const QString& suffix) {
  report::Values v;
  for (int n = 1; n <= 6; ++n) v[QStringLiteral("WNER%1").arg(n) + suffix] = page.addressees[size_t(n - 1)].left(50);
  v[QStringLiteral("WTEXT10") + suffix] = page.body.left(5000);
  v[QStringLiteral("WAD") + suffix] = page.signer;
  v[QStringLiteral("WUNVAN") + suffix] = page.signer_title;
  return v;
}

// Works on a copy of the head, so the caller's page stays as it was. Items and values both go in
// with an empty suffix.
Letterhead with_own_part(const TebrikPage& page) {
  Letterhead l = page.head;
  l.body = addressee_and_body({});
  l.body_values = own_values(page, {});
  return l;
}

const QString plain_suffix = QStringLiteral("X");

}  // namespace

report::Values tebrik_values(const TebrikPage& page) {
  return page.letterhead ? letterhead_values(with_own_part(page)) : own_values(page, plain_suffix);
}

// Must choose by the same flag as tebrik_values(). The plain page is a single band, 11400 high;
// its lowest field ends at 7710.
report::Pages prepare_tebrik_page(const TebrikPage& page) {
  if (page.letterhead) return prepare_letterhead_page(with_own_part(page));
  report::Band b;
  b.height = 11400;
  b.items = addressee_and_body(plain_suffix);
  return one_band_page(b, own_values(page, plain_suffix));
}

// The names must match what produce() sets: the number, subject, TC number and initials belong to
// the letterhead form alone, under the same condition there.
letter::Form tebrik_form(bool letterhead) {
  const QString name = letterhead ? QStringLiteral("tebrik") : QStringLiteral("tebrik2");
  letter::Form f{name, name, {}};
  if (letterhead) f.fields << "tc_num" << "esayi" << "ekonu";
  for (int k = 1; k <= 6; ++k) f.fields << QStringLiteral("ner%1").arg(k);
  f.fields << "txt1" << "txt2" << "ad" << "unvan";
  if (letterhead) f.fields << frame::initials_form_fields();
  return f;
}

namespace {

// The window's fields hold the letter; the one thing kept outside them is the title code of the
// last cadre read.
class Tebrik : public PrintedLetterWindow {
 public:
  explicit Tebrik(frame::ScreenContext& context)
      : PrintedLetterWindow(QString(23, QLatin1Char(' ')) + QStringLiteral("TEBRİK YAZISI (tebrik)"), context,
                            QStringLiteral("BİLGİ"), QStringLiteral("DÖKÜM")) {
    // The widgets must exist before open_values() writes into them.
    build();
    open_values();
  }

 private:
  void build() {
    QGridLayout* g = grid();
    QWidget* info = data_tab();
    auto* note = new QLabel(
        QStringLiteral("(Kadro unvanı doçent (102) veya yar.doç. (103) olan akademik personeli bir üst unvana  "
                       "(Prof.(101) veya doçent (102)) yükseltilmesinde kullanılır.."),
        info);
    note->setWordWrap(true);
    g->addWidget(note, 0, 0, 1, 6);
    next_row_ = 1;
    add_registry_number(QStringLiteral("Sicil No .........."), true, [this] { search(); });
    tc_ = line(QStringLiteral("TC_NUM"), 11);
    add_row(QStringLiteral("TC No .........."), tc_);
    add_photo(1, 5, 3);
    // Without the login's lists the box has no rows but can still be typed in. It has to be an
    // editable box, since lineEdit() is null for any other.
    number_ = combo(QStringLiteral("ESAYI"), lists_ ? &lists_->YAZSAYQ : nullptr, QStringLiteral("MANA"));
    number_->lineEdit()->setMaxLength(100);
    // The signal comes from the user's choice and not from setEditText(), so rebuild_number() can
    // write into this box without starting itself again. The index is kept in the login state,
    // where later searches find it.
    connect(number_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
      context_.state.letter_number_entry = i;
      rebuild_number();
    });
    add_row(QStringLiteral("Sayı ..............."), number_, 4);
    subject_ = line(QStringLiteral("EKONU"), 100);
    add_row(QStringLiteral("Konu ..............."), subject_, 4);
    const frame::CodeList* places = lists_ ? lists_->find(QStringLiteral("QQ79")) : nullptr;
    // Remembered before the addressee rows are added, so that the initials can start level with
    // them in the columns to the right.
    const int first_free = next_row_;
    for (int k = 0; k < 6; ++k) {
      addressees_[size_t(k)] = combo(QStringLiteral("NER%1").arg(k + 1), places, QStringLiteral("MANA"));
      addressees_[size_t(k)]->lineEdit()->setMaxLength(50);
      add_row(k == 0 ? QStringLiteral("Nereye ............") : QString(), addressees_[size_t(k)], 2);
    }
    auto* letterhead = new QGroupBox(QStringLiteral("Antent"), info);
    letterhead->setObjectName(QStringLiteral("OPTX"));
    auto* lh = new QHBoxLayout(letterhead);
    with_ = new QRadioButton(QStringLiteral(" Var"), letterhead);
    with_->setObjectName(QStringLiteral("OPTX1"));
    auto* without = new QRadioButton(QStringLiteral(" Yok"), letterhead);
    without->setObjectName(QStringLiteral("OPTX2"));
    lh->addWidget(with_);
    lh->addWidget(without);
    add_row(QString(), letterhead, 2);
    // The loop variable is a reference to the array's own slot: the assignment stores the new
    // widget there, and comparing addresses tells the first text from the second.
    for (QPlainTextEdit*& t : texts_) {
      t = new QPlainTextEdit(info);
      t->setObjectName(&t == &texts_[0] ? QStringLiteral("TXT1") : QStringLiteral("TXT2"));
      t->setMaximumHeight(60);
      t->setTabChangesFocus(true);
      add_row(&t == &texts_[0] ? QStringLiteral("Açıklama ......") : QString(), t, 2);
    }
    // The decision and the signatory stand under the initials, beside the texts.
    const int side = add_initials(first_free, 3, QStringLiteral("DOKT"), 15);
    decision_ = line(QStringLiteral("KRR"), 15);
    // Typing alone leaves the texts unchanged; Enter rebuilds them. A rebuild replaces both
    // paragraphs, including anything edited by hand.
    connect(decision_, &QLineEdit::returnPressed, this, [this] { build_texts(); });
    g->addWidget(new QLabel(QStringLiteral("Karar No ..."), info), side, 3);
    g->addWidget(decision_, side, 4);
    meeting_ = ui::date_entry(info, QStringLiteral("TARIH"), QDate::currentDate());
    connect(meeting_, &ui::DateField::date_changed, this, [this] { build_texts(); });
    g->addWidget(new QLabel(QStringLiteral("Tarih ......"), info), side + 1, 3);
    g->addWidget(meeting_, side + 1, 4);
    signer_title_ = line(QStringLiteral("UNVAN"), 30);
    signer_ = official(QStringLiteral("AD"), signer_title_);
    // The left column and the side column grow separately; the signatory's row must lie below the
    // longer of the two. The side column used rows side and side + 1.
    next_row_ = std::max(next_row_, side + 2);
    const int signer_row = add_row(QStringLiteral("Onay ..."), signer_);
    g->addWidget(signer_title_, signer_row, 2, 1, 2);
    auto* word = make_button(QStringLiteral("BWORD"), QStringLiteral("Word"));
    connect(word, &QPushButton::clicked, this, [this] { produce(); });
    g->addWidget(word, signer_row, 5);
    setMinimumWidth(1000);
    set_profile_number(number_);
  }

  // No person is known yet, so the number is made with 0 where rebuild_number() passes the
  // registry number. The initials' date opens with the year alone, such as .../.../2024, for day
  // and month to be filled in.
  void open_values() {
    open_initials(QStringLiteral(".../.../") + QString::number(QDate::currentDate().year()));
    with_->setChecked(true);
    const frame::CodeTexts plan = lookups_.load_code_texts(1, 95, tebrik_file_plan_row);
    number_->setEditText(frame::letter_number(context_.state.user_number_prefix, plan.mana[0], 0));
    subject_->setText(text::clip_blanks(plan.mana[1]));
  }

  void popup_print() override { produce(); }
  bool letterhead() const { return with_->isChecked(); }

  // A negative index, or no lists, means the user's own prefix. With five rows, index 2 takes its
  // prefix from the third row, while index 7, past the end, asks for the prefix of an empty text.
  void rebuild_number() {
    const int i = context_.state.letter_number_entry;
    const QString prefix =
        i < 0 || !lists_ ? context_.state.user_number_prefix
                         : frame::number_list_prefix(i < lists_->YAZSAYQ.size() ? lists_->YAZSAYQ.text(i, QStringLiteral("MANA"))
                                                                                : QString());
    number_->setEditText(frame::letter_number(prefix, lookups_, tebrik_file_plan_row, sic_num()));
  }

  void search() {
    const qint64 n = sic_num();
    // Reset before the read: if the cadre is not found, a later change of date must not build
    // texts with the last person's title.
    title_code_ = 0;
    // What Find fills is the last person's until this one is read: a stop leaves none of it.
    for (QComboBox* line : addressees_) line->setEditText(QString());
    for (QPlainTextEdit* t : texts_) t->clear();
    tc_->setText(lookups_.person_tc_number(n));
    schema::Fpkad c;
    c.SIC_NUM = n;
    if (context_.db.get(c) != db::status::ok) {
      ui::message(QStringLiteral("Kişi kadrosu kayıtlı değil"));
      clear_photo();
      return;
    }
    title_code_ = int(c.KAD_UNV);
    rebuild_number();
    const auto lines = tebrik_addressees(lookups_.title_name(title_code_), lookups_.person_full_name(n),
                                         lookups_.unit_name_path_simple(int(c.KAD_ANA), int(c.KAD_ALT), int(c.KAD_ABD)));
    for (size_t k = 0; k < lines.size(); ++k) addressees_[k]->setEditText(lines[k]);
    build_texts();
    show_photo(n);
  }

  // The warning comes after both texts are set, so it does not stop the letter. It returns at each
  // rebuild while the title code is a wrong one.
  void build_texts() {
    const TebrikTexts t = tebrik_texts(title_code_, meeting_->date(), decision_->text());
    texts_[0]->setPlainText(t.txt1);
    texts_[1]->setPlainText(t.txt2);
    if (t.wrong_title) ui::message(tebrik_wrong_title_text);
  }

  // An unreadable meeting date stops here, before anything is saved. The texts are taken from the
  // window and not built again, so hand edits are kept.
  void produce() {
    if (!ui::DateField::read_all({meeting_})) return;
    const bool head = letterhead();
    letter::Fill f;
    f.template_name = head ? QStringLiteral("tebrik") : QStringLiteral("tebrik2");
    f.title = QStringLiteral("TEBRİK YAZISI");
    const QString colon = QStringLiteral(": ");
    if (head) {
      f.set("tc_num", colon + tc_->text());
      f.set("esayi", colon + number_->currentText());
      f.set("ekonu", colon + subject_->text());
    }
    for (size_t k = 0; k < addressees_.size(); ++k) f.set(QStringLiteral("ner%1").arg(k + 1), addressees_[k]->currentText());
    f.set("txt1", texts_[0]->toPlainText());
    f.set("txt2", texts_[1]->toPlainText());
    f.set("ad", signer_->currentText());
    f.set("unvan", signer_title_->text());
    if (head) frame::fill_initials(f, initials(), initials_date());
    f.footer = frame::letter_footer(lookups_);
    save_letter(context_.state.template_folder, f, QStringLiteral("tebrik-%1.docx").arg(sic_num()));
  }

  // The head's fields are filled in either case, but the plain page does not use them, so the rest
  // of the letterhead is loaded only when it will be printed.
  report::Pages make_page() override {
    TebrikPage p;
    p.letterhead = letterhead();
    p.head.number = number_->currentText();
    p.head.subject = subject_->text();
    p.head.tc_num = tc_->text();
    p.head.initials_date = initials_date();
    p.head.initials = initials();
    if (p.letterhead) load_letterhead_frame(p.head, lookups_, context_.state);
    for (size_t k = 0; k < addressees_.size(); ++k) p.addressees[k] = addressees_[k]->currentText();
    // The document's two paragraphs, as the page's body.
    p.body = texts_[0]->toPlainText() + QStringLiteral("\n\n") + texts_[1]->toPlainText();
    p.signer = signer_->currentText();
    p.signer_title = signer_title_->text();
    return prepare_tebrik_page(p);
  }

  QLineEdit *tc_ = nullptr, *subject_ = nullptr, *decision_ = nullptr, *signer_title_ = nullptr;
  QComboBox *number_ = nullptr, *signer_ = nullptr;
  std::array<QComboBox*, 6> addressees_{};
  std::array<QPlainTextEdit*, 2> texts_{};
  QRadioButton* with_ = nullptr;
  ui::DateField* meeting_ = nullptr;
  // Cadre title code from the last successful search, 0 when there is none; build_texts() depends
  // on it.
  int title_code_ = 0;
};

}  // namespace

void tebrik(frame::ScreenContext& context) {
  Tebrik w(context);
  w.exec();
}

}  // namespace letters
