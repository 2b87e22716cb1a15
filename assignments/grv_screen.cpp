// The `grv` window: the assignment view and the person view over one list, the
// filters, the assignment form with its reactions, the delete of an assignment
// with its persons and the person sheet.
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "assignments/assignment_sheets.h"
#include "assignments/filter_controls.h"
#include "assignments/grv.h"
#include "assignments/grvkis.h"
#include "frame/code_lists.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/list_box.h"
#include "person/registry_number.h"
#include "platform/ui/prompt.h"

namespace assignments {

namespace {

const QString grv_title = QStringLiteral("   GÖREV TANIMLAMA  ( 201 - grv ) IEDS:");
// The declaration and the add and delete checks all ask about this one group, so they stay in
// step.
constexpr int rights_group = 15;


// Writes to a line edit or a combo box; a null pointer or another kind of widget is left alone.
// Setting a combo box this way does not emit activated, so one reaction in the form does not set
// off another.
void set_text(QWidget* w, const QString& text) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
  else if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentText(text);
}

// Each choice is keyed by its position in the list, not by its KOD. That suits the typed fields,
// where the text counts and not a code.
std::vector<frame::Choice> texts_of(const frame::CodeList& list, const char* field) {
  std::vector<frame::Choice> out;
  for (int i = 0; i < list.size(); ++i) out.push_back({i, list.text(i, field)});
  return out;
}

}  // namespace

// A row without a person gets one shared empty person, so the columns can read its fields without
// a check. The reference points into `persons` and must not be kept past the next load, which
// clears it.
const AssignmentPerson& GrvInput::person(const db::Record& r) {
  static const AssignmentPerson none;
  auto it = persons.find(key(r));
  return it == persons.end() ? none : it->second;
}

namespace {

using ui::column;
using ui::unsorted;

// Zero becomes an empty text, so a row with no value shows a blank cell: 0 gives "", 7 stays the
// number 7.
QVariant blank_zero(qint64 v) { return v ? QVariant(v) : QVariant(QString()); }

// A row's columns are asked for one after another: the row is worked out once. The
// values are shared, so a row written since has other values and is worked out again.
template <class T>
struct LastRow {
  // Holding the list, not just its address, keeps its memory in use. Another row can therefore
  // never turn up at the same address and be taken for this one.
  QVariantList values;
  T derived;
  template <class Make>
  const T& of(const db::Record& r, Make make) {
    // Compares the addresses of the shared data, not the values, so the test costs the same
    // however wide the row is. An empty list here means nothing has been worked out yet.
    if (values.isEmpty() || values.constData() != r.values.constData()) {
      values = r.values;
      derived = make(r);
    }
    return derived;
  }
};

// By position, found once: the list asks for every cell of thousands of rows. Each
// cell reads its value in place and makes only what it shows.
std::vector<frame::RegisterColumn> assignment_columns(std::shared_ptr<GrvInput> in) {
  const db::TableDef& t = schema::Grv::def();
  auto place = [&t](const char* c) {
    const int i = t.column_index(QString::fromLatin1(c));
    // Column names are checked while the columns are being built, in debug builds, and not for
    // each cell.
    Q_ASSERT(i >= 0);
    return i;
  };
  static const QVariant none;
  // Returns a reference, so no value is copied until a column needs it. A row shorter than the
  // table gives the static empty value, which outlives the call.
  auto cell = [](const db::Record& r, int i) -> const QVariant& { return i < r.values.size() ? r.values[i] : none; };
  // The capture works out the position when the column is made; the returned function only indexes
  // the row.
  auto at = [place, cell](const char* c) { return [i = place(c), cell](const db::Record& r) { return cell(r, i); }; };
  auto blank = [place, cell](const char* c) {
    return [i = place(c), cell](const db::Record& r) { return blank_zero(db::int_value(cell(r, i))); };
  };
  auto cut = [place, cell](const char* c, int n) {
    return [i = place(c), cell, n](const db::Record& r) { return QVariant(cell(r, i).toString().left(n)); };
  };
  // Turns a code into its text from the numbered code list and cuts it. GOR_KOD, for instance, is
  // looked up in list 16 and shown with at most 25 characters.
  auto text = [in, place, cell](const char* c, int group, int n) {
    return [in, i = place(c), cell, group, n](const db::Record& r) {
      return QVariant(in->names.code_text(group, int(db::int_value(cell(r, i)))).left(n));
    };
  };
  auto start = at("BAS_TAR"), end = at("BIT_TAR");
  // The length is not read from a column: it is worked out from the two dates each time, so it
  // follows any change to either of them. A result of zero shows as blank.
  auto days = [from = place("BAS_TAR"), to = place("BIT_TAR"), cell](const db::Record& r) {
    return blank_zero(assignment_days(cell(r, from).toDate(), cell(r, to).toDate()));
  };
  // The order here is the order on the screen. Near the end OK, GK, YK and MK show the bare codes
  // whose texts stand further left as ODENEK, GÖREV, YOLLUK and MAKAM.
  return {
      {column("YIL", 5, Qt::AlignRight), {}, at("YIL")},
      {column("NUM", 5, Qt::AlignRight), {}, blank("GRV_NUM")},
      {unsorted(column("KS", 3, Qt::AlignRight)), {}, blank("KIS_SAY")},
      {column("GÖREV", 12), {}, text("GOR_KOD", 16, 25)},
      {column("BAS-TAR", 10, Qt::AlignRight, "d06"), {}, start},
      {column("BIT-TAR", 10, Qt::AlignRight, "d06"), {}, end},
      {unsorted(column("SURE", 5, Qt::AlignRight)), {}, days},
      {column("YOLLUK", 10), {}, text("YOL_KOD", 17, 100)},
      {column("İL", 7), {}, cut("IL", 20)},
      {column("ULKE", 8), {}, cut("ULKE", 20)},
      {column("KONU", 7), {}, at("KONU")},
      {column("ODENEK", 9), {}, text("ODE_SEK", 46, 100)},
      {column("MAKAM", 8), {}, text("MAKAM", 14, 15)},
      {unsorted(column("AÇIKLAMA", 10)), {}, cut("ACIK", 50)},
      {unsorted(column("İLGİ1", 6)), {}, at("ILGI1")},
      {unsorted(column("İLGİ2", 6)), {}, at("ILGI2")},
      {unsorted(column("İLGİ3", 6)), {}, at("ILGI3")},
      {unsorted(column("DAYANAK", 10)), {}, at("GOR_DAY")},
      {unsorted(column("OK", 3, Qt::AlignRight)), {}, blank("ODE_SEK")},
      {unsorted(column("GK", 2, Qt::AlignRight)), {}, blank("GOR_KOD")},
      {unsorted(column("YK", 2, Qt::AlignRight)), {}, blank("YOL_KOD")},
      {unsorted(column("MK", 2, Qt::AlignRight)), {}, blank("MAKAM")},
      {unsorted(column("KAY-TAR", 10, Qt::AlignRight, "d06")), {}, at("KAY_TAR")},
      {unsorted(column("", 1)), {}, [](const db::Record&) { return QVariant(QString()); }},
  };
}

// The rows of the person view carry only a year, a number and a registry number. Every cell is
// therefore read from the matching entry of `persons`, found through the row's key.
std::vector<frame::RegisterColumn> person_columns(std::shared_ptr<GrvInput> in) {
  using P = const AssignmentPerson&;
  // All the columns share this one memory, so a row drawn across its whole width costs one lookup
  // in `persons`. The stored pointer is replaced as soon as a row with other values is asked for,
  // which is what happens after a new listing.
  auto last = std::make_shared<LastRow<const AssignmentPerson*>>();
  auto person = [in, last](const db::Record& r) -> P {
    return *last->of(r, [&](const db::Record& x) { return &in->person(x); });
  };
  // Turns a function of the person into a function of the row, so the entries below need not know
  // about the lookup.
  auto v = [person](std::function<QVariant(P)> f) {
    return [person, f](const db::Record& r) { return f(person(r)); };
  };
  // Takes the date by pointer to member, which lets one function serve start, end and recording
  // date.
  auto by_date = [person](QDate AssignmentPerson::*m) {
    return [person, m](const db::Record& r) { return QVariant(person(r).*m); };
  };
  return {
      {column("YIL", 4, Qt::AlignRight), {}, v([](P p) { return QVariant(p.year); })},
      {column("GRV", 4, Qt::AlignRight), {}, v([](P p) { return QVariant(p.number); })},
      {column("SICIL", 6, Qt::AlignRight), {}, v([](P p) { return blank_zero(p.sic_num); })},
      {column("TC NO", 11), {}, v([](P p) { return QVariant(p.tc); })},
      {column("UNVAN", 12), {}, v([](P p) { return QVariant(p.title.left(20)); })},
      {column("AD", 12), {}, v([](P p) { return QVariant(p.first_name); })},
      {column("SOYAD", 12), {}, v([](P p) { return QVariant(p.surname); })},
      {column("BİRİMİ", 14), {}, v([](P p) { return QVariant(p.unit.left(80)); })},
      {column("BAS-TAR", 10, Qt::AlignRight, "d06"), {}, by_date(&AssignmentPerson::start)},
      {column("BIT-TAR", 10, Qt::AlignRight, "d06"), {}, by_date(&AssignmentPerson::end)},
      {column("SÜRE", 5, Qt::AlignRight), {}, v([](P p) { return blank_zero(p.days); })},
      {column("GÖR. TÜR.", 9), {}, v([](P p) { return QVariant(p.kind_text.left(15)); })},
      {column("YOLLUK", 12), {}, v([](P p) { return QVariant(p.travel_text.left(30)); })},
      {column("ÖDEME ŞEKLİ", 20), {}, v([](P p) { return QVariant(p.payment_text.left(60)); })},
      {column("  ŞEHİR", 9), {}, v([](P p) { return QVariant(p.city.left(10)); })},
      {column(" ULKE", 10), {}, v([](P p) { return QVariant(p.country.left(12)); })},
      {column("KONU", 40), {}, v([](P p) { return QVariant(p.subject.left(200)); })},
      {unsorted(column("    Makam", 15)), {}, v([](P p) { return QVariant(p.authority_text); })},
      {unsorted(column("KAY-TAR", 10, Qt::AlignRight, "d06")), {}, by_date(&AssignmentPerson::recorded)},
      {unsorted(column("OK", 3, Qt::AlignRight)), {}, v([](P p) { return blank_zero(p.payment); })},
      {unsorted(column("GK", 2, Qt::AlignRight)), {}, v([](P p) { return blank_zero(p.kind); })},
      {unsorted(column("YK", 2, Qt::AlignRight)), {}, v([](P p) { return blank_zero(p.travel); })},
      {unsorted(column("MK", 2, Qt::AlignRight)), {}, v([](P p) { return blank_zero(p.authority); })},
      {unsorted(column("", 1)), {}, v([](P p) { return QVariant(p.remark.left(1)); })},
  };
}

}  // namespace

// Builds the declaration the frame runs the screen from. Its callbacks all hold the same `in`, so
// the filter set before a listing, the persons it loads and the total it counts are seen by the
// columns and by the screen alike.
frame::RegisterDecl grv_decl(std::shared_ptr<GrvInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Grv::def();
  s.title = grv_title;
  s.rights_group = rights_group;
  s.whole_university_only = true;
  s.stamp = false;
  s.load_on_open = false;
  s.select_last_after_fill = true;
  s.columns = assignment_columns(in);
  s.delete_failure = {};  // the error text of the code
  // The callbacks below keep this bare pointer, so the code lists must live as long as the
  // declaration. Without lists, `list` hands out an empty one and the choices are simply empty.
  const frame::CodeLists* lists = in->state.code_lists.get();
  static const frame::CodeList none;
  auto list = [lists](int n) -> const frame::CodeList& { return lists ? lists->qq(n) : none; };
  // Gives the field a function, not a finished set of choices: the list is read when the choices
  // are asked for.
  auto codes = [list](int n) { return [list, n] { return frame::choices_of(list(n)); }; };
  auto texts = [list](int n, const char* field) { return [list, n, field] { return texts_of(list(n), field); }; };
  using FK = frame::FieldKind;
  auto shown = [](const char* c, const char* p, FK k = FK::Auto) {
    frame::RegisterField f = frame::register_field(c, p, 0, k);
    f.read_only = true;
    return f;
  };
  // A field that holds a code: the choices come from the numbered list, under one heading.
  auto code = [codes](const char* c, const char* p, int n, const char* heading) {
    frame::RegisterField f = frame::register_field(c, p, 0, FK::Choice);
    f.choices = codes(n);
    f.headings = {QString::fromUtf8(heading)};
    f.code_beside = true;
    return f;
  };
  // A field that holds text: the list only offers suggestions, and other text can be typed.
  auto typed = [](const char* c, const char* p, int width, std::function<std::vector<frame::Choice>()> ch) {
    frame::RegisterField f = frame::register_field(c, p, width, FK::Choice);
    f.choices = std::move(ch);
    f.editable = true;
    return f;
  };
  auto with_headings = [](frame::RegisterField f, QStringList headings) {
    f.headings = std::move(headings);
    return f;
  };
  // The addressee list shows each addressee's reference and approving official.
  auto addressee = [typed, list, with_headings](const char* c, const char* p) {
    return with_headings(
        typed(c, p, 100, [list] { return frame::columned_choices_of(list(79), {"MANA", "ESAYI", "OAD", "OUNV", "MAKAM"}); }),
        {"BİRİM", "ESAYİ", "ONAY KİŞİ", "ONAY GÖREV", "MAKAM"});
  };
  // A field with an empty caption continues the one above it: ILGI2 and ILGI3 follow ILGI1, and
  // OUNV follows OAD. The columns named here are also the names by which decorate_form finds its
  // widgets.
  s.fields = {
      shown("YIL", "Yıl ........................", FK::Number),
      shown("GRV_NUM", "Görev No .................", FK::Number),
      shown("KAY_TAR", "Kayıt Tarihi ....", FK::Date),
      shown("KIS_SAY", "Kişi Sayısı ........................", FK::Number),
      frame::register_field("BAS_TAR", "Baş. Tarihi .......", 0, FK::Date),
      frame::register_field("BIT_TAR", "Bitiş  Tarihi .......", 0, FK::Date),
      code("GOR_KOD", "Türü ..................", 16, "GOREV TURU"),
      code("YOL_KOD", "Yolluk ...............", 17, "YOLLUK DURUMU"),
      code("MAKAM", "Makam .............", 14, "MAKAM"),
      code("ODE_SEK", "Ödeme Şekli ...", 46, "ÖDEME ŞEKLİ"),
      frame::register_field("KONU", "Konu .................", 250),
      frame::register_field("ADRES", "Adres ................", 40),
      typed("IL", " İl ........................", 20, texts(60, "MANA")),
      typed("ULKE", "Ülke ..................", 15, texts(62, "MANA")),
      typed("ACIK", "Açıklama ..........", 70, texts(72, "MANA")),
      typed("GOR_DAY", "Dayanak ..........", 100, texts(68, "MANA")),
      addressee("NER1", "Nereye (1) ................"),
      addressee("NER2", "Nereye (2) ................"),
      addressee("NER3", "Nereye (3) ................"),
      frame::register_field("ILGI1", "İlgi  .........................", 100),
      frame::register_field("ILGI2", "", 100),
      frame::register_field("ILGI3", "", 100),
      with_headings(typed("OAD", "Onay ....................", 70,
                          [lists] {
                            return lists ? frame::columned_choices_of(lists->officials_queue, {"AD", "UNVAN", "KOD"})
                                         : std::vector<frame::Choice>{};
                          }),
                    {" AD - SOYAD", "UNVAN", "KOD"}),
      frame::register_field("OUNV", "", 70),
  };
  // Fills a new row before the form shows it. The number is only a proposal at this point, since
  // nothing is stored yet and another user may take it first.
  s.init_new = [in, list](db::Record& r) {
    r.set(QStringLiteral("YIL"), qint64(in->today.year()));
    r.set(QStringLiteral("KAY_TAR"), in->today);
    r.set(QStringLiteral("GRV_NUM"), qint64(next_assignment_number(in->db, in->today.year())));
    // Takes the first basis with a KOD other than zero as the default. With KODs 0, 3 and 5 the
    // text of 3 is used; if there is none, GOR_DAY is not set.
    const frame::CodeList& bases = list(68);
    for (int i = 0; i < bases.size(); ++i)
      if (bases.number(i, "KOD") != 0) {
        r.set(QStringLiteral("GOR_DAY"), bases.text(i, "MANA"));
        break;
      }
  };
  // The number is taken again inside the add's unit of work.
  s.own_accept = [in](frame::RegisterForm& form) {
    // False leaves a change of an existing row to the caller. From here on every path returns
    // true, so an add that was refused or failed is not tried a second time elsewhere.
    if (!form.adding()) return false;
    if (!frame::check_add_right(in->state, rights_group)) return true;
    schema::Grv g = schema::Grv::from(form.row());
    const int st = add_assignment(in->db, g);
    if (st != 0) {
      ui::message(form.logic().error_text(st));
      return true;  // the form keeps what was typed
    }
    // The row handed on is built from `g` after the add and not from the form, whose number was
    // only a proposal. It must be passed on before the form is closed by accept.
    form.record_added(g.record());
    form.accept();
    return true;
  };
  // Reads one listing for the filter that the screen stored in `in` beforehand. Both views return
  // plain records; the person view also fills `persons`, from which its columns take their values.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    std::vector<db::Record> out;
    in->total = 0;
    // Cleared in both views, so no person of an earlier listing is left behind under a key.
    in->persons.clear();
    // Settled here once for each listing. The buttons and the double click read this flag and not
    // the filter controls, which the user may have changed since.
    in->persons_shown = person_view(in->filter);
    if (in->persons_shown) {
      for (AssignmentPerson& p : assignment_persons(db, in->names, state, in->filter, code)) {
        // A small record that serves only as the list row and as the key to the full person.
        schema::Grvkis k;
        k.YIL = p.year;
        k.GRV_NUM = p.number;
        k.SIC_NUM = p.sic_num;
        out.push_back(k.record());
        // The key is made from the very record that goes into the list, so the later lookup by row
        // agrees with it. The person is moved last, after its fields have been copied into `k`; a
        // repeated key keeps the first person.
        in->persons.emplace(GrvInput::key(out.back()), std::move(p));
      }
      // In the person view each row is one person, so the row count is the total. In the
      // assignment view the query adds up the total itself.
      in->total = qint64(out.size());
    } else {
      out = assignment_records(db, in->filter, code, &in->total);
    }
    return out;
  };
  // Connects the form's fields so that picking one fills others. The signal used is activated,
  // which fires on a user's choice only, so opening a stored row does not overwrite its texts.
  s.decorate_form = [in, lists](frame::RegisterForm& form) {
    auto field = [&form](const char* c) { return form.field(QString::fromLatin1(c)); };
    auto* kind = qobject_cast<QComboBox*>(field("GOR_KOD"));
    auto* travel = qobject_cast<QComboBox*>(field("YOL_KOD"));
    QWidget* country = field("ULKE");
    QWidget* basis = field("GOR_DAY");
    if (kind && country)
      QObject::connect(kind, &QComboBox::activated, &form, [kind, country](int) {
        // Code 1 fills in the country; any other kind empties it, including a text that was typed
        // by hand.
        set_text(country, kind->currentData().toInt() == 1 ? QStringLiteral("TÜRKİYE") : QString());
      });
    if (travel && basis)
      QObject::connect(travel, &QComboBox::activated, &form, [in, travel, basis](int) {
        // Code 4 brings in the text of code 1 from list 68; any other choice empties the basis.
        set_text(basis, travel->currentData().toInt() == 4 ? in->names.code_text(68, 1) : QString());
      });
    // The two reactions above work without this pointer, those below read the lists directly and
    // are left out when there are none.
    if (!lists) return;
    // The connections keep this reference, so the lists must stay in place while the form is open.
    const frame::CodeList& to = lists->qq(79);
    auto addressee = [&form, &to, field, in](const char* column, int which) {
      auto* drop = qobject_cast<QComboBox*>(field(column));
      if (!drop) return;
      // The position in the drop-down is used as the position in list 79, so the choices must keep
      // the order of that list.
      QObject::connect(drop, &QComboBox::activated, &form, [&to, field, in, which](int i) {
        // Guards against a position outside the list, such as -1 for no choice.
        if (i < 0 || i >= to.size()) return;
        // Only the first addressee decides the approving official and title. For the others a
        // reference is built from the addressee's KOD and the current year.
        if (which == 1) {
          set_text(field("ILGI1"), first_reference(to.text(i, "ESAYI")));
          set_text(field("OAD"), to.text(i, "OAD"));
          set_text(field("OUNV"), to.text(i, "OUNV"));
        } else {
          set_text(field("ILGI2"), second_reference(int(to.number(i, "KOD")), in->today.year()));
        }
      });
    };
    addressee("NER1", 1);
    addressee("NER2", 2);
    addressee("NER3", 3);
    if (auto* official = qobject_cast<QComboBox*>(field("OAD"))) {
      const frame::CodeList& people = lists->officials_queue;
      // Picking an official also brings the title. The position is again that in the queue, and a
      // name that is typed in leaves OUNV as it stands.
      QObject::connect(official, &QComboBox::activated, &form, [&people, field](int i) {
        if (i >= 0 && i < people.size()) set_text(field("OUNV"), people.text(i, "UNVAN"));
      });
    }
  };
  return s;
}

namespace {

// Adds to the register screen what depends on the view: its own filters, a second set of columns,
// and buttons that act or refuse according to `persons_shown`. The usual path is gather, then the
// declaration's load, then filled.
class GrvScreen : public person::PersonRegisterScreen {
 public:
  // The base is built first and takes its own share of `in`; only then is `in` moved into the
  // member. The body must use in_, because `in` is empty by then.
  GrvScreen(std::shared_ptr<GrvInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(grv_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Kept aside before the first listing, since gather replaces the declaration's columns with
    // those of the chosen view.
    assignment_views_ = own_decl().columns;
    person_views_ = person_columns(in_);
    build_filters();
    registry_number_enabled();
    attach_ = person::add_screen_button(*this, QStringLiteral("BGRVKIS"), QStringLiteral("Göreve Personel Ata"),
                                        QStringLiteral("grvkis"));
    attach_->setEnabled(false);
    // The button comes with a click action already attached. It is removed because this one must
    // pass the assignment's key and refresh the row afterwards; otherwise both would run.
    disconnect(attach_, &QPushButton::clicked, nullptr, nullptr);
    connect(attach_, &QPushButton::clicked, this, [this] {
      const db::Record* r = selected();
      if (!r || in_->persons_shown) return;
      frame::ScreenContext inner{this->context().db, this->context().state, this};
      // The row number and a copy of the record are taken before the inner screen opens, so the
      // steps after it do not depend on the pointer `r`.
      const int row = list()->current_row();
      schema::Grv g = schema::Grv::from(*r);
      // Year and number travel as one integer: the year times the base, plus the number. The two
      // can be told apart again only while the number stays below the base.
      frame::open_screen(QStringLiteral("grvkis"), inner, g.YIL * assignment_key_base + g.GRV_NUM);
      // The persons screen has written the count; the list row shows it.
      const qint64 before = g.KIS_SAY;
      // If the assignment can no longer be read, the row and the total stay as they were.
      if (in_->db.get(g) != db::status::ok) return;
      show_written(g.record(), row);
      // Moves the total by the difference, without a new listing: a count that went from 3 to 5
      // adds 2.
      in_->total += g.KIS_SAY - before;
      total_->setText(QString::number(in_->total));
    });
    sheet_ = make_button(QStringLiteral("BLISTE"), QStringLiteral("LİSTE"));
    sheet_->setEnabled(false);
    button_row()->insertWidget(button_row()->count() - 3, sheet_);
    connect(sheet_, &QPushButton::clicked, this, [this] { make_sheet(); });
    rewire();
    // Runs ahead of a listing, so the filter and the columns are in place when load reads them. A
    // refused date range comes back as false.
    before_fill = [this] { return gather(); };
  }

 protected:
  // The frame's own count gives way to the view's.
  void filled() override {
    const bool persons = in_->persons_shown;
    // Persons can be attached only to a listed assignment, and only if the persons screen is
    // registered.
    attach_->setEnabled(!persons && list()->list()->size() > 0 && frame::screen_exists(QStringLiteral("grvkis")));
    sheet_->setEnabled(persons);
    total_->setText(QString::number(in_->total));
    // The button is found by its object name and skipped if there is none. Its caption shows which
    // view was listed and how many rows it has, which in the assignment view differs from the
    // number of persons.
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BBUL")))
      b->setText((persons ? QStringLiteral("FQ2: ") : QStringLiteral("FQ1: ")) + QString::number(list()->list()->size()));
  }

 private:
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.own_procedure = QStringLiteral("grv");
    return o;
  }
  // The entry by registry number is open only to users whose rights cover the whole university.
  void registry_number_enabled() {
    if (!context().state.whole_university()) registry_number()->setEnabled(false);
  }
  // "Düzelt", "Sil" and the double click know the person view; the rest is the frame's.
  void rewire() {
    if (auto* change = findChild<QPushButton*>(QStringLiteral("BDUZELT"))) {
      // Null receivers drop every connection of this signal, so the frame's own handler goes too.
      // Without this, a click would still open the form in the person view.
      disconnect(change, &QPushButton::clicked, nullptr, nullptr);
      connect(change, &QPushButton::clicked, this, [this] {
        if (!in_->persons_shown) on_change();
      });
    }
    if (auto* del = findChild<QPushButton*>(QStringLiteral("BSIL"))) {
      disconnect(del, &QPushButton::clicked, nullptr, nullptr);
      connect(del, &QPushButton::clicked, this, [this] { delete_pressed(); });
    }
    disconnect(list(), &ui::ListBox::row_activated, nullptr, nullptr);
    connect(list(), &ui::ListBox::row_activated, this, [this](int) {
      // A double click is not tied to a button that could be disabled, so the right to edit is
      // asked for here.
      if (!in_->persons_shown && logic().may_edit()) on_change();
    });
  }
  // Checks in order: the right to edit, a selected row, the right to delete, then the view. The
  // question to the user comes last, so it is put only when the delete can go ahead.
  void delete_pressed() {
    if (!logic().may_edit()) return;
    const db::Record* r = selected();
    if (!r) return;
    if (!frame::check_delete_right(context().state, rights_group)) return;
    // A row here is one person of an assignment, not an assignment, so nothing is deleted from
    // this view.
    if (in_->persons_shown) {
      ui::message(person_delete_refusal);
      return;
    }
    // The key is read before the question is shown, so the delete acts on the row that was
    // selected when the button was pressed.
    const int year = r->value(QStringLiteral("YIL")).toInt(), number = r->value(QStringLiteral("GRV_NUM")).toInt();
    if (!ui::ask_yes_no(delete_question(r->value(QStringLiteral("KIS_SAY")).toLongLong()))) return;
    // A status other than zero is reported and the list keeps its row; the row is removed only
    // after the database has agreed.
    if (const int st = delete_assignment(in_->db, year, number); st != 0) {
      ui::message(logic().error_text(st));
      return;
    }
    list()->list()->remove_row(list()->current_row());
  }
  void make_sheet() {
    if (!in_->persons_shown) {
      ui::message(no_person_list);
      return;
    }
    if (list()->list()->size() == 0) {
      ui::message(empty_person_list);
      return;
    }
    // Built from the rows on the screen, so the sheet follows the list and not a new query. Each
    // row is only a key, so the full person is copied in.
    std::vector<AssignmentPerson> rows;
    for (const db::Record& r : person::shown_rows(*this)) rows.push_back(in_->person(r));
    // Read once, so that the layout and the file name cannot disagree.
    const bool two = double_->isChecked();
    sheet::SaveResult res = sheet::save_and_open(
        assignment_sheet(two ? double_line_layout() : single_line_layout(), rows, in_->today), assignment_sheet_name(two));
    if (!res.ok()) ui::message(res.error);
  }
  // Reads the controls into a local filter and puts it in `in_` only after the dates have passed,
  // so a refused entry never becomes the current filter.
  bool gather() {
    GrvFilter f;
    // Text that is empty or not a number is read as 0, the same value the number and days fields
    // start with.
    f.number = number_->text().toInt();
    f.year = year_->text().toInt();
    filters_->read(f);
    f.days = days_->text().toInt();
    f.sic_num = sic_num();
    if (const QString refusal = grv_date_refusal(f); !refusal.isEmpty()) {
      ui::message(refusal);
      // Old rows would look like the answer to the refused dates, so both the persons and the list
      // are emptied.
      in_->persons.clear();
      list()->list()->clear();
      return false;
    }
    in_->filter = f;
    // The list's columns follow the view the listing gives.
    own_decl().columns = person_view(f) ? person_views_ : assignment_views_;
    std::vector<ui::ListColumn> views;
    for (const auto& c : own_decl().columns) views.push_back(c.view);
    list()->list()->set_columns(views);
    return true;
  }
  // Places the shared filter controls together with those only this screen has. The object names
  // given here are what identifies the screen's own controls.
  void build_filters() {
    filters_ = std::make_unique<FilterControls>(this, context().state.code_lists.get(), in_->today, 1);
    FilterControls& c = *filters_;
    QWidget* panel = c.panel;
    number_ = c.line("GRV_NUM", QStringLiteral("0"));
    year_ = c.line("YIL", QString::number(in_->today.year()));
    days_ = c.line("SURE", QStringLiteral("0"));
    // Three characters limit the entry to at most 999 days.
    days_->setMaxLength(3);
    single_ = new QRadioButton(QStringLiteral(" Tek Satır"), panel);
    single_->setObjectName(QStringLiteral("LSTX1"));
    single_->setChecked(true);
    double_ = new QRadioButton(QStringLiteral(" Çift Satır"), panel);
    double_->setObjectName(QStringLiteral("LSTX2"));
    // The group makes the two layouts exclude each other and nothing else, so choosing one cannot
    // clear another radio button on the same panel.
    auto* layouts = new QButtonGroup(panel);
    layouts->addButton(single_);
    layouts->addButton(double_);
    total_ = new QLabel(QStringLiteral("0"), panel);
    total_->setObjectName(QStringLiteral("KIS_TOP"));
    c.row({{"Gorev No ......", number_}, {" Yıl ................", year_}, {"Tür ................", c.kind}});
    c.row({{"Yolluk ...........", c.travel}, {"Makam .........", c.authority}, {"Ödeme ..........", c.payment}});
    // A null caption places the control without a label in front of it.
    c.row({{nullptr, c.dates}, {nullptr, c.from}, {nullptr, c.to}, {nullptr, c.recorded}, {nullptr, c.recorded_from},
           {nullptr, c.recorded_to}});
    auto* days_text = new QLabel(QStringLiteral(" günü aşan görevlendirmeleri bul"), panel);
    c.row({{"İl ..................", c.city}, {"Ülke ..............", c.country}, {nullptr, days_}, {nullptr, days_text}});
    c.row({{"Personel bazında sorgulama", c.titles}, {nullptr, c.title_low}, {nullptr, c.title_high}});
    c.row({{nullptr, c.units}, {nullptr, c.unit_low}, {nullptr, c.unit_high}, {nullptr, c.no_leavers}});
    c.row({{"    Listeleme", single_}, {nullptr, double_}, {"Kişi Sayısı ......", total_}});
    filter_row()->addWidget(panel, 1);
  }

  // Shared with the callbacks of the declaration, so what gather writes here is what load reads.
  std::shared_ptr<GrvInput> in_;
  std::vector<frame::RegisterColumn> assignment_views_, person_views_;
  QPushButton *attach_ = nullptr, *sheet_ = nullptr;
  std::unique_ptr<FilterControls> filters_;
  QLineEdit *number_ = nullptr, *year_ = nullptr, *days_ = nullptr;
  QRadioButton *single_ = nullptr, *double_ = nullptr;
  QLabel* total_ = nullptr;
};

}  // namespace

void grv(frame::ScreenContext& context, qint64 sic_num) {
  // Today's date is taken once on opening; new rows, filters and sheets of this screen all use it,
  // even past midnight.
  auto in = std::make_shared<GrvInput>(context.db, context.state, QDate::currentDate());
  GrvScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace assignments
