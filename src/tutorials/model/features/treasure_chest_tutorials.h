// The treasure chests' introductions, one per chest kind, once its chest can be opened: the hand on
// the shop button, the shop's chests tab and the chest's card. The wooden chest's (opened with a
// video) runs once; those of the chests paid with keys come back after their pause, untracked.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "src/grid/island/island.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"
#include "src/tutorials/model/tutorial.h"

namespace isle {

class TreasureChest;

enum class TreasureChestTutorialState : std::int32_t { None = 0, Intro = 1, OpenChestTab = 2, OpenChest = 3 };

class TreasureChestTutorial : public Tutorial<TreasureChestTutorialProperties, TreasureChestTutorialState, Island> {
  using Base = Tutorial<TreasureChestTutorialProperties, TreasureChestTutorialState, Island>;

 public:
  using TutorialState = TreasureChestTutorialState;
  static constexpr std::string_view LastShownKey = "LastShown";

  // Null in a game without the chest.
  isle::TreasureChest* TreasureChest() const { return _treasureChest; }
  isle::TreasureChestType ChestType() const { return _chestType; }
  const std::optional<engine::DateTime>& LastShown() const { return _lastShown; }
  bool HasRepeatCooldownExpired() const;

  void Begin() override;
  // The player tapped a text's continue button.
  void TextDismissed();
  // correctTab: the shop shows the chests.
  void ShopPopupOpened(bool correctTab);
  void ShopPopupClosed();

 protected:
  TreasureChestTutorial(const TutorialManager::GetTutorialStorage& storage, isle::TutorialType type,
                        TreasureChestType chestType, TutorialManager& manager, const TutorialDependencies& dependencies);

  bool HasMetHardStartRequirements() const override;
  bool HasMetSoftStartRequirements() const override;
  void Deinitialize() override;
  void OnFinished() override;
  void OnIslandOpened(Island& /*island*/) override {}
  void OnIslandClosed(Island& /*island*/) override {}
  void Serialize(StorageDictionary& storage) const override;

 private:
  void OnOpenableChanged(bool openable);
  void OnOpenIntent();

  isle::TreasureChest* _treasureChest = nullptr;
  isle::TreasureChestType _chestType;
  std::optional<engine::DateTime> _lastShown;
  engine::EventHandle _openableHandle = 0;
  engine::EventHandle _intentHandle = 0;
};

// The chest opened with a video: shown once.
class VideoTreasureChestTutorial : public TreasureChestTutorial {
 protected:
  using TreasureChestTutorial::TreasureChestTutorial;
};

// The chests paid with keys: never recorded done, so they return once their pause is over.
class KeysTreasureChestTutorial : public TreasureChestTutorial {
 protected:
  using TreasureChestTutorial::TreasureChestTutorial;
  bool IsTracked() const override { return false; }
  bool IsRepeatable() const override { return true; }
};

class WoodenTreasureChestTutorial final : public VideoTreasureChestTutorial {
 public:
  WoodenTreasureChestTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                              const TutorialDependencies& dependencies)
      : VideoTreasureChestTutorial(storage, TutorialType::WoodenTreasureChest, TreasureChestType::Wooden, manager,
                                   dependencies) {}
};

class SilverTreasureChestTutorial final : public KeysTreasureChestTutorial {
 public:
  SilverTreasureChestTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                              const TutorialDependencies& dependencies)
      : KeysTreasureChestTutorial(storage, TutorialType::SilverTreasureChest, TreasureChestType::Silver, manager,
                                  dependencies) {}
};

class GoldTreasureChestTutorial final : public KeysTreasureChestTutorial {
 public:
  GoldTreasureChestTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                            const TutorialDependencies& dependencies)
      : KeysTreasureChestTutorial(storage, TutorialType::GoldTreasureChest, TreasureChestType::Gold, manager,
                                  dependencies) {}
};

class DiamondTreasureChestTutorial final : public KeysTreasureChestTutorial {
 public:
  DiamondTreasureChestTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                               const TutorialDependencies& dependencies)
      : KeysTreasureChestTutorial(storage, TutorialType::DiamondTreasureChest, TreasureChestType::Diamond, manager,
                                  dependencies) {}
};

}  // namespace isle
