#pragma once
// `sicoz` (223): the service-record browse. It lists a person's service
// periods with the date that counts for each row's reason marked, deletes a
// row together with its change message, and opens the person's education,
// cadre and military screens, the titles and the reason codes.
#include <QColor>
#include <memory>

#include "person/person_register.h"
#include "service/sicoz_row.h"

namespace service {

// The date styles of the list: 1 white, 2 silver, 3 pink.
QColor date_style_colour(int style);
// The styles of the start and end date of a row by its TTAR.
std::pair<int, int> date_styles(int ttar);

struct BrowseSearch;

struct SicozInput : person::PersonListState {
  using PersonListState::PersonListState;
  qint64 sic_num = 0;  // the person searched for
  std::shared_ptr<BrowseSearch> search;  // the search controls' state
};

// The rows of one person, in start-date order, that the user may see.
std::vector<person::PersonRow> list_service_rows(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                                                 int* code = nullptr);
// The rows of one reason code over all staff, by registry number.
std::vector<person::PersonRow> service_rows_of_reason(db::Database& db, const frame::LoginState& state, int reason,
                                                      int* code = nullptr);

frame::RegisterDecl sicoz_decl(std::shared_ptr<SicozInput> input);

void sicoz(frame::ScreenContext& context, qint64 sic_num);

}  // namespace service
