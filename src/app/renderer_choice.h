#pragma once

#include <QString>

namespace morvane::app {

// Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser that runs
// on the CPU: Mesa's llvmpipe, softpipe and swrast, Vulkan's lavapipe, and
// Windows' GDI and basic render drivers. A real GPU whose driver merely names
// LLVM (AMD's, say) is not one.
bool isSoftwareRasteriser(const QString& glRenderer);

// What the scene graph draws with, and why; for the log.
struct RendererChoice {
  bool software = false;
  QString reason;
};

// Picks Qt Quick's software renderer where OpenGL would be rasterised on the
// CPU: its scene graph draws only what changed, where OpenGL on a software
// rasteriser redraws the whole window every frame and takes two to three times
// as long for the same picture. Asks a throw-away OpenGL context once, before
// any window exists; must run after the QGuiApplication is made and before the
// first QQuickWindow. A backend the environment names (QT_QUICK_BACKEND,
// QSG_RHI_BACKEND) is left to Qt, so OpenGL can still be had on such a machine.
RendererChoice chooseRenderer();

}  // namespace morvane::app
