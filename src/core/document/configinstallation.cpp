/*
 * Answers each installation question by passing it on to the options object: its path, theaters,
 * target-type options and ground-object catalog.
 */
#include "document/configinstallation.h"

#include "config/axw1config.h"

std::string ConfigInstallation::InstallPath() const {
    return config_.GetInstallPath();
}

std::string ConfigInstallation::TheaterList() const {
    return config_.GetTheaterList();
}

// The options object is itself the target-type store, so changes made here go into the user's
// options.
TargetTypeOptions& ConfigInstallation::TargetTypes() {
    return config_;
}

const GroundObjectLookup& ConfigInstallation::GroundObjects() const {
    return config_.GetGroundObjects();
}
