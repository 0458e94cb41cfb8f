#pragma once

#include <filesystem>

#include "drawing/surface.h"

namespace drawing {

/// Pixels in cairo's ARGB32: 32 bits each in the machine's byte order, alpha premultiplied.
class Picture {
public:
    Picture(int width, int height);

    [[nodiscard]] int width() const { return cairo_image_surface_get_width(surface_.get()); }
    [[nodiscard]] int height() const { return cairo_image_surface_get_height(surface_.get()); }
    /// Bytes from one row to the next.
    [[nodiscard]] int stride() const { return cairo_image_surface_get_stride(surface_.get()); }
    [[nodiscard]] const unsigned char* pixels() const {
        return cairo_image_surface_get_data(surface_.get());
    }
    [[nodiscard]] const Surface& surface() const { return surface_; }

    /// Throws std::runtime_error if the file cannot be written.
    void writePng(const std::filesystem::path& path) const;

private:
    Surface surface_;
};

}  // namespace drawing
