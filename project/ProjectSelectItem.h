#pragma once

#include "DynamicWidget.h"

// One project row of the project selection dialog: home picture, name and,
// for the selected project, a tick.
class ProjectSelectItem : public DynamicWidget
{
    Q_OBJECT
public:
    ProjectSelectItem(const QString &projectName, bool selected, QWidget *parent = nullptr);

    QString projectName() const { return m_name; }
    bool isSelected() const { return m_selected; }

signals:
    void signalsProjectChanged(QString projectName);

public slots:
    void slotsPressed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    bool m_selected;
};
