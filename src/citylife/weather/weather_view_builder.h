// Builds the island view's weather from ui/weather.json (its states, their durations and weights,
// and the particle systems of their parts) and fits it over an island.
#pragma once

#include "engine/base/vector.h"

namespace engine {
class Transform;
}

namespace isle {

class WeatherManagerView;

// A missing or malformed file, or a state that cannot be read, is logged and left out.
WeatherManagerView* BuildWeatherView(engine::Transform& parent);

// Spreads the parts' emitters over an island whose bounds in the world have this centre and size.
void FitWeatherToArea(WeatherManagerView& view, engine::Vector2 centre, engine::Vector2 size);

}  // namespace isle
