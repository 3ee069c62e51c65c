#pragma once

#include "core/records/AcRecords.h"
#include "core/records/FloorHeatRecords.h"

#include <QByteArray>
#include <QHostAddress>
#include <QWidget>

#include <array>
#include <atomic>
#include <functional>
#include <optional>

class CppSQLite3DB;
class QEvent;
class QGridLayout;
class QLabel;
class ThreadLabel;
class ThreadSlider;

// What the live climate panels (air conditioner, gateway AC, floor heater)
// share: the black look and its picture buttons, the acceptance of frames
// that their device sends on its own, and the hand-over of a record read in
// the owner's worker to the GUI thread.
//
// A panel's record is replaced only by a complete successful read (queued
// to the GUI thread), an accepted frame or a user action. A panel controls
// its device only once it knows the device's state (after a successful read,
// an accepted status frame or a record handed in by its host): before that a
// click would send zeroed set points.
class ClimatePanelBase : public QWidget
{
    Q_OBJECT
public:
    int subnetId = 0;
    int deviceId = 0;
    bool updating = false;     // true while the panel redraws itself

    // True once the panel has a state of its device to control from.
    bool hasKnownState() const { return m_stateKnown.load(); }

    // Resource path of the picture a label shows ("" before the first).
    static QString pictureOf(const QLabel *label);

    static QString unitText(quint8 unit);                 // "°C" or "°F"
    static QString roomText(quint8 room, quint8 unit);    // "Room Temperature(%d %s)", room signed

protected:
    explicit ClimatePanelBase(QWidget *parent = nullptr);

    // 48 x 48 picture label with scaled contents; clickable ones are watched
    // by the panel.
    ThreadLabel *makePicture(const QString &path, bool clickable);
    // 96 x 48 text button on the button background, watched by the panel.
    ThreadLabel *makeTextButton(const QString &text);
    // The plain 48 x 48 AC icon.
    QLabel *makeIcon();
    // setPointLabel look: fixed height 48, 32-point font, centred, white.
    void styleSetPointLabel(QLabel *label);
    // Horizontal slider, focus by tab and click, ticks on both sides every
    // 10, step 1, range 0 to 255, value 0.
    void setupSlider(ThreadSlider *slider);
    // Shows a resource picture on a label (GUI thread).
    void showPicture(ThreadLabel *label, const QString &path);
    // The translated text of a constructor label, in the panel class's context.
    QString panelText(const char *source) const;

    static bool isButtonPress(const QEvent *event);

    // A frame from this panel's device, taken by the shared frame acceptor
    // (a copy, sender accepted by isValidAddress, well-formed with its CRC,
    // every read bounded by the frame) with the source subnetId / deviceId.
    struct Frame {
        quint16 op = 0;
        qint64 length = 0;     // whole datagram
        QByteArray data;       // data bytes, bounded by the frame
    };
    std::optional<Frame> acceptFromDevice(const quint8 *buf, qint64 len, const QHostAddress &addr) const;

    // Runs fn in the GUI thread: at once there, queued from another thread.
    void inGuiThread(std::function<void()> fn);

    void setStateKnown(bool known) { m_stateKnown.store(known); }
    // Changes whenever the identity changes, so a read finished for an old
    // identity is not applied to the new one.
    int identityGeneration() const { return m_identity.load(); }
    void bumpIdentity() { ++m_identity; }

private:
    std::atomic<bool> m_stateKnown{false};
    std::atomic<int> m_identity{0};
};

// The look and the thermostat rules of the air-conditioner panels, over the
// AC status record (whose members are the panel's own).
class AcPanelBase : public ClimatePanelBase, public AcStatus
{
    Q_OBJECT
public:
    unsigned int acNo = 0;

    ThreadSlider *setPointSlider = nullptr;
    ThreadLabel *roomTemperatureLabel = nullptr;
    ThreadLabel *powerLabel = nullptr;
    ThreadLabel *setPointLabel = nullptr;
    ThreadLabel *upLabel = nullptr;
    ThreadLabel *downLabel = nullptr;
    ThreadLabel *modePicture = nullptr;
    ThreadLabel *fanSpeedPicture = nullptr;
    std::array<ThreadLabel *, 4> fanSpeedLabels{};   // by fan-speed code: AUTO, HIGH, MED, LOW
    std::array<ThreadLabel *, 4> modeLabels{};       // by mode code: COOL, HEAT, FAN, AUTO

    // Zeroes the status record and redraws; the panel no longer knows its
    // device's state.
    void resetDlgCtrl();
    // Redraws every widget from the status record (in the GUI thread; a
    // call from another thread is queued there).
    void updateACStatus();

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void valueChanged(int value);
    void dataIsComming(quint8 *recvBuff, qint64 recvLength, QHostAddress addr);

protected:
    explicit AcPanelBase(QWidget *parent = nullptr);
    // Builds the look and the connections; called by the final class's
    // constructor so that texts are translated in its context.
    void buildLook();

    virtual bool isVrfDialect() const { return false; }
    // False while no AC is chosen: clicks and slider moves then do nothing.
    virtual bool hasTarget() const { return true; }
    // Sends the changed state (or asks the owner to).
    virtual void sendChange() = 0;
    virtual void takeFrame(const Frame &frame) = 0;

    // Hands a completely read record to the GUI thread, which replaces the
    // record, marks the state known and redraws, unless the identity
    // changed since the read began (generation: identityGeneration() then).
    void applyRead(const AcStatus &status, int generation);

private:
    void redraw();
    bool mayControl() const { return hasTarget() && hasKnownState(); }
    void changed();
};

// Updates of the app-project rows (tbl_project_air_conditioner). Every value
// is bound; rows are updated, never inserted. Air conditioners are the rows
// with air_conditioner_no <= 1, floor heaters those above 1.
namespace ClimateMirror {
bool writeAcCapabilities(CppSQLite3DB &db, int subnet, int device, int channel, const AcStatus &status,
                         int deviceType);
bool writeAcState(CppSQLite3DB &db, int subnet, int device, int channel, const AcStatus &status);
bool writeFhRange(CppSQLite3DB &db, int subnet, int device, int channel, const FhStatus &status, int deviceType);
bool writeFhPower(CppSQLite3DB &db, int subnet, int device, int channel, quint8 power);
bool writeFhSetPoint(CppSQLite3DB &db, int subnet, int device, int channel, quint8 setPoint);
bool writeFhState(CppSQLite3DB &db, int subnet, int device, int channel, const FhStatus &status);
} // namespace ClimateMirror
