// The columns of the file dialogs in Japanese whatever the system's locale: Qt's file list takes
// sizes and dates from the system locale and the kind of a folder from a text its Japanese
// translation lacks, so the dialogs show them through this model.
#pragma once

#include <QIdentityProxyModel>

namespace platform::forms {

// The file dialog's own model (a QFileSystemModel) seen with the size ("12 バイト", "1.5 KB"),
// the kind ("フォルダ", "SRB ファイル") and the date of change (Japanese short format) in Japanese.
class FileDialogColumns : public QIdentityProxyModel {
    Q_OBJECT

  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace platform::forms
