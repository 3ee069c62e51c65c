#pragma once

#include "core/MyDialog.h"

class QCloseEvent;
class QGroupBox;
class ThreadLabel;

// The frame of the modal dialogs an output module's pages open: the
// "General" header (address, model, the device's comment and one value of
// the dialog), Exit, and the question before unsaved changes are dropped
// ("Yes" starts the save and keeps the dialog open).
class ModuleDialog : public MyDialog
{
    Q_OBJECT
public:
    ~ModuleDialog() override;

protected:
    ModuleDialog(const char *className, QWidget *parent);

    // The header group: "Subnet ID:", "Device ID:", "Model:" in the first
    // line, "Comment:" and, when given, the extra caption in the second.
    QGroupBox *createHeader(const QString &extraCaption = QString());
    // GUI: fills the header from the device identity and tbl_online.
    void fillHeader(const QString &extraValue = QString());

    // Unsaved edits that closing would drop.
    virtual bool hasUnsavedChanges() const = 0;
    // Starts the save as the Save button does (nothing while a task runs).
    virtual void startSave() = 0;

    void closeEvent(QCloseEvent *event) override;

    ThreadLabel *headerValue(int index) const { return m_values[index]; }

private:
    ThreadLabel *m_values[5] = {};
};
