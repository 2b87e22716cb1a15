/*
 * Lists, edits and exports union memberships together with data about the people who hold them.
 * The screen's before_fill writes the controls into the shared FsenInput, and the load function
 * reads the table in one statement joined with person data and sex, then drops rows in memory by
 * the remaining filters. The columns, the row colours and the sheet draw on the same input, which
 * keeps the sexes and unit texts already looked up and the day of the last load. The first fill
 * runs before the screen's default filters are set.
 */
#include "registers/fsen.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "service/stored_text.h"
#include "platform/text/text_utils.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/session_values.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "platform/ui/controls.h"

namespace registers {

namespace {

const QString fsen_title = QStringLiteral(" SENDİKA   LİSTESİ ( 193 - fsen ) ");

}  // namespace

// ---------------------------------------------------------------- persons and their sex

QString person_rows_with_sex_statement(db::Database& db, const db::TableDef& table, const QString& tail) {
  // The subselect refers to the row table by the alias r. A person without a Pnk record keeps the
  // row and gets a null sex. It is handed over as an extra expression, which person_rows_with_sex
  // expects right after the person columns.
  const QString sex = QStringLiteral("(SELECT x.CIN_KOD FROM %1 x WHERE x.SIC_NUM = r.SIC_NUM)")
                          .arg(db.table_ref(schema::Pnk::def()));
  return person::person_rows_statement(db, table, db.table_ref(table), tail, {sex});
}

// Reads the table's rows and shares one person object among the rows of the same person. The tail
// must order by SIC_NUM so that these rows come together. The sexes map is optional and is added
// to, not cleared, so the caller empties it when old entries must go.
std::vector<person::PersonRow> person_rows_with_sex(db::Database& db, const db::TableDef& table, const QString& tail,
                                                    const db::Binds& binds, std::unordered_map<qint64, int>* sexes,
                                                    int* code) {
  const QString sql = person_rows_with_sex_statement(db, table, tail);
  std::vector<person::PersonRow> out;
  if (sexes) sexes->reserve(sexes->size() + 1024);
  db::Cursor c = db.stream(sql, binds);
  // The result holds the table's own columns first, then the person's, then the sex. With 12 own
  // columns the person starts at index 12 and the sex is at 12 + person_column_count.
  const int own = int(table.columns.size());
  const int key = table.column_index(QStringLiteral("SIC_NUM"));
  const int sex_at = own + person::person_column_count;
  db::RowReader reader(table);
  int st;
  while ((st = c.next()) == db::status::ok) {
    person::PersonRow r;
    reader.read(c, r.row);
    const qint64 sic = r.row.values[key].toLongLong();
    r.person = person::same_person(out, sic);
    // A person's rows come together: the person and the sex are read with the first.
    if (!r.person) {
      r.person = std::make_shared<const person::PersonColumns>(person::person_columns_at(c, own, sic));
      // Without an identity record the sex is stored as 0 and the column is not read. An entry is
      // still made, so sex_of finds it and sends no statement of its own.
      if (sexes) (*sexes)[sic] = r.person->identity ? int(c.value(sex_at).toDouble()) : 0;
    }
    out.push_back(std::move(r));
  }
  // The normal end of the rows counts as ok; a failure is reported along with the rows read before
  // it.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// The single read for a person whom the last load did not bring. A null becomes 0, the same
// "unknown" that person_rows_with_sex stores.
int person_sex(db::Database& db, qint64 sic_num) {
  return int(db.value(QStringLiteral("SELECT CIN_KOD FROM %1 WHERE SIC_NUM = :sic").arg(db.table_ref(schema::Pnk::def())),
                      {{QStringLiteral(":sic"), sic_num}})
                 .toDouble());
}

// A code other than 1 or 2 gives an empty cell, which includes the 0 of an unknown sex.
QString sex_letter(int sex) {
  return sex == 1 ? QStringLiteral("E") : sex == 2 ? QStringLiteral("K") : QString();
}

// The last day still counts as membership: one ending on the 10th is running on the 10th and ended
// on the 11th. Without an end date it never ends.
bool membership_ended(const QDate& end, const QDate& today) { return end.isValid() && end < today; }

// The load fills the map for the rows it reads, so a query is made just for a number that is not
// in it. The answer is kept even when it is 0.
int FsenInput::sex_of(qint64 sic_num) {
  auto it = sexes.find(sic_num);
  if (it == sexes.end()) it = sexes.emplace(sic_num, person_sex(db, sic_num)).first;
  return it->second;
}

const QString& FsenInput::unit_text(int main, int sub, int department) {
  // Packs the unit into one number: 12, 3 and 45 give 1200030045. The sum is made in 64 bits
  // because a main unit of 22 would already exceed a 32-bit int. Sub-unit and department must stay
  // below 10000 to keep the keys apart.
  const qint64 key = (qint64(main) * 10000 + sub) * 10000 + department;
  auto it = unit_texts.find(key);
  if (it == unit_texts.end()) {
    const frame::UnitNames u = frame::Lookups(db, state.code_lists.get()).unit_name_path(main, sub, department);
    QString text = text::clip_white(u.main);
    const QString s = text::clip_white(u.sub);
    // A sub-unit named like its main unit is not repeated: "A" and "A" give "A", while "A" and "B"
    // give "A B".
    if (!s.isEmpty() && s != text) text += QLatin1Char(' ') + s;
    it = unit_texts.emplace(key, text.left(60)).first;
  }
  // The reference points into the cache and is valid as long as the entry stays there.
  return it->second;
}

// ---------------------------------------------------------------- the list

std::vector<person::PersonRow> fsen_rows(db::Database& db, const frame::LoginState& state, const FsenFilter& f,
                                         const QDate& today, std::unordered_map<qint64, int>* sexes, int* code) {
  db::Binds binds;
  // The tail starts as the ordering and a WHERE is put in front of it, which is why both WHERE
  // texts end in a space. Ordering by SIC_NUM first is what person_rows_with_sex needs to share
  // persons between rows.
  QString tail = QStringLiteral("ORDER BY r.SIC_NUM, r.UYE_TAR NULLS FIRST");
  const QString name = text::clip_white(f.name);
  // A name filter lists that union's members of all staff.
  if (!name.isEmpty()) {
    // The escape character must be the one contains_like_pattern puts before wildcards, so that a
    // typed percent sign is searched for as text.
    tail = QStringLiteral("WHERE r.AD LIKE :ad ESCAPE '!' ") + tail;
    binds.emplace_back(QStringLiteral(":ad"), frame::contains_like_pattern(name));
  } else if (f.sic_num != 0) {
    tail = QStringLiteral("WHERE r.SIC_NUM = :sic ") + tail;
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  }
  // The sex filter needs the map even when the caller does not want it, so a local one takes its
  // place.
  std::unordered_map<qint64, int> own_sexes;
  std::unordered_map<qint64, int>& sex = sexes ? *sexes : own_sexes;
  std::vector<person::PersonRow> rows = person_rows_with_sex(db, schema::Fsen::def(), tail, binds, &sex, code);
  const db::TableDef& t = schema::Fsen::def();
  const int end_at = t.column_index(QStringLiteral("SON_TAR")), kol_at = t.column_index(QStringLiteral("KOL"));
  // Both bounds must be chosen; a single one does not limit the list.
  const bool range = f.unit_low != 0 && f.unit_high != 0;
  // These tests run on the rows already read; the first that applies removes the row. A filter
  // value of 0 means the test is not made.
  std::erase_if(rows, [&](const person::PersonRow& r) {
    const person::PersonColumns& p = *r.person;
    const QVariantList& v = r.row.values;
    if (!person::person_visible(state, p)) return true;
    // Keeps memberships without an end date and those whose last day is today or later.
    if (f.continuing_only && membership_ended(v[end_at].toDate(), today)) return true;
    if (f.branch != 0 && v[kol_at].toInt() != f.branch) return true;
    // A person whose sex is unknown has 0 here and so drops out as soon as a sex is chosen.
    if (f.sex != 0 && sex[p.sic_num] != f.sex) return true;
    // The range bounds active staff only: it never excludes a leaver.
    if (p.active() && range && (p.kad_ana < f.unit_low || p.kad_ana > f.unit_high)) return true;
    // With the range 10 to 20, active staff in units 10 and 20 stay and those in 25 go, while a
    // leaver last in 25 stays unless this option is set.
    if (f.leavers_out && !p.active()) return true;
    return false;
  });
  return rows;
}

// Builds the table, form and rules of the register around the shared input. The stored functions
// keep the input alive and use its caches when cells are drawn.
frame::RegisterDecl fsen_decl(std::shared_ptr<FsenInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fsen::def();
  s.title = fsen_title;
  s.rights_group = fsen_rights_group;
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.select_last_after_fill = true;

  auto at = [](const char* c) { return person::column_value(schema::Fsen::def(), c); };
  // The explicit return type avoids copying a person for each cell.
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  using ui::column;
  const auto fixed = ui::unsorted;
  auto text = [at](const char* col, int width) {
    // The column is resolved once, when the function is made, and not for each cell. White space
    // is clipped before the cut, so it does not use up the width.
    return [v = at(col), width](const db::Record& r) { return text::clip_white(v(r).toString()).left(width); };
  };
  auto sic = at("SIC_NUM");
  const Qt::Alignment right = Qt::AlignRight;
  // Leavers get empty title and unit cells, and a person without an identity record shows "?" as
  // first name. The screen colours columns 0 and 12 by position, so adding or moving a column
  // before "SON TAR" means changing those indexes too.
  s.columns = {
      {column("SICIL", 6, right), {}, sic},
      {column("", 1), {}, [person](const db::Record& r) { return person(r).mark(); }},
      {column("UNVAN", 16), {}, [in, person](const db::Record& r) {
         const auto& p = person(r);
         return p.active() ? text::clip_white(in->names.title_name(p.duty_title)).left(30) : QString();
       }},
      {column("C", 1), {}, [in, sic](const db::Record& r) { return sex_letter(in->sex_of(sic(r).toLongLong())); }},
      {column("ADI", 12), {}, [person](const db::Record& r) {
         const auto& p = person(r);
         return p.identity ? p.first_name.left(20) : QStringLiteral("?");
       }},
      {column("SOYADI", 12), {}, [person](const db::Record& r) { return person(r).surname.left(20); }},
      {column("KADRO BİRİMİ", 24), {}, [in, person](const db::Record& r) {
         const auto& p = person(r);
         return p.active() ? in->unit_text(p.kad_ana, p.kad_alt, p.kad_abd) : QString();
       }},
      {column("GÖREV BİRİMİ", 24), {}, [in, person](const db::Record& r) {
         const auto& p = person(r);
         return p.active() ? in->unit_text(p.gor_ana, p.gor_alt, p.gor_abd) : QString();
       }},
      {column("KOL", 2, right), {}, at("KOL")},
      {column("SENDİKA ADI", 20), {}, text("AD", 26)},
      {column("UYE_NO", 10), {}, text("UYE_NO", 10)},
      {column("UYE TAR", 10, Qt::AlignLeft, "d06"), {}, at("UYE_TAR")},
      {column("SON TAR", 10, Qt::AlignLeft, "d06"), {}, at("SON_TAR")},
      {fixed(column("ASK TAR", 10, Qt::AlignLeft, "d06")), {}, at("ASK_TAR")},
      {fixed(column("NOTT", 30)), {}, text("NOTT", 250)},
      {fixed(column("USER", 10)), {}, at("USRNAME")},
      {fixed(column("KAY-TAR", 10, Qt::AlignLeft, "d06")), {}, at("KAY_TAR")},
  };

  // A plain pointer, null when the login has no lists. The functions below keep it, so the lists
  // owned by the state must outlive the register and its forms.
  const frame::CodeLists* lists = in->state.code_lists.get();
  auto unions = [lists] {
    std::vector<frame::Choice> out;
    if (!lists) return out;
    for (int i = 0; i < lists->SENQ.size(); ++i) {
      // The name serves as both the stored value and the shown text, cut to the 25 characters that
      // the field and before_write also use.
      const QString name = text::clip_white(lists->SENQ.text(i, QStringLiteral("AD"))).left(25);
      out.push_back({name, name});
    }
    return out;
  };
  using FK = frame::FieldKind;
  auto field = [](const char* col, const char* prompt, int width = 0, FK k = FK::Auto) {
    return frame::register_field(col, prompt, width, k);
  };
  frame::RegisterField number = field("SIC_NUM", "Sicil Numarası ................", 6, FK::Number);
  // Empty or non-numeric text counts as 0 and gives an empty note without reading the database.
  number.note = [](db::Database& db, const QString& typed) {
    const qint64 n = typed.trimmed().toLongLong();
    return n ? person::load_person_columns(db, n).full_name() : QString();
  };
  frame::RegisterField name = field("AD", "Sendika Adı .................", 25, FK::Choice);
  name.choices = unions;
  // Lets a union be typed that is not among the choices; before_write then trims and cuts the
  // typed name.
  name.editable = true;
  s.fields = {
      number,
      name,
      field("UYE_NO", "Sendika Üye No .................", 10),
      field("UYE_TAR", "Üyelik Tarihi ................."),
      field("SON_TAR", "Sonlanma Tarihi .........."),
      field("KOL", "Sendika faaliyet kolu", 1, FK::Number),
      field("ASK_TAR", "Askıya Alınma Tar ...."),
      field("NOTT", "Not ....", 120),
  };
  // Applies to NOTT only because it is the last entry; a field added after it would receive this
  // label instead.
  s.fields.back().use_label = QStringLiteral("NOTT");

  // Takes the day anew for each load and keeps it, so the filter and the row colours agree on
  // which memberships have ended. The sexes are emptied first, so that a sex changed in the
  // meantime is read again.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    in->today = QDate::currentDate();
    in->sexes.clear();
    return in->take(fsen_rows(db, state, in->filter, in->today, &in->sexes, code));
  };
  // Returns the first failing rule's message; an empty text lets the row through. Only the
  // presence of the joining date is tested here, its order against the end date is declared in the
  // screen's options.
  s.validate = [](db::Database&, const db::Record& row, bool) -> QString {
    if (row.value(QStringLiteral("SIC_NUM")).toLongLong() == 0) return QStringLiteral("Sicil numarası sıfır olamaz..");
    // The joining date is half of the key.
    if (!row.value(QStringLiteral("UYE_TAR")).toDate().isValid()) return QStringLiteral("Üyelik tarihi giriniz..");
    return {};
  };
  s.before_write = [](db::Database&, db::Record& row) {
    row.set(QStringLiteral("AD"), text::clip_white(row.value(QStringLiteral("AD")).toString()).left(25));
  };
  // Starts the next entry from a blank record, so nothing of the row just added is carried over.
  s.next_after_add = [](db::Record& r) { r = db::Record(schema::Fsen::def()); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  s.focus_on_change = QStringLiteral("AD");
  s.decorate_form = [lists](frame::RegisterForm& form) {
    person::show_stamps(form);
    auto* union_drop = qobject_cast<QComboBox*>(form.field(QStringLiteral("AD")));
    auto* branch = qobject_cast<QLineEdit*>(form.field(QStringLiteral("KOL")));
    // Choosing a union fills in its branch. The signal comes from a choice by the user, not from
    // setting the box in code, so opening a stored row does not overwrite its KOL.
    if (union_drop && branch && lists)
      QObject::connect(union_drop, &QComboBox::activated, branch, [lists, branch](int i) {
        // The box's index is used as the row in SENQ, so the choices must stay in SENQ's order
        // with one entry for each row.
        if (i >= 0 && i < lists->SENQ.size())
          branch->setText(QString::number(qint64(lists->SENQ.number(i, QStringLiteral("KOL")))));
      });
    if (form.adding())
      if (QWidget* w = form.field(QStringLiteral("SIC_NUM"))) w->setFocus();
  };
  return s;
}

// ---------------------------------------------------------------- the list's sheet

sheet::Workbook fsen_sheet(FsenInput& in, const std::vector<db::Record>& rows, const QDate& today) {
  using sheet::Edge;
  using sheet::HAlign;
  using sheet::Range;
  // Rows 1 and 2 hold the titles, row 3 the date, row 4 the headings and the data starts at row 5.
  // The formats are set on whole ranges before the values are written.
  sheet::Workbook wb;
  sheet::Worksheet& s = wb.sheet();
  const int R = int(rows.size());
  s.page().orientation = sheet::Orientation::Landscape;
  wb.set_caption(QStringLiteral("SENDİKA LİSTESİ"));
  s.page().set_margins(0);
  s.page().center_horizontally = false;
  s.page().center_vertically = false;
  s.show_gridlines(false);
  s.font_name(Range(1, 1, 2 * R + 5, 11), QStringLiteral("Tahoma"));
  s.font_size(Range(1, 1, 2 * R + 5, 11), 8);
  s.merge("A1:H1");
  s.merge("A2:H2");
  const double widths[] = {4, 16, 18, 26, 16, 16, 7, 8, 8, 20};
  for (int c = 0; c < 10; ++c) s.column_width(Range(1, c + 1), widths[c]);
  s.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  s.h_align("A1", HAlign::Center);
  s.set(2, 1, "SENDİKA LİSTESİ");
  s.h_align("A2", HAlign::Center);
  s.set(3, 9, service::dmy(today));
  // The last data row: three records fill rows 5 to 7.
  const int last = R + 4;
  s.h_align(Range(5, 1, last, 1), HAlign::Right);
  s.h_align(Range(5, 7, last, 9), HAlign::Right);
  s.h_align(Range(5, 2, last, 5), HAlign::Left);
  s.border("A3:J3", Edge::Bottom);
  s.border("A4:J4", Edge::Bottom);
  s.h_align("A4:J4", HAlign::Center);
  for (int c = 1; c <= 10; ++c) s.border(Range(4, c), Edge::Left);
  // The heading's last cell needs a right edge of its own. The data rows get theirs from the left
  // edge of column 11, one past the last column.
  s.border("J4", Edge::Right);
  const char* heads[] = {"SİCİL", "ÜNVAN", "AD-SOYAD", "KADRO BİRİMİ", "GÖREV BİRİMİ",
                         "SENDİKA", "ÜYE NO", "BAŞ_TAR", "BİT_TAR", "NOT"};
  for (int c = 0; c < 10; ++c) s.set(4, c + 1, heads[c]);
  // The rows' column lines, a column at a time: the same cells, without a call per cell.
  if (R > 0)
    for (int c = 1; c <= 11; ++c) s.border(Range(5, c, last, c), Edge::Left);
  // The few values written are read where they lie, not copied into a typed row each.
  const db::TableDef& t = schema::Fsen::def();
  // The column positions are looked up once before the loop, so each row is read by index.
  auto at = [&t](const char* c) { return t.column_index(QString::fromLatin1(c)); };
  const int sic_at = at("SIC_NUM"), ad_at = at("AD"), no_at = at("UYE_NO"), start_at = at("UYE_TAR"),
            end_at = at("SON_TAR"), note_at = at("NOTT");
  // Starts on the heading row and is raised at the top of the loop, so the first record lands in
  // row 5 and the final one in row last.
  int r = 4;
  for (const db::Record& row : rows) {
    ++r;
    const QVariantList& v = row.values;
    const qint64 sic_num = db::int_value(v[sic_at]);
    const QDate start = db::date_value(v[start_at]), end = db::date_value(v[end_at]);
    const person::PersonColumns& p = in.person(sic_num);
    s.set(r, 1, sic_num);
    // Title, name and units follow the same rules as the list's columns, with blanks for leavers
    // and "?" without an identity; a change to one needs the same change in the other.
    s.set(r, 2, p.active() ? text::clip_white(in.names.title_name(p.duty_title)).left(30) : QString());
    s.set(r, 3, (p.identity ? p.first_name.left(20) : QStringLiteral("?")) + QLatin1Char(' ') + p.surname.left(20));
    s.set(r, 4, p.active() ? in.unit_text(p.kad_ana, p.kad_alt, p.kad_abd) : QString());
    s.set(r, 5, p.active() ? in.unit_text(p.gor_ana, p.gor_alt, p.gor_abd) : QString());
    s.set(r, 6, text::clip_white(v[ad_at].toString()));
    s.set(r, 7, text::clip_white(v[no_at].toString()));
    // A missing date leaves its cell unwritten.
    if (start.isValid()) s.set(r, 8, service::dmy(start));
    if (end.isValid()) s.set(r, 9, service::dmy(end));
    s.set(r, 10, text::clip_white(v[note_at].toString()));
  }
  // With no records last is 4, so the closing line falls under the headings.
  s.border(Range(last, 1, last, 10), Edge::Bottom);
  return wb;
}

// ---------------------------------------------------------------- the screen

namespace {

// Adds the union, branch, sex, unit and status filters to the person register and passes them to
// the load through in_->filter.
class FsenScreen : public person::PersonRegisterScreen {
 public:
  // The base class is built first, so fsen_decl copies the pointer before it is moved into in_.
  FsenScreen(std::shared_ptr<FsenInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(fsen_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Used when the login has no code lists, so the three code filters are still created and
    // before_fill can read them.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    auto label = [panel](const char* t) { return new QLabel(QString::fromUtf8(t), panel); };

    union_ = new QComboBox(panel);
    union_->setObjectName(QStringLiteral("SEN_ADI"));
    union_->setEditable(true);
    union_->setMinimumContentsLength(26);
    if (lists)
      for (int i = 0; i < lists->SENQ.size(); ++i)
        union_->addItem(text::clip_white(lists->SENQ.text(i, QStringLiteral("AD"))), lists->SENQ.number(i, QStringLiteral("KOL")));
    // A combo box selects its first entry as soon as items are added. Without clearing both the
    // index and the text, the first fill would filter by that union.
    union_->setCurrentIndex(-1);
    union_->setEditText(QString());
    union_->lineEdit()->setMaxLength(30);
    auto* branches = new QWidget(panel);
    auto* branch_row = new QHBoxLayout(branches);
    branch_row->setContentsMargins(0, 0, 0, 0);
    branch_ = new QButtonGroup(this);
    const char* branch_texts[] = {"Tümü", "Sağlık", "Eğitim"};
    // The button ids are the filter values: 0 shows both branches, 1 and 2 are compared with the
    // row's KOL.
    for (int k = 0; k < 3; ++k) {
      auto* b = new QRadioButton(QString::fromUtf8(branch_texts[k]), branches);
      b->setObjectName(QStringLiteral("KOL%1").arg(k));
      branch_->addButton(b, k);
      branch_row->addWidget(b);
    }
    branch_->button(0)->setChecked(true);
    // Each entry carries its union's KOL, so choosing a union with KOL 2 ticks the button with id
    // 2. For a code without a button, button() returns null and the choice stays as it was.
    connect(union_, &QComboBox::activated, this, [this](int i) {
      if (i < 0) return;
      if (QAbstractButton* b = branch_->button(union_->itemData(i).toInt())) b->setChecked(true);
    });
    sex_ = frame::code_filter(panel, QStringLiteral("CINSIYET"), lists ? lists->qq(9) : none);
    unit_low_ = frame::code_filter(panel, QStringLiteral("FAK1"), lists ? lists->FAKQ : none);
    unit_high_ = frame::code_filter(panel, QStringLiteral("FAK2"), lists ? lists->FAKQ : none);
    continuing_ = new QCheckBox(QStringLiteral("Sendika üyeliği devam edenleri göster"), panel);
    continuing_->setObjectName(QStringLiteral("DEVAM"));
    leavers_out_ = new QCheckBox(QStringLiteral("Ayrılan personeli gösterme"), panel);
    leavers_out_->setObjectName(QStringLiteral("AYRILAN"));
    grid->addWidget(label("Sendika"), 0, 0);
    grid->addWidget(union_, 0, 1);
    grid->addWidget(branches, 0, 2, 1, 2);
    grid->addWidget(label("Cinsiyet"), 1, 0);
    grid->addWidget(sex_, 1, 1);
    grid->addWidget(label("Kadro Birimi"), 2, 0);
    grid->addWidget(unit_low_, 2, 1);
    grid->addWidget(unit_high_, 2, 2, 1, 2);
    grid->addWidget(continuing_, 3, 0, 1, 2);
    grid->addWidget(leavers_out_, 3, 2, 1, 2);
    auto* legend = label("Sicil numarası kırmızı ise sendika üyeliği sona ermiştir");
    legend->setObjectName(QStringLiteral("LEGEND"));
    grid->addWidget(legend, 4, 0, 1, 4);
    filter_row()->addWidget(panel);
    filter_row()->addStretch(1);

    auto* sheet_button = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    button_row()->insertWidget(3, sheet_button);
    connect(sheet_button, &QPushButton::clicked, this, [this] { export_sheet(); });
    own_decl().print = [this](frame::RegisterScreen&) { export_sheet(); };
    auto* finder = make_button(QStringLiteral("BPERBUL"), QStringLiteral("PERSONEL BULMA"));
    button_row()->insertWidget(4, finder);
    // The button can be pressed only when the registry knows the screen it opens.
    finder->setEnabled(frame::screen_exists(QStringLiteral("perbul")));
    connect(finder, &QPushButton::clicked, this, [this] {
      // Inside the constructor the parameter named context hides the member function, hence
      // this->. The inner context has this screen as its parent.
      frame::ScreenContext inner{this->context().db, this->context().state, this};
      frame::open_screen(QStringLiteral("perbul"), inner, 0);
    });

    // Positions in fsen_decl's column list; they must move with it.
    const int style_columns[] = {0, 12};  // "SICIL" and "SON TAR"
    list()->list()->background = [this, style_columns](int row, int column) -> QColor {
      if (column != style_columns[0] && column != style_columns[1]) return {};
      // A row without a record keeps the default colour.
      const db::Record* r = record_at(row);
      if (!r) return {};
      return membership_ended(r->value(QStringLiteral("SON_TAR")).toDate(), in_->today) ? union_light_red
                                                                                        : union_white;
    };
    // Copies the controls into the filter before each load. The union is taken as text, so a part
    // of a name typed by hand works too, and a text there makes fsen_rows ignore the person's
    // number.
    before_fill = [this] {
      FsenFilter& f = in_->filter;
      f.sic_num = sic_num();
      f.name = union_->currentText();
      // A button group without a checked button reports -1, which is turned into 0 for both
      // branches.
      f.branch = branch_->checkedId() < 0 ? 0 : branch_->checkedId();
      f.sex = ui::chosen_code(sex_);
      f.unit_low = ui::chosen_code(unit_low_);
      f.unit_high = ui::chosen_code(unit_high_);
      f.continuing_only = continuing_->isChecked();
      f.leavers_out = leavers_out_->isChecked();
      return true;
    };
  }

  // The defaults once the first fill for a person has run.
  void take_defaults() {
    // Only sets the controls; the rows on display stay as loaded until the next fill reads them.
    leavers_out_->setChecked(true);
    continuing_->setChecked(false);
    const frame::CodeLists* lists = context().state.code_lists.get();
    if (!lists) return;
    // findData returns -1 for a code that the box does not hold; qMax turns this into the first
    // entry, so the box is not left without a choice.
    unit_low_->setCurrentIndex(qMax(0, unit_low_->findData(frame::list_code(lists->FAKQ, 1, QStringLiteral("KOD")))));
    unit_high_->setCurrentIndex(qMax(0, unit_high_->findData(frame::list_code(lists->FAKQ, -1, QStringLiteral("KOD")))));
  }

 private:
  // Static because the base class's constructor needs the result before the screen exists. The
  // period entry pairs the joining date with the end date and gives the message for an end that
  // lies before the start.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.own_procedure = QStringLiteral("fsen");
    o.periods = {{QStringLiteral("UYE_TAR"), QStringLiteral("SON_TAR"), QStringLiteral("Sonlanma tarihi üyelik tarihinden önce olamaz..")}};
    return o;
  }
  void export_sheet() {
    // Writes the rows on display, without loading them again; an empty list still gives a sheet
    // with its headings. A failure to save or open is shown to the user.
    const sheet::SaveResult r =
        sheet::save_and_open(fsen_sheet(*in_, person::shown_rows(*this), QDate::currentDate()), QStringLiteral("fsen"));
    if (!r.ok()) ui::message(r.error);
  }

  // The same object that the declaration's functions hold, so what before_fill writes here is what
  // the load reads.
  std::shared_ptr<FsenInput> in_;
  QComboBox *union_ = nullptr, *sex_ = nullptr, *unit_low_ = nullptr, *unit_high_ = nullptr;
  QButtonGroup* branch_ = nullptr;
  QCheckBox *continuing_ = nullptr, *leavers_out_ = nullptr;
};

}  // namespace

void fsen(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<FsenInput>(context.db, context.state);
  FsenScreen s(in, context);
  // The order matters: start makes the first fill with the filters still open, so a person who has
  // left is found as well. take_defaults then hides leavers and sets the unit range for later
  // fills, before exec hands control to the user.
  s.start(sic_num);
  s.take_defaults();
  s.exec();
}

}  // namespace registers
