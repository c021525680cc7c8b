#include "src/buildings/views/building_view_icon_overlays.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/events/pointer_event_data.h"
#include "src/buildings/profit/profit_collect_behaviour.h"
#include "src/economy/currencies/currencies.h"
#include "src/gui/grid_tile_icons/building_view_icons.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_manager.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_type.h"
#include "src/gui/hud/pling.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

namespace {

// Holding a multi-tap balloon pays out step by step while the finger stays down.
class MultiTapPressHandler final : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IDragHandler {
 public:
  void Initialize(const BuildingIconSetup& setup) {
    _pressDown = setup.PressDown;
    _pressUp = setup.PressUp;
    _drag = setup.Drag;
  }
  void OnPointerDown(engine::PointerEventData& eventData) override {
    if (_pressDown) _pressDown(eventData.position);
  }
  void OnPointerUp(engine::PointerEventData& /*eventData*/) override {
    if (_pressUp) _pressUp();
  }
  void OnDrag(engine::PointerEventData& eventData) override {
    if (_drag) _drag(eventData.position);
  }

 private:
  std::function<void(const engine::Vector2&)> _pressDown;
  std::function<void()> _pressUp;
  std::function<void(const engine::Vector2&)> _drag;
};

}  // namespace

GridTileIconManager* BuildingViewIconOverlays::IconManager() const {
  auto* icons = GetComponent<BuildingViewIcons>();
  GridTileIconManager* manager = icons != nullptr ? icons->IconManager() : nullptr;
  return manager != nullptr && manager->IsInitialized() ? manager : nullptr;
}

PlingManager* BuildingViewIconOverlays::Plings() const {
  auto* icons = GetComponent<BuildingViewIcons>();
  return icons != nullptr ? icons->GetPlingManager() : nullptr;
}

void BuildingViewIconOverlays::SetIcon(BuildingIconType iconType, bool withPriority, BuildingIconSetup setup) {
  GridTileIconManager* manager = IconManager();
  if (manager == nullptr) return;
  const auto type = static_cast<GridTileIconType>(iconType);
  if (type == GridTileIconType::ProfitBalloon) {
    auto* balloon = manager->SetIcon<ProfitBalloon>(type, withPriority);
    if (balloon == nullptr || setup.Profit == nullptr) return;
    const Currencies& profit = setup.Profit->Profit();
    const auto* full = dynamic_cast<const FullProfitCollectBehaviour*>(setup.Profit);
    if (profit.KeyCount() == 0) {
      balloon->ButtonGridTileIcon::Initialize(std::move(setup.Click));
      return;
    }
    balloon->Initialize(profit[0], full != nullptr && full->Maxed(), std::move(setup.Click));
    return;
  }
  GridTileIcon* icon = manager->SetIcon<GridTileIcon>(type, withPriority);
  auto* button = dynamic_cast<ButtonGridTileIcon*>(icon);
  if (button == nullptr) return;
  if (setup.PressDown || setup.PressUp || setup.Drag) {
    auto* handler = button->GetComponent<MultiTapPressHandler>();
    if (handler == nullptr) handler = button->gameObject()->AddComponent<MultiTapPressHandler>();
    handler->Initialize(setup);
  }
  button->Initialize(std::move(setup.Click));
}

void BuildingViewIconOverlays::RemoveIcon(BuildingIconType iconType) {
  if (GridTileIconManager* manager = IconManager()) manager->RemoveIcon(static_cast<GridTileIconType>(iconType));
}

void BuildingViewIconOverlays::ShowCurrencyPlings(const Currencies& currencies, const engine::Decimal& multiplier) {
  if (PlingManager* plings = Plings()) plings->ShowCurrencyPlings(currencies, multiplier);
}

void BuildingViewIconOverlays::ShowBuildingPropertyPling(BuildingProperty property, std::int32_t difference) {
  PlingManager* plings = Plings();
  if (plings == nullptr) return;
  const std::string icon = "properties/" + std::string(NameOf(property));
  plings->ShowPling<BuildingPropertyPling>(PlingType::BuildingProperty, {0, 0, 0},
                                           [&](BuildingPropertyPling& pling) { pling.Initialize(icon, difference); });
}

}  // namespace isle
