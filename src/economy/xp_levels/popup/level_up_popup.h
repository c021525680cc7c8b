// The dialog that celebrates one reached level: the level number, what the level unlocks (roads,
// then buildings, rarest and largest first) and its currency reward. Closing it (its button or the
// back key) collects the level's reward; the dialog stays until the collection is done.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/citylife/road_agents/road_agent_asset_settings.h"
#include "src/economy/currencies/popup/reward_view.h"
#include "src/gui/recycler/recycler_scroll_rect.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class AccessoryIndexRegistrar;
class BuildingProperties;
class CurrencyView;
class LumoText;
class PopupWindow;
class RoadsManager;
class WalkerPropertiesList;
class XPLevel;
class XPLevelProperties;

class LevelUpRewardRecyclerScrollRect : public RecyclerScrollRect<RewardElement, RewardView> {
 protected:
  void InitializeElementView(RewardView& view, const RewardElement& element) override;
  void DeinitializeElementView(RewardView& view) override;
};

class LevelUpPopup : public Popup {
 public:
  using CurrencyViewTemplate = std::function<CurrencyView*(engine::RectTransform& parent)>;

  // Scene data, set by the template's builder.
  struct Parts {
    PopupWindow* window = nullptr;
    LumoText* titleText = nullptr;
    LumoText* levelText = nullptr;
    LevelUpRewardRecyclerScrollRect* recyclerScrollRect = nullptr;
    std::vector<engine::GameObject*> rewardRoots;
    engine::RectTransform* rewardParent = nullptr;
    CurrencyViewTemplate rewardPrefab;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  // Where a scene runs without a model. The roads manager may be null: then no road unlocks show.
  void SetDependencies(XPLevel* xpLevel, const RoadsManager* roadsManager) {
    _xpLevel = xpLevel;
    _roadsManager = roadsManager;
  }

  std::string AnalyticsScreenName() const override { return "level_up"; }
  const XPLevelProperties* ShownLevel() const { return _xpLevelProperties; }
  LevelUpRewardRecyclerScrollRect* RecyclerScrollRect() const { return _parts.recyclerScrollRect; }
  // The currency views of the reward row that show now.
  std::vector<CurrencyView*> ShownRewardViews() const;

  // What the level unlocks, in list order: roads, the citizens its buildings bring, then the buildings
  // (rarest, highest kind, widest first), each pictured in the variant the next copy would get.
  // Without a walker list no citizen shows; without a registrar buildings show their default look.
  static std::vector<RewardElement> BuildUnlockElements(const XPLevelProperties& level,
                                                        const std::vector<RoadType>& roads,
                                                        const WalkerPropertiesList* walkers = nullptr,
                                                        const RoadAgentAssetSettingsList* walkerLooks = nullptr,
                                                        AccessoryIndexRegistrar* accessoryIndexRegistrar = nullptr);

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupOpened() override;
  void OnPopupClosed() override;
  void OnDestroy() override;
  void OnHandleCloseClicked() override;

 private:
  void BuildRewardViews();
  void ReturnRewardViews();
  void OnAnimationFinished();
  XPLevel* CurrentXPLevel() const;
  const RoadsManager* CurrentRoadsManager() const;

  Parts _parts;
  Model* _model = nullptr;
  XPLevel* _xpLevel = nullptr;
  const RoadsManager* _roadsManager = nullptr;
  // Made from the template on first use and kept for the next opening.
  std::vector<CurrencyView*> _rewardObjectPool;
  std::size_t _rewardViewsInUse = 0;
  const XPLevelProperties* _xpLevelProperties = nullptr;
  RoadAgentAssetSettingsList _walkerLooks;
  bool _collecting = false;
};

}  // namespace isle
