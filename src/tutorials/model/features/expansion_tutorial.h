// The expansions' introduction once the island's free land runs low: four texts, the gold for one
// expansion given once (kept across restarts), then the buy sign of the largest block the player may
// open and its popup's gold button. A player who has bought an expansion, or spent the gift elsewhere,
// never sees it.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/event.h"
#include "src/core/input_filters/i_building_input_filter.h"
#include "src/grid/island/island.h"
#include "src/tutorials/model/tutorial.h"

namespace isle {

class ExpansionBlock;
class IExpansionBlock;

enum class ExpansionTutorialState : std::int32_t {
  None = 0,
  IntroText1 = 1,
  IntroText2 = 2,
  IntroText3 = 3,
  IntroText4 = 4,
  OpenExpansion = 5,
  BuyExpansion = 6,
  FinishText = 7,
};

class ExpansionTutorial final : public Tutorial<BuildableAreaTutorialProperties, ExpansionTutorialState, Island>,
                                public IBuildingInputFilter {
  using Base = Tutorial<BuildableAreaTutorialProperties, ExpansionTutorialState, Island>;

 public:
  using TutorialState = ExpansionTutorialState;
  static constexpr std::string_view HasProvidedCurrenciesKey = "HasProvidedCurrencies";

  ExpansionTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                    const TutorialDependencies& dependencies);

  bool ShouldBeSkipped() const override;
  void Begin() override;
  // The player tapped a text's continue button.
  void TextDismissed();

  // The block the tutorial leads to; null until found.
  isle::ExpansionBlock* ExpansionBlock() const { return _expansionBlock; }
  bool HasProvidedCurrencies() const { return _hasProvidedCurrencies; }
  bool HasPurchasedExpansion() const;
  bool HasReachedBuildableTilesThreshold() const;
  bool CantAffordExpansion() const;
  // Keeps the chosen block while the player may still open it, else chooses the one with the most
  // buildable land (the first of equals). Whether a block is chosen.
  bool FindExpansionBlock(Island* island) const;

  bool CanInteractWithGrid() override { return true; }
  bool CanInteractWithBuilding(IGridObject& gridObject) override;

 protected:
  bool HasMetHardStartRequirements() const override;
  bool HasMetSoftStartRequirements() const override;
  void OnIslandOpened(Island& island) override;
  void OnIslandClosed(Island& island) override;
  void OnPopupOpened(const PopupManager::RequestPtr& request) override;
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override;
  void Serialize(StorageDictionary& storage) const override;

 private:
  void OnExpansionUnlocked(IExpansionBlock& block, const Currency& spent);

  mutable isle::ExpansionBlock* _expansionBlock = nullptr;
  mutable const Island* _blockIsland = nullptr;
  bool _hasProvidedCurrencies = false;
  Island* _subscribedIsland = nullptr;
  engine::EventHandle _unlockedHandle = 0;
};

}  // namespace isle
