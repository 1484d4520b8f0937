#pragma once

#include <QByteArray>
#include <QString>

// Version texts of the update check: opaque bytes, never parsed, compared on
// their first 256 bytes up to the first NUL. The local copy is read as stored
// (a copy saved from a CR LF server text keeps its CR LF and still matches).
namespace VersionText {

constexpr int CompareBytes = 256;

// What takes part in the comparison: at most 256 bytes, cut at the first NUL.
QByteArray comparable(const QByteArray& text);

// True when the two texts count as the same version.
bool same(const QByteArray& local, const QByteArray& server);

// The first 256 bytes of a local copy; empty when the file is missing or unreadable.
QByteArray readLocal(const QString& path);

}  // namespace VersionText
