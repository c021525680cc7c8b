// The confirm bar of a placement: the building's name, its construction time or that it is built at
// once, its price and how many more can follow in a row, with confirm, flip, cancel and, when
// moving, the warehouse. It only passes the player's presses to the builder and closes when the
// builder stops; closed any other way, it cancels the placement.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "src/popups/popup_views/popup.h"

namespace engine {
class GameObject;
}

namespace isle {

class BuildingBuilder;
class BuildingBuilderRequest;
class BuildingFeatureFlagsProperties;
class CurrencyView;
class LumoButton;
class LumoText;
class OverworldManagerView;

class BuildConfirmPopup final : public Popup {
 public:
  struct SceneObjects {
    LumoText* buildingNameText = nullptr;
    engine::GameObject* buildCountRoot = nullptr;
    LumoText* buildCountText = nullptr;
    engine::GameObject* infoRoot = nullptr;
    engine::GameObject* timedRoot = nullptr;
    LumoText* durationText = nullptr;
    engine::GameObject* priceRoot = nullptr;
    CurrencyView* priceCurrencyView = nullptr;
    engine::GameObject* instantRoot = nullptr;
    LumoButton* confirmButton = nullptr;
    LumoButton* flipButton = nullptr;
    LumoButton* cancelButton = nullptr;
    engine::GameObject* warehouseButtonRoot = nullptr;
    LumoButton* warehouseButton = nullptr;
  };
  void SetSceneObjects(const SceneObjects& objects) { _objects = objects; }
  // Without a scene's game (tests of the bar alone) the feature switches are off.
  void SetBuildingFeatureFlagsProperties(const BuildingFeatureFlagsProperties* flags) { _buildingFeatureFlagsProperties = flags; }

  void Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) override;
  std::string AnalyticsScreenName() const override { return "build_confirm"; }

  void OnConfirmClicked();
  void OnFlipClicked();
  void OnWarehouseClicked();
  void OnCancelClicked();
  // The build tutorial shows a shortened time of its own.
  void OverrideCashBuildTime(double seconds);

  const SceneObjects& Objects() const { return _objects; }

 protected:
  using Popup::OnPopupOpen;
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override;
  void OnPopupClosed() override;
  void OnFocusChanged() override;
  void OnDestroy() override;

 private:
  void RefreshInformation();
  void RefreshCounter();
  void Unsubscribe();

  SceneObjects _objects;
  const BuildingFeatureFlagsProperties* _buildingFeatureFlagsProperties = nullptr;
  OverworldManagerView* _overworldManagerView = nullptr;
  BuildingBuilder* _buildingBuilder = nullptr;
  std::shared_ptr<BuildingBuilderRequest> _request;
  bool _hasDuration = false;
  engine::EventHandle _finishHandle = 0;
  engine::EventHandle _stopHandle = 0;
};

}  // namespace isle
