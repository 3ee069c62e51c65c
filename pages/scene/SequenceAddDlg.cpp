#include "SequenceAddDlg.h"

#include "records/SceneRecords.h"

#include "pages/channel/ModuleAreaReader.h"

#include "core/Globals.h"
#include "core/NumericHelpers.h"
#include "core/widgets/ThreadLabel.h"
#include "core/widgets/ThreadLineEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kCount = QStringLiteral("add/count");
const QString kHeld = QStringLiteral("add/held");
} // namespace

SequenceAddDlg::SequenceAddDlg(QWidget *parent)
    : SequenceNumbersDlg("SequenceAddDlg", parent)
{
    setWindowTitle(tr("Add Sequence In Current Area"));
    const QPalette valuePalette = changeTextColor(palette().color(QPalette::Base), 0);

    auto *box = new QGroupBox(tr("Add Sequence In Current Area"), this);
    box->setObjectName(QStringLiteral("groupBoxAdd"));
    auto *grid = new QGridLayout(box);
    grid->setSpacing(20);
    m_count = new ThreadLineEdit(box);
    m_count->setObjectName(QStringLiteral("lineEditCount"));
    grid->addWidget(new QLabel(tr("Input New-Added Sequence NO:"), box), 0, 0);
    grid->addWidget(m_count, 0, 1);
    const QString captions[4] = {tr("Used Sequence NO:"), tr("Inactivate Sequence NO:"),
                                 tr("Surplus Sequence Totality:"), tr("Surplus Sequence Space:")};
    const char *names[4] = {"labelUsed", "labelFree", "labelTotality", "labelSpace"};
    ThreadLabel **values[4] = {&m_used, &m_free, &m_totality, &m_space};
    for (int i = 0; i < 4; ++i) {
        *values[i] = new ThreadLabel(box);
        (*values[i])->setObjectName(QLatin1String(names[i]));
        (*values[i])->QLabel::setPalette(valuePalette);
        grid->addWidget(new QLabel(captions[i], box), i + 1, 0);
        grid->addWidget(*values[i], i + 1, 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(5, 1);

    auto *page = new QVBoxLayout(this);
    page->setSpacing(20);
    page->addWidget(createHeader(tr("Current Area:")));
    page->addWidget(box, 1);
    page->addLayout(saveExitRow());

    connect(m_count, &QLineEdit::textChanged, this, &SequenceAddDlg::textChanged);
    connect(m_count, &QLineEdit::editingFinished, this, &SequenceAddDlg::editingFinished);
}

QString SequenceAddDlg::usedText() const { return m_used->text(); }
QString SequenceAddDlg::freeText() const { return m_free->text(); }
QString SequenceAddDlg::totalityText() const { return m_totality->text(); }
QString SequenceAddDlg::spaceText() const { return m_space->text(); }

QPushButton *SequenceAddDlg::saveButton() const
{
    return findChild<QPushButton *>(QStringLiteral("pushButtonOk"));
}

void SequenceAddDlg::resetDlgCtrl()
{
    for (ThreadLabel *label : {m_used, m_free, m_totality, m_space})
        label->setText(QString());
    // Typing is possible once a read shows room for new numbers.
    m_count->setEnabled(false);
}

void SequenceAddDlg::textChanged(const QString &text)
{
    const int totality = m_totality->text().toInt();
    if (text.toInt() > totality)
        m_count->setText(QString::number(totality));
}

void SequenceAddDlg::editingFinished()
{
    if (m_count->text().toInt() < 1 && m_totality->text().toInt() > 1)
        m_count->setText(QStringLiteral("1"));
}

void SequenceAddDlg::pushButtonOk_clicked()
{
    if (!labelsRead({m_used, m_free, m_totality, m_space}))
        return;
    const int k = m_count->text().toInt();
    if (k < 1 || k > m_totality->text().toInt()) {
        say(tr("Please input new added sequence no."));
        return;
    }
    const int held = m_used->text().toInt() + m_free->text().toInt();
    startChange(TaskInput().set(kCount, k).set(kHeld, held));
}

bool SequenceAddDlg::readArea()
{
    const auto numbers = readNumbers();
    if (!numbers)
        return false;
    m_used->setText(QString::number(numbers->used()));
    m_free->setText(QString::number(numbers->freeCount()));
    const auto reply = ModuleRequest::send(subnetId, deviceId, SequenceNumbers::SpaceRead, QByteArray(), 0);
    if (!reply || reply->isEmpty()) {
        say(tr("Get surplus sequence space (Time Out)!"));
        return false;
    }
    const int space = quint8(reply->at(0));
    const int totality = SequenceNumbers::addableCount(space, *numbers);
    m_space->setText(QString::number(space));
    m_totality->setText(QString::number(totality));
    m_count->setEnabled(totality > 0);
    return true;
}

void SequenceAddDlg::change()
{
    const TaskInput &in = taskInput();
    const QString timeOut = tr("Add sequence no.%1 (Time Out)!");
    const QString refused = tr("Failed to add sequence no.%1!");
    for (int number : SequenceNumbers::addedNumbers(in.number(kHeld), in.number(kCount))) {
        if (stopRequested())
            return;
        if (!sendChange(SequenceNumbers::NumberAdd, SceneRecords::areaAndNumber(area(), number), number, timeOut,
                        refused)
            || !sendChange(SequenceNumbers::SequenceWrite, SequenceNumbers::resetData(area(), number), number,
                           timeOut, refused))
            return;
    }
    if (readArea())
        sayDone();
}
