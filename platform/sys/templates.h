#pragma once
// Where the templates of letters, sheets and payslips are found.
#include <QString>

namespace sys {

// `relative` ("letters/ihtisas.docx", "payslip/maasbordro.txt") under the first
// folder that holds it: the code table's template folder `folder`, then the
// template folder setting, then the templates built with the program. None
// holding it: the place under the first folder tried, for the message.
QString find_template(const QString& folder, const QString& relative);

// The folder the build put the templates in (for a program run from the build tree).
QString built_templates_folder();

}  // namespace sys
