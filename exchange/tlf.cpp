/*
 * Searches the staff's phone directory, corrects a person's work phone and extension, and exports
 * the active cadre's directory as a text file. The search screen gathers its filters into a
 * PhoneSearch. phone_rows turns that into one statement, reads the result to its end and sorts it
 * in memory, and the screen's list declaration then adds title and unit names to the rows. Opening
 * a row starts a small form that writes through save_phone, after which the list row is patched
 * without a new search. The export follows a path of its own: tlx_lines builds every line first,
 * and write_tlx opens, fills and commits the file afterwards.
 */
#include "exchange/tlf.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <unordered_map>

#include "frame/code_controls.h"
#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "person/registry_number.h"
#include "person/stored_text.h"
#include "platform/text/pictures.h"
#include "platform/text/text_utils.h"
#include "platform/text/turkish.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace exchange {

namespace {

// A typed part of a name as a LIKE pattern that matches it anywhere and only as typed.
QString contains_pattern(const QString& typed) {
  // The pattern characters and the escape sign itself get a "!" before them, so a typed "a_b"
  // becomes "%a!_b%" and finds a real underscore. The statement using the pattern must carry
  // ESCAPE '!', as both LIKE conditions in phone_statement do.
  QString s;
  for (QChar c : typed) {
    if (c == u'!' || c == u'%' || c == u'_') s += u'!';
    s += c;
  }
  return QLatin1Char('%') + s + QLatin1Char('%');
}

bool by_name(const UnitChoice& a, const UnitChoice& b) { return text::turkish_compare(a.name, b.name) < 0; }

// The condition text brings its own WHERE keyword. Unit names lose their outer blanks before the
// sort, so padding can't affect their order.
std::vector<UnitChoice> units_where(db::Database& db, const QString& where, const db::Binds& binds) {
  std::vector<UnitChoice> out;
  db::Cursor c = db.select(schema::Fhiz::def(), where, binds);
  schema::Fhiz h;
  while (c.next(h) == db::status::ok)
    out.push_back({int(h.ANA_H), int(h.ALT_H), int(h.ABD_H), text::clip_blanks(h.HIZ_ADI)});
  // The sort is stable, so units of the same name keep the order in which the table gave them.
  std::stable_sort(out.begin(), out.end(), by_name);
  return out;
}

}  // namespace

// Adds each condition together with its bind, so the text and `binds` stay matched. Typed text
// travels as a bound value and never becomes part of the statement.
QString phone_statement(db::Database& db, const PhoneSearch& s, db::Binds& binds) {
  QStringList where;
  // A registry number replaces the name conditions alone; the working-only and unit conditions
  // below still narrow the result, so a known number can give no row.
  if (s.sic_num != 0) {
    where << QStringLiteral("n.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), s.sic_num);
  } else {
    // A name of blanks must add no condition: a pattern of "%%" would still drop persons whose
    // name is NULL.
    const QString first = text::clip_blanks(s.first), last = text::clip_blanks(s.last);
    if (!first.isEmpty()) {
      where << QStringLiteral("n.PER_ADI LIKE :first ESCAPE '!'");
      binds.emplace_back(QStringLiteral(":first"), contains_pattern(first));
    }
    if (!last.isEmpty()) {
      where << QStringLiteral("n.SOY_ADI LIKE :last ESCAPE '!'");
      binds.emplace_back(QStringLiteral(":last"), contains_pattern(last));
    }
  }
  // The left join leaves p.SIC_NUM NULL for a person without an active cadre record.
  if (s.working_only) where << QStringLiteral("p.SIC_NUM IS NOT NULL");
  // The duty unit of the active cadre record, else of the leaver's.
  const QString unit[] = {QStringLiteral("COALESCE(p.GOR_ANA, t.GOR_ANA)"), QStringLiteral("COALESCE(p.GOR_ALT, t.GOR_ALT)"),
                          QStringLiteral("COALESCE(p.GOR_ABD, t.GOR_ABD)")};
  // `unit`, `levels` and `names` are matched by index. With ana 3, alt 0 and abd 7 the loop adds
  // two conditions, on :ana and :abd, and leaves the middle level open.
  const int levels[] = {s.ana, s.alt, s.abd};
  const char* names[] = {":ana", ":alt", ":abd"};
  for (int i = 0; i < 3; ++i)
    if (levels[i] != 0) {
      where << unit[i] + QStringLiteral(" = ") + QLatin1String(names[i]);
      binds.emplace_back(QLatin1String(names[i]), levels[i]);
    }
  // The leaver's table joins only where no active record was found, so an old record can't add a
  // second row for a person who is active. phone_rows reads these columns by position, p.SIC_NUM
  // being column 8; a change of order here must be made there too.
  return QStringLiteral(
          "SELECT n.SIC_NUM, n.PER_ADI, n.SOY_ADI, n.EV_TEL, n.IS_TEL, n.IS_DAH, n.USRNAME, n.KAY_TAR, p.SIC_NUM, "
          "COALESCE(p.GOR_UNV, t.GOR_UNV), %4, %5, %6 FROM %1 n LEFT JOIN %2 p ON p.SIC_NUM = n.SIC_NUM "
          "LEFT JOIN %3 t ON t.SIC_NUM = n.SIC_NUM AND p.SIC_NUM IS NULL")
          .arg(db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def()),
               unit[0], unit[1], unit[2]) +
      (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")));
}

namespace {

// The names of a list, each text kept once: a few hundred first names and surnames recur
// over the whole staff, and each is ranked once rather than once per person.
class NameSet {
 public:
  // The index of the text among those seen, and the text as kept.
  int add(QString&& name, QString* kept) {
    // Hands out indices from 0 in order of first appearance. `kept` receives the stored QString,
    // so rows with the same name share one text buffer through Qt's implicit sharing.
    auto it = index_.constFind(name);
    if (it == index_.cend()) {
      it = index_.insert(name, int(names_.size()));
      // The move comes after the insert because the hash key is copied from `name`, which can't be
      // relied on once moved from.
      names_.push_back(std::move(name));
    }
    *kept = names_[size_t(it.value())];
    return it.value();
  }
  // The result is indexed by the numbers add() gave out, so it must be taken after the last add().
  std::vector<int> ranks() const { return text::turkish_ranks(names_); }

 private:
  QHash<QString, int> index_;
  std::vector<QString> names_;
};

}  // namespace

std::vector<PhoneRow> phone_rows(db::Database& db, const PhoneSearch& s, int* code) {
  db::Binds binds;
  const QString sql = phone_statement(db, s, binds);
  std::vector<PhoneRow> out;
  // Grows in step with `out`: names[i] belongs to out[i] until the rows are moved into their
  // sorted places.
  std::vector<std::pair<int, int>> names;  // each row's first name and surname among the sets
  NameSet firsts, surnames;
  db::Cursor c = db.stream(sql, binds);
  // The hint merely saves reallocations; without a positive one the vectors grow as rows arrive.
  if (const qint64 n = c.size_hint(); n > 0) out.reserve(size_t(n)), names.reserve(size_t(n));
  int st;
  while ((st = c.next()) == db::status::ok) {
    PhoneRow& r = out.emplace_back();
    r.sic_num = c.int_at(0);
    const int first = firsts.add(person::clip(c.value(1).toString()), &r.first_name);
    const int surname = surnames.add(person::clip(c.value(2).toString()), &r.surname);
    names.emplace_back(first, surname);
    r.home_phone = c.value(3).toString();
    r.work_phone = c.value(4).toString();
    r.extension = c.value(5).toString();
    r.usrname = c.value(6).toString();
    r.kay_tar = c.date_at(7);
    // Column 8 is the active cadre's own number, NULL for a leaver or a person with no cadre
    // record.
    r.active = !c.is_null(8);
    r.duty_title = int(c.int_at(9));
    r.ana = int(c.int_at(10));
    r.alt = int(c.int_at(11));
    r.abd = int(c.int_at(12));
  }
  // Reaching the end is the normal way out and is reported as ok. With another status the rows
  // read so far are still sorted and returned, so the caller has to look at `code`.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  // First name, then surname, in Turkish order, rows of the same names as they came.
  const std::vector<int> first_rank = firsts.ranks(), surname_rank = surnames.ranks();
  // Sorting these small records avoids moving whole rows during the sort. The row index breaks
  // ties, which gives std::sort the effect of a stable sort.
  struct Place {
    qint64 key;
    size_t row;
    bool operator<(const Place& o) const { return key != o.key ? key < o.key : row < o.row; }
  };
  std::vector<Place> order(out.size());
  // Packs both ranks into one number, the first name in the upper half: ranks 2 and 5 give 2 *
  // 4294967296 + 5 = 8589934597. The surname therefore decides only between equal first-name
  // ranks. Ranks must not be negative, or the lower half would spill into the upper.
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = {qint64(first_rank[size_t(names[i].first)]) << 32 | qint64(surname_rank[size_t(names[i].second)]), i};
  std::sort(order.begin(), order.end());
  std::vector<PhoneRow> sorted;
  sorted.reserve(out.size());
  // `order` holds each row index once, so no row is moved from twice.
  for (const Place& p : order) sorted.push_back(std::move(out[p.row]));
  return sorted;
}

// A sub-unit's row has a sub-unit code and a department code of 0; the second test keeps the
// departments below it out of the list.
std::vector<UnitChoice> sub_units(db::Database& db, int ana) {
  if (ana == 0) return units_where(db, QStringLiteral("WHERE ALT_H <> 0 AND ABD_H = 0"), {});
  return units_where(db, QStringLiteral("WHERE ANA_H = :ana AND ALT_H <> 0 AND ABD_H = 0"), {{QStringLiteral(":ana"), ana}});
}

// A 0 leaves its level open, giving four cases. With ana 3 and alt 0 the list holds the
// departments under every sub-unit of main unit 3.
std::vector<UnitChoice> departments(db::Database& db, int ana, int alt) {
  if (ana == 0 && alt == 0) return units_where(db, QStringLiteral("WHERE ABD_H <> 0"), {});
  if (ana == 0)  // a sub-unit chosen from every main unit's: its departments wherever they are
    return units_where(db, QStringLiteral("WHERE ALT_H = :alt AND ABD_H <> 0"), {{QStringLiteral(":alt"), alt}});
  if (alt == 0)
    return units_where(db, QStringLiteral("WHERE ANA_H = :ana AND ABD_H <> 0"), {{QStringLiteral(":ana"), ana}});
  return units_where(db, QStringLiteral("WHERE ANA_H = :ana AND ALT_H = :alt AND ABD_H <> 0"),
                     {{QStringLiteral(":ana"), ana}, {QStringLiteral(":alt"), alt}});
}

// Reads the person's row and writes it back changed within one transaction. Every failure, a
// missing row included, returns its status before commit() is reached.
int save_phone(db::Database& db, qint64 sic_num, const QString& work_phone, const QString& extension) {
  db::Transaction tx(db, 1);
  if (tx.status() != db::status::ok) return tx.status();
  schema::Pnk before;
  before.SIC_NUM = sic_num;
  if (const int st = db.get(before); st != db::status::ok) return st;
  // put() takes the row as read and as wanted, so `before` must stay untouched; the two phone
  // fields are the only difference between them.
  schema::Pnk after = before;
  after.IS_TEL = work_phone;
  after.IS_DAH = extension;
  if (const int st = db.put(before, after); st != db::status::ok) return st;
  return tx.commit();
}

// ---------------------------------------------------------------- the export

ExtensionParts split_extension(const QString& extension) {
  // Only the digits 0 to 9 count, and an empty text is not digits. "1234567" is all digits and
  // gives "12345" with an empty second part.
  const QString e = text::clip_blanks(extension);
  auto digits = [](const QString& s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  };
  if (digits(e)) return {e.left(5), {}};
  // `i` stops one past the leading digits, so the character at i - 1 is the separator and is
  // dropped. For "1234/5678" it stops at 5, giving "1234" and "5678". Later separators stay:
  // "12-34-56" gives "12" and "34-56". A text starting with another character, or an empty one,
  // leaves `i` at 1 and the first part empty.
  int i = 1;
  while (i <= 12 && digits(e.left(i))) ++i;
  return {e.left(i - 1).left(5), e.mid(i, 12).left(5)};
}

// In registry order: the table's own order is the engine's (a changed row moves to the end
// on PostgreSQL), and both engines must write the same file.
QString tlx_statement(db::Database& db) {
  return QStringLiteral(
          "SELECT p.SIC_NUM, p.GOR_UNV, p.GOR_ANA, p.GOR_ALT, p.GOR_ABD, n.PER_ADI, n.SOY_ADI, n.IS_TEL, n.IS_DAH, "
          "n.INT_ADR FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM ORDER BY p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
}

// Returns one line per cadre row read. A read that breaks off still returns lines for the rows
// before the break, with the failure in `code`.
QStringList tlx_lines(db::Database& db, const frame::CodeLists* lists, int* code) {
  // The rows are read to the end first and named after: a name missing from the login's
  // lists is read from the server, which takes no statement while a streamed read is open.
  struct Read {
    qint64 sic;
    int title, ana, alt, abd;
    QString first_name, surname, phone, extension, mail;
  };
  std::vector<Read> read;
  db::Cursor c = db.stream(tlx_statement(db), {});
  int st;
  while ((st = c.next()) == db::status::ok)
    read.push_back({c.int_at(0), int(c.int_at(1)), int(c.int_at(2)), int(c.int_at(3)), int(c.int_at(4)),
                    c.value(5).toString(), c.value(6).toString(), c.value(7).toString(), c.value(8).toString(),
                    c.value(9).toString()});
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  QStringList out;
  frame::Lookups names(db, lists);
  const QString sep = QStringLiteral("; ");
  // The fields of a title and of a unit, written once per code: thousands of staff share a
  // few hundred codes.
  std::unordered_map<int, QString> titles;
  // Each cached text spans six columns of the file: three names padded or cut to 60 characters,
  // then three codes padded to at least 2. With codes of up to two digits that makes 196
  // characters.
  std::unordered_map<qint64, QString> units;
  out.reserve(qsizetype(read.size()));
  for (const Read& r : read) {
    auto t = titles.find(r.title);
    // The cached text holds two columns, the code at its natural length and the name padded or cut
    // to 31 characters.
    if (t == titles.end())
      t = titles.emplace(r.title, QString::number(r.title) + sep + names.title_name(r.title).leftJustified(31, u' ', true))
              .first;
    // Packs the three levels into one key: 12, 3 and 45 give 12003045. Keys stay distinct as long
    // as the sub-unit and department codes lie between 0 and 999.
    const qint64 key = qint64(r.ana) * 1000000 + qint64(r.alt) * 1000 + r.abd;
    auto u = units.find(key);
    if (u == units.end()) {
      const frame::UnitNames n = names.unit_name_path_simple(r.ana, r.alt, r.abd);
      u = units.emplace(key, n.main.leftJustified(60, u' ', true) + sep + n.sub.leftJustified(60, u' ', true) + sep +
                                 n.department.leftJustified(60, u' ', true) + sep +
                                 QString::number(r.ana).rightJustified(2) + sep +
                                 QString::number(r.alt).rightJustified(2) + sep + QString::number(r.abd).rightJustified(2))
              .first;
    }
    const ExtensionParts ext = split_extension(r.extension);
    // Nine pieces make the fifteen columns of tlx_header, because the title piece holds two and
    // the unit piece six. Their order must follow the header.
    const QString fields[] = {text::zero_padded(r.sic, 5),
                              t->second,
                              u->second,
                              person::clip(r.first_name),
                              person::clip(r.surname),
                              r.phone.leftJustified(12, u' ', true),
                              ext.first,
                              ext.second,
                              person::clip(r.mail)};
    // The line in one piece of its own length, cut to 500.
    qsizetype length = sep.size() * (std::size(fields) - 1);
    for (const QString& f : fields) length += f.size();
    // The buffer starts uninitialized, so every character must be written below. It is filled
    // exactly, since its length is the sum of the pieces and separators, or 500 when that sum is
    // larger.
    QString line(std::min<qsizetype>(length, 500), Qt::Uninitialized);
    QChar* at = line.data();
    QChar* const stop = at + line.size();
    auto put = [&](const QString& piece) {
      // Clamps to the room left; once the line is full, further pieces copy nothing.
      const qsizetype n = std::min<qsizetype>(piece.size(), stop - at);
      std::copy_n(piece.constData(), n, at);
      at += n;
    };
    for (size_t i = 0; i < std::size(fields); ++i) {
      if (i > 0) put(sep);
      put(fields[i]);
    }
    out << std::move(line);
  }
  return out;
}

// Collects all lines before touching the folder, so a failed read returns with an earlier file
// still in place.
TlxResult write_tlx(db::Database& db, const frame::CodeLists* lists, const QString& folder) {
  TlxResult r;
  int code = 0;
  const QStringList lines = tlx_lines(db, lists, &code);
  if (code != db::status::ok) {
    r.outcome = {textfile::Outcome::Status::failed, folder + tlx_file_name, QStringLiteral("...") + QString::number(code)};
    return r;
  }
  textfile::ExportFile file(folder, tlx_file_name);
  // The callback returns true without asking the user and records that a file is being replaced,
  // which the screen reports later.
  r.outcome = file.open([&r](const QString&) {
    r.replaced = true;
    return true;
  });
  if (!r.outcome.ok()) return r;
  file.write_line(tlx_header);
  file.write_lines(lines);
  r.outcome = file.commit();
  // The count is set only once the commit has succeeded. After a failed commit `replaced` is taken
  // back, so the screen doesn't announce a replacement that didn't happen.
  if (r.outcome.ok()) r.persons = int(lines.size());
  else r.replaced = false;
  return r;
}

// ---------------------------------------------------------------- the screens

namespace {

// `code` selects which level of a unit becomes the item's data: the sub-unit code for one list,
// the department code for the other.
void fill_units(QComboBox* drop, const std::vector<UnitChoice>& units, int UnitChoice::*code) {
  // Clearing and adding items changes the current index, which would set off the connected refills
  // halfway through. As the signals are blocked, the caller must refresh any dependent list
  // itself.
  const QSignalBlocker quiet(drop);
  drop->clear();
  // The blank first entry carries 0, which the search takes as any unit, and it is the selection
  // after every refill.
  drop->addItem(QString(), 0);
  for (const UnitChoice& u : units) drop->addItem(u.name, u.*code);
}

// Edits one person's work phone and extension. The dialog is accepted only after save_phone has
// succeeded, so a caller that sees Accepted may show the two texts as stored.
class PhoneForm : public ui::Screen {
 public:
  PhoneForm(frame::ScreenContext& context, qint64 sic_num, QWidget* parent)
      : ui::Screen(QStringLiteral("TELEFON REHBERİ"), parent), db_(context.db), sic_num_(sic_num) {
    setObjectName(QStringLiteral("P5$EKRAN"));
    frame::Lookups l(context.db, context.state.code_lists.get());
    const frame::PersonIdentity p = l.load_person_identity(sic_num);
    const frame::PersonCadre cadre = l.load_person_cadre(sic_num);
    const frame::UnitNames unit = l.unit_name_path(cadre.cadre.GOR_ANA, cadre.cadre.GOR_ALT, cadre.cadre.GOR_ABD);
    auto* form = new QFormLayout;
    auto shown = [&](const char* prompt, const QString& text, const char* name) {
      auto* v = new QLabel(text, this);
      v->setObjectName(QString::fromLatin1(name));
      form->addRow(QString::fromUtf8(prompt), v);
    };
    shown("Sicil No ........", QString::number(sic_num), "SIC_NUM");
    shown("Ad ve Soyad ................", p.found ? person::clip(p.first_name) + u' ' + person::clip(p.surname) : QString(),
          "ADSOY");
    // Title and unit come from the cadre record and stay blank when the person has none.
    shown("Unvanı ...........................", cadre.found ? l.title_name(cadre.cadre.GOR_UNV) : QString(), "UNVAN");
    shown("Birimi ............................", cadre.found ? unit.path : QString(), "BIRIM");
    tel_ = new QLineEdit(p.work_phone, this);
    tel_->setObjectName(QStringLiteral("IS_TEL"));
    // Twelve characters is also the width to which tlx_lines pads or cuts the work phone.
    tel_->setMaxLength(12);
    dah_ = new QLineEdit(p.extension, this);
    dah_->setObjectName(QStringLiteral("IS_DAH"));
    dah_->setMaxLength(20);
    auto* phones = new QHBoxLayout;
    phones->addWidget(tel_);
    phones->addWidget(dah_);
    form->addRow(QStringLiteral("İş, dahili Tlf ........................."), phones);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    QPushButton* ok = add_accept_row(box, QStringLiteral("Kabül"), QStringLiteral("İptal"));
    connect(ok, &QPushButton::clicked, this, [this] {
      const int st = save_phone(db_, sic_num_, tel_->text(), dah_->text());
      if (st != db::status::ok) {
        ui::message(QString::number(st));  // the form keeps what was typed
        return;
      }
      accept();
    });
  }
  QString work_phone() const { return tel_->text(); }
  QString extension() const { return dah_->text(); }

 private:
  db::Database& db_;
  qint64 sic_num_;
  QLineEdit *tel_ = nullptr, *dah_ = nullptr;
};

// The directory's search screen. The base class runs the list through the callbacks of
// list_declaration(); this class adds the filter fields and keeps the three unit lists dependent
// on each other.
class TlfScreen : public person::PersonListScreen {
 public:
  explicit TlfScreen(frame::ScreenContext& context) : PersonListScreen(list_declaration(), context, context.parent) {
    // Stands in for the main-unit list when the login carries no code lists, so the filter can
    // still be built.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* grid = new QFormLayout;
    sic_ = new person::RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, this);
    grid->addRow(QStringLiteral("Sicil No ........"), sic_);
    first_ = name_entry(QStringLiteral("AD"));
    grid->addRow(QStringLiteral("Ad .............."), first_);
    last_ = name_entry(QStringLiteral("SOYAD"));
    grid->addRow(QStringLiteral("Soyad .............."), last_);
    main_ = frame::code_filter(this, QStringLiteral("FAK_ADI"), lists ? lists->ANAQ : none);
    grid->addRow(QStringLiteral("Fakülte ........"), main_);
    sub_ = new QComboBox(this);
    sub_->setObjectName(QStringLiteral("BOL_ADI"));
    grid->addRow(QStringLiteral("Bölüm ........"), sub_);
    department_ = new QComboBox(this);
    department_->setObjectName(QStringLiteral("ABD_ADI"));
    grid->addRow(QStringLiteral("ABD .............."), department_);
    working_ = new QCheckBox(QStringLiteral(" Çalışan personeli dikkate al"), this);
    working_->setObjectName(QStringLiteral("CAL"));
    grid->addRow(QString(), working_);
    filter_area()->addLayout(grid);
    // Fills both dependent lists once before the signals are connected; from then on a change of
    // the main unit refills both, a change of the sub-unit the departments alone.
    refill_sub_units();
    connect(main_, &QComboBox::currentIndexChanged, this, [this] { refill_sub_units(); });
    connect(sub_, &QComboBox::currentIndexChanged, this, [this] { refill_departments(); });
    connect(sic_, &person::RegistryNumberCombo::accepted, this, [this](qint64) { search(); });
  }

  // Reads the filters afresh for every search. A sub-unit list with nothing chosen yields 0, which
  // means any.
  PhoneSearch search_fields() const {
    PhoneSearch s;
    s.sic_num = sic_->value();
    s.first = first_->text();
    s.last = last_->text();
    s.ana = ui::chosen_code(main_);
    s.alt = int(sub_->currentData().toInt());
    s.abd = int(department_->currentData().toInt());
    s.working_only = working_->isChecked();
    return s;
  }

  // The phone form of a row's person; the row shows what was written.
  void edit_phones(int row) {
    // A row index without a row, or a row without a registry number, opens no form.
    const person::PersonListRow* r = row_at(row);
    if (!r || r->sic_num == 0) return;
    PhoneForm form(context(), r->sic_num, this);
    if (form.exec() != QDialog::Accepted) return;
    person::PersonListRow changed = *r;
    // Positions 6 and 7 are the work phone and extension in the value list built by the search
    // callback; moving a column there means changing them here.
    changed.values[6] = form.work_phone();
    changed.values[7] = form.extension();
    // No row index is passed, so the row that was opened must still be the selected one.
    replace_selected(std::move(changed));
  }

 private:
  QLineEdit* name_entry(const QString& name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(10);
    return e;
  }
  void refill_sub_units() {
    fill_units(sub_, sub_units(context().db, ui::chosen_code(main_)), &UnitChoice::alt);
    // fill_units blocks the sub-unit list's signal, so without this call the departments of the
    // previous main unit would remain on offer.
    refill_departments();
  }
  void refill_departments() {
    fill_units(department_, departments(context().db, ui::chosen_code(main_), sub_->currentData().toInt()),
               &UnitChoice::abd);
  }

  static const person::PersonListDecl& list_declaration() {
    // Built once and shared by every instance of the screen, which is why the callbacks receive
    // the screen as an argument instead of capturing `this`. The casts to TlfScreen hold because
    // this class alone uses the declaration.
    static const person::PersonListDecl decl = [] {
      person::PersonListDecl d;
      d.title = QStringLiteral("ÜNİVERSİTE TELEFON REHBERİ (tlf)");
      d.list_name = QStringLiteral("TLFQ");
      auto col = [](const char* header, int width, Qt::Alignment align = Qt::AlignLeft, const char* picture = "") {
        return person::PersonListColumn{ui::column(QString::fromUtf8(header), width, align, QString::fromLatin1(picture))};
      };
      d.columns = {col("SICIL", 6, Qt::AlignRight), col("", 2), col("UNVAN", 18), col("AD", 12), col("SOYAD", 12),
                   col("EV TEL", 8), col("ISTEL", 10), col("", 8), col("GANA", 18), col("BOLUM", 18),
                   col("ABD", 18), col("USRNAME", 8), col("KAYTAR", 10, Qt::AlignLeft, "d06")};
      d.columns[1].colour = Qt::red;
      // Value 13 is the main unit's code, which has no column of its own: thirteen columns are
      // shown but fourteen values are stored.
      for (int i : {8, 9, 10}) d.columns[size_t(i)].view.sort_keys = {13};  // by the duty main unit's code
      d.progress_wrap = 60;
      d.person_popup = false;
      d.photo_on_click = true;
      d.size = QSize(1200, 640);
      d.search = [](person::PersonListScreen& screen, int* code) {
        frame::ScreenContext& c = screen.context();
        const PhoneSearch s = static_cast<TlfScreen&>(screen).search_fields();
        frame::Lookups l(c.db, c.state.code_lists.get());
        std::unordered_map<int, QString> titles;
        std::unordered_map<qint64, frame::UnitNames> units;
        std::vector<person::PersonListRow> out;
        // phone_rows has finished its streamed read before the loop starts, so the name lookups
        // inside may query the database.
        for (const PhoneRow& r : phone_rows(c.db, s, code)) {
          auto t = titles.find(r.duty_title);
          // Each title is looked up once per search, and code 0 gives an empty title without a
          // lookup.
          if (t == titles.end()) t = titles.emplace(r.duty_title, r.duty_title ? l.title_name(r.duty_title) : QString()).first;
          const qint64 key = qint64(r.ana) * 1000000 + qint64(r.alt) * 1000 + r.abd;
          auto u = units.find(key);
          if (u == units.end()) u = units.emplace(key, l.unit_name_path(r.ana, r.alt, r.abd)).first;
          const frame::UnitNames& n = u->second;
          // The values must follow the order of d.columns. The "X" marks a person without an
          // active cadre record, and a unit level of 0 shows blank whatever the lookup returned.
          out.push_back({r.sic_num,
                         {r.sic_num, r.active ? QString() : QStringLiteral("X"), t->second.left(30), r.first_name,
                          r.surname, r.home_phone, r.work_phone, r.extension, r.ana ? n.main.left(25) : QString(),
                          r.alt ? n.sub.left(25) : QString(), r.abd ? n.department.left(25) : QString(), r.usrname,
                          r.kay_tar, r.ana},
                         r.ana,
                         r.ana});
        }
        return out;
      };
      d.activated = [](person::PersonListScreen& screen, int row) { static_cast<TlfScreen&>(screen).edit_phones(row); };
      return d;
    }();
    return decl;
  }

  person::RegistryNumberCombo* sic_ = nullptr;
  QLineEdit *first_ = nullptr, *last_ = nullptr;
  QComboBox *main_ = nullptr, *sub_ = nullptr, *department_ = nullptr;
  QCheckBox* working_ = nullptr;
};

// Runs the export on the accept button and shows how many persons were written. The screen stays
// open afterwards, so the export can be run again.
class TlflstScreen : public ui::Screen {
 public:
  explicit TlflstScreen(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("Telefon Listesi ( DBF )"), context.parent), context_(context) {
    setObjectName(QStringLiteral("P1$FILESCR"));
    auto* box = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Aktarılan Kisi ................. :"), this));
    count_ = new QLabel(QStringLiteral("0"), this);
    count_->setObjectName(QStringLiteral("KISI"));
    row->addWidget(count_);
    row->addStretch(1);
    box->addLayout(row);
    box->addWidget(new QLabel(QStringLiteral("c:\\tlx.txt  olarak dosya oluşturulur..."), this));
    QPushButton* ok = add_accept_row(box, QStringLiteral(" Kabul"), QStringLiteral("Iptal"));
    connect(ok, &QPushButton::clicked, this, [this] { run(); });
  }

 private:
  void run() {
    // Resets the count first, so a failed run doesn't leave the number of an earlier one on
    // display.
    count_->setText(QStringLiteral("0"));
    const TlxResult r =
        write_tlx(context_.db, context_.state.code_lists.get(), textfile::export_folder(textfile::ExportTarget::c));
    if (r.replaced) ui::message(QStringLiteral("Var ve yok edildi"));
    if (!r.outcome.ok()) {
      ui::message(r.outcome.message());
      return;
    }
    count_->setText(QString::number(r.persons));
  }
  frame::ScreenContext& context_;
  QLabel* count_ = nullptr;
};

}  // namespace

// exec() returns when the screen is closed, so the screen can live on the stack and hold a
// reference to the caller's context.
void tlf(frame::ScreenContext& context, qint64) {
  TlfScreen s(context);
  s.exec();
}

void tlflst(frame::ScreenContext& context, qint64) {
  TlflstScreen s(context);
  s.exec();
}

}  // namespace exchange
