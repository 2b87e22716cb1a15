#pragma once
// Registers the administration screens (accounts, rights, letter initials,
// versions, internet-access accounts) with the screen registry.
namespace frame {
void register_admin_screens();
}
