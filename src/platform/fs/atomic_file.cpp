#include "platform/fs/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kestrand {
namespace {

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

void syncToDisk(QFile& file) {
#ifdef Q_OS_WIN
    if (_commit(file.handle()) != 0) {
        throw FileError(file.fileName() + QStringLiteral(": ") + systemError(errno));
    }
#else
    if (::fsync(file.handle()) != 0) {
        throw FileError(file.fileName() + QStringLiteral(": ") + systemError(errno));
    }
#endif
}

// After a rename the directory entry itself must reach the disk, or a power cut may
// bring back the old file. Best effort: some file systems refuse to sync directories.
void syncDirectoryOf(const QString& path) {
#ifndef Q_OS_WIN
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}

// A name no other writer, in this process or another, uses at the same time: two
// processes rewriting one file must never write into the same temporary file.
QString uniqueTemporaryPathFor(const QString& path) {
    static std::atomic<quint64> counter{0};
    return temporaryPathFor(path) + u'.' + QString::number(QCoreApplication::applicationPid()) +
           u'.' + QString::number(counter.fetch_add(1));
}

void writeAndSync(const QString& tmp, const QByteArray& content) {
    QFile file(tmp);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        throw FileError(tmp + QStringLiteral(": ") + file.errorString());
    }
    // QFile closes itself on every exit below, failures included.
    const qint64 written = file.write(content);
    if (written != content.size()) {
        throw FileError(tmp + QStringLiteral(": ") + file.errorString());
    }
    if (!file.flush()) {
        throw FileError(tmp + QStringLiteral(": ") + file.errorString());
    }
    syncToDisk(file);
    file.close();
    if (file.error() != QFileDevice::NoError) {
        throw FileError(tmp + QStringLiteral(": ") + file.errorString());
    }
}

}  // namespace

QString temporaryPathFor(const QString& path) {
    return path + QStringLiteral(".tmp");
}

void ensureParentDirectory(const QString& path) {
    const QString dir = QFileInfo(path).absolutePath();
    if (QFileInfo(dir).isDir()) {
        return;
    }
    if (!QDir().mkpath(dir)) {
        throw FileError(dir + QStringLiteral(": не удалось создать каталог"));
    }
}

void renameReplacing(const QString& from, const QString& to) {
#ifdef Q_OS_WIN
    if (!MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(from).utf16()),
                     reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(to).utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        throw FileError(to + QStringLiteral(": ошибка переименования ") +
                        QString::number(GetLastError()));
    }
#else
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        throw FileError(from + QStringLiteral(" -> ") + to + QStringLiteral(": ") +
                        systemError(errno));
    }
#endif
}

void writeFileAtomically(const QString& path, const QByteArray& content) {
    const QString tmp = uniqueTemporaryPathFor(path);
    try {
        writeAndSync(tmp, content);
        renameReplacing(tmp, path);
    } catch (...) {
        if (QFileInfo::exists(tmp)) {
            QFile::remove(tmp);
        }
        throw;
    }
    syncDirectoryOf(path);
    // What a crash during a rewrite under the shared name left behind.
    const QString stale = temporaryPathFor(path);
    if (QFileInfo::exists(stale)) {
        QFile::remove(stale);
    }
}

}  // namespace kestrand
