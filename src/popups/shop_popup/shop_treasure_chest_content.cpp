/*
 * Fills the treasure chest tab of the shop popup with one card per chest and routes clicks on
 * those cards to a contents popup, a key payment, a store purchase or the video buttons. Showing
 * the tab builds the cards from the chest manager's list, and hiding it destroys them. A shared
 * base card draws frame, icon and level state, while the keys and video cards add their own
 * buttons, banners and click rules. Cards keep raw pointers to the chest and game services and
 * redraw on chest events, so a card must be initialized before it is drawn and must unsubscribe
 * when destroyed.
 */
#include "src/popups/shop_popup/shop_treasure_chest_content.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/game/game.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/properties_root/properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/economy/shop/shop_product_bundle.h"
#include "src/economy/iap/iap_store_types.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/materials/material_extensions.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/shop_popup/iap_frames_properties.h"
#include "src/popups/shop_popup/shop_currency_content.h"
#include "src/quests/treasure_chests/model/treasure_chest.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_properties.h"
#include "src/quests/treasure_chests/treasure_chest_contents_popup_request.h"
#include "src/quests/treasure_chests/views/treasure_chest_buttons.h"
#include "src/services/localization/localization.h"
#include "src/services/particles/spawned_particles.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// --- icon ---

void TreasureChestIconView::Show(TreasureChestType type, bool isOpenable) {
  if (_parts.chestImage != nullptr) {
    _parts.chestImage->SetSprite(CurrencySpriteAssetCollection::GetCurrencySprite(type, CurrencySpriteType::Default));
    // The greyscale material marks a chest that cannot be opened now; the sprite itself is the
    // same in both states.
    MaterialExtensions::ApplyMaterial(*_parts.chestImage, isOpenable ? MaterialType::UI_Clip : MaterialType::UI_ClipGreyscale);
  }
  // Start from the chest picture for every type. A diamond chest's first swap then goes to the
  // building, and other types stay on the chest even if the view last showed a building.
  ShowChestIcon(true);
  const bool diamond = type == TreasureChestType::Diamond;
  if (_parts.particles != nullptr) {
    for (engine::ParticleSystem* system : _parts.particles->ParticleSystems()) {
      if (diamond) {
        system->Play(false);
      } else {
        system->Stop(false);
      }
    }
  }
  if (_parts.swappingContent == nullptr) return;
  if (diamond) {
    // Each callback flips the stored flag, so the pictures alternate chest, building, chest. The
    // lambda holds this view by raw pointer, so the view has to outlive the running swap.
    _parts.swappingContent->Play([this] { ShowChestIcon(!_isChestIconShowing); });
  } else {
    _parts.swappingContent->Stop();
  }
}

// Keeps the two images mutually exclusive. The flag is stored even when an image is missing,
// because the swap callback derives its next state from it.
void TreasureChestIconView::ShowChestIcon(bool show) {
  _isChestIconShowing = show;
  if (_parts.chestImage != nullptr) _parts.chestImage->gameObject()->SetActive(show);
  if (_parts.buildingImage != nullptr) _parts.buildingImage->gameObject()->SetActive(!show);
}

// --- the card of any chest ---

isle::TreasureChestType TreasureChestBaseShopItemView::TreasureChestType() const {
  // Falls back to Wooden when no chest is bound, so the result alone does not tell an unbound card
  // from a real wooden chest.
  return _treasureChest != nullptr ? _treasureChest->TreasureChestType() : TreasureChestType::Wooden;
}

engine::RectTransform* TreasureChestBaseShopItemView::MaskArea() const {
  return gameObject()->GetComponent<engine::RectTransform>();
}

bool TreasureChestBaseShopItemView::IsOpenable() const { return _treasureChest != nullptr && _treasureChest->IsOpenable(); }

// Binds the card to its chest and subscribes to openable changes. Only addresses are stored, so
// the arguments must outlive the card. Call it once per card, since there is a single handle for
// the subscription. It does not draw anything frame-related itself: the derived Initialize calls
// UpdateVisuals once its own fields are ready.
void TreasureChestBaseShopItemView::Initialize(TreasureChest& treasureChest, PopupManager& popupManager,
                                               const IapFramesProperties& framesProperties, std::int32_t iapIndex) {
  _treasureChest = &treasureChest;
  _popupManager = &popupManager;
  _framesProperties = &framesProperties;
  _iapIndex = iapIndex;
  if (_parts.nameText != nullptr) _parts.nameText->SetLocalizedString(treasureChest.LocalizedName());
  if (_parts.infoButtonRoot != nullptr) _parts.infoButtonRoot->SetActive(treasureChest.Properties().ShowContent());
  if (_parts.levelIconView != nullptr) {
    _parts.levelIconView->Initialize(
        &treasureChest.LevelRequirement(),
        TooltipTitleDescription::TooltipData(treasureChest.LocalizedName(),
                                             Localization::Key("treasure_chest_tooltip_description")));
  }
  // The event's bool is ignored because UpdateVisuals reads the current state from the chest
  // again.
  _openableHandle = treasureChest.OpenableChangedEvent.Add([this](bool) { UpdateVisuals(); });
}

// Interactable and locked are separate inputs. A video chest whose level is reached but which is
// not openable gives interactable false and locked false, so it gets a grey icon inside the
// unlocked frame.
void TreasureChestBaseShopItemView::UpdateVisuals() {
  if (_treasureChest == nullptr) return;
  const bool interactable = IsOpenable();
  const bool locked = !_treasureChest->LevelRequirement().IsUnlocked();
  if (_parts.frameView != nullptr) _parts.frameView->ApplyStyle(TreasureChestType(), interactable, locked);
  if (const FrameStyleType frame = FrameStyleSettingsAssetCollection::StyleType(TreasureChestType(), locked);
      _parts.frameImage != nullptr && frame != FrameStyleType::None) {
    // The enum name is the file name of the sprite, so renaming a frame style also means renaming
    // its asset. A style of None skips this and leaves the current sprite in place.
    _parts.frameImage->SetSprite(engine::SpriteLibrary::Load("ui/frames/" + std::string(NameOf(frame))));
  }
  if (_parts.iconView != nullptr) _parts.iconView->Show(TreasureChestType(), interactable);
  if (_parts.levelIconView != nullptr) _parts.levelIconView->UpdateVisibility();
}

void TreasureChestBaseShopItemView::OnContentsClicked() {
  if (_treasureChest == nullptr || _popupManager == nullptr) return;
  _popupManager->RequestInActiveSequence(std::make_shared<TreasureChestContentsPopupRequest>(*_treasureChest));
}

// Returns true when the click has been used up by opening the contents popup, and callers must
// then stop. With the instant-buy flag on, or for a chest that does not show its content, it
// returns false and the caller goes on to its own action.
bool TreasureChestBaseShopItemView::ShowsContentsOnClick(const FeatureFlagProperties& featureFlags) {
  if (_treasureChest == nullptr || featureFlags.InstantlyBuyTreasureChestEnabled() ||
      !_treasureChest->Properties().ShowContent()) {
    return false;
  }
  OnContentsClicked();
  return true;
}

// Unsubscribes while the chest pointer is still available, as the handler captures this card.
// Clearing the pointer afterwards turns later updates and clicks into no-ops and makes a second
// call harmless.
void TreasureChestBaseShopItemView::OnDestroy() {
  if (_treasureChest != nullptr) _treasureChest->OpenableChangedEvent.Remove(_openableHandle);
  _treasureChest = nullptr;
}

// --- keys chest ---

void KeysTreasureChestShopItemView::Initialize(KeysTreasureChest& treasureChest, const IapFramesProperties& framesProperties,
                                               std::int32_t iapIndex, Balance& balance, PopupManager& popupManager,
                                               GameStats& gameStats, const FeatureFlagProperties& featureFlags,
                                               PurchaseHandler* purchaseHandler) {
  _keysChest = &treasureChest;
  _balance = &balance;
  _gameStats = &gameStats;
  _featureFlags = &featureFlags;
  _purchaseHandler = purchaseHandler;
  TreasureChestBaseShopItemView::Initialize(treasureChest, popupManager, framesProperties, iapIndex);
  // Has to come after _keysChest is set, which it reads, and before UpdateVisuals, which uses the
  // sale flag it computes.
  RefreshStoreProduct();
  // Reported once per initialization and only if there is a product to buy; later bundle changes
  // do not report another view.
  if (_currentStoreProduct != nullptr) _gameStats->IAPViewed();
  UpdateVisuals();
  _bundleHandle = treasureChest.ProductBundleChangedEvent.Add([this] {
    RefreshStoreProduct();
    UpdateVisuals();
  });
}

// Caches the product to sell and whether it is on sale. The pointer refers to what the bundle
// returns, so it is fetched again whenever the bundle changes. With no bundle the product is null
// and the sale flag false, which makes OnIAPClicked do nothing.
void KeysTreasureChestShopItemView::RefreshStoreProduct() {
  const ChestShopProductBundle* bundle = _keysChest != nullptr ? _keysChest->ShopProductBundle() : nullptr;
  _currentStoreProduct = bundle != nullptr ? &bundle->ActiveProduct() : nullptr;
  _isOnSale = bundle != nullptr && bundle->IsOnSale();
}

// For a keys chest the level requirement alone decides; the chest's own IsOpenable is not
// consulted as it is in the base card.
bool KeysTreasureChestShopItemView::IsOpenable() const {
  return _keysChest != nullptr && _keysChest->LevelRequirement().IsUnlocked();
}

void KeysTreasureChestShopItemView::UpdateVisuals() {
  TreasureChestBaseShopItemView::UpdateVisuals();
  if (_keysChest == nullptr) return;
  if (GetParts().bannerView != nullptr && FramesProperties() != nullptr) {
    const auto& frames = FramesProperties()->TreasureChestIapFrameProperties;
    // Banners go by position in the row, not by chest type. With BestValueBannerIndex at 2, the
    // third card created carries that banner.
    GetParts().bannerView->Initialize(IapIndex() == frames.BestValueBannerIndex, IapIndex() == frames.PopularChoiceBannerIndex);
  }
  if (_keysParts.salesParticles != nullptr) _keysParts.salesParticles->SetActive(_isOnSale);
  if (_keysParts.buttons != nullptr) _keysParts.buttons->Initialize(*_keysChest, _purchaseHandler, _isOnSale);
}

// Tries three outcomes in order: contents popup, payment with keys, store purchase. With a cost of
// 10 keys and a balance of 4, CanAfford fails and the click starts the store purchase instead.
void KeysTreasureChestShopItemView::OnItemClicked() {
  if (_keysChest == nullptr || _balance == nullptr || _featureFlags == nullptr) return;
  if (ShowsContentsOnClick(*_featureFlags)) return;
  if (_balance->CanAfford(_keysChest->KeysProperties().Cost())) {
    _keysChest->BuyWithKeysWithConfirmation();
  } else {
    OnIAPClicked();
  }
}

// The player has chosen keys explicitly, so there is no fallback to the store purchase here.
void KeysTreasureChestShopItemView::OnKeysClicked() {
  if (_keysChest != nullptr) _keysChest->BuyWithKeysWithConfirmation();
}

void KeysTreasureChestShopItemView::OnIAPClicked() {
  if (_purchaseHandler == nullptr || _currentStoreProduct == nullptr) return;
  _purchaseHandler->InitiatePurchase(_currentStoreProduct, IapSource::ShopPopup, nullptr);
}

// Each level drops its own subscription: the bundle handler here, the openable handler in the
// base, which must therefore still be called.
void KeysTreasureChestShopItemView::OnDestroy() {
  if (_keysChest != nullptr) _keysChest->ProductBundleChangedEvent.Remove(_bundleHandle);
  _keysChest = nullptr;
  TreasureChestBaseShopItemView::OnDestroy();
}

// --- video chest ---

void VideoTreasureChestShopItemView::Initialize(VideoTreasureChest& treasureChest,
                                                const IapFramesProperties& framesProperties, std::int32_t iapIndex,
                                                PopupManager& popupManager, const FeatureFlagProperties& featureFlags) {
  _videoChest = &treasureChest;
  _featureFlags = &featureFlags;
  TreasureChestBaseShopItemView::Initialize(treasureChest, popupManager, framesProperties, iapIndex);
  if (_videoParts.buttons != nullptr) _videoParts.buttons->Initialize(treasureChest, popupManager);
  // Needed for the first draw, because the base Initialize only subscribes and fills in texts.
  UpdateVisuals();
}

void VideoTreasureChestShopItemView::UpdateVisuals() {
  TreasureChestBaseShopItemView::UpdateVisuals();
  if (_videoChest == nullptr) return;
  if (GetParts().bannerView != nullptr) {
    GetParts().bannerView->Initialize(_videoChest->IsOpenable(), Localization::Key("open_now"));
  }
}

// Without a contents popup, the whole card acts as its button and hands the click to the same
// buttons view.
void VideoTreasureChestShopItemView::OnItemClicked() {
  if (_videoChest == nullptr || _featureFlags == nullptr) return;
  if (ShowsContentsOnClick(*_featureFlags)) return;
  if (_videoParts.buttons != nullptr) _videoParts.buttons->OnClicked();
}

// --- the tab ---

void ShopPopupTreasureChestContent::Initialize(const ShopPopupContentDependencies& dependencies) {
  ShopPopupContentBase::Initialize(dependencies);
  // Without a game the service pointers are not assigned here. They are otherwise filled in
  // together, which is why CreateItems tests only the chest manager before dereferencing the
  // others.
  if (dependencies.Game == nullptr) return;
  Game& game = *dependencies.Game;
  _balance = &game.Balance();
  _gameStats = &game.GameStats();
  _popupManager = &game.PopupManager();
  _treasureChestManager = &game.TreasureChestManager();
  _featureFlagProperties = &game.Properties().FeatureFlagProperties();
  _iapFramesProperties = &game.Properties().IapFramesProperties();
  _purchaseHandler = dependencies.PurchaseHandler;
}

// Searches only cards that currently exist, so it returns null while the tab is hidden or when the
// chest was skipped during creation.
TreasureChestBaseShopItemView* ShopPopupTreasureChestContent::GetChestItem(TreasureChestType type) const {
  for (TreasureChestBaseShopItemView* card : _chestShopItems) {
    if (card->TreasureChestType() == type) return card;
  }
  return nullptr;
}

void ShopPopupTreasureChestContent::SetVisible(bool visible) {
  ShopPopupContentBase::SetVisible(visible);
  if (!visible) {
    DestroyItems();
    return;
  }
  _activeSaleEvent = _treasureChestManager != nullptr ? _treasureChestManager->TryGetActiveChestSale() : nullptr;
  CreateItems();
}

void ShopPopupTreasureChestContent::CreateItems() {
  // Clearing first keeps a repeated SetVisible(true) from adding a second set of cards.
  DestroyItems();
  if (_treasureChestManager == nullptr || _row == nullptr) return;
  for (TreasureChest* chest : _treasureChestManager->AllTreasureChests()) {
    // Counts cards created so far, not chests visited. If the first chest is skipped, the second
    // one gets index 0, so banner positions follow what the player sees.
    const auto iapIndex = static_cast<std::int32_t>(_chestShopItems.size());
    if (auto* keys = dynamic_cast<KeysTreasureChest*>(chest)) {
      if (keys->ShopProductBundle() == nullptr) {
        engine::Log::Warning("Cannot find chest IAP with game product name '" + keys->KeysProperties().IAPGameProductName() +
                             "'.");
        // Skips just this chest; the loop goes on and the remaining cards close the gap.
        continue;
      }
      if (!_keysCardTemplate) continue;
      KeysTreasureChestShopItemView* card = _keysCardTemplate(*_row->transform());
      card->Initialize(*keys, *_iapFramesProperties, iapIndex, *_balance, *_popupManager, *_gameStats,
                       *_featureFlagProperties, _purchaseHandler);
      _chestShopItems.push_back(card);
    } else if (auto* video = dynamic_cast<VideoTreasureChest*>(chest)) {
      if (!_videoCardTemplate) continue;
      VideoTreasureChestShopItemView* card = _videoCardTemplate(*_row->transform());
      card->Initialize(*video, *_iapFramesProperties, iapIndex, *_popupManager, *_featureFlagProperties);
      _chestShopItems.push_back(card);
    }
  }
}

// The list must be emptied along with the objects, or GetChestItem would follow pointers to
// destroyed cards and the next index would not start at 0.
void ShopPopupTreasureChestContent::DestroyItems() {
  for (TreasureChestBaseShopItemView* card : _chestShopItems) engine::Destroy(card->gameObject());
  _chestShopItems.clear();
}

}  // namespace isle
