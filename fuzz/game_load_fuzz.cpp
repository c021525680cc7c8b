// A game built from a save tree that came from outside (a cloud save, another player's island):
// the tree is read, migrated, and every manager of the game reads its branch from it (state, wallet,
// statistics, islands with their grids and buildings of every kind, profits, trackers), then runs a
// little. Whatever the tree holds, the game is built or refused with a data error (which the game
// start reports); a game that was built writes a tree that builds a game again, which owns the same.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/loop.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "sdk/analytics/analytics_sdk.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/model.h"
#include "src/core/testing/recorded_services.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/action_invoker.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"
#include "src/storage/migration/migration_exception.h"
#include "src/storage/migration/migrator.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/storage_library/storage.h"
#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/tagged_value/tagged_value_reader.h"

namespace {

// What a game needs besides its tree, built once: the stand-in SDKs in a data folder of their own,
// a loop for the game's routines with the run's trusted clock on a device and time server of its
// own (so that no run asks the network for the time), and the model whose device and servers every
// game shares.
struct Services {
  isle::testing::RecordedServices services;
  isle::testing::FakeTrustedClock clock;
  isle::AntiCheatDateTime& trusted = clock.Started();
  isle::Model model{trusted, [] { return engine::DateTime::FromUnixTimeSeconds(1'700'000'000); }};
};

// Never destroyed, as a game's services outlive all it does; only their data folder is removed at exit.
Services& Shared() {
  static Services* services = [] {
    Services* made = new Services();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Shared().services.dataFolder.path(), ignored);
    });
    return made;
  }();
  return *services;
}

// The branches that hold what the player owns; the others count sessions and stamp times.
constexpr std::array<std::string_view, 3> kOwnedBranches = {isle::Game::BalanceKey, isle::Game::IslandsManagerKey,
                                                             isle::Game::XPLevelKey};

// The owned branches as the game writes them back, after it ran the given frames of an hour each, in
// which its timed processes (construction, upgrades, profits, unlocks) run on what it read.
std::vector<std::string> BuildAndWrite(const isle::StorageMapPtr& tree, int frames) {
  Services& shared = Shared();
  isle::Forever& forever = shared.model.GetForever();
  isle::StorageDictionary root(tree);
  isle::Game game(root, shared.model.GetDevice(), forever.GetGameServer(), forever.FacebookEvents(),
                  shared.model.GetStorageController(), forever.AssetRequester(), shared.trusted);
  for (int frame = 0; frame < frames; ++frame) shared.clock.loop.Step(3600.0);
  game.Serialize();
  game.Release();
  std::vector<std::string> owned;
  for (std::string_view key : kOwnedBranches) {
    owned.push_back(isle::StorageController::StorageToString(root.GetStorageDict(key)));
  }
  return owned;
}

// The stand-in services keep what every game told them (analytics events, ad loads, breadcrumbs, calls
// pending on its components). Kept over inputs, that memory grows with each, and libFuzzer takes an
// input that allocates more than it frees for a possible leak and scans the whole heap after it; so
// each input forgets all of it on its way out.
struct ForgetWhatTheGamesRecorded {
  ForgetWhatTheGamesRecorded() = default;
  ForgetWhatTheGamesRecorded(const ForgetWhatTheGamesRecorded&) = delete;
  ForgetWhatTheGamesRecorded& operator=(const ForgetWhatTheGamesRecorded&) = delete;
  ~ForgetWhatTheGamesRecorded();
};

ForgetWhatTheGamesRecorded::~ForgetWhatTheGamesRecorded() {
  Services& shared = Shared();
  shared.services.analytics = std::make_shared<sdk::RecordingAnalyticsSdk>();
  sdk::AnalyticsSdk::Set(shared.services.analytics);
  sdk::MobileAdsSdk::Set(std::make_shared<sdk::LocalMobileAdsSdk>());
  isle::RecordedAnalytics::Clear();
  isle::PluginBreadcrumbs::ClearForTests();
  // The games are gone, and the calls they left pending with them.
  isle::ActionInvoker::ResetForTests();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Shared();
  isle::StorageValue value;
  try {
    value = isle::TaggedValueReader::Read(std::span<const std::uint8_t>(data, size), isle::Storage::Limits());
  } catch (const isle::TaggedValueFormatError&) {
    return 0;
  }
  isle::StorageMapPtr* tree = value.As<isle::StorageMapPtr>();
  if (tree == nullptr) return 0;
  try {
    isle::Migrator::CreateGameMigrator(*tree).Migrate();
  } catch (const isle::MigrationException&) {
    return 0;
  }

  const ForgetWhatTheGamesRecorded forget;
  std::vector<std::string> owned;
  try {
    owned = BuildAndWrite(*tree, 2);
  } catch (const isle::StorageDictionaryError&) {
    return 0;  // a value of the wrong kind: the game start reports it and starts no game
  } catch (const std::invalid_argument&) {
    return 0;  // a value out of its domain, likewise
  }
  // A second game reads what the first wrote, and keeps what the player owns as it was.
  if (BuildAndWrite(*tree, 0) != owned) std::abort();
  return 0;
}
