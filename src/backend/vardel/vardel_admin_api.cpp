/*
 * Turns each administration request into a route and a small set of named text fields, then sends
 * it through the shared webservice. Every public method ends in Call, which adds the
 * administration key header, so no method handles the key itself. The outcome comes back only
 * through the two callbacks, which are moved along to the webservice. Nothing is kept between
 * requests apart from the key and a reference to the webservice, which must therefore outlive this
 * object.
 */
#include "src/backend/vardel/vardel_admin_api.h"

#include <utility>

namespace isle {

// T is not named by the callers: it is deduced from the type of onSuccess, so the callback a
// method declares also decides which record the reply is decoded into. Changing a method's
// callback type changes the decoding, and the new record needs its own DecodeVardelReply.
template <class T>
void VardelUserAdminAPI::Call(const char* route, VardelStringMap fields, VardelSuccessCallback<T> onSuccess,
                              VardelErrorCallback onError) {
  // The fields and callbacks are moved because they serve one request, but _adminKey is passed
  // unmoved. Moving it would leave later requests without a usable key.
  _webservice.MakeAuthenticatedAPICall<T>(route, std::move(fields), VardelStringMap{{VardelAdminAPI::kAdminKeyHeader, _adminKey}},
                                          std::move(onSuccess), std::move(onError));
}

// The four methods that change an account send the same two fields, userId and displayName, and
// differ only in route. Their reply is the bare base response, so success carries a result code
// and message but no updated account.
void VardelUserAdminAPI::PostSetUserAdmin(std::string userId, std::string displayName,
                                          VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                          VardelErrorCallback onError) {
  Call("admin/users/setUserAdmin", {{"userId", std::move(userId)}, {"displayName", std::move(displayName)}},
       std::move(onSuccess), std::move(onError));
}

void VardelUserAdminAPI::PostRevokeUserAdmin(std::string userId, std::string displayName,
                                             VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                             VardelErrorCallback onError) {
  Call("admin/users/revokeUserAdmin", {{"userId", std::move(userId)}, {"displayName", std::move(displayName)}},
       std::move(onSuccess), std::move(onError));
}

void VardelUserAdminAPI::PostMarkUserAsCheater(std::string userId, std::string displayName,
                                               VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                               VardelErrorCallback onError) {
  Call("admin/users/markUserAsCheater", {{"userId", std::move(userId)}, {"displayName", std::move(displayName)}},
       std::move(onSuccess), std::move(onError));
}

void VardelUserAdminAPI::PostUnmarkUserAsCheater(std::string userId, std::string displayName,
                                                 VardelSuccessCallback<VardelBaseAPIResponse> onSuccess,
                                                 VardelErrorCallback onError) {
  Call("admin/users/unmarkUserAsCheater", {{"userId", std::move(userId)}, {"displayName", std::move(displayName)}},
       std::move(onSuccess), std::move(onError));
}

void VardelUserAdminAPI::PostGetUserMetadataById(std::string userId,
                                                 VardelSuccessCallback<GetMasterAccountMetadataResponse> onSuccess,
                                                 VardelErrorCallback onError) {
  Call("admin/users/getUserMetadataById", {{"userId", std::move(userId)}}, std::move(onSuccess), std::move(onError));
}

// The field key is "username" here and "displayName" in the next method. They are separate lookups
// with separate routes, so the two kinds of name can't be swapped.
void VardelUserAdminAPI::PostGetUserMetadataByUsername(std::string username,
                                                       VardelSuccessCallback<GetMasterAccountMetadataResponse> onSuccess,
                                                       VardelErrorCallback onError) {
  Call("admin/users/getUserMetadataByUsername", {{"username", std::move(username)}}, std::move(onSuccess),
       std::move(onError));
}

void VardelUserAdminAPI::PostGetUserMetadataByDisplayName(
    std::string displayName, VardelSuccessCallback<GetMasterAccountMetadataResponse> onSuccess,
    VardelErrorCallback onError) {
  Call("admin/users/getUserMetadataByDisplayName", {{"displayName", std::move(displayName)}}, std::move(onSuccess),
       std::move(onError));
}

// The one lookup here whose reply holds several accounts: the requested one and, apart from it,
// the list in RelatedMasterAccounts.
void VardelUserAdminAPI::PostGetAllMasterAccountMetadatasById(
    std::string userId, VardelSuccessCallback<GetMasterAccountsMetadataResponse> onSuccess,
    VardelErrorCallback onError) {
  Call("admin/users/getAllMasterAccountMetadatasById", {{"userId", std::move(userId)}}, std::move(onSuccess),
       std::move(onError));
}

void VardelUserAdminAPI::PostGetAllMasterAccountMetadatasByUsername(
    std::string username, VardelSuccessCallback<GetMasterAccountMetadataResponse> onSuccess,
    VardelErrorCallback onError) {
  Call("admin/users/getAllMasterAccountMetadatasByUsername", {{"username", std::move(username)}}, std::move(onSuccess),
       std::move(onError));
}

void VardelUserAdminAPI::PostGetAllMasterAccountMetadatasByDisplayName(
    std::string displayName, VardelSuccessCallback<GetMasterAccountMetadataResponse> onSuccess,
    VardelErrorCallback onError) {
  Call("admin/users/getAllMasterAccountMetadatasByDisplayName", {{"displayName", std::move(displayName)}},
       std::move(onSuccess), std::move(onError));
}

}  // namespace isle
