#pragma once
// The main window: the menu bar and toolbar of frame/main_menu.h, the
// status bar, and for the staff of unit 99/2 the administrative duties and
// 13/b-4 assignments that end soon. It runs until it is closed, and with it
// the program.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "frame/login_state.h"
#include "platform/db/database.h"

namespace frame {

struct ScreenContext;

// Opens the main window and runs it until it closes.
void anamenu(ScreenContext& context);

// An entry of P13Q: a 13/b-4 assignment that ends within 30 days.
struct Expiring13b {
  qint64 SIC_NUM = 0;
  QString UNV_ADI;  // the person's duty title
  QString AD_SOY;
  QDate BAS_TAR, BIT_TAR;
  int GUN = 0, AY = 0, YIL = 0;
  qint64 KAD_ANA = 0, KAD_ALT = 0, KAD_ABD = 0;
  QString KAD_HIZ;
  qint64 GOR_ANA = 0, GOR_ALT = 0, GOR_ABD = 0;
  QString GOR_HIZ;
};

// An entry of FIDGQ: an administrative duty that ends within 10 days.
struct ExpiringDuty {
  qint64 SIC_NUM = 0;
  QString CINS;  // "E", "K" or blank
  QString AD_SOY;
  QString GORUNV;  // the person's duty title, " Dr." after the professors' titles
  int SIRA = 0;
  QString UNV_ADI, HIZ_ADI;  // the duty and its unit, as stored
  QDate BAS_TAR, BIT_TAR;
  qint64 UNV_KOD = 0, ANA = 0, ALT = 0, ABD = 0;
  QString ANA_ADI, ALT_ADI, ABD_ADI;
  QString TC_NUM, PER_ADI, SOY_ADI;
};

// Assignments of active staff ending after today and at most 30 days from it,
// by registry number and start; one query with the names joined.
std::vector<Expiring13b> load_expiring13b_assignments(db::Database& db, QDate today, int* code = nullptr);
// Duties of active staff ending from today to 10 days from it, by registry
// number and start; one query with the names joined.
std::vector<ExpiringDuty> load_expiring_admin_duties(db::Database& db, QDate today, int* code = nullptr);

// Rebuilds the staff list ADSOYQUE of the name drop lists: the user's unit, or
// everybody of status 1, active and left, for a user of unit 99/2. `step`
// runs once per entry read.
void load_unit_staff_list(db::Database& db, LoginState& state, const std::function<void()>& step = {});

// `kodlar` 1/96: row 1 the template folder (30 characters, trailing blanks
// off), row 5 the program-update address. A missing row gives a blank text.
struct InstallationPlaces {
  QString template_folder;
  QString update_address;
};
InstallationPlaces load_installation_places(db::Database& db);

// What the status bar says about the workstation.
struct Workstation {
  QString credit;  // zone 1
  QString computer_name;
  QString network_user;
  QString disk_serial;  // upper-case hexadecimal, blank when the system could not tell
};
// The zones of the status bar, left to right.
QStringList status_zones(const LoginState& state, const Workstation& w, const QDateTime& now);

}  // namespace frame
