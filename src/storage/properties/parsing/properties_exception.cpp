/*
 * Turns failures into text by rethrowing the stored pointer and catching the result, as
 * std::exception_ptr gives no direct access to its exception.
 */
#include "src/storage/properties/parsing/properties_exception.h"

namespace isle {

std::string PropertiesException::Describe(const std::exception& error) {
  std::string text = error.what();
  const auto* wrapped = dynamic_cast<const PropertiesException*>(&error);
  // The recursion continues only through a PropertiesException with a cause; another exception
  // type ends the chain with its own message.
  if (wrapped != nullptr && wrapped->Cause()) {
    try {
      std::rethrow_exception(wrapped->Cause());
    } catch (const std::exception& cause) {
      text += " ---> " + Describe(cause);
    } catch (...) {
      text += " ---> unknown error";
    }
  }
  return text;
}

std::string PropertiesException::MessageOf(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace isle
