#pragma once

#include <cstdint>

// How long one frame stays on show when the picture is animated.
struct TDelay {
    std::int32_t Milliseconds = 0;
};
