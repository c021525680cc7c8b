// The currency conversion block of the building popup: the offers of a converting building, one
// button each, or the conversion under way with its progress, its time left and its speed-ups.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "src/economy/currency_conversion/currency_conversion_properties.h"
#include "src/foundations/utilities/object_template.h"
#include "src/services/object_pools/game_object_pool.h"
#include "src/services/object_pools/i_object_pool_element.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace isle {

class Balance;
class CurrencyConverter;
class CurrencyView;
class ICurrencyConversionBuilding;
class LevelLockOverlay;
class LumoButton;
class LumoText;
class PopupManager;
class ProgressBar;
class TimingTimerView;
class WatchVideoButton;
class XPLevelRequirement;

// What is paid and what it yields, side by side.
class CurrencyConversionLine final : public engine::Component {
 public:
  struct Parts {
    CurrencyView* fromCurrencyView = nullptr;
    CurrencyView* toCurrencyView = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  void Show(const Currency& from, const Currency& to);

 private:
  Parts _parts;
};

class CurrencyConversionButton final : public engine::Component, public IObjectPoolElement {
 public:
  struct Parts {
    LumoButton* button = nullptr;
    CurrencyConversionLine* line = nullptr;
    engine::RectTransform* tutorialMaskArea = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }

  // Pressable once the feature's level is reached and the price can be paid; an offer that yields
  // nothing is not shown.
  void Initialize(const Balance& balance, ICurrencyConversionBuilding& building, const CurrencyConversion& conversion,
                  const XPLevelRequirement& levelRequirement);
  void Deinitialize() override;
  void OnClicked();

  const CurrencyConversion* Conversion() const { return _conversion.get(); }
  LumoButton* Button() const { return _parts.button; }
  engine::RectTransform* TutorialMaskArea() const { return _parts.tutorialMaskArea; }

 private:
  Parts _parts;
  ICurrencyConversionBuilding* _building = nullptr;
  std::unique_ptr<CurrencyConversion> _conversion;
};

class BuildingPopupCurrencyConversionsContent final : public engine::Component {
 public:
  struct Parts {
    ObjectTemplate<CurrencyConversionButton> buttonTemplate;
    engine::RectTransform* buttonParent = nullptr;
    engine::RectTransform* conversionsTutorialMask = nullptr;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }

  void Initialize();
  void Show(const Balance& balance, const XPLevelRequirement& levelRequirement, ICurrencyConversionBuilding& building,
            const std::vector<CurrencyConversion>& availableConversions);
  void Hide();
  // The shown button whose offer is paid as the properties' is; null without one.
  CurrencyConversionButton* GetConversionButton(const CurrencyConversionProperties& properties) const;
  const std::vector<CurrencyConversionButton*>& Buttons() const { return _buttons; }
  engine::RectTransform* CurrencyConversionsTutorialMask() const { return _parts.conversionsTutorialMask; }

 protected:
  void OnDestroy() override;

 private:
  void ReturnButtons();

  Parts _parts;
  std::unique_ptr<GameObjectPool<CurrencyConversionButton>> _pool;
  std::vector<CurrencyConversionButton*> _buttons;
};

class BuildingPopupActiveCurrencyConversionContent final : public engine::Component {
 public:
  struct Parts {
    CurrencyConversionLine* line = nullptr;
    ProgressBar* progressBar = nullptr;
    TimingTimerView* durationTimerView = nullptr;
    engine::GameObject* videoButtonContainer = nullptr;
    WatchVideoButton* watchVideoButton = nullptr;
    engine::GameObject* currencyButtonContainer = nullptr;
    LumoButton* currencyButton = nullptr;
    CurrencyView* currencyButtonCurrencyView = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize(PopupManager* popupManager) { _popupManager = popupManager; }
  // Follows the converter's process for as long as it has one.
  void Show(CurrencyConverter& converter);
  void Hide();
  void OnCurrencySpeedupClicked();
  bool OnVideoSpeedup();

 protected:
  void Update() override;

 private:
  Parts _parts;
  PopupManager* _popupManager = nullptr;
  CurrencyConverter* _converter = nullptr;
};

class BuildingPopupCurrencyConversionsContentParent final : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* root = nullptr;
    BuildingPopupCurrencyConversionsContent* conversionsContent = nullptr;
    BuildingPopupActiveCurrencyConversionContent* activeConversionContent = nullptr;
    LevelLockOverlay* levelLockOverlay = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }
  BuildingPopupCurrencyConversionsContent* CurrencyConversionsContent() const { return _parts.conversionsContent; }

  void Initialize(PopupManager* popupManager);
  void ShowActiveConversions(CurrencyConverter& converter);
  // The wallet and the level come with the converter of the building.
  void ShowAvailableConversions(ICurrencyConversionBuilding& building,
                                const std::vector<CurrencyConversion>& availableConversions);
  void Hide();

 private:
  Parts _parts;
};

}  // namespace isle
