#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// "2026-12-16": the day of a daily round as recordings and the run history
// write it.
std::string dayText(std::chrono::year_month_day day);
// The day `text` names in that form exactly, or none (another form, a day no
// calendar has such as "2026-02-30", a year before 0001).
std::optional<std::chrono::year_month_day> parseDay(std::string_view text);

}  // namespace morvane
