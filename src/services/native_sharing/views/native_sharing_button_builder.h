// The share button of a reward dialog: round, in a corner of the window (the lower left unless the
// dialog's own content sits there), shown only where its kind of share is enabled, and left off the
// picture it takes.
#pragma once

#include "engine/base/vector.h"
#include "src/services/native_sharing/native_sharing_button_properties.h"

namespace engine {
class RectTransform;
}

namespace isle {

engine::RectTransform* BuildNativeSharingButton(engine::RectTransform& window, NativeSharingButtonType type,
                                                engine::Vector2 corner = {0, 0});

}  // namespace isle
