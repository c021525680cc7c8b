// The player's user-name account on this device, in the player lifecycle's storage file beside (not
// inside) the save tree. The hashed password is what signs the player in, so it is kept sealed with a
// key of this device's own; an entry written unsealed is still read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace isle {

class VardelAccountStorage {
 public:
  static constexpr const char* AccountStorageKey = "VardelAccountStorage";
  static constexpr const char* UsernameKey = "Username";
  static constexpr const char* PasswordKey = "Password";
  static constexpr const char* KeyFileName = "account.key";

  struct Account {
    std::string Username;
    std::string Password;
  };

  // Under the persistent data folder, or the folder given (tests).
  explicit VardelAccountStorage(std::optional<std::filesystem::path> persistentFolder = std::nullopt);

  void SaveAccount(const std::string& username, const std::string& hashedPassword) const;
  void DeleteAccount() const;
  // Missing entries (or a sealed one that no longer opens) read as empty texts.
  Account LoadAccount() const;

 private:
  std::filesystem::path PlayerFolder() const;
  std::filesystem::path KeyFile() const;

  std::optional<std::filesystem::path> _persistentFolder;
};

}  // namespace isle
