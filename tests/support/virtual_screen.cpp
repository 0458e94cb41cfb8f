/*
 * Starts an Xvfb server, sends it input through xdotool and reads its pixels straight from the
 * file that backs its screen. The constructor waits for the display number, which every xdotool
 * call then gets in its environment. The window's size is kept here, since both clicks and
 * screenshots depend on it.
 */
#include "tests/support/virtual_screen.h"

#include <X11/XWDFile.h>
#include <arpa/inet.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "tests/support/eventually.h"

namespace support {
namespace {

using std::to_string;

/// The file in which Xvfb keeps its pixels, as an X window dump.
class FrameBuffer {
public:
    explicit FrameBuffer(const TempDir& folder)
        : file_(folder.path() / "Xvfb_screen0", std::ios::in | std::ios::out | std::ios::binary) {
        // This throws at once if the file did not open, and later on any short read or failed
        // seek.
        file_.exceptions(std::ios::failbit);
        file_.read(reinterpret_cast<char*>(&header_), sz_XWDheader);
    }

    std::fstream& row(int y) {
        // The header's numbers are big-endian, hence ntohl(). Pixels follow the header and the
        // colour table. A file stream has one position for reading and writing, so scribble() can
        // write after this seek.
        file_.seekg(ntohl(header_.header_size) + ntohl(header_.ncolors) * sz_XWDColor +
                    y * ntohl(header_.bytes_per_line));
        return file_;
    }

private:
    std::fstream file_;
    XWDFileHeader header_{};
};

}  // namespace

// With -displayfd the server picks a free display, and prints its number when it is ready.
VirtualScreen::VirtualScreen(int width, int height)
    : width_(width),
      height_(height),
      server_({"Xvfb", "-displayfd", "1", "-screen", "0",
               to_string(width) + 'x' + to_string(height) + "x24", "-fbdir", folder_.path(),
               "-nocursor", "-noreset", "-extension", "GLX"}) {
    // The newline shows that the number has been written in full.
    if (!eventually([&] { return server_.output().ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start: " + server_.errors());
    }
    variable_ = "DISPLAY=:" + to_string(std::stoi(server_.output()));
}

void VirtualScreen::click(display::Point onStage) const {
    // The position is scaled from stage to window: the middle of the stage is x 320 in a window
    // 640 wide.
    xdotool({"mousemove", to_string(std::lround(onStage.x * width_ / display::stageWidth)),
             to_string(std::lround(onStage.y * height_ / display::stageHeight)), "click", "1"});
}

void VirtualScreen::key(const std::string& name) const {
    // Key presses go to the window that has the focus, so the game's window must have it first.
    xdotool({"search", "--name", "Latch", "windowfocus", "--sync"});
    xdotool({"key", name});
}

void VirtualScreen::resizeWindow(int width, int height) {
    xdotool({"search", "--name", "Latch", "windowsize", to_string(width), to_string(height)});
    width_ = width;
    height_ = height;
}

VirtualScreen::Pixels VirtualScreen::screenshot() const {
    FrameBuffer buffer(folder_);
    Pixels pixels(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        // Rows are read one by one because the window may be narrower than the screen.
        buffer.row(y).read(reinterpret_cast<char*>(&pixels[y * width_]), width_ * sizeof pixels[0]);
    }
    // Clears the top byte, which carries no colour at a depth of 24 bits.
    for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

bool VirtualScreen::waitUntilStill(std::chrono::milliseconds quiet) const {
    Pixels last;
    std::chrono::steady_clock::time_point changed;
    return eventually([&] {
        const auto now = std::chrono::steady_clock::now();
        // `last` starts empty, so the first screenshot counts as a change and sets `changed`. Each
        // later difference starts the quiet time again.
        if (const Pixels before = std::exchange(last, screenshot()); before != last) changed = now;
        return now - changed >= quiet;
    });
}

void VirtualScreen::scribble() const {
    // Inverting flips every bit, so the pixel is sure to change whatever its colour: 0x112233
    // becomes 0xFFEEDDCC.
    const std::uint32_t inverse = ~screenshot().front();
    FrameBuffer(folder_).row(0).write(reinterpret_cast<const char*>(&inverse), sizeof inverse);
}

void VirtualScreen::xdotool(std::vector<std::string> words) const {
    words.insert(words.begin(), {variable_, "xdotool"});
    Process tool(std::move(words));
    if (tool.exitStatus() != 0) throw std::runtime_error("xdotool failed: " + tool.errors());
}

}  // namespace support
