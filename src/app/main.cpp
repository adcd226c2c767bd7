#include "core/folders.h"
#include "core/logger.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZartoAgent"));
    Folders::init();
    Logger::instance().reinit();
    logMessage(1, "[main][main][Entry]");
    logMessage(1, "[main][main][End]");
    return 0;
}
