#pragma once
// The identity sheet of a member of staff picked from a list: the staff whose
// cadre lies in a unit, academic or administrative (`huviyet`), or who hold a
// cadre title (`unvkim`). One window for both, its variant a parameter; the
// sheet is read by the person views and shows the seniority of the cadre row.
#include <QDate>
#include <QString>
#include <map>
#include <vector>

#include "frame/code_lists.h"
#include "frame/login_state.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"

namespace lists {

enum class IdentityVariant { by_unit, by_title };  // huviyet, unvkim

// A unit of the first list: its codes and its name indented by level, cut to 40.
struct HqqEntry {
  int ANA_H = 0, ALT_H = 0, ABD_H = 0;
  QString HIZ_ADI;
};
// `sinif` 1: the academic units (AKD = 1), 2: the administrative ones (IDR = 1); inactive ones too.
std::vector<HqqEntry> hqque_rows(db::Database& db, int sinif, int* code = nullptr);

struct TitleEntry {
  int UNV_KOD = 0;
  QString UNV_ADI;
};
// The titles of list group above 0 in that order, read afresh (the login's lists stay as they are).
std::vector<TitleEntry> unvkim_titles(db::Database& db, int* code = nullptr);

struct IsimRow {
  QString KAD_UNVAN, GOR_UNVAN, ADSOY;
  qint64 SIC_NUM = 0;
};
// The staff whose cadre unit is the whole triple: academic ones (cadre title up
// to 200) for `sinif` 1, administrative ones (from 200) for 2.
std::vector<IsimRow> unit_people(db::Database& db, const frame::CodeLists* lists, int ana, int alt, int abd, int sinif,
                                 int* code = nullptr);
// The holders of a cadre title in every unit; its statement binds :t (the benchmarks read it bare).
QString title_people_statement(db::Database& db);
std::vector<IsimRow> title_people(db::Database& db, const frame::CodeLists* lists, int title, int* code = nullptr);

// The sheet's fields by their use labels (blank where nothing is known); the
// seniority under GUN, AY, YIL (by unit) or NET_GUN, NET_AY, NET_YIL (by title).
// Whatever the clerk's unit: these screens show all staff to everyone who opens them.
struct IdentitySheet {
  std::map<QString, QString> fields;
  QString field(const QString& name) const;
};
IdentitySheet identity_sheet(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                             IdentityVariant variant, const QDate& today);

void huviyet(frame::ScreenContext& context);
void unvkim(frame::ScreenContext& context);

}  // namespace lists
