#pragma once

#include "core/worker.h"

// Whether the install scripts of the last check offer something newer than
// what the device holds. The offer dialogs, the stored "update" flag and the
// pages' update state all decide by this one rule, so they never disagree.
namespace UpdateOffer {

// Device software and maps: any firmware image, an application newer than
// the device's software, a map newer than the device's map of its kind.
// With bMaps false the map script is not looked at.
bool devicePackagesOffered(const Worker::DEVINFO &info, bool bMaps = true);

// The same, or the agent's own update.
bool anyOffered(const Worker::DEVINFO &info, bool bMaps = true);

} // namespace UpdateOffer
