/*
 * Registers Qt's own GUI options with the program's parser and looks for mistakes in their use.
 * One constant table serves both jobs: addGuiOptions adds its entries to the parser, and
 * guiOptionProblem looks words up in it. The platform check compares the requested names with the
 * keys in the plugins' metadata. The parser must have been given these options and have parsed the
 * arguments before guiOptionProblem is called.
 */
#include "command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QStaticPlugin>
#include <array>

namespace morvane::app {

namespace {

// A null valueName matters twice: the parser then treats the option as a switch, and
// guiOptionProblem does not complain about an equals sign after it.
struct GuiOption {
  const char* name;
  const char* valueName;  // none: a switch
  const char* description;
};

// QGuiApplication's options and QCoreApplication's -qmljsdebugger. Every one
// with a value takes it from the next argument; Qt reads nothing else.
constexpr std::array kGuiOptions = {
    GuiOption{"platform", "name[:options]", "Platform plugin to use (one of those installed)."},
    GuiOption{"platformpluginpath", "path", "Folder searched first for platform plugins."},
    GuiOption{"platformtheme", "theme", "Platform theme."},
    GuiOption{"plugin", "plugin", "Further plugin to load (may be repeated)."},
    GuiOption{"qmljsdebugger", "options", "Starts the QML debugger (port:1234[,block])."},
    GuiOption{"qwindowgeometry", "geometry", "Geometry of the first window (WxH+X+Y)."},
    GuiOption{"qwindowicon", "icon", "Icon of the first window."},
    GuiOption{"qwindowtitle", "title", "Title of the first window."},
    GuiOption{"reverse", nullptr, "Lays everything out right to left."},
    GuiOption{"session", "session", "Session to restore."},
    GuiOption{"display", "display", "X11 display to use instead of $DISPLAY."},
    GuiOption{"geometry", "geometry", "Alias for -qwindowgeometry (X11)."},
    GuiOption{"icon", "icon", "Alias for -qwindowicon (X11)."},
    GuiOption{"name", "name", "Instance name of the window (X11)."},
    GuiOption{"title", "title", "Alias for -qwindowtitle (X11)."},
    GuiOption{"visual", "id", "X11 visual to use."},
};

const GuiOption* guiOption(const QString& name) {
  for (const GuiOption& option : kGuiOptions) {
    if (name == QLatin1String(option.name)) return &option;
  }
  return nullptr;
}

QStringList platformKeys(const QJsonObject& metaData) {
  QStringList keys;
  // Library folders can hold other kinds of plugin; only the interface id tells them apart.
  // Missing metadata reads as an empty string and so gives no keys.
  if (!metaData.value(QStringLiteral("IID"))
           .toString()
           .contains(QLatin1String("QPlatformIntegrationFactoryInterface"))) {
    return keys;
  }
  const QJsonArray listed =
      metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
  // Lower case here and in guiOptionProblem makes the comparison ignore case, so "XCB" finds
  // "xcb".
  for (const auto& key : listed) keys << key.toString().toLower();
  return keys;
}

}  // namespace

// The program's name stays at index 0; guiOptionProblem counts on that when it skips the first
// entry.
QStringList argumentList(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

void addGuiOptions(QCommandLineParser& parser, bool listed) {
  // By default the parser would take -platform as the short options p, l, a and so on. The mode
  // holds for the whole parser, so the program's own short options cannot be bundled either.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const GuiOption& gui : kGuiOptions) {
    QCommandLineOption option(QString::fromLatin1(gui.name), QString::fromUtf8(gui.description));
    if (gui.valueName) option.setValueName(QString::fromLatin1(gui.valueName));
    if (!listed) option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

QStringList availablePlatforms(const QString& pluginPath) {
  // Where Qt's platform factory looks: the given folder, then "platforms" in
  // each library path (the installed plugins, QT_PLUGIN_PATH, the program's
  // own folder).
  QStringList folders;
  // An empty path must stay out: QDir would take it for the current directory.
  if (!pluginPath.isEmpty()) folders << pluginPath;
  for (const QString& path : QCoreApplication::libraryPaths()) folders << path + "/platforms";
  QStringList names;
  for (const QString& folder : folders) {
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
      // This judges by the file name alone, so other files are never opened for metadata.
      if (!QLibrary::isLibrary(file.fileName())) continue;
      // The metadata is read from the file; the plugin is not loaded.
      names << platformKeys(QPluginLoader(file.absoluteFilePath()).metaData());
    }
  }
  for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
    names << platformKeys(plugin.metaData());
  names.removeDuplicates();
  names.sort();
  return names;
}

std::optional<QString> guiOptionProblem(const QStringList& arguments,
                                        const QCommandLineParser& parser) {
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QLatin1String("--")) break;
    if (!argument.startsWith(QLatin1Char('-'))) continue;
    // One dash or two, "-platform=xcb" and "--platform=xcb" both leave "platform=xcb". The raw
    // words are searched because the parser accepts this form as well and would not show the
    // difference.
    const QString word = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = word.indexOf(QLatin1Char('='));
    if (equals < 0) continue;
    const GuiOption* option = guiOption(word.left(equals));
    // QCoreApplication reads -qmljsdebugger=... as well.
    if (option && option->valueName && qstrcmp(option->name, "qmljsdebugger") != 0) {
      // Both values go in with one arg() call, so a "%1" typed by the player stays as it is
      // instead of being replaced.
      return QStringLiteral("-%1 takes its value as the next argument: -%1 %2")
          .arg(QLatin1String(option->name), word.mid(equals + 1));
    }
  }

  if (!parser.isSet(QStringLiteral("platform"))) return std::nullopt;
  const QString requested = parser.value(QStringLiteral("platform"));
  // As Qt reads it: fallbacks separated by ';', each "name:option:option...".
  QStringList names;
  // "wayland;xcb:opt" becomes "wayland" and "xcb"; what follows the first colon is for the plugin
  // and plays no part in the check.
  for (const QString& entry : requested.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    names << entry.section(QLatin1Char(':'), 0, 0).toLower();
  if (names.isEmpty()) return std::nullopt;
  const QString pluginPath = parser.isSet(QStringLiteral("platformpluginpath"))
                                 ? parser.value(QStringLiteral("platformpluginpath"))
                                 : qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  const QStringList available = availablePlatforms(pluginPath);
  // One installed fallback is enough: "wayland;xcb" passes when only xcb is there.
  for (const QString& name : names) {
    if (available.contains(name)) return std::nullopt;
  }
  return QStringLiteral("-platform %1: no such platform plugin is installed (there are: %2)")
      .arg(requested, available.isEmpty() ? QStringLiteral("none") : available.join(", "));
}

}  // namespace morvane::app
