#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace morvane {

// A profile document that cannot be read. The message names the record and the
// member at fault, so a broken save file can be diagnosed from the log alone.
class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace json_read {

using Json = nlohmann::ordered_json;

inline std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

inline void requireObject(const Json& json, std::string_view record) {
  if (!json.is_object()) throw JsonReadError(std::string(record) + ": not a JSON object");
}

inline const Json& member(const Json& object, std::string_view key, std::string_view record) {
  auto it = object.find(key);
  if (it == object.end()) {
    throw JsonReadError(std::string(record) + ": member " + quoted(key) + " is missing");
  }
  return *it;
}

// Integers only: 3.0 is a real number and is refused like a string would be.
inline std::int64_t integer(const Json& value, std::string_view what) {
  if (!value.is_number_integer()) throw JsonReadError(std::string(what) + " is not an integer");
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() >
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    throw JsonReadError(std::string(what) + " is out of range");
  }
  return value.get<std::int64_t>();
}

inline std::int64_t integerMember(const Json& object, std::string_view key,
                                  std::string_view record) {
  return integer(member(object, key, record), std::string(record) + ": member " + quoted(key));
}

}  // namespace json_read
}  // namespace morvane
