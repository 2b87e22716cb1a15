#pragma once
// The service passport request in its ready-made workbooks: the front and the
// back page as layouts of ours (templates/sheets/hpasport1.txt, hpasport2.txt)
// whose named cells take the screen's values. Every form is a new workbook; the
// layout is only read. A name the layout lacks fails the form, named.
#include <QDate>
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "frame/login_state.h"
#include "platform/sheet/workbook.h"
#include "schema/catalogue.h"

namespace forms {

// A family member's slot (suffixes 2 to 5 on the screen).
struct TemplateMember {
  QString TC_NUM, SOY_ADI, PER_ADI, BAB_ADI, ANA_ADI, DOG_YER, DOG_TAR, MED_ACI, NUF_IL, NUF_ILC, MAH_KOY, CILT_NO,
      AIL_NUM, SIR_NUM, VER_YER, VER_TAR, NUF_SER, NUF_NUM;
};

// The screen's fields the two workbooks read.
struct TemplateFields {
  schema::Pnk SCR;  // the working copy of the person's identity row
  qint64 SIC_NUM = 0;
  QString MED_ACI, UNV_ADI, KAD_DER, KAD_DER_ACI, ULK_ADI, TARIH, OGR_ADR1, OGR_ADR2;
  QString POL_ADI, POL_UNV, PON_ADI, PON_UNV;
  QDate BAS_TAR, BIT_TAR;
  int KAMPER = 0;  // 1 a public servant, 2 not
  std::array<TemplateMember, 4> members;
};

// "Ev tlf: ", "  İs tlf: ", "/" extension, "    E-posta : ", each only when given;
// built from empty every time.
QString template_contact_line(const schema::Pnk& scr);

using NamedValues = std::vector<std::pair<QString, QString>>;
// The named cells and their values, in the order they are written.
NamedValues passport_front_values(const TemplateFields& f);
NamedValues passport_back_values(const TemplateFields& f);

// The workbook of a layout filled with the values; empty with `error` set when the
// layout cannot be read or lacks a name.
std::optional<sheet::Workbook> filled_layout(const QString& layout_path, const NamedValues& values, QString* error);

// The buttons: without the photo share the message and nothing made; else saved as
// "hpasport1-" / "hpasport2-" + registry number and opened. False when nothing was made.
bool fill_passport_front_template(const frame::LoginState& state, const TemplateFields& f);
bool fill_passport_back_template(const frame::LoginState& state, const TemplateFields& f);

}  // namespace forms
