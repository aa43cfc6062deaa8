#pragma once
// Controls paint into their form's canvas; this keeps the canvas's pen, brush and font as the
// control found them, so one control's settings never leak into the next one's painting.
#include "picture.h"

namespace ui {

class CanvasStateScope {
public:
    explicit CanvasStateScope(Canvas& canvas)
        : canvas_(canvas), pen_(canvas.pen), brush_(canvas.brush), font_(canvas.font) {}
    ~CanvasStateScope() {
        canvas_.pen = pen_;
        canvas_.brush = brush_;
        canvas_.font = font_;
    }
    CanvasStateScope(const CanvasStateScope&) = delete;
    CanvasStateScope& operator=(const CanvasStateScope&) = delete;

private:
    Canvas& canvas_;
    Pen pen_;
    Brush brush_;
    Font font_;
};

// Text is measured on a canvas; a one-pixel scratch picture holds one for controls that measure
// outside painting (a label fitting its text, a memo's line height).
inline const Canvas& measuringCanvas(const Font& font) {
    static Picture scratch(1, 1);
    scratch.canvas().font = font;
    return scratch.canvas();
}

}  // namespace ui
