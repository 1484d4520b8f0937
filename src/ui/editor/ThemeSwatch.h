#pragma once

#include <QColor>
#include <QFrame>

// A colour swatch of the colour-theme editor: a solid fill without outline.
// Any mouse button pressed on it asks for a new colour.
class ThemeSwatch : public QFrame {
    Q_OBJECT
public:
    explicit ThemeSwatch(const QString& objectName, QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor colour_ = Qt::black;
};
