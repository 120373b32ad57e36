#pragma once
// What reading the sections of one text may cost. A section header may be copied, and every
// copy reads the body of the first one again, so a small text can stand for far more reading
// than it holds. Readers spend the budget on the bodies they read and on the objects they make
// (counted at their size in memory) and stop once it is spent: a text in which every byte
// belongs to one body never comes near it, and no text costs more than four times its size
// plus kSlack (and the cost of the one section read last).
#include <cstddef>

class ReadBudget {
public:
    static constexpr size_t kMultiple = 4;
    static constexpr size_t kSlack = size_t{1} << 20;

    explicit ReadBudget(size_t textSize);

    // Adds `cost`; false once the total has passed the limit.
    bool Spend(size_t cost);
    bool Exhausted() const { return spent_ > limit_; }
    size_t Spent() const { return spent_; }
    size_t Limit() const { return limit_; }

private:
    size_t limit_;
    size_t spent_ = 0;
};
