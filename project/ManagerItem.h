#pragma once

#include "DynamicWidget.h"

class QtMaterialIconButton;

// The tile of one record in the editor's list pages (and the add tile that
// ends every list, the icon dialog's choices and the information forms'
// preview): a picture chosen by the record kind and the title.
class ManagerItem : public DynamicWidget
{
    Q_OBJECT
public:
    // Record kinds (type).
    enum Kind {
        Add = 0, Room, Light, AirConditioner, FloorHeating, Curtain, Sensor, PublicScene, Mood,
        HealthSensor, WaterManager, BmsPoint, Appliance
    };

    ManagerItem(int type, int id, const QString &title, const QString &iconName, bool withDelete,
                const QColor &color, int width, int height, QWidget *parent = nullptr);

    int getId() const { return m_id; }
    int getType() const { return m_type; }
    QString getTitle() const { return m_title; }
    QString getIconName() const { return m_iconName; }
    void setIconName(const QString &name);
    // Null without a delete button.
    QtMaterialIconButton *deleteButton() const { return m_delete; }

    // The picture a tile of this kind shows for an icon name; empty for a
    // kind without picture.
    static QString picturePath(int type, const QString &iconName);

signals:
    void signalsEdit(int type, int id);
    void signalsIconEdit(QString iconName);
    void signalsDelete(int type, int id);

public slots:
    void slotsPressed();
    void pushButtonDelete_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_type;
    int m_id;
    QString m_title;
    QString m_iconName;
    QtMaterialIconButton *m_delete = nullptr;
};
