// The popup of an opened chest: the chest, filmed into a texture, opened by taps that bring out one
// reward card each, then the overview of everything it gave. A wooden chest's currencies can be doubled once by a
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

class BaseVideoAdsManager;
class Balance;
class LumoButton;
class LumoText;
class PopupWindow;
class FrameGradient;
class TreasureChestManager;
class TreasureChestPopupOpeningView;
class TreasureChestRenderer;
class TreasureChestRewards;

class TreasureChestPopup : public Popup {
 public:
  enum class Content { None = -1, Opening = 0, Overview = 2 };

  // One entry of the overview.
  using Item = TreasureChestRewardItem;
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
    engine::GameObject* overviewRoot = nullptr;
    engine::RectTransform* currencyParent = nullptr;
    engine::RectTransform* buildingParent = nullptr;
    engine::GameObject* multiplierBadge = nullptr;
    LumoButton* videoButton = nullptr;
    LumoButton* collectButton = nullptr;
    // Makes one overview entry under the parent.
    std::function<engine::GameObject*(engine::RectTransform& parent, const Item& item)> makeItem;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "treasure_chest"; }
  bool CanCloseManually() const override { return false; }

  void OnChestTapped();
  void OnMultiplyClicked();
  void OnCollectClicked();

  Content CurrentContent() const { return _content; }
  const std::vector<Item>& Items() const { return _items; }
  const std::vector<engine::GameObject*>& OverviewEntries() const { return _entries; }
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
  void CollectItems();
  std::vector<std::optional<Item>> OpeningItems() const;
  void ShowOpening();
  void ShowChestTexture(const std::shared_ptr<engine::Texture>& texture);
  void ToggleContent(Content content);
  void ShowOverview();
  void FillOverview();
  void ClearOverview();
  void UpdateLook();
  void Unsubscribe();
  void UnsubscribeRenderer();
  void UnsubscribeChest();
  void StopOpening();

  Parts _parts;
  TreasureChestManager* _manager = nullptr;
  Balance* _balance = nullptr;
  BaseVideoAdsManager* _videoAdsManager = nullptr;
  std::shared_ptr<TreasureChestRewards> _rewards;
  engine::EventHandle _doubledHandle = 0;
  Content _content = Content::None;
  std::vector<Item> _items;
  std::vector<engine::GameObject*> _entries;
  engine::ObjectRef<TreasureChestRenderer> _treasureChestRenderer;
  engine::ObjectRef<TreasureChestView> _treasureChestView;
  engine::EventHandle _textureHandle = 0;
  engine::EventHandle _chestClosedHandle = 0;
  engine::EventHandle _chestLeftHandle = 0;
  bool _fpsRequested = false;
};

}  // namespace isle
