/*
 * Fills a two-step picker: a first list of units or cadre titles, a list of the people behind the
 * chosen entry, and a read-only sheet with photo for the chosen person. The query functions return
 * plain rows in statement order; the window keeps those rows in vectors and uses the list boxes'
 * row ids as indices into them, so a list and its vector must be refilled together. Sheet values
 * travel in a map keyed by field name, and the edits are registered under the same names. A name
 * missing on the sheet side shows blank.
 */
#include "reports/lists/identity_screens.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/periods.h"
#include "frame/service_totals.h"
#include "person/person_register.h"
#include "person/person_views.h"
#include "person/stored_text.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "reports/lists/list_rows.h"
#include "schema/catalogue.h"

namespace lists {

namespace {

// The placeholder the sheet shows before and between persons.
constexpr qint64 placeholder_photo = 99999;

// The select list and the column numbers read in `people` belong together: a column added in the
// middle shifts them. Both texts go in through one `arg` call, so a percent mark followed by a
// digit inside `where` is not taken for a placeholder. There is no DISTINCT; a person appears once
// per joined row, in registry number order.
QString people_statement(db::Database& db, const QString& where) {
  return QStringLiteral("SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_UNV, p.GOR_UNV %1 WHERE %2 "
                        "ORDER BY p.SIC_NUM")
      .arg(fpkad_with_pnk(db), where);
}

// Shared by the bare statement and the filled read, so that both send the same text; the name `:t`
// must match the bind in `title_people`.
const QString title_condition = QStringLiteral("p.KAD_UNV = :t");

// Runs the person statement with a caller's condition and turns its rows into display texts.
// `where` is pasted into the SQL, so values belong in `binds`. When the read stops early, the rows
// fetched so far are still returned, and `code`, if given, is set from the status that ended the
// loop.
std::vector<IsimRow> people(db::Database& db, const frame::CodeLists* lists, const QString& where,
                            const db::Binds& binds, int* code) {
  person::DisplayNames names(db, lists);
  std::vector<IsimRow> out;
  db::Cursor c = db.stream(people_statement(db, where), binds);
  int st;
  while ((st = c.next()) == db::status::ok) {
    IsimRow r;
    r.SIC_NUM = c.int_at(0);
    // Column 1 is the registry number from the joined name row; null there means the cadre row has
    // no name row, and the person is still listed, with dashes for a name.
    r.ADSOY = c.is_null(1) ? QStringLiteral("---")
                           : person::clip(frame::person_full_name(c.value(2).toString(), c.value(3).toString())).left(41);
    r.KAD_UNVAN = names.title_name(int(c.int_at(4))).left(30);
    r.GOR_UNVAN = names.title_name(int(c.int_at(5))).left(30);
    out.push_back(std::move(r));
  }
  if (code) *code = end_code(st);
  return out;
}

}  // namespace

// Any `sinif` other than 2 reads the academic units. The three codes are kept beside the indented
// name because `unit_people` later needs the whole triple.
std::vector<HqqEntry> hqque_rows(db::Database& db, int sinif, int* code) {
  // Two fixed tails, chosen by number.
  const QString tail = sinif == 2 ? QStringLiteral("WHERE IDR = 1 ORDER BY ANA_HX, ALT_H, ABD_H")
                                  : QStringLiteral("WHERE AKD = 1 ORDER BY ANA_HX, ALT_H, ABD_H");
  std::vector<HqqEntry> out;
  db::Cursor c = db.stream_select(schema::Fhiz::def(), tail, {});
  schema::Fhiz h;
  int st;
  while ((st = c.next(h)) == db::status::ok) {
    // The lowest filled level sets the indent: 5 0 0 gives none, 5 2 0 gives 3 blanks, and 5 2 1
    // gives 5, as does 5 0 1. The cut to 40 below counts the blanks, so a name at the deepest
    // level keeps 35 characters.
    const int indent = h.ALT_H == 0 && h.ABD_H == 0 ? 0 : h.ABD_H == 0 ? 3 : 5;
    out.push_back({int(h.ANA_H), int(h.ALT_H), int(h.ABD_H),
                   (QString(indent, QLatin1Char(' ')) + person::clip(h.HIZ_ADI)).left(40)});
  }
  if (code) *code = end_code(st);
  return out;
}

// XYZ_KOD only filters and sorts here; the code handed on for the people query is UNV_KOD.
std::vector<TitleEntry> unvkim_titles(db::Database& db, int* code) {
  std::vector<TitleEntry> out;
  db::Cursor c = db.stream_select(schema::Funv::def(), QStringLiteral("WHERE XYZ_KOD > 0 ORDER BY XYZ_KOD"), {});
  schema::Funv u;
  int st;
  while ((st = c.next(u)) == db::status::ok) out.push_back({int(u.UNV_KOD), person::clip(u.UNV_ADI)});
  if (code) *code = end_code(st);
  return out;
}

std::vector<IsimRow> unit_people(db::Database& db, const frame::CodeLists* lists, int ana, int alt, int abd, int sinif,
                                 int* code) {
  // Title 200 stands in both classes.
  const QString cls = sinif == 2 ? QStringLiteral(" AND p.KAD_UNV >= 200") : QStringLiteral(" AND p.KAD_UNV <= 200");
  // The triple is matched exactly, so choosing 5 0 0 lists those whose cadre row itself says 5 0
  // 0, not the staff of 5 2 0 or 5 2 1. The class text is one of two constants; the numbers are
  // bound.
  return people(db, lists, QStringLiteral("p.KAD_ANA = :a AND p.KAD_ALT = :b AND p.KAD_ABD = :c") + cls,
                {{QStringLiteral(":a"), ana}, {QStringLiteral(":b"), alt}, {QStringLiteral(":c"), abd}}, code);
}

QString title_people_statement(db::Database& db) { return people_statement(db, title_condition); }

std::vector<IsimRow> title_people(db::Database& db, const frame::CodeLists* lists, int title, int* code) {
  return people(db, lists, title_condition, {{QStringLiteral(":t"), title}}, code);
}

// Looks up with `find` so that asking for an unknown name gives an empty string and leaves the map
// as it was.
QString IdentitySheet::field(const QString& name) const {
  auto it = fields.find(name);
  return it == fields.end() ? QString() : it->second;
}

// Builds the sheet in three steps: fields copied under their own names, the two unit fields
// renamed, then the seniority counted up to `today`. The date is a parameter, so the result does
// not depend on the clock read inside.
IdentitySheet identity_sheet(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                             IdentityVariant variant, const QDate& today) {
  IdentitySheet s;
  // The list screens show all staff to every clerk who opens them: no unit rule here.
  const person::PersonView v =
      person::load_person_view(db, state, sic_num, person::ViewKind::active, person::UnitRule::not_applied);
  // These names are keys in the person view and in the sheet alike, and they must also match the
  // names given to `block` in the window; a name spelled differently on either side leaves its
  // edit blank.
  static const char* const same[] = {"SIC_NUM", "EME_NUM", "ADSOY",   "BAB_ADI", "ANA_ADI", "DOG_YER", "DOG_TAR",
                                     "MED_DUR", "KAN_GUR", "CIN_DUR", "KAD_UNV", "GOR_UNV", "KAD_DER", "MEM_TAR",
                                     "UNI_TAR", "EME",     "EME_TAR", "KAZ",     "KAZ_TAR", "ODE",     "ODE_TAR",
                                     "EK_GOS",  "KAD_TAR", "UNV_TAR", "ASK_DUR", "BAS_TAR", "BIT_TAR", "EGI_DUR",
                                     "OKU_ADI", "FAK_ADI", "BOL_ADI", "EGI_TAR1", "EGI_TAR2"};
  for (const char* f : same) s.fields[QString::fromLatin1(f)] = v.field(QString::fromLatin1(f));
  // The sheet names the cadre and duty units themselves, not their paths.
  s.fields[QStringLiteral("KAD_YER")] = v.field(QStringLiteral("KAD_BIRIM"));
  s.fields[QStringLiteral("GOR_YER")] = v.field(QStringLiteral("GOR_BIRIM"));
  // Without a cadre entry no seniority is computed and its three keys are left out, so the edits
  // stay blank instead of showing zeros.
  if (v.cadre_entry) {
    frame::ServiceTotals t;
    frame::clear_date_difference(t);
    const std::vector<frame::DebtPeriod> debts = frame::read_person_debts(db, sic_num);
    frame::compute_seniority(t, v.cadre_entry, debts, today);
    // The window picks its seniority edit names by the same variant rule; the prefix here and the
    // names there have to change together.
    const QString prefix = variant == IdentityVariant::by_title ? QStringLiteral("NET_") : QString();
    s.fields[prefix + QStringLiteral("GUN")] = QString::number(t.NET_GUN);
    s.fields[prefix + QStringLiteral("AY")] = QString::number(t.NET_AY);
    s.fields[prefix + QStringLiteral("YIL")] = QString::number(t.NET_YIL);
  }
  return s;
}

namespace {

// Describes one edit for `block`. The texts are borrowed pointers and need to live only until
// `block` returns, since it copies them into Qt strings.
struct SheetField {
  const char* name;
  const char* label;  // empty: beside the field before it
  int width;
  const char* by_title_label = nullptr;  // `unvkim`'s own, where its run of dots differs
};

// Modal window for both variants. Activating a row in the first list refills the people list, and
// activating a person there fills the sheet; each step first empties what depends on it, so no
// person's data stays beside another choice.
class IdentityWindow : public ui::Screen {
 public:
  IdentityWindow(frame::ScreenContext& context, IdentityVariant variant)
      : ui::Screen(variant == IdentityVariant::by_unit
                       ? QStringLiteral("      PERSONEL  HÜVİYET  EKRANI ( 25 - huviyet )  ")
                       : QStringLiteral("    ÜNVANDA ÇALIŞAN PERSONELLER   ( 26 - unvkim )"),
                   context.parent),
        context_(context), variant_(variant) {
    const bool by_unit = variant == IdentityVariant::by_unit;
    auto* outer = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    auto* first = new QVBoxLayout;
    if (by_unit) {
      QGroupBox* sinif = ui::option_group(this, QStringLiteral("SINIF"), {QStringLiteral(" AKADEMİK"), QStringLiteral(" İDARİ")},
                                          1, [this](int v) {
                                            sinif_ = v;
                                            load_units();
                                          });
      sinif->setTitle(QStringLiteral("ÜNVAN SINIFI"));
      first->addWidget(sinif);
    }
    first_ = new ui::ListBox(this);
    first_->setObjectName(by_unit ? QStringLiteral("HIZMETLISTE") : QStringLiteral("UNVANLISTE"));
    if (by_unit)
      first_->list()->set_columns({ui::column(QStringLiteral(""), 2), ui::column(QStringLiteral(""), 2),
                                   ui::column(QStringLiteral(""), 2), ui::column(QStringLiteral("BIRIM ADI"), 36)});
    else
      first_->list()->set_columns({ui::column(QStringLiteral(""), 3, Qt::AlignRight),
                                   ui::column(QStringLiteral("    UNVAN  ADI"), 36)});
    first->addWidget(first_, 1);
    lists->addLayout(first, 1);
    people_ = new ui::ListBox(this);
    people_->setObjectName(QStringLiteral("ISIMLISTE"));
    people_->list()->set_columns({ui::column(QStringLiteral("KADRO UNVAN"), 20, Qt::AlignLeft, "s20"),
                                  ui::column(QStringLiteral("GOREV UNVAN"), 20, Qt::AlignLeft, "s20"),
                                  ui::column(QStringLiteral("AD-SOYAD"), 26)});
    lists->addWidget(people_, 1);
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("RESIM"));
    photo_->setFixedSize(90, 110);
    lists->addWidget(photo_, 0, Qt::AlignTop);
    outer->addLayout(lists, 1);

    // Keys under which `identity_sheet` stores the day, month and year counts for this variant.
    const QString gun = by_unit ? QStringLiteral("GUN") : QStringLiteral("NET_GUN");
    const QString ay = by_unit ? QStringLiteral("AY") : QStringLiteral("NET_AY");
    const QString yil = by_unit ? QStringLiteral("YIL") : QStringLiteral("NET_YIL");
    auto* blocks = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(block(QString(), {{"SIC_NUM", " Sicil No .........", 7, " Sicil No .........................."},
                                        {"EME_NUM", "Emekli No .......", 8},
                                        {"ADSOY", " Adı - Soyadı .................", 30},
                                        {"BAB_ADI", "Baba-Anne Adı ........", 14},
                                        {"ANA_ADI", "", 14},
                                        {"DOG_YER", " Doğum Yeri-Tar .....", 20},
                                        {"DOG_TAR", "", 10},
                                        {"MED_DUR", " Medeni Durum .........", 10},
                                        {"KAN_GUR", " Kan Gurubu .............", 10},
                                        {"CIN_DUR", " Cinsiyet ........", 5, " Cinsiyet . :"}}));
    left->addStretch(1);
    blocks->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(block(QStringLiteral("ASKERLİK"), {{"ASK_DUR", " Rütbe ...................................", 20},
                                                       {"BAS_TAR", "Başlama Tar ........", 10},
                                                       {"BIT_TAR", "Bitiş Tar .....................", 10}}));
    right->addWidget(block(QStringLiteral("EĞİTİM"), {{"EGI_DUR", "Eğitim Durumu ................", 30},
                                                     {"OKU_ADI", "Okul Adı ........................", 30},
                                                     {"FAK_ADI", "Fakülte Adı ..................", 30},
                                                     {"BOL_ADI", "Bölüm Adı ....................", 30},
                                                     {"EGI_TAR1", " Başlama Tarihi ...............", 10},
                                                     {"EGI_TAR2", " Bitiş Tarihi ...:", 10}}));
    right->addStretch(1);
    // Named arrays keep the bytes alive while `block` reads the pointers from `constData`;
    // pointers into temporaries of an earlier statement would dangle.
    const QByteArray g = gun.toLatin1(), a = ay.toLatin1(), y = yil.toLatin1();
    // Index 1 puts this box after the left column. The right column is built above but joins the
    // row only afterwards, which makes this the middle one.
    blocks->insertWidget(1, block(QStringLiteral("KADRO"), {{"KAD_UNV", " Kadro Ünvanı ....................", 30},
                                                    {"KAD_YER", "", 30},
                                                    {"GOR_UNV", "Görev Ünvanı ................", 30},
                                                    {"GOR_YER", "", 30},
                                                    {"KAD_DER", "Kadro Derece ................", 2},
                                                    {"MEM_TAR", " Mem.Gir.Tar. ......", 10},
                                                    {"UNI_TAR", " Üniv.Gir.Tar. ........", 10},
                                                    {"EME", "Eme Der.Tar .............", 5},
                                                    {"EME_TAR", "", 10},
                                                    {"KAZ", " Kaz.Der.Tar. .........", 5},
                                                    {"KAZ_TAR", "", 10},
                                                    {"ODE", " Öde.Der.Tar ...........", 5},
                                                    {"ODE_TAR", "", 10},
                                                    {"EK_GOS", "Ek Gösterge ................", 6},
                                                    {"KAD_TAR", " Kadro Alış Tar ..........", 10},
                                                    {"UNV_TAR", " Ünvan Alış Tar ............", 10},
                                                    {g.constData(), " Hizmet Süresi ............", 3},
                                                    {a.constData(), "", 3},
                                                    {y.constData(), "", 3}}));
    blocks->addLayout(right);
    outer->addLayout(blocks);

    auto* buttons = new QHBoxLayout;
    if (!by_unit) {
      progress_ = new QProgressBar(this);
      progress_->setObjectName(QStringLiteral("PB"));
      progress_->setTextVisible(false);
      // The upper end of 40 goes with the remainder by 41 in `fill_people`, which yields 0 to 40.
      progress_->setRange(0, 40);
      progress_->setMaximumWidth(200);
      buttons->addWidget(progress_);
    }
    buttons->addStretch(1);
    QPushButton* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    buttons->addWidget(quit);
    outer->addLayout(buttons);
    connect(quit, &QPushButton::clicked, this, &QDialog::accept);
    connect(first_, &ui::ListBox::row_activated, this, [this](int row) { first_accepted(row); });
    connect(people_, &ui::ListBox::row_activated, this, [this](int row) { show_person(row); });

    // Needs the photo control and the edits built above, and puts the window into its empty state
    // before the first list is loaded.
    clear_sheet();
    if (by_unit) load_units();
    else load_titles();
    resize(1300, 690);
  }

  // `row` is a position on the screen; `row_id` turns it into the index in `shown_`. Clearing
  // comes before the range check, so an invalid row leaves an empty sheet with the placeholder
  // photo.
  void show_person(int row) {
    clear_sheet();
    const int id = row < 0 ? -1 : people_->list()->row_id(row);
    if (id < 0 || id >= int(shown_.size())) return;
    const qint64 sic = shown_[size_t(id)].SIC_NUM;
    const IdentitySheet s = identity_sheet(context_.db, context_.state, sic, variant_, QDate::currentDate());
    photo_->show_person(sic);
    for (auto& [name, edit] : fields_) {
      edit->setText(s.field(name));
      // `setText` leaves the cursor at the end, which would scroll a long text and hide its
      // beginning in a narrow edit.
      edit->setCursorPosition(0);
    }
  }

 private:
  // Lays out the described edits in a grid and registers them in `fields_`. A field with a label
  // starts a new group of three columns; one without a label takes the next column and does not
  // wrap. The service row therefore runs label 0, day 1, month 2, year 3, one column past `across`
  // when `per_row` is 1.
  QGroupBox* block(const QString& title, const std::vector<SheetField>& fields, int per_row = 1) {
    auto* box = new QGroupBox(title, this);
    if (!title.isEmpty()) box->setObjectName(title);
    auto* g = new QGridLayout(box);
    int row = 0, column = 0;
    const int across = per_row * 3;  // a label and up to two fields each
    for (const SheetField& d : fields) {
      const bool own = variant_ == IdentityVariant::by_title && d.by_title_label;
      const QString label = QString::fromUtf8(own ? d.by_title_label : d.label);
      if (!label.isEmpty()) {
        // With `per_row` 1, a label and its field leave `column` at 2; 2 + 2 exceeds 3, so the
        // next label opens a new row.
        if (column > 0 && column + 2 > across) {
          ++row;
          column = 0;
        }
        // Rounds up to the start of the next group. This matters when `per_row` is above 1: with
        // 2, column 2 becomes 3, the second group, while column 4 becomes 6 and the check below
        // moves it to a new row.
        column = (column + 2) / 3 * 3;
        if (column >= across) {
          ++row;
          column = 0;
        }
        g->addWidget(new QLabel(label, box), row, column++);
      }
      auto* e = new QLineEdit(box);
      e->setObjectName(QString::fromLatin1(d.name));
      e->setReadOnly(true);
      // Widths above 24 characters count as 24, so the 30-character fields do not force the three
      // columns wider; longer text can still be scrolled.
      e->setMinimumWidth(e->fontMetrics().averageCharWidth() * std::min(d.width, 24) + 12);
      if (d.width <= 3) e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 3);
      g->addWidget(e, row, column++);
      // The box owns the edit through Qt's parent link; the map only points to it. The name is the
      // key by which `show_person` fetches the value, so a second field of the same name would
      // take the first one's place.
      fields_[QString::fromLatin1(d.name)] = e;
    }
    return box;
  }

  void clear_sheet() {
    for (auto& [name, edit] : fields_) edit->clear();
    photo_->clear_photo();
    photo_->show_person(placeholder_photo);
  }

  // Empties the sheet, the people list and `shown_` before checking the row, so an invalid choice
  // ends with nothing shown. List and vector are cleared together because people row ids index
  // `shown_`.
  void first_accepted(int shown_row) {
    const int row = shown_row < 0 ? -1 : first_->list()->row_id(shown_row);
    clear_sheet();
    people_->list()->clear();
    shown_.clear();
    const frame::CodeLists* lists = context_.state.code_lists.get();
    if (variant_ == IdentityVariant::by_unit) {
      if (row < 0 || row >= int(units_.size())) return;
      const HqqEntry& u = units_[size_t(row)];
      fill_people(unit_people(context_.db, lists, u.ANA_H, u.ALT_H, u.ABD_H, sinif_));
    } else {
      if (row < 0 || row >= int(titles_.size())) return;
      // Set back before the read: `fill_people` leaves the bar alone for a title without holders,
      // which would otherwise keep the previous title's value.
      if (progress_) progress_->setValue(0);
      fill_people(title_people(context_.db, lists, titles_[size_t(row)].UNV_KOD));
    }
  }

  // Takes over the rows and shows them in the same order, since a row's id is later used as its
  // index in `shown_`. The three values follow the order of the columns set in the constructor.
  void fill_people(std::vector<IsimRow> rows) {
    shown_ = std::move(rows);
    std::vector<QVariantList> values;
    values.reserve(shown_.size());
    for (const IsimRow& r : shown_) values.push_back({r.KAD_UNVAN, r.GOR_UNVAN, r.ADSOY});
    people_->list()->set_rows(std::move(values));
    // The title list follows its fill to the last row, the bar stepping round to 0 after 40.
    if (variant_ == IdentityVariant::by_title && !shown_.empty()) {
      people_->select_row(int(shown_.size()) - 1);
      // 40 people give 40, 41 give 0 and 95 give 13; the bar shows a remainder, not a share of the
      // work done.
      if (progress_) progress_->setValue(int(shown_.size() % 41));
    }
  }

  // Also runs when the class option changes, so the people and the sheet of the former class are
  // dropped before the units are replaced.
  void load_units() {
    clear_sheet();
    people_->list()->clear();
    shown_.clear();
    units_ = hqque_rows(context_.db, sinif_);
    std::vector<QVariantList> values;
    // Pads with zeros to two digits: 7 is shown as 07. Only the display changes; `units_` keeps
    // the plain numbers for the query.
    auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    for (const HqqEntry& u : units_) values.push_back({two(u.ANA_H), two(u.ALT_H), two(u.ABD_H), u.HIZ_ADI});
    first_->list()->set_rows(std::move(values));
  }

  void load_titles() {
    titles_ = unvkim_titles(context_.db);
    std::vector<QVariantList> values;
    for (const TitleEntry& t : titles_)
      values.push_back({QStringLiteral("%1").arg(t.UNV_KOD, 3, 10, QLatin1Char('0')), t.UNV_ADI});
    first_->list()->set_rows(std::move(values));
  }

  // Held by reference, so the context must outlive the window; the two entry functions keep to
  // this by running the window within their own call.
  frame::ScreenContext& context_;
  IdentityVariant variant_;
  // Starts at the same value as the option group's initial choice, so the first load and the
  // marked option agree.
  int sinif_ = 1;
  ui::ListBox* first_ = nullptr;
  ui::ListBox* people_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  // Stays null in the unit variant, hence the checks before use.
  QProgressBar* progress_ = nullptr;
  std::map<QString, QLineEdit*> fields_;
  std::vector<HqqEntry> units_;
  std::vector<TitleEntry> titles_;
  // The people now listed, in the order they were handed to the list box.
  std::vector<IsimRow> shown_;
};

}  // namespace

// The window lives on the stack and `exec` blocks until it is closed, so its lists and choices are
// gone at the next opening.
void huviyet(frame::ScreenContext& context) {
  IdentityWindow w(context, IdentityVariant::by_unit);
  w.exec();
}

void unvkim(frame::ScreenContext& context) {
  IdentityWindow w(context, IdentityVariant::by_title);
  w.exec();
}

}  // namespace lists
