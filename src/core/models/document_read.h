#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "models/coord.h"

namespace morvane {

// A round document (a command, a scenario) that cannot be read. The message
// starts with the path of the member at fault, such as
// "commands[3].placePiece.slot", so that a long document can be mended from
// the message alone.
class DocumentReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Readers of round documents: each takes the path of what it reads for its
// message.
namespace document_read {

using Json = nlohmann::json;

// Coordinates a document may name. Wide of anything play reaches (a king steps
// at most one tile a turn and the board reaches six tiles past it), yet narrow
// enough that no sum or difference the rules make of them overflows.
constexpr std::int64_t kCoordLimit = 1000;

// "lo..hi".
std::string rangeText(std::int64_t lo, std::int64_t hi);
const Json& member(const Json& object, const char* name, const std::string& path);
const Json& asObject(const Json& j, const std::string& path);
// The integer at `j`, refused unless lo <= it <= hi. Read as a signed number a
// large unsigned one would wrap round to a small one.
std::int64_t asInt(const Json& j, const std::string& path, std::int64_t lo, std::int64_t hi);
bool asBool(const Json& j, const std::string& path);
std::string asString(const Json& j, const std::string& path);
// A pair [x, y] of integers within kCoordLimit each way.
Coord asCoord(const Json& j, const std::string& path);

}  // namespace document_read
}  // namespace morvane
