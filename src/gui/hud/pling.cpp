/*
 * Creates plings, fills them with content and runs them from pop-up to destruction. A manager gets
 * a pling from its template, places it, hides it and then shows it; once shown it rises, hides and
 * destroys itself. Several currencies go into a queue that Update works through over time. The
 * overlay manager is shared state: while it is absent or invisible a manager starts nothing, and
 * when it turns invisible the plings subscribed to it vanish.
 */
#include "src/gui/hud/pling.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/currencies.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

// The currency's value already includes the multiplier, so the base is found by division and the
// extra part is worked out from that whole-number base. With 15 and 1.5 the base is 10 and the
// extra 5. Because of rounding the two need not add up to the value.
void CurrencyPling::Initialize(const Currency& currency, const engine::Decimal& multiplier) {
  _baseAmount = Currency::Divide(currency.Value(), multiplier);
  _extraAmount = Currency::Multiply(_baseAmount, multiplier - engine::Decimal::One, Currency::RoundingMethod::Nearest);
  const CurrencyType type = currency.ToCurrencyType();
  if (_currencyView != nullptr) _currencyView->Initialize(type, _baseAmount);
  if (_extraCurrencyAmountView != nullptr) _extraCurrencyAmountView->Initialize(type, _extraAmount);
  if (_multiplierText != nullptr) {
    _multiplierText->gameObject()->SetActive(multiplier > engine::Decimal::One);
    _multiplierText->SetLocalizedString(Localization::Float(multiplier, 1, false, NumberFormatting::XTimes));
  }
}

// Widening to 64 bits before taking the magnitude lets the lowest int through: -2147483648 has no
// positive int counterpart.
LocalizedString BuildingPropertyPling::DiffText(int diff) {
  // Only a gain takes the plus form, so no change at all reads as minus zero.
  const std::int64_t magnitude = std::llabs(static_cast<long long>(diff));
  return Localization::Integer(magnitude, diff >= 1 ? NumberFormatting::PlusX : NumberFormatting::MinusX);
}

TextStyleType BuildingPropertyPling::DiffStyle(int diff) {
  return diff >= 1 ? TextStyleType::Outline_GreenOnDarkGreen : TextStyleType::Outline_RedOnDarkRed;
}

void BuildingPropertyPling::Initialize(const std::string& propertyIconKey, int diff) {
  if (_image != nullptr) _image->SetSprite(engine::SpriteLibrary::Load(propertyIconKey));
  if (_text != nullptr) {
    _text->SetLocalizedString(DiffText(diff));
    _text->ApplyStyle(DiffStyle(diff));
  }
}

LocalizedString TextPling::MultiplierText(const engine::Decimal& multiplier) {
  return Localization::Float(multiplier, 2, false, NumberFormatting::XTimes);
}

void TextPling::Initialize(const LocalizedString& text, TextStyleType textStyleType) {
  if (_text == nullptr) return;
  _text->SetLocalizedString(text);
  // None keeps whatever style the text already has.
  if (textStyleType != TextStyleType::None) _text->ApplyStyle(textStyleType);
}

void TextPling::Initialize(const engine::Decimal& multiplier, TextStyleType textStyleType) {
  Initialize(MultiplierText(multiplier), textStyleType);
}

// Call once per pling, after it is in place: one handle holds the subscription, and OnDestroy
// removes it because the callback captures this.
void Pling::Initialize(OverlayManager* overlayManager) {
  _overlayManager = overlayManager;
  _start = transform()->position();
  if (_overlayManager != nullptr) {
    _visibilityHandle = _overlayManager->VisibilityHandler().VisibilityChangedEvent.Add([this](bool visible) {
      if (!visible) Vanish();
    });
  }
  Show();
}

// Marking the pling as shown first lets OnHidden destroy it even if its pop-up never finished;
// clearing the rise stops Update from moving it further.
void Pling::Vanish() {
  _isShown = true;
  _rising = false;
  Hide();
  // Already hidden (never shown): the hide above changed nothing, so go now.
  if (VisibilityState() == VisibilityStatus::Hidden) OnHidden();
}

void Pling::OnShown() {
  _isShown = true;
  if (_rising) return;
  _rising = true;
  _elapsed = 0;
  _start = transform()->position();
}

void Pling::Update() {
  if (!_rising) return;
  _elapsed += engine::Time::deltaTime();
  // Eases out: at half time t * (2 - t) is 0.75, so a 40-unit rise has covered 30. A rise time of
  // zero or less gives t = 1, which jumps to the top and hides in the same frame.
  const float t = _riseSeconds > 0 ? std::min(1.0f, _elapsed / _riseSeconds) : 1.0f;
  transform()->SetPosition(_start + engine::Vector3{0, _riseUnits * t * (2 - t), 0});
  if (t >= 1) {
    _rising = false;
    Hide();
  }
}

// The HideInstant in CreatePling must not destroy a pling that has yet to appear, hence _isShown.
// Vanish may arrive here twice, hence _destroying.
void Pling::OnHidden() {
  if (!_isShown || _destroying) return;
  _destroying = true;
  engine::Destroy(gameObject());
}

void Pling::OnDestroy() {
  if (_overlayManager != nullptr) _overlayManager->VisibilityHandler().VisibilityChangedEvent.Remove(_visibilityHandle);
  _overlayManager = nullptr;
  VisibilityStateMachine::OnDestroy();
}

Pling* PlingManager::CreatePling(const PlingTemplate& plingTemplate, PlingType type, engine::Transform& parent,
                                 engine::Vector3 worldPosition) {
  if (!plingTemplate) return nullptr;
  Pling* pling = plingTemplate(type, &parent);
  if (pling == nullptr) return nullptr;
  pling->transform()->SetPosition(worldPosition);
  pling->HideInstant();
  return pling;
}

// Fills the content before showing the pling, whereas ShowPlingOf shows it first and then fills
// it.
Pling* PlingManager::ShowPling(const PlingTemplate& plingTemplate, PlingType type, engine::Transform& parent,
                               engine::Vector3 worldPosition, const std::function<void(PlingComponent&)>& onInitialize) {
  Pling* pling = CreatePling(plingTemplate, type, parent, worldPosition);
  if (pling == nullptr) return nullptr;
  if (onInitialize) {
    if (auto* component = pling->GetPlingComponent<PlingComponent>()) onInitialize(*component);
  }
  pling->Initialize(nullptr);
  return pling;
}

engine::Vector3 PlingManager::PlingPosition() const { return transform()->position(); }

engine::Vector3 ImagePlingManager::PlingPosition() const {
  if (_image == nullptr) return PlingManager::PlingPosition();
  const engine::Rect rect = _image->rectTransform()->rect();
  return _image->transform()->position() + engine::Vector3{rect.x + rect.width / 2, rect.y + rect.height / 2, 0};
}

engine::Vector3 SpriteRendererPlingManager::PlingPosition() const {
  if (_renderer == nullptr || !_renderer->sprite()) return PlingManager::PlingPosition();
  const engine::Rect local = _renderer->sprite().bounds();
  const engine::Transform* at = _renderer->transform();
  const engine::Vector3 low = at->TransformPoint({local.x, local.y, 0});
  const engine::Vector3 high = at->TransformPoint({local.x + local.width, local.y + local.height, 0});
  const engine::Vector3 centre = (low + high) * 0.5f;
  // The higher of the two world-space corners wins, so a sprite flipped upside down still yields
  // its upper edge.
  return {centre.x, std::max(low.y, high.y), centre.z};
}

Pling* PlingManager::ShowPlingOf(PlingType type, engine::Vector3 offset,
                                 const std::function<void(PlingComponent*)>& onInitialize) {
  if (!CanSpawnPlings()) return nullptr;
  Pling* pling = CreatePling(_plingTemplate, type, *_overlayManager->transform(), PlingPosition() + offset);
  if (pling == nullptr) return nullptr;
  pling->Initialize(_overlayManager);
  if (onInitialize) onInitialize(pling->GetPlingComponent<PlingComponent>());
  return pling;
}

// Returns true when a pling was created; Update moves to the next row and starts the wait on that
// result. Index 2 starts 60 units below the manager's position.
bool PlingManager::TryShowCurrencyPling(const Currency& currency, const engine::Decimal& xpMultiplier, int index) {
  if (currency.Value() < 1 || !CanSpawnPlings()) return false;
  const engine::Decimal multiplier = currency.ToCurrencyType() == CurrencyType::XP ? xpMultiplier : engine::Decimal::One;
  const engine::Vector3 offset{0, -30.0f * static_cast<float>(index), 0};
  return ShowPling<CurrencyPling>(PlingType::Currency, offset,
                                  [&](CurrencyPling& pling) { pling.Initialize(currency, multiplier); }) != nullptr;
}

void PlingManager::ShowCurrencyPlings(const Currency& currency, const engine::Decimal& xpMultiplier) {
  TryShowCurrencyPling(currency, xpMultiplier, 0);
}

// With overlays hidden the request is dropped, not queued. The currencies are copied into the
// queue, and the direct Update call shows the first pling without waiting for a frame.
void PlingManager::ShowCurrencyPlings(const Currencies& currencies, const engine::Decimal& xpMultiplier) {
  if (!CanSpawnPlings()) return;
  Queued queued;
  for (std::size_t i = 0; i < currencies.KeyCount(); ++i) queued.currencies.push_back(currencies[i]);
  queued.xpMultiplier = xpMultiplier;
  queued.waitUntil = engine::Time::timeAsDouble();
  _routines.push_back(std::move(queued));
  Update();
}

void PlingManager::Update() {
  const double now = engine::Time::timeAsDouble();
  for (Queued& routine : _routines) {
    // A refused currency advances next but leaves waitUntil alone, so the loop goes straight on.
    // For 5 cash, 0 gold and 3 XP, cash appears at once; half a second later gold is skipped and
    // XP appears one row down. If the overlays hide meanwhile, the remaining entries are refused
    // and used up.
    while (routine.next < routine.currencies.size() && routine.waitUntil <= now + 1e-6) {
      if (TryShowCurrencyPling(routine.currencies[routine.next++], routine.xpMultiplier, routine.index)) {
        ++routine.index;
        routine.waitUntil = now + 0.5;
      }
    }
  }
  // Finished queues are erased after the loop, which holds references into the vector.
  std::erase_if(_routines, [](const Queued& routine) { return routine.next >= routine.currencies.size(); });
}

}  // namespace isle
