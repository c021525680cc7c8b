/*
 * Maps each storage kind to the name that error messages show for it, so changing a name here
 * changes the messages that the dictionary tests compare word for word.
 */
#include "src/storage/storage_dictionary/storage_value.h"

namespace isle {

const char* KindName(StorageKind kind) {
  switch (kind) {
    case StorageKind::Null: return "null";
    case StorageKind::String: return "string";
    case StorageKind::Bool: return "bool";
    case StorageKind::Char: return "char";
    case StorageKind::Float: return "float";
    case StorageKind::Double: return "double";
    case StorageKind::Int8: return "int8";
    case StorageKind::UInt8: return "uint8";
    case StorageKind::Int16: return "int16";
    case StorageKind::UInt16: return "uint16";
    case StorageKind::Int32: return "int32";
    case StorageKind::UInt32: return "uint32";
    case StorageKind::Int64: return "int64";
    case StorageKind::UInt64: return "uint64";
    case StorageKind::Decimal: return "decimal";
    case StorageKind::Map: return "map";
    case StorageKind::List: return "list";
  }
  // Reached only by a number cast to StorageKind that matches no enumerator; without a default
  // label, compilers can warn about a kind missing from the switch.
  return "unknown";
}

}  // namespace isle
