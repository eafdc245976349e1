#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// A wall-clock date and time without a zone, to the microsecond: what the
// profile stores as its creation date.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

// The present moment on the local clock.
LocalDateTime localNow();
// A moment in the platform's local zone. Throws std::out_of_range when the
// platform cannot convert it.
LocalDateTime toLocalDateTime(std::chrono::sys_time<std::chrono::microseconds> time);

// "2024-03-05T14:07:09.123", with three more digits only when the microseconds
// are not zero ("2024-03-05T14:07:09.123456"); no zone designator.
std::string formatIso8601(LocalDateTime time);

// "20240305-140709": a moment in a file name, which sorts by time and is a
// valid name everywhere.
std::string fileStamp(LocalDateTime time);

// ISO 8601 date-times in the extended or basic form: a four-digit year, month
// and day, then optionally "T" (or a space), the hour, minutes, seconds and a
// fraction (beyond microseconds it is cut off), and a zone designator ("Z",
// "+02:00", "-0530"), which converts the moment to local time. Nothing else is
// accepted: out-of-range fields (month 13, February 30, hour 24) are refused.
std::optional<LocalDateTime> parseIso8601(std::string_view text);

}  // namespace morvane
