/*
 * Turns runs of pieces into recordings and keeps those by shape, text and purpose. add() gives a
 * run its id and surveys it, which the later steps rely on. When a recording is lacking, make()
 * opens groups with expose(), shares the pieces out with layersOf(), has the workers record the
 * layers and stacks the results. make() changes no shared state and so may run on worker threads;
 * keep() changes the cache and stays on the calling thread.
 */
#include "drawing/shapes.h"

#include <algorithm>

#include "drawing/document.h"
#include "drawing/piece.h"
#include "drawing/survey.h"
#include "drawing/workers.h"

namespace drawing {
namespace {

constexpr std::size_t recordingBudget = 20 << 20;  // Room for about four kitchens.
constexpr std::size_t bytesPerElement = 1500;      // Measured: cairo does not tell.

// A whole room is recorded as several layers side by side; a prop is not worth it.
constexpr std::size_t mostLayers = 6;
constexpr std::size_t elementsWorthALayer = 80;

/// Takes groups apart until every opacity, and for taps every `pointer-events`, is in a setting,
/// and none has more elements than `largest`.
void expose(const Survey& survey, Piece piece, bool forTaps, std::size_t largest, Run& exposed) {
    const Traits traits = survey.known(piece.element);
    const std::string_view events = forTaps ? piece.setting.paint["pointer-events"] : "";
    // For taps, a group is opened if anything inside has its own "pointer-events", even when the
    // group says "none", since an inner element can turn taps on again. Size alone can open one
    // too: with a limit of 80, a group of 200 elements is taken apart.
    const bool mixed = traits.opacity || (forTaps && (traits.pointerEvents || events == "all"));
    const bool opens = mixed || traits.elements > largest || piece.element.is("use");
    if (opens && piece.element.container()) {
        for (const Element& inner : piece.element.contents()) {
            expose(survey, {inner, piece.setting.inside(inner)}, forTaps, largest, exposed);
        }
    } else if (events != "none") {
        if (events == "all") {
            // A hotspot may be drawn at opacity 0, and a finger must still find it.
            for (Enclosure& enclosure : piece.setting.enclosures) enclosure.opacity = 1;
        }
        exposed.push_back(std::move(piece));
    }
}

/// Divides the pieces into layers of about `size` elements. What is faded together stays so.
std::vector<Run> layersOf(const Survey& survey, Run pieces, std::size_t size) {
    std::vector<Run> layers(1);
    std::size_t elements = 0;
    for (Piece& piece : pieces) {
        // Two overlapping pieces at opacity 0.5 cover 0.5 when faded as one, but 0.75 when each
        // fades alone, so a shared fade holds the layer open. With a size of 80, unfaded pieces of
        // 50, 50 and 10 elements make layers of 100 and 10.
        if (elements >= size && !piece.fadesWith(layers.back().back())) {
            layers.emplace_back();
            elements = 0;
        }
        elements += survey.known(piece.element).elements;
        layers.back().push_back(std::move(piece));
    }
    return layers;
}

std::string keyOf(const Look& look, bool forTaps) {
    Fingerprint key;
    // Empty text and no text are different looks, so the key also tells whether there is one.
    key.add(look.shape, forTaps, look.text.has_value(), look.text.value_or(""));
    return key.bytes();
}

}  // namespace

// The bounds are kept apart from the recordings, so they outlast trim().
struct Shapes::Shape {
    Run run;
    Traits traits;
    std::optional<display::Rect> pictureBounds;  // With its own words.
    std::optional<display::Rect> touchableBounds;
};

Shapes::Shapes(Survey& survey, Workers& workers)
    : survey_(survey), workers_(workers), recordings_(recordingBudget) {}

Shapes::~Shapes() = default;

display::ShapeId Shapes::add(Run run) {
    Fingerprint fingerprint;
    Traits traits;
    for (const Piece& piece : run) {
        piece.addTo(fingerprint);
        traits += survey_.of(piece.element);
        traits.pointerEvents |= !piece.setting.paint["pointer-events"].empty();
    }
    // Ids are places in shapes_, so the two must grow together and no shape may be removed.
    const auto [entry, isNew] = ids_.try_emplace(fingerprint.bytes(), shapes_.size());
    if (isNew) shapes_.push_back({std::move(run), traits});
    return entry->second;
}

Look Shapes::look(display::ShapeId shape, const std::optional<std::string>& text) const {
    return {shape, shapes_.at(shape).traits.text ? text : std::nullopt};
}

void Shapes::record(const std::vector<Look>& looks) {
    std::vector<Look> lacking;
    for (const Look& look : looks) {
        if (!recordings_.find(keyOf(look, false)) && std::ranges::count(lacking, look) == 0) {
            lacking.push_back(look);
        }
    }
    // make() maps its layers over the same workers, so map() is also called from inside its own
    // tasks.
    auto made = workers_.map(lacking, [this](const Look& look) { return make(look, false); });
    for (std::size_t i = 0; i < made.size(); ++i) keep(lacking[i], false, std::move(made[i]));
}

const Recording& Shapes::picture(const Look& look) {
    return recording(look, false);
}

display::Rect Shapes::pictureBounds(const Look& look) {
    if (look.text) return picture(look).bounds();
    auto& bounds = shapes_.at(look.shape).pictureBounds;
    if (!bounds) bounds = picture(look).bounds();
    return *bounds;
}

bool Shapes::measured(const Look& look) const {
    return !look.text && shapes_.at(look.shape).pictureBounds;
}

const Recording& Shapes::touchable(display::ShapeId shape) {
    // References from earlier calls may die here, so none may be held across this call.
    trim();
    // A shape without "pointer-events" is the same to eye and finger, so both share one recording.
    return recording({shape}, shapes_.at(shape).traits.pointerEvents);
}

display::Rect Shapes::touchableBounds(display::ShapeId shape) {
    auto& bounds = shapes_.at(shape).touchableBounds;
    if (!bounds) bounds = touchable(shape).bounds();
    return *bounds;
}

const Recording& Shapes::recording(const Look& look, bool forTaps) {
    const Recording* kept = recordings_.find(keyOf(look, forTaps));
    return kept ? *kept : keep(look, forTaps, make(look, forTaps));
}

Recording Shapes::make(const Look& look, bool forTaps) const {
    const Shape& shape = shapes_.at(look.shape);
    // 1200 elements give layers of about 200; 300 would give 50, so they get the minimum of 80.
    const std::size_t layerSize = std::max(shape.traits.elements / mostLayers, elementsWorthALayer);
    Run pieces;
    for (const Piece& piece : shape.run) expose(survey_, piece, forTaps, layerSize, pieces);

    const std::string source = shape.run.front().element.where();
    const auto measure = [&](const std::string& svg) { return Recording(svg, source).bounds(); };
    const auto record = [&](const Run& layer) {
        return Recording(writeDocument(layer, {look.text, forTaps}, measure), source);
    };
    Recording whole;
    // Each layer goes over those before it, so this relies on map() keeping the order.
    for (Recording& layer : workers_.map(layersOf(survey_, std::move(pieces), layerSize), record)) {
        whole.add(std::move(layer));
    }
    return whole;
}

const Recording& Shapes::keep(const Look& look, bool forTaps, Recording recording) {
    // 1000 elements from 100,000 bytes of SVG count as 1,500,000 + 400,000 = 1,900,000 bytes. The
    // length is read before the recording is moved away.
    const std::size_t bytes = shapes_.at(look.shape).traits.elements * bytesPerElement +
                              4 * recording.sourceSize();  // For images, which are kept unpacked.
    return recordings_.add(keyOf(look, forTaps), std::move(recording), bytes);
}

}  // namespace drawing
