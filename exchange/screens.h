#pragma once
// Registers the screens that exchange staff data with outside bodies and files.
namespace exchange {
void register_screens();
}
