/*
 * Wraps cairo's surfaces and canvases: both forms of makeSurface() go through placed(), which
 * checks the new surface and shifts its origin to suit its box.
 */
#include "drawing/surface.h"

#include <stdexcept>
#include <string>

namespace drawing {
namespace {

Surface placed(Surface surface, const Box& box) {
    // Cairo returns a surface in an error state rather than null, so the status has to be asked
    // for.
    if (const cairo_status_t status = cairo_surface_status(surface.get())) {
        throw std::runtime_error("cannot make a picture of " + std::to_string(box.width()) + "x" +
                                 std::to_string(box.height()) + ": " +
                                 cairo_status_to_string(status));
    }
    // In a box whose left is 100, drawing at x = 100 lands in column 0.
    cairo_surface_set_device_offset(surface.get(), -box.left, -box.top);
    return surface;
}

}  // namespace

Surface makeSurface(cairo_format_t format, const Box& box) {
    return placed(Surface{cairo_image_surface_create(format, box.width(), box.height())}, box);
}

Surface makeSurface(cairo_format_t format, const Box& box, std::uint32_t* pixels) {
    auto* bytes = reinterpret_cast<unsigned char*>(pixels);
    // For formats of 32 bits this stride leaves no gap between rows: 10 pixels take 40 bytes.
    const int stride = cairo_format_stride_for_width(format, box.width());
    return placed(Surface{cairo_image_surface_create_for_data(bytes, format, box.width(),
                                                              box.height(), stride)},
                  box);
}

Canvas canvasOn(const Surface& surface) {
    return Canvas{cairo_create(surface.get())};
}

std::size_t bytesOf(const Surface& image) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(image.get())) *
           cairo_image_surface_get_height(image.get());
}

Box visibleBox(cairo_t* canvas) {
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(canvas, &left, &top, &right, &bottom);
    return Box::around({left, top, right - left, bottom - top});
}

void clipTo(cairo_t* canvas, const Box& box) {
    cairo_rectangle(canvas, box.left, box.top, box.width(), box.height());
    // This can only narrow the clip that is already there; to widen it again, the caller must save
    // the canvas before and restore it after.
    cairo_clip(canvas);
}

void transform(cairo_t* canvas, const display::Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
    cairo_transform(canvas, &matrix);
}

}  // namespace drawing
