/*
 * Runs a clip's timeline: it builds the children that stand on a frame, runs frame scripts and
 * keeps the tree of clips linked. Going to a frame has two phases: buildFrame() changes the layers
 * and marks scripts as pending, then runScripts() runs them, children before parent. Layers own
 * their children through shared pointers, while the link to the parent is a plain pointer that
 * must be cleared whenever the two part. Scripts can move, remove or stop clips in the middle of
 * these steps, so several methods hold a pointer to their own clip and look at its state again
 * afterwards.
 */
#include "display/clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "display/scene.h"
#include "display/stage.h"

namespace display {
namespace {

// The binary search relies on `frames` being in ascending order.
bool standsOn(const Placement& placement, int frame) {
    return placement.frames.empty() || std::ranges::binary_search(placement.frames, frame);
}

}  // namespace

Clip::Clip(Scene& scene, const Symbol& symbol, std::string name)
    : scene_(scene), symbol_(symbol), name_(std::move(name)) {}

// A child can outlive this clip, for instance through its play timer, and must not be left
// pointing at a dead parent.
Clip::~Clip() {
    for (const Layer& layer : layers_) {
        if (layer.child) layer.child->parent_ = nullptr;
    }
}

// Clips without a name add nothing: "lid" in an unnamed clip in "box" gives "box.lid".
std::string Clip::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() || name_.empty() ? above + name_ : above + '.' + name_;
}

// Follows the backmost child with a matching name and does not try another of that name if the
// rest of the path fails there.
Clip* Clip::find(std::string_view path) {
    if (path.empty()) return this;
    const auto dot = path.find('.');
    const auto first = path.substr(0, dot);
    for (const Layer& layer : layers_) {
        if (!layer.child || layer.child->name_ != first) continue;
        return dot == std::string_view::npos ? layer.child.get()
                                             : layer.child->find(path.substr(dot + 1));
    }
    return nullptr;
}

Clip& Clip::child(std::string_view path) {
    if (Clip* found = find(path)) return *found;
    const auto label = currentLabel();
    scene_.stage().reportDefect("no child \"" + std::string(path) + "\" on frame " +
                                (label.empty() ? std::to_string(frame_) : std::string(label)) +
                                " of " + symbol_.source);
    return scene_.standIn();
}

Clip& Clip::addChild(const Symbol& symbol, std::string name) {
    scene_.checkClasses(symbol);
    const auto added = buildChild({.symbol = &symbol, .name = std::move(name)});
    // The null placement marks the layer as added by code, which makes buildFrame() carry it from
    // frame to frame.
    layers_.push_back({nullptr, added});
    redraw();
    added->runScripts();
    return *added;
}

Clip& Clip::addChildBehind(const Symbol& symbol, std::string name) {
    Clip& added = addChild(symbol, std::move(name));
    // Moves the newcomer from last to first: a, b, new becomes new, a, b.
    std::rotate(layers_.begin(), layers_.end() - 1, layers_.end());
    layers_.front().behind = true;
    return added;
}

void Clip::addChild(Clip& root) {
    // Taken before the removal, since the old parent's layer may be the last owner.
    auto added = root.shared_from_this();
    root.removeFromParent();
    root.parent_ = this;
    layers_.push_back({nullptr, std::move(added)});
    redraw();
}

void Clip::removeFromParent() {
    if (!parent_) return;
    // Erasing the layer may drop the last other owner, and parent_ is still written after that.
    const auto self = shared_from_this();
    // Must come before the unlinking: a clip without its parent no longer counts as shown, so the
    // stage would not be invalidated.
    redraw();
    std::erase_if(parent_->layers_, [&](const Layer& layer) { return layer.child == self; });
    parent_ = nullptr;
}

bool Clip::onStage() const {
    return parent_ ? parent_->onStage() : this == &scene_.stage().root();
}

bool Clip::shown() const {
    return visible_ && (parent_ ? parent_->shown() : onStage());
}

// If several labels share the frame, the first in alphabetical order is returned.
std::string_view Clip::currentLabel() const {
    for (const auto& [label, frame] : symbol_.labels) {
        if (frame == frame_) return label;
    }
    return {};
}

bool Clip::playing() const {
    return playTimer_ != 0 && !scene_.ended();
}

void Clip::gotoAndStop(int frame) {
    // Stopping releases the timer's hold on the clip, which may be the last one.
    const auto self = shared_from_this();
    stop();
    enter(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    const auto found = symbol_.labels.find(label);
    if (found != symbol_.labels.end()) {
        gotoAndStop(found->second);
    } else {
        scene_.stage().reportDefect("no label \"" + std::string(label) + "\" in " + symbol_.source);
    }
}

// Restarts the timer, so the new frame gets a full tick. Playing starts before the frame is
// entered, so that the frame's script can stop it.
void Clip::gotoAndPlay(int frame) {
    stop();
    play();
    enter(frame);
}

void Clip::play() {
    if (playing()) return;
    // The callback owns the clip, which therefore stays alive while it plays, even outside the
    // tree.
    playTimer_ = scene_.every(timelineTick, [self = shared_from_this()] { self->advance(); });
}

void Clip::stop() {
    // The id is zeroed before the cancel, which may release the clip itself.
    if (playing()) scene_.cancel(std::exchange(playTimer_, 0));
}

// The last frame lasts a full tick too: with three frames, the tick after frame 3 either goes to 1
// or stops.
void Clip::advance() {
    if (frame_ < frameCount()) {
        enter(frame_ + 1);
    } else if (symbol_.play == Symbol::Play::Loop && onStage()) {
        enter(1);
    } else {
        stop();
    }
}

void Clip::enter(int frame) {
    // A bad frame leaves the clip on the one it had.
    if (frame < 1 || frame > frameCount()) {
        scene_.stage().reportDefect("no frame " + std::to_string(frame) + " in \"" + name_ +
                                    "\" (" + symbol_.source + ")");
        return;
    }
    buildFrame(frame);
    runScripts();
}

// The class is applied before the first frame is built. Scripts are merely left pending here; the
// caller must run them once the child is in its layers.
std::shared_ptr<Clip> Clip::buildChild(const Placement& placement) {
    const Symbol& symbol = *placement.symbol;
    auto built = std::make_shared<Clip>(scene_, symbol, placement.name);
    built->parent_ = this;
    built->place(placement);
    scene_.applyClass(symbol, *built);
    if (symbol.play != Symbol::Play::No) built->play();
    built->buildFrame(1);
    return built;
}

// Splits the matrix into position, scale and unit axes, so that scale can change without losing
// rotation. For a=0, b=2, c=-3, d=0 the scales are 2 and 3 and the axes 0, 1, -1, 0. Scales come
// out positive, so mirroring stays in the axes.
void Clip::place(const Placement& placement) {
    const Matrix& m = placement.transform;
    visible_ = placement.visible;
    alpha_ = placement.alpha;
    position_ = {m.e, m.f};
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    // A zero scale has no direction to divide out, so the axes stay as they were.
    if (scaleX_ > 0 && scaleY_ > 0) {
        axes_ = {m.a / scaleX_, m.b / scaleX_, m.c / scaleY_, m.d / scaleY_, 0, 0};
    }
}

// Children whose placement stands on both the old and the new frame are kept with their state;
// others are built afresh. The script is marked pending even if the frame is unchanged, which is
// how a repeated go-to runs it again.
void Clip::buildFrame(int frame) {
    scriptPending_ = true;
    if (frame == frame_) return;
    frame_ = frame;

    std::vector<Layer> before = std::exchange(layers_, {});
    for (const Placement& placement : symbol_.placements) {
        if (!standsOn(placement, frame)) continue;
        const auto kept = std::ranges::find(before, &placement, &Layer::placement);
        if (kept != before.end()) {
            // The moved-from layer keeps its placement but loses its child, so the loop over the
            // leftovers skips it.
            layers_.push_back(std::move(*kept));
        } else if (placement.symbol) {
            layers_.push_back({&placement, buildChild(placement)});
        } else {
            layers_.push_back({&placement, nullptr});
        }
    }
    // Counts the layers put at the back so far, which keeps them in their former order.
    int behind = 0;
    for (Layer& layer : before) {
        if (!layer.placement) {
            const auto at = layer.behind ? layers_.begin() + behind++ : layers_.end();
            layers_.insert(at, std::move(layer));
        } else if (layer.child) {
            layer.child->parent_ = nullptr;
        }
    }
    redraw();
}

// Any script may send this clip elsewhere. That go-to runs whatever is then pending, so each
// turn here looks afresh at what is left to do.
void Clip::runScripts() {
    const auto self = shared_from_this();
    const auto pending = [](const Layer& l) { return l.child && l.child->scriptPending_; };
    const int frame = frame_;
    // Cleared before any script runs, so that a go-to on the parent from within does not start
    // this clip a second time.
    scriptPending_ = false;
    for (auto next = std::ranges::find_if(layers_, pending); next != layers_.end();
         next = std::ranges::find_if(layers_, pending)) {
        next->child->runScripts();
    }
    // If a child's script moved this clip to another frame, that go-to has already run the script
    // for it.
    if (!script_ || frame_ != frame || scene_.ended()) return;
    const FrameScript script = script_;  // A copy, since it may replace itself.
    script(*this, frame);
}

// Puts together what place() took apart: scale first, then the art's axes, then position.
Matrix Clip::transformAt(Point position, double scaleX) const {
    return Matrix{.e = position.x, .f = position.y} * axes_ * Matrix{.a = scaleX, .d = scaleY_};
}

void Clip::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    // Asked of the parent, because a clip just hidden is no longer shown and its own redraw()
    // would do nothing.
    if (parent_) parent_->redraw();
}

void Clip::redraw() {
    if (shown()) scene_.stage().invalidate();
}

// A frame script that runs again can thus attach its handlers again without doubling them. The
// same name may still serve both events.
void Clip::on(Pointer event, std::string_view name, Handler handler) {
    const auto same = [&](const Attached& a) { return a.event == event && a.name == name; };
    if (std::ranges::none_of(handlers_, same)) {
        handlers_.push_back({event, std::string(name), std::move(handler)});
    }
}

void Clip::off(std::string_view name) {
    std::erase_if(handlers_, [&](const Attached& attached) { return attached.name == name; });
}

void Clip::off() {
    handlers_.clear();
}

void Clip::handle(Pointer event) {
    // A copy, since a handler may attach or detach handlers.
    for (const Attached& attached : std::vector(handlers_)) {
        // Tested for each handler, since an earlier one may end the scene.
        if (attached.event == event && !scene_.ended()) attached.handler(*this);
    }
}

}  // namespace display
