/*
 * Holds the print setup of the list procedures in one table and copies a chosen row into a list
 * export. A caller finds the setup by procedure name, then applies it to the export. The export's
 * rows should be in place by then, because one setting is worked out from their number.
 */
#include "person/list_sheets.h"

namespace person {

namespace {

using sheet::Orientation;
constexpr Orientation portrait = Orientation::Portrait;
constexpr Orientation landscape = Orientation::Landscape;

// procedure, caption, orientation, left and right margin, centred horizontally and vertically, font to column.
const ListSheetSetup setups[] = {
    {"akddeftu", "%1 BİRİMİNDE ÇALIŞAN AKADEMİK PERSONELLER", portrait, 1, 0, false, true, 12},
    {"akddef", "%1 BİRİMİNDE ÇALIŞAN AKADEMİK PERSONELLER", portrait, 30, 0, false, true, 13},
    {"idadef", "%1 BİRİMİNDE ÇALIŞAN İDARİ PERSONELLER", portrait, 30, 0, false, false, 13},
    {"kadper", "KADRODA BULUNAN PERSONELLER", portrait, 0, 0, false, false, 12},
    {"sinper", "HİZMET SINIFINDA BULUNAN PERSONELLER", portrait, 0, 0, true, false, 6},
    {"gen22", "KADRO VE GÖREV YERİ FARKLI PERSONEL LİSTESİ", landscape, 0, 0, true, false, 0},
    {"gen47", "KADRO, GÖREV YERLERİ VE UNVANLARI LİSTESİ", portrait, 0, 0, false, false, 6},
    {"basayr_leavers", " GÖREVDEN AYRILAN PERSONELLER", landscape, 90, 0, false, false, 15},
    {"basayr_starters", " GÖREVE BAŞLAYAN PERSONELLER", landscape, 90, 0, false, false, 9},
    {"aylik", "AYLIK LİSTE", landscape, 0, 0, false, false, 11},
    {"ayrcet", "AYRILAN ÖĞRETİM ELEMANLARININ KADRO DEĞİŞİKLİK CETVELİ", landscape, 0, 0, true, false, 11},
    {"ogrcet", "ATANAN ÖĞRETİM ELEMANLARININ KADRO DEĞİŞİKLİK CETVELİ", landscape, 0, 0, true, false, 13},
    {"akigor", "AKADEMİK PERSONEL VE İDARİ GÖREVLER LİSTESİ", landscape, 0, 0, true, false, 7},
    {"gen41", "GEÇEN ZAMAN", portrait, 0, 0, false, false, 9},
    {"gen55", "TARİH ARALIKLARINDAKİ PERSONELLER", landscape, 0, 0, true, false, 12},
    {"gosuzlst", "", portrait, 10, 0, false, false, 14},
    {"int1", "EMAİL ADRESLERİ", portrait, 0, 0, false, false, 6},
    {"udbb", " UNVAN - DERECE BAY-BAYAN SAYILARI", portrait, 0, 0, true, false, 7},
    {"usekdb", " VELMORA ÜNİVERSİTESİ TEŞKİLAT KADROLARI", portrait, 0, 0, true, false, 13},
    {"yasbul", "BELİRLİ YAŞTAKİ PERSONELLER", portrait, 0, 0, true, false, 6},
    {"yasmem", "YAŞLARA GÖRE DAĞILIM", landscape, 0, 0, false, false, 8, 100},
    {"riko", "EĞİTİM SEBEBİYLE KADRO TIKANIKLIĞI", landscape, 0, 0, true, false, 10},
    {"yokydc", "ATANAN ÖĞRETİM ELEMANLARININ KADRO DEĞİŞİKLİK CETVELİ", landscape, 0, 0, true, false, 8},
};

}  // namespace

// Exact, case-sensitive search; nullptr for a procedure without a setup, which the caller has to
// test before applying. The pointer leads into the static table, so it stays valid and must not be
// freed.
const ListSheetSetup* list_sheet_setup(const QString& procedure) {
  for (const ListSheetSetup& s : setups)
    if (procedure == QLatin1String(s.procedure)) return &s;
  return nullptr;
}

void apply_sheet_setup(sheet::ListExport& list, const ListSheetSetup& setup, const QString& unit_name) {
  const QString caption = QString::fromUtf8(setup.caption);
  // arg() is called just for captions with a "%1", as Qt logs a warning when there is no place to
  // fill. "kadper" keeps its caption and ignores unit_name; "akddef" starts with the unit's name.
  list.caption = caption.contains(QLatin1String("%1")) ? caption.arg(unit_name) : caption;
  list.orientation = setup.orientation;
  list.left_margin = setup.left_margin;
  list.right_margin = setup.right_margin;
  list.center_horizontally = setup.center_horizontally;
  list.center_vertically = setup.center_vertically;
  list.font_columns = setup.font_columns;
  // Makes rows plus margin come to a fixed total, so the font does not depend on how many rows the
  // list has. "yasmem" sets 100: with 37 rows the margin is 63. Rows added afterwards would break
  // the sum. At zero the export keeps the margin it had.
  if (setup.fixed_font_rows > 0) list.font_rows_margin = setup.fixed_font_rows - int(list.rows.size());
}

}  // namespace person
