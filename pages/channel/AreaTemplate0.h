#pragma once

#include "AreaListPage.h"

#include <atomic>

class QPushButton;
class QTableWidgetItem;

// The "Area" tab of relay, dimmer and DMX modules and room control units:
// the module's areas and the channels of the picked area, the area comment
// and area setup dialogs, and on the DMX controller (type 32) the app
// project's area rows, brought in line with every area read.
class AreaTemplate0 : public AreaListPage
{
    Q_OBJECT
public:
    explicit AreaTemplate0(QWidget *parent = nullptr);

    QString helpText() const override;
    QPushButton *commentButton() const { return m_comment; }
    QPushButton *setupButton() const { return m_setup; }

public slots:
    void areaTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void channelTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonComment_clicked();
    void pushButtonSetup_clicked();

protected:
    void beforeRead() override;
    void areaRead(int area, const QString &remark) override;
    bool scanUsesAreaCount() const override { return true; }

private:
    QPushButton *m_comment = nullptr;
    QPushButton *m_setup = nullptr;
    std::atomic<bool> m_mirrorFailed{false};
};
