// The share button of a reward dialog: round, at the window's lower left corner, shown only where
// its kind of share is enabled, and left off the picture it takes.
#pragma once

#include "src/services/native_sharing/native_sharing_button_properties.h"

namespace engine {
class RectTransform;
}

namespace isle {

engine::RectTransform* BuildNativeSharingButton(engine::RectTransform& window, NativeSharingButtonType type);

}  // namespace isle
