/*
 * Shows a tutorial request by leading a chain of animated parts in and out, one step per
 * visibility report. TutorialDialog picks the advisor for the requested side, that advisor brings
 * in its character, and the character's Showing report brings the speech balloon. Dialog and
 * advisor each keep a pending request beside the current one, and a Hidden report from the part
 * below lets the pending one move on. SetParts() has to come before Initialize(), which subscribes
 * to the reports that drive all of this.
 */
#include "src/tutorials/view/tutorial_dialog.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/characters/character_views.h"

namespace isle {

namespace {

using Status = VisibilityStateMachine::VisibilityStatus;

// Two missing texts are equal, a missing and a present one are not. Comparing has_value() first
// means *b is read only when b holds a text.
bool SameText(const std::optional<LocalizedString>& a, const std::optional<LocalizedString>& b) {
  return a.has_value() == b.has_value() && (!a || *a == *b);
}

template <class T, std::size_t N>
T* AtPosition(const std::array<T*, N>& parts, std::int32_t position) {
  // A negative position turns into a huge unsigned index, so the single test against N rejects it
  // as well as one that is too large.
  const auto index = static_cast<std::size_t>(position);
  return index < N ? parts[index] : nullptr;
}

}  // namespace

TutorialDialogRequest::TutorialDialogRequest(AdvisorPositionType advisorPosition, DialogPositionType dialogPosition,
                                             LocalizedString bodyText, isle::CharacterType characterType)
    : _advisorPosition(advisorPosition),
      _dialogPosition(dialogPosition),
      _bodyText(std::move(bodyText)),
      _characterType(characterType) {}

TutorialDialogRequest& TutorialDialogRequest::SetCallback(std::function<void()> callback, std::type_index maker,
                                                          std::optional<LocalizedString> text) {
  _buttonCallback = std::move(callback);
  _callbackMaker = maker;
  // A request with a button thus always has a button text, which the balloon receives along with
  // the callback.
  _buttonText = text ? std::move(text) : std::optional<LocalizedString>(Localization::Key("continue_message_simple"));
  return *this;
}

TutorialDialogRequest& TutorialDialogRequest::WithTitle(LocalizedString title) {
  _titleText = std::move(title);
  return *this;
}

TutorialDialogRequest& TutorialDialogRequest::SetOverlay(bool showOverlay) {
  _showOverlay = showOverlay;
  return *this;
}

// std::function objects cannot be compared with each other, so the type of the original callable
// stands in for it. Values captured by a lambda play no part.
bool operator==(const TutorialDialogRequest& a, const TutorialDialogRequest& b) {
  return a._characterType == b._characterType && a._advisorPosition == b._advisorPosition &&
         a._dialogPosition == b._dialogPosition && SameText(a._titleText, b._titleText) && a._bodyText == b._bodyText &&
         SameText(a._buttonText, b._buttonText) && a._callbackMaker == b._callbackMaker;
}

// Title and button are left out, so requests differing only there collide and operator== tells
// them apart. Every field hashed here must also be compared there, and equal bodies must give
// equal ToString() results.
std::size_t TutorialDialogRequest::Hash() const {
  std::size_t hash = std::hash<std::int32_t>()(static_cast<std::int32_t>(_characterType));
  // The shifts make the order of the values count. With a plain XOR, Left with Bottom (0, 1) and
  // Right with Top (1, 0) would hash alike.
  const auto combine = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
  combine(std::hash<std::int32_t>()(static_cast<std::int32_t>(_advisorPosition)));
  combine(std::hash<std::int32_t>()(static_cast<std::int32_t>(_dialogPosition)));
  combine(std::hash<std::string>()(_bodyText.ToString()));
  return hash;
}

void TutorialAdvisorView::Initialize() {
  // Running Initialize() again must not leave a second handler on the same event.
  Unsubscribe();
  if (CharacterView* character = _parts.character) {
    character->Initialize();
    _characterHandle = character->VisibilityStateChangedEvent.Add([this](Status status) { OnCharacterVisibilityChanged(status); });
  }
  for (std::size_t i = 0; i < _parts.balloons.size(); ++i) {
    SpeechBalloonView* balloon = _parts.balloons[i];
    if (balloon == nullptr) continue;
    balloon->Initialize();
    _balloonHandles[i] = balloon->VisibilityStateChangedEvent.Add([this](Status status) { OnBalloonVisibilityChanged(status); });
  }
  _currentRequest.reset();
  _pendingRequest.reset();
  _currentShowingSpeechBalloon = nullptr;
  HideInstant();
}

void TutorialAdvisorView::ShowAdvisor(const TutorialDialogRequest& request) {
  // Called back while going: the character's report of being shown brings the balloon back.
  if (SpeechBalloonView* balloon = _currentShowingSpeechBalloon;
      balloon != nullptr && balloon->VisibilityState() == Status::AnimatingToHide) {
    balloon->ShowInstant();
  }
  if (CharacterView* character = _parts.character; character != nullptr && character->VisibilityState() == Status::AnimatingToHide) {
    character->ShowInstant();
  }
  // An equal request ends here, so _currentRequest and the callback stored in it remain those of
  // the earlier call.
  if (_currentRequest && *_currentRequest == request) return;
  _pendingRequest = request;
  TryShowRequest();
}

// Dropping the pending request first makes the character's Hidden report close the view instead of
// starting another request. _currentRequest stays until OnHidden(), which lets ShowAdvisor()
// recognise an equal request during the fade.
void TutorialAdvisorView::HideAdvisor() {
  _pendingRequest.reset();
  if (_parts.character != nullptr) _parts.character->HideCharacter();
  for (SpeechBalloonView* balloon : _parts.balloons) {
    if (balloon != nullptr) balloon->HideSpeechBalloon();
  }
  // Without a character no Hidden report would arrive to close the view.
  if (_parts.character == nullptr) Hide();
}

// Each call takes at most one part away and returns; that part's Hidden report calls it again. For
// a new character the first pass hides the balloon, the second hides the old character, and the
// third makes the request current and shows the new one.
void TutorialAdvisorView::TryShowRequest() {
  if (!_pendingRequest) return;
  CharacterView* character = _parts.character;
  // A missing or invisible character counts as the same, since there is nothing to send away.
  const bool sameCharacter = character == nullptr || !character->IsVisible() || character->IsShowingRequest(*_pendingRequest);
  if (SpeechBalloonView* balloon = _currentShowingSpeechBalloon; balloon != nullptr && balloon->IsVisible()) {
    if (!sameCharacter || !balloon->IsShowingRequest(*_pendingRequest)) {
      balloon->HideSpeechBalloon();
      return;
    }
  } else if (!sameCharacter) {
    character->HideCharacter();
    return;
  }
  _currentRequest = std::move(_pendingRequest);
  // Moving out of an optional leaves it engaged, so without the reset the request would still look
  // pending.
  _pendingRequest.reset();
  Show();
  // A character already standing will not report Showing again, so the balloon is shown directly.
  if (character == nullptr || character->IsVisible()) {
    ShowSpeechBalloon();
  } else {
    character->ShowCharacter(_currentRequest->CharacterType());
  }
}

void TutorialAdvisorView::ShowSpeechBalloon() {
  if (!_currentRequest) return;
  const TutorialDialogRequest& request = *_currentRequest;
  // A position with no balloon gives null, and the character then stands without words.
  _currentShowingSpeechBalloon = AtPosition(_parts.balloons, static_cast<std::int32_t>(request.DialogPosition()));
  if (_currentShowingSpeechBalloon == nullptr) return;
  _currentShowingSpeechBalloon->ShowSpeechBalloon(request.TitleText(), request.BodyText(), request.ButtonText(),
                                                  request.ButtonCallback());
}

void TutorialAdvisorView::OnCharacterVisibilityChanged(Status status) {
  if (status == Status::Showing) {
    ShowSpeechBalloon();
  } else if (status == Status::Hidden) {
    if (_pendingRequest) {
      TryShowRequest();
    } else {
      Hide();
    }
  }
}

void TutorialAdvisorView::OnBalloonVisibilityChanged(Status status) {
  if (status != Status::Hidden) return;
  // Only the balloon in use speaks for the advisor; the other one hiding at start says nothing.
  if (_currentShowingSpeechBalloon != nullptr && _currentShowingSpeechBalloon->VisibilityState() == Status::Hidden) {
    _currentShowingSpeechBalloon = nullptr;
  }
  // After HideAdvisor() nothing is pending and this returns at once; the character's own report
  // finishes the hide.
  TryShowRequest();
}

void TutorialAdvisorView::OnHidden() {
  VisibilityStateMachine::OnHidden();
  // Once hidden, the same request must count as new, or ShowAdvisor() would return early and show
  // nothing.
  _currentRequest.reset();
}

void TutorialAdvisorView::OnDestroy() {
  Unsubscribe();
  VisibilityStateMachine::OnDestroy();
}

// A handle of 0 means not subscribed, so repeated calls do nothing more. Removal goes through
// _parts, which must still be the parts the handles came from.
void TutorialAdvisorView::Unsubscribe() {
  if (_parts.character != nullptr && _characterHandle != 0) _parts.character->VisibilityStateChangedEvent.Remove(_characterHandle);
  _characterHandle = 0;
  for (std::size_t i = 0; i < _parts.balloons.size(); ++i) {
    if (_parts.balloons[i] != nullptr && _balloonHandles[i] != 0) {
      _parts.balloons[i]->VisibilityStateChangedEvent.Remove(_balloonHandles[i]);
    }
    _balloonHandles[i] = 0;
  }
}

void TutorialDialog::Initialize() {
  for (std::size_t i = 0; i < _parts.advisors.size(); ++i) {
    TutorialAdvisorView* advisor = _parts.advisors[i];
    if (advisor == nullptr) continue;
    // The old handler comes off before advisor->Initialize(), because that call ends in
    // HideInstant() and its report is not meant for this dialog.
    if (_advisorHandles[i] != 0) advisor->VisibilityStateChangedEvent.Remove(_advisorHandles[i]);
    advisor->Initialize();
    _advisorHandles[i] = advisor->VisibilityStateChangedEvent.Add([this](Status status) { OnAdvisorVisibilityChanged(status); });
  }
  if (_parts.overlay != nullptr) _parts.overlay->Initialize();
  _requested.reset();
  _currentRequest.reset();
  _pendingRequest.reset();
  _currentShowingAdvisor = nullptr;
  HideInstant();
}

// _requested changes at once, while _currentRequest follows only when the side is free. With Left
// showing and Right asked for, Left is told to hide, and its Hidden report later starts Right.
void TutorialDialog::ShowDialog(const TutorialDialogRequest& request) {
  _requested = request;
  _pendingRequest = request;
  if (_currentShowingAdvisor != nullptr && _currentShowingAdvisor->PositionType() != request.AdvisorPosition()) {
    _currentShowingAdvisor->HideAdvisor();
    return;
  }
  TryShowAdvisor();
}

void TutorialDialog::HideDialog() {
  _requested.reset();
  _pendingRequest.reset();
  if (_currentShowingAdvisor != nullptr) _currentShowingAdvisor->HideAdvisor();
  if (_parts.overlay != nullptr) _parts.overlay->Hide();
  // Nothing speaks that could report going away.
  if (_currentShowingAdvisor == nullptr) Hide();
}

// Works from the asked request and the parts alone, so it can name the button before its balloon
// has appeared.
LumoButton* TutorialDialog::ShownButton() const {
  if (!_requested || !_requested->ButtonCallback()) return nullptr;
  const TutorialAdvisorView* advisor = AtPosition(_parts.advisors, static_cast<std::int32_t>(_requested->AdvisorPosition()));
  if (advisor == nullptr) return nullptr;
  const SpeechBalloonView* balloon =
      AtPosition(advisor->GetParts().balloons, static_cast<std::int32_t>(_requested->DialogPosition()));
  return balloon != nullptr ? balloon->GetParts().button : nullptr;
}

bool TutorialDialog::IsButtonReady() const {
  if (ShownButton() == nullptr) return false;
  // A tap while the balloon comes or goes reaches nothing.
  const TutorialAdvisorView* advisor = _currentShowingAdvisor;
  // ShownButton() returned a button, so _requested is set and can be dereferenced. While the
  // advisor still shows the previous words, its current request differs and the button is not
  // ready.
  if (advisor == nullptr || !advisor->CurrentRequest() || !(*advisor->CurrentRequest() == *_requested)) return false;
  const SpeechBalloonView* balloon = advisor->ShowingSpeechBalloon();
  return balloon != nullptr && balloon->VisibilityState() == Status::Showing;
}

void TutorialDialog::TryShowAdvisor() {
  if (!_pendingRequest) return;
  if (_currentShowingAdvisor != nullptr && _currentShowingAdvisor->PositionType() != _pendingRequest->AdvisorPosition()) return;
  _currentRequest = std::move(_pendingRequest);
  _pendingRequest.reset();
  _currentShowingAdvisor = nullptr;
  for (TutorialAdvisorView* advisor : _parts.advisors) {
    // The search goes by PositionType(), whereas ShownButton() indexes the array, so each advisor
    // must sit at the index of its own position.
    if (advisor != nullptr && advisor->PositionType() == _currentRequest->AdvisorPosition()) {
      _currentShowingAdvisor = advisor;
      break;
    }
  }
  Show();
  // Set here for every request, because request equality ignores the overlay and ShowAdvisor() may
  // return early. The same words asked again with an overlay change only the dimming.
  if (_parts.overlay != nullptr) _parts.overlay->Toggle(_currentRequest->ShowOverlay(), false);
  if (_currentShowingAdvisor != nullptr) _currentShowingAdvisor->ShowAdvisor(*_currentRequest);
}

// On a change within one side the advisor holds the waiting request itself, so this path serves a
// change of side and the final hide.
void TutorialDialog::OnAdvisorVisibilityChanged(Status status) {
  if (status != Status::Hidden) return;
  _currentRequest.reset();
  _currentShowingAdvisor = nullptr;
  if (_pendingRequest) {
    TryShowAdvisor();
  } else {
    Hide();
  }
}

// The handlers capture this dialog, so they are removed before the base class teardown.
void TutorialDialog::OnDestroy() {
  // The advisors are the dialog's children and still stand while it goes.
  for (std::size_t i = 0; i < _parts.advisors.size(); ++i) {
    if (_parts.advisors[i] != nullptr && _advisorHandles[i] != 0) {
      _parts.advisors[i]->VisibilityStateChangedEvent.Remove(_advisorHandles[i]);
    }
    _advisorHandles[i] = 0;
  }
  VisibilityStateMachine::OnDestroy();
}

}  // namespace isle
