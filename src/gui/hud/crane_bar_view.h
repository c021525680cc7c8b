// The crane bar at the top of the display: the cranes free for building out of all the player has,
// counting up as crane icons land; temporary cranes show their own icon and their remaining times
// in a list the bar opens; the plus button opens the crane hire popup or the cranes overview as the
// balance data says.
#pragma once

#include <vector>

#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/core/component.h"
#include "src/economy/currencies/currency_type.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class CraneManager;
class CurrencyAnimationTarget;
class CurrencyIconView;
class FeatureFlagProperties;
class FlyingObjectData;
class HUDRegion;
class ICraneManager;
class LumoButton;
class LumoText;
class NumberTweener;
class PopupManager;
class TimingTimerView;
class TooltipDisplayHandler;

class CraneBarView : public engine::Component {
 public:
  struct SceneObjects {
    CurrencyType currencyType = CurrencyType::Crane;
    CurrencyIconView* currencyIconView = nullptr;
    CurrencyAnimationTarget* currencyAnimationTarget = nullptr;
    LumoText* availableCraneCountText = nullptr;
    NumberTweener* availableCountNumberTweener = nullptr;
    LumoText* totalCraneCountText = nullptr;
    NumberTweener* totalCountNumberTweener = nullptr;
  };
  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }

  void Initialize(ICraneManager& craneManager);
  void Deinitialize();
  const engine::Decimal& CurrentAvailableValue() const { return _currentAvailableValue; }
  const engine::Decimal& CurrentTotalValue() const { return _currentTotalValue; }
  CurrencyAnimationTarget* AnimationTarget() const { return _objects.currencyAnimationTarget; }

 protected:
  void OnEnable() override;
  void OnDestroy() override { Deinitialize(); }

 private:
  void SetAvailable(const engine::Decimal& value);
  void SetTotal(const engine::Decimal& value);
  void TweenAvailable();
  void TweenTotal();

  SceneObjects _objects;
  ICraneManager* _craneManager = nullptr;
  engine::Decimal _currentAvailableValue;
  engine::Decimal _endAvailableValue;
  engine::Decimal _currentTotalValue;
  engine::Decimal _endTotalValue;
  engine::EventHandle _buildCountHandle = 0;
  engine::EventHandle _craneCountHandle = 0;
  engine::EventHandle _targetHandle = 0;
};

// One temporary crane of the list: its number and the time it has left.
class TemporaryCraneTooltipItemView : public engine::Component {
 public:
  void Configure(LumoText* craneText, TimingTimerView* timerView) {
    _craneText = craneText;
    _timerView = timerView;
  }
  void Initialize(int index, CurrencyType craneType, const class ITimingProcess& timingProcess);
  void Deinitialize();

 private:
  LumoText* _craneText = nullptr;
  TimingTimerView* _timerView = nullptr;
};

// The list of temporary cranes the bar opens.
class TemporaryCraneTooltipView : public engine::Component {
 public:
  using ItemTemplate = TemporaryCraneTooltipItemView* (*)(engine::RectTransform* parent);
  void Configure(TooltipDisplayHandler* displayHandler, engine::RectTransform* itemParent, ItemTemplate itemTemplate) {
    _tooltipDisplayHandler = displayHandler;
    _itemParent = itemParent;
    _itemTemplate = itemTemplate;
  }
  void Initialize(CraneManager& craneManager);
  void Deinitialize() { _craneManager = nullptr; }
  // Bound to the crane bar.
  void OnToggleTooltipClicked();
  int ShownItemCount() const;

 private:
  void Rebuild();

  TooltipDisplayHandler* _tooltipDisplayHandler = nullptr;
  engine::RectTransform* _itemParent = nullptr;
  ItemTemplate _itemTemplate = nullptr;
  CraneManager* _craneManager = nullptr;
  std::vector<TemporaryCraneTooltipItemView*> _items;
};

class TemporaryCraneBarView : public engine::Component {
 public:
  // What a builder made of a crane bar, for its views.
  struct Parts {
    CurrencyIconView* icon = nullptr;
    CurrencyAnimationTarget* target = nullptr;
    LumoText* available = nullptr;
    LumoText* total = nullptr;
    CurrencyIconView* temporaryIcon = nullptr;
    LumoButton* plus = nullptr;
    TemporaryCraneTooltipView* tooltip = nullptr;  // may be null
  };
  // The bar's crane counts, counting over the seconds given, and its temporary cranes and plus button.
  static TemporaryCraneBarView* AddViews(engine::GameObject& bar, const Parts& parts, float countSeconds);

  struct SceneObjects {
    CraneBarView* craneBarView = nullptr;
    std::vector<engine::GameObject*> buyButtons;
    CurrencyType temporaryCraneType = CurrencyType::Crane12h;
    CurrencyIconView* temporaryCraneIcon = nullptr;
    LumoText* availableCraneCountText = nullptr;
    TemporaryCraneTooltipView* tooltip = nullptr;
  };
  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }
  const SceneObjects& Objects() const { return _objects; }

  void Initialize(CraneManager& craneManager, PopupManager& popupManager, const FeatureFlagProperties& featureFlags);
  void Deinitialize();
  void OnPlusButtonClicked();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  void UpdateTemporaryCranes();

  SceneObjects _objects;
  CraneManager* _craneManager = nullptr;
  PopupManager* _popupManager = nullptr;
  const FeatureFlagProperties* _featureFlagProperties = nullptr;
  engine::EventHandle _craneCountHandle = 0;
};

// The display's crane bar with its plus button's region.
class HUDCraneCurrencyBar : public engine::Component {
 public:
  void Configure(TemporaryCraneBarView* craneBarView, HUDRegion* buyButtonRegion) {
    _craneBarView = craneBarView;
    _buyButtonHudRegion = buyButtonRegion;
  }
  TemporaryCraneBarView* CraneBarView() const { return _craneBarView; }
  void Initialize(CraneManager& craneManager, PopupManager& popupManager, const FeatureFlagProperties& featureFlags);
  void Deinitialize();

 private:
  TemporaryCraneBarView* _craneBarView = nullptr;
  HUDRegion* _buyButtonHudRegion = nullptr;
};

}  // namespace isle
