#pragma once

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

// Object name of the box that asks, when a window without OK closes with a
// refused entry, whether to fix the entry or to put back the stored value.
inline constexpr const char* kFixOrPutBackBoxName = "FixOrPutBackMessage";
// Object names of its two buttons.
inline constexpr const char* kFixButtonName = "ButtonCorregir";
inline constexpr const char* kPutBackButtonName = "ButtonRecuperar";

// Shows `message` (which names the refused entry) over `window` without
// blocking. "Corregir" closes the box and runs `fix`; "Recuperar valor
// guardado" runs `putBack`, which puts the stored value back and closes the window.
QMessageBox* showFixOrPutBack(QWidget* window, const QString& message, std::function<void()> fix,
                              std::function<void()> putBack);
