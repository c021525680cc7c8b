// One card of a reward list, as the receive-reward and level-up popups show it: a framed picture
// of a currency, a road or a building, its name in the card's header, the amount at its foot and a
// badge for what is new. RewardElement is what a card shows; every card has the same size.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/citylife/roads/road_type.h"
#include "src/economy/currencies/currency.h"
#include "src/foundations/utilities/game_context.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace isle {

class BuildingImage;
class BuildingReward;
class CurrencyView;
class FrameViewWithHeader;
class IBuildingImageData;
class IBuildingProperties;
class Reward;
class LumoText;
struct RoadAgentAssetSettings;
class RoadAgentAssetSettingsList;
class WalkerProperties;

struct RewardElement {
  enum class Kind : std::int32_t { Currency = 0, Walker = 1, Road = 2, Building = 3 };

  static engine::Vector2 ElementSize() { return {210, 290}; }

  Kind kind = Kind::Currency;
  isle::Currency currency = isle::Currency::Invalid;
  RoadType road = RoadType::None;
  // A building element: the building, how many of it, and whether it is new to the player.
  const IBuildingProperties* building = nullptr;
  std::shared_ptr<const BuildingReward> buildingReward;
  BuildingObtainSource obtainSource = BuildingObtainSource::Unknown;
  GameContext context = GameContext::Default;
  std::int32_t amount = 1;
  bool isNew = false;
  // A walker element: the kind and its look (null: the card shows only its frame).
  const WalkerProperties* walker = nullptr;
  const RoadAgentAssetSettings* walkerLook = nullptr;

  // The card of a walker, in its look from the list where the list has one.
  static RewardElement Walker(const WalkerProperties& walker, const RoadAgentAssetSettingsList* looks);

  engine::Vector2 Size() const { return ElementSize(); }
  friend bool operator==(const RewardElement& a, const RewardElement& b) {
    return a.kind == b.kind && a.currency == b.currency && a.road == b.road && a.building == b.building &&
           a.buildingReward == b.buildingReward && a.amount == b.amount && a.isNew == b.isNew &&
           a.walker == b.walker;
  }
};

class RewardView : public engine::Component {
 public:
  // Scene data, set by the template's builder.
  struct Parts {
    engine::Image* frameImage = nullptr;
    FrameViewWithHeader* frameView = nullptr;
    engine::Image* picture = nullptr;
    // A building's picture in its box, in the picture's place.
    engine::RectTransform* buildingBox = nullptr;
    BuildingImage* buildingImage = nullptr;
    LumoText* caption = nullptr;
    LumoText* amountText = nullptr;
    CurrencyView* currencyView = nullptr;
    engine::GameObject* newBadgeRoot = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }

  // The reward's element at that place, buildings first, then roads, then currencies; false, with the
  // card left as it was, for a place past the last element.
  bool Initialize(const Reward& reward, std::int32_t index);
  void Initialize(const BuildingReward& building, std::int32_t amount);
  void Initialize(const isle::Currency& currency);
  void Initialize(RoadType roadType);
  // No image data: the building's default look.
  void Initialize(const IBuildingProperties& building, const IBuildingImageData* imageData, std::int32_t amount);
  // look: the kind's picture and name; without one the card shows only its frame.
  void Initialize(const WalkerProperties& walker, const RoadAgentAssetSettings* look);
  void SetNew(bool isNew);
  void Deinitialize();

  // What the card shows; none after Deinitialize.
  const RewardElement* Element() const { return _shown ? &_element : nullptr; }
  void Show(const RewardElement& element, bool isNew);
  LumoText* Caption() const { return _parts.caption; }
  engine::Image* Picture() const { return _parts.picture; }
  engine::RectTransform* BuildingPictureBox() const { return _parts.buildingBox; }
  BuildingImage* PictureOfBuilding() const { return _parts.buildingImage; }
  LumoText* AmountText() const { return _parts.amountText; }

 private:
  static constexpr float WalkerPictureZoom = 2.2f;
  void SetFrame(const char* picture);
  void SetPictureZoom(float zoom);
  // The building's picture or the flat one, whichever the element shown needs.
  void ShowBuildingPicture(bool building);

  Parts _parts;
  RewardElement _element;
  bool _shown = false;
};

namespace reward_view_builders {

// A card under the parent, sized to RewardElement::ElementSize.
RewardView* BuildRewardView(engine::Transform& parent);

}  // namespace reward_view_builders
}  // namespace isle
