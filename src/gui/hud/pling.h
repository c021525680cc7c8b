// Plings: short-lived feedback that pops up at a world object, rises and goes: what a building just
// earned (with the part an experience multiplier added), a change of residents or employees, or a
// text such as a multiplier. Plings hide with the island's overlays.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "src/economy/currencies/currency.h"
#include "src/gui/overlays/overlay_manager.h"
#include "src/gui/visibility/visibility_state_machine.h"
#include "src/gui/text/text_style_type.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class Image;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace isle {

class Currencies;
class Currency;
class CurrencyAmountView;
class CurrencyView;
class LumoText;

enum class PlingType : int { Currency = 0, BuildingProperty = 1, Text = 2 };

class PlingComponent : public engine::Component {};

class CurrencyPling : public PlingComponent {
 public:
  void Configure(CurrencyView* currencyView, CurrencyAmountView* extraCurrencyAmountView, LumoText* multiplierText) {
    _currencyView = currencyView;
    _extraCurrencyAmountView = extraCurrencyAmountView;
    _multiplierText = multiplierText;
  }
  void Initialize(const Currency& currency, const engine::Decimal& multiplier);
  std::int64_t BaseAmount() const { return _baseAmount; }
  std::int64_t ExtraAmount() const { return _extraAmount; }

 private:
  CurrencyView* _currencyView = nullptr;
  CurrencyAmountView* _extraCurrencyAmountView = nullptr;
  LumoText* _multiplierText = nullptr;
  std::int64_t _baseAmount = 0;
  std::int64_t _extraAmount = 0;
};

class BuildingPropertyPling : public PlingComponent {
 public:
  void Configure(engine::Image* image, LumoText* text) {
    _image = image;
    _text = text;
  }
  // propertyIconKey: the picture of the building property.
  void Initialize(const std::string& propertyIconKey, int diff);
  static LocalizedString DiffText(int diff);
  static TextStyleType DiffStyle(int diff);

 private:
  engine::Image* _image = nullptr;
  LumoText* _text = nullptr;
};

class TextPling : public PlingComponent {
 public:
  void SetText(LumoText* text) { _text = text; }
  void Initialize(const LocalizedString& text, TextStyleType textStyleType);
  void Initialize(const engine::Decimal& multiplier, TextStyleType textStyleType);
  static LocalizedString MultiplierText(const engine::Decimal& multiplier);

 private:
  LumoText* _text = nullptr;
};

// One pling: shows with its animation, rises for its time, hides with the animation played back
// and then destroys itself; hidden overlays make it hide at once, shown or not.
class Pling : public VisibilityStateMachine {
 public:
  void SetPlingComponent(PlingComponent* component) { _plingComponent = component; }
  void SetRise(float units, float seconds) {
    _riseUnits = units;
    _riseSeconds = seconds;
  }
  // overlayManager may be null: a pling placed anywhere ignores overlay visibility. Shows the pling.
  void Initialize(OverlayManager* overlayManager);
  template <class T>
  T* GetPlingComponent() const {
    return dynamic_cast<T*>(_plingComponent);
  }
  bool IsRising() const { return _rising; }

 protected:
  void Update() override;
  void OnDestroy() override;
  void OnShown() override;
  void OnHidden() override;

 private:
  void Vanish();

  PlingComponent* _plingComponent = nullptr;
  OverlayManager* _overlayManager = nullptr;
  engine::EventHandle _visibilityHandle = 0;
  engine::Vector3 _start;
  float _elapsed = 0;
  float _riseUnits = 40;
  float _riseSeconds = 1.2f;
  // Fully shown once (or told to vanish): only then does hiding destroy the pling.
  bool _isShown = false;
  bool _rising = false;
  bool _destroying = false;
};

// Places plings at a world object.
class PlingManager : public engine::Component {
 public:
  // Builds a hidden pling of a type under parent; set by the scene builder.
  using PlingTemplate = std::function<Pling*(PlingType type, engine::Transform* parent)>;
  void SetPlingTemplate(PlingTemplate plingTemplate) { _plingTemplate = std::move(plingTemplate); }

  void Initialize(OverlayManager& overlayManager) { _overlayManager = &overlayManager; }
  bool CanSpawnPlings() const { return _overlayManager != nullptr && _overlayManager->IsVisible(); }

  template <class T>
  Pling* ShowPling(PlingType type, engine::Vector3 offset, const std::function<void(T&)>& onInitialize) {
    return ShowPlingOf(type, offset, [&](PlingComponent* component) {
      if (auto* typed = dynamic_cast<T*>(component); typed != nullptr && onInitialize) onInitialize(*typed);
    });
  }
  // Anywhere under parent, with no overlay manager.
  static Pling* ShowPling(const PlingTemplate& plingTemplate, PlingType type, engine::Transform& parent,
                          engine::Vector3 worldPosition, const std::function<void(PlingComponent&)>& onInitialize);
  void ShowCurrencyPlings(const Currency& currency, const engine::Decimal& xpMultiplier);
  // One pling per currency with an amount, 0.5 s apart, each 30 units below the last.
  void ShowCurrencyPlings(const Currencies& currencies, const engine::Decimal& xpMultiplier);

 protected:
  virtual engine::Vector3 PlingPosition() const;
  void Update() override;

 private:
  Pling* ShowPlingOf(PlingType type, engine::Vector3 offset, const std::function<void(PlingComponent*)>& onInitialize);
  bool TryShowCurrencyPling(const Currency& currency, const engine::Decimal& xpMultiplier, int index);
  static Pling* CreatePling(const PlingTemplate& plingTemplate, PlingType type, engine::Transform& parent,
                            engine::Vector3 worldPosition);

  PlingTemplate _plingTemplate;
  OverlayManager* _overlayManager = nullptr;
  struct Queued {
    std::vector<Currency> currencies;
    engine::Decimal xpMultiplier;
    std::size_t next = 0;
    int index = 0;
    double waitUntil = 0;
  };
  std::vector<Queued> _routines;
};

// Plings rise from the middle of an interface image.
class ImagePlingManager : public PlingManager {
 public:
  void SetImage(engine::Image* image) { _image = image; }

 protected:
  engine::Vector3 PlingPosition() const override;

 private:
  engine::Image* _image = nullptr;
};

// Plings rise from the top centre of a world sprite.
class SpriteRendererPlingManager : public PlingManager {
 public:
  void SetRenderer(engine::SpriteRenderer* renderer) { _renderer = renderer; }

 protected:
  engine::Vector3 PlingPosition() const override;

 private:
  engine::SpriteRenderer* _renderer = nullptr;
};

}  // namespace isle
