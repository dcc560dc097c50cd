// InputTape: a level run's inputs as the game used them, run-length coded as they come in:
// the length of every frame, the driving input and gear of every physics step, and the
// level's buttons pressed, each by the frame it was pressed in. Drive values are kept in
// hundredths (the run drives on exactly those), so long stretches of the same input
// take one entry and a file stores small differences.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ByteReader;
class ByteWriter;

struct TapeStep {
    static constexpr int kScale = 100;
    int gas = 0;     // 0..kScale
    int brake = 0;   // 0..kScale
    int steer = 0;   // -kScale..kScale
    int gear = 0;    // 0 drive, 1 reverse
    bool operator==(const TapeStep&) const = default;
};

struct TapePress {
    std::uint32_t frame = 0;    // counted from the run's first frame
    std::uint32_t button = 0;   // index into buttons()
    bool operator==(const TapePress&) const = default;
};

template <class T>
struct TapeRun {
    T value{};
    std::uint32_t count = 0;
    bool operator==(const TapeRun&) const = default;
};

class InputTape {
public:
    // Far beyond any level's time, far below what could exhaust memory.
    static constexpr std::uint64_t kMaxFrames = 1u << 22;
    static constexpr std::uint64_t kMaxSteps = 1u << 22;
    static constexpr std::size_t kMaxButtons = 256;
    static constexpr std::size_t kMaxPresses = 1u << 16;
    static constexpr float kLongestFrame = 10;   // seconds

    // False (and nothing kept) once the tape is full.
    bool addFrame(float seconds);
    bool addStep(const TapeStep& step);
    bool addPress(std::uint32_t frame, std::string_view button);

    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t stepCount() const { return stepCount_; }
    const std::vector<TapeRun<float>>& frames() const { return frames_; }
    const std::vector<TapeRun<TapeStep>>& steps() const { return steps_; }
    const std::vector<TapePress>& presses() const { return presses_; }
    const std::vector<std::string>& buttons() const { return buttons_; }

    void write(ByteWriter& out) const;
    static bool read(ByteReader& in, InputTape& tape);   // false: the reader says why
    bool operator==(const InputTape&) const = default;

private:
    bool readFrames(ByteReader& in);
    bool readSteps(ByteReader& in);
    bool readPresses(ByteReader& in);

    std::vector<TapeRun<float>> frames_;
    std::vector<TapeRun<TapeStep>> steps_;
    std::vector<TapePress> presses_;
    std::vector<std::string> buttons_;
    std::uint64_t frameCount_ = 0;
    std::uint64_t stepCount_ = 0;
};

}  // namespace game
