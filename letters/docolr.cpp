/*
 * Runs the window in which an approval for a changed additional indicator is filled in and written
 * to a workbook. One Docolr value holds the state: the pick functions change it, show_record puts
 * it on the screen and take brings the typed entries back. Choosing a person refills the record
 * from the database, and the two list handlers take the entries before they change a field.
 * Building the sheet takes the entries first too, then passes the record and the letter to the
 * shared approval sheet. The functions outside the window class need no widgets, so the record can
 * be filled and printed without the screen.
 */
#include "letters/docolr.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "platform/text/text_utils.h"
#include "decrees/decree_rules.h"
#include "decrees/form_entries.h"
#include "frame/code_lists.h"
#include "frame/letter_rules.h"
#include "letters/letter_window.h"
#include "person/registry_number.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"

namespace letters {

namespace {


// The width handed to education_lines for one line of education text.
constexpr int education_width = 105;
// Group 32 is also the list behind the KAN_MAD box, so the preset article comes from the same
// group the user can choose from.
constexpr int article_group = 32, article_code = 56;

}  // namespace

// Changes the shared login state as well as returning a form: P_RA is written before
// approval_letter_defaults gets that state. ESAYI and EKONU are assigned after that call because
// it returns a whole letter and would replace them.
Docolr open_docolr(frame::LoginState& state, frame::Lookups& lookups) {
  state.P_RA = decrees::rector_on_behalf;  // at each opening, whatever another screen left
  Docolr d;
  // The approval register's letter, with this letter's own number line and subject.
  d.letter = decrees::approval_letter_defaults(state, lookups, 0, 0, QString());
  d.letter.ESAYI = QStringLiteral("Sayı  : B.30.2.VLM.0.70.71.00/");
  d.letter.EKONU = QStringLiteral("Konu  : Ek Gösterge Değişikliği");
  return d;
}

// The order matters. The number and the request mode must be in the form before fill_decree_person
// reads it, and the indicators, dates and texts come after it so that they win over what that call
// left in the record.
void pick_docolr_person(db::Database& db, frame::Lookups& lookups, Docolr& d, qint64 sic_num,
                        const text::MessageFn& show_message) {
  schema::Fkar& r = d.form.SCR;
  r.SIC_NUM = sic_num;
  // Not adding: the second duty line is sub-unit, department and title.
  d.form.request = 2;
  decrees::DecreeContext ctx{db, lookups, show_message, QDate::currentDate()};
  decrees::fill_decree_person(ctx, decrees::fkarolr_variant, d.form);
  // form.person is null when no identity was found; the names are then emptied, so the previous
  // person's do not stay.
  r.AD = d.form.person ? d.form.person->PER_ADI : QString();
  r.SOY_AD = d.form.person ? d.form.person->SOY_ADI : QString();
  r.KHAGOS_Y = docolr_indicator;
  r.EMEGOS_Y = docolr_indicator;
  d.letter.NER1 = d.form.NER1;

  decrees::EducationLines e = decrees::education_lines(db, sic_num, education_width, false, false);
  // The engine's list has a blank line at either end; this one holds the rows only.
  d.education = e.lines.mid(1, e.lines.size() - 2);
  // All four fields are written whatever the number of rows. Two rows fill EGI_D1 and EGI_D2 and
  // empty the other two; of six rows the first four are used, and the last two can still be chosen
  // from the drop lists.
  QString* lines[] = {&r.EGI_D1, &r.EGI_D2, &r.EGI_D3, &r.EGI_D4};
  for (int i = 0; i < 4; ++i) *lines[i] = i < d.education.size() ? d.education[i] : QString();
  // One date serves all three tracks of the new post. Without a level 17 date or a cadre record
  // the dates stay as fill_decree_person left them.
  if (e.has_level17 && d.form.cadre) r.YGA_TAR = r.YKH_TAR = r.YEM_TAR = e.level17;

  // Start texts, written at each pick over earlier edits. The new SUR_ATA does not reach the
  // letter's subject here; pick_docolr_kind carries it over.
  r.KIM_AC = QStringLiteral("Kendi Kadrosu");
  r.NOT1 = QStringLiteral("Doçent unvanı alması nedeniyle ek göstergesi yükseltildi");
  r.ATA1 = QStringLiteral(
      "Yukarıda durumu açık olan adı geçenin ek göstergesinin Doçent unvanı alış tarihinden geçerli yükseltilmesini "
      "olurlarınıza arz ederim");
  r.AC1 = QStringLiteral("Doçent Unvanı Alış Tarihi");
  r.AC2 = QStringLiteral("Terfi Tarihi");
  r.SUR_ATA = QStringLiteral("Doçent unvanı alması nedeniyle \"Ek Gösterge\" değişikliği");
  r.KAN_MAD = lookups.code_text(1, article_group, article_code);
}

// The name goes to the window's own field and not into the subject. The subject is built from
// SUR_ATA, so a caller with an open window has to take the typed entries first.
void pick_docolr_kind(Docolr& d, int code, const QString& name) {
  d.form.SCR.KAR_TUR = code;
  d.KAR_TUR_ADI = name;
  d.letter.EKONU = QStringLiteral("Konu  : ") + text::clip_blanks(d.form.SCR.SUR_ATA);
}

// The education list and KAR_TUR_ADI are not passed on; of the education, the sheet gets the four
// EGI_D fields in the record.
decrees::DecreeSheetInput docolr_sheet_input(const Docolr& d, const frame::LoginState& state) {
  return decrees::approval_sheet_input(d.form.SCR, d.letter, state);
}

QString docolr_file_name(const Docolr& d) { return QStringLiteral("docolr-") + QString::number(d.form.SCR.SIC_NUM); }

namespace {

using Entries = decrees::FormEntries<schema::Fkar>;
using F = schema::Fkar;

// Widgets made through line() and drop() are bound to record members in entries_. The registry
// number, the kind's name and the read-only numbers are not bound, so take and show_record handle
// them by hand.
class DocolrWindow : public ui::Screen {
 public:
  explicit DocolrWindow(frame::ScreenContext& c)
      : ui::Screen(docolr_title, c.parent), ctx_(c), lookups_(c.db, c.state.code_lists.get()), d_(open_docolr(c.state, lookups_)) {
    setFont(QFont(QStringLiteral("Tahoma"), font().pointSize()));
    // The code lists may be absent; each list below is then passed as null.
    const frame::CodeLists* lists = c.state.code_lists.get();
    auto* top = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    top->addLayout(columns);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    QGridLayout* who = box(left, QString());
    sic_ = new person::RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, this);
    connect(sic_, &person::RegistryNumberCombo::accepted, this, [this](qint64 n) { pick(n); });
    row(who, "Sicil No .......", {sic_, shown("GOR_ANA"), shown("GOR_ALT")});
    row(who, "Tarih ve No ....", {line("KAR_TAR", &F::KAR_TAR, 10), line("KAR_NUM", &F::KAR_NUM, 8)});
    row(who, "TC ....", {line("TC_NUM", &F::TC_NUM, 11)});
    row(who, "Ad-Soyad ...................", {line("AD", &F::AD, 30), line("SOY_AD", &F::SOY_AD, 20)});
    row(who, "Doğum ......", {line("DOG_YY", &F::DOG_YY, 40)});
    // Pointers to members let the loop bind four separate fields. The boxes are also kept in
    // education_, because show_record has to refill their lists for each person.
    QString F::*lines[] = {&F::EGI_D1, &F::EGI_D2, &F::EGI_D3, &F::EGI_D4};
    for (int i = 0; i < 4; ++i) {
      auto* e = decrees::editable_drop(this, QStringLiteral("EGI_D%1").arg(i + 1), 139);
      e->setToolTip(QStringLiteral("EĞİTİM"));
      entries_.bind(e, lines[i]);
      education_[size_t(i)] = e;
      row(who, i == 0 ? "Öğrenim ......." : "", {e});
    }

    // The post appointed to. The entries are matched by position alone, so they must keep the
    // order PostFields describes; a swapped pair would compile and put a value under the wrong
    // heading.
    post(left, "ATANDIĞI",
         {{{"YKAD", &F::YKAD}, {"YKD", &F::YKD}, {"YGOR1", &F::YGOR1}, {"YGOR2", &F::YGOR2}, {"AC1", &F::AC1},
           {"YGA", &F::YGA}, {"YGA_TAR", &F::YGA_TAR}, {"YKH", &F::YKH}, {"YKH_TAR", &F::YKH_TAR},
           {"KHAGOS_Y", &F::KHAGOS_Y}, {"YEM", &F::YEM}, {"YEM_TAR", &F::YEM_TAR}, {"EMEGOS_Y", &F::EMEGOS_Y}}});
    QGridLayout* manner = box(left, QString());
    QComboBox* sur = drop("SUR_ATA", &F::SUR_ATA, 75, lists ? &lists->NSAQ : nullptr, "MANA");
    // take() runs first, or show_record would overwrite what was typed since the last transfer.
    // The item's code goes to KAR_TUR, the field the kind list also writes, so the later of the
    // two choices stands. The cut at 75 matches the box's width.
    connect(sur, &QComboBox::activated, this, [this, sur](int i) {
      take();
      d_.form.SCR.SUR_ATA = sur->itemText(i).left(75);
      d_.form.SCR.KAR_TUR = sur->itemData(i).toInt();
      show_record();
    });
    row(manner, "Ne Suretle Atandı ......... :", {sur});
    post(left, "YAPTIĞI",
         {{{"EKAD", &F::EKAD}, {"EKD", &F::EKD}, {"EGOR1", &F::EGOR1}, {"EGOR2", &F::EGOR2}, {"AC2", &F::AC2},
           {"EGA", &F::EGA}, {"EGA_TAR", &F::EGA_TAR}, {"EKH", &F::EKH}, {"EKH_TAR", &F::EKH_TAR},
           {"KHAGOS_E", &F::KHAGOS_E}, {"EEM", &F::EEM}, {"EEM_TAR", &F::EEM_TAR}, {"EMEGOS_E", &F::EMEGOS_E}}});
    left->addStretch(1);

    QGridLayout* basis = box(right, QString());
    row(basis, "Kimden Aç...........", {line("KIM_AC", &F::KIM_AC, 200)});
    row(basis, "Birimin Tek.............", {line("BIR_TEK", &F::BIR_TEK, 75)});
    row(basis, "Yön. Kur. Kar. .........", {line("YON_KUR", &F::YON_KUR, 75)});
    row(basis, "Kanun Mad........", {drop("KAN_MAD", &F::KAN_MAD, 75, lists ? &lists->qq(32) : nullptr, "MANA")});
    row(basis, "Not ( 1 ) .............", {line("NOT1", &F::NOT1, 100)});
    row(basis, "Not ( 2 ) ............", {line("NOT2", &F::NOT2, 100)});
    row(basis, "Not ( 3 ) ...............", {line("NOT3", &F::NOT3, 100)});
    row(basis, "Alt Yazı .................", {line("ATA1", &F::ATA1, 140)});
    row(basis, "", {line("ATA2", &F::ATA2, 100)});
    // Not bound to the record: its text belongs to Docolr::KAR_TUR_ADI, while the code goes to
    // KAR_TUR.
    kind_ = decrees::editable_drop(this, QStringLiteral("KAR_TUR_ADI"), 70);
    kind_->setToolTip(QStringLiteral("KARARNAME TÜRÜ"));
    decrees::fill_drop(kind_, lists ? &lists->qq(55) : nullptr, QStringLiteral("MANA"), QStringLiteral("KOD"));
    // take() brings a typed SUR_ATA into the record before pick_docolr_kind builds the subject
    // from it.
    connect(kind_, &QComboBox::activated, this, [this](int i) {
      take();
      pick_docolr_kind(d_, kind_->itemData(i).toInt(), kind_->itemText(i));
      show_record();
    });
    row(basis, "Karar. Türü ...", {kind_, shown("KAR_TUR")});

    letter_ = decrees::approval_letter_page(this, c.state, d_.letter, c.db, QStringLiteral(" Kararname"));
    right->addWidget(letter_.page, 1);
    connect(letter_.sheet_button, &QPushButton::clicked, this, [this] { build_sheet(); });

    auto* buttons = new QHBoxLayout;
    auto* pop = make_button(QStringLiteral("BPOP"), QString());
    pop->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    pop->setToolTip(QStringLiteral("Kişi"));
    // The popup gets the number held in the record at the moment of the click, and a callback that
    // builds the same sheet as the letter page's button.
    connect(pop, &QPushButton::clicked, this, [this] {
      show_letter_popup(ctx_, this, [this] { build_sheet(); }, d_.form.SCR.SIC_NUM);
    });
    auto* leave = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(pop);
    buttons->addStretch(1);
    buttons->addWidget(leave);
    top->addLayout(buttons);
    // Has to come last: show_record uses kind_, letter_ and the education boxes and finds the
    // read-only boxes by object name, without a null check.
    show_record();
  }

 private:
  QGridLayout* box(QVBoxLayout* to, const QString& title) {
    auto* b = new QGroupBox(title, this);
    auto* g = new QGridLayout(b);
    g->setVerticalSpacing(2);
    g->setContentsMargins(4, 2, 4, 2);
    to->addWidget(b);
    return g;
  }
  // Adds one line below what the grid already holds. A single widget spans four columns; several
  // take one column each from column 1, so the three of the first line stand in columns 1, 2 and
  // 3.
  void row(QGridLayout* g, const char* caption, std::initializer_list<QWidget*> widgets) {
    const int r = g->rowCount();
    g->addWidget(new QLabel(QString::fromUtf8(caption), this), r, 0);
    int column = 1;
    for (QWidget* w : widgets) g->addWidget(w, r, column++, 1, widgets.size() == 1 ? 4 : 1);
  }
  QLineEdit* line(const char* name, Entries::Member m, int width) {
    return entries_.make(this, QString::fromLatin1(name), m, width);
  }
  // A number of the record that the window only shows.
  QLineEdit* shown(const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setMaximumWidth(60);
    return e;
  }
  QComboBox* drop(const char* name, Entries::Member m, int width, const frame::CodeList* list, const char* text) {
    QComboBox* c = decrees::editable_drop(this, QString::fromLatin1(name), width);
    decrees::fill_drop(c, list, QString::fromLatin1(text), QStringLiteral("KOD"));
    entries_.bind(c, m);
    return c;
  }
  // A post's fields in this order: title, degree, two places, the dates' caption,
  // then degree/step, date and indicator of the tracks (payment without indicator).
  using PostFields = std::array<std::pair<const char*, Entries::Member>, 13>;
  void post(QVBoxLayout* to, const char* panel, const PostFields& p) {
    QGridLayout* g = box(to, QString::fromUtf8(panel));
    const frame::CodeLists* lists = ctx_.state.code_lists.get();
    QComboBox* title = drop(p[0].first, p[0].second, 40, lists ? &lists->UNVQ : nullptr, "UNV_ADI");
    title->setToolTip(QStringLiteral("ÜNVAN"));
    QLineEdit* degree = line(p[1].first, p[1].second, 2);
    degree->setMaximumWidth(40);
    row(g, "Kadro ünvanı ve derecesi  .....", {title, degree});
    row(g, "Görev yeri .........", {line(p[2].first, p[2].second, 75)});
    row(g, "", {line(p[3].first, p[3].second, 75)});
    row(g, "Görev  Açık .....", {line(p[4].first, p[4].second, 30)});
    // Read once before the headings go in, since rowCount() grows with them; the values below are
    // placed relative to this row.
    const int r = g->rowCount();
    const char* heads[] = {"Görev Aylığı ...", "Kazanılmış Hak ...", "Gösterge", "Emekliliğe Esas ...", "Gösterge"};
    for (int i = 0; i < 5; ++i) g->addWidget(new QLabel(QString::fromUtf8(heads[i]), this), r, 1 + i);
    // Degree/step above the date, the indicator beside them.
    const int columns[] = {1, 1, 2, 2, 3, 4, 4, 5};
    const int rows[] = {1, 2, 1, 2, 1, 1, 2, 1};
    const int widths[] = {5, 10, 5, 10, 8, 5, 10, 8};
    // The eight values start at p[5]. For i = 4 that is p[9], KHAGOS_Y in the new post: row r + 1,
    // column 3, under the first "Gösterge" heading. The three arrays and the headings have to
    // change together.
    for (int i = 0; i < 8; ++i) g->addWidget(line(p[5 + i].first, p[5 + i].second, widths[i]), r + rows[i], columns[i]);
  }

  // The window's entries into the record, and back.
  void take() {
    entries_.take(d_.form.SCR);
    // Neither the number nor the kind's name is bound in entries_, so both are read from their
    // boxes here.
    d_.form.SCR.SIC_NUM = sic_->value();
    d_.KAR_TUR_ADI = kind_->currentText();
  }
  void show_record() {
    const schema::Fkar& r = d_.form.SCR;
    entries_.show(r);
    for (QComboBox* e : education_) {
      // Clearing an editable combo box also clears its text, and adding items to an empty one
      // selects the first. The text is therefore kept aside, the selection removed, and the text
      // put back.
      const QString keep = e->currentText();
      e->clear();
      e->addItems(d_.education);
      e->setCurrentIndex(-1);
      e->setEditText(keep);
    }
    // A zero is shown as an empty box. The names must match those given to shown().
    for (auto [name, v] : {std::pair{"GOR_ANA", r.GOR_ANA}, {"GOR_ALT", r.GOR_ALT}, {"KAR_TUR", r.KAR_TUR}})
      findChild<QLineEdit*>(QString::fromLatin1(name))->setText(v ? QString::number(v) : QString());
    kind_->setEditText(d_.KAR_TUR_ADI);
    letter_.addressee->setEditText(d_.letter.NER1);
    if (auto* subject = letter_.page->findChild<QLineEdit*>(QStringLiteral("EKONU"))) subject->setText(d_.letter.EKONU);
  }

  // Unlike the list handlers this does not take the entries first: the chosen person's record
  // replaces what stands in the bound boxes.
  void pick(qint64 n) {
    pick_docolr_person(ctx_.db, lookups_, d_, n, [](const QString& m) { ui::message(m); });
    show_record();
  }

  // Reached from the letter page's button and from the popup. The entries are taken first so that
  // the sheet and the file name match the screen.
  void build_sheet() {
    take();
    const sheet::Workbook book = decrees::write_decree_sheet(decrees::approval_sheet_layout(), docolr_sheet_input(d_, ctx_.state));
    save_sheet(book, docolr_file_name(d_));
  }

  frame::ScreenContext& ctx_;
  // Must stay declared before d_: members are initialised in this order, and open_docolr uses
  // lookups_ to make d_.
  frame::Lookups lookups_;
  Docolr d_;
  Entries entries_;
  person::RegistryNumberCombo* sic_ = nullptr;
  std::array<QComboBox*, 4> education_{};
  QComboBox* kind_ = nullptr;
  decrees::ApprovalLetterPage letter_;
};

}  // namespace

// Blocks until the window closes; the record lives in the window and goes with it.
void docolr(frame::ScreenContext& context) {
  DocolrWindow w(context);
  w.exec();
}

}  // namespace letters
