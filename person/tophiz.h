#pragma once
// `tophiz`: one person's service time on one window: the identity and cadre
// data that matter for it and the totals of the period arithmetic, each row
// as its own procedure left it, with buttons to the screens of the periods.
#include <QDate>
#include <QString>

#include "frame/periods.h"
#include "frame/screen_registry.h"

namespace person {

struct ServiceSummary {
  qint64 SIC_NUM = 0;  // 0 when the person has no identity row
  QString MESAJ, EME_NUM, ADSOY, TC_NUM;
  QDate MEM_TAR, UNI_TAR;
  int KAD_DER = 0, EK_GOS = 0;
  QString EME, ODE, KAZ;  // degree "/" step
  QDate EME_TAR, ODE_TAR, KAZ_TAR, KAD_TAR, SON_TAR, UNV_TAR, ASA_TAR;
  QString KAD_UNV, KAD_YER, GOR_UNV, GOR_YER;
  frame::ServiceTotals totals;
  QString refusal;  // the unit rule's refusal: nothing else is filled
};

// The summary of the typed number as of `today`. A person the user may not
// see (the unit rule of the person screens) gives only the refusal.
ServiceSummary service_summary(frame::ScreenContext& context, qint64 sic_num, const QDate& today);

// A number field of the service rows: blank for 0, whole numbers with their sign.
QString service_number_text(double value);

void tophiz(frame::ScreenContext& context, qint64 sic_num);

}  // namespace person
