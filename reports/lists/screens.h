#pragma once
// Registers the personnel list screens.
namespace lists {
void register_screens();
}
