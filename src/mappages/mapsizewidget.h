#pragma once

#include "core/actionstatus.h"

#include <QString>
#include <QTimer>
#include <QWidget>

namespace Ui {
class MapSizeWidget;
}
class VurAgentCtrlMgr;

// Storage line of the map page: capacity in use and chosen, as text and
// bar, the "Retrieve maps" button and the busy animation of a retrieval.
class MapSizeWidget : public QWidget
{
    Q_OBJECT

public:
    // The parent is the map page; the button's click goes to its
    // RetrieveMapsBtnClicked().
    explicit MapSizeWidget(QWidget *parent);
    ~MapSizeWidget() override;

    void setTexts(const QString &title, const QString &busyText);
    void setSizes(int usedMB, int selectedMB, int totalMB);
    void setRetrieveState(bool showButton, bool busy);
    void setProgressText(const QString &text);
    void refreshText();

    // The language's point size of the button font.
    static int buttonPointSize(const QString &langCode);

    int usedMB() const { return m_usedMB; }
    int selectedMB() const { return m_selectedMB; }
    int totalMB() const { return m_totalMB; }
    bool isBusy() const { return m_busyTimer.isActive(); }
    int busyFrame() const { return m_busyFrame; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void downloadBusySkin();
    void slotMapStatus(ACTION_STATUS status, QString result);

private:
    void applyButtonFont();
    QString storageText() const;

    int m_usedMB = 0;
    int m_selectedMB = 0;
    int m_totalMB = 0;
    int m_busyFrame = 1;
    QString m_title;
    QString m_busyText;
    QTimer m_busyTimer;
    Ui::MapSizeWidget *ui;
    VurAgentCtrlMgr *m_ctrl = nullptr;
};
