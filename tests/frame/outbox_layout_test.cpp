/*
 * Renders each kind of payload field from one fixed record and context, first alone in a one-field
 * layout and then several together, to show where the "@" separators and the trimming fall.
 */
#include <gtest/gtest.h>

#include "frame/outbox.h"

namespace {

struct Sample {
  QString name = "Ayşe  ";
  qint64 code = 7;
  double amount = 120.0;
  QDate day = QDate(2003, 2, 1);
  QDate none;
  // The unit code joins these as two digits each in the order ana, alt, abd: 5, 1 and 12 give
  // "050112".
  qint64 ana = 5, alt = 1, abd = 12;
};

using F = frame::outbox::Fields<Sample>;
using frame::outbox::Layout;

// A set date keeps the "today" field from depending on the day of the run.
const frame::outbox::PayloadContext fixed{QDate(2024, 3, 9), "KURUM-42"};

TEST(OutboxLayout, EachFieldKindWritesItsForm) {
  struct Case {
    const char* label;
    frame::outbox::Field<Sample> field;
    const char* text;
  } cases[] = {
      {"text keeps blanks", F::text(&Sample::name), "Ayşe  "},
      {"clipped", F::clipped(&Sample::name), "Ayşe"},
      {"padded", F::padded(&Sample::name, 8), "Ayşe    "},
      {"padded cuts", F::padded(&Sample::name, 2), "Ay"},
      {"whole number", F::number(&Sample::amount), "120"},
      {"code", F::number(&Sample::code), "7"},
      {"date", F::date(&Sample::day), "01/02/2003"},
      {"empty date", F::date(&Sample::none), ""},
      {"d6 picture", F::date_d6(&Sample::day), "1/2/2003"},
      {"empty d6", F::date_d6(&Sample::none), ""},
      {"day number", F::day_number([](const Sample&) { return QDate(1900, 1, 1); }), "36163"},
      {"empty day number", F::day_number(&Sample::none), ""},
      {"unit", F::unit(&Sample::ana, &Sample::alt, &Sample::abd), "050112"},
      {"word", F::word("KisiID"), "KisiID"},
      {"empty", F::empty(), ""},
      {"institution", F::institution_id(), "KURUM-42"},
      {"today", F::today(), "09/03/2024"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(frame::outbox::payload(Layout<Sample>{c.field}, Sample{}, fixed), QString::fromUtf8(c.text)) << c.label;
}

TEST(OutboxLayout, FieldsKeepTheirPlacesAndTrimsActWhereTheyStand) {
  // The trim strips the blanks written before it and takes no place itself, so the first padded
  // name loses its blanks and the later one keeps them. The empty field and the empty date still
  // hold their places.
  const Layout<Sample> layout = {F::padded(&Sample::name, 8), F::trim_so_far(), F::empty(),
                                 F::padded(&Sample::name, 8), F::date(&Sample::none)};
  EXPECT_EQ(frame::outbox::payload(layout, Sample{}, fixed), "Ayşe@@Ayşe    @");
  // The request text drops the blanks before "$" only.
  EXPECT_EQ(frame::outbox_request_text("T", "a  @b  ", frame::outbox::pnk_add), "T$a  @b$1");
}

}  // namespace
