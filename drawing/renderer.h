#pragma once

#include <cstddef>
#include <memory>

#include "display/stage.h"
#include "drawing/library.h"
#include "drawing/picture.h"

namespace drawing {

class Painter;

/// Draws a stage in software. It keeps the pixels of about the last twenty views.
class Renderer {
public:
    explicit Renderer(Library& library);
    ~Renderer();

    /// The stage, stretched to fill a picture of that size, on black. The picture is opaque and
    /// lasts until the next call. Throws AssetError if a shape cannot be drawn.
    const Picture& draw(const display::Stage& stage, int width, int height);

    /// How many shapes and glows the last draw() did not find in its caches.
    [[nodiscard]] int misses() const { return misses_; }
    [[nodiscard]] std::size_t cachedBytes() const;

private:
    Library& library_;
    Picture picture_{0, 0};
    std::unique_ptr<Painter> painter_;
    int misses_ = 0;
};

}  // namespace drawing
