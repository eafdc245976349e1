/*
 * Decides whether Qt Quick should be moved to its software renderer, and words the reason for the
 * log. The checks run from cheap to costly: environment, platform, then a probe of the OpenGL
 * driver, whose renderer string is matched against known CPU rasterisers. Only a match changes a
 * setting; the other outcomes leave Qt's own choice in place.
 */
#include "renderer_choice.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>
#include <array>

namespace morvane::app {

bool isSoftwareRasteriser(const QString& glRenderer) {
  static constexpr std::array<const char*, 7> kSoftware = {"llvmpipe",
                                                           "softpipe",
                                                           "swrast",
                                                           "software rasterizer",
                                                           "lavapipe",
                                                           "gdi generic",
                                                           "microsoft basic render driver"};
  for (const char* name : kSoftware) {
    // A substring is enough, as drivers add details: "llvmpipe (LLVM, 256 bits)" matches, while a
    // GPU string with just "LLVM" in it does not.
    if (glRenderer.contains(QLatin1String(name), Qt::CaseInsensitive)) return true;
  }
  return false;
}

namespace {

// The renderer string of the system's default OpenGL, or empty when there is
// none to ask.
QString openGlRenderer() {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) return {};
  const auto* text = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  // The text belongs to the driver, so it is copied while the context is still current; null
  // becomes an empty string.
  QString renderer = text ? QString::fromLatin1(text) : QString();
  context.doneCurrent();
  return renderer;
}

}  // namespace

RendererChoice chooseRenderer() {
  // Being set is enough, even to an empty value.
  if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
      qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) {
    return {false, QStringLiteral("as the environment names")};
  }
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  // Qt Quick draws with Direct3D or Metal there, not OpenGL.
  return {false, QStringLiteral("the platform's default")};
#else
  // The headless platforms of the tests draw nothing on screen.
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
    return {false, QStringLiteral("the platform's default")};
  const QString renderer = openGlRenderer();
  // An empty string contains none of the names, so a failed probe also ends here.
  if (!isSoftwareRasteriser(renderer))
    return {false, renderer.isEmpty() ? QStringLiteral("OpenGL, whose renderer could not be asked")
                                      : QStringLiteral("OpenGL on ") + renderer};
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  return {true, QStringLiteral("software: OpenGL would be rasterised on the CPU (") + renderer +
                    QLatin1Char(')')};
#endif
}

}  // namespace morvane::app
