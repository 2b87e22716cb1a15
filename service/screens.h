#pragma once
// Registers the screens of the service record and social-security history.
namespace service {
void register_screens();
}
