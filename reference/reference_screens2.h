#pragma once
// Registers the unit, science-branch, title and reason-code screens and their
// imports with the frame's screen registry.
namespace reference {
void register_unit_title_screens();
}
