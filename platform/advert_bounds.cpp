#include "platform/advert_bounds.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "display/art.h"
#include "drawing/svg_file.h"
#include "platform/files.h"

namespace platform {
namespace {

// Each bound lies far above what an advert made to be seen needs (the house adverts have 3 KB,
// draw about 200 elements and nest 7 deep) and below what ends the game or stalls it for seconds.

// The drawing hands each attribute and text to librsvg's XML reader, which takes 10 MB in one at
// most: a bitmap goes in base64, four bytes for three, and an escaped character takes up to six.
constexpr std::size_t largestBitmap = 6 << 20;
constexpr std::size_t largestDrawing = 1 << 20;

// A bitmap is decoded whole, at four bytes a pixel and more than once, whatever size it is shown.
constexpr int longestSide = 8192;
constexpr std::int64_t mostPixels = std::int64_t{4096} * 4096;

// Elements within elements, or reached through references: the drawing walks them by recursion,
// and librsvg's reader stops at 256.
constexpr int deepest = 64;

// Elements drawn, each as often as references draw it, and each character of text as one. 20,000
// shapes as large as the screen take about 2 s.
constexpr std::size_t mostDrawn = 20'000;
// A reference to the game's own art counts as this many: the kit holds props of a few hundred
// elements at most, but other art may be a whole room.
constexpr std::size_t kitWeight = 100;
constexpr std::size_t artWeight = 5'000;
// Drawing a bitmap takes time that grows with its pixels, however small it is shown: one in
// 16,384 counts as an element.
constexpr std::int64_t pixelsPerElement = std::int64_t{128} * 128;
// Laying out a text takes time that grows with the square of its length.
constexpr std::size_t longestText = 1'000;

// A path that crosses itself takes a time that grows with the square of its length to record, and
// again in each patch of the screen that it is drawn in. One of 4 KB, 500 lines across the banner,
// takes 150 ms to draw; one of 5,000 lines 13 s. The game's longest path has 2.4 KB.
constexpr std::size_t longestPath = 4096;
// The bytes of all paths, each as often as references draw it: more than a kitchen has (27 KB).
constexpr std::size_t mostPathData = 32 << 10;

// librsvg's reader refuses names of 50,000 characters.
constexpr std::size_t longestName = 1'000;

void checkBytes(std::size_t bytes, std::size_t largest, const std::string& kind) {
    if (bytes > largest) {
        throw FileError("it has " + std::to_string(bytes) + " bytes, more than the " +
                        std::to_string(largest) + " that " + kind + " advert may have");
    }
}

struct Header {
    int width = 0;
    int height = 0;
    std::string format;  ///< As gdk-pixbuf names it: "png", "jpeg", "svg" …
};

void onSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer header) {
    GdkPixbufFormat* format = gdk_pixbuf_loader_get_format(loader);
    const g_autofree gchar* name = format ? gdk_pixbuf_format_get_name(format) : nullptr;
    *static_cast<std::optional<Header>*>(header) = Header{width, height, name ? name : ""};
    gdk_pixbuf_loader_set_size(loader, 0, 0);  // Stops it before it decodes a pixel.
}

/// What a picture's header says, read as gdk-pixbuf reads a file's information. Empty if it
/// cannot be read.
std::optional<Header> headerOf(std::string_view bytes) {
    constexpr std::size_t step = 4096;
    std::optional<Header> header;
    g_autoptr(GdkPixbufLoader) loader = gdk_pixbuf_loader_new();
    g_signal_connect(loader, "size-prepared", G_CALLBACK(onSizePrepared), &header);
    for (std::size_t start = 0; start < bytes.size() && !header; start += step) {
        const std::string_view part = bytes.substr(start, step);
        if (!gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(part.data()),
                                     part.size(), nullptr)) {
            break;
        }
    }
    gdk_pixbuf_loader_close(loader, nullptr);
    return header;
}

/// Adds the bitmap's pixels to those of the others in the same advert.
void checkPixels(const Header& header, const std::string& whose, std::int64_t& pixels) {
    pixels += std::int64_t{header.width} * header.height;
    if (std::max(header.width, header.height) > longestSide || pixels > mostPixels) {
        throw FileError(whose + ' ' + std::to_string(header.width) + " x " +
                        std::to_string(header.height) + " pixels, more than an advert may have (" +
                        std::to_string(longestSide) + " a side, " + std::to_string(mostPixels) +
                        " in all)");
    }
}

/// The bytes of a data: URI. Empty if it is none.
std::optional<std::string> bytesOf(std::string_view uri) {
    const auto comma = uri.find(',');
    if (!uri.starts_with("data:") || comma == std::string_view::npos) return std::nullopt;
    const std::string data(uri.substr(comma + 1));
    if (uri.substr(0, comma).ends_with(";base64")) {
        gsize size = 0;
        const g_autofree guchar* bytes = g_base64_decode(data.c_str(), &size);
        return std::string(reinterpret_cast<const char*>(bytes), size);
    }
    g_autoptr(GBytes) bytes = g_uri_unescape_bytes(data.c_str(), -1, nullptr, nullptr);
    if (!bytes) return std::nullopt;
    gsize size = 0;
    const auto* start = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    return std::string(start, size);
}

/// Looks at every element without recursion, since how deeply they nest is not known yet.
class Nesting : public pugi::xml_tree_walker {
public:
    std::string fault;

private:
    bool for_each(pugi::xml_node& node) override {
        const auto tooLong = [](const char* name) { return std::strlen(name) > longestName; };
        if (depth() >= deepest) {
            fault = "its elements nest more than " + std::to_string(deepest) + " deep";
        } else if (tooLong(node.name()) ||
                   std::ranges::any_of(node.attributes(),
                                       [&](const pugi::xml_attribute& attribute) {
                                           return tooLong(attribute.name());
                                       })) {
            fault = "it has a name longer than " + std::to_string(longestName) + " characters";
        } else if (node.name() == std::string_view("marker")) {
            fault = "it has a <marker>, which may be drawn at every corner of every path";
        }
        return fault.empty();
    }
};

/// What an element draws, with all that its references draw.
struct Load {
    std::size_t elements = 0;
    std::size_t characters = 0;  ///< Of its text.
    std::size_t pathData = 0;    ///< Bytes of the paths that it draws.
    int depth = 0;               ///< Of the deepest element within, through references.

    void add(const Load& inner) {
        elements = std::min(elements + inner.elements, mostDrawn + 1);
        characters = std::min(characters + inner.characters, longestText + 1);
        pathData = std::min(pathData + inner.pathData, mostPathData + 1);
        depth = std::max(depth, inner.depth + 1);
    }
};

/// Weighs the elements of a file as the drawing will see them, with its styles applied. Each is
/// weighed once, so a walk takes no longer than the file is long.
class Scales {
public:
    explicit Scales(const drawing::SvgFile& file) : file_(file) {}

    /// Throws FileError if what the element draws goes beyond a bound.
    Load weigh(const drawing::Element& element, int depth) {
        if (depth > deepest) throw FileError(tooDeep());
        const auto [entry, isNew] = loads_.try_emplace(element.node.internal_object());
        if (!isNew) {
            // One that is still being weighed is reached through a circle, which the drawing
            // refuses.
            const Load known = entry->second.value_or(Load{});
            if (depth + known.depth > deepest) throw FileError(tooDeep());
            return known;
        }
        const Load load = explore(element, depth);
        loads_[element.node.internal_object()] = load;
        return load;
    }

private:
    static std::string tooDeep() {
        return "its elements nest more than " + std::to_string(deepest) +
               " deep, counting those that it refers to";
    }

    Load explore(const drawing::Element& element, int depth) {
        Load load{.elements = 1,
                  .pathData = std::max(element["d"].size(), element["points"].size())};
        if (load.pathData > longestPath) {
            throw FileError("it has a path of " + std::to_string(load.pathData) +
                            " bytes, more than the " + std::to_string(longestPath) +
                            " that a path in an advert may have");
        }
        for (const pugi::xml_node child : element.node.children()) {
            if (child.type() == pugi::node_pcdata) {
                load.characters += std::string_view(child.value()).size();
            } else if (child.type() == pugi::node_element) {
                load.add(weigh({element.file, child}, depth + 1));
            }
        }
        followReferences(element, depth, load);
        if (element.is("text")) {
            if (load.characters > longestText) {
                throw FileError("it has a text longer than " + std::to_string(longestText) +
                                " characters");
            }
            load.elements = std::min(load.elements + load.characters, mostDrawn + 1);
        }
        if (load.elements > mostDrawn) {
            throw FileError("it draws more than " + std::to_string(mostDrawn) +
                            " elements, counting each time that a reference draws one");
        }
        if (load.pathData > mostPathData) {
            throw FileError("its paths have more than " + std::to_string(mostPathData) +
                            " bytes, counting each time that a reference draws one");
        }
        return load;
    }

    // The references that the drawing follows, and a bitmap's pixels.
    void followReferences(const drawing::Element& element, int depth, Load& load) {
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            if (const auto url = drawing::urlIn(attribute.value())) follow(*url, depth, load);
        }
        if (element.is("image")) {
            load.elements += weighImage(element["href"]);
        } else if (element.has("href")) {
            follow(element["href"], depth, load);
        }
    }

    void follow(std::string_view reference, int depth, Load& load) {
        const auto hash = reference.find('#');
        if (hash == std::string_view::npos) return;  // The drawing refuses it.
        if (hash > 0) {
            // The picture lies beside the kit's folder, as the house adverts do. The game's own
            // paths are known to draw quickly.
            const std::filesystem::path file(reference.substr(0, hash));
            const bool kit = file.lexically_normal().generic_string().starts_with("../kit/");
            load.add({.elements = kit ? kitWeight : artWeight});
            return;
        }
        std::optional<drawing::Element> target;
        try {
            target = file_.element(reference.substr(1));
        } catch (const display::AssetError&) {
            return;  // The drawing says that it dangles.
        }
        load.add(weigh(*target, depth + 1));
    }

    /// In elements.
    std::size_t weighImage(std::string_view uri) {
        const auto bytes = bytesOf(uri);
        if (!bytes) return 0;  // The drawing refuses it.
        const auto header = headerOf(*bytes);
        if (!header || header->format == "svg") {
            throw FileError("it has an <image> that is not a bitmap that can be read");
        }
        checkPixels(*header, "an <image> in it has", pixels_);
        return std::int64_t{header->width} * header->height / pixelsPerElement;
    }

    const drawing::SvgFile& file_;
    std::unordered_map<const void*, std::optional<Load>> loads_;
    std::int64_t pixels_ = 0;
};

}  // namespace

void checkBitmap(std::string_view bytes) {
    checkBytes(bytes.size(), largestBitmap, "a PNG or JPEG");
    const auto header = headerOf(bytes);
    if (!header) throw FileError("its header cannot be read");
    std::int64_t pixels = 0;
    checkPixels(*header, "it has", pixels);
}

void checkDrawing(std::string_view text, pugi::xml_node svg) {
    checkBytes(text.size(), largestDrawing, "an SVG");
    Nesting nesting;
    svg.traverse(nesting);
    if (!nesting.fault.empty()) throw FileError(nesting.fault);

    drawing::SvgFiles files{{}};
    const drawing::SvgFile* file = nullptr;
    try {
        files.add("advert.svg", text);
        file = &files.file("advert.svg");
    } catch (const display::AssetError&) {
        return;  // The drawing refuses it, and says why.
    }
    Scales(*file).weigh(file->root(), 0);
}

}  // namespace platform
