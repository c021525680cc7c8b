// The building picture of item cards (shop, warehouse, rewards, offers, key deals, cranes, help
// panels): the building on its floor and sidewalk with a soft shadow, fitted into the card's picture
// box, and the cues a card asks for.
#pragma once

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BuildingImage;
class FrameViewBase;

struct BuildingImageCardCues {
  // The footprint, "3x2", in the lower right corner.
  bool sizeText = false;
  // What the building mainly gives (people, jobs, happiness) in the lower right corner.
  bool typeIcon = false;
  // The rarity's name in the upper right corner, for buildings that are not common.
  bool rarityText = false;
  // Rays behind a landmark and its boost mark in the lower left corner.
  bool landmarkRays = false;
  bool landmarkBoostIcon = false;
  // The boost a placed building gets from a landmark, in the lower left corner.
  bool boostedIcon = false;
  // The corners above trade sides in a language read from the right, for a card whose other parts
  // stand mirrored there too.
  bool followsReadingDirection = false;
  // The card's frame, styled by the building's rarity or ground; the image takes the style's picture.
  FrameViewBase* frameView = nullptr;
  engine::Image* frameImage = nullptr;
};

struct BuildingImageTemplates {
  // The picture fills box, which keeps its own size.
  static BuildingImage* BuildCardImage(engine::RectTransform* box, const BuildingImageCardCues& cues);
  // The building alone, fitted into box, for pictures that move (a building flying to the display).
  static BuildingImage* BuildPlainImage(engine::RectTransform* box);
};

}  // namespace isle
