// What a desktop stand-in of a platform dialog remembers across runs, as the platform would: a small
// JSON object in the data folder. A missing or unreadable file is nothing remembered.
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace sdk {

class RememberedAnswers {
 public:
  explicit RememberedAnswers(std::string_view fileName) : _fileName(fileName) {}

  nlohmann::json Load() const;
  void Store(const nlohmann::json& answers) const;

 private:
  std::string_view _fileName;
};

}  // namespace sdk
