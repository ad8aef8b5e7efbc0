/*
 * Draws the summary's per-group win-rate bands as an SVG picture in memory, then writes it to a
 * file. writeCareerPlot silences Qt's messages and creates an offscreen QGuiApplication if none
 * exists. It then paints onto a QSvgGenerator backed by a QBuffer: a white background, the grid
 * with percent and battle labels, a translucent band with a median line for each group, the legend
 * and the title. The bytes finally go to writeFileAtomically. Axes maps a (battle, percent) pair
 * to a pixel inside the margins.
 */
#include "CareerPlot.h"

#include <QtCore/QBuffer>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtSvg/QSvgGenerator>
#include <array>
#include <memory>

#include "battle/Visit.h"
#include "data/Files.h"

namespace korvo::sim {

namespace {

constexpr int kWidth = 820;
constexpr int kHeight = 460;
// Left, top, right, bottom. The wide right margin holds the legend, which leaves a plot area of
// 606 by 364 pixels.
constexpr QMargins kMargins(64, 44, 150, 52);

const std::array<QColor, kClimbGroups> kGroupColours = {
    QColor(0x1b, 0x9e, 0x77), QColor(0xd9, 0x5f, 0x02), QColor(0x75, 0x70, 0xb3),
    QColor(0xe7, 0x29, 0x8a), QColor(0x66, 0x66, 0x66)};

// The last climb group is labelled as covering every group from the Robots on; the others take
// their name from OPPONENT_GROUP_NAMES as UTF-8.
QString groupLabel(std::size_t group) {
    return group + 1 < kClimbGroups
               ? QString::fromUtf8(OPPONENT_GROUP_NAMES[group].data(),
                                   static_cast<qsizetype>(OPPONENT_GROUP_NAMES[group].size()))
               : QStringLiteral("Robots and on");
}

// Maps battles and percent onto the drawing area.
struct Axes {
    QRectF area;
    double battles;

    // Screen y grows downward, so percent is taken from the bottom. For example, with 500 battles,
    // battle 250 at 50 % lands at (64 + 303, 408 - 182) = (367, 226).
    QPointF at(double battle, double percent) const {
        return {area.left() + area.width() * battle / battles,
                area.bottom() - area.height() * percent / 100.0};
    }
};

void drawGrid(QPainter& painter, const Axes& axes) {
    painter.setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 1));
    painter.setFont(QFont(QStringLiteral("sans-serif"), 9));
    for (int percent = 0; percent <= 100; percent += 20) {
        const QPointF left = axes.at(0, percent);
        painter.setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 1));
        painter.drawLine(left, axes.at(axes.battles, percent));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(left.x() - 48, left.y() - 8, 42, 16),
                         Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(percent));
    }
    // The battle-axis step scales with length: 500 battles are labelled every 100, 200 battles
    // every 50, and 100 or fewer every 10.
    const int step = axes.battles > 400 ? 100 : axes.battles > 100 ? 50 : 10;
    for (int battle = 0; battle <= axes.battles; battle += step) {
        const QPointF bottom = axes.at(battle, 0);
        painter.setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 1));
        painter.drawLine(bottom, axes.at(battle, 100));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(bottom.x() - 30, bottom.y() + 4, 60, 16), Qt::AlignCenter,
                         QString::number(battle));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(axes.area);
    painter.drawText(QRectF(axes.area.left(), axes.area.bottom() + 22, axes.area.width(), 18),
                     Qt::AlignCenter, QStringLiteral("battles fought"));
}

void drawGroup(QPainter& painter, const Axes& axes, const CareerSummary& summary,
               std::size_t group) {
    // Each entry is one sample's {10th percentile, median, 90th percentile}. The list is empty
    // when no samples were taken, and then nothing is drawn.
    const auto& bands = summary.winRateBands[group];
    if (bands.empty()) {
        return;
    }
    QPainterPath band;
    QPainterPath median;
    // There is no sample at battle 0, so both paths start at the origin, where the rate is 0 %.
    band.moveTo(axes.at(0, 0));
    median.moveTo(axes.at(0, 0));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        band.lineTo(axes.at(summary.sampledAt[i], bands[i][2]));
        median.lineTo(axes.at(summary.sampledAt[i], bands[i][1]));
    }
    // The band outline runs forward along the 90th percentiles and back along the 10th, closing
    // into one polygon.
    for (std::size_t i = bands.size(); i-- > 0;) {
        band.lineTo(axes.at(summary.sampledAt[i], bands[i][0]));
    }
    band.closeSubpath();
    QColor fill = kGroupColours[group];
    // An alpha of 40 out of 255 keeps overlapping bands and the median lines beneath them visible.
    fill.setAlpha(40);
    painter.fillPath(band, fill);
    painter.strokePath(median, QPen(kGroupColours[group], 2));
}

void drawLegend(QPainter& painter, const Axes& axes) {
    painter.setFont(QFont(QStringLiteral("sans-serif"), 10));
    for (std::size_t group = 0; group < kClimbGroups; ++group) {
        // Legend entries stack 22 pixels apart, to the right of the plot area.
        const QPointF at(axes.area.right() + 14, axes.area.top() + 10 + 22.0 * group);
        painter.setPen(QPen(kGroupColours[group], 3));
        painter.drawLine(at, at + QPointF(22, 0));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(at.x() + 28, at.y() - 9, 110, 18), Qt::AlignVCenter,
                         groupLabel(group));
    }
}

// Keeps Qt's own notes (such as a missing runtime folder, which the offscreen platform does not
// need) off the tool's standard error while the picture is drawn.
class QuietQt {
public:
    // The handler Qt had before is kept and put back by the destructor; copying is deleted so that
    // the restore happens exactly once.
    QuietQt() : previous_(qInstallMessageHandler(drop)) {}
    ~QuietQt() { qInstallMessageHandler(previous_); }
    QuietQt(const QuietQt&) = delete;
    QuietQt& operator=(const QuietQt&) = delete;

private:
    static void drop(QtMsgType, const QMessageLogContext&, const QString&) {}
    QtMessageHandler previous_;
};

}  // namespace

std::string writeCareerPlot(const CareerSummary& summary, const std::filesystem::path& file) {
    // Stays alive for the whole function, so it also covers creating the application.
    const QuietQt quiet;
    // Fonts need a GUI application; the offscreen platform needs no display.
    std::unique_ptr<QGuiApplication> application;
    if (QGuiApplication::instance() == nullptr) {
        // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
        // The application itself is destroyed on return, and only if this call created it.
        static int argc = 3;
        static char name[] = "korvo-sim";
        static char platformOption[] = "-platform";
        static char platform[] = "offscreen";
        static char* argv[] = {name, platformOption, platform, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Mended: the picture was drawn straight into the file, through any link and into a device
    // or a pipe, truncated first; it is drawn in memory and written as the saves are.
    QBuffer drawn;
    QSvgGenerator svg;
    svg.setOutputDevice(&drawn);
    svg.setSize(QSize(kWidth, kHeight));
    svg.setViewBox(QRect(0, 0, kWidth, kHeight));
    svg.setTitle(QStringLiteral("Korvo: the climb of the %1 policy")
                     .arg(QString::fromStdString(summary.policy)));
    QPainter painter;
    // On failure the buffer holds no picture and no file is written.
    if (!painter.begin(&svg)) {
        return "cannot be drawn";
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    // A floor of 1 battle keeps Axes::at from dividing by zero when the summary has no battles.
    const Axes axes{QRectF(QRect(0, 0, kWidth, kHeight).marginsRemoved(kMargins)),
                    static_cast<double>(std::max(summary.battles, 1))};
    drawGrid(painter, axes);
    for (std::size_t group = 0; group < kClimbGroups; ++group) {
        drawGroup(painter, axes, summary, group);
    }
    drawLegend(painter, axes);
    painter.setFont(QFont(QStringLiteral("sans-serif"), 11));
    painter.drawText(
        QRectF(0, 8, kWidth, 24), Qt::AlignCenter,
        QStringLiteral("Win rate over each group's latest %1 fights, %2 careers (%3): median and "
                       "10-90 % band")
            .arg(kRecentFights)
            .arg(summary.careers)
            .arg(QString::fromStdString(summary.policy)));
    // Ending the painter finishes the SVG output before the buffer's bytes are read.
    painter.end();
    const QByteArray& bytes = drawn.data();
    const WriteResult written =
        writeFileAtomically(file, ByteView(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size())));
    // An empty string means success.
    return written ? std::string() : "cannot be written: " + written.failure;
}

}  // namespace korvo::sim
