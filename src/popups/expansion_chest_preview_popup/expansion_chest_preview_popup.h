// The dialog that shows what a chest on a locked expansion may hold: one card per distinct building
// (with how many of it) and one per currency the player can already use (with its amount or range).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/economy/currencies/popup/reward_view.h"
#include "src/foundations/utilities/game_context.h"
#include "src/foundations/utilities/range.h"
#include "src/gui/recycler/recycler_scroll_rect.h"
#include "src/popups/popup_views/popup.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class LayoutElement;
}

namespace isle {

class Balance;
class BuildingProperties;
class ExpansionChestProperties;
class LumoText;
class PopupWindow;

// What one card of the preview shows: a building and how many, a currency and its range, or a road.
struct RewardPreviewElement {
  RewardElement element;
  Range<std::int32_t> range{0, 0};

  engine::Vector2 Size() const { return RewardElement::ElementSize(); }
  friend bool operator==(const RewardPreviewElement& a, const RewardPreviewElement& b) {
    return a.element == b.element && a.range.Minimum == b.range.Minimum && a.range.Maximum == b.range.Maximum;
  }
};

class ExpansionChestPreviewRecyclerScrollRect
    : public RecyclerScrollRect<RewardPreviewElement, RewardView> {
 public:
  static engine::Vector2 ElementSize() { return RewardElement::ElementSize(); }
  // Whether the player can use a currency yet; all can without one.
  using CanShowCurrency = std::function<bool(CurrencyType)>;

  // Scene data: the list's layout element, whose width follows the cards.
  void SetLayoutElement(engine::LayoutElement* layoutElement) { _layoutElement = layoutElement; }

  void Initialize(const ExpansionChestProperties& properties, GameContext gameContext, const CanShowCurrency& canShow);
  // "x5" for a fixed amount, "5 - 10" for a range.
  static LocalizedString RangeText(const Range<std::int32_t>& range);

 protected:
  void InitializeElementView(RewardView& view, const RewardPreviewElement& element) override;
  void DeinitializeElementView(RewardView& view) override { view.Deinitialize(); }

 private:
  engine::LayoutElement* _layoutElement = nullptr;
};

class ExpansionChestPreviewPopup : public Popup {
 public:
  struct Parts {
    PopupWindow* popupWindow = nullptr;
    ExpansionChestPreviewRecyclerScrollRect* recyclerScrollRect = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  ExpansionChestPreviewRecyclerScrollRect* RecyclerScrollRect() const { return _parts.recyclerScrollRect; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "expansion_chest_preview"; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  Parts _parts;
  Model* _model = nullptr;
};

}  // namespace isle
