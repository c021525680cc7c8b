/*
 * Turns a chest's possible rewards into a flat list of cards and shows them while the popup is
 * open. An open runs from the typed request, through a currency filter based on the player's
 * balance, into the list's Initialize, which builds the elements, sets the row's width and passes
 * them to the recycling base class. InitializeElementView then fills a card view for an element.
 * The popup's Initialize has to store the model before an open, or no currency is filtered out.
 * Opening also pushes an unlimited frame rate request, which the close and destroy handlers pop.
 */
#include "src/popups/expansion_chest_preview_popup/expansion_chest_preview_popup.h"

#include <map>

#include "engine/ui/layout_element.h"
#include "src/buildings/expansion_chests/expansion_chest_preview_popup_request.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "engine/core/log.h"
#include "src/core/game/game.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/model.h"
#include "src/core/wallet/balance.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

void ExpansionChestPreviewRecyclerScrollRect::Initialize(const ExpansionChestProperties& properties,
                                                         GameContext gameContext, const CanShowCurrency& canShow) {
  std::vector<RewardPreviewElement> elements;
  // One card per building, in the order each first appears, counting its repeats.
  std::map<std::string, std::size_t> byKey;
  for (const BuildingProperties* building : properties.BuildingRewards()) {
    if (building == nullptr) continue;
    // The map holds each card's index in elements, which stays right because cards are only ever
    // appended. For buildings A, B, A the map gets A at 0 and B at 1, and the second A only raises
    // card 0's amount to 2.
    auto [found, inserted] = byKey.try_emplace(building->BaseKey(), elements.size());
    if (!inserted) {
      ++elements[found->second].element.amount;
      continue;
    }
    RewardPreviewElement element;
    element.element.kind = RewardElement::Kind::Building;
    element.element.building = building;
    element.element.amount = 1;
    element.element.context = gameContext;
    element.element.obtainSource = BuildingObtainSource::ExpansionChest;
    elements.push_back(element);
  }
  for (const auto& [type, range] : properties.CurrencyRewards()) {
    if (canShow && !canShow(type)) continue;
    RewardPreviewElement element;
    element.element.kind = RewardElement::Kind::Currency;
    // The currency itself carries just the low end; the whole range travels beside it so that
    // InitializeElementView can write both ends.
    element.element.currency = Currency(type, range.Minimum);
    element.range = range;
    elements.push_back(element);
  }
  if (_layoutElement != nullptr) {
    // Must run before the move below, after which elements.size() no longer tells the number of
    // cards. Three cards ask for three card widths, an empty list for zero.
    _layoutElement->SetPreferredWidth(ElementSize().x * static_cast<float>(elements.size()));
  }
  RecyclerScrollRect::Initialize(std::move(elements));
}

LocalizedString ExpansionChestPreviewRecyclerScrollRect::RangeText(const Range<std::int32_t>& range) {
  if (range.Minimum == range.Maximum) return Localization::Integer(range.Minimum, NumberFormatting::TimesX);
  return Localization::Concat({Localization::Integer(range.Minimum), Localization::Literal(" - "),
                               Localization::Integer(range.Maximum)});
}

void ExpansionChestPreviewRecyclerScrollRect::InitializeElementView(RewardView& view,
                                                                     const RewardPreviewElement& element) {
  switch (element.element.kind) {
    case RewardElement::Kind::Building:
      view.Show(element.element, false);
      break;
    case RewardElement::Kind::Currency:
      view.Show(element.element, false);
      // Written after Show, which gets only the reward with its minimum and knows nothing of the
      // maximum.
      if (LumoText* amount = view.AmountText()) amount->SetLocalizedString(RangeText(element.range));
      break;
    case RewardElement::Kind::Road:
      view.Show(element.element, false);
      break;
    default:
      engine::Log::Error("ExpansionChestPreviewRecyclerScrollRect: Argument out of range in InitializeElementView: previewElement");
      break;
  }
}

void ExpansionChestPreviewPopup::Initialize(PopupManager& popupManager, Model* model,
                                            const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _model = model;
}

void ExpansionChestPreviewPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto typed = std::dynamic_pointer_cast<ExpansionChestPreviewPopupRequest>(request);
  if (typed == nullptr) return;
  // Pushed before the list check, so a popup without a list makes the request too.
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::ExpansionChestPreviewPopup);
  if (_parts.recyclerScrollRect == nullptr) return;
  Game* game = _model != nullptr ? _model->GetGame() : nullptr;
  const Balance* balance = game != nullptr ? &game->Balance() : nullptr;
  // Without a model or game the balance is null and every currency passes. The lambda is used only
  // during this call, since the list does not keep it, so the captured pointer need not outlive
  // the open.
  _parts.recyclerScrollRect->Initialize(typed->ExpansionChestProperties(), typed->Context(), [balance](CurrencyType type) {
    return balance == nullptr || balance->IsCurrencyAvailable(type);
  });
}

void ExpansionChestPreviewPopup::OnPopupClosed() {
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::ExpansionChestPreviewPopup);
  if (_parts.recyclerScrollRect != nullptr) _parts.recyclerScrollRect->Deinitialize();
  Popup::OnPopupClosed();
}

void ExpansionChestPreviewPopup::OnDestroy() {
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::ExpansionChestPreviewPopup);
  Popup::OnDestroy();
}

}  // namespace isle
