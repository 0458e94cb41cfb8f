/*
 * Draws subjects side by side into one picture. Sizes left at 0 are settled first, because the
 * cells and the whole sheet are measured from them. Each subject then gets a Model of its own, is
 * framed to its view, rendered, and copied into its cell, with tap outlines and a caption over it
 * where wanted. Subjects that cover most of the stage are shown in the stage's frame and the
 * others close up.
 */
#include "tools/artsheet/sheet.h"

#include <algorithm>
#include <cmath>

#include "drawing/renderer.h"
#include "drawing/transform.h"

namespace artsheet {
namespace {

using display::stageHeight;
using display::stageWidth;
using drawing::Box;

constexpr Box wholeStage{0, 0, stageWidth, stageHeight};
constexpr int sheetWidth = 1920;
constexpr int gap = 6;
constexpr int captionHeight = 24;

// Only the part inside the stage counts, and it must cover 70% of it: a strip of full width and
// 0.6 of the height does not.
bool fillsStage(const Subject& subject) {
    const Box shown = subject.bounds & wholeStage;
    return shown.width() * shown.height() >= 0.7 * stageWidth * stageHeight;
}

// Fills in what is 0 and keeps the rest. `subjects` must not be empty, since the width is divided
// by the columns. Twelve small subjects give ceil(sqrt(18)) = 5 columns, and square cells of 1920
// / 5 - 6 = 378 pixels. If at least half of the twelve fill the stage, the 4 columns are cut to 3
// and the cells take the stage's proportions.
SheetOptions completed(SheetOptions options, const std::vector<Subject>& subjects) {
    const int count = static_cast<int>(subjects.size());
    const bool wide = count == 1 || std::ranges::count_if(subjects, fillsStage) * 2 >= count;
    if (options.columns == 0) {
        const int even = static_cast<int>(std::ceil(std::sqrt(wide ? count : 1.5 * count)));
        options.columns = std::min({even, count, wide ? 3 : 10});
    }
    if (options.width == 0) {
        const int share = std::max(sheetWidth / options.columns - gap, 64);
        options.width = count == 1 ? stageWidth : std::min(share, wide ? stageWidth : 480);
        options.height = wide ? options.width * stageHeight / stageWidth : options.width;
    }
    return options;
}

/// The part of the symbol's plane that its picture shows.
display::Rect viewOf(const Subject& subject, const SheetOptions& options) {
    // Empty bounds would give a view of no size, so the stage is shown instead.
    const bool whole = fillsStage(subject) || subject.bounds.empty();
    const display::Rect shown = (whole ? wholeStage : subject.bounds).rect();
    // The larger ratio makes both sides fit, and 1.1 leaves a margin. Bounds of 200 by 100 in a
    // cell of 378 by 378 give a view of 220 by 220, which starts 10 left of the bounds and 60
    // above them.
    const double unitsPerPixel =
        std::max(shown.width / options.width, shown.height / options.height) * (whole ? 1 : 1.1);
    const double width = options.width * unitsPerPixel;
    const double height = options.height * unitsPerPixel;
    return {shown.x + (shown.width - width) / 2, shown.y + (shown.height - height) / 2, width,
            height};
}

/// Pale letters with a dark edge, which can be read over anything.
void write(cairo_t* canvas, const std::string& text, display::Point at, double size) {
    cairo_select_font_face(canvas, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas, size);
    cairo_move_to(canvas, at.x, at.y);
    cairo_text_path(canvas, text.c_str());
    cairo_set_source_rgb(canvas, 0.15, 0.13, 0.16);
    cairo_set_line_width(canvas, 3);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path for the fill, which then covers the inner half of the 3 pixel line and leaves
    // an edge of 1.5 pixels.
    cairo_stroke_preserve(canvas);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_fill(canvas);
}

void outline(cairo_t* canvas, const std::vector<TapArea>& areas, const SheetOptions& options) {
    // Tap areas are in stage coordinates, while the cell shows the whole stage in options.width by
    // options.height pixels.
    const display::Matrix toPixels{.a = 1.0 * options.width / stageWidth,
                                   .d = 1.0 * options.height / stageHeight};
    for (const auto& [name, box] : areas) {
        const display::Rect rect = drawing::mapped(box.rect(), toPixels);
        cairo_set_source_rgb(canvas, 1, 0, 0.8);
        cairo_set_line_width(canvas, 1.5);
        cairo_rectangle(canvas, rect.x, rect.y, rect.width, rect.height);
        cairo_stroke(canvas);
        write(canvas, name, {rect.x + 3, rect.y + 12}, 12);
    }
}

std::string captionOf(const Subject& subject) {
    if (fillsStage(subject)) return subject.caption;
    return subject.caption + "  " + std::to_string(subject.bounds.width()) + 'x' +
           std::to_string(subject.bounds.height());
}

}  // namespace

drawing::Picture drawSheet(drawing::Library& library, const std::vector<Subject>& subjects,
                           std::vector<Pose>& poses, SheetOptions options) {
    options = completed(options, subjects);
    const int count = static_cast<int>(subjects.size());
    // A lone subject has neither gap nor caption, so the picture has exactly the size asked for.
    const int stepX = options.width + (count > 1 ? gap : 0);
    const int stepY = options.height + (count > 1 ? captionHeight : 0);
    // No more columns are made than there are subjects, and the rows are rounded up: 12 subjects
    // in 5 columns need 11 / 5 + 1 = 3.
    drawing::Picture sheet(stepX * std::min(options.columns, count),
                           stepY * ((count - 1) / options.columns + 1));
    const drawing::Canvas owner = drawing::canvasOn(sheet.surface());
    cairo_t* canvas = owner.get();
    cairo_set_source_rgb(canvas, 0.15, 0.13, 0.16);
    cairo_paint(canvas);

    drawing::Renderer renderer(library);
    for (int index = 0; const Subject& subject : subjects) {
        Model model(library, subject, poses);
        // This must come before drawing and before tapAreas(), since both depend on how the
        // subject is placed on the stage.
        model.frame(viewOf(subject, options));
        const auto& picture = renderer.draw(model.stage(), options.width, options.height);
        // Cells fill row by row: index 7 in 5 columns is row 1, column 2.
        const auto [row, column] = std::div(index++, options.columns);

        cairo_save(canvas);
        cairo_translate(canvas, column * stepX, row * stepY);
        // The cell includes the caption's strip but not the gap, so long names do not run into the
        // next cell. cairo_restore() lifts this limit and the shift again.
        drawing::clipTo(canvas, {0, 0, options.width, stepY});
        cairo_set_source_surface(canvas, picture.surface().get(), 0, 0);
        cairo_paint(canvas);
        if (options.taps) outline(canvas, model.tapAreas(), options);
        if (count > 1) write(canvas, captionOf(subject), {4, options.height + 16.0}, 14);
        cairo_restore(canvas);
    }
    return sheet;
}

}  // namespace artsheet
