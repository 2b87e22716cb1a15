#pragma once
// Registers the HITAP screens.
namespace hitap {
void register_screens();
}
