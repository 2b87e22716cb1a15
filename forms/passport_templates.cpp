/*
 * Turns a filled passport request into a workbook. The value builders list cell names with their
 * texts, filled_layout writes that list into a workbook read from a layout file, and fill_template
 * saves and opens the result. The two public fill functions differ only in the page number and the
 * builder they use. The cell names are the contract with the layouts, since one name that cannot
 * be set fails the whole form before anything is saved.
 */
#include "forms/passport_templates.h"

#include "platform/text/text_utils.h"
#include "frame/letter_rules.h"
#include "platform/sheet/layout.h"
#include "platform/sys/templates.h"
#include "platform/text/pictures.h"
#include "platform/ui/prompt.h"

namespace forms {

namespace {


const QString blank = QStringLiteral(" ");

// Fixed-width fields written whole keep their trailing blanks.
QString whole(const QString& s, int width) { return s.leftJustified(width, QLatin1Char(' '), true); }

// Page 1 with registry number 123 reads sheets/hpasport1.txt and saves under the name
// hpasport1-123. A layout error is shown and ends the run before the save; a failed save is shown
// too, and both return false.
bool fill_template(const frame::LoginState& state, int page, const NamedValues& values, qint64 sic_num) {
  const QString book = QStringLiteral("hpasport%1").arg(page);
  // The layouts ship with the program: the photo share has nothing to do with them, and a
  // missing layout is named as such by the reading below.
  QString error;
  std::optional<sheet::Workbook> wb =
      filled_layout(sys::find_template(state.template_folder, QStringLiteral("sheets/") + book + QStringLiteral(".txt")),
                    values, &error);
  if (!wb) {
    ui::message(error);
    return false;
  }
  const sheet::SaveResult r = sheet::save_and_open(*wb, book + QLatin1Char('-') + QString::number(sic_num));
  if (!r.ok()) ui::message(r.error);
  return r.ok();
}

}  // namespace

NamedValues passport_front_values(const PassportFields& f, int kamper) {
  NamedValues out;
  auto put = [&out](const QString& name, const QString& value) { out.emplace_back(name, value); };
  const schema::Pnk& s = f.SCR;
  put(QStringLiteral("pol_adi"), whole(f.POL_ADI, 50));
  put(QStringLiteral("pol_unv"), whole(f.POL_UNV, 50));
  // The applicant (suffix 1) then the four members, each range prefixed with a blank.
  auto five = [&](const char* range, const QString& own, QString FamilySlot::*member) {
    // The applicant's value comes in as finished text, because the record holds dates and a number
    // where FamilySlot holds strings. With k from 0 to 3 the suffix is k + 2, so "tc_num" fills
    // tc_num1 for the applicant and tc_num2 to tc_num5 for the members.
    put(QString::fromLatin1(range) + QLatin1Char('1'), blank + own);
    for (int k = 0; k < 4; ++k) put(QString::fromLatin1(range) + QString::number(k + 2), blank + f.members[size_t(k)].*member);
  };
  five("tc_num", s.TC_NUM, &FamilySlot::TC_NUM);
  five("soy_adi", s.SOY_ADI, &FamilySlot::SOY_ADI);
  five("per_adi", s.PER_ADI, &FamilySlot::PER_ADI);
  five("bab_adi", s.BAB_ADI, &FamilySlot::BAB_ADI);
  five("ana_adi", s.ANA_ADI, &FamilySlot::ANA_ADI);
  five("dog_yer", s.DOG_YER, &FamilySlot::DOG_YER);
  five("dog_tar", text::short_day_month_year(s.DOG_TAR), &FamilySlot::DOG_TAR);
  five("med_aci", f.MED_ACI, &FamilySlot::MED_ACI);
  five("nuf_il", s.NUF_IL, &FamilySlot::NUF_IL);
  five("nuf_ilc", s.NUF_ILC, &FamilySlot::NUF_ILC);
  five("mah_koy", s.MAH_KOY, &FamilySlot::MAH_KOY);
  five("cilt_no", QString::number(s.CILT_NO), &FamilySlot::CILT_NO);
  five("ail_num", s.AIL_NUM, &FamilySlot::AIL_NUM);
  five("sir_num", s.SIR_NUM, &FamilySlot::SIR_NUM);
  five("ver_yer", s.VER_YER, &FamilySlot::VER_YER);
  five("ver_tar", text::short_day_month_year(s.VER_TAR), &FamilySlot::VER_TAR);
  const QString dash = QStringLiteral(" - ");
  put(QStringLiteral("ser_num1"), blank + text::clip_blanks(s.NUF_SER) + dash + text::clip_blanks(s.NUF_NUM));
  // A member without a card series leaves the range as the layout holds it.
  for (int k = 0; k < 4; ++k) {
    const FamilySlot& m = f.members[size_t(k)];
    // A skipped name never enters the list, so filled_layout does not look for it in the layout
    // either.
    if (!text::clip_blanks(m.NUF_SER).isEmpty())
      put(QStringLiteral("ser_num%1").arg(k + 2), blank + text::clip_blanks(m.NUF_SER) + dash + text::clip_blanks(m.NUF_NUM));
  }
  const QString full_name = blank + text::clip_blanks(s.PER_ADI) + blank + text::clip_blanks(s.SOY_ADI);
  put(QStringLiteral("ad_soy1"), full_name);
  put(QStringLiteral("unv_adi"), blank + f.UNV_ADI);
  put(QStringLiteral("kad_der_rak"), blank + f.KAD_DER);
  put(QStringLiteral("kad_der_yaz"), blank + f.KAD_DER_ACI);
  put(QStringLiteral("bas_tar"), text::day_month_year(f.BAS_TAR));
  put(QStringLiteral("bit_tar"), text::day_month_year(f.BIT_TAR));
  put(QStringLiteral("ulk_adi"), blank + f.ULK_ADI);
  put(QStringLiteral("adres"), blank + text::clip_blanks(s.ADR1) + blank + text::clip_blanks(s.ADR2) + blank + text::clip_blanks(s.EV_IL));
  // The cut to 180 characters comes before the blank is joined on, so the cell gets at most 181.
  put(QStringLiteral("isevtel"), blank + contact_line(s).left(180));
  put(QStringLiteral("ad_soy2"), full_name);
  put(QStringLiteral("pon_adi"), whole(f.PON_ADI, 50));
  put(QStringLiteral("pon_unv"), whole(f.PON_UNV, 50));
  // The other choice's range keeps what the layout holds.
  if (kamper == 1) put(QStringLiteral("kam_per"), QStringLiteral("X"));
  // A kamper other than 1 or 2 marks neither range.
  if (kamper == 2) put(QStringLiteral("kam_per_deg"), QStringLiteral("X"));
  return out;
}

// The name is joined here as the record holds it, without the leading blank and the clip_blanks of
// the front page. tarih is padded or cut to exactly 12 characters, so a ten-character date gets
// two trailing blanks.
NamedValues passport_back_values(const PassportFields& f) {
  return {{QStringLiteral("tarih"), whole(f.TARIH, 12)},
          {QStringLiteral("ad_soy"), f.SCR.PER_ADI + blank + f.SCR.SOY_ADI},
          {QStringLiteral("ogr_adr1"), blank + f.OGR_ADR1},
          {QStringLiteral("ogr_adr2"), blank + f.OGR_ADR2}};
}

std::optional<sheet::Workbook> filled_layout(const QString& layout_path, const NamedValues& values, QString* error) {
  std::optional<sheet::Workbook> wb = sheet::workbook_from_layout_file(layout_path, QStringLiteral("Form şablonu"), error);
  if (!wb) return wb;
  QStringList missing;
  // The loop goes on after a name that fails, so the message lists all the missing names at once.
  // The partly filled workbook is then dropped, and the caller gets either a complete one or none.
  for (const auto& [name, value] : values)
    if (!wb->set_named(name, value)) missing << name;
  if (!missing.isEmpty()) {
    if (error) *error = QStringLiteral("Form şablonunda tanımsız alan: ") + missing.join(QStringLiteral(", "));
    return std::nullopt;
  }
  return wb;
}

bool fill_passport_front_template(const frame::LoginState& state, const PassportFields& f, int kamper) {
  return fill_template(state, 1, passport_front_values(f, kamper), f.SIC_NUM);
}

bool fill_passport_back_template(const frame::LoginState& state, const PassportFields& f) {
  return fill_template(state, 2, passport_back_values(f), f.SIC_NUM);
}

}  // namespace forms
