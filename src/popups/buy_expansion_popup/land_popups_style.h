// The layout numbers of the dialogs about land (buying an expansion, a chest's preview, an island,
// a character's message), in reference pixels of the 1280x720 layout, read from
// "ui/land_popups.json". A missing file or a bad value keeps the built-in number (logged).
#pragma once

#include <string_view>

#include "engine/base/vector.h"

namespace isle {

struct LandPopupsStyle {
  static constexpr std::string_view AssetPath = "ui/land_popups.json";

  struct BuyExpansion {
    engine::Vector2 windowSize{760, 500};
    engine::Vector2 buttonSize{270, 96};
    float buttonSpacing = 60;
    float iconSize = 200;
  } buyExpansion;
  struct ChestPreview {
    engine::Vector2 windowSize{1000, 560};
    float listTop = 150;
    float listHeight = 300;
  } chestPreview;
  struct Island {
    engine::Vector2 windowSize{980, 600};
    float iconSize = 260;
    engine::Vector2 buttonSize{260, 96};
    float surfaceRowHeight = 56;
  } island;
  struct CharacterMessage {
    engine::Vector2 characterSize{360, 480};
    engine::Vector2 balloonSize{620, 330};
  } characterMessage;

  static LandPopupsStyle Load();
  static LandPopupsStyle Parse(std::string_view json);
};

}  // namespace isle
