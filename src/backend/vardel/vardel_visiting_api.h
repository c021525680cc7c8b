// The backend's visiting service: each game pushes a compact copy of its islands; a visitor fetches
// it with the owner's profile and may add a like or a unique visit, counted in the owner's profile.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/backend/vardel/string_dictionary_builder.h"
#include "src/backend/vardel/vardel_social_records.h"
#include "src/backend/vardel/vardel_webservice.h"

namespace isle {

class VardelVisitingAPI {
 public:
  static constexpr int SystemVersion = 1;

  VardelVisitingAPI(std::string gameVersion, VardelWebservice& webservice);

  void AddLike(const std::string& userId, VardelSuccessCallback<VardelVisitingGameProfileResponse> onSuccess,
               VardelErrorCallback onError);
  void AddUniqueVisit(const std::string& userId, VardelSuccessCallback<VardelVisitingGameProfileResponse> onSuccess,
                      VardelErrorCallback onError);
  // The text is compressed here; customProfileData travels only when it holds something.
  void PushVisitingData(std::int32_t dataVersion, const std::string& saveGuid, std::int32_t playerLevel,
                        const std::string& visitingDataText, const StringDictionaryBuilder* customProfileData,
                        VardelSuccessCallback<VardelBaseAPIResponse> onSuccess, VardelErrorCallback onError);
  // The older form: the user id is ignored, the server takes the session's account.
  void PushVisitingData(const std::string& userId, const std::string& visitingDataText, std::int32_t playerLevel,
                        VardelSuccessCallback<VardelBaseAPIResponse> onSuccess, VardelErrorCallback onError);
  void GetVisitingData(const std::string& userId, std::int32_t dataVersion,
                       const std::optional<std::vector<std::string>>& customProfileKeys,
                       VardelSuccessCallback<VardelGetVisitingDataResponse> onSuccess, VardelErrorCallback onError);
  void GetVisitingData(const std::string& userId, VardelSuccessCallback<VardelGetVisitingDataResponse> onSuccess,
                       VardelErrorCallback onError);

 private:
  std::string _gameVersion;
  VardelWebservice& _webservice;
  std::string _prefix;
};

// The visiting counters a game profile carries in its custom values.
struct VisitingGameProfileData {
  static constexpr const char* LikeAmountKey = "LikeAmount";
  static constexpr const char* UniqueVisitsAmountKey = "UniqueVisits";
  static constexpr const char* DataVersionKey = "Visiting_DataVersion";

  static std::int32_t GetVisitingLikeAmount(const VardelGameProfile& profile) {
    return GetInt(profile, LikeAmountKey, 0);
  }
  static std::int32_t GetVisitingUniqueVisitsAmount(const VardelGameProfile& profile) {
    return GetInt(profile, UniqueVisitsAmountKey, 0);
  }
  static std::int32_t GetVisitingDataVersion(const VardelGameProfile& profile) {
    return GetInt(profile, DataVersionKey, -1);
  }
  static bool HasVisitingData(const VardelGameProfile& profile) { return GetVisitingDataVersion(profile) >= 0; }
};

}  // namespace isle
