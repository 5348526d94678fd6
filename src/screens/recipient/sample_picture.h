#pragma once

#include <QAbstractButton>

namespace yp {

/// A sample page, lying as a sheet of paper as large as its room allows, and sharp at any scale of the screen.
class SamplePicture : public QAbstractButton {
public:
    SamplePicture();

    const QString& file() const { return file_; }
    void setFile(const QString& file);

    /// The width at which the sheet fills a height.
    static int widthFor(int height);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString file_;
    QImage whole_;
    QPixmap scaled_;
};

} // namespace yp
