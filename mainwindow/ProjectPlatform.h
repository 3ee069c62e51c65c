#pragma once

#include "core/tasks/MyMainWindow.h"

// The app-project editor, a window of its own beside the main window. The
// opener sets the attribute that deletes it when closed, watches its
// destroyed signal and shows it. The editor's pages come with the editor.
class ProjectPlatform : public MyMainWindow
{
    Q_OBJECT
public:
    explicit ProjectPlatform(QWidget *parent = nullptr);
};
