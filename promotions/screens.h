#pragma once
// Registers the screens of the promotion and seniority lists.
namespace promotions {
void register_screens();
}
