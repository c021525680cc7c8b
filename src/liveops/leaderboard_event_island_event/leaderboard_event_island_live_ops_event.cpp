/*
 * Builds the three parts of a leaderboard island event: its balance properties, its content assets
 * and the event itself. The properties need the main building catalogue and are validated before
 * they are handed out. Each part reports failure in its own way: parsing throws, asset loading
 * returns null with an error text, and reading the server's JSON returns null alone.
 */
#include "src/liveops/leaderboard_event_island_event/leaderboard_event_island_live_ops_event.h"

#include <utility>

#include "src/buildings/properties/building_properties_list.h"
#include "src/liveops/event_island_event/content_asset_reader.h"
#include "src/storage/properties/parsing/properties_exception.h"

namespace isle {

LeaderboardEventIslandLiveOpsEventProperties LeaderboardEventIslandLiveOpsEventProperties::Parse(
    const IPropertyDictionaryRoot& root, const LiveOpsEventDependencies& dependencies) {
  // The cast gives null both when no list was supplied and when the list is of another class, so
  // one check covers both cases.
  const auto* mainList = dynamic_cast<const isle::BuildingPropertiesList*>(dependencies.BuildingPropertiesList);
  if (mainList == nullptr) throw PropertiesException("No building catalogue");
  LeaderboardEventIslandLiveOpsEventProperties properties(root, *mainList);
  LeaderboardEventIslandLiveOpsEvent::ValidateProperties(properties);
  return properties;
}

std::shared_ptr<const LeaderboardEventIslandEventAssets> LeaderboardEventIslandEventAssets::TryLoadFromLoadedAsset(
    const IContentAsset& asset, std::string& error) {
  // The caller's string may still hold the text of an earlier load.
  error.clear();
  auto assets = std::make_shared<LeaderboardEventIslandEventAssets>();
  ContentAssetReader read(asset, error);
  // The chain stops at the first entry that fails, so the error describes that one and later
  // entries are not read. The trailing numbers are placeholder counts: StartingNotification must
  // have 2, Panel02 must have 1. The two Image calls fill no member; they only require the picture
  // to be there. Optional texts may be missing, but one with the wrong count still fails the whole
  // package.
  const bool ok =
      read.Text("Title", assets->_title) && read.Image(TutorialCharacterKey) && read.Image(HUDImageKey) &&
      read.Panel("Panel01", assets->_panel01, 0) && read.Panel("Panel02", assets->_panel02, 1) &&
      read.Panel("Panel03", assets->_panel03, 0) && read.Text("Panel04", assets->_panel04, 0) &&
      read.CurrencySprites(CraneCurrencyKey, assets->_craneSingular, assets->_cranePlural) &&
      read.CurrencySprites(CashCurrencyKey, assets->_cashSingular, assets->_cashPlural) &&
      read.CurrencySprites(PointsCurrencyKey, assets->_pointsSingular, assets->_pointsPlural) &&
      read.Text("StartingNotification", assets->_startingNotification, 2) &&
      read.Text("StartedNotification", assets->_startedNotification, 1) &&
      read.Text("EndingNotification1", assets->_endingNotification1, 1) &&
      read.Text("EndingNotification2", assets->_endingNotification2, 2) &&
      read.OptionalText("OptionalProfitReadyNotification", assets->_profitReadyNotification, 1) &&
      read.OptionalText("OptionalCranesReadyNotification", assets->_cranesReadyNotification, 1);
  // A partly filled object is dropped here, so callers see a complete set or none.
  if (!ok) return nullptr;
  return assets;
}

std::unique_ptr<LeaderboardEventIslandLiveOpsEvent> LeaderboardEventIslandLiveOpsEvent::FromJson(
    const Json::MiniJsonDictionary& json, const LiveOpsEventDependencies& dependencies,
    const LiveOpsEventCommon& common) {
  const std::optional<std::string> contentKey = json.TryGetValue<std::string>("content_asset_key");
  const std::optional<std::vector<std::string>> lines = json.TryGetStringList("properties");
  // Only absence is tested: an empty "properties" list gets past this point and goes on to the
  // constructor.
  if (!contentKey || !lines) return nullptr;
  LiveOpsEventCommon running = common;
  // Changed on a copy, since the caller's data is const. An event built from JSON thus starts as
  // not cancelled, whatever the common data said.
  running.IsCancelled = false;
  return std::make_unique<LeaderboardEventIslandLiveOpsEvent>(running, dependencies, *contentKey, *lines);
}

}  // namespace isle
