// The managers every tutorial may use, handed to the manager and to each tutorial. A member is null
// while the game has no such manager (tests build only what they watch).
#pragma once

namespace isle {

// Gathers pointers to the game's managers so that they travel through the tutorial code as one
// value. The types are only forward-declared, so passing the struct around needs no manager
// headers, while code that calls a manager must include its header.
class AntiCheatDateTime;
class Balance;
class BuildingFeatureManager;
class BuildingWarehouseManager;
class BuildingsManager;
class CraneManager;
class CurrencyConversionManager;
class DailyQuestsManager;
class EventIslandEventManager;
class GameStats;
class InputFilters;
class IslandsManager;
class KeyDealsManager;
class LeaderboardEventIslandEventManager;
class OngoingQuestsManager;
class OverworldManager;
class PopupManager;
class RoadsManager;
class StartingCurrenciesManager;
class TreasureChestManager;
class TutorialManagerProperties;
class WeeklyChallengesEventManager;
class WheelOfFortune;
class WorldMap;
class XPLevel;

// The struct deletes nothing it points to. TutorialBase keeps its own copy, so a pointer changed
// elsewhere afterwards does not reach tutorials already built.
struct TutorialDependencies {
  // Types are written with isle:: because each such member has the same name as its type and hides
  // it inside the struct.
  const isle::TutorialManagerProperties* TutorialManagerProperties = nullptr;
  // When null, a tutorial holds no island, so one that needs an island cannot begin.
  isle::OverworldManager* OverworldManager = nullptr;
  isle::IslandsManager* IslandsManager = nullptr;
  isle::PopupManager* PopupManager = nullptr;
  isle::GameStats* GameStats = nullptr;
  isle::Balance* Balance = nullptr;
  isle::XPLevel* XPLevel = nullptr;
  isle::OngoingQuestsManager* OngoingQuestsManager = nullptr;
  isle::BuildingsManager* BuildingsManager = nullptr;
  isle::BuildingWarehouseManager* BuildingWarehouseManager = nullptr;
  isle::CraneManager* CraneManager = nullptr;
  isle::CurrencyConversionManager* CurrencyConversionManager = nullptr;
  isle::RoadsManager* RoadsManager = nullptr;
  // When null, a tutorial still runs but registers no filters.
  isle::InputFilters* InputFilters = nullptr;
  isle::StartingCurrenciesManager* StartingCurrenciesManager = nullptr;
  isle::BuildingFeatureManager* BuildingFeatureManager = nullptr;
  isle::WheelOfFortune* WheelOfFortune = nullptr;
  isle::DailyQuestsManager* DailyQuestsManager = nullptr;
  isle::KeyDealsManager* KeyDealsManager = nullptr;
  isle::WorldMap* WorldMap = nullptr;
  isle::TreasureChestManager* TreasureChestManager = nullptr;
  isle::WeeklyChallengesEventManager* WeeklyChallengesEventManager = nullptr;
  isle::EventIslandEventManager* EventIslandEventManager = nullptr;
  isle::LeaderboardEventIslandEventManager* LeaderboardEventIslandEventManager = nullptr;
  // The trusted clock.
  const isle::AntiCheatDateTime* Clock = nullptr;
};

}  // namespace isle
