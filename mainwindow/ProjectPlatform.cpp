#include "ProjectPlatform.h"

#include <QLabel>

ProjectPlatform::ProjectPlatform(QWidget *parent)
    : MyMainWindow(parent)
{
    setObjectName(QStringLiteral("ProjectPlatform"));
    setWindowTitle(tr("Project Config"));
    auto *label = new QLabel(tr("Project Config"), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(1024, 700);
}
