#pragma once
// Registers the screens of every subsystem, as the program opens them.
namespace app {
void register_every_screen();
// The two halves of it: the screens that keep the records (registers, assignments, decrees,
// promotions, letters, forms), and those of the reports, cards and exchanges.
void register_record_screens();
void register_output_screens();
}
