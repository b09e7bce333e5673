#pragma once

namespace Korvane {

// What a long file run tells the person waiting: its steps, which add up to 100, and the pauses in
// which the windows go on drawing.
class RunProgress
{
public:
    virtual ~RunProgress() = default;
    virtual void step(int amount) = 0;
    virtual void pause() = 0;
};

// A run that nobody watches.
class SilentProgress : public RunProgress
{
public:
    void step(int) override {}
    void pause() override {}
};

} // namespace Korvane
