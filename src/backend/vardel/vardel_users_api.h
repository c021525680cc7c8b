// The account calls beside signing in: registering, reading the current account, deleting it, and
// linking another device through a short-lived code.
#pragma once

#include <string>

#include "src/backend/vardel/vardel_webservice.h"

namespace isle {

class VardelCredentialManager;

class VardelUsersAPI {
 public:
  VardelUsersAPI(VardelWebservice& webservice, VardelCredentialManager& credentials)
      : _webservice(webservice), _credentials(credentials) {}

  void RegisterAccountWithUsernamePassword(std::string username, std::string password,
                                           VardelSuccessCallback<CreateAccountUsernamePasswordResponse> onSuccess,
                                           VardelErrorCallback onError);
  void GetActiveMasterAccountData(VardelSuccessCallback<GetMasterUserAccountResponse> onSuccess,
                                  VardelErrorCallback onError);
  void DeleteAccount(VardelSuccessCallback<VardelBaseAPIResponse> onSuccess, VardelErrorCallback onError);
  void GetAccountLinkCode(VardelSuccessCallback<GetAccountLinkCodeResponse> onSuccess, VardelErrorCallback onError);
  // A success replaces the session token (the account's data stay) before the callback runs.
  void LinkAccount(std::string linkCode, VardelSuccessCallback<UserLinkAccountResponse> onSuccess,
                   VardelErrorCallback onError);
  void GetAccountLinkMetadata(std::string linkCode, VardelSuccessCallback<GetAccountLinkMetadataResponse> onSuccess,
                              VardelErrorCallback onError);

 private:
  VardelWebservice& _webservice;
  VardelCredentialManager& _credentials;
};

}  // namespace isle
