#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <vector>

// A lock's answer as the player reads it off the wheels, turned into the frames that show it. It
// is all worked out as the level is compiled, so an answer with a face that its wheel does not
// have stops the build.
namespace levels {

/// The frames that show an answer, one for each wheel from the first. It stands wherever a lock
/// takes its frames.
template <std::size_t Count>
struct Answer {
    std::array<int, Count> frames{};

    operator std::vector<int>() const { return {frames.begin(), frames.end()}; }
};

/// What a kind of wheel shows, from its frame 1 on: digits, letters, numbers, or a level's own
/// names for its pictures, in the order that its art draws them. A face that shows on more than
/// one frame is found on the first of them.
template <typename Face, std::size_t Count>
class Wheel {
public:
    template <std::same_as<Face>... Faces>
    requires(sizeof...(Faces) == Count) consteval Wheel(Faces... faces) : faces_{faces...} {}

    /// One character to a frame.
    consteval Wheel(const char (&faces)[Count + 1]) requires std::same_as<Face, char> {
        for (std::size_t i = 0; i < Count; ++i) faces_[i] = faces[i];
    }

    [[nodiscard]] consteval int frameOf(Face face) const {
        for (std::size_t i = 0; i < Count; ++i) {
            if (faces_[i] == face) return static_cast<int>(i) + 1;
        }
        throw "the answer has a face that its wheel does not show";
    }

    /// What a frame shows.
    [[nodiscard]] constexpr Face operator[](int frame) const { return faces_.at(frame - 1); }
    [[nodiscard]] static constexpr int frames() { return static_cast<int>(Count); }

private:
    std::array<Face, Count> faces_{};
};

template <typename Face, std::same_as<Face>... More>
Wheel(Face, More...) -> Wheel<Face, 1 + sizeof...(More)>;
template <std::size_t Size>
Wheel(const char (&)[Size]) -> Wheel<char, Size - 1>;

/// The answer on wheels that are all of one kind: `faces(syrup, {half, full, quarter})`.
template <typename Face, std::size_t Count, std::size_t Size>
consteval Answer<Size> faces(const Wheel<Face, Count>& wheel, const Face (&answer)[Size]) {
    Answer<Size> frames;
    for (std::size_t i = 0; i < Size; ++i) frames.frames[i] = wheel.frameOf(answer[i]);
    return frames;
}

/// The answer on wheels that show a level's pictures in the order in which their enumeration names
/// them, the first on frame 1: `faces({half, full, quarter})`.
template <typename Face, std::size_t Size>
requires std::is_enum_v<Face>
consteval Answer<Size> faces(const Face (&answer)[Size]) {
    Answer<Size> frames;
    for (std::size_t i = 0; i < Size; ++i) frames.frames[i] = static_cast<int>(answer[i]) + 1;
    return frames;
}

/// The same for a wheel of characters, the answer written as text: `faces(dashedDigits, "824")`.
template <std::size_t Count, std::size_t Size>
consteval Answer<Size - 1> faces(const Wheel<char, Count>& wheel, const char (&answer)[Size]) {
    if (answer[Size - 1] != '\0') throw "an answer of characters is written as text";
    Answer<Size - 1> frames;
    for (std::size_t i = 0; i + 1 < Size; ++i) frames.frames[i] = wheel.frameOf(answer[i]);
    return frames;
}

/// The answer on wheels of different kinds, a kind for each wheel:
/// `faces({forkWheel, knifeWheel}, {fork, knife})`.
template <typename Face, std::size_t Count, std::size_t Size>
consteval Answer<Size> faces(const Wheel<Face, Count> (&wheels)[Size], const Face (&answer)[Size]) {
    Answer<Size> frames;
    for (std::size_t i = 0; i < Size; ++i) frames.frames[i] = wheels[i].frameOf(answer[i]);
    return frames;
}

/// The digit wheel of the kit, which shows 0 on frame 1 and so each digit on the frame after it.
inline constexpr Wheel digitWheel{"0123456789"};
/// The letter wheel of the kit, which shows A on frame 1.
inline constexpr Wheel letterWheel{"ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

/// A code of the kit's digit wheels, as it reads: `digits("612")`.
template <std::size_t Size>
consteval Answer<Size - 1> digits(const char (&code)[Size]) {
    return faces(digitWheel, code);
}

/// A word of the kit's letter wheels, as it reads: `letters("CASTLE")`.
template <std::size_t Size>
consteval Answer<Size - 1> letters(const char (&word)[Size]) {
    return faces(letterWheel, word);
}

}  // namespace levels
