// The city advisor of one island: it reads the town's totals and gives one piece of advice at a
// time (jobs, people, happiness, space, or that all is well). The kinds of advice are asked in the
// order of their priority; the first that applies and can be given wins.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/buildings/properties/building_enums.h"
#include "src/quests/city_advisor/city_advisor_properties.h"
#include "src/quests/city_advisor/i_city_advisor.h"
#include "src/services/localization/localized_string.h"

namespace isle {

class BuildingProperties;
class BuildingPropertiesList;
class GameState;
class GenericPopupRequest;
class IBuildingImageData;
class IExpansionManager;
class Island;
class IslandCameraOperator;
class PopupManager;
class XPLevel;

// A prepared dialog; the balloon that asked for it keeps it until the player taps.
class CityAdvisorAdvice : public ICityAdvisorAdvice {
 public:
  CityAdvisorAdvice(PopupManager& popupManager, std::shared_ptr<GenericPopupRequest> popupRequest);
  void ShowAdvice() override;
  virtual std::string ToString() const = 0;
  const std::shared_ptr<GenericPopupRequest>& PopupRequest() const { return _popupRequest; }

 protected:
  PopupManager& _popupManager;
  std::shared_ptr<GenericPopupRequest> _popupRequest;
};

class CityAdvisorBuildingAdvice final : public CityAdvisorAdvice {
 public:
  // bodyText is the advice's body, already formatted.
  CityAdvisorBuildingAdvice(PopupManager& popupManager, const BuildingProperties& buildingProperties,
                            LocalizedString bodyText);
  std::string ToString() const override;
  const isle::BuildingProperties& BuildingProperties() const { return _buildingProperties; }
  const std::shared_ptr<const IBuildingImageData>& BuildingImageData() const { return _buildingImageData; }

 private:
  const isle::BuildingProperties& _buildingProperties;
  std::shared_ptr<const IBuildingImageData> _buildingImageData;
};

class CityAdvisorExpansionAdvice final : public CityAdvisorAdvice {
 public:
  CityAdvisorExpansionAdvice(PopupManager& popupManager, IslandCameraOperator& cameraOperator);
  std::string ToString() const override { return "Expansion advice"; }
};

class CityAdvisorGenericAdvice final : public CityAdvisorAdvice {
 public:
  explicit CityAdvisorGenericAdvice(PopupManager& popupManager);
  std::string ToString() const override { return "Generic advice"; }
};

class CityAdvisorAdviceProviderBase {
 public:
  explicit CityAdvisorAdviceProviderBase(const CityAdvisorAdviceProperties& properties) : Properties(properties) {}
  virtual ~CityAdvisorAdviceProviderBase() = default;
  virtual bool IsAvailable() const = 0;
  // None when no advice of this kind can be given now.
  virtual std::shared_ptr<CityAdvisorAdvice> TryGenerateAdvice() = 0;

  const CityAdvisorAdviceProperties& Properties;
};

class CityAdvisorBuildingAdviceProvider : public CityAdvisorAdviceProviderBase {
 public:
  CityAdvisorBuildingAdviceProvider(const CityAdvisorAdviceProperties& properties, Island& island,
                                    const XPLevel& xpLevel, const BuildingPropertiesList& buildingPropertiesList,
                                    const GameState& gameState, PopupManager& popupManager);
  // A shop building of the kinds that is unlocked and fits the island's ground, picked at random;
  // null when there is none.
  const BuildingProperties* TryChooseBuilding(BuildingType buildingTypeMask) const;

 protected:
  Island& _island;
  const XPLevel& _xpLevel;
  const BuildingPropertiesList& _buildingPropertiesList;
  const GameState& _gameState;
  PopupManager& _popupManager;
};

class CityAdvisorCommercialAdviceProvider final : public CityAdvisorBuildingAdviceProvider {
 public:
  using CityAdvisorBuildingAdviceProvider::CityAdvisorBuildingAdviceProvider;
  bool IsAvailable() const override;
  std::shared_ptr<CityAdvisorAdvice> TryGenerateAdvice() override;
};

class CityAdvisorResidentialAdviceProvider final : public CityAdvisorBuildingAdviceProvider {
 public:
  using CityAdvisorBuildingAdviceProvider::CityAdvisorBuildingAdviceProvider;
  bool IsAvailable() const override;
  std::shared_ptr<CityAdvisorAdvice> TryGenerateAdvice() override;
};

class CityAdvisorResidential2AdviceProvider final : public CityAdvisorBuildingAdviceProvider {
 public:
  using CityAdvisorBuildingAdviceProvider::CityAdvisorBuildingAdviceProvider;
  bool IsAvailable() const override;
  std::shared_ptr<CityAdvisorAdvice> TryGenerateAdvice() override;
};

class CityAdvisorCommunityAdviceProvider final : public CityAdvisorBuildingAdviceProvider {
 public:
  using CityAdvisorBuildingAdviceProvider::CityAdvisorBuildingAdviceProvider;
  bool IsAvailable() const override;
  std::shared_ptr<CityAdvisorAdvice> TryGenerateAdvice() override;
};

class CityAdvisorExpansionAdviceProvider final : public CityAdvisorAdviceProviderBase {
 public:
  CityAdvisorExpansionAdviceProvider(const CityAdvisorAdviceProperties& properties,
                                     const IExpansionManager& expansionManager, PopupManager& popupManager,
                                     IslandCameraOperator& cameraOperator);
  bool IsAvailable() const override;
  std::shared_ptr<CityAdvisorAdvice> TryGenerateAdvice() override;
  bool HasLimitedFreeSpaceAvailable() const;

 private:
  const IExpansionManager& _expansionManager;
  PopupManager& _popupManager;
  IslandCameraOperator& _cameraOperator;
};

class CityAdvisorGenericAdviceProvider final : public CityAdvisorAdviceProviderBase {
 public:
  CityAdvisorGenericAdviceProvider(const CityAdvisorAdviceProperties& properties, PopupManager& popupManager)
      : CityAdvisorAdviceProviderBase(properties), _popupManager(popupManager) {}
  bool IsAvailable() const override { return true; }
  std::shared_ptr<CityAdvisorAdvice> TryGenerateAdvice() override;

 private:
  PopupManager& _popupManager;
};

class CityAdvisor final : public ICityAdvisor {
 public:
  // Everything outlives the advisor; the island builds it and keeps it.
  CityAdvisor(const CityAdvisorProperties& properties, Island& island, const GameState& gameState,
              const XPLevel& xpLevel, PopupManager& popupManager,
              const BuildingPropertiesList& buildingPropertiesList);
  ~CityAdvisor() override;

  std::shared_ptr<ICityAdvisorAdvice> TryGenerateAdvice() override;
  // In the order they are asked.
  const std::vector<std::unique_ptr<CityAdvisorAdviceProviderBase>>& AdviceProviders() const {
    return _adviceProviders;
  }

 private:
  std::vector<std::unique_ptr<CityAdvisorAdviceProviderBase>> _adviceProviders;
};

}  // namespace isle
