/*
 * Maps command ids to handlers in an ordered map, so Commands lists the ids in ascending order.
 */
#include "app/commandrouter.h"

void CCommandRouter::Add(int commandId, std::function<void()> handler) {
    handlers_[commandId] = std::move(handler);
}

bool CCommandRouter::Route(int commandId) const {
    const auto it = handlers_.find(commandId);
    if (it == handlers_.end())
        return false;
    // The caller sees true only after the handler has run.
    it->second();
    return true;
}

std::vector<int> CCommandRouter::Commands() const {
    std::vector<int> ids;
    ids.reserve(handlers_.size());
    for (const auto& [id, handler] : handlers_)
        ids.push_back(id);
    return ids;
}
