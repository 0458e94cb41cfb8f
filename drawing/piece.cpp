/*
 * Works out what the elements around a drawing do to it, and puts the resulting pieces in a form
 * that can be compared. Going inwards, an element's paint overrides what was set further out and
 * its transform is multiplied on, until an element fades or crops: that one becomes an enclosure,
 * and the transform starts again from the identity. Fingerprints tell pieces apart, and
 * extractPlacing() takes a common position and zoom out of a run.
 */
#include "drawing/piece.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/text.h"
#include "drawing/transform.h"

namespace drawing {
namespace {

using display::Matrix;

// These match as prefixes, so that "fill" takes in fill-rule too; the names in the next list must
// match in full.
constexpr auto inheritedFamilies =
    std::to_array<std::string_view>({"fill", "stroke", "color", "font-", "text-", "marker"});
constexpr auto inheritedProperties = std::to_array<std::string_view>(
    {"pointer-events", "visibility", "letter-spacing", "word-spacing", "paint-order", "clip-rule",
     "direction", "writing-mode", "shape-rendering", "image-rendering", "xml:space"});

double numberOf(const Element& element, const char* attribute, double otherwise) {
    if (!element.has(attribute)) return otherwise;
    const auto number = toNumber<double>(element[attribute]);
    if (!number || !std::isfinite(*number)) element.reject(attribute);
    return *number;
}

// Dividing a transform out again leaves noise in the last digits, which would tell equals apart.
Matrix rounded(const Matrix& m) {
    // Adding 0.0 turns a negative zero into a positive one, whose bits would otherwise differ.
    const auto round = [](double value) { return std::round(value * 1e8) / 1e8 + 0.0; };
    return {round(m.a), round(m.b), round(m.c), round(m.d), round(m.e), round(m.f)};
}

// Without a turn the run's bounds stay tight; without much shrinking its coordinates stay small.
// A stretch would leave the run's other pieces squashed, and librsvg mismeasures squashed text.
bool suitsAsPlacing(const Matrix& m) {
    return m.b == 0 && m.c == 0 && std::abs(m.a) >= 0.5 && std::abs(m.a) == std::abs(m.d);
}

}  // namespace

bool Paint::inherits(std::string_view property) {
    return std::ranges::any_of(inheritedFamilies,
                               [&](auto family) { return property.starts_with(family); }) ||
           std::ranges::count(inheritedProperties, property) > 0;
}

void Paint::take(const Element& element) {
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        // A value of "inherit" is passed over, which leaves the setting from further out in force.
        if (inherits(attribute.name()) && attribute.value() != std::string_view("inherit")) {
            setBy_.insert_or_assign(attribute.name(), element);
        }
    }
}

std::string_view Paint::operator[](const char* property) const {
    const auto found = setBy_.find(property);
    return found == setBy_.end() ? std::string_view() : found->second[property];
}

void Paint::addTo(Fingerprint& fingerprint) const {
    fingerprint.add(setBy_.size());
    for (const auto& [property, element] : setBy_) {
        const std::string_view value = element[property.data()];
        // A url() may name something within its own file, so the same text in two files can mean
        // two things. Other values mean the same everywhere, and the file is left out.
        fingerprint.add(property, value, urlIn(value) ? element.file : nullptr);
    }
}

bool Enclosure::hasViewport() const {
    return element.is("svg") && element != element.file->root();
}

Setting Setting::inside(const Element& element) const {
    return inside(element, transformOf(element), opacityOf(element));
}

Setting Setting::inside(const Element& element, const Matrix& placing, double opacity) const {
    Setting inner = *this;
    inner.paint.take(element);
    inner.transform = transform * placing;
    if (const Enclosure own{element, inner.transform, opacity}; opacity < 1 || own.crops()) {
        inner.enclosures.push_back(own);
        inner.transform = {};
    }
    return inner;
}

bool Piece::settingHolds(std::string_view attribute) {
    return attribute == "transform" || attribute == "opacity" || attribute == "clip-path" ||
           Paint::inherits(attribute);
}

bool Piece::fadesWith(const Piece& other) const {
    const auto& mine = setting.enclosures;
    // Only the enclosures that both lists begin with hold both pieces. With A, B, C against A, B,
    // D the search stops at C, so C's opacity does not count.
    const auto sharedEnd = std::ranges::mismatch(mine, other.setting.enclosures).in1;
    return std::any_of(mine.begin(), sharedEnd, [](const Enclosure& e) { return e.opacity < 1; });
}

void Piece::addTo(Fingerprint& fingerprint) const {
    fingerprint.add(element.node.internal_object(), setting.transform, setting.enclosures.size());
    for (const Enclosure& enclosure : setting.enclosures) {
        fingerprint.add(enclosure.element.node.internal_object(), enclosure.transform,
                        enclosure.opacity);
    }
    setting.paint.addTo(fingerprint);
}

Matrix transformOf(const Element& element) {
    const auto transform = parseTransform(element["transform"]);
    if (!transform) element.reject("transform");
    if (!element.is("use")) return *transform;
    // The offset lies inside the transform: with scale(2) and an x of 5, the content moves by 10.
    return *transform * Matrix{.e = numberOf(element, "x", 0), .f = numberOf(element, "y", 0)};
}

double opacityOf(const Element& element) {
    return std::clamp(numberOf(element, "opacity", 1), 0.0, 1.0);
}

Matrix extractPlacing(Run& run) {
    Matrix placing;
    double largest = 0;
    for (Piece& piece : run) {
        const Matrix& candidate = piece.setting.outermost();
        const double area = std::abs(candidate.a * candidate.d);
        // The largest suitable scale wins, and the margin keeps noise from choosing between near
        // equals, so the first of those stands. Pieces at scales 2 and 3 give a placing of 3 and
        // are left at 0.66666667 and 1. If none suits, the placing stays the identity and the
        // pieces are merely rounded.
        if (suitsAsPlacing(candidate) && area > largest * 1.001) {
            placing = candidate;
            largest = area;
        }
    }
    const Matrix undo = inverse(placing);
    for (Piece& piece : run) piece.setting.outermost() = rounded(undo * piece.setting.outermost());
    return placing;
}

}  // namespace drawing
