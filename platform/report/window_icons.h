#pragma once
// Pictures of the preview and page-printing buttons, drawn here so the
// program ships no icon files for them.
#include <QIcon>

class QEvent;

namespace report {

QIcon sheet_icon(bool landscape);  // a sheet standing up or lying on its side
QIcon zoom_icon(bool enlarge);     // a magnifying glass with a plus or a minus
QIcon page_arrow_icon(bool forward);

// A zoomed page stays between a tenth and eight times its first size, so a held key
// cannot ask for an image of gigabytes.
inline constexpr double smallest_zoom = 0.1;
inline constexpr double largest_zoom = 8.0;

// What `event` asks of a page shown zoomed: 1 closer, -1 farther (Ctrl and the wheel, as in
// other viewers), 0 nothing.
int ctrl_wheel_zoom(const QEvent* event);

}  // namespace report
