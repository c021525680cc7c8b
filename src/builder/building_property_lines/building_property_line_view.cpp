/*
 * Puts one prepared property line on screen. Initialize copies the line, fills whichever scene
 * parts are set, and then either writes a fixed amount or starts a count-down. While a count-down
 * is held, Update polls its process and rewrites the text only when the shown second changes.
 * Deinitialize forgets the process and the line, so a pooled view can take another one.
 */
#include "src/builder/building_property_lines/building_property_line_view.h"

#include <cmath>
#include <string>

#include "engine/base/time_span.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "src/buildings/upspeedable_process/i_timing_process.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/services/localization/localization.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

namespace {

constexpr float kFadedAlpha = 0.25f;

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void SetText(LumoText* text, const std::optional<LocalizedString>& value) {
  if (text != nullptr) text->SetLocalizedString(value.value_or(Localization::LiteralEmpty()));
}

// Falls back to the text's own object, so a template without a pill still hides the text when
// there is nothing to show.
engine::GameObject* Pill(engine::GameObject* pill, LumoText* text) {
  if (pill != nullptr) return pill;
  return text != nullptr ? text->gameObject() : nullptr;
}

engine::Sprite IconSprite(const BuildingPropertyLineIcon& icon) {
  if (icon.property) return engine::SpriteLibrary::Load("properties/" + std::string(NameOf(*icon.property)));
  return CurrencyViewSettings::GetCurrencySprite(icon.currency, CurrencyViewSettings::SpriteType::Default);
}

}  // namespace

// For example 2.5 gives 2, 3.5 gives 4 and 0.4 gives 0. The negated comparison also sends NaN to
// 0, which a plain test for narrowed <= 0 would let through.
std::int64_t BuildingPropertyLineView::CountdownSeconds(double timeLeft) {
  // Narrowed as the speed-up panel narrows it, so both show the same second.
  const float narrowed = static_cast<float>(timeLeft);
  // Spans beyond what the time type holds are capped.
  if (!(narrowed > 0)) return 0;
  return static_cast<std::int64_t>(std::nearbyint(std::min(narrowed, 9.0e11f)));
}

void BuildingPropertyLineView::Initialize(const BuildingPropertyLine& line, const ILiveOpsEventQueryManager* liveOps,
                                          bool showUpgradeAmount, bool showBoostAmount) {
  // Drops the previous line's process first; otherwise a reused view with a fixed amount would be
  // overwritten by the old count-down on the next Update.
  Deinitialize();
  _line = line;
  if (_parts.canvasGroup != nullptr) _parts.canvasGroup->SetAlpha(line.Active ? 1.0f : kFadedAlpha);
  if (_parts.icon != nullptr) _parts.icon->SetSprite(IconSprite(line.Icon));
  SetActive(_parts.warningIconRoot, line.ShowAmountWarning);
  SetText(_parts.name, line.NameText);
  if (_parts.amount != nullptr) {
    _parts.amount->ApplyStyle(line.ShowAmountWarning ? _parts.notFullTextStyle : _parts.fullTextStyle);
  }
  // The process is borrowed and read on each Update, so it must live until Deinitialize. It takes
  // precedence over AmountText.
  if (line.AmountTimingProcess != nullptr) {
    _countdown = line.AmountTimingProcess;
    ShowCountdown();
  } else {
    SetText(_parts.amount, line.AmountText);
  }
  SetActive(_parts.upgradeAmountRoot, showUpgradeAmount);
  SetText(_parts.upgradeAmount, line.UpgradeAmountText);
  // The column follows the caller's flag and the pill this line's own text, so a line without a
  // gain can keep its column empty.
  SetActive(Pill(_parts.upgradeAmountPill, _parts.upgradeAmount), line.UpgradeAmountText.has_value());
  SetActive(_parts.boostAmountRoot, showBoostAmount);
  SetText(_parts.boostAmount, line.BoostAmountText);
  SetActive(Pill(_parts.boostAmountPill, _parts.boostAmount), line.BoostAmountText.has_value());

  const engine::Decimal multiplier = liveOps != nullptr ? liveOps->GetXPMultiplier() : engine::Decimal::One;
  // Strictly above one: a multiplier of 1 shows no badge, 2 does.
  const bool badge = line.AllowExtraXpIcon && multiplier > engine::Decimal::One;
  SetActive(_parts.extraXpIcon, badge);
  if (badge && _parts.extraXpText != nullptr) {
    _parts.extraXpText->SetLocalizedString(Localization::Integer(multiplier, NumberFormatting::XTimes));
  }
}

void BuildingPropertyLineView::Deinitialize() {
  _countdown = nullptr;
  // CountdownSeconds never returns a negative number, so -1 makes the first ShowCountdown write
  // its text.
  _shownSeconds = -1;
  _line.reset();
}

void BuildingPropertyLineView::Update() {
  if (_countdown != nullptr) ShowCountdown();
}

void BuildingPropertyLineView::ShowCountdown() {
  const std::int64_t seconds = CountdownSeconds(_countdown->TimeLeft());
  if (seconds == _shownSeconds) return;
  _shownSeconds = seconds;
  if (_parts.amount != nullptr) {
    _parts.amount->SetLocalizedString(Localization::TimeSpan(
        engine::TimeSpan::FromSeconds(static_cast<double>(seconds)), true, TimeSpanFormatting::TwoParts));
  }
}

}  // namespace isle
