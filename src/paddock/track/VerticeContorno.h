#pragma once

// A corner of a circuit outline, in metres on a map (x east, y north), rounded with `radio` metres.
struct VerticeContorno {
    float x = 0;
    float y = 0;
    float radio = 0;  // 0: the outline's default radius
};
