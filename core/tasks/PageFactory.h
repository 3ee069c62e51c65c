#pragma once

#include <QVector>

class QWidget;

// One page class a page family offers to the device window: its class name
// and how to make a page of it. Each family library lists its pages in a
// function of its own; the device window's registry gathers the lists.
struct PageFactoryEntry {
    const char *pageClass;
    QWidget *(*create)(QWidget *parent);
};

template<typename Page>
QWidget *createPage(QWidget *parent)
{
    return new Page(parent);
}
