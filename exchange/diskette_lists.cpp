/*
 * Reads one of three staff lists from the database, shows it in a window and turns the shown rows
 * into text lines for export. Opening a list picks its constant description, builds the window
 * from it and runs it until it closes. A search copies the typed bounds into the choice, which
 * shapes both the statement and its bound values. The rows then travel as plain value lists read
 * by position, so the column order has to agree between the row builder, the window's columns and
 * the line layouts.
 */
#include "exchange/diskette_lists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QGroupBox>
#include <QPushButton>

#include "exchange/list_files.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/textfile/record_layout.h"
#include "platform/ui/controls.h"
#include "reports/headcount/list_screen.h"
#include "reports/lists/list_rows.h"
#include "reports/lists/unit_names.h"
#include "schema/catalogue.h"

namespace exchange {

// Title and unit are chosen apart: xs1 = 2 with xs2 = 1 gives GOR_UNV beside KAD_ANA, KAD_ALT and
// KAD_ABD, and a value other than 2 means the cadre. diskette_rows reads the result by position,
// so a column added in the middle shifts its indexes. The left joins keep a person who has no pnk
// or fask row.
QString diskette_statement(db::Database& db, const DisketteChoice& choice) {
  const QString title = choice.xs1 == 2 ? QStringLiteral("GOR_UNV") : QStringLiteral("KAD_UNV");
  const QString unit = choice.xs2 == 2 ? QStringLiteral("GOR") : QStringLiteral("KAD");
  // The registry number after the title only makes the order of one title's staff the same every time.
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.KAD_DER, p.%4, p.%5_ANA, p.%5_ALT, p.%5_ABD, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, "
             "n.EME_NUM, n.TC_NUM, n.DOG_TAR, n.CIN_KOD, n.ADR1, n.INT_ADR, f.SIC_NUM, f.ASK_KOD "
             "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM LEFT JOIN %3 f ON f.SIC_NUM = p.SIC_NUM "
             "WHERE p.%5_ANA BETWEEN :fak1 AND :fak2 AND p.%4 BETWEEN :unv1 AND :unv2 ORDER BY p.%4, p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fask::def()),
           title, unit);
}

// The names have to match the placeholders of diskette_statement. A lower bound above its upper
// one finds no rows.
db::Binds diskette_binds(const DisketteChoice& c) {
  return {{QStringLiteral(":fak1"), c.fak1},
          {QStringLiteral(":fak2"), c.fak2},
          {QStringLiteral(":unv1"), c.unv1},
          {QStringLiteral(":unv2"), c.unv2}};
}

std::vector<person::PersonListRow> diskette_rows(db::Database& db, const frame::CodeLists* lists, DisketteKind kind,
                                                 const DisketteChoice& choice, int* code) {
  person::DisplayNames names(db, lists);
  lists::UnitNameCache units(db, lists);
  std::vector<person::PersonListRow> out;
  db::Cursor c = db.stream(diskette_statement(db, choice), diskette_binds(choice));
  // The stored text is clipped before it is cut, so the width counts characters of the clipped
  // text.
  auto text = [&c](int i, int width) { return person::clip(c.value(i).toString()).left(width); };
  const QString none = QStringLiteral("--");
  int st;
  while ((st = c.next()) == db::status::ok) {
    const qint64 sic = c.int_at(0);
    // Column 6 is the key of the joined identity: null means that no pnk row matched, which is not
    // the same as a pnk row with blank names.
    const bool identity = !c.is_null(6);
    const int title = int(c.int_at(2));
    const frame::UnitNames& unit = units.of(int(c.int_at(3)), int(c.int_at(4)), int(c.int_at(5)));
    person::PersonListRow r;
    r.sic_num = sic;
    // Both unit fields take the unit the statement selected, so with xs2 = 2 kad_ana holds the
    // duty unit too.
    r.kad_ana = int(c.int_at(3));
    r.gor_ana = r.kad_ana;
    switch (kind) {
      case DisketteKind::yok1:
        // A value's place here is its column number in the window and its index in diskette_lines;
        // moving one means changing all three.
        r.values = {unit.main.left(35),
                    unit.department.left(35),
                    c.int_at(1),
                    names.title_name(title).left(30),
                    identity ? text(7, 20) : none,
                    identity ? text(8, 20) : none,
                    sic,
                    identity ? text(9, 12) : QStringLiteral("0"),
                    identity ? text(10, 11) : QString()};
        break;
      case DisketteKind::asklst: {
        QString sex = none, military = none;
        // A sex code other than 1 or 2 leaves the text empty, while "--" is kept for a person
        // without an identity record.
        if (identity) sex = c.int_at(12) == 1 ? QStringLiteral("ERKEK") : c.int_at(12) == 2 ? QStringLiteral("KADIN") : QString();
        // Column 15 is the key of the fask row. It is tested apart from the identity, since either
        // record can be absent alone.
        if (!c.is_null(15)) military = names.code_text(12, int(c.int_at(16))).left(15);
        // Two names of 24 characters and the blank make 49, cut to 31: a first name of 24 leaves 6
        // characters for the surname.
        const QString name = identity ? (text(7, 24) + QStringLiteral(" ") + text(8, 24)).left(31) : none;
        // A missing birth date stays an invalid QDate instead of "--", so the value keeps its type
        // for diskette_lines, which calls toDate on it.
        r.values = {unit.department.left(31),
                    names.title_name(title).left(30),
                    name,
                    sic,
                    identity ? QVariant(c.date_at(11)) : QVariant(QDate()),
                    sex,
                    military,
                    identity ? text(13, 40) : none};
        break;
      }
      case DisketteKind::email: {
        // Without an identity the address counts as empty, so scx 2 drops that person and scx 3
        // keeps them. The continue below acts on the read loop, not on the switch, and so passes
        // over the push_back.
        const QString address = identity ? text(14, 50) : QString();
        // A row left out is not counted.
        if ((choice.scx == 2 && address.isEmpty()) || (choice.scx == 3 && !address.isEmpty())) continue;
        r.values = {sic,
                    names.title_name(title).left(30),
                    identity ? text(7, 20) : none,
                    identity ? text(8, 20) : none,
                    unit.main.left(30),
                    address};
        break;
      }
    }
    out.push_back(std::move(r));
  }
  // Any status other than ok ends the loop, and the last one tells a normal end from a failure.
  // The rows read until then are returned in both cases.
  if (code) *code = lists::end_code(st);
  return out;
}

namespace {

using textfile::Field;

// Pads with zeros but does not shorten: with width 5, 42 becomes 00042 and 123456 stays as it is.
QString zero_filled(qint64 n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); }

// The pension number read as a number: the digits it begins with, 0 for none.
qint64 pension_as_number(const QString& text) {
  // Reading stops at the first character that is not a digit: "1234/5" gives 1234, and "A12" gives
  // 0 because an empty text converts to 0.
  const QString t = text.trimmed();
  qsizetype digits = 0;
  while (digits < t.size() && t[digits].isDigit()) ++digits;
  return t.left(digits).toLongLong();
}

QString text_of(const QVariant& v) { return v.toString(); }
QString number_of(const QVariant& v) { return QString::number(v.toLongLong()); }

}  // namespace

// Works from the row values alone, without the database, and gives one line per row in the order
// received. The values passed to a layout have to follow the order of its fields, which often
// differs from the column order of the window.
QStringList diskette_lines(DisketteKind kind, DisketteButton button, const std::vector<person::PersonListRow>& rows) {
  const QString two = QStringLiteral("  ");
  QStringList out;
  out.reserve(qsizetype(rows.size()));
  for (const person::PersonListRow& r : rows) {
    const QVariantList& v = r.values;
    switch (kind) {
      case DisketteKind::yok1:
        if (button == DisketteButton::bdisket) {
          // The numbers go in ready made through the as_is fields: registry number 42 as 00042,
          // pension number 1234 as 00001234. The layout is static and so is built only once.
          static const textfile::Layout direct{{Field::text(35), Field::text(35), Field::as_is(), Field::text(30),
                                                Field::text(20), Field::text(20), Field::as_is(), Field::as_is(),
                                                Field::text(11)},
                                               two};
          // The registry number whole: five places would name another person for a six-digit one.
          out << direct.format({text_of(v[0]), text_of(v[1]), number_of(v[2]), text_of(v[3]), text_of(v[4]),
                                text_of(v[5]), zero_filled(v[6].toLongLong(), 5),
                                zero_filled(pension_as_number(text_of(v[7])), 8), text_of(v[8])});
        } else {
          // This form leaves out the main unit, moves the degree behind the pension number and
          // keeps that number as text, so letters or signs in it survive.
          static const textfile::Layout copying{{Field::text(35), Field::text(30), Field::text(20), Field::text(20),
                                                 Field::as_is(), Field::text(12), Field::as_is(), Field::text(11)},
                                                two};
          out << copying.format({text_of(v[1]), text_of(v[3]), text_of(v[4]), text_of(v[5]), number_of(v[6]),
                                 text_of(v[7]), number_of(v[2]), text_of(v[8])});
        }
        break;
      case DisketteKind::asklst: {
        static const textfile::Layout line{{Field::as_is(), Field::text(30), Field::text(31), Field::text(31),
                                            Field::text(10), Field::text(5), Field::text(15), Field::text(40)},
                                           two};
        // Both buttons share one layout and differ only in the registry number: 42 is written as
        // 00042 by bdisket and as 42 by byaz.
        const qint64 sic = v[3].toLongLong();
        out << line.format({button == DisketteButton::bdisket ? zero_filled(sic, 5) : QString::number(sic),
                            text_of(v[1]), text_of(v[2]), text_of(v[0]), unfilled_date(v[4].toDate()), text_of(v[5]),
                            text_of(v[6]), text_of(v[7])});
        break;
      }
      case DisketteKind::email: {
        // Two layouts are needed because three blanks stand between surname and unit, but two
        // between the other columns. The button makes no difference to these lines.
        static const textfile::Layout names{{Field::text(30), Field::text(20), Field::text(20)}, two};
        static const textfile::Layout place{{Field::text(30), Field::text(50)}, two};
        out << names.format({text_of(v[1]), text_of(v[2]), text_of(v[3])}) + QStringLiteral("   ") +
                   place.format({text_of(v[4]), text_of(v[5])});
        break;
      }
    }
  }
  return out;
}

namespace {

using namespace headcount::list_names;

// The column is a zero-based index into the family's columns, so it has to be changed when a
// column is inserted before it.
struct SortButton {
  const char* label;
  const char* caption;
  int column;
};

// Holds what differs between the three windows; DisketteList itself asks for the kind only to add
// the address filter and to pass it on. The columns must stand in the order in which diskette_rows
// fills the values of that kind.
struct Family {
  DisketteKind kind;
  const char* title;
  const char* name_label;
  std::vector<person::PersonListColumn> columns;
  std::vector<SortButton> sorts;
  // Each button has its own writer, made of a form of export and the text that goes with it.
  ListWriter bdisket, byaz;
  const char* byaz_caption;
};

// The descriptions are function statics: each is built the first time this function runs and lives
// until the program ends, which lets a window keep a reference to its own.
const Family& family(DisketteKind kind) {
  static const Family yok{
      DisketteKind::yok1,
      "YOK1 ( 119 - yok1 )",
      "Dosya Ad ....",
      {{sorted_by(column("ANA ADI", 24), {0, 1})},
       {sorted_by(column("ABD ADI", 24), {0, 1})},
       {column("DER", 3, Qt::AlignRight, "n2b")},
       {sorted_by(column("UNVAN", 20), {3, 4})},
       {sorted_by(column("AD", 14), {4, 5})},
       {sorted_by(column("SOYAD", 14), {5, 4})},
       {column("SICIL", 7, Qt::AlignRight)},
       {column("EME-NUM", 9)},
       {column("TC-NUM", 12)}},
      {{"BSIC_NUM", "Sicil", 6},
       {"BPER_ADI", "Ad", 4},
       {"BSOY_ADI", "Soyad", 5},
       {"BUNV_ADI", "Ünvan", 3},
       {"BANA_ADI", "Ana Birim", 0},
       {"BABD_ADI", "ABD", 1},
       {"BVAT_NUM", "TC Num", 8}},
      {ListWriter::Form::direct, "İşlem Tamamlandı"},
      {ListWriter::Form::copy_dat, "Transfer Completed"},
      "YAZ"};
  // Here bdisket has the copying form and byaz the direct one, the other way round from the two
  // other lists.
  static const Family ask{
      DisketteKind::asklst,
      "asklst ( 120 - asklst )",
      "Dosya Adı ...",
      {{sorted_by(column("BIRIM", 22), {0, 1})},
       {sorted_by(column("UNVAN", 18), {1, 2})},
       {column("AD-SOYAD", 22)},
       {column("SICIL", 7, Qt::AlignRight)},
       {column("DOG-TAR", 10, Qt::AlignLeft, "d06")},
       {column("CİN", 6)},
       {column("ASK-DUR", 12)},
       {column("ADRES", 28)}},
      {{"BSIC_NUM", "Sicil", 3}, {"BAD_SOY", "Ad Soyad", 2}, {"BUNV_ADI", "Ünvan", 1}, {"BABD_ADI", "Birim", 0}},
      {ListWriter::Form::copy_typed, "Kopyalama Tamamlandı"},
      {ListWriter::Form::direct, "İşlem Tamamlandı"},
      "Yaz"};
  static const Family mail{
      DisketteKind::email,
      "EMAİL LİSTESİ ( 122 - email )",
      "Ad..",
      {{column("SİCİL", 7, Qt::AlignRight)},
       {sorted_by(column("UNVAN", 20), {1, 2})},
       {sorted_by(column("AD", 14), {2, 3})},
       {sorted_by(column("SOYAD", 14), {3, 2})},
       {column("HİZ ADI", 24)},
       {column("EMAİL", 30)}},
      {{"BSIC_NUM", "Sicil", 0},
       {"BPER_ADI", "Ad", 2},
       {"BSOY_ADI", "Soyad", 3},
       {"BUNV_ADI", "Ünvan", 1},
       {"BHIZ_ADI", "Birim", 4}},
      {ListWriter::Form::direct, "Kopyalama Tamamlandı"},
      {ListWriter::Form::copy_dat, "Transfer Completed"},
      "YAZ"};
  // The default branch serves yok1 and also guarantees a result for the returned reference.
  switch (kind) {
    case DisketteKind::asklst: return ask;
    case DisketteKind::email: return mail;
    default: return yok;
  }
}

// Held comes first among the bases because bases are built in that order: the declaration has to
// exist before PersonListScreen receives it as held.
class DisketteList : private headcount::Held, public PersonListScreen {
 public:
  DisketteList(frame::ScreenContext& context, const Family& f)
      : Held{declaration(f)}, PersonListScreen(held, context, context.parent), family_(f),
        ranges_(this, context.state.code_lists.get() ? &context.state.code_lists->HANAKODQUE : nullptr,
                QStringLiteral("MANA"), QStringLiteral("KOD"),
                context.state.code_lists.get() ? &context.state.code_lists->UNVQUE : nullptr,
                QStringLiteral("UNV_ADI"), QStringLiteral("UNV_KOD")) {
    filter_area()->addLayout(headcount::range_grid(this, {{QStringLiteral("Ana Birim ...."), {&ranges_.fak1, &ranges_.fak2}},
                                                          {QStringLiteral("Ünvan ......."), {&ranges_.unv1, &ranges_.unv2}}}));
    // The ranges start from the defaults each time, whatever another list left.
    const frame::CodeLists* lists = context.state.code_lists.get();
    // Without code lists both unit bounds start at 0, so a search matches only rows with unit code
    // 0 until other bounds are entered.
    headcount::set_bound(ranges_.fak1, lists ? lists->main_unit_code_first : 0);
    headcount::set_bound(ranges_.fak2, lists ? lists->main_unit_code_last : 0);
    headcount::set_bound(ranges_.unv1, 101);
    headcount::set_bound(ranges_.unv2, 109);
    auto* options = new QHBoxLayout;
    // The preset 1 equals the default in DisketteChoice, so buttons and choice agree before the
    // first click. A click only changes choice_; the rows follow at the next search.
    QGroupBox* xs1 = ui::option_group(this, QStringLiteral("XS1"), {QStringLiteral(" Kadro"), QStringLiteral(" Görev")}, 1,
                                      [this](int v) { choice_.xs1 = v; });
    xs1->setTitle(QStringLiteral("Ünvan"));
    QGroupBox* xs2 = ui::option_group(this, QStringLiteral("XS2"), {QStringLiteral(" Kadro"), QStringLiteral(" Görev")}, 1,
                                      [this](int v) { choice_.xs2 = v; });
    xs2->setTitle(QStringLiteral("Birim"));
    options->addWidget(xs1);
    options->addWidget(xs2);
    // The other two lists have no such group. Their scx stays 1, and diskette_rows looks at it
    // only for email.
    if (f.kind == DisketteKind::email)
      options->addWidget(ui::option_group(
          this, QStringLiteral("SCX"),
          {QStringLiteral("Tümü"), QStringLiteral("Email var olanlar"), QStringLiteral("Emaili Olmayanlar")}, 1,
          [this](int v) { choice_.scx = v; }));
    file_ = new frame::SonucChoice(this, QString(), 1, {.name_label = QString::fromUtf8(f.name_label)});
    options->addWidget(file_);
    options->addStretch(1);
    filter_area()->addLayout(options);
    auto* sorts = new QHBoxLayout;
    for (const SortButton& b : f.sorts) {
      QPushButton* button = make_button(QLatin1String(b.label), QString::fromUtf8(b.caption));
      // The number is copied into the handler, which runs long after this loop has ended.
      const int at = b.column;
      connect(button, &QPushButton::clicked, this, [this, at] { list()->list()->sort_on(at, ui::SortClick::click); });
      sorts->addWidget(button);
    }
    sorts->addStretch(1);
    filter_area()->addLayout(sorts);
    add_person_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kimlik"), QStringLiteral("kimgos"));
    add_button(QStringLiteral("BDISKET"), QStringLiteral("Disket"), [this] { write(family_.bdisket, DisketteButton::bdisket); });
    add_button(QStringLiteral("BYAZ"), QString::fromUtf8(f.byaz_caption), [this] { write(family_.byaz, DisketteButton::byaz); });
    // run and write use count_ without testing it, so neither may be called before this line.
    count_ = headcount::count_label(this, button_row(), QStringLiteral("Kişi ..."));
  }

 private:
  // Static because it runs while the base classes are still being built, when no member of the
  // window can be used.
  static PersonListDecl declaration(const Family& f) {
    PersonListDecl d;
    d.title = QString::fromUtf8(f.title);
    d.list_name = QStringLiteral("LIST");
    d.columns = f.columns;
    d.find_text = QStringLiteral("BUL");
    d.count_caption = [](const std::vector<PersonListRow>&) { return QStringLiteral("BUL"); };
    // The cast is sound because this declaration is given only to a DisketteList.
    d.search = [](PersonListScreen& s, int* code) { return static_cast<DisketteList&>(s).run(code); };
    d.person_popup = false;
    d.progress_wrap = 30;
    d.activated = [](PersonListScreen& s, int) { s.open_for_selected(QStringLiteral("kimgos")); };
    d.size = QSize(1250, 640);
    return d;
  }

  // Serves as the window's search. The bounds are taken over first, so that the statement sees
  // what is typed now. After a failed read the message is shown and the rows read so far still
  // fill the list and the counter.
  std::vector<PersonListRow> run(int* code) {
    ranges_.into(choice_);
    std::vector<PersonListRow> rows =
        diskette_rows(context().db, context().state.code_lists.get(), family_.kind, choice_, code);
    if (code) headcount::report_read_failure(*code);
    count_->setText(QString::number(rows.size()));
    return rows;
  }

  // Exports the rows the window already holds, without a new read. The counter is set to 0
  // beforehand, and run is what puts a row count there again.
  void write(const ListWriter& writer, DisketteButton button) {
    count_->setText(QStringLiteral("0"));
    write_list(diskette_lines(family_.kind, button, shown_rows()), *file_, writer);
  }

  // Refers to one of the statics in family, so it outlives the window.
  const Family& family_;
  headcount::Ranges ranges_;
  // Filled from two sides: the option groups write xs1, xs2 and scx at once, while the four bounds
  // arrive only when run starts.
  DisketteChoice choice_;
  frame::SonucChoice* file_ = nullptr;
  QLabel* count_ = nullptr;
};

// The window lives on the stack, and exec returns once it is closed, so it is gone when the caller
// continues.
void open_family(frame::ScreenContext& context, DisketteKind kind) {
  DisketteList s(context, family(kind));
  s.exec();
}

}  // namespace

void yok1(frame::ScreenContext& context) { open_family(context, DisketteKind::yok1); }
void asklst(frame::ScreenContext& context) { open_family(context, DisketteKind::asklst); }
void email(frame::ScreenContext& context) { open_family(context, DisketteKind::email); }

}  // namespace exchange
