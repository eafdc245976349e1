/*
 * Checks JSON values before converting them, so a caller gets either a value of the right type and
 * range or a DocumentReadError that names the path. member only looks a value up; its result still
 * has to go through one of the as functions.
 */
#include "models/document_read.h"

namespace morvane::document_read {

std::string rangeText(std::int64_t lo, std::int64_t hi) {
  return std::to_string(lo) + ".." + std::to_string(hi);
}

// The reference points into `object` and must not outlive it. On a value that is not an object,
// find gives end(), so the member is reported as missing; calling asObject first gives the truer
// message.
const Json& member(const Json& object, const char* name, const std::string& path) {
  auto it = object.find(name);
  if (it == object.end()) throw DocumentReadError(path + "." + name + ": missing");
  return *it;
}

const Json& asObject(const Json& j, const std::string& path) {
  if (!j.is_object()) throw DocumentReadError(path + ": expected an object");
  return j;
}

std::int64_t asInt(const Json& j, const std::string& path, std::int64_t lo, std::int64_t hi) {
  if (!j.is_number_integer()) throw DocumentReadError(path + ": expected an integer");
  // Signed and unsigned integers are stored apart, so each is compared in its own type. With lo =
  // -1 and hi = 7, 18446744073709551615 fails the unsigned comparison; read as signed it would be
  // -1 and pass.
  const bool fits = j.is_number_unsigned()
                        ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi) &&
                              static_cast<std::int64_t>(j.get<std::uint64_t>()) >= lo
                        : j.get<std::int64_t>() >= lo && j.get<std::int64_t>() <= hi;
  if (!fits) {
    throw DocumentReadError(path + ": " + j.dump() + " is out of range " + rangeText(lo, hi));
  }
  return j.get<std::int64_t>();
}

bool asBool(const Json& j, const std::string& path) {
  if (!j.is_boolean()) throw DocumentReadError(path + ": expected true or false");
  return j.get<bool>();
}

std::string asString(const Json& j, const std::string& path) {
  if (!j.is_string()) throw DocumentReadError(path + ": expected a string");
  return j.get<std::string>();
}

Coord asCoord(const Json& j, const std::string& path) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer()) {
    throw DocumentReadError(path + ": expected a coordinate pair [x, y] of integers");
  }
  for (const Json& c : j) {
    // Both ends are allowed: [1000, -1000] passes and [1001, 0] is refused.
    const bool within =
        c.is_number_unsigned()
            ? c.get<std::uint64_t>() <= std::uint64_t{kCoordLimit}
            : c.get<std::int64_t>() >= -kCoordLimit && c.get<std::int64_t>() <= kCoordLimit;
    if (!within) {
      throw DocumentReadError(path + ": " + j.dump() + " is off the grid a round can reach (" +
                              rangeText(-kCoordLimit, kCoordLimit) + " each way)");
    }
  }
  return {j[0].get<std::int64_t>(), j[1].get<std::int64_t>()};
}

}  // namespace morvane::document_read
