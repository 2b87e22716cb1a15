/*
 * Reads identity first, then the cadre record of active staff, then that of leavers, stopping at
 * the first cadre found.
 */
#include "service/header_lines.h"

#include "platform/text/text_utils.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"
#include "service/stored_text.h"

namespace service {

void read_header_lines(db::Database& db, qint64 sic_num, HeaderLines& h, schema::Pnk* identity_row) {
  schema::Pnk p;
  p.SIC_NUM = sic_num;
  if (sic_num != 0 && db.get(p) == db::status::ok) {
    h.identity = true;
    // The cut applies to the joined name, so a long first name shortens the surname.
    h.name = (text::clip_white(p.PER_ADI) + QLatin1Char(' ') + text::clip_white(p.SOY_ADI)).left(30);
    h.pension_number = p.EME_NUM.left(8);
    h.birthplace = p.DOG_YER.left(14);
    h.birth_date = p.DOG_TAR;
    h.tc_num = p.TC_NUM.left(20);
    h.ssk_number = p.SSK_NUM.left(20);
    h.bagkur_number = p.BAG_NUM.left(20);
    // Left untouched when no identity row is found.
    if (identity_row) *identity_row = p;
  } else {
    h.birthplace = h.name = h.pension_number = h.ssk_number = h.bagkur_number = QStringLiteral("----");
    h.tc_num = QStringLiteral("---");
  }
  schema::Fpkad a;
  a.SIC_NUM = sic_num;
  if (sic_num != 0 && db.get(a) == db::status::ok) {
    h.active = true;
    h.mem_tar = a.MEM_TAR;
    h.title_code = int(a.KAD_UNV);
    // Keeps the leavers' record from overwriting an active one; for leavers, active stays false.
    return;
  }
  schema::Fterk t;
  t.SIC_NUM = sic_num;
  if (sic_num != 0 && db.get(t) == db::status::ok) {
    h.mem_tar = t.MEM_TAR;
    h.title_code = int(t.KAD_UNV);
  }
}

}  // namespace service
