#pragma once

#include <QStringList>
#include <QUrl>

class QWidget;

// Opens the web pages that the pages link to. Where no browser takes an
// address, a message says so and shows the address to open by hand.
class LinkOpener
{
public:
    // Opens url; false when no browser took it. shown is the address the
    // message offers instead (url when empty). Every text in secrets is kept
    // out of the messages the toolkit writes while the browser is started.
    static bool open(const QUrl &url, QWidget *parent, const QUrl &shown = QUrl(),
                     const QStringList &secrets = QStringList());
};
