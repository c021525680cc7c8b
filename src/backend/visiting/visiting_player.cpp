/*
 * Turns downloaded visiting data into a visited player, or into null and one log line. The data
 * version is checked before the payload is decoded, so both kinds of refusal leave game empty and
 * share one exit.
 */
#include "src/backend/visiting/visiting_player.h"

#include "engine/core/log.h"
#include "src/backend/visiting/visiting_data_version.h"

namespace isle {

std::unique_ptr<VisitingPlayer> VisitingPlayer::CreateFromVisitingDataAndProfile(
    const VardelVisitingData& data, const isle::GameProfileData& profile,
    const VisitingGameDependencies& dependencies) {
  std::string reason;
  std::optional<isle::VisitingGame> game;
  if (!VisitingDataVersion::CanLoad(data.DataVersion)) {
    reason = "its data version " + std::to_string(data.DataVersion) + " is newer than this game reads";
  } else {
    game = isle::VisitingGame::CreateFromVisitingDataPayload(data.VisitingDataPayloadBase64, dependencies.KnownPrefab,
                                                             &reason);
  }
  if (!game) {
    // The id comes from the download, so at most 64 characters of it reach the log.
    engine::Log::Error("The town of " + data.OwnerMasterAccountId.substr(0, 64) + " is not visited: " + reason);
    return nullptr;
  }
  // The constructor is private, which std::make_unique could not call.
  return std::unique_ptr<VisitingPlayer>(new VisitingPlayer(data, profile, std::move(*game)));
}

}  // namespace isle
