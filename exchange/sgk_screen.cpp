// The window of the SGK dumps: the choice of persons and list, the seven lists
// in one list box (one column set each, kept while the window is open), the
// text file of the list on show and the SGK-format file of list 1.
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "exchange/list_files.h"
#include "exchange/sgk.h"
#include "platform/sys/settings.h"
#include "platform/textfile/export_file.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "reports/headcount/list_screen.h"

namespace exchange {

namespace {

using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;

// The persons of a build that a list had to leave out, all in one message.
void report_left_out(const std::vector<qint64>& persons, const QString& text) {
  // A list that left nobody out opens no message box.
  if (persons.empty()) return;
  QStringList numbers;
  numbers.reserve(qsizetype(persons.size()));
  for (qint64 n : persons) numbers << QString::number(n);
  // The text brings its own leading blank, so 12 and 57 give "12, 57 nolu kişinin ...".
  ui::message(numbers.join(QStringLiteral(", ")) + text);
}

// Held stands before PersonListScreen because bases are built in that order: the declaration it
// holds must exist before PersonListScreen's constructor is given it. A search runs in two steps,
// before_build and then build, with kept_ carrying rows from the one to the other.
class Sgk : private headcount::Held, public PersonListScreen {
 public:
  explicit Sgk(frame::ScreenContext& context) : Held{declaration()}, PersonListScreen(held, context, context.parent) {
    auto* heading = new QLabel(QStringLiteral("SGK Dosya Hazırlama"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    filter_area()->addWidget(heading);

    auto* who = new QHBoxLayout;
    // The starting value 1 agrees with the default of SgkChoice::scc; choice_ must hold the right
    // value even if the user never touches the group.
    who->addWidget(ui::option_group(
        this, QStringLiteral("SCC"),
        {QStringLiteral(" Tüm Personel"), QStringLiteral(" Sicil Aralığı"), QStringLiteral(" Tek Personel")}, 1,
        [this](int v) { choice_.scc = v; }));
    // read_choice finds the two fields again by these object names, so a name changed here must be
    // changed there too.
    for (const char* name : {"SIC1", "SIC2"}) {
      auto* e = new QLineEdit(this);
      e->setObjectName(QLatin1String(name));
      e->setMaxLength(7);
      e->setMaximumWidth(80);
      // With at most seven digits let in, the text is either empty or a number up to 9999999,
      // which toLongLong reads without overflow.
      e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,7}")), e));
      who->addWidget(e);
    }
    who->addStretch(1);
    filter_area()->addLayout(who);

    auto* which = new QHBoxLayout;
    QStringList captions;
    for (const char* c : {" Nüfus ve Hizmet Bilgileri", " Hizmet Belgesi Bilgileri", " Askerlik Bilgileri",
                          " Borçlanılan Hizmet Bilgileri", " Sosyal Güvenlik Kuruluşları", " Eğitim Bilgileri",
                          " Emekli No - Doğ.Tar."})
      captions << QString::fromUtf8(c);
    // The captions stand in the order of the list numbers 1 to 7. choose_list uses file_, which is
    // created further down, so no list may be chosen before then.
    QGroupBox* sec = ui::option_group(this, QStringLiteral("SEC"), captions, 1, [this](int v) { choose_list(v); });
    // Two columns of choices, so the window keeps within a small screen.
    const auto choices = sec->findChildren<QRadioButton*>();
    // A widget takes no second layout while it has one. Deleting the layout leaves the radio
    // buttons alive, as they are children of the group box.
    delete sec->layout();
    auto* grid = new QGridLayout(sec);
    // Filled downwards, four to a column: i = 3 goes to row 3 of column 0, i = 4 to row 0 of
    // column 1.
    for (int i = 0; i < choices.size(); ++i) grid->addWidget(choices[i], i % 4, i / 4);
    which->addWidget(sec);
    file_ = new frame::SonucChoice(this, sgk_default_name(1), 1,
                                   {.name_label = QStringLiteral("Dosya İsmi ..... :"),
                                    .a = QStringLiteral("A:/"),
                                    .c = QStringLiteral("C:/"),
                                    .c_first = true});
    which->addWidget(file_, 0, Qt::AlignTop);
    which->addStretch(1);
    filter_area()->addLayout(which);
    filter_area()->addWidget(new QLabel(QStringLiteral("!!   Çıktı dosyasında ;; bilgisini ; ; ile değiştir..."), this));

    add_button(QStringLiteral("BDISKET"), QStringLiteral("Disket"), [this] { write_text(); });
    add_button(QStringLiteral("BRPT"), QStringLiteral("RPT"), [this] { write_sgk_format(); });
    add_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kimlik"), [this] { open_for_selected(QStringLiteral("kimgos")); });
    add_person_button(QStringLiteral("BPNK"), QStringLiteral("NUFUS"), QStringLiteral("pnk"));
    add_person_button(QStringLiteral("BEGITEK"), QStringLiteral("EGITIM"), QStringLiteral("egitek"));
    add_person_button(QStringLiteral("BASKER"), QStringLiteral("ASKERLIK"), QStringLiteral("asker"));
    add_person_button(QStringLiteral("BQPR"), QStringLiteral("KADRO"), QStringLiteral("qpr"));
    // count_ is null until here, and before_build, build and the two writers use it untested.
    count_ = headcount::count_label(this, button_row(), QStringLiteral("Kişi ... :"));
  }

 private:
  // Static because it runs while the bases are still being built. The callbacks get the screen as
  // an argument, and their casts to Sgk hold because this declaration is given to no other class.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("SGK ( 123 - sgk )");
    d.list_name = QStringLiteral("LIST");
    d.column_sets = sgk_column_sets();
    d.find_text = QStringLiteral("BUL");
    d.count_caption = [](const std::vector<PersonListRow>&) { return QStringLiteral("BUL"); };
    d.may_search = [](PersonListScreen& s) { return static_cast<Sgk&>(s).before_build(); };
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Sgk&>(s).build(code); };
    d.person_popup = false;
    d.photo = false;
    d.progress_wrap = 30;
    d.activated = [](PersonListScreen& s, int) { s.open_for_selected(QStringLiteral("kimgos")); };
    d.size = QSize(1300, 680);
    return d;
  }

  // choice_ supplies the kind of choice; the numbers are read afresh from the fields at each call.
  // An empty field reads as 0, so a range of 100 to nothing becomes 100..0 and before_build
  // refuses it.
  SgkChoice read_choice() const {
    SgkChoice c = choice_;
    c.sic1 = findChild<QLineEdit*>(QStringLiteral("SIC1"))->text().toLongLong();
    c.sic2 = findChild<QLineEdit*>(QStringLiteral("SIC2"))->text().toLongLong();
    return c;
  }

  bool before_build() {
    count_->setText(QStringLiteral("0"));
    if (progress()) progress()->setValue(0);
    const SgkChoice c = read_choice();
    if (!sgk_range_usable(c)) {
      ui::message(QStringLiteral("Sicil aralığını kontrol ediniz.."));
      return false;
    }
    // One person is added to the rows already there; the other choices start the list again.
    kept_ = c.scc == 3 ? shown_rows() : std::vector<PersonListRow>{};
    return true;
  }

  std::vector<PersonListRow> build(int* code) {
    // Column sets count from 0, lists from 1.
    const int list = column_set() + 1;
    SgkBuild b = sgk_rows(context().db, list, read_choice(), QDate::currentDate());
    if (code) *code = b.code;
    // A failed read is reported but does not end the build, so the rows in kept_ are still
    // returned.
    headcount::report_read_failure(b.code);
    // Counts the rows of this run: one row found and added to three already shown gives 1, not 4.
    count_->setText(QString::number(b.rows.size()));
    report_left_out(b.without_identity, QStringLiteral(" nolu kişinin kimlik bilgisi bulunamadı.."));
    report_left_out(b.without_education, QStringLiteral(" nolu kişinin eğitim kaydı yok..."));
    std::vector<PersonListRow> rows = std::move(kept_);
    kept_.clear();
    // Kept rows come first. New rows are not compared with them, so a person asked for twice
    // appears twice.
    rows.insert(rows.end(), std::make_move_iterator(b.rows.begin()), std::make_move_iterator(b.rows.end()));
    return rows;
  }

  void choose_list(int list) {
    show_column_set(list - 1);
    // Replaces whatever name the user has typed for the previous list.
    file_->name_field()->setText(sgk_default_name(list));
  }

  void write_text() {
    count_->setText(QStringLiteral("0"));
    QString refusal;
    const QStringList lines = sgk_text_lines(column_set() + 1, shown_rows(), &refusal);
    // A refusal comes with no lines at all, so returning here keeps write_list from being run on
    // an empty result.
    if (!refusal.isEmpty()) {
      ui::message(refusal);
      return;
    }
    write_list(lines, *file_, {ListWriter::Form::direct, QStringLiteral("İşlem Tamamlandı")});
  }

  // The text-only printer's file of old, written straight: the SGK-format lines of list 1,
  // whatever list is on show, replacing the last run's file.
  void write_sgk_format() {
    count_->setText(QStringLiteral("0"));
    // Set 0 is list 1. Folder and name are fixed, so the choices made in file_ play no part, and
    // trailing blanks are kept in the lines.
    const textfile::Outcome done = textfile::write_export(
        textfile::export_folder(textfile::ExportTarget::c), sgk_format_file, sgk_format_lines(rows_of_set(0)),
        frame::replace_always, {.line_width = sgk_format_width, .drop_trailing_blanks = false});
    ui::message(done.ok() ? QStringLiteral("Report İşlemi Tamamlandı") : done.message());
  }

  // Just scc is kept up to date here; sic1 and sic2 stay 0, and read_choice fills them in its
  // copy.
  SgkChoice choice_;
  frame::SonucChoice* file_ = nullptr;
  QLabel* count_ = nullptr;
  // Filled by before_build for a one-person search and emptied by build.
  std::vector<PersonListRow> kept_;
};

}  // namespace

void sgk(frame::ScreenContext& context) {
  // The window lives on the stack, so the lists it has gathered are gone once exec returns.
  Sgk s(context);
  s.exec();
}

}  // namespace exchange
