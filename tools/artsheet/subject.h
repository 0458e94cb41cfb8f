#pragma once

#include <string>
#include <vector>

#include "display/stage.h"
#include "drawing/box.h"
#include "drawing/library.h"

namespace artsheet {

/// One frame of a symbol, to be drawn.
struct Subject {
    const display::Symbol* symbol = nullptr;
    int frame = 1;
    std::string caption;
    drawing::Box bounds;  ///< Around every frame that was asked for with it, so that moves show.
};

/// A child to show, on a frame: "lid=2", "box.lid=open".
struct Pose {
    std::string path;
    std::string frame;
    bool used = false;  ///< Whether any subject has had such a child.

    /// Throws std::runtime_error.
    static Pose parse(const std::string& text);
};

/// Where a named clip takes taps.
struct TapArea {
    std::string name;
    drawing::Box box;
};

/// A subject on a stage of its own, without its scripts, over a plain ground.
class Model {
public:
    /// Throws std::runtime_error if a pose names a frame that its child lacks.
    Model(drawing::Library& library, const Subject& subject, std::vector<Pose>& poses);

    [[nodiscard]] const display::Stage& stage() const { return stage_; }
    /// Around all that is shown, or takes taps, in the symbol's coordinates.
    [[nodiscard]] drawing::Box bounds() const;
    /// Moves and scales the subject so that `view` fills the stage.
    void frame(const display::Rect& view);
    /// In the stage's coordinates.
    [[nodiscard]] std::vector<TapArea> tapAreas() const;

private:
    drawing::Library& library_;
    display::Stage stage_;
    display::Scene scene_;
};

/// What "file.svg", "file.svg#id", and either with "@2", "@label" or "@all", stand for.
/// Throws std::runtime_error.
std::vector<Subject> subjectsOf(drawing::Library& library, std::string_view request,
                                std::vector<Pose>& poses);

}  // namespace artsheet
