/*
 * Lists the people who left, lets their rows be added and changed through the shared register
 * form, and writes the list to a sheet. One AyriInput is shared by the screen and the callbacks of
 * ayri_decl: before_fill stores the checked filter there, the load callback hands it to
 * leaver_rows, and take splits the result into plain records for the frame and a map of derived
 * columns. List cells and sheet rows find those columns again through key_of, so the filter must
 * be stored before a load, and take must have run before of can answer for a row.
 */
#include "registers/ayri.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/controls.h"
#include "platform/text/text_utils.h"
#include "frame/register_frame.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/session_values.h"
#include "platform/ui/prompt.h"
#include "registers/common.h"
#include "schema/catalogue.h"

namespace registers {

namespace {

const QString ayri_title = QStringLiteral("   AYRILANLAR (188 -ayri) ");

// The registry number and the leaving day in one number, read by position.
qint64 key_of(const db::Record& r) {
  // The positions are looked up on the first call and kept, which relies on the table's column
  // order staying fixed while the program runs.
  static const int sic_at = schema::Fayri::def().column_index(QStringLiteral("SIC_NUM"));
  static const int day_at = schema::Fayri::def().column_index(QStringLiteral("AYR_TAR"));
  // Asked for every cell a list shows: the values are read in place.
  if (r.values.size() <= std::max(sic_at, day_at)) return 0;
  // The number fills the upper 32 bits and the Julian day the lower ones: number 5 with day
  // 2460000 gives 5 * 4294967296 + 2460000 = 21477296480. A row without a date takes day 0, so two
  // events of one person share a key when their dates are equal or both missing.
  const QDate d = r.values.at(day_at).toDate();
  const quint32 day = d.isValid() ? quint32(d.toJulianDay()) : 0;
  return (r.values.at(sic_at).toLongLong() << 32) | qint64(day);
}

// Names of titles and units from the login's lists, each asked once per fill.
struct LeaverNames {
  explicit LeaverNames(db::Database& db, const frame::CodeLists* lists) : lookups(db, lists) {}
  frame::Lookups lookups;
  std::map<int, QString> titles;
  std::map<std::array<int, 3>, frame::UnitNames> units;
  const QString& title(int code) {
    auto it = titles.find(code);
    // Cut to 30 before it is kept, so later hits give the cut text too. The returned reference
    // survives further additions, because std::map does not move its entries.
    if (it == titles.end()) it = titles.emplace(code, lookups.title_name(code).left(30)).first;
    return it->second;
  }
  const frame::UnitNames& unit(int a, int b, int c) {
    // A sub-unit or department code is looked up under its parents, so all three codes together
    // make the key.
    const std::array<int, 3> k{a, b, c};
    auto it = units.find(k);
    if (it == units.end()) it = units.emplace(k, lookups.unit_name_path_simple(a, b, c)).first;
    return it->second;
  }
};

}  // namespace

QString leaver_range_refusal(const AyriFilter& f) {
  // Equal dates pass, and a range with a missing end is not refused here.
  if (f.dates && f.from.isValid() && f.to.isValid() && f.from > f.to)
    return QStringLiteral("Tarih1, tarih2 den büyük olamaz..");
  return {};
}

QString leaver_rows_statement(db::Database& db, const frame::LoginState& state, const AyriFilter& f, db::Binds& binds) {
  const db::TableDef& t = schema::Fayri::def();
  QStringList cols;
  // The prefix is needed because SIC_NUM occurs in the joined tables as well. These columns must
  // stay in front, in table order, since the row reader takes the record from the start of the
  // result.
  for (const auto& c : t.columns) cols << QStringLiteral("r.") + c.name;
  const bool unit_bound = state.user_main_unit != 99;
  // Behind the table's own columns come six of the leavers' cadre (offsets 0 to 5) and eight of
  // the identity record (6 to 13). leaver_rows reads them by these offsets, so a column put in
  // between means changing the numbers there. The left joins keep a leaver who has no row in
  // either table.
  QString sql =
      QStringLiteral("SELECT %1, t.SIC_NUM, t.KAD_UNV, t.KAD_DER, t.KAD_ANA, t.KAD_ALT, t.KAD_ABD, "
                     "n.SIC_NUM, n.PER_ADI, n.SOY_ADI, n.TC_NUM, n.EME_NUM, n.EV_TEL, n.CEP_TLF, n.INT_ADR "
                     "FROM %2 r LEFT JOIN %3 t ON t.SIC_NUM = r.SIC_NUM LEFT JOIN %4 n ON n.SIC_NUM = r.SIC_NUM")
          .arg(cols.join(QStringLiteral(", ")), db.table_ref(t), db.table_ref(schema::Fterk::def()),
               db.table_ref(schema::Pnk::def()));
  QStringList where;
  // Main unit 99 lifts the limit. Any other user sees a row when the unit equals KAD_ANA or
  // GOR_ANA of the record the CASE picks. With a row in neither table both comparisons meet NULL,
  // and the leaver is not listed.
  if (unit_bound) {
    // The person's cadre as the lookup finds it: active staff first, else the leavers' record.
    sql += QStringLiteral(" LEFT JOIN %1 p ON p.SIC_NUM = r.SIC_NUM").arg(db.table_ref(schema::Fpkad::def()));
    where << QStringLiteral(
        "(CASE WHEN p.SIC_NUM IS NOT NULL THEN p.KAD_ANA ELSE t.KAD_ANA END = :u1 OR "
        "CASE WHEN p.SIC_NUM IS NOT NULL THEN p.GOR_ANA ELSE t.GOR_ANA END = :u2)");
    binds.emplace_back(QStringLiteral(":u1"), qint64(state.user_main_unit));
    binds.emplace_back(QStringLiteral(":u2"), qint64(state.user_main_unit));
  }
  if (f.sic_num != 0) {
    where << QStringLiteral("r.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  }
  // Both ends belong to the range. A row without a leaving date fails the comparison and drops out
  // as soon as the range is used.
  if (f.dates) {
    where << QStringLiteral("r.AYR_TAR >= :d1 AND r.AYR_TAR <= :d2");
    binds.emplace_back(QStringLiteral(":d1"), f.from);
    binds.emplace_back(QStringLiteral(":d2"), f.to);
  }
  // Both codes are inclusive, and a leaver without a cadre record has no title to compare and is
  // left out.
  if (f.titles) {
    where << QStringLiteral("t.SIC_NUM IS NOT NULL AND t.KAD_UNV >= :t1 AND t.KAD_UNV <= :t2");
    binds.emplace_back(QStringLiteral(":t1"), qint64(f.title_low));
    binds.emplace_back(QStringLiteral(":t2"), qint64(f.title_high));
  }
  const QString reason = text::clip_white(f.reason);
  if (!reason.isEmpty()) {
    where << QStringLiteral("r.ACIK LIKE :why ESCAPE '!'");
    // The pattern has to escape wildcards with the same '!' that the ESCAPE clause names.
    binds.emplace_back(QStringLiteral(":why"), frame::prefix_like_pattern(reason));
  }
  // Each condition is optional; with none collected the statement must carry no WHERE at all.
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
  // One person's rows come as the database gives them.
  if (f.sic_num == 0) sql += QStringLiteral(" ORDER BY r.SIC_NUM, r.AYR_TAR NULLS FIRST");
  return sql;
}

std::vector<LeaverRow> leaver_rows(db::Database& db, const frame::LoginState& state, const AyriFilter& f, int* code) {
  const db::TableDef& t = schema::Fayri::def();
  db::Binds binds;
  const QString sql = leaver_rows_statement(db, state, f, binds);
  LeaverNames names(db, state.code_lists.get());
  std::vector<LeaverRow> out;
  db::Cursor c = db.stream(sql, binds);
  // Offset of the first joined column, from which the lambdas below count.
  const int own = int(t.columns.size());
  db::RowReader reader(t);
  int st;
  while ((st = c.next()) == db::status::ok) {
    LeaverRow r;
    reader.read(c, r.row);
    // Offset 1 is the title, 2 is KAD_DER and 3 to 5 are the unit codes, as the SELECT orders
    // them.
    auto n = [&](int i) { return int(c.value(own + i).toLongLong()); };
    // NULL here means the join found no cadre record. Without the test its empty codes would be
    // read as 0 and looked up as real ones.
    if (!c.value(own).isNull()) {
      r.shown.UNV_ADI = names.title(n(1));
      r.shown.KAD_DER = QString::number(n(2)).left(2);
      const frame::UnitNames& u = names.unit(n(3), n(4), n(5));
      r.shown.HIZ_ADI = text::clip_white(u.main).left(30);
      r.shown.ABD_ADI = text::clip_white(u.department).left(30);
    }
    // The same test for the identity record, whose SIC_NUM is at offset 6; without it the name
    // would come out as a lone space.
    if (!c.value(own + 6).isNull()) {
      auto s = [&](int i) { return text::clip_white(c.value(own + i).toString()); };
      r.shown.AD_SOY = (s(7) + QLatin1Char(' ') + s(8)).left(45);
      r.shown.TC_NUM = s(9).left(11);
      r.shown.EME_NUM = s(10).left(11);
      r.shown.EV_TEL = s(11).left(10);
      r.shown.CEP_TLF = s(12).left(40);
      r.shown.INT_ADR = s(13).left(50);
    }
    out.push_back(std::move(r));
  }
  // Running out of rows is the normal end and is reported as ok. Any other status reaches the
  // caller along with the rows read before it.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

const LeaverColumns& AyriInput::of(const db::Record& fayri) const {
  // Static, because a reference to it is returned and its address is kept in last_.
  static const LeaverColumns blank;
  const qint64 k = key_of(fayri);
  // Ten list columns ask for the same row, so drawing them in turn needs one map lookup instead of
  // ten. The pointer is tested besides the key because take resets the pointer alone.
  if (last_ && k == last_key_) return *last_;
  auto it = shown.find(k);
  last_key_ = k;
  // A miss is remembered as well, so a row without derived columns is not searched for again at
  // each cell.
  last_ = it == shown.end() ? &blank : &it->second;
  return *last_;
}

std::vector<db::Record> AyriInput::take(std::vector<LeaverRow> rows) {
  // last_ may point into the map emptied next; left set, it would be handed out again for a row
  // with the same key.
  last_ = nullptr;
  shown.clear();
  shown.reserve(rows.size());
  std::vector<db::Record> out;
  out.reserve(rows.size());
  for (auto& r : rows) {
    // The key must be taken before the record is moved away below. If two rows share a key,
    // emplace keeps the columns of the first.
    shown.emplace(key_of(r.row), std::move(r.shown));
    out.push_back(std::move(r.row));
  }
  return out;
}

db::Record AyriInput::fresh_row() const {
  db::Record r(schema::Fayri::def());
  r.set(QStringLiteral("USRNAME"), state.UAD.left(10));
  r.set(QStringLiteral("KAY_TAR"), QDate::currentDate());
  // A proposal the user may change; another station may be given the same number.
  const frame::ServerNumber next = frame::next_leaver_number(db);
  // When no number can be had, AYR_NUM stays unset and the form still gets its row.
  if (next.ok()) r.set(QStringLiteral("AYR_NUM"), next.value);
  return r;
}

frame::RegisterDecl ayri_decl(std::shared_ptr<AyriInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fayri::def();
  s.title = ayri_title;
  s.rights_group = ayri_rights_group;
  s.change_right_at_button = false;  // "Düzelt" opens the form; saving tests the flag
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.double_click_needs_change_flag = false;
  s.select_last_after_fill = true;
  s.close_form_after_failed_write = true;
  s.cancel_text = QStringLiteral("Çıkış");
  using ui::column;
  auto at = [](const char* c) { return person::column_value(schema::Fayri::def(), c); };
  // Makes a cell reader out of a LeaverColumns member. Each reader holds its own copy of the
  // shared pointer, which keeps the input alive as long as the columns.
  auto shown = [in](QString LeaverColumns::*m) {
    return [in, m](const db::Record& r) -> QVariant { return in->of(r).*m; };
  };
  const Qt::Alignment right = Qt::AlignRight;
  s.columns = {
      {column("SICIL", 6, right), {}, at("SIC_NUM")},
      {column("UNVAN", 16), {}, shown(&LeaverColumns::UNV_ADI)},
      {column("AD - SOYAD", 20), {}, shown(&LeaverColumns::AD_SOY)},
      {ui::unsorted(column("TC_NUM", 11)), {}, shown(&LeaverColumns::TC_NUM)},
      {ui::unsorted(column("EME_NUM", 9)), {}, shown(&LeaverColumns::EME_NUM)},
      {ui::unsorted(column("KD", 2, right)), {}, shown(&LeaverColumns::KAD_DER)},
      {column("BİRİM", 18), {}, shown(&LeaverColumns::HIZ_ADI)},
      {ui::unsorted(column("ABD", 16)), {}, shown(&LeaverColumns::ABD_ADI)},
      {column("TARİH", 10, Qt::AlignLeft, "d06"), {}, at("AYR_TAR")},
      {ui::unsorted(column("", 3, right)), {}, at("SEB_KOD")},
      {column("SEBEB", 20), {}, at("ACIK")},
      {column("GİTTİĞİ YER", 20), {}, at("ADRES")},
      {column("NUM", 5, right), {}, at("AYR_NUM")},
      {ui::unsorted(column("EV_TEL", 8)), {}, shown(&LeaverColumns::EV_TEL)},
      {ui::unsorted(column("CEP_TEL", 12)), {}, shown(&LeaverColumns::CEP_TLF)},
      {ui::unsorted(column("İNT_ADR", 20)), {}, shown(&LeaverColumns::INT_ADR)},
  };

  // A plain pointer that the choice callback keeps, so the login's lists must outlive the
  // declaration.
  const frame::CodeLists* lists = in->state.code_lists.get();
  auto reasons = [lists] {
    std::vector<frame::Choice> out;
    if (!lists) return out;
    const frame::CodeList& q = lists->qq(20);
    // An entry with code 0 is not offered as a reason.
    for (int i = 0; i < q.size(); ++i)
      if (q.number(i, QStringLiteral("KOD")) != 0) out.push_back({q.value(i, QStringLiteral("KOD")), text::clip_white(q.text(i, QStringLiteral("MANA")))});
    return out;
  };
  using FK = frame::FieldKind;
  frame::RegisterField reason{"ACIK", "Sebebi", 75, FK::Choice, reasons};
  reason.editable = true;
  // Shown but not typed into; it follows the reason through the handler in decorate_form.
  frame::RegisterField code{"SEB_KOD", "", 5, FK::Number};
  code.read_only = true;
  s.fields = {
      {"SIC_NUM", "Sicil No", 7, FK::Number},
      {"AYR_TAR", "Tarihi"},
      {"AYR_NUM", "No", 6, FK::Number},
      reason,
      code,
      {"ADRES", "Adres"},
  };
  s.init_new = [in](db::Record& r) { r = in->fresh_row(); };
  s.next_after_add = [in](db::Record& r) { r = in->fresh_row(); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  s.focus_on_change = QStringLiteral("AYR_NUM");
  // The filter is read when the load runs, so a refill uses whatever before_fill stored last.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    return in->take(leaver_rows(db, state, in->filter, code));
  };
  s.decorate_form = [](frame::RegisterForm& form) {
    auto* why = qobject_cast<QComboBox*>(form.field(QStringLiteral("ACIK")));
    auto* kod = qobject_cast<QLineEdit*>(form.field(QStringLiteral("SEB_KOD")));
    if (why && kod) {
      // A reason chosen from the list brings its code; a typed text keeps the code it had.
      QObject::connect(why, &QComboBox::activated, &form, [&form, why, kod](int i) {
        if (i < 0) return;
        const qint64 k = why->itemData(i).toLongLong();
        // Record and box are set together so that they agree; code 0 leaves the box empty.
        form.edit_row().set(QStringLiteral("SEB_KOD"), k);
        kod->setText(k ? QString::number(k) : QString());
      });
    }
    person::show_stamps(form);
    person::show_person_on_form(form);
  };
  return s;
}

sheet::ListExport ayri_sheet(const AyriInput& in, const std::vector<db::Record>& rows, const QDate& today) {
  using sheet::HAlign;
  // Fourteen headings, A to N. Each row built below must give its values in this same order. The
  // reason code and the leaver number of the screen's list have no column here.
  std::vector<sheet::ListColumn> cols = {
      {"SİCİL", "4,5", HAlign::Right}, {"UNVANI", 14}, {"AD-SOYAD", 17}, {"TC_NUM", 9, HAlign::Left, "@"},
      {"EME_NUM", 7, HAlign::Left, "@"}, {"KD", 2, HAlign::Right}, {"BİRİMİ", 18}, {"ABD", 17},
      {"TARİH", 7, HAlign::Right}, {"NEDENİ", 15}, {"ADRES", 35}, {"EV TEL", 7}, {"CEP TEL", 10},
      {"EMAİL", 20}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const db::Record& r : rows) {
    const schema::Fayri f = schema::Fayri::from(r);
    // Looked up by key, so a row written since the last fill gets blank derived cells in the sheet
    // too.
    const LeaverColumns& p = in.of(r);
    out.push_back({f.SIC_NUM, p.UNV_ADI, p.AD_SOY, p.TC_NUM, p.EME_NUM, p.KAD_DER, p.HIZ_ADI, p.ABD_ADI,
                   person::date_cell(f.AYR_TAR), text::clip_white(f.ACIK), text::clip_white(f.ADRES), p.EV_TEL, p.CEP_TLF, p.INT_ADR});
  }
  sheet::ListExport list =
      person::person_list_sheet(QStringLiteral("AYRILAN PERSONEL LİSTESİ"), std::move(cols), std::move(out));
  list.date = today;
  list.date_column = 10;
  list.title_width = 9;
  list.title_rule_width = 11;
  // The header row edged cell by cell over A..N; the data rows one box over A..K.
  list.data_outer_sides = true;
  // Eleven columns reach as far as ADRES; the two telephones and the e-mail in L to N lie outside
  // the box.
  list.data_box_width = 11;
  return list;
}

// ---------------------------------------------------------------- the screen

namespace {

class AyriScreen : public person::PersonRegisterScreen {
 public:
  // The base class is built first and its declaration copies the pointer; moving it into in_
  // afterwards leaves those copies intact.
  AyriScreen(std::shared_ptr<AyriInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(ayri_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Lets the title boxes be built empty when the login carries no code lists.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    const QDate today = QDate::currentDate();
    dates_ = new QCheckBox(QStringLiteral("Tarih...."), this);
    dates_->setObjectName(QStringLiteral("TARIH"));
    const QString shown = QStringLiteral("dd.MM.yyyy");
    // Proposes the last 30 days, so 31 March gives 1 March. The proposal filters nothing until the
    // box before it is ticked.
    from_ = ui::typed_date_entry(this, QStringLiteral("TAR1"), today.addDays(-30).toString(shown));
    to_ = ui::typed_date_entry(this, QStringLiteral("TAR2"), today.toString(shown));
    titles_ = new QCheckBox(QStringLiteral("Ünvan ......"), this);
    titles_->setObjectName(QStringLiteral("UNVAN"));
    title_low_ = frame::code_filter(this, QStringLiteral("UNV1"), lists ? lists->UNVQ : none);
    title_high_ = frame::code_filter(this, QStringLiteral("UNV2"), lists ? lists->UNVQ : none);
    reason_ = new QComboBox(this);
    reason_->setObjectName(QStringLiteral("SEBEP"));
    reason_->setEditable(true);
    reason_->setMinimumContentsLength(20);
    // The blank first entry is how the user goes back to no reason filter.
    reason_->addItem(QString(), 0);
    if (lists) {
      const frame::CodeList& q = lists->qq(20);
      // Entries with code 0 are skipped. Texts are cut to 30 letters, which still finds longer
      // reasons because the filter compares the beginning of the text.
      for (int i = 0; i < q.size(); ++i)
        if (const qint64 k = qint64(q.number(i, QStringLiteral("KOD"))))
          reason_->addItem(text::clip_white(q.text(i, QStringLiteral("MANA"))).left(30), k);
    }
    reason_code_ = new QLabel(this);
    reason_code_->setObjectName(QStringLiteral("SEBEP_KOD"));
    reason_code_->setMinimumWidth(30);
    // The code is display only: the filter works with the text of the box, whether chosen or
    // typed.
    connect(reason_, &QComboBox::activated, this, [this](int i) {
      const qint64 k = i >= 0 ? reason_->itemData(i).toLongLong() : 0;
      reason_code_->setText(k ? QString::number(k) : QString());
    });
    for (QWidget* w : std::initializer_list<QWidget*>{dates_, from_, to_, titles_, title_low_, title_high_})
      filter_row()->addWidget(w);
    filter_row()->addWidget(new QLabel(QStringLiteral("AYRILMA SEBEBİ"), this));
    filter_row()->addWidget(reason_, 1);
    filter_row()->addWidget(reason_code_);

    frame::add_sheet_button(*this, [this] { export_sheet(); });
    own_decl().print = [this](frame::RegisterScreen&) { export_sheet(); };
    // Builds the filter in a local copy and stores it once all tests have passed, so a refused
    // entry leaves the filter of the last fill untouched.
    before_fill = [this] {
      AyriFilter f;
      f.sic_num = sic_num();
      f.dates = dates_->isChecked();
      // Runs even when the range is not ticked; bad text is then ignored and the dates stay unused
      // by the statement.
      if (!typed_date_range(from_, to_, f.dates, &f.from, &f.to)) return false;
      f.titles = titles_->isChecked();
      f.title_low = ui::chosen_code(title_low_);
      f.title_high = ui::chosen_code(title_high_);
      f.reason = reason_->currentText().left(30);
      if (QString why = leaver_range_refusal(f); !why.isEmpty()) {
        ui::message(why);
        return false;
      }
      in_->filter = f;
      return true;
    };
  }

 private:
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    o.own_procedure = QStringLiteral("ayri");
    o.progress_wrap = 40;
    return o;
  }
  void export_sheet() {
    person::save_list_sheet(ayri_sheet(*in_, person::shown_rows(*this), QDate::currentDate()), "ayri");
  }

  // Shared with the callbacks of the declaration: the filter written here is the one they load
  // with.
  std::shared_ptr<AyriInput> in_;
  QCheckBox *dates_ = nullptr, *titles_ = nullptr;
  QLineEdit *from_ = nullptr, *to_ = nullptr;
  QComboBox *title_low_ = nullptr, *title_high_ = nullptr, *reason_ = nullptr;
  QLabel* reason_code_ = nullptr;
};

}  // namespace

void ayri(frame::ScreenContext& context, qint64 sic_num) {
  // Holds references to the context's database and login state, which must therefore outlast the
  // screen. The screen lives on the stack until exec returns.
  auto in = std::make_shared<AyriInput>(context.db, context.state);
  AyriScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace registers
