#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.h"

namespace display {

/// Names one run of plain drawing. Only the Art that issued it knows what it looks like.
using ShapeId = std::uint32_t;

struct Symbol;

/// One thing that a symbol shows: a child clip if it has a symbol, else a shape.
struct Placement {
    std::vector<int> frames;  ///< The frames it stands on, ascending; empty means all.
    Matrix transform;
    ShapeId shape = 0;
    const Symbol* symbol = nullptr;
    std::string name;  ///< The child's instance name; empty if nothing needs to address it.
    double alpha = 1;
    bool visible = true;
};

/// The drawing and timeline that clips are built from.
struct Symbol {
    enum class Play { No, Once, Loop };

    std::string source;     ///< "file#id", for messages.
    std::string className;  ///< The script that its clips get; empty for none.
    int frameCount = 1;
    Play play = Play::No;  ///< Whether its clips play by themselves when they are built.
    std::map<std::string, int, std::less<>> labels;
    std::vector<Placement> placements;  ///< Back to front.
};

/// An asset is missing or malformed. The message names the file and the id.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where symbols come from, and what their shapes cover.
class Art {
public:
    virtual ~Art() = default;

    /// The symbol "folder/file.svg#id", which lives as long as the Art. Throws AssetError.
    virtual const Symbol& symbol(std::string_view reference) = 0;

    /// Makes `svg` available as the file `name`, for art that does not come from the assets.
    /// Adding a name again replaces the file for later calls of symbol().
    virtual void addFile(std::string name, std::string svg) = 0;

    /// Whether a tap at a stage position falls on the shape, placed by `toStage`.
    virtual bool covers(ShapeId shape, const Matrix& toStage, Point point) = 0;

    /// A part of the stage outside which covers() is false.
    virtual Rect tapBounds(ShapeId shape, const Matrix& toStage) = 0;
};

}  // namespace display
