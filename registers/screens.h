#pragma once
// Registers the screens of the person registers (leave, leavers, unions, discipline, courses ...).
namespace registers {
void register_screens();
}
