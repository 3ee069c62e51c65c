#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class QWidget;

// Page class name -> factory. The device window creates every page
// through it, so a page family that lands replaces its entries here and the
// window never changes.
//
// The process-wide registry is built by pageRegistry() from explicit lists
// (no static registration objects: a static library drops those). A class
// whose family has not landed yet maps to a PlaceholderPage carrying the
// class name as its objectName.
class PageRegistry
{
public:
    using Factory = std::function<QWidget *(QWidget *parent)>;

    void set(const QString &pageClass, Factory factory);
    bool contains(const QString &pageClass) const;
    // A new page of the class with the given parent. An unknown name gives
    // a placeholder (with a warning in the log), never nullptr.
    QWidget *create(const QString &pageClass, QWidget *parent) const;
    QStringList names() const;
    // True while the class is still served by a placeholder.
    bool isPlaceholder(const QString &pageClass) const;

    // The class a page stands for: a placeholder's intended class, else
    // the page's own class name.
    static QString pageClassOf(const QWidget *page);

private:
    struct Entry {
        Factory factory;
        bool placeholder = false;
    };
    friend PageRegistry buildPageRegistry();
    void setPlaceholder(const QString &pageClass);

    std::map<QString, Entry> m_entries;
};

// The registry every device window uses by default.
const PageRegistry &pageRegistry();

// A fresh copy of the default registry (tests replace entries in it).
PageRegistry buildPageRegistry();
