// A drawing target that keeps what is drawn instead of drawing it, for
// tests: every call as a line of text in twips, pages ended and dropped,
// and text measured by a fixed metric (so many twips a point a character,
// one point of height being 20 twips), so a test knows every width.
// Pictures are known by the sizes a test gives them.
#pragma once

#include "platform/print/DrawingTarget.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace kadrelo::output {

class RecordingTarget : public print::DrawingTarget {
public:
    // Twips a character takes at one point.
    explicit RecordingTarget(int twipsPerPointAndCharacter = 20, int scaleWidth = 11000);

    // A picture file and its size in pixels.
    void addPicture(const QString& file, QSize pixels) { m_pictures.insert(file, pixels); }
    // When set, ending the page with this number (counted from 1) fails.
    void failEndingPage(int pageNumber) { m_failingPage = pageNumber; }

    // The calls of every page, ended or not: "text 10 100,200 a,b",
    // "line 0,300 11000,300", "picture a.png 1930,0 1500x750",
    // "paper 9 1".
    const QStringList& calls() const { return m_calls; }
    // Texts drawn, each with its font size: "10 〒 123-4567".
    QStringList texts() const;
    int pagesEnded() const { return m_pagesEnded; }
    int pagesDropped() const { return m_pagesDropped; }

    void beginPage() override;
    void endPage() override;
    void discardPage() noexcept override;
    int scaleWidth() const override { return m_scaleWidth; }
    void setPaper(int paperCode, int orientation) override;
    QSize textSize(const print::TargetFont& font, const QString& text) const override;
    void drawText(const print::TargetFont& font, QPoint topLeft, const QString& text) override;
    void drawLine(QPoint from, QPoint to) override;
    std::optional<QSize> pictureSize(const QString& file) const override;
    void drawPicture(const QString& file, const QRect& area) override;

private:
    int m_twipsPerPointAndCharacter;
    int m_scaleWidth;
    QHash<QString, QSize> m_pictures;
    std::optional<int> m_failingPage;
    QStringList m_calls;
    int m_pagesBegun = 0;
    int m_pagesEnded = 0;
    int m_pagesDropped = 0;
};

} // namespace kadrelo::output
