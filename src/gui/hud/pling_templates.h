// The plings' templates: a small world canvas of its own over the town's icons, holding what the
// pling shows (a currency with the part a multiplier added, a building property's change, a text).
#pragma once

namespace engine {
class Transform;
}

namespace isle {

enum class PlingType : int;
class OverlayLink;
class Pling;
class PlingManager;

Pling* BuildPling(PlingType type, engine::Transform* parent);
// The same pling inside a canvas of the interface (over a bar of the display), without a canvas of its own.
Pling* BuildInterfacePling(PlingType type, engine::Transform* parent);
// A pling manager that starts its plings at the top of the link's object.
PlingManager* AddOverlayLinkPlingManager(OverlayLink& link);

}  // namespace isle
