#include "src/backend/vardel/vardel_user_admin_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace isle {
namespace {

const std::string kHeader =
    "digraph {\n"
    "fontname=\"Helvetica,Arial,sans-serif\"\n"
    "node [fontname=\"Helvetica,Arial,sans-serif\", fontsize=20, style=\"filled,setlinewidth(2)\"]\n"
    "edge [fontname=\"Helvetica,Arial,sans-serif\", fontsize=20, style=\"filled,setlinewidth(2)\"]\n";

MasterAccountMetadata Account(std::string id, std::string name) {
  MasterAccountMetadata account;
  account.UserId = std::move(id);
  account.DisplayName = std::move(name);
  return account;
}

AccountLinkMetadata Link(std::string to, std::int64_t unlinkedAt = 0) { return AccountLinkMetadata{std::move(to), 100, unlinkedAt}; }

TEST(VardelUserAdminUtilsTest, TheDiagramDrawsAccountsTheirSignInsAndTheirLinks) {
  struct Case {
    const char* name;
    MasterAccountMetadata requested;
    std::vector<MasterAccountMetadata> related;
    std::string body;  // between the header and the closing line
  };
  MasterAccountMetadata withSignIns = Account("u1", "Ann");
  withSignIns.HasUsernamePasswordAuth = true;
  withSignIns.HasGameCenterAuth = true;

  // A current link that the target also lists, and a dropped one it does not, of a game the table lacks.
  MasterAccountMetadata linking = Account("u1", "Ann");
  linking.LinkedToAccounts["raxo"] = Link("u2");
  linking.LinkedToAccounts["other"] = Link("u2", 500);
  MasterAccountMetadata target = Account("u2", "Bo");
  target.LinkedFromAccounts["raxo"] = {Link("u9"), Link("u1")};

  // Links that cannot be drawn: none, a blank target, a target not among the accounts.
  MasterAccountMetadata unusable = Account("u1", "Ann");
  unusable.LinkedToAccounts["raxo"] = std::nullopt;
  unusable.LinkedToAccounts["raxo-dev"] = Link("  ");
  unusable.LinkedToAccounts["third"] = Link("u-gone");

  const Case cases[] = {
      {"an account alone is its node line", Account("u1", "Ann"), {},
       "\"u1\" [label=\"Ann\\nu1\", fillcolor=\"yellow\"]\n"},
      {"sign-in methods in their order, then the account; related accounts first, in cyan", withSignIns,
       {Account("u0", "Zed")},
       "\"u0\" [label=\"Zed\\nu0\", fillcolor=\"cyan\"]\n"
       "\"auth-UserPass-u1\" [label=\"UserPass\", shape=\"rectangle\", fontsize=10, style=\"filled\", "
       "color=\"#F0F0F0\", fontcolor=\"#888888\"]\n"
       "\"auth-UserPass-u1\" -> \"u1\" [arrowhead=\"none\", style=\"filled,setlinewidth(1)\"]\n"
       "\"auth-GC-u1\" [label=\"GC\", shape=\"rectangle\", fontsize=10, style=\"filled\", "
       "color=\"#F0F0F0\", fontcolor=\"#888888\"]\n"
       "\"auth-GC-u1\" -> \"u1\" [arrowhead=\"none\", style=\"filled,setlinewidth(1)\"]\n"
       "\"u1\" [label=\"Ann\\nu1\", fillcolor=\"yellow\"]\n"},
      {"a mutual current link and a one-sided dropped one", linking, {target},
       "\"u2\" [label=\"Bo\\nu2\", fillcolor=\"cyan\"]\n"
       "\"u1\" [label=\"Ann\\nu1\", fillcolor=\"yellow\"]\n"
       "\"u1\" -> \"u2\" [label=\"\u2717 other\", fontcolor=black, dir=\"both\", arrowtail=\"invempty\"]\n"
       "\"u1\" -> \"u2\" [label=\"\U0001F517 raxo\", fontcolor=darkgreen, dir=\"both\", arrowtail=\"inv\"]\n"},
      {"links without a drawable target are left out", unusable, {},
       "\"u1\" [label=\"Ann\\nu1\", fillcolor=\"yellow\"]\n"},
      {"a player's quotes and backslashes stay inside the label", Account("u1", "A\"] x [\\"), {},
       "\"u1\" [label=\"A\\\"] x [\\\\\\nu1\", fillcolor=\"yellow\"]\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VardelUserAdminUtils::GetGraphVizDot(c.requested, c.related), kHeader + c.body + "}\n") << c.name;
  }
}

TEST(VardelUserAdminUtilsTest, TheLinkCarriesTheDiagramEscapedAfterTheViewersAddress) {
  VardelUserAdminGraphSettings settings;
  settings.ViewerBaseUrl = "https://viewer.test/edit?dot=";
  const std::string url = VardelUserAdminUtils::GetGraphVizUrl(Account("u&1", "Ann B"), {}, settings);
  ASSERT_EQ(url.rfind(settings.ViewerBaseUrl, 0), 0u);
  const std::string query = url.substr(settings.ViewerBaseUrl.size());
  EXPECT_EQ(query.rfind("digraph%20%7B%0A", 0), 0u);
  EXPECT_NE(query.find("%22u%261%22"), std::string::npos);  // "u&1" cannot add a parameter
  EXPECT_EQ(query.find_first_of(" \"&=#\n"), std::string::npos);
}

TEST(VardelUserAdminUtilsTest, ValidLinksAndGameColours) {
  struct Case {
    std::optional<AccountLinkMetadata> link;
    bool ignoreUnlinked;
    bool valid;
  };
  const Case cases[] = {
      {std::nullopt, true, false}, {Link(""), true, false},     {Link(" \t"), true, false},
      {Link("u2"), false, true},   {Link("u2", 9), false, false}, {Link("u2", 9), true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VardelUserAdminUtils::IsValid(c.link, c.ignoreUnlinked), c.valid)
        << (c.link ? "'" + c.link->LinkedAccountId + "'" : "none") << " unlinked " << (c.link ? c.link->UnlinkedAtTimestamp : 0)
        << " ignore " << c.ignoreUnlinked;
  }
  EXPECT_EQ(VardelUserAdminUtils::GetGameColor("raxo"), "darkgreen");
  EXPECT_EQ(VardelUserAdminUtils::GetGameColor("raxo-dev"), "\"#8A2BE2\"");
  EXPECT_EQ(VardelUserAdminUtils::GetGameColor("unknown"), "black");
  VardelUserAdminGraphSettings own;
  own.GameColors = {{"unknown", "red"}};
  EXPECT_EQ(VardelUserAdminUtils::GetGameColor("unknown", own), "red");
}

// A reply with null and missing links reads; writing it back gives the same record.
TEST(VardelAdminRecordsTest, AccountsWithTheirLinksRoundTrip) {
  const auto reply = DecodeVardelReply<GetMasterAccountsMetadataResponse>(
      R"({"ResponseCode":1,"RequestedMasterAccountMetadata":{"UserId":"u1","IsAdmin":true,
          "LinkedToAccounts":{"raxo":{"LinkedAccountId":"u2","LinkedAtTimestamp":7},"old":null}},
          "RelatedMasterAccounts":[{"UserId":"u2","LinkedFromAccounts":{"raxo":[{"LinkedAccountId":"u1"}]}}]})");
  ASSERT_TRUE(reply);
  const MasterAccountMetadata& requested = reply->RequestedMasterAccountMetadata;
  EXPECT_TRUE(requested.IsAdmin);
  ASSERT_EQ(requested.LinkedToAccounts.size(), 2u);
  EXPECT_EQ(requested.LinkedToAccounts.at("raxo")->LinkedAtTimestamp, 7);
  EXPECT_FALSE(requested.LinkedToAccounts.at("old"));
  ASSERT_EQ(reply->RelatedMasterAccounts.size(), 1u);
  EXPECT_EQ(reply->RelatedMasterAccounts[0].LinkedFromAccounts.at("raxo").at(0).LinkedAccountId, "u1");
  const auto again = DecodeVardelReply<GetMasterAccountsMetadataResponse>(EncodeVardelReply(*reply));
  ASSERT_TRUE(again);
  EXPECT_EQ(EncodeVardelReply(*again), EncodeVardelReply(*reply));
  EXPECT_THROW(DecodeVardelReply<GetMasterAccountMetadataResponse>(R"({"MasterAccountMetadata":{"LinkedToAccounts":[]}})"),
               std::runtime_error);
}

}  // namespace
}  // namespace isle
