// One or more building packs one below the other in a vertical scroll view: each with its title, its
// sale subtitle and banner, a grid of everything it holds and its store button. A sale's popup
// counts down to the first of its sales' ends and may scroll from the bottom up once as it opens.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "src/economy/building_packs/building_pack_elements.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class Image;
class LayoutElement;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace isle {

class BackgroundGradient;
class BuildingPack;
struct BuildingPackColorScheme;
class BuildingPropertiesList;
class DateTimeFormatTimerView;
class FlutteringImageSystem;
class IBuildingProperties;
class IAPSaleButton;
class LumoButton;
class LumoText;
class PopupManager;
class PurchaseHandler;
class RewardView;
class ScrollingBackground;
class UIGradient;
class WalkerPropertiesList;

// What a pack's card adds to the reward card: its background in the theme's colours, and for a
// building a tap that shows the building's figures. A legendary building's card also shows the
// ultra-rare label, the landmark's boost at its highest level and boost symbols drifting behind the
// building; any other card stops them.
class BuildingPackElementView : public engine::Component {
 public:
  struct Parts {
    UIGradient* background = nullptr;
    LumoButton* button = nullptr;
    engine::GameObject* landmarkGroup = nullptr;
    engine::GameObject* boostRoot = nullptr;
    LumoText* boostText = nullptr;
    FlutteringImageSystem* boostEffect = nullptr;
    // The card's picture, lowered under the label while the look shows.
    engine::RectTransform* picture = nullptr;
    float pictureDrop = 30;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // A building card asks popupManager, when given, for the building's information on a tap.
  void Initialize(const BuildingPackBaseElement& element, const BuildingPackColorScheme& colorScheme,
                  PopupManager* popupManager);
  void OnClicked();

 private:
  void ShowLegendary(const IBuildingProperties* building);

  Parts _parts;
  bool _pictureLowered = false;
  Reward::BuildingRewardPtr _buildingReward;
  PopupManager* _popupManager = nullptr;
};

// Lays a pack's elements out on a grid of cells and scales the result up when it uses fewer
// columns than it could.
class BuildingPackGridLayout : public engine::Component {
 public:
  struct SizeSettings {
    engine::Vector2 size{1, 1};  // columns and rows covered
    float fontSize = 20;
  };
  struct Settings {
    int columns = 5;
    engine::Vector2 cellSize{150, 200};
    engine::Vector2 spacing{12, 12};
    float maxScaleFactor = 1.5f;
    SizeSettings small{{1, 1}, 20};
    SizeSettings medium{{2, 1}, 24};
    SizeSettings large{{2, 2}, 30};
  };
  struct LayoutElement {
    engine::Vector2 position;  // top-left, y downward negative
    engine::Vector2 size;
    const BuildingPackBaseElement* element = nullptr;
  };
  struct Layout {
    std::vector<LayoutElement> elements;
    engine::Vector2 usedCells;
    float scale = 1;
    engine::Vector2 preferredSize;
  };
  using CardTemplate = std::function<RewardView*(engine::RectTransform& parent)>;

  void Configure(engine::RectTransform* elementParent, CardTemplate cardTemplate, Settings settings) {
    _elementParent = elementParent;
    _cardTemplate = std::move(cardTemplate);
    _settings = settings;
  }
  static Layout CalculateLayout(const BuildingPackElements& elements, const Settings& settings);
  // Destroys the views it made before; answers the size the grid takes.
  engine::Vector2 Initialize(BuildingPackElements elements, const BuildingPackColorScheme& colorScheme,
                             PopupManager* popupManager);
  void Deinitialize();
  const std::vector<RewardView*>& ElementViews() const { return _elementInstances; }

 private:
  engine::RectTransform* _elementParent = nullptr;
  CardTemplate _cardTemplate;
  Settings _settings;
  BuildingPackElements _elements;
  std::vector<RewardView*> _elementInstances;
};

class BuildingPackInfoItemView : public engine::Component {
 public:
  struct Parts {
    engine::RectTransform* root = nullptr;
    LumoText* titleText = nullptr;
    LumoText* subtitleText = nullptr;
    BuildingPackGridLayout* gridLayout = nullptr;
    engine::RectTransform* gridRect = nullptr;
    engine::Image* banner = nullptr;
    // The band the banner's art fills; shown with it.
    engine::RectTransform* bannerBand = nullptr;
    engine::GameObject* divider = nullptr;
    IAPSaleButton* saleButton = nullptr;
    engine::RectTransform* buttonRect = nullptr;
    engine::GameObject* saleBadgeRoot = nullptr;
    LumoText* saleBadgeText = nullptr;
    engine::LayoutElement* layoutElement = nullptr;
    float headerHeight = 110;
    float footerHeight = 140;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // False, showing nothing, for a pack whose full-price product gives no reward.
  bool Initialize(BuildingPack& pack, PurchaseHandler* purchaseHandler, PopupManager* popupManager,
                  const BuildingPropertiesList& buildings, const WalkerPropertiesList& walkers, bool showDivider,
                  bool showBanner);

 private:
  Parts _parts;
};

class BuildingPacksPopup : public Popup {
 public:
  static constexpr float ScrollTime = 3;
  static constexpr float ScrollWaitTime = 0.5f;
  using ItemTemplate = std::function<BuildingPackInfoItemView*(engine::RectTransform& parent)>;
  struct Parts {
    engine::ScrollRect* scrollRect = nullptr;
    engine::RectTransform* itemParent = nullptr;
    ItemTemplate itemTemplate;
    engine::GameObject* saleTimerRoot = nullptr;
    DateTimeFormatTimerView* saleTimer = nullptr;
    BackgroundGradient* background = nullptr;
    ScrollingBackground* pattern = nullptr;
  };
  ~BuildingPacksPopup() override;
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "building_pack_event"; }
  const std::vector<BuildingPackInfoItemView*>& InfoItems() const { return _buildingPackViews; }
  bool IsScrolling() const { return _scrollPhase != ScrollPhase::None; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;
  void Update() override;

 private:
  enum class ScrollPhase { None, WaitForHeight, Wait, Scroll };
  void ClearItems();
  void ReleaseFrameRate();

  Parts _parts;
  const BuildingPropertiesList* _buildingPropertiesList = nullptr;
  const WalkerPropertiesList* _walkerPropertiesList = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  std::vector<BuildingPackInfoItemView*> _buildingPackViews;
  bool _holdsFrameRate = false;
  ScrollPhase _scrollPhase = ScrollPhase::None;
  float _scrollTime = 0;
};

}  // namespace isle
