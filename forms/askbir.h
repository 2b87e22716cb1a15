#pragma once
// The military deferment letter to the unit: the personnel department forwards
// the ministry's answer on a member of staff's deferment to the person's unit.
// The ministry's letters come from the person's military-service record.
#include <QString>
#include <QStringList>
#include <optional>

#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"
#include "schema/catalogue.h"

namespace forms {

// The person's military-service record, read by registry number.
std::optional<schema::Fask> read_military_record(db::Database& db, qint64 sic_num, int* status = nullptr);

// The two lists of ministry letters: sent (reference) and received (answer).
struct MinistryLetters {
  QStringList sent, received;
};
// Without a record both lists are empty; rows are kept even when their text is empty.
MinistryLetters ministry_letters(const schema::Fask* record);

// What a person selection reads: identity, military record and cadre row.
struct AskbirPerson {
  QString tc_num, full_name;  // blank and "---" without an identity row
  std::optional<schema::Fask> record;
  int record_status = 0;        // of the military record's read
  bool has_cadre = false;       // leavers have none: title and unit blank
  QString title, unit;          // cadre title; the duty unit's lowest level
  int rows = 0;                 // records found, of the three
};
// One statement for the three records; its text and values, for the benchmark's bare side.
AskbirPerson read_askbir_person(db::Database& db, frame::Lookups& lookups, qint64 sic_num);
QString askbir_person_statement();
db::Binds askbir_person_binds(qint64 sic_num);

struct AskbirBody {
  QString txt1, txt2, page;
};
// The two paragraphs of the document and the page's text around the quoted answer.
AskbirBody askbir_body(const QString& answer);

letter::Form askbir_form();

void askbir(frame::ScreenContext& context);

}  // namespace forms
