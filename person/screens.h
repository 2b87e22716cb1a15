#pragma once
// Registers the screens of the person records with the frame's screen registry.
namespace person {
void register_screens();
}
