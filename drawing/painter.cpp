/*
 * Paints a tree of clips through two caches, one of tiles for shapes and one of halos for glows. A
 * frame first gathers the figures it will need, so that the tiles can be prepared together, and
 * then walks the tree again to paint: a clip is placed, stretched if need be, faded as a group and
 * given its halo before its layers, and child clips go through the same steps. Trimming waits
 * until the frame is done, because a halo taken from its cache lasts only until then.
 */
#include "drawing/painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/scene.h"
#include "drawing/fingerprint.h"
#include "drawing/transform.h"

namespace drawing {
namespace {

using display::Clip;
using display::Matrix;

// In screens of plain pixels. As tiles, that is room for some twenty views.
constexpr std::size_t screensOfTiles = 8;

// Four bytes a pixel, and never less than for a screen with one pixel to the stage unit, so that a
// small window does not starve the caches.
std::size_t screenBytes(int width, int height) {
    return std::size_t{4} * std::max(width * height, display::stageWidth * display::stageHeight);
}

bool seen(const Clip& clip) {
    return clip.visible() && clip.alpha() > 0;
}

/// The clip's transform as it stands at rest, shifted by whole pixels to where it is now.
Matrix steadyToPixels(const Clip& clip, const Matrix& parentToPixels) {
    const Matrix now = parentToPixels * clip.transform();
    Matrix steady = parentToPixels * clip.scene().steadyTransform(clip);
    // The shift is whole, so the fraction of a pixel stays the one at rest and the same pixels
    // serve all along a move. With 3.2 at rest and 10.6 now, the difference of 7.4 rounds to 7 and
    // gives 10.2, at most half a pixel off.
    steady.e += std::round(now.e - steady.e);
    steady.f += std::round(now.f - steady.f);
    return steady;
}

Figure figureOf(const Shapes& shapes, const Clip& clip, const Clip::Layer& layer,
                const Matrix& toPixels) {
    return {shapes.look(layer.placement->shape, clip.text()),
            toPixels * layer.placement->transform};
}

/// Adds the figures that painting the clip will ask for.
void gather(const Shapes& shapes, const Clip& clip, const Matrix& parentToPixels,
            std::vector<Figure>& figures) {
    // These are the tests that paintClip() makes, and the two must agree, or tiles are prepared
    // for clips that are not painted, or missed for those that are.
    if (!seen(clip) || flattens(parentToPixels * clip.transform())) return;
    const Matrix toPixels = steadyToPixels(clip, parentToPixels);
    for (const Clip::Layer& layer : clip.layers()) {
        if (layer.child) {
            gather(shapes, *layer.child, toPixels, figures);
        } else {
            figures.push_back(figureOf(shapes, clip, layer, toPixels));
        }
    }
}

/// Adds all that decides the clip's outline and glow, but for its own transform.
void describe(const Clip& clip, Fingerprint& key) {
    // The colour is left out: a halo is kept as a mask and coloured when painted, so glows that
    // differ in colour alone share one.
    const display::Glow glow = clip.glow().value_or(display::Glow{});
    key.add(glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality);
    // Whether there is a text counts separately, since no text and an empty one both give an empty
    // string here.
    key.add(clip.text().has_value(), clip.text().value_or(""), clip.layers().size());
    for (const Clip::Layer& layer : clip.layers()) {
        key.add(layer.child != nullptr);
        if (!layer.child) {
            key.add(layer.placement->shape, layer.placement->transform);
            continue;
        }
        key.add(layer.child->visible(), layer.child->alpha(), layer.child->transform());
        describe(*layer.child, key);
    }
}

// The red is in the highest of the three bytes: 0xFF8000 gives 1, 128 / 255 and 0.
void setColour(cairo_t* canvas, std::uint32_t rgb) {
    const auto channel = [rgb](int shift) { return (rgb >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgb(canvas, channel(16), channel(8), channel(0));
}

}  // namespace

Painter::Painter(Shapes& shapes, int width, int height)
    : shapes_(shapes),
      stageToPixels_{.a = 1.0 * width / display::stageWidth,
                     .d = 1.0 * height / display::stageHeight},
      tiles_(shapes, screensOfTiles * screenBytes(width, height)),
      halos_(screenBytes(width, height) / 2) {}

int Painter::paint(cairo_t* screen, const Clip& root) {
    std::vector<Figure> figures;
    gather(shapes_, root, stageToPixels_, figures);
    misses_ = tiles_.prepare(figures, visibleBox(screen));
    paintClip(screen, root, stageToPixels_);
    shapes_.trim();
    tiles_.trim();
    halos_.trim();
    return misses_;
}

// A clip in a tween is rasterised once, as it stands at rest, and then shifted or stretched.
void Painter::paintClip(cairo_t* canvas, const Clip& clip, const Matrix& parentToPixels) {
    const Matrix now = parentToPixels * clip.transform();
    if (!seen(clip) || flattens(now)) return;
    const Matrix steady = steadyToPixels(clip, parentToPixels);
    if (steady.a == now.a && steady.b == now.b) {
        paintFaded(canvas, clip, steady);
    } else {
        paintStretched(canvas, clip, steady, now);
    }
}

void Painter::paintStretched(cairo_t* canvas, const Clip& clip, const Matrix& steady,
                             const Matrix& now) {
    // This leads from pixels at rest to pixels now. If a clip rests at a scale of 2 and is now at
    // 3, it stretches by 1.5, and 300 visible pixels need only 200 of those at rest, which is why
    // the visible box is mapped back below.
    const Matrix stretch = now * inverse(steady);
    const Box area =
        boundsOf(clip, steady) & Box::around(mapped(visibleBox(canvas).rect(), inverse(stretch)));
    if (area.empty()) return;
    const Surface pixels = makeSurface(CAIRO_FORMAT_ARGB32, area);
    paintFaded(canvasOn(pixels).get(), clip, steady);

    cairo_save(canvas);
    transform(canvas, stretch);
    cairo_set_source_surface(canvas, pixels.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    cairo_paint(canvas);
    cairo_restore(canvas);
}

// A clip fades as a whole: its parts do not show through one another.
void Painter::paintFaded(cairo_t* canvas, const Clip& clip, const Matrix& toPixels) {
    const bool faded = clip.alpha() < 1;
    if (faded) {
        cairo_save(canvas);
        // The group is only as large as the clip region, so narrowing that first saves filling and
        // blending a whole screen for a small clip.
        clipTo(canvas, boundsOf(clip, toPixels) & visibleBox(canvas));
        cairo_push_group(canvas);
    }
    if (clip.glow()) paintHalo(canvas, clip, toPixels);
    paintLayers(canvas, clip, toPixels);
    if (faded) {
        cairo_pop_group_to_source(canvas);
        cairo_paint_with_alpha(canvas, clip.alpha());
        cairo_restore(canvas);
    }
}

void Painter::paintHalo(cairo_t* canvas, const Clip& clip, const Matrix& toPixels) {
    const Halo halo = haloOf(clip);
    const Alignment at(toPixels);
    const Box lit = boundsOf(clip, at.rest);
    const Box visible = visibleBox(canvas).moved(-at.x, -at.y);
    if ((lit & visible).empty()) return;
    // All of it, so that it serves wherever the clip moves, unless it is far beyond the screen.
    const Box area = lit & halo.around(visible).grown(visible.width() / 4, visible.height() / 4);

    // The area is part of the key, because a halo cut off for one view lacks the light that
    // another may need.
    Fingerprint key;
    key.add(at.rest, area.left, area.top, area.right, area.bottom);
    describe(clip, key);
    const Surface* light = halos_.find(key.bytes());
    if (!light) {
        Surface outline = makeSurface(CAIRO_FORMAT_A8, area);
        paintLayers(canvasOn(outline).get(), clip, at.rest);
        halo.spread(outline);
        // The size is taken before the outline is moved into the cache.
        const std::size_t bytes = bytesOf(outline) + key.bytes().size();
        light = &halos_.add(key.bytes(), std::move(outline), bytes);
        ++misses_;
    }
    setColour(canvas, clip.glow()->colour);
    cairo_mask_surface(canvas, light->get(), at.x, at.y);
}

void Painter::paintLayers(cairo_t* canvas, const Clip& clip, const Matrix& toPixels) {
    for (const Clip::Layer& layer : clip.layers()) {
        if (layer.child) {
            paintClip(canvas, *layer.child, toPixels);
        } else if (tiles_.paint(canvas, figureOf(shapes_, clip, layer, toPixels))) {
            ++misses_;
        }
    }
}

Box Painter::boundsOf(const Clip& clip, const Matrix& toPixels) {
    Box bounds;
    for (const Clip::Layer& layer : clip.layers()) {
        if (!layer.child) {
            const auto [look, placed] = figureOf(shapes_, clip, layer, toPixels);
            // One pixel more, for a clip in a tween that is shifted to the nearest.
            bounds = bounds | Box::around(mapped(shapes_.pictureBounds(look), placed)).grown(1, 1);
        } else if (seen(*layer.child)) {
            // The child's transform is taken as it stands now, whereas painting shifts it from its
            // rest by whole pixels; the extra pixel around each shape covers the difference.
            bounds = bounds | boundsOf(*layer.child, toPixels * layer.child->transform());
        }
    }
    return clip.glow() ? haloOf(clip).around(bounds) : bounds;
}

// The blur is scaled by the screen alone, so a glow keeps its width however much its clip is
// zoomed.
Halo Painter::haloOf(const Clip& clip) const {
    return {*clip.glow(), stageToPixels_.a, stageToPixels_.d};
}

}  // namespace drawing
