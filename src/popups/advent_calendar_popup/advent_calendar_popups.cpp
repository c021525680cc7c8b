/*
 * Runs the calendar popup, which shows one tile per event day, and the claim popup, which opens a
 * picked present and pays its reward. On opening, the calendar builds its tiles from the event and
 * subscribes to its claim signal; after that, OnCanClaimRewardChanged refreshes the tiles, timers
 * and footer. A tap only asks the event to open a present, and the tile changes when a later
 * signal finds its index claimed. The claim popup moves from Drop to Open to Reset and pays inside
 * a coroutine, after the confetti and the fade. Subscription, coroutine and frame-rate request are
 * given back on close and again on destroy.
 */
#include "src/popups/advent_calendar_popup/advent_calendar_popups.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/model.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/advent_calendar_event/advent_calendar_event.h"
#include "src/liveops/views/live_ops_event_timer_view.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"
#include "src/services/particles/spawned_particles.h"

namespace isle {

namespace {

// The picture the calendar's content package names under key, or none.
engine::Sprite ContentSprite(const AdventCalendarEvent& calendar, const std::string& key) {
  // An empty sprite comes back both when the event has no content package and when the package
  // names no picture under the key, so callers pass the result on without a check.
  const std::shared_ptr<const IContentAsset>& content = calendar.LiveOpsEvent().ContentAsset();
  if (content == nullptr) return engine::Sprite();
  const std::string picture = content->ImageResource(key);
  return picture.empty() ? engine::Sprite() : engine::SpriteLibrary::Load(picture);
}

}  // namespace

// Buildings come before roads and roads before currencies, so a mixed reward is labelled by its
// first building alone. Amounts of different currencies are added up: 50 of one and 3 of another
// read "53". A reward with none of the three reads "0".
LocalizedString AdventCalendarRewardLabel(const Reward& reward) {
  if (reward.HasBuildings()) return reward.Buildings().front()->BuildingProperties().LocalizedName();
  if (reward.HasRoads()) return Localization::Literal("1");
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < reward.Currencies().KeyCount(); ++i) sum += reward.Currencies().GetCurrencyAt(i).Value();
  return Localization::Literal(std::to_string(sum));
}

// Only a reward made of currencies alone has a picture. The HasCurrencies test also keeps
// GetCurrencyAt(0) off an empty set. Callers take the empty string to mean that only the label is
// shown.
std::string AdventCalendarRewardPicture(const Reward& reward) {
  if (reward.HasBuildings() || reward.HasRoads() || !reward.HasCurrencies()) return "";
  return "currencies/" + reward.Currencies().GetCurrencyAt(0).Name() + "_default";
}

// A request of another type, a missing event or one without assets returns before anything is
// touched, so the popup keeps the state it had.
void AdventCalendarEventPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto typed = std::dynamic_pointer_cast<AdventCalendarEventPopupRequest>(request);
  AdventCalendarEvent* calendar = typed != nullptr ? typed->GameplayEvent() : nullptr;
  if (calendar == nullptr || calendar->Assets() == nullptr) return;
  // Removes the handler of an earlier opening that was not closed. It also clears _calendar, so it
  // has to run before the new event is stored.
  Unsubscribe();
  _calendar = calendar;
  // The plain pointer does not keep the event alive, so the handlers test this guard before they
  // use it.
  _calendarGuard = calendar->Guard();
  _calendar->TrackEventPopupShown();
  _canClaimHandle = _calendar->CanClaimRewardChangedEvent.Add([this](bool canClaim) { OnCanClaimRewardChanged(canClaim); });
  const AdventCalendarEventAssets& assets = *_calendar->Assets();
  if (_parts.window != nullptr) _parts.window->SetTitle(assets.Title());
  if (_parts.body != nullptr) _parts.body->SetLocalizedString(assets.Body());
  if (_parts.nextText != nullptr) _parts.nextText->SetLocalizedString(assets.NextGift());
  if (_parts.readyText != nullptr) _parts.readyText->SetLocalizedString(assets.ChooseGift().Text);
  if (_parts.headerImage != nullptr) {
    _parts.headerImage->SetSprite(ContentSprite(*_calendar, AdventCalendarEventAssets::PopupHeaderKey));
  }
  if (_parts.footerImage != nullptr) {
    _parts.footerImage->SetSprite(ContentSprite(*_calendar, AdventCalendarEventAssets::PopupFooterKey));
  }
  ClearItems();
  if (_parts.itemParent != nullptr && _parts.itemTemplate) {
    // The zero-based index ties a tile to the event: the colour, the claimed reward and the tap
    // all go by it.
    for (std::int32_t index = 0; index < _calendar->TotalEventDays(); ++index) {
      AdventCalendarPresentItem item = _parts.itemTemplate(*_parts.itemParent);
      item.index = index;
      const PresentColours colour = _calendar->GetPresentColourForItemIndex(index);
      if (item.present != nullptr) {
        item.present->SetSprite(ContentSprite(*_calendar, AdventCalendarEventAssets::PresentKey(colour)));
      }
      // The handler holds the index and not the item, because the item is copied into _items and
      // may move again as the vector grows.
      if (item.button != nullptr) item.button->onClick.Add([this, index] { OnItemClicked(index); });
      _items.push_back(item);
      if (const AdventCalendarReward* claimed = _calendar->HasIndexBeenClaimed(index)) {
        // Works on the stored copy, since ShowOpened sets the opened flag and the local item is
        // dropped at the end of the loop.
        ShowOpened(_items.back(), claimed->Reward());
      } else if (item.rewardText != nullptr) {
        item.rewardText->gameObject()->SetActive(false);
      }
    }
  }
  if (_parts.eventTimer != nullptr) _parts.eventTimer->Initialize(_calendar->LiveOpsEventShared());
  // The first refresh is made by hand once the tiles exist; later ones come through the
  // subscription.
  OnCanClaimRewardChanged(_calendar->CanClaimReward());
}

// Turns a closed tile into an opened one. The opened flag outlasts this call and keeps
// OnCanClaimRewardChanged from enabling the button again. Without a picture, as for a building,
// the present is hidden and the label stands alone.
void AdventCalendarEventPopup::ShowOpened(AdventCalendarPresentItem& item, const Reward& reward) {
  item.opened = true;
  const std::string picture = AdventCalendarRewardPicture(reward);
  if (item.present != nullptr) {
    if (picture.empty()) {
      item.present->gameObject()->SetActive(false);
    } else {
      item.present->SetSprite(engine::SpriteLibrary::Load(picture));
    }
  }
  if (item.rewardText != nullptr) {
    item.rewardText->gameObject()->SetActive(true);
    item.rewardText->SetLocalizedString(AdventCalendarRewardLabel(reward));
  }
  if (item.button != nullptr) item.button->SetInteractable(false);
}

void AdventCalendarEventPopup::OnCanClaimRewardChanged(bool canClaim) {
  if (_calendar == nullptr || !_calendarGuard) return;
  if (_parts.readyContainer != nullptr) _parts.readyContainer->SetActive(canClaim);
  if (_parts.waitingContainer != nullptr) _parts.waitingContainer->SetActive(!canClaim);
  if (_parts.nextTimer != nullptr) {
    // The countdown runs only while the player waits and the event knows a next day. With a
    // present ready or no next day, a timer left from before is stopped.
    if (canClaim || !_calendar->TimeTillNextDay()) {
      _parts.nextTimer->StopTimer();
    } else {
      _parts.nextTimer->StartTimer(*_calendar->TimeTillNextDay(), true);
    }
  }
  // Opened presents stay shut to taps; the others open while today's present waits.
  for (AdventCalendarPresentItem& item : _items) {
    // This is where a present claimed since the last refresh changes into its reward. The opened
    // test keeps tiles already changed from being done again.
    if (const AdventCalendarReward* claimed = _calendar->HasIndexBeenClaimed(item.index); claimed != nullptr && !item.opened) {
      ShowOpened(item, claimed->Reward());
    }
    if (item.button != nullptr) item.button->SetInteractable(canClaim && !item.opened);
  }
  // Once the last present is open, nothing is left to wait or count down for.
  const bool allClaimed = _calendar->HaveAllRewardsBeenClaimed();
  if (_parts.footer != nullptr) _parts.footer->SetActive(!allClaimed);
  if (_parts.eventTimer != nullptr) _parts.eventTimer->gameObject()->SetActive(!allClaimed);
}

void AdventCalendarEventPopup::OnInfoClicked() {
  if (_calendar != nullptr && _calendarGuard) _calendar->TryShowInfoPopup(true);
}

void AdventCalendarEventPopup::OnItemClicked(std::int32_t index) {
  if (_calendar == nullptr || !_calendarGuard) return;
  // On success all buttons go off at once, so no second present can be tapped before the event's
  // next signal sets them again. If the event refuses, the buttons stay as they were.
  if (_calendar->TryOpenPresent(index)) {
    for (AdventCalendarPresentItem& item : _items) {
      if (item.button != nullptr) item.button->SetInteractable(false);
    }
  }
}

// Destroys a tile through the object its button sits on, so a template has to put the button on
// the tile's root for the children to go with it.
void AdventCalendarEventPopup::ClearItems() {
  for (const AdventCalendarPresentItem& item : _items) {
    if (item.button != nullptr) engine::Destroy(item.button->gameObject());
  }
  _items.clear();
}

// Can be called repeatedly, as the first call clears _calendar and the next ones skip the removal.
// When the event has already gone, its signal went with it and there is nothing to remove from.
void AdventCalendarEventPopup::Unsubscribe() {
  if (_calendar != nullptr && _calendarGuard) _calendar->CanClaimRewardChangedEvent.Remove(_canClaimHandle);
  _canClaimHandle = 0;
  _calendar = nullptr;
  _calendarGuard = engine::LifeGuard();
}

void AdventCalendarEventPopup::OnPopupClosed() {
  // Comes first so that no signal reaches the timers and tiles while they are taken down.
  Unsubscribe();
  if (_parts.eventTimer != nullptr) _parts.eventTimer->Deinitialize();
  if (_parts.nextTimer != nullptr) _parts.nextTimer->StopTimer();
  ClearItems();
  Popup::OnPopupClosed();
}

// The subscribed handler captures this popup, so it must be off the event before the popup goes,
// even when no close came before.
void AdventCalendarEventPopup::OnDestroy() {
  Unsubscribe();
  Popup::OnDestroy();
}

// The three names must match the triggers in the controller that the builder gives the animator.
const int AdventCalendarEventClaimRewardPopup::OpenHash = engine::Animator::StringToHash("open");
const int AdventCalendarEventClaimRewardPopup::DropHash = engine::Animator::StringToHash("drop");
const int AdventCalendarEventClaimRewardPopup::ResetHash = engine::Animator::StringToHash("reset");

void AdventCalendarEventClaimRewardPopup::Initialize(PopupManager& popupManager, Model* model,
                                                     const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  // Without a model or game the distributor stays null, and OnOpenClicked then ignores the tap.
  if (model != nullptr && model->GetGame() != nullptr) _rewardDistributor = &model->GetGame()->RewardDistributor();
  if (_parts.surpriseText != nullptr) _parts.surpriseText->SetActive(false);
  if (_parts.surpriseBodyText != nullptr) _parts.surpriseBodyText->SetActive(false);
}

void AdventCalendarEventClaimRewardPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  // An opening still running from an earlier request would otherwise go on to reveal and collect
  // the new one, since OpenRoutine reads _request late.
  StopOpening();
  // The flag pairs pushes with pops: opening twice without a close still holds one request.
  if (!_holdsUnlimitedFPS) {
    FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::AdventCalendarClaimRewardPopup);
    _holdsUnlimitedFPS = true;
  }
  _request = std::dynamic_pointer_cast<AdventCalendarEventClaimRewardPopupRequest>(request);
  AdventCalendarEvent* calendar = _request != nullptr ? _request->GameplayEvent() : nullptr;
  if (calendar == nullptr || _request->Reward() == nullptr) return;
  SetAnimationState(AnimState::Drop);
  // The reward is laid out now but stays invisible until OpenRoutine fades it in.
  if (_parts.rewardGroup != nullptr) _parts.rewardGroup->SetAlpha(0);
  // The same lookup as for the calendar's tiles, so the box has the colour of the present that was
  // picked.
  const PresentColours colour = calendar->GetPresentColourForItemIndex(_request->PopupItemIndex());
  if (_parts.boxTop != nullptr) _parts.boxTop->SetSprite(ContentSprite(*calendar, AdventCalendarEventAssets::PresentKey(colour, "_Top")));
  if (_parts.boxBottom != nullptr) {
    _parts.boxBottom->SetSprite(ContentSprite(*calendar, AdventCalendarEventAssets::PresentKey(colour, "_Bottom")));
  }
  if (_parts.collectText != nullptr) _parts.collectText->SetActive(true);
  const Reward& reward = _request->Reward()->Reward();
  if (_parts.rewardPicture != nullptr) {
    const std::string picture = AdventCalendarRewardPicture(reward);
    _parts.rewardPicture->gameObject()->SetActive(!picture.empty());
    if (!picture.empty()) _parts.rewardPicture->SetSprite(engine::SpriteLibrary::Load(picture));
  }
  // A building goes by its name on the top line; an amount stands on the bottom one.
  const bool named = reward.HasBuildings();
  // One of the two lines is shown and the other hidden: a building puts its name on top, while 100
  // of a currency puts "100" at the bottom.
  if (_parts.rewardTopText != nullptr) {
    _parts.rewardTopText->gameObject()->SetActive(named);
    if (named) _parts.rewardTopText->SetLocalizedString(AdventCalendarRewardLabel(reward));
  }
  if (_parts.rewardBottomText != nullptr) {
    _parts.rewardBottomText->gameObject()->SetActive(!named);
    if (!named) _parts.rewardBottomText->SetLocalizedString(AdventCalendarRewardLabel(reward));
  }
  const bool bonusGift = _request->PopupItemIndex() > 24;
  if (_parts.surpriseText != nullptr) _parts.surpriseText->SetActive(bonusGift);
  if (_parts.surpriseBodyText != nullptr) _parts.surpriseBodyText->SetActive(bonusGift);
  // The buttons stay hidden until OpenRoutine has collected the reward.
  if (_parts.buttonGroup != nullptr) _parts.buttonGroup->SetActive(false);
  if (_parts.openButton != nullptr) _parts.openButton->SetInteractable(true);
}

// Clears the two other triggers before setting its own, so that no earlier state is left pending:
// for Open, reset and drop are cleared and then open is set. The state is recorded even without an
// animator.
void AdventCalendarEventClaimRewardPopup::SetAnimationState(AnimState state) {
  _animState = state;
  if (_parts.openingAnimator == nullptr) return;
  engine::Animator& animator = *_parts.openingAnimator;
  const int own = state == AnimState::Reset ? ResetHash : state == AnimState::Drop ? DropHash : OpenHash;
  for (int trigger : {ResetHash, DropHash, OpenHash}) {
    if (trigger != own) animator.ResetTrigger(trigger);
  }
  animator.SetTrigger(own);
}

void AdventCalendarEventClaimRewardPopup::OnOpenClicked() {
  // A non-empty _openRoutine marks an opening in progress and turns further taps away. Once the
  // routine has ended, the disabled button keeps a tap from starting it again.
  if (_request == nullptr || _rewardDistributor == nullptr || !_openRoutine.IsEmpty()) return;
  SetAnimationState(AnimState::Open);
  if (_parts.openButton != nullptr) _parts.openButton->SetInteractable(false);
  if (_parts.collectText != nullptr) _parts.collectText->SetActive(false);
  _openRoutine = OpenRoutine();
  StartCoroutine(_openRoutine);
}

engine::Routine AdventCalendarEventClaimRewardPopup::OpenRoutine() {
  co_yield engine::WaitForSeconds(ConfettiDelay);
  SpawnConfetti();
  if (_parts.surpriseBodyText != nullptr) _parts.surpriseBodyText->SetActive(false);
  // The reward shows as the lid comes off.
  for (double shown = 0; shown < RewardDelay; shown += engine::Time::unscaledDeltaTime()) {
    // Alpha is the share of RewardDelay gone by, so 0.1 of 0.5 seconds gives 0.2. The count uses
    // unscaled time, so a changed time scale does not stretch the fade.
    if (_parts.rewardGroup != nullptr) _parts.rewardGroup->SetAlpha(static_cast<float>(shown / RewardDelay));
    co_yield nullptr;
  }
  // The loop ends without drawing its last step: with frames of 0.2 seconds it sets 0, 0.4 and 0.8
  // and then stops, so full alpha is set here.
  if (_parts.rewardGroup != nullptr) _parts.rewardGroup->SetAlpha(1);
  // A close or destroy before this point stops the routine, and this call is then not made.
  if (_request != nullptr && _rewardDistributor != nullptr) _request->Collect(*_rewardDistributor);
  if (_parts.buttonGroup != nullptr) _parts.buttonGroup->SetActive(true);
  _openRoutine = engine::Routine();
}

// Confetti is optional: without a parent, an asset or an instance it is left out, and the opening
// still goes on to the reward.
void AdventCalendarEventClaimRewardPopup::SpawnConfetti() {
  if (_parts.confettiParent == nullptr || !ParticlesAssetCollection::ContainsAsset(ParticleType::Confetti)) return;
  if (const auto confetti = ParticlesAssetCollection::GetAsset(ParticleType::Confetti)) {
    if (SpawnedParticles* effect = confetti->Instantiate(_parts.confettiParent->transform())) effect->Play(true);
  }
}

// Emptying the routine also lets OnOpenClicked start a new one. With nothing running, the call
// changes nothing.
void AdventCalendarEventClaimRewardPopup::StopOpening() {
  if (!_openRoutine.IsEmpty()) StopCoroutine(_openRoutine);
  _openRoutine = engine::Routine();
}

// Close and destroy both call this, and the flag makes each push popped once.
void AdventCalendarEventClaimRewardPopup::ReleaseUnlimitedFPS() {
  if (!_holdsUnlimitedFPS) return;
  _holdsUnlimitedFPS = false;
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::AdventCalendarClaimRewardPopup);
}

void AdventCalendarEventClaimRewardPopup::OnPopupClosed() {
  StopOpening();
  _request = nullptr;
  Popup::OnPopupClosed();
  // If the popup opens again while this trigger is still pending, the change to Drop clears it.
  SetAnimationState(AnimState::Reset);
  ReleaseUnlimitedFPS();
}

// Covers a popup destroyed while still open. After a normal close the routine is empty and the
// flag is down, so nothing is released twice.
void AdventCalendarEventClaimRewardPopup::OnDestroy() {
  StopOpening();
  ReleaseUnlimitedFPS();
  _request = nullptr;
  Popup::OnDestroy();
}

}  // namespace isle
