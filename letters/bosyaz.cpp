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

#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "frame/letter_rules.h"
#include "frame/login_state.h"
#include "letters/letter_window.h"
#include <QPrinter>

#include "platform/ui/printer.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"

namespace letters {

using frame::clip_blanks;

namespace {

QString bracket(qint64 sic_num) {
  return sic_num == 0 ? QString() : QLatin1Char('[') + QString::number(sic_num) + QStringLiteral("]-");
}

}  // namespace

QString bosyaz_prefix_number(const QString& entry, const QString& file_plan_code, qint64 sic_num) {
  return entry.left(23).leftJustified(23, QLatin1Char(' ')) + clip_blanks(file_plan_code) + bracket(sic_num);
}

QString bosyaz_plan_number(const QString& entry, const QString& file_plan_code, qint64 sic_num) {
  return frame::number_list_prefix(entry) + clip_blanks(file_plan_code) + bracket(sic_num);
}

QString with_registry_number(const QString& number, qint64 sic_num) {
  static const QRegularExpression last_person(QStringLiteral("\\[\\d+\\]-$"));
  QString n = clip_blanks(number);
  n.remove(last_person);
  return n + bracket(sic_num);
}

letter::Form bosyaz_form() {
  letter::Form f{QStringLiteral("bosyaz"), QStringLiteral("bosyaz"), {"tc_num", "esayi", "ekonu"}};
  for (const char* g : {"un", "ad"})
    for (int k = 1; k <= 6; ++k) f.fields << QString::fromLatin1(g) + QString::number(k);
  return f;
}

namespace {

class Bosyaz : public ui::Screen {
 public:
  explicit Bosyaz(frame::ScreenContext& context)
      : ui::Screen(QString(23, QLatin1Char(' ')) + QStringLiteral("BOŞ YAZI (bosyaz)"), context.parent),
        context_(context),
        lists_(context.state.code_lists.get()),
        lookups_(context.db, lists_) {
    build();
    open_values();
  }

 private:
  QLineEdit* line(const QString& name, int width) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(width);
    return e;
  }
  QComboBox* combo(const QString& name, const frame::CodeList* list, const QString& column, const QString& data = {}) {
    return frame::code_drop(this, name, list, column, data);
  }

  void build() {
    auto* top = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    top->addWidget(tabs);
    auto* info = new QWidget(tabs);
    auto* grid = new QGridLayout(info);
    int row = 0;
    auto add = [&](const QString& caption, QWidget* w, int column = 0) {
      grid->addWidget(new QLabel(caption, info), row, column);
      grid->addWidget(w, row++, column + 1);
    };
    sic_ = line(QStringLiteral("SIC_NUM"), 7);
    connect(sic_, &QLineEdit::returnPressed, this, [this] { accept_number(); });
    add(QStringLiteral("Sicil No .............."), sic_);
    auto* find = make_button(QStringLiteral("BBUL"), QStringLiteral("Bul"));
    connect(find, &QPushButton::clicked, this, [this] { accept_number(); });
    grid->addWidget(find, row - 1, 2);
    auto* pop = make_button(QStringLiteral("BPOP"), QStringLiteral("Kişi"));
    connect(pop, &QPushButton::clicked, this, [this] {
      show_letter_popup(context_, this, [this] { produce(); }, sic_num());
    });
    grid->addWidget(pop, row - 1, 3);
    tc_ = line(QStringLiteral("TC_NUM"), 11);
    add(QStringLiteral("TC No .........."), tc_);
    photo_ = new ui::PhotoControl(info);
    photo_->setObjectName(QStringLiteral("RESIM"));
    grid->addWidget(photo_, 0, 4, 3, 1);

    number_ = combo(QStringLiteral("ESAYI"), lists_ ? &lists_->YAZSAYQ : nullptr, QStringLiteral("MANA"), QStringLiteral("KOD"));
    number_->lineEdit()->setMaxLength(100);
    number_->setToolTip(QStringLiteral("YAZI SAYISI | BİRİM | KOD"));
    connect(number_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
      context_.state.letter_number_entry = i;
      number_->setEditText(bosyaz_prefix_number(lists_->YAZSAYQ.text(i, QStringLiteral("MANA")),
                                                plan_->currentText(), sic_num()));
    });
    add(QStringLiteral("Sayı .................."), number_);
    grid->addWidget(number_, row - 1, 1, 1, 4);
    plan_ = combo(QStringLiteral("SDP"), lists_ ? &lists_->SDPQ : nullptr, QStringLiteral("MANA1"), QStringLiteral("KOD"));
    plan_->setToolTip(QStringLiteral("KOD | AÇIKLAMA | KOD"));
    connect(plan_, qOverload<int>(&QComboBox::activated), this, [this](int i) { pick_plan(i); });
    add(QStringLiteral("Dosya Planı ............"), plan_);
    subject_ = line(QStringLiteral("EKONU"), 100);
    add(QStringLiteral("Konu ................."), subject_);
    grid->addWidget(subject_, row - 1, 1, 1, 4);
    code_ = line(QStringLiteral("KUL_KOD"), 3);
    code_->setReadOnly(true);
    profile_ = combo(QStringLiteral("KULAD"), lists_ ? &lists_->KULPRFQ : nullptr, QStringLiteral("MANA"),
                     QStringLiteral("KOD"));
    connect(profile_, qOverload<int>(&QComboBox::activated), this, [this](int i) { pick_profile(i); });
    add(QStringLiteral("Kullanıcı ...."), profile_);
    grid->addWidget(code_, row - 1, 2);
    date_ = line(QStringLiteral("DOKT"), 15);
    add(QString(), date_);
    for (int k = 1; k <= 6; ++k) {
      titles_[k] = line(QStringLiteral("UN%1").arg(k), 30);
      names_[k] = combo(QStringLiteral("AD%1").arg(k), lists_ ? &lists_->officials_queue : nullptr, QStringLiteral("AD"),
                        QStringLiteral("UNVAN"));
      QLineEdit* title = titles_[k];
      QComboBox* name = names_[k];
      connect(name, qOverload<int>(&QComboBox::activated), this,
              [name, title](int i) { title->setText(name->itemData(i).toString().left(30)); });
      grid->addWidget(title, row, 1);
      grid->addWidget(name, row++, 2, 1, 2);
    }
    auto* word = make_button(QStringLiteral("BWORD"), QStringLiteral("Word"));
    connect(word, &QPushButton::clicked, this, [this] { produce(); });
    grid->addWidget(word, row++, 3);
    tabs->addTab(info, QStringLiteral("BİLGİ"));

    auto* print_tab = new QWidget(tabs);
    add_letterhead_print(*this, new QVBoxLayout(print_tab), [this] { return prepare_page(); }, QStringLiteral("Yazdır"));
    tabs->addTab(print_tab, QStringLiteral("DÖKÜM"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* leave = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(leave);
    top->addLayout(buttons);
  }

  void open_values() {
    const frame::LoginState& s = context_.state;
    frame::show_login_profile(s, code_, profile_, names_, titles_);
    date_->setText(QStringLiteral(".../.../") + QString::number(QDate::currentDate().year()));
    number_->setEditText(clip_blanks(s.user_number_prefix) + QLatin1Char('-'));
  }

  qint64 sic_num() const { return sic_->text().trimmed().toLongLong(); }

  QString current_entry() const {
    const int i = context_.state.letter_number_entry;
    if (i < 0 || !lists_ || i >= lists_->YAZSAYQ.size()) return context_.state.user_number_prefix;
    return lists_->YAZSAYQ.text(i, QStringLiteral("MANA"));
  }

  void pick_plan(int i) {
    subject_->setText(lists_->SDPQ.text(i, QStringLiteral("MANA2")));
    number_->setEditText(bosyaz_plan_number(current_entry(), lists_->SDPQ.text(i, QStringLiteral("MANA1")), sic_num()));
  }

  void accept_number() {
    const qint64 n = sic_num();
    if (n != 0) number_->setEditText(with_registry_number(number_->currentText(), n));
    search();
  }

  bool search() {
    searched_ = sic_num();
    tc_->setText(lookups_.person_tc_number(searched_));
    schema::Fpkad c;
    c.SIC_NUM = searched_;
    if (context_.db.get(c) != db::status::ok) {
      ui::message(QStringLiteral("Kişi kadrosu kayıtlı değil"));
      photo_->clear_photo();
      return false;
    }
    photo_->show_person(searched_);
    return true;
  }

  void pick_profile(int index) {
    const int code = profile_->itemData(index).toInt();
    code_->setText(code == 0 ? QString() : QString::number(code));
    int st = db::status::ok;
    const std::vector<frame::ProfileRow> rows = frame::read_profile_rows(context_.db, code, &st);
    if (st != db::status::ok) {
      ui::message(db::error_message(st));
      return;
    }
    frame::InitialsSlots officials = initials();
    // This letter's number is picked, never set by a profile row.
    QString unused;
    frame::pick_letter_profile(officials, unused, rows, lookups_, code);
    for (int k = 1; k <= 6; ++k) {
      names_[k]->setEditText(officials.name[k]);
      titles_[k]->setText(officials.title[k]);
    }
  }

  frame::InitialsSlots initials() const {
    frame::InitialsSlots o;
    for (int k = 1; k <= 6; ++k) {
      o.name[k] = names_[k]->currentText();
      o.title[k] = titles_[k]->text();
    }
    return o;
  }

  void produce() {
    letter::Fill f;
    f.template_name = QStringLiteral("bosyaz");
    const QString colon = QStringLiteral(": ");
    f.set("tc_num", colon + tc_->text());
    f.set("esayi", colon + number_->currentText());
    f.set("ekonu", colon + subject_->text());
    frame::fill_initials(f, initials(), date_->text());
    f.footer = frame::letter_footer(lookups_);
    save_letter(context_.state.template_folder, f, QStringLiteral("bosyaz-%1.docx").arg(sic_num()));
  }

  report::Pages prepare_page() {
    Letterhead l;
    l.number = number_->currentText();
    l.subject = subject_->text();
    l.tc_num = tc_->text();
    l.initials_date = date_->text();
    l.initials = initials();
    load_letterhead_frame(l, lookups_, context_.state);
    return prepare_letterhead_page(l);
  }

  frame::ScreenContext& context_;
  const frame::CodeLists* lists_;
  frame::Lookups lookups_;
  QLineEdit *sic_ = nullptr, *tc_ = nullptr, *subject_ = nullptr, *code_ = nullptr, *date_ = nullptr;
  QComboBox *number_ = nullptr, *plan_ = nullptr, *profile_ = nullptr;
  std::array<QLineEdit*, 7> titles_{};
  std::array<QComboBox*, 7> names_{};
  ui::PhotoControl* photo_ = nullptr;
  qint64 searched_ = -1;
};

}  // namespace

void bosyaz(frame::ScreenContext& context) {
  Bosyaz w(context);
  w.exec();
}

}  // namespace letters
