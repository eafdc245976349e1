/*
 * Works out the canvas geometry from two inputs, the window size and the options. The aspect ratio
 * and interface scaling give the render size, the render size and window give the scaling, and
 * both give the centring offset, which windowToCanvas undoes. Nothing is cached, so a changed
 * signal is enough to refresh it all.
 */
#include "providers/game_media_query_provider.h"

#include <algorithm>

#include "providers/options_provider.h"
#include "utils/environment.h"

namespace morvane::app {

void GameMediaQueryProvider::update(QSizeF windowSize, OptionsProvider* options) {
  windowSize_ = windowSize;
  // setWindowSize passes the same store back in, which keeps the existing subscription.
  if (options != options_) {
    options_ = options;
    optionsSubscription_ = options ? options->listen([this] { emit changed(); }) : Subscription();
  }
  emit changed();
}

void GameMediaQueryProvider::setWindowSize(QSizeF windowSize) {
  if (windowSize == windowSize_) return;
  update(windowSize, options_);
}

double GameMediaQueryProvider::uiScaling() const {
  if (Environment::isMobile()) return 0.8;
  return options_ ? options_->options().uiScaling : 1.0;
}

double GameMediaQueryProvider::viewportAspectRatio() const {
  if (options_) {
    if (auto ratio = options_->options().aspectRatio) return *ratio;
  }
  if (windowSize_.height() <= 0) return 1.0;
  return windowSize_.width() / windowSize_.height();
}

QSizeF GameMediaQueryProvider::renderSize() const {
  // A 1920 x 1080 window without a fixed ratio at interface scaling 0.8 gives a 2400 x 1350
  // canvas, drawn at 0.8.
  const double scaling = uiScaling();
  return QSizeF(1080.0 * viewportAspectRatio() / scaling, 1080.0 / scaling);
}

double GameMediaQueryProvider::viewportScaling() const {
  const QSizeF render = renderSize();
  return std::min(windowSize_.width() / render.width(), windowSize_.height() / render.height());
}

QSizeF GameMediaQueryProvider::viewportSize() const { return renderSize() * viewportScaling(); }

QPointF GameMediaQueryProvider::viewportOffset() const {
  const double scaling = viewportScaling();
  const QSizeF render = renderSize();
  // A 4:3 ratio at interface scaling 1 in that window gives a 1440 x 1080 canvas and 240 on the
  // left.
  return QPointF(std::max(0.0, windowSize_.width() - render.width() * scaling) / 2,
                 std::max(0.0, windowSize_.height() - render.height() * scaling) / 2);
}

QPointF GameMediaQueryProvider::windowToCanvas(QPointF windowPoint) const {
  const double scaling = viewportScaling();
  // A window of zero height has scaling 0, which cannot be divided by.
  if (scaling <= 0) return windowPoint;
  return (windowPoint - viewportOffset()) / scaling;
}

QRectF GameMediaQueryProvider::anchorToCanvas(QRectF anchor) const {
  return QRectF(windowToCanvas(anchor.topLeft()), anchor.size());
}

}  // namespace morvane::app
