/*
 * Answers requests for symbols, tap tests and tap bounds by passing each to one of a set of parts
 * built together around the asset folder. A reference is split at its #: the first half finds the
 * file, the second an element in it, and that element becomes the symbol. Files added by name go
 * into the same store that references are looked up in.
 */
#include "drawing/library.h"

#include "drawing/shapes.h"
#include "drawing/survey.h"
#include "drawing/svg_file.h"
#include "drawing/symbols.h"
#include "drawing/tap_masks.h"
#include "drawing/workers.h"

namespace drawing {

struct Library::Parts {
    explicit Parts(std::filesystem::path assets) : files(std::move(assets)) {}

    SvgFiles files;
    Survey survey;
    Workers workers;
    // Members are built from the top down, and this one and those below take earlier ones in their
    // initialisers, so the order of declaration matters.
    Shapes shapes{survey, workers};
    Symbols symbols{survey, shapes};
    TapMasks tapMasks{shapes};
};

Library::Library(std::filesystem::path assets)
    : parts_(std::make_unique<Parts>(std::move(assets))) {}

Library::~Library() = default;

const display::Symbol& Library::symbol(std::string_view reference) {
    const auto hash = reference.find('#');
    if (hash == std::string_view::npos) {
        throw display::AssetError(std::string(reference) + ": a symbol is named as file.svg#id");
    }
    const SvgFile* file = nullptr;
    try {
        file = &parts_->files.file(std::string(reference.substr(0, hash)));
    } catch (const display::AssetError& error) {
        throw display::AssetError("cannot load " + std::string(reference) + ": " + error.what());
    }
    return parts_->symbols.of(file->element(reference.substr(hash + 1)));
}

void Library::addFile(std::string name, std::string svg) {
    parts_->files.add(name, svg);
}

bool Library::covers(display::ShapeId shape, const display::Matrix& toStage, display::Point point) {
    return parts_->tapMasks.covers(shape, toStage, point);
}

display::Rect Library::tapBounds(display::ShapeId shape, const display::Matrix& toStage) {
    return parts_->tapMasks.bounds(shape, toStage);
}

std::vector<std::string> Library::symbolsIn(const std::string& file) {
    const Element root = parts_->files.file(file).root();
    parts_->survey.of(root);

    // This takes in children of the root and of a defs directly under it, but nothing deeper.
    // Sorting puts the two kinds in file order.
    pugi::xpath_node_set named = root.node.select_nodes("*[@id] | defs/*[@id]");
    named.sort();
    std::vector<std::string> references;
    for (const pugi::xpath_node& found : named) {
        const Element element{root.file, found.node()};
        if (element.drawn()) references.push_back(element.where());
    }
    return references;
}

Shapes& Library::shapes() {
    return parts_->shapes;
}

}  // namespace drawing
