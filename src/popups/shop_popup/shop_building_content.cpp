/*
 * Builds the shop's building tabs: the buildings of one type become list elements, which are
 * filtered, sorted and bound to cards as they scroll into view. Showing a tab, changing the island
 * or firing the filter's event leads to RefreshItems, which picks a surface mask and a sale and
 * has the recycler layout rebuild its elements. Unlock states and prices come from IShopBuildings,
 * and a click travels from the card through the shared dependencies to the building picker. The
 * content must be initialized with its dependencies before it is shown, as that supplies the
 * property list and managers the later steps read.
 */
#include "src/popups/shop_popup/shop_building_content.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/base/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/buildings/dependencies/building_feature_flags_properties.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/properties_root/properties.h"
#include "src/economy/currencies/currency_extensions.h"
#include "src/economy/shop/building_preview_badge_properties.h"
#include "src/economy/shop/shop_enum_extensions.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/grid_size.h"
#include "src/grid/island/base_island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/isometric_grid.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/materials/material_extensions.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/events/building_live_ops_events.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

namespace {

using Status = IShopBuildings::UnlockStatus;

// A building without unlock levels counts as level 0, so it passes the maximum level check and
// sorts ahead of one that starts at level 1.
std::int32_t FirstUnlockLevel(const BuildingProperties& building) {
  return building.UnlockLevels().empty() ? 0 : building.UnlockLevels().front();
}

// All bits of the surface must be in the mask: mask 011 accepts surface 010 but not 110.
// AnyTypeOfLand is the exception, where one shared bit is enough, because such a building can
// stand on whichever land the island has.
bool MaskAccepts(SurfaceType mask, SurfaceType surface) {
  const auto maskBits = static_cast<std::uint32_t>(mask);
  const auto surfaceBits = static_cast<std::uint32_t>(surface);
  if ((maskBits & surfaceBits) == surfaceBits) return true;
  return surface == SurfaceType::AnyTypeOfLand && (maskBits & static_cast<std::uint32_t>(SurfaceType::AnyTypeOfLand)) != 0;
}

}  // namespace

// Orders translated names as the player's language does; byte order where the language has no rules.
class ShopNameCollator {
 public:
  ShopNameCollator() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(Localization::CurrentCulture().ISOCode().c_str());
    _collator.reset(icu::Collator::createInstance(locale, status));
    // A null collator is what tells Compare to use byte order. U_FAILURE is false for ICU's
    // warnings, so a collator that merely fell back to default rules is kept.
    if (U_FAILURE(status)) _collator.reset();
  }
  int Compare(const std::string& a, const std::string& b) const {
    if (_collator == nullptr) return a.compare(b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = _collator->compareUTF8(a, b, status);
    if (U_FAILURE(status)) return a.compare(b);
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
  }

 private:
  std::unique_ptr<icu::Collator> _collator;
};

// --- filter ---

void BuildingShopFilter::Initialize() {
  // The reset skips the toggle's change notification, unlike SetIsOn below.
  if (_toggle != nullptr) _toggle->SetIsOnWithoutNotify(false);
  if (_buildingFilterText != nullptr) {
    _buildingFilterText->SetLocalizedString(Localization::Format(
        Localization::Key("only_show_x_for_this_y"), {Localization::Key("buildings"), Localization::Key("island")}));
  }
}

void BuildingShopFilter::Show() { gameObject()->SetActive(true); }
void BuildingShopFilter::Hide() { gameObject()->SetActive(false); }
bool BuildingShopFilter::IsOn() const { return _toggle != nullptr && _toggle->isOn(); }

void BuildingShopFilter::SetIsOn(bool on) {
  if (_toggle != nullptr) _toggle->SetIsOn(on);
}

// The new value is not passed on; listeners ask IsOn when they rebuild their list.
void BuildingShopFilter::OnToggleValueChanged(bool /*newValue*/) { FilterChangedEvent.Fire(); }

// --- comparer ---

ShopPopupComparer::ShopPopupComparer() : _collator(std::make_shared<const ShopNameCollator>()) {}
ShopPopupComparer::~ShopPopupComparer() = default;

// A negative result puts x first. Status type decides, then unlock level; unlocked cards go on to
// sale and first unlock level, and the translated name settles the rest. So among unlocked cards
// of equal status level, one on sale that starts at level 20 comes before one without a sale that
// starts at level 3. The collator is shared, so the copies a sort makes of its comparer do not
// create new ones.
int ShopPopupComparer::Compare(const BuildingShopItemElement& x, const BuildingShopItemElement& y) const {
  const auto xType = static_cast<std::int32_t>(x.BuildingUnlockStatus.UnlockStatusType);
  const auto yType = static_cast<std::int32_t>(y.BuildingUnlockStatus.UnlockStatusType);
  if (xType != yType) return xType < yType ? -1 : 1;
  if (x.BuildingUnlockStatus.UnlockLevel != y.BuildingUnlockStatus.UnlockLevel) {
    return x.BuildingUnlockStatus.UnlockLevel < y.BuildingUnlockStatus.UnlockLevel ? -1 : 1;
  }
  if (x.IsUnlocked()) {
    // This relies on differing pointers meaning that one of them is null, which holds because
    // FilterBuildings gives an element either the list's one sale event or none. With two distinct
    // events, each card would claim to come first.
    if (x.BuildingSaleEvent != y.BuildingSaleEvent) return x.BuildingSaleEvent != nullptr ? -1 : 1;
    const std::int32_t xFirst = FirstUnlockLevel(*x.BuildingProperties);
    const std::int32_t yFirst = FirstUnlockLevel(*y.BuildingProperties);
    if (xFirst != yFirst) return xFirst < yFirst ? -1 : 1;
  }
  return _collator->Compare(Localization::Translate(x.BuildingProperties->LocalizedName()),
                           Localization::Translate(y.BuildingProperties->LocalizedName()));
}

// --- cards ---

void BuildingShopItemLevelLockedView::Initialize(const Status& status) {
  const bool locked = status.UnlockStatusType == Status::Type::LevelLocked;
  for (engine::GameObject* root : _unlockLevelRoots) {
    if (root != nullptr) root->SetActive(locked);
  }
  if (_unlockLevelLabel != nullptr) {
    _unlockLevelLabel->SetLocalizedString(
        Localization::Format(Localization::Key("shop.unlock_level"), {Localization::Integer(status.UnlockLevel)}));
  }
}

void BuildingPropertyBadge::Show(const BuildingPropertyLine& line) {
  gameObject()->SetActive(true);
  if (_text != nullptr) _text->SetLocalizedString(line.AmountText);
  if (_icon != nullptr) {
    // A line's icon is a property or a currency. The property wins when set, and its sprite is
    // found by the property's name.
    _icon->SetSprite(line.Icon.property
                         ? engine::SpriteLibrary::Load("properties/" + std::string(NameOf(*line.Icon.property)))
                         : CurrencyViewSettings::GetCurrencySprite(line.Icon.currency, CurrencyViewSettings::SpriteType::Default));
  }
}

void BuildingPropertyBadge::Hide() { gameObject()->SetActive(false); }

void BuildingPropertyBadge::Toggle(const std::optional<BuildingPropertyLine>& line) {
  if (line) {
    Show(*line);
  } else {
    Hide();
  }
}

void BuildingPropertyBadges::Show(const BuildingProperties& building, const BuildingPreviewBadgeProperties& badgeProperties) {
  gameObject()->SetActive(true);
  const std::vector<BuildingProperty>& list = badgeProperties.GetBadgeProperties(building.BuildingType());
  // Badge i shows property i of the list for this building type. With three badges and two
  // properties, the third is toggled with an empty line and hides, which also clears whatever a
  // reused card showed before.
  for (std::size_t i = 0; i < _propertyBadges.size(); ++i) {
    std::optional<BuildingPropertyLine> line;
    if (i < list.size()) {
      line = BuildingPropertyLines::GetPropertyLine(list[i], building, nullptr, building.GetShopObtainSource());
    }
    if (_propertyBadges[i] != nullptr) _propertyBadges[i]->Toggle(line);
  }
}

void BuildingPropertyBadges::Hide() { gameObject()->SetActive(false); }

void BuildingPropertyBadges::Toggle(const BuildingProperties& building, const BuildingPreviewBadgeProperties& badgeProperties,
                                    bool active) {
  if (active) {
    Show(building, badgeProperties);
  } else {
    Hide();
  }
}

namespace {

// The sidewalk is drawn to the footprint's u side, so a footprint longer along v spreads it past the
// picture's width on one side; a limit shrunk by u / v keeps it on the card.
std::optional<float> PictureLimit(const BuildingProperties& building, float pictureWidth) {
  if (pictureWidth <= 0) return std::nullopt;
  const GridSize size = building.Size();
  // With a picture 200 wide, a 2 by 4 footprint is limited to 200 * 2 / 4 = 100, while 4 by 2 or 3
  // by 3 keeps the full 200. A size without a positive u also keeps the full width instead of
  // shrinking it to zero or below.
  if (size.u <= 0 || size.v <= size.u) return pictureWidth;
  return pictureWidth * static_cast<float>(size.u) / static_cast<float>(size.v);
}

}  // namespace

void BuildingShopItemView::Initialize(const BuildingShopItemElement& element, const Currency& price,
                                      IShopBuildings& shopBuildings,
                                      const ShopPopupContentDependencies* dependencies) {
  // The building, sale event and dependencies are kept as pointers and must outlive the binding.
  // The image data goes into the card's own field first, because the building image is given the
  // address of that field and not of the list element.
  _building = element.BuildingProperties;
  _imageData = element.BuildingImageData;
  _price = price;
  _unlocked = element.IsUnlocked();
  _buildingSaleEvent = element.BuildingSaleEvent;
  _dependencies = dependencies;
  const BuildingProperties& building = *_building;
  if (_parts.buildingImage != nullptr) {
    _parts.buildingImage->Initialize(&building, &_imageData,
                                     _unlocked ? MaterialType::UI_Clip : MaterialType::UI_ClipGreyscale,
                                     PictureLimit(building, _parts.pictureWidth));
  }
  if (_parts.propertyBadges != nullptr) {
    const Game* game = dependencies != nullptr ? dependencies->Game : nullptr;
    // The game is tested before its flags are read, as dependencies may be null or carry no game.
    // Otherwise the badges are hidden explicitly, since a reused card may still show those of its
    // last building.
    const bool show = _unlocked && game != nullptr &&
                      game->Properties().BuildingFeatureFlagsProperties().BuildingPropertyPreviewInShop().Value;
    if (show) {
      _parts.propertyBadges->Show(building, game->Properties().BuildingPreviewBadgeProperties());
    } else {
      _parts.propertyBadges->Hide();
    }
  }
  const FrameStyleType frame = BuildingFrameStyleType(building, !_unlocked);
  if (_parts.frameImage != nullptr) {
    _parts.frameImage->SetSprite(engine::SpriteLibrary::Load("ui/frames/" + std::string(NameOf(frame))));
  }
  if (_parts.buildingFrameView != nullptr) _parts.buildingFrameView->ApplyStyle(frame, _unlocked);
  if (_parts.nameText != nullptr) _parts.nameText->SetLocalizedString(building.LocalizedName());
  if (_parts.levelLockedView != nullptr) _parts.levelLockedView->Initialize(element.BuildingUnlockStatus);
  // IsNew was fixed when the list was built. Marking the building as viewed at the end of this
  // method therefore leaves the banner on this card until the list is built again.
  if (_parts.newBannerRoot != nullptr) _parts.newBannerRoot->SetActive(_unlocked && element.IsNew);
  if (_parts.buyButtonRoot != nullptr) _parts.buyButtonRoot->SetActive(_unlocked);
  // A locked card ignores the sale altogether: no rays and no discounted price.
  const bool onSale = _unlocked && _buildingSaleEvent != nullptr;
  if (_parts.rays != nullptr) _parts.rays->SetActive(onSale);
  // A sale that leaves the purchase price alone still lights the card, at the normal price.
  _shownPrice = onSale && ContainsDiscountType(_buildingSaleEvent->ActiveDiscountType(), BuildingDiscountType::PurchasePrice)
                    ? CurrencyExtensions::ApplyDiscount(price, _buildingSaleEvent)
                    : price;
  // The comparison views take both the price to pay and the normal one; the plain price view is
  // filled only on cards that have no comparison views.
  if (_parts.priceComparisonViews != nullptr) {
    _parts.priceComparisonViews->Initialize(_shownPrice, price);
  } else if (_parts.priceCurrencyView != nullptr) {
    _parts.priceCurrencyView->Initialize(_shownPrice);
  }
  // Cards are bound as they scroll into view, so only buildings the player scrolled past count as seen.
  if (_unlocked) shopBuildings.AddViewedShopBuilding(building);
}

engine::RectTransform* BuildingShopItemView::MaskArea() const { return gameObject()->GetComponent<engine::RectTransform>(); }

// With the building cleared, OnItemClicked returns early, so a card waiting for reuse cannot pick
// the building it last showed.
void BuildingShopItemView::Deinitialize() {
  if (_parts.buildingImage != nullptr) _parts.buildingImage->Deinitialize();
  _building = nullptr;
  _dependencies = nullptr;
}

void BuildingShopItemView::OnItemClicked() {
  if (!_unlocked || _building == nullptr) return;
  ShopBuildingPick pick;
  pick.building = _building;
  pick.imageData = _imageData;
  pick.obtainSource = _building->GetShopObtainSource();
  // The pick carries the price as shown on the card, including a discount if one was applied, and
  // not the undiscounted price.
  pick.price = _shownPrice;
  IShopBuildingPicker* picker = _dependencies != nullptr ? _dependencies->ShopBuildingPicker : nullptr;
  // Without a picker the click has no effect beyond the warning.
  if (picker == nullptr) {
    engine::Log::Warning(engine::Format("Nothing places buildings picked in the shop: {0}", _building->BaseKey()));
    return;
  }
  picker->OnShopBuildingPicked(pick);
}

// --- list ---

void BuildingShopItemRecyclerLayout::Initialize(XPLevel& xpLevel, AccessoryIndexRegistrar& accessoryIndexRegistrar,
                                                IShopBuildings& shopBuildings,
                                                const BuildingPropertiesList& buildingPropertiesList,
                                                const ShopPopupContentDependencies& dependencies) {
  // This overload only stores addresses, so the objects passed in must outlive the layout's use of
  // them. The list itself is built by the overload below, which can run many times after this one.
  _xpLevel = &xpLevel;
  _accessoryIndexRegistrar = &accessoryIndexRegistrar;
  _shopBuildings = &shopBuildings;
  _buildingPropertiesList = &buildingPropertiesList;
  _dependencies = &dependencies;
}

void BuildingShopItemRecyclerLayout::Initialize(BuildingType buildingType, const BuildingSaleEvent* buildingSaleEvent,
                                                SurfaceType surfaceTypeMask) {
  // Each refresh passes through here, so the previous list is taken down before new elements
  // replace it.
  Deinitialize();
  if (_buildingPropertiesList == nullptr) return;
  // _buildings stays the unfiltered list of the type. ShouldShowFilter walks it, so its answer
  // does not depend on whether the filter is currently on.
  _buildings = _buildingPropertiesList->GetBuildings(BuildingAvailability::Shop, buildingType);
  RecyclerScrollRect::Initialize(FilterBuildings(buildingSaleEvent, surfaceTypeMask));
}

// One building can yield two elements. If it is unlocked and its next status is locked at level 8,
// the list gets a buyable card and a second, locked card for level 8. A building that is still
// locked yields one.
std::vector<BuildingShopItemElement> BuildingShopItemRecyclerLayout::FilterBuildings(const BuildingSaleEvent* buildingSaleEvent,
                                                                                     SurfaceType surfaceTypeMask) const {
  std::vector<BuildingShopItemElement> elements;
  if (_xpLevel == nullptr || _shopBuildings == nullptr) return elements;
  const std::int32_t maxLevel = _xpLevel->MaxLevel();
  for (const BuildingProperties* building : _buildings) {
    // A first unlock level above the highest level can never be reached: with a maximum of 50, a
    // building starting at 50 stays and one starting at 51 is left out.
    if (FirstUnlockLevel(*building) > maxLevel) continue;
    // None means the filter is off. It has to be tested first, because MaskAccepts would turn away
    // each surface that has any bit set.
    if (surfaceTypeMask != SurfaceType::None && !MaskAccepts(surfaceTypeMask, building->SurfaceType())) continue;
    const Status status = _shopBuildings->GetBuildingUnlockStatus(*building);
    // Decorations are never flagged as new, whatever the viewed history says.
    const bool isNew = building->BuildingType() != BuildingType::Decoration && !_shopBuildings->HasViewedShopBuilding(*building);
    // The index is taken once per building, so its buyable and locked cards show the same
    // accessory; -1 stands in when there is no registrar.
    const std::int32_t accessoryIndex =
        _accessoryIndexRegistrar != nullptr ? _accessoryIndexRegistrar->GetNextAccessoryIndex(*building) : -1;
    const BuildingSaleEvent* sale =
        buildingSaleEvent != nullptr && buildingSaleEvent->IsRelevantForBuilding(*building) ? buildingSaleEvent : nullptr;
    elements.emplace_back(*building, ManualBuildingImageData(accessoryIndex, 0), sale, isNew, status);
    if (status.UnlockStatusType != Status::Type::Unlocked) continue;
    if (std::optional<Status> next = _shopBuildings->TryGetNextBuildingUnlockStatus(*building)) {
      // The locked second card carries no sale and no new flag, as both belong to the buyable
      // card.
      elements.emplace_back(*building, ManualBuildingImageData(accessoryIndex, 0), nullptr, false, *next);
    }
  }
  // Stable sorting keeps elements that compare as equal in the order they were added.
  std::stable_sort(elements.begin(), elements.end(), ShopPopupComparer());
  return elements;
}

// Buildings are matched by address, so the argument must be the very object from the property
// list. For a building with two cards the first in sorted order wins, and -1 is passed on when
// there is no match.
BuildingShopItemView* BuildingShopItemRecyclerLayout::ScrollToBuilding(const BuildingProperties& building) {
  std::int64_t index = -1;
  if (Elements()) {
    for (std::size_t i = 0; i < Elements()->size(); ++i) {
      if ((*Elements())[i].BuildingProperties == &building) {
        index = static_cast<std::int64_t>(i);
        break;
      }
    }
  }
  return ScrollToElement(index, true);
}

// The filter is worth offering only if it would hide something: at least one building unlocked at
// the player's level needs a surface the island lacks. _buildings must be filled first, so this is
// asked after a refresh.
bool BuildingShopItemRecyclerLayout::ShouldShowFilter(const BaseIsland* island) const {
  if (island == nullptr || _xpLevel == nullptr) return false;
  const std::int32_t level = _xpLevel->Level();
  for (const BuildingProperties* building : _buildings) {
    if (building->IsUnlocked(level) && !island->IsometricGrid().HasSurfaceType(building->SurfaceType())) return true;
  }
  return false;
}

void BuildingShopItemRecyclerLayout::InitializeElementView(BuildingShopItemView& view, const BuildingShopItemElement& element) {
  // The price is fetched when a card is bound and not when the list is built, so a card scrolled
  // into view later gets the price of that moment. _shopBuildings is set here, because without it
  // FilterBuildings produces no elements.
  const Currency price = _shopBuildings->GetConstructionCost(*element.BuildingProperties);
  view.Initialize(element, price, *_shopBuildings, _dependencies);
}

void BuildingShopItemRecyclerLayout::DeinitializeElementView(BuildingShopItemView& view) { view.Deinitialize(); }

// --- content ---

bool ShopPopupBuildingContent::CanShowContent() const {
  // The property list stays null when Initialize found no game or no shop buildings, which keeps
  // such a tab from being offered.
  if (!ContentAvailableInCurrentContext() || _buildingPropertiesList == nullptr) return false;
  return !_buildingPropertiesList->GetBuildings(BuildingAvailability::Shop, _buildingType).empty();
}

void ShopPopupBuildingContent::Initialize(const ShopPopupContentDependencies& dependencies) {
  ShopPopupContentBase::Initialize(dependencies);
  _buildingType = ShopEnumExtensions::ToBuildingType(ShopMenuTab());
  _buildingShopFilter = dependencies.BuildingShopFilter;
  Game* game = dependencies.Game;
  if (game == nullptr || dependencies.ShopBuildings == nullptr) return;
  // The query is made once for this tab's building type; SetVisible then asks it for the active
  // sale on each showing.
  _liveOpsEventQuery = game->LiveOpsEventQueryManager().GetBuildingSaleQuery(_buildingType);
  _buildingPropertiesList = &game->Properties().BuildingPropertiesList();
  if (_buildingShopItemRecyclerLayout != nullptr) {
    _buildingShopItemRecyclerLayout->Initialize(game->XPLevel(), game->AccessoryIndexRegistrar(), *dependencies.ShopBuildings,
                                                *_buildingPropertiesList, dependencies);
  }
}

void ShopPopupBuildingContent::SetVisible(bool visible) {
  ShopPopupContentBase::SetVisible(visible);
  if (!visible) {
    if (_buildingShopItemRecyclerLayout != nullptr) _buildingShopItemRecyclerLayout->Deinitialize();
    Unsubscribe();
    return;
  }
  // The order matters here. RefreshItems reads the active sale set on this line, ShouldShowFilter
  // reads the buildings that RefreshItems loads, and the scroll position can be restored only once
  // the list has its elements.
  SetActiveSaleEvent(_liveOpsEventQuery != nullptr ? _liveOpsEventQuery->SharedActiveEvent() : nullptr);
  RefreshItems();
  IslandsManager* islands = GetIslandsManager();
  if (_buildingShopItemRecyclerLayout != nullptr) {
    if (_buildingShopFilter != nullptr &&
        _buildingShopItemRecyclerLayout->ShouldShowFilter(islands != nullptr ? islands->CurrentIsland() : nullptr)) {
      _buildingShopFilter->Show();
    }
    _buildingShopItemRecyclerLayout->ScrollToNormalizedPosition(FromReadingStart(_lastScrollPosition));
  }
  // Dropping old subscriptions first keeps two showings in a row from adding second handlers and
  // losing the handles of the first.
  Unsubscribe();
  // The island passed by the event is ignored, since RefreshItems asks the manager for the current
  // one.
  if (islands != nullptr) _islandChangedHandle = islands->IslandChangedEvent.Add([this](BaseIsland*) { RefreshItems(); });
  if (_buildingShopFilter != nullptr) _filterChangedHandle = _buildingShopFilter->FilterChangedEvent.Add([this] { RefreshItems(); });
}

void ShopPopupBuildingContent::SaveState() {
  if (_buildingShopItemRecyclerLayout != nullptr) {
    // The position is stored as measured from where reading starts, so it still fits if the list's
    // direction differs when it is restored.
    _lastScrollPosition = FromReadingStart(_buildingShopItemRecyclerLayout->normalizedPosition());
  }
}

// The conversion is its own inverse and so serves both saving and restoring: in a right-to-left
// list x = 0.25 is saved as 0.75 and comes back as 0.25. A left-to-right list keeps its position
// as it is.
engine::Vector2 ShopPopupBuildingContent::FromReadingStart(engine::Vector2 position) const {
  if (_buildingShopItemRecyclerLayout == nullptr || !_buildingShopItemRecyclerLayout->rightToLeft()) return position;
  return {1 - position.x, position.y};
}

void ShopPopupBuildingContent::RefreshItems() {
  if (_buildingShopItemRecyclerLayout == nullptr) return;
  SurfaceType mask = SurfaceType::None;
  IslandsManager* islands = GetIslandsManager();
  BaseIsland* island = islands != nullptr ? islands->CurrentIsland() : nullptr;
  // The mask stays None, showing all surfaces, unless there is a filter, it is on, and an island
  // is present to take the surfaces from.
  if (_buildingShopFilter != nullptr && _buildingShopFilter->IsOn() && island != nullptr) {
    mask = island->IsometricGrid().SurfaceTypeMask();
  }
  // The cast gives null both when no event is active and when the active one is not a building
  // sale; the list is then built without a sale.
  const auto* sale = dynamic_cast<const BuildingSaleEvent*>(ActiveSaleEvent());
  _buildingShopItemRecyclerLayout->Initialize(_buildingType, sale, mask);
  // This has to follow the rebuild, as IsEmpty describes the elements just set.
  if (_noContentParent != nullptr) _noContentParent->SetActive(_buildingShopItemRecyclerLayout->IsEmpty());
}

BuildingShopItemView* ShopPopupBuildingContent::ScrollToBuilding(const BuildingProperties& building) {
  return _buildingShopItemRecyclerLayout != nullptr ? _buildingShopItemRecyclerLayout->ScrollToBuilding(building) : nullptr;
}

void ShopPopupBuildingContent::ToggleScrolling(bool active) {
  if (_buildingShopItemRecyclerLayout != nullptr) _buildingShopItemRecyclerLayout->ToggleScrolling(active);
}

void ShopPopupBuildingContent::ClearFilter() {
  // This uses the notifying setter, unlike the quiet reset in the filter's Initialize.
  if (_buildingShopFilter != nullptr) _buildingShopFilter->SetIsOn(false);
}

void ShopPopupBuildingContent::Unsubscribe() {
  // A handle of 0 means not subscribed, so calling this repeatedly does no harm. Both handles are
  // zeroed at the end even if the manager or filter is gone.
  if (IslandsManager* islands = GetIslandsManager(); islands != nullptr && _islandChangedHandle != 0) {
    islands->IslandChangedEvent.Remove(_islandChangedHandle);
  }
  if (_buildingShopFilter != nullptr && _filterChangedHandle != 0) _buildingShopFilter->FilterChangedEvent.Remove(_filterChangedHandle);
  _islandChangedHandle = 0;
  _filterChangedHandle = 0;
}

void ShopPopupBuildingContent::OnDestroy() {
  // The handlers capture this and must not outlive it. The filter pointer is cleared only
  // afterwards, because Unsubscribe needs it to remove the handler.
  Unsubscribe();
  _buildingShopFilter = nullptr;
}

}  // namespace isle
