// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

/// Drives another application's interface over the accessibility bus, as a
/// screen-reader user would: find a control by its role and name, press it,
/// read or type its text. Every look-up waits, polling in short steps while
/// the test's own event loop runs, until the control appears or the
/// time-out passes. Needs the headless desktop's accessibility bus and an
/// application started with accessibility on (the desktop session sets it).
///
/// Roles are AT-SPI role names as accessibility tools print them: "push
/// button", "check box", "radio button", "label", "text", "page tab", "list
/// item", "combo box", "slider", "alert", "frame"… Names match exactly.
class AtSpiDriver
{
public:
    /// Drives the application whose process id is `pid`.
    explicit AtSpiDriver(qint64 pid);
    ~AtSpiDriver();
    AtSpiDriver(const AtSpiDriver &) = delete;
    AtSpiDriver &operator=(const AtSpiDriver &) = delete;

    /// Looks only inside the showing top-level window named `name` from now
    /// on (the application has several); empty: the whole application.
    void setWindow(const QString &name);

    /// Whether the accessibility bus answers.
    bool isAvailable() const;

    /// Waits until a showing control with `role` and `name` exists.
    bool waitFor(const QString &role, const QString &name, int timeoutMs = 5000);
    /// Waits until no showing control with `role` and `name` exists.
    bool waitForGone(const QString &role, const QString &name, int timeoutMs = 5000);
    /// Waits for the control, then invokes its first action (press, click,
    /// toggle…). False when it never appeared or has no action.
    bool press(const QString &role, const QString &name, int timeoutMs = 5000);
    /// Waits for the control, then invokes its action named `action` (its
    /// first action when `action` is empty).
    bool invoke(const QString &role, const QString &name, const QString &action, int timeoutMs = 5000);
    /// The control's text (its text interface, else its accessible name);
    /// empty when it never appeared.
    QString text(const QString &role, const QString &name, int timeoutMs = 5000);
    /// Replaces the text of an editable control; false when it failed.
    bool setText(const QString &role, const QString &name, const QString &value, int timeoutMs = 5000);
    /// Gives the control the keyboard focus.
    bool focus(const QString &role, const QString &name, int timeoutMs = 5000);
    /// Whether the control is checked (check boxes, switches, radio buttons).
    bool isChecked(const QString &role, const QString &name, int timeoutMs = 5000);
    /// Whether the control takes input (false also when it never appeared).
    bool isEnabled(const QString &role, const QString &name, int timeoutMs = 5000);
    /// The control's accessible description (what a screen reader reads
    /// after its name); empty when it never appeared.
    QString description(const QString &role, const QString &name, int timeoutMs = 5000);
    /// The control's rectangle on the screen, for a real pointer click;
    /// empty when it never appeared or has no extent.
    QRect screenRect(const QString &role, const QString &name, int timeoutMs = 5000);
    /// "role: name" of the showing control that has the keyboard focus now;
    /// empty when none has.
    QString focused();
    /// Whether the control is selected (list items, page tabs).
    bool isSelected(const QString &role, const QString &name, int timeoutMs = 5000);
    /// Waits until some showing control with `role` has a name containing
    /// `fragment`; returns that name, or empty on time-out.
    QString waitForNameContaining(const QString &role, const QString &fragment, int timeoutMs = 5000);

    /// "role: name" of every showing control, one a line: what a failing
    /// test prints to show what was there.
    QStringList describe();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
