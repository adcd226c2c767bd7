#pragma once

#include <QtGlobal>

// The free-space test the update dialogs make before a download: the KB
// still to download against the free KB of the data folder's drive.
class UpdateSpace
{
public:
    static quint64 neededKBytes();
    static quint64 freeKBytes();
    // True when the download fits (needed <= free); needed is set either way.
    static bool downloadFits(quint64 *pNeededKBytes);
};
