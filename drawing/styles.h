#pragma once

#include "drawing/svg_file.h"

namespace drawing {

/// Turns a file's <style> rules and `style` attributes into plain attributes, so that its elements
/// look the same in whatever document they are copied to. Throws AssetError for CSS beyond
/// `tag`, `.class` and `#id` selectors with plain declarations.
void applyStyles(const Element& root);

}  // namespace drawing
