// The windows of the two report forms: the list or the person, the prepared page
// shown beside it, the preview, the printer and (oesr) the word-processor form.
#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "frame/code_lists.h"
#include "platform/report/page_print.h"
#include "platform/report/page_picture.h"
#include "platform/report/preview.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "registers/report_forms.h"
#include "platform/text/pictures.h"

namespace registers {

namespace {

const QString choose_first = QStringLiteral("Listeden bir personel seçiniz..");

// Prints the detail band once with the given values and returns the finished pages. The values
// come in by value, so adding the photo path here leaves the caller's map as it was.
report::Pages one_page(const report::Report& r, report::Values values, qint64 sic_num) {
  const QString photo = ui::photo_path(sic_num);
  // FOTO is set only when the path is an existing file. A person without a photo file gets the
  // page without that value.
  if (QFileInfo(photo).isFile()) values[QStringLiteral("FOTO")] = photo;
  report::Composer c(r);
  c.print(r.detail, values);
  c.end_page();
  return c.finish();
}

// Under the list the screen's buttons, then "Çıkış" on the right; beside it all
// the photo over the page prepared.
void finish_layout(ui::Screen* screen, QHBoxLayout* top, QVBoxLayout* left, std::initializer_list<QPushButton*> buttons,
                   ui::PhotoControl*& photo, report::PagePicture*& image) {
  // The photo and image pointers are references to the caller's members and are set only further
  // down. A screen must therefore call this before anything uses its photo_ or image_.
  auto* row = new QHBoxLayout;
  for (QPushButton* b : buttons) row->addWidget(b);
  // The stretch takes the spare width, which pushes the quit button to the right end of the row.
  row->addStretch(1);
  QPushButton* quit = screen->make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  row->addWidget(quit);
  // Rejecting the dialog ends the exec() loop in which dmsr and oesr are waiting.
  QObject::connect(quit, &QPushButton::clicked, screen, &QDialog::reject);
  left->addLayout(row);
  // Only the left column has a stretch factor, so a wider window widens the list and not the photo
  // and page column.
  top->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  photo = new ui::PhotoControl(screen);
  image = new report::PagePicture(QStringLiteral("SAYFA"), QSize(300, 424), screen);
  right->addWidget(photo);
  right->addWidget(image);
  right->addStretch(1);
  top->addLayout(right);
}

// Lists the unit's staff and builds one blank report page for the selected person. load_list fills
// entries_ and the rows, selected() leads from the current row back to its entry, and prepare()
// turns that entry into pages_. Preview and print both go through prepare(), so they show the year
// and choice as they stand at the click. The screen keeps a reference to the context, which must
// outlive it.
class DmsrScreen : public ui::Screen {
 public:
  DmsrScreen(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("   DEVLET MEMURLARI BOŞ SİCİL RAPORU ( 180 - dmsr ) "), context.parent),
        context_(context) {
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* choice = new QHBoxLayout;
    // The two radio buttons share one parent, so Qt makes them exclusive: checking one clears the
    // other. That is why prepare() needs to read only probation_.
    year_choice_ = new QRadioButton(QStringLiteral("Sic. Rap. yılı ..."), this);
    year_choice_->setObjectName(QStringLiteral("RAPYIL"));
    year_choice_->setChecked(true);
    probation_ = new QRadioButton(QStringLiteral("Asalet"), this);
    probation_->setObjectName(QStringLiteral("ASALET"));
    year_ = new QSpinBox(this);
    year_->setObjectName(QStringLiteral("YIL"));
    // The range has to come before the value. A new spin box ends at 99, so setting 2024 first
    // would cut it to 99, and the range would then lift that to 1900.
    year_->setRange(1900, 9999);
    year_->setValue(QDate::currentDate().year());
    count_ = new QLabel(QStringLiteral("0"), this);
    count_->setObjectName(QStringLiteral("KISI"));
    choice->addWidget(year_choice_);
    choice->addWidget(year_);
    choice->addWidget(probation_);
    choice->addStretch(1);
    choice->addWidget(count_);
    left->addLayout(choice);
    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("LST"));
    using ui::column;
    // The eight columns match by position the eight cells that load_list puts in each row. A
    // column added or moved here needs the same change there.
    list_->list()->set_columns({column("SICIL", 6, Qt::AlignRight), column("", 1), column("T.C. NUM", 11),
                                column("AD", 14), column("SOYAD", 14), column("UNVAN", 20), column("BİRİMİ", 14),
                                column("DOG-TAR", 10, Qt::AlignLeft, "d06")});
    left->addWidget(list_, 1);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 40);
    progress_->setTextVisible(false);
    left->addWidget(progress_);
    auto* load = make_button(QStringLiteral("BBIRIM"), QStringLiteral("Birimdeki Çalışanlar"));
    auto* prepare_button = make_button(QStringLiteral("BDOKUM"), QStringLiteral("Döküm Dosyası Hazırla"));
    auto* preview = make_button(QStringLiteral("BGORME"), QStringLiteral("Önizleme"));
    auto* print = make_button(QStringLiteral("BYAZ"), QStringLiteral("Yaz"));
    // Sets photo_ and image_, which the handlers connected below rely on.
    finish_layout(this, top, left, {load, prepare_button, preview, print}, photo_, image_);

    connect(load, &QPushButton::clicked, this, [this] { load_list(); });
    connect(prepare_button, &QPushButton::clicked, this, [this] { prepare(); });
    connect(list_, &ui::ListBox::row_activated, this, [this](int) { prepare(); });
    // Moving through the list changes only the photo; the page waits for activation or a button.
    // When no entry is selected, the photo stays as it is.
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int) {
      if (const ReportStaffEntry* e = selected()) photo_->show_person(e->SIC_NUM);
    });
    connect(preview, &QPushButton::clicked, this, [this] {
      if (prepare()) report::gorme(pages_, this);
    });
    connect(print, &QPushButton::clicked, this, [this] {
      if (prepare()) report::print_or_report(pages_);
    });
  }

 private:
  // Leads from the current row to its entry through the row id, which is used as an index into
  // entries_. Gives null without a current row or with an id outside the vector. The pointer goes
  // into entries_, so it must not be kept across load_list, which replaces the vector.
  const ReportStaffEntry* selected() const {
    const int row = list_->current_row();
    if (row < 0) return nullptr;
    const int id = list_->list()->row_id(row);
    return id >= 0 && id < int(entries_.size()) ? &entries_[size_t(id)] : nullptr;
  }
  // Replaces the entries and then the rows, in the same order, so that a row id can serve as the
  // index of its entry.
  void load_list() {
    int code = 0;
    entries_ = load_unit_staff_for_report(context_.db, context_.state, &code);
    // A failed query is reported but does not stop the method: the list, the count and the bar
    // then show whatever entries came back.
    if (code != db::status::ok) ui::message(db::error_message(code));
    std::vector<QVariantList> rows;
    rows.reserve(entries_.size());
    for (const ReportStaffEntry& e : entries_)
      rows.push_back({e.SIC_NUM, e.STT, e.TC_NUM, e.PER_ADI, e.SOY_ADI, e.UNV_ADI, QString(), e.DOG_TAR});
    list_->list()->set_rows(std::move(rows));
    count_->setText(QString::number(entries_.size()));
    // The bar runs from 0 to 40, so the remainder by 41 keeps the value in range: 100 entries give
    // 18, and 41 give 0. It reflects the count and not the progress of the loading.
    progress_->setValue(int(entries_.size() % 41));
  }
  // The page of the selected entry; without one the clerk is told to choose.
  bool prepare() {
    const ReportStaffEntry* e = selected();
    if (!e) {
      ui::message(choose_first);
      return false;
    }
    // The page is built anew on each call from the selected entry, the probation choice and the
    // year, and the picture beside the list is then brought in line with it.
    pages_ = one_page(dmsr_report(), dmsr_page_values(*e, probation_->isChecked(), year_->value()), e->SIC_NUM);
    image_->show_pages(pages_);
    return true;
  }

  frame::ScreenContext& context_;
  std::vector<ReportStaffEntry> entries_;
  report::Pages pages_;
  ui::ListBox* list_ = nullptr;
  QRadioButton *year_choice_ = nullptr, *probation_ = nullptr;
  QSpinBox* year_ = nullptr;
  QLabel* count_ = nullptr;
  report::PagePicture* image_ = nullptr;
  QProgressBar* progress_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
};

// Turns DutyEntry::STY1 into the row colour. Style 1 and any unexpected number fall to white, so a
// row with a valid entry gets a real colour.
QColor style_colour(int style) {
  switch (style) {
    case 2: return QColor(0xFF, 0xFF, 0xB9);
    case 3: return QColor(0xFF, 0x86, 0x86);
    default: return QColor(Qt::white);
  }
}

// Finds one person by number, lets the clerk edit the report fields and sends them to a page or to
// the letter form. fields_ is the copy between the widgets and the output: show_fields writes it
// to the widgets and take_fields reads it back before each use. found_ holds the last search; its
// duties feed the list and its cadre flag decides whether output is allowed.
class OesrScreen : public ui::Screen {
 public:
  OesrScreen(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("  ÖĞRETİM ELEMANLARI İÇİN SİCİL RAPORU ( 179 - oesr )"), context.parent),
        context_(context),
        lookups_(context.db, context.state.code_lists.get()) {
    // Must be set before show_fields runs at the end of the constructor, which copies it into the
    // edit. In 2024 the text is "SİCİL YILI : 2024", and the clerk may change it there.
    fields_.SIC_YIL = QStringLiteral("SİCİL YILI : ") + QString::number(QDate::currentDate().year());
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* find_row = new QHBoxLayout;
    sic_ = new QLineEdit(this);
    sic_->setObjectName(QStringLiteral("SIC_NUM"));
    // Eight characters is the limit stated for OesrFields::SIC_NUM, and eight digits fit easily
    // into the qint64 used for the search.
    sic_->setMaxLength(8);
    find_row->addWidget(new QLabel(QStringLiteral("Sicil No"), this));
    find_row->addWidget(sic_);
    auto* find = make_button(QStringLiteral("BBUL"), QStringLiteral("BUL"));
    find_row->addWidget(find);
    find_row->addStretch(1);
    left->addLayout(find_row);
    auto* form = new QGridLayout;
    int row = 0;
    // Adds a label and an edit on the next grid row. The counter is captured by reference and
    // advances only with the second widget, so both land on the same row and later calls, those of
    // combo included, continue below.
    auto entry = [&](const char* label, const char* name, QLineEdit** out) {
      auto* e = new QLineEdit(this);
      e->setObjectName(QString::fromLatin1(name));
      form->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
      form->addWidget(e, row++, 1);
      *out = e;
    };
    entry("Adı ve Soyadı", "ADSOY", &adsoy_);
    entry("Kurumu", "KURUM", &kurum_);
    entry("Baba Adı", "BAB_ADI", &bab_adi_);
    entry("Doğum Yeri ve Yılı", "DOG_YER_YIL", &dog_);
    entry("Bu Göreve Başlama Tarihi", "BAS_TAR", &bas_tar_);
    entry("", "SIC_YIL", &sic_yil_);
    // Works like entry but gives an editable box, so the clerk can type a superior who is not
    // among the offered names.
    auto combo = [&](const char* label, const char* name) {
      auto* c = new QComboBox(this);
      c->setObjectName(QString::fromLatin1(name));
      c->setEditable(true);
      form->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
      form->addWidget(c, row++, 1);
      return c;
    };
    ad_soy1_ = combo("I. Sicil Amiri", "AD_SOY1");
    unv_adi1_ = combo("Ünvanı", "UNV_ADI1");
    ad_soy2_ = combo("II. Sicil Amiri", "AD_SOY2");
    // Without loaded code lists the box simply has no choices and still accepts typed text. Adding
    // the first name also makes it the current text; show_fields later replaces that with the
    // field's own value.
    if (const frame::CodeLists* lists = context.state.code_lists.get())
      for (int i = 0; i < lists->officials_queue.size(); ++i)
        ad_soy2_->addItem(lists->officials_queue.text(i, QStringLiteral("AD")));
    entry("Ünvanı", "UNV_ADI2", &unv_adi2_);
    entry("III. Sicil Amiri", "AD_SOY3", &ad_soy3_);
    entry("Ünvanı", "UNV_ADI3", &unv_adi3_);
    left->addLayout(form);
    duties_ = new ui::ListBox(this);
    duties_->setObjectName(QStringLiteral("LST"));
    using ui::column;
    // Nine columns, matched by position with the nine cells built in find_person. The column
    // headed "C" gets an empty text and the unnamed one the style number.
    duties_->list()->set_columns({column("SİCİL", 6, Qt::AlignRight), column("C", 1), column("AD - SOYAD", 18),
                                  column("UNVAN", 14), column("", 1), column("İDARİ GÖREVİ", 16), column("BİRİM", 16),
                                  column("BAŞ.TAR", 10, Qt::AlignLeft, "d06"), column("BİT.TAR", 10, Qt::AlignLeft, "d06")});
    // Asked for each row's colour, it looks the duty up in found_ by row id. An id outside the
    // duties gives an invalid colour, that is, none of its own.
    duties_->list()->background = [this](int r, int) -> QColor {
      const int id = duties_->list()->row_id(r);
      return id >= 0 && id < int(found_.duties.size()) ? style_colour(found_.duties[size_t(id)].STY1) : QColor();
    };
    left->addWidget(duties_, 1);
    auto* page = make_button(QStringLiteral("BDOKUM"), QStringLiteral("Döküm Dosyası"));
    auto* preview = make_button(QStringLiteral("BGORME"), QStringLiteral("Önizleme"));
    auto* print = make_button(QStringLiteral("BYAZ"), QStringLiteral("YAZ"));
    auto* word = make_button(QStringLiteral("BWORD"), QStringLiteral("Word"));
    finish_layout(this, top, left, {page, preview, print, word}, photo_, image_);
    // Has to follow the creation of all the edits and boxes, because their pointers have no
    // initial value. It brings defaults such as "Rektör" onto the screen.
    show_fields();

    connect(find, &QPushButton::clicked, this, [this] { find_person(); });
    connect(sic_, &QLineEdit::returnPressed, this, [this] { find_person(); });
    // Choosing a duty puts its start date into the edit only. fields_ takes it over at the next
    // take_fields, so the page carries the date of the duty chosen last unless the clerk retypes
    // it.
    connect(duties_, &ui::ListBox::current_row_changed, this, [this](int r) {
      if (r < 0) return;
      const int id = duties_->list()->row_id(r);
      if (id >= 0 && id < int(found_.duties.size()))
        bas_tar_->setText(text::day_month_year(found_.duties[size_t(id)].BAS_TAR));
    });
    connect(page, &QPushButton::clicked, this, [this] { prepare(); });
    connect(preview, &QPushButton::clicked, this, [this] {
      if (prepare()) report::gorme(pages_, this);
    });
    connect(print, &QPushButton::clicked, this, [this] {
      if (prepare()) report::print_or_report(pages_);
    });
    connect(word, &QPushButton::clicked, this, [this] { word_form(); });
  }

 private:
  // Writes all thirteen fields to the widgets, overwriting what is typed there. It is the mirror
  // of take_fields, and a new field must be added to both or edits to it are lost.
  void show_fields() {
    sic_->setText(fields_.SIC_NUM);
    adsoy_->setText(fields_.ADSOY);
    kurum_->setText(fields_.KURUM);
    bab_adi_->setText(fields_.BAB_ADI);
    dog_->setText(fields_.DOG_YER_YIL);
    bas_tar_->setText(fields_.BAS_TAR);
    sic_yil_->setText(fields_.SIC_YIL);
    // Sets the text without adding an item, so a name that is not in the list can be shown too.
    ad_soy1_->setEditText(fields_.AD_SOY1);
    unv_adi1_->setEditText(fields_.UNV_ADI1);
    ad_soy2_->setEditText(fields_.AD_SOY2);
    unv_adi2_->setText(fields_.UNV_ADI2);
    ad_soy3_->setText(fields_.AD_SOY3);
    unv_adi3_->setText(fields_.UNV_ADI3);
  }
  // Reads the widgets back into fields_. The boxes give their current text, whether it was picked
  // or typed.
  void take_fields() {
    fields_.SIC_NUM = sic_->text();
    fields_.ADSOY = adsoy_->text();
    fields_.KURUM = kurum_->text();
    fields_.BAB_ADI = bab_adi_->text();
    fields_.DOG_YER_YIL = dog_->text();
    fields_.BAS_TAR = bas_tar_->text();
    fields_.SIC_YIL = sic_yil_->text();
    fields_.AD_SOY1 = ad_soy1_->currentText();
    fields_.UNV_ADI1 = unv_adi1_->currentText();
    fields_.AD_SOY2 = ad_soy2_->currentText();
    fields_.UNV_ADI2 = unv_adi2_->text();
    fields_.AD_SOY3 = ad_soy3_->text();
    fields_.UNV_ADI3 = unv_adi3_->text();
  }
  // Searches for the typed number and refreshes the duties, the candidates, the fields and the
  // photo from the result.
  void find_person() {
    // Saves what is on the screen first, because show_fields writes every field back below; text
    // the search does not replace would otherwise revert to an older value.
    take_fields();
    // Empty or non-numeric text converts to 0, and the search then runs with 0.
    const qint64 n = sic_->text().trimmed().toLongLong();
    const QString typed = sic_->text();
    found_ = find_oesr_person(context_.db, lookups_, n, QDate::currentDate(), fields_);
    // Puts the number back exactly as typed, whatever the search left in the field.
    fields_.SIC_NUM = typed;
    std::vector<QVariantList> rows;
    for (const DutyEntry& d : found_.duties)
      rows.push_back({d.SIC_NUM, QString(), d.AD_SOY, d.GORUNV, d.STY1, d.UNV_ADI, d.HIZ_ADI, d.BAS_TAR, d.BIT_TAR});
    duties_->list()->set_rows(std::move(rows));
    // Selects the last duty, if there is one; with an empty list nothing is selected.
    if (duties_->list()->size() > 0) duties_->select_row(duties_->list()->size() - 1);
    ad_soy1_->clear();
    unv_adi1_->clear();
    // Names and titles are added in step, so the same position in both boxes belongs to the same
    // candidate.
    for (const Candidate& c : found_.candidates) {
      ad_soy1_->addItem(c.name);
      unv_adi1_->addItem(c.title);
    }
    // Must come after the boxes are filled: the first item added to an empty box becomes its text,
    // and this call sets the texts from fields_ again.
    show_fields();
    if (found_.identity) photo_->show_person(n);
    else photo_->clear_photo();
    if (!found_.cadre) ui::message(QStringLiteral("Kadrosu bulunamadı.."));
  }
  // Builds the page from the fields as edited. It refuses when the number is blank or the last
  // search found no cadre row, and the false result keeps preview and print from going on.
  bool prepare() {
    take_fields();
    if (fields_.SIC_NUM.trimmed().isEmpty() || !found_.cadre) {
      ui::message(QStringLiteral("Önce personeli bulunuz.."));
      return false;
    }
    pages_ = one_page(oesr_report(), oesr_page_values(fields_), fields_.SIC_NUM.trimmed().toLongLong());
    image_->show_pages(pages_);
    return true;
  }
  // Applies the same conditions as prepare() but fills the letter form instead, leaving pages_ and
  // the picture untouched. Only a failure gives a message.
  void word_form() {
    take_fields();
    if (fields_.SIC_NUM.trimmed().isEmpty() || !found_.cadre) {
      ui::message(QStringLiteral("Önce personeli bulunuz.."));
      return;
    }
    const letter::Result r = letter::make_letter(context_.state.template_folder, oesr_fill(fields_), oesr_file_name(fields_));
    if (!r.ok()) ui::message(r.error);
  }

  frame::ScreenContext& context_;
  frame::Lookups lookups_;
  OesrFields fields_;
  // Starts with cadre false, so page and letter are refused until a search succeeds.
  OesrFind found_;
  report::Pages pages_;
  QLineEdit *sic_, *adsoy_, *kurum_, *bab_adi_, *dog_, *bas_tar_, *sic_yil_, *unv_adi2_, *ad_soy3_, *unv_adi3_;
  QComboBox *ad_soy1_, *unv_adi1_, *ad_soy2_;
  ui::ListBox* duties_ = nullptr;
  report::PagePicture* image_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
};

}  // namespace

// The screen lives on the stack and exec() blocks until it closes, so the list and the prepared
// pages are gone on return.
void dmsr(frame::ScreenContext& context) {
  DmsrScreen s(context);
  s.exec();
}

// Modal like dmsr; edited fields last only as long as the window, and each opening starts with the
// defaults.
void oesr(frame::ScreenContext& context) {
  OesrScreen s(context);
  s.exec();
}

}  // namespace registers
