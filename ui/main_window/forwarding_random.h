#pragma once

#include "quiz/random.h"

// A source of random draws that forwards each draw to the source in use, so that the run keeps
// one source while the window changes where its draws come from.
class ForwardingRandom final : public RandomSource {
public:
    explicit ForwardingRandom(RandomSource* source) : source_(source) {}
    void Use(RandomSource* source) { source_ = source; }
    int Random(int n) override { return source_->Random(n); }

private:
    RandomSource* source_;
};
