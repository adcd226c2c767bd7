/*
 * Decides from the two install scripts in the temp folder whether something newer than the
 * device's state is on offer. Lines are split into fields and versions compared as decimal
 * numbers, with equal versions giving no offer. anyOffered looks for the agent's own entry first
 * and otherwise leaves the answer to the device rule, which reads the update script again.
 */
#include "maps/updateoffer.h"

#include "core/workfiles.h"
#include "maps/workscript.h"

namespace {

QList<QStringList> scriptLines(const QString &sName)
{
    QList<QStringList> lines;
    for (const QString &line : WorkScript::readLines(WorkFiles::tempFile(sName)))
        lines << WorkScript::fields(line);
    return lines;
}

} // namespace

double UpdateOffer::versionNumber(const QString &sText)
{
    bool ok = false;
    const double value = sText.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

bool UpdateOffer::devicePackagesOffered(const Worker::DEVINFO &info, bool bZartoMkB)
{
    for (const QStringList &fields : scriptLines(WorkFiles::kUpdateScript)) {
        const QString kind = fields.value(0);
        // An IMAGE line counts whatever its version. A field the line lacks comes back from
        // value() as empty text and so reads as version 0.
        if (kind == QLatin1String("IMAGE") || (bZartoMkB && kind == QLatin1String("APPLICATION") &&
                                               versionNumber(fields.value(2)) > versionNumber(info.sSwVer)))
            return true;
    }
    if (!bZartoMkB)
        return false;
    // The markers in the order the offer's rows test them. Base map and
    // country data have no row: they go along with an offer, never make one.
    const struct
    {
        const char *marker;
        // NQ and TA maps are both measured against sTaVer.
        const QString *installed;
    } kinds[] = {{"NQ", &info.sTaVer}, {"TA", &info.sTaVer}, {"OSM", &info.sOsmVer}, {"IGN", &info.sIgnVer}};
    for (const QStringList &fields : scriptLines(WorkFiles::kMapScript)) {
        const QString notes = fields.value(4);
        for (const auto &kind : kinds) {
            if (notes.contains(QLatin1String(kind.marker)) &&
                versionNumber(fields.value(1)) > versionNumber(*kind.installed))
                return true;
        }
    }
    return false;
}

bool UpdateOffer::anyOffered(const Worker::DEVINFO &info, bool bZartoMkB)
{
    for (const QStringList &fields : scriptLines(WorkFiles::kUpdateScript)) {
        if (fields.value(0) == QLatin1String("AGENT"))
            return true;
    }
    return devicePackagesOffered(info, bZartoMkB);
}
