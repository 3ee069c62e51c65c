#include "SceneTemplate1.h"

#include "SceneSetupDlg.h"
#include "records/SceneProjectRows.h"

#include "pages/channel/records/AreaProjectRows.h"

#include "core/Config.h"
#include "core/Globals.h"
#include "core/records/ModuleRecords.h"
#include "core/tasks/Prompts.h"
#include "database/CppSQLite3DB.h"

namespace {
const QString kTo255 = QStringLiteral("scale/to255");
} // namespace

SceneTemplate1::SceneTemplate1(QWidget *parent)
    : SceneTemplate0("SceneTemplate1", QT_TRANSLATE_NOOP("SceneTemplate0", "Intensity%"), parent)
{
}

int SceneTemplate1::prepareRead(int channels)
{
    m_to255 = false;
    if (deviceType != kDmxController)
        return SceneTemplate0::prepareRead(channels);
    QString choice;
    getConfig(QStringLiteral("voq_name"), QStringLiteral("intenstiy_change_to_255"), choice);
    m_to255 = choice.trimmed().toInt() != 0;
    return kDmxMaxSceneNo;
}

void SceneTemplate1::addReadInput(TaskInput &input) const
{
    input.set(kTo255, m_to255);
}

QString SceneTemplate1::channelStateText(int level) const
{
    return QString::number(IntensityScale::shownFromDevice(level, taskInput().flag(kTo255)));
}

bool SceneTemplate1::mirrored() const
{
    return taskDeviceType() == kDmxController;
}

void SceneTemplate1::areaListed(int area, const QString &remark)
{
    if (!mirrored())
        return;
    if (!AreaProjectRows::mirrorArea(gl_sqlite3db, taskSubnet(), taskDevice(), area,
                                     remark))
        say(tr("The app project area %1 could not be updated!").arg(area));
}

void SceneTemplate1::scenesListed(int area, const QList<QPair<int, QString>> &scenes)
{
    if (!mirrored())
        return;
    if (!SceneProjectRows::mirrorScenes(gl_sqlite3db, taskSubnet(), taskDevice(), area,
                                        scenes))
        say(tr("The app project scenes of area %1 could not be updated!").arg(area));
}

void SceneTemplate1::runSetupDialog()
{
    SceneDimmerSetupDlg dialog(this);
    prepareSetup(dialog);
    dialog.intensityChangeTo255 = m_to255;
    dialog.initDlgCtrl();
    Prompts::exec(&dialog);
}
