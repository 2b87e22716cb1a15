#pragma once
// Registers the cadre distribution screens.
namespace cadre {
void register_screens();
}
