#include "app/singleapplication.h"
#include "app/vuragentmaindialog.h"
#include "core/folders.h"
#include "core/logger.h"

int main(int argc, char *argv[])
{
    SingleApplication *app = new SingleApplication(argc, argv);
    if (app->isRunning()) {
        delete app;
        return 0;
    }
    QApplication::setApplicationName(QStringLiteral("ZartoAgent"));
    // The program ends through the tray's Exit only: a box closing while the
    // window is hidden in the tray must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    Folders::init();
    Logger::instance().reinit();
    logMessage(1, "[main][main][Entry]");

    int result = 0;
    {
        VurAgentMainDialog window(nullptr);
        app->setActivationWindow(&window);
        window.show();
        result = app->exec();
        window.close();
    }
    logMessage(1, "[main][main][End]");
    delete app;
    return result;
}
