#pragma once

#include "ProjectDialog.h"

class QGridLayout;
class QtMaterialCanvas;
class QtMaterialGroupBox;
class QtMaterialIconButton;

// The editor's small modal dialogs: a frameless rounded panel in the
// record-tile colour with the white close icon in its top-right corner
// (closing rejects). The list dialogs also hold a borderless group box in a
// scrolling canvas of the panel colour, below the close icon.
class RoundedPanelDialog : public ProjectDialog
{
    Q_OBJECT
public:
    explicit RoundedPanelDialog(const char *className, QWidget *parent = nullptr);

    QtMaterialIconButton *closeButton() const { return m_close; }
    // Null in a dialog without a list.
    QtMaterialGroupBox *listBox() const { return m_box; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // The layout with the close icon at row 0 (right, top) and the canvas
    // holding the list box at row 1, which takes the spare height.
    QGridLayout *buildListLayout();

private:
    QtMaterialIconButton *m_close = nullptr;
    QtMaterialGroupBox *m_box = nullptr;
    QtMaterialCanvas *m_canvas = nullptr;
};
