/*
 * Lists cadre rows with the names behind their codes and declares the form that adds, edits and
 * deletes them. The controls in mk() write a number and a kind into a choice, the load turns that
 * choice into a query, and a cache keeps the names apart from the records the register holds. The
 * select, the listed columns and the row reader depend on one another by position, so a change to
 * one means checking the others. Numbers below 100000 are open to a change of duty code, and the
 * declaration's hooks apply that limit on the form, at the write and at the delete.
 */
#include "person/mk.h"

#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "platform/text/text_utils.h"
#include "frame/code_lists.h"
#include "frame/outbox.h"
#include "person/miskad.h"
#include "person/mispnk.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "reference/cadre_counts.h"

namespace person {


namespace {

// Cuts to 20 characters, the width of the name columns, and clips blanks afterwards, so a cut that
// ends on a blank leaves none behind.
QString cut(const QString& s) { return text::clip_blanks(s.left(20)); }

}  // namespace

namespace {

// The list shows the number and the degree of a row and names it by its titles and
// units; "Düzelt" reads the row again whole.
const QStringList& listed_columns() {
  // mk_list_select and read_rows both build their reader from this list. They must keep using the
  // same one, because the names are read from where these columns end.
  static const QStringList c = {QStringLiteral("SIC_NUM"), QStringLiteral("KAD_DER"), QStringLiteral("KAD_ANA"),
                                QStringLiteral("KAD_ALT"), QStringLiteral("KAD_ABD")};
  return c;
}

// read_rows picks these by position: 0 to 2 the person, 3, 5 and 7 a title code with its name
// right after it, 9 to 11 the unit names. An expression put in between moves all those after it.
const QStringList& name_expressions() {
  static const QStringList e = {
      QStringLiteral("n.SIC_NUM"),  QStringLiteral("n.PER_ADI"),  QStringLiteral("n.SOY_ADI"),
      QStringLiteral("t1.UNV_KOD"), QStringLiteral("t1.UNV_ADI"), QStringLiteral("t2.UNV_KOD"),
      QStringLiteral("t2.UNV_ADI"), QStringLiteral("t3.UNV_KOD"), QStringLiteral("t3.UNV_ADI"),
      QStringLiteral("u1.HIZ_ADI"), QStringLiteral("u2.HIZ_ADI"), QStringLiteral("u3.HIZ_ADI")};
  return e;
}

}  // namespace

// Left joins keep a cadre row whose person, title or unit is not found. The unit is joined once
// per level, with 0 for the levels below: cadre unit 12/3/4 takes its names from 12/0/0, 12/3/0
// and 12/3/4. The text ends in a blank so that a WHERE can be added directly.
QString mk_list_select(db::Database& db) {
  const db::RowReader reader(db, schema::Fpkad::def(), listed_columns());
  return QStringLiteral(
             "SELECT %1, %2 FROM fpkad p "
             "LEFT JOIN pnk n ON n.SIC_NUM = p.SIC_NUM "
             "LEFT JOIN funv t1 ON t1.UNV_KOD = p.KAD_UNV "
             "LEFT JOIN funv t2 ON t2.UNV_KOD = p.GOR_UNV "
             "LEFT JOIN funv t3 ON t3.UNV_KOD = p.GOR_KOD "
             "LEFT JOIN fhiz u1 ON u1.ANA_H = p.KAD_ANA AND u1.ALT_H = 0 AND u1.ABD_H = 0 "
             "LEFT JOIN fhiz u2 ON u2.ANA_H = p.KAD_ANA AND u2.ALT_H = p.KAD_ALT AND u2.ABD_H = 0 "
             "LEFT JOIN fhiz u3 ON u3.ANA_H = p.KAD_ANA AND u3.ALT_H = p.KAD_ALT AND u3.ABD_H = p.KAD_ABD ")
      .arg(db::wire_columns(db, reader.expressions(QStringLiteral("p"))), db::wire_columns(db, name_expressions()));
}

namespace {

// Reads the stream row by row and builds each record and its names together. The names come with
// the row through the joins, so no further query is needed while the cursor is open.
std::vector<MkRow> read_rows(db::Database& db, const QString& where, const db::Binds& binds, int* code) {
  std::vector<MkRow> out;
  db::RowReader reader(db, schema::Fpkad::def(), listed_columns());
  db::WireRow names(db, int(name_expressions().size()));
  // Nothing else is sent while the rows come.
  db::Cursor c = db.stream(mk_list_select(db) + where, binds);
  // A list names a few hundred titles and units over and over: each is cut once.
  QHash<qint64, QString> titles;
  QHash<qint64, QString> units;
  // An empty code means that the join found no title, shown as dashes. The three title positions
  // share one cache because their codes all come from funv, so a title met as cadre title is not
  // cut again as duty title.
  auto title = [&names, &titles](int at) {
    if (names.empty(at)) return QStringLiteral("---");
    const qint64 code = names.number(at);
    auto it = titles.constFind(code);
    if (it == titles.constEnd()) it = titles.insert(code, cut(reference::listed_title_name(names.text(at + 1))));
    return *it;
  };
  // These are places in the whole fpkad record, not in the short list of columns that was read.
  static const int ana_at = schema::Fpkad::def().column_index(QStringLiteral("KAD_ANA"));
  static const int alt_at = schema::Fpkad::def().column_index(QStringLiteral("KAD_ALT"));
  static const int abd_at = schema::Fpkad::def().column_index(QStringLiteral("KAD_ABD"));
  int st;
  while ((st = c.next()) == db::status::ok) {
    MkRow r;
    reader.read_some(c, 0, r.row);
    // The names start where the reader's own columns end, so the offset is the reader's width.
    names.read(c, reader.wire_width());
    auto value = [&names](int at) { return names.empty(at) ? QVariant() : QVariant(names.text(at)); };
    // Position 0 is the number from pnk; when it is empty the person has no identity row and
    // dashes are shown. An empty first or last name is passed on as a null value.
    r.names.AD_SOY = cut(names.empty(0) ? QStringLiteral("---") : reference::listed_person_name(value(1), value(2)));
    r.names.KAD_UNV_ADI = title(3);
    r.names.GOR_UNV_ADI = title(5);
    r.names.GOR_KOD_ADI = title(7);
    const qint64 ana = r.row.values.at(ana_at).toLongLong(), alt = r.row.values.at(alt_at).toLongLong(),
                 abd = r.row.values.at(abd_at).toLongLong();
    // Packs the three codes into one key, which stays unique as long as the lower two are below
    // 100000. Unit 12/3/4 becomes (12 * 100000 + 3) * 100000 + 4 = 120000300004.
    const qint64 unit = (ana * 100000 + alt) * 100000 + abd;
    auto u = units.constFind(unit);
    if (u == units.constEnd())
      u = units.insert(unit, cut(reference::unit_name_path_simple_of(alt, abd, names.text(9), names.text(10), names.text(11))));
    r.names.HIZ_ADI = *u;
    out.push_back(std::move(r));
  }
  // Running out of rows is the normal end of the loop and is reported as ok. Any other status goes
  // out as it is, along with the rows read up to then.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

}  // namespace

// Kind 1 asks for one number, 2 for those from 100000 up, 3 for those below. Any other kind gives
// an empty list with status ok and sends no query.
std::vector<MkRow> load_mk_rows(db::Database& db, const MkChoice& choice, int* code) {
  if (code) *code = db::status::ok;
  const db::Binds limit{{QStringLiteral(":g"), first_guest_number}};
  switch (choice.kind) {
    case 1:
      return read_rows(db, QStringLiteral("WHERE p.SIC_NUM = :s"), {{QStringLiteral(":s"), choice.sic_num}}, code);
    case 2: return read_rows(db, QStringLiteral("WHERE p.SIC_NUM >= :g ORDER BY p.SIC_NUM"), limit, code);
    case 3: return read_rows(db, QStringLiteral("WHERE p.SIC_NUM < :g ORDER BY p.SIC_NUM"), limit, code);
    default: return {};
  }
}

// Splits loaded rows in two: the names stay here under the registry number, the records go to the
// register in the order they came.
std::vector<db::Record> MkNameCache::take(std::vector<MkRow> rows) {
  // last_ points into the map, so it has to be dropped before the entries go.
  last_ = nullptr;
  names_.clear();
  names_.reserve(rows.size());
  std::vector<db::Record> out;
  out.reserve(rows.size());
  for (MkRow& r : rows) {
    static const int sic_at = schema::Fpkad::def().column_index(QStringLiteral("SIC_NUM"));
    // The number is read from the record before the record is moved out on the next line.
    names_[r.row.values.at(sic_at).toLongLong()] = std::move(r.names);
    out.push_back(std::move(r.row));
  }
  return out;
}

// Reads the names of one person again, or forgets them when no row comes back. last_ is dropped
// first, since the entry it points to may be the one erased or replaced.
void MkNameCache::refresh(db::Database& db, qint64 sic_num) {
  last_ = nullptr;
  std::vector<MkRow> one = load_mk_rows(db, {1, sic_num});
  if (one.empty()) names_.erase(sic_num);
  else names_[sic_num] = std::move(one.front().names);
}

const MkNames& MkNameCache::of(db::Database& db, const db::Record& r) {
  // Asked for every name cell of the list: the column by its place, not its name.
  static const int sic_at = schema::Fpkad::def().column_index(QStringLiteral("SIC_NUM"));
  const qint64 sic = r.values.value(sic_at).toLongLong();
  // Repeated requests for the same person, one for each name column, are answered here without a
  // search in the map.
  if (last_ && sic == last_sic_) return *last_;
  auto it = names_.find(sic);
  if (it == names_.end()) {
    refresh(db, sic);
    it = names_.find(sic);
    // Empty names are stored for a number that has no row; otherwise each repaint of its cells
    // could send the query again.
    if (it == names_.end()) it = names_.emplace(sic, MkNames{}).first;
  }
  last_sic_ = sic;
  last_ = &it->second;
  return it->second;
}

// An empty text means the row may be deleted: 99999 gets the message, 100000 does not.
QString mk_delete_refusal(const db::Record& row) {
  return row.value(QStringLiteral("SIC_NUM")).toLongLong() < first_guest_number
             ? QStringLiteral("Sicil No > 100.000 olması gerekir..")
             : QString();
}

// The declaration's functions hold choice, names and db by reference, so all three must outlive
// the register that uses it.
frame::RegisterDecl mk_decl(const frame::LoginState& state, MkChoice& choice, MkNameCache& names, db::Database& db) {
  using frame::FieldKind;
  using frame::RegisterField;
  frame::RegisterDecl s;
  s.table = &schema::Fpkad::def();
  s.title = QStringLiteral("MİS.ÖĞR.GÖR, İŞÇİ, SÖZLEŞMELİ  KADRO  BİLGİLERİ ( 215 - mk )");
  s.title_with_rights = false;
  s.rights_group = guest_cadre_rights_group;
  s.load_on_open = false;
  s.progress_wrap = 60;
  s.select_last_after_fill = true;
  s.stamp = false;  // the form keeps the user and date columns as they were
  s.double_click_needs_change_flag = false;
  s.delete_question = QStringLiteral("Silinmesinden Eminmisiniz..!");
  s.cancel_text = QStringLiteral("Çıkış");
  const Qt::Alignment right = Qt::AlignRight;
  // Makes the value function for a name column. The member to show is captured by value, as the
  // function runs long after this call; such a column has no database column behind it.
  auto name = [&names, &db](QString MkNames::*m) {
    return [&names, &db, m](const db::Record& r) { return QVariant(names.of(db, r).*m); };
  };
  s.columns = {
      {ui::column(QStringLiteral("SICIL"), 7, right), QStringLiteral("SIC_NUM")},
      {ui::column(QStringLiteral("KADRO UNVANI"), 20), {}, name(&MkNames::KAD_UNV_ADI)},
      {ui::column(QStringLiteral("GÖREV UNVANI"), 20), {}, name(&MkNames::GOR_UNV_ADI)},
      {ui::column(QStringLiteral("GÖREV KODU"), 20), {}, name(&MkNames::GOR_KOD_ADI)},
      {ui::column(QStringLiteral("ADI-SOYADI"), 20), {}, name(&MkNames::AD_SOY)},
      {ui::column(QStringLiteral("DER"), 3, right), QStringLiteral("KAD_DER")},
      {ui::column(QStringLiteral("BİRİMİ"), 20), {}, name(&MkNames::HIZ_ADI)},
  };
  const frame::CodeLists* lists = state.code_lists.get();
  // Puts a blank choice with code 0 first, so that a record without a code has an entry to stand
  // on and the clerk can go back to none.
  auto with_none = [](std::vector<frame::Choice> c) {
    c.insert(c.begin(), frame::Choice{QVariant::fromValue<qint64>(0), QString()});
    return c;
  };
  // The duty code chooses from the full title list, the other title fields from UNVQ. The choices
  // are built when the inner function is called, and without code lists the blank one is all there
  // is.
  auto titles = [lists, with_none](bool all) {
    return [lists, with_none, all] {
      if (!lists) return with_none({});
      return with_none(frame::choices_of(all ? lists->UNVTUMQ : lists->UNVQ, QStringLiteral("KOD"), QStringLiteral("AD")));
    };
  };
  auto choice_field = [](const char* column, const char* prompt, std::function<std::vector<frame::Choice>()> c) {
    return RegisterField{QString::fromLatin1(column), QString::fromUtf8(prompt), 30, FieldKind::Choice, std::move(c)};
  };
  auto number = [](const char* column, const char* prompt, int width) {
    return RegisterField{QString::fromLatin1(column), QString::fromUtf8(prompt), width, FieldKind::Number};
  };
  auto date = [](const char* column, const char* prompt) {
    return RegisterField{QString::fromLatin1(column), QString::fromUtf8(prompt), 10, FieldKind::Date};
  };
  auto text = [](const char* column, const char* prompt) {
    return RegisterField{QString::fromLatin1(column), QString::fromUtf8(prompt), 30, FieldKind::Text};
  };
  RegisterField sic = number("SIC_NUM", "Sicil No", 7);
  sic.key_locked_on_change = true;
  s.fields = {
      sic,
      choice_field("CAL_KOD", "Çalışma Durumu",
                   [lists, with_none] { return with_none(lists ? frame::choices_of(lists->qq(1)) : std::vector<frame::Choice>{}); }),
      number("KAD_DER", "Kadro Derecesi", 2),
      choice_field("KAD_UNV", "Kadro Ünvanı", titles(false)),
      choice_field("GOR_UNV", "Görev Ünvanı", titles(false)),
      choice_field("ESK_GOR_UNV", "Eski Görev Ünvanı", titles(false)),
      choice_field("ESK_KAD_UNV", "Eski Kadro Ünvanı", titles(false)),
      choice_field("GOR_KOD", "Görev Kodu", titles(true)),
      date("MEM_TAR", "Memur. Gir. Tar"),
      date("ASA_TAR", "Asa. Alış.Tarihi"),
      date("UNI_TAR", "Üniv. Gir. Tar"),
      date("SON_TAR", "Gör.Sür.Son. Tar"),
      number("ODE_DER", "Görev Aylığı Derece", 2),
      number("ODE_KAD", "Görev Aylığı Kademe", 2),
      date("ODE_TAR", "Görev Aylığı Tarih"),
      number("KAZ_DER", "Kaz. Hak. Derece", 2),
      number("KAZ_KAD", "Kaz. Hak. Kademe", 2),
      date("KAZ_TAR", "Kaz. Hak. Tarih"),
      number("EME_DER", "Emekliliğe Esas Derece", 2),
      number("EME_KAD", "Emekliliğe Esas Kademe", 2),
      date("EME_TAR", "Emekliliğe Esas Tarih"),
      number("KHA_GOS", "Ek Gösterge", 5),
      date("KAD_TAR", "Kad. Alış Tar"),
      date("UNV_TAR", "Ünv Alış Tar"),
      text("BAS_NED", "Başlama Nedeni"),
      text("KIM_ACI", "Kimden Açıldı"),
      text("MEC_HIZ", "Mec.Hiz.Sür"),
      number("KAD_ANA", "Kadro Ana Birim", 3),
      number("KAD_ALT", "Kadro Alt Birim", 3),
      number("KAD_ABD", "Kadro ABD", 3),
      number("GOR_ANA", "Görev Ana Birim", 3),
      number("GOR_ALT", "Görev Alt Birim", 3),
      number("GOR_ABD", "Görev ABD", 3),
      number("ESK_ANA", "Eski Ana Birim", 3),
      number("ESK_ALT", "Eski Alt Birim", 3),
      number("ESK_ABD", "Eski ABD", 3),
  };
  s.list_columns = listed_columns();
  // Each load passes through the cache, so the names are replaced together with the records they
  // belong to.
  s.load = [&choice, &names](db::Database& d, const frame::LoginState&, int* code) {
    return names.take(load_mk_rows(d, choice, code));
  };
  // Returns the refusal text, or an empty one to let the row through. The limit applies to adding
  // alone, because a change below 100000 is allowed for its duty code.
  s.validate = [](db::Database& d, const db::Record& row, bool adding) {
    schema::Pnk who;
    who.SIC_NUM = row.value(QStringLiteral("SIC_NUM")).toLongLong();
    if (d.get(who) != db::status::ok) return QStringLiteral("İlk önce personele ait kimlik bilgisini giriniz !!!");
    if (adding && who.SIC_NUM < first_guest_number)
      return QStringLiteral("Sicil numarası 100.000 den büyük olması gerekir..");
    return QString();
  };
  // Civil servants' records belong to the cadre screen: only their duty code is written here.
  s.before_write = [](db::Database& d, db::Record& row) {
    const qint64 sic = row.value(QStringLiteral("SIC_NUM")).toLongLong();
    if (sic >= first_guest_number) return;
    schema::Fpkad stored;
    stored.SIC_NUM = sic;
    if (d.get(stored) != db::status::ok) return;
    // Taken out before row is overwritten with the stored record, then put back. For 54321 any
    // other edited value is thus replaced by the stored one, the same rule that guest_cadre_row
    // keeps.
    const QVariant duty = row.value(QStringLiteral("GOR_KOD"));
    row = stored.record();
    row.set(QStringLiteral("GOR_KOD"), duty);
  };
  s.decorate_form = [](frame::RegisterForm& form) {
    // Adding leaves the entries open, since the number is not settled yet. In a change below
    // 100000 they are disabled apart from the duty code, and before_write holds the same limit for
    // the data itself.
    if (form.adding() || form.row().value(QStringLiteral("SIC_NUM")).toLongLong() >= first_guest_number) return;
    for (const db::ColumnDef& c : schema::Fpkad::def().columns)
      if (c.name != QLatin1String("GOR_KOD"))
        if (QWidget* w = form.field(c.name)) w->setEnabled(false);
  };
  // Also asked before the question by the list's own "Sil" (mk()); this catches the popup's.
  s.before_delete = [](db::Database&, const db::Record& row) { return mk_delete_refusal(row); };
  s.after_write = [&names, &db](frame::Register&, frame::WriteKind kind, const db::Record& row) {
    // A row added or changed may carry other codes than the cached names were made from, so they
    // are read again before the list shows them.
    if (kind != frame::WriteKind::remove) names.refresh(db, row.value(QStringLiteral("SIC_NUM")).toLongLong());
  };
  return s;
}

void mk(frame::ScreenContext& c) {
  // choice and names are declared before the screen, so they are destroyed after it and its
  // callbacks never refer to something gone.
  MkChoice choice;
  MkNameCache names;
  const frame::RegisterDecl decl = mk_decl(c.state, choice, names, c.db);
  frame::RegisterScreen screen(decl, c.db, c.state, c.parent);
  auto* number = new QLineEdit(&screen);
  number->setObjectName(QStringLiteral("SICNO"));
  // Up to seven digits, and none at all is accepted too; an emptied entry sets the number to 0.
  number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,7}")), number));
  number->setMaximumWidth(90);
  QObject::connect(number, &QLineEdit::textChanged, &screen,
                   [&choice](const QString& t) { choice.sic_num = t.trimmed().toLongLong(); });
  // The labels follow the order of the kinds in load_mk_rows: one number, from 100000 up, below
  // 100000. The choice is stored here and takes effect at the next load.
  auto* kinds = ui::option_group(&screen, QStringLiteral("SCX"),
                                 {QStringLiteral("Sicil No"), QStringLiteral("Mis.İşçi-Sözleşmeli"), QStringLiteral("Kadrolu")},
                                 0, [&choice](int id) { choice.kind = id; });
  // A civil servant's row is refused before the delete question.
  if (auto* del = screen.findChild<QPushButton*>(QStringLiteral("BSIL"))) {
    // The button's existing handlers are removed first; otherwise the question would be asked in
    // spite of the refusal, and twice when there is none.
    QObject::disconnect(del, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(del, &QPushButton::clicked, &screen, [&screen] {
      const db::Record* r = screen.selected();
      // Without a selected row or the delete right the refusal stays empty and on_delete() runs,
      // which leaves those cases to the register.
      const QString refusal = r && screen.logic().state().rights.may_delete(guest_cadre_rights_group) ? mk_delete_refusal(*r) : QString();
      if (!refusal.isEmpty()) {
        ui::message(refusal);
        return;
      }
      screen.on_delete();
    });
  }
  screen.button_row()->insertWidget(0, kinds);
  screen.button_row()->insertWidget(1, number);
  screen.resize(1100, 650);
  screen.exec();
}

}  // namespace person
