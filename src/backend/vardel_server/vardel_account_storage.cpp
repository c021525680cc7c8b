/*
 * Keeps the player's sign-in between runs in the player folder's storage, with the password hash
 * sealed by AES-256-GCM under a random key from a file in the same folder. Saving makes the key
 * when there is none, seals the hash and only then touches the storage. Loading reads the key but
 * never makes one, and gives an empty account when the seal does not open.
 */
#include "src/backend/vardel_server/vardel_account_storage.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "src/backend/vardel/vardel_cloud_saving_api.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/storage_library/lifecycles.h"
#include "src/storage/storage_library/storage.h"

namespace isle {

namespace {

constexpr std::string_view kSealedPrefix = "sealed:";
constexpr std::size_t kKeyBytes = 32;
// Sealed bytes are laid out as nonce, text, tag, and then written in base64 behind the prefix. GCM
// does not pad, so a text of 64 characters gives 12 + 64 + 16 = 92 bytes.
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;

using Key = std::array<unsigned char, kKeyBytes>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<Key> ReadKey(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  Key key{};
  // A file shorter than the key fails the read and counts as no key.
  if (!in.read(reinterpret_cast<char*>(key.data()), key.size())) return std::nullopt;
  return key;
}

// Made once, readable by this user alone.
std::optional<Key> ReadOrMakeKey(const std::filesystem::path& file) {
  // An existing key must be kept, since a new one could not open what was sealed before.
  if (std::optional<Key> key = ReadKey(file)) return key;
  Key key{};
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return std::nullopt;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // Written under another name and renamed when complete, so a run that breaks off midway leaves
  // no partial key under the real name. The inner block closes the stream before the rename.
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return std::nullopt;
    ::chmod(temporary.c_str(), S_IRUSR | S_IWUSR);
    out.write(reinterpret_cast<const char*>(key.data()), key.size());
    if (!out.flush()) return std::nullopt;
  }
  std::filesystem::rename(temporary, file, error);
  if (error) return std::nullopt;
  return key;
}

std::optional<std::string> Seal(std::string_view text, const Key& key) {
  std::vector<unsigned char> out(kNonceBytes + text.size() + kTagBytes);
  // A fresh nonce for every seal: GCM loses its protection when a nonce is used twice with one
  // key. Its 12 bytes are the cipher's default length, so no length has to be set.
  if (RAND_bytes(out.data(), kNonceBytes) != 1) return std::nullopt;
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int length = 0;
  if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), out.data()) != 1 ||
      EVP_EncryptUpdate(context.get(), out.data() + kNonceBytes, &length,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), out.data() + kNonceBytes + length, &length) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, out.data() + kNonceBytes + text.size()) != 1) {
    return std::nullopt;
  }
  return std::string(kSealedPrefix) + VardelStringCompression::ToBase64(std::vector<std::uint8_t>(out.begin(), out.end()));
}

// Takes the base64 text without the prefix. Bad base64, a short input, another key or changed
// bytes all end in nullopt.
std::optional<std::string> Open(std::string_view sealed, const Key& key) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = VardelStringCompression::FromBase64(sealed);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Guards the subtraction below, which is unsigned and would wrap. Exactly 28 bytes is the least
  // allowed and stands for an empty text.
  if (bytes.size() < kNonceBytes + kTagBytes) return std::nullopt;
  const std::size_t textBytes = bytes.size() - kNonceBytes - kTagBytes;
  std::string text(textBytes, '\0');
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int length = 0;
  // The order matters: the tag must be set before the final step, which compares it. Text
  // decrypted before that is not yet verified, so it is returned only when the final step
  // succeeds.
  if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), bytes.data()) != 1 ||
      EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(text.data()), &length,
                        bytes.data() + kNonceBytes, static_cast<int>(textBytes)) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, bytes.data() + kNonceBytes + textBytes) != 1 ||
      EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(text.data()) + length, &length) != 1) {
    return std::nullopt;
  }
  return text;
}

}  // namespace

VardelAccountStorage::VardelAccountStorage(std::optional<std::filesystem::path> persistentFolder)
    : _persistentFolder(std::move(persistentFolder)) {}

// Worked out anew at each call, so the application's data path is asked for when it is needed and
// not at construction.
std::filesystem::path VardelAccountStorage::PlayerFolder() const {
  const std::filesystem::path base = _persistentFolder.value_or(engine::Application::persistentDataPath());
  return *Lifecycles::GetPath(base, StorageLifecycle::Player);
}

std::filesystem::path VardelAccountStorage::KeyFile() const { return PlayerFolder() / KeyFileName; }

void VardelAccountStorage::SaveAccount(const std::string& username, const std::string& hashedPassword) const {
  const std::optional<Key> key = ReadOrMakeKey(KeyFile());
  const std::optional<std::string> sealed = key ? Seal(hashedPassword, *key) : std::nullopt;
  // Returning before the storage is opened leaves an account saved earlier as it was.
  if (!sealed) {
    // Never fall back to the clear text: without a seal the player signs in by hand next time.
    engine::Log::Error("[VardelAccountStorage]: The account could not be sealed; it is not kept.");
    return;
  }
  Storage storage(PlayerFolder());
  StorageDictionary account(storage.GetDictionary(AccountStorageKey));
  account.Set(UsernameKey, username);
  account.Set(PasswordKey, *sealed);
  storage.Save();
}

void VardelAccountStorage::DeleteAccount() const {
  const std::filesystem::path folder = PlayerFolder();
  // Leaves early when there is nothing to remove, so a delete does not create or rewrite a
  // storage. The key file stays and serves the next save.
  if (!Storage::HasStorageAt(folder)) return;
  Storage storage(folder);
  StorageDictionary account(storage.GetDictionary(AccountStorageKey));
  if (!account.Contains(UsernameKey) && !account.Contains(PasswordKey)) return;
  account.Remove(UsernameKey);
  account.Remove(PasswordKey);
  storage.Save();
}

VardelAccountStorage::Account VardelAccountStorage::LoadAccount() const {
  const std::filesystem::path folder = PlayerFolder();
  if (!Storage::HasStorageAt(folder)) return {};
  Storage storage(folder);
  StorageDictionary account(storage.GetDictionary(AccountStorageKey));
  Account result;
  result.Username = account.Get<std::string>(UsernameKey, std::string());
  const std::string stored = account.Get<std::string>(PasswordKey, std::string());
  // A value without the prefix is handed back as stored. This also covers a missing password,
  // which reads as an empty string.
  if (!stored.starts_with(kSealedPrefix)) {
    result.Password = stored;
    return result;
  }
  const std::optional<Key> key = ReadKey(KeyFile());
  std::optional<std::string> opened =
      key ? Open(std::string_view(stored).substr(kSealedPrefix.size()), *key) : std::nullopt;
  if (!opened) {
    engine::Log::Warning("[VardelAccountStorage]: The stored account does not open with this device's key.");
    // The username is dropped as well, so the caller never gets a name whose password could not be
    // opened.
    return {};
  }
  result.Password = std::move(*opened);
  return result;
}

}  // namespace isle
