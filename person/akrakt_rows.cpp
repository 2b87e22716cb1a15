#include "person/akrakt.h"

#include "person/pakr.h"
#include "person/stored_text.h"
#include "platform/text/text_utils.h"
#include "schema/catalogue.h"

namespace person {

namespace {

// The columns of an entry in the order they travel; the staff member's number
// and name last, NULL when no identity record has the row's registry number.
const char* const repeat_columns[] = {"r.SIC_NUM", "r.TC_NUM",  "r.TC_NUM1", "r.AD",     "r.SOYAD",   "r.YAKINLIK",
                                      "r.DOG_TAR", "r.CNSYT",   "r.MDNYT",   "r.CLT_KOD", "r.CLT_AD",  "r.AIL_NUM",
                                      "r.BRY_NUM", "r.ILC_KOD", "r.ILC_AD",  "r.ANA_AD",  "r.ANA_SYD", "r.BAB_AD",
                                      "r.BAB_SYD", "r.DOG_YER", "r.KZ_SYD",  "r.OZR_ORA", "r.OL_TAR",  "r.EV_TAR",
                                      "r.BOS_TAR", "r.KAY_TAR", "n.SIC_NUM", "n.PER_ADI", "n.SOY_ADI"};
constexpr int repeat_column_count = int(std::size(repeat_columns));

}  // namespace

QString repeat_statement(db::Database& db) {
  QStringList cols;
  for (const char* c : repeat_columns) cols << QLatin1String(c);
  // Every relative row crosses the network: one packed column a row instead of
  // some thirty cuts what the list costs over a department's link by a third.
  return QStringLiteral("SELECT %1 FROM %2 r LEFT JOIN %3 n ON n.SIC_NUM = r.SIC_NUM ORDER BY r.TC_NUM, r.TC_NUM1")
      .arg(db::wire_columns(db, cols), db.table_ref(schema::Pakr::def()), db.table_ref(schema::Pnk::def()));
}

std::vector<RepeatEntry> repeat_rows(db::Database& db, int* code) {
  std::vector<RepeatEntry> out;
  db::Cursor c = db.query(repeat_statement(db));
  // An entry is some twenty texts: a growing list would move every one of them again.
  if (const qint64 n = c.size_hint(); n > 0) out.reserve(size_t(n));
  int st;
  db::WireRow v(db, repeat_column_count);
  while ((st = c.next()) == db::status::ok) {
    v.read(c, 0);
    auto number = [&v](int i) { return v.number(i); };
    auto text = [&v](int i) { return v.text(i); };
    auto date = [&v](int i) { return v.date(i); };
    RepeatEntry e;
    e.sic_num = number(0);
    e.tc_num = QString::number(number(1)).left(11);
    e.tc_num1 = QString::number(number(2)).left(11);
    e.relative_name = (clip(text(3)) + QLatin1Char(' ') + clip(text(4))).left(50);
    e.kinship = text(5).left(20);
    e.birth_date = date(6);
    e.sex = text(7).left(10);
    e.marital = text(8).left(10);
    e.volume = number(9);
    e.volume_name = text(10);
    e.family = number(11);
    e.individual = number(12);
    e.district = number(13);
    e.district_name = text(14);
    e.mother = text(15);
    e.mother_surname = text(16);
    e.father = text(17);
    e.father_surname = text(18);
    e.birthplace = text(19);
    e.maiden_surname = text(20);
    e.disability = v.real(21);
    e.death = date(22);
    e.marriage = date(23);
    e.divorce = date(24);
    e.entry = date(25);
    e.staff_name = v.empty(26) ? QStringLiteral("---")
                                   : (text::turkish_proper_case(clip(text(27))) + QLatin1Char(' ') + clip(text(28))).left(40);
    out.push_back(std::move(e));
  }
  if (code) *code = st == db::status::end_of_data ? int(db::status::ok) : st;
  mark_repeats(out);
  return out;
}

void mark_repeats(std::vector<RepeatEntry>& entries) {
  QString previous;
  for (size_t i = 0; i < entries.size(); ++i) {
    const QString current = clip(entries[i].tc_num1);
    entries[i].flag = i > 0 && current == previous ? 1 : 0;
    previous = current;
  }
}

}  // namespace person
