#pragma once
// The three step-promotion check lists on the read-only person list: the list
// of a date range (itd), the yearly list of one main unit (itdyil) and the
// control list of one month with its promotion run (yenter). Their rows are
// person list rows; the column positions below are what sheets and runs read.
#include <QDate>

#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/sheet/workbook.h"
#include "promotions/step_check.h"

namespace promotions {

// itd: SICIL, UNVAN, ADI-SOYADI, KADRO BİRİMİ, GÖREV BİRİMİ, EGİTİM, DER, EGOS,
// EME, its date, KGOS, KAZ, its date, ODE, its date, SONTAR, I123, EGA, KGA, OGA.
std::vector<person::PersonListRow> itd_rows(db::Database& db, const frame::CodeLists* lists, const CadreFilter& filter,
                                            const CheckChoice& choice, int* code = nullptr,
                                            qint64* read = nullptr);
// itdyil: AY, SICIL, UNVAN, ADI-SOYADI, BİRİM, DER, EME, its date, KAZ, its date, ODE, its date, a filler.
std::vector<person::PersonListRow> itdyil_rows(db::Database& db, const frame::CodeLists* lists, int fak1, int unv1,
                                               int unv2, int g1, int g2, bool only_degree_due, int* code = nullptr,
                                               qint64* read = nullptr);
// yenter: SICIL, UNVAN, ADI-SOYADI, KADRO BİRİM ADI, GÖREV BİRİM ADI, EGOS, KGOS, EGİTİM,
// DR, EME, its date, KAZ, its date, ODE, its date, EME2, its date, KAZ2, its date,
// ODE2, its date, a filler; then, hidden, the three tracks' degrees and steps.
std::vector<person::PersonListRow> yenter_rows(db::Database& db, const frame::CodeLists* lists, const CadreFilter& filter,
                                               const ControlChoice& choice, int* code = nullptr,
                                               qint64* read = nullptr);
// `read`: the cadre records the statement gave.

// The promotion run over control rows: each row's next-step columns from its current values.
void run_promotions(std::vector<person::PersonListRow>& rows, int ter_ay);

sheet::Workbook itd_sheet(const std::vector<person::PersonListRow>& rows, const QDate& today);
sheet::Workbook itdyil_sheet(const std::vector<person::PersonListRow>& rows, const QDate& today);
sheet::Workbook yenter_sheet(const std::vector<person::PersonListRow>& rows, const QDate& today);

void itd(frame::ScreenContext& context);
void itdyil(frame::ScreenContext& context);
void yenter(frame::ScreenContext& context);
void register_check_lists();

}  // namespace promotions
