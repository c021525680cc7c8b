/*
 * Writes and reads player profiles through authenticated calls of the web service. Each method
 * packs its arguments into text fields, with lists and custom data as one field each, and passes
 * the callbacks on. The two update overloads meet in the one that takes a builder, so the request
 * is put together in one place.
 */
#include "src/backend/vardel/vardel_game_profile_api.h"

#include "src/backend/vardel/string_dictionary_json.h"

namespace isle {
namespace {

// No keys are sent as an empty list.
void SetKeys(IStringDictionaryWriter& fields, std::string_view key, const OptionalKeys& keys) {
  SetList(fields, key, keys.value_or(std::vector<std::string>{}));
}

}  // namespace

// A null builder is allowed and counts as no custom data, so the field is still sent, holding an
// empty dictionary.
void SetCustomData(IStringDictionaryWriter& fields, std::string_view key, const StringDictionaryBuilder* builder) {
  SetDictionary(fields, key, builder != nullptr ? builder->Build() : VardelStringMap{});
}

// The prefix is built once here, and each call appends only its own name, beginning with a slash.
VardelGameProfileAPI::VardelGameProfileAPI(VardelWebservice& webservice)
    : _webservice(webservice), _prefix("gameprofile/v" + std::to_string(SystemVersion)) {}

void VardelGameProfileAPI::UpdateGameProfile(const std::string& displayName, std::int32_t playerLevel,
                                             const StringDictionaryBuilder* customData, const OptionalKeys& removeKeys,
                                             VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                             VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("displayName", displayName);
  // Name and level are sent on every update, so a caller who wants to change only the custom data
  // must pass the current values of both.
  SetInt(fields, "playerLevel", playerLevel);
  SetCustomData(fields, "customDataJSON", customData);
  SetKeys(fields, "removeKeysJSON", removeKeys);
  _webservice.MakeAuthenticatedAPICall<VardelBaseAPIResponse>(_prefix + "/updateProfileData", fields,
                                                              std::move(onSuccess), std::move(onError));
}

void VardelGameProfileAPI::UpdateGameProfile(const std::string& displayName, std::int32_t playerLevel,
                                             const std::optional<std::map<std::string, std::string>>& customData,
                                             const OptionalKeys& removeKeys,
                                             VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                             VardelErrorCallback onError) {
  // Filled only when a map was given, so a missing map reaches the other overload as a null
  // pointer.
  std::optional<StringDictionaryBuilder> builder;
  if (customData) {
    builder.emplace();
    // The map is sorted and the builder keeps the order of first setting, so the entries go out in
    // key order.
    for (const auto& [key, value] : *customData) builder->SetString(key, value);
  }
  // The conditional yields a builder pointer, which selects the other overload instead of calling
  // this one again. The builder is a local, which is enough because the other overload reads it
  // before returning.
  UpdateGameProfile(displayName, playerLevel, builder ? &*builder : nullptr, removeKeys, std::move(onSuccess),
                    std::move(onError));
}

void VardelGameProfileAPI::GetProfileData(const std::string& userId, const OptionalKeys& customKeys,
                                          VardelSuccessCallback<GetGameProfileDataResponse> onSuccess,
                                          VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("userId", userId);
  // Missing keys and an empty list lead to the same request.
  SetKeys(fields, "customDataKeysJSON", customKeys);
  _webservice.MakeAuthenticatedAPICall<GetGameProfileDataResponse>(_prefix + "/getProfileData", fields,
                                                                   std::move(onSuccess), std::move(onError));
}

void VardelGameProfileAPI::GetProfileDataForUsers(const OptionalKeys& userIds, const OptionalKeys& customKeys,
                                                  VardelSuccessCallback<GetGameProfileDataForUsersResponse> onSuccess,
                                                  VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  // The optional itself goes to SetJson, so missing user ids are not turned into an empty list
  // here, unlike the custom keys on the next line.
  SetJson(fields, "userIdsJSON", userIds);
  SetKeys(fields, "customDataKeysJSON", customKeys);
  _webservice.MakeAuthenticatedAPICall<GetGameProfileDataForUsersResponse>(
      _prefix + "/getProfileDataForUsers", fields, std::move(onSuccess), std::move(onError));
}

}  // namespace isle
