#pragma once
// `aktete` (13): the one-page approval form of an academic degree or step
// promotion. The person's cadre record fills the form, the user corrects it
// by hand, and it is printed (with preview) or built as a sheet. Nothing is stored.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

#include "decrees/decree_sheet.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/report/pages.h"

namespace decrees {

inline const QString aktete_title = QStringLiteral("AKADEMİK DERECE TERFİSİ DÖKÜMÜ (13 - AKTETE)");
inline const QString aktete_preview_title = QStringLiteral("AKADEMİK DERECE TERFİSİ DÖKÜMÜ");
inline const QString aktete_warning = QStringLiteral("Dikkat : Döküm dosyasını kontrol edin...");

// The form as it stands on the screen: "2" fields the new post, "1" (or no
// number) the old one.
struct Aktete {
  qint64 SIC_NUM = 0;
  QString TC_NUM, ADSOY, DOG_YER, DOG_TAR;
  std::array<QString, 5> EGI_D;

  QString UNV_AD21, BIR_AD21, BIR_AD22, BIR_AD23, UNV_AD22, YUK_DOK1, ACI1, KHA_GOS2, EME_GOS2, YENI;
  int KAD_UNV21 = 0, KAD_UNV22 = 0, KAD_DER2 = 0, ODE_DER2 = 0, ODE_KAD2 = 0, KAZ_DER2 = 0, KAZ_KAD2 = 0,
      EME_DER2 = 0, EME_KAD2 = 0;
  QDate ODE_TAR2, KAZ_TAR2, EME_TAR2;

  QString UNV_AD11, BIR_AD11, BIR_AD12, BIR_AD13, UNV_AD12, YUK_DOK2, KHA_GOS, EME_GOS, ESKI;
  int KAD_UNV1 = 0, KAD_DER = 0, ODE_DER = 0, ODE_KAD = 0, KAZ_DER = 0, KAZ_KAD = 0, EME_DER = 0, EME_KAD = 0;
  QDate ODE_TAR, KAZ_TAR, EME_TAR;

  QDate SON_TAR;
  QString SUR_ATA, KIM, DEK_TEK, BIR_TEK, YON_KUR, KAN_MAD, NOT1, NOT2, NOT3, OLUR;
  QString PO_ADI, PO_UNV, PR_RA, PG_ADI, PG_UNV, PGEN_ACI;
  bool RA = false, GA = false;
  QDate DD_TAR;
  int ABD = 1;   // 1 "A.B.D.", 2 "Ana Sanat Dalı"
  int TERO = 1;  // the new date that becomes the report date: 1 GA, 2 EM

  int decree_kind = 0;
  QStringList education;  // the lines the education drop lists offer
  QString department;     // the department name of the person last loaded
  qint64 loaded = 0;      // the person last loaded
};

// The form as the window opens: the fixed texts and the two signatories.
Aktete aktete_opening(frame::Lookups& lookups);

// Loads a person into the form: birth data, cadre record into the old and new
// post, units, titles, note, approval sentence and education lines. What the
// user typed in the other fields stays. One statement each for the identity,
// the cadre record and the education lines; titles and units from the lists.
void load_aktete_person(db::Database& db, frame::Lookups& lookups, const frame::CodeLists* lists, Aktete& form,
                        qint64 sic_num);

// The department line by the `ABD` choice, into both posts (blank without a department).
void apply_department_rule(Aktete& form);

// A decree kind chosen from its list: the new dates, the raised steps and the law article.
void choose_decree_kind(Aktete& form, int kind, const QString& kind_text, const text::CodeTextFn& code_text,
                        const text::MessageFn& show_message);

// The GA date accepted: the KHA and EM dates follow it.
void ga_date_accepted(Aktete& form);

// The manner of appointment as the form prints it and the sentence names it: 55 characters.
QString aktete_manner(const Aktete& form);
// "Yukarıda durumu açık olan <name> `in <manner> `nı olurlarınıza arz ederim."
QString aktete_approval_sentence(const QString& name, const QString& manner);

// The school line of the printed form: school, faculty and department of the
// person's latest graduation (a row without a date counts as earliest); blank without one.
QString last_school_line(db::Database& db, qint64 sic_num);

// The printed form, one page.
report::Pages compose_promotion_report(const Aktete& form, const QString& school_line);
// The report date the composition leaves in the login state.
QDate promotion_report_date(const Aktete& form);

// The promotion sheet, and its file name "aktete-" + registry number.
const SheetLayoutOf<Aktete>& promotion_sheet_layout();
sheet::Workbook build_promotion_sheet(const Aktete& form);
QString promotion_sheet_file_name(const Aktete& form);

void aktete(frame::ScreenContext& context, qint64 sic_num);

}  // namespace decrees
