#pragma once
// Registers the identity card, entry card and label screens.
namespace cards {
void register_screens();
}
