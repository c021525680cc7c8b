// The shop's chests tab: one card per chest of the balance data, highest kind first. A keys chest's
// card sells it for keys after a confirmation; the wooden chest's card opens it after a video, or
// counts down to the next free opening. A chest that shows its contents has an info button for them.
// Cards follow their chest's openable state and are rebuilt
// each time the tab shows.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/quests/treasure_chests/treasure_chest_type.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace isle {

class DateTimeTimerView;
class LumoButton;
class LumoText;
class PopupManager;
class TreasureChest;
class TreasureChestManager;

class TreasureChestShopItemView : public engine::Component {
 public:
  struct Parts {
    engine::Image* icon = nullptr;
    LumoText* nameText = nullptr;
    LumoText* levelText = nullptr;
    LumoButton* keysButton = nullptr;
    engine::Image* keysIcon = nullptr;
    LumoButton* videoButton = nullptr;
    engine::GameObject* timerRoot = nullptr;
    DateTimeTimerView* timer = nullptr;
    // Opens the contents popup; shown for chests that show their contents.
    LumoButton* infoButton = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // The chest outlives the card. popupManager null: the card cannot open the contents popup.
  // instantBuy: a tap on the card pays at once even for a chest that shows its contents.
  void Initialize(TreasureChest& chest, PopupManager* popupManager = nullptr, bool instantBuy = true);
  void OnItemClicked();
  void OnContentsClicked();
  void UpdateVisuals();
  const TreasureChest* Chest() const { return _chest; }
  // What a tutorial spots when it points at the chest: the whole card.
  engine::RectTransform* MaskArea() const;

 protected:
  void OnDestroy() override;

 private:
  Parts _parts;
  TreasureChest* _chest = nullptr;
  PopupManager* _popupManager = nullptr;
  bool _instantBuy = true;
  engine::EventHandle _openableHandle = 0;
};

class ShopPopupTreasureChestContent : public ShopPopupContentBase {
 public:
  using CardTemplate = std::function<TreasureChestShopItemView*(engine::Transform& parent)>;
  void Configure(CardTemplate makeCard, engine::RectTransform* row) {
    _makeCard = std::move(makeCard);
    _row = row;
  }

  void Initialize(const ShopPopupContentDependencies& dependencies) override;
  void SetVisible(bool visible) override;
  const std::vector<TreasureChestShopItemView*>& Cards() const { return _cards; }
  // The card of that kind of chest while the tab shows; null otherwise.
  TreasureChestShopItemView* GetChestItem(TreasureChestType type) const;

 private:
  void CreateItems();
  void DestroyItems();

  CardTemplate _makeCard;
  engine::RectTransform* _row = nullptr;
  TreasureChestManager* _manager = nullptr;
  PopupManager* _popupManager = nullptr;
  bool _instantBuy = true;
  std::vector<TreasureChestShopItemView*> _cards;
};

}  // namespace isle
