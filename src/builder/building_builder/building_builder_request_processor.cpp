/*
 * Decides which popup a wish to place a building leads to. The current island is checked first,
 * for its context and for the surface the building needs, and then the player's balance. The
 * result is a confirmation, an offer to get the missing currency, or a notice with a button for
 * exploring. Nothing is placed here: the confirmation popup receives the island's builder together
 * with the request.
 */
#include "src/builder/building_builder/building_builder_request_processor.h"

#include <cctype>
#include <cstdint>
#include <utility>

#include "src/builder/building_builder/building_builder.h"
#include "src/builder/building_builder/building_builder_request.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/buildings/kinds/portal_building.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/i_building_builder_island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/isometric_grid.h"
#include "src/popups/build_confirm_popup/build_confirm_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

namespace {

constexpr float kExploreScrollSeconds = 0.6f;

}  // namespace

BuildingBuilderRequestProcessor::BuildingBuilderRequestProcessor(IslandsManager& islandsManager,
                                                                 PopupManager& popupManager, Balance& balance)
    : _islandsManager(islandsManager), _popupManager(popupManager), _balance(balance) {}

// A surface type with a name of its own uses that name directly; only unnamed combinations are put
// together from their kinds.
std::string BuildingBuilderRequestProcessor::SurfaceNameKey(SurfaceType surfaceType) {
  std::string name(NameOf(surfaceType));
  if (name.empty()) {
    // A mask of several kinds without a name of its own, such as beach and sand, is named by its
    // kinds in the enumeration's order: "beach_sand".
    const auto mask = static_cast<std::uint32_t>(surfaceType);
    for (const auto& [kindName, kind] : EnumNames<SurfaceType>::kValues) {
      const auto bit = static_cast<std::uint32_t>(kind);
      // A single kind has exactly one bit set: 4 & 3 is 0, so 4 passes, while 6 & 5 is 4, so the
      // combination 6 is skipped. Without this test a named combination would repeat kinds already
      // listed. Zero is excluded separately, because it would pass the bit test and match every
      // mask.
      const bool single = bit != 0 && (bit & (bit - 1)) == 0;
      if (!single || (mask & bit) != bit) continue;
      if (!name.empty()) name += '_';
      name += kindName;
    }
  }
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, and plain char may be signed.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "surface_type_" + name;
}

// After missing currency has been bought the whole method runs again with the same request, so
// island, surface and balance are checked afresh and a balance still too low brings the offer
// back.
void BuildingBuilderRequestProcessor::RequestBuildingBuilder(std::shared_ptr<BuildingBuilderRequest> request) {
  if (request == nullptr) return;
  const IBuildingProperties& properties = request->BuildingProperties();
  // The cast gives null both when no island is open and when the open one does not support the
  // builder; either way the player gets the notice.
  auto* island = dynamic_cast<IBuildingBuilderIsland*>(_islandsManager.CurrentIsland());
  const bool suitable = island != nullptr && island->GameContext() == properties.Context() &&
                        island->IsometricGrid().HasSurfaceType(properties.SurfaceType());
  if (!suitable) {
    // This local pointer keeps the picture alive during the call below, which receives only a raw
    // pointer.
    const std::shared_ptr<const IBuildingImageData> imageData = request->BuildingImageData();
    _popupManager.RequestInActiveSequence(GetBuildingBuilderUnavailablePopupRequest(properties, imageData.get()));
    return;
  }
  const Currency& price = request->Price();
  if (price.IsValid() && _balance.CanAfford(price)) {
    // The confirmation is requested before the others are closed, since it serves as the mark
    // below which popups go.
    auto confirm = std::make_shared<BuildConfirmPopupRequest>(island->BuildingBuilder(), request, true);
    _popupManager.RequestInActiveSequence(confirm);
    _popupManager.CloseAllPopupsBelow(confirm, false);
    return;
  }
  // Buying what is missing leads on to the placement.
  _popupManager.RequestInActiveSequence(std::make_shared<NotEnoughCurrencyPopupRequest>(
      price, properties.GoldCostAtMax(), _lifetime.Bind([this, request] { RequestBuildingBuilder(request); })));
}

std::shared_ptr<GenericPopupRequest> BuildingBuilderRequestProcessor::GetBuildingBuilderUnavailablePopupRequest(
    const IBuildingProperties& buildingProperties, const IBuildingImageData* buildingImageData) {
  const LocalizedString surfaceName = Localization::Key(SurfaceNameKey(buildingProperties.SurfaceType()));
  auto popup = std::make_shared<GenericPopupRequest>("unavailable_surface", GameContext::Default);
  popup->SetTexts(buildingProperties.LocalizedName(),
                  Localization::Format(Localization::Key("no_x_available_explore"), {surfaceName}),
                  Localization::Format(Localization::Key("has_to_be_built_on_x"), {surfaceName}),
                  TextStyleType::Default_Black);
  // The button keeps a pointer to the properties, not a copy, so they must outlive the popup.
  const IBuildingProperties* properties = &buildingProperties;
  popup->SetLeftButton(Localization::Key("explore"), _lifetime.Bind([this, properties] { ExploreAction(*properties); }),
                       ButtonStyleType::RectangleLarge_Green);
  popup->SetRightButton(Localization::Key("perhaps_later"), {}, ButtonStyleType::RectangleLarge_Red);
  // The caller's picture data lives only for this call: the popup keeps its own copy.
  std::shared_ptr<const IBuildingImageData> look =
      buildingImageData != nullptr
          ? std::make_shared<ManualBuildingImageData>(buildingImageData->AccessoryIndex(), buildingImageData->Level())
          : nullptr;
  popup->SetIcon(buildingProperties, std::move(look), std::string("ui_sprites/WorldMap"));
  return popup;
}

// Only buildings of the default context lead anywhere; for others the button just closes the
// popups.
void BuildingBuilderRequestProcessor::ExploreAction(const IBuildingProperties& buildingProperties) {
  if (buildingProperties.Context() == GameContext::Default) {
    // With two or more islands unlocked there is another one to choose, so the current island is
    // closed. With only one, the camera scrolls to a portal whose island is still locked.
    if (_islandsManager.UnlockedIslandsCount() >= 2) {
      _islandsManager.CloseCurrentIsland();
    } else if (BaseIsland* island = _islandsManager.CurrentIsland()) {
      PortalBuilding* portal = island->GridObjectCollection().FindSpecialBuilding<PortalBuilding>(
          [this](const PortalBuilding& candidate) { return !_islandsManager.IsUnlocked(candidate.UnlocksIslandId()); });
      // When no such portal is found the camera stays where it is, and the popups are closed all
      // the same.
      if (portal != nullptr) island->CameraOperator().ScrollTo(*portal, kExploreScrollSeconds);
    }
  }
  _popupManager.CloseAllOpenPopups(true);
}

}  // namespace isle
