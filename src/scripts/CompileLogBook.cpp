#include "scripts/CompileLogBook.h"

void CompileLogBook::append(const QString& entry)
{
    entries_.append(entry);
    if (appended_)
        appended_(entry);
}

void CompileLogBook::append(const QStringList& entries)
{
    for (const QString& entry : entries)
        append(entry);
}

void CompileLogBook::clear()
{
    entries_.clear();
    if (cleared_)
        cleared_();
}

CompileLog CompileLogBook::sink()
{
    return [this](const QString& entry) { append(entry); };
}

void CompileLogBook::setObserver(std::function<void(const QString& entry)> appended, std::function<void()> cleared)
{
    appended_ = std::move(appended);
    cleared_ = std::move(cleared);
}
