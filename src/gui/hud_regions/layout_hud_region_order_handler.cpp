/*
 * Orders a display row by which regions are enabled and spaces out their show animations. The
 * enabled event of each listed region leads to UpdateOrder, which sorts the row anew. Awake, and
 * SetLayoutElements once awake, run it themselves and then subscribe.
 */
#include "src/gui/hud_regions/layout_hud_region_order_handler.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/hud_regions/layout_hud_region.h"

namespace isle {

// Unsubscribes before clearing, because the handles live in the entries. Before Awake the elements
// are only stored.
void LayoutHUDRegionOrderHandler::SetLayoutElements(const std::vector<LayoutHUDRegion*>& elements) {
  Unsubscribe();
  _layoutElements.clear();
  for (LayoutHUDRegion* element : elements) _layoutElements.push_back({element, 0});
  if (!_awake) return;
  UpdateOrder();
  Subscribe();
}

void LayoutHUDRegionOrderHandler::Awake() {
  _awake = true;
  UpdateOrder();
  Subscribe();
}

void LayoutHUDRegionOrderHandler::OnDestroy() {
  Unsubscribe();
  _awake = false;
}

void LayoutHUDRegionOrderHandler::Subscribe() {
  for (Element& entry : _layoutElements) {
    LayoutHUDRegion* element = entry.element.get();
    HUDRegion* region = element != nullptr ? element->GetHUDRegion() : nullptr;
    if (region == nullptr) continue;
    entry.handle = region->HUDRegionEnabledChangedEvent.Add([this](bool) { UpdateOrder(); });
  }
}

void LayoutHUDRegionOrderHandler::Unsubscribe() {
  for (Element& entry : _layoutElements) {
    LayoutHUDRegion* element = entry.element.get();
    HUDRegion* region = element != nullptr ? element->GetHUDRegion() : nullptr;
    // A handle of 0 marks an entry without a subscription.
    if (region != nullptr && entry.handle != 0) region->HUDRegionEnabledChangedEvent.Remove(entry.handle);
    entry.handle = 0;
  }
}

void LayoutHUDRegionOrderHandler::UpdateOrder() {
  std::vector<LayoutHUDRegion*> sorted;
  for (const Element& entry : _layoutElements) {
    if (LayoutHUDRegion* element = entry.element.get()) sorted.push_back(element);
  }
  // Starting from the designed order each time puts a region that is enabled again back in its
  // place. With the second of three disabled and an interval of 0.1, the order is first, third,
  // second, with delays 0, 0.1 and 0.2. An element without a region counts as disabled.
  std::stable_partition(sorted.begin(), sorted.end(), [](const LayoutHUDRegion* element) {
    const HUDRegion* region = element->GetHUDRegion();
    return region != nullptr && region->IsEnabled();
  });
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    sorted[i]->gameObject()->transform()->SetSiblingIndex(static_cast<int>(i));
    sorted[i]->SetShowTweenerTrackDelay(_elementShowDelayInterval * static_cast<float>(i));
  }
}

}  // namespace isle
