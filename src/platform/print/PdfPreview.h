// The print preview: the pages of a document's PDF one at a time, with page
// steps, zoom and a print button that sends the document to the default
// printer, the printer the printer choice has just made the default. It is
// shown modally through the UI services; printing closes it, a failed
// print is reported and leaves it open.
#pragma once

#include <QDialog>

#include <vector>

class QLabel;
class QPdfDocument;
class QPdfView;
class QPushButton;

namespace kadrelo::ui {
class UiServices;
}

namespace kadrelo::print {

class Printers;

class PdfPreview : public QDialog {
    Q_OBJECT

public:
    PdfPreview(const QString& pdfPath, Printers& printers, ui::UiServices& ui,
               QWidget* parent = nullptr);

    // False when the file could not be read as a PDF.
    bool isLoaded() const;
    int pageCount() const;
    // Counted from 0.
    int currentPage() const { return m_page; }
    // "全体" while the whole page is fitted in, else the percentage.
    QString zoomText() const;
    // The factor "全体" shows the current page at in the view as it stands.
    double fitFactor() const;

    QPushButton& printButton() const { return *m_print; }
    QPushButton& previousButton() const { return *m_previous; }
    QPushButton& nextButton() const { return *m_next; }
    QPushButton& zoomInButton() const { return *m_zoomIn; }
    QPushButton& zoomOutButton() const { return *m_zoomOut; }
    QPushButton& closeButton() const { return *m_close; }

private:
    void showPage(int page);
    void setZoomStep(int step);
    void zoomIn();
    void printDocument();
    void updateControls();

    Printers& m_printers;
    ui::UiServices& m_ui;
    QPdfDocument* m_document = nullptr;
    QPdfView* m_view = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_pageLabel = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QPushButton* m_close = nullptr;
    QString m_pdfPath;
    int m_page = 0;
    int m_zoomStep = 0;
};

} // namespace kadrelo::print
