// A module whose entry point is data, not code.

extern "C" [[gnu::visibility("default")]] const char latchLevelModuleV1[] = "data";
