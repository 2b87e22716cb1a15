/*
 * Lists the stored relatives of staff members, joined to the staff member's name and units, and
 * supplies the form that adds and changes them. PakrScreen copies its radio buttons and typed
 * numbers into a shared PakrInput; the load hook of pakr_decl picks one of two row functions from
 * it, and both end in read_relatives, which runs one statement and appends the repeat mark and the
 * name behind the table's columns. The list columns find those two values by position, so
 * statement, reader and accessors have to change together. PakrInput must be filled before a
 * reload, since the hooks read it at that moment.
 */
#include "person/pakr.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "frame/code_lists.h"
#include "person/registry_number.h"
#include "person/stored_text.h"
#include "platform/text/text_utils.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace person {

namespace {

const QString title_text = QStringLiteral("  PERSONEL AKRABA KAYITLARI  ( 221 - pakr )");

// Position of the first value behind the table's own columns. It serves the result row (staff
// number first) as well as the finished record (repeat mark first), so a column added to the
// schema moves both alike.
int own_columns() { return int(schema::Pakr::def().columns.size()); }

// The staff identity number as the text it is compared with.
QString tc_text(const char* column) { return QStringLiteral("CAST(%1 AS VARCHAR(20))").arg(QLatin1String(column)); }

}  // namespace

// Every relative row with its staff member, in one statement: `staff` names
// the registry number the staff columns follow (the row's own, or the one of
// the identity record holding the row's staff identity number).
QString relatives_statement(db::Database& db, bool staff_by_identity, const QString& tail) {
  QStringList cols;
  for (const auto& c : schema::Pakr::def().columns) cols << QStringLiteral("r.") + c.name;
  const QString pnk = db.table_ref(schema::Pnk::def());
  QString from = QStringLiteral("%1 r").arg(db.table_ref(schema::Pakr::def()));
  QString staff = QStringLiteral("r.SIC_NUM");
  // The grouped subquery yields one registry number per identity number. A plain join would repeat
  // a relative once for every identity record sharing the number.
  if (staff_by_identity) {
    // Of two identity records with one number the later registry number stands, as the last match did.
    from += QStringLiteral(" LEFT JOIN (SELECT TC_NUM, MAX(SIC_NUM) AS SIC_NUM FROM %1 GROUP BY TC_NUM) m"
                           " ON m.TC_NUM = %2")
                .arg(pnk, tc_text("r.TC_NUM"));
    staff = QStringLiteral("m.SIC_NUM");
  }
  // Left joins keep a relative whose staff member has no identity or cadre record. The last join
  // matches when there is no fpkad row, so fterk units stand in for a missing fpkad record and
  // never fill single empty columns of an existing one.
  from += QStringLiteral(" LEFT JOIN %1 n ON n.SIC_NUM = %4 LEFT JOIN %2 p ON p.SIC_NUM = %4"
                         " LEFT JOIN %3 t ON t.SIC_NUM = %4 AND p.SIC_NUM IS NULL")
              .arg(pnk, db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def()), staff);
  // read_relatives counts on this order: behind the own columns come the staff number (+0), the
  // identity record's number (+1), first name (+2) and surname (+3). The units at the end are not
  // read there.
  return QStringLiteral("SELECT %1, %2, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, "
                        "COALESCE(p.KAD_ANA, t.KAD_ANA), COALESCE(p.GOR_ANA, t.GOR_ANA) FROM ")
             .arg(cols.join(QStringLiteral(", ")), staff) +
         from + QLatin1Char(' ') + tail;
}

namespace {

// `where` (empty, or a condition over r) and `order` choose the rows; the server keeps to the
// user's units and to the list's limit, so no row the list leaves out crosses the network.
std::vector<db::Record> read_relatives(db::Database& db, const frame::LoginState& state, bool by_identity,
                                       const QString& where, const QString& order, db::Binds binds, int* code) {
  const db::TableDef& def = schema::Pakr::def();
  const int own = own_columns();
  const int sic_at = def.column_index(QStringLiteral("SIC_NUM"));
  const int tc_at = def.column_index(QStringLiteral("TC_NUM"));
  const int tc1_at = def.column_index(QStringLiteral("TC_NUM1"));
  std::vector<db::Record> out;
  QStringList conditions;
  // The parentheses keep an OR inside `where` from loosening the unit condition joined to it with
  // AND.
  if (!where.isEmpty()) conditions << QLatin1Char('(') + where + QLatin1Char(')');
  // Main unit 99 gets no unit condition. For another user either the cadre or the duty main unit
  // must match; a staff member without a cadre record counts as unit 0, so a user of unit 12 does
  // not see that relative.
  if (state.user_main_unit != 99) {
    conditions << QStringLiteral("(COALESCE(p.KAD_ANA, t.KAD_ANA, 0) = :unit1 OR COALESCE(p.GOR_ANA, t.GOR_ANA, 0) = :unit2)");
    binds.emplace_back(QStringLiteral(":unit1"), state.user_main_unit);
    binds.emplace_back(QStringLiteral(":unit2"), state.user_main_unit);
  }
  // The limit is bound last but applies after the unit condition and the order, so a user gets up
  // to 1000 rows of their own units, not what is left of the first 1000 overall.
  binds.emplace_back(QStringLiteral(":limit"), pakr_list_limit);
  const QString tail = (conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND ")) + QLatin1Char(' ')) +
                       order + QStringLiteral(" LIMIT :limit");
  // Nothing else is sent while the rows come.
  db::Cursor c = db.stream(relatives_statement(db, by_identity, tail), binds);
  db::RowReader reader(def);
  int st = db::status::ok;
  QString last_tc, last_tc1;
  // The size is tested before next(), so a full list stops without asking for another row and
  // leaves `st` at ok.
  while (int(out.size()) < pakr_list_limit && (st = c.next()) == db::status::ok) {
    db::Record r;
    reader.read(c, r, 2);  // the flag and the staff member's name follow
    // Tests the identity record's own number, not the name: it is null exactly when the left join
    // found no record, while a found record may still have empty names.
    const bool named = !c.value(own + 1).isNull();
    QString name;
    // The two lists write names differently: by identity the first name stays as stored, otherwise
    // it is put in proper case. Without an identity record the first shows an empty name, the
    // second "---".
    if (named) {
      const QString first = clip(c.value(own + 2).toString()), surname = clip(c.value(own + 3).toString());
      name = by_identity ? first + QLatin1Char(' ') + surname
                         : text::turkish_proper_case(first) + QLatin1Char(' ') + surname;
    } else if (!by_identity) {
      name = QStringLiteral("---");
    }
    int flag = 0;
    // The number found through the identity record replaces the row's stored one in the record, so
    // the SICIL column agrees with the name beside it. No repeat mark is worked out for this list.
    if (by_identity) {
      r.values[sic_at] = c.int_at(own);  // the staff member found, 0 without one
    } else {
      // Compares with the row just before, so it depends on the ORDER BY putting equal pairs
      // together: pairs (1,5), (1,5), (1,6) give 0, 1, 0. The test for an empty list keeps a first
      // row with two empty numbers from matching the initial empty strings.
      const QString tc = r.values[tc_at].toString(), tc1 = r.values[tc1_at].toString();
      flag = !out.empty() && tc == last_tc && tc1 == last_tc1 ? 1 : 0;
      last_tc = tc;
      last_tc1 = tc1;
    }
    // Mark first, then name: pakr_flag and pakr_staff_name read them at own_columns() and
    // own_columns() + 1.
    r.values << flag << name.left(40);
    out.push_back(std::move(r));
  }
  // Both a list cut at the limit and one read to its end count as success. Another status is
  // passed on, and the rows read up to then are still returned.
  if (code) *code = st == db::status::end_of_data || st == db::status::ok ? int(db::status::ok) : st;
  return out;
}

}  // namespace

int pakr_flag(const db::Record& r) { return r.values.value(own_columns()).toInt(); }
QString pakr_staff_name(const db::Record& r) { return r.values.value(own_columns() + 1).toString(); }

// The three searches of the list button. All of them take the staff member from the row's own
// registry number; by_identity here narrows the rows and does not switch the join.
std::vector<db::Record> pakr_rows(db::Database& db, const frame::LoginState& state, const PakrFilter& f, int* code) {
  // Set at once, because the searches without a number return before a statement is sent.
  if (code) *code = db::status::ok;
  // Empty or non-numeric text becomes 0, which the identity search answers with an empty list.
  const qint64 tc = clip(f.tc_num).toLongLong();
  switch (f.search) {
    case PakrSearch::by_registry:
      if (f.sic_num == 0) return {};
      return read_relatives(db, state, false, QStringLiteral("r.SIC_NUM = :sic"), QStringLiteral("ORDER BY r.TC_NUM, r.TC_NUM1"),
                            {{QStringLiteral(":sic"), f.sic_num}}, code);
    case PakrSearch::by_identity:
      if (tc == 0) return {};
      return read_relatives(db, state, false, QStringLiteral("r.TC_NUM = :tc"), QStringLiteral("ORDER BY r.TC_NUM1"),
                            {{QStringLiteral(":tc"), tc}}, code);
    case PakrSearch::all:
      return read_relatives(db, state, false, {}, QStringLiteral("ORDER BY r.TC_NUM, r.TC_NUM1"), {}, code);
  }
  return {};
}

// Matches part of the staff identity number, so "123" also finds 51234. The staff member is looked
// up by identity number here, unlike in pakr_rows.
std::vector<db::Record> pakr_rows_by_identity(db::Database& db, const frame::LoginState& state, const QString& tc_num,
                                              int* code) {
  QString digits;
  // Keeping digits alone also means that no typed % or _ can act as a wildcard in the pattern.
  for (QChar ch : clip(tc_num))
    if (ch.isDigit()) digits += ch;
  // Without digits the list holds every relative the units and the limit allow, where pakr_rows
  // would return none.
  if (digits.isEmpty())
    return read_relatives(db, state, true, {}, QStringLiteral("ORDER BY r.TC_NUM, r.TC_NUM1"), {}, code);
  return read_relatives(db, state, true, QStringLiteral("%1 LIKE :tc").arg(tc_text("r.TC_NUM")),
                        QStringLiteral("ORDER BY r.TC_NUM, r.TC_NUM1"),
                        {{QStringLiteral(":tc"), QLatin1Char('%') + digits + QLatin1Char('%')}}, code);
}

// Takes the highest registry number holding the identity number, the same choice as the grouped
// join in relatives_statement, so an added row is stored under the person the identity list shows.
qint64 pakr_staff_number(db::Database& db, qint64 staff_tc, qint64 fallback) {
  if (staff_tc != 0) {
    const QVariant v = db.value(QStringLiteral("SELECT MAX(SIC_NUM) FROM %1 WHERE TC_NUM = :tc")
                                    .arg(db.table_ref(schema::Pnk::def())),
                                {{QStringLiteral(":tc"), QString::number(staff_tc)}});
    // MAX over no rows is null, so an unknown identity number ends at the fallback just as a 0
    // does.
    if (!v.isNull() && v.toLongLong() != 0) return v.toLongLong();
  }
  return fallback;
}

// The hooks capture the shared pointer by value, so the input lives as long as the declaration
// does and changes made by the screen reach them.
frame::RegisterDecl pakr_decl(std::shared_ptr<PakrInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Pakr::def();
  s.title = title_text;
  s.title_with_rights = false;
  s.form_title = QStringLiteral("  AKRABA KAYDI");
  s.rights_group = pakr_rights_group;
  s.stamp = false;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.select_last_after_fill = true;
  auto at = [](const char* c) { return column_value(schema::Pakr::def(), c); };
  using ui::column;
  const Qt::Alignment right = Qt::AlignRight;
  // The columns are left unsorted because the mark in the first one speaks of the row above it; in
  // another order it would point at the wrong neighbour.
  s.columns = {
      {ui::unsorted(column("", 1)), {}, [](const db::Record& r) { return pakr_flag(r) ? QStringLiteral("1") : QString(); }},
      {ui::unsorted(column("SICIL", 6, right)), {}, at("SIC_NUM")},
      {ui::unsorted(column("TC NO", 11)), {}, at("TC_NUM")},
      {ui::unsorted(column("ADI - SOYADI", 22)), {}, [](const db::Record& r) { return pakr_staff_name(r); }},
      {ui::unsorted(column("TC NO2", 11)), {}, at("TC_NUM1")},
      {ui::unsorted(column("YAKINLIK", 12)), {}, at("YAKINLIK")},
      {ui::unsorted(column("AD", 14)), {}, at("AD")},
      {ui::unsorted(column("SOYAD", 14)), {}, at("SOYAD")},
      {ui::unsorted(column("DOG_TAR", 10, Qt::AlignLeft, "d06")), {}, at("DOG_TAR")},
      {ui::unsorted(column("CİNS", 6)), {}, at("CNSYT")},
      {ui::unsorted(column("MED_DUR", 8)), {}, at("MDNYT")},
  };
  using FK = frame::FieldKind;
  // SIC_NUM has no field here. before_write supplies it, and decorate_form shows it beside the
  // row.
  s.fields = {
      {"TC_NUM", "Personel TC No", 11, FK::Number},
      {"TC_NUM1", "Akraba TC No", 11, FK::Number},
      {"AD", "Adı", 15},
      {"SOYAD", "Soyadı", 25},
      {"YAKINLIK", "Yakınlığı", 20},
      {"CNSYT", "Cinsiyet", 10},
      {"MDNYT", "Medeni Dur", 10},
      {"DOG_YER", "Doğum Yeri", 25},
      {"DOG_TAR", "Doğum Tarihi"},
      {"KZ_SYD", "Kızlık Soyadı", 25},
      {"ANA_AD", "Anne", 25},
      {"ANA_SYD", "", 25},
      {"BAB_AD", "Baba", 25},
      {"BAB_SYD", "", 25},
      {"CLT_KOD", "Cilt", 6},
      {"CLT_AD", "", 25},
      {"AIL_NUM", "Aile No", 6},
      {"BRY_NUM", "Birey No", 6},
      {"ILC_KOD", "İlçe", 6},
      {"ILC_AD", "", 25},
      {"OZR_ORA", "Özür Oranı", 6},
      {"OL_TAR", "Ölüm Tarihi"},
      {"EV_TAR", "Evlilik Tarihi"},
      {"BOS_TAR", "Boşandığı Tarih"},
      {"KAY_TAR", "Kayıt Tarihi"},
  };
  // The next form starts from a fresh record, so neither the last relative's data nor its registry
  // number carries over and before_write works the number out again.
  s.next_after_add = [](db::Record& row) { row = db::Record(schema::Pakr::def()); };
  s.focus_after_add = QStringLiteral("TC_NUM");
  s.focus_on_change = QStringLiteral("CLT_KOD");
  // by_identity is raised by the screen for a single reload; other fills follow the filter.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    if (in->by_identity) return pakr_rows_by_identity(db, state, in->filter.tc_num, code);
    return pakr_rows(db, state, in->filter, code);
  };
  // A relative added without a registry number belongs to the staff member of the typed identity number.
  s.before_write = [in](db::Database& db, db::Record& row) {
    // A row that already has a number keeps it, even when its identity number is changed in the
    // form.
    if (row.value(QStringLiteral("SIC_NUM")).toLongLong() != 0) return;
    row.set(QStringLiteral("SIC_NUM"),
            pakr_staff_number(db, row.value(QStringLiteral("TC_NUM")).toLongLong(), in->opened_with));
  };
  s.decorate_form = [in](frame::RegisterForm& form) {
    // The staff member's number and name, shown beside the row, not stored.
    auto* panel = new QWidget(&form);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* number = new QLabel(panel);
    number->setObjectName(QStringLiteral("SICIL"));
    auto* name = new QLabel(panel);
    name->setObjectName(QStringLiteral("ADSOY"));
    row->addWidget(new QLabel(QStringLiteral("Sicil No"), panel));
    row->addWidget(number);
    row->addWidget(name, 1);
    add_to_form(form, panel);
    db::Database& db = form.logic().db();
    // Uses the same lookup and fallback as before_write, so the labels show in advance which staff
    // member a new row will go to. With no number at all both labels are emptied.
    auto shown = [&db, in, number, name](qint64 tc) {
      const qint64 n = pakr_staff_number(db, tc, in->opened_with);
      number->setText(n ? QString::number(n) : QString());
      name->setText(n ? load_person_columns(db, n).full_name() : QString());
    };
    // The panel is the connection's context object, so the handler, which holds pointers to the
    // two labels, goes away with them.
    if (auto* e = qobject_cast<QLineEdit*>(form.field(QStringLiteral("TC_NUM")))) {
      QObject::connect(e, &QLineEdit::editingFinished, panel, [e, shown] { shown(e->text().trimmed().toLongLong()); });
      // editingFinished comes only after the user has been in the field, so the labels are filled
      // once by hand when the form opens.
      shown(form.row().value(QStringLiteral("TC_NUM")).toLongLong());
      if (form.adding()) e->setFocus();
    }
  };
  return s;
}

// ---------------------------------------------------------------- the screen

namespace {

class PakrScreen : public PersonRegisterScreen {
 public:
  // The base class is built before in_, so pakr_decl(in) copies the pointer while it is still set;
  // the move comes afterwards.
  PakrScreen(std::shared_ptr<PakrInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(pakr_decl(in), options(), context, context.parent), in_(std::move(in)) {
    filter_row()->addWidget(new QLabel(QStringLiteral("TC No"), this));
    tc_ = new QLineEdit(this);
    tc_->setObjectName(QStringLiteral("TC_NUM"));
    tc_->setMaxLength(11);
    tc_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,11}")), tc_));
    tc_->setMaximumWidth(120);
    filter_row()->addWidget(tc_);
    choice_ = new QButtonGroup(this);
    const char* texts[] = {"Sicil ..........", "TC No ........", "Tümü....."};
    const char* labels[] = {"SICIL", "TCNO", "TUMU"};
    // The button ids 0 to 2 follow the order of the PakrSearch values, because before_fill casts
    // the checked id straight to that type.
    for (int i = 0; i < 3; ++i) {
      auto* b = new QRadioButton(QString::fromUtf8(texts[i]), this);
      b->setObjectName(QString::fromLatin1(labels[i]));
      choice_->addButton(b, i);
      filter_row()->addWidget(b);
    }
    // One button is checked from the start, so checkedId() does not return -1, which is no
    // PakrSearch value.
    choice_->button(0)->setChecked(true);
    filter_row()->addWidget(new QLabel(QStringLiteral("Bilgiler MERNİS ten alınmıştır.."), this), 1);
    auto* finder = make_button(QStringLiteral("BPERBUL"), QStringLiteral("Personel Bul"));
    button_row()->insertWidget(button_row()->count() - 3, finder);
    // The button depends on perbul being a registered screen; otherwise it stays grey with a tip.
    finder->setEnabled(frame::screen_exists(QStringLiteral("perbul")));
    if (!finder->isEnabled()) finder->setToolTip(QStringLiteral("Henüz yok"));
    connect(finder, &QPushButton::clicked, this, [this] {
      frame::ScreenContext inner{this->context().db, this->context().state, this};
      frame::open_screen(QStringLiteral("perbul"), inner);
    });
    own_decl().print = [](frame::RegisterScreen&) {};  // "Yaz" does nothing here
    // Accepting a registry number lists by the person's identity number.
    connect(registry_number(), &RegistryNumberCombo::accepted, this, [this](qint64 n) {
      photo()->show_person(n);
      // Has to come before reload(), since before_fill copies this text into the filter. Number 0
      // empties the field, which lists all relatives.
      tc_->setText(n ? load_person_columns(this->context().db, n).tc_number.trimmed() : QString());
      // Raised around this one reload; left set, the radio buttons would no longer have an effect.
      in_->by_identity = true;
      reload();
      in_->by_identity = false;
    });
    before_fill = [this] {
      in_->filter.search = PakrSearch(choice_->checkedId());
      in_->filter.sic_num = sic_num();
      in_->filter.tc_num = tc_->text();
      return true;
    };
  }

 private:
  // Static, because its result is passed to the base constructor before this object's own members
  // exist.
  static PersonRegisterOptions options() {
    PersonRegisterOptions o;
    o.long_popup = false;
    o.own_procedure = QStringLiteral("pakr");
    o.change_right_before_form = true;
    o.selector_searches = false;
    o.periods = {{QStringLiteral("DOG_TAR"), QStringLiteral("OL_TAR"), QStringLiteral("Ölüm tarihi doğum tarihinden önce olamaz..")}};
    return o;
  }

  // The same object the declaration's hooks hold; writing to it is how the screen steers the next
  // fill.
  std::shared_ptr<PakrInput> in_;
  QLineEdit* tc_ = nullptr;
  QButtonGroup* choice_ = nullptr;
};

}  // namespace

void pakr(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<PakrInput>(context.db, context.state);
  // Set before the screen is built, as it is the fallback owner for relatives whose identity
  // number finds no staff member.
  in->opened_with = sic_num;
  PakrScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace person
