#pragma once
// `boskarar` (14): a decree approval form printed from typed values alone, on
// the layout of the promotion form with a signature band of its own. Nothing is read
// about the person and nothing is stored.
#include <QDate>
#include <QString>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/report/pages.h"

namespace decrees {

inline const QString boskarar_title = QStringLiteral("BOŞ KARARNAME DÖKÜMÜ (14 - BOSKARAR)");
inline const QString boskarar_preview_title = QStringLiteral("BOŞ KARARNAME DÖKÜMÜ");

// The window's fields. A code field prints its list's text, or the typed text beside it for code 0.
struct Boskarar {
  qint64 SIC_NUM = 0;
  QString ADSOY, DOGYER, OKU_ADI;
  QDate DOGTAR;

  QString UNV111, UNV222;  // title codes as typed
  int KAD_DER1 = 0;
  QString ANA_ADI, ALT_ADI, GR_ACIK, EK_GOS, SURET;
  int SURE = 0, GSTT1 = 0;
  QString SURE_STR, GSTT1_STR;
  int ODE_DER = 0, ODE_KAD = 0, KAZ_DER = 0, KAZ_KAD = 0, EME_DER = 0, EME_KAD = 0;
  QDate ODE_TAR, KAZ_TAR, EME_TAR;

  int KADUNV222 = 0, KAD_DER2 = 0, UNV3 = 0, GSTT2 = 0;
  QString KADUNV222_STR, ESKIHIZ1, ESKIHIZ2, UNV3_STR, ESKI, ESKI_STR, GSTT2_STR, EK_GOS2;
  int ODE_DER2 = 0, ODE_KAD2 = 0, KAZ_DER2 = 0, KAZ_KAD2 = 0, EME_DER2 = 0, EME_KAD2 = 0;
  QDate ODE_TAR2, KAZ_TAR2, EME_TAR2;

  int KIM = 0, KANUN = 0, KISI1 = 0, KISI2 = 0;
  QString KIMSTR, DEK, BIR, YON, KAN, NOT1, NOT2, OLUR;
};

// The numeric value of a field that holds a code ("3"); 0 for a text that is no number.
int code_value(const QString& field);

// The approval sentence: when the name is accepted (`name_accepted`) a manner
// that is no code of list 30 reads "......."; when a manner row is chosen it reads empty.
QString blank_decree_approval(const Boskarar& form, frame::Lookups& lookups, bool name_accepted);

// The form's page: the empty band, the form band and the signature band.
report::Pages compose_blank_decree(db::Database& db, const frame::CodeLists* lists, frame::Lookups& lookups,
                                   const Boskarar& form);

void boskarar(frame::ScreenContext& context, qint64 sic_num);

}  // namespace decrees
