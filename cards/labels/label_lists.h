#pragma once
// The saved label lists of `petk`: a list built from the active staff of a
// unit and title range, loaded by its name, saved under a name in one unit of
// work, its rows deleted one by one; its copy in a workbook and its A4 sheets
// of 24 labels (8 rows of 3).
#include <QString>
#include <vector>

#include "platform/db/database.h"
#include "platform/report/report.h"
#include "platform/sheet/workbook.h"
#include "schema/catalogue.h"

namespace frame {
class CodeLists;
}

namespace labels {

using Label = schema::Petk;  // a row of `PETKQ`: the table's fields

struct LabelChoice {
  int fak1 = 0, fak2 = 0, unv1 = 0, unv2 = 0;
  int title_kind = 1;  // `XS1` "Ünvan": 1 " Kadro", 2 " Görev"
  int unit_kind = 1;   // `XS2` "Birim"
  int education = 0;   // an education level the person must hold, 0 none
};

inline const QString campus_address = QStringLiteral("Kampus/NORVEST");
inline const QString salutation = QStringLiteral("Sayın");

QString label_statement(db::Database& db, const LabelChoice& choice);
db::Binds label_binds(const LabelChoice& choice);
// Mode 1: the working staff in the ranges, in one statement.
std::vector<Label> build_label_list(db::Database& db, const frame::CodeLists* lists, const LabelChoice& choice,
                                    int* code);
// Mode 2: every stored row whose list name contains `name` (clipped).
std::vector<Label> load_label_list(db::Database& db, const QString& name, int* code);

struct SaveOutcome {
  int code = 0;    // 0: saved whole; else nothing was kept
  int saved = 0;   // rows written (a person twice in the list counts once)
};
// Mode 3: the rows under `name`, in one unit of work: a person not yet in the
// list is added, one already there keeps `ST`, `ANA`, `ALT`, `ABD` and takes
// the label texts.
SaveOutcome save_label_list(db::Database& db, const QString& name, const std::vector<Label>& rows);

// The label of a person as the form fills it when a registry number is chosen.
void fill_label_of_person(db::Database& db, const frame::CodeLists* lists, Label& label);

// "ETİKET LİSTESİ": columns A to G the mark, salutation, title, first name,
// surname, main unit and department of every row, marked ones too.
sheet::Workbook label_workbook(const std::vector<Label>& rows);

// The A4 sheets of the rows not marked "X", in their order.
report::Pages label_sheets(const std::vector<Label>& rows);

}  // namespace labels
