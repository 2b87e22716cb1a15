#pragma once
// The two HITAP registers kept by the personnel department: the court decisions
// that correct a person's birth date or names (`hitmah`, hitapmahkeme) and the
// title periods (`hitpud`, hitapunvan). Each add, change and delete puts its
// change message into the outbox in the same unit of work as the row.
#include <QDate>
#include <memory>

#include "frame/outbox.h"
#include "person/person_register.h"
#include "schema/catalogue.h"

namespace hitap {

inline constexpr int hitmah_rights_group = 59;
inline constexpr int hitpud_rights_group = 58;

inline const QString court_decisions_title = QStringLiteral("HİTAP MAHKEME KARARLARI LİSTESİ");
inline const QString title_changes_title = QStringLiteral("HİTAP UNVAN DEĞİŞİKLİKLERİ LİSTESİ");

// The seventeen fields of a court decision's message (30, 31, 32).
const frame::outbox::Layout<schema::Hitapmahkeme>& court_decision_layout();

// A title period with the identity number its message carries.
struct TitleChangeMessage {
  schema::Hitapunvan row;
  QString tc_11;
};
// The ten fields of a title period's message; the delete pads the service class to 5.
const frame::outbox::Layout<TitleChangeMessage>& title_change_layout(bool removing);

// The decisions of one person (0: of everybody), by person and decision date, in one statement.
std::vector<person::PersonRow> hitmah_rows(db::Database& db, qint64 sic_num, int* code = nullptr);

struct HitpudFilter {
  qint64 sic_num = 0;
  bool dates = true;  // the TRR box: start dates from `from` to `to`, both included
  QDate from, to;
  int unit_low = 0, unit_high = 0;  // duty main-unit bounds, both included; off when either is 0
};
// The periods passing the filter in one statement. A person without an active
// cadre record has no duty unit, so the unit bounds leave them out.
std::vector<person::PersonRow> hitpud_rows(db::Database& db, const HitpudFilter& f, int* code = nullptr);

struct HitapInput : person::PersonListState {
  using PersonListState::PersonListState;
  qint64 sic_num = 0;
  HitpudFilter filter;
};

frame::RegisterDecl hitmah_decl(std::shared_ptr<HitapInput> input);
frame::RegisterDecl hitpud_decl(std::shared_ptr<HitapInput> input);

// The lists' sheets, rows in list order.
sheet::ListExport hitmah_sheet(HitapInput& input, const std::vector<db::Record>& rows, const QDate& today);
sheet::ListExport hitpud_sheet(HitapInput& input, const std::vector<db::Record>& rows, const QDate& today);

void hitmah(frame::ScreenContext& context, qint64 sic_num);
void hitpud(frame::ScreenContext& context, qint64 sic_num);

}  // namespace hitap
