#include "drawing/halo.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace drawing {
namespace {

/// How many pixels a box of that width touches on each side of the one at its centre.
int reachOf(float width) {
    return static_cast<int>(std::ceil((width - 1) / 2));
}

/// Values in rows of equal length.
struct Plane {
    int width;
    int height;
    std::vector<float> values = std::vector<float>(static_cast<std::size_t>(width) * height);

    float* row(int y) { return &values[static_cast<std::size_t>(y) * width]; }
};

Plane transposed(Plane plane) {
    Plane turned{plane.height, plane.width};
    for (int y = 0; y < plane.height; ++y) {
        for (int x = 0; x < plane.width; ++x) turned.row(x)[y] = plane.row(y)[x];
    }
    return turned;
}

/// Averages each value with those above and below it, by a running sum. The rows at the box's two
/// ends count in part, so that its size need not be a whole number and a glow grows evenly.
Plane blurredDown(Plane plane, float size, int passes) {
    const int reach = reachOf(size);
    if (reach == 0) return plane;
    const float endWeight = (size + 1) / 2 - static_cast<float>(reach);
    const float share = 1 / size;
    const std::vector<float> nothing(plane.width);
    const auto row = [&](int y) -> const float* {
        return y >= 0 && y < plane.height ? plane.row(y) : nothing.data();
    };

    Plane blurred{plane.width, plane.height};
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<float> between = nothing;  // The sum of the rows between the two ends.
        for (int y = -reach; y < plane.height; ++y) {
            const float* above = row(y - reach);
            const float* below = row(y + reach);
            const float* leaving = row(y - reach + 1);
            float* out = blurred.row(std::max(y, 0));  // Rows above the first only fill the sum.
            for (int x = 0; x < plane.width; ++x) {
                out[x] = (between[x] + (above[x] + below[x]) * endWeight) * share;
                between[x] += below[x] - leaving[x];
            }
        }
        std::swap(plane, blurred);
    }
    return plane;
}

}  // namespace

Halo::Halo(const display::Glow& glow, double scaleX, double scaleY)
    : glow_(glow),
      width_(static_cast<float>(std::max(1.0, glow.blurX * scaleX))),
      height_(static_cast<float>(std::max(1.0, glow.blurY * scaleY))) {}

Box Halo::around(const Box& box) const {
    return box.grown(reachOf(width_) * glow_.quality, reachOf(height_) * glow_.quality);
}

void Halo::spread(const Surface& outline) const {
    cairo_surface_flush(outline.get());
    Plane plane{cairo_image_surface_get_width(outline.get()),
                cairo_image_surface_get_height(outline.get())};
    for (int y = 0; y < plane.height; ++y) {
        std::copy_n(rowOf<std::uint8_t>(outline, y), plane.width, plane.row(y));
    }

    plane = transposed(blurredDown(std::move(plane), height_, glow_.quality));
    plane = transposed(blurredDown(std::move(plane), width_, glow_.quality));

    // The light shows outside the outline only, even where what is drawn can be seen through.
    const double alpha = std::clamp(glow_.alpha, 0.0, 1.0);
    for (int y = 0; y < plane.height; ++y) {
        auto* pixels = rowOf<std::uint8_t>(outline, y);
        for (int x = 0; x < plane.width; ++x) {
            const double light = std::clamp(plane.row(y)[x] * glow_.strength, 0.0, 255.0);
            pixels[x] = static_cast<std::uint8_t>(light * alpha * (255 - pixels[x]) / 255);
        }
    }
    cairo_surface_mark_dirty(outline.get());
}

}  // namespace drawing
