#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// The fuzz input as a file, for readers that take a path: written into a
// folder private to the run, made once and removed when the run ends.
class FuzzInput {
public:
    // Writes the bytes to `name` in the run's folder and returns the full path.
    static QString write(const std::uint8_t* data, std::size_t size, const QString& name);

    // The run's folder.
    static QString folder();
};
