#pragma once
// Registers the address label and check sheet screens.
namespace labels {
void register_screens();
}
