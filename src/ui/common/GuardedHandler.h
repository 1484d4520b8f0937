#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

class QWidget;

// Object name of the box in which a failed handler reports, so tests find it.
inline constexpr const char* kErrorMessageBoxName = "ErrorMessageBox";

// Shows `text` in a message box over `parent` that does not block: the event loop
// and the user go on, and the box deletes itself when closed. `objectName` lets
// tests find it.
QMessageBox* showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                         const char* objectName);

// showMessage with the error icon, named kErrorMessageBoxName.
QMessageBox* showErrorMessage(QWidget* parent, const QString& text);

// Shows the exception being handled with showErrorMessage; call only inside a
// catch block. Its what() text, or a general text for anything else thrown.
void showCurrentException(QWidget* parent);

// Runs `handler`. An exception it throws never crosses the event loop: its
// message is shown with showErrorMessage over `parent` and false is returned.
bool runGuarded(QWidget* parent, const std::function<void()>& handler);

// Calls `handler` with the signal's arguments, or with none when it takes none.
// A function template of its own, so that each call depends on the argument
// types and the branch not taken is never compiled.
template <class Handler, class... Args>
void callWithSignalArguments(const Handler& handler, Args&&... args)
{
    if constexpr (std::is_invocable_v<const Handler&, Args...>)
        handler(std::forward<Args>(args)...);
    else
        handler();
}

// Wraps a slot for connect() so that it runs under runGuarded:
//   connect(button, &QPushButton::clicked, this, guarded(this, [this] { save(); }));
// The handler takes either all of the signal's arguments or none.
template <class Handler>
auto guarded(QWidget* parent, Handler handler)
{
    // The constraint and the declared return type let connect() find out which
    // argument counts the wrapper takes without compiling its body.
    return [parent, handler = std::move(handler)]<class... Args>(Args&&... args) -> void
        requires(std::is_invocable_v<const Handler&, Args...> || std::is_invocable_v<const Handler&>)
    {
        runGuarded(parent, [&] { callWithSignalArguments(handler, std::forward<Args>(args)...); });
    };
}
