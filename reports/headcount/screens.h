#pragma once
// Registers the staff headcount and education report screens.
namespace headcount {
void register_screens();
}
