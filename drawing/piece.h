#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "display/geometry.h"
#include "drawing/fingerprint.h"
#include "drawing/svg_file.h"

namespace drawing {

/// The properties that pass from an element to what it holds: `fill`, `color`, `font-size` …
class Paint {
public:
    static bool inherits(std::string_view property);

    /// Lets the element's own properties override those from further out.
    void take(const Element& element);
    void drop(std::string_view property) { setBy_.erase(property); }

    /// Empty if nothing has set it.
    [[nodiscard]] std::string_view operator[](const char* property) const;
    /// Each property with the element that set it.
    [[nodiscard]] const auto& setBy() const { return setBy_; }
    void addTo(Fingerprint& fingerprint) const;

private:
    std::map<std::string_view, Element> setBy_;
};

/// An element that fades or crops what it holds as a whole.
struct Enclosure {
    Element element;
    display::Matrix transform;  ///< From the element's coordinates to the next enclosure out.
    double opacity = 1;

    [[nodiscard]] bool hasViewport() const;
    [[nodiscard]] bool hasClipPath() const { return urlIn(element["clip-path"]).has_value(); }
    [[nodiscard]] bool crops() const { return hasViewport() || hasClipPath(); }
    bool operator==(const Enclosure&) const = default;
};

/// All that the elements around some drawing do to it.
struct Setting {
    std::vector<Enclosure> enclosures;  ///< The outermost comes first.
    display::Matrix transform;          ///< Within the innermost enclosure.
    Paint paint;

    /// The setting of whatever the element holds or draws.
    [[nodiscard]] Setting inside(const Element& element) const;
    /// The same, where the element's own transform and opacity are not the ones that count.
    [[nodiscard]] Setting inside(const Element& element, const display::Matrix& placing,
                                 double opacity) const;
    /// The transform that moves all of it, enclosures included.
    [[nodiscard]] display::Matrix& outermost() {
        return enclosures.empty() ? transform : enclosures.front().transform;
    }
};

/// An element of plain drawing, taken out of its file. The setting is the one inside it, so it
/// stands for the element's own transform, opacity, crop and paint as well.
/// It is never a <use>, but what that names.
struct Piece {
    Element element;
    Setting setting;

    /// Whether a setting takes the place of this attribute.
    static bool settingHolds(std::string_view attribute);
    /// Whether one enclosure fades both as a whole.
    [[nodiscard]] bool fadesWith(const Piece& other) const;
    void addTo(Fingerprint& fingerprint) const;
};

/// Plain drawing, back to front.
using Run = std::vector<Piece>;

/// The element's `transform`, with the `x` and `y` of a <use>. Throws AssetError.
display::Matrix transformOf(const Element& element);
/// Throws AssetError.
double opacityOf(const Element& element);

/// Takes out of the run, and returns, a position and zoom that its pieces share, so that the same
/// drawing is the same run wherever and however near it is seen.
display::Matrix extractPlacing(Run& run);

}  // namespace drawing
