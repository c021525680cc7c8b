// The error of broken balance data: a missing or malformed key, a missing section. It carries the
// failure that caused it, so a message can name the full key and still say what was wrong.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace isle {

class PropertiesException : public std::runtime_error {
 public:
  explicit PropertiesException(const std::string& message, std::exception_ptr cause = nullptr)
      : std::runtime_error(message), _cause(std::move(cause)) {}

  const std::exception_ptr& Cause() const { return _cause; }

  // The message followed by the messages of its causes, each after " ---> ".
  static std::string Describe(const std::exception& error);
  // The message of a stored failure; empty for none.
  static std::string MessageOf(const std::exception_ptr& error);

 private:
  std::exception_ptr _cause;
};

}  // namespace isle
