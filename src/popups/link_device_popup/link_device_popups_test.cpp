/*
 * Checks the mapping from response codes to text keys on its own, with no popup, model or server.
 */
#include "src/popups/link_device_popup/link_device_popups.h"

#include <gtest/gtest.h>

namespace isle {
namespace {

TEST(LinkVardelErrorPopupConverterTest, RefusedLinksHaveTheirOwnTextsAndEverythingElseTheGeneralOne) {
  // The value 999 and the codes with no case of their own go through the default branch.
  const std::pair<VardelAPIResponseCode, const char*> cases[] = {
      {VardelAPIResponseCode::LinkCodeInvalidOrExpired, "link_invalid_or_expired"},
      {VardelAPIResponseCode::LinkingSameAccountBlocked, "link_same_account"},
      {VardelAPIResponseCode::LinkingAccountInvalidAuthData, "social_code_error"},
      {VardelAPIResponseCode::Unauthorized, "social_code_error"},
      {static_cast<VardelAPIResponseCode>(999), "social_code_error"},
  };
  for (const auto& [code, key] : cases) {
    EXPECT_EQ(LinkVardelErrorPopupConverter::ToUserErrorMessage(code), key) << static_cast<int>(code);
  }
}

}  // namespace
}  // namespace isle
