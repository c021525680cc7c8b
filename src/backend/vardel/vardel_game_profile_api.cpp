#include "src/backend/vardel/vardel_game_profile_api.h"

#include <nlohmann/json.hpp>

namespace isle {
namespace {

std::string KeysJson(const OptionalKeys& keys) { return nlohmann::json(keys.value_or(std::vector<std::string>{})).dump(); }

}  // namespace

std::string StringDictionaryJson(const StringDictionaryBuilder* builder) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  if (builder != nullptr) {
    for (const auto& [key, value] : builder->Build()) object[key] = value;
  }
  return object.dump();
}

VardelGameProfileAPI::VardelGameProfileAPI(VardelWebservice& webservice)
    : _webservice(webservice), _prefix("gameprofile/v" + std::to_string(SystemVersion)) {}

void VardelGameProfileAPI::UpdateGameProfile(const std::string& displayName, std::int32_t playerLevel,
                                             const StringDictionaryBuilder* customData, const OptionalKeys& removeKeys,
                                             VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                             VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("displayName", displayName);
  SetInt(fields, "playerLevel", playerLevel);
  fields.SetString("customDataJSON", StringDictionaryJson(customData));
  fields.SetString("removeKeysJSON", KeysJson(removeKeys));
  _webservice.MakeAuthenticatedAPICall<VardelBaseAPIResponse>(_prefix + "/updateProfileData", fields,
                                                              std::move(onSuccess), std::move(onError));
}

void VardelGameProfileAPI::UpdateGameProfile(const std::string& displayName, std::int32_t playerLevel,
                                             const std::optional<std::map<std::string, std::string>>& customData,
                                             const OptionalKeys& removeKeys,
                                             VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                             VardelErrorCallback onError) {
  std::optional<StringDictionaryBuilder> builder;
  if (customData) {
    builder.emplace();
    for (const auto& [key, value] : *customData) builder->SetString(key, value);
  }
  UpdateGameProfile(displayName, playerLevel, builder ? &*builder : nullptr, removeKeys, std::move(onSuccess),
                    std::move(onError));
}

void VardelGameProfileAPI::GetProfileData(const std::string& userId, const OptionalKeys& customKeys,
                                          VardelSuccessCallback<GetGameProfileDataResponse> onSuccess,
                                          VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("userId", userId);
  fields.SetString("customDataKeysJSON", KeysJson(customKeys));
  _webservice.MakeAuthenticatedAPICall<GetGameProfileDataResponse>(_prefix + "/getProfileData", fields,
                                                                   std::move(onSuccess), std::move(onError));
}

void VardelGameProfileAPI::GetProfileDataForUsers(const OptionalKeys& userIds, const OptionalKeys& customKeys,
                                                  VardelSuccessCallback<GetGameProfileDataForUsersResponse> onSuccess,
                                                  VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("userIdsJSON", userIds ? nlohmann::json(*userIds).dump() : std::string("null"));
  fields.SetString("customDataKeysJSON", KeysJson(customKeys));
  _webservice.MakeAuthenticatedAPICall<GetGameProfileDataForUsersResponse>(
      _prefix + "/getProfileDataForUsers", fields, std::move(onSuccess), std::move(onError));
}

}  // namespace isle
