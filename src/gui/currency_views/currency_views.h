// The one way to show a currency and an amount: a CurrencyView hands a currency type and an amount,
// in a fixed order, to each of its components, and each shows one aspect: the icon, the amount (as
// the culture writes whole numbers, never abbreviated), the name, a background tint, a frame or the
// style of the button it sits on. What each currency looks like is read from
// data/ui/currency_views.json: {"<CurrencyType>": {"name": "<key with $1/$n forms>",
// "largeButton": {"style": <ButtonStyleType>, "fontSize": <FontSize>}, "smallButton": {...}}}.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "src/citylife/asset_collections/base_asset_collection.h"
#include "src/economy/currencies/currency_type.h"
#include "src/gui/buttons/button_style_type.h"
#include "src/gui/text/font_size.h"
#include "src/services/object_pools/i_object_pool_element.h"
#include "src/services/localization/localized_string.h"
#include "src/services/localization/number_formatting.h"

namespace engine {
class Image;
}

namespace isle {

class Balance;
class Currency;
class FrameGradient;
class FrameViewBase;
class LumoButton;
class LumoText;
class NumberTweener;

// The per-currency looks that are not pictures: the name key and the button styles.
class CurrencyViewSettings : public BaseAssetCollection {
 public:
  CurrencyViewSettings() : BaseAssetCollection("CurrencyViewSettings") {}
  struct ButtonLook {
    ButtonStyleType style = ButtonStyleType::None;
    FontSize fontSize = FontSize::None;
  };
  struct Entry {
    std::string nameKey;
    ButtonLook largeButton;
    ButtonLook smallButton;
  };

  static std::unique_ptr<CurrencyViewSettings> Load(std::string_view path = "ui/currency_views.json");
  // Registers this as the one the views read (replacing an earlier one) until it is destroyed.
  void Initialize() override { s_instance = this; }
  ~CurrencyViewSettings() override;
  static const Entry* Find(CurrencyType type);

  enum class SpriteType : std::int32_t { Default = 0, Special = 1 };
  // "currencies/<type>_default" or "_special"; none, with an error, for an unknown currency.
  static engine::Sprite GetCurrencySprite(CurrencyType type, SpriteType spriteType);

 private:
  std::map<CurrencyType, Entry> _entries;
  static inline CurrencyViewSettings* s_instance = nullptr;
};

class CurrencyViewComponent : public engine::Component {
 public:
  virtual void Initialize(CurrencyType currencyType, std::int64_t value) = 0;
  void Initialize(const Currency& currency);
  void Initialize(std::string_view currencyString, std::int64_t value);
};

class CurrencyView : public engine::Component, public IObjectPoolElement {
 public:
  // Pooled views keep their components' looks until the next Initialize.
  void Deinitialize() override {}
  void SetCurrencyComponents(std::vector<CurrencyViewComponent*> components) { _currencyComponents = std::move(components); }

  void Initialize(const Currency& currency);
  void Initialize(std::string_view currencyString, std::int64_t value);
  // Every component in list order; nothing is reset first.
  void Initialize(CurrencyType currencyType, std::int64_t value);

  template <class T>
  T* GetCurrencyComponent(const std::function<bool(const T&)>& predicate = {}) const {
    for (CurrencyViewComponent* component : _currencyComponents) {
      auto* typed = dynamic_cast<T*>(component);
      if (typed != nullptr && (!predicate || predicate(*typed))) return typed;
    }
    return nullptr;
  }

 private:
  std::vector<CurrencyViewComponent*> _currencyComponents;
};

class CurrencyIconView : public CurrencyViewComponent {
 public:
  void Configure(engine::Image* icon, CurrencyViewSettings::SpriteType spriteType) {
    _icon = icon;
    _currencySpriteType = spriteType;
  }
  engine::Image* Icon() const { return _icon; }
  using CurrencyViewComponent::Initialize;
  void Initialize(CurrencyType currencyType) { Initialize(currencyType, 0); }
  void Initialize(CurrencyType currencyType, std::int64_t value) override;

 private:
  engine::Image* _icon = nullptr;
  CurrencyViewSettings::SpriteType _currencySpriteType = CurrencyViewSettings::SpriteType::Default;
};

class CurrencyAmountView : public CurrencyViewComponent {
 public:
  enum class ZeroHandling : std::int32_t { Number = 0, Free = 1, Hide = 2 };

  void Configure(LumoText* amountText, NumberFormatting numberFormatting, ZeroHandling zeroHandling) {
    _amountText = amountText;
    _numberFormatting = numberFormatting;
    _zeroHandling = zeroHandling;
  }
  std::int64_t Amount() const { return _currentAmount; }
  LumoText* AmountText() const { return _amountText; }

  using CurrencyViewComponent::Initialize;
  void Initialize(CurrencyType currencyType, std::int64_t value) override;
  virtual void SetAmount(std::int64_t amount);

  // Raised with the amount shown before.
  engine::Event<std::int64_t> AmountChangedEvent;

  LocalizedString GetText(CurrencyType type, std::int64_t value) const;

 protected:
  virtual void UpdateVisibility();

  LumoText* _amountText = nullptr;
  NumberFormatting _numberFormatting = NumberFormatting::None;
  ZeroHandling _zeroHandling = ZeroHandling::Number;
  CurrencyType _currencyType = CurrencyType::Unknown;
  std::int64_t _currentAmount = 0;
};

// Counts from the amount shown to the new one.
class AnimatedCurrencyAmountView : public CurrencyAmountView {
 public:
  void ConfigureAnimation(NumberTweener* numberTweener, bool tweenToInitialValue) {
    _numberTweener = numberTweener;
    _tweenToInitialValue = tweenToInitialValue;
  }
  bool IsAnimating() const;
  void StopAnimating();

  void Initialize(CurrencyType currencyType, std::int64_t value) override;
  void SetAmount(std::int64_t amount) override;

 private:
  bool _tweenToInitialValue = false;
  NumberTweener* _numberTweener = nullptr;
};

// An old amount, shown only while it differs from the new one.
class CurrencyAmountStrikethroughView : public CurrencyAmountView {
 public:
  void SetNewCurrencyAmountView(CurrencyAmountView* view) { _newCurrencyAmountView = view; }
  void Initialize(CurrencyType currencyType, std::int64_t value) override;

 protected:
  void UpdateVisibility() override;
  void OnDestroy() override;

 private:
  CurrencyAmountView* _newCurrencyAmountView = nullptr;
  engine::ObjectRef<CurrencyAmountView> _subscribed;
  engine::EventHandle _handle = 0;
};

class CurrencyNameView : public CurrencyViewComponent {
 public:
  enum class PluralHandling : std::int32_t { AlwaysPlural = 0, AlwaysSingular = 1, BasedOnValue = 2 };
  void Configure(LumoText* nameText, PluralHandling pluralHandling) {
    _nameText = nameText;
    _pluralHandling = pluralHandling;
  }
  using CurrencyViewComponent::Initialize;
  void Initialize(CurrencyType currencyType, std::int64_t value) override;

 private:
  LumoText* _nameText = nullptr;
  PluralHandling _pluralHandling = PluralHandling::BasedOnValue;
};

class CurrencyBackgroundView : public CurrencyViewComponent {
 public:
  void SetBackgroundGradient(FrameGradient* gradient) { _backgroundGradient = gradient; }
  using CurrencyViewComponent::Initialize;
  void Initialize(CurrencyType currencyType, std::int64_t value) override;

 private:
  FrameGradient* _backgroundGradient = nullptr;
};

class CurrencyViewFrameComponent : public CurrencyViewComponent {
 public:
  void SetFrameView(FrameViewBase* frameView) { _frameView = frameView; }
  using CurrencyViewComponent::Initialize;
  void Initialize(CurrencyType currencyType, std::int64_t value) override;

 private:
  FrameViewBase* _frameView = nullptr;
};

class ButtonCurrencyViewComponent : public CurrencyViewComponent {
 public:
  void Configure(LumoButton* button, bool largeButton) {
    _button = button;
    _largeButton = largeButton;
  }
  using CurrencyViewComponent::Initialize;
  void Initialize(CurrencyType currencyType, std::int64_t value) override;

 private:
  LumoButton* _button = nullptr;
  bool _largeButton = true;
};

class ComparisonCurrencyViews : public engine::Component, public IObjectPoolElement {
 public:
  void Deinitialize() override {}
  void Configure(CurrencyView* newView, CurrencyView* oldView) {
    _newCurrencyView = newView;
    _oldCurrencyView = oldView;
  }
  CurrencyView* NewCurrencyView() const { return _newCurrencyView; }
  CurrencyView* OldCurrencyView() const { return _oldCurrencyView; }
  void Initialize(const Currency& newCurrency, const Currency& oldCurrency);

 private:
  CurrencyView* _newCurrencyView = nullptr;
  CurrencyView* _oldCurrencyView = nullptr;
};

class MissingCurrencyView : public engine::Component, public IObjectPoolElement {
 public:
  void Deinitialize() override {}
  void Configure(CurrencyView* current, CurrencyAmountView* required) {
    _currentCurrencyView = current;
    _requiredAmountView = required;
  }
  void Initialize(const Currency& requiredCurrency, std::int64_t currentAmount);

 private:
  CurrencyView* _currentCurrencyView = nullptr;
  CurrencyAmountView* _requiredAmountView = nullptr;
};

// Keeps a currency view in step with the wallet.
class BalanceCurrencyView : public engine::Component {
 public:
  void Configure(CurrencyView* view, CurrencyType type) {
    _currencyView = view;
    _currencyType = type;
  }
  void Initialize(Balance& balance);
  void Deinitialize();

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  CurrencyView* _currencyView = nullptr;
  CurrencyType _currencyType = CurrencyType::Cash;
  Balance* _balance = nullptr;
  engine::EventHandle _handle = 0;
};

}  // namespace isle
