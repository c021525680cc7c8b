// The failures of the tagged value format. Both are runtime errors: they come from data (a damaged
// file, a tree too large to save), and the storage code turns them into a failed load or save.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace isle {

// Input that is not a well-formed tagged value, or a tree beyond the format's limits.
class TaggedValueFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Wraps the first failure inside a write once, naming the kind of value that failed.
class CaughtException : public std::runtime_error {
 public:
  CaughtException(const std::string& message, std::exception_ptr cause)
      : std::runtime_error(message), _cause(std::move(cause)) {}

  const std::exception_ptr& Cause() const { return _cause; }

 private:
  std::exception_ptr _cause;
};

}  // namespace isle
