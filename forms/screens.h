#pragma once
// The official forms to outside bodies: their screens in the registry and
// their letters for the template checker.
namespace forms {

void register_screens();
// Tells the template checker what each form's letter fills.
void declare_letters();

}  // namespace forms
