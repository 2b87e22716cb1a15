/*
 * Does the database work of the two repair tools and asks the question before a delete.
 * Service-record lines are read as SicozEntry values, by reason code or by military title. An
 * entry is then passed back in to delete its line, to write an fsb row from it, or to list the
 * person's fsb or military rows against it. Entries are copies, so the delete looks its row up
 * again first. The two cursor readers report a failure through code and still return the rows read
 * before it.
 */
#include "service/sicoz_repair.h"

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/user_admin.h"
#include "platform/text/pictures.h"
#include "platform/text/text_utils.h"
#include "platform/ui/prompt.h"
#include "service/fsb.h"

namespace service {

using frame::clipped;

// The position in kinds is the kind's number, so the order of the texts must not change. The whole
// text has to match: SSK-KAMU gives 1 and not the 0 of SSK.
int insurance_kind_of_title(const QString& title) {
  static const QString kinds[] = {QStringLiteral("SSK"), QStringLiteral("SSK-KAMU"), QStringLiteral("SSK-ÖZEL"),
                                  QStringLiteral("BAĞ-KUR")};
  const QString t = clipped(title);
  for (int i = 0; i < 4; ++i)
    if (t == kinds[i]) return i;
  return -1;
}

// Counts the ASCII digits at the start: 90 gün gives 90, gün 90 gives 0. The limit of 128 keeps
// out digits of other scripts, which isDigit accepts.
qint64 leading_days(const QString& reason) {
  const QString t = clipped(reason);
  qsizetype n = 0;
  while (n < t.size() && t.at(n).isDigit() && t.at(n).unicode() < 128) ++n;
  // Eighteen digits still fit; a longer run is no length of service.
  return n == 0 || n > 18 ? 0 : t.left(n).toLongLong();
}

namespace {

// The columns the tools read of sicoz, in this order.
const QString line_columns =
    QStringLiteral("SIC_NUM, BAS_TAR, BIT_TAR, UNV_KOD, UNV_ADI, SEB_KOD, SEBEP, ONC_YER, XSEB_KOD");

// The text of where goes into the statement as it is, so callers pass a fixed condition with
// placeholders and bring the values in binds. XSEB_KOD ends the sort so that lines equal in person
// and dates still come in a settled order.
std::vector<SicozEntry> read_lines(db::Database& db, const QString& where, const db::Binds& binds, int kind_choice,
                                   int* code) {
  db::Cursor c = db.stream(QStringLiteral("SELECT %1 FROM sicoz WHERE %2 ORDER BY SIC_NUM, BAS_TAR NULLS FIRST, BIT_TAR NULLS FIRST, XSEB_KOD")
                               .arg(line_columns, where),
                           binds);
  const db::TableDef& t = schema::Sicoz::def();
  // The cursor returns the engine's form of a date, so it is converted by the column's own
  // definition.
  auto date = [&t](const QVariant& v, const char* col) {
    const db::ColumnDef* d = t.column(QString::fromLatin1(col));
    return db::Database::from_engine(d->type, d->length, v).toDate();
  };
  std::vector<SicozEntry> out;
  int st;
  while ((st = c.next()) == db::status::ok) {
    // Read by position, so this block and line_columns have to change together.
    const QVariantList& v = c.row();
    SicozEntry e;
    e.SIC_NUM = v.at(0).toLongLong();
    e.BAS_TAR = date(v.at(1), "BAS_TAR");
    e.BIT_TAR = date(v.at(2), "BIT_TAR");
    e.UNV_KOD = v.at(3).toLongLong();
    e.UNV_ADI = v.at(4).toString().left(30);
    e.SEB_KOD = v.at(5).toLongLong();
    e.SEBEP = v.at(6).toString().left(60);
    e.ONC_YER = v.at(7).toString().left(90);
    e.XSEB_KOD = v.at(8).toLongLong();
    // The end day is not counted: 1 January to 31 January gives 30. A missing date gives 0, an end
    // before the start a negative number.
    e.GUN_TOP = e.BAS_TAR.isValid() && e.BIT_TAR.isValid() ? e.BAS_TAR.daysTo(e.BIT_TAR) : 0;
    const int kind = insurance_kind_of_title(e.UNV_ADI);
    // Kind 0 is a real kind and may also be the fallback, so KUR_KOD alone cannot tell whether the
    // title named it; kind_known does.
    e.kind_known = kind >= 0;
    e.KUR_KOD = e.kind_known ? kind : kind_choice;
    out.push_back(std::move(e));
  }
  // Running out of rows is the normal end and is reported as ok; another status goes to the caller
  // as it is.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

}  // namespace

std::vector<SicozEntry> sicoz_lines_of_reason(db::Database& db, qint64 reason, int kind_choice, int* code) {
  return read_lines(db, QStringLiteral("SEB_KOD = :r"), {{QStringLiteral(":r"), reason}}, kind_choice, code);
}

// The 0 given as kind choice lands in KUR_KOD of lines whose title names no kind; the military
// tool does not show that field.
std::vector<SicozEntry> military_sicoz_lines(db::Database& db, int* code) {
  return read_lines(db, QStringLiteral("UNV_KOD = :a OR UNV_KOD = :b"),
                    {{QStringLiteral(":a"), military_title_codes[0]}, {QStringLiteral(":b"), military_title_codes[1]}},
                    0, code);
}

// Right first, then existence, then the question: a user without the right is not asked, and no
// question is put about a line that has gone since it was listed.
RemoveResult remove_sicoz_line(db::Database& db, const frame::LoginState& state, const SicozEntry& e) {
  if (!state.rights.may_delete(sicoz_rights_group)) {
    ui::message(QStringLiteral("Kayıt silme hakkınız yok.."));
    return RemoveResult::refused;
  }
  // The lookup by SICOZ_K2 goes by the four fields set here and not by the texts shown in the
  // list.
  schema::Sicoz row;
  row.SIC_NUM = e.SIC_NUM;
  row.BAS_TAR = e.BAS_TAR;
  row.BIT_TAR = e.BIT_TAR;
  row.XSEB_KOD = e.XSEB_KOD;
  if (db.get(row, QStringLiteral("SICOZ_K2")) != db::status::ok) return RemoveResult::gone;
  if (!ui::ask_yes_no(QStringLiteral("Silinmesinden Eminmisiniz..!"))) return RemoveResult::declined;
  if (db.del(row) != db::status::ok) {
    ui::message(QString::number(e.SIC_NUM) + QStringLiteral("..") + text::format_picture(e.BAS_TAR, QStringLiteral("d6")));
    return RemoveResult::failed;
  }
  return RemoveResult::removed;
}

// Both joins are left joins, so an fsb row is listed even without a person row or a kind text. The
// kind text comes from the same code list (1, 7) that add_fsb_row asks.
std::vector<FsbPeriod> fsb_periods_of(db::Database& db, qint64 sic_num, const QDate& chosen_start, int* code) {
  db::Cursor c = db.query(
      QStringLiteral("SELECT f.SIC_NUM, f.BAS_TAR, f.BIT_TAR, f.KUR_KOD, f.GUN, f.AY, f.YIL, f.GUN_TOP, f.HIZ_YER, "
                     "f.KT_FLG, f.KHA, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, n.TC_NUM, k.MANA FROM fsb f "
                     "LEFT JOIN pnk n ON n.SIC_NUM = f.SIC_NUM "
                     "LEFT JOIN kodlar k ON k.PKOD = 1 AND k.KOD1 = 7 AND k.KOD2 = f.KUR_KOD "
                     "WHERE f.SIC_NUM = :s ORDER BY f.SIC_NUM, f.BAS_TAR NULLS FIRST"),
      {{QStringLiteral(":s"), sic_num}});
  const db::TableDef& t = schema::Fsb::def();
  auto date = [&t](const QVariant& v) {
    const db::ColumnDef* d = t.column(QStringLiteral("BAS_TAR"));
    return db::Database::from_engine(d->type, d->length, v).toDate();
  };
  std::vector<FsbPeriod> out;
  int st;
  while ((st = c.next()) == db::status::ok) {
    const QVariantList& v = c.row();
    FsbPeriod p;
    p.SIC_NUM = v.at(0).toLongLong();
    p.BAS_TAR = date(v.at(1));
    p.BIT_TAR = date(v.at(2));
    p.KUR_KOD = v.at(3).toInt();
    p.GUN = v.at(4).toInt();
    p.AY = v.at(5).toInt();
    p.YIL = v.at(6).toInt();
    p.GUN_TOP = v.at(7).toLongLong();
    p.HIZ_YER = clipped(v.at(8).toString());
    p.KT_FLG = v.at(9).toInt();
    p.KHA = v.at(10).toInt();
    // n.SIC_NUM is null just when the join found no person, which an empty name could not tell.
    if (v.at(11).isNull()) {
      p.AD_SOY = QStringLiteral("---");
    } else {
      p.AD_SOY = (text::turkish_proper_case(v.at(12).toString()) + QLatin1Char(' ') + clipped(v.at(13).toString())).left(30);
      p.TC_NUM = clipped(v.at(14).toString());
    }
    p.KUR_ADI = clipped(v.at(15).toString()).left(60);
    // Two invalid dates compare equal, so without the validity test a line with no start would
    // flag periods that have none either.
    p.FLG = chosen_start.isValid() && p.BAS_TAR == chosen_start ? 1 : 0;
    out.push_back(std::move(p));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Kind and length come from m and not from the entry: a line whose dates span 30 days is written
// with 1460 if that is the total in m. The workplace, up to 90 characters in the entry, is cut to
// 60.
schema::Fsb fsb_row_of(const SicozEntry& e, const MoveLength& m) {
  schema::Fsb r;
  r.SIC_NUM = e.SIC_NUM;
  r.BAS_TAR = e.BAS_TAR;
  r.BIT_TAR = e.BIT_TAR;
  r.KUR_KOD = m.kind;
  r.GUN_TOP = m.total_days;
  r.GUN = m.days;
  r.AY = m.months;
  r.YIL = m.years;
  r.HIZ_YER = e.ONC_YER.left(60);
  r.KT_FLG = 0;
  r.KHA = 0;
  return r;
}

// Leaves *added untouched on a refusal or failure. On success it is built from the row written
// plus looked-up names, so the caller can list it without reading the person's periods again.
QString add_fsb_row(db::Database& db, const frame::LoginState& state, const SicozEntry& e, const MoveLength& m,
                    FsbPeriod* added) {
  if (!state.rights.may_add(fsb_rights_group)) return QStringLiteral("Kayıt ekleme hakkınız yok..");
  const schema::Fsb r = fsb_row_of(e, m);
  if (db.add(r) != db::status::ok) return QString::number(e.SIC_NUM) + QStringLiteral(" nolu kişide kayıt hatası..");
  if (added) {
    frame::Lookups names(db, state.code_lists.get());
    *added = {};
    added->SIC_NUM = r.SIC_NUM;
    added->BAS_TAR = r.BAS_TAR;
    added->BIT_TAR = r.BIT_TAR;
    added->KUR_KOD = int(r.KUR_KOD);
    added->KUR_ADI = clipped(names.code_text(1, 7, int(r.KUR_KOD))).left(60);
    added->GUN = int(r.GUN);
    added->AY = int(r.AY);
    added->YIL = int(r.YIL);
    added->GUN_TOP = r.GUN_TOP;
    added->HIZ_YER = clipped(r.HIZ_YER);
    added->AD_SOY = names.person_full_name(r.SIC_NUM).left(30);
    added->TC_NUM = clipped(names.person_tc_number(r.SIC_NUM));
    // The new row took its start date from the line, hence the same flag fsb_periods_of gives for
    // a matching start.
    added->FLG = 1;
  }
  return {};
}

std::vector<MilitaryEntry> military_rows_of(db::Database& db, const frame::LoginState& state, const SicozEntry& chosen,
                                            int* code) {
  std::vector<MilitaryEntry> out;
  const auto rows = db.rows<schema::Fask>(QStringLiteral("WHERE SIC_NUM = :s"), {{QStringLiteral(":s"), chosen.SIC_NUM}}, code);
  // Nothing to list, so the name lookups are spared; code tells a failed read from a person
  // without military rows.
  if (rows.empty()) return out;
  // The rows belong to one person, so name, title and unit are looked up once and copied into
  // each.
  frame::Lookups names(db, state.code_lists.get());
  const QString full_name = names.person_full_name(chosen.SIC_NUM).left(50);
  const QString title = names.person_duty_title_name(chosen.SIC_NUM).left(30);
  const QString unit = names.person_duty_unit_path(chosen.SIC_NUM).main.left(30);
  for (const auto& r : rows) {
    MilitaryEntry m;
    m.SIC_NUM = r.SIC_NUM;
    m.ASK_KOD = int(r.ASK_KOD);
    m.BAS_TAR = r.BAS_TAR;
    m.BIT_TAR = r.BIT_TAR;
    m.MANA = clipped(names.load_code_texts(1, 12, int(r.ASK_KOD)).mana[0]).left(50);
    m.ADSOY = full_name;
    m.UNV_ADI = title;
    m.HIZ_ADI = unit;
    m.FLG = chosen.BAS_TAR.isValid() && chosen.BAS_TAR == r.BAS_TAR ? 1 : 0;
    out.push_back(std::move(m));
  }
  return out;
}

}  // namespace service
