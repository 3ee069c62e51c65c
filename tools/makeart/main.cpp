// Draws the tool's own pictures and sounds from a list of
// "alias kind arguments..." lines into an output folder.
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPolygonF>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

QImage canvas(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage drawLogo(int size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#0d47a1"));
    p.drawRoundedRect(r, size * 0.18, size * 0.18);
    // Three bus nodes joined by a line under a "V".
    QPen pen(Qt::white, size * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    QPainterPath v;
    v.moveTo(size * 0.25, size * 0.22);
    v.lineTo(size * 0.5, size * 0.62);
    v.lineTo(size * 0.75, size * 0.22);
    p.drawPath(v);
    p.setPen(QPen(QColor("#90caf9"), size * 0.04));
    p.drawLine(QPointF(size * 0.2, size * 0.8), QPointF(size * 0.8, size * 0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#90caf9"));
    for (double x : {0.2, 0.5, 0.8})
        p.drawEllipse(QPointF(size * x, size * 0.8), size * 0.07, size * 0.07);
    return img;
}

QImage drawDot(const QColor &c, int size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c.darker(140), qMax(1, size / 12)));
    p.setBrush(c);
    p.drawEllipse(QRectF(size * 0.12, size * 0.12, size * 0.76, size * 0.76));
    return img;
}

QImage drawGlyph(const QColor &c, const QString &text, int size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(size * 0.06, size * 0.06, size * 0.88, size * 0.88), size * 0.2, size * 0.2);
    QFont f;
    f.setPixelSize(qMax(6, int(size * 0.6)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(img.rect(), Qt::AlignCenter, text);
    return img;
}

// An opaque picture card: a filled, lightly shaded rectangle with a short
// text in the middle ("_" for none). Used for photos and mood pictures.
QImage drawCard(const QColor &c, const QString &text, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, c.lighter(130));
    g.setColorAt(1, c.darker(130));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(c.lighter(160), qMax(1, w / 40)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    if (text != QLatin1String("_")) {
        QFont f;
        f.setPixelSize(qMax(6, int(qMin(w, h) * 0.4)));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(img.rect(), Qt::AlignCenter, text);
    }
    return img;
}

// The curtain pad's buttons: a dark round button with a white symbol.
QImage drawCurtain(const QString &role, int size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const bool symbol = role == QLatin1String("tilt") || role == QLatin1String("lift");
    p.setPen(Qt::NoPen);
    p.setBrush(symbol ? QColor("#37474f") : QColor("#1565c0"));
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    p.setPen(QPen(Qt::white, s * 0.06, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    auto triangle = [&](bool up, qreal cy) {
        QPolygonF t;
        if (up)
            t << QPointF(s * 0.5, cy - s * 0.12) << QPointF(s * 0.32, cy + s * 0.08) << QPointF(s * 0.68, cy + s * 0.08);
        else
            t << QPointF(s * 0.5, cy + s * 0.12) << QPointF(s * 0.32, cy - s * 0.08) << QPointF(s * 0.68, cy - s * 0.08);
        p.drawPolygon(t);
    };
    auto slats = [&](qreal tilt) {
        for (qreal y : {0.32, 0.5, 0.68})
            p.drawLine(QPointF(s * 0.28, s * y - s * tilt), QPointF(s * 0.72, s * y + s * tilt));
    };
    if (role == QLatin1String("tilt")) {
        slats(0.06);
    } else if (role == QLatin1String("tilt_open")) {
        slats(0.1);
    } else if (role == QLatin1String("tilt_close")) {
        slats(0.0);
    } else if (role == QLatin1String("tilt_stop") || role == QLatin1String("lift_stop")) {
        p.drawRect(QRectF(s * 0.36, s * 0.36, s * 0.28, s * 0.28));
    } else if (role == QLatin1String("lift")) {
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(s * 0.26, s * 0.26), QPointF(s * 0.74, s * 0.26));
        p.drawRect(QRectF(s * 0.32, s * 0.26, s * 0.36, s * 0.4));
        p.drawLine(QPointF(s * 0.5, s * 0.66), QPointF(s * 0.5, s * 0.76));
    } else if (role == QLatin1String("lift_open")) {
        triangle(true, s * 0.4);
        triangle(true, s * 0.62);
    } else if (role == QLatin1String("lift_close")) {
        triangle(false, s * 0.38);
        triangle(false, s * 0.6);
    } else if (role == QLatin1String("lift_up")) {
        triangle(true, s * 0.5);
    } else if (role == QLatin1String("lift_down")) {
        triangle(false, s * 0.5);
    } else {
        return QImage();
    }
    return img;
}

// Writes a single-frame GIF89a. Colours are cut to a 6x6x6 cube, pixels
// less than half opaque become the transparent index 0. The image data is
// LZW-coded with a clear code often enough that codes stay 9 bits wide,
// which every decoder reads.
QByteArray gifOf(const QImage &source)
{
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width();
    const int h = img.height();
    QByteArray out("GIF89a");
    auto le16 = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    le16(w);
    le16(h);
    out.append(char(0xF7)); // global table of 256 colours
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < 256; ++i) {
        int r = 0, g = 0, b = 0;
        if (i >= 1 && i <= 216) {
            const int k = i - 1;
            r = (k / 36) * 51;
            g = ((k / 6) % 6) * 51;
            b = (k % 6) * 51;
        }
        out.append(char(r));
        out.append(char(g));
        out.append(char(b));
    }
    out.append("\x21\xF9\x04\x01\x00\x00\x00\x00", 8); // transparent index 0
    out.append(char(0x2C));
    le16(0);
    le16(0);
    le16(w);
    le16(h);
    out.append(char(0));
    out.append(char(8)); // minimum code size

    QByteArray data;
    quint32 bits = 0;
    int nbits = 0;
    auto emitCode = [&](int code) {
        bits |= quint32(code) << nbits;
        nbits += 9;
        while (nbits >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            nbits -= 8;
        }
    };
    const int clear = 256;
    const int end = 257;
    int sinceClear = 0;
    emitCode(clear);
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb px = line[x];
            int index = 0;
            if (qAlpha(px) >= 128) {
                auto level = [](int v) { return (v * 5 + 127) / 255; };
                index = 1 + level(qRed(px)) * 36 + level(qGreen(px)) * 6 + level(qBlue(px));
            }
            if (sinceClear == 250) {
                emitCode(clear);
                sinceClear = 0;
            }
            emitCode(index);
            ++sinceClear;
        }
    }
    emitCode(end);
    if (nbits > 0)
        data.append(char(bits & 0xFF));
    for (int pos = 0; pos < data.size(); pos += 255) {
        const int n = qMin(255, data.size() - pos);
        out.append(char(n));
        out.append(data.mid(pos, n));
    }
    out.append(char(0));
    out.append(char(0x3B));
    return out;
}

// A short 16-bit mono PCM sound sliding from f1 to f2 Hz.
QByteArray tone(double f1, double f2, double seconds)
{
    const int rate = 22050;
    const int n = int(rate * seconds);
    QByteArray pcm;
    pcm.reserve(n * 2);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / n;
        const double f = f1 + (f2 - f1) * t;
        phase += 2 * M_PI * f / rate;
        const double env = std::min(1.0, std::min(t * 20, (1 - t) * 8));
        const qint16 s = qint16(std::sin(phase) * 12000 * env);
        pcm.append(char(s & 0xFF));
        pcm.append(char((s >> 8) & 0xFF));
    }
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(pcm.size());
    out.writeRawData(pcm.constData(), pcm.size());
    return wav;
}

// A theme icon of the Material layer: a black symbol on transparent, which
// the buttons paint in their own colour (close, save, add, folder_open,
// cloud_upload, cloud_download). Null for an unknown name.
QImage drawSymbol(const QString &name, int size)
{
    QImage img = canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = size / 24.0;   // drawn on a 24-unit grid
    p.scale(u, u);
    QPen pen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    auto cloud = [&p] {
        QPainterPath c;
        c.moveTo(7, 19);
        c.arcTo(QRectF(2, 10, 9, 9), 270, -180);
        c.arcTo(QRectF(6, 4, 12, 12), 160, -160);
        c.arcTo(QRectF(14, 9, 9, 10), 90, -180);
        c.closeSubpath();
        p.drawPath(c);
    };
    if (name == QLatin1String("close")) {
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
    } else if (name == QLatin1String("add")) {
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
    } else if (name == QLatin1String("save")) {
        QPainterPath body;
        body.moveTo(4, 4);
        body.lineTo(17, 4);
        body.lineTo(20, 7);
        body.lineTo(20, 20);
        body.lineTo(4, 20);
        body.closeSubpath();
        p.drawPath(body);
        p.drawRect(QRectF(7, 4, 8, 5));
        p.drawEllipse(QPointF(12, 15), 2.2, 2.2);
    } else if (name == QLatin1String("folder_open")) {
        QPainterPath f;
        f.moveTo(3, 19);
        f.lineTo(3, 5);
        f.lineTo(9, 5);
        f.lineTo(11, 7);
        f.lineTo(19, 7);
        f.lineTo(19, 10);
        p.drawPath(f);
        QPainterPath front;
        front.moveTo(3, 19);
        front.lineTo(6, 10);
        front.lineTo(22, 10);
        front.lineTo(19, 19);
        front.closeSubpath();
        p.drawPath(front);
    } else if (name == QLatin1String("cloud_upload") || name == QLatin1String("cloud_download")) {
        cloud();
        const bool up = name == QLatin1String("cloud_upload");
        p.drawLine(QPointF(12, 10), QPointF(12, 17));
        const qreal tip = up ? 10 : 17;
        const qreal back = up ? 13 : 14;
        p.drawLine(QPointF(9.5, back), QPointF(12, tip));
        p.drawLine(QPointF(14.5, back), QPointF(12, tip));
    } else {
        return QImage();
    }
    return img;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: makeart LIST OUTDIR\n");
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QTextStream in(&list);
    int failures = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList a = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (a.size() < 2)
            continue;
        const QString path = out.filePath(a[0]);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QString kind = a[1];
        bool ok = false;
        if (kind == QLatin1String("logo") && a.size() >= 3)
            ok = drawLogo(a[2].toInt()).save(path);
        else if (kind == QLatin1String("dot") && a.size() >= 4)
            ok = drawDot(QColor(a[2]), a[3].toInt()).save(path);
        else if (kind == QLatin1String("glyph") && a.size() >= 5)
            ok = drawGlyph(QColor(a[2]), a[3], a[4].toInt()).save(path);
        else if (kind == QLatin1String("symbol") && a.size() >= 4) {
            const QImage img = drawSymbol(a[2], a[3].toInt());
            ok = !img.isNull() && img.save(path);
        } else if (kind == QLatin1String("card") && a.size() >= 6)
            ok = drawCard(QColor(a[2]), a[3], a[4].toInt(), a[5].toInt()).save(path);
        else if (kind == QLatin1String("curtain") && a.size() >= 4) {
            const QImage img = drawCurtain(a[2], a[3].toInt());
            ok = !img.isNull() && writeFile(path, gifOf(img));
        } else if (kind == QLatin1String("gifglyph") && a.size() >= 5)
            ok = writeFile(path, gifOf(drawGlyph(QColor(a[2]), a[3], a[4].toInt())));
        else if (kind == QLatin1String("tone") && a.size() >= 5)
            ok = writeFile(path, tone(a[2].toDouble(), a[3].toDouble(), a[4].toDouble()));
        if (!ok) {
            std::fprintf(stderr, "makeart: could not make %s\n", qPrintable(a[0]));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
