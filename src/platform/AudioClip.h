#pragma once
#include <string>
#include <vector>

namespace engine {

// A sound: mono samples at `sampleRate`. Headless runs may keep only the length.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    float lengthSeconds = 0;

    float length() const {
        return samples.empty() ? lengthSeconds
                               : static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    }
};

}  // namespace engine
