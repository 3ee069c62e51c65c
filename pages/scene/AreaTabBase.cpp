#include "AreaTabBase.h"

#include "AreaSelector.h"

#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/tasks/Prompts.h"
#include "core/widgets/ThreadComboBox.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadTableWidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
const QString kSubnet = QStringLiteral("device/subnet");
const QString kDevice = QStringLiteral("device/device");
const QString kType = QStringLiteral("device/type");
} // namespace

AreaTabBase::AreaTabBase(const char *className, QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QLatin1String(className));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));

    connect(this, &MyDialog::dlgChanged, this, &AreaTabBase::setDlgChanged);
}

QGroupBox *AreaTabBase::deviceGroup(bool stretchBelow)
{
    m_picker = new ThreadComboBox(this);
    m_picker->setObjectName(QStringLiteral("comboBoxDevice"));
    m_picker->setEditable(false);
    m_picker->setMinimumWidth(200);
    m_help = new ThreadLabel(this);
    m_help->setObjectName(QStringLiteral("labelHelp"));
    m_help->setFixedSize(24, 24);
    m_help->setScaledContents(true);
    m_help->QLabel::setPixmap(QPixmap(QStringLiteral(":/myImages/png/help.png")));
    m_help->installEventFilter(this);
    connect(m_picker, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AreaTabBase::comboBoxChange);
    auto *box = new QGroupBox(tr("Select Devices"), this);
    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Device:"), this), 0, 0);
    grid->addWidget(m_picker, 0, 1);
    grid->addWidget(m_help, 0, 2);
    grid->setColumnStretch(3, 1);
    if (stretchBelow)
        grid->setRowStretch(1, 1);
    return box;
}

QGroupBox *AreaTabBase::areaGroup(bool stretchBelow)
{
    m_area = new ThreadComboBox(this);
    m_area->setObjectName(QStringLiteral("comboBoxArea"));
    m_area->setEditable(false);
    m_area->setMinimumWidth(200);
    connect(m_area, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AreaTabBase::comboBoxChange);
    auto *box = new QGroupBox(tr("Select Area"), this);
    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Area:"), this), 0, 0);
    grid->addWidget(m_area, 0, 1);
    grid->setColumnStretch(2, 1);
    if (stretchBelow)
        grid->setRowStretch(1, 1);
    return box;
}

ThreadLabel *AreaTabBase::valueLabel(const char *name, const QString &text)
{
    auto *label = new ThreadLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->QLabel::setPalette(changeTextColor(palette().color(QPalette::Base), 0));
    return label;
}

QPushButton *AreaTabBase::pushButton(const QString &text, const char *name)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    return b;
}

ThreadTableWidget *AreaTabBase::table(const char *name, const QStringList &headers, const QList<int> &widths)
{
    auto *t = new ThreadTableWidget(this);
    t->setObjectName(QLatin1String(name));
    t->setColumnCount(headers.size());
    t->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < widths.size(); ++c)
        t->setColumnWidth(c, widths.at(c));
    t->setDynamicSort(false);
    return t;
}

QHBoxLayout *AreaTabBase::columns(QLayout *left, QLayout *middle, QLayout *right)
{
    auto *row = new QHBoxLayout(this);
    row->setSpacing(20);
    row->addLayout(left, 4);
    row->addLayout(middle, 4);
    row->addLayout(right, 1);
    return row;
}

QString AreaTabBase::totalAreasText() const
{
    return m_totalAreas->text();
}

// ------------------------------------------------------------- GUI side

void AreaTabBase::resetAreas()
{
    m_sysConfig.clear();
    m_totalAreas->setText(QStringLiteral("0"));
    m_area->clear();
}

TaskInput AreaTabBase::deviceInput() const
{
    TaskInput input;
    input.set(kSubnet, subnetId).set(kDevice, deviceId).set(kType, deviceType);
    return input;
}

void AreaTabBase::updateDevlist()
{
    resetCmbContent(m_picker);
}

void AreaTabBase::disableDlgCtrl(bool disable, bool tables)
{
    MyDialog::disableDlgCtrl(disable, tables);
}

void AreaTabBase::disableDlgCtrl(bool disable)
{
    disableDlgCtrl(disable, !(disable && m_keepTablesEnabled));
}

void AreaTabBase::comboBoxChange(int index)
{
    if (index < 0 || devicePicked(m_picker))
        return;
    if (sender() == m_area && !threadRunning())
        areaChanged();
}

void AreaTabBase::setDlgChanged()
{
}

QString AreaTabBase::areaText() const
{
    return m_area->currentText();
}

int AreaTabBase::areaNumber() const
{
    return m_area->currentIndex() + 1;
}

void AreaTabBase::handOverDevice(MyDialog &dialog) const
{
    dialog.setDeviceInfo(subnetId, deviceId, deviceType, info, model, desc);
    dialog.firmwareVersion = firmwareVersion;
}

void AreaTabBase::showNotRead()
{
    emit signalsMessage(tr("Data have not been read yet,it can not be modified,Please read again!"), InfoAudioError);
}

bool AreaTabBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_help && event->type() == QEvent::MouseButtonPress)
        Prompts::information(this, info, helpText(), QMessageBox::Ok);
    return MyDialog::eventFilter(watched, event);
}

// --------------------------------------------------------------- worker

void AreaTabBase::say(const QString &text)
{
    emit signalsMessage(text, InfoAudioError);
}

int AreaTabBase::taskSubnet() const { return taskInput().number(kSubnet); }
int AreaTabBase::taskDevice() const { return taskInput().number(kDevice); }
int AreaTabBase::taskDeviceType() const { return taskInput().number(kType); }

bool AreaTabBase::readAreaList(int &area, const std::function<void(int, const QString &)> &added)
{
    QStringList config;
    int listed = 0;
    QString failure;
    const bool read = AreaSelector::readModule(
        this, taskSubnet(), taskDevice(), taskDeviceType(),
        {tr("Get Firmware Version (Time Out)!"), tr("Get System Configuration (Time Out)!")}, m_area, config, listed,
        failure, added);
    m_sysConfig = config;
    if (!read) {
        say(failure);
        return false;
    }
    m_totalAreas->setText(QString::number(listed));
    area = listed > 0 ? 1 : 0;
    return true;
}

bool AreaTabBase::areasHaveChannels()
{
    if (AreaSelector::isSubArea(m_sysConfig))
        return true;
    say(tr("There is no channels existing in the current area."));
    return false;
}
