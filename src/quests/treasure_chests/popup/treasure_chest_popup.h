// The popup of an opened chest: the chest, filmed into a texture, opened by taps that bring out one
// reward card each, a reveal of each landmark, then the overview of everything it gave. A wooden chest's currencies can be doubled once by a
// video; the collect button hands the rewards over. The popup cannot be dismissed otherwise, so
// rewards are only lost by collecting them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "src/popups/popup_views/popup.h"
#include "src/quests/treasure_chests/views/treasure_chest_view.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class RectTransform;
class Texture;
}  // namespace engine

namespace isle {

class Balance;
class BuildingReward;
class LumoButton;
class LumoText;
class PopupWindow;
class FrameGradient;
class TreasureChestManager;
class TreasureChestPopupContentOverview;
class TreasureChestPopupLandmarkBackground;
class TreasureChestPopupLandmarkView;
class TreasureChestPopupOpeningView;
class TreasureChestRenderer;
class TreasureChestRewards;

class TreasureChestPopup : public Popup {
 public:
  enum class Content { None = -1, Opening = 0, Landmark = 1, Overview = 2 };

  // One reward as the opening shows it.
  using Item = TreasureChestRewardItem;
  // Seconds of game time between two landmarks' reveals.
  static constexpr float LandmarkStagger = 3;
  // Cranes and level-ups come out one by one up to this many; a larger amount (only a broken save
  // holds one) comes out whole.
  static constexpr std::int64_t MaxSingleUnits = 100;

  struct Parts {
    PopupWindow* window = nullptr;
    FrameGradient* backgroundGradient = nullptr;
    engine::RawImage* treasureChestImage = nullptr;
    // Takes the taps on the filmed chest.
    LumoButton* chestButton = nullptr;
    TreasureChestPopupOpeningView* openingView = nullptr;
    TreasureChestPopupLandmarkBackground* landmarkBackground = nullptr;
    TreasureChestPopupLandmarkView* landmarkContentView = nullptr;
    TreasureChestPopupContentOverview* contentOverview = nullptr;
    LumoButton* collectButton = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "treasure_chest"; }
  bool CanCloseManually() const override { return false; }

  void OnChestTapped();
  void OnCollectClicked();

  Content CurrentContent() const { return _content; }
  // The chest of the opening, while it is shown.
  TreasureChestView* ChestView() const { return _treasureChestView.get(); }
  TreasureChestRenderer* Renderer() const { return _treasureChestRenderer.get(); }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupOpened() override;
  void OnPopupClose(bool instant) override;
  void OnPopupClosed() override;
  void OnFocusChanged() override;
  void OnDestroy() override;

 private:
  std::vector<std::optional<Item>> OpeningItems() const;
  void ShowOpening();
  void ShowChestTexture(const std::shared_ptr<engine::Texture>& texture);
  void ToggleContent(Content content);
  void ShowRewards();
  void OnChestClosed(bool landmark);
  void OnTreasureChestLandmarkOpened(const std::vector<std::shared_ptr<const BuildingReward>>& landmarks);
  void ShowLandmark(std::size_t index);
  void UnsubscribeRenderer();
  void UnsubscribeChest();
  void StopOpening();

  Parts _parts;
  TreasureChestManager* _manager = nullptr;
  Balance* _balance = nullptr;
  std::shared_ptr<TreasureChestRewards> _rewards;
  Content _content = Content::None;
  // The landmarks of the reveal under way; a reveal scheduled for an earlier showing finds the
  // showing changed and does nothing.
  std::vector<std::shared_ptr<const BuildingReward>> _landmarks;
  int _showing = 0;
  engine::ObjectRef<TreasureChestRenderer> _treasureChestRenderer;
  engine::ObjectRef<TreasureChestView> _treasureChestView;
  engine::EventHandle _textureHandle = 0;
  engine::EventHandle _chestClosedHandle = 0;
  engine::EventHandle _chestLeftHandle = 0;
  engine::EventHandle _chestLandmarkHandle = 0;
  bool _fpsRequested = false;
};

}  // namespace isle
