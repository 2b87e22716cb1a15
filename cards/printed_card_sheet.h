#pragma once
// "KİMLİK BASIM LİSTESİ": the workbook of the cards the user listed as printed.
#include <QString>
#include <vector>

#include "cards/card_run.h"
#include "platform/sheet/workbook.h"

namespace cards {

// The heading row and one row per entry: registry text, TC number, cadre and
// duty titles, first name, surname, unit and sub-unit.
sheet::Workbook printed_card_sheet(const std::vector<CardRow>& entries);

// Saved as "kimidabo" in the output folder and opened; the error text, empty when done.
QString export_printed_cards(const std::vector<CardRow>& entries);

}  // namespace cards
