#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "display/art.h"

namespace drawing {

class Shapes;

/// The art in a folder of SVG files, as docs/assets.md describes them. Nothing is read, and no
/// shape is drawn, before it is needed.
class Library : public display::Art {
public:
    explicit Library(std::filesystem::path assets);
    ~Library() override;

    const display::Symbol& symbol(std::string_view reference) override;
    /// Throws AssetError if `svg` is malformed.
    void addFile(std::string name, std::string svg) override;
    bool covers(display::ShapeId shape, const display::Matrix& toStage,
                display::Point point) override;
    display::Rect tapBounds(display::ShapeId shape, const display::Matrix& toStage) override;

    /// References to the symbols at the top of a file or in its <defs>, in the file's order.
    /// Throws AssetError if any reference in the file cannot be followed.
    std::vector<std::string> symbolsIn(const std::string& file);

    /// What the symbols' shapes look like, for a renderer.
    Shapes& shapes();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace drawing
