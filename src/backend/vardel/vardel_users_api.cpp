#include "src/backend/vardel/vardel_users_api.h"

#include <utility>

#include "src/backend/vardel/vardel_credential_manager.h"

namespace isle {

void VardelUsersAPI::RegisterAccountWithUsernamePassword(
    std::string username, std::string password, VardelSuccessCallback<CreateAccountUsernamePasswordResponse> onSuccess,
    VardelErrorCallback onError) {
  _webservice.MakeUnauthenticatedAPICall<CreateAccountUsernamePasswordResponse>(
      "users/createUserUsernamePassword", VardelStringMap{{"username", std::move(username)}, {"password", std::move(password)}},
      std::nullopt, std::move(onSuccess), std::move(onError));
}

void VardelUsersAPI::GetActiveMasterAccountData(VardelSuccessCallback<GetMasterUserAccountResponse> onSuccess,
                                                VardelErrorCallback onError) {
  _webservice.MakeAuthenticatedAPICall<GetMasterUserAccountResponse>("users/getCurrentMasterUser", std::move(onSuccess),
                                                                     std::move(onError));
}

void VardelUsersAPI::DeleteAccount(VardelSuccessCallback<VardelBaseAPIResponse> onSuccess, VardelErrorCallback onError) {
  _webservice.MakeAuthenticatedAPICall<VardelBaseAPIResponse>("users/deleteAccount", std::move(onSuccess),
                                                              std::move(onError));
}

void VardelUsersAPI::GetAccountLinkCode(VardelSuccessCallback<GetAccountLinkCodeResponse> onSuccess,
                                        VardelErrorCallback onError) {
  _webservice.MakeAuthenticatedAPICall<GetAccountLinkCodeResponse>("users/getLinkCode", std::move(onSuccess),
                                                                   std::move(onError));
}

void VardelUsersAPI::LinkAccount(std::string linkCode, VardelSuccessCallback<UserLinkAccountResponse> onSuccess,
                                 VardelErrorCallback onError) {
  // The credential manager outlives every call: the backend releases the runner before it goes.
  VardelCredentialManager& credentials = _credentials;
  _webservice.MakeAuthenticatedAPICall<UserLinkAccountResponse>(
      "users/linkAccount", VardelStringMap{{"linkCode", std::move(linkCode)}},
      [&credentials, onSuccess = std::move(onSuccess)](const UserLinkAccountResponse& reply) {
        credentials.SetToken(
            VardelAuthenticationToken{reply.SessionToken, SecondsToDateTime(reply.SessionTokenExpirationTimeStamp)});
        if (onSuccess) onSuccess(reply);
      },
      std::move(onError));
}

void VardelUsersAPI::GetAccountLinkMetadata(std::string linkCode,
                                            VardelSuccessCallback<GetAccountLinkMetadataResponse> onSuccess,
                                            VardelErrorCallback onError) {
  _webservice.MakeAuthenticatedAPICall<GetAccountLinkMetadataResponse>(
      "users/getLinkCodeMetaData", VardelStringMap{{"linkCode", std::move(linkCode)}}, std::move(onSuccess),
      std::move(onError));
}

}  // namespace isle
