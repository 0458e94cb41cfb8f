/*
 * Keeps one picture and one painter of the same size: draw() replaces both when the size changes,
 * blacks the picture out, and has the painter go over it from the stage's root.
 */
#include "drawing/renderer.h"

#include "drawing/painter.h"

namespace drawing {

Renderer::Renderer(Library& library)
    : library_(library), painter_(std::make_unique<Painter>(library.shapes(), 0, 0)) {}

// Stands here because the header merely declares Painter, which must be complete to be destroyed.
Renderer::~Renderer() = default;

const Picture& Renderer::draw(const display::Stage& stage, int width, int height) {
    if (width != picture_.width() || height != picture_.height()) {
        picture_ = Picture(width, height);
        painter_ = std::make_unique<Painter>(library_.shapes(), width, height);
    }
    const Canvas canvas = canvasOn(picture_.surface());
    cairo_set_source_rgb(canvas.get(), 0, 0, 0);
    cairo_paint(canvas.get());
    misses_ = painter_->paint(canvas.get(), stage.root());
    // Cairo may hold drawing back, so it must finish before the pixels are read directly.
    cairo_surface_flush(picture_.surface().get());
    return picture_;
}

std::size_t Renderer::cachedBytes() const {
    return painter_->cachedBytes();
}

}  // namespace drawing
