/*
 * Declares two registers of rows for HITAP, court decisions and title changes, and opens each as a
 * screen with a list, an entry form and an export to a sheet. One HitapInput is shared by the
 * declaration and its screen: before a fill the screen writes the filter into it, the load reads
 * the rows by that filter and hands them back to it, and the name column then asks it for the
 * person of a row. The declaration has to be built on the same input the screen holds, or the
 * filter would never reach the load. An add, change or delete also appends a message to the
 * outbox, laid out by the two layout functions.
 */
#include "exchange/hitap/hitap_registers.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "platform/text/pictures.h"

namespace hitap {

namespace {

using FK = frame::FieldKind;
using frame::WriteKind;

const QString court_title = QStringLiteral(" HİTAP MAHKEME ( 249 - hitmah ) ");
const QString title_change_title = QStringLiteral(" HİTAP PERSONEL UNVAN DEĞİŞİKLİĞİ ( 248 - hitpud ) ");

frame::RegisterField field(const char* column, const char* prompt, int width = 0, FK kind = FK::Auto) {
  return frame::register_field(column, prompt, width, kind);
}

// What both registers share: the stamps' user, the form's name, the person
// shown on the form with the identity number taken over, the delete question.
void common(frame::RegisterDecl& s, const std::shared_ptr<HitapInput>& in) {
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  // Mode 1 asks for the registry number before it tests the add flag; mode 2 tests the change flag first.
  s.add_right = frame::RightCheck::after_entries;
  s.change_right = frame::RightCheck::at_accept;
  // True means the row is refused, after the message has been shown. An empty SIC_NUM converts to
  // 0 and is refused like a typed 0.
  s.refuse_quietly = [](const db::Record& row, bool) {
    if (row.value(QStringLiteral("SIC_NUM")).toLongLong() != 0) return false;
    ui::message(QStringLiteral("Sicil Numarası giriniz.."));
    return true;
  };
  // A fresh record of the same table replaces the one just added, so no value of one person's row
  // carries over into the next entry.
  s.next_after_add = [](db::Record& row) { row = db::Record(*row.def); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  // A row another station deleted meanwhile: the delete ends without a word.
  s.delete_read_failure = [](int) { return QString(); };
}

// The person's name and photo beside the number; the identity number follows the person.
void person_on_form(frame::RegisterForm& form) {
  form.setObjectName(QStringLiteral("P5$EKRAN"));
  db::Database& db = form.logic().db();
  // The callback holds references to the form and its database, so it must not run after either is
  // gone. Number 0, or a form without a line edit for TC_NUM, leaves the identity number as it
  // stands; any other number overwrites what the field held.
  person::show_person_on_form(form, [&form, &db](qint64 n) {
    auto* tc = qobject_cast<QLineEdit*>(form.field(QStringLiteral("TC_NUM")));
    if (tc && n) tc->setText(person::load_person_columns(db, n).tc_number);
  });
}

// The blank entry goes first and carries the code the caller gives. It has to be of the type the
// column stores, as the numeric 0 for SEBEP, so that a row without a value finds its entry.
std::vector<frame::Choice> with_blank(std::vector<frame::Choice> list, const QVariant& blank_code) {
  list.insert(list.begin(), frame::Choice{blank_code, QString()});
  return list;
}

// The result refers to one of the arguments, so callers must pass writers that outlive its use,
// never temporaries they mean to keep. Any kind other than add or change ends at the delete
// writer.
const frame::OutboxWriter& writer_of(WriteKind kind, const frame::OutboxWriter& add, const frame::OutboxWriter& change,
                                     const frame::OutboxWriter& remove) {
  return kind == WriteKind::add ? add : kind == WriteKind::change ? change : remove;
}

using person::date_cell;

}  // namespace

// ---------------------------------------------------------------- messages

const frame::outbox::Layout<schema::Hitapmahkeme>& court_decision_layout() {
  using F = frame::outbox::Fields<schema::Hitapmahkeme>;
  using M = schema::Hitapmahkeme;
  // The position in this list is the position in the message, the second place being left empty,
  // so a new field cannot be slipped in between without moving those after it. ADG_TAR and KAR_TAR
  // go out as day numbers while the other dates go out as dates. The layout is built on the first
  // call and lives to the end of the program, which lets the function return a reference.
  static const frame::outbox::Layout<M> layout = {
      F::padded(&M::TC_NUM, 11), F::empty(),           F::text(&M::MAH_ADI),    F::text(&M::ASI_ADI),
      F::day_number(&M::ADG_TAR), F::text(&M::ASI_SOY), F::date(&M::GDG_TAR),    F::number(&M::GUN_SAY),
      F::number(&M::KAR_SAY),    F::day_number(&M::KAR_TAR), F::date(&M::KES_TAR), F::text(&M::TAS_ADI),
      F::date(&M::TDG_TAR),      F::text(&M::TAS_SOY),  F::text(&M::ACIK),       F::number(&M::SEBEP),
      F::date(&M::KIB_TAR),
  };
  return layout;
}

// The messages for a delete and for an add or change differ in one field alone: the service class
// is padded to 5 for a delete and clipped otherwise. Both come from one builder so that the other
// nine fields cannot drift apart.
const frame::outbox::Layout<TitleChangeMessage>& title_change_layout(bool removing) {
  using F = frame::outbox::Fields<TitleChangeMessage>;
  using M = TitleChangeMessage;
  // The service class arrives ready made and is moved into the sixth place. The remaining fields
  // read the register row inside the message, except the identity number, which the message
  // carries beside the row.
  auto build = [](frame::outbox::Field<M> service_class) {
    return frame::outbox::Layout<M>{
        F::text(&M::tc_11),
        F::empty(),
        F::number([](const M& m) { return double(m.row.UNV_KOD); }),
        F::date([](const M& m) { return m.row.BAS_TAR; }),
        F::date([](const M& m) { return m.row.BIT_TAR; }),
        std::move(service_class),
        F::text([](const M& m) { return m.row.AS_VEK; }),
        F::text([](const M& m) { return m.row.ATAMA; }),
        F::date([](const M& m) { return m.row.KON_TAR; }),
        F::number([](const M& m) { return m.row.FHZ_ORAN; }),
    };
  };
  static const frame::outbox::Layout<M> written = build(F::clipped([](const M& m) { return m.row.SIN_ADI; }));
  static const frame::outbox::Layout<M> deleted = build(F::padded([](const M& m) { return m.row.SIN_ADI; }, 5));
  return removing ? deleted : written;
}

// ---------------------------------------------------------------- lists

std::vector<person::PersonRow> hitmah_rows(db::Database& db, qint64 sic_num, int* code) {
  // With number 0 the statement has neither condition nor bind and reads the rows of all persons.
  // Condition and bind are added together so that placeholders and values always agree. Rows
  // without a decision date come first within their person.
  db::Binds binds;
  QString tail = QStringLiteral("ORDER BY r.SIC_NUM, r.KAR_TAR NULLS FIRST");
  if (sic_num != 0) {
    tail = QStringLiteral("WHERE r.SIC_NUM = :sic ") + tail;
    binds.emplace_back(QStringLiteral(":sic"), sic_num);
  }
  return person::rows_with_persons(db, schema::Hitapmahkeme::def(), tail, binds, code);
}

// The number and the dates narrow the statement itself, each only when set; the units are applied
// to the rows after the read, because they belong to the person and not to the register row.
std::vector<person::PersonRow> hitpud_rows(db::Database& db, const HitpudFilter& f, int* code) {
  db::Binds binds;
  QStringList where;
  if (f.sic_num != 0) {
    where << QStringLiteral("r.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  }
  // Both ends are included: from 1 March to 31 March keeps rows starting on either day. A row
  // without BAS_TAR fails the comparison and drops out as soon as the dates are on, though the
  // sort would place it first.
  if (f.dates) {
    where << QStringLiteral("r.BAS_TAR >= :from AND r.BAS_TAR <= :to");
    binds.emplace_back(QStringLiteral(":from"), f.from);
    binds.emplace_back(QStringLiteral(":to"), f.to);
  }
  QString tail = where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")) + u' ';
  tail += QStringLiteral("ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST");
  std::vector<person::PersonRow> rows =
      person::rows_with_persons(db, schema::Hitapunvan::def(), tail, binds, code);
  // One bound left at 0 switches the whole test off, and then persons no longer active stay in the
  // list too. With 3 and 7 a person in unit 3 or 7 is kept, one in unit 8 goes, and so does an
  // inactive one in unit 5.
  if (f.unit_low != 0 && f.unit_high != 0)
    std::erase_if(rows, [&](const person::PersonRow& r) {
      return !r.person->active() || r.person->gor_ana < f.unit_low || r.person->gor_ana > f.unit_high;
    });
  return rows;
}

// ---------------------------------------------------------------- declarations

namespace {

// What both declarations open with: table, title, rights, the shared parts, the
// load of the rows `rows` reads, the four leading columns, the stamps and the
// person on the form.
template <class Rows>
frame::RegisterDecl opened_decl(const std::shared_ptr<HitapInput>& in, const db::TableDef& table, const QString& title,
                                int rights_group, Rows rows) {
  frame::RegisterDecl s;
  // Only the address is kept, so the table definition must outlive the declaration.
  s.table = &table;
  s.title = title;
  s.rights_group = rights_group;
  common(s, in);
  // The lambda holds its own share of the input, which keeps it alive as long as the declaration.
  // The filter is read at each load, not now, so a refill sees what the screen wrote last.
  s.load = [in, rows](db::Database& db, const frame::LoginState&, int* code) { return in->take(rows(db, *in, code)); };
  auto at = [&table](const char* c) { return person::column_value(table, c); };
  using ui::column;
  // The callers append their own columns behind these four; the order here is the order on the
  // screen.
  s.columns = {
      {column("SICIL", 6, Qt::AlignRight), {}, at("SIC_NUM")},
      {column("TC NUM", 11), {}, at("TC_NUM")},
      {column("ADI - SOYADI", 20), {}, [in](const db::Record& r) { return in->person_of(r).full_name(); }},
      {column("KAYIT NO", 10), {}, at("KAY_NUM")},
  };
  s.decorate_form = [](frame::RegisterForm& form) {
    person::show_stamps(form);
    person_on_form(form);
  };
  return s;
}

frame::RegisterColumn date_column(const db::TableDef& table, const char* heading, const char* column) {
  return {ui::column(heading, 10, Qt::AlignLeft, "d06"), {}, person::column_value(table, column)};
}

}  // namespace

frame::RegisterDecl hitmah_decl(std::shared_ptr<HitapInput> in) {
  const db::TableDef& table = schema::Hitapmahkeme::def();
  frame::RegisterDecl s = opened_decl(in, table, court_title, hitmah_rights_group,
                                      [](db::Database& db, HitapInput& input, int* code) {
                                        return hitmah_rows(db, input.sic_num, code);
                                      });
  auto at = [&table](const char* c) { return person::column_value(table, c); };
  // One reader serves two columns, the bare code and the text beside it.
  const auto reason = at("SEBEP");
  using ui::column;
  const auto right = Qt::AlignRight;
  auto date = [&table](const char* heading, const char* c) { return date_column(table, heading, c); };
  s.columns.insert(s.columns.end(), {
      {column("", 3, right), {}, reason},
      {column("SEBEP", 16), {}, [in, reason](const db::Record& r) {
         // Code list 53 also fills the choices of the form below; both places must name the same
         // list, or the list would show another text than the one chosen.
         return in->names.code_text(53, reason(r).toInt()).trimmed();
       }},
      date("KAR TAR", "KAR_TAR"), date("KES TAR", "KES_TAR"), date("ADG TAR", "ADG_TAR"),
      date("TDG TAR", "TDG_TAR"), date("GDG TAR", "GDG_TAR"), date("KIB TAR", "KIB_TAR"),
      {column("GUN", 4, right), {}, at("GUN_SAY")},
      {column("KARAR SAY", 8, right), {}, at("KAR_SAY")},
      {column("MAHKEME", 20), {}, at("MAH_ADI")},
  });
  // A bare pointer that the choices keep, valid only while the login state holds these lists. It
  // may be null; the reason then offers just the blank entry.
  const frame::CodeLists* lists = in->state.code_lists.get();
  auto reasons = [lists] {
    return with_blank(lists ? frame::choices_of(lists->qq(53)) : std::vector<frame::Choice>{}, qint64(0));
  };
  frame::RegisterField tc = field("TC_NUM", "TC Num", 11);
  tc.read_only = true;
  frame::RegisterField decision_date = field("KAR_TAR", "Karar Tarihi", 0, FK::Date);
  decision_date.key_locked_on_change = true;
  frame::RegisterField number = field("KAR_SAY", "Karar Sayısı", 15, FK::Number);
  number.remark = QStringLiteral(" ( Yıl yazılmadan karar sayısı )");
  frame::RegisterField why = field("SEBEP", "Sebep", 0, FK::Choice);
  why.choices = reasons;
  why.headings = {QStringLiteral(" SEBEP")};
  why.code_beside = true;
  s.fields = {
      field("SIC_NUM", "Sicil No", 7, FK::Number),
      tc,
      field("KAY_NUM", "Kayıt No"),
      why,
      decision_date,
      field("KES_TAR", "Kesinleşme Tarihi", 0, FK::Date),
      field("ADG_TAR", "Asıl Doğum Tarihi", 0, FK::Date),
      field("TDG_TAR", "Tashih Doğum Tarihi", 0, FK::Date),
      field("GDG_TAR", "Geçerli Doğum Tarihi", 0, FK::Date),
      field("KIB_TAR", "Kurum Onay Tarihi", 0, FK::Date),
      field("GUN_SAY", "Gün Sayısı", 5, FK::Number),
      number,
      field("MAH_ADI", "Mahkeme Adı", 100),
      field("ASI_ADI", "Asıl Adı", 100),
      field("TAS_ADI", "Tashih Ad", 100),
      field("ASI_SOY", "Asıl Soyad", 100),
      field("TAS_SOY", "Tashih Soyad", 100),
      field("ACIK", "Açıklama", 100),
  };
  s.focus_on_change = QStringLiteral("KAY_NUM");
  // A change keeps the stamps of the add.
  s.stamp = false;
  // With the automatic stamps off, the add has to set the user and the day itself. The change has
  // no such step, which is how the first values survive it.
  s.before_add = [in](db::Database&, db::Record& row) {
    row.set(QStringLiteral("USRNAME"), in->state.UAD);
    row.set(QStringLiteral("KAY_TAR"), QDate::currentDate());
  };
  s.write_hook = [in](db::Database& db, WriteKind kind, const db::Record& as_read, const db::Record& row) {
    // A delete reports the record as it was read, since that is the row being removed; an add or
    // change reports the values being written.
    const schema::Hitapmahkeme m = schema::Hitapmahkeme::from(kind == WriteKind::remove ? as_read : row);
    return frame::append_outbox_row(db, in->state, m.SIC_NUM,
                                    writer_of(kind, frame::outbox::hitmah_add, frame::outbox::hitmah_change,
                                              frame::outbox::hitmah_delete),
                                    court_decision_layout(), m);
  };
  return s;
}

frame::RegisterDecl hitpud_decl(std::shared_ptr<HitapInput> in) {
  const db::TableDef& table = schema::Hitapunvan::def();
  frame::RegisterDecl s = opened_decl(in, table, title_change_title, hitpud_rights_group,
                                      [](db::Database& db, HitapInput& input, int* code) {
                                        return hitpud_rows(db, input.filter, code);
                                      });
  auto at = [&table](const char* c) { return person::column_value(table, c); };
  const auto title = at("UNV_KOD");
  const frame::CodeLists* lists = in->state.code_lists.get();
  using ui::column;
  const auto right = Qt::AlignRight;
  auto date = [&table](const char* heading, const char* c) { return date_column(table, heading, c); };
  s.columns.insert(s.columns.end(), {
      {column("", 4, right), {}, title},
      {column("UNVAN", 16), {}, [lists, title](const db::Record& r) {
         // The row stores the general code, so the name is looked up by it and cut to 30
         // characters. Without lists, or for a code they do not know, the cell stays empty.
         const schema::Funv* t = lists ? lists->title_by_gen_code(title(r).toLongLong()) : nullptr;
         return t ? t->UNV_ADI.left(30) : QString();
       }},
      date("BAS TAR", "BAS_TAR"), date("BIT TAR", "BIT_TAR"),
      {column("SNF", 4), {}, at("SIN_ADI")},
      {column("AV", 2), {}, at("AS_VEK")},
      {column("ATAMA", 5), {}, at("ATAMA")},
      date("ONAY TAR", "KON_TAR"),
      {column("FAİZ", 5, right), {}, at("FHZ_ORAN")},
      {column("AKTIF", 3, right), {}, at("AKTIF")},
      date("KAY TAR", "KAY_TAR"),
      {column("USER", 8), {}, at("USRNAME")},
  });
  auto titles = [lists] {
    std::vector<frame::Choice> out{{qint64(0), QString(), {}}};
    if (!lists) return out;
    const frame::CodeList& q = lists->UNVQ;
    for (int i = 0; i < q.size(); ++i) {
      const qint64 gen = qint64(q.number(i, QStringLiteral("GEN_KOD")));
      // Code 0 is already taken by the blank entry, so a title without a general code could not be
      // told from no title and is left out.
      if (gen == 0) continue;
      out.push_back({gen, q.text(i, QStringLiteral("AD")),
                     {QString::number(qint64(q.number(i, QStringLiteral("KOD")))), QString::number(gen),
                      q.text(i, QStringLiteral("SIN_ADI"))}});
    }
    return out;
  };
  frame::RegisterField unvan = field("UNV_KOD", "Unvan", 0, FK::Choice);
  unvan.choices = titles;
  // The first heading belongs to the title's name, the other three to the extra cells of each
  // choice in their order: a title with KOD 12 and GEN_KOD 340 shows 340 under the third, and 340
  // is what the row stores.
  unvan.headings = {QStringLiteral("BİRİM"), QStringLiteral("KOD"), QStringLiteral("GE-KOD"), QStringLiteral("SINIF")};
  unvan.code_beside = true;
  // The title's general code and its service class go in together.
  unvan.chosen = [lists](db::Record& row, const QVariant& code) {
    row.set(QStringLiteral("UNV_KOD"), code.toLongLong());
    // A code without a title in the lists empties the class, so that the class of the title chosen
    // before does not stay behind. The form's own field for it is read-only, which makes this the
    // place where it changes.
    const schema::Funv* t = lists ? lists->title_by_gen_code(code.toLongLong()) : nullptr;
    row.set(QStringLiteral("SIN_ADI"), t ? t->SIN_ADI.trimmed() : QString());
  };
  // The choices carry 64-bit numbers, so the stored value is brought to the same type before it is
  // matched; an empty column becomes 0 and shows the blank entry.
  unvan.shown = [](const db::Record& row) { return QVariant(row.value(QStringLiteral("UNV_KOD")).toLongLong()); };
  frame::RegisterField manner = field("ATAMA", "Atama şekli", 0, FK::Choice);
  // ATAMA is handled as text, so each code of list 34 is turned from a number into its plain
  // digits, 7 into "7", and the blank entry is an empty string instead of 0.
  manner.choices = [lists] {
    std::vector<frame::Choice> out{{QString(), QString()}};
    if (lists)
      for (const frame::Choice& c : frame::choices_of(lists->qq(34)))
        out.push_back({QString::number(c.code.toLongLong()), c.text});
    return out;
  };
  manner.headings = {QStringLiteral("BİRİM"), QStringLiteral("KOD")};
  manner.code_beside = true;
  frame::RegisterField permanent = field("AS_VEK", "Atama", 0, FK::Choice);
  permanent.choices = [] {
    return std::vector<frame::Choice>{{QString(), QString()},
                                      {QStringLiteral("A"), QStringLiteral(" Asaleten")},
                                      {QStringLiteral("V"), QStringLiteral(" Vekaleten")}};
  };
  frame::RegisterField service_class = field("SIN_ADI", "Sınıf", 5);
  service_class.read_only = true;
  frame::RegisterField active = field("AKTIF", "Aktif", 1, FK::Number);
  active.read_only = true;
  s.fields = {
      field("SIC_NUM", "Sicil No", 7, FK::Number),
      field("TC_NUM", "TC Num", 11),
      field("KAY_NUM", "Kayıt No"),
      unvan,
      service_class,
      field("BAS_TAR", "Başlama Tarihi", 0, FK::Date),
      field("BIT_TAR", "Bitiş Tarihi", 0, FK::Date),
      permanent,
      manner,
      field("KON_TAR", "Kurum Onay Tar", 0, FK::Date),
      field("FHZ_ORAN", "FHZ Oranı", 6, FK::Decimal),
      active,
  };
  s.focus_on_change = QStringLiteral("BIT_TAR");
  // A returned text refuses the row and an empty one accepts it. The kind of appointment is tested
  // first, so a row failing both tests reports that one. The choice offers a blank entry, but a
  // row cannot be accepted with it.
  s.validate = [](db::Database&, const db::Record& row, bool) -> QString {
    if (row.value(QStringLiteral("AS_VEK")).toString().trimmed().isEmpty())
      return QStringLiteral("Atama asaletemi veya vekaletenmi ? ");
    // The field can be typed into in this register, unlike the court decisions, so its length is
    // tested here; blanks are clipped before counting.
    if (text::clip_blanks(row.value(QStringLiteral("TC_NUM")).toString()).size() != 11)
      return QStringLiteral("TC numarasını kontrol ediniz..");
    return {};
  };
  s.write_hook = [in](db::Database& db, WriteKind kind, const db::Record& as_read, const db::Record& row) {
    const bool removing = kind == WriteKind::remove;
    TitleChangeMessage m{schema::Hitapunvan::from(removing ? as_read : row), {}};
    // The message takes the identity number from the person's own record, not from the TC_NUM of
    // the row. It is looked up by the number in the message's row, so that row has to be filled
    // first.
    m.tc_11 = person::load_person_columns(db, m.row.SIC_NUM).tc_11();
    return frame::append_outbox_row(db, in->state, m.row.SIC_NUM,
                                    writer_of(kind, frame::outbox::hitpud_add, frame::outbox::hitpud_change,
                                              frame::outbox::hitpud_delete),
                                    title_change_layout(removing), m);
  };
  return s;
}

// ---------------------------------------------------------------- sheets

namespace {

sheet::ListExport register_sheet(const QString& title, std::vector<sheet::ListColumn> cols,
                                 std::vector<std::vector<sheet::CellValue>> rows, const QDate& today) {
  sheet::ListExport list = person::person_list_sheet(title, std::move(cols), std::move(rows));
  list.date = today;
  list.date_column = 8;
  list.title_width = 8;
  list.caption = title;
  list.header_sides_only = true;
  return list;
}

}  // namespace

sheet::ListExport hitmah_sheet(HitapInput& in, const std::vector<db::Record>& rows, const QDate& today) {
  const auto R = sheet::HAlign::Right;
  // The cells pushed below must follow this order. Eleven values fill the eleven headed columns;
  // the last four have neither heading nor value. SEBEP goes out as its bare code, without the
  // text the screen shows beside it.
  std::vector<sheet::ListColumn> cols = {
      {"SİCİL", 5, R},  {"TC NUM", 10},  {"AD-SOYAD", 16}, {"KAYIT NO", 20}, {"SEBEP", 15}, {"KARAR TAR", 8},
      {"KES-TAR", 7, R}, {"ADG-TAR", 7, R}, {"TDG-TAR", 22}, {"GDG-TAR", 10}, {"KIB-TAR", 10}, {"", 10},
      {"", 10},         {"", 10},       {"", 10}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const db::Record& r : rows) {
    const schema::Hitapmahkeme m = schema::Hitapmahkeme::from(r);
    out.push_back({m.SIC_NUM, m.TC_NUM, in.person(m.SIC_NUM).full_name(), m.KAY_NUM, m.SEBEP, date_cell(m.KAR_TAR),
                   date_cell(m.KES_TAR), date_cell(m.ADG_TAR), date_cell(m.TDG_TAR), date_cell(m.GDG_TAR),
                   date_cell(m.KIB_TAR)});
  }
  return register_sheet(court_decisions_title, std::move(cols), std::move(out), today);
}

sheet::ListExport hitpud_sheet(HitapInput& in, const std::vector<db::Record>& rows, const QDate& today) {
  const auto R = sheet::HAlign::Right;
  const frame::CodeLists* lists = in.state.code_lists.get();
  // The fifth column has no heading because it holds the title's code, with the name next to it
  // under UNVANI. The ten values end at ATAMA and the last five columns stay empty.
  std::vector<sheet::ListColumn> cols = {
      {"SİCİL", 5, R}, {"TC NUM", 10},  {"AD-SOYAD", 16}, {"KAYIT NO", 10}, {"", 4}, {"UNVANI", 15},
      {"BAS-TAR", 7, R}, {"BİT-TAR", 7, R}, {"AS_VEK", 5}, {"ATAMA", 5},     {"", 2}, {"", 2},
      {"", 2},         {"", 2},         {"", 2}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const db::Record& r : rows) {
    const schema::Hitapunvan u = schema::Hitapunvan::from(r);
    const schema::Funv* t = lists ? lists->title_by_gen_code(u.UNV_KOD) : nullptr;
    out.push_back({u.SIC_NUM, u.TC_NUM, in.person(u.SIC_NUM).full_name(), u.KAY_NUM, u.UNV_KOD,
                   t ? t->UNV_ADI.left(30) : QString(), date_cell(u.BAS_TAR), date_cell(u.BIT_TAR), u.AS_VEK,
                   u.ATAMA});
  }
  return register_sheet(title_changes_title, std::move(cols), std::move(out), today);
}

// ---------------------------------------------------------------- the screens

namespace {

person::PersonRegisterOptions hitap_options(const char* procedure) {
  person::PersonRegisterOptions o;
  o.long_popup = false;
  o.own_procedure = QString::fromLatin1(procedure);
  o.progress_wrap = 30;
  return o;
}

// Joins a declaration to the sheet that exports it. The button and the print action both lead to
// the same export, and each fill first passes through before_fill, where a derived screen can add
// its own filter.
class HitapScreen : public person::PersonRegisterScreen {
 public:
  HitapScreen(frame::RegisterDecl decl, const char* procedure, std::shared_ptr<HitapInput> in,
              frame::ScreenContext& context,
              std::function<sheet::ListExport(HitapInput&, const std::vector<db::Record>&, const QDate&)> sheet)
      : PersonRegisterScreen(std::move(decl), hitap_options(procedure), context, context.parent),
        in_(std::move(in)),
        procedure_(QString::fromLatin1(procedure)),
        sheet_(std::move(sheet)) {
    frame::add_sheet_button(*this, [this] { export_sheet(); });
    own_decl().print = [this](frame::RegisterScreen&) { export_sheet(); };
    before_fill = [this] {
      // The number goes to two places because the two loads read it from different ones: the court
      // decisions from the input itself, the title changes from the filter.
      in_->sic_num = in_->filter.sic_num = sic_num();
      // Looked up at the time of the fill, not at construction, so a derived class can set
      // own_filter in its constructor body, after this one has run. Without one the fill goes
      // ahead.
      return own_filter ? own_filter() : true;
    };
  }

 protected:
  std::shared_ptr<HitapInput> in_;
  std::function<bool()> own_filter;

 private:
  void export_sheet() {
    // The sheet takes the rows the screen shows, not a new read of the table. With none shown,
    // nothing is saved and no message appears.
    const std::vector<db::Record> rows = person::shown_rows(*this);
    if (rows.empty()) return;
    person::save_list_sheet(sheet_(*in_, rows, QDate::currentDate()), procedure_);
  }
  QString procedure_;
  std::function<sheet::ListExport(HitapInput&, const std::vector<db::Record>&, const QDate&)> sheet_;
};

// Adds a range of units and a range of dates to the filter row and copies them into the shared
// filter at each fill.
class HitpudScreen : public HitapScreen {
 public:
  HitpudScreen(std::shared_ptr<HitapInput> in, frame::ScreenContext& context)
      : HitapScreen(hitpud_decl(in), "hitpud", in, context, hitpud_sheet) {
    // Takes the place of the units when no code lists are loaded, so both boxes exist all the
    // same. Being static, it outlives the constructor.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    const frame::CodeList& units = lists ? lists->ANAQ : none;
    filter_row()->addWidget(new QLabel(QStringLiteral("Birim"), this));
    low_ = frame::code_filter(this, QStringLiteral("FAKADI1"), units);
    high_ = frame::code_filter(this, QStringLiteral("FAKADI2"), units);
    // From the first unit after the blank entry to the last.
    if (low_->count() > 1) low_->setCurrentIndex(1);
    // With nothing but the blank entry in the boxes this gives index 0, so both stand on the
    // blank.
    high_->setCurrentIndex(high_->count() - 1);
    filter_row()->addWidget(low_);
    filter_row()->addWidget(high_);
    dates_ = new QCheckBox(QStringLiteral(" Tarihler ..."), this);
    dates_->setObjectName(QStringLiteral("TRR"));
    dates_->setChecked(true);
    filter_row()->addWidget(dates_);
    const QDate today = QDate::currentDate();
    // Counts days, not a calendar year: 20 June 2023 gives 20 June 2022, but 20 June 2024 gives 21
    // June 2023, as a 29 February lies between.
    from_ = date_entry(QStringLiteral("TR1"), today.addDays(-365));
    to_ = date_entry(QStringLiteral("TR2"), today);
    filter_row()->addStretch(1);
    own_filter = [this] {
      HitpudFilter& f = in_->filter;
      f.unit_low = ui::chosen_code(low_);
      f.unit_high = ui::chosen_code(high_);
      f.dates = dates_->isChecked();
      bool ok1 = true, ok2 = true;
      f.from = frame::parse_date(from_->text(), &ok1);
      f.to = frame::parse_date(to_->text(), &ok2);
      // Both texts are parsed at every fill, yet a wrong one matters only while the box is ticked;
      // unticked, the load ignores the dates. If both are wrong the message names TR1, and TR2
      // only when the first is right.
      if (f.dates && (!ok1 || !ok2)) {
        ui::message(QStringLiteral("Tarih hatalı : ") + (ok1 ? to_ : from_)->objectName());
        return false;
      }
      return true;
    };
  }

 private:
  QLineEdit* date_entry(const QString& name, const QDate& d) {
    auto* e = new QLineEdit(text::dotted_day_month_year(d), this);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    filter_row()->addWidget(e);
    return e;
  }
  QComboBox *low_ = nullptr, *high_ = nullptr;
  QCheckBox* dates_ = nullptr;
  QLineEdit *from_ = nullptr, *to_ = nullptr;
};

}  // namespace

void hitmah(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<HitapInput>(context.db, context.state);
  // The same input goes into the declaration and the screen; a second one here would leave the
  // load with a filter nobody fills.
  HitapScreen s(hitmah_decl(in), "hitmah", in, context, hitmah_sheet);
  s.start(sic_num);
  s.exec();
}

void hitpud(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<HitapInput>(context.db, context.state);
  // This screen builds its declaration from the input itself, so the two cannot be given different
  // ones.
  HitpudScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace hitap
