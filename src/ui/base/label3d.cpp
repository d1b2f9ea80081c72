/*
 * Paints the caption several times at small offsets: first the highlight and shadow copies in
 * their colours, then the text itself on top in the palette's window text colour, or the disabled
 * one when the label is disabled. sizeHint reserves room on every side for the largest offset.
 */
#include "label3d.h"

#include <QPainter>

namespace ui {

TLabel3D::TLabel3D(const QString &caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    // Fixed vertical policy keeps the label at its hinted height in a layout.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TLabel3D::setCaption(const QString &c)
{
    m_caption = c;
    // The text size changes the hint, so the layout has to be told as well as the label repainted.
    updateGeometry();
    update();
}

QSize TLabel3D::sizeHint() const
{
    const QSize texto = fontMetrics().size(Qt::TextSingleLine, m_caption);
    // With HighlightDepth 1 and ShadowDepth 2, extra is 2*2+2 = 6, so a 40x14 text asks for 46x20.
    const int extra = 2 * std::max(HighlightDepth, ShadowDepth) + 2;
    return texto + QSize(extra, extra);
}

void TLabel3D::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    const int margem = std::max(HighlightDepth, ShadowDepth);
    // Insetting by the largest depth keeps every offset copy inside the widget.
    const QRect r = rect().adjusted(margem, margem, -margem, -margem);
    auto desenha = [&](int dx, int dy, const QColor &cor) {
        p.setPen(cor);
        p.drawText(r.translated(dx, dy), int(Alignment), m_caption);
    };
    switch (Style) {
    case tsRaised:
        // Raised puts the highlight up and left and the shadow down and right; lowered swaps the
        // directions.
        desenha(-HighlightDepth, -HighlightDepth, HighlightColor);
        desenha(ShadowDepth, ShadowDepth, ShadowColor);
        break;
    case tsLowered:
        desenha(HighlightDepth, HighlightDepth, HighlightColor);
        desenha(-ShadowDepth, -ShadowDepth, ShadowColor);
        break;
    case tsFloating:
        // Floating draws only a shadow, at twice the shadow depth.
        desenha(ShadowDepth * 2, ShadowDepth * 2, ShadowColor);
        break;
    }
    // Drawn last, so the real text covers the offset copies.
    desenha(0, 0,
            isEnabled() ? palette().color(QPalette::WindowText)
                        : palette().color(QPalette::Disabled, QPalette::WindowText));
}

} // namespace ui
