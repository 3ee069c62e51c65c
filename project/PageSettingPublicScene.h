#pragma once

#include "ProjectDialog.h"

#include <QList>

class ManagerItem;
class QtMaterialCanvas;
class QtMaterialFlatButton;
class QtMaterialGroupBox;
class QtMaterialLineEdit;

// The page "Public Scene": one tile per public scene of the project
// (tbl_project_scene rows with scene_type 0, by scene number); pressing a
// tile renames the scene.
class PageSettingPublicScene : public ProjectDialog
{
    Q_OBJECT
public:
    PageSettingPublicScene(const QString &id, const QString &name, QWidget *parent = nullptr);

    QList<ManagerItem *> tiles() const { return m_tiles; }
    QtMaterialGroupBox *listBox() const { return m_box; }

public slots:
    void slotsPageEnter();
    // Rebuilds the tiles from the table.
    void updatelist();
    // A tile pressed: the rename dialog for a public scene tile.
    void slotsEdit(int type, int id);

private:
    QtMaterialCanvas *m_canvas = nullptr;
    QtMaterialGroupBox *m_box = nullptr;
    QList<ManagerItem *> m_tiles;
};

// Renames one public scene: every public-scene row of that number.
class PublicSceneDlg : public ProjectDialog
{
    Q_OBJECT
public:
    explicit PublicSceneDlg(QWidget *parent = nullptr);

    // The scene number to edit; set before initDlgCtrl().
    int sceneNo = 0;

    // Shows the scene's name.
    void initDlgCtrl();

    QtMaterialLineEdit *remarkEdit() const { return m_remark; }
    QtMaterialFlatButton *okButton() const { return m_ok; }
    QtMaterialFlatButton *cancelButton() const { return m_cancel; }

public slots:
    void pushButtonOk_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QtMaterialLineEdit *m_remark = nullptr;
    QtMaterialFlatButton *m_ok = nullptr;
    QtMaterialFlatButton *m_cancel = nullptr;
};
