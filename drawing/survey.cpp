/*
 * Walks an element, its children and what they refer to, depth first, and sums up what it finds.
 * of() remembers each result by node, explore() checks one element and descends, and
 * followReferences() leads back into of(). Shared targets are thus explored once, and circles are
 * noticed. known() reads the results afterwards.
 */
#include "drawing/survey.h"

#include "drawing/transform.h"

namespace drawing {
namespace {

Traits ownTraits(const Element& element) {
    return {.timeline = marksClip(element) || element.has("data-frames") ||
                        element.has("data-label") || element.has("data-still"),
            .text = element.is("text"),
            .opacity = element.has("opacity"),
            .pointerEvents = element.has("pointer-events"),
            .elements = 1};
}

// librsvg passes over these mistakes in silence, and draws something else or nothing.
void check(const Element& element) {
    if (!parseTransform(element["transform"])) element.reject("transform");
    if (element.is("image") && !element["href"].starts_with("data:")) {
        element.fail("an <image> must hold its picture as a data: URI");
    }
    if (element.has("data-still") && !element.is("use")) {
        element.fail("data-still belongs on a <use>");
    }
}

}  // namespace

Traits& Traits::operator+=(const Traits& more) {
    timeline |= more.timeline;
    text |= more.text;
    opacity |= more.opacity;
    pointerEvents |= more.pointerEvents;
    elements += more.elements;
    return *this;
}

bool marksClip(const Element& element) {
    return element.has("data-name") || element.has("data-class") || element.has("data-play");
}

Traits Survey::of(const Element& element) {
    const void* key = element.node.internal_object();
    if (const auto [entry, isNew] = known_.try_emplace(key); !isNew) {
        // An entry without a value belongs to an element further up the walk: a group "a" that
        // holds a use of "#a" comes back to itself here.
        if (!entry->second) element.fail("circular reference");
        return *entry->second;
    }
    try {
        const Traits traits = explore(element);
        // Looked up afresh, since exploring may have grown the map and made the earlier iterator
        // invalid.
        known_[key] = traits;
        return traits;
    } catch (...) {
        known_.erase(key);  // Or the next attempt would take it for a circle.
        throw;
    }
}

Traits Survey::known(const Element& element) const {
    // Throws a standard exception, not an AssetError, if of() has not finished with the element.
    return known_.at(element.node.internal_object()).value();
}

Traits Survey::explore(const Element& element) {
    check(element);
    Traits traits = ownTraits(element);
    traits += followReferences(element);
    for (const pugi::xml_node child : element.node.children()) {
        if (child.type() != pugi::node_element) continue;
        const Traits inner = of({element.file, child});
        // A child's traits include those of the target it uses, so a clip that is merely referred
        // to is caught too.
        if (inner.timeline && (element.is("text") || element.is("clipPath"))) {
            element.fail("no clip or frame can be inside a <" + std::string(element.node.name()) +
                         '>');
        }
        traits += inner;
    }
    return traits;
}

Traits Survey::followReferences(const Element& element) {
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        // Targets such as gradients are explored for their mistakes and circles, but add nothing
        // to the traits.
        if (const auto url = urlIn(attribute.value())) of(element.resolve(*url));
    }
    // The target counts in full at each use: a group of three rects has 1 + 3 = 4 elements, and a
    // use of it has 5.
    if (element.is("use")) return of(element.resolve(element["href"]));
    if (element.has("href") && !element.is("image")) of(element.resolve(element["href"]));
    return {};
}

}  // namespace drawing
