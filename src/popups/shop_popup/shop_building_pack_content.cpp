/*
 * Fills the shop tab that sells building packs: a scrolling list of pack cards and the tab header
 * that advertises a running sale. The content builds its cards from the manager's available packs
 * each time it is shown and destroys them when it is hidden, so cards exist only while the tab is
 * visible. The header works on its own: it listens to the manager's change event while shown and
 * picks its pack afresh on each refresh. Both keep a life guard beside the raw manager pointer and
 * test it before reading packs or touching the event. Each card shares ownership of its pack until
 * it is deinitialized.
 */
#include "src/popups/shop_popup/shop_building_pack_content.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/core/game/game.h"
#include "src/economy/building_packs/building_pack.h"
#include "src/economy/building_packs/building_pack_manager.h"
#include "src/economy/building_packs/building_pack_sale_live_ops_event.h"
#include "src/economy/building_packs/building_packs_popup_request.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/building_packs_popup/building_pack_asset_settings.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_scroll_list.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// A picture of the sale's artwork, or none.
std::optional<engine::Sprite> SaleImage(const BuildingPack& pack, const char* key) {
  // Artwork needs a running sale, its event and a loaded start asset; if one is absent the caller
  // falls back to its standard picture.
  if (!pack.IsOnSale() || pack.SaleEvent() == nullptr || pack.SaleEvent()->StartAsset() == nullptr) return std::nullopt;
  LoadedImage image = pack.SaleEvent()->StartAsset()->TryGetImage(key);
  if (!image) return std::nullopt;
  return image.sprite;
}

}  // namespace

// ---- card

void ShopPopupBuildingPackElementView::Initialize(std::shared_ptr<BuildingPack> pack, PopupManager& popupManager,
                                                  PurchaseHandler* purchaseHandler) {
  // The pack is stored before the null check, so a card given no pack drops its earlier one and
  // its info button does nothing.
  _buildingPack = std::move(pack);
  _popupManager = &popupManager;
  if (_buildingPack == nullptr) return;
  const BuildingPack& p = *_buildingPack;
  const BuildingPackAssetSettings settings = BuildingPackAssetSettings::For(p.BuildingPackType());
  if (_parts.titleText != nullptr) {
    _parts.titleText->ApplyStyle(settings.ShopTitleTextStyle);
    _parts.titleText->SetLocalizedString(Localization::Key(settings.TitleLocalizationKey));
  }
  if (_parts.buildingPackImage != nullptr) {
    // The sale's own picture wins; without it the card loads the standard shop picture for the
    // pack's type.
    const std::optional<engine::Sprite> saleItem = SaleImage(p, "OptionalShopItem");
    _parts.buildingPackImage->SetSprite(saleItem ? *saleItem : engine::SpriteLibrary::Load(settings.ShopImage));
  }
  if (_parts.newBannerRoot != nullptr) _parts.newBannerRoot->SetActive(p.IsNew());
  if (_parts.saleButton != nullptr && purchaseHandler != nullptr) {
    _parts.saleButton->Initialize(*purchaseHandler, p.GetStoreProduct(false), p.GetStoreProduct(true), p.IsOnSale(),
                                  IapSource::BuildingPack, {});
  }
  // Stricter than IsOnSale alone, because the countdown below reads its end time from the event.
  const bool onSale = p.IsOnSale() && p.SaleEvent() != nullptr;
  if (_parts.saleTimerRoot != nullptr) _parts.saleTimerRoot->SetActive(onSale);
  if (_parts.saleTimer != nullptr) {
    if (onSale) {
      _parts.saleTimer->StartTimer(p.SaleEvent()->EndTime(), true);
    } else {
      // Stops a countdown that an earlier pack may have left running on this card.
      _parts.saleTimer->StopTimer();
    }
  }
}

void ShopPopupBuildingPackElementView::Deinitialize() {
  if (_parts.saleTimer != nullptr) _parts.saleTimer->StopTimer();
  _buildingPack = nullptr;
}

void ShopPopupBuildingPackElementView::OnInfoClicked() {
  if (_buildingPack == nullptr || _popupManager == nullptr) return;
  _popupManager->RequestInActiveSequence(std::make_shared<BuildingPacksPopupRequest>(_buildingPack));
}

// ---- content

bool ShopPopupBuildingPackContent::CanShowContent() const {
  // The order matters: the pointer and the guard are tested before the manager is called. An
  // enabled tab with no available pack still counts as having no content.
  return ShopPopupContentBase::CanShowContent() && _buildingPackManager != nullptr && _managerGuard &&
         _buildingPackManager->ShopTabEnabled() && !_buildingPackManager->AvailableBuildingPacks().empty();
}

void ShopPopupBuildingPackContent::Initialize(const ShopPopupContentDependencies& dependencies) {
  ShopPopupContentBase::Initialize(dependencies);
  _purchaseHandler = dependencies.PurchaseHandler;
  // Without a game the manager pointer stays unset, and both CanShowContent and ShowBuildingPacks
  // treat that as nothing to offer.
  if (dependencies.Game == nullptr) return;
  _buildingPackManager = &dependencies.Game->BuildingPackManager();
  _managerGuard = _buildingPackManager->Guard();
  _popupManager = &dependencies.Game->PopupManager();
}

void ShopPopupBuildingPackContent::SetVisible(bool visible) {
  ShopPopupContentBase::SetVisible(visible);
  if (visible) {
    ShowBuildingPacks();
  } else {
    ClearItems();
  }
}

void ShopPopupBuildingPackContent::ShowBuildingPacks() {
  // Showing twice in a row would otherwise append a second set of cards.
  ClearItems();
  if (_buildingPackManager == nullptr || !_managerGuard || _popupManager == nullptr || !_itemTemplate ||
      _itemParent == nullptr) {
    return;
  }
  for (const std::shared_ptr<BuildingPack>& pack : _buildingPackManager->AvailableBuildingPacks()) {
    ShopPopupBuildingPackElementView* item = _itemTemplate(*_itemParent->transform());
    // Skipping null here keeps the list free of null entries, which ClearItems relies on when it
    // dereferences each one.
    if (item == nullptr) continue;
    item->Initialize(pack, *_popupManager, _purchaseHandler);
    _items.push_back(item);
  }
  // Runs after the cards are added, so the scroll position is set for the new content rather than
  // the old.
  if (_scrollView != nullptr) popup_layout::ScrollToReadingStart(*_scrollView, _itemParent);
}

void ShopPopupBuildingPackContent::ClearItems() {
  for (ShopPopupBuildingPackElementView* item : _items) {
    // Deinitialize comes first, so the timer is stopped and the pack released before the object is
    // destroyed.
    item->Deinitialize();
    engine::Destroy(item->gameObject());
  }
  _items.clear();
}

void ShopPopupBuildingPackContent::OnDestroy() {
  ClearItems();
  ShopPopupContentBase::OnDestroy();
}

// ---- tab

void ShopPopupBuildingPackTabView::Initialize(const ShopPopupTabDependencies& dependencies) {
  // Must run before the manager is replaced: the handle belongs to the old manager, and removing
  // it from the new one would leave the old subscription in place.
  Unsubscribe();
  _buildingPackManager = dependencies.BuildingPackManager;
  _managerGuard = _buildingPackManager != nullptr ? _buildingPackManager->Guard() : engine::LifeGuard();
}

void ShopPopupBuildingPackTabView::ShowInternal() {
  ShopPopupTabView::ShowInternal();
  // A handle of 0 means not subscribed, so repeated shows add a single listener. The callback
  // captures this, which is why both hiding and destruction unsubscribe.
  if (_buildingPackManager != nullptr && _managerGuard && _handle == 0) {
    _handle = _buildingPackManager->AvailableBuildingPacksChangedEvent.Add([this] { Refresh(); });
  }
  // Runs even without a manager, which puts the header back to its default picture with no timer.
  Refresh();
}

void ShopPopupBuildingPackTabView::HideInternal() {
  ShopPopupTabView::HideInternal();
  Unsubscribe();
}

void ShopPopupBuildingPackTabView::OnDestroy() {
  Unsubscribe();
  _buildingPackManager = nullptr;
  ShopPopupTabView::OnDestroy();
}

void ShopPopupBuildingPackTabView::Unsubscribe() {
  if (_handle != 0 && _buildingPackManager != nullptr && _managerGuard) {
    _buildingPackManager->AvailableBuildingPacksChangedEvent.Remove(_handle);
  }
  // Cleared even when the manager is gone and nothing could be removed, so that a later show can
  // subscribe again.
  _handle = 0;
}

void ShopPopupBuildingPackTabView::Refresh() {
  // This is a plain pointer into the manager's packs, so it is reset and looked up again on each
  // refresh. The first pack on sale wins: with A at its normal price and B and C on sale, the
  // header shows B.
  _shownPack = nullptr;
  if (_buildingPackManager != nullptr && _managerGuard) {
    for (const auto& pack : _buildingPackManager->AvailableBuildingPacks()) {
      if (pack->IsOnSale()) {
        _shownPack = pack.get();
        break;
      }
    }
  }
  const Decorations& d = _decorations;
  const std::optional<engine::Sprite> tabImage =
      _shownPack != nullptr ? SaleImage(*_shownPack, "OptionalShopTab") : std::nullopt;
  // Exactly one of the two picture roots is active; a sale without tab artwork keeps the default
  // picture.
  if (d.defaultImageRoot != nullptr) d.defaultImageRoot->SetActive(!tabImage.has_value());
  if (d.eventImageRoot != nullptr) d.eventImageRoot->SetActive(tabImage.has_value());
  // An empty sprite replaces artwork left over from an earlier sale.
  if (d.eventImage != nullptr) d.eventImage->SetSprite(tabImage ? *tabImage : engine::Sprite());
  if (d.saleBadge != nullptr) d.saleBadge->gameObject()->SetActive(false);
  if (d.timerView != nullptr) {
    // A pack can report a sale yet have no event; the timer is then hidden and stopped.
    const BuildingPackSaleLiveOpsEvent* sale = _shownPack != nullptr ? _shownPack->SaleEvent() : nullptr;
    d.timerView->gameObject()->SetActive(sale != nullptr);
    if (sale != nullptr) {
      d.timerView->StartTimer(sale->EndTime(), true);
    } else {
      d.timerView->StopTimer();
    }
  }
}

}  // namespace isle
