#include "src/backend/vardel/vardel_visiting_api.h"

#include "src/backend/vardel/string_dictionary_json.h"
#include "src/backend/vardel/vardel_cloud_saving_api.h"
#include "src/backend/vardel/vardel_game_profile_api.h"

namespace isle {

VardelVisitingAPI::VardelVisitingAPI(std::string gameVersion, VardelWebservice& webservice)
    : _gameVersion(std::move(gameVersion)),
      _webservice(webservice),
      _prefix("visiting/v" + std::to_string(SystemVersion)) {}

void VardelVisitingAPI::AddLike(const std::string& userId,
                                VardelSuccessCallback<VardelVisitingGameProfileResponse> onSuccess,
                                VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("userId", userId);
  _webservice.MakeAuthenticatedAPICall<VardelVisitingGameProfileResponse>(_prefix + "/addLike", fields,
                                                                          std::move(onSuccess), std::move(onError));
}

void VardelVisitingAPI::AddUniqueVisit(const std::string& userId,
                                       VardelSuccessCallback<VardelVisitingGameProfileResponse> onSuccess,
                                       VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("userId", userId);
  _webservice.MakeAuthenticatedAPICall<VardelVisitingGameProfileResponse>(_prefix + "/addUniqueVisit", fields,
                                                                          std::move(onSuccess), std::move(onError));
}

void VardelVisitingAPI::PushVisitingData(std::int32_t dataVersion, const std::string& saveGuid,
                                         std::int32_t playerLevel, const std::string& visitingDataText,
                                         const StringDictionaryBuilder* customProfileData,
                                         VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                         VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("gameVersion", _gameVersion);
  SetInt(fields, "dataVersion", dataVersion);
  fields.SetString("saveGuid", saveGuid);
  SetInt(fields, "playerLevel", playerLevel);
  fields.SetString("visitingDataBlob", VardelStringCompression::CompressToBase64(visitingDataText));
  if (customProfileData != nullptr && !customProfileData->IsEmpty()) {
    SetCustomData(fields, "optionalCustomProfileDataJson", customProfileData);
  }
  _webservice.MakeAuthenticatedAPICall<VardelBaseAPIResponse>(_prefix + "/updateVisitingData", fields,
                                                              std::move(onSuccess), std::move(onError));
}

void VardelVisitingAPI::PushVisitingData(const std::string& /*userId*/, const std::string& visitingDataText,
                                         std::int32_t playerLevel,
                                         VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                         VardelErrorCallback onError) {
  PushVisitingData(0, "", playerLevel, visitingDataText, nullptr, std::move(onSuccess), std::move(onError));
}

void VardelVisitingAPI::GetVisitingData(const std::string& userId, std::int32_t dataVersion,
                                        const std::optional<std::vector<std::string>>& customProfileKeys,
                                        VardelSuccessCallback<VardelGetVisitingDataResponse> onSuccess,
                                        VardelErrorCallback onError) {
  StringDictionaryBuilder fields;
  fields.SetString("userId", userId);
  SetInt(fields, "dataVersion", dataVersion);
  if (customProfileKeys && !customProfileKeys->empty()) {
    SetList(fields, "optionalCustomProfileKeysJson", *customProfileKeys);
  }
  _webservice.MakeAuthenticatedAPICall<VardelGetVisitingDataResponse>(_prefix + "/getVisitingData", fields,
                                                                      std::move(onSuccess), std::move(onError));
}

void VardelVisitingAPI::GetVisitingData(const std::string& userId,
                                        VardelSuccessCallback<VardelGetVisitingDataResponse> onSuccess,
                                        VardelErrorCallback onError) {
  GetVisitingData(userId, 0, std::nullopt, std::move(onSuccess), std::move(onError));
}

}  // namespace isle
