/*
 * Pushes one currency type and one amount out to a set of small components, which turn them into
 * an icon, a text, a tint, a frame or a button style. CurrencyView passes the pair on, and
 * overloads taking a Currency or a string first convert to that pair. Name keys and button styles
 * come from the registered CurrencyViewSettings, so Load and then its Initialize must run before
 * Find can return an entry. Amount views store the current amount and announce it by event, which
 * the strikethrough view listens to, while BalanceCurrencyView feeds wallet changes in through
 * SetAmount.
 */
#include "src/gui/currency_views/currency_views.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/citylife/asset_collections/asset_collection_data.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currency.h"
#include "src/foundations/utilities/enum_by_name.h"
#include "src/foundations/utilities/lumo_utilities.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {
// An absent field keeps its None default, but one that is present and not a known name fails the
// whole look. So an empty object is a valid look, while a fontSize of 12 is refused because a
// number is no name.
std::optional<CurrencyViewSettings::ButtonLook> ReadLook(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  CurrencyViewSettings::ButtonLook look;
  if (auto it = value.find("style"); it != value.end()) {
    const auto style = it->is_string() ? EnumByName<ButtonStyleType>(it->get_ref<const std::string&>()) : std::nullopt;
    if (!style) return std::nullopt;
    look.style = *style;
  }
  if (auto it = value.find("fontSize"); it != value.end()) {
    const auto size = it->is_string() ? EnumByName<FontSize>(it->get_ref<const std::string&>()) : std::nullopt;
    if (!size) return std::nullopt;
    look.fontSize = *size;
  }
  return look;
}
}  // namespace

// The result is never null: an unreadable file, or a root that is not an object, gives settings
// without entries. A bad entry is logged and skipped, and the others still load.
std::unique_ptr<CurrencyViewSettings> CurrencyViewSettings::Load(std::string_view path) {
  auto settings = std::make_unique<CurrencyViewSettings>();
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  if (!json) return settings;
  if (!json->is_object()) {
    engine::Log::Error(std::string(path) + ": the currency looks are an object by currency name.");
    return settings;
  }
  for (const auto& [name, value] : json->items()) {
    const std::optional<CurrencyType> type = EnumByName<CurrencyType>(name);
    const auto nameKey = value.is_object() ? value.find("name") : value.end();
    // Both looks start as filled optionals, so a currency that lists no button looks passes the
    // check below. An empty optional can then only mean that ReadLook refused what was there.
    std::optional<ButtonLook> large = ButtonLook{};
    std::optional<ButtonLook> small = ButtonLook{};
    if (value.is_object() && value.contains("largeButton")) large = ReadLook(value["largeButton"]);
    if (value.is_object() && value.contains("smallButton")) small = ReadLook(value["smallButton"]);
    // The order of the tests matters: nameKey may be dereferenced only once it is known not to be
    // the end iterator, which is also what a value that is not an object yields.
    if (!type || nameKey == value.end() || !nameKey->is_string() || !large || !small) {
      engine::Log::Error(std::string(path) + ": the look of '" + name + "' is not understood.");
      continue;
    }
    settings->_entries[*type] = Entry{nameKey->get<std::string>(), *large, *small};
  }
  return settings;
}

// Clears the pointer only while it still names this object. If new settings are initialized before
// the old ones are destroyed, the old destructor must not unregister the new.
CurrencyViewSettings::~CurrencyViewSettings() {
  if (s_instance == this) s_instance = nullptr;
}

// The result points into the registered object's map, so it must not be kept beyond that object's
// life.
const CurrencyViewSettings::Entry* CurrencyViewSettings::Find(CurrencyType type) {
  if (s_instance == nullptr) return nullptr;
  const auto it = s_instance->_entries.find(type);
  return it == s_instance->_entries.end() ? nullptr : &it->second;
}

engine::Sprite CurrencyViewSettings::GetCurrencySprite(CurrencyType type, SpriteType spriteType) {
  const std::string_view name = NameOf(type);
  // An empty name would otherwise build a path such as "currencies/_default", which belongs to no
  // currency.
  if (type == CurrencyType::Unknown || name.empty()) {
    engine::Log::ErrorFormat("No currency sprite available for {0}: {1}", "CurrencyType", static_cast<int>(type));
    return {};
  }
  return engine::SpriteLibrary::Load("currencies/" + std::string(name) +
                                     (spriteType == SpriteType::Special ? "_special" : "_default"));
}

void CurrencyViewComponent::Initialize(const Currency& currency) { Initialize(currency.ToCurrencyType(), currency.Value()); }

void CurrencyViewComponent::Initialize(std::string_view currencyString, std::int64_t value) {
  Initialize(CurrencyEnumExtensions::ToCurrencyType(currencyString), value);
}

void CurrencyView::Initialize(const Currency& currency) { Initialize(currency.ToCurrencyType(), currency.Value()); }

void CurrencyView::Initialize(std::string_view currencyString, std::int64_t value) {
  Initialize(CurrencyEnumExtensions::ToCurrencyType(currencyString), value);
}

void CurrencyView::Initialize(CurrencyType currencyType, std::int64_t value) {
  for (CurrencyViewComponent* component : _currencyComponents) {
    if (component != nullptr) component->Initialize(currencyType, value);
  }
}

void CurrencyIconView::Initialize(CurrencyType currencyType, std::int64_t) {
  if (_icon != nullptr) _icon->SetSprite(CurrencyViewSettings::GetCurrencySprite(currencyType, _currencySpriteType));
}

// Zero is settled before the type is looked at, so 0 level-ups under Hide or Free never reach the
// plural text; under Number they fall through to it. For 3 level-ups the value both picks the
// plural form and fills the placeholder. _numberFormatting applies only to the other currencies.
LocalizedString CurrencyAmountView::GetText(CurrencyType type, std::int64_t value) const {
  if (value == 0) {
    if (_zeroHandling == ZeroHandling::Hide) return Localization::LiteralEmpty();
    if (_zeroHandling == ZeroHandling::Free) return Localization::Key("free");
  }
  if (type == CurrencyType::LevelUp) {
    return Localization::Format(Localization::PluralKey("iap.title.levels", value), {Localization::Integer(value)});
  }
  return Localization::Integer(value, _numberFormatting);
}

// The type is stored first because SetAmount builds its text from it.
void CurrencyAmountView::Initialize(CurrencyType currencyType, std::int64_t value) {
  _currencyType = currencyType;
  SetAmount(value);
}

// The new amount is stored before visibility and listeners run, since both may read it: going from
// 100 to 250, a listener receives 100 and finds 250 in Amount(). The event also fires when the
// amount stays the same.
void CurrencyAmountView::SetAmount(std::int64_t amount) {
  const std::int64_t old = _currentAmount;
  _currentAmount = amount;
  if (_amountText != nullptr) _amountText->SetLocalizedString(GetText(_currencyType, amount));
  UpdateVisibility();
  AmountChangedEvent.Fire(old);
}

// Only an exact zero under Hide switches the object off; a negative amount stays visible.
void CurrencyAmountView::UpdateVisibility() {
  gameObject()->SetActive(!(_currentAmount == 0 && _zeroHandling == ZeroHandling::Hide));
}

bool AnimatedCurrencyAmountView::IsAnimating() const { return _numberTweener != nullptr && _numberTweener->IsTweening(); }

void AnimatedCurrencyAmountView::StopAnimating() {
  if (_numberTweener != nullptr) _numberTweener->StopTweening();
}

// Presetting _currentAmount makes old and new equal in SetAmount, so a view that held 500 and is
// initialized with 20 shows 20 from the start. With _tweenToInitialValue it counts from 500 to 20
// instead, and listeners receive 500 as the earlier amount.
void AnimatedCurrencyAmountView::Initialize(CurrencyType currencyType, std::int64_t value) {
  if (!_tweenToInitialValue) _currentAmount = value;
  _currencyType = currencyType;
  SetAmount(value);
}

// _currentAmount takes the target at once and only the text lags behind, so Amount(), visibility
// and listeners work with the final number while the digits still run.
void AnimatedCurrencyAmountView::SetAmount(std::int64_t amount) {
  const std::int64_t old = _currentAmount;
  _currentAmount = amount;
  if (_amountText != nullptr) _amountText->SetLocalizedString(GetText(_currencyType, old));
  if (_numberTweener != nullptr) {
    _numberTweener->StartTweening(old, amount, [this](const engine::Decimal& value) {
      if (_amountText != nullptr) {
        _amountText->SetLocalizedString(GetText(_currencyType, LumoUtilities::ToLongSafe(value)));
      }
      UpdateVisibility();
    });
  } else if (_amountText != nullptr) {
    _amountText->SetLocalizedString(GetText(_currencyType, amount));
  }
  UpdateVisibility();
  AmountChangedEvent.Fire(old);
}

void CurrencyAmountStrikethroughView::Initialize(CurrencyType currencyType, std::int64_t value) {
  _currencyType = currencyType;
  SetAmount(value);
  // The check keeps a view that is initialized again from adding a second handler. The event is
  // needed because the new amount can change after this view was set up, and then the two must be
  // compared afresh.
  if (_subscribed.get() == nullptr && _newCurrencyAmountView != nullptr) {
    _subscribed = _newCurrencyAmountView;
    _handle = _newCurrencyAmountView->AmountChangedEvent.Add([this](std::int64_t) { UpdateVisibility(); });
  }
  UpdateVisibility();
}

// An old amount of 100 shows beside 80 and hides beside 100. Zero under Hide stays hidden whatever
// the new amount is, and with no new view to compare with, only that zero rule counts.
void CurrencyAmountStrikethroughView::UpdateVisibility() {
  const bool shown = (_currentAmount != 0 || _zeroHandling != ZeroHandling::Hide) &&
                     (_newCurrencyAmountView == nullptr || _currentAmount != _newCurrencyAmountView->Amount());
  gameObject()->SetActive(shown);
}

// The handler captures this, so it has to leave the other view's event before this component is
// gone.
void CurrencyAmountStrikethroughView::OnDestroy() {
  if (CurrencyAmountView* view = _subscribed.get(); view != nullptr && _handle != 0) {
    view->AmountChangedEvent.Remove(_handle);
  }
  _subscribed = nullptr;
  _handle = 0;
}

// PluralKey receives 2 or 1 merely to select a form, not the value itself. Under BasedOnValue, 5
// selects the form for 2, while 0 and 1 select the form for 1. If neither source knows the
// currency, the text stays as it was.
void CurrencyNameView::Initialize(CurrencyType currencyType, std::int64_t value) {
  if (_nameText == nullptr) return;
  const bool plural = _pluralHandling == PluralHandling::AlwaysPlural ||
                      (_pluralHandling == PluralHandling::BasedOnValue && value >= 2);
  const CurrencyViewSettings::Entry* entry = CurrencyViewSettings::Find(currencyType);
  if (entry != nullptr) {
    _nameText->SetLocalizedString(Localization::PluralKey(entry->nameKey, plural ? 2 : 1));
  } else if (CurrencySpriteAssetCollection::ContainsAsset(currencyType)) {
    // The view looks cover the wallet's currencies; cranes of a duration and level-ups are named by
    // their own looks.
    _nameText->SetLocalizedString(CurrencySpriteAssetCollection::GetLocalization(currencyType, plural));
  }
}

// A currency without a frame style leaves the gradient as it is.
void CurrencyBackgroundView::Initialize(CurrencyType currencyType, std::int64_t) {
  if (_backgroundGradient == nullptr) return;
  if (const FrameStyleSettingsPtr style = FrameStyleSettingsAssetCollection::GetAsset(currencyType)) {
    _backgroundGradient->ApplyStyle(style->BodyFrameGradientType());
  }
}

void CurrencyViewFrameComponent::Initialize(CurrencyType currencyType, std::int64_t) {
  if (_frameView != nullptr) _frameView->ApplyStyle(currencyType, true);
}

// Without an entry the button keeps its present style. With one, both setters run even for fields
// the file left out, which then arrive as None.
void ButtonCurrencyViewComponent::Initialize(CurrencyType currencyType, std::int64_t) {
  const CurrencyViewSettings::Entry* entry = CurrencyViewSettings::Find(currencyType);
  if (_button == nullptr || entry == nullptr) return;
  const CurrencyViewSettings::ButtonLook& look = _largeButton ? entry->largeButton : entry->smallButton;
  _button->SetInteractableStyle(look.style);
  _button->SetMainTextFontSizeOverride(look.fontSize);
}

// With the new view set first, a strikethrough amount in the old view that is linked to it can
// compare against the final number straight away.
void ComparisonCurrencyViews::Initialize(const Currency& newCurrency, const Currency& oldCurrency) {
  if (_newCurrencyView != nullptr) _newCurrencyView->Initialize(newCurrency);
  if (_oldCurrencyView != nullptr) _oldCurrencyView->Initialize(oldCurrency);
}

// Both amounts are in the required currency and no difference is computed: for a price of 500 with
// 120 at hand, the views receive 120 and 500.
void MissingCurrencyView::Initialize(const Currency& requiredCurrency, std::int64_t currentAmount) {
  if (_currentCurrencyView != nullptr) _currentCurrencyView->Initialize(requiredCurrency.ToCurrencyType(), currentAmount);
  if (_requiredAmountView != nullptr) _requiredAmountView->Initialize(requiredCurrency);
}

// Deinitialize drops an earlier subscription first, so repeated calls leave a single handler. The
// wallet is held as a raw pointer and must live until Deinitialize has run.
void BalanceCurrencyView::Initialize(Balance& balance) {
  Deinitialize();
  _balance = &balance;
  _handle = balance.BalanceChangedEvent.Add([this](const Currencies&, const Currencies&, const FlyingCurrenciesData&) {
    if (_currencyView == nullptr || _balance == nullptr) return;
    // A balance change reaches only the first CurrencyAmountView in the list. The search is a
    // dynamic_cast and SetAmount is virtual, so an AnimatedCurrencyAmountView is found too and
    // counts to the new balance.
    if (auto* amount = _currencyView->GetCurrencyComponent<CurrencyAmountView>()) {
      amount->SetAmount(_balance->GetValue(_currencyType));
    }
  });
  if (_currencyView != nullptr) _currencyView->Initialize(_currencyType, balance.GetValue(_currencyType));
}

// Resetting both members turns a second call into a no-op, which matters because Initialize and
// OnDestroy both come through here.
void BalanceCurrencyView::Deinitialize() {
  if (_balance != nullptr && _handle != 0) _balance->BalanceChangedEvent.Remove(_handle);
  _balance = nullptr;
  _handle = 0;
}

}  // namespace isle
