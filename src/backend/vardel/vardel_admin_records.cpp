/*
 * Maps the administration records to and from JSON by listing each record's keys and members once,
 * in a Fields overload. RecordFields passes those overloads to the shared Decode and Encode
 * templates, and the macro at the end ties them to the functions declared in the header.
 */
#include "src/backend/vardel/vardel_admin_records.h"

#include "src/backend/vardel/vardel_json_fields.h"
#include "src/backend/vardel/vardel_shared_fields.h"

namespace isle {
namespace {

// One list serves both directions, which is why r is a non-const reference: decoding writes
// through it. A member left out here is neither read nor written.
template <class V>
void Fields(AccountLinkMetadata& r, V& v) {
  v("LinkedAccountId", r.LinkedAccountId);
  v("LinkedAtTimestamp", r.LinkedAtTimestamp);
  v("UnlinkedAtTimestamp", r.UnlinkedAtTimestamp);
}
template <class V>
void Fields(MasterAccountMetadata& r, V& v) {
  v("UserId", r.UserId);
  v("DisplayName", r.DisplayName);
  v("CreationTimeStamp", r.CreationTimeStamp);
  v("DeletionTimeStamp", r.DeletionTimeStamp);
  v("IsDeleted", r.IsDeleted);
  v("MarkedAsCheater", r.MarkedAsCheater);
  v("LegacyUserId", r.LegacyUserId);
  v("HasUsernamePasswordAuth", r.HasUsernamePasswordAuth);
  v("HasGooglePlayAuth", r.HasGooglePlayAuth);
  v("HasGameCenterAuth", r.HasGameCenterAuth);
  v("HasAccountLinks", r.HasAccountLinks);
  v("IsAdmin", r.IsAdmin);
  v("LinkedToAccounts", r.LinkedToAccounts);
  v("LinkedFromAccounts", r.LinkedFromAccounts);
}
template <class V>
void Fields(GetMasterAccountMetadataResponse& r, V& v) {
  // The cast selects the base record's overload for the common reply fields. Without it, the call
  // would pick this same function again and recurse without end.
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("MasterAccountMetadata", r.MasterAccountMetadata);
}
template <class V>
void Fields(GetMasterAccountsMetadataResponse& r, V& v) {
  Fields(static_cast<VardelBaseAPIResponse&>(r), v);
  v("RequestedMasterAccountMetadata", r.RequestedMasterAccountMetadata);
  v("RelatedMasterAccounts", r.RelatedMasterAccounts);
}

// Calls the overloads above, so that the shared reader and writer see them all.
struct RecordFields {
  template <class R, class V>
  void operator()(R& record, V& visitor) const {
    Fields(record, visitor);
  }
};

}  // namespace

// The specialisations are defined here because RecordFields is local to this file. Each record
// listed below must also be declared in the header.
#define ISLE_VARDEL_ADMIN_RECORD(T)                                                                                   \
  template <>                                                                                                         \
  std::optional<T> DecodeVardelReply<T>(std::string_view text) { return vardel_json::Decode<T, RecordFields>(text); } \
  template <>                                                                                                         \
  std::string EncodeVardelReply<T>(const T& record) { return vardel_json::Encode<T, RecordFields>(record); }

ISLE_VARDEL_ADMIN_RECORD(GetMasterAccountMetadataResponse)
ISLE_VARDEL_ADMIN_RECORD(GetMasterAccountsMetadataResponse)

#undef ISLE_VARDEL_ADMIN_RECORD

}  // namespace isle
