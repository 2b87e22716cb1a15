#pragma once
// Registers the personnel list screens.
namespace reports_lists {
void register_screens();
}
