/*
 * Keeps drawings as cairo commands, so that they can be turned into pixels at any scale without
 * reading the SVG again. Each source is rendered once by librsvg into a layer, enlarged and moved
 * so that it starts at zero, and the box of its ink is noted. Rasterising undoes that enlargement,
 * skips layers without ink in the area, and lays the rest over one another in the order they were
 * added.
 */
#include "drawing/recording.h"

#include <librsvg/rsvg.h>

#include "display/art.h"
#include "drawing/document.h"
#include "drawing/transform.h"

namespace drawing {
namespace {

// Cairo keeps 256ths of a unit. Recording enlarged keeps curves smooth under any zoom.
constexpr double enlargement = 16;
// A recorded 0 leads back to -documentReach, and the far side, 32 * documentReach, to 2 *
// documentReach - documentReach = documentReach.
constexpr display::Matrix fromRecorded{
    .a = 1 / enlargement, .d = 1 / enlargement, .e = -documentReach, .f = -documentReach};

// When cairo plays a recording back without a turn or a slant, it takes a short cut that rounds
// the scale to 256ths. A slant far too small to move any point keeps it from doing so.
constexpr display::Matrix slant{.c = 1e-12};

void render(const std::string& svg, const std::string& source, cairo_t* canvas) {
    constexpr double side = 2 * documentReach * enlargement;
    constexpr RsvgRectangle viewport{0, 0, side, side};
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    // Parsing and drawing can each fail and share one error; drawing is tried only if there is a
    // handle.
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas, &viewport, &error)) {
        throw display::AssetError(source + ": " + (error ? error->message : "cannot be drawn"));
    }
}

}  // namespace

Recording::Layer::Layer(const std::string& svg, const std::string& source)
    : commands(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr)) {
    render(svg, source, canvasOn(commands).get());
    display::Rect drawn;
    cairo_recording_surface_ink_extents(commands.get(), &drawn.x, &drawn.y, &drawn.width,
                                        &drawn.height);
    ink = Box::around(drawn);
}

Surface Recording::Layer::rasterise(const display::Matrix& toPixels, const Box& area) const {
    Surface pixels = makeSurface(CAIRO_FORMAT_ARGB32, area);
    const Canvas canvas = canvasOn(pixels);
    transform(canvas.get(), toPixels * fromRecorded * slant);
    // Held until the pixels are done, so that two threads never play the same layer back at once.
    const std::scoped_lock lock(playing);
    cairo_set_source_surface(canvas.get(), commands.get(), 0, 0);
    cairo_paint(canvas.get());
    return pixels;
}

Recording::Recording(const std::string& svg, const std::string& source) : sourceSize_(svg.size()) {
    layers_.emplace_back(svg, source);
}

void Recording::add(Recording above) {
    // Splicing hands over the layers themselves, without copying or moving any, and puts them on
    // top.
    layers_.splice(layers_.end(), above.layers_);
    sourceSize_ += above.sourceSize_;
}

display::Rect Recording::bounds() const {
    Box ink;
    for (const Layer& layer : layers_) ink = ink | layer.ink;
    return mapped(ink.rect(), fromRecorded);
}

Surface Recording::rasterise(const display::Matrix& toPixels, const Box& area) const {
    Surface pixels;
    for (const Layer& layer : layers_) {
        const Box inked = area & Box::around(mapped(layer.ink.rect(), toPixels * fromRecorded));
        if (inked.empty()) continue;
        // The first layer with ink is drawn over the whole area and becomes the result, which
        // saves a blank image and a copy. Later ones are drawn just where they have ink, then laid
        // over it.
        if (pixels) {
            const Canvas canvas = canvasOn(pixels);
            cairo_set_source_surface(canvas.get(), layer.rasterise(toPixels, inked).get(), 0, 0);
            cairo_paint(canvas.get());
        } else {
            pixels = layer.rasterise(toPixels, area);
        }
    }
    if (!pixels) return makeSurface(CAIRO_FORMAT_ARGB32, area);
    // Cairo must finish its pending drawing before the pixels are read directly.
    cairo_surface_flush(pixels.get());
    return pixels;
}

}  // namespace drawing
