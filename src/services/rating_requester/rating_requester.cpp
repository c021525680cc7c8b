/*
 * Turns new server tokens into a qualification, and a qualification into a chain of dialogs that
 * ends at the store or at a plain refusal. Tokens, qualification, last answer and its time are
 * restored from storage and written back by Serialize. A request opens one popup sequence, and
 * each button either puts the next dialog into it or gives the final answer, which closes the
 * sequence and clears the qualification. After that only a token not seen before can qualify the
 * player again.
 */
#include "src/services/rating_requester/rating_requester.h"

#include <algorithm>
#include <utility>

#include "src/adsanalytics/analytics/analytics.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/game_state/game_state.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_manager/popup_sequence.h"
#include "src/services/native_bindings/native_bindings.h"
#include "src/tutorials/model/tutorial_intermediary.h"

namespace isle {

namespace {

// Yields one more piece than there are separators: "a,b,a" gives three, "a," gives "a" and an
// empty piece, and an empty text gives one empty piece.
std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace

RatingRequester::RatingRequester(StorageDictionary storage, Services services, RatingRequesterProperties properties,
                                 const ServerProperties* currentProperties)
    : _storage(std::move(storage)), _services(services), _properties(properties) {
  _tokens = _storage.GetList<std::string>(TokensKey);
  _qualifiedForRating = _storage.Get<bool>(QualifiedKey, false);
  _lastRatingRequest = _storage.GetDateTime(LastRatingKey, engine::DateTime::MinValue);
  _hasReviewed = _storage.Get<bool>(HasReviewedKey, false);
  // Runs after the stored state is loaded, so that tokens already known do not qualify the player
  // a second time.
  if (currentProperties != nullptr) OnPullRequestCompleted(*currentProperties);
}

RatingRequester::~RatingRequester() { Release(); }

std::string RatingRequester::FeedbackEmail() { return LumoGameConstants::PlatformSpecificSupportEmailAddress(); }

void RatingRequester::OnPullRequestCompleted(const ServerProperties& properties) {
  const auto tokens = properties.find(std::string(AdjustTokensKey));
  if (tokens == properties.end()) return;
  for (std::string& piece : SplitKeepingEmpty(tokens->second, ',')) {
    // _tokens also holds the pieces added earlier in this loop, so a repeat within one list is
    // skipped as well.
    if (std::find(_tokens.begin(), _tokens.end(), piece) != _tokens.end()) continue;
    _tokens.push_back(std::move(piece));
    // A further new token is still recorded while the player is qualified, but fires nothing. For
    // "a,b" on a fresh player, "a" fires the event and "b" is only stored.
    if (!_qualifiedForRating) {
      _qualifiedForRating = true;
      QualifiedForRatingChangedEvent.Fire();
    }
  }
}

bool RatingRequester::CanRequestPopup() const {
  // The delay applies only if the last answer was yes. With a delay of 7, six full days still
  // block and seven do not; a player who declined is held back by the missing qualification
  // instead.
  if (_hasReviewed &&
      (_services.clock.UtcNow() - _lastRatingRequest).Days() < _properties.DelayAfterRatingDays) {
    return false;
  }
  if (_isShowingRatingRequest) return false;
  if (!_qualifiedForRating) return false;
  if (_services.gameState.SecondsPlayedInThisSession() < _properties.MinimumSessionLengthSeconds) return false;
  if (_services.xpLevel.Level() < _properties.MinimumLevel) return false;
  return !_services.tutorialIntermediary.HasActiveTutorial();
}

void RatingRequester::TryRequestRating() {
  if (CanRequestPopup()) RequestRating();
}

// Checks none of the conditions itself; callers that want them go through CanRequestPopup first.
void RatingRequester::RequestRating() {
  _isShowingRatingRequest = true;
  // Kept until the final answer, so that each follow-up dialog finds it still open.
  if (_popupSequence == nullptr) _popupSequence = std::make_shared<PopupSequence>(false);
  RequestDialog(_services.featureFlags.SimpleRateUsPopupEnabled().Value ? Dialog::Simple : Dialog::Question);
}

void RatingRequester::RequestDialog(Dialog dialog) {
  // The sequence is gone once a final answer or Release has dropped it, and then no dialog may
  // follow.
  if (_popupSequence == nullptr) return;
  const LocalizedString gameTitle = Localization::Literal(LumoGameConstants::GameTitle);
  const auto action = [this](std::string_view name, std::function<void()> then) {
    // The button callbacks reach this object through a raw this, so they are bound to _lifetime,
    // which Release cancels.
    return _lifetime.Bind([name = std::string(name), then = std::move(then)] {
      Analytics::RatingAction(name);
      then();
    });
  };
  // Builds a callback that opens the next dialog in the same sequence, without recording an answer
  // yet.
  const auto follow = [this](Dialog next) { return [this, next] { RequestDialog(next); }; };
  const auto declined = [this] { DontRateThisApp(); };
  const auto rate = [this] { RateThisApp(); };

  std::shared_ptr<GenericPopupRequest> request;
  auto make = [&](const char* screen, LocalizedString title, LocalizedString body) {
    request = std::make_shared<GenericPopupRequest>(screen, GameContext::Default);
    request->SetDismissable(PopupDismissableType::None)
        .SetTexts(std::move(title), std::move(body), std::nullopt, TextStyleType::Default_Black)
        .SetIcon("ui_sprites/GameIcon", std::nullopt, false);
  };
  switch (dialog) {
    case Dialog::Question:
      make("rating_request", Localization::Key("rating_appreciate_your_feedback"),
           Localization::Format(Localization::Key("rating_do_like_playing"), {gameTitle}));
      request->SetLeftButton(Localization::Key("rating_yes"), action("like_clicked", follow(Dialog::Like)))
          .SetRightButton(Localization::Key("rating_not_really"), action("dislike_clicked", follow(Dialog::Dislike)));
      break;
    case Dialog::Simple:
      make("sinple_rating_request", Localization::Key("rating_appreciate_your_feedback"),
           Localization::Format(Localization::Key("rating_do_like_playing"), {gameTitle}));
      request->SetLeftButton(Localization::Key("rate_game.title"), action("simple_rate_us_clicked", rate))
          .SetRightButton(Localization::Key("DIVE_SEND_FEEDBACK"),
                          action("simple_feedback_clicked", follow(Dialog::Dislike)));
      break;
    case Dialog::Like:
      make("rating_like", Localization::Format(Localization::Key("thank_you"), {gameTitle}),
           Localization::Key("rating_rate_game_description"));
      request->SetLeftButton(Localization::Key("rating_yeah_sure"), action("agreed_to_rate_us_clicked", rate))
          .SetRightButton(Localization::Key("no_thanks"), action("denied_to_rate_us_clicked", declined));
      break;
    case Dialog::Dislike:
      make("rating_dislike", Localization::Key("rating_sorry_to_hear"),
           Localization::Format(Localization::Key("rating_feedback_at"), {Localization::Literal(FeedbackEmail())}));
      // Both buttons end as a refusal: agreeing to write feedback is not a review, so it opens no
      // store page and starts no delay.
      request->SetLeftButton(Localization::Key("rating_will_do"), action("agreed_to_give_feedback_clicked", declined))
          .SetRightButton(Localization::Key("no_thanks"), action("denied_to_give_feedback_clicked", declined));
      break;
  }
  _services.popupManager.RequestInSequence(_popupSequence, std::move(request));
}

void RatingRequester::RateThisApp() {
  // The answer is recorded before the store is opened, so the request is already closed when the
  // player leaves the game.
  AskedUserForRating(true);
  NativeBindings::RateThisApp(LumoGameConstants::StoreIdentifier());
}

void RatingRequester::DontRateThisApp() { AskedUserForRating(false); }

void RatingRequester::AskedUserForRating(bool agreedToReview) {
  if (_popupSequence != nullptr) {
    // Lets the popup queue move on, and dropping the pointer makes the next RequestRating start a
    // new sequence.
    _popupSequence->SetDisposable();
    _popupSequence.reset();
  }
  _isShowingRatingRequest = false;
  // The tokens stay in _tokens, so the same server list does not bring the question back.
  _qualifiedForRating = false;
  _lastRatingRequest = _services.clock.UtcNow();
  // Holds the latest answer only: a later refusal turns an earlier yes back into false.
  _hasReviewed = agreedToReview;
}

StorageDictionary RatingRequester::Serialize() const {
  // Starting from the loaded dictionary carries over entries other than the four written below. An
  // open dialog is not saved, so a run that ends before the answer leaves the player qualified.
  StorageDictionary storage = _storage;
  storage.SetCollection(TokensKey, _tokens);
  storage.Set(QualifiedKey, _qualifiedForRating);
  storage.SetDateTime(LastRatingKey, _lastRatingRequest);
  storage.Set(HasReviewedKey, _hasReviewed);
  return storage;
}

// Also runs from the destructor; after an earlier call the sequence is already null and that step
// is skipped.
void RatingRequester::Release() {
  _lifetime.Cancel();
  // No one answers any more: the queue must not wait behind this sequence.
  if (_popupSequence != nullptr) {
    _popupSequence->SetDisposable();
    _popupSequence.reset();
  }
}

}  // namespace isle
