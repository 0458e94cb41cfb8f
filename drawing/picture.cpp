/*
 * Holds an image that starts at the origin and saves it as a PNG.
 */
#include "drawing/picture.h"

#include <stdexcept>

namespace drawing {

Picture::Picture(int width, int height)
    : surface_(makeSurface(CAIRO_FORMAT_ARGB32, {0, 0, width, height})) {}

void Picture::writePng(const std::filesystem::path& path) const {
    // Cairo's status for success is zero, so only a failure gets inside.
    if (const cairo_status_t status = cairo_surface_write_to_png(surface_.get(), path.c_str())) {
        throw std::runtime_error("cannot write " + path.string() + ": " +
                                 cairo_status_to_string(status));
    }
}

}  // namespace drawing
