// The screens a phone's SDKs draw over the game (a video ad, the store's purchase sheet): one canvas
// above every canvas of the game, kept across scene loads, that holds the device's input while it is up,
// as the phone's own dialogs do (see SystemScreen).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/vector.h"
#include "engine/render/color.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace sdk::overlay {

// Above the game's popups, tutorials and loading screens.
constexpr int kSortingOrder = 30000;

// A full-screen canvas at the reference resolution, dimmed by the backdrop picture, with its own event
// system, so its buttons answer in any scene.
engine::RectTransform* CreateScreen(const std::string& name, engine::Color backdrop);
// What the back key (Escape) does while the screen is the top one: its close, where it has one.
void OnBack(engine::RectTransform* screen, std::function<void()> back);

// A rectangle of the given size whose pivot sits at the anchor, moved by the offset.
engine::RectTransform* Placed(const std::string& name, engine::RectTransform* parent, engine::Vector2 anchor,
                              engine::Vector2 size, engine::Vector2 offset = {});
engine::RectTransform* Stretched(const std::string& name, engine::RectTransform* parent, float inset = 0);

engine::Image* Picture(engine::RectTransform* rect, std::string_view key);
engine::Text* Label(engine::RectTransform* rect, int fontSize, engine::Color color, bool bold = true);
engine::Button* PictureButton(engine::RectTransform* rect, std::string_view key);

}  // namespace sdk::overlay
