#pragma once
// The cadre checks, both read-only: `serkont` compares, per title and degree,
// the free cadres in force (fser) with the sums of the cadre counts and with
// the staff counted; `kadhata` checks each cadre row on its own, its sum and
// its number of holders, and shows a failing cadre's holders beside its ledger.
#include <QDate>
#include <vector>

#include "frame/screen_registry.h"
#include "platform/sheet/workbook.h"
#include "reference/cadre_counts.h"

namespace reference {

// SERQ entry: one title and degree of fser, its latest row against fkad and fpkad.
struct FreeCadreCheck {
  QString HATA;  // "X" or blank
  qint64 UNV_KOD = 0;
  QString UNV_ADI;
  qint64 KAD_DER = 0;
  qint64 SER_SAY = 0;  // free count of the latest fser row
  QDate TARIH;
  qint64 SER_SAY2 = 0, KUL = 0, BOS = 0, MD35 = 0;  // sums over fkad, every unit and campus
  qint64 KUL2 = 0;                                   // holders counted in fpkad
};

// `check_free_cadres`; with leave_out_article35 the staff with MD35 = 1 are not counted.
std::vector<FreeCadreCheck> check_free_cadres(db::Database& db, bool leave_out_article35, int* code = nullptr);

// KQHATA entry of serkont: one cadre of a title and degree.
struct TitleCadreCheck {
  QString HATA;
  schema::Fkad row;
  qint64 KUL_SAY2 = 0;
};
struct TitleCadres {
  std::vector<TitleCadreCheck> cadres;
  qint64 ser_total = 0, bos_total = 0, kul_total = 0;
};
// `load_title_cadres`.
TitleCadres load_title_cadres(db::Database& db, qint64 title, qint64 degree, bool leave_out_article35,
                              int* code = nullptr);
// `load_check_holders`: the holders of one cadre under the article-35 rule.
std::vector<CadreHolder> load_check_holders(db::Database& db, const CadreKey& k, bool leave_out_article35,
                                            int* code = nullptr);

// kadhata's error entry.
struct CadreError {
  schema::Fkad row;
  QString ACIK;  // "KADRO SAYILARI HATALI" or "PERSONEL SAYISI FARKLI SERBEST SAYI"
};
struct CadreCountCheck {
  qint64 PROSAY = 0;  // cadres read
  qint64 HATSAY = 0;  // errors found
  std::vector<CadreError> errors;
};
// `check_cadre_counts`: every cadre with a main unit; every holder counts, article 35 too.
// The statement reads each cadre with its number of holders.
QString cadre_count_statement();
CadreCountCheck check_cadre_counts(db::Database& db, int* code = nullptr);

// A ledger position with a holder (PDFQ entry).
struct LedgerHolder {
  qint64 SIC_NUM = 0;
  QString AD_SOY;
  CadreKey cadre;
};
// `load_error_holders` / `load_error_positions`: the cadre's holders and its held
// ledger positions, both in registry-number order.
std::vector<CadreHolder> load_error_holders(db::Database& db, const CadreKey& k, int* code = nullptr);
std::vector<LedgerHolder> load_error_positions(db::Database& db, const CadreKey& k, int* code = nullptr);
// `export_error_holders`: the holders list as a " PERSONEL LİSTESİ" sheet.
sheet::Workbook export_error_holders(const std::vector<CadreHolder>& holders, const QDate& today);

void serkont(frame::ScreenContext& c);
void kadhata(frame::ScreenContext& c);

}  // namespace reference
