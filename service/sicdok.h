#pragma once
// `sicdok`: the personnel service printout. For one person it gathers the
// identity, the cadre title, education, military service, the SSK and
// Bağ-Kur periods, the buy-back periods and the service record, shows them in
// four lists and writes the certificate "PERSONEL HİZMET BELGESİ" in a
// portrait or a landscape layout with up to three signatories. It writes
// nothing to the database.
#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "frame/screen_registry.h"
#include "platform/db/table_def.h"
#include "platform/sheet/workbook.h"
#include "service/header_lines.h"

namespace service {

// The printout header the certificates print.
struct PrintoutHeader : HeaderLines {
  QString cadre_title, military;
  QString full_name;    // the name as the lists show it
  QString identity_number;  // as stored, empty without identity row
};

struct PrintoutEducation {
  qint64 sic_num = 0;
  QString name, level;
  QDate mem_tar, graduation, kib_tar;
  QString school, faculty, department;
  int code = 0;
};

struct PrintoutInsurance {
  qint64 sic_num = 0;
  QString tc_num, name;
  QDate start, end;
  int kind = 0;
  QString kind_text;
  int days = 0, months = 0, years = 0, kt_flg = 0, kha = 0;
  qint64 total_days = 0;
  QString place;
};

struct PrintoutDebt {
  qint64 sic_num = 0;
  QString name;
  int kind = 0;
  QString kind_text;
  QDate start, end;
  int days = 0, months = 0, years = 0, san_flg = 0;
  double tl = 0, ytl = 0, dolar = 0;
  QString law;
};

// A service-record row with its leaver mark and the styles of its two dates.
struct PrintoutService {
  db::Record row;
  QString mark;
  int start_style = 3, end_style = 3;
};

struct PrintoutData {
  qint64 sic_num = 0;
  PrintoutHeader header;
  std::vector<PrintoutEducation> education;
  std::vector<PrintoutInsurance> insurance;
  std::vector<PrintoutDebt> debts;
  std::vector<PrintoutService> service;
  int failure = 0;  // the status of a list that could not be read
};

PrintoutHeader load_printout_header(db::Database& db, const frame::LoginState& state, qint64 sic_num);
// Everything for one person: the header and the four lists, each in one statement.
PrintoutData load_printout_data(db::Database& db, const frame::LoginState& state, qint64 sic_num);

// The military text of the header: status, dates and, for the reserve
// officers' statuses, the commission dates.
QString military_text(const QString& status_text, int status, const QDate& start, const QDate& end,
                      const QDate& commission, const QDate& lieutenant);
// "12 Gün 3 Ay 2 Yıl"; only the months and years set give " 3 Ay 2 Yıl".
QString printout_duration(int days, int months, int years);
// The day form "d6": 05/03/2004 written " 5/03/2004"; no date, no text.
QString d6_date(const QDate& d);

// What the certificate takes from the screen besides the data.
struct CertificateInput {
  const PrintoutData* data = nullptr;  // the lists in the order the screen shows them
  QString name;                        // the name field
  std::array<QString, 3> names, titles;  // the signatories
  QString logo, photo;                 // picture files; empty leaves them out
  QDate today;
};

sheet::Workbook write_certificate_vertical(const CertificateInput& in);
sheet::Workbook write_certificate_horizontal(const CertificateInput& in);
// "sicoz-" + number + "-" + name + ".xlsx", the name made safe for a file name.
QString certificate_file_name(qint64 sic_num, const QString& name);

void sicdok(frame::ScreenContext& context, qint64 sic_num);

}  // namespace service
