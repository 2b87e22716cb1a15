// The `qgorev` window: "LİSTE" with the filters, the list, the form and the two
// list sheets; "YAZI" with the letter of the chosen row; "DÖKÜM" with its printed page.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include "assignments/filter_controls.h"
#include "assignments/qgorev.h"
#include "frame/code_lists.h"
#include "frame/letter_rules.h"
#include "person/registry_number.h"
#include "platform/db/status.h"
#include "platform/report/page_print.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "frame/code_controls.h"

namespace assignments {

namespace {

const QString qgorev_title = QStringLiteral("VERİLEN  GÖREVLER  (qgorev)");
constexpr int rights_group = 15;

// A code of 0 gives an empty string instead of a number, so the narrow code columns stay blank for
// a row without that code.
QVariant blank_zero(qint64 v) { return v ? QVariant(v) : QVariant(QString()); }

// The position in the list serves as the choice's number, so the third text gets 2 whatever code
// its row carries. That suits the city and country fields, which are typed as text and have no
// code beside them.
std::vector<frame::Choice> texts_of(const frame::CodeList& list, const char* field) {
  std::vector<frame::Choice> out;
  for (int i = 0; i < list.size(); ++i) out.push_back({i, list.text(i, field)});
  return out;
}

// The readers returned here are called long after this function ends, so they hold their column
// reader and `in` by value; the shared pointer keeps the search state alive for them. Only `at`
// keeps a reference to the table, and it is used just while the columns are being built.
std::vector<frame::RegisterColumn> qgorev_columns(std::shared_ptr<QgorevInput> in) {
  const db::TableDef& t = schema::Fgor::def();
  auto at = [&t](const char* c) { return person::column_value(t, c); };
  auto sic = at("SIC_NUM");
  using P = const OldAssignmentPerson&;
  // Each of these cells finds its person by the row's SIC_NUM through `person()`, so a row added
  // after the search still gets its title, name and unit.
  auto of_person = [in, sic](std::function<QVariant(P)> f) {
    return [in, sic, f](const db::Record& r) { return f(in->person(sic(r).toLongLong())); };
  };
  // Cuts the shown text only and leaves the record whole: a city of 14 letters appears as its
  // first 10, while the form and the sheets still work from the full value.
  auto cut = [at](const char* c, int n) {
    auto v = at(c);
    return [v, n](const db::Record& r) { return QVariant(v(r).toString().left(n)); };
  };
  // Turns the stored code into its name within the given code group and then cuts it: GOR_KOD is
  // looked up in group 16 and shown with at most 15 characters.
  auto code_text = [in, at](const char* c, int group, int n) {
    auto v = at(c);
    return [in, v, group, n](const db::Record& r) {
      return QVariant(in->names.code_text(group, int(v(r).toLongLong())).left(n));
    };
  };
  auto blank = [at](const char* c) {
    auto v = at(c);
    return [v](const db::Record& r) { return blank_zero(v(r).toLongLong()); };
  };
  using ui::column;
  using ui::unsorted;
  // ODE_SEK, GOR_KOD, YOL_KOD and MAKAM appear twice: as names among the main columns and again
  // near the right edge as bare numbers. Those repeats, the authority's name and the one-character
  // ACIK column are marked unsorted.
  return {
      {column("SİCİL", 6, Qt::AlignRight), {}, sic},
      {column("TC NO", 11), {}, of_person([](P p) { return QVariant(p.tc); })},
      {column("UNVAN", 14), {}, of_person([](P p) { return QVariant(p.title.left(20)); })},
      {column("AD", 12), {}, of_person([](P p) { return QVariant(p.first_name); })},
      {column("SOYAD", 12), {}, of_person([](P p) { return QVariant(p.surname); })},
      {column("BİRİMİ", 18), {}, of_person([](P p) { return QVariant(p.unit.left(80)); })},
      {column("GÖR. TÜR.", 10), {}, code_text("GOR_KOD", 16, 15)},
      {column("BAS-TAR", 10, Qt::AlignRight, "d06"), {}, at("BAS_TAR")},
      {column("BIT-TAR", 10, Qt::AlignRight, "d06"), {}, at("BIT_TAR")},
      {column("KAY-TAR", 10, Qt::AlignRight, "d06"), {}, at("KAY_TAR")},
      {column("YOLLUK", 12), {}, code_text("YOL_KOD", 17, 30)},
      {column("  ŞEHİR", 9), {}, cut("IL", 10)},
      {column(" ULKE", 10), {}, cut("ULKE", 12)},
      {column("KONU", 40), {}, cut("KONU", 200)},
      {column("ÖDEME ŞEKLİ", 20), {}, code_text("ODE_SEK", 46, 60)},
      {unsorted(column("    Makam", 15)), {}, code_text("MAKAM", 14, 22)},
      {unsorted(column("OK", 3, Qt::AlignRight)), {}, blank("ODE_SEK")},
      {unsorted(column("GK", 2, Qt::AlignRight)), {}, blank("GOR_KOD")},
      {unsorted(column("YK", 2, Qt::AlignRight)), {}, blank("YOL_KOD")},
      {unsorted(column("MK", 2, Qt::AlignRight)), {}, blank("MAKAM")},
      {unsorted(column("", 1)), {}, cut("ACIK", 1)},
  };
}

}  // namespace

// Builds the declaration the register screen works from. The callbacks keep `in` by value, but
// `lists` is a bare pointer into the login state, so the code lists loaded at login must stay in
// place as long as the window uses this declaration.
frame::RegisterDecl qgorev_decl(std::shared_ptr<QgorevInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fgor::def();
  s.title = qgorev_title;
  s.title_with_rights = false;
  s.form_title = QStringLiteral("             VERİLEN  GÖREVLER");
  s.rights_group = rights_group;
  s.stamp = false;
  s.load_on_open = false;
  s.delete_question = QStringLiteral("Silinecek Eminmisin ..!");
  s.delete_failure = {};  // the error text of the code
  s.columns = qgorev_columns(in);
  const frame::CodeLists* lists = in->state.code_lists.get();
  // Stands in when no code lists are loaded. It is static because `list` returns a reference and
  // the choice callbacks ask for it after this function has returned.
  static const frame::CodeList none;
  auto list = [lists](int n) -> const frame::CodeList& { return lists ? lists->qq(n) : none; };
  using FK = frame::FieldKind;
  // The choices are handed over as a function and read when the form asks for them, not while the
  // declaration is built.
  auto code = [](const char* c, const char* p, std::function<std::vector<frame::Choice>()> choices,
                 QStringList headings) {
    frame::RegisterField f = frame::register_field(c, p, 0, FK::Choice);
    f.choices = std::move(choices);
    f.code_beside = true;
    f.headings = std::move(headings);
    return f;
  };
  auto codes = [list](int n) { return [list, n] { return frame::choices_of(list(n)); }; };
  // The list only offers texts here: the field is editable, so a city or country that is not in
  // the list can be typed in.
  auto typed = [list](const char* c, const char* p, int width, int n, QStringList headings = {}) {
    frame::RegisterField f = frame::register_field(c, p, width, FK::Choice);
    f.choices = [list, n] { return texts_of(list(n), "MANA"); };
    f.editable = true;
    f.headings = std::move(headings);
    return f;
  };
  frame::RegisterField number = frame::register_field("SIC_NUM", "Sicil ...................", 6, FK::Number);
  // The order matters beyond the look of the form, because the remarks below address these fields
  // by position. A field inserted before ILGI shifts the later ones and needs the indexes
  // corrected.
  s.fields = {
      number,
      frame::register_field("BAS_TAR", "Baş. Tarihi .......", 0, FK::Date),
      frame::register_field("BIT_TAR", "Bitiş Tarihi .......", 0, FK::Date),
      code("GOR_KOD", "Türü ..................",
           [list] { return frame::coded_choices_of(list(16)); }, {"GOREV TURU", ""}),
      code("YOL_KOD", "Yolluk ...............", codes(17), {"YOLLUK DURUMU"}),
      code("MAKAM", "Makam .............", codes(14), {"MAKAM"}),
      code("ODE_SEK", "Ödeme Şekli ...",
           [lists] { return lists ? frame::coded_choices_of(lists->ODESEKQ) : std::vector<frame::Choice>{}; },
           {"ÖDEME ŞEKLİ", "KOD"}),
      frame::register_field("KONU", "Konu .................", 120),
      frame::register_field("ADRES", "Adres ................", 40),
      typed("IL", " İl ........................", 20, 60, {"İL ADI"}),
      typed("ULKE", "Ülke ..................", 15, 62),
      frame::register_field("ACIK", "Açıklama ..........", 50),
      frame::register_field("ILGI", "İlgi .................", 100),
      frame::register_field("KAY_TAR", "Kayıt Tarihi ....", 0, FK::Date),
  };
  // Counting from 0, 7 is KONU, 8 ADRES, 9 IL, 10 ULKE and 12 ILGI. The remarks "120" and "100"
  // repeat the widths given to KONU and ILGI above and have to change with them.
  s.fields[7].remark = QStringLiteral("120");
  s.fields[8].remark = QStringLiteral("Çift tırnak (\") karakterini yazmayınız..");
  s.fields[9].remark = QStringLiteral("<--- İl  adını listeden seçiniz..");
  s.fields[10].remark = QStringLiteral("<--- Ülke adını listeden seçiniz..");
  s.fields[12].remark = QStringLiteral("100");
  s.focus_on_change = QStringLiteral("BIT_TAR");
  // YIL and GRV_NUM have no field on this form, so a new row gets 0 for both here. KAY_TAR is only
  // a starting value, since the form shows it as a date field.
  s.init_new = [in](db::Record& r) {
    r.set(QStringLiteral("KAY_TAR"), in->today);
    r.set(QStringLiteral("YIL"), qint64(0));
    r.set(QStringLiteral("GRV_NUM"), qint64(0));
  };
  // Only a new row is checked, before the right and before any unit of work.
  s.validate = [](db::Database&, const db::Record& row, bool adding) -> QString {
    if (!adding) return {};
    const schema::Fgor g = schema::Fgor::from(row);
    // An empty answer lets the row through, and only the first missing value is reported: number,
    // then city, then country. The texts are trimmed first, so a city made of blanks counts as
    // missing.
    if (g.SIC_NUM == 0) return QStringLiteral("Sicil numarasını giriniz..");
    if (g.IL.trimmed().isEmpty()) return QStringLiteral("İl Adını Giriniz..");
    if (g.ULKE.trimmed().isEmpty()) return QStringLiteral("Ülke Adını Giriniz..");
    return {};
  };
  s.add_right = frame::RightCheck::after_checks;
  // The database and login state passed in are ignored because `in` holds its own references. The
  // search reads `in->filter`, which the screen must have filled beforehand; its `before_fill`
  // hook does that.
  s.load = [in](db::Database&, const frame::LoginState&, int* code) { return in->search(code); };
  return s;
}

namespace {

// An editable drop list over a code list's texts; `data_field` rides along as the entry's data.
QComboBox* pick_list(QWidget* parent, const QString& name, const frame::CodeList* list, const char* text_field,
                     const char* data_field = nullptr) {
  // Without a list the box is still made, only empty, so text can be typed even when no code lists
  // are loaded.
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->setEditable(true);
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  c->setMinimumContentsLength(16);
  if (list)
    for (int i = 0; i < list->size(); ++i)
      c->addItem(list->text(i, QString::fromLatin1(text_field)),
                 data_field ? list->value(i, QString::fromLatin1(data_field)) : QVariant());
  // Qt selects the first entry when items are added to an empty box. Resetting to -1 opens the box
  // blank and lets `row_chosen` tell "nothing picked yet" from a real choice of the first number.
  c->setCurrentIndex(-1);
  return c;
}

// A search runs from `gather`, which stores the filters in the shared input, through the
// declaration's load callback to `filled`, which shows the counts. Choosing a row fills `letter_`,
// and the Word letter, the sheet and the printed page are all made from it. The widgets of the
// letter tab are a second copy of `letter_`: `take_letter` must run before code reads or changes
// it, and `show_letter` after a change, or typed text and filled text drift apart.
class QgorevScreen : public person::PersonRegisterScreen {
 public:
  // The base class is initialised first, so `qgorev_decl` receives a copy of `in` before it is
  // moved into the member. Declaration and screen therefore share one search state.
  QgorevScreen(std::shared_ptr<QgorevInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(qgorev_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // A new search leaves no row chosen: "Düzelt", "Sil" and the letter wait for the user's choice.
    own_decl().select_last_after_fill = false;
    own_decl().popup = [](frame::RegisterScreen&, int, const QPoint&) {};  // no person popup
    // The filter's staff list: number, the leaver mark and name, under the headings of the other staff lists.
    registry_number()->show_columns({{QStringLiteral("SIC_NUM"), QStringLiteral("SİCİL")},
                                     {QStringLiteral("STAT"), QString()},
                                     {QStringLiteral("ADSOY"), QStringLiteral("AD SOYAD")}});
    build_filters();
    two_rows_ = make_button(QStringLiteral("BCIFT"), QStringLiteral("Çift Satır"));
    one_row_ = make_button(QStringLiteral("BTEK"), QStringLiteral("Tek Satır"));
    for (QPushButton* b : {two_rows_, one_row_}) {
      b->setEnabled(false);
      // Inserts before the last item of the row, which stays last. As the count grows by one after
      // the first insertion, the second button lands to the right of the first.
      button_row()->insertWidget(button_row()->count() - 1, b);
    }
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BBUL"))) b->setText(QStringLiteral("BUL"));
    connect(two_rows_, &QPushButton::clicked, this, [this] { list_sheet(true); });
    connect(one_row_, &QPushButton::clicked, this, [this] { list_sheet(false); });
    before_fill = [this] { return gather(); };
    // A row of -1 means the list has no current row; the letter then keeps its fields, and
    // `letter_ready` refuses the outputs until a row is chosen again.
    connect(list(), &ui::ListBox::current_row_changed, this, [this](int row) {
      if (row >= 0) row_chosen();
    });
    // The cast is unchecked: the base screen's top layout has to be a box layout.
    auto* outer = static_cast<QBoxLayout*>(layout());
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("TABS"));
    auto* list_page = new QWidget(tabs);
    // Everything the base screen and the lines above have placed moves to the first page, which
    // leaves `outer` free to hold the tabs. Widgets for the list must therefore be laid out before
    // this point.
    ui::move_layout_into(list_page, outer);
    tabs->addTab(list_page, QStringLiteral("LİSTE"));
    tabs->addTab(build_letter_tab(), QStringLiteral("YAZI"));
    tabs->addTab(build_page_tab(), QStringLiteral("DÖKÜM"));
    outer->addWidget(tabs);
    // This comes after the tabs are built because `show_letter` writes into their widgets.
    // Assigning the whole letter keeps the member's own fields at their addresses, so the pointers
    // in `bound_` stay valid.
    letter_ = opening_letter(context.state, in_->lookups, in_->today);
    show_letter();
  }

 protected:
  // The sheet buttons start disabled and are enabled here even if the search found no rows. The
  // name beside the filters follows the number searched for, and is cleared when that number is 0.
  void filled() override {
    two_rows_->setEnabled(true);
    one_row_->setEnabled(true);
    const qint64 n = sic_num();
    name_->setText(n ? in_->lookups.person_full_name(n) : QString());
    total_->setText(QString::number(in_->total));
    persons_->setText(QString::number(in_->persons));
    // The counters stand beside the filters; the button keeps its name.
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BBUL"))) b->setText(QStringLiteral("BUL"));
    ui::message(qgorev_found);
  }

 private:
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    o.own_procedure = QStringLiteral("qgorev");
    o.selector_searches = false;
    return o;
  }

  // Starts from an empty filter, so nothing of the previous search remains. The registry number
  // comes from the base screen's own box rather than the filter panel. The answer is always true:
  // no combination of filters holds the search back.
  bool gather() {
    QgorevFilter f;
    filters_->read(f);
    f.sic_num = sic_num();
    in_->filter = f;
    return true;
  }

  // Builds the entries anew at each call from the rows the screen holds, so the sheets do not
  // depend on a copy made at search time.
  std::vector<OldAssignment> shown() {
    std::vector<OldAssignment> out;
    for (const db::Record& r : person::shown_rows(*this)) out.push_back(in_->entry(r));
    return out;
  }

  void list_sheet(bool two) {
    const std::vector<OldAssignment> rows = shown();
    sheet::SaveResult res = sheet::save_and_open(
        two ? export_assignment_list_two_rows(rows, in_->today) : export_assignment_list_one_row(rows, in_->today),
        two ? QStringLiteral("qgorev_liste2") : QStringLiteral("qgorev_liste1"));
    if (!res.ok()) ui::message(res.error);
  }

  // Typed text is taken over first because `show_letter` rewrites every bound box from `letter_`;
  // without that step, edits in fields the fill leaves alone would be lost on choosing another
  // row.
  void row_chosen() {
    const db::Record* r = selected();
    if (!r) return;
    take_letter();
    chosen_ = in_->entry(*r);
    // The number takes the number-list entry chosen on the tab, else the user's own prefix.
    const int entry = number_->currentIndex();
    // `itemText` gives the entry as listed, not the text now standing in the box. `show_letter`
    // changes only the edit text and leaves the index, so one picked number entry also serves the
    // rows chosen after it.
    const QString number_entry = entry >= 0 ? number_->itemText(entry) : context().state.user_number_prefix;
    fill_assignment_letter(letter_, chosen_, in_->lookups, number_entry);
    show_letter();
  }

  // ---- the letter tab

  struct Bound {
    // Points at a field inside `letter_`, so that member must not be moved or replaced by another
    // object while the tab exists.
    QString* text;
    // Must be a line edit or a combo box; `show_letter` and `take_letter` pass over other kinds
    // without a word.
    QWidget* widget;
  };

  // Lays the fields out in three side-by-side blocks, each with its own row counter. Fields added
  // with a text pointer are copied to and from `letter_` automatically; those added with nullptr
  // need their own lines in `show_letter` and `take_letter` if their content matters.
  QWidget* build_letter_tab() {
    const frame::CodeLists* lists = context().state.code_lists.get();
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    int rows[3] = {0, 0, 0};
    auto add = [&](int side, const char* label, QWidget* w, QString* text) {
      // Block `side` uses grid columns `side * 2` for the label and the next one for the box:
      // block 1 takes columns 2 and 3. The counter rises only with the second call, so both land
      // on the same row.
      grid->addWidget(new QLabel(QString::fromUtf8(label), page), rows[side], side * 2);
      grid->addWidget(w, rows[side]++, side * 2 + 1);
      if (text) bound_.push_back({text, w});
    };
    auto line = [page](const QString& name, int width) {
      auto* e = new QLineEdit(page);
      e->setObjectName(name);
      // Qt applies this limit to `setText` as well. A filled value longer than the box is shown
      // cut, and the next `take_letter` writes the cut text back into the letter.
      e->setMaxLength(width);
      return e;
    };
    // The official's title travels as the entry's data, so a pick can fill the title box beside it
    // without another lookup.
    auto officials = [&](const QString& name) {
      return pick_list(page, name, lists ? &lists->officials_queue : nullptr, "AD", "UNVAN");
    };
    const frame::CodeList* numbers = lists ? &lists->YAZSAYQ : nullptr;
    const frame::CodeList* addressees = lists ? &lists->qq(79) : nullptr;
    const frame::CodeList* attachments = lists ? &lists->qq(78) : nullptr;
    OldAssignmentLetter& l = letter_;
    number_ = pick_list(page, QStringLiteral("ESAYI"), numbers, "MANA");
    add(0, "Sayı", number_, &l.ESAYI);
    // `activated` fires only on the user's own pick, so the boxes that `show_letter` writes to
    // cannot set off another pick. The handlers that change `letter_` keep one order: take what
    // was typed, apply the pick, show the result.
    connect(number_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
      take_letter();
      pick_number(letter_, in_->lookups, number_->itemText(i), sic_num());
      show_letter();
    });
    for (int k = 1; k <= 4; ++k) {
      QString* field[] = {&l.NER1, &l.NER2, &l.NER3, &l.NER4};
      // The fourth box offers list 80 and has neither a label nor a pick handler, so its text
      // reaches the letter just as it stands. Without code lists the condition falls through to
      // `addressees`, which is then null too, and the box stays empty.
      QComboBox* c = pick_list(page, QStringLiteral("NER%1").arg(k), k == 4 && lists ? &lists->qq(80) : addressees, "MANA");
      add(0, k == 4 ? "" : "Nereye", c, field[k - 1]);
      if (k < 4)
        connect(c, qOverload<int>(&QComboBox::activated), this, [this, c, k](int i) {
          take_letter();
          pick_addressee(letter_, k, c->itemText(i));
          show_letter();
        });
    }
    add(0, "Konu", line("EKONU", 100), &l.EKONU);
    add(0, "Tc Num", line("TC_NUM", 11), &l.TC_NUM);
    add(0, "İlgi (1)", line("ILGI1", 100), &l.ILGI1);
    add(0, "İlgi (2)", line("ILGI2", 100), &l.ILGI2);
    add(0, "İlgi (3)", line("ILGI3", 100), &l.ILGI3);
    // A plain text edit is not a kind `Bound` handles, so this one is copied by hand in
    // `show_letter` and `take_letter`.
    body_ = new QPlainTextEdit(page);
    body_->setObjectName(QStringLiteral("TEXT1"));
    body_->setMaximumHeight(90);
    add(0, "Paragraf", body_, nullptr);
    official_ = officials(QStringLiteral("OAD"));
    add(0, "Onay", official_, &l.OAD);
    auto* official_title = line("OUNVAN", 30);
    add(0, "", official_title, &l.OUNVAN);
    // Writes the title into its box only; `letter_.OUNVAN` follows at the next `take_letter`. The
    // title can still be edited after the pick.
    connect(official_, qOverload<int>(&QComboBox::activated), this, [this, official_title](int i) {
      official_title->setText(official_->itemData(i).toString());
    });
    rector_ = new QCheckBox(QStringLiteral("Rektör a."), page);
    rector_->setObjectName(QStringLiteral("RA"));
    add(0, "", rector_, nullptr);
    add(0, "", line("REKTORA", 30), &l.REKTORA);
    message_ = new QLabel(page);
    message_->setObjectName(QStringLiteral("MESAJ"));
    add(0, "", message_, nullptr);

    add(1, "Unvanı, Adı Soyadı", line("AD_SOY", 60), &l.AD_SOY);
    add(1, "Görev Yeri ve Görevi", line("GOR_YER", 100), &l.GOR_YER);
    add(1, "Görevli Gideceği Ülke", line("GOR_ULK", 60), &l.GOR_ULK);
    add(1, "Görevli Olduğu Tarihler", line("GOR_TAR", 60), &l.GOR_TAR);
    add(1, "Yolluk - Yevmiye", line("YOL_YEV", 60), &l.YOL_YEV);
    add(1, "Ödeme Şekli", line("ODE_ACI", 60), &l.ODE_ACI);
    add(1, "Görevlendirme Dayanağı", line("GOR_DAY", 60), &l.GOR_DAY);
    add(1, "Görevlendirme Konusu", line("GOR_KON", 150), &l.GOR_KON);
    add(1, "", line("ACC1", 15), &l.ACC1);
    add(1, "", line("ACC2", 80), &l.ACC2);
    add(1, "", line("ACC3", 80), &l.ACC3);
    add(1, "EK", pick_list(page, QStringLiteral("EK1"), attachments, "MANA"), &l.EK1);
    add(1, "", pick_list(page, QStringLiteral("EK2"), attachments, "MANA"), &l.EK2);
    add(1, "", pick_list(page, QStringLiteral("EK3"), attachments, "MANA"), &l.EK3);
    add(1, "Dağıtım", line("DAGITIM", 30), &l.DAGITIM);
    add(1, "", line("DAG1", 60), &l.DAG1);
    add(1, "", line("DAG2", 60), &l.DAG2);
    add(1, "", line("DAG3", 60), &l.DAG3);

    add(2, "Tarih", line("TARIH", 30), &l.TARIH);
    profile_ = pick_list(page, QStringLiteral("KULAD"), lists ? &lists->KULPRFQ : nullptr, "MANA", "KOD");
    // Typing is closed off because the pick needs the entry's KOD. `take_letter` does not read
    // this box; its selection follows `letter_.KUL_KOD`.
    profile_->setEditable(false);
    add(2, "Kullanıcı", profile_, nullptr);
    connect(profile_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
      take_letter();
      const int st = pick_profile(letter_, context().db, in_->lookups, profile_->itemData(i).toInt(), profile_->itemText(i));
      // A failed read is reported, and the tab is refreshed all the same so that it matches what
      // `letter_` now holds.
      if (st != db::status::ok) ui::message(db::error_message(st));
      show_letter();
    });
    // The initials are indexed from 1 to 6, in line with the names AD1 to AD6 and UN1 to UN6;
    // index 0 gets no box.
    for (int k = 1; k <= 6; ++k) {
      QComboBox* name = officials(QStringLiteral("AD%1").arg(k));
      QLineEdit* title = line(QStringLiteral("UN%1").arg(k), 30);
      add(2, k == 1 ? "Paraf" : "", name, &l.initials.name[k]);
      add(2, "", title, &l.initials.title[k]);
      connect(name, qOverload<int>(&QComboBox::activated), this,
              [name, title](int i) { title->setText(name->itemData(i).toString()); });
    }
    text1y_ = line("TEXT1Y", 6);
    text2y_ = line("TEXT2Y", 6);
    add(2, "", text1y_, nullptr);
    add(2, "", text2y_, nullptr);

    auto* buttons = new QHBoxLayout;
    auto* sheet = make_button(QStringLiteral("BEXCEL"), QString());
    sheet->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    sheet->setToolTip(QStringLiteral("Excel"));
    auto* word = make_button(QStringLiteral("BWORD"), QString());
    word->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    word->setToolTip(QStringLiteral("Word"));
    connect(sheet, &QPushButton::clicked, this, [this] { letter_sheet(); });
    connect(word, &QPushButton::clicked, this, [this] { word_letter(); });
    buttons->addWidget(sheet);
    buttons->addWidget(word);
    // The person shortcuts open through the screen registry, which tests their open right.
    for (auto [label, text, procedure] : {std::tuple{"BEGITIM", "EGITIM", "egitek"}, std::tuple{"BKADRO", "KADRO", "qpr"}}) {
      QPushButton* b = person::add_screen_button(*this, QString::fromLatin1(label), QString::fromLatin1(text),
                                                 QString::fromLatin1(procedure));
      // The new button sits in the list page's button row at first; it is taken out there so that
      // it appears only beside the letter's own buttons.
      button_row()->removeWidget(b);
      buttons->addWidget(b);
    }
    buttons->addStretch(1);
    // The longest block decides the row. The blocks fill 16, 18 and 16 rows, so the buttons go to
    // row 18, across all six columns and below every field.
    grid->addLayout(buttons, std::max({rows[0], rows[1], rows[2]}), 0, 1, 6);
    for (int c : {1, 3, 5}) grid->setColumnStretch(c, 1);
    return page;
  }

  // Copies `letter_` into the widgets and overwrites whatever stands there, so unsaved typing must
  // have been taken over before this is called.
  void show_letter() {
    for (const Bound& b : bound_) {
      if (auto* e = qobject_cast<QLineEdit*>(b.widget)) e->setText(*b.text);
      else if (auto* c = qobject_cast<QComboBox*>(b.widget)) c->setEditText(*b.text);
    }
    body_->setPlainText(letter_.TEXT1);
    rector_->setChecked(letter_.RA);
    message_->setText(letter_.MESAJ);
    text1y_->setText(QString::number(letter_.TEXT1Y));
    text2y_->setText(QString::number(letter_.TEXT2Y));
    // When no entry carries the code, `findData` gives -1 and the box is shown without a
    // selection.
    const int p = profile_->findData(letter_.KUL_KOD);
    profile_->setCurrentIndex(p);
  }

  // The reverse of `show_letter`, except for MESAJ and KUL_KOD: the message is only a label, and
  // the profile code changes through its own pick.
  void take_letter() {
    for (const Bound& b : bound_) {
      if (auto* e = qobject_cast<QLineEdit*>(b.widget)) *b.text = e->text();
      else if (auto* c = qobject_cast<QComboBox*>(b.widget)) *b.text = c->currentText();
    }
    letter_.TEXT1 = body_->toPlainText();
    letter_.RA = rector_->isChecked();
    letter_.TEXT1Y = text1y_->text().toDouble();
    letter_.TEXT2Y = text2y_->text().toDouble();
  }

  // The letter's outputs are of the row chosen in the list now shown.
  bool letter_ready() {
    // The typed text is taken over even if the check then fails. Both tests are needed: after a
    // new search `letter_` and `chosen_` still carry the earlier row, and only `selected()` shows
    // that nothing is chosen in the present list.
    take_letter();
    if (!letter_.row_chosen || !selected()) {
      ui::message(qgorev_choose_row);
      return false;
    }
    return true;
  }

  void word_letter() {
    if (!letter_ready()) return;
    // The content comes from `letter_` with the user's edits, while the file name uses the number
    // and first day of the chosen row, so editing the letter does not rename the file.
    const letter::Result r = letter::make_letter(context().state.template_folder, qgorev_fill(letter_, in_->lookups),
                                                 qgorev_file_name(chosen_.row.SIC_NUM, chosen_.row.BAS_TAR));
    if (!r.ok()) ui::message(r.error);
  }

  void letter_sheet() {
    if (!letter_ready()) return;
    const sheet::Workbook wb = write_assignment_letter_sheet(letter_, in_->lookups, frame::letter_logo(false, context().state),
                                                             frame::letter_logo(true, context().state));
    const sheet::SaveResult res =
        sheet::save_and_open(wb, QStringLiteral("qgorev_yazi-") + QString::number(chosen_.row.SIC_NUM));
    if (!res.ok()) ui::message(res.error);
  }

  // ---- the printed page

  QWidget* build_page_tab() {
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    auto* prepare = make_button(QStringLiteral("BDOSYA"), QStringLiteral("Dosya Hazırla"));
    auto* print = make_button(QStringLiteral("BYAZDIR"), QString());
    print->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    print->setToolTip(QStringLiteral("Yazdır"));
    row->addWidget(prepare);
    row->addWidget(print);
    row->addStretch(1);
    v->addLayout(row);
    image_ = new QLabel(page);
    image_->setObjectName(QStringLiteral("SAYFA"));
    // The size is fixed because `prepare_page` draws the page image to fit exactly this label.
    image_->setFixedSize(360, 509);
    image_->setFrameShape(QFrame::Box);
    image_->setAlignment(Qt::AlignCenter);
    v->addWidget(image_, 0, Qt::AlignHCenter);
    v->addStretch(1);
    connect(prepare, &QPushButton::clicked, this, [this] { prepare_page(); });
    // The page is prepared again before printing, so edits made since the last preview are printed
    // too. Nothing opens when no row is chosen or no page results.
    connect(print, &QPushButton::clicked, this, [this] {
      if (!prepare_page()) return;
      report::PagePrintWindow w(pages_, 0, 0, this);
      w.exec();
    });
    return page;
  }

  // False means either no chosen row or no page. In the first case the earlier preview stays on
  // screen; in the second it is cleared.
  bool prepare_page() {
    if (!letter_ready()) return false;
    pages_ = prepare_assignment_letter_page(letter_, in_->lookups, frame::letter_logo(false, context().state),
                                            frame::letter_logo(true, context().state));
    if (pages_.empty()) image_->clear();
    else image_->setPixmap(QPixmap::fromImage(report::page_image(pages_, 0, image_->size())));
    return !pages_.empty();
  }

  // ---- the filters

  void build_filters() {
    const frame::CodeLists* lists = context().state.code_lists.get();
    // Without code lists the controls are still built, with 0 as the starting main unit.
    filters_ = std::make_unique<FilterControls>(this, lists, in_->today, lists ? lists->main_unit_code_first : 0);
    FilterControls& c = *filters_;
    QWidget* panel = c.panel;
    name_ = new QLabel(panel);
    name_->setObjectName(QStringLiteral("ADSOYX"));
    // The order payment, kind, travel, authority is relied on below, where each code box is placed
    // by index right after its list.
    QLineEdit* codes[] = {frame::code_entry_beside(c.payment, QStringLiteral("ODE_SEK_KOD")),
                          frame::code_entry_beside(c.kind, QStringLiteral("GOR_KOD_KOD")),
                          frame::code_entry_beside(c.travel, QStringLiteral("YOL_KOD_KOD")),
                          frame::code_entry_beside(c.authority, QStringLiteral("MAKAM_KOD"))};
    c.dates->setText(QStringLiteral("Tarih"));
    c.recorded->setText(QStringLiteral("Kayıt Tarihi"));
    // This box and the leaver box further down start ticked, so the first search already carries
    // both limits unless the user clears them.
    c.recorded->setChecked(true);
    c.titles->setText(QStringLiteral("Görev Unvan"));
    c.units->setText(QStringLiteral("Görev Birim"));
    c.no_leavers->setText(QStringLiteral("Ayrılan Personeli Gösterme"));
    c.no_leavers->setChecked(true);
    for (QComboBox* d : {c.title_low, c.title_high, c.unit_low, c.unit_high}) d->setMinimumContentsLength(20);
    for (QLineEdit* e : {c.from, c.to, c.recorded_from, c.recorded_to}) e->setMaximumWidth(90);
    total_ = new QLabel(QStringLiteral("0"), panel);
    total_->setObjectName(QStringLiteral("KISI"));
    persons_ = new QLabel(QStringLiteral("0"), panel);
    persons_->setObjectName(QStringLiteral("KIS_SAY"));
    c.row({{nullptr, name_}, {"Ödeme", c.payment}, {nullptr, codes[0]}, {"Tür", c.kind}, {nullptr, codes[1]}});
    c.row({{"Yolluk", c.travel}, {nullptr, codes[2]}, {"Makam", c.authority}, {nullptr, codes[3]}, {"İl", c.city},
           {"Ülke", c.country}});
    c.row({{nullptr, c.units}, {nullptr, c.unit_low}, {nullptr, c.unit_high}, {nullptr, c.titles}, {nullptr, c.title_low},
           {nullptr, c.title_high}});
    c.row({{nullptr, c.dates}, {nullptr, c.from}, {nullptr, c.to}, {nullptr, c.recorded}, {nullptr, c.recorded_from},
           {nullptr, c.recorded_to}, {nullptr, c.no_leavers}, {"Toplam Kayıt", total_}, {"Kişi sayısı", persons_}});
    filter_row()->addWidget(panel, 1);
  }

  // Shared with the declaration's callbacks: the filter `gather` writes here is the one the search
  // reads, and the counts the search leaves here are shown by `filled`.
  std::shared_ptr<QgorevInput> in_;
  OldAssignmentLetter letter_;
  // A copy of the chosen row, so a refill of the list does not disturb it. It is meaningful only
  // once `letter_ready` has answered true.
  OldAssignment chosen_;
  report::Pages pages_;
  std::vector<Bound> bound_;
  QPushButton *two_rows_ = nullptr, *one_row_ = nullptr;
  QLabel *name_ = nullptr, *total_ = nullptr, *persons_ = nullptr, *message_ = nullptr, *image_ = nullptr;
  std::unique_ptr<FilterControls> filters_;
  QComboBox *number_ = nullptr, *official_ = nullptr, *profile_ = nullptr;
  QCheckBox* rector_ = nullptr;
  QLineEdit *text1y_ = nullptr, *text2y_ = nullptr;
  QPlainTextEdit* body_ = nullptr;
};

}  // namespace

// The date is read once, so a window left open past midnight goes on using the day it was opened.
// `exec` returns only when the window closes, which keeps the references to the context valid for
// the whole life of the screen.
void qgorev(frame::ScreenContext& context, qint64) {
  auto in = std::make_shared<QgorevInput>(context.db, context.state, QDate::currentDate());
  QgorevScreen s(in, context);
  s.exec();
}

}  // namespace assignments
