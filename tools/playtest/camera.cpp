/*
 * Draws the stage at the chosen size and saves it as PNG, either to a named file or as a numbered
 * series that skips repeats. Both ways go through draw(), so they show the state at the moment of
 * the call.
 */
#include "tools/playtest/camera.h"

#include <functional>
#include <iomanip>
#include <sstream>
#include <string_view>
#include <utility>

namespace playtest {
namespace {

std::size_t hashOf(const drawing::Picture& picture) {
    const auto size = static_cast<std::size_t>(picture.stride()) * picture.height();
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(picture.pixels()), size});
}

void write(const drawing::Picture& picture, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    picture.writePng(file);
}

}  // namespace

const drawing::Picture& Camera::draw() {
    return play_.game().renderer().draw(play_.stage(), size_.width, size_.height);
}

void Camera::shoot(const std::filesystem::path& file) {
    write(draw(), file);
}

void Camera::shootIfChanged(const std::filesystem::path& folder) {
    const drawing::Picture& picture = draw();
    const std::size_t hash = hashOf(picture);
    // Compares with the last picture of the series; shoot() leaves that hash alone.
    if (std::exchange(lastPicture_, hash) == hash) return;

    std::ostringstream name;
    // The count rises only past the check above, so skipped pictures leave no gaps: 0001.png, then
    // 0002.png.
    name << std::setfill('0') << std::setw(4) << ++numbered_ << ".png";
    write(picture, folder / name.str());
}

}  // namespace playtest
