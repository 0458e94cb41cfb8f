/*
 * Finds where a finger's square can be pressed on a clip, or says why it can't. collectShapes
 * walks the clip tree from front to back and flattens it into placed shapes; HitMap keeps those
 * from the front down to the clip, and answers what a point hits. findSquare then slides a square
 * over the clip's bounds and leaps past each bad pixel. A HitMap holds matrices and pointers taken
 * when it was built, so it serves one search while the stage stands still; stillTapSpot asks the
 * live stage instead.
 */
#include "tools/playtest/tap_spot.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "display/stage.h"
#include "tools/playtest/clip_path.h"
#include "tools/playtest/words.h"

namespace playtest {
namespace {

using display::Clip;
using display::Matrix;
using display::Point;
using display::Rect;

constexpr Rect wholeStage{0, 0, display::stageWidth, display::stageHeight};
constexpr int reach = fingerSize - 1;  // From a square's first pixel to its last.
constexpr int half = fingerSize / 2;

struct Pixel {
    int x;
    int y;

    [[nodiscard]] Point centre() const { return {x + 0.5, y + 0.5}; }
};

// Rectangles that do not meet give a negative width or height: x from 0 to 10 and from 30 to 40
// gives 10 - 30 = -20.
Rect intersection(const Rect& a, const Rect& b) {
    const double x = std::max(a.x, b.x);
    const double y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x,
            std::min(a.y + a.height, b.y + b.height) - y};
}

// An empty rectangle is left out, so tapBounds can start from a default one without stretching the
// result to it.
Rect enclosing(const Rect& a, const Rect& b) {
    if (a.empty() || b.empty()) return a.empty() ? b : a;
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
            std::max(a.y + a.height, b.y + b.height) - y};
}

// Multiplies outermost first, in the same order as collectShapes does on its way down.
Matrix toStage(const Clip& clip) {
    return clip.parent() ? toStage(*clip.parent()) * clip.transform() : clip.transform();
}

struct PlacedShape {
    const Clip* clip;
    display::ShapeId shape;
    Matrix toStage;
    Rect bounds;
};

/// Adds the shown shapes that meet `area`, front to back, and stops after those of `last`.
bool collectShapes(const Clip& clip, const Matrix& placed, const Rect& area, const Clip& last,
                   std::vector<PlacedShape>& shapes) {
    const auto layers = clip.layers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (const Clip* child = layer->child.get()) {
            if (!child->visible()) continue;
            // True means that `last` is done, so each caller up the tree stops as well.
            if (collectShapes(*child, placed * child->transform(), area, last, shapes)) return true;
            continue;
        }
        const Matrix matrix = placed * layer->placement->transform;
        const Rect bounds = clip.scene().stage().art().tapBounds(layer->placement->shape, matrix);
        if (!intersection(bounds, area).empty()) {
            shapes.push_back({&clip, layer->placement->shape, matrix, bounds});
        }
    }
    // Ends the walk once `last` has given its shapes: what lies behind it cannot take its presses.
    return &clip == &last;
}

/// Answers as Stage::clipAt does over one clip, from only the few shapes that matter there. A
/// search asks about thousands of points.
class HitMap {
public:
    explicit HitMap(const Clip& clip) : art_(clip.scene().stage().art()), area_(tapBounds(clip)) {
        const Clip& root = clip.scene().stage().root();
        // Starts at the root, since clips outside this one but in front of it can take its
        // presses.
        if (!area_.empty()) collectShapes(root, root.transform(), area_, clip, shapes_);
    }

    [[nodiscard]] const Rect& area() const { return area_; }

    [[nodiscard]] const Clip* clipAt(Point point) const {
        // The shapes run front to back, so the first that covers the point is the one on top.
        for (const PlacedShape& placed : shapes_) {
            if (placed.bounds.contains(point) && art_.covers(placed.shape, placed.toStage, point)) {
                return placed.clip;
            }
        }
        return nullptr;
    }

private:
    display::Art& art_;
    Rect area_;
    std::vector<PlacedShape> shapes_;
};

// The nearest clip with a handler, from the hit upwards, has to be this one; the climb also stops
// at the clip itself, handler or not. A hit on a child with its own handler fails.
bool comesFirst(const Clip* hit, const Clip& clip) {
    while (hit && hit != &clip && !hit->hasHandler()) hit = hit->parent();
    return hit == &clip;
}

/// A pixel of the square at `corner` that is no good. One far to the right and far down is found
/// first, since that rules out the most other squares.
template <typename Good>
std::optional<Pixel> flawOf(Pixel corner, const Good& good) {
    // A step of 43 tries just the four corners, at 43 and 0; the second round tries every other
    // pixel, 43, 41 and so on down to 1.
    for (const int step : {reach, 2}) {
        for (int x = reach; x >= 0; x -= step) {
            for (int y = reach; y >= 0; y -= step) {
                const Pixel pixel{corner.x + x, corner.y + y};
                if (!good(pixel.centre())) return pixel;
            }
        }
    }
    return std::nullopt;
}

/// The centre of a square of good points: the one in the middle of the area if it will do.
template <typename Good>
std::optional<Point> findSquare(const Rect& area, const Good& good) {
    const auto centreOf = [](Pixel corner) {
        return Point{static_cast<double>(corner.x + half), static_cast<double>(corner.y + half)};
    };
    // The first and last corners that keep the square in the area, rounded out to whole pixels:
    // for x 100.5 and width 60 they run from 100 to 161 - 44 = 117, and the middle one is 108.
    const Pixel first{static_cast<int>(area.x), static_cast<int>(area.y)};
    const Pixel last{static_cast<int>(std::ceil(area.x + area.width)) - fingerSize,
                     static_cast<int>(std::ceil(area.y + area.height)) - fingerSize};
    if (last.x < first.x || last.y < first.y) return std::nullopt;

    const Pixel middle{(first.x + last.x) / 2, (first.y + last.y) / 2};
    if (!flawOf(middle, good)) return centreOf(middle);

    // A flaw rules out every square that holds it, so the search leaps past it.
    for (int y = first.y; y <= last.y;) {
        // Each square in the rows down to the highest flaw holds a flaw found in this pass: with y
        // 200 and flaws at 243 and 230, the next row to try is 231.
        int highestFlaw = y + reach;
        for (int x = first.x; x <= last.x;) {
            const auto flaw = flawOf({x, y}, good);
            if (!flaw) return centreOf({x, y});
            // Corners up to the flaw's column would still hold it: corner 100 with a flaw at 143
            // goes on at 144.
            x = flaw->x + 1;
            highestFlaw = std::min(highestFlaw, flaw->y);
        }
        y = highestFlaw + 1;
    }
    return std::nullopt;
}

/// What takes the presses that fall on the clip's own shapes.
std::vector<std::string> obstacles(const Clip& clip, const HitMap& map) {
    constexpr double pitch = 4;
    const Rect& area = map.area();
    std::set<std::string> names;
    if (!intersection(area, bannerArea).empty()) names.insert("the banner");
    for (double y = area.y + 0.5; y < area.y + area.height; y += pitch) {
        for (double x = area.x + 0.5; x < area.x + area.width; x += pitch) {
            const Clip* hit = map.clipAt({x, y});
            if (!hit || isWithin(hit, clip)) continue;
            // A hit on a parent means that its own drawing lies over the clip.
            names.insert(isWithin(&clip, *hit) ? "drawing above it in " + inQuotes(pathOf(*hit))
                                               : inQuotes(pathOf(*hit)));
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace

Rect tapBounds(const Clip& clip) {
    std::vector<PlacedShape> shapes;
    collectShapes(clip, toStage(clip), wholeStage, clip, shapes);
    Rect bounds;
    for (const PlacedShape& placed : shapes) bounds = enclosing(bounds, placed.bounds);
    return intersection(bounds, wholeStage);
}

std::optional<Point> findTapSpot(const Clip& clip) {
    const HitMap map(clip);
    // comesFirst asks more, so it goes first; isWithin then also accepts a press that a child's
    // handler takes.
    for (const auto reaches : {comesFirst, isWithin}) {
        const auto good = [&](Point point) {
            return !bannerArea.contains(point) && reaches(map.clipAt(point), clip);
        };
        if (const auto spot = findSquare(map.area(), good)) return spot;
    }
    return std::nullopt;
}

bool stillTapSpot(const Clip& clip, Point spot) {
    // 21.5 leads from the centre to the middle of the corner pixels: a spot at 122 tries 100.5 and
    // 143.5.
    constexpr double edge = half - 0.5;
    constexpr Point offsets[] = {
        {0, 0}, {-edge, -edge}, {edge, -edge}, {-edge, edge}, {edge, edge}};
    return std::ranges::all_of(offsets, [&](Point offset) {
        const Point point{spot.x + offset.x, spot.y + offset.y};
        return comesFirst(clip.scene().stage().clipAt(point), clip);
    });
}

std::string whyNoTapSpot(const Clip& clip) {
    const HitMap map(clip);
    const Rect& area = map.area();
    const std::string name = inQuotes(pathOf(clip));
    if (area.empty()) return name + " is off the stage or has nothing that takes taps";

    const auto whole = [](double value) { return std::to_string(std::lround(value)); };
    const std::string lack = name + " (" + whole(area.width) + " x " + whole(area.height) + " at " +
                             whole(area.x) + "," + whole(area.y) + ") has no free 44 x 44 square";
    const auto inTheWay = obstacles(clip, map);
    if (inTheWay.empty()) return lack + ": it is too small";
    return lack + "; in the way: " + join(inTheWay, ", ");
}

}  // namespace playtest
