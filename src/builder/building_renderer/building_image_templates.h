// The building picture of item cards (shop, warehouse): the building on its floor and sidewalk with a
// soft shadow, fitted into the card's picture box, and the corner cues a card asks for.
#pragma once

namespace engine {
class RectTransform;
}

namespace isle {

class BuildingImage;

struct BuildingImageCardCues {
  // The footprint, "3x2", in the lower right corner.
  bool sizeText = false;
  // What the building mainly gives (people, jobs, happiness) in the lower right corner.
  bool typeIcon = false;
  // The rarity's name in the upper right corner, for buildings that are not common.
  bool rarityText = false;
};

struct BuildingImageTemplates {
  // The picture fills box, which keeps its own size.
  static BuildingImage* BuildCardImage(engine::RectTransform* box, const BuildingImageCardCues& cues);
  // The building alone, fitted into box, for pictures that move (a building flying to the display).
  static BuildingImage* BuildPlainImage(engine::RectTransform* box);
};

}  // namespace isle
