// The window of the degree-promotion form: every field of the form an entry,
// read into the form before each rule and shown again after it.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <map>
#include <variant>

#include "decrees/aktete.h"
#include "decrees/approval_form.h"
#include "decrees/decree_text.h"
#include "decrees/form_entries.h"
#include "frame/code_lists.h"
#include "frame/popup_menu.h"
#include "person/registry_number.h"
#include "platform/report/page_print.h"
#include "platform/report/preview.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/controls.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"

namespace decrees {

namespace {

using Member = FormEntries<Aktete>::Member;

// The entries of the form: name, label, member, characters.
struct Entry {
  // Also the name by which entry() finds the widget again.
  const char* name;
  // May be empty; the entry then has no label but still takes a place of its own in the grid.
  const char* label;
  Member member;
  int width;
};

// Keeps the form in form_ and a copy of it in the widgets. Each rule runs in the same order:
// take() reads the widgets into the form, the rule changes the form, and show_form() writes it
// back. Without take() first, show_form() would wipe what the user typed since the last rule. The
// pages, the sheet and the menu also start with take(), so they work on what the window shows at
// that moment. ABD and TERO stand outside this exchange: their option groups write to the form
// directly.
class AkteteScreen : public ui::Screen {
 public:
  explicit AkteteScreen(frame::ScreenContext& c)
      : ui::Screen(aktete_title, c.parent), ctx_(c), lookups_(c.db, c.state.code_lists.get()),
        form_(aktete_opening(lookups_)) {
    // A window taller than a small screen scrolls everything above its buttons.
    auto* layout = new QVBoxLayout(this);
    // Can be null, so each use below tests it before reaching into a list.
    const frame::CodeLists* lists = c.state.code_lists.get();

    auto* person = box(QStringLiteral("Personel"));
    sic_ = new person::RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, this);
    sic_->show_columns({{QStringLiteral("SIC_NUM"), QStringLiteral("SİCİL")},
                        {QStringLiteral("STAT"), QString()},
                        {QStringLiteral("ADSOY"), QStringLiteral("AD SOYAD")}});
    connect(sic_, &person::RegistryNumberCombo::accepted, this, [this](qint64 n) { load(n); });
    add(person, QStringLiteral("Sicil No ........"), sic_);
    place(person, {{"TC_NUM", "", &Aktete::TC_NUM, 11}, {"ADSOY", "", &Aktete::ADSOY, 50}});
    place(person, {{"DOG_YER", "Doğ.Yeri ve Tar...", &Aktete::DOG_YER, 20}, {"DOG_TAR", "", &Aktete::DOG_TAR, 10}});
    // These five are not bound through entries_, because their choices change with each person;
    // take() and show_form() handle them one by one. The label stands only before the first.
    for (int i = 0; i < 5; ++i) {
      education_[size_t(i)] = drop(QStringLiteral("EGI_D%1").arg(i + 1), 105);
      add(person, i == 0 ? QStringLiteral("Eğitim ........") : QString(), education_[size_t(i)]);
    }
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("RESIM"));
    photo_->setFixedSize(75, 95);
    // Needs no take() or show_form(), since TERO changes nothing in the window and is read only
    // when the pages are composed. The starting choice 1 equals the default in Aktete.
    auto* tero = ui::option_group(this, QStringLiteral("TERO"), {QString(), QString()}, 1, [this](int v) { form_.TERO = v; });
    auto* side = new QVBoxLayout;
    side->addWidget(photo_);
    side->addWidget(tero);
    auto* top = new QHBoxLayout;
    top->addWidget(person, 1);
    top->addLayout(side);
    layout->addLayout(top);

    auto* post_new = box(QStringLiteral("Atandığı Görev"));
    place(post_new,
          {{"UNV_AD21", "Kadro Unvanı", &Aktete::UNV_AD21, 40}, {"KAD_UNV21", "", &Aktete::KAD_UNV21, 5},
           {"BIR_AD21", "Yaptığı Görev", &Aktete::BIR_AD21, 80}, {"BIR_AD22", "", &Aktete::BIR_AD22, 80},
           {"BIR_AD23", "", &Aktete::BIR_AD23, 86}, {"UNV_AD22", "", &Aktete::UNV_AD22, 30},
           {"KAD_UNV22", "", &Aktete::KAD_UNV22, 5}, {"YUK_DOK1", "", &Aktete::YUK_DOK1, 46}});
    add(post_new, QStringLiteral("Süresi ......"), bound_drop({"ACI1", "", &Aktete::ACI1, 50}, lists, 28));
    yeni_ = bound_drop({"YENI", "", &Aktete::YENI, 90}, lists, 29);
    add(post_new, QString(), yeni_);
    tracks(post_new, {"KAD_DER2", "ODE_DER2", "ODE_KAD2", "ODE_TAR2", "KAZ_DER2", "KAZ_KAD2", "KAZ_TAR2", "KHA_GOS2",
                         "EME_DER2", "EME_KAD2", "EME_TAR2", "EME_GOS2"});
    // The signal comes only from a choice made by the user, so the texts set by show_form() do not
    // start the rule again. take() comes first because the rule reads the old degrees, steps and
    // dates, which may have been corrected by hand. The item's data is the decree kind and its
    // text becomes YENI.
    connect(yeni_, &QComboBox::activated, this, [this](int i) {
      take();
      choose_decree_kind(form_, yeni_->itemData(i).toInt(), yeni_->itemText(i), lookups_.code_text_fn(),
                         [](const QString& m) { ui::message(m); });
      show_form();
    });
    // This must come after tracks(), which creates ODE_TAR2; before that, entry() would return
    // null. Finishing the field overwrites the KHA and EM dates, so those are corrected after it.
    connect(entry("ODE_TAR2"), &QLineEdit::editingFinished, this, [this] {
      take();
      ga_date_accepted(form_);
      show_form();
    });
    layout->addWidget(post_new);

    auto* post_old = box(QStringLiteral("Eski Görevi"));
    place(post_old,
          {{"UNV_AD11", "Kadro Unvanı", &Aktete::UNV_AD11, 40}, {"KAD_UNV1", "", &Aktete::KAD_UNV1, 5},
           {"BIR_AD11", "Yaptığı Görev", &Aktete::BIR_AD11, 80}, {"BIR_AD12", "", &Aktete::BIR_AD12, 80},
           {"BIR_AD13", "", &Aktete::BIR_AD13, 86}, {"UNV_AD12", "", &Aktete::UNV_AD12, 30},
           {"YUK_DOK2", "", &Aktete::YUK_DOK2, 46}});
    add(post_old, QString(), bound_drop({"ESKI", "", &Aktete::ESKI, 90}, lists, 29));
    // The order of the names matters: tracks() picks degree, step, date and indicator by their
    // position in this list.
    tracks(post_old, {"KAD_DER", "ODE_DER", "ODE_KAD", "ODE_TAR", "KAZ_DER", "KAZ_KAD", "KAZ_TAR", "KHA_GOS",
                         "EME_DER", "EME_KAD", "EME_TAR", "EME_GOS"});
    layout->addWidget(post_old);

    auto* texts = box(QString());
    place(texts, {{"SON_TAR", "Görev süresi son tarihi ..", &Aktete::SON_TAR, 10}});
    auto* manner = bound_drop({"SUR_ATA", "", &Aktete::SUR_ATA, 100}, lists, 30);
    add(texts, QStringLiteral("Ne Suretle Atandı ..............."), manner);
    // A choice from the list and the Return key after typing a manner of one's own both rebuild
    // the sentence. It is made anew each time, so running twice changes nothing.
    connect(manner, &QComboBox::activated, this, &AkteteScreen::manner_chosen);
    connect(manner->lineEdit(), &QLineEdit::returnPressed, this, &AkteteScreen::manner_chosen);
    add(texts, QStringLiteral("Kadro Kimden Açıldı ......................."),
        bound_drop({"KIM", "", &Aktete::KIM, 100}, lists ? &lists->KIMQ : nullptr, "MANA", "KOD"));
    add(texts, QStringLiteral("Kanun Maddesi .................."), bound_drop({"KAN_MAD", "", &Aktete::KAN_MAD, 100}, lists, 32));
    place(texts,
          {{"DEK_TEK", "Dekanlığın Teklifi", &Aktete::DEK_TEK, 75}, {"BIR_TEK", "Birimin Teklifi", &Aktete::BIR_TEK, 75},
           {"YON_KUR", "Yön.Kurulu Kararı", &Aktete::YON_KUR, 75}, {"NOT1", "Not ( 1 )", &Aktete::NOT1, 150},
           {"NOT2", "Not ( 2 )", &Aktete::NOT2, 150}, {"NOT3", "Not ( 3 )", &Aktete::NOT3, 150},
           {"OLUR", "Olur ..", &Aktete::OLUR, 160}});
    auto* po = bound_drop({"PO_ADI", "", &Aktete::PO_ADI, 30}, lists ? &lists->officials_queue : nullptr, "AD", "UNVAN");
    add(texts, QStringLiteral("Onay ........"), po);
    place(texts, {{"PO_UNV", "", &Aktete::PO_UNV, 30}, {"PR_RA", "", &Aktete::PR_RA, 30}});
    auto* pg = bound_drop({"PG_ADI", "", &Aktete::PG_ADI, 30}, lists ? &lists->officials_queue : nullptr, "AD", "UNVAN");
    add(texts, QStringLiteral("Gen.Sekreter ..........."), pg);
    place(texts, {{"PG_UNV", "", &Aktete::PG_UNV, 30}, {"PGEN_ACI", "", &Aktete::PGEN_ACI, 30}});
    // Writes only to the widget. The title reaches the form with the next take(), and it can still
    // be corrected by hand until then.
    connect(po, &QComboBox::activated, this, [this, po](int i) { set_text("PO_UNV", po->itemData(i).toString()); });
    connect(pg, &QComboBox::activated, this, [this, pg](int i) { set_text("PG_UNV", pg->itemData(i).toString()); });
    ra_ = check(QStringLiteral("RA"));
    ga_ = check(QStringLiteral("GA"));
    auto* flags = new QHBoxLayout;
    flags->addWidget(ra_);
    flags->addWidget(ga_);
    place(texts, {{"DD_TAR", "Tarih ....", &Aktete::DD_TAR, 10}});
    // ABD is set between take() and the rule, because the rule reads it to choose the department
    // line.
    abd_ = ui::option_group(this, QStringLiteral("ABD"), {QStringLiteral("A.B.D."), QStringLiteral("Ana Sanat Dalı")}, 1,
                            [this](int v) {
                              take();
                              form_.ABD = v;
                              apply_department_rule(form_);
                              show_form();
                            });
    flags->addWidget(new QLabel(QStringLiteral("ABD veya ANA sanat"), this));
    flags->addWidget(abd_);
    // The wrapper lets the two check boxes and the option group take a single place in the grid.
    auto* flag_box = new QWidget(texts);
    flag_box->setLayout(flags);
    flags->setContentsMargins(0, 0, 0, 0);
    add(texts, QString(), flag_box);
    layout->addWidget(texts);

    auto* warning = new QLabel(aktete_warning, this);
    warning->setStyleSheet(QStringLiteral("color: #8b0000;"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(warning);
    buttons->addStretch(1);
    auto* accept_button = make_button(QStringLiteral("BKABUL"), QStringLiteral("Kabul"));
    auto* look = make_button(QStringLiteral("BGORUNTU"), QStringLiteral("Görüntü"));
    look->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    auto* print = make_button(QStringLiteral("BYAZDIR"), QStringLiteral("Yazdır"));
    auto* sheet_button = make_button(QStringLiteral("BEXCEL"), QString());
    sheet_button->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    sheet_button->setToolTip(QStringLiteral("Excel"));
    auto* info = make_button(QStringLiteral("BBILGI"), QString());
    info->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    auto* cancel = make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal"));
    for (auto* b : {accept_button, look, print, sheet_button, info, cancel}) buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(accept_button, &QPushButton::clicked, this, [this] { compose(); });
    // Composes afresh each time, so the preview cannot show pages older than the entries.
    connect(look, &QPushButton::clicked, this, [this] {
      compose();
      show_preview(pages_, aktete_preview_title, this);
    });
    connect(print, &QPushButton::clicked, this, [this] {
      compose();
      report::PagePrintWindow w(pages_, 4, 0, this);
      w.exec();
    });
    connect(sheet_button, &QPushButton::clicked, this, [this] { write_sheet(); });
    connect(info, &QPushButton::clicked, this, [this, info] { popup(info->mapToGlobal(QPoint(0, info->height()))); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last, when all entries exist, and brings in the opening texts and signatories.
    show_form();
  }

  const report::Pages& pages() const { return pages_; }

  // Accepting, rejecting and closing the dialog end here, so the pages are empty once exec() has
  // returned.
  void done(int r) override {
    pages_.clear();
    ui::Screen::done(r);
  }

 private:
  QGroupBox* box(const QString& title) {
    auto* b = new QGroupBox(title, this);
    auto* g = new QGridLayout(b);
    g->setVerticalSpacing(2);
    g->setContentsMargins(4, 4, 4, 4);
    return b;
  }
  // The cast holds because box() gives each group a QGridLayout.
  static QGridLayout* texts_grid(QGroupBox* b) { return static_cast<QGridLayout*>(b->layout()); }
  // Two labelled entries a row, in the order they are added.
  void add(QGroupBox* b, const QString& label, QWidget* w) {
    // A box not seen before starts at 0. Each place is a label column and a widget column: place 3
    // gives row 1 with the label in column 2 and the widget in column 3.
    int& n = slots_[b];
    const int row = n / 2, column = (n % 2) * 2;
    ++n;
    if (!label.isEmpty()) texts_grid(b)->addWidget(new QLabel(label, b), row, column);
    texts_grid(b)->addWidget(w, row, column + 1);
  }
  QLineEdit* entry(const char* name) { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
  void place(QGroupBox* b, std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) {
      add(b, QString::fromUtf8(e.label), entries_.make(b, QString::fromLatin1(e.name), e.member, e.width));
    }
  }
  // Degree, step, date of the three tracks after the cadre degree, indicators beside KHA and EM.
  void tracks(QGroupBox* b, std::array<const char*, 12> names) {
    // Twelve names are expected: the cadre degree at 0, then degree, step and date of the first
    // track at 1 to 3, of the second at 4 to 6 with its indicator at 7, and of the third at 8 to
    // 10 with its indicator at 11.
    auto* g = new QGridLayout;
    const char* heads[] = {"Kadro Der.", "Görev Aylığı", "Kazanılmış Hak", "Gösterge", "Emekliliğe Esas", "Gösterge"};
    for (int i = 0; i < 6; ++i) g->addWidget(new QLabel(QString::fromUtf8(heads[i]), b), 0, i);
    auto cell = [&](int i, int column) {
      auto* w = new QLineEdit(b);
      w->setObjectName(QString::fromLatin1(names[size_t(i)]));
      g->addWidget(w, 1, column);
      return w;
    };
    auto* kad = cell(0, 0);
    entries_.bind(kad, member_of(names[0]));
    int column = 1;
    for (int t = 0; t < 3; ++t) {
      auto* row_box = new QHBoxLayout;
      for (int k = 0; k < 3; ++k) {
        // The extra 1 for the last track steps over the indicator at 7: track 1 starts at 1 + 3 =
        // 4, and track 2 at 1 + 6 + 1 = 8.
        const int i = 1 + t * 3 + (t == 2 ? 1 : 0) + k;
        QLineEdit* w = entries_.make(b, QString::fromLatin1(names[size_t(i)]), member_of(names[size_t(i)]), 3);
        if (k != 2) w->setFixedWidth(32);
        row_box->addWidget(w);
      }
      g->addLayout(row_box, 1, column++);
      // The first track has no indicator. The columns run 1 for the first track, 2 and 3 for the
      // second, 4 and 5 for the third, which lines them up with the six headings.
      if (t >= 1) {
        const int i = t == 1 ? 7 : 11;
        auto* w = cell(i, column++);
        w->setMaxLength(10);
        entries_.bind(w, member_of(names[size_t(i)]));
      }
    }
    int& n = slots_[b];
    // Rounds up to a whole row, because the grid spans all four columns. With 10 places used it
    // goes into row 5 and the next free place is 12; with 9 used, the half-empty row is passed
    // over and the result is the same.
    n += n % 2;
    texts_grid(b)->addLayout(g, n / 2, 0, 1, 4);
    n += 2;
  }
  // A name missing from the map makes at() throw, so a name added to a tracks() call needs a row
  // here as well.
  static Member member_of(const char* name) {
    static const std::map<QString, Member> m = {
        {"KAD_DER2", &Aktete::KAD_DER2}, {"ODE_DER2", &Aktete::ODE_DER2}, {"ODE_KAD2", &Aktete::ODE_KAD2},
        {"ODE_TAR2", &Aktete::ODE_TAR2}, {"KAZ_DER2", &Aktete::KAZ_DER2}, {"KAZ_KAD2", &Aktete::KAZ_KAD2},
        {"KAZ_TAR2", &Aktete::KAZ_TAR2}, {"KHA_GOS2", &Aktete::KHA_GOS2}, {"EME_DER2", &Aktete::EME_DER2},
        {"EME_KAD2", &Aktete::EME_KAD2}, {"EME_TAR2", &Aktete::EME_TAR2}, {"EME_GOS2", &Aktete::EME_GOS2},
        {"KAD_DER", &Aktete::KAD_DER},   {"ODE_DER", &Aktete::ODE_DER},   {"ODE_KAD", &Aktete::ODE_KAD},
        {"ODE_TAR", &Aktete::ODE_TAR},   {"KAZ_DER", &Aktete::KAZ_DER},   {"KAZ_KAD", &Aktete::KAZ_KAD},
        {"KAZ_TAR", &Aktete::KAZ_TAR},   {"KHA_GOS", &Aktete::KHA_GOS},   {"EME_DER", &Aktete::EME_DER},
        {"EME_KAD", &Aktete::EME_KAD},   {"EME_TAR", &Aktete::EME_TAR},   {"EME_GOS", &Aktete::EME_GOS}};
    return m.at(QString::fromLatin1(name));
  }
  QComboBox* drop(const QString& name, int width) { return editable_drop(this, name, width); }
  // Text is the column that is shown and data the column kept behind each item, which the handlers
  // read with itemData().
  QComboBox* bound_drop(const Entry& e, const frame::CodeList* list, const char* text, const char* data) {
    QComboBox* d = drop(QString::fromLatin1(e.name), e.width);
    fill_drop(d, list, QString::fromLatin1(text), QString::fromLatin1(data));
    entries_.bind(d, e.member);
    return d;
  }
  QComboBox* bound_drop(const Entry& e, const frame::CodeLists* lists, int qq) {
    return bound_drop(e, lists ? &lists->qq(qq) : nullptr, "MANA", "KOD");
  }
  QCheckBox* check(const QString& name) {
    auto* b = new QCheckBox(name, this);
    b->setObjectName(name);
    return b;
  }
  // A name without an entry is passed over silently.
  void set_text(const char* name, const QString& v) {
    if (auto* e = entry(name)) e->setText(v);
  }

  // The window's entries into the form.
  void take() {
    // The number now chosen in the combo, which can differ from form_.loaded, the person whose
    // record was last read.
    form_.SIC_NUM = sic_->value();
    entries_.take(form_);
    for (int i = 0; i < 5; ++i) form_.EGI_D[size_t(i)] = education_[size_t(i)]->currentText();
    form_.RA = ra_->isChecked();
    form_.GA = ga_->isChecked();
  }
  void show_form() {
    entries_.show(form_);
    for (int i = 0; i < 5; ++i) {
      QComboBox* d = education_[size_t(i)];
      // Clearing first keeps the choices from piling up with each call. The edit text is set last
      // because clearing and refilling the list change it.
      d->clear();
      d->addItems(form_.education);
      d->setEditText(form_.EGI_D[size_t(i)]);
    }
    ra_->setChecked(form_.RA);
    ga_->setChecked(form_.GA);
  }

  // Reading the entries first keeps what the user typed in the fields that the load does not
  // replace, since show_form() rewrites them all.
  void load(qint64 n) {
    take();
    photo_->show_person(n);
    load_aktete_person(ctx_.db, lookups_, ctx_.state.code_lists.get(), form_, n);
    show_form();
  }
  void manner_chosen() {
    take();
    // The name is looked up by the number and not taken from the ADSOY entry. A sentence edited by
    // hand is replaced.
    form_.OLUR = aktete_approval_sentence(lookups_.person_full_name(form_.SIC_NUM), aktete_manner(form_));
    show_form();
  }
  void compose() {
    take();
    pages_ = compose_promotion_report(form_, last_school_line(ctx_.db, form_.loaded));
    // Goes into the shared state, so the date outlasts this window. Writing the sheet does not set
    // it.
    ctx_.state.DOK_TAR = promotion_report_date(form_);
  }
  void write_sheet() {
    take();
    const sheet::SaveResult r = sheet::save_and_open(build_promotion_sheet(form_), promotion_sheet_file_name(form_));
    if (!r.ok()) ui::message(r.error);
  }
  void popup(const QPoint& at) {
    take();
    // A copy, so the menu keeps the number it was opened with even if the form changes meanwhile.
    const qint64 n = form_.SIC_NUM;
    frame::PopupHost host;
    // Every entry waits for a person.
    if (n != 0) {
      // Without a person this stays unset and selected_sic_num gives no number.
      host.print = [this] { write_sheet(); };
      host.selected_sic_num = [n]() -> std::optional<qint64> { return n; };
    } else {
      host.selected_sic_num = []() -> std::optional<qint64> { return std::nullopt; };
    }
    host.ignored = {QStringLiteral("Kadro defteri"), QStringLiteral("Istifa"), QStringLiteral("Izin")};
    // Names this window as the parent for whatever the menu opens. It lives only as long as this
    // call.
    frame::ScreenContext inner{ctx_.db, ctx_.state, this};
    // A menu text held in the state goes before the built-in one.
    const QString text = ctx_.state.popup_menu_records.isEmpty() ? frame::popup_menu_records_text()
                                                                 : ctx_.state.popup_menu_records;
    frame::show_popup_menu(text, host, ctx_.state, &inner, at, this);
  }

  frame::ScreenContext& ctx_;
  // Must be declared before form_, because members are built in this order and aktete_opening()
  // already uses it.
  frame::Lookups lookups_;
  Aktete form_;
  person::RegistryNumberCombo* sic_ = nullptr;
  std::array<QComboBox*, 5> education_{};
  QComboBox* yeni_ = nullptr;
  QCheckBox *ra_ = nullptr, *ga_ = nullptr;
  QGroupBox* abd_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  FormEntries<Aktete> entries_;
  // The next free place in each box, counted two to a row.
  std::map<QGroupBox*, int> slots_;
  report::Pages pages_;
};

}  // namespace

// The window opens without a person; one is loaded when a number is accepted in it. The call
// returns once the window is closed, so the screen can live on the stack and refer to the caller's
// context.
void aktete(frame::ScreenContext& context, qint64) {
  AkteteScreen screen(context);
  screen.exec();
}

}  // namespace decrees
