#pragma once
// Pictures of the preview and page-printing buttons, drawn here so the
// program ships no icon files for them.
#include <QIcon>

namespace report {

QIcon sheet_icon(bool landscape);  // a sheet standing up or lying on its side
QIcon zoom_icon(bool enlarge);     // a magnifying glass with a plus or a minus
QIcon page_arrow_icon(bool forward);

}  // namespace report
