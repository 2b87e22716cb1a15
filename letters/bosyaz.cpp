/*
 * Keeps one editable letter number in step with three picks: prefix list, file plan and registry
 * number. The first two rebuild the whole number, while an accepted registry number changes only
 * its bracketed end. The chosen prefix row is kept in the login state, so that a later plan pick
 * can start from it. Output reads the controls as they stand, either into a template fill or into
 * a letterhead page.
 */
#include "letters/bosyaz.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/text/text_utils.h"
#include "frame/code_lists.h"
#include "frame/letter_rules.h"
#include "frame/login_state.h"
#include "letters/letter_window.h"
#include "letters/printed_letter.h"
#include "platform/ui/prompt.h"

namespace letters {


namespace {

// Zero means no person and adds nothing; 15 gives "[15]-".
QString bracket(qint64 sic_num) {
  return sic_num == 0 ? QString() : QLatin1Char('[') + QString::number(sic_num) + QStringLiteral("]-");
}

}  // namespace

// The padding makes the code start at index 23 however short the entry is: "E-12" gets 19 blanks
// before it.
QString bosyaz_prefix_number(const QString& entry, const QString& file_plan_code, qint64 sic_num) {
  return entry.left(23).leftJustified(23, QLatin1Char(' ')) + text::clip_blanks(file_plan_code) + bracket(sic_num);
}

QString bosyaz_plan_number(const QString& entry, const QString& file_plan_code, qint64 sic_num) {
  return frame::number_list_prefix(entry) + text::clip_blanks(file_plan_code) + bracket(sic_num);
}

// Blanks are clipped first because the pattern is tied to the very end of the text.
// "E-12/903[15]-" with 27 becomes "E-12/903[27]-"; a bracket further inside stays.
QString with_registry_number(const QString& number, qint64 sic_num) {
  static const QRegularExpression last_person(QStringLiteral("\\[\\d+\\]-$"));
  QString n = text::clip_blanks(number);
  n.remove(last_person);
  return n + bracket(sic_num);
}

// The three names must match those produce() sets.
letter::Form bosyaz_form() {
  letter::Form f{QStringLiteral("bosyaz"), QStringLiteral("bosyaz"), {"tc_num", "esayi", "ekonu"}};
  f.fields << frame::initials_form_fields();
  return f;
}

namespace {

class Bosyaz : public PrintedLetterWindow {
 public:
  explicit Bosyaz(frame::ScreenContext& context)
      : PrintedLetterWindow(QString(23, QLatin1Char(' ')) + QStringLiteral("BOŞ YAZI (bosyaz)"), context,
                            QStringLiteral("BİLGİ"), QStringLiteral("DÖKÜM")) {
    // open_values() writes into controls that build() creates, so the order matters.
    build();
    open_values();
  }

 private:
  void build() {
    QGridLayout* g = grid();
    add_registry_number(QStringLiteral("Sicil No .............."), true, [this] { accept_number(); });
    tc_ = line(QStringLiteral("TC_NUM"), 11);
    add_row(QStringLiteral("TC No .........."), tc_);
    add_photo(0, 4, 3);

    number_ = combo(QStringLiteral("ESAYI"), lists_ ? &lists_->YAZSAYQ : nullptr, QStringLiteral("MANA"), QStringLiteral("KOD"));
    number_->lineEdit()->setMaxLength(100);
    number_->setToolTip(QStringLiteral("YAZI SAYISI | BİRİM | KOD"));
    // Stores the row for current_entry(), then replaces the bare entry in the box with the full
    // number. plan_ is created further down, which works because this runs only on a pick.
    connect(number_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
      context_.state.letter_number_entry = i;
      number_->setEditText(bosyaz_prefix_number(lists_->YAZSAYQ.text(i, QStringLiteral("MANA")),
                                                plan_->currentText(), sic_num()));
    });
    add_row(QStringLiteral("Sayı .................."), number_, 4);
    plan_ = combo(QStringLiteral("SDP"), lists_ ? &lists_->SDPQ : nullptr, QStringLiteral("MANA1"), QStringLiteral("KOD"));
    plan_->setToolTip(QStringLiteral("KOD | AÇIKLAMA | KOD"));
    connect(plan_, qOverload<int>(&QComboBox::activated), this, [this](int i) { pick_plan(i); });
    add_row(QStringLiteral("Dosya Planı ............"), plan_);
    subject_ = line(QStringLiteral("EKONU"), 100);
    add_row(QStringLiteral("Konu ................."), subject_, 4);
    next_row_ = add_initials(next_row_, 0, QStringLiteral("DOKT"), 15);
    auto* word = make_button(QStringLiteral("BWORD"), QStringLiteral("Word"));
    connect(word, &QPushButton::clicked, this, [this] { produce(); });
    g->addWidget(word, next_row_++, 3);
  }

  void open_values() {
    open_initials(QStringLiteral(".../.../") + QString::number(QDate::currentDate().year()));
    number_->setEditText(text::clip_blanks(context_.state.user_number_prefix) + QLatin1Char('-'));
  }

  void popup_print() override { produce(); }

  // The index lives in the login state and not in this window, so it is checked against the list
  // before use. Without a usable row the user's own prefix serves.
  QString current_entry() const {
    const int i = context_.state.letter_number_entry;
    if (i < 0 || !lists_ || i >= lists_->YAZSAYQ.size()) return context_.state.user_number_prefix;
    return lists_->YAZSAYQ.text(i, QStringLiteral("MANA"));
  }

  // Starts from the stored entry and not from the text in the box, so a second pick replaces the
  // first code instead of following it. Hand edits to number and subject are overwritten.
  void pick_plan(int i) {
    subject_->setText(lists_->SDPQ.text(i, QStringLiteral("MANA2")));
    number_->setEditText(bosyaz_plan_number(current_entry(), lists_->SDPQ.text(i, QStringLiteral("MANA1")), sic_num()));
  }

  // Zero leaves the number untouched, but the search still runs.
  void accept_number() {
    const qint64 n = sic_num();
    if (n != 0) number_->setEditText(with_registry_number(number_->currentText(), n));
    search();
  }

  // The TC number is set before the cadre check, so it does not depend on a cadre row. When that
  // row can't be read, the photo is cleared so that an earlier person's does not stay.
  bool search() {
    const qint64 n = sic_num();
    tc_->setText(lookups_.person_tc_number(n));
    schema::Fpkad c;
    c.SIC_NUM = n;
    if (context_.db.get(c) != db::status::ok) {
      ui::message(QStringLiteral("Kişi kadrosu kayıtlı değil"));
      clear_photo();
      return false;
    }
    show_photo(n);
    return true;
  }

  void produce() {
    letter::Fill f;
    f.template_name = QStringLiteral("bosyaz");
    const QString colon = QStringLiteral(": ");
    f.set("tc_num", colon + tc_->text());
    f.set("esayi", colon + number_->currentText());
    f.set("ekonu", colon + subject_->text());
    frame::fill_initials(f, initials(), initials_date());
    f.footer = frame::letter_footer(lookups_);
    save_letter(context_.state.template_folder, f, QStringLiteral("bosyaz-%1.docx").arg(sic_num()));
  }

  // Takes the same texts as produce(), but without the ": " that the template fields get in front.
  report::Pages make_page() override {
    Letterhead l;
    l.number = number_->currentText();
    l.subject = subject_->text();
    l.tc_num = tc_->text();
    l.initials_date = initials_date();
    l.initials = initials();
    load_letterhead_frame(l, lookups_, context_.state);
    return prepare_letterhead_page(l);
  }

  QLineEdit *tc_ = nullptr, *subject_ = nullptr;
  QComboBox *number_ = nullptr, *plan_ = nullptr;
};

}  // namespace

void bosyaz(frame::ScreenContext& context) {
  Bosyaz w(context);
  w.exec();
}

}  // namespace letters
