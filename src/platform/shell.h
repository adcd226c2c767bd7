#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Opening web pages in the user's browser.
namespace Shell {

// Opens the address in the system browser; false when no browser took it.
bool openUrl(const QUrl &url);
// Seam: where openUrl sends addresses instead of the browser (empty restores it).
void setUrlOpener(std::function<bool(const QUrl &)> opener);

} // namespace Shell
