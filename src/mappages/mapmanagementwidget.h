#pragma once

#include "core/actionstatus.h"

#include <QWidget>

namespace Ui {
class MapManagementWidget;
}
class MapInfoBottomWidget;
class MapInfoHeaderWidget;
class MapInfoItemWidget;
class MapInfoVersionWidget;
class MapListHeadWidget;
class MapListWidget;
class MapSizeWidget;
class QVBoxLayout;
class VurAgentCtrlMgr;

// The "Map Management" tab: the map sections of a connected ZartoMkB in one
// of three layouts, the map retrieval, the install of the chosen maps and the
// storage line kept in step with the selection.
class MapManagementWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MapManagementWidget(QWidget *parent = nullptr);
    ~MapManagementWidget() override;

    void SetLayoutStyle(int style);
    void chkLayoutStyle();
    void doDownloadMapUpdateFile();
    // "drive:%1,model:%2,sku:%3,uuid:%4" of the current device.
    QString downloadRequest() const;

    int layoutStyle() const { return m_layoutStyle; }
    bool isRetrieving() const { return m_retrieving; }
    bool isRegistered() const { return m_registered; }
    int filterIndex() const { return m_filterIndex; }
    QWidget *contentWidget() const { return m_content; }
    MapInfoHeaderWidget *mapHeader() const { return m_mapHeader; }
    MapInfoItemWidget *regionsSection() const { return m_regions; }
    MapInfoVersionWidget *versionSection() const { return m_version; }
    MapInfoHeaderWidget *myMapsHeader() const { return m_myMapsHeader; }
    MapSizeWidget *storageLine() const { return m_storage; }
    MapListHeadWidget *listHead() const { return m_listHead; }
    MapListWidget *mapList() const { return m_mapList; }

    // The progress text of a download report {"file","read","total"}, or
    // an empty text when the report shows none.
    static QString progressTextOf(const QString &file, quint64 read, quint64 total, const QString &remaining);

public slots:
    void ShowMapListLayout(int layout);
    void MapInstallSizeChanged(quint64 kb);
    void SelectComboBoxIndexChanged(int idx);
    void RetrieveMapsBtnClicked();
    void InstallButtonPressed();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void slotdevRefresh(bool bArrival);
    void slotActionFinish(ACTION_STATUS status, QString sResult);

private:
    void deleteSections();
    void endRetrieval();
    void showDownloadProgress(const QString &sResult);

    Ui::MapManagementWidget *ui;
    VurAgentCtrlMgr *m_ctrl = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    MapInfoHeaderWidget *m_mapHeader = nullptr;
    MapInfoItemWidget *m_regions = nullptr;
    MapInfoBottomWidget *m_mapBottom = nullptr;
    MapInfoVersionWidget *m_version = nullptr;
    MapInfoHeaderWidget *m_myMapsHeader = nullptr;
    MapSizeWidget *m_storage = nullptr;
    MapInfoBottomWidget *m_myMapsBottom = nullptr;
    MapListHeadWidget *m_listHead = nullptr;
    MapListWidget *m_mapList = nullptr;
    bool m_retrieving = false;
    bool m_registered = false;
    int m_filterIndex = 0;
    quint64 m_lastReadBytes = 0;
    int m_layoutStyle = 0;
};
