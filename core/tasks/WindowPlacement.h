#pragma once

class QWidget;

// Where and how wide a tool window first appears. MyDialog and
// MyMainWindow call it just before they are first shown, so every dialog
// and window of the tool follows it.
namespace WindowPlacement {

// Extra width a title needs beside its text (window icon and buttons).
constexpr int kTitleMargin = 100;

// The width a window needs to show its whole title.
int titleWidth(const QWidget *window);

// Before the first show of a top-level window: at least as wide as its
// title needs (a fixed width grows with it), and, unless the code placed it
// itself, centred over its parent's window, or over the application's
// active window when it has no parent. Does nothing for a widget that is
// not a window or is already visible.
void prepareFirstShow(QWidget *window);

} // namespace WindowPlacement
