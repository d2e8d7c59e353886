#pragma once

#include <stdexcept>

#include <QByteArray>
#include <QString>

namespace kestrand {

// A failed file operation; the text names the file and the system's reason.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The sibling temporary file of an atomic rewrite: the path with ".tmp" appended.
QString temporaryPathFor(const QString& path);

// Creates the directory that holds `path`, with its parents, when it is missing.
void ensureParentDirectory(const QString& path);

// Replaces `path` with `content` in one step: writes `path`.tmp (truncating a stale
// one), flushes it to the disk, closes it and renames it over `path`. On failure the
// temporary file is deleted and FileError is thrown; `path` is then untouched.
void writeFileAtomically(const QString& path, const QByteArray& content);

// Renames `from` onto `to`, replacing `to` in one step when it exists.
void renameReplacing(const QString& from, const QString& to);

}  // namespace kestrand
