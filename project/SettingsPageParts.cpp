#include "SettingsPageParts.h"

#include "EditorPageIds.h"

#include "core/bus/BroadcastSocket.h"
#include "core/Globals.h"
#include "platform/QtMaterialFlatButton.h"
#include "platform/QtMaterialTheme.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>

namespace SettingsPageParts {

namespace {
constexpr int kSavePreset = 7;
} // namespace

QGridLayout *grid()
{
    auto *g = new QGridLayout;
    g->setSizeConstraint(QLayout::SetNoConstraint);
    g->setSpacing(20);
    return g;
}

QtMaterialFlatButton *saveButton(QWidget *parent)
{
    auto *button = new QtMaterialFlatButton(QCoreApplication::translate("SettingsPage", "Save"), kSavePreset, parent);
    button->setIcon(QtMaterialTheme::icon(QStringLiteral("content"), QStringLiteral("save")));
    return button;
}

void makeByteIdField(QLineEdit *edit)
{
    // Non-negative whole numbers; the cap at 255 is applied on change, so
    // "300" typed shows "255".
    edit->setValidator(new QIntValidator(0, 999, edit));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        if (ok && value > 255)
            edit->setText(QCoreApplication::translate("SettingsPage", "255"));
    });
}

void returnToSetting()
{
    goToPage(EditorPage::Setting);
}

void goToPage(const char *pageId)
{
    const QString id = EditorPage::id(pageId);
    emit gl_socket.signalsPageIdChanged(id, id, QString(), QString());
}

} // namespace SettingsPageParts
