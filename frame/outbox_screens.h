#pragma once
// Registers the outbox browser, the renumbering tool and the notification
// e-mail's menu entry with the screen registry.
namespace frame {
void register_outbox_screens();
}
