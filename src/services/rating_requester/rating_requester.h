// Asks the player to rate the game once the server has signalled something new for them, they have
// played long enough this run at a high enough level, and nothing else is in the way. A player who
// agreed is not asked again for a configured number of days; one who dislikes the game is pointed
// to the feedback address instead of the store.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/services/rating_requester/rating_requester_properties.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class FeatureFlagProperties;
class GameState;
class PopupManager;
class PopupSequence;
class TutorialIntermediary;
class XPLevel;

class RatingRequester : public IStorable {
 public:
  using ServerProperties = std::unordered_map<std::string, std::string>;

  static constexpr std::string_view TokensKey = "tokens";
  static constexpr std::string_view QualifiedKey = "qualified";
  static constexpr std::string_view LastRatingKey = "lastRating";
  static constexpr std::string_view HasReviewedKey = "hasReviewed";
  static constexpr std::string_view AdjustTokensKey = "adjust_tokens";

  struct Services {
    PopupManager& popupManager;
    const GameState& gameState;
    const XPLevel& xpLevel;
    const FeatureFlagProperties& featureFlags;
    const TutorialIntermediary& tutorialIntermediary;
    const AntiCheatDateTime& clock;
  };

  // currentProperties: what the server last sent, handled at once; none before any pull.
  RatingRequester(StorageDictionary storage, Services services, RatingRequesterProperties properties,
                  const ServerProperties* currentProperties = nullptr);
  ~RatingRequester() override;
  RatingRequester(const RatingRequester&) = delete;
  RatingRequester& operator=(const RatingRequester&) = delete;

  // The server's properties after each pull; a new piece of "adjust_tokens" qualifies the player.
  void OnPullRequestCompleted(const ServerProperties& properties);

  bool CanRequestPopup() const;
  void TryRequestRating();
  void RequestRating();
  void RateThisApp();
  void DontRateThisApp();

  static std::string FeedbackEmail();

  bool QualifiedForRating() const { return _qualifiedForRating; }
  engine::DateTime LastRatingRequest() const { return _lastRatingRequest; }
  bool HasReviewed() const { return _hasReviewed; }
  bool IsShowingRatingRequest() const { return _isShowingRatingRequest; }
  const std::vector<std::string>& Tokens() const { return _tokens; }

  engine::Event<> QualifiedForRatingChangedEvent;

  StorageDictionary Serialize() const override;
  void Release();

 private:
  enum class Dialog { Question, Simple, Like, Dislike };
  void RequestDialog(Dialog dialog);
  void AskedUserForRating(bool agreedToReview);

  StorageDictionary _storage;
  Services _services;
  RatingRequesterProperties _properties;
  std::vector<std::string> _tokens;
  bool _qualifiedForRating = false;
  engine::DateTime _lastRatingRequest;
  bool _hasReviewed = false;
  bool _isShowingRatingRequest = false;
  std::shared_ptr<PopupSequence> _popupSequence;
  engine::Lifetime _lifetime;
};

}  // namespace isle
