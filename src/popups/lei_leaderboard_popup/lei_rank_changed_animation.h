// The overlay of the leaderboard event island's board that counts the player's rank and score from
// what the board showed last time to the new board's, with a sound on every step, shows the new
// league when it changed, and then slides away.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "src/citylife/audio/clip.h"
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_elements.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class EventLeaderboardsManager;
class LEILeaderboardAssetCollection;
class LEILeagueHeaderView;
class LumoText;

// How a change of rank is counted: the number of steps and the sound of each.
struct LEIRankChangeSteps {
  int Ticks = 1;
  bool IsRankUp = false;
  std::vector<Clip> Sounds;  // one per step, the last one the big sound
};
// Ranks are 0-based; the steps are the distance, capped at `maxTicks` and at least one.
LEIRankChangeSteps CountLEIRankChange(std::int64_t fromRank, std::int64_t toRank, int maxTicks);

class LEIRankChangedAnimation : public engine::Component {
 public:
  struct Parts {
    engine::RectTransform* panel = nullptr;  // what slides out at the end
    LEILeagueHeaderView* leagueHeader = nullptr;
    engine::Image* background = nullptr;
    LumoText* playerNameText = nullptr;
    LumoText* rankText = nullptr;
    LumoText* scoreText = nullptr;
    std::vector<engine::Image*> trophyIcons;
    engine::Image* scoreIcon = nullptr;
  };
  struct Timing {
    float tickDelaySeconds = 1;
    float secondsPerTick = 0.15f;
    int maxTicks = 20;
    float slideDelaySeconds = 2.5f;
    float slideSeconds = 0.4f;
  };
  void SetParts(const Parts& parts, std::shared_ptr<const LEILeaderboardAssetCollection> assets, Timing timing);
  const Parts& GetParts() const { return _parts; }

  // Hides the overlay. The manager outlives the overlay, or Deinitialize runs first.
  void Initialize(EventLeaderboardsManager& leaderboardsManager);
  // Starts counting when the board shown last time put the player at another rank; otherwise only
  // records the new rank and score as shown.
  bool TryShowAnimation(const LEILeaderboardData& data);
  bool IsAnimating() const { return _phase != Phase::Idle; }
  // Stops without recording, so the next opening counts again.
  void Deinitialize();

  // What the overlay shows while it counts, for tests.
  std::int64_t ShownRank() const { return _shownRank; }
  std::int64_t ShownScore() const { return _shownScore; }
  int StepsPlayed() const { return _stepsPlayed; }
  std::optional<LEIRankChangeSteps> CurrentSteps() const { return _steps; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  enum class Phase { Idle, TickDelay, Counting, SlideDelay, Sliding };
  void ShowLeague(const LEILeagueProperties& league);
  void ShowNumbers(std::int64_t rank, std::int64_t score);
  void Stop();

  Parts _parts;
  std::shared_ptr<const LEILeaderboardAssetCollection> _assets;
  Timing _timing;
  EventLeaderboardsManager* _manager = nullptr;
  Phase _phase = Phase::Idle;
  float _phaseTime = 0;
  std::optional<LEIRankChangeSteps> _steps;
  int _stepsPlayed = 0;
  bool _hasLeagueChanged = false;
  const LEILeagueProperties* _toLeague = nullptr;
  std::int64_t _fromRank = 0, _toRank = 0;  // shown, from 1
  std::int64_t _fromScore = 0, _toScore = 0;
  std::int64_t _shownRank = 0, _shownScore = 0;
  float _panelX = 0;
};

}  // namespace isle
