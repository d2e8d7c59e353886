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

// The stem of an atomic rewrite's sibling temporary files: the path with ".tmp" appended.
// Each rewrite writes its own file, the stem followed by "." + the process id + "." + a
// counter, so that writers never share one.
QString temporaryPathFor(const QString& path);

// Creates the directory that holds `path`, with its parents, when it is missing.
void ensureParentDirectory(const QString& path);

// Replaces `path` with `content` in one step: writes a temporary file of its own (see
// temporaryPathFor), flushes it to the disk, closes it and renames it over `path`, then
// deletes a stale `path`.tmp. On failure the temporary file is deleted and FileError is
// thrown; `path` is then untouched.
void writeFileAtomically(const QString& path, const QByteArray& content);

// Renames `from` onto `to`, replacing `to` in one step when it exists.
void renameReplacing(const QString& from, const QString& to);

}  // namespace kestrand
