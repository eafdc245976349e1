#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

namespace morvane::app {

// The command line is read whole before the GUI application exists: made
// without a display, or for a platform that is not there, it aborts, and the
// player would get a core dump where a usage message belongs.

// The program's arguments as Qt reads them; no application object needed.
QStringList argumentList(int argc, char* argv[]);

// Teaches `parser` the options the GUI application takes for itself, as Qt 6.4
// documents them (the X11 ones included), so that they are known rather than
// refused; they are listed in the help only when `listed` (--help-all). Words
// after a single dash become long options, which is how Qt reads its own.
void addGuiOptions(QCommandLineParser& parser, bool listed);

// Why the GUI could not start with what `parser` read from `arguments`, found
// before it exists: one of Qt's options written "-name=value" (Qt takes only
// "-name value" and would leave it for the program), or a -platform of which
// no plugin is installed. Needs the QCoreApplication for Qt's plugin folders.
std::optional<QString> guiOptionProblem(const QStringList& arguments,
                                        const QCommandLineParser& parser);

// The platform plugins Qt would find, by the names -platform takes, sorted;
// `pluginPath` (-platformpluginpath) is searched first.
QStringList availablePlatforms(const QString& pluginPath);

}  // namespace morvane::app
