// The window of the service printout: the person, the four lists, the
// signatories and the certificate buttons.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>

#include "frame/code_lists.h"
#include "frame/login_state.h"
#include "person/egitek.h"
#include "person/registry_number.h"
#include "platform/sys/settings.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"
#include "service/sicdok.h"
#include "service/sicoz.h"

namespace service {

namespace {

using ui::column;

const QString sicdok_title = QStringLiteral("   PERSONEL HİZMET DÖKÜMÜ (  sicdok )");

// Column i shows value i of service_values, so a column added, removed or moved here must change
// there too, along with start_column, end_column and the column numbers in the foreground
// function. The num and txt helpers wrap their columns in ui::unsorted; a plain column(...) leaves
// sorting on.
std::vector<ui::ListColumn> service_columns() {
  const Qt::Alignment right = Qt::AlignRight;
  auto num = [&](const char* head, int width = 3) { return ui::unsorted(column(QString::fromUtf8(head), width, right)); };
  auto txt = [&](const char* head, int width) { return ui::unsorted(column(QString::fromUtf8(head), width)); };
  // Only the registry number, the title, the old reason and the workplace sort the list.
  return {num("", 2),
          txt("", 1),
          column("SİCİL", 6, right),
          num("", 5),
          txt("SIN", 4),
          column(" UNVAN ADI", 20),
          txt("AD-SOYAD", 14),
          ui::unsorted(column("BAS. TAR", 10, Qt::AlignLeft, "d06")),
          ui::unsorted(column("BITIS TAR", 10, Qt::AlignLeft, "d06")),
          num("", 4),
          txt("SEBEP", 24),
          num("", 4),
          column("SEBEP2", 16),
          column("ÇAL. YER", 22),
          txt("PUA-MAA", 7),
          num("KD"),
          num(" OD"),
          num(" OK"),
          num("KH"),
          num("KK"),
          num("KHAG", 5),
          num("ED"),
          num("EK"),
          num("EMEG", 5),
          num("TTAR", 4),
          txt("GG", 2),
          txt("CG", 2),
          num("SATNUM", 8),
          num("PUAN", 5)};
}
// Zero-based positions of BAS. TAR and BITIS TAR in service_columns: seven columns stand before
// the start date, hence 7 and 8. The background function uses them to find the cells that carry a
// date style.
constexpr int start_column = 7, end_column = 8;

// Gives the 29 cells of one row in the order of service_columns. AD-SOYAD, GG and CG (positions 6,
// 25 and 26) get empty strings as fillers; without them every later value would slide into the
// wrong column. XSEB_KOD and XSEBEP go under SEBEP, while SEB_KOD and SEBEP go under SEBEP2.
QVariantList service_values(const PrintoutService& s) {
  const db::Record& r = s.row;
  auto v = [&r](const char* c) { return r.value(QString::fromLatin1(c)); };
  return {v("ISLEM"),   s.mark,       v("SIC_NUM"), v("UNV_KOD"), v("SIN_ADI"),
          v("UNV_ADI").toString().left(30), QString(), v("BAS_TAR"), v("BIT_TAR"), v("XSEB_KOD"),
          v("XSEBEP").toString().left(90), v("SEB_KOD"), v("SEBEP").toString().left(90),
          v("ONC_YER").toString().left(45), v("PUA_MAA"), v("KAD_DER"), v("GOR_DER"), v("GOR_KAD"),
          v("KAZ_DER"), v("KAZ_KAD"), v("KHA_GOS"), v("EME_DER"), v("EME_KAD"), v("EME_GOS"),
          v("TTAR"),    QString(),    QString(),    v("SATNUM"),  v("PUAN")};
}

// The ten columns match, by position, the values load() pushes for each PrintoutEducation; change
// both together.
std::vector<ui::ListColumn> education_columns() {
  return {column("SİCİL", 6, Qt::AlignRight), column("ADI - SOYADI", 16), column("DÜZEY", 12),
          column("MEM-TAR", 10, Qt::AlignLeft, "d06"), column("MEZ-TAR", 10, Qt::AlignLeft, "d06"),
          column("KİB-TAR", 10, Qt::AlignLeft, "d06"), column("OKUL ADI", 18, Qt::AlignLeft, "s30"),
          column("FAKÜLTE ADI", 18, Qt::AlignLeft, "s30"), column("BÖLÜM ADI", 18, Qt::AlignLeft, "s30"),
          column("KOD", 3, Qt::AlignRight)};
}

// load() fills these by position, and the order is not that of PrintoutInsurance: total_days comes
// right after years, before kt_flg and kha.
std::vector<ui::ListColumn> insurance_columns() {
  return {column("SICIL", 6, Qt::AlignRight), column("TC NUM", 11), column("  AD- SOYAD", 16),
          column("BAS TAR", 10, Qt::AlignLeft, "d06"), column("BİT TAR", 10, Qt::AlignLeft, "d06"),
          column("", 2, Qt::AlignRight), column("KURUMU", 12, Qt::AlignLeft, "s12"), column("GUN", 3, Qt::AlignRight),
          column("AY", 3, Qt::AlignRight), column("YIL", 3, Qt::AlignRight), column("GUN TOP", 6, Qt::AlignRight),
          column("KTG", 3, Qt::AlignRight), column("KHA", 3, Qt::AlignRight), column("  HİZMET YERİ", 20)};
}

// The order must agree with the debt rows pushed in load(). The column without a heading holds the
// numeric kind and BORÇ TÜRÜ its text; SF is san_flg.
std::vector<ui::ListColumn> debt_columns() {
  return {column("SICIL", 6, Qt::AlignRight), column("  AD- SOYAD", 16), column("", 2, Qt::AlignRight),
          column("BORÇ TÜRÜ", 16), column("BAŞ.TAR", 10, Qt::AlignLeft, "d06"),
          column("BİT:TAR", 10, Qt::AlignLeft, "d06"), column("GUN", 3, Qt::AlignRight),
          column("AY", 3, Qt::AlignRight), column("YIL", 3, Qt::AlignRight), column("TL", 8, Qt::AlignRight),
          column("YTL", 8, Qt::AlignRight), column("DOLAR", 8, Qt::AlignRight), column("SF", 2, Qt::AlignRight),
          column("KANUN", 10)};
}

// The constructor builds the widgets and connections, start() sets the defaults, and load() reads
// a person into data_ and fills the four lists from it. A list row is tied to its entry by row id,
// which is the entry's index in the vector in data_, so the user can sort a list without data_
// changing. certificate() then copies the entries in the displayed order.
class SicdokScreen : public ui::Screen {
 public:
  explicit SicdokScreen(frame::ScreenContext& context) : ui::Screen(sicdok_title, context.parent), context_(context) {
    // The code lists may be absent; the number combo then gets a null list and the signatory boxes
    // stay without items but can still be typed into.
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Sicil No"), this), 0, 0);
    sic_num_ = new person::RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, this);
    grid->addWidget(sic_num_, 0, 1);
    find_ = make_button(QStringLiteral("BBUL"), QStringLiteral(" Bul"));
    grid->addWidget(find_, 0, 2);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("ADSOY"));
    name_->setMaxLength(30);
    grid->addWidget(name_, 0, 3, 1, 2);
    pictures_ = new QCheckBox(QStringLiteral(" Dökümde resim olsun"), this);
    pictures_->setObjectName(QStringLiteral("RRS"));
    grid->addWidget(pictures_, 1, 0, 1, 2);
    save_ = new QCheckBox(QStringLiteral("sicoz-123456-AD SOYAD.xlsx ..şeklinde kaydet"), this);
    save_->setObjectName(QStringLiteral("SAVEX"));
    grid->addWidget(save_, 1, 2, 1, 3);
    // The signatories: a name from the officials' list and its title, both changeable.
    const frame::CodeList* officials = lists ? &lists->officials_queue : nullptr;
    for (int i = 0; i < 3; ++i) {
      auto* names = new QComboBox(this);
      names->setObjectName(QStringLiteral("AD%1").arg(i + 1));
      names->setEditable(true);
      names->setMinimumWidth(200);
      if (officials)
        for (int e = 0; e < officials->size(); ++e) names->addItem(officials->text(e, QStringLiteral("AD")));
      names->lineEdit()->setMaxLength(30);
      auto* title = new QLineEdit(this);
      title->setObjectName(QStringLiteral("UN%1").arg(i + 1));
      title->setMaxLength(30);
      grid->addWidget(names, 2 + i, 0, 1, 2);
      grid->addWidget(title, 2 + i, 2, 1, 2);
      // activated comes from a user's choice, not from setEditText, so start() can fill the names
      // without touching the titles. Items were added in list order, so the item index is also the
      // index in officials. Text typed and confirmed with Enter can become a new item past the end
      // of that list; the range check then leaves the title alone. The captured pointer needs the
      // code lists to outlive the window.
      connect(names, &QComboBox::activated, this, [names, title, officials](int e) {
        if (!officials || e < 0 || e >= officials->size()) return;
        names->setEditText(officials->text(e, QStringLiteral("AD")).left(30));
        title->setText(officials->text(e, QStringLiteral("UNVAN")).left(30));
      });
      signatory_names_[size_t(i)] = names;
      signatory_titles_[size_t(i)] = title;
    }
    grid->addWidget(new QLabel(QStringLiteral("Paraf ..........."), this), 5, 0, 1, 2);
    top->addLayout(grid, 1);
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("RESIM"));
    photo_->setFixedSize(90, 110);
    top->addWidget(photo_);
    layout->addLayout(top);

    // Builds a captioned list and returns two pointers: the box, which goes into a splitter, and
    // the list inside it, which the class keeps. The box is the parent of the label and the list,
    // so they are destroyed with it.
    auto list = [](const char* name, const char* caption, std::vector<ui::ListColumn> cols, QWidget* parent) {
      auto* box = new QWidget(parent);
      auto* v = new QVBoxLayout(box);
      v->setContentsMargins(0, 0, 0, 0);
      v->addWidget(new QLabel(QString::fromUtf8(caption), box));
      auto* l = new ui::ListBox(box);
      l->setObjectName(QString::fromLatin1(name));
      l->list()->set_columns(std::move(cols));
      v->addWidget(l);
      return std::pair{box, l};
    };
    auto* split = new QSplitter(Qt::Vertical, this);
    auto* upper = new QSplitter(Qt::Horizontal, split);
    auto [e_box, e_list] = list("EGILST", "EGITIM   BILGILERI", education_columns(), upper);
    auto [f_box, f_list] = list("FSBLST", "SSK,  BAGKUR  BILGILERI", insurance_columns(), upper);
    auto [b_box, b_list] = list("BRCLST", "PERSONEL  BORCLANMA  BILGILERI", debt_columns(), upper);
    upper->addWidget(e_box);
    upper->addWidget(f_box);
    upper->addWidget(b_box);
    auto [s_box, s_list] = list("LST", "HIZMET  BILGILERI", service_columns(), split);
    split->addWidget(upper);
    split->addWidget(s_box);
    split->setStretchFactor(1, 2);
    education_ = e_list;
    insurance_ = f_list;
    debts_ = b_list;
    service_ = s_list;
    layout->addWidget(split, 1);
    layout->addWidget(new QLabel(QStringLiteral("*  : Üniversitede halen çalışmamaktadır...."), this));

    ui::ListModel* model = service_->list();
    model->foreground = [](int, int column) -> QColor {
      if (column <= 1) return QColor(0xE1, 0, 0);
      if (column == 25) return QColor(Qt::red);
      if (column == 26) return QColor(Qt::blue);
      return {};
    };
    // The displayed row is resolved through service_at, so a colour stays with its record after
    // the list is sorted. The styles are read from data_ at each call, so a new load() needs no
    // new function here.
    model->background = [this](int row, int column) -> QColor {
      if (column != start_column && column != end_column) return {};
      const PrintoutService* s = service_at(row);
      if (!s) return {};
      return date_style_colour(column == start_column ? s->start_style : s->end_style);
    };

    auto* buttons = new QHBoxLayout;
    auto* vertical = make_button(QStringLiteral("BDIKEY"), QStringLiteral("Hizmet Belgesi  ( Dikey )"));
    auto* horizontal = make_button(QStringLiteral("BYATAY"), QStringLiteral("Hizmet Belgesi  ( Yatay )"));
    buttons->addWidget(vertical);
    buttons->addWidget(horizontal);
    // Without the right to open the group the function gives 0, and since zero_too is not set, the
    // click does nothing.
    screen_button(buttons, "BEGITIM", "Eğitim", "egitek", [this]() -> qint64 {
      if (!context_.state.rights.may_open(person::egitek_rights_group)) return 0;
      return sic_num_->value();
    });
    // With zero_too set, this screen opens even when no number has been entered, and receives 0.
    screen_button(buttons, "BSSK", "SSK", "fsb", [this]() -> qint64 { return sic_num_->value(); }, true);
    // An empty function means the screen needs no person: it opens with 0 without asking for a
    // number.
    screen_button(buttons, "BUNVAN", "Unvan", "unvan", {});
    // The number field comes first, then the selected service row. If neither gives a number the
    // screen still opens with 0, because zero_too is set.
    screen_button(buttons, "BKADRO", "Kadro", "qpr", [this]() -> qint64 {
      if (const qint64 n = sic_num_->value()) return n;
      const PrintoutService* s = service_at(service_->current_row());
      return s ? qint64(s->row.value(QStringLiteral("SIC_NUM")).toDouble()) : 0;
    }, true);
    // Takes the person from the selected service row, not from the number field; with no row
    // selected nothing opens.
    screen_button(buttons, "BASKERLIK", "Askerlik", "asker", [this]() -> qint64 {
      const PrintoutService* s = service_at(service_->current_row());
      return s ? qint64(s->row.value(QStringLiteral("SIC_NUM")).toDouble()) : 0;
    });
    screen_button(buttons, "BSEBEPKOD", "Sebep Kod", "hickod", {});
    buttons->addStretch(1);
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    buttons->addWidget(quit);
    layout->addLayout(buttons);

    connect(find_, &QPushButton::clicked, this, [this] { find(); });
    connect(sic_num_, &person::RegistryNumberCombo::accepted, this, [this](qint64) { find(); });
    connect(vertical, &QPushButton::clicked, this, [this] { certificate(true); });
    connect(horizontal, &QPushButton::clicked, this, [this] { certificate(false); });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    // The name field follows the selected row. The certificate takes its name from this field, so
    // selecting a row also replaces a name typed there.
    connect(service_, &ui::ListBox::current_row_changed, this, [this](int row) {
      if (const PrintoutService* s = service_at(row))
        name_->setText(person_name(qint64(s->row.value(QStringLiteral("SIC_NUM")).toDouble())));
    });
    connect(service_, &ui::ListBox::row_activated, this, [this](int row) {
      if (const PrintoutService* s = service_at(row))
        photo_->show_person(qint64(s->row.value(QStringLiteral("SIC_NUM")).toDouble()));
    });
    resize(1200, 680);
  }

  // Runs before exec(), so the window appears already filled. With 0 only the defaults are set and
  // the user chooses a person; otherwise the person is loaded at once.
  void start(qint64 n) {
    pictures_->setChecked(true);
    save_->setChecked(false);
    for (int i = 0; i < 3; ++i) {
      // PAD and PUN are read from index 1: signatory 0 takes entry 1 and signatory 2 takes entry
      // 3.
      signatory_names_[size_t(i)]->setEditText(context_.state.PAD[size_t(i + 1)].left(30));
      signatory_titles_[size_t(i)]->setText(context_.state.PUN[size_t(i + 1)].left(30));
    }
    if (n == 0) return;
    sic_num_->set_value(n);
    load();
  }

 private:
  // Turns a displayed row into its entry in data_: after sorting, row 0 may have id 5 and then
  // gives data_.service[5]. Both the row and the id are checked, so no selection (-1) or an id
  // beyond the vector gives null. The pointer is good only until load() replaces data_.
  const PrintoutService* service_at(int row) const {
    if (row < 0 || row >= service_->list()->size()) return nullptr;
    const int id = service_->list()->row_id(row);
    return id >= 0 && id < int(data_.service.size()) ? &data_.service[size_t(id)] : nullptr;
  }

  // The loaded person's name is already in the header, so the database is asked only for a
  // different number.
  QString person_name(qint64 n) {
    if (n == data_.sic_num) return data_.header.full_name;
    return person::load_person_columns(context_.db, n).full_name();
  }

  // Number 0 means no person chosen; the lists on screen are then left as they are.
  void find() {
    if (sic_num_->value() == 0) return;
    load();
  }

  void load() {
    const qint64 n = sic_num_->value();
    // data_ is replaced before any list is filled, because the row handlers and colour functions
    // look entries up in it.
    data_ = load_printout_data(context_.db, context_.state, n);
    // A failed list is reported but does not stop the loading; whatever was read is still shown.
    if (data_.failure != db::status::ok) ui::message(db::error_message(data_.failure));
    std::vector<QVariantList> rows;
    // Rows are pushed in vector order, which makes the row id usable as an index into
    // data_.education. The other three lists rely on the same rule.
    for (const PrintoutEducation& e : data_.education)
      rows.push_back({e.sic_num, e.name, e.level, e.mem_tar, e.graduation, e.kib_tar, e.school, e.faculty,
                      e.department, e.code});
    education_->list()->set_rows(std::move(rows));
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
    // list uses it.
    rows = {};
    for (const PrintoutInsurance& e : data_.insurance)
      rows.push_back({e.sic_num, e.tc_num, e.name, e.start, e.end, e.kind, e.kind_text, e.days, e.months, e.years,
                      e.total_days, e.kt_flg, e.kha, e.place});
    insurance_->list()->set_rows(std::move(rows));
    rows = {};
    for (const PrintoutDebt& e : data_.debts)
      rows.push_back({e.sic_num, e.name, e.kind, e.kind_text, e.start, e.end, e.days, e.months, e.years, e.tl, e.ytl,
                      e.dolar, e.san_flg, e.law});
    debts_->list()->set_rows(std::move(rows));
    rows = {};
    for (const PrintoutService& s : data_.service) rows.push_back(service_values(s));
    service_->list()->set_rows(std::move(rows));
    // Selects the last row; the check keeps an empty list from being asked for row -1.
    if (!data_.service.empty()) service_->select_row(int(data_.service.size()) - 1);
    // The find button doubles as a row counter: after a person with 12 service rows its caption is
    // "12".
    find_->setText(QString::number(data_.service.size()));
    // Must follow select_row: the row handler writes the full name into the same field, and the
    // header's name is the one meant to stand after loading.
    name_->setText(data_.header.name);
    photo_shown_ = photo_->show_person(n);
  }

  // The lists as the screen shows them, in their current order.
  PrintoutData in_list_order() const {
    PrintoutData d;
    d.sic_num = sic_num_->value();
    d.header = data_.header;
    // Copies the entries in displayed order: if the list shows ids 2, 0, 1, the result is entries
    // 2, 0, 1. The result type is taken from the argument, so one lambda serves all four vectors.
    auto ordered = [](ui::ListBox* list, const auto& entries) {
      std::remove_cvref_t<decltype(entries)> out;
      for (int i = 0; i < list->list()->size(); ++i) {
        const int id = list->list()->row_id(i);
        if (id >= 0 && id < int(entries.size())) out.push_back(entries[size_t(id)]);
      }
      return out;
    };
    d.education = ordered(education_, data_.education);
    d.insurance = ordered(insurance_, data_.insurance);
    d.debts = ordered(debts_, data_.debts);
    d.service = ordered(service_, data_.service);
    return d;
  }

  void certificate(bool portrait) {
    // The landscape sheet reads the header anew; the lists stay as they are.
    if (!portrait) data_.header = load_printout_header(context_.db, context_.state, sic_num_->value());
    // CertificateInput holds just a pointer to this copy, so it must live until the workbook has
    // been written.
    const PrintoutData d = in_list_order();
    CertificateInput in;
    in.data = &d;
    in.name = name_->text();
    for (int i = 0; i < 3; ++i) {
      in.names[size_t(i)] = signatory_names_[size_t(i)]->currentText();
      in.titles[size_t(i)] = signatory_titles_[size_t(i)]->text();
    }
    in.today = QDate::currentDate();
    // The file name is appended directly, so the setting has to end with a separator. A missing
    // logo file leaves in.logo empty, and the certificate goes without it.
    const QString folder = sys::folder_setting(sys::key::photo_folder);
    if (QFileInfo::exists(folder + QStringLiteral("vlm90.jpg"))) in.logo = folder + QStringLiteral("vlm90.jpg");
    if (pictures_->isChecked() && photo_->has_photo()) {
      const QString photo = ui::photo_path(d.sic_num);
      // Replaces the last four characters, so "12.JPG" becomes "12.jpg"; on a case-sensitive file
      // system these are two different files. The path as given is tried first, and if neither
      // exists the photo is left out.
      const QString lower = photo.left(photo.size() - 4) + QStringLiteral(".jpg");
      in.photo = QFileInfo::exists(photo) ? photo : QFileInfo::exists(lower) ? lower : QString();
    }
    const sheet::Workbook book = portrait ? write_certificate_vertical(in) : write_certificate_horizontal(in);
    // Without the save box a fixed name per layout is used, and neither the name check nor the
    // overwrite question applies.
    QString name = portrait ? QStringLiteral("hizmet_belgesi_dikey") : QStringLiteral("hizmet_belgesi_yatay");
    if (save_->isChecked()) {
      name = certificate_file_name(d.sic_num, in.name);
      // The name contains what the user typed, so it is checked before the path is built; a
      // problem is shown and nothing is saved.
      if (const QString problem = sheet::check_file_name(name); !problem.isEmpty()) {
        ui::message(problem);
        return;
      }
      const QString path = QDir(sys::folder_setting(sys::key::output_folder)).filePath(name);
      // The path serves only this question, as save_and_open gets the bare name. Answering no
      // leaves the existing file untouched.
      if (QFileInfo::exists(path) &&
          !ui::ask_yes_no(QDir::toNativeSeparators(path) + QStringLiteral(" dosyası var. Üzerine yazılsın mı?")))
        return;
    }
    const sheet::SaveResult r = sheet::save_and_open(book, name);
    if (!r.ok()) ui::message(r.error);
  }

  // A button opening a registered screen with the number `whom` gives; none when it gives 0.
  void screen_button(QHBoxLayout* row, const char* label, const char* text, const char* procedure,
                     std::function<qint64()> whom, bool zero_too = false) {
    QPushButton* b = make_button(QString::fromLatin1(label), QString::fromUtf8(text));
    row->addWidget(b);
    const QString proc = QString::fromLatin1(procedure);
    // A button whose screen is not registered stays visible but disabled, so the row of buttons
    // keeps its layout.
    if (!frame::screen_exists(proc)) {
      b->setEnabled(false);
      b->setToolTip(QStringLiteral("Henüz yok"));
    }
    // The captures are copies because the click comes long after this call has returned.
    connect(b, &QPushButton::clicked, this, [this, proc, whom, zero_too] {
      qint64 n = 0;
      // Three outcomes: an empty whom opens with 0; a whom giving 0 stops here unless zero_too is
      // set; any other number is passed on.
      if (whom && (n = whom()) == 0 && !zero_too) return;
      // The opened screen shares the database and login state but gets this window as its parent.
      frame::ScreenContext inner{context_.db, context_.state, this};
      frame::open_screen(proc, inner, n);
    });
  }

  // A reference, so the caller's context must outlive the window.
  frame::ScreenContext& context_;
  person::RegistryNumberCombo* sic_num_ = nullptr;
  QPushButton* find_ = nullptr;
  QLineEdit* name_ = nullptr;
  QCheckBox *pictures_ = nullptr, *save_ = nullptr;
  std::array<QComboBox*, 3> signatory_names_{};
  std::array<QLineEdit*, 3> signatory_titles_{};
  ui::PhotoControl* photo_ = nullptr;
  ui::ListBox *education_ = nullptr, *insurance_ = nullptr, *debts_ = nullptr, *service_ = nullptr;
  // What load() last read, in reading order. It is not re-sorted, since the row ids of the lists
  // are indexes into its vectors; certificate() may renew the header alone.
  PrintoutData data_;
  bool photo_shown_ = false;
};

}  // namespace

// exec() blocks until the window is closed, so the window can live on the stack and hold a
// reference to the caller's context.
void sicdok(frame::ScreenContext& context, qint64 sic_num) {
  SicdokScreen s(context);
  s.start(sic_num);
  s.exec();
}

}  // namespace service
