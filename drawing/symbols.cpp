#include "drawing/symbols.h"

#include "drawing/survey.h"
#include "drawing/text.h"

namespace drawing {
namespace {

using display::Matrix;
using display::Symbol;

/// The symbol whose timeline a <use> shows. A still shows none, and nor does any other element.
std::optional<Element> usedBy(const Element& element) {
    if (!element.is("use") || element.has("data-still")) return std::nullopt;
    const Element target = element.resolve(element["href"]);
    return target.drawn() ? std::optional(target) : std::nullopt;
}

/// The element itself if it has the attribute, or else the nearest symbol it uses that has.
std::optional<Element> bearerOf(const char* attribute, const Element& element) {
    if (element.has(attribute)) return element;
    const auto used = usedBy(element);
    return used ? bearerOf(attribute, *used) : std::nullopt;
}

std::string valueOf(const char* attribute, const Element& element) {
    const auto bearer = bearerOf(attribute, element);
    return bearer ? std::string((*bearer)[attribute]) : "";
}

bool isClip(const Element& element) {
    return marksClip(element) || bearerOf("data-class", element) || bearerOf("data-play", element);
}

/// The element whose `opacity` or `visibility` a clip starts with: its own, or else that of a
/// symbol which is meant to be a clip.
std::optional<Element> firstState(const char* attribute, const Element& clip) {
    const auto bearer = bearerOf(attribute, clip);
    return bearer && (*bearer == clip || marksClip(*bearer)) ? bearer : std::nullopt;
}

double firstAlpha(const Element& clip) {
    const auto bearer = firstState("opacity", clip);
    return bearer ? opacityOf(*bearer) : 1;
}

bool startsVisible(const Element& clip, const Paint& around) {
    const auto bearer = firstState("visibility", clip);
    const std::string_view visibility = bearer ? (*bearer)["visibility"] : around["visibility"];
    return visibility != "hidden" && visibility != "collapse";
}

/// The `x` and `y` of a shape that is a clip count as the clip's position.
display::Point anchorOf(const Element& clip) {
    if (clip.is("use") || clip.is("g")) return {};
    return {toNumber<double>(clip["x"]).value_or(0), toNumber<double>(clip["y"]).value_or(0)};
}

/// The setting inside a symbol's own element. A clip's opacity and visibility are not drawn into
/// its shapes: scripts change them.
Setting insideSymbol(const Element& element, const Matrix& transform, const Setting& around) {
    if (!isClip(element)) return around.inside(element, transform, opacityOf(element));
    Setting inner = around.inside(element, transform, 1);
    inner.paint.drop("visibility");
    return inner;
}

std::optional<int> lengthOf(const Element& element) {
    const auto bearer = bearerOf("data-length", element);
    if (!bearer) return std::nullopt;
    const int length = toNumber<int>((*bearer)["data-length"]).value_or(0);
    if (length < 1 || length > Frames::limit) bearer->reject("data-length");
    return length;
}

Symbol::Play playOf(const Element& element) {
    const auto bearer = bearerOf("data-play", element);
    if (!bearer) return Symbol::Play::No;
    if ((*bearer)["data-play"] == "once") return Symbol::Play::Once;
    if ((*bearer)["data-play"] == "loop") return Symbol::Play::Loop;
    bearer->reject("data-play");
}

std::string sourceOf(const Element& element) {
    const auto used = usedBy(element);
    if (!used || element.has("id")) return element.where();
    return element.has("data-class") ? used->where() + " in " + element.where() : used->where();
}

}  // namespace

const Symbol& Symbols::of(const Element& element) {
    if (!element.drawn()) element.fail("not something that can be drawn");
    survey_.of(element);
    return build(element, transformOf(element), {});
}

const Symbol& Symbols::build(const Element& element, const Matrix& transform, Paint paint) {
    Fingerprint key;
    key.add(element.node.internal_object(), transform);
    paint.addTo(key);
    if (const auto known = built_.find(key.bytes()); known != built_.end()) return known->second;

    Symbol symbol{.source = sourceOf(element),
                  .className = valueOf("data-class", element),
                  .play = playOf(element)};
    Timeline timeline(lengthOf(element));
    addBody(element, {timeline, {}, insideSymbol(element, transform, {.paint = std::move(paint)})});
    std::move(timeline).moveInto(symbol, shapes_);
    return built_.emplace(key.bytes(), std::move(symbol)).first->second;
}

// A <use> and the symbol that it names are one clip, not one inside the other.
void Symbols::addBody(const Element& element, const Walk& walk) {
    if (const auto used = usedBy(element)) {
        addBody(*used, walk.with(insideSymbol(*used, transformOf(*used), walk.setting)));
    } else {
        addContent(element, walk);
    }
}

void Symbols::addContent(const Element& element, const Walk& walk) {
    if (element.has("data-still")) {
        for (const Element& used : element.contents()) {
            const Setting inner = insideSymbol(used, transformOf(used), walk.setting);
            addStill(used, element["data-still"], walk.with(inner));
        }
        return;
    }
    if (element.container()) {
        // A mere wrapper is opened too, so that what it wraps is the same piece everywhere.
        const std::vector<Element> contents = element.contents();
        if (contents.size() <= 1 || survey_.of(element).timeline) {
            for (const Element& inner : contents) addElement(inner, walk);
            return;
        }
    }
    walk.timeline.add(walk.frames, Piece{element, walk.setting});
}

void Symbols::addElement(const Element& element, Walk walk) {
    walk.frames = walk.frames & walk.timeline.claim(element);
    if (!isClip(element)) {
        addContent(element, walk.with(walk.setting.inside(element)));
    } else if (!walk.still) {
        addClip(element, walk);
    } else if (startsVisible(element, walk.setting.paint)) {
        Setting inner = walk.setting.inside(element, transformOf(element), firstAlpha(element));
        inner.paint.drop("visibility");
        addStill(element, "1", walk.with(std::move(inner)));
    }
}

void Symbols::addClip(const Element& element, const Walk& walk) {
    display::Placement child{.name = valueOf("data-name", element),
                             .alpha = firstAlpha(element),
                             .visible = startsVisible(element, walk.setting.paint)};
    for (const Enclosure& enclosure : walk.setting.enclosures) {
        if (enclosure.crops()) {
            enclosure.element.fail("the clip \"" + child.name + "\" (" + element.where() +
                                   ") is inside a clip-path or an inner <svg>");
        }
        child.transform = child.transform * enclosure.transform;
        child.alpha *= enclosure.opacity;
    }
    const auto [x, y] = anchorOf(element);
    child.transform =
        child.transform * walk.setting.transform * transformOf(element) * Matrix{.e = x, .f = y};
    child.symbol = &build(element, {.e = -x, .f = -y}, walk.setting.paint);
    walk.timeline.add(walk.frames, std::move(child));
}

// The symbol gets a timeline of its own, so none of its frames or labels reach the enclosing one.
void Symbols::addStill(const Element& element, std::string_view frame, const Walk& walk) {
    Timeline own(lengthOf(element));
    addBody(element, {own, {}, walk.setting, true});
    const auto number = own.frame(frame);
    if (!number) element.fail("no frame \"" + std::string(frame) + "\" for a data-still");
    for (Piece& piece : own.drawingOn(*number)) walk.timeline.add(walk.frames, std::move(piece));
}

}  // namespace drawing
