// The client side of the backend's user administration, for administration tools built on the
// backend client (the game itself never calls it): administrator rights, the cheater mark, and
// looking accounts up with the accounts linked to them. Every call needs a signed-in session and
// the server's administration key, which the tool is given and sends in kAdminKeyHeader.
#pragma once

#include <string>

#include "src/backend/vardel/vardel_admin_records.h"
#include "src/backend/vardel/vardel_webservice.h"

namespace isle {

class VardelUserAdminAPI {
 public:
  VardelUserAdminAPI(VardelWebservice& webservice, std::string adminKey)
      : _webservice(webservice), _adminKey(std::move(adminKey)) {}

  void PostSetUserAdmin(std::string userId, std::string displayName, VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                        VardelErrorCallback onError);
  void PostRevokeUserAdmin(std::string userId, std::string displayName,
                           VardelSuccessCallback<VardelBaseAPIResponse> onSuccess, VardelErrorCallback onError);
  void PostMarkUserAsCheater(std::string userId, std::string displayName,
                             VardelSuccessCallback<VardelBaseAPIResponse> onSuccess, VardelErrorCallback onError);
  void PostUnmarkUserAsCheater(std::string userId, std::string displayName,
                               VardelSuccessCallback<VardelBaseAPIResponse> onSuccess, VardelErrorCallback onError);
  void PostGetUserMetadataById(std::string userId, VardelSuccessCallback<GetMasterAccountMetadataResponse> onSuccess,
                               VardelErrorCallback onError);
  void PostGetUserMetadataByUsername(std::string username,
                                     VardelSuccessCallback<GetMasterAccountMetadataResponse> onSuccess,
                                     VardelErrorCallback onError);
  void PostGetUserMetadataByDisplayName(std::string displayName,
                                        VardelSuccessCallback<GetMasterAccountMetadataResponse> onSuccess,
                                        VardelErrorCallback onError);
  void PostGetAllMasterAccountMetadatasById(std::string userId,
                                            VardelSuccessCallback<GetMasterAccountsMetadataResponse> onSuccess,
                                            VardelErrorCallback onError);
  // These two read the single-account record: the requested account alone, without its relations.
  void PostGetAllMasterAccountMetadatasByUsername(std::string username,
                                                  VardelSuccessCallback<GetMasterAccountMetadataResponse> onSuccess,
                                                  VardelErrorCallback onError);
  void PostGetAllMasterAccountMetadatasByDisplayName(std::string displayName,
                                                     VardelSuccessCallback<GetMasterAccountMetadataResponse> onSuccess,
                                                     VardelErrorCallback onError);

 private:
  template <class T>
  void Call(const char* route, VardelStringMap fields, VardelSuccessCallback<T> onSuccess, VardelErrorCallback onError);

  VardelWebservice& _webservice;
  std::string _adminKey;
};

class VardelAdminAPI {
 public:
  static constexpr const char* kAdminKeyHeader = "AdminAPIKey";

  VardelAdminAPI(VardelWebservice& webservice, std::string adminKey) : _users(webservice, std::move(adminKey)) {}

  VardelUserAdminAPI& Users() { return _users; }

 private:
  VardelUserAdminAPI _users;
};

}  // namespace isle
