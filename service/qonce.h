#pragma once
// `qonce`: the old service record (`fonc`), the periods as they were kept
// before the current service record. Browse, form and row search are the
// service record's; no change messages, no stamps.
#include <QString>
#include <memory>
#include <optional>

#include "person/person_register.h"

namespace service {

// What the browse searches with.
struct QonceInput : person::PersonListState {
  using PersonListState::PersonListState;
  qint64 sic_num = 0;
  QString workplace;     // the rows whose workplace begins with it
  qint64 reason = 0;     // old reason code of the filter
  QString reason_text;   // the filter's text
  bool working_only = false;
  std::optional<db::Record> last_listed;  // what a new row starts from
};

// The row search: the reason's rows over all staff, else the rows whose
// workplace begins with the text, else the person's; numbers above 99999 are
// never listed.
std::vector<person::PersonRow> list_old_service_rows(db::Database& db, const QonceInput& in, int* code = nullptr);

frame::RegisterSpec qonce_spec(std::shared_ptr<QonceInput> input);

void qonce(frame::ScreenContext& context, qint64 sic_num);

}  // namespace service
