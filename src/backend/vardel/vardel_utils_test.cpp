#include "src/backend/vardel/vardel_utils.h"

#include <gtest/gtest.h>

namespace isle {
namespace {

TEST(VardelUtilsTest, InputRulesAreTestedInOrder) {
  struct Case {
    std::string username;
    std::string password;
    bool terms;
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {"", "", false, "QVP_TOS_ACCEPT"},
      {"", "secret", true, "QVP_USERNAME_EMPTY"},
      {"ab", "", true, "QVP_NAME_LENGTH_ERROR"},
      {"abc", "", true, "QVP_PASSWORD_EMPTY"},
      {std::string(25, 'a'), "12345", true, std::nullopt},
      {std::string(26, 'a'), "12345", true, "QVP_NAME_LENGTH_ERROR"},
      {"abc", "1234", true, "QVP_PASSWORD_LENGTH_ERROR"},
      {" ab", "12345", true, std::nullopt},               // nothing is trimmed
      {"\u00e9\u00e9", "12345", true, "QVP_NAME_LENGTH_ERROR"},  // two characters, four bytes
      {"a\U0001F3DD", "12345", true, std::nullopt},       // one character above the basic plane counts twice
      {"abc", "\u00e9\u00e9\u00e9\u00e9", true, "QVP_PASSWORD_LENGTH_ERROR"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VardelUtils::ValidateUsernamePasswordInput(c.username, c.password, c.terms), c.error)
        << "'" << c.username << "' '" << c.password << "'";
  }
}

TEST(SecurityUtilsTest, HashesAreUpperCaseSha1) {
  EXPECT_EQ(SecurityUtils::ToHashedString("password"), "5BAA61E4C9B93F3F0682250B6CF8331B7EE68FD8");
  EXPECT_EQ(SecurityUtils::ToHashedString(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
  // Different non-ASCII passwords stay different.
  EXPECT_NE(SecurityUtils::ToHashedString("\u00e9\u00e9\u00e9\u00e9\u00e9"),
            SecurityUtils::ToHashedString("\u00f6\u00f6\u00f6\u00f6\u00f6"));
}

}  // namespace
}  // namespace isle
