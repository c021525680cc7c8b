#include "src/quests/treasure_chests/popup/treasure_chest_popup.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "src/core/ads/ads.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/wallet/balance.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_rewards.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup_opening_view.h"
#include "src/quests/treasure_chests/views/treasure_chest_renderer.h"
#include "src/quests/treasure_chests/treasure_chest_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

void TreasureChestPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (model != nullptr && model->GetGame() != nullptr) {
    _manager = &model->GetGame()->TreasureChestManager();
    _balance = &model->GetGame()->Balance();
    _videoAdsManager = &model->GetGame()->Ads().VideoAds3Manager();
  }
}

void TreasureChestPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  Unsubscribe();
  auto chest = std::dynamic_pointer_cast<TreasureChestPopupRequest>(request);
  _rewards = chest != nullptr ? chest->Rewards() : nullptr;
  if (_rewards == nullptr) return;
  _doubledHandle = _rewards->RewardsDoubledEvent.Add([this] {
    CollectItems();
    FillOverview();
    UpdateLook();
  });
  const TreasureChestType type = _rewards->TreasureChestType();
  if (_parts.backgroundGradient != nullptr) {
    if (FrameStyleSettingsPtr style = FrameStyleSettingsAssetCollection::GetAsset(type, false)) {
      _parts.backgroundGradient->ApplyStyle(style->BodyFrameGradientType());
    }
  }
  if (_parts.window != nullptr && _manager != nullptr) {
    if (const TreasureChest* opened = _manager->GetTreasureChest(type)) _parts.window->SetTitle(opened->LocalizedName());
  }
  CollectItems();
  if (chest->SkipToOverview()) {
    ShowOverview();
  } else {
    ShowOpening();
  }
}

void TreasureChestPopup::ShowOpening() {
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::TreasureChestPopup);
  _fpsRequested = true;
  if (_treasureChestRenderer.get() == nullptr) _treasureChestRenderer = TreasureChestRenderer::Create();
  TreasureChestRenderer* renderer = _treasureChestRenderer.get();
  _textureHandle = renderer->RenderTextureChangedEvent.Add(
      [this](const std::shared_ptr<engine::Texture>& texture) { ShowChestTexture(texture); });
  TreasureChestView* chest = renderer->Show(_rewards->TreasureChestType(), OpeningItems());
  _treasureChestView = chest;
  _chestLeftHandle = chest->TreasureChestLeftEvent.Add([this] { ShowOverview(); });
  ShowChestTexture(renderer->ChestRenderTexture());
  if (_parts.openingView != nullptr) _parts.openingView->Initialize(*chest);
  ToggleContent(Content::None);
  if (IsOpened()) ToggleContent(Content::Opening);
}

void TreasureChestPopup::ShowChestTexture(const std::shared_ptr<engine::Texture>& texture) {
  if (_parts.treasureChestImage != nullptr) _parts.treasureChestImage->SetTexture(texture);
}

void TreasureChestPopup::OnPopupOpened() {
  Popup::OnPopupOpened();
  if (_content == Content::None && _treasureChestView.get() != nullptr) ToggleContent(Content::Opening);
}

void TreasureChestPopup::ToggleContent(Content content) {
  _content = content;
  if (TreasureChestView* chest = _treasureChestView.get()) {
    if (_parts.treasureChestImage != nullptr) {
      _parts.treasureChestImage->gameObject()->SetActive(content == Content::Opening);
    }
    chest->SetActive(IsInFocus() && content != Content::None);
  }
  if (_parts.chestButton != nullptr) _parts.chestButton->gameObject()->SetActive(content == Content::Opening);
  if (_parts.openingView != nullptr) _parts.openingView->SetActive(content == Content::Opening);
  // The window frames the overview; the opening plays on the whole screen.
  if (_parts.window != nullptr) _parts.window->gameObject()->SetActive(content == Content::Overview);
  if (_parts.overviewRoot != nullptr) _parts.overviewRoot->SetActive(content == Content::Overview);
  if (_parts.collectButton != nullptr) _parts.collectButton->gameObject()->SetActive(content == Content::Overview);
  if (content != Content::Overview) {
    if (_parts.videoButton != nullptr) _parts.videoButton->gameObject()->SetActive(false);
    if (_parts.multiplierBadge != nullptr) _parts.multiplierBadge->SetActive(false);
  }
}

void TreasureChestPopup::OnFocusChanged() {
  Popup::OnFocusChanged();
  if (TreasureChestView* chest = _treasureChestView.get()) chest->SetActive(IsInFocus());
}

void TreasureChestPopup::OnChestTapped() {
  if (_content != Content::Opening) return;
  if (TreasureChestView* chest = _treasureChestView.get()) chest->OnPointerClick();
}

std::vector<std::optional<TreasureChestPopup::Item>> TreasureChestPopup::OpeningItems() const {
  std::vector<std::optional<Item>> items;
  if (_rewards == nullptr) return items;
  for (const auto& building : _rewards->Reward().Buildings()) {
    items.push_back(Item{.sprite = "buildings/" + building->BuildingProperties().PrefabName(),
                         .label = building->BuildingProperties().LocalizedName(),
                         .isBuilding = true});
  }
  const Currencies& currencies = _rewards->Reward().Currencies();
  for (std::size_t i = 0; i < currencies.KeyCount(); ++i) {
    const Currency currency = currencies.GetCurrencyAt(i);
    const bool shown =
        currency.Value() > 0 && (_balance == nullptr || _balance->IsCurrencyAvailable(currency.ToCurrencyType()));
    const std::string sprite = "currencies/" + currency.Name() + "_default";
    // Each crane and each level-up comes out on its own.
    const CurrencyType type = currency.ToCurrencyType();
    if (!shown) {
      items.emplace_back(std::nullopt);
      continue;
    }
    const bool oneByOne = (type == CurrencyType::Crane || type == CurrencyType::LevelUp) &&
                          currency.Value() <= MaxSingleUnits;
    const std::int64_t units = oneByOne ? currency.Value() : 1;
    for (std::int64_t unit = 0; unit < units; ++unit) {
      items.push_back(Item{.sprite = sprite,
                           .label = Localization::Integer(oneByOne ? std::int64_t{1} : currency.Value(),
                                                          NumberFormatting::TimesX),
                           .isBuilding = false});
    }
  }
  return items;
}

void TreasureChestPopup::CollectItems() {
  _items.clear();
  if (_rewards == nullptr) return;
  const Currencies& currencies = _rewards->Reward().Currencies();
  for (std::size_t i = 0; i < currencies.KeyCount(); ++i) {
    const Currency currency = currencies.GetCurrencyAt(i);
    // What the wallet cannot hold now has no card; it still goes to the player when collected.
    if (currency.Value() <= 0 || (_balance != nullptr && !_balance->IsCurrencyAvailable(currency.ToCurrencyType()))) {
      continue;
    }
    _items.push_back({"currencies/" + currency.Name() + "_default",
                      Localization::Integer(currency.Value(), NumberFormatting::TimesX), false});
  }
  for (const auto& building : _rewards->Reward().Buildings()) {
    _items.push_back({"buildings/" + building->BuildingProperties().PrefabName(),
                      building->BuildingProperties().LocalizedName(), true});
  }
}

void TreasureChestPopup::ShowOverview() {
  ToggleContent(Content::Overview);
  FillOverview();
  UpdateLook();
}

void TreasureChestPopup::ClearOverview() {
  for (engine::GameObject* entry : _entries) engine::Destroy(entry);
  _entries.clear();
}

void TreasureChestPopup::FillOverview() {
  if (_content != Content::Overview) return;
  ClearOverview();
  if (!_parts.makeItem) return;
  for (const Item& item : _items) {
    engine::RectTransform* parent = item.isBuilding ? _parts.buildingParent : _parts.currencyParent;
    if (parent == nullptr) continue;
    if (engine::GameObject* entry = _parts.makeItem(*parent, item)) _entries.push_back(entry);
  }
  if (_parts.buildingParent != nullptr) {
    bool anyBuilding = false;
    for (const Item& item : _items) anyBuilding = anyBuilding || item.isBuilding;
    _parts.buildingParent->gameObject()->SetActive(anyBuilding);
  }
}

void TreasureChestPopup::UpdateLook() {
  if (_content != Content::Overview || _rewards == nullptr) return;
  const bool wooden = _rewards->TreasureChestType() == TreasureChestType::Wooden;
  const bool offerVideo = wooden && !_rewards->IsDoubled() && _rewards->Reward().HasCurrencies();
  if (_parts.videoButton != nullptr) _parts.videoButton->gameObject()->SetActive(offerVideo);
  if (_parts.multiplierBadge != nullptr) _parts.multiplierBadge->SetActive(wooden && _rewards->IsDoubled());
  if (_parts.collectButton != nullptr) {
    // Alone, the collect button takes the middle; beside the video button, the right.
    if (auto* rect = _parts.collectButton->gameObject()->GetComponent<engine::RectTransform>()) {
      const engine::Vector2 at = rect->anchoredPosition();
      rect->SetAnchoredPosition({offerVideo ? rect->sizeDelta().x / 2 + 20 : 0, at.y});
    }
    _parts.collectButton->SetInteractableStyle(offerVideo ? ButtonStyleType::RectangleLarge_Blue
                                                          : ButtonStyleType::RectangleLarge_Green);
  }
}

void TreasureChestPopup::OnMultiplyClicked() {
  if (_rewards == nullptr || _videoAdsManager == nullptr) return;
  _rewards->MultiplyRewardsWithVideo(*_videoAdsManager);
}

void TreasureChestPopup::OnCollectClicked() {
  if (_rewards == nullptr || _content != Content::Overview) return;
  const std::shared_ptr<TreasureChestRewards> rewards = _rewards;
  Unsubscribe();
  _rewards.reset();
  if (_manager != nullptr) _manager->ConsumeRewards(*rewards);
  ClosePopupRequest();
}

void TreasureChestPopup::Unsubscribe() {
  if (_rewards != nullptr && _doubledHandle != 0) _rewards->RewardsDoubledEvent.Remove(_doubledHandle);
  _doubledHandle = 0;
}

void TreasureChestPopup::UnsubscribeRenderer() {
  if (TreasureChestRenderer* renderer = _treasureChestRenderer.get()) {
    renderer->RenderTextureChangedEvent.Remove(_textureHandle);
  }
  _textureHandle = 0;
}

void TreasureChestPopup::UnsubscribeChest() {
  if (TreasureChestView* chest = _treasureChestView.get()) chest->TreasureChestLeftEvent.Remove(_chestLeftHandle);
  _chestLeftHandle = 0;
  _treasureChestView = nullptr;
}

void TreasureChestPopup::StopOpening() {
  if (_fpsRequested) FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::TreasureChestPopup);
  _fpsRequested = false;
  UnsubscribeChest();
  if (_parts.openingView != nullptr) _parts.openingView->Deinitialize();
}

void TreasureChestPopup::OnPopupClose(bool instant) {
  UnsubscribeRenderer();
  if (TreasureChestRenderer* renderer = _treasureChestRenderer.get()) renderer->Remove();
  if (_parts.treasureChestImage != nullptr) _parts.treasureChestImage->SetTexture(nullptr);
  Popup::OnPopupClose(instant);
}

void TreasureChestPopup::OnPopupClosed() {
  StopOpening();
  Unsubscribe();
  _rewards.reset();
  ClearOverview();
  _content = Content::None;
  Popup::OnPopupClosed();
}

void TreasureChestPopup::OnDestroy() {
  StopOpening();
  UnsubscribeRenderer();
  // The chest's stage belongs to this popup and goes with it.
  if (TreasureChestRenderer* renderer = _treasureChestRenderer.get()) engine::Destroy(renderer->gameObject());
  _treasureChestRenderer = nullptr;
  Unsubscribe();
  _rewards.reset();
  Popup::OnDestroy();
}

}  // namespace isle
