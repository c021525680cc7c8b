// The records of the user-administration calls: an account with its sign-in methods, its flags and
// the links between it and other accounts, and the replies that carry them. JSON keys are the
// field names; an absent map reads as an empty one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/backend/vardel/vardel_records.h"

namespace isle {

struct AccountLinkMetadata {
  std::string LinkedAccountId;
  std::int64_t LinkedAtTimestamp = 0;
  std::int64_t UnlinkedAtTimestamp = 0;  // 0: still linked
  engine::DateTime LinkedAtDateTime() const { return SecondsToDateTime(LinkedAtTimestamp); }
  engine::DateTime UnlinkedAtDateTime() const { return SecondsToDateTime(UnlinkedAtTimestamp); }
};

struct MasterAccountMetadata {
  std::string UserId;
  std::string DisplayName;
  std::int64_t CreationTimeStamp = 0;
  std::int64_t DeletionTimeStamp = 0;
  bool IsDeleted = false;
  bool MarkedAsCheater = false;
  std::string LegacyUserId;  // the account's id in the backend before this one; nothing reads it
  bool HasUsernamePasswordAuth = false;
  bool HasGooglePlayAuth = false;
  bool HasGameCenterAuth = false;
  bool HasAccountLinks = false;
  bool IsAdmin = false;
  // By game: the account this one is linked to (absent where the server sent null), and the
  // links that point at this one.
  std::map<std::string, std::optional<AccountLinkMetadata>, std::less<>> LinkedToAccounts;
  std::map<std::string, std::vector<AccountLinkMetadata>, std::less<>> LinkedFromAccounts;
  engine::DateTime CreationDateTime() const { return SecondsToDateTime(CreationTimeStamp); }
  engine::DateTime DeletionDateTime() const { return SecondsToDateTime(DeletionTimeStamp); }
};

struct GetMasterAccountMetadataResponse : VardelBaseAPIResponse {
  isle::MasterAccountMetadata MasterAccountMetadata;
};

struct GetMasterAccountsMetadataResponse : VardelBaseAPIResponse {
  isle::MasterAccountMetadata RequestedMasterAccountMetadata;
  std::vector<isle::MasterAccountMetadata> RelatedMasterAccounts;
};

#define ISLE_VARDEL_ADMIN_RECORD(T)                             \
  template <>                                                   \
  std::optional<T> DecodeVardelReply<T>(std::string_view text); \
  template <>                                                   \
  std::string EncodeVardelReply<T>(const T& record);

ISLE_VARDEL_ADMIN_RECORD(GetMasterAccountMetadataResponse)
ISLE_VARDEL_ADMIN_RECORD(GetMasterAccountsMetadataResponse)

#undef ISLE_VARDEL_ADMIN_RECORD

}  // namespace isle
