#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "display/art.h"
#include "display/clip.h"
#include "display/clock.h"

namespace display {

class Stage;

/// Gives a newly built clip its behaviour, usually by setting its frame script.
using ClipClass = std::function<void(Clip&)>;
/// Classes by the names that the art gives in `data-class`.
using ClipClasses = std::map<std::string, ClipClass, std::less<>>;

/// Where a tween takes a clip. What is left out does not change.
struct Tween {
    std::optional<Point> position;
    std::optional<double> scaleX;
    std::optional<double> alpha;
    Duration duration{};
    std::function<void()> onComplete;
};

/// A tree of clips with the classes that script it and the timers that drive it: the shell is one
/// scene, each play of a level another. When a scene ends, nothing of it runs any more.
///
/// A scene must not be destroyed from within one of its own handlers or timers; end() is safe.
class Scene {
public:
    /// The root is not on the stage yet and stands before its first frame: add it to a clip, then
    /// send it to a frame. Throws AssetError if the symbol uses a class that is not in `classes`.
    Scene(Stage& stage, const Symbol& symbol, ClipClasses classes = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] Stage& stage() const { return stage_; }
    [[nodiscard]] Clip& root() const { return *root_; }

    TimerId after(Duration delay, Clock::Action action);
    TimerId every(Duration period, Clock::Action action);
    void cancel(TimerId id);

    /// Moves the clip with an ease-out. A tween that the clip already has ends where it is,
    /// without completing.
    void tween(Clip& clip, Tween target);
    void stopTween(const Clip& clip);
    /// A transform that stays the same all through the clip's tween, for a renderer to draw it at:
    /// its last position, at its widest. Without a tween, the clip's own transform.
    [[nodiscard]] Matrix steadyTransform(const Clip& clip) const;

    /// Takes the root off the stage and ends every delay, timer, tween and playing clip for good.
    void end();
    [[nodiscard]] bool ended() const { return ended_; }

private:
    friend class Clip;
    struct Motion;
    struct RunningTween {
        TimerId nextStep;
        Matrix steady;
    };

    void checkClasses(const Symbol& symbol);
    void applyClass(const Symbol& symbol, Clip& clip) const;
    Clip& standIn();
    void stepTween(const Motion& motion);

    Stage& stage_;
    ClipClasses classes_;
    std::set<const Symbol*> checked_;
    std::map<const Clip*, RunningTween> tweens_;
    bool ended_ = false;
    std::shared_ptr<Clip> root_;
    std::shared_ptr<Clip> standIn_;
};

/// A symbol of one empty frame, for clips that only hold others.
const Symbol& emptySymbol();

}  // namespace display
