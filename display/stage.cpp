/*
 * Finds what lies under the pointer and passes presses and clicks up from there. Both go by
 * clipsAround(), a list of owning pointers from the innermost hit clip outwards. press() remembers
 * its list weakly, and release() clicks the clips that are in both lists. A separate walk of the
 * tree, skipping invisible clips, tells settled() whether anything plays.
 */
#include "display/stage.h"

#include <algorithm>
#include <utility>

namespace display {
namespace {

Clip* topmostAt(Art& art, Clip& clip, const Matrix& parentToStage, Point point) {
    if (!clip.visible()) return nullptr;
    const Matrix toStage = parentToStage * clip.transform();
    const auto layers = clip.layers();
    // Later layers lie over earlier ones, so the search runs backwards and the first hit is the
    // topmost.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (layer->child) {
            if (Clip* hit = topmostAt(art, *layer->child, toStage, point)) return hit;
        } else if (art.covers(layer->placement->shape, toStage * layer->placement->transform,
                              point)) {
            return &clip;
        }
    }
    return nullptr;
}

bool anyPlaying(const Clip& clip) {
    if (!clip.visible()) return false;
    return clip.playing() || std::ranges::any_of(clip.layers(), [](const Clip::Layer& layer) {
               return layer.child && anyPlaying(*layer.child);
           });
}

}  // namespace

// scene_ is declared last in the class, so it is destroyed first, while the clock on which its
// end() cancels timers still exists.
Stage::Stage(Art& art, DefectHandler onDefect)
    : art_(art), onDefect_(std::move(onDefect)), scene_(*this, emptySymbol()) {}

Clip* Stage::clipAt(Point point) const {
    return topmostAt(art_, root(), {}, point);
}

std::vector<std::shared_ptr<Clip>> Stage::clipsAround(Point point) const {
    std::vector<std::shared_ptr<Clip>> clips;
    for (Clip* clip = clipAt(point); clip; clip = clip->parent()) {
        clips.push_back(clip->shared_from_this());
    }
    return clips;
}

bool Stage::buttonAt(Point point) const {
    return std::ranges::any_of(clipsAround(point), &Clip::hasHandler);
}

// The way up is fixed, and kept alive, before any handler runs: one may remove its own clip.
void Stage::press(Point point) {
    const auto clips = clipsAround(point);
    pressed_.assign(clips.begin(), clips.end());
    for (const auto& clip : clips) clip->handle(Pointer::Press);
}

void Stage::release(Point point) {
    const auto pressed = std::exchange(pressed_, {});
    for (const auto& clip : clipsAround(point)) {
        // A clip that has died since the press locks to null and matches nothing.
        const auto same = [&](const std::weak_ptr<Clip>& other) { return other.lock() == clip; };
        if (std::ranges::any_of(pressed, same)) clip->handle(Pointer::Click);
    }
}

bool Stage::settled() const {
    // Tween steps are delays too, so the first test covers running tweens.
    return !clock_.hasDelays() && !anyPlaying(root());
}

bool Stage::takeChanged() {
    return std::exchange(changed_, false);
}

}  // namespace display
