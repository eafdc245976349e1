/*
 * Names the menu's screens and converts them to and from text. Both text forms draw on
 * detail::menuOptionName and differ only in prefix and fallback, and the reverse lookup compares
 * against valueName, so a name is spelled in one place.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The screens of the menu route.
enum class MenuOption { menu, game, options, catalog, achievements, statistics, help, credits };

namespace detail {
// Empty for a value outside the enum.
inline std::string_view menuOptionName(MenuOption o) {
  switch (o) {
    case MenuOption::menu:
      return "menu";
    case MenuOption::game:
      return "game";
    case MenuOption::options:
      return "options";
    case MenuOption::catalog:
      return "catalog";
    case MenuOption::achievements:
      return "achievements";
    case MenuOption::statistics:
      return "statistics";
    case MenuOption::help:
      return "help";
    case MenuOption::credits:
      return "credits";
  }
  return {};
}
}  // namespace detail

inline std::string toString(MenuOption o) {
  const auto name = detail::menuOptionName(o);
  // The conditional yields a string_view, which needs the explicit std::string before it can be
  // joined to the prefix.
  return "MenuOption." + std::string(name.empty() ? "?" : name);
}

// The bare value name ("options"), as views name screens.
inline std::string_view valueName(MenuOption o) {
  const auto name = detail::menuOptionName(o);
  // A value outside the enum reads as the menu, so callers never get an empty name.
  return name.empty() ? "menu" : name;
}

inline std::optional<MenuOption> menuOptionFromName(std::string_view name) {
  // This list is kept by hand: a new screen left out of it would have a name that does not read
  // back.
  for (auto o :
       {MenuOption::menu, MenuOption::game, MenuOption::options, MenuOption::catalog,
        MenuOption::achievements, MenuOption::statistics, MenuOption::help, MenuOption::credits}) {
    if (valueName(o) == name) return o;
  }
  return std::nullopt;
}

}  // namespace morvane
