// Answers that must not build. Compiled on its own with CASE set: case 0 builds, which shows that
// the others fail for their answer alone.
#include <vector>

#include "levels/common/wheel_faces.h"

namespace levels {

enum class Syrup { half, full, quarter };
constexpr Wheel syrup{Syrup::half, Syrup::full};

std::vector<int> answer() {
#if CASE == 0
    return faces(syrup, {Syrup::full, Syrup::half});
#elif CASE == 1
    return letters("CaSTLE");  // A lower-case letter.
#elif CASE == 2
    return digits("6:12");  // The clock's colon.
#elif CASE == 3
    return faces(syrup, {Syrup::full, Syrup::quarter});  // A picture of another wheel.
#endif
}

}  // namespace levels
