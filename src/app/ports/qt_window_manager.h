#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWindow>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ports/window_manager.h"

namespace morvane {
class FileSystem;
class PlayerSaveService;
}  // namespace morvane

namespace morvane::app {

// Where a windowed window was left: its own area (without the frame the
// window manager draws) and whether it was maximised.
struct WindowPlacement {
  QRect geometry;
  bool maximized = false;
  bool operator==(const WindowPlacement&) const = default;
};

// The placement kept in `text`, when it is a whole one of a sane size and
// enough of it lies on one of `screens` (their available areas) to be taken
// and moved; none otherwise, whatever the text holds.
std::optional<WindowPlacement> readWindowPlacement(std::string_view text,
                                                   const QList<QRect>& screens);
std::string writeWindowPlacement(const WindowPlacement& placement);

// The game's window as the options fit it. The options give a windowed
// window the shape of their aspect ratio; after that the window takes
// whatever shape the player or the window manager gives it, and the canvas
// letterboxes inside it. Qt has no aspect-ratio hint, and forcing the height
// after each resize fought tiling window managers and left windows of a shape
// nobody asked for (1000 x 1000 became 1000 x 563), so the lock is only kept
// as a figure.
class QtWindowManager final : public QObject, public WindowManager {
  Q_OBJECT

 public:
  explicit QtWindowManager(QWindow* window, QObject* parent = nullptr);
  ~QtWindowManager() override;

  Task<WindowSize> getSize() override;
  Task<double> getTitleBarHeight() override;
  Task<void> setFullScreen(bool fullScreen) override;
  Task<void> unmaximize() override;
  Task<void> setSize(WindowSize size) override;
  Task<void> setAspectRatio(double ratio) override;

  double aspectRatio() const { return ratio_; }

  // For this run only (the command line's --windowed / --fullscreen): every
  // request to enter or leave full screen gets this answer instead; the saved
  // options are left as they are.
  void overrideFullScreen(std::optional<bool> fullScreen) { fullScreenOverride_ = fullScreen; }

  // Puts the window back where it was left, as kept in a small file beside
  // the profile, and keeps its place there from now on. A window put back
  // keeps its size through the options' first fitting (the start-up's); a
  // later change of the options fits it as before. Call before the window
  // shows.
  Task<void> keepPlacement(PlayerSaveService& saves);
  // The file the placement is kept in, beside the profile's `saveFile`.
  static std::filesystem::path placementFile(const std::filesystem::path& saveFile);

 private:
  // Reads where the window stands now into the placement to keep; a
  // full-screen or minimised window leaves it as it was.
  void notePlacement();
  // Writes the placement when it changed since it was last read or written.
  void writePlacement();

  QPointer<QWindow> window_;
  double ratio_ = 0;
  std::optional<bool> fullScreenOverride_;

  std::shared_ptr<FileSystem> files_;
  std::filesystem::path placementFile_;
  std::optional<WindowPlacement> placement_;
  std::optional<WindowPlacement> written_;
  // The window was put back and the options have not fitted it yet.
  bool keepRestoredSize_ = false;
  // Moves and resizes come in bursts: the file is written once they stop.
  QTimer writeTimer_;
};

}  // namespace morvane::app
