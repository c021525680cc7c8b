/*
 * Plays the opening of a treasure chest and then lists its contents for collecting, as a popup
 * with one content state at a time. Opening a request stores its rewards and goes either straight
 * to the overview or through the chest animation, whose events lead to the landmark reveal or to
 * the overview. ToggleContent is the one place that matches the visible parts to the state. The
 * rewards are handed to the manager only on collect, and closing releases the texture, the chest
 * subscriptions and the frame rate request in two steps.
 */
#include "src/quests/treasure_chests/popup/treasure_chest_popup.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "src/core/ads/ads.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/foundations/scheduling/action_invoker.h"
#include "src/citylife/audio/audio_manager.h"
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
#include "src/quests/treasure_chests/views/treasure_chest_popup_content_overview.h"
#include "src/quests/treasure_chests/views/treasure_chest_popup_landmark_view.h"
#include "src/quests/treasure_chests/views/treasure_chest_asset_settings.h"
#include "src/quests/treasure_chests/views/treasure_chest_renderer.h"
#include "src/quests/treasure_chests/treasure_chest_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

// Without a model or game the ads manager stays null, and the overview is still initialized with
// that null.
void TreasureChestPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  BaseVideoAdsManager* videoAdsManager = nullptr;
  if (model != nullptr && model->GetGame() != nullptr) {
    _manager = &model->GetGame()->TreasureChestManager();
    _balance = &model->GetGame()->Balance();
    videoAdsManager = &model->GetGame()->Ads().VideoAds3Manager();
  }
  if (_parts.contentOverview != nullptr) _parts.contentOverview->Initialize(videoAdsManager, &popupManager, _balance);
}

// A request of another type, or one without rewards, leaves _rewards null and ends the setup
// early. Past that check the request is known to be non-null, which is why chest is used further
// down without another test.
void TreasureChestPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto chest = std::dynamic_pointer_cast<TreasureChestPopupRequest>(request);
  _rewards = chest != nullptr ? chest->Rewards() : nullptr;
  // Numbers each showing so that delayed calls can tell whether they are stale. If a call captures
  // 1, closing makes the counter 2 and reopening makes it 3, so the old call no longer matches.
  ++_showing;
  _landmarks.clear();
  if (_rewards == nullptr) return;
  const TreasureChestType type = _rewards->TreasureChestType();
  const TreasureChestAssetSettingsPtr settings = TreasureChestAssetSettingsAssetCollection::ContainsAsset(type)
                                                     ? TreasureChestAssetSettingsAssetCollection::GetAsset(type)
                                                     : nullptr;
  // The chest's own settings decide the gradient; the general frame style for the type is looked
  // up only when there are none.
  if (_parts.backgroundGradient != nullptr) {
    if (settings != nullptr) {
      _parts.backgroundGradient->ApplyStyle(settings->TreasureChestPopupSettings().backgroundFrameGradientType);
    } else if (FrameStyleSettingsPtr style = FrameStyleSettingsAssetCollection::GetAsset(type, false)) {
      _parts.backgroundGradient->ApplyStyle(style->BodyFrameGradientType());
    }
  }
  // The window frames the overview, in the chest's colours.
  if (_parts.window != nullptr && settings != nullptr) _parts.window->ApplyStyle(settings->PopupWindowStyleSettings());
  if (_parts.window != nullptr && _manager != nullptr) {
    if (const TreasureChest* opened = _manager->GetTreasureChest(type)) _parts.window->SetTitle(opened->LocalizedName());
  }
  if (_parts.landmarkBackground != nullptr) _parts.landmarkBackground->Hide();
  if (chest->SkipToOverview()) {
    ShowRewards();
  } else {
    ShowOpening();
  }
}

// Subscribes to the renderer before showing the chest, so a texture change raised while Show runs
// already reaches the image. The three chest handles are kept because UnsubscribeChest needs them
// to detach this popup.
void TreasureChestPopup::ShowOpening() {
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::TreasureChestPopup);
  // Remembers that a request was pushed, so StopOpening pops it exactly once. The request outlasts
  // the animation and holds until the popup is closed or destroyed.
  _fpsRequested = true;
  // The renderer is created on first use and kept for later showings; OnDestroy is what destroys
  // it.
  if (_treasureChestRenderer.get() == nullptr) _treasureChestRenderer = TreasureChestRenderer::Create();
  TreasureChestRenderer* renderer = _treasureChestRenderer.get();
  _textureHandle = renderer->RenderTextureChangedEvent.Add(
      [this](const std::shared_ptr<engine::Texture>& texture) { ShowChestTexture(texture); });
  TreasureChestView* chest = renderer->Show(_rewards->TreasureChestType(), OpeningItems());
  _treasureChestView = chest;
  _chestClosedHandle = chest->TreasureChestClosedEvent.Add([this](bool landmark) { OnChestClosed(landmark); });
  _chestLeftHandle = chest->TreasureChestLeftEvent.Add([this] { ShowRewards(); });
  _chestLandmarkHandle = chest->TreasureChestLandmarkOpenedEvent.Add(
      [this](const std::vector<std::shared_ptr<const BuildingReward>>& landmarks) {
        OnTreasureChestLandmarkOpened(landmarks);
      });
  // The event reports changes only, so the current texture is assigned by hand once.
  ShowChestTexture(renderer->ChestRenderTexture());
  if (_parts.openingView != nullptr) _parts.openingView->Initialize(*chest);
  // While the popup is still opening, everything stays hidden and OnPopupOpened moves on to the
  // opening. If it is already open, that callback has passed and the switch must happen here.
  ToggleContent(Content::None);
  if (IsOpened()) ToggleContent(Content::Opening);
}

void TreasureChestPopup::ShowChestTexture(const std::shared_ptr<engine::Texture>& texture) {
  if (_parts.treasureChestImage != nullptr) _parts.treasureChestImage->SetTexture(texture);
}

void TreasureChestPopup::OnPopupOpened() {
  Popup::OnPopupOpened();
  // Content is still None only when ShowOpening is waiting for this moment; a popup that skipped
  // to the overview is left as it is.
  if (_content == Content::None && _treasureChestView.get() != nullptr) ToggleContent(Content::Opening);
}

void TreasureChestPopup::ToggleContent(Content content) {
  _content = content;
  // Without a chest (straight to the overview) the image has no texture and would cover the
  // background, so it shows only during the opening.
  if (_parts.treasureChestImage != nullptr) {
    _parts.treasureChestImage->gameObject()->SetActive(content == Content::Opening &&
                                                       _treasureChestView.get() != nullptr);
  }
  // The chest stays active behind the landmark reveal and the overview, and stops only for None or
  // when the popup loses focus.
  if (TreasureChestView* chest = _treasureChestView.get()) chest->SetActive(IsInFocus() && content != Content::None);
  if (_parts.chestButton != nullptr) _parts.chestButton->gameObject()->SetActive(content == Content::Opening);
  if (_parts.openingView != nullptr) _parts.openingView->SetActive(content == Content::Opening);
  if (_parts.landmarkContentView != nullptr) _parts.landmarkContentView->SetActive(content == Content::Landmark);
  // The window frames the overview; the opening and the reveal play on the whole screen.
  if (_parts.window != nullptr) _parts.window->gameObject()->SetActive(content == Content::Overview);
  if (content == Content::Overview && _parts.landmarkBackground != nullptr) _parts.landmarkBackground->Hide();
  if (_parts.contentOverview != nullptr) _parts.contentOverview->SetActive(content == Content::Overview);
  if (_parts.collectButton != nullptr) _parts.collectButton->gameObject()->SetActive(content == Content::Overview);
}

void TreasureChestPopup::OnFocusChanged() {
  Popup::OnFocusChanged();
  if (TreasureChestView* chest = _treasureChestView.get()) chest->SetActive(IsInFocus());
}

// Taps count only during the opening. If the picture or its rectangle is missing, the position
// stays empty and the tap is still passed on.
void TreasureChestPopup::OnChestTapped() {
  if (_content != Content::Opening) return;
  TreasureChestView* chest = _treasureChestView.get();
  if (chest == nullptr) return;
  // The burst plays where the finger is, among the chest's pictures.
  std::optional<engine::Vector3> at;
  const TreasureChestRenderer* renderer = _treasureChestRenderer.get();
  if (renderer != nullptr && _parts.treasureChestImage != nullptr) {
    if (const auto* picture = _parts.treasureChestImage->gameObject()->GetComponent<engine::RectTransform>()) {
      at = renderer->ChestWorldPoint(*picture, engine::Input::mousePosition());
    }
  }
  chest->OnPointerClick(at);
}

// Builds the cards in the order ordinary buildings, currencies, landmarks. An empty entry stands
// for a currency without a card, while a null building is dropped without leaving an entry.
std::vector<std::optional<TreasureChestPopup::Item>> TreasureChestPopup::OpeningItems() const {
  std::vector<std::optional<Item>> items;
  if (_rewards == nullptr) return items;
  std::vector<std::optional<Item>> landmarks;
  for (const auto& building : _rewards->Reward().Buildings()) {
    if (building == nullptr) continue;
    const IBuildingProperties& properties = building->BuildingProperties();
    // A building counts as a landmark when its properties implement the landmark interface, not by
    // any flag in the reward.
    const bool landmark = dynamic_cast<const ILandmarkBuildingProperties*>(&properties) != nullptr;
    Item item{.sprite = "buildings/" + properties.PrefabName(),
              .label = properties.LocalizedName(),
              .isBuilding = true,
              .isLandmark = landmark,
              .building = building,
              .currencyType = CurrencyType::Unknown};
    (landmark ? landmarks : items).push_back(std::move(item));
  }
  const Currencies& currencies = _rewards->Reward().Currencies();
  for (std::size_t i = 0; i < currencies.KeyCount(); ++i) {
    const Currency currency = currencies.GetCurrencyAt(i);
    const CurrencyType type = currency.ToCurrencyType();
    // What the wallet cannot hold now has no card; it still goes to the player when collected.
    if (currency.Value() <= 0 || (_balance != nullptr && !_balance->IsCurrencyAvailable(type))) {
      items.emplace_back(std::nullopt);
      continue;
    }
    const std::string sprite = "currencies/" + currency.Name() + "_default";
    // Each crane and each level-up comes out on its own.
    const bool oneByOne = (type == CurrencyType::Crane || type == CurrencyType::LevelUp) &&
                          currency.Value() <= MaxSingleUnits;
    // Three cranes, if MaxSingleUnits is at least three, give three cards labelled with 1, while
    // 500 of an ordinary currency give one card labelled with 500. Above the limit, cranes and
    // level-ups also share a single card, which bounds the number of cards.
    const std::int64_t units = oneByOne ? currency.Value() : 1;
    for (std::int64_t unit = 0; unit < units; ++unit) {
      items.push_back(Item{.sprite = sprite,
                           .label = Localization::Integer(oneByOne ? std::int64_t{1} : currency.Value(),
                                                          NumberFormatting::TimesX),
                           .isBuilding = false,
                           .isLandmark = false,
                           .building = nullptr,
                           .currencyType = type});
    }
  }
  // Landmarks are held back until now so that they end the list, whatever their place in the
  // reward.
  for (auto& landmark : landmarks) items.push_back(std::move(landmark));
  return items;
}

void TreasureChestPopup::OnChestClosed(bool landmark) {
  if (landmark && _parts.landmarkBackground != nullptr) _parts.landmarkBackground->Show();
}

void TreasureChestPopup::OnTreasureChestLandmarkOpened(
    const std::vector<std::shared_ptr<const BuildingReward>>& landmarks) {
  // Keeps a copy because the delayed calls below look landmarks up by index after this event has
  // returned.
  _landmarks = landmarks;
  if (_landmarks.empty()) {
    ShowRewards();
    return;
  }
  ShowLandmark(0);
  const int showing = _showing;
  // The first landmark is shown at once and each later one waits its index times LandmarkStagger:
  // with three landmarks, the second comes after one interval and the third after two.
  for (std::size_t i = 1; i < _landmarks.size(); ++i) {
    ActionInvoker::Invoke(
        *this,
        Action([this, showing, i] {
          // Does nothing if the popup was closed or reopened in the meantime, or if the content
          // has already moved on from the landmarks.
          if (showing == _showing && _content == Content::Landmark) ShowLandmark(i);
        }),
        static_cast<float>(i) * LandmarkStagger);
  }
  ToggleContent(Content::Landmark);
}

void TreasureChestPopup::ShowLandmark(std::size_t index) {
  if (_parts.landmarkContentView == nullptr || index >= _landmarks.size()) return;
  // Only the last landmark carries the callback that leads to the overview, so an earlier one
  // cannot cut the sequence short.
  const bool last = index + 1 == _landmarks.size();
  _parts.landmarkContentView->Initialize(_landmarks[index], GetPopupManager(),
                                         last ? std::function<void()>([this] { ShowRewards(); }) : nullptr);
}

void TreasureChestPopup::ShowRewards() {
  if (_parts.contentOverview != nullptr) _parts.contentOverview->Show(_rewards);
  ToggleContent(Content::Overview);
}

// Rewards are taken out of the member before they are consumed, so a second click fails the null
// check and cannot grant them twice. The local pointer keeps them alive for the manager call.
void TreasureChestPopup::OnCollectClicked() {
  if (_rewards == nullptr || _content != Content::Overview) return;
  const std::shared_ptr<TreasureChestRewards> rewards = _rewards;
  _rewards.reset();
  AudioManager::PlayClip(Clip::QuestComplete);
  if (_manager != nullptr) _manager->ConsumeRewards(*rewards);
  ClosePopupRequest();
}

void TreasureChestPopup::UnsubscribeRenderer() {
  if (TreasureChestRenderer* renderer = _treasureChestRenderer.get()) {
    renderer->RenderTextureChangedEvent.Remove(_textureHandle);
  }
  _textureHandle = 0;
}

// The handles are zeroed even when the view is already gone, so no stale handle is used against
// the next chest.
void TreasureChestPopup::UnsubscribeChest() {
  if (TreasureChestView* chest = _treasureChestView.get()) {
    chest->TreasureChestClosedEvent.Remove(_chestClosedHandle);
    chest->TreasureChestLeftEvent.Remove(_chestLeftHandle);
    chest->TreasureChestLandmarkOpenedEvent.Remove(_chestLandmarkHandle);
  }
  _chestClosedHandle = _chestLeftHandle = _chestLandmarkHandle = 0;
  _treasureChestView = nullptr;
}

// Can run twice, since both OnPopupClosed and OnDestroy call it: the flag guards the pop, and the
// cleared view leaves nothing more to unsubscribe.
void TreasureChestPopup::StopOpening() {
  if (_fpsRequested) FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::TreasureChestPopup);
  _fpsRequested = false;
  UnsubscribeChest();
  if (_parts.openingView != nullptr) _parts.openingView->Deinitialize();
}

// Detaches from the renderer first, so a texture change during Remove cannot reach the image, then
// clears the texture. The rest of the state is kept until OnPopupClosed.
void TreasureChestPopup::OnPopupClose(bool instant) {
  UnsubscribeRenderer();
  if (TreasureChestRenderer* renderer = _treasureChestRenderer.get()) renderer->Remove();
  if (_parts.treasureChestImage != nullptr) _parts.treasureChestImage->SetTexture(nullptr);
  Popup::OnPopupClose(instant);
}

void TreasureChestPopup::OnPopupClosed() {
  StopOpening();
  // Invalidates landmark calls that are still pending, before the list they index is cleared.
  ++_showing;
  _landmarks.clear();
  _rewards.reset();
  if (_parts.contentOverview != nullptr) _parts.contentOverview->Deinitialize();
  _content = Content::None;
  Popup::OnPopupClosed();
}

// Repeats the cleanup for a popup destroyed without being closed first. Unsubscribing comes before
// the renderer's object is destroyed, because the handler captures this popup.
void TreasureChestPopup::OnDestroy() {
  StopOpening();
  UnsubscribeRenderer();
  // The chest's stage belongs to this popup and goes with it.
  if (TreasureChestRenderer* renderer = _treasureChestRenderer.get()) engine::Destroy(renderer->gameObject());
  _treasureChestRenderer = nullptr;
  _rewards.reset();
  Popup::OnDestroy();
}

}  // namespace isle
