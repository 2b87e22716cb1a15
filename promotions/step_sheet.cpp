/*
 * Builds a printable workbook from step-promotion rows. step_list_sheet() applies the page setup
 * of step_sheet_page(), writes the two title lines and the heads, formats the cells and then fills
 * one line per PromotionRow. The chosen form changes only how the group heads are centred, the
 * wording of the date head and where the date column turns left-aligned.
 */
#include "promotions/step_sheet.h"
#include "platform/text/pictures.h"

namespace promotions {

void step_sheet_page(sheet::Worksheet& ws) {
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
}

sheet::Workbook step_list_sheet(const std::vector<PromotionRow>& rows, const QDate& today, const QString& title,
                                StepSheet form) {
  sheet::Workbook book;
  book.set_caption(title);
  sheet::Worksheet& ws = book.sheet(1);
  const int last = int(rows.size()) + 4;  // every range ends at the last row written
  using sheet::HAlign;
  step_sheet_page(ws);
  ws.merge("A1:F1");
  ws.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  ws.merge("A2:F2");
  ws.set(2, 1, title + QStringLiteral(" (") + text::day_month_year(today) +
                   QLatin1Char(')'));
  ws.h_align("A1", HAlign::Center);
  ws.h_align("A2", HAlign::Center);
  ws.h_align(sheet::Range(4, 5, last, 11), HAlign::Center);
  ws.merge("F3:H3");
  ws.merge("I3:K3");
  if (form == StepSheet::month) {
    ws.h_align("F3:I3", HAlign::Center);
  } else {
    ws.h_align("F3:H3", HAlign::Center);
    ws.h_align("I3:K3", HAlign::Center);
  }
  ws.set(3, 6, "BULUNDUĞU");
  ws.set(3, 9, "YÜKSELECEĞİ");
  ws.h_align("L3:L4", HAlign::Center);
  ws.set(3, 12, "TERFİ");
  const char* heads[] = {"SİCİL", "AD-SOYAD", "UNVAN", "BİRİMİ", "DER", "ODE", "KAZ", "EME", "ODE", "KAZ", "EME",
                         form == StepSheet::month ? "TARİH" : "TARİHİ"};
  for (int c = 0; c < 12; ++c) ws.set(4, c + 1, heads[c]);
  ws.font_name(sheet::Range(1, 1, last, 12), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, last, 12), 6);
  ws.column_width("A1", 4);
  ws.column_width("B1:D1", 17);
  ws.column_width("E1:K1", 4);
  ws.column_width("L1", 7);
  if (!rows.empty()) {
    ws.number_format(sheet::Range(5, 5, last, 11), QStringLiteral("@"));
    ws.h_align(sheet::Range(form == StepSheet::academic ? 5 : 4, 12, last, 12), HAlign::Left);
  }
  int at = 5;
  for (const PromotionRow& r : rows) {
    ws.set(at, 1, r.SIC_NUM);
    ws.set(at, 2, r.AD_SOY);
    ws.set(at, 3, r.UNVAN);
    ws.set(at, 4, r.BIRIM);
    ws.set(at, 5, QString::number(r.DER));
    const QString texts[] = {r.ODE1, r.KAZ1, r.EME1, r.ODE2, r.KAZ2, r.EME2};
    for (int i = 0; i < 6; ++i) ws.set(at, 6 + i, texts[i]);
    ws.set(at, 12, text::day_month_year(r.TAR));
    ++at;
  }
  return book;
}

}  // namespace promotions
