#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace morvane {

// A profile document that cannot be read. The message names the record and the
// member at fault, so a broken save file can be diagnosed from the log alone.
class JsonReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Why parts of a profile were read otherwise than the document has them: a
// value that no play and no setting can produce, read as its default, or an
// entry left out. Such a document still reads; the file is kept aside before
// the profile replaces it, so nothing it held is lost.
using ReadProblems = std::vector<std::string>;

namespace json_read {

using Json = nlohmann::ordered_json;

// Appended, not added to a literal: GCC 12 at -O3 warns of that (a false
// -Wrestrict).
inline std::string quoted(std::string_view name) {
  std::string text(1, '"');
  text += name;
  text += '"';
  return text;
}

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

// Why the parser refused a document, in plain words where its own are not:
// a number past a double's range comes as out_of_range 406, not as a parse
// error.
inline std::string parseProblem(const nlohmann::json::exception& e) {
  if (e.id == 406) return std::string("a number is too large to hold: ") + e.what();
  return std::string("not JSON: ") + e.what();
}

inline void note(ReadProblems* problems, std::string problem) {
  if (problems) problems->push_back(std::move(problem));
}

// The largest count or progress a profile may hold. No play comes near it (a
// count a millisecond would take 285,000 years), every increment the game
// makes still fits above it, and the statistics page, which shows numbers as
// JavaScript does, shows every count up to it exactly.
inline constexpr std::int64_t kMaxCount = std::int64_t{1} << 53;

// An integer that counts something: 0 to kMaxCount. Anything else is noted in
// `problems` and read as 0; a value that is no integer at all is an error.
inline std::int64_t count(const Json& value, const std::string& what, ReadProblems* problems) {
  if (!value.is_number_integer()) throw JsonReadError(what + " is not an integer");
  if (value.is_number_unsigned() && value.get<std::uint64_t>() <= std::uint64_t{kMaxCount}) {
    return static_cast<std::int64_t>(value.get<std::uint64_t>());
  }
  if (!value.is_number_unsigned() && value.get<std::int64_t>() >= 0 &&
      value.get<std::int64_t>() <= kMaxCount) {
    return value.get<std::int64_t>();
  }
  note(problems, what + " is " + value.dump() + ", which no play can reach; read as 0");
  return 0;
}

}  // namespace json_read
}  // namespace morvane
