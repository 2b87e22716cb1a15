#pragma once
// What the report windows leave for the next one: the main-unit and title
// ranges of the list windows and the main unit last chosen in a report.
namespace frame {

struct ReportState {
  int FAK1 = 0, FAK2 = 0;  // first and last main-unit code
  int UNV1 = 0, UNV2 = 0;  // first and last title code
  int SS1 = 0, SS2 = 0;    // first and last row of a card run's " Satırlar arası"
  int chosen_main_unit = 0;
};

}  // namespace frame
