#include "drawing/shapes.h"

#include "drawing/document.h"
#include "drawing/piece.h"
#include "drawing/survey.h"

namespace drawing {
namespace {

constexpr std::size_t recordingBudget = 20 << 20;  // Room for about four kitchens.
constexpr std::size_t bytesPerElement = 1500;      // Measured: cairo does not tell.

/// Takes groups apart until every opacity, and for taps every `pointer-events`, is in a setting.
void expose(Survey& survey, Piece piece, bool forTaps, Run& exposed) {
    const Traits traits = survey.of(piece.element);
    const std::string_view events = forTaps ? piece.setting.paint["pointer-events"] : "";
    const bool mixed = traits.opacity || (forTaps && (traits.pointerEvents || events == "all"));
    if (mixed && piece.element.container()) {
        for (const Element& inner : piece.element.contents()) {
            expose(survey, {inner, piece.setting.inside(inner)}, forTaps, exposed);
        }
    } else if (events != "none") {
        if (events == "all") {
            for (Enclosure& enclosure : piece.setting.enclosures) enclosure.opacity = 1;
        }
        exposed.push_back(std::move(piece));
    }
}

}  // namespace

struct Shapes::Shape {
    Run run;
    Traits traits;
    std::optional<display::Rect> pictureBounds;  // With its own words.
    std::optional<display::Rect> touchableBounds;
};

Shapes::Shapes(Survey& survey) : survey_(survey), recordings_(recordingBudget) {}

Shapes::~Shapes() = default;

display::ShapeId Shapes::add(Run run) {
    Fingerprint fingerprint;
    Traits traits;
    for (const Piece& piece : run) {
        piece.addTo(fingerprint);
        traits += survey_.of(piece.element);
        traits.pointerEvents |= !piece.setting.paint["pointer-events"].empty();
    }
    const auto [entry, isNew] = ids_.try_emplace(fingerprint.bytes(), shapes_.size());
    if (isNew) shapes_.push_back({std::move(run), traits});
    return entry->second;
}

Look Shapes::look(display::ShapeId shape, const std::optional<std::string>& text) const {
    return {shape, shapes_.at(shape).traits.text ? text : std::nullopt};
}

const Recording& Shapes::picture(const Look& look) {
    return recording(look, false);
}

const Recording& Shapes::touchable(display::ShapeId shape) {
    return recording({shape}, shapes_.at(shape).traits.pointerEvents);
}

display::Rect Shapes::pictureBounds(const Look& look) {
    if (look.text) return picture(look).bounds();
    auto& bounds = shapes_.at(look.shape).pictureBounds;
    if (!bounds) bounds = picture(look).bounds();
    return *bounds;
}

display::Rect Shapes::touchableBounds(display::ShapeId shape) {
    auto& bounds = shapes_.at(shape).touchableBounds;
    if (!bounds) bounds = touchable(shape).bounds();
    return *bounds;
}

const Recording& Shapes::recording(const Look& look, bool forTaps) {
    Fingerprint key;
    key.add(look.shape, forTaps, look.text.has_value(), look.text.value_or(""));
    if (const Recording* kept = recordings_.find(key.bytes())) return *kept;

    const Shape& shape = shapes_.at(look.shape);
    Run pieces;
    for (const Piece& piece : shape.run) expose(survey_, piece, forTaps, pieces);
    const std::string source = shape.run.front().element.where();
    const auto measure = [&](const std::string& svg) { return Recording(svg, source).bounds(); };
    const std::string svg = writeDocument(pieces, {look.text, forTaps}, measure);
    return recordings_.add(key.bytes(), Recording(svg, source),
                           shape.traits.elements * bytesPerElement + 4 * svg.size());
}

}  // namespace drawing
