#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/art.h"
#include "display/clock.h"
#include "display/geometry.h"

namespace display {

class Scene;

/// A click is a press and a release on the same clip.
enum class Pointer { Press, Click };

/// A halo outside whatever a clip draws: its outline, blurred `quality` times by a box of
/// blurX by blurY stage units, then multiplied by `strength`.
struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    double alpha = 1;
    double blurX = 0;
    double blurY = 0;
    double strength = 1;
    int quality = 1;

    bool operator==(const Glow&) const = default;
};

/// A thing on display: a symbol's timeline with a play head, children, a look and handlers.
/// Clips stand still unless they are told to play. They are made by their parent or their Scene.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    /// Gets the clip that it was attached to.
    using Handler = std::function<void(Clip&)>;
    /// Runs each time the clip enters a frame.
    using FrameScript = std::function<void(Clip&, int frame)>;

    /// One thing that the clip shows now: a child, or else the placement's shape.
    struct Layer {
        const Placement* placement;  ///< Null for a child that was added by code.
        std::shared_ptr<Clip> child;
        bool behind = false;  ///< Added by code behind the timeline's own layers.
    };

    /// The new clip is empty, before its first frame.
    Clip(Scene& scene, const Symbol& symbol, std::string name);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // ----- The tree

    [[nodiscard]] Scene& scene() const { return scene_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    /// Instance names from the top of the tree down to this clip, joined by dots.
    [[nodiscard]] std::string path() const;
    [[nodiscard]] Clip* parent() const { return parent_; }
    /// Back to front.
    [[nodiscard]] std::span<const Layer> layers() const { return layers_; }

    /// The descendant at a path such as "box.lid", or null. An empty path is the clip itself.
    [[nodiscard]] Clip* find(std::string_view path);
    /// The same for a child that must be there. A missing one is reported as a defect, and a
    /// stand-in that nobody sees is returned so that the game can go on.
    Clip& child(std::string_view path);

    /// Builds a child on top of all others, on its first frame. It stays on every frame.
    Clip& addChild(const Symbol& symbol, std::string name);
    /// The same, behind everything that the clip shows.
    Clip& addChildBehind(const Symbol& symbol, std::string name);
    /// Puts the root of another scene, or a child that was added before, on top of all others.
    void addChild(Clip& root);
    void removeFromParent();

    /// Whether the clip is in the stage's tree. A clip kept alive by a delay may have left it.
    [[nodiscard]] bool onStage() const;
    /// On the stage and visible, with all its ancestors.
    [[nodiscard]] bool shown() const;

    // ----- The timeline

    [[nodiscard]] int currentFrame() const { return frame_; }
    [[nodiscard]] int frameCount() const { return symbol_.frameCount; }
    /// The label of the current frame; empty if it has none.
    [[nodiscard]] std::string_view currentLabel() const;
    [[nodiscard]] bool playing() const;

    /// Builds the frame's children, runs their first-frame scripts and then the clip's own script.
    /// Going to the frame that is already shown keeps its children and runs the script again.
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    /// Plays until a script stops the clip or the last frame is reached (a looping symbol starts
    /// again while it is on the stage). A clip that leaves the stage plays on to its end.
    void play();
    void stop();
    void setFrameScript(FrameScript script) { script_ = std::move(script); }

    // ----- The look

    [[nodiscard]] bool visible() const { return visible_; }
    [[nodiscard]] double alpha() const { return alpha_; }
    [[nodiscard]] Point position() const { return position_; }
    [[nodiscard]] double scaleX() const { return scaleX_; }
    [[nodiscard]] double scaleY() const { return scaleY_; }
    [[nodiscard]] const std::optional<Glow>& glow() const { return glow_; }
    /// When set, replaces the words of every text in the clip's own shapes.
    [[nodiscard]] const std::optional<std::string>& text() const { return text_; }
    /// From the clip's coordinates to its parent's.
    [[nodiscard]] Matrix transform() const { return transformAt(position_, scaleX_); }
    /// The same, if the clip had that position and scale.
    [[nodiscard]] Matrix transformAt(Point position, double scaleX) const;

    void setVisible(bool visible);
    void setAlpha(double alpha) { change(alpha_, alpha); }
    void setPosition(Point position) { change(position_, position); }
    void setScaleX(double scale) { change(scaleX_, scale); }
    void setScaleY(double scale) { change(scaleY_, scale); }
    void setGlow(const std::optional<Glow>& glow) { change(glow_, glow); }
    void setText(std::string text) { change(text_, std::optional{std::move(text)}); }

    // ----- The pointer

    /// Attaches a handler and marks the clip as a button. Does nothing more if a handler of that
    /// name is already attached for the event.
    void on(Pointer event, std::string_view name, Handler handler);
    /// Detaches the handlers of that name. A clip left without any stops being a button.
    void off(std::string_view name);
    /// Detaches every handler.
    void off();
    /// A clip with a handler is a button, and shows the hand cursor.
    [[nodiscard]] bool hasHandler() const { return !handlers_.empty(); }
    /// Runs the clip's own handlers for the event. The Stage calls this as an event bubbles.
    void handle(Pointer event);

private:
    struct Attached {
        Pointer event;
        std::string name;
        Handler handler;
    };

    std::shared_ptr<Clip> buildChild(const Placement& placement);
    void place(const Placement& placement);
    void enter(int frame);
    void buildFrame(int frame);
    void runScripts();
    void advance();
    void redraw();

    template <typename T>
    void change(T& property, const T& value) {
        if (property == value) return;
        property = value;
        redraw();
    }

    Scene& scene_;
    const Symbol& symbol_;
    std::string name_;
    Clip* parent_ = nullptr;
    std::vector<Layer> layers_;

    int frame_ = 0;
    bool scriptPending_ = false;
    TimerId playTimer_ = 0;
    FrameScript script_;

    bool visible_ = true;
    double alpha_ = 1;
    Point position_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    Matrix axes_;  // The rotation, skew or mirroring that the art gave it, at scale 1.
    std::optional<Glow> glow_;
    std::optional<std::string> text_;

    std::vector<Attached> handlers_;
};

}  // namespace display
