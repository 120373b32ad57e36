/*
 * Sets the limit to four times the text size plus kSlack, or the size_t maximum when that would
 * overflow, and adds each cost saturating at that maximum.
 */
#include "text/readbudget.h"

#include <limits>

ReadBudget::ReadBudget(size_t textSize) {
    constexpr size_t kMax = std::numeric_limits<size_t>::max();
    limit_ = textSize > (kMax - kSlack) / kMultiple ? kMax : kMultiple * textSize + kSlack;
}

bool ReadBudget::Spend(size_t cost) {
    spent_ = cost > std::numeric_limits<size_t>::max() - spent_ ? std::numeric_limits<size_t>::max()
                                                                : spent_ + cost;
    return !Exhausted();
}
