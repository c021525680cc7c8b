// What every quest and target is handed: the wallet that pays rewards, the statistics, the level (for
// rewards in level shares), the videos that double rewards, the live events' experience boost and the
// social network's events. All outlive the quests.
#pragma once

namespace isle {

class Balance;
class BaseVideoAdsManager;
class GameStats;
class IFacebookEvents;
class ILiveOpsEventQueryManager;
class XPLevel;

struct QuestDependencies {
  isle::Balance* Balance = nullptr;
  isle::GameStats* GameStats = nullptr;
  isle::XPLevel* XPLevel = nullptr;
  BaseVideoAdsManager* VideoAdsManager = nullptr;
  const ILiveOpsEventQueryManager* LiveOpsEventQueryManager = nullptr;
  IFacebookEvents* FacebookEvents = nullptr;
};

}  // namespace isle
