/*
 * Checks the likes list and the visiting connector in a signed-out game, where a backend call is
 * answered before it returns, so a test can look at the result on the next line. The fixture wires
 * a backend instance, a profile cache and the connector to one clock field that a test moves by
 * hand.
 */
#include "src/backend/visiting/visiting_likes_manager.h"

#include <gtest/gtest.h>

#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/backend/vardel_server/game_profile_cache.h"
#include "src/backend/visiting/vardel_visiting_manager.h"
#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {
namespace {

struct NothingToVisit : IVisitingConvertable {
  VisitingStorageDictionary CreateVisitingStorage() const override { return {}; }
};

// A game that is not signed in: every backend call fails at once, without a request.
class SignedOutVisitingTest : public ::testing::Test {
 protected:
  // Both clock lambdas read the now field through this, so assigning it in a test moves the
  // backend's and the connector's time together.
  SignedOutVisitingTest() {
    VardelBackendSettings settings;
    settings.BaseUrl = "http://127.0.0.1:9";
    settings.GameId = "isle";
    settings.GameVersion = "1.2.3";
    backend = std::make_unique<VardelBackendInstance>(settings, std::make_shared<RoutineRunner>("Test"),
                                                      [this] { return now; });
    connector = std::make_unique<VardelVisitingManager>(backend->VisitingAPI(), profiles, [] { return false; },
                                                        [this] { return now; });
  }

  engine::DateTime now = engine::DateTime::FromUnixTimeSeconds(1'700'000'000);
  std::unique_ptr<VardelBackendInstance> backend;
  GameProfileCache profiles{StorageDictionary(), now};
  // Built in the constructor body, after the profile cache it refers to; declared last, it is also
  // destroyed first.
  std::unique_ptr<VardelVisitingManager> connector;
};

TEST_F(SignedOutVisitingTest, LikesAreReadBackAndAFailedOneLeavesNoTrace) {
  StorageDictionary stored;
  stored.Set(VisitingLikesManager::LikedUserIdsKey, std::vector<std::string>{"u-1", "u-2"});
  VisitingLikesManager likes(stored, *connector);
  EXPECT_TRUE(likes.HasLikedUser("u-2"));
  std::vector<std::string> changed;
  likes.LikesChangedEvent.Add([&](const std::string& id) { changed.push_back(id); });
  likes.TryAddLike("u-1");  // liked before: no request, the views still hear of it
  likes.TryAddLike("u-3");  // refused by the backend client at once
  // One event for each call, in call order; comparing the whole vector also catches a doubled
  // event.
  EXPECT_EQ(changed, (std::vector<std::string>{"u-1", "u-3"}));
  EXPECT_FALSE(likes.HasLikedUser("u-3"));
  VisitingLikesManager reloaded(likes.Serialize(), *connector);
  EXPECT_TRUE(reloaded.HasLikedUser("u-1"));
  EXPECT_FALSE(reloaded.HasLikedUser("u-3"));

  // A number where the list of ids belongs has to load as no likes at all, without throwing.
  StorageDictionary damaged;
  damaged.Set(VisitingLikesManager::LikedUserIdsKey, 5);
  EXPECT_FALSE(VisitingLikesManager(damaged, *connector).HasLikedUser("u-1"));
}

TEST_F(SignedOutVisitingTest, NoUploadWhileSignedOutAndTheCoolDownStays) {
  now = now.AddSeconds(1);
  EXPECT_TRUE(connector->CooldownElapsed());
  EXPECT_FALSE(connector->AllowedToPush());
  connector->TryPushIslandVisitingData(NothingToVisit(), 4, "g-1");
  EXPECT_FALSE(connector->IsPushing());
  // The refused push must not have started the cool-down anew.
  EXPECT_TRUE(connector->CooldownElapsed());
}

}  // namespace
}  // namespace isle
