#include "src/core/model/game_server/game_server.h"

#include <utility>

#include "sdk/purchasing/purchasing_sdk.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {

GameServer::GameServer(StorageDictionary storage, Device& /*device*/, StorageController& storageController,
                       RoutineRunner& routineRunner)
    : _storage(std::move(storage)) {
  // The price points come from the game server, the same host as the trusted clock's.
  const AntiCheatDateTimeSettings& server = AntiCheatDateTime::Settings();
  PricePointsServerSettings pricePoints;
  pricePoints.ServerAddress = server.ServerAddress;
  pricePoints.CertificateAuthorityFile = server.CertificateAuthorityFile;
  _iapStore = std::make_unique<isle::IAPStore>(
      storageController.PurchaseRoot(), pricePoints, routineRunner, storageController,
      [](StorageDictionary record) { return std::make_unique<LumoStoreProduct>(std::move(record)); },
      [] { return AntiCheatDateTime::RunUtcNow(); }, sdk::PurchasingSdk::Get());
}

GameServer::~GameServer() = default;

StorageDictionary GameServer::Serialize() const {
  _iapStore->Serialize();
  return _storage;
}

void GameServer::Release() { _iapStore->Release(); }

}  // namespace isle
