/*
 * Rebuilds a list of pieces as a new SVG tree and prints it. addPieces() and addEnclosed() call
 * each other, one level of enclosure at a time, until addPiece() copies the drawn element itself.
 * Copied attributes go through copyAttribute(), which hands references to define(); that copies
 * the target into the defs under a new id, and its own references follow the same way. An
 * enclosure with opacity is first written by a second Writer and measured, so that it can be
 * cropped.
 */
#include "drawing/document.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "drawing/transform.h"

namespace drawing {
namespace {

using pugi::xml_node;

// Removing first keeps the name unique, as XML requires; append_attribute() alone would add a
// second one beside a copied attribute.
void set(xml_node node, const char* name, const std::string& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value.c_str();
}

void setTransform(xml_node node, const display::Matrix& transform) {
    if (transform != display::Matrix{}) set(node, "transform", formatTransform(transform));
}

// An editor's own attributes would need their namespaces declared.
bool isForeign(std::string_view name) {
    return name.starts_with("xmlns") ||
           (name.find(':') != std::string_view::npos && name != "xml:space");
}

void makeSolid(xml_node shape, const Element& source) {
    set(shape, "fill", "#000");
    set(shape, "fill-opacity", "1");
    // Adding a stroke to an element that names no width would enlarge it by half of SVG's default
    // width of 1.
    if (source.has("stroke-width")) set(shape, "stroke", "#000");
    set(shape, "stroke-opacity", "1");
    set(shape, "stroke-dasharray", "none");
    set(shape, "visibility", "visible");
}

class Writer {
public:
    /// Without a way to measure, it leaves opacity out: that is the document to be measured.
    Writer(const DocumentOptions& options, const Measure* measure)
        : options_(options), measure_(measure) {}

    /// Leaves out the first `depth` enclosures of every piece.
    std::string write(std::span<const Piece> pieces, std::size_t depth) {
        addPieces(addFrame(), pieces, depth);
        std::ostringstream svg;
        document_.save(svg, "", pugi::format_raw | pugi::format_no_declaration);
        return std::move(svg).str();
    }

private:
    xml_node addFrame() {
        // With a reach of 8192 the viewBox is "-8192 -8192 16384 16384", which puts the origin in
        // the middle.
        const std::string corner = std::to_string(-documentReach) + ' ';
        const std::string side = std::to_string(2 * documentReach);
        xml_node root = document_.append_child("svg");
        set(root, "xmlns", "http://www.w3.org/2000/svg");
        set(root, "viewBox", corner + corner + side + ' ' + side);
        set(root, "font-family", "Quicksand");
        definitions_ = root.append_child("defs");

        // Percentages are of the stage.
        xml_node stage = root.append_child("svg");
        set(stage, "width", std::to_string(display::stageWidth));
        set(stage, "height", std::to_string(display::stageHeight));
        set(stage, "overflow", "visible");
        return stage;
    }

    // Every piece here has at least `depth` enclosures, and those are already dealt with. Only
    // neighbours share a group, since joining distant ones would change what is painted over what.
    // At depth 0, pieces enclosed by A, A B, A B and C give a group for A with three pieces and
    // one for C; inside A, the first is added directly and the other two share a group for B.
    void addPieces(xml_node parent, std::span<const Piece> pieces, std::size_t depth) {
        while (!pieces.empty()) {
            const auto& enclosures = pieces.front().setting.enclosures;
            std::size_t count = 1;
            if (enclosures.size() == depth) {
                addPiece(parent, pieces.front());
            } else {
                const auto outside = std::ranges::find_if(pieces, [&](const Piece& piece) {
                    const auto& others = piece.setting.enclosures;
                    // The size is tested first, as others[depth] is past the end for a piece that
                    // stops at this level.
                    return others.size() == depth || others[depth] != enclosures[depth];
                });
                count = outside - pieces.begin();
                addEnclosed(parent, pieces.first(count), depth);
            }
            pieces = pieces.subspan(count);
        }
    }

    void addEnclosed(xml_node parent, std::span<const Piece> pieces, std::size_t depth) {
        const Enclosure& enclosure = pieces.front().setting.enclosures[depth];
        const Element& element = enclosure.element;
        xml_node inner = parent.append_child("g");
        setTransform(inner, enclosure.transform);
        if (enclosure.hasClipPath()) copyAttribute(inner, element, "clip-path");
        if (enclosure.hasViewport()) {
            inner = inner.append_child("svg");
            for (const char* name :
                 {"x", "y", "width", "height", "viewBox", "preserveAspectRatio", "overflow"}) {
                if (element.has(name)) copyAttribute(inner, element, name);
            }
        }
        if (enclosure.opacity < 1 && measure_) {
            // The trial document starts inside this enclosure, so its bounds are in the
            // coordinates that the crop is placed in. Having no measure, that Writer leaves out
            // inner opacities and so does not measure again.
            inner = addCrop(inner, (*measure_)(Writer(options_, nullptr).write(pieces, depth + 1)));
            inner = inner.append_child("g");
            set(inner, "opacity", formatNumber(enclosure.opacity));
        }
        addPieces(inner, pieces, depth + 1);
    }

    xml_node addCrop(xml_node parent, const display::Rect& bounds) {
        constexpr double margin = 2;  // Keeps the crop off the soft edge of what it holds.
        const std::string id = newId();
        xml_node crop = definitions_.append_child("clipPath");
        set(crop, "id", id);
        xml_node rect = crop.append_child("rect");
        set(rect, "x", formatNumber(bounds.x - margin));
        set(rect, "y", formatNumber(bounds.y - margin));
        set(rect, "width", formatNumber(bounds.width + 2 * margin));
        set(rect, "height", formatNumber(bounds.height + 2 * margin));

        xml_node cropped = parent.append_child("g");
        set(cropped, "clip-path", "url(#" + id + ')');
        return cropped;
    }

    void addPiece(xml_node parent, const Piece& piece) {
        const auto& [element, setting] = piece;
        // A piece that is itself an svg element becomes a group, so that it opens no further
        // viewport here.
        xml_node copy = parent.append_child(element.is("svg") ? "g" : element.node.name());
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            if (!Piece::settingHolds(attribute.name())) {
                copyAttribute(copy, element, attribute.name());
            }
        }
        // These are the attributes skipped above. Each is copied with the element that set it, so
        // a reference in its value resolves from there and not from this piece.
        for (const auto& [property, source] : setting.paint.setBy()) {
            copyAttribute(copy, source, property.data());
        }
        setTransform(copy, setting.transform);
        if (options_.showHotspots && setting.paint["pointer-events"] == "all") {
            makeSolid(copy, element);
        }
        copyContent(copy, element);
    }

    xml_node copyElement(xml_node parent, const Element& element) {
        xml_node copy = parent.append_child(element.node.name());
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            copyAttribute(copy, element, attribute.name());
        }
        copyContent(copy, element);
        return copy;
    }

    void copyContent(xml_node copy, const Element& element) {
        if (options_.text && element.is("text")) {
            copy.text() = options_.text->c_str();
            return;
        }
        const bool holdsWords = element.is("text") || element.is("tspan");
        for (const xml_node child : element.node.children()) {
            const Element inner{element.file, child};
            // Loose text, comments and the like are kept only inside text and tspan, where the
            // characters are drawn.
            if (child.type() != pugi::node_element) {
                if (holdsWords) copy.append_copy(child);
            } else if (!isForeign(child.name()) && (inner.drawn() || !element.container())) {
                copyElement(copy, inner);
            }
        }
    }

    void copyAttribute(xml_node copy, const Element& element, const char* name) {
        const std::string_view attribute = name;
        if (attribute == "id" || isForeign(attribute)) return;
        std::string value(element[name]);
        if (attribute == "href" && !element.is("image")) {
            value = define(element.resolve(value));
        } else if (const auto url = urlIn(value)) {
            // The url is a view into `value`, so the pointer difference is where the reference
            // starts, and only that part is exchanged.
            value.replace(url->data() - value.data(), url->size(), define(element.resolve(*url)));
        }
        copy.append_attribute(name) = value.c_str();
    }

    /// The reference by which this document knows the element.
    std::string define(const Element& element) {
        auto [entry, isNew] = ids_.try_emplace(element.node);
        if (isNew) {
            // The id is stored before the copy is made: an element that leads back to itself then
            // finds it in ids_ and stops, where it would otherwise recurse without end. Later
            // references reuse the same copy. Map iterators survive the insertions made meanwhile.
            entry->second = newId();
            set(copyElement(definitions_, element), "id", entry->second);
        }
        return '#' + entry->second;
    }

    std::string newId() { return 'd' + std::to_string(++idCount_); }

    const DocumentOptions& options_;
    const Measure* measure_;
    pugi::xml_document document_;
    xml_node definitions_;
    std::map<xml_node, std::string> ids_;
    int idCount_ = 0;
};

}  // namespace

std::string writeDocument(std::span<const Piece> pieces, const DocumentOptions& options,
                          const Measure& measure) {
    return Writer(options, &measure).write(pieces, 0);
}

}  // namespace drawing
