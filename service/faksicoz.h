#pragma once
// `faksicoz`: what the department needs for one member of staff's service
// summary (leaving events, education, insured periods outside the civil
// service, the service record), each in a read-only list, and the document
// "PERSONEL HİZMET BELGESİ" built from them. It writes nothing to the database.
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

#include "frame/screen_registry.h"
#include "platform/sheet/workbook.h"
#include "service/header_lines.h"

namespace service {

inline constexpr int faksicoz_asker_right = 219;

struct EducationHalf {
  QString school, faculty, department, text;  // text: the date and the level
  QDate graduation;
  bool taken = false;
};

// The header step: the person's identity, cadre, education on either side of
// the civil-service start and military service.
struct SummaryHeader : HeaderLines {
  QString title_name;
  EducationHalf entry, later;
  QString military;       // the military text
  QString military_line;  // "Askerlik .." and the text
};

struct LeavingEntry {
  qint64 sic_num = 0;
  QString title, name, tc_num, pension_number, degree, unit, department;
  QDate date;
  int reason = 0;
  QString reason_text, address;
  int number = 0;
};

struct EducationEntry {
  qint64 sic_num = 0;
  QString name, level;
  QDate mem_tar, graduation, shown;  // shown: the date the certificate reached the university
  QString school, faculty, department;
  int code = 0;
};

struct InsuredEntry {
  qint64 sic_num = 0;
  QString tc_num, name;
  QDate start, end;
  int kind = 0;
  QString kind_text;
  int days = 0, months = 0, years = 0;
  qint64 total_days = 0, y18 = 0, aogs = 0, g75 = 0, m4b = 0;
  QString place;
};

// A service-record row as the list shows it: its columns, the leaver mark, the
// name and the styles of its two dates (1 white, 2 silver, 3 light red).
struct ServiceEntry {
  std::vector<QVariant> values;  // the sicoz columns in catalogue order
  QString leaver_mark, name;
  int start_style = 1, end_style = 1;
  QVariant value(const char* column) const;
};

struct ServiceSummary {
  qint64 sic_num = 0;
  SummaryHeader header;
  std::vector<LeavingEntry> leaving;
  std::vector<EducationEntry> education;
  std::vector<InsuredEntry> insured;
  std::vector<ServiceEntry> service;
  int failure = 0;  // the status of a list that could not be read; the lists after it stay empty
};

SummaryHeader summary_header(db::Database& db, const frame::LoginState& state, qint64 sic_num);
// The whole search; `missing_identity` is told the registry number of each leaving row without identity record.
ServiceSummary service_summary(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                               const std::function<void(qint64)>& missing_identity = {});

// The duration of a period as the document writes it: "5 Gün/1 Yıl".
QString duration_text(int days, int months, int years);

// The document; `photo` is the picture file or empty.
sheet::Workbook summary_document(const ServiceSummary& s, const QDate& today, const QString& photo);
// The file name it is saved under: "sicoz-" + number + "-" + name, the name
// made safe for a file name.
QString summary_file_name(qint64 sic_num, const QString& name);

void faksicoz(frame::ScreenContext& context, qint64 sic_num);

}  // namespace service
