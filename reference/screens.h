#pragma once
// Registers the screens of this subsystem with the frame's screen registry.
namespace reference {
void register_screens();
}
