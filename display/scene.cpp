/*
 * Runs scripted clips and their tweens on the stage's clock. The scene passes itself as the owner
 * of each timer it sets, so end() can cancel them together, and ended_ keeps later calls from
 * setting new ones. A tween is a chain of single delays: each step writes the clip's values and
 * sets the next, while tweens_ holds the pending step's id for stopTween().
 */
#include "display/scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "display/stage.h"

namespace display {
namespace {

double easeOut(double progress) {
    return 1 - (1 - progress) * (1 - progress);
}

// Compares by size but returns the signed value, so a mirrored clip stays mirrored: wider(-1, 0.5)
// gives -1.
double wider(double scale, double other) {
    return std::abs(scale) > std::abs(other) ? scale : other;
}

}  // namespace

struct Scene::Motion {
    std::shared_ptr<Clip> clip;
    Tween target;
    Duration start;
    Point position;
    double scaleX;
    double alpha;
};

const Symbol& emptySymbol() {
    static const Symbol empty{.source = "an empty clip"};
    return empty;
}

Scene::Scene(Stage& stage, const Symbol& symbol, ClipClasses classes)
    : stage_(stage),
      classes_(std::move(classes)),
      root_(std::make_shared<Clip>(*this, symbol, "")) {
    // Throws before the root's class runs; at() in applyClass() relies on this check.
    checkClasses(symbol);
    applyClass(symbol, *root_);
}

Scene::~Scene() {
    end();
}

TimerId Scene::after(Duration delay, Clock::Action action) {
    return ended_ ? 0 : stage_.clock().after(delay, std::move(action), this);
}

TimerId Scene::every(Duration period, Clock::Action action) {
    return ended_ ? 0 : stage_.clock().every(period, std::move(action), this);
}

void Scene::cancel(TimerId id) {
    stage_.clock().cancel(id);
}

void Scene::tween(Clip& clip, Tween target) {
    if (ended_) return;
    stopTween(clip);
    // The first step runs at once, so a tween of zero duration completes before this call returns.
    stepTween({clip.shared_from_this(), std::move(target), stage_.clock().now(), clip.position(),
               clip.scaleX(), clip.alpha()});
}

void Scene::stopTween(const Clip& clip) {
    if (const auto running = tweens_.extract(&clip)) {
        if (clip.shown()) stage_.invalidate();  // It may have been drawn stretched.
        cancel(running.mapped().nextStep);
    }
}

Matrix Scene::steadyTransform(const Clip& clip) const {
    const auto running = tweens_.find(&clip);
    return running == tweens_.end() ? clip.transform() : running->second.steady;
}

void Scene::stepTween(const Motion& motion) {
    Clip& clip = *motion.clip;
    const Tween& to = motion.target;
    const Duration left = motion.start + to.duration - stage_.clock().now();
    const bool done = left <= Duration::zero();
    // Testing `done` first keeps a zero duration out of the division. A quarter of the way
    // through, easeOut() gives 1 - 0.75 * 0.75 = 0.4375.
    const double t = done ? 1 : easeOut(1 - std::chrono::duration<double>(left) / to.duration);

    if (to.position) {
        clip.setPosition({std::lerp(motion.position.x, to.position->x, t),
                          std::lerp(motion.position.y, to.position->y, t)});
    }
    if (to.scaleX) clip.setScaleX(std::lerp(motion.scaleX, *to.scaleX, t));
    if (to.alpha) clip.setAlpha(std::lerp(motion.alpha, *to.alpha, t));

    if (done) {
        // Erased before onComplete, which may start another tween on the same clip; erasing
        // afterwards would drop the new one.
        tweens_.erase(&clip);
        if (to.onComplete) to.onComplete();
    } else {
        // The last wait is cut to what is left, so the tween lands on its end: 20 ms gives steps
        // at 0, 16.667 and 20 ms. The copied motion keeps the clip alive until then.
        tweens_[&clip] = {
            after(std::min(left, displayTick), [this, motion] { stepTween(motion); }),
            clip.transformAt(to.position.value_or(clip.position()),
                             to.scaleX ? wider(motion.scaleX, *to.scaleX) : clip.scaleX())};
    }
}

void Scene::end() {
    ended_ = true;
    stage_.clock().cancelAll(this);
    tweens_.clear();
    root_->removeFromParent();
}

void Scene::checkClasses(const Symbol& symbol) {
    if (!checked_.insert(&symbol).second) return;
    if (!symbol.className.empty() && !classes_.contains(symbol.className)) {
        throw AssetError(symbol.source + ": unknown data-class \"" + symbol.className + '"');
    }
    for (const Placement& placement : symbol.placements) {
        if (placement.symbol) checkClasses(*placement.symbol);
    }
}

void Scene::applyClass(const Symbol& symbol, Clip& clip) const {
    if (!symbol.className.empty()) classes_.at(symbol.className)(clip);
}

Clip& Scene::standIn() {
    if (!standIn_) standIn_ = std::make_shared<Clip>(*this, emptySymbol(), "missing");
    return *standIn_;
}

}  // namespace display
