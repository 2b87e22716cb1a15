#pragma once
// The letters of the YAZI menu.
namespace letters {

void register_screens();
void declare_letters();

}  // namespace letters
