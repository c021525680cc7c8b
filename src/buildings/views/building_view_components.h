// Small components on a building's view that add what only some buildings have: each attaches to
// the building when it offers the component's interface and stays inert otherwise.
#pragma once

#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/core/component.h"

namespace isle {

class Building;
class BuildingView;
class Currencies;
class CurrencyConverter;
class ICurrencyConversionBuilding;
class IBuildingViewOverlays;
class IProfitBuilding;
class ProfitCollectBehaviour;
class ProfitCollectionHandler;

struct BuildingViewComponentDependencies {
  isle::BuildingView* BuildingView = nullptr;
  // May be null: no icons or plings.
  IBuildingViewOverlays* Overlays = nullptr;
};

class BuildingViewComponent : public engine::Component {
 public:
  virtual void TryInitialize(Building& building, const BuildingViewComponentDependencies& dependencies) = 0;
  virtual void Deinitialize() {}

 protected:
  void OnDestroy() override { Deinitialize(); }
};

template <class T>
class TypedBuildingViewComponent : public BuildingViewComponent {
 public:
  void TryInitialize(Building& building, const BuildingViewComponentDependencies& dependencies) final {
    if (T* typed = dynamic_cast<T*>(&building)) {
      Initialize(*typed, dependencies);
    } else {
      Deinitialize();
    }
  }

 protected:
  virtual void Initialize(T& building, const BuildingViewComponentDependencies& dependencies) = 0;
};

// The balloon of waiting profit (tap, or hold for many taps), and the plings, coin sound and bump
// of collecting it.
class ProfitBuildingViewComponent final : public TypedBuildingViewComponent<IProfitBuilding> {
 public:
  void Deinitialize() override;

 protected:
  void Initialize(IProfitBuilding& building, const BuildingViewComponentDependencies& dependencies) override;

 private:
  void ShowProfitIcon();
  void OnProfitCollected(const Currencies& currencies, const engine::Decimal& multiplier);

  IProfitBuilding* _profitBuilding = nullptr;
  ProfitCollectionHandler* _handler = nullptr;
  BuildingView* _buildingView = nullptr;
  IBuildingViewOverlays* _overlays = nullptr;
  engine::EventHandle _collectedHandle = 0;
  engine::EventHandle _availableHandle = 0;
};

// The icon that marks a building while it converts currencies.
class CurrencyConversionBuildingViewComponent final : public TypedBuildingViewComponent<ICurrencyConversionBuilding> {
 public:
  void Deinitialize() override;

 protected:
  void Initialize(ICurrencyConversionBuilding& building, const BuildingViewComponentDependencies& dependencies) override;

 private:
  void ShowIcon();

  CurrencyConverter* _converter = nullptr;
  IBuildingViewOverlays* _overlays = nullptr;
  engine::EventHandle _stateHandle = 0;
};

}  // namespace isle
