/*
 * Plays the change from the last shown rank and score to the new ones as a sequence of timed
 * phases. TryShowAnimation compares the board's data with the entry kept by the manager, prepares
 * the start and end values and enters TickDelay; Update then moves through Counting, SlideDelay
 * and Sliding until Stop returns to Idle. SetParts and Initialize have to come first, since the
 * parts are what gets drawn and without a manager nothing starts. The manager's entry is what
 * carries over from one showing to the next.
 */
#include "src/popups/lei_leaderboard_popup/lei_rank_changed_animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/leaderboards/managers/leaderboards_managers.h"
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_popup.h"
#include "src/services/localization/localization.h"

namespace isle {

// A smaller rank is the better one, so 50 to 3 is a rise. Its distance of 47 with a cap of 20
// gives 20 steps: 19 small sounds and the big one.
LEIRankChangeSteps CountLEIRankChange(std::int64_t fromRank, std::int64_t toRank, int maxTicks) {
  LEIRankChangeSteps steps;
  steps.IsRankUp = toRank < fromRank;
  // The distance of two ranks can pass the 64-bit range; unsigned arithmetic keeps it defined.
  const std::uint64_t distance = fromRank > toRank
                                     ? static_cast<std::uint64_t>(fromRank) - static_cast<std::uint64_t>(toRank)
                                     : static_cast<std::uint64_t>(toRank) - static_cast<std::uint64_t>(fromRank);
  // Capped while still 64 bits wide, so the cast to int can't wrap a huge distance into a small or
  // negative one.
  const auto capped = static_cast<int>(std::min<std::uint64_t>(distance, std::numeric_limits<std::int32_t>::max()));
  // The inner max keeps the upper bound at 1 or more, as std::clamp needs a range that isn't
  // reversed. At least one step also keeps the count of small sounds below from going negative.
  steps.Ticks = std::clamp(capped, 1, std::max(maxTicks, 1));
  const Clip small = steps.IsRankUp ? Clip::LEI_RankUp_Small : Clip::LEI_RankDown_Small;
  const Clip big = steps.IsRankUp ? Clip::LEI_RankUp_Big : Clip::LEI_RankDown_Big;
  steps.Sounds.assign(static_cast<std::size_t>(steps.Ticks - 1), small);
  steps.Sounds.push_back(big);
  return steps;
}

// Call it while the panel is at rest: its x is remembered here as the place the slide starts from
// and Stop returns to.
void LEIRankChangedAnimation::SetParts(const Parts& parts, std::shared_ptr<const LEILeaderboardAssetCollection> assets,
                                       Timing timing) {
  _parts = parts;
  _assets = std::move(assets);
  _timing = timing;
  if (_parts.panel != nullptr) _panelX = _parts.panel->anchoredPosition().x;
}

void LEIRankChangedAnimation::Initialize(EventLeaderboardsManager& leaderboardsManager) {
  Deinitialize();
  // Set after Deinitialize, which clears the manager.
  _manager = &leaderboardsManager;
}

bool LEIRankChangedAnimation::TryShowAnimation(const LEILeaderboardData& data) {
  if (_manager == nullptr || data.Leagues == nullptr) return false;
  ShowLEIScoreIcon(_parts.scoreIcon, data.ScoreType);
  const std::optional<LastShownLeaderboardEntry>& last = _manager->LastShownEntry();
  // Only the rank decides. With no earlier entry, or with the same rank and a different score, the
  // new values are recorded at once and nothing is played.
  if (!last || last->Rank == data.MyEntry.Rank()) {
    _manager->SetLastShownEntry(LastShownLeaderboardEntry(data.MyEntry.Rank(), data.MyEntry.EventScore()));
    Stop();
    return false;
  }
  // The leagues are looked up by the 0-based ranks; only the shown numbers get 1 added, so rank 50
  // reads 51.
  const LEILeagueProperties* fromLeague = data.Leagues->GetLeagueProperties(last->Rank);
  _toLeague = data.Leagues->GetLeagueProperties(data.MyEntry.Rank());
  if (fromLeague == nullptr || _toLeague == nullptr) return false;
  _hasLeagueChanged = fromLeague->LeagueType() != _toLeague->LeagueType();
  _steps = CountLEIRankChange(last->Rank, data.MyEntry.Rank(), _timing.maxTicks);
  _fromRank = last->Rank + 1;
  _toRank = data.MyEntry.Rank() + 1;
  _fromScore = last->Score;
  _toScore = data.MyEntry.EventScore();
  _stepsPlayed = 0;
  gameObject()->SetActive(true);
  // Begins with the old league, so that a new one can appear with the last sound.
  ShowLeague(*fromLeague);
  if (_parts.playerNameText != nullptr) {
    _parts.playerNameText->SetLocalizedString(Localization::Literal(data.MyEntry.DisplayName()));
  }
  ShowNumbers(_fromRank, _fromScore);
  if (_parts.panel != nullptr) _parts.panel->SetAnchoredPosition({_panelX, _parts.panel->anchoredPosition().y});
  _phase = Phase::TickDelay;
  _phaseTime = 0;
  return true;
}

void LEIRankChangedAnimation::Update() {
  if (_phase == Phase::Idle || !_steps) return;
  // Unscaled time keeps the overlay moving even when the game's time scale is zero.
  _phaseTime += engine::Time::unscaledDeltaTime();
  switch (_phase) {
    case Phase::TickDelay:
      if (_phaseTime < _timing.tickDelaySeconds) return;
      _phase = Phase::Counting;
      _phaseTime = 0;
      // Counting begins in the same frame with its time at 0, so the first sound doesn't wait for
      // another update.
      [[fallthrough]];
    case Phase::Counting: {
      const float length = _timing.secondsPerTick * static_cast<float>(_steps->Ticks);
      const float t = length > 0 ? std::min(_phaseTime / length, 1.0f) : 1.0f;
      // Both numbers follow time smoothly, not step by step. From 51 to 4 at half time the change
      // is -23.5, truncated to -23, and 28 is shown.
      ShowNumbers(_fromRank + static_cast<std::int64_t>(std::trunc(static_cast<double>(_toRank - _fromRank) * t)),
                  _fromScore + static_cast<std::int64_t>(std::trunc(static_cast<double>(_toScore - _fromScore) * t)));
      // Step i sounds at i ticks in; the last one brings the new league.
      while (_stepsPlayed < _steps->Ticks &&
             _phaseTime >= _timing.secondsPerTick * static_cast<float>(_stepsPlayed)) {
        // A loop, because one long frame can pass several ticks and each sound still has to be
        // played. With 20 ticks of 0.15 seconds the last sounds at 2.85 seconds, shortly before
        // counting ends at 3; with a single tick it sounds at once.
        AudioManager::PlayClip(_steps->Sounds[static_cast<std::size_t>(_stepsPlayed)]);
        ++_stepsPlayed;
        if (_stepsPlayed == _steps->Ticks && _hasLeagueChanged && _toLeague != nullptr) ShowLeague(*_toLeague);
      }
      if (t < 1 || _stepsPlayed < _steps->Ticks) return;
      // Writes the exact end values, free of any rounding from the floating-point steps above.
      ShowNumbers(_toRank, _toScore);
      _phase = Phase::SlideDelay;
      _phaseTime = 0;
      return;
    }
    case Phase::SlideDelay:
      // Until this wait is over the manager still holds the old entry, so an overlay closed
      // earlier counts the same change again next time.
      if (_phaseTime < _timing.slideDelaySeconds) return;
      _phase = Phase::Sliding;
      _phaseTime = 0;
      // Once the slide starts the new rank counts as shown.
      if (_manager != nullptr) _manager->SetLastShownEntry(LastShownLeaderboardEntry(_toRank - 1, static_cast<std::int32_t>(_toScore)));
      return;
    case Phase::Sliding: {
      const float t = _timing.slideSeconds > 0 ? std::min(_phaseTime / _timing.slideSeconds, 1.0f) : 1.0f;
      if (_parts.panel != nullptr) {
        const float width = _parts.panel->rect().width + 1300;
        // The square makes the slide start slowly and speed up: at half time a quarter of the way
        // is covered. The offset is taken from the resting x, so it doesn't add up from frame to
        // frame.
        _parts.panel->SetAnchoredPosition({_panelX - width * t * t, _parts.panel->anchoredPosition().y});
      }
      if (t >= 1) Stop();
      return;
    }
    case Phase::Idle:
      return;
  }
}

void LEIRankChangedAnimation::ShowLeague(const LEILeagueProperties& league) {
  if (_parts.leagueHeader != nullptr) _parts.leagueHeader->Initialize(league);
  // Without assets the header still changes, while trophies and background keep their look.
  if (_assets == nullptr) return;
  const LEILeaderboardAssetSettings& settings = _assets->Get(league.LeagueType());
  for (engine::Image* trophy : _parts.trophyIcons) trophy->SetSprite(engine::SpriteLibrary::Load(settings.TrophySprite));
  if (_parts.background != nullptr) _parts.background->SetColor(settings.BackgroundColor);
}

void LEIRankChangedAnimation::ShowNumbers(std::int64_t rank, std::int64_t score) {
  // Kept even when the text parts are absent, so ShownRank and ShownScore can be read without
  // them.
  _shownRank = rank;
  _shownScore = score;
  if (_parts.rankText != nullptr) _parts.rankText->SetLocalizedString(Localization::Integer(rank, NumberFormatting::None));
  if (_parts.scoreText != nullptr) {
    _parts.scoreText->SetLocalizedString(Localization::Integer(score, NumberFormatting::None));
  }
}

void LEIRankChangedAnimation::Stop() {
  _phase = Phase::Idle;
  _phaseTime = 0;
  _steps.reset();
  // Undoes the slide, so the panel is back in place for the next showing.
  if (_parts.panel != nullptr) _parts.panel->SetAnchoredPosition({_panelX, _parts.panel->anchoredPosition().y});
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

// Hiding the overlay stops its counting, as closing the popup does.
void LEIRankChangedAnimation::OnDisable() {
  // Leaves the manager's entry alone; a change that hadn't reached the slide stays unrecorded.
  _phase = Phase::Idle;
  _steps.reset();
}

void LEIRankChangedAnimation::Deinitialize() {
  Stop();
  if (_parts.leagueHeader != nullptr) _parts.leagueHeader->Deinitialize();
  _manager = nullptr;
}

}  // namespace isle
