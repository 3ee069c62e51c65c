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
        else if (kind == QLatin1String("tone") && a.size() >= 5)
            ok = writeFile(path, tone(a[2].toDouble(), a[3].toDouble(), a[4].toDouble()));
        if (!ok) {
            std::fprintf(stderr, "makeart: could not make %s\n", qPrintable(a[0]));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
