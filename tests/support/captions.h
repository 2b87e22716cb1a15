#pragma once
// What a screen shows beside its controls.
#include <QString>

class QWidget;

namespace testing_support {

// The caption standing just before the control in its layout (the cell to its left,
// or the item before it in a row); empty when none is a label.
QString caption_of(QWidget* screen, const QString& name);

}  // namespace testing_support
