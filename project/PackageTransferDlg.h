#pragma once

#include "ProjectDialog.h"

class QLayout;
class QGridLayout;
class QtMaterialFlatButton;
class QtMaterialIconButton;
class QtMaterialLabel;

// The frame the project upload and download dialogs share: a rounded
// panel with the percentage label and the close icon on top, the picture,
// the instruction, a row of the dialog's own (placeContent), and the server
// and device buttons.
class PackageTransferDlg : public ProjectDialog
{
    Q_OBJECT
public:
    QtMaterialFlatButton *serverButton() const { return m_server; }
    QtMaterialFlatButton *deviceButton() const { return m_device; }
    QtMaterialLabel *percentLabel() const { return m_percent; }
    QtMaterialLabel *instructionLabel() const { return m_instruction; }

public slots:
    // Shows a transfer's progress ("%d%%").
    void slotsReplyPercent(int percent);

protected:
    PackageTransferDlg(const char *className, const QString &title, const QString &picture,
                       const QString &instruction, const QString &serverText, const QString &deviceText,
                       QWidget *parent);
    // The dialog's own row, between the instruction and the buttons.
    void placeContent(QLayout *content);
    void placeContent(QWidget *content);
    void paintEvent(QPaintEvent *event) override;

    QtMaterialLabel *m_percent = nullptr;
    QtMaterialIconButton *m_close = nullptr;
    QtMaterialLabel *m_picture = nullptr;
    QtMaterialLabel *m_instruction = nullptr;
    QtMaterialFlatButton *m_server = nullptr;
    QtMaterialFlatButton *m_device = nullptr;

private:
    QGridLayout *m_layout = nullptr;
};
