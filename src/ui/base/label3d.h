#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

// A caption drawn with a highlight and a shadow, for the key hints of the loading
// station ("<F2>", "<F8>", ...).
class TLabel3D : public QWidget
{
    Q_OBJECT
public:
    enum TextStyle { tsRaised, tsLowered, tsFloating };

    explicit TLabel3D(const QString &caption = {}, QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &c);
    TextStyle Style = tsRaised;
    QColor HighlightColor = Qt::white;
    QColor ShadowColor = Qt::black;
    int HighlightDepth = 1;
    int ShadowDepth = 1;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString m_caption;
};

} // namespace ui
