// Feeds backend reply bodies to every reply record the game reads, and saved payloads to the cloud
// save decoder: a reply is taken or refused with an exception the web service reports, never a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "src/backend/vardel/vardel_cloud_saving_api.h"
#include "src/backend/vardel/vardel_records.h"
#include "src/backend/vardel/vardel_social_records.h"

namespace {

template <class T>
void TryDecode(std::string_view text) {
  try {
    (void)isle::DecodeVardelReply<T>(text);
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TryDecode<isle::VardelBaseAPIResponse>(text);
  TryDecode<isle::VardelErrorResponse>(text);
  TryDecode<isle::UserAuthenticateUsernamePasswordResponse>(text);
  TryDecode<isle::UserAuthenticateGooglePlayResponse>(text);
  TryDecode<isle::UserAuthenticateGameCenterResponse>(text);
  TryDecode<isle::UserAuthenticateSIWAResponse>(text);
  TryDecode<isle::CreateAccountUsernamePasswordResponse>(text);
  TryDecode<isle::GetMasterUserAccountResponse>(text);
  TryDecode<isle::UserLinkAccountResponse>(text);
  TryDecode<isle::GetAccountLinkCodeResponse>(text);
  TryDecode<isle::GetAccountLinkMetadataResponse>(text);
  TryDecode<isle::VardelGetCloudStorageResponse>(text);
  TryDecode<isle::SendGiftToUserIdRequestResponse>(text);
  TryDecode<isle::RedeemGiftsRequestResponse>(text);
  TryDecode<isle::GetGameFriendsListResponse>(text);
  TryDecode<isle::GetGameProfileDataForUsersResponse>(text);
  TryDecode<isle::VardelGetVisitingDataResponse>(text);
  std::string save;
  (void)isle::TryDecompressSaveData(text, save);
  isle::VardelRemoteGameVersion version(text.substr(0, 64));
  return 0;
}
