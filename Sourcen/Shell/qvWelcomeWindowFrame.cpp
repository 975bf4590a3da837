/*
 * Loads the two welcome pictures once in the constructor and paints the one chosen by setPage,
 * stretched over the whole frame. m_current points into the object's own pixmaps or is null, so it
 * owns nothing.
 */
#include "Shell/qvWelcomeWindowFrame.h"

#include "Base/qvSystem.h"

#include <QtCore/QFileInfo>
#include <QtGui/QPainter>

CqvWelcomeWindowFrame::CqvWelcomeWindowFrame(QWidget* parent, Qt::WindowFlags flags) : QFrame(parent, flags)
{
    setStyleSheet(QStringLiteral("#content_FRM { border-width: 0 0 0 0; border:none; background-color: #ffffff; }"));
    const QString folder = NqvSystem::getImagesFolder().mid(5).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString concept = QStringLiteral("%1/%2.png").arg(folder, QStringLiteral("WelcomeDialog_RWSconcept"));
    const QString background = QStringLiteral("%1/%2.png").arg(folder, QStringLiteral("WelcomeDialog_Background_QV8"));
    // Only the background file is checked. If the concept picture alone fails to load, its pixmap
    // stays null and paintEvent skips it.
    if (QFileInfo::exists(background)) {
        m_background.load(background, "PNG");
        m_concept.load(concept, "PNG");
    } else {
        const QString failed = QStringLiteral(":/QV8_items/Backgrounds/WelcomeDialog_Background_failed.png");
        m_background.load(failed);
        m_concept.load(failed);
    }
}

void CqvWelcomeWindowFrame::setPage(int page)
{
    m_current = page == 1 ? &m_concept : page == 2 ? nullptr : &m_background;
    update();
}

void CqvWelcomeWindowFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_current || m_current->isNull()) return;
    // Scaling to device pixels keeps the picture sharp: at ratio 2, a frame 635 wide gets a pixmap
    // of 1270 pixels, drawn across 635 logical ones.
    const qreal ratio = devicePixelRatioF();
    QPixmap scaled = m_current->scaled(int(width() * ratio), int(height() * ratio), Qt::IgnoreAspectRatio,
        Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawPixmap(QRect(0, 0, width(), height()), scaled);
}
