/*
 * Advice comes from a list of providers, sorted once by priority and asked in turn until one
 * returns a non-null advice. A provider first says whether its condition holds, by comparing the
 * town's totals or the island's free space with its threshold, and then builds the advice.
 * Building advice also needs a fitting shop building, so a provider whose condition holds can
 * still come up empty and the next one is asked. The advice object prepares its whole popup
 * request on construction, and ShowAdvice only passes it on.
 */
#include "src/quests/city_advisor/city_advisor.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/core/game_state/game_state.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/island/island.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

namespace {

constexpr float ScrollToExpansionSeconds = 0.6f;

// Holds what the popups of all advice kinds have in common. No button is set here, so each advice
// constructor adds its own.
std::shared_ptr<GenericPopupRequest> AdvicePopup(LocalizedString body) {
  auto request = std::make_shared<GenericPopupRequest>("city_advisor", GameContext::Default);
  request->SetTexts(Localization::Key("city_advisor"), std::move(body), std::nullopt, TextStyleType::Default_Black);
  return request;
}

// The town's totals, compared in single precision as the thresholds are.
float Lowered(float threshold, std::int32_t value) { return (1.0f - threshold) * static_cast<float>(value); }

}  // namespace

CityAdvisorAdvice::CityAdvisorAdvice(PopupManager& popupManager, std::shared_ptr<GenericPopupRequest> popupRequest)
    : _popupManager(popupManager), _popupRequest(std::move(popupRequest)) {}

void CityAdvisorAdvice::ShowAdvice() { _popupManager.RequestSinglePopup(_popupRequest); }

// The accessory index is drawn once, when the advice is made. The same image data then serves the
// popup's icon and the purchase popup, so both show the same pick.
CityAdvisorBuildingAdvice::CityAdvisorBuildingAdvice(PopupManager& popupManager,
                                                     const isle::BuildingProperties& buildingProperties,
                                                     LocalizedString bodyText)
    : CityAdvisorAdvice(popupManager, AdvicePopup(std::move(bodyText))),
      _buildingProperties(buildingProperties),
      _buildingImageData(std::make_shared<ManualBuildingImageData>(
          AccessoryUtilities::GetRandomAccessoryIndex(buildingProperties), 0)) {
  // The popup answers long after the balloon is gone, so the action holds what it needs by value;
  // the building catalogue and the popup manager live as long as the game.
  PopupManager* popups = &_popupManager;
  const isle::BuildingProperties* building = &_buildingProperties;
  // This copy of the shared pointer keeps the image data alive for the button after the advice
  // object is destroyed.
  std::shared_ptr<const IBuildingImageData> imageData = _buildingImageData;
  // The button buys nothing itself: it requests the purchase popup, with the city advisor given as
  // the source of the building.
  _popupRequest->SetLeftButton(
      Localization::Key("build"),
      [popups, building, imageData] {
        popups->RequestInActiveSequence(
            std::make_shared<PurchaseBuildingPopupRequest>(*building, imageData, BuildingObtainSource::CityAdvisor));
      },
      ButtonStyleType::RectangleLarge_Green);
  _popupRequest->SetRightButton(Localization::Key("perhaps_later"), {}, ButtonStyleType::RectangleLarge_Red);
  _popupRequest->SetIcon(buildingProperties, _buildingImageData);
}

std::string CityAdvisorBuildingAdvice::ToString() const {
  return "Building advice: " + _buildingProperties.BaseKey() + " (" +
         std::string(NameOf(_buildingProperties.BuildingType())) + ")";
}

// The only advice whose button moves the camera. The action captures the camera operator's address
// and not this, so it does not depend on the advice still existing, but the operator must outlive
// the popup.
CityAdvisorExpansionAdvice::CityAdvisorExpansionAdvice(PopupManager& popupManager,
                                                       IslandCameraOperator& cameraOperator)
    : CityAdvisorAdvice(popupManager, AdvicePopup(Localization::Key("city_advisor_expand"))) {
  IslandCameraOperator* camera = &cameraOperator;
  _popupRequest->SetLeftButton(
      Localization::Key("thank_you"), [camera] { camera->ScrollToClosestExpansion(ScrollToExpansionSeconds); },
      ButtonStyleType::RectangleLarge_Green);
}

// One button with an empty action: there is nothing to do but acknowledge the message.
CityAdvisorGenericAdvice::CityAdvisorGenericAdvice(PopupManager& popupManager)
    : CityAdvisorAdvice(popupManager, AdvicePopup(Localization::Key("city_advisor_balanced"))) {
  _popupRequest->SetLeftButton(Localization::Key("thank_you"), {}, ButtonStyleType::RectangleLarge_Green);
}

CityAdvisorBuildingAdviceProvider::CityAdvisorBuildingAdviceProvider(
    const CityAdvisorAdviceProperties& properties, Island& island, const XPLevel& xpLevel,
    const BuildingPropertiesList& buildingPropertiesList, const GameState& gameState, PopupManager& popupManager)
    : CityAdvisorAdviceProviderBase(properties),
      _island(island),
      _xpLevel(xpLevel),
      _buildingPropertiesList(buildingPropertiesList),
      _gameState(gameState),
      _popupManager(popupManager) {}

// The level and the ground are read once per call and captured by value for the filter. Null tells
// the calling provider to give no advice, which sends the advisor on to the next kind.
const BuildingProperties* CityAdvisorBuildingAdviceProvider::TryChooseBuilding(BuildingType buildingTypeMask) const {
  const std::int32_t level = _xpLevel.Level();
  const SurfaceType ground = _island.IsometricGrid().SurfaceTypeMask();
  const std::vector<const BuildingProperties*> candidates = _buildingPropertiesList.GetBuildings(
      BuildingAvailability::Shop, buildingTypeMask, [level, ground](const BuildingProperties& building) {
        const std::vector<std::int32_t>& unlockLevels = building.UnlockLevels();
        // Only the first unlock level counts. With levels 5 and 12, a player at level 5 passes and
        // one at level 4 does not; a building without levels is open from the start.
        const bool unlocked = unlockLevels.empty() || level >= unlockLevels.front();
        // Both sides are bit masks, so one surface in common is enough; the building need not suit
        // all of the island's ground.
        return unlocked && (building.SurfaceType() & ground) != SurfaceType::None;
      });
  if (candidates.empty()) return nullptr;
  // The empty case has returned above, so count is at least 1 and the clamp's bounds are in order.
  // With three candidates the index stays within 0 to 2 whatever Range does at its upper end.
  const auto count = static_cast<std::int32_t>(std::min<std::size_t>(candidates.size(), INT32_MAX));
  const std::int32_t index = std::clamp(engine::Random::Range(0, count), 0, count - 1);
  return candidates[static_cast<std::size_t>(index)];
}

// Applies when jobs lag behind housing by more than the threshold's share. With a threshold of
// 0.25 and housing of 100 the limit is 75: 74 jobs bring the advice, 75 do not, as the comparison
// is strict.
bool CityAdvisorCommercialAdviceProvider::IsAvailable() const {
  return Lowered(Properties.ThresholdPercentage, _gameState.Housing()) > static_cast<float>(_gameState.Jobs());
}

std::shared_ptr<CityAdvisorAdvice> CityAdvisorCommercialAdviceProvider::TryGenerateAdvice() {
  const BuildingProperties* building = TryChooseBuilding(BuildingType::Commercial);
  if (building == nullptr) return nullptr;
  // Widened before subtracting so that the difference cannot overflow 32 bits. The player is told
  // the whole gap, not the part beyond the threshold: housing 100 and jobs 60 give 40. The number
  // both selects the plural form and fills the text.
  const std::int64_t shortfall = std::int64_t{_gameState.Housing()} - _gameState.Jobs();
  return std::make_shared<CityAdvisorBuildingAdvice>(
      _popupManager, *building,
      Localization::Format(Localization::PluralKey("city_advisor_jobs_needed", shortfall),
                           {Localization::Integer(shortfall), building->LocalizedName()}));
}

// The commercial test with the totals swapped. For totals that are not negative and thresholds
// from 0 to 1, the two can't both hold, since each needs its own total to be the larger.
bool CityAdvisorResidentialAdviceProvider::IsAvailable() const {
  return Lowered(Properties.ThresholdPercentage, _gameState.Jobs()) > static_cast<float>(_gameState.Housing());
}

std::shared_ptr<CityAdvisorAdvice> CityAdvisorResidentialAdviceProvider::TryGenerateAdvice() {
  const BuildingProperties* building = TryChooseBuilding(BuildingType::Residential);
  if (building == nullptr) return nullptr;
  // Jobs minus housing this time, so the figure is positive when IsAvailable holds under those
  // same ranges.
  const std::int64_t shortfall = std::int64_t{_gameState.Jobs()} - _gameState.Housing();
  return std::make_shared<CityAdvisorBuildingAdvice>(
      _popupManager, *building,
      Localization::Format(Localization::PluralKey("city_advisor_more_people_needed", shortfall),
                           {Localization::Integer(shortfall), building->LocalizedName()}));
}

// Happiness is measured against housing, not against a fixed goal, so a growing town needs more of
// it. With a threshold of 0.5 and housing of 200, the advice applies below 100.
bool CityAdvisorCommunityAdviceProvider::IsAvailable() const {
  return Lowered(Properties.ThresholdPercentage, _gameState.Housing()) > static_cast<float>(_gameState.Happiness());
}

std::shared_ptr<CityAdvisorAdvice> CityAdvisorCommunityAdviceProvider::TryGenerateAdvice() {
  // The two kinds are joined as bits, by way of integers, into one mask that lets the random
  // choice fall on either. Their chances follow the number of fitting buildings of each kind.
  const BuildingProperties* building =
      TryChooseBuilding(static_cast<BuildingType>(static_cast<std::int32_t>(BuildingType::Community) |
                                                  static_cast<std::int32_t>(BuildingType::Decoration)));
  if (building == nullptr) return nullptr;
  return std::make_shared<CityAdvisorBuildingAdvice>(
      _popupManager, *building,
      Localization::Format(Localization::Key("city_advisor_not_happy"), {building->LocalizedName()}));
}

// The community test turned round: happiness is far enough ahead of housing that the town has room
// for more people. It offers the same building type as the other residential kind, but jobs play
// no part in it.
bool CityAdvisorResidential2AdviceProvider::IsAvailable() const {
  return Lowered(Properties.ThresholdPercentage, _gameState.Happiness()) > static_cast<float>(_gameState.Housing());
}

// Names only the building, because the gap between happiness and housing is not shown to the
// player.
std::shared_ptr<CityAdvisorAdvice> CityAdvisorResidential2AdviceProvider::TryGenerateAdvice() {
  const BuildingProperties* building = TryChooseBuilding(BuildingType::Residential);
  if (building == nullptr) return nullptr;
  return std::make_shared<CityAdvisorBuildingAdvice>(
      _popupManager, *building,
      Localization::Format(Localization::Key("city_advisor_atttract_more_people"), {building->LocalizedName()}));
}

CityAdvisorExpansionAdviceProvider::CityAdvisorExpansionAdviceProvider(const CityAdvisorAdviceProperties& properties,
                                                                       const IExpansionManager& expansionManager,
                                                                       PopupManager& popupManager,
                                                                       IslandCameraOperator& cameraOperator)
    : CityAdvisorAdviceProviderBase(properties),
      _expansionManager(expansionManager),
      _popupManager(popupManager),
      _cameraOperator(cameraOperator) {}

// Compares the free share of the unlocked elements with the threshold. With 30 of 40 used the free
// share is 0.25, which is limited for a threshold of 0.3 but not for 0.25 itself.
bool CityAdvisorExpansionAdviceProvider::HasLimitedFreeSpaceAvailable() const {
  const std::int32_t unlocked = _expansionManager.NumberOfUnlockedElements();
  // No open buildable land at all is as full as it gets (and keeps the division defined).
  if (unlocked <= 0) return true;
  // Both counts are converted before the division; dividing them as integers would give 0 for any
  // island not yet full.
  const float used = static_cast<float>(_expansionManager.NumberOfUsedElements()) / static_cast<float>(unlocked);
  return 1.0f - used < Properties.ThresholdPercentage;
}

// Little space alone is not enough: without an expansion left to take, the advice would point the
// player to nothing.
bool CityAdvisorExpansionAdviceProvider::IsAvailable() const {
  return _expansionManager.HasExpansionsLeft() && HasLimitedFreeSpaceAvailable();
}

// Never returns null, so once this kind is available the search ends with it.
std::shared_ptr<CityAdvisorAdvice> CityAdvisorExpansionAdviceProvider::TryGenerateAdvice() {
  return std::make_shared<CityAdvisorExpansionAdvice>(_popupManager, _cameraOperator);
}

// Together with an IsAvailable that is always true, this makes the kind a catch-all: while it is
// enabled, providers sorted after it are never reached.
std::shared_ptr<CityAdvisorAdvice> CityAdvisorGenericAdviceProvider::TryGenerateAdvice() {
  return std::make_shared<CityAdvisorGenericAdvice>(_popupManager);
}

CityAdvisor::CityAdvisor(const CityAdvisorProperties& properties, Island& island, const GameState& gameState,
                         const XPLevel& xpLevel, PopupManager& popupManager,
                         const BuildingPropertiesList& buildingPropertiesList) {
  // The order of these insertions matters only between kinds of equal priority. Each provider
  // keeps a reference to its own part of the properties, so the properties must outlive the
  // advisor.
  _adviceProviders.push_back(std::make_unique<CityAdvisorCommunityAdviceProvider>(
      properties.CommunityAdviceProperties, island, xpLevel, buildingPropertiesList, gameState, popupManager));
  _adviceProviders.push_back(std::make_unique<CityAdvisorExpansionAdviceProvider>(
      properties.ExpansionAdviceProperties, island.ExpansionManager(), popupManager, island.CameraOperator()));
  _adviceProviders.push_back(std::make_unique<CityAdvisorCommercialAdviceProvider>(
      properties.CommercialAdviceProperties, island, xpLevel, buildingPropertiesList, gameState, popupManager));
  _adviceProviders.push_back(std::make_unique<CityAdvisorResidentialAdviceProvider>(
      properties.ResidentialAdviceProperties, island, xpLevel, buildingPropertiesList, gameState, popupManager));
  _adviceProviders.push_back(std::make_unique<CityAdvisorResidential2AdviceProvider>(
      properties.Residential2AdviceProperties, island, xpLevel, buildingPropertiesList, gameState, popupManager));
  _adviceProviders.push_back(
      std::make_unique<CityAdvisorGenericAdviceProvider>(properties.GenericAdviceProperties, popupManager));
  // Lower numbers are asked first. The sort is stable, so with equal priorities expansion advice,
  // added earlier, still comes before commercial advice. It runs only here, so a priority changed
  // later would not move its provider.
  std::stable_sort(_adviceProviders.begin(), _adviceProviders.end(), [](const auto& a, const auto& b) {
    return a->Properties.Priority < b->Properties.Priority;
  });
}

CityAdvisor::~CityAdvisor() = default;

std::shared_ptr<ICityAdvisorAdvice> CityAdvisor::TryGenerateAdvice() {
  for (const auto& provider : _adviceProviders) {
    // The enabled flag is read on every call, unlike the priority, and it is tested first so that
    // a disabled kind computes nothing.
    if (!provider->Properties.Enabled.Value || !provider->IsAvailable()) continue;
    // An available kind may still return null, for instance when no unlocked building fits the
    // ground; the loop then simply goes on.
    if (std::shared_ptr<CityAdvisorAdvice> advice = provider->TryGenerateAdvice()) return advice;
  }
  // Reached only when the generic kind is disabled, since otherwise it gives an advice if no other
  // kind does. Callers must be ready for null.
  return nullptr;
}

}  // namespace isle
