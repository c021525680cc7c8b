// Particle systems described by data: a JSON object of modules, each optional, applied over a
// system's defaults (and the renderer's settings over a world renderer's):
//   {"main": {"duration", "loop", "startDelay", "startLifetime", "startSpeed", "startSize",
//             "startRotation", "startColor", "gravityModifier", "simulationSpace": "Local"|"World",
//             "simulationSpeed", "useUnscaledTime", "playOnAwake", "maxParticles"},
//    "emission": {"enabled", "rateOverTime", "bursts": [{"time", "count", "cycles", "interval",
//                 "probability"}]},
//    "shape": {"enabled", "type": "Cone"|"Box"|"Circle", "angle", "radius", "radiusThickness",
//              "arc", "scale": [x, y, z], "position": [x, y, z], "rotation"},
//    "sizeOverLifetime", "rotationOverLifetime": values; "colorOverLifetime": a colour value,
//    "textureSheetAnimation": {"mode": "Grid"|"Sprites", "tilesX", "tilesY", "sprites": [keys],
//                              "frameOverTime", "startFrame", "cycles"},
//    "renderer": {"sprite": key, "blend": "Alpha"|"Additive", "sortingLayer", "sortingOrder"}}
// Values are numbers, [min, max] or curves, colours as MinMaxCurve and MinMaxGradient read them.
// Unknown fields are refused, so a misspelt setting does not pass unnoticed.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/animation_clip.h"

namespace engine {

class ParticleSystem;
class ParticleSystemRenderer;

// False, with the reason in error, when the settings are malformed; the system may then be half set.
bool ApplyParticleSystemSettings(ParticleSystem& system, const nlohmann::json& json, const SpriteResolver& sprites,
                                 std::string* error = nullptr);
bool ApplyParticleRendererSettings(ParticleSystemRenderer& renderer, const nlohmann::json& json,
                                   const SpriteResolver& sprites, std::string* error = nullptr);

}  // namespace engine
