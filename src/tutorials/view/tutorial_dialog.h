// The advisor who speaks for a running tutorial: a request says what to say, and the one shared
// dialog shows it. Every part animates in and out; a new request waits for the old parts to go, and
// an equal request shown again while they go calls them back at once, so a view that hides and
// shows again in one frame does not make the advisor blink.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/base/event.h"
#include "src/gui/visibility/visibility_state_machine.h"
#include "src/services/localization/localized_string.h"
#include "src/tutorials/characters/character_type.h"

namespace isle {

class CharacterView;
class LumoButton;
class SpeechBalloonView;

enum class AdvisorPositionType : std::int32_t { Left = 0, Right = 1 };
enum class DialogPositionType : std::int32_t { Top = 0, Bottom = 1 };

// What the advisor says: a body, optionally a title, a button and a dimming overlay.
class TutorialDialogRequest {
 public:
  TutorialDialogRequest(AdvisorPositionType advisorPosition, DialogPositionType dialogPosition, LocalizedString bodyText,
                        CharacterType characterType = CharacterType::Rudo);

  // Without a text the button reads "continue_message_simple". Two callbacks count as the same when
  // they are made by the same code, so a view asking again with a fresh one asks for the same dialog.
  template <class F>
  TutorialDialogRequest& WithButton(F callback, std::optional<LocalizedString> text = std::nullopt) {
    return SetCallback(std::function<void()>(std::move(callback)), std::type_index(typeid(F)), std::move(text));
  }
  template <class F>
  TutorialDialogRequest& SetButton(bool showButton, F callback, std::optional<LocalizedString> text = std::nullopt) {
    if (showButton) WithButton(std::move(callback), std::move(text));
    return *this;
  }
  TutorialDialogRequest& WithTitle(LocalizedString title);
  TutorialDialogRequest& WithOverlay() { return SetOverlay(true); }
  TutorialDialogRequest& SetOverlay(bool showOverlay);

  AdvisorPositionType AdvisorPosition() const { return _advisorPosition; }
  DialogPositionType DialogPosition() const { return _dialogPosition; }
  isle::CharacterType CharacterType() const { return _characterType; }
  const std::optional<LocalizedString>& TitleText() const { return _titleText; }
  const LocalizedString& BodyText() const { return _bodyText; }
  const std::optional<LocalizedString>& ButtonText() const { return _buttonText; }
  const std::function<void()>& ButtonCallback() const { return _buttonCallback; }
  bool ShowOverlay() const { return _showOverlay; }

  // The overlay is left out: it does not change what the advisor says.
  friend bool operator==(const TutorialDialogRequest& a, const TutorialDialogRequest& b);
  std::size_t Hash() const;

 private:
  TutorialDialogRequest& SetCallback(std::function<void()> callback, std::type_index maker,
                                     std::optional<LocalizedString> text);

  AdvisorPositionType _advisorPosition;
  DialogPositionType _dialogPosition;
  LocalizedString _bodyText;
  isle::CharacterType _characterType;
  std::optional<LocalizedString> _titleText;
  std::optional<LocalizedString> _buttonText;
  std::function<void()> _buttonCallback;
  std::optional<std::type_index> _callbackMaker;
  bool _showOverlay = false;
};

// The dimming layer behind the advisor.
class TutorialDialogOverlay : public VisibilityStateMachine {
 public:
  void Initialize() { HideInstant(); }
};

// One side's advisor: the character and a balloon above or below. A change of character first sends
// the balloon and then the character away; a change of text only changes the balloon.
class TutorialAdvisorView : public VisibilityStateMachine {
 public:
  struct Parts {
    AdvisorPositionType positionType = AdvisorPositionType::Left;
    CharacterView* character = nullptr;
    // By DialogPositionType.
    std::array<SpeechBalloonView*, 2> balloons{};
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }
  AdvisorPositionType PositionType() const { return _parts.positionType; }

  void Initialize();
  void ShowAdvisor(const TutorialDialogRequest& request);
  void HideAdvisor();
  const std::optional<TutorialDialogRequest>& CurrentRequest() const { return _currentRequest; }
  SpeechBalloonView* ShowingSpeechBalloon() const { return _currentShowingSpeechBalloon; }

 protected:
  void OnDestroy() override;
  void OnHidden() override;

 private:
  void TryShowRequest();
  void ShowSpeechBalloon();
  void OnCharacterVisibilityChanged(VisibilityStatus status);
  void OnBalloonVisibilityChanged(VisibilityStatus status);
  void Unsubscribe();

  Parts _parts;
  std::optional<TutorialDialogRequest> _currentRequest;
  std::optional<TutorialDialogRequest> _pendingRequest;
  SpeechBalloonView* _currentShowingSpeechBalloon = nullptr;
  engine::EventHandle _characterHandle = 0;
  std::array<engine::EventHandle, 2> _balloonHandles{};
};

// The advisors of both sides and the overlay. There is no queue: a newer request replaces the one
// still waiting for the other side's advisor to go.
class TutorialDialog : public VisibilityStateMachine {
 public:
  struct Parts {
    TutorialDialogOverlay* overlay = nullptr;
    // By AdvisorPositionType.
    std::array<TutorialAdvisorView*, 2> advisors{};
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  void Initialize();
  void ShowDialog(const TutorialDialogRequest& request);
  void HideDialog();
  // What the view last asked to be said, until it hides the dialog; the parts may still be on
  // their way in.
  bool IsShown() const { return _requested.has_value(); }
  const std::optional<TutorialDialogRequest>& Shown() const { return _requested; }
  // The balloon's button of the asked request, when it has one.
  LumoButton* ShownButton() const;
  // That button's balloon stands with the asked words, so a tap reaches it.
  bool IsButtonReady() const;
  const std::optional<TutorialDialogRequest>& CurrentRequest() const { return _currentRequest; }
  const std::optional<TutorialDialogRequest>& PendingRequest() const { return _pendingRequest; }
  TutorialAdvisorView* ShowingAdvisor() const { return _currentShowingAdvisor; }

 protected:
  void OnDestroy() override;

 private:
  void TryShowAdvisor();
  void OnAdvisorVisibilityChanged(VisibilityStatus status);

  Parts _parts;
  std::optional<TutorialDialogRequest> _requested;
  std::optional<TutorialDialogRequest> _currentRequest;
  std::optional<TutorialDialogRequest> _pendingRequest;
  TutorialAdvisorView* _currentShowingAdvisor = nullptr;
  std::array<engine::EventHandle, 2> _advisorHandles{};
};

}  // namespace isle

template <>
struct std::hash<isle::TutorialDialogRequest> {
  std::size_t operator()(const isle::TutorialDialogRequest& request) const noexcept { return request.Hash(); }
};
