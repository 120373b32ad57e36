/*
 * Looks up planned areas by name and resolves an area's nation index into the design's nation
 * definition.
 */
#include "theaterplan.h"

const PlannedArea* TheaterPlan::Find(const std::string& name) const {
    for (const PlannedArea& a : areas) {
        if (a.name == name)
            return &a;
    }
    return nullptr;
}

const std::string& TheaterPlan::Alignment(const PlannedArea& area) const {
    // at() throws std::out_of_range when the area's nation index lies outside design.nations; the
    // same holds in Nation.
    return design.nations.at(static_cast<size_t>(area.nation)).alignment;
}

const NationDef& TheaterPlan::Nation(const PlannedArea& area) const {
    return design.nations.at(static_cast<size_t>(area.nation));
}
