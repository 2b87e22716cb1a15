#pragma once
// The service passport request in its ready-made workbooks: the front and the
// back page as layouts of ours (templates/sheets/hpasport1.txt, hpasport2.txt)
// whose named cells take the screen's values. Every form is a new workbook; the
// layout is only read. A name the layout lacks fails the form, named.
#include <QString>
#include <utility>
#include <vector>

#include "frame/login_state.h"
#include "platform/sheet/workbook.h"
#include "forms/passport.h"

namespace forms {

using NamedValues = std::vector<std::pair<QString, QString>>;
// The named cells and their values, in the order they are written.
// `kamper`: 1 a public servant, 2 not.
NamedValues passport_front_values(const PassportFields& f, int kamper);
NamedValues passport_back_values(const PassportFields& f);

// The workbook of a layout filled with the values; empty with `error` set when the
// layout cannot be read or lacks a name.
std::optional<sheet::Workbook> filled_layout(const QString& layout_path, const NamedValues& values, QString* error);

// The buttons: without the photo share the message and nothing made; else saved as
// "hpasport1-" / "hpasport2-" + registry number and opened. False when nothing was made.
bool fill_passport_front_template(const frame::LoginState& state, const PassportFields& f, int kamper);
bool fill_passport_back_template(const frame::LoginState& state, const PassportFields& f);

}  // namespace forms
