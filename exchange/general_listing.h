#pragma once
// The general listing's search: the working staff (fpkad) and then the
// leavers (fterk) of a title range and a main-unit range, narrowed by the
// conditions of "SEÇENEKLER", each accepted person one row of 77 fields.
// Every source is read once per search for all candidates: the candidates
// with their identity, military record and title class in one statement,
// then the education rows, and the e-signatures or the leaving rows, each in
// one statement over the same candidates.
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "exchange/listing_columns.h"
#include "frame/code_lists.h"
#include "platform/db/database.h"

namespace exchange {

struct DateRange {
  bool on = false;
  QDate first, last;  // both ends included
};

struct ListingConditions {
  int unv1 = 0, unv2 = 0;  // title range, both ends included
  int fak1 = 0, fak2 = 0;  // main-unit range
  int xs1 = 1;             // title: 1 the cadre's, 2 the duty's
  int xs2 = 1;             // unit: 1 the cadre's, 2 the duty's
  int cal_kod = 1;         // status; 0 every status
  int uni = 1;             // campus
  int kad_der1 = 0, kad_der2 = 13;
  int eme_der1 = 0, eme_der2 = 15, eme_kad1 = 0, eme_kad2 = 10;
  int kaz_der1 = 0, kaz_der2 = 15, kaz_kad1 = 0, kaz_kad2 = 10;
  int ode_der1 = 0, ode_der2 = 15, ode_kad1 = 0, ode_kad2 = 10;
  double eme_gos = 0, kha_gos = 0;
  DateRange uni_tar, mem_tar, son_tar, asa_tar, kad_tar, unv_tar, eme_tar, kaz_tar, ode_tar, dog_tar;
  int cin_kod = 0, med_kod = 0, kan_kod = 0;
  QString dog_yer, nuf_il, nuf_ilc;  // prefixes of the upper-cased place names
  int ask_kod1 = 0, ask_kod2 = 0;
  int egi_kod1 = 0, egi_kod2 = 0;
  QString oku_adi, fak_adi, bol_adi;  // prefixes of the latest education row's names
  bool se11 = false;  // only those with compulsory service
  bool se12 = false;  // working staff only
  bool se13 = false;  // those come from outside (article 35)
  bool se15 = false;  // those missing from the promotion list
  int se14 = 1;       // e-signature: 1 all, 2 holding one valid today, 3 holding none
};

// The screen's defaults on `today`: every date range today minus 365 days to today.
ListingConditions default_listing_conditions(const QDate& today);

struct ListingUser {
  QString name;          // UAD
  qint64 main_unit = 99;  // another than 99 sees only his own unit's staff
  bool iban = false;      // named in the IBAN setting
};

// One listed person: fields 1..77 (numbers as qint64, the rest as text).
struct ListingRow {
  std::vector<QVariant> fields = std::vector<QVariant>(size_t(listing_fields));
  QVariant& operator[](int number) { return fields[size_t(number - 1)]; }
  const QVariant& operator[](int number) const { return fields[size_t(number - 1)]; }
  QString text(int number) const { return fields[size_t(number - 1)].toString(); }
  bool leaver() const { return fields[1].toInt() == 2; }
};

// Called after every appended row with the rows so far (the running count, the progress bar).
using ListingProgress = std::function<void(const std::vector<ListingRow>&)>;

// The three reads of one side of a search (working staff or leavers): the
// candidates with their identity, military record and title class; their
// education rows; their e-signatures valid today or their leavings.
struct ListingReads {
  QString candidates, education, dated;
  QString columns, tables, where;  // the parts of `candidates` (aliases p, n, f, u)
  db::Binds binds, dated_binds;
};
ListingReads listing_reads(db::Database& db, const ListingConditions& c, const ListingUser& user, const QDate& today,
                           bool leavers);

// Empties `rows` and appends the accepted working staff. A failed read ends
// the rows there and gives the driver's code (0 when all was read).
int collect_working_staff(db::Database& db, const frame::CodeLists* lists, const ListingConditions& c,
                          const ListingUser& user, const QDate& today, std::vector<ListingRow>& rows,
                          const ListingProgress& progress = {});
// Appends the accepted leavers after the rows already there.
int collect_leavers(db::Database& db, const frame::CodeLists* lists, const ListingConditions& c,
                    const ListingUser& user, const QDate& today, std::vector<ListingRow>& rows,
                    const ListingProgress& progress = {});

// The whole search of "BUL": the working staff, then (unless working staff only) the leavers.
int search_listing(db::Database& db, const frame::CodeLists* lists, const ListingConditions& c,
                   const ListingUser& user, const QDate& today, std::vector<ListingRow>& rows,
                   const ListingProgress& progress = {});

// The progress bar's step: one up, back to 0 after 30.
inline int step_listing_progress(int value) { return value + 1 >= 30 ? 0 : value + 1; }

// The texts of the values.
QString listing_date(const QDate& d);  // dd/mm/yyyy; empty for none or 1900-01-01
QString degree_step(qint64 degree, qint64 step);

}  // namespace exchange
