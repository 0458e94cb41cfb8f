#pragma once

#include <pugixml.hpp>
#include <string_view>

namespace platform {

/// Throws FileError unless the game can draw the PNG or JPEG picture without stalling or running
/// out of memory: it judges the bytes, and the pixels that the header gives, before any is decoded.
void checkBitmap(std::string_view bytes);

/// The same for an SVG picture, `text` as parsed, whose root is `svg`: its bytes, the names in it,
/// how deeply its elements nest, how many it draws, counting each time that a reference draws one
/// again, the length of its texts, and the bitmaps that it holds.
void checkDrawing(std::string_view text, pugi::xml_node svg);

}  // namespace platform
