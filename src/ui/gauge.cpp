/*
 * Draws a progress bar: setProgress limits the value and requests a repaint only on a change, and
 * paint fills that share from the left.
 */
#include <algorithm>

#include "ui/controls.h"
#include "ui/paint_internal.h"

namespace ui {

Gauge::Gauge(Control* parent) : Control(parent) {}

void Gauge::setProgress(int value) {
    // std::clamp needs ordered bounds, even with minValue above maxValue.
    const int clamped = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (clamped == progress_) return;
    progress_ = clamped;
    invalidate();
}

void Gauge::paint(Canvas& target, int x, int y) {
    CanvasStateScope keep(target);
    target.brush = Brush{backColor, false};
    target.fillRect(Rect{x, y, x + width(), y + height()});
    const int range = maxValue - minValue;
    // An empty or reversed range shows background only, and never divides by zero.
    if (range > 0) {
        const long long done = std::clamp(progress_, minValue, maxValue) - minValue;
        // Multiplying first keeps the fraction: 1 of 3 across 100 pixels fills 33.
        const int filled = static_cast<int>(done * width() / range);
        target.brush = Brush{foreColor, false};
        target.fillRect(Rect{x, y, x + filled, y + height()});
    }
    paintChildren(target, x, y);
}

}  // namespace ui
