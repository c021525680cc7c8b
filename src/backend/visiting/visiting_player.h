// The player being visited: what the backend said of their data, their cached profile and the
// read-only copy of their town.
#pragma once

#include <memory>
#include <string>

#include "src/backend/vardel/vardel_social_records.h"
#include "src/backend/visiting/visiting_game.h"

namespace isle {

class GameProfileData;

// What a visited town is rebuilt with from the visitor's own game.
struct VisitingGameDependencies {
  VisitingGame::KnownPrefab KnownPrefab;
};

class VisitingPlayer {
 public:
  // None, with one log line, for data newer than this game reads or a payload that does not check.
  static std::unique_ptr<VisitingPlayer> CreateFromVisitingDataAndProfile(const VardelVisitingData& data,
                                                                          const isle::GameProfileData& profile,
                                                                          const VisitingGameDependencies& dependencies);

  const VardelVisitingData& VisitingMetadata() const { return _metadata; }
  // The cached profile, so a like's new count shows without another download.
  const isle::GameProfileData& GameProfileData() const { return *_profile; }
  const isle::VisitingGame& VisitingGame() const { return _game; }
  const std::string& UserId() const { return _metadata.OwnerMasterAccountId; }

 private:
  VisitingPlayer(VardelVisitingData metadata, const isle::GameProfileData& profile, isle::VisitingGame game)
      : _metadata(std::move(metadata)), _profile(&profile), _game(std::move(game)) {}

  VardelVisitingData _metadata;
  const isle::GameProfileData* _profile;
  isle::VisitingGame _game;
};

}  // namespace isle
