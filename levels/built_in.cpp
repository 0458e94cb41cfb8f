#include "levels/built_in.h"

namespace levels {

shell::LevelClasses builtInLevels() {
    return {};
}

}  // namespace levels
