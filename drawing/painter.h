#pragma once

#include <cstddef>
#include <string>

#include "display/clip.h"
#include "drawing/halo.h"
#include "drawing/lru_cache.h"
#include "drawing/shapes.h"
#include "drawing/tiles.h"

namespace drawing {

/// Paints trees of clips on a screen of one size, and keeps the pixels that it makes for it.
class Painter {
public:
    Painter(Shapes& shapes, int width, int height);

    /// Returns how many shapes and glows had to be made afresh.
    int paint(cairo_t* screen, const display::Clip& root);

    [[nodiscard]] std::size_t cachedBytes() const { return tiles_.bytes() + halos_.bytes(); }

private:
    using Clip = display::Clip;
    using Matrix = display::Matrix;

    void paintClip(cairo_t* canvas, const Clip& clip, const Matrix& parentToPixels);
    void paintStretched(cairo_t* canvas, const Clip& clip, const Matrix& steady, const Matrix& now);
    void paintFaded(cairo_t* canvas, const Clip& clip, const Matrix& toPixels);
    void paintHalo(cairo_t* canvas, const Clip& clip, const Matrix& toPixels);
    void paintLayers(cairo_t* canvas, const Clip& clip, const Matrix& toPixels);

    Box boundsOf(const Clip& clip, const Matrix& toPixels);
    [[nodiscard]] Halo haloOf(const Clip& clip) const;

    Shapes& shapes_;
    Matrix stageToPixels_;
    Tiles tiles_;
    LruCache<std::string, Surface> halos_;
    int misses_ = 0;
};

}  // namespace drawing
