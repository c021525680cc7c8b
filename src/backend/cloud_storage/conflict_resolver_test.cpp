/*
 * Pins down the version comparison and the order of the conflict rules. Both tests run tables of
 * cases, and the second sends each record through FromCloudSaveData, so the mapping from the
 * backend's record is covered as well.
 */
#include "src/backend/cloud_storage/conflict_resolver.h"

#include <gtest/gtest.h>

#include "src/backend/vardel/vardel_records.h"

namespace isle {
namespace {

// Times are offsets in seconds from one fixed instant, so no case depends on the clock.
engine::DateTime At(std::int64_t seconds) { return engine::DateTime::FromUnixTimeSeconds(1'700'000'000 + seconds); }

TEST(ConflictResolverTest, VersionsCompareByMajorThenMinor) {
  struct Case {
    std::string local, cloud;
    CloudGameVersionState expected;
  };
  const Case cases[] = {
      {"1.4.1", "1.4.9", CloudGameVersionState::Equal},  // the revision never counts
      {"1.4.1", "1.5.0", CloudGameVersionState::Newer},
      {"1.4.1", "1.3.9", CloudGameVersionState::Older},
      {"1.4.1", "2.0.0", CloudGameVersionState::Newer},
      {"2.0.0", "1.9.9", CloudGameVersionState::Older},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConflictResolver::ResolveVersion(VardelRemoteGameVersion(c.local), VardelRemoteGameVersion(c.cloud)),
              c.expected)
        << c.local << " vs " << c.cloud;
  }
}

// The base record matches the local save in account, lineage, version and device, and was pushed
// 30 seconds later, within the one-minute margin. It therefore falls through to the last rule and
// gives PickLocal; the cases then change what is needed to make another rule answer.
TEST(ConflictResolverTest, TheFirstMatchingRuleDecides) {
  const LocalGameState local{"user-1", "lineage", "device-a", VardelRemoteGameVersion("1.4.1"), At(0)};
  auto cloud = [] {
    VardelCloudSaveData data;
    data.OwnerMasterAccountId = "user-1";
    data.SaveGuid = "lineage";
    data.GameVersion = "1.4.1";
    data.LastPushedDeviceId = "device-a";
    data.PushedTimeStampMillis = At(30).ToUnixTimeMilliseconds();
    data.GamePayloadBase64 = "payload";
    return data;
  };
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*change)(VardelCloudSaveData&);
    ConflictSolution expected;
  };
  const Case cases[] = {
      {"same device, no later push", [](VardelCloudSaveData&) {}, ConflictSolution::PickLocal},
      {"newer game", [](VardelCloudSaveData& d) { d.GameVersion = "1.5.0"; }, ConflictSolution::InvalidGameVersion},
      {"newer game beats empty payload",
       [](VardelCloudSaveData& d) {
         // Two rules match here: the empty payload alone would give PickLocal, so the expected
         // result proves that the version is checked first.
         d.GameVersion = "2.0.0";
         d.GamePayloadBase64.clear();
       },
       ConflictSolution::InvalidGameVersion},
      {"empty payload", [](VardelCloudSaveData& d) { d.GamePayloadBase64.clear(); }, ConflictSolution::PickLocal},
      {"other account", [](VardelCloudSaveData& d) { d.OwnerMasterAccountId = "user-2"; }, ConflictSolution::AskPlayer},
      {"other lineage", [](VardelCloudSaveData& d) { d.SaveGuid = "other"; }, ConflictSolution::AskPlayer},
      {"pushed over a minute later",
       [](VardelCloudSaveData& d) { d.PushedTimeStampMillis = At(61).ToUnixTimeMilliseconds(); },
       ConflictSolution::AskPlayer},
      {"pushed exactly a minute later",
       [](VardelCloudSaveData& d) { d.PushedTimeStampMillis = At(60).ToUnixTimeMilliseconds(); },
       ConflictSolution::PickLocal},
      {"other device", [](VardelCloudSaveData& d) { d.LastPushedDeviceId = "device-b"; }, ConflictSolution::Unknown},
      {"older game, other device",
       [](VardelCloudSaveData& d) {
         // An older version has no result of its own. The other device is what leads to Unknown;
         // with the base device this record would give PickLocal.
         d.GameVersion = "1.3.0";
         d.LastPushedDeviceId = "device-b";
       },
       ConflictSolution::Unknown},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh record, so one case's change cannot leak into the next.
    VardelCloudSaveData data = cloud();
    c.change(data);
    EXPECT_EQ(ConflictResolver::Resolve(local, CloudGameState::FromCloudSaveData(data)), c.expected) << c.name;
  }
  // A local save never signed differs from every owner.
  LocalGameState unsigned_ = local;
  // The empty signer differs from "user-1", so the player is asked although lineage, time and
  // device all match.
  unsigned_.SignedUserId.clear();
  EXPECT_EQ(ConflictResolver::Resolve(unsigned_, CloudGameState::FromCloudSaveData(cloud())), ConflictSolution::AskPlayer);
}

}  // namespace
}  // namespace isle
