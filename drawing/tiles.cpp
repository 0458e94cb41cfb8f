/*
 * Paints figures from cached patches of tiles, placed at whole-pixel offsets. prepare() measures
 * the figures, lists the patches that the cache lacks and passes them to rasterise(), which
 * records the looks, runs the jobs on the workers and stores what they made. paint() draws from
 * the cache and calls prepare() itself for a figure that is not ready.
 */
#include "drawing/tiles.h"

#include <algorithm>
#include <unordered_set>

#include "drawing/transform.h"
#include "drawing/workers.h"

namespace drawing {
namespace {

// Small patches share out evenly and reach little beyond the screen, but a path is worked out again
// in each one that it crosses.
constexpr int patchWidth = 8 * Cell::side;
constexpr int patchHeight = 4 * Cell::side;

/// Where the patch starts that holds a pixel, along a side of that length.
int startOf(int pixel, int side) {
    // Adding the side before the second remainder rounds down instead of towards zero: for a side
    // of 100, pixel -30 starts at -100 and pixel 250 at 200.
    return pixel - (pixel % side + side) % side;
}

}  // namespace

struct Tiles::Job {
    Patch patch;
    int turn = 0;  ///< Among the jobs for one figure.
    const Recording* recording = nullptr;

    [[nodiscard]] std::vector<Tile> run() const {
        const Cell& corner = patch.corner;
        const Box cell = corner.box();
        const Box whole = Box{0, 0, patchWidth, patchHeight}.moved(cell.left, cell.top);
        const Box area = whole & Box::around(mapped(recording->bounds(), corner.transform));
        const Surface pixels = recording->rasterise(corner.transform, area);

        std::vector<Tile> tiles;
        for (int y = 0; y < patchHeight; y += Cell::side) {
            for (int x = 0; x < patchWidth; x += Cell::side) {
                const Box box = cell.moved(x, y) & area;
                // Tile's constructor reads the first pixel of its box at once, so an empty box
                // must not reach it.
                if (box.empty()) continue;
                if (Tile tile(pixels, area, box); !tile.clear()) tiles.push_back(std::move(tile));
            }
        }
        return tiles;
    }
};

int Tiles::prepare(std::span<const Figure> figures, const Box& visible) {
    // Looks are measured in one batch first, because patchesOf() works from the bounds of the
    // picture.
    std::vector<Look> unmeasured;
    for (const Figure& figure : figures) {
        if (!shapes_.measured(figure.look)) unmeasured.push_back(figure.look);
    }
    shapes_.record(unmeasured);

    std::vector<Job> jobs;
    std::unordered_set<Patch, PatchHash> planned;
    for (const Figure& figure : figures) {
        for (int turn = 0; const Patch& patch : patchesOf(figure, visible)) {
            // Figures can share a patch. It is planned once, for the first figure that lacks it.
            if (patches_.find(patch) || !planned.insert(patch).second) continue;
            jobs.push_back({patch, turn++});
        }
    }
    // A figure with new patches has exactly one job of turn 0. If three figures add 3, 0 and 2
    // patches, the turns are 0, 1, 2, 0, 1 and the result is 2.
    const auto lacking = std::ranges::count(jobs, 0, &Job::turn);
    rasterise(std::move(jobs));
    return static_cast<int>(lacking);
}

bool Tiles::paint(cairo_t* canvas, const Figure& figure) {
    const Box visible = visibleBox(canvas);
    const Alignment at(figure.toPixels);
    bool rasterised = false;
    for (const Patch& patch : patchesOf(figure, visible)) {
        if (!patches_.find(patch)) rasterised = prepare({&figure, 1}, visible) > 0;
        for (const Tile& tile : *patches_.find(patch)) {
            if (!(tile.box().moved(at.x, at.y) & visible).empty()) tile.paint(canvas, at.x, at.y);
        }
    }
    return rasterised;
}

std::vector<Tiles::Patch> Tiles::patchesOf(const Figure& figure, const Box& visible) {
    if (flattens(figure.toPixels)) return {};
    const Alignment at(figure.toPixels);
    const Box shown = Box::around(mapped(shapes_.pictureBounds(figure.look), at.rest)) &
                      visible.moved(-at.x, -at.y);
    std::vector<Patch> patches;
    // Starts are multiples of the patch size, not the edge of what is visible, so scrolling finds
    // the same patches again.
    for (int y = startOf(shown.top, patchHeight); y < shown.bottom; y += patchHeight) {
        for (int x = startOf(shown.left, patchWidth); x < shown.right; x += patchWidth) {
            const Cell corner{figure.look.shape, at.rest, Cell::indexOf(x), Cell::indexOf(y)};
            patches.push_back({corner, figure.look.text});
        }
    }
    return patches;
}

void Tiles::rasterise(std::vector<Job> jobs) {
    std::vector<Look> looks;
    for (const Job& job : jobs) {
        if (job.turn == 0) looks.push_back(job.patch.look());
    }
    shapes_.record(looks);
    for (Job& job : jobs) job.recording = &shapes_.picture(job.patch.look());

    // Jobs for one figure may have to wait for each other, so the figures take turns.
    std::ranges::stable_sort(jobs, {}, &Job::turn);
    // Results are matched to jobs by index, so the jobs must be in their final order by now.
    auto made = shapes_.workers().map(jobs, [](const Job& job) { return job.run(); });
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        std::size_t bytes = 0;
        for (const Tile& tile : made[i]) bytes += tile.bytes();
        // A patch whose tiles were all clear is stored as an empty list, which keeps it from being
        // rasterised again.
        patches_.add(jobs[i].patch, std::move(made[i]), bytes);
    }
}

}  // namespace drawing
