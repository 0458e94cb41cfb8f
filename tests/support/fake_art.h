#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "display/art.h"

namespace support {

/// Art without files: a test describes its symbols, and every shape is a rectangle.
/// Transforms must not turn or mirror.
class FakeArt : public display::Art {
public:
    /// Keeps the symbol, which symbol() then finds by its `source`.
    const display::Symbol& add(display::Symbol symbol) {
        const display::Symbol& kept = symbols_.emplace_back(std::move(symbol));
        bySource_[kept.source] = &kept;
        return kept;
    }

    /// A placement of plain drawing.
    display::Placement shape(display::Rect rect, std::vector<int> frames = {}) {
        shapes_.push_back(rect);
        return {.frames = std::move(frames),
                .shape = static_cast<display::ShapeId>(shapes_.size() - 1)};
    }

    /// A placement of a child clip.
    display::Placement child(std::string name, display::Symbol symbol,
                             std::vector<int> frames = {}) {
        return {.frames = std::move(frames),
                .symbol = &add(std::move(symbol)),
                .name = std::move(name)};
    }

    const display::Symbol& symbol(std::string_view reference) override {
        const auto found = bySource_.find(reference);
        if (found == bySource_.end()) throw display::AssetError(std::string(reference));
        return *found->second;
    }

    void addFile(std::string /*name*/, std::string /*svg*/) override {}

    bool covers(display::ShapeId shape, const display::Matrix& toStage,
                display::Point point) override {
        return tapBounds(shape, toStage).contains(point);
    }

    display::Rect tapBounds(display::ShapeId shape, const display::Matrix& toStage) override {
        const display::Rect& rect = shapes_.at(shape);
        const display::Point corner = toStage.apply({rect.x, rect.y});
        return {corner.x, corner.y, rect.width * toStage.a, rect.height * toStage.d};
    }

private:
    std::deque<display::Symbol> symbols_;
    std::map<std::string, const display::Symbol*, std::less<>> bySource_;
    std::vector<display::Rect> shapes_;
};

}  // namespace support
