// The server's settings: "server.json" in its data folder, written with fresh keys at first start
// and readable by its owner only. The game's API key and the admin key live here, never in code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "server/security/credentials.h"

namespace isle::server {

struct ServerSettings {
  std::filesystem::path DataFolder;
  std::string BindAddress = "127.0.0.1";
  int Port = 0;  // 0: any free port
  std::string GameId = "raxo";  // the game's short code on the backend
  // The game's bundle identifier: the audience platform identity proofs must name.
  std::string BundleId = "com.isletown.game";
  std::string GameAPIKey;  // 32 lower-case hexadecimal digits
  std::string AdminKey;
  // https when both are set. With neither, and Tls on, the server makes its own authority and
  // certificate under "tls/" in the data folder at first start.
  std::string CertificateFile;
  std::string KeyFile;
  bool Tls = true;
  std::size_t MaxBodyBytes = 8u * 1024u * 1024u;
  // The HTTP front: a request's headers (the request line included) and their count are capped, and
  // each part of a request has its own deadline, so a slow or silent client holds no worker.
  std::size_t MaxHeaderBytes = 16 * 1024;
  std::size_t MaxHeaderCount = 64;
  int HeaderSeconds = 5;
  int BodySeconds = 15;  // the game itself gives up on a call after 15 s
  int KeepAliveSeconds = 5;
  std::size_t MaxConnections = 4000;
  int ListenBacklog = 1024;  // the kernel caps it at net.core.somaxconn
  int WorkerThreads = 0;     // 0: two for each core, at least 8
  std::int64_t SessionLifetimeSeconds = 30 * 24 * 3600;
  // Requests a minute; what passes both limits is served.
  int RequestsPerMinutePerAddress = 600;
  int RequestsPerMinutePerAccount = 300;
  PasswordHashCost PasswordCost = PasswordHashCost::Interactive();
  // New passwords need this many characters (the game sends a digest of the player's, always longer);
  // accounts made before keep theirs.
  std::size_t MinPasswordLength = 8;
  // After this many failed password sign-ins of one user name within the window, every sign-in of the
  // name is refused until the oldest of them has left the window. Counted in the storage, so every
  // process sees the same.
  int FailedSignInsPerName = 10;
  std::int64_t FailedSignInWindowSeconds = 15 * 60;
  // The live-operations timeline served to games; empty: "liveops_timeline.json" in the data folder.
  std::string LiveOpsTimelineFile;
  // libpq's connection string of a PostgreSQL database that the accounts and cloud saves live in,
  // shared by every server process given the same; empty: the SQLite file in the data folder. It
  // may hold a password, so it is never logged.
  std::string PostgresConnection;

  // A database file in the data folder; a server without one (as in tests) keeps it in memory, never
  // beside the caller.
  std::filesystem::path StorageFile(const std::string& fileName) const {
    return DataFolder.empty() ? std::filesystem::path(":memory:") : DataFolder / fileName;
  }

  // Reads the folder's settings, making the folder, the keys and the file where they are missing.
  // Throws std::runtime_error for a settings file that does not read.
  static ServerSettings LoadOrCreate(const std::filesystem::path& dataFolder);
};

}  // namespace isle::server
