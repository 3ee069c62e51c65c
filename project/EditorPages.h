#pragma once

#include <QString>
#include <QVector>

class ProjectDialog;
class QWidget;

// The page factory of the app-project editor: every page id the editor
// knows, the class that shows it and how that class is made. A page whose
// class has not come yet is a placeholder page carrying the class's name as
// its object name.
using EditorPageMaker = ProjectDialog *(*)(const QString &id, const QString &name, QWidget *parent);

struct EditorPageKind {
    const char *id;          // untranslated page id (EditorPageIds.h)
    const char *className;   // the page class
    EditorPageMaker make;    // null: a placeholder stands in
};

const QVector<EditorPageKind> &editorPageKinds();

// A new page for the id, or null for an id the editor does not know.
ProjectDialog *createEditorPage(const QString &id, const QString &name, QWidget *parent);
