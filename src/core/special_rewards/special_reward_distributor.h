// SpecialRewardDistributor: hands the pending rewards out as soon as they are queued (and those left
// in the save when it is built), and turns the currencies that stand for something else into it:
// levels and parts of a level become experience. Chests and cranes stay in the wallet until their
// managers take them.
#pragma once

#include "engine/base/event.h"

namespace isle {

class Balance;
class BuildingDistributor;
class Currencies;
class IRoadUnlocker;
class RewardDistributor;
class XPLevel;

class SpecialRewardDistributor {
 public:
  // Every argument outlives the distributor.
  SpecialRewardDistributor(Balance& balance, XPLevel& xpLevel, RewardDistributor& rewardDistributor,
                           BuildingDistributor& buildingDistributor, IRoadUnlocker& roadsManager);
  ~SpecialRewardDistributor();
  SpecialRewardDistributor(const SpecialRewardDistributor&) = delete;
  SpecialRewardDistributor& operator=(const SpecialRewardDistributor&) = delete;

  void DistributeRewards();
  void Release();

 private:
  void ConvertSpecialCurrencies(const Currencies& currencies);

  Balance& _balance;
  XPLevel& _xpLevel;
  RewardDistributor& _rewardDistributor;
  BuildingDistributor& _buildingDistributor;
  IRoadUnlocker& _roadsManager;
  engine::EventHandle _pendingRewardAddedHandle = 0;
  engine::EventHandle _earnedHandle = 0;
  bool _released = false;
};

}  // namespace isle
