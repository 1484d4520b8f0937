#pragma once

// Reading the panel files a dump wrote, for the road tests' checks.
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

// The lines of a panel file (CR LF ends), read as Latin-1; empty when the
// file cannot be read.
inline QStringList panelLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
}

// One record of "Instal.dat": plan, label, x, y, value, slot, kind, icon.
struct PanelRecord {
    QString plan, label, x, y, value, slot, kind, icon;
};

// The records of an "Instal.dat", after the first line that names the panel's
// individual address; empty when the file cannot be read or lacks that line.
inline std::vector<PanelRecord> panelRecords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty() || !lines.front().startsWith(QLatin1String("KNX:")))
        return {};
    lines.removeFirst();
    std::vector<PanelRecord> records;
    for (qsizetype i = 0; i + 7 < lines.size(); i += 8)
        records.push_back({lines[i], lines[i + 1], lines[i + 2], lines[i + 3], lines[i + 4], lines[i + 5],
                           lines[i + 6], lines[i + 7]});
    return records;
}
