// The registers of the decrees with a before and an after state.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "decrees/ykar_screens.h"
#include "frame/code_lists.h"
#include "person/registry_number.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "platform/ui/controls.h"
#include "frame/code_controls.h"

namespace decrees {

// Every closure here holds its own shared pointer to `in`. They therefore see the filter, the add
// kind and the selected number as they stand when the closure is called, not when the declaration
// was built.
frame::RegisterDecl ykar_register_decl(std::shared_ptr<YkarInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Ykar::def();
  s.title = in->variant.register_title;
  s.title_with_rights = false;
  s.rights_group = frame::rights_group::yakkar_yidkar;
  s.load_on_open = false;
  s.select_last_after_fill = true;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.delete_failure = frame::failure::message_then_table(schema::Ykar::def());
  s.stamp = false;
  // The form tests the add and change rights at its "Kabul".
  s.add_right_at_button = false;
  s.change_right_at_button = false;
  s.double_click_needs_change_flag = false;
  s.double_click_whole_university_only = true;
  // Gives a reader for one column of the decree record. The person's own columns go through
  // `person` instead, which asks `in` for them by record.
  auto at = [](const char* c) { return person::column_value(schema::Ykar::def(), c); };
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  // These readers are shared: each bare code column and the text column that explains it read the
  // same field, so the two cannot disagree.
  auto kind = at("KAR_TUR"), ana = at("GOR_ANA"), alt = at("GOR_ALT");
  using ui::column;
  // A column without a heading, for a code number that stands beside its text.
  auto bare = [](int width, const char* pic) { return column(QString(), width, Qt::AlignRight, QString::fromLatin1(pic)); };
  s.columns = {
      {column("SİCİL", 6, Qt::AlignRight, QStringLiteral("n6b")), {}, at("SIC_NUM")},
      {column("TC NO", 11), {}, [person](const db::Record& r) { return person(r).tc_number.left(11); }},
      {column("KNUM", 3, Qt::AlignRight, QStringLiteral("n3b")), {}, at("KNUM")},
      {bare(3, "n3b"), {}, kind},
      {column("KARARNAME TURU", 18), {}, [in, kind](const db::Record& r) -> QVariant {
         // Kind 0 means no kind and gives an empty cell without a lookup. Any other kind shows its
         // text, cut to 30 characters even though the column is 18 wide.
         const int k = kind(r).toInt();
         return k ? in->names.code_text(55, k).left(30) : QString();
       }},
      {column("", 1), {}, [person](const db::Record& r) { return person(r).mark(); }},
      {column("UNVAN", 13), {}, [u = at("YKADUNV")](const db::Record& r) { return u(r).toString().left(30); }},
      {column("AD", 13), {}, [a = at("AD")](const db::Record& r) { return a(r).toString().left(30); }},
      {column("SOYAD", 13), {}, [a = at("SOY_AD")](const db::Record& r) { return a(r).toString().left(20); }},
      {bare(3, "n3b"), {}, ana},
      {bare(3, "n3b"), {}, alt},
      {column("GÖREV BIRIMI", 20), {}, [in, ana, alt](const db::Record& r) {
         // The path is built from the same two codes the bare columns before it show, with 0
         // passed for the third, and is cut to 60 characters.
         return in->names.unit_path(ana(r).toInt(), alt(r).toInt(), 0).left(60);
       }},
      {column("USERNAME", 8), {}, at("USRNAME")},
      {column("KAY. TAR.", 10, Qt::AlignRight, QStringLiteral("d06")), {}, at("KAY_TAR")},
      {bare(5, "n5b"), {}, at("YIL")},
      {column("", 4), {}, [](const db::Record&) { return QString(); }},
  };
  // This relies on the blank column being the last of the list. A column added after it would lose
  // its sorting instead.
  s.columns.back().view.sortable = false;
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    // The filter is read at each load, so whatever take_filter() stored just before decides the
    // rows.
    return in->take(load_visible_decrees(db, state, schema::Ykar::def(), in->filter, code));
  };
  // A null `row` means an add, and a given one means a change of that record. The return value is
  // what the form wrote, so a form left without writing gives nullopt.
  s.own_form = [in](frame::RegisterScreen& screen, const db::Record* row) -> std::optional<db::Record> {
    frame::ScreenContext c{in->db, in->state, &screen};
    // A change takes the number from the record. An add asks selected_sic, which stays empty until
    // a YkarScreen sets it; the test gives 0 then, where calling an empty std::function would
    // throw.
    const qint64 sic = row ? row->value(QStringLiteral("SIC_NUM")).toLongLong()
                           : (in->selected_sic ? in->selected_sic() : 0);
    const int kind = row ? row->value(QStringLiteral("KAR_TUR")).toInt() : in->add_kind;
    YkarDecreeForm form(in->variant, c, row ? person::form_mode::change : person::form_mode::add, kind, sic,
                        row ? std::optional<db::Record>(*row) : std::nullopt);
    form.exec();
    return form.written();
  };
  return s;
}

namespace {

// The screen and its declaration work on one YkarInput: the screen writes filter, add_kind and
// selected_sic, and the declaration's closures read them when rows are loaded or a decree is
// added.
class YkarScreen : public person::PersonRegisterScreen {
 public:
  // The base is built before in_, so the declaration has taken its copy of the pointer by the time
  // std::move empties the parameter.
  YkarScreen(std::shared_ptr<YkarInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(ykar_register_decl(in), options(in->variant), context, context.parent), in_(std::move(in)) {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    filters_ = std::make_unique<DecreeFilterControls>(panel, context.state.code_lists.get(), 1950, 2050);
    filters_->place(grid, 0);
    // kind_ and kind_on_ are shortcuts to controls made by filters_, not controls of their own.
    kind_ = filters_->kind;
    kind_on_ = filters_->kind_on;
    QLineEdit* kind_code = frame::code_entry_beside(kind_, QStringLiteral("KAR_TUR"));
    grid->addWidget(kind_code, 0, 3);
    filter_row()->addWidget(panel);
    // A preset of 0 leaves the kind filter as the controls were made. Any other preset selects the
    // kind, shows its code and switches the filter on.
    if (const int preset = in_->variant.preset_kind) {
      // findData gives -1 for a kind that is not in the list; qMax turns that into 0, so the first
      // entry is chosen rather than none.
      kind_->setCurrentIndex(qMax(0, kind_->findData(preset)));
      kind_code->setText(QString::number(preset));
      kind_on_->setChecked(true);
    }
    // take_filter() has to come first, because the test reads the number it has just stored.
    // Without a number the user is told so and the answer is false.
    before_fill = [this] {
      take_filter();
      if (in_->filter.sic_num == 0) {
        ui::message(QStringLiteral("Sicil Numarası giriniz...."));
        return false;
      }
      return true;
    };
    // The button is found by its object name and used without a null test, so the base class must
    // have made a BBUL button by now.
    search_ = findChild<QPushButton*>(QStringLiteral("BBUL"));
    search_->setText(QStringLiteral("Bul"));
    // The typed number goes before the chosen row's: with 1200 typed and row 1500 chosen, an add
    // gets 1200. The closure holds `this`, so it may be called only while the screen lives.
    in_->selected_sic = [this] { return sic_num() ? sic_num() : selected_sic_num(); };
  }

  void filled() override {
    PersonRegisterScreen::filled();
    show_count();
  }
  // Fills the list without the search button being pressed, for a register opened with a number.
  void list_now() {
    reload();
    show_count();
  }

 private:
  // Static because it runs while the base class is still being built, when no member of this class
  // exists yet.
  static person::PersonRegisterOptions options(const YkarVariant& v) {
    person::PersonRegisterOptions o;
    o.own_procedure = v.module;
    o.every_user_edits = true;
    return o;
  }
  // Copies the typed number and the filter controls into the shared filter. The add kind is set
  // last, from the kind the filter then holds.
  void take_filter() {
    DecreeFilter& f = in_->filter;
    f.sic_num = sic_num();
    f.one_person = true;
    filters_->take(f);
    in_->add_kind = f.kind;
  }
  // The row count replaces the button's text, so 12 rows make it read "(12)".
  void show_count() { search_->setText(QLatin1Char('(') + QString::number(list()->list()->size()) + QLatin1Char(')')); }

  std::shared_ptr<YkarInput> in_;
  std::unique_ptr<DecreeFilterControls> filters_;
  QCheckBox* kind_on_;
  QComboBox* kind_;
  QPushButton* search_ = nullptr;
};

}  // namespace

// YkarInput keeps a reference to `variant`, so the variant must outlive the screen.
void ykar_register(const YkarVariant& variant, frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<YkarInput>(context.db, context.state, variant);
  YkarScreen s(in, context);
  // The kind passed to an add follows the kind list, whether its filter is on or not.
  if (auto* kind = s.findChild<QComboBox*>(QStringLiteral("KAR_TUR_ADI")))
    QObject::connect(kind, &QComboBox::currentIndexChanged, &s,
                     [in, kind] { in->add_kind = ui::chosen_code(kind); });
  // Set outright, since a preset chosen in the screen's constructor changed the kind list before
  // the connection above existed.
  in->add_kind = variant.preset_kind;
  // With a number the list is filled before the screen opens. With 0 it starts empty, as the
  // declaration does not load on open.
  if (sic_num) {
    s.registry_number()->set_value(sic_num);
    s.list_now();
  }
  s.exec();
}

void yakkar(frame::ScreenContext& context, qint64 sic_num) { ykar_register(yakkar_variant, context, sic_num); }

void yidkar(frame::ScreenContext& context, qint64 sic_num) { ykar_register(yidkar_variant, context, sic_num); }

void register_ykar_screens() {
  frame::register_screen(QStringLiteral("yakkar"), yakkar);
  frame::register_screen(QStringLiteral("yidkar"), yidkar);
}

}  // namespace decrees
