/*
 * Judges a pulled cloud save against the local one by a fixed order of rules in which the first
 * match decides. Resolve checks the game version, then ResolveMetaData looks at payload, identity,
 * time and device. The functions keep no state, so the same input gives the same answer.
 */
#include "src/backend/cloud_storage/conflict_resolver.h"

#include "src/backend/vardel/vardel_records.h"

namespace isle {

std::string ConflictSolutionName(ConflictSolution solution) {
  switch (solution) {
    case ConflictSolution::None: return "None";
    case ConflictSolution::AskPlayer: return "AskPlayer";
    case ConflictSolution::PickLocal: return "PickLocal";
    case ConflictSolution::PickCloud: return "PickCloud";
    case ConflictSolution::InvalidGameVersion: return "InvalidGameVersion";
    case ConflictSolution::Unknown: return "Unknown";
  }
  // Reached only by a value outside the enum, which is shown as its number.
  return std::to_string(static_cast<int>(solution));
}

CloudGameState CloudGameState::FromCloudSaveData(const VardelCloudSaveData& data) {
  CloudGameState state;
  state.UserId = data.OwnerMasterAccountId;
  state.DisplayName = data.DisplayName;
  state.PlayerLevel = data.PlayerLevel;
  state.GameVersion = VardelRemoteGameVersion(data.GameVersion);
  state.SaveGuid = data.SaveGuid;
  state.LastPushedDeviceId = data.LastPushedDeviceId;
  state.PushedDateTime = data.PushedDateTime();
  state.SaveGameBlob = data.GamePayloadBase64;
  return state;
}

CloudGameVersionState ConflictResolver::ResolveVersion(const VardelRemoteGameVersion& local,
                                                       const VardelRemoteGameVersion& cloud) {
  // Minor counts only when the majors match: against a local 1.4, a cloud 2.0 is Newer although
  // its minor is lower.
  if (cloud.Major != local.Major) return cloud.Major > local.Major ? CloudGameVersionState::Newer : CloudGameVersionState::Older;
  if (cloud.Minor == local.Minor) return CloudGameVersionState::Equal;
  return cloud.Minor > local.Minor ? CloudGameVersionState::Newer : CloudGameVersionState::Older;
}

ConflictSolution ConflictResolver::ResolveMetaData(const LocalGameState& local, const CloudGameState& cloud) {
  if (cloud.SaveGameBlob.empty()) return ConflictSolution::PickLocal;
  // Identity comes before time and device, because those say nothing useful about a save from
  // another account or lineage.
  if (local.SignedUserId != cloud.UserId || local.SaveGuid != cloud.SaveGuid) return ConflictSolution::AskPlayer;
  // Compared as instants in UTC milliseconds, so a kind or offset never decides it.
  if (cloud.PushedDateTime.ToUnixTimeMilliseconds() > local.UTCSaveTime.ToUnixTimeMilliseconds() + 60'000) {
    // The margin is one minute and the test is strict: a push 60 seconds after the local save
    // passes, one 61 seconds after asks the player.
    return ConflictSolution::AskPlayer;
  }
  // Unknown means the same lineage with no clearly later push, but from another device. The scene
  // resolver treats it like AskPlayer.
  return cloud.LastPushedDeviceId == local.DeviceId ? ConflictSolution::PickLocal : ConflictSolution::Unknown;
}

ConflictSolution ConflictResolver::Resolve(const LocalGameState& local, const CloudGameState& cloud) {
  // Comes first, so a save from a newer game is refused even if its payload is empty. An older or
  // equal version goes on to the other rules.
  if (ResolveVersion(local.Version, cloud.GameVersion) == CloudGameVersionState::Newer) {
    return ConflictSolution::InvalidGameVersion;
  }
  return ResolveMetaData(local, cloud);
}

}  // namespace isle
