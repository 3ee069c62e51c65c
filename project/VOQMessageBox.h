#pragma once

#include "ProjectDialog.h"

class QtMaterialFlatButton;
class QtMaterialIconButton;
class QtMaterialLabel;

// The editor's modal confirmation box: a frameless rounded panel with a
// close icon, a wrapped message and its buttons. Accepted only through "Ok".
class VOQMessageBox : public ProjectDialog
{
    Q_OBJECT
public:
    // Button sets: 1 "Ok" "Cancel", 2 "Cancel" "Ok", any other value one
    // right-aligned "Ok" 100 px wide.
    enum voqMessageBoxType { OkCancel = 1, CancelOk = 2, OkOnly = 0 };

    VOQMessageBox(const QString &text, int width, int height, int type, QWidget *parent = nullptr);

    QtMaterialLabel *messageLabel() const { return m_message; }
    QtMaterialFlatButton *okButton() const { return m_ok; }
    // Null for a box without Cancel.
    QtMaterialFlatButton *cancelButton() const { return m_cancel; }
    QtMaterialIconButton *closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QtMaterialLabel *m_message = nullptr;
    QtMaterialFlatButton *m_ok = nullptr;
    QtMaterialFlatButton *m_cancel = nullptr;
    QtMaterialIconButton *m_close = nullptr;
};
