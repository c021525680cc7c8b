// Connections to one PostgreSQL database, shared by the storages that keep their tables there.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <pqxx/pqxx>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/storage/server_storage.h"

namespace isle::server {

// Connections are opened when needed, up to a limit, and lent to one call at a time: a libpq
// connection is not safe to share between threads. A broken one is dropped, so the next call
// reconnects (after a database restart, say).
class PostgresPool {
 public:
  PostgresPool(std::string connectionString, std::size_t maxConnections)
      : _connectionString(std::move(connectionString)), _max(maxConnections == 0 ? 1 : maxConnections) {}

  template <class Work>
  auto Run(Work&& work) {
    std::unique_ptr<pqxx::connection> connection = Borrow();
    try {
      if constexpr (std::is_void_v<decltype(work(*connection))>) {
        work(*connection);
        GiveBack(std::move(connection));
      } else {
        auto result = work(*connection);
        GiveBack(std::move(connection));
        return result;
      }
    } catch (const pqxx::broken_connection& error) {
      Drop();
      throw StorageError(std::string("PostgreSQL connection lost: ") + error.what());
    } catch (const pqxx::failure& error) {
      GiveBack(std::move(connection));
      throw StorageError(std::string("PostgreSQL could not run a statement: ") + error.what());
    } catch (...) {
      GiveBack(std::move(connection));
      throw;
    }
  }

 private:
  std::unique_ptr<pqxx::connection> Borrow() {
    std::unique_lock guard(_lock);
    _freed.wait(guard, [&] { return !_idle.empty() || _open < _max; });
    if (!_idle.empty()) {
      std::unique_ptr<pqxx::connection> connection = std::move(_idle.back());
      _idle.pop_back();
      if (connection->is_open()) return connection;
      --_open;
    }
    ++_open;
    guard.unlock();
    try {
      return std::make_unique<pqxx::connection>(_connectionString);
    } catch (const std::exception& error) {
      Drop();
      // libpq's reason names the host and the user at most, never the password.
      throw StorageError(std::string("PostgreSQL could not be reached: ") + error.what());
    }
  }
  void GiveBack(std::unique_ptr<pqxx::connection> connection) {
    {
      std::lock_guard guard(_lock);
      _idle.push_back(std::move(connection));
    }
    _freed.notify_one();
  }
  void Drop() {
    {
      std::lock_guard guard(_lock);
      --_open;
    }
    _freed.notify_one();
  }

  const std::string _connectionString;
  const std::size_t _max;
  std::mutex _lock;
  std::condition_variable _freed;
  std::vector<std::unique_ptr<pqxx::connection>> _idle;
  std::size_t _open = 0;
};

}  // namespace isle::server
