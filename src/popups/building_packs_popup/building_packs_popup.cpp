/*
 * Fills the popup from the packs in its request and runs its opening scroll. Opening makes one
 * item per pack; the item turns the pack into elements, its grid places them on cells and makes a
 * card for each, and the grid's size then flows back up to set the button's place and the item's
 * height. Element views dress the cards and answer taps. Opening also holds an unlimited frame
 * rate, which closing or destruction gives back once. Views are kept as raw pointers, so they are
 * destroyed and forgotten together.
 */
#include "src/popups/building_packs_popup/building_packs_popup.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/citylife/road_agents/road_agent_asset_settings.h"
#include "src/citylife/walkers/walker_properties.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/core/game/game.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/economy/building_packs/building_pack.h"
#include "src/economy/building_packs/building_pack_sale_live_ops_event.h"
#include "src/economy/building_packs/building_packs_popup_request.h"
#include "src/economy/building_packs/dynamic_layout_grid.h"
#include "src/economy/currencies/popup/reward_view.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/hud/fluttering_images.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/building_packs_popup/building_pack_asset_settings.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

using engine::Vector2;

// Answers a reference into settings, so the settings must outlive the use of the result.
const BuildingPackGridLayout::SizeSettings& SettingsOf(BuildingPackElementSize size,
                                                       const BuildingPackGridLayout::Settings& settings) {
  // Covers a size value outside the three cases with a single cell. It is static because the
  // function returns it by reference.
  static const BuildingPackGridLayout::SizeSettings other{{1, 1}, 20};
  switch (size) {
    case BuildingPackElementSize::Small: return settings.small;
    case BuildingPackElementSize::Medium: return settings.medium;
    case BuildingPackElementSize::Large: return settings.large;
  }
  return other;
}

// The pack on sale whose sale ends first; none without a sale.
const BuildingPack* FirstToEndSale(const std::vector<std::shared_ptr<BuildingPack>>& packs) {
  const BuildingPack* first = nullptr;
  for (const auto& pack : packs) {
    // Skipping packs without a sale event lets callers read SaleEvent() on the result without
    // checking it again.
    if (pack == nullptr || !pack->IsOnSale() || pack->SaleEvent() == nullptr) continue;
    // The strict comparison keeps the earlier pack in the list when two sales end at the same
    // time.
    if (first == nullptr || pack->SaleEvent()->EndTime() < first->SaleEvent()->EndTime()) first = pack.get();
  }
  return first;
}

}  // namespace

// ---- BuildingPackElementView

void BuildingPackElementView::Initialize(const BuildingPackBaseElement& element,
                                         const BuildingPackColorScheme& colorScheme, PopupManager* popupManager) {
  // For a road, currency or walker element the cast gives null. The reward is then null too, which
  // hides the button below and makes OnClicked do nothing.
  const auto* building = dynamic_cast<const BuildingPackBuildingElement*>(&element);
  _buildingReward = building != nullptr ? building->BuildingReward : nullptr;
  _popupManager = popupManager;
  const IBuildingProperties* properties = _buildingReward != nullptr ? &_buildingReward->BuildingProperties() : nullptr;
  const bool legendary = properties != nullptr && properties->BuildingRarity() == BuildingRarity::Legendary;
  if (_parts.background != nullptr) {
    // Rarity wins over the theme: a legendary building takes the special gradient in whichever
    // pack it appears.
    _parts.background->ApplyGradient(legendary ? BuildingPackAssetSettings::SpecialElementGradientColors
                                               : colorScheme.ElementGradientColors);
  }
  if (_parts.button != nullptr) _parts.button->gameObject()->SetActive(_buildingReward != nullptr);
  // Called with null for other cards too, so that a view initialized again loses the label, boost
  // and lowered picture of its former building.
  ShowLegendary(legendary ? properties : nullptr);
}

void BuildingPackElementView::OnClicked() {
  if (_popupManager == nullptr || _buildingReward == nullptr) return;
  // The information popup's request takes the concrete BuildingProperties, so a reward whose
  // properties are another implementation of the interface ignores the tap.
  const auto* properties = dynamic_cast<const BuildingProperties*>(&_buildingReward->BuildingProperties());
  if (properties == nullptr) return;
  // The image data lives in the reward, which the request keeps alive.
  std::shared_ptr<const IBuildingImageData> image(_buildingReward, &_buildingReward->BuildingImageData());
  _popupManager->RequestInActiveSequence(std::make_shared<InfoBuildingPopupRequest>(
      *properties, std::move(image), BuildingObtainSource::BuildingPack, GameContext::Default));
}

void BuildingPackElementView::ShowLegendary(const IBuildingProperties* building) {
  const bool legendary = building != nullptr;
  if (_parts.landmarkGroup != nullptr) _parts.landmarkGroup->SetActive(legendary);
  // Position and size are changed relative to their current values, so the flag lets the drop
  // apply once and be undone once. Without it, a second call for a legendary building would lower
  // the picture by another 30.
  if (_parts.picture != nullptr && legendary != _pictureLowered) {
    // With a drop of 30 and a pivot at 0.5, the position moves down 15 and the height shrinks by
    // 30: the top edge falls 30 and the bottom edge stays. Returning to a plain card uses -30 and
    // reverses both.
    const float drop = legendary ? _parts.pictureDrop : -_parts.pictureDrop;
    // The picture's top comes down by the drop; its foot stays.
    _parts.picture->SetAnchoredPosition(_parts.picture->anchoredPosition() +
                                        engine::Vector2{0, -drop * _parts.picture->pivot().y});
    _parts.picture->SetSizeDelta(_parts.picture->sizeDelta() + engine::Vector2{0, -drop});
    _pictureLowered = legendary;
  }
  // A legendary building without landmark boosts shows its label alone.
  const auto* landmark = dynamic_cast<const ILandmarkBuildingProperties*>(building);
  // Null for a null building and for one that is no landmark, which leaves boosted false in both
  // cases.
  const std::vector<std::int32_t>* boosts = landmark != nullptr ? &landmark->BoostPercentagePerLevel() : nullptr;
  const bool boosted = boosts != nullptr && !boosts->empty();
  if (_parts.boostRoot != nullptr) _parts.boostRoot->SetActive(boosted);
  // The list has one entry per level, so its last entry is the boost at the highest level; boosted
  // has already ruled out an empty list.
  if (boosted && _parts.boostText != nullptr) _parts.boostText->SetLocalizedString(Localization::Percentage(boosts->back()));
  if (_parts.boostEffect == nullptr) return;
  if (legendary) {
    _parts.boostEffect->PlayBoost();
  } else {
    _parts.boostEffect->Stop();
  }
}

// ---- BuildingPackGridLayout

BuildingPackGridLayout::Layout BuildingPackGridLayout::CalculateLayout(const BuildingPackElements& elements,
                                                                       const Settings& settings) {
  // Works in unscaled units and makes no views. The result holds raw pointers into elements, so it
  // must not be used after that list is gone. The elements themselves must not be null.
  Layout layout;
  // Elements are inserted in list order, so the order of the pack's elements can change where they
  // land.
  DynamicLayoutGrid grid(settings.columns);
  for (const auto& element : elements) {
    const SizeSettings& size = SettingsOf(element->Size, settings);
    const auto w = static_cast<std::int32_t>(size.size.x);
    const auto h = static_cast<std::int32_t>(size.size.y);
    const LayoutCell cell = grid.InsertElement(w, h);
    // An element for which the grid finds no cell is left out of the layout and so gets no card.
    if (cell == DynamicLayoutGrid::InvalidCell) continue;
    LayoutElement placed;
    // With the default settings, a medium element in column 2 of row 1 sits at (2 * 162, -1 * 212)
    // = (324, -212).
    placed.position = {static_cast<float>(cell.U) * (settings.cellSize.x + settings.spacing.x),
                       -static_cast<float>(cell.V) * (settings.cellSize.y + settings.spacing.y)};
    // A card spanning several cells also covers the gaps between them: a medium one is 2 * 150 +
    // 12 = 312 wide and 200 high.
    placed.size = {settings.cellSize.x * size.size.x + settings.spacing.x * std::max(size.size.x - 1, 0.0f),
                   settings.cellSize.y * size.size.y + settings.spacing.y * std::max(size.size.y - 1, 0.0f)};
    placed.element = element.get();
    layout.elements.push_back(placed);
  }
  const LayoutCell used = grid.CurrentSize();
  layout.usedCells = {static_cast<float>(used.U), static_cast<float>(used.V)};
  const float columns = static_cast<float>(settings.columns);
  const float full = columns * settings.cellSize.x + (columns - 1) * settings.spacing.x;
  const float usedWidth = layout.usedCells.x * settings.cellSize.x + (layout.usedCells.x - 1) * settings.spacing.x;
  // Widens a narrow grid towards the full column width, never shrinking it. By default the full
  // width is 5 * 150 + 4 * 12 = 798. Four used columns take 636, so the scale is about 1.25 and
  // the grid fills 798; three take 474, whose ratio of about 1.68 is cut to 1.5, giving 711.
  layout.scale = usedWidth > 0 ? std::clamp(full / usedWidth, 1.0f, settings.maxScaleFactor) : 1.0f;
  layout.preferredSize = {usedWidth * layout.scale,
                          layout.scale * (layout.usedCells.y * settings.cellSize.y +
                                          (layout.usedCells.y - 1) * settings.spacing.y)};
  return layout;
}

Vector2 BuildingPackGridLayout::Initialize(BuildingPackElements elements, const BuildingPackColorScheme& colorScheme,
                                           PopupManager* popupManager) {
  // Must come before the new elements are stored, because it empties _elements as well as
  // destroying the old cards.
  Deinitialize();
  _elements = std::move(elements);
  // Calculated from the stored member, not the parameter, because the layout points at elements
  // that _elements now owns.
  const Layout layout = CalculateLayout(_elements, _settings);
  // The size is answered even when no cards can be made, so the item can still work out its height
  // from it.
  if (_elementParent == nullptr || !_cardTemplate) return layout.preferredSize;
  // Loaded on the first call that gets this far, then shared by every grid for the rest of the
  // run.
  static const RoadAgentAssetSettingsList looks = RoadAgentAssetSettingsList::Load();
  // The grid is centred in its parent: its left edge is half the used width left of the middle.
  const float left = -layout.preferredSize.x / 2;
  for (const LayoutElement& placed : layout.elements) {
    RewardView* card = _cardTemplate(*_elementParent);
    if (card == nullptr) continue;
    const BuildingPackBaseElement* element = placed.element;
    // Each kind of element has its own RewardView::Initialize overload, so a new kind needs a
    // branch here or its card is thrown away.
    if (const auto* building = dynamic_cast<const BuildingPackBuildingElement*>(element)) {
      card->Initialize(*building->BuildingReward, building->Amount);
    } else if (const auto* road = dynamic_cast<const BuildingPackRoadElement*>(element)) {
      card->Initialize(road->RoadType);
    } else if (const auto* currency = dynamic_cast<const BuildingPackCurrencyElement*>(element)) {
      card->Initialize(currency->Currency);
    } else if (const auto* walker = dynamic_cast<const BuildingPackWalkerElement*>(element)) {
      card->Initialize(*walker->WalkerProperties, looks.Find(walker->WalkerProperties->BaseKey()));
    } else {
      engine::Log::Error("Unknown element type: " + std::string(typeid(*element).name()));
      // The card was already made under the parent, so it has to be destroyed here; it never
      // reaches _elementInstances, and Deinitialize would not find it.
      engine::Destroy(card->gameObject());
      continue;
    }
    if (auto* view = card->gameObject()->GetComponent<BuildingPackElementView>()) {
      view->Initialize(*element, colorScheme, popupManager);
    }
    // Applied after the card's own Initialize, so the theme's text style is the last one set.
    if (LumoText* amount = card->AmountText()) amount->ApplyStyle(colorScheme.ElementTextStyle);
    auto* rect = card->gameObject()->GetComponent<engine::RectTransform>();
    const Vector2 size = placed.size * layout.scale;
    const Vector2 cardSize = RewardElement::ElementSize();
    // The card keeps its own size and is scaled as a whole. Taking the smaller ratio keeps its
    // proportions and fits it inside the cells, leaving room on one axis when the shapes differ.
    const float fit = std::min(size.x / cardSize.x, size.y / cardSize.y);
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetPivot({0.5f, 0.5f});
    // The layout gives top-left corners but the pivot is the card's middle, hence the half sizes.
    // Five small cards at scale 1 have left = -399, so the first card's centre is at x = -399 + 75
    // = -324 and y = -100.
    rect->SetAnchoredPosition(
        {left + placed.position.x * layout.scale + size.x / 2, placed.position.y * layout.scale - size.y / 2});
    card->transform()->SetLocalScale({fit, fit, 1});
    _elementInstances.push_back(card);
  }
  return layout.preferredSize;
}

// Can be called repeatedly: after the first call both lists are empty and there is nothing left to
// destroy.
void BuildingPackGridLayout::Deinitialize() {
  for (RewardView* view : _elementInstances) engine::Destroy(view->gameObject());
  _elementInstances.clear();
  _elements.clear();
}

// ---- BuildingPackInfoItemView

bool BuildingPackInfoItemView::Initialize(BuildingPack& pack, PurchaseHandler* purchaseHandler,
                                          PopupManager* popupManager, const BuildingPropertiesList& buildings,
                                          const WalkerPropertiesList& walkers, bool showDivider, bool showBanner) {
  std::optional<BuildingPackElements> elements = CreateBuildingPackElements(pack, buildings, walkers);
  // Leaves before any part is touched; the caller is expected to destroy the unused item.
  if (!elements) return false;
  const BuildingPackAssetSettings settings = BuildingPackAssetSettings::For(pack.BuildingPackType());
  if (_parts.titleText != nullptr) {
    _parts.titleText->ApplyStyle(settings.ColorScheme.TitleTextStyle);
    _parts.titleText->SetLocalizedString(Localization::Key(settings.TitleLocalizationKey));
  }
  const bool onSale = pack.IsOnSale();
  if (_parts.subtitleText != nullptr) _parts.subtitleText->gameObject()->SetActive(onSale);
  Vector2 gridSize;
  if (_parts.gridLayout != nullptr) {
    // The elements are moved into the grid, so they must not be read after this call.
    gridSize = _parts.gridLayout->Initialize(std::move(*elements), settings.ColorScheme, popupManager);
  }
  if (_parts.gridRect != nullptr) _parts.gridRect->SetSizeDelta({gridSize.x, gridSize.y});

  LumoStoreProduct* full = pack.GetStoreProduct(false);
  LumoStoreProduct* sale = pack.GetStoreProduct(true);
  if (_parts.saleButton != nullptr && purchaseHandler != nullptr) {
    _parts.saleButton->Initialize(*purchaseHandler, full, sale, onSale, IapSource::BuildingPack, {});
  }
  // The badge needs a real price difference: a sale whose product is missing or costs the same as
  // the full one shows the subtitle but no badge.
  const bool discounted = onSale && sale != nullptr && full != nullptr && sale->DollarPrice != full->DollarPrice;
  if (_parts.saleBadgeRoot != nullptr) _parts.saleBadgeRoot->SetActive(discounted);
  std::optional<engine::Sprite> banner;
  if (onSale && pack.SaleEvent() != nullptr && pack.SaleEvent()->StartAsset() != nullptr) {
    LoadedImage image = pack.SaleEvent()->StartAsset()->TryGetImage("SaleBanner");
    if (image) banner = image.sprite;
  }
  // Both conditions matter: the caller allows a banner for the first item of a group, and the sale
  // must have supplied the picture.
  const bool bannerShown = showBanner && banner.has_value();
  if (_parts.bannerBand != nullptr) _parts.bannerBand->gameObject()->SetActive(bannerShown);
  if (_parts.banner != nullptr) {
    _parts.banner->gameObject()->SetActive(bannerShown);
    if (banner) {
      _parts.banner->SetSprite(*banner);
      auto* art = _parts.banner->GetComponent<engine::RectTransform>();
      const engine::Rect rect = banner->rect();
      if (art != nullptr && _parts.bannerBand != nullptr && rect.width > 0 && rect.height > 0) {
        // Covers the band at the art's own proportions; the band clips the overhang.
        const Vector2 band = _parts.bannerBand->sizeDelta();
        // The larger ratio makes the art cover both sides. For a band of 800 by 100 and art of 400
        // by 200, the ratios are 2 and 0.5, so the art becomes 800 by 400 and the band shows a
        // slice of it.
        const float scale = std::max(band.x / rect.width, band.y / rect.height);
        art->SetSizeDelta({rect.width * scale, rect.height * scale});
      }
    }
  }
  if (_parts.divider != nullptr) _parts.divider->SetActive(showDivider);

  if (_parts.buttonRect != nullptr) {
    // Puts the button's pivot halfway down the footer. With the default header and footer and a
    // grid 412 high, y is -110 - 412 - 70 = -592, within a total height of 662.
    _parts.buttonRect->SetAnchoredPosition({0, -_parts.headerHeight - gridSize.y - _parts.footerHeight / 2});
  }
  // The list lays its items out by this height; the root takes it too, so the button under the grid
  // stays inside the item the list scrolls to.
  const float height = _parts.headerHeight + gridSize.y + _parts.footerHeight;
  if (_parts.layoutElement != nullptr) _parts.layoutElement->SetPreferredHeight(height);
  if (_parts.root != nullptr) _parts.root->SetSizeDelta({_parts.root->sizeDelta().x, height});
  return true;
}

// ---- BuildingPacksPopup

BuildingPacksPopup::~BuildingPacksPopup() { ReleaseFrameRate(); }

void BuildingPacksPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _purchaseHandler = popupViewModel.purchaseHandler;
  // Without a model or a game both lists stay null, and OnPopupOpen then shows no packs.
  if (model != nullptr && model->GetGame() != nullptr) {
    _buildingPropertiesList = &model->GetGame()->Properties().BuildingPropertiesList();
    _walkerPropertiesList = &model->GetGame()->Properties().WalkerPropertiesList();
  }
}

void BuildingPacksPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto typed = std::dynamic_pointer_cast<BuildingPacksPopupRequest>(request);
  // The two property lists are set together, so testing the building list also covers the walker
  // list dereferenced below.
  if (typed == nullptr || _buildingPropertiesList == nullptr || !_parts.itemTemplate || _parts.itemParent == nullptr) {
    return;
  }
  // The flag pairs each push with one pop, so opening again without a close in between does not
  // push a second request.
  if (!_holdsFrameRate) {
    FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::BuildingPackPopup);
    _holdsFrameRate = true;
  }
  // Removes the items of an earlier opening, which would otherwise stay in the list above the new
  // ones.
  ClearItems();
  const auto& packs = typed->BuildingPacks();
  const BuildingPack* previous = nullptr;
  std::vector<BuildingPack*> shown;
  for (const auto& pack : packs) {
    if (pack == nullptr) continue;
    shown.push_back(pack.get());
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    BuildingPack& pack = *shown[i];
    BuildingPackInfoItemView* item = _parts.itemTemplate(*_parts.itemParent);
    if (item == nullptr) continue;
    // Neighbouring packs of the same group share one banner, shown on the first of them. Packs of
    // a group that are separated by another group each start a new run and may show it again.
    const bool showBanner = previous == nullptr || previous->Group() != pack.Group();
    if (!item->Initialize(pack, _purchaseHandler, GetPopupManager(), *_buildingPropertiesList, *_walkerPropertiesList,
                          i + 1 < shown.size(), showBanner)) {
      engine::Destroy(item->gameObject());
      continue;
    }
    // Moves on only after an item succeeds, so a pack that was turned away does not use up the
    // banner of the next pack in its group.
    previous = &pack;
    _buildingPackViews.push_back(item);
  }
  const BuildingPack* firstToEnd = FirstToEndSale(packs);
  if (_parts.saleTimerRoot != nullptr) _parts.saleTimerRoot->SetActive(firstToEnd != nullptr);
  if (_parts.saleTimer != nullptr) {
    // FirstToEndSale only returns packs with a sale event, so the event is read here without a
    // check.
    if (firstToEnd != nullptr) {
      _parts.saleTimer->StartTimer(firstToEnd->SaleEvent()->EndTime(), Localization::Key("building_packs_sale_ends_in"),
                                   true);
    } else {
      _parts.saleTimer->StopTimer();
    }
  }
  // The background is the theme of the sale that ends first, else of the first pack.
  const BuildingPack* themed = firstToEnd != nullptr ? firstToEnd : (shown.empty() ? nullptr : shown.front());
  // With no pack to take a theme from, the background and pattern stay as they were.
  if (themed != nullptr) {
    const BuildingPackColorScheme scheme = BuildingPackAssetSettings::For(themed->BuildingPackType()).ColorScheme;
    if (_parts.background != nullptr) _parts.background->ApplyGradient(scheme.BackgroundGradient);
    if (_parts.pattern != nullptr) _parts.pattern->SetPattern(engine::SpriteLibrary::Load(scheme.BackgroundPattern));
  }
  _scrollTime = 0;
  if (typed->ShowScrollAnimation()) {
    // The scroll cannot start here, as the viewport may not have a height yet; Update waits for
    // one.
    _scrollPhase = ScrollPhase::WaitForHeight;
  } else {
    _scrollPhase = ScrollPhase::None;
    // 1 is the top of the list and 0 the bottom.
    if (_parts.scrollRect != nullptr) _parts.scrollRect->SetVerticalNormalizedPosition(1);
  }
}

void BuildingPacksPopup::Update() {
  // Outside the opening animation Update leaves the position alone, so the player can scroll
  // freely.
  if (_scrollPhase == ScrollPhase::None || _parts.scrollRect == nullptr) return;
  engine::ScrollRect& scroll = *_parts.scrollRect;
  switch (_scrollPhase) {
    case ScrollPhase::WaitForHeight: {
      const auto* viewport = scroll.viewport();
      // Stays in this phase, trying again each frame, until layout has given the viewport a
      // height.
      if (viewport == nullptr || viewport->rect().height == 0) return;
      scroll.SetVerticalNormalizedPosition(0);
      _scrollPhase = ScrollPhase::Wait;
      _scrollTime = 0;
      return;
    }
    case ScrollPhase::Wait:
      _scrollTime += engine::Time::deltaTime();
      // Holds the list at the bottom for ScrollWaitTime, half a second, before it moves.
      if (_scrollTime < ScrollWaitTime) return;
      _scrollPhase = ScrollPhase::Scroll;
      _scrollTime = 0;
      return;
    case ScrollPhase::Scroll: {
      _scrollTime += engine::Time::deltaTime();
      // Clamped because a long frame can carry the time past ScrollTime, and the easing below
      // would turn back down beyond 1.
      const float t = std::clamp(_scrollTime / ScrollTime, 0.0f, 1.0f);
      // Eased in and out, as the designers' curve runs.
      const float eased = t * t * (3 - 2 * t);
      scroll.SetVerticalNormalizedPosition(std::clamp(eased, 0.0f, 1.0f));
      if (_scrollTime >= ScrollTime) {
        // Ends exactly at the top, then gives control of the list back to the player.
        scroll.SetVerticalNormalizedPosition(1);
        _scrollPhase = ScrollPhase::None;
      }
      return;
    }
    case ScrollPhase::None:
      return;
  }
}

void BuildingPacksPopup::ClearItems() {
  for (BuildingPackInfoItemView* item : _buildingPackViews) {
    // The grid destroys its cards and drops its pointers to them while the item that owns the grid
    // still exists.
    if (item->GetParts().gridLayout != nullptr) item->GetParts().gridLayout->Deinitialize();
    engine::Destroy(item->gameObject());
  }
  // Without this the list would keep pointers to destroyed items, and the next ClearItems would
  // use them.
  _buildingPackViews.clear();
}

void BuildingPacksPopup::ReleaseFrameRate() {
  // Closing, OnDestroy and the destructor all come through here, and a popup may pass more than
  // one of them; the flag makes every call after the first do nothing.
  if (!_holdsFrameRate) return;
  _holdsFrameRate = false;
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::BuildingPackPopup);
}

void BuildingPacksPopup::OnPopupClosed() {
  Popup::OnPopupClosed();
  ReleaseFrameRate();
  ClearItems();
  // Stops an animation cut short by closing, so IsScrolling answers false from here on.
  _scrollPhase = ScrollPhase::None;
  if (_parts.saleTimer != nullptr) _parts.saleTimer->StopTimer();
}

void BuildingPacksPopup::OnDestroy() {
  Popup::OnDestroy();
  // Covers a popup destroyed while still open, which would otherwise leave the frame rate request
  // in place.
  ReleaseFrameRate();
}

}  // namespace isle
