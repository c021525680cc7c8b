// The backend's game profiles: one public profile per account and game (name, level and custom text
// values other players and features read). Every call is authenticated and reports once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/backend/vardel/string_dictionary_builder.h"
#include "src/backend/vardel/vardel_social_records.h"
#include "src/backend/vardel/vardel_webservice.h"

namespace isle {

using OptionalKeys = std::optional<std::vector<std::string>>;

class VardelGameProfileAPI {
 public:
  static constexpr int SystemVersion = 1;

  explicit VardelGameProfileAPI(VardelWebservice& webservice);

  void UpdateGameProfile(const std::string& displayName, std::int32_t playerLevel,
                         const StringDictionaryBuilder* customData, const OptionalKeys& removeKeys,
                         VardelSuccessCallback<VardelBaseAPIResponse> onSuccess, VardelErrorCallback onError);
  void UpdateGameProfile(const std::string& displayName, std::int32_t playerLevel,
                         const std::optional<std::map<std::string, std::string>>& customData,
                         const OptionalKeys& removeKeys, VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                         VardelErrorCallback onError);
  void GetProfileData(const std::string& userId, const OptionalKeys& customKeys,
                      VardelSuccessCallback<GetGameProfileDataResponse> onSuccess, VardelErrorCallback onError);
  // No user list sends the JSON null, which the server refuses as a bad request.
  void GetProfileDataForUsers(const OptionalKeys& userIds, const OptionalKeys& customKeys,
                              VardelSuccessCallback<GetGameProfileDataForUsersResponse> onSuccess,
                              VardelErrorCallback onError);

  const std::string& RoutePrefix() const { return _prefix; }

 private:
  VardelWebservice& _webservice;
  std::string _prefix;
};

// The JSON object of a builder's entries, in their order; none writes an empty object.
void SetCustomData(IStringDictionaryWriter& fields, std::string_view key, const StringDictionaryBuilder* builder);

}  // namespace isle
