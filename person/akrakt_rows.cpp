#include "person/akrakt.h"

#include "person/pakr.h"
#include "person/stored_text.h"
#include "platform/text/text_utils.h"
#include "schema/catalogue.h"

namespace person {

std::vector<RepeatEntry> repeat_rows(db::Database& db, int* code) {
  const db::TableDef& def = schema::Pakr::def();
  const int own = int(def.columns.size());
  auto at = [&def](const char* c) { return def.column_index(QString::fromLatin1(c)); };
  const int tc = at("TC_NUM"), tc1 = at("TC_NUM1"), clt = at("CLT_KOD"), clt_ad = at("CLT_AD"), ail = at("AIL_NUM"),
            bry = at("BRY_NUM"), ilc = at("ILC_KOD"), ilc_ad = at("ILC_AD"), ad = at("AD"), soyad = at("SOYAD"),
            cns = at("CNSYT"), mdn = at("MDNYT"), ana = at("ANA_AD"), ana_s = at("ANA_SYD"), bab = at("BAB_AD"),
            bab_s = at("BAB_SYD"), dog_yer = at("DOG_YER"), kz = at("KZ_SYD"), dog = at("DOG_TAR"),
            ozr = at("OZR_ORA"), ol = at("OL_TAR"), ev = at("EV_TAR"), bos = at("BOS_TAR"), yak = at("YAKINLIK"),
            kay = at("KAY_TAR"), sic = at("SIC_NUM");
  std::vector<RepeatEntry> out;
  db::Cursor c = db.query(relatives_statement(db, false, QStringLiteral("ORDER BY r.TC_NUM, r.TC_NUM1")));
  // An entry is some twenty texts: a growing list would move every one of them again.
  if (const qint64 n = c.size_hint(); n > 0) out.reserve(size_t(n));
  int st;
  auto number = [&c](int i) { return c.int_at(i); };
  auto text = [&c](int i) { return c.value(i).toString(); };
  auto date = [&c](int i) { return db::to_date(c.value(i)); };
  while ((st = c.next()) == db::status::ok) {
    RepeatEntry e;
    e.sic_num = number(sic);
    e.tc_num = QString::number(number(tc)).left(11);
    e.tc_num1 = QString::number(number(tc1)).left(11);
    e.staff_name = c.value(own + 1).isNull() ? QStringLiteral("---")
                                             : (text::turkish_proper_case(clip(text(own + 2))) + QLatin1Char(' ') +
                                                clip(text(own + 3)))
                                                   .left(40);
    e.relative_name = (clip(text(ad)) + QLatin1Char(' ') + clip(text(soyad))).left(50);
    e.kinship = text(yak).left(20);
    e.birth_date = date(dog);
    e.sex = text(cns).left(10);
    e.marital = text(mdn).left(10);
    e.volume = number(clt);
    e.volume_name = text(clt_ad);
    e.family = number(ail);
    e.individual = number(bry);
    e.district = number(ilc);
    e.district_name = text(ilc_ad);
    e.mother = text(ana);
    e.mother_surname = text(ana_s);
    e.father = text(bab);
    e.father_surname = text(bab_s);
    e.birthplace = text(dog_yer);
    e.maiden_surname = text(kz);
    e.disability = c.value(ozr).toDouble();
    e.death = date(ol);
    e.marriage = date(ev);
    e.divorce = date(bos);
    e.entry = date(kay);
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
