// The plain bar of the popups' rows: the green fill over its track, filling from the left.
#pragma once

namespace engine {
class RectTransform;
}

namespace isle {

class ProgressBar;

// Builds the bar on the track's rectangle.
ProgressBar* BuildGreenProgressBar(engine::RectTransform& track);

}  // namespace isle
