#include "platform/mouse_parameters.h"

#include <algorithm>

#include "platform/x11_connection.h"

namespace platform {

MouseParameters mouseParameters() {
    X11Connection x;
    if (!x) return {};
    int numerator = 1, denominator = 1, threshold = 0;
    XGetPointerControl(x.display(), &numerator, &denominator, &threshold);
    double factor = denominator > 0 ? static_cast<double>(numerator) / denominator : 1.0;
    if (factor < 1.5) return {threshold, 0, 0};
    if (factor < 3.0) return {threshold, 0, 1};
    return {threshold, threshold, 2};
}

void setMouseParameters(const MouseParameters& parameters) {
    X11Connection x;
    if (!x) return;
    int factor = 1;
    int threshold = parameters.threshold1;
    if (parameters.acceleration == 1) factor = 2;
    if (parameters.acceleration >= 2) {
        factor = 4;
        threshold = parameters.threshold2;
    }
    // The server refuses negative thresholds (other than its "default" value -1).
    XChangePointerControl(x.display(), True, True, factor, 1, std::max(threshold, 0));
    x.sync();
}

}  // namespace platform
