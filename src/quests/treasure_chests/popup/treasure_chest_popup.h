// The popup of an opened chest: the closed chest, opened by taps that bring out one reward card each,
// then the overview of everything it gave. A wooden chest's currencies can be doubled once by a
// video; the collect button hands the rewards over. The popup cannot be dismissed otherwise, so
// rewards are only lost by collecting them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "src/services/localization/localized_string.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BaseVideoAdsManager;
class Balance;
class LumoButton;
class LumoText;
class PopupWindow;
class TreasureChestManager;
class TreasureChestRewards;

class TreasureChestPopup : public Popup {
 public:
  // Taps closer together than this count once, so a hurried double tap does not skip a card.
  static constexpr float TapCooldownSeconds = 0.5f;

  enum class Content { None, Opening, Overview };

  // One row entry of the overview or the card shown at a tap.
  struct Item {
    std::string sprite;  // picture key
    LocalizedString label;
    bool isBuilding = false;
  };

  struct Parts {
    PopupWindow* window = nullptr;
    engine::GameObject* openingRoot = nullptr;
    engine::Image* chestImage = nullptr;
    LumoButton* chestButton = nullptr;
    LumoText* hintText = nullptr;
    engine::GameObject* cardRoot = nullptr;
    engine::Image* cardImage = nullptr;
    LumoText* cardText = nullptr;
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
  std::size_t RevealedCount() const { return _revealed; }
  const std::vector<engine::GameObject*>& OverviewEntries() const { return _entries; }

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnDestroy() override;

 private:
  void CollectItems();
  void ShowOpening();
  void PlaceChest(bool besideCard);
  void ShowOverview();
  void FillOverview();
  void ClearOverview();
  void UpdateLook();
  void Unsubscribe();

  Parts _parts;
  TreasureChestManager* _manager = nullptr;
  Balance* _balance = nullptr;
  BaseVideoAdsManager* _videoAdsManager = nullptr;
  std::shared_ptr<TreasureChestRewards> _rewards;
  engine::EventHandle _doubledHandle = 0;
  Content _content = Content::None;
  std::vector<Item> _items;
  std::size_t _revealed = 0;
  float _lastCountedTap = -1000;
  std::vector<engine::GameObject*> _entries;
  std::optional<engine::Vector2> _chestHome;
};

}  // namespace isle
