#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/art.h"
#include "display/clip.h"
#include "display/clock.h"
#include "display/scene.h"

namespace display {

/// The top of the display: it holds the tree and the clock, and takes the pointer's events.
class Stage {
public:
    /// Hears of every missing child, label or frame. The game goes on afterwards.
    using DefectHandler = std::function<void(const std::string&)>;

    Stage(Art& art, DefectHandler onDefect);

    [[nodiscard]] Art& art() const { return art_; }
    [[nodiscard]] Clock& clock() { return clock_; }
    /// An empty clip that scenes are added to.
    [[nodiscard]] Clip& root() const { return scene_.root(); }

    /// The innermost shown clip with a shape under the point, handler or none, at any alpha.
    [[nodiscard]] Clip* clipAt(Point point) const;
    /// Whether that clip, or one around it, is a button.
    [[nodiscard]] bool buttonAt(Point point) const;

    /// An event reaches the clip under the pointer, then each enclosing clip.
    void press(Point point);
    /// Clicks the clips that were under both the press and the release.
    void release(Point point);

    /// Whether no delay or tween is pending and no shown clip is playing.
    [[nodiscard]] bool settled() const;

    void invalidate() { changed_ = true; }
    /// Whether the picture has changed since the last call.
    bool takeChanged();

    void reportDefect(const std::string& what) const { onDefect_(what); }

private:
    [[nodiscard]] std::vector<std::shared_ptr<Clip>> clipsAround(Point point) const;

    Art& art_;
    DefectHandler onDefect_;
    Clock clock_;
    bool changed_ = true;
    std::vector<std::weak_ptr<Clip>> pressed_;
    Scene scene_;
};

}  // namespace display
