/*
 * Answers the display text of the size, kind and date columns from the file's QFileInfo, and
 * passes other columns and roles through to the source model. The proxy index is first mapped back
 * to the source, since QFileSystemModel accepts only its own indexes.
 */
#include "platform/forms/FileDialogColumns.hpp"

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>

namespace platform::forms {

namespace {

// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kKindColumn = 2;
constexpr int kDateColumn = 3;

QLocale Japanese() { return QLocale(QLocale::Japanese, QLocale::Japan); }

// As the game's own system names a file of a kind it does not know: its extension and "ファイル".
QString KindOf(const QFileInfo& info) {
    if (info.isDir()) return QStringLiteral("フォルダ");
    // suffix() is the part after the last dot: "a.tar.gz" gives "GZ ファイル", and a name without a
    // dot gives the bare word.
    const QString suffix = info.suffix().toUpper();
    return suffix.isEmpty() ? QStringLiteral("ファイル") : suffix + QStringLiteral(" ファイル");
}

}  // namespace

QVariant FileDialogColumns::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // With a source that is no QFileSystemModel there is no file to ask about, so its own text
    // shows.
    if (role != Qt::DisplayRole || files == nullptr || !index.isValid()) {
        return QIdentityProxyModel::data(index, role);
    }
    const QFileInfo info = files->fileInfo(mapToSource(index));
    switch (index.column()) {
        case kSizeColumn:
            return info.isDir() ? QString() : Japanese().formattedDataSize(info.size());
        case kKindColumn:
            return KindOf(info);
        case kDateColumn:
            return Japanese().toString(info.lastModified(), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
    }
}

}  // namespace platform::forms
