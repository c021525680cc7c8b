/*
 * Checks the version text, links and sign-in names with test settings and a fake localizer, so the
 * expected strings depend neither on the default hosts nor on real translations. Each test runs
 * between a Configure with the test values and one that restores the defaults.
 */
#include "src/foundations/utilities/lumo_game_constants.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "src/foundations/testing/fake_text_localizer.h"
#include "src/foundations/utilities/parsing_utility.h"
#include "src/foundations/utilities/url_escaping.h"

namespace isle {
namespace {

using C = LumoGameConstants;

class GameConstants : public ::testing::Test {
 protected:
  // Fields not set here, such as CompanyWebsite, keep their defaults. The three texts are the keys
  // that GetSocialName and GetSupportEmailString look up.
  void SetUp() override {
    GameConstantsSettings settings;
    settings.GiftCodesHost = "gifts.test";
    settings.SupportEmailAddress = "help@test";
    settings.StoreDetailsPageUrl = "https://store.test/app?id=";
    settings.AppID = "com.test.game";
    C::Configure(settings);
    localizer.texts = {{"your_account", "Your account"},
                       {"dear_customer_support", "Dear support,"},
                       {"dont_remove_support_ids", "Keep these ids"}};
  }
  // The settings are shared by the whole process and would otherwise leak into tests that run
  // later in the same binary.
  void TearDown() override { C::Configure(GameConstantsSettings{}); }

  testing::FakeTextLocalizer localizer;
};

TEST_F(GameConstants, VersionText) {
  EXPECT_EQ(C::FullVersionString(false), "1.4.1 (Build 97401)");
  EXPECT_EQ(C::FullVersionString(true), "1.4.1 (Debug Build 97401)");
  // The overload without an argument depends on the kind of build, so it is compared with the
  // explicit overload and not with a fixed text.
  EXPECT_EQ(C::FullVersionString(), C::FullVersionString(engine::Application::isDevelopmentBuild()));
}

TEST_F(GameConstants, AddressesComeFromTheSettings) {
  EXPECT_EQ(C::GiftCodesUrl(), "https://gifts.test/pinewick");
  EXPECT_EQ(C::UpdateUrl(), "https://store.test/app?id=com.test.game");
  EXPECT_EQ(C::StoreIdentifier(), "com.test.game");
  EXPECT_EQ(C::PlatformSpecificSupportEmailAddress(), "help@test");
  // A second Configure shows in the very next link, so the address must not be cached.
  C::Configure(GameConstantsSettings{});
  EXPECT_EQ(C::GiftCodesUrl(), "https://gifts.lumo.example/pinewick");
}

TEST_F(GameConstants, UnixOrigin) {
  EXPECT_EQ(C::UnixOriginTimestamp, engine::DateTime(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(C::UnixOriginTimestamp.Kind(), engine::DateTimeKind::Utc);
}

TEST_F(GameConstants, CurrentDPI) {
  EXPECT_EQ(C::CurrentDPI(0.0f), 96.0f);
  EXPECT_EQ(C::CurrentDPI(-3.0f), 96.0f);
  EXPECT_EQ(C::CurrentDPI(160.0f), 160.0f);
}

TEST_F(GameConstants, SocialNames) {
  struct Case {
    int type;
    const char* name;
  };
  // Numbers outside 1 to 3, including 0 and negative ones, end in the default text.
  for (const Case c : {Case{1, "Your account"}, Case{2, "Google Play"}, Case{3, "Game Center"}, Case{4, "NOT AVAILABLE"},
                       Case{0, "NOT AVAILABLE"}, Case{-1, "NOT AVAILABLE"}}) {
    EXPECT_EQ(C::GetSocialName(c.type, localizer), c.name) << c.type;
  }
}

TEST_F(GameConstants, GiftCodeLink) {
  EXPECT_EQ(C::GetGiftCodeUrl("AB12"), "https://gifts.test/pinewick?friendcode=AB12");
  EXPECT_EQ(C::GetGiftCodeUrl("AB12", "XMAS"), "https://gifts.test/pinewick?friendcode=AB12&giftcode=XMAS");
}

// The codes contain characters that have a meaning of their own in a URL. In the first row "&"
// becomes %26 and "=" becomes %3D, so the text remains the value of friendcode and adds no
// giftcode parameter.
TEST_F(GameConstants, HostileCodesStayOneParameterEach) {
  struct Case {
    const char* friendCode;
    const char* giftCode;
    const char* query;
  };
  const Case cases[] = {
      {"a&giftcode=FREE", "", "friendcode=a%26giftcode%3DFREE"},
      {"x", "1#frag", "friendcode=x&giftcode=1%23frag"},
      {"sp ace+plus", "/../?q", "friendcode=sp%20ace%2Bplus&giftcode=%2F..%2F%3Fq"},
      {"\r\nSet-Cookie: a", "\xC3\xBC", "friendcode=%0D%0ASet-Cookie%3A%20a&giftcode=%C3%BC"},
  };
  for (const Case& c : cases) {
    const std::string url = C::GetGiftCodeUrl(c.friendCode, c.giftCode);
    EXPECT_EQ(url, "https://gifts.test/pinewick?" + std::string(c.query));
    // Parsing the finished link back checks its structure as well as its text: one parameter when
    // the gift code is empty, two otherwise.
    const auto parameters = ParsingUtility::ParseUrlParameters(url);
    EXPECT_EQ(parameters.size(), std::string(c.giftCode).empty() ? 1u : 2u) << url;
    EXPECT_TRUE(parameters.contains("friendcode")) << url;
  }
}

TEST_F(GameConstants, SupportMailLink) {
  // Line breaks appear as %0A and "#" as %23. The version part is computed, since it contains
  // "Debug " in a development build.
  EXPECT_EQ(C::GetSupportEmailString("P-1", "It broke", localizer),
            "mailto:help@test?subject=Pinewick%20Support%20Request&body="
            "Dear%20support%2C%0A%0AIt%20broke%0A%0A%23%23%23Keep%20these%20ids%23%23%23%0APlayerId%3A%20P-1"
            "%0AGame%20Version%3A%20" + PercentEncode(C::FullVersionString()) + "%0A%0A");
}

TEST_F(GameConstants, SupportMailLinkEncodesHostileText) {
  const std::string link =
      C::GetSupportEmailString("id&cc=x@evil", "a+b &bcc=them@evil\n?subject=phish", localizer);
  const std::string prefix = "mailto:help@test?subject=Pinewick%20Support%20Request&body=";
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test. It is an ASSERT because the substr below relies on the prefix being there.
  ASSERT_EQ(link.rfind(prefix, 0), 0u);
  const std::string body = link.substr(prefix.size());
  // The prefix has "?", "&" and "=" of its own, so only the body is searched. A raw "&" there
  // would end the body and begin another mail field.
  EXPECT_EQ(body.find_first_of("&?=+ \n@"), std::string::npos) << body;
  EXPECT_NE(body.find("a%2Bb%20%26bcc%3Dthem%40evil%0A%3Fsubject%3Dphish"), std::string::npos) << body;
  EXPECT_NE(body.find("id%26cc%3Dx%40evil"), std::string::npos) << body;
}

}  // namespace
}  // namespace isle
