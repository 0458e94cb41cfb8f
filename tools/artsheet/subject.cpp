/*
 * Turns requests such as "file.svg#id@all" into subjects, and sets up each subject on a stage
 * without its scripts. subjectsOf() builds a temporary Model for each frame to measure it, and
 * drawing later builds another from the same symbol, frame and poses. Bounds and tap areas come
 * from one walk over the visible clips, which differs only in how a shape is measured and in the
 * transform it starts from.
 */
#include "tools/artsheet/subject.h"

#include <functional>
#include <numeric>
#include <stdexcept>

#include "drawing/shapes.h"
#include "drawing/text.h"
#include "drawing/transform.h"

namespace artsheet {
namespace {

using display::Clip;
using display::Matrix;
using display::Symbol;
using drawing::Box;

const Symbol& ground(drawing::Library& library) {
    library.addFile("ground.svg",
                    R"(<svg><rect id="ground" width="1280" height="720" fill="#c9c2b8"/></svg>)");
    return library.symbol("ground.svg#ground");
}

// Gives each class name in the symbol's tree a function that does nothing. merge() keeps the first
// entry for a name that occurs twice, which makes no difference here.
display::ClipClasses idleClasses(const Symbol& symbol) {
    display::ClipClasses classes{{symbol.className, [](Clip&) {}}};
    for (const display::Placement& placement : symbol.placements) {
        if (placement.symbol) classes.merge(idleClasses(*placement.symbol));
    }
    return classes;
}

/// Poses every clip whose path ends with the pose's.
void applyPose(Clip& clip, Pose& pose) {
    // The added dots make only whole names match: "lid" fits "box.lid" but not "box.eyelid".
    if (('.' + clip.path()).ends_with('.' + pose.path)) {
        pose.used = true;
        clip.setVisible(true);
        // Only a fully transparent clip is made opaque; a half transparent one keeps its look.
        if (clip.alpha() == 0) clip.setAlpha(1);
        // A number is taken as a frame even if a label has the same text, while framesOf() tries
        // labels first.
        if (const auto number = drawing::toNumber<int>(pose.frame)) {
            clip.gotoAndStop(*number);
        } else {
            clip.gotoAndStop(pose.frame);
        }
    }
    // The layers are read after the jump, so that the pose also reaches the children of the new
    // frame.
    for (const Clip::Layer& layer : clip.layers()) {
        if (layer.child) applyPose(*layer.child, pose);
    }
}

using ShapeBounds = std::function<Box(display::ShapeId, const Matrix&)>;

/// Also notes the bounds of every named clip on the way.
Box boundsOf(const Clip& clip, const Matrix& transform, const ShapeBounds& measure,
             std::vector<TapArea>& named) {
    Box bounds;
    for (const Clip::Layer& layer : clip.layers()) {
        if (!layer.child) {
            bounds =
                bounds | measure(layer.placement->shape, transform * layer.placement->transform);
        } else if (layer.child->visible()) {
            // A hidden clip adds nothing to the bounds, and the named clips inside it are not
            // noted either.
            bounds = bounds |
                     boundsOf(*layer.child, transform * layer.child->transform(), measure, named);
        }
    }
    // Children are noted before their parent, whose box includes theirs.
    if (!clip.name().empty() && !bounds.empty()) named.push_back({clip.name(), bounds});
    return bounds;
}

// "all" gives 1 to frameCount, then labels are tried, then numbers. A number is not compared with
// frameCount here.
std::vector<int> framesOf(const Symbol& symbol, std::string_view which) {
    if (which == "all") {
        std::vector<int> frames(symbol.frameCount);
        std::iota(frames.begin(), frames.end(), 1);
        return frames;
    }
    if (const auto label = symbol.labels.find(which); label != symbol.labels.end()) {
        return {label->second};
    }
    if (const auto number = drawing::toNumber<int>(which)) return {*number};
    throw std::runtime_error("no label \"" + std::string(which) + "\" in " + symbol.source);
}

std::string captionOf(const std::string& reference, const Symbol& symbol, int frame) {
    // Keeps what follows the '#': frame 2 of "kit/items.svg#key", labelled "open", becomes "key @2
    // open". Without a '#', npos + 1 wraps to 0 and the whole reference stays.
    std::string caption = reference.substr(reference.find('#') + 1);
    if (symbol.frameCount > 1) caption += " @" + std::to_string(frame);
    for (const auto& [label, labelled] : symbol.labels) {
        if (labelled == frame) caption += ' ' + label;
    }
    return caption;
}

}  // namespace

Pose Pose::parse(const std::string& text) {
    const auto parts = drawing::split(text, "=");
    // Exactly one '=' is accepted, so "lid" and "a=b=2" are both refused.
    if (parts.size() != 2) throw std::runtime_error("--set " + text + ": expected PATH=FRAME");
    return {std::string(parts[0]), std::string(parts[1])};
}

Model::Model(drawing::Library& library, const Subject& subject, std::vector<Pose>& poses)
    : library_(library),
      stage_(library, [](const std::string& defect) { throw std::runtime_error(defect); }),
      scene_(stage_, *subject.symbol, idleClasses(*subject.symbol)) {
    // The ground is added first so that it lies beneath the subject.
    stage_.root().addChild(ground(library), "");
    stage_.root().addChild(scene_.root());
    // The frame is set before the poses, which look for their children among those of that frame.
    scene_.root().gotoAndStop(subject.frame);
    for (Pose& pose : poses) applyPose(scene_.root(), pose);
}

Box Model::bounds() const {
    drawing::Shapes& shapes = library_.shapes();
    const auto measure = [&](display::ShapeId shape, const Matrix& transform) {
        // Joins what is drawn with what can be touched, so a tap area larger than its picture
        // still fits in the view.
        return Box::around(drawing::mapped(shapes.pictureBounds({shape}), transform)) |
               Box::around(drawing::mapped(shapes.touchableBounds(shape), transform));
    };
    std::vector<TapArea> unused;
    // Starts from the identity and leaves out the root's own transform, so frame() does not affect
    // the result.
    return boundsOf(scene_.root(), {}, measure, unused);
}

void Model::frame(const display::Rect& view) {
    Clip& root = scene_.root();
    // A view half as wide as the stage that starts at x 100 gives a scale of 2 and a position of
    // -200, so x 100 lands on 0. The two scales differ when the view has other proportions than
    // the stage; rendering to a picture of the view's proportions evens that out.
    root.setScaleX(display::stageWidth / view.width);
    root.setScaleY(display::stageHeight / view.height);
    root.setPosition({-view.x * root.scaleX(), -view.y * root.scaleY()});
}

std::vector<TapArea> Model::tapAreas() const {
    const auto measure = [&](display::ShapeId shape, const Matrix& toStage) {
        return Box::around(library_.tapBounds(shape, toStage));
    };
    std::vector<TapArea> areas;
    // Starting from the root's transform puts the boxes where frame() has moved the subject.
    boundsOf(scene_.root(), scene_.root().transform(), measure, areas);
    return areas;
}

std::vector<Subject> subjectsOf(drawing::Library& library, std::string_view request,
                                std::vector<Pose>& poses) {
    constexpr std::string_view folder = "assets/";  // As a shell completes it.
    if (request.starts_with(folder)) request.remove_prefix(folder.size());
    // "assets/kit/items.svg#key@2" becomes the name "kit/items.svg#key" and the frame "2". Without
    // an '@' it is frame 1.
    const auto at = request.find('@');
    const std::string name(request.substr(0, at));
    const std::string_view which = at == std::string_view::npos ? "1" : request.substr(at + 1);
    const bool wholeFile = name.find('#') == std::string::npos;

    std::vector<Subject> subjects;
    for (const auto& reference : wholeFile ? library.symbolsIn(name) : std::vector{name}) {
        const Symbol& symbol = library.symbol(reference);
        const std::vector<int> frames = framesOf(symbol, which);
        // The frames are measured together before any subject is made. All of them share these
        // bounds and so the same view, in which a movement from frame to frame can be seen.
        Box bounds;
        for (const int frame : frames) {
            bounds = bounds | Model(library, {&symbol, frame}, poses).bounds();
        }
        for (const int frame : frames) {
            // The subject holds a pointer to the library's symbol, so the library must outlive it.
            subjects.push_back({&symbol, frame, captionOf(reference, symbol, frame), bounds});
        }
    }
    if (subjects.empty()) throw std::runtime_error(name + " holds no symbols");
    return subjects;
}

}  // namespace artsheet
