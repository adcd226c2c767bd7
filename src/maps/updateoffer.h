#pragma once

#include "core/worker.h"

// Whether the install scripts of the last check offer something newer than
// what the device holds. The offer dialogs, the stored "update" flag and the
// pages' update state all decide by this one rule, so they never disagree.
namespace UpdateOffer {

// The decimal number a version text denotes; anything else is 0.
double versionNumber(const QString &sText);

// Device software and maps: any firmware image, and for a ZartoMkB an
// application newer than the device's software or a map newer than the
// device's map of its kind (a ZartoMkA holds neither).
bool devicePackagesOffered(const Worker::DEVINFO &info, bool bZartoMkB);

// The same, or the agent's own update.
bool anyOffered(const Worker::DEVINFO &info, bool bZartoMkB);

} // namespace UpdateOffer
