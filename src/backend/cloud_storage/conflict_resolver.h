// How a pulled cloud save is judged against the local one. No rule ever picks the cloud by itself:
// a cloud save is only taken by the player's choice.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/date_time.h"
#include "src/backend/vardel/vardel_cloud_saving_api.h"

namespace isle {

struct VardelCloudSaveData;

enum class ConflictSolution { None = 0, AskPlayer = 1, PickLocal = 2, PickCloud = 3, InvalidGameVersion = 4, Unknown = 5 };
enum class CloudGameVersionState { Newer = 0, Older = 1, Equal = 2 };

std::string ConflictSolutionName(ConflictSolution solution);

// A pulled cloud save.
struct CloudGameState {
  // From the backend's record: the owner as user id, the push time and the payload.
  static CloudGameState FromCloudSaveData(const VardelCloudSaveData& data);

  std::string UserId;
  std::string DisplayName;
  std::int32_t PlayerLevel = 0;
  VardelRemoteGameVersion GameVersion;
  std::string SaveGuid;
  std::string LastPushedDeviceId;
  engine::DateTime PushedDateTime;
  std::string SaveGameBlob;
};

// The local save, as far as the rule compares it.
struct LocalGameState {
  std::string SignedUserId;
  std::string SaveGuid;
  std::string DeviceId;
  VardelRemoteGameVersion Version;
  engine::DateTime UTCSaveTime;
};

class ConflictResolver {
 public:
  static ConflictSolution Resolve(const LocalGameState& local, const CloudGameState& cloud);
  // Major and minor numbers only.
  static CloudGameVersionState ResolveVersion(const VardelRemoteGameVersion& local, const VardelRemoteGameVersion& cloud);
  static ConflictSolution ResolveMetaData(const LocalGameState& local, const CloudGameState& cloud);
};

}  // namespace isle
