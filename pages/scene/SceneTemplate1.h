#pragma once

#include "SceneTemplate0.h"

// The "Scene" tab of dimmer modules and of the 48-channel DMX controller:
// the relay modules' tab with each channel's level in place of On/Off. On
// the DMX controller the scene numbers reach 99, the levels follow the
// 0-255 setting of its General page, and every area and scene the tab reads
// is kept in the app project's tables (tbl_project_area and
// tbl_project_scene, scene type 2): one transaction per area, a failed write
// reported. The setup button opens the dimmer variant of the setup dialog.
class SceneTemplate1 : public SceneTemplate0
{
    Q_OBJECT
public:
    static constexpr int kDmxController = 32;
    static constexpr int kDmxMaxSceneNo = 99;

    explicit SceneTemplate1(QWidget *parent = nullptr);

    bool intensityChangeTo255() const { return m_to255; }

protected:
    int prepareRead(int channels) override;
    void addReadInput(TaskInput &input) const override;
    QString channelStateText(int level) const override;
    void areaListed(int area, const QString &remark) override;
    void scenesListed(int area, const QList<QPair<int, QString>> &scenes) override;
    void runSetupDialog() override;

private:
    bool mirrored() const;

    bool m_to255 = false;
};
