/*
 * Builds the dialog for bulk work on the service record and wires its buttons to the listing, pass
 * and write functions. Listings go through show(), which replaces rows_ and the visible list
 * together, so a list row id is an index into rows_. The two passes take a copy of the listed
 * rows, change it in memory and show it again; storing needs a separate press of Kaydet. The key,
 * marker and conversion buttons work on stored rows instead and empty the list first. Counts come
 * back as captions on buttons or in the small entry boxes.
 */
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <unordered_map>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/register_frame.h"
#include "person/egitek.h"
#include "person/person_register.h"
#include "person/registry_number.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "service/sicopr.h"
#include "service/sicoz.h"

namespace service {

namespace {

// Zero-based places of BAS_TAR and BIT_TAR in columns() and values(). A column put before them
// moves the colouring onto the wrong cells unless these change too.
constexpr int start_column = 7, end_column = 8;
// Kept apart from the button because convert() rebuilds the caption from it after a run. Appending
// to the button's current text would pile up one number per run.
const QString convert_text = QStringLiteral("Kimlik bilgisinden yararlan, sicil özeti operasyon yap");

// Keeps a reference to the caller's context, so that context must outlive the screen. sicopr()
// meets this by running the dialog modally inside the call.
class SicoprScreen : public ui::Screen {
 public:
  explicit SicoprScreen(frame::ScreenContext& c)
      : ui::Screen(QStringLiteral("   SİCİL ÖZETİ OPERASYONLARI (  SICOPR  )"), c.parent),
        ctx_(c),
        lookups_(c.db, c.state.code_lists.get()) {
    auto* layout = new QVBoxLayout(this);
    // The code lists may not be loaded; the combo then gets a null pointer, as lookups_ does
    // above.
    const frame::CodeList* staff = c.state.code_lists ? &c.state.code_lists->ADSOYQUE : nullptr;

    auto* top = new QHBoxLayout;
    sic_num_ = new person::RegistryNumberCombo(staff, this);
    top->addWidget(new QLabel(QStringLiteral("Sicil No"), this));
    top->addWidget(sic_num_);
    find_ = make_button(QStringLiteral("BBUL"), QStringLiteral("Bul"));
    top->addWidget(find_);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("ADSOY"));
    name_->setReadOnly(true);
    name_->setMaxLength(30);
    top->addWidget(name_, 1);
    stored_ = make_button(QStringLiteral("BSATIRKAYDIRMA"), QStringLiteral("Satır Kaydırma"));
    top->addWidget(stored_);
    social_ = check(QStringLiteral("CSSK"), QStringLiteral("SSK- BAĞKUR gösterme"));
    military_ = check(QStringLiteral("CASKER"), QStringLiteral("Askerlik bilgisini gösterme"));
    skip_ = check(QStringLiteral("C9999"), QStringLiteral("seb_kod = 9999 atla"));
    for (QWidget* w : {static_cast<QWidget*>(social_), static_cast<QWidget*>(military_), static_cast<QWidget*>(skip_)})
      top->addWidget(w);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("LST"));
    list_->list()->set_columns(columns());
    middle->addWidget(list_, 1);
    auto* side = new QVBoxLayout;
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("RESIM"));
    photo_->setFixedSize(110, 140);
    side->addWidget(photo_);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("PB"));
    progress_->setRange(0, 25);
    progress_->setTextVisible(false);
    progress_->setFixedWidth(110);
    side->addWidget(progress_);
    counter_ = ui::digits_entry(this, QStringLiteral("KX"), 7);
    counter_->setReadOnly(true);
    counter_->setFixedWidth(110);
    side->addWidget(counter_);
    // The first entry names std::tuple so that the rest can be bare braces. The captions are read
    // as UTF-8 because of their Turkish letters; the object and procedure names are plain ASCII.
    for (auto [label, text, procedure] :
         {std::tuple{"BEGITIM", "Eğitim", "egitek"}, {"BKADRO", "Kadro", "qpr"}, {"BASKERLIK", "Askerlik", "asker"},
          {"BSICOZ", "Sicil özetine git", "sicoz"}, {"BUNVAN", "Unvan", "unvan"}, {"BSEBEPKOD", "Sebep Kod", "hickod"}})
      side->addWidget(screen_button(QString::fromLatin1(label), QString::fromUtf8(text), QString::fromLatin1(procedure)));
    side->addStretch(1);
    middle->addLayout(side);
    layout->addLayout(middle, 1);

    auto* split = new QHBoxLayout;
    code_ = ui::digits_entry(this, QStringLiteral("SKOD"), 5);
    islem_ = ui::digits_entry(this, QStringLiteral("SISLEM"), 5);
    count_ = ui::digits_entry(this, QStringLiteral("SSAYI"), 7);
    split->addWidget(new QLabel(QStringLiteral("Kod .........."), this));
    split->addWidget(code_);
    split->addWidget(new QLabel(QStringLiteral("İşlem ...."), this));
    split->addWidget(islem_);
    split->addWidget(new QLabel(QStringLiteral("Sayı ........."), this));
    split->addWidget(count_);
    split_ = make_button(QStringLiteral("BKODBUL"),
                         QStringLiteral("kodu olan kayıtları bul, bitiş tarihini 1 gün eksilt bir üste aynı satırı koy "
                                        "işlem kodunuda yaz.."));
    split->addWidget(split_, 1);
    save_ = make_button(QStringLiteral("BKAYDET"), QStringLiteral("Kaydet"));
    split->addWidget(save_);
    layout->addLayout(split);

    auto* ops = new QHBoxLayout;
    shift_ = make_button(QStringLiteral("BSATIRKOY"), QStringLiteral("Satır Koy"));
    derive_ = make_button(QStringLiteral("BSATIRKOY2"), QStringLiteral("Satır Koy 2"));
    keys_ = make_button(QStringLiteral("BKEYDOLDUR"), QStringLiteral("key doldur"));
    markers_ = make_button(QStringLiteral("BTTAR"), QStringLiteral("ttar bilgisini koy (update)"));
    convert_ = make_button(QStringLiteral("BOPERASYON"), convert_text);
    for (QPushButton* b : {shift_, derive_, keys_, markers_, convert_}) ops->addWidget(b);
    layout->addLayout(ops);

    auto* open = new QHBoxLayout;
    from_ = new QLineEdit(this);
    from_->setObjectName(QStringLiteral("TTAR"));
    from_->setMaxLength(10);
    from_->setFixedWidth(100);
    open_ = make_button(QStringLiteral("BACIKTAN"), QStringLiteral("Açıktan"));
    open->addWidget(new QLabel(QStringLiteral("Tarih"), this));
    open->addWidget(from_);
    open->addWidget(open_);
    open->addStretch(1);
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    open->addWidget(quit);
    layout->addLayout(open);

    // Colours the two date cells from TTAR, and just in a coloured listing. With TTAR 1 the start
    // is white and the end grey; with TTAR 0 both take the reddish default. The empty QColor
    // returned elsewhere is invalid, meaning no colour from here.
    list_->list()->background = [this](int row, int column) -> QColor {
      if (!coloured_ || (column != start_column && column != end_column)) return {};
      const schema::Sicoz* r = row_at(row);
      if (!r) return {};
      const auto [start, end] = date_styles(int(r->TTAR));
      return date_style_colour(column == start_column ? start : end);
    };
    // The name follows the current row because a listing by reason or of open appointments can mix
    // persons.
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int row) {
      if (const schema::Sicoz* r = row_at(row)) name_->setText(lookups_.person_full_name(r->SIC_NUM));
    });
    connect(list_, &ui::ListBox::row_activated, this, [this](int row) {
      if (const schema::Sicoz* r = row_at(row)) photo_->show_person(r->SIC_NUM);
    });
    connect(find_, &QPushButton::clicked, this, [this] { find(); });
    connect(stored_, &QPushButton::clicked, this, [this] {
      int code = 0;
      auto rows = sicopr_stored_rows(ctx_.db, sic_num_->value(), filters(), &code);
      show(std::move(rows), code, false);
      // Counted from rows_, since show() was given the local vector by move. The number goes on
      // the Bul button, as it does after a plain search.
      find_->setText(QString::number(rows_.size()));
    });
    connect(open_, &QPushButton::clicked, this, [this] {
      bool ok = true;
      // Text that does not parse as a date is no error here: it becomes an empty QDate, and the
      // listing then has no lower limit.
      const QDate from = frame::parse_date(from_->text(), &ok);
      int code = 0;
      auto rows = sicopr_open_appointments(ctx_.db, ok ? from : QDate(), &code);
      show(std::move(rows), code, false);
      open_->setText(QStringLiteral("Açıktan ") + QString::number(rows_.size()));
    });
    connect(split_, &QPushButton::clicked, this, [this] {
      // toLongLong gives 0 for an empty box, so a box left blank is refused like a typed 0.
      // Testing before the call keeps the present list; the refusal inside split_rows_of_reason
      // returns no rows, and show() would put that empty result on the screen.
      const qint64 code = code_->text().toLongLong(), islem = islem_->text().toLongLong();
      if (code == 0 || islem == 0) {
        ui::message(split_refusal);
        return;
      }
      int st = 0;
      auto rows = split_rows_of_reason(ctx_.db, code, islem, &st);
      show(std::move(rows), st, false);
      count_->setText(QString::number(rows_.size()));
    });
    connect(save_, &QPushButton::clicked, this, [this] {
      count_->setText(QStringLiteral("0"));
      // Taken in screen order, so that the index reported for a saved row is also its row in the
      // list and select_row(i) lands on it. The vector is a const copy, so the save changes
      // nothing in the listed rows.
      const std::vector<schema::Sicoz> rows = in_list_order();
      const int attempted = save_split_rows(ctx_.db, ctx_.state, rows, [this](int i) { list_->select_row(i); });
      count_->setText(QString::number(attempted));
    });
    // Runs the pass over a copy in the order now on screen, so a sort by header changes what the
    // pass sees as neighbouring rows. Each callback overwrites last, which ends as the index of
    // the final call, or stays -1 when there was none.
    connect(shift_, &QPushButton::clicked, this, [this] {
      std::vector<schema::Sicoz> rows = in_list_order();
      int last = -1;
      shift_pass(rows, [&](int i) { last = i; });
      show_passed(std::move(rows), last);
    });
    // Same course as the shift button, but this pass also needs the reason codes, fetched through
    // reasons() while it runs.
    connect(derive_, &QPushButton::clicked, this, [this] {
      std::vector<schema::Sicoz> rows = in_list_order();
      int last = -1;
      derive_new_reasons(rows, reasons(), [&](int i) { last = i; });
      show_passed(std::move(rows), last);
    });
    connect(keys_, &QPushButton::clicked, this, [this] {
      // Emptied first because the run numbers rows in the database, not the listed ones; rows left
      // on screen could show an outdated SATNUM.
      show({}, db::status::ok, false);
      find_->setText(QStringLiteral("bkey..."));
      // The counter shows the place within the current unit of 101 rows, not the total: after row
      // 205 it reads 3 (205 - 2 * 101). The lambda is mutable because done lives inside it. The
      // total goes on the button at the end.
      const int n = fill_missing_row_numbers(ctx_.db, [this, done = 0](int) mutable {
        counter_->setText(QString::number(++done % sicopr_batch_rows));
      });
      keys_->setText(QString::number(n));
    });
    connect(markers_, &QPushButton::clicked, this, [this] {
      show({}, db::status::ok, false);
      // A 0 in the selector makes this run over every stored row, unlike find(), where 0 does
      // nothing. The list boxes have no influence here, as filters() is not passed.
      const int n = fill_date_markers(ctx_.db, reasons(), sic_num_->value());
      markers_->setText(QString::number(n));
    });
    connect(convert_, &QPushButton::clicked, this, [this] { convert(); });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    resize(1280, 680);
  }

 private:
  // The order must match values() entry by entry, 26 in each. Columns not wrapped in unsorted()
  // can be sorted by a header click: the registry number, the title, the old reason's text and the
  // workplace.
  static std::vector<ui::ListColumn> columns() {
    using ui::column;
    const Qt::Alignment right = Qt::AlignRight;
    return {
        ui::unsorted(column(QString(), 2, right, QStringLiteral("n5b"))),
        ui::unsorted(column(QString(), 1)),
        column(QStringLiteral("SİCİL"), 6, right),
        ui::unsorted(column(QString(), 5, right)),
        ui::unsorted(column(QStringLiteral("SIN"), 4)),
        column(QStringLiteral(" UNVAN ADI"), 18),
        ui::unsorted(column(QStringLiteral("AD-SOYAD"), 14)),
        ui::unsorted(column(QStringLiteral("BAS. TAR"), 10, Qt::AlignLeft, QStringLiteral("d06"))),
        ui::unsorted(column(QStringLiteral("BITIS TAR"), 10, Qt::AlignLeft, QStringLiteral("d06"))),
        ui::unsorted(column(QStringLiteral("KOD"), 4, right)),
        column(QStringLiteral("SEBEP"), 20),
        ui::unsorted(column(QStringLiteral("XKOD"), 4, right)),
        ui::unsorted(column(QStringLiteral("  XSEBEP"), 20)),
        column(QStringLiteral("ÇAL. YER"), 18),
        ui::unsorted(column(QStringLiteral("EMEG"), 5, right)),
        ui::unsorted(column(QStringLiteral("KHAG"), 5, right)),
        ui::unsorted(column(QStringLiteral("KD"), 3, right)),
        ui::unsorted(column(QStringLiteral("KH"), 3, right)),
        ui::unsorted(column(QStringLiteral("KK"), 3, right)),
        ui::unsorted(column(QStringLiteral("ED"), 3, right)),
        ui::unsorted(column(QStringLiteral("EK"), 3, right)),
        ui::unsorted(column(QStringLiteral(" OD"), 3, right)),
        ui::unsorted(column(QStringLiteral(" OK"), 3, right)),
        ui::unsorted(column(QStringLiteral("GG"), 2)),
        ui::unsorted(column(QStringLiteral("CG"), 2)),
        ui::unsorted(column(QStringLiteral("TTAR"), 4, right)),
    };
  }
  // Makes one cell per entry of columns(). The star marks a person not known as active, and just
  // in coloured listings, because active_ is filled for those alone. It reads coloured_ and
  // active_, so both must be set before show() calls it. Name, GG and CG stay blank to keep the
  // later cells in place.
  QVariantList values(const schema::Sicoz& r) const {
    return {r.ISLEM,
            coloured_ && !active(r.SIC_NUM) ? QStringLiteral("*") : QString(),
            r.SIC_NUM,
            r.UNV_KOD,
            r.SIN_ADI,
            r.UNV_ADI.left(30),
            QString(),
            r.BAS_TAR,
            r.BIT_TAR,
            r.SEB_KOD,
            r.SEBEP.left(60),
            r.XSEB_KOD,
            r.XSEBEP.left(60),
            r.ONC_YER.left(45),
            r.EME_GOS,
            r.KHA_GOS,
            r.KAD_DER,
            r.KAZ_DER,
            r.KAZ_KAD,
            r.EME_DER,
            r.EME_KAD,
            r.GOR_DER,
            r.GOR_KAD,
            QString(),
            QString(),
            r.TTAR};
  }
  // Starts ticked, in line with the defaults of SicoprFilters. Nothing is connected to the box: a
  // change counts from the next listing or conversion, when filters() reads it.
  QCheckBox* check(const QString& use_label, const QString& text) {
    auto* b = new QCheckBox(text, this);
    b->setObjectName(use_label);
    b->setChecked(true);
    return b;
  }
  // Creates a button for another screen, disabled if that procedure is not registered. The person
  // is worked out at the click, not now: Eğitim uses the selector and needs the right, Kadro
  // prefers the selector and falls back on the current row, Askerlik and sicoz use the current
  // row. Without a number, Eğitim and Askerlik do nothing while the others open with 0.
  QPushButton* screen_button(const QString& label, const QString& text, const QString& procedure) {
    QPushButton* b = make_button(label, text);
    b->setEnabled(frame::screen_exists(procedure));
    connect(b, &QPushButton::clicked, this, [this, procedure] {
      qint64 n = 0;
      const schema::Sicoz* current = row_at(list_->current_row());
      if (procedure == QLatin1String("egitek")) {
        n = sic_num_->value();
        if (n == 0 || !ctx_.state.rights.may_open(person::egitek_rights_group)) return;
      } else if (procedure == QLatin1String("qpr")) {
        n = sic_num_->value() ? sic_num_->value() : (current ? current->SIC_NUM : 0);
      } else if (procedure == QLatin1String("asker")) {
        n = current ? current->SIC_NUM : 0;
        if (n == 0) return;
      } else if (procedure == QLatin1String("sicoz")) {
        n = current ? current->SIC_NUM : 0;
      }
      // Shares the database and login state but names this dialog as parent, so the opened screen
      // belongs to it rather than to the caller's window.
      frame::ScreenContext inner{ctx_.db, ctx_.state, this};
      frame::open_screen(procedure, inner, n);
    });
    return b;
  }
  SicoprFilters filters() const {
    SicoprFilters f;
    f.hide_social_security = social_->isChecked();
    f.hide_military = military_->isChecked();
    f.skip_9999 = skip_->isChecked();
    return f;
  }
  // The returned function holds this, so it must not be kept beyond the life of the screen. The
  // callers here use it within one call.
  ReasonLookup reasons() {
    return [this](qint64 code) { return lookups_.load_service_reason_code(double(code)); };
  }
  // A person missing from the map counts as not active, so a coloured listing must enter its
  // person first or each of that person's rows gets a star.
  bool active(qint64 sic_num) const {
    auto it = active_.find(sic_num);
    return it != active_.end() && it->second;
  }
  // Goes from the visible row to its id and from there into rows_, since a sort moves rows without
  // touching the vector: if row 0 carries id 4 after a sort, the result is rows_[4]. Gives null
  // for a row or id out of range. The pointer lasts until the next show().
  const schema::Sicoz* row_at(int row) const {
    if (row < 0 || row >= list_->list()->size()) return nullptr;
    const int id = list_->list()->row_id(row);
    return id >= 0 && id < int(rows_.size()) ? &rows_[size_t(id)] : nullptr;
  }
  // The rows as the list shows them now (a header click may have sorted them).
  std::vector<schema::Sicoz> in_list_order() const {
    std::vector<schema::Sicoz> out;
    out.reserve(rows_.size());
    for (int i = 0; i < list_->list()->size(); ++i)
      if (const schema::Sicoz* r = row_at(i)) out.push_back(*r);
    return out;
  }
  // A failed listing shows its message and still puts up whatever rows came with it. rows_ and
  // coloured_ are set before the cells are built, because values() reads the flag, and before
  // select_row, whose signal leads back into row_at(). The last row becomes current, if there is
  // one.
  void show(std::vector<schema::Sicoz> rows, int code, bool coloured) {
    if (code != db::status::ok) ui::message(db::error_message(code));
    rows_ = std::move(rows);
    coloured_ = coloured;
    std::vector<QVariantList> values_of;
    values_of.reserve(rows_.size());
    for (const schema::Sicoz& r : rows_) values_of.push_back(values(r));
    list_->list()->set_rows(std::move(values_of));
    if (!rows_.empty()) list_->select_row(int(rows_.size()) - 1);
  }
  // Keeps the colouring of the listing the rows came from. The caption counts from 1, so index 4
  // shows as 5; with last at -1 the final row stays selected and the caption is left alone.
  void show_passed(std::vector<schema::Sicoz> rows, int last) {
    show(std::move(rows), db::status::ok, coloured_);
    if (last >= 0) {
      list_->select_row(last);
      find_->setText(QString::number(last + 1));
    }
  }
  void list_person(qint64 sic) {
    int code = 0;
    auto rows = sicopr_person_rows(ctx_.db, sic, filters(), &code);
    // Filled before show(), which builds the star cells from it. One entry is enough, as this
    // listing holds a single person.
    active_.clear();
    if (!rows.empty()) active_[sic] = person::load_person_columns(ctx_.db, sic).active();
    show(std::move(rows), code, true);
    find_->setText(QString::number(rows_.size()));
  }
  void find() {
    const qint64 sic = sic_num_->value();
    if (sic == 0) return;
    // Set here as well as by the row signal, because a person without listed rows gives no current
    // row to take the name from.
    name_->setText(lookups_.person_full_name(sic));
    list_person(sic);
    photo_->show_person(sic);
  }
  // Runs the conversion with the boxes as ticked now and then lists the last person done. The
  // callback keeps a copy of each person's rows, overwriting the previous one, so just the last
  // set is left at the end.
  void convert() {
    progress_->setValue(0);
    counter_->setText(QStringLiteral("0"));
    show({}, db::status::ok, true);
    int persons = 0;
    qint64 last = 0;
    std::vector<schema::Sicoz> last_rows;
    convert_all_reasons(ctx_.db, filters(), reasons(), [&](qint64 sic, const std::vector<schema::Sicoz>& rows) {
      ++persons;
      last = sic;
      last_rows = rows;
      counter_->setText(QString::number(persons));
      // Serves as a sign of life, not a share of the work: the bar climbs to 25 and starts again
      // at 0, since the number of persons is not known here.
      progress_->setValue(progress_->value() + 1 > 25 ? 0 : progress_->value() + 1);
    });
    // Still 0 when no person was reported; the list then stays empty and the selector keeps its
    // value.
    if (last == 0) return;
    sic_num_->set_value(last);
    name_->setText(lookups_.person_full_name(last));
    photo_->show_person(last);
    active_.clear();
    // Entered before show(), or the listed rows would all carry the star of a person not active.
    active_[last] = person::load_person_columns(ctx_.db, last).active();
    show(std::move(last_rows), db::status::ok, true);
    convert_->setText(convert_text + QStringLiteral(" **") + QString::number(last));
  }

  frame::ScreenContext& ctx_;
  frame::Lookups lookups_;
  person::RegistryNumberCombo* sic_num_ = nullptr;
  QLineEdit *name_ = nullptr, *code_ = nullptr, *islem_ = nullptr, *count_ = nullptr, *counter_ = nullptr,
            *from_ = nullptr;
  QPushButton *find_ = nullptr, *stored_ = nullptr, *split_ = nullptr, *save_ = nullptr, *shift_ = nullptr,
              *derive_ = nullptr, *keys_ = nullptr, *markers_ = nullptr, *convert_ = nullptr, *open_ = nullptr;
  QCheckBox *social_ = nullptr, *military_ = nullptr, *skip_ = nullptr;
  ui::ListBox* list_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  QProgressBar* progress_ = nullptr;
  // The listed rows in the order they were handed to show(), not in screen order after a sort; go
  // through row_at() or in_list_order() to follow the screen.
  std::vector<schema::Sicoz> rows_;
  std::unordered_map<qint64, bool> active_;
  // True after a person's listing or the conversion, false after the other listings; the passes
  // leave it as it was.
  bool coloured_ = false;
};

}  // namespace

// The number passed in is not used: the screen opens with an empty list and waits for a button.
void sicopr(frame::ScreenContext& context, qint64) {
  SicoprScreen screen(context);
  screen.exec();
}

}  // namespace service
