#include "ports/qt_window_manager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QScreen>
#include <cmath>
#include <stdexcept>

#include "ports/file_system.h"
#include "services/player_save_service.h"
#include "utils/logger.h"

namespace morvane::app {

namespace {

constexpr const char* kLogSource = "WindowManager";
// A kept placement is a few dozen bytes; anything much longer is not one.
constexpr std::size_t kMaxPlacementBytes = 1024;
// Smaller windows than this are no size the player left the game at, and
// larger ones no screen holds.
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 160;
constexpr int kMaxSide = 32768;
// How much of the window's top must lie on a screen for the player to take
// it and move it.
constexpr int kReachableWidth = 96;
constexpr int kReachableHeight = 48;
// The file is written once moves and resizes have stopped this long.
constexpr int kWriteDelayMs = 500;

QWindow& live(const QPointer<QWindow>& window) {
  if (!window) throw std::runtime_error("The game's window is gone");
  return *window;
}

std::optional<int> wholeNumber(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isDouble()) return std::nullopt;
  const double d = value.toDouble();
  if (d != std::floor(d) || std::abs(d) > kMaxSide * 4.0) return std::nullopt;
  return static_cast<int>(d);
}

QList<QRect> availableScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    areas.append(screen->availableGeometry());
  return areas;
}

}  // namespace

std::optional<WindowPlacement> readWindowPlacement(std::string_view text,
                                                   const QList<QRect>& screens) {
  QJsonParseError error{};
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject object = document.object();
  const auto x = wholeNumber(object, "x"), y = wholeNumber(object, "y");
  const auto width = wholeNumber(object, "width"), height = wholeNumber(object, "height");
  const QJsonValue maximized = object.value(QLatin1String("maximized"));
  if (!x || !y || !width || !height || !maximized.isBool()) return std::nullopt;
  if (*width < kMinWidth || *height < kMinHeight || *width > kMaxSide || *height > kMaxSide)
    return std::nullopt;
  const QRect geometry(*x, *y, *width, *height);
  const QRect top(geometry.x(), geometry.y(), geometry.width(), kReachableHeight);
  for (const QRect& screen : screens) {
    const QRect shown = top.intersected(screen);
    if (shown.width() >= kReachableWidth && shown.height() >= kReachableHeight)
      return WindowPlacement{geometry, maximized.toBool()};
  }
  return std::nullopt;
}

std::string writeWindowPlacement(const WindowPlacement& placement) {
  QJsonObject object;
  object.insert(QStringLiteral("x"), placement.geometry.x());
  object.insert(QStringLiteral("y"), placement.geometry.y());
  object.insert(QStringLiteral("width"), placement.geometry.width());
  object.insert(QStringLiteral("height"), placement.geometry.height());
  object.insert(QStringLiteral("maximized"), placement.maximized);
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QtWindowManager::QtWindowManager(QWindow* window, QObject* parent)
    : QObject(parent), window_(window) {
  writeTimer_.setSingleShot(true);
  writeTimer_.setInterval(kWriteDelayMs);
  connect(&writeTimer_, &QTimer::timeout, this, [this] {
    notePlacement();
    writePlacement();
  });
  // The window is still there when the application is about to quit; it is
  // gone by the time the manager is.
  if (QCoreApplication::instance()) {
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
      notePlacement();
      writePlacement();
    });
  }
}

QtWindowManager::~QtWindowManager() {
  notePlacement();
  writePlacement();
}

std::filesystem::path QtWindowManager::placementFile(const std::filesystem::path& saveFile) {
  return saveFile.parent_path() / "window.json";
}

Task<void> QtWindowManager::keepPlacement(PlayerSaveService& saves) {
  files_ = saves.fileSystem();
  placementFile_ = placementFile(co_await saves.saveFile());
  QWindow& w = live(window_);
  // A file that cannot be read or used costs the placement only: the window
  // opens as it always did and the next move writes a good one.
  try {
    if (files_->exists(placementFile_)) {
      const std::string text = files_->readFile(placementFile_, kMaxPlacementBytes);
      if (const auto placement = readWindowPlacement(text, availableScreenAreas())) {
        w.setGeometry(placement->geometry);
        if (placement->maximized) w.setWindowStates(Qt::WindowMaximized);
        placement_ = written_ = placement;
        keepRestoredSize_ = true;
      } else {
        Logger::log("The kept window placement was not used", kLogSource);
      }
    }
  } catch (const std::exception& e) {
    Logger::log(std::string("The kept window placement could not be read: ") + e.what(),
                kLogSource);
  }
  const auto moved = [this] { writeTimer_.start(); };
  connect(&w, &QWindow::xChanged, this, moved);
  connect(&w, &QWindow::yChanged, this, moved);
  connect(&w, &QWindow::widthChanged, this, moved);
  connect(&w, &QWindow::heightChanged, this, moved);
  connect(&w, &QWindow::windowStateChanged, this, moved);
}

void QtWindowManager::notePlacement() {
  if (!window_ || !files_ || !window_->isVisible()) return;
  const Qt::WindowStates states = window_->windowStates();
  if (states & (Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  if (states & Qt::WindowMaximized) {
    // The area it had before it was maximised is the one to come back to.
    if (placement_) placement_->maximized = true;
    return;
  }
  placement_ = WindowPlacement{window_->geometry(), false};
}

void QtWindowManager::writePlacement() {
  writeTimer_.stop();
  if (!files_ || !placement_ || placement_ == written_) return;
  try {
    files_->writeFileAtomically(placementFile_, writeWindowPlacement(*placement_));
    written_ = placement_;
  } catch (const std::exception& e) {
    Logger::log(std::string("The window placement could not be kept: ") + e.what(), kLogSource);
  }
}

Task<WindowSize> QtWindowManager::getSize() {
  QWindow& w = live(window_);
  return Task<WindowSize>::ready(
      WindowSize{static_cast<double>(w.width()), static_cast<double>(w.height())});
}

Task<double> QtWindowManager::getTitleBarHeight() {
  QWindow& w = live(window_);
  return Task<double>::ready(static_cast<double>(w.frameMargins().top()));
}

Task<void> QtWindowManager::setFullScreen(bool fullScreen) {
  QWindow& w = live(window_);
  if (fullScreenOverride_) fullScreen = *fullScreenOverride_;
  if (fullScreen) {
    // Full screen, the options decide; the place kept is the windowed one.
    keepRestoredSize_ = false;
    w.showFullScreen();
  } else if (w.windowStates() & Qt::WindowFullScreen) {
    w.showNormal();
  }
  return {};
}

Task<void> QtWindowManager::unmaximize() {
  QWindow& w = live(window_);
  if (keepRestoredSize_) return {};
  if (w.windowStates() & Qt::WindowMaximized) w.showNormal();
  return {};
}

Task<void> QtWindowManager::setSize(WindowSize size) {
  QWindow& w = live(window_);
  if (keepRestoredSize_) {
    keepRestoredSize_ = false;
    return {};
  }
  w.resize(static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height)));
  return {};
}

Task<void> QtWindowManager::setAspectRatio(double ratio) {
  live(window_);
  if (!(ratio > 0)) throw std::invalid_argument("The aspect ratio must be positive");
  ratio_ = ratio;
  return {};
}

}  // namespace morvane::app
