#pragma once
// The university's proposal to the ministry's conscription department that the
// call-up of a member of staff in postgraduate or specialty training be
// deferred, the deferment extended or cancelled: the screen fills the person's
// identity, addresses, telephones, last education, department and entry date,
// and produces the whole proposal form as a workbook or its personal-data
// table in a document. Nothing is written to the database.
#include <QDate>
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"
#include "platform/sheet/workbook.h"
#include "schema/catalogue.h"

namespace forms {

// The kinds of proposal (SSC) and the five fields a kind overwrites.
struct AstKind {
  QString subject, reason, extension, cancellation;  // EKONU, TEK_NED, UZA_NED, IPT_NED
  int text_code = 0;                                   // TEXT1: kodlar 1/48/text_code
};
AstKind ast_kind(int kind);  // 1 to 3

// What a selection reads: identity, cadre and the last education row, in one statement.
struct AstPerson {
  bool cadre = false, identity = false, education = false;
  QDate UNI_TAR;
  int GOR_ANA = 0, GOR_ALT = 0, GOR_ABD = 0;
  schema::Pnk pnk;   // the identity columns the screen shows
  schema::Fegi fegi;  // the latest education (graduation order)
};
AstPerson read_ast_person(db::Database& db, qint64 sic_num);
QString ast_person_statement();
db::Binds ast_person_binds(qint64 sic_num);

// "Ev Tlf : ", "  İş Tlf : ", "/" extension, "  Cep Tlf : ", each only when given.
QString ast_telephone_line(const schema::Pnk& p);

// The fields a selection sets, in the screen's order, after the photo and the
// department. Without a cadre record or without an identity row the fields it
// would have taken from them are emptied ("????" for the identity), so nothing
// of an earlier person stays; typed fields are not among them.
std::vector<std::pair<QString, QString>> ast_person_fields(const AstPerson& p, frame::Lookups& lookups);

// The screen's fields by use name, as they stand at the click.
using AstFields = QHash<QString, QString>;
// The fields the outputs read.
const QStringList& ast_output_fields();

// The whole proposal form; `year` for the initialling dates.
sheet::Workbook ast_proposal_form(const AstFields& f, int kind, int year);
// The personal-data table alone, its range A2:K27 going into the document.
sheet::Workbook ast_letter_table(const AstFields& f);
inline const char* ast_table_range = "A2:K27";

void ast(frame::ScreenContext& context);

}  // namespace forms
