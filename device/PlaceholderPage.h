#pragma once

#include "core/tasks/MyDialog.h"

// Stands in for a page class whose family has not been built yet: an empty
// page with a short note. Its objectName is the class it stands for.
class PlaceholderPage : public MyDialog
{
    Q_OBJECT
public:
    PlaceholderPage(const QString &intendedClass, QWidget *parent = nullptr);

    QString intendedClass() const { return objectName(); }
};
