/*
 * Shows lock state and experience progress through widgets that are handed in beforehand and
 * tested for null before use. A requirement passes from the lock overlay or the feature button
 * through the tooltip wrapper down to LevelIconView, which switches its own object on or off.
 * Initialize sets a view up for its data, and where there is a Deinitialize it takes the view back
 * to showing nothing locked. The experience tooltip and the feature button also listen to events
 * with callbacks that capture the view, so both unsubscribe when destroyed.
 */
#include "src/gui/level_views/level_views.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/materials/material_setter.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

// Null is accepted: the text keeps its old content, but the view is hidden.
void LevelIconView::Initialize(const XPLevelRequirement* requirement) {
  _levelRequirement = requirement;
  if (_levelText != nullptr && requirement != nullptr) {
    _levelText->SetLocalizedString(Localization::Integer(requirement->UnlockLevel()));
  }
  UpdateVisibility();
}

void LevelIconView::Deinitialize() {
  _levelRequirement = nullptr;
  Hide();
}

// Reads the requirement afresh but does not listen for changes, so an owner has to call this when
// the requirement unlocks.
void LevelIconView::UpdateVisibility() {
  gameObject()->SetActive(_levelRequirement != nullptr && !_levelRequirement->IsUnlocked());
}

void LevelIconView::Show() { gameObject()->SetActive(true); }
void LevelIconView::Hide() { gameObject()->SetActive(false); }

void LevelIconViewWithTooltip::Initialize(const XPLevelRequirement* requirement,
                                          const TooltipTitleDescription::TooltipData& tooltipData) {
  if (_levelIconView != nullptr) _levelIconView->Initialize(requirement);
  if (_tooltip != nullptr) _tooltip->Initialize(tooltipData);
}

void LevelIconViewWithTooltip::Deinitialize() {
  if (_levelIconView != nullptr) _levelIconView->Deinitialize();
  if (_tooltip != nullptr) _tooltip->Deinitialize();
}

void LevelIconViewWithTooltip::UpdateVisibility() {
  if (_levelIconView != nullptr) _levelIconView->UpdateVisibility();
}

const std::array<engine::Color32, 11> LevelLabelView::LabelColors{{
    {237, 0, 61, 255},
    {243, 11, 0, 255},
    {255, 78, 0, 255},
    {255, 114, 0, 255},
    {255, 189, 31, 255},
    {255, 220, 28, 255},
    {234, 226, 0, 255},
    {205, 229, 0, 255},
    {160, 226, 0, 255},
    {107, 216, 0, 255},
    {0, 183, 47, 255},
}};

void LevelLabelView::Initialize(std::int32_t level) {
  if (_levelLabel != nullptr) _levelLabel->SetLocalizedString(Localization::Integer(level));
  if (_balloonImage != nullptr) {
    // The clamp keeps the index within the eleven colours while the label shows the level as
    // given: level 14 reads "14" in the last colour, and a negative level takes the first.
    const auto index = static_cast<std::size_t>(std::clamp(level, 0, 10));
    _balloonImage->SetColor(engine::Color::FromColor32(LabelColors[index]));
  }
}

void LevelLockOverlay::Initialize(const XPLevelRequirement* requirement,
                                  const TooltipTitleDescription::TooltipData& tooltipData) {
  if (_levelIconView != nullptr) _levelIconView->Initialize(requirement, tooltipData);
  // No requirement counts as unlocked, so the content keeps its normal material and the blur stays
  // off.
  const bool locked = requirement != nullptr && !requirement->IsUnlocked();
  if (_blurOverlay != nullptr) _blurOverlay->SetActive(locked);
  if (_materialSetter != nullptr) {
    _materialSetter->SetMaterial(locked ? MaterialType::UI_TransparentGreyscale : MaterialType::UI_Transparent);
  }
}

// Restores the unlocked look, so content that was grey does not stay so once its requirement is
// dropped.
void LevelLockOverlay::Deinitialize() {
  if (_levelIconView != nullptr) _levelIconView->Deinitialize();
  if (_blurOverlay != nullptr) _blurOverlay->SetActive(false);
  if (_materialSetter != nullptr) _materialSetter->SetMaterial(MaterialType::UI_Transparent);
}

void XPNeededTooltip::Configure(TooltipDisplayHandler* handler, LumoText* text, engine::GameObject* buttonRoot) {
  // Drops the subscription to the previous handler while it is still known; after the assignment
  // below, its handle could no longer be used to remove it.
  OnDestroy();
  _tooltipDisplayHandler = handler;
  _text = text;
  _buttonRoot = buttonRoot;
  if (handler != nullptr) {
    _handle = handler->VisibilityStateChangedEvent.Add([this](VisibilityStateMachine::VisibilityStatus) { UpdateVisuals(); });
  }
}

void XPNeededTooltip::OnDestroy() {
  // The handler may be gone before this view, and a handle of 0 means that nothing is subscribed.
  // Clearing the handle afterwards makes a second call harmless, which Configure relies on.
  if (TooltipDisplayHandler* handler = _tooltipDisplayHandler.get(); handler != nullptr && _handle != 0) {
    handler->VisibilityStateChangedEvent.Remove(_handle);
  }
  _handle = 0;
}

// Keeps the addresses of both arguments, so they must outlive their use here.
void XPNeededTooltip::Initialize(const XPLevel& xpLevel, PopupManager& popupManager) {
  _xpLevel = &xpLevel;
  _popupManager = &popupManager;
  // Hidden at once, because the text is filled in only when the visibility changes; the next
  // showing then reads the new level.
  if (_tooltipDisplayHandler != nullptr) _tooltipDisplayHandler->HideInstant();
}

void XPNeededTooltip::UpdateVisuals() {
  // Runs on every visibility change, including hiding, and does work only while the tooltip is
  // visible and a level has been set.
  if (_tooltipDisplayHandler == nullptr || !_tooltipDisplayHandler->IsVisible() || _xpLevel == nullptr) return;
  const bool maxed = _xpLevel->HasReachedMaxLevel();
  if (_text != nullptr) {
    _text->SetLocalizedString(maxed ? Localization::Key("max_level_reached")
                                    : Localization::Format(Localization::Key("xp_needed"), {Localization::Integer(_xpLevel->GetRemainingXpUntilLevelUp())}));
  }
  // At the highest level there is no experience left to collect, so the button goes and the text
  // says so.
  if (_buttonRoot != nullptr) _buttonRoot->SetActive(!maxed);
}

void XPNeededTooltip::OnShowMeClicked() {
  if (_popupManager != nullptr) {
    // The request names experience as the currency, with amounts of zero and an empty callback.
    _popupManager->RequestSinglePopup(
        std::make_shared<NotEnoughCurrencyPopupRequest>(Currency(CurrencyType::XP, 0), 0, std::function<void()>{}));
  }
  if (_tooltipDisplayHandler != nullptr) _tooltipDisplayHandler->Hide();
}

void UnlockableFeatureXPLevelRequirementButton::Initialize(UnlockableFeatureXPLevelRequirement* levelRequirement,
                                                          const TooltipTitleDescription::TooltipData& tooltipData) {
  // Must come before the guard is reset: it consults the old guard to decide whether the old
  // requirement may still be touched.
  Unsubscribe();
  _guarded = false;
  _ownerGuard = engine::LifeGuard();
  _levelRequirement = levelRequirement;
  if (_levelIconView != nullptr) _levelIconView->Initialize(levelRequirement, tooltipData);
  UpdateVisibility();
  // Without a requirement the update above has already disabled the region and the button, and
  // there is nothing to subscribe to.
  if (levelRequirement == nullptr) return;
  _unlockedHandle = levelRequirement->UnlockedEvent.Add([this] { UpdateVisibility(); });
  _nextFeatureHandle = levelRequirement->NextUnlockableFeatureChangedEvent.Add([this] { UpdateVisibility(); });
}

// The shorter overload clears any guard and uses the requirement directly, so the owner must be
// alive during this call. The guard is stored afterwards, as it would be wiped if set first.
void UnlockableFeatureXPLevelRequirementButton::Initialize(UnlockableFeatureXPLevelRequirement* levelRequirement,
                                                          const TooltipTitleDescription::TooltipData& tooltipData,
                                                          engine::LifeGuard ownerGuard) {
  Initialize(levelRequirement, tooltipData);
  _ownerGuard = std::move(ownerGuard);
  _guarded = true;
}

void UnlockableFeatureXPLevelRequirementButton::Deinitialize() {
  Unsubscribe();
  _levelRequirement = nullptr;
  _guarded = false;
  _ownerGuard = engine::LifeGuard();
  if (_levelIconView != nullptr) _levelIconView->Deinitialize();
}

// There are three outcomes. Unlocked: region enabled and button tappable. Locked but next in line:
// region enabled, button not tappable. Otherwise, or with the requirement gone: region disabled
// and button not tappable.
void UnlockableFeatureXPLevelRequirementButton::UpdateVisibility() {
  const bool alive = RequirementAlive();
  const bool unlocked = alive && _levelRequirement->IsUnlocked();
  const bool next = alive && _levelRequirement->IsNextUnlockableFeature();
  if (_hudRegion != nullptr) _hudRegion->SetEnabled(unlocked || next, false);
  if (_levelIconView != nullptr) _levelIconView->UpdateVisibility();
  if (_button != nullptr) _button->SetInteractable(unlocked);
}

// If the owner's guard has failed, the requirement is not touched and only the handles are
// forgotten.
void UnlockableFeatureXPLevelRequirementButton::Unsubscribe() {
  if (RequirementAlive()) {
    _levelRequirement->UnlockedEvent.Remove(_unlockedHandle);
    _levelRequirement->NextUnlockableFeatureChangedEvent.Remove(_nextFeatureHandle);
  }
  _unlockedHandle = 0;
  _nextFeatureHandle = 0;
}

void UnlockableFeatureXPLevelRequirementButton::OnDestroy() {
  Unsubscribe();
  // Cleared so that RequirementAlive answers false from here on.
  _levelRequirement = nullptr;
}

}  // namespace isle
