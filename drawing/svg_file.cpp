/*
 * Loads SVG files and finds elements in them. The constructor of a file parses it, indexes it by
 * id and then applies its styles, so an SvgFile that exists is ready for use. References go from
 * Element::resolve() through neighbour(), which turns to SvgFiles for another file, and end in
 * element(). Elements are light handles that point into a file, which SvgFiles keeps alive for
 * them.
 */
#include "drawing/svg_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "display/art.h"
#include "drawing/styles.h"

namespace drawing {
namespace {

using display::AssetError;

constexpr auto drawnTags =
    std::to_array<std::string_view>({"path", "use", "g", "rect", "circle", "ellipse", "text", "svg",
                                     "line", "polyline", "polygon", "image"});

// Filters and masks work on pixels, so they cannot be recorded once and replayed at any size.
constexpr auto refusedTags =
    std::to_array<std::string_view>({"filter", "mask", "symbol", "a", "switch"});

bool isAmong(const auto& tags, std::string_view tag) {
    return std::ranges::find(tags, tag) != tags.end();
}

std::string normalName(const std::filesystem::path& path) {
    return path.lexically_normal().generic_string();
}

}  // namespace

bool Element::drawn() const {
    // Text nodes have an empty name in pugixml, so the blanks that the parser keeps drop out here
    // too.
    return isAmong(drawnTags, node.name()) && (*this)["display"] != "none";
}

std::vector<Element> Element::contents() const {
    std::vector<Element> contents;
    if (is("use")) {
        contents.push_back(resolve((*this)["href"]));
    } else {
        for (const pugi::xml_node child : node.children()) contents.push_back({file, child});
    }
    std::erase_if(contents, [](const Element& element) { return !element.drawn(); });
    return contents;
}

Element Element::resolve(std::string_view reference) const {
    const auto hash = reference.find('#');
    const auto cannotFollow = [&] { return "cannot follow \"" + std::string(reference) + "\": "; };
    if (hash == std::string_view::npos) fail(cannotFollow() + "it names no #id");
    try {
        // Nothing before the # means this very file: "#door" asks neighbour() for an empty path
        // and element() for "door".
        return file->neighbour(reference.substr(0, hash)).element(reference.substr(hash + 1));
    } catch (const AssetError& error) {
        fail(cannotFollow() + error.what());
    }
}

std::string Element::where() const {
    for (pugi::xml_node around = node; around; around = around.parent()) {
        if (const auto id = around.attribute("id")) return file->name() + '#' + id.value();
    }
    return file->name();
}

void Element::fail(const std::string& what) const {
    throw AssetError(where() + ": " + what);
}

void Element::reject(const char* attribute) const {
    fail("bad " + std::string(attribute) + "=\"" + std::string((*this)[attribute]) + '"');
}

std::optional<std::string_view> urlIn(std::string_view value) {
    if (!value.starts_with("url(")) return std::nullopt;
    // "url(#brass) gold" loses its first 4 characters and then ends before the bracket, which
    // leaves "#brass". With nothing after "url(" the search gives npos, and min() turns that into
    // an empty result.
    value.remove_prefix(std::min(value.find_first_not_of("\"' ", 4), value.size()));
    return value.substr(0, value.find_first_of("\"' )"));
}

SvgFile::SvgFile(SvgFiles& files, std::string name, std::string_view svg)
    : files_(files), name_(std::move(name)) {
    // Blanks are kept for the sake of those between two <tspan>s.
    const pugi::xml_parse_result parsed =
        document_.load_buffer(svg.data(), svg.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) {
        const auto line = 1 + std::ranges::count(svg.substr(0, parsed.offset), '\n');
        throw AssetError(name_ + ':' + std::to_string(line) + ": " + parsed.description());
    }
    if (!root().is("svg")) root().fail("not an SVG file");
    index(root());
    applyStyles(root());
}

void SvgFile::index(const Element& element) {
    if (isAmong(refusedTags, element.node.name())) {
        element.fail('<' + std::string(element.node.name()) + "> is not supported");
    }
    // The keys are views of the document's own attribute text, so an id must not be changed once
    // it is indexed.
    if (element.has("id") && !ids_.emplace(element["id"], element.node).second) {
        element.fail("the id is used twice");
    }
    // Without an xlink:href this renames a null attribute, which pugixml ignores. Where both are
    // given, href wins.
    if (!element.has("href")) element.node.attribute("xlink:href").set_name("href");
    for (const pugi::xml_node child : element.node.children()) index({this, child});
}

Element SvgFile::element(std::string_view id) const {
    const auto found = ids_.find(id);
    if (found == ids_.end()) throw AssetError(name_ + '#' + std::string(id) + ": no such id");
    return {this, found->second};
}

const SvgFile& SvgFile::neighbour(std::string_view path) const {
    // A name without a slash works too: npos + 1 is 0, so the whole name is taken.
    const std::string_view ownName = std::string_view(name_).substr(name_.rfind('/') + 1);
    // Answering to its own name keeps an element's references within its file, even after add()
    // has given that name to a newer one.
    if (path.empty() || path == ownName) return *this;
    // From "rooms/hall.svg", the path "../kit/kit.svg" becomes "kit/kit.svg".
    return files_.file(normalName(std::filesystem::path(name_).parent_path() / path));
}

const SvgFile& SvgFiles::file(const std::string& name) {
    if (const auto known = byName_.find(name); known != byName_.end()) return *known->second;
    // Files are kept under their normal names, so another spelling comes round once more and
    // shares the same file.
    if (const std::string normal = normalName(name); normal != name) return file(normal);

    const std::ifstream stream(folder_ / name, std::ios::binary);
    if (!stream) throw AssetError(name + ": no such file in " + folder_.string());
    std::ostringstream svg;
    svg << stream.rdbuf();
    add(name, svg.view());
    return *all_.back();
}

void SvgFiles::add(const std::string& name, std::string_view svg) {
    // Parsing comes before the name is bound anew, so a bad file throws and leaves the old one in
    // place. Replaced files stay in all_, because elements still point to them.
    all_.push_back(std::make_unique<SvgFile>(*this, normalName(name), svg));
    byName_[all_.back()->name()] = all_.back().get();
}

}  // namespace drawing
