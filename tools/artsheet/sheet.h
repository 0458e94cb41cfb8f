#pragma once

#include <vector>

#include "drawing/library.h"
#include "drawing/picture.h"
#include "tools/artsheet/subject.h"

namespace artsheet {

/// What is 0 is chosen to suit the subjects.
struct SheetOptions {
    int width = 0;  ///< Of the picture of one subject.
    int height = 0;
    int columns = 0;
    bool taps = false;
};

/// A lone subject fills the picture; several make a contact sheet with captions. One that covers
/// most of the stage is shown as the stage shows it, and any other is fitted by its bounds.
drawing::Picture drawSheet(drawing::Library& library, const std::vector<Subject>& subjects,
                           std::vector<Pose>& poses, SheetOptions options);

}  // namespace artsheet
