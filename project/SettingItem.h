#pragma once

#include "DynamicWidget.h"

// A tile of the editor's root page: a picture and a title; a click asks for
// the page the tile stands for.
class SettingItem : public DynamicWidget
{
    Q_OBJECT
public:
    // pageId: the untranslated id of the page it opens (its title is the
    // translated name).
    SettingItem(const QString &pageId, const QString &picturePath, int pictureWidth, int pictureHeight, int width,
                int height, QWidget *parent = nullptr);

    QString pageId() const { return m_pageId; }

public slots:
    void slotsPressed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_pageId;
    QString m_picture;
    int m_pictureWidth;
    int m_pictureHeight;
};
