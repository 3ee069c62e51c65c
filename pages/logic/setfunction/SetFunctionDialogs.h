#pragma once

// The Set Function dialogs of the logic pages, one class per device family,
// each a table on SetFunctionBase, and the openers' lookup by class name.

#include "SetFunctionBase.h"

#include <memory>

// Three-relay module, dry-contact modules, relay modules with inputs.
class SetFunctionTemplate0 : public SetFunctionBase
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate0(QWidget *parent = nullptr);
};

// Energy-saving sensors.
class SetFunctionTemplate1 : public SetFunctionBase
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate1(QWidget *parent = nullptr);
};

// PIR sensors.
class SetFunctionTemplate2 : public SetFunctionBase
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate2(QWidget *parent = nullptr);
};

// Health sensors.
class SetFunctionTemplate3 : public SetFunctionBase
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate3(QWidget *parent = nullptr);
};

// 10-function sensor.
class SetFunctionTemplate4 : public SetFunctionBase
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate4(QWidget *parent = nullptr);
};

// 4-channel temperature input.
class SetFunctionTemplate5 : public SetFunctionBase
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate5(QWidget *parent = nullptr);
};

// 4-channel analog inputs: voltage or current inputs.
class SetFunctionTemplate6 : public SetFunctionBase
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate6(QWidget *parent = nullptr);

    // Set by the opener before initDlgCtrl: the inputs measure current.
    bool currentInput = false;

protected:
    QString captionOf(const SetFunctionEntry &entry) const override;
};

// Radar occupancy sensors.
class SetFunctionTemplate7 : public SetFunctionBase
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate7(QWidget *parent = nullptr);
};

// 6-zone valve controller.
class SetFunctionTemplate8 : public SetFunctionBase
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate8(QWidget *parent = nullptr);
};

// 6-zone dry-contact module.
class SetFunctionTemplate9 : public SetFunctionBase
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate9(QWidget *parent = nullptr);
};

// Smell sensor.
class SetFunctionTemplate10 : public SetFunctionBase
{
    Q_OBJECT
public:
    explicit SetFunctionTemplate10(QWidget *parent = nullptr);
};

// The dialog of a class name (SetFunctionTemplate0 ...), or none.
std::unique_ptr<SetFunctionBase> createSetFunctionDialog(const char *className, QWidget *parent);
