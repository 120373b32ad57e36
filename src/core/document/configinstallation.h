#pragma once
// The options object seen as the installation a mission is opened with. Holds a reference:
// `config` must outlive it.
#include "document/missioninstallation.h"

class CAXW1Config;

class ConfigInstallation final : public MissionInstallation {
public:
    explicit ConfigInstallation(CAXW1Config& config) : config_(config) {}

    std::string InstallPath() const override;
    std::string TheaterList() const override;
    TargetTypeOptions& TargetTypes() override;
    const GroundObjectLookup& GroundObjects() const override;

private:
    CAXW1Config& config_;
};
