// The citizens of the building popup: the walkers that belong to the building shown one at a time,
// swapping through them; a tap on one out in the town closes the popups and follows it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace isle {

class Building;
class BuildingProperties;
class IWalkerReservation;
class LumoButton;
class OverworldManagerView;
class PopupManager;
class SwappingContent;
class WalkerImage;
class WalkerProperties;
class WalkerPropertiesList;

class BuildingPopupWalkerView final : public engine::Component {
 public:
  struct Parts {
    WalkerImage* walkerImage = nullptr;
    LumoButton* button = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // reservation may be null: a kind without a citizen of its own.
  void Initialize(PopupManager* popupManager, OverworldManagerView* overworldManagerView,
                  const WalkerProperties& walkerProperties, IWalkerReservation* walkerReservation);
  void Deinitialize();
  void OnClicked();

 private:
  Parts _parts;
  PopupManager* _popupManager = nullptr;
  OverworldManagerView* _overworldManagerView = nullptr;
  IWalkerReservation* _reservation = nullptr;
};

class BuildingPopupWalkerContent final : public engine::Component {
 public:
  struct WalkerData {
    const isle::WalkerProperties* WalkerProperties = nullptr;
    IWalkerReservation* WalkerReservation = nullptr;
  };

  struct Parts {
    engine::GameObject* root = nullptr;
    BuildingPopupWalkerView* walkerView = nullptr;
    SwappingContent* swappingContent = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // Any may be null: without a list only a walker building's own citizens show; without the
  // islands' view a citizen cannot be followed.
  void Initialize(const WalkerPropertiesList* walkerPropertiesList, PopupManager* popupManager,
                  OverworldManagerView* overworldManagerView);
  // building may be null (the shop): the kinds of walkers the properties name, none tappable.
  void Show(Building* building, const BuildingProperties& buildingProperties);
  void Show(std::int32_t index);
  void ShowNext();
  void Hide();

  std::int32_t CurrentIndex() const { return _currentIndex; }
  const std::vector<WalkerData>& Walkers() const { return _walkerData; }

 private:
  Parts _parts;
  const WalkerPropertiesList* _walkerPropertiesList = nullptr;
  PopupManager* _popupManager = nullptr;
  OverworldManagerView* _overworldManagerView = nullptr;
  std::int32_t _currentIndex = 0;
  std::vector<WalkerData> _walkerData;
};

}  // namespace isle
