#pragma once

#include "core/actionstatus.h"

#include <QStringList>
#include <QWidget>

namespace Ui {
class MapInfoItemWidget;
}
class VurAgentCtrlMgr;

// The registered map regions of the connected device, named in the
// interface language, and the follow-up of the map-shop results.
class MapInfoItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MapInfoItemWidget(QWidget *parent = nullptr);
    ~MapInfoItemWidget() override;

    void copyRegisteredRegions();
    void showRegisteredRegions();
    void hideButtons();

    const QStringList &regionNames() const { return m_regionNames; }

    // The region line for the translated, comma-joined names.
    static QString regionLineText(const QString &names);
    static QString regionToolTip(const QString &names);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void slotMapStatus(ACTION_STATUS status, QString result);

private:
    Ui::MapInfoItemWidget *ui;
    VurAgentCtrlMgr *m_ctrl = nullptr;
    QStringList m_regionNames;
};
