/*
 * Builds the SVG text of an advert from a local picture. advertSvg lays down an opaque card, reads
 * the file and hands the bytes to appendPicture, which tells the format from how they begin and
 * embeds them as a data URI or as nested SVG. The checks run before the picture joins the card,
 * and their FileError passes through to the caller.
 */
#include "platform/advert_picture.h"

#include <glib.h>
#include <pugixml.hpp>

#include <sstream>

#include "platform/advert_bounds.h"
#include "platform/files.h"

namespace platform {
namespace {

// Removes the old attribute first, as append_attribute would add a second one of the same name.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

pugi::xml_node appendBitmap(pugi::xml_node card, const std::string& type,
                            const std::string& bytes) {
    const g_autofree gchar* encoded =
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    const pugi::xml_node image = card.append_child("image");
    setAttribute(image, "href", "data:" + type + ";base64," + encoded);
    return image;
}

// Nested as it is, not as an <image>, so that it stays sharp in a window of any size.
pugi::xml_node appendDrawing(pugi::xml_node card, const std::string& text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()) || !document.child("svg")) {
        throw FileError("it is not an SVG, PNG or JPEG picture");
    }
    checkDrawing(text, document.child("svg"));
    // Copied with all its children, since `document` and its nodes go when this function returns.
    const pugi::xml_node svg = card.append_copy(document.child("svg"));
    // advertSvg overwrites width and height, so without a viewBox the drawing would lose its own
    // size and not scale. A width of "200px" and a height of "100" give "0 0 200 100".
    if (!svg.attribute("viewBox") && svg.attribute("width") && svg.attribute("height")) {
        setAttribute(svg, "viewBox",
                     "0 0 " + std::to_string(svg.attribute("width").as_int()) + ' ' +
                         std::to_string(svg.attribute("height").as_int()));
    }
    return svg;
}

pugi::xml_node appendPicture(pugi::xml_node card, const std::string& bytes) {
    const bool png = bytes.starts_with("\x89PNG");
    if (png || bytes.starts_with("\xFF\xD8\xFF")) {
        checkBitmap(bytes);
        return appendBitmap(card, png ? "image/png" : "image/jpeg", bytes);
    }
    return appendDrawing(card, bytes);
}

}  // namespace

std::string advertSvg(const std::filesystem::path& picture, int width, int height) {
    pugi::xml_document document;
    document.load_string(
        R"(<svg xmlns="http://www.w3.org/2000/svg"><g><rect fill="#4a2a26"/></g></svg>)");
    const pugi::xml_node card = document.child("svg").child("g");
    setAttribute(card, "id", advertId);
    // The picture comes after the rect and so is painted over it; the card shows wherever the
    // picture leaves room.
    for (const pugi::xml_node part : {card.child("rect"), appendPicture(card, readFile(picture))}) {
        setAttribute(part, "width", std::to_string(width));
        setAttribute(part, "height", std::to_string(height));
    }
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace platform
