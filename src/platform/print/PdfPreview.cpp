#include "platform/print/PdfPreview.h"

#include "platform/print/Printers.h"
#include "platform/ui/UiServices.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace kadrelo::print {

namespace {

// Step 0 fits the whole page in; the others are fixed factors.
constexpr double ZoomFactors[] = {0, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 4.0};
constexpr int LastZoomStep = static_cast<int>(std::size(ZoomFactors)) - 1;

QPushButton* button(const QString& caption, const QString& name, QWidget* parent) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(name);
    made->setAutoDefault(false);
    return made;
}

} // namespace

PdfPreview::PdfPreview(const QString& pdfPath, Printers& printers, ui::UiServices& ui,
                       QWidget* parent)
    : QDialog(parent), m_printers(printers), m_ui(ui), m_document(new QPdfDocument(this)),
      m_view(new QPdfView(this)), m_print(button(u"印刷"_s, u"cmdPrint"_s, this)),
      m_previous(button(u"前のページ"_s, u"cmdPrevious"_s, this)),
      m_next(button(u"次のページ"_s, u"cmdNext"_s, this)), m_pageLabel(new QLabel(this)),
      m_zoomOut(button(u"縮小"_s, u"cmdZoomOut"_s, this)),
      m_zoomIn(button(u"拡大"_s, u"cmdZoomIn"_s, this)), m_zoomLabel(new QLabel(this)),
      m_close(button(u"閉じる"_s, u"cmdClose"_s, this)), m_pdfPath(pdfPath) {
    setObjectName(u"PdfPreview"_s);
    setWindowTitle(u"印刷プレビュー"_s);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    m_document->load(pdfPath);
    m_view->setDocument(m_document);
    m_view->setPageMode(QPdfView::PageMode::SinglePage);

    auto* tools = new QHBoxLayout;
    tools->addWidget(m_print);
    tools->addSpacing(16);
    tools->addWidget(m_previous);
    tools->addWidget(m_pageLabel);
    tools->addWidget(m_next);
    tools->addSpacing(16);
    tools->addWidget(m_zoomOut);
    tools->addWidget(m_zoomLabel);
    tools->addWidget(m_zoomIn);
    tools->addStretch();
    tools->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(m_view, 1);

    connect(m_print, &QPushButton::clicked, this, &PdfPreview::printDocument);
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(m_zoomOut, &QPushButton::clicked, this, [this] { setZoomStep(m_zoomStep - 1); });
    connect(m_zoomIn, &QPushButton::clicked, this, &PdfPreview::zoomIn);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size();
        resize(std::min(room.width(), room.height() * 3 / 4), room.height() * 9 / 10);
    }
    setZoomStep(0);
    showPage(0);
}

bool PdfPreview::isLoaded() const {
    return m_document->status() == QPdfDocument::Status::Ready;
}

int PdfPreview::pageCount() const {
    return m_document->pageCount();
}

QString PdfPreview::zoomText() const {
    if (m_zoomStep == 0)
        return u"全体"_s;
    return u"%1%"_s.arg(qRound(ZoomFactors[m_zoomStep] * 100));
}

void PdfPreview::showPage(int page) {
    m_page = std::clamp(page, 0, std::max(pageCount() - 1, 0));
    if (pageCount() > 0)
        m_view->pageNavigator()->jump(m_page, QPointF(), m_view->zoomFactor());
    updateControls();
}

void PdfPreview::setZoomStep(int step) {
    m_zoomStep = std::clamp(step, 0, LastZoomStep);
    if (m_zoomStep == 0) {
        m_view->setZoomMode(QPdfView::ZoomMode::FitInView);
    } else {
        m_view->setZoomMode(QPdfView::ZoomMode::Custom);
        m_view->setZoomFactor(ZoomFactors[m_zoomStep]);
    }
    updateControls();
}

// As the view fits a page in: the page at the screen's resolution, scaled
// into the viewport less the document margins and the page spacing.
double PdfPreview::fitFactor() const {
    const QSizeF points = m_document->pagePointSize(m_page);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (points.isEmpty() || !screen)
        return 0;
    const QSizeF page = points * (screen->logicalDotsPerInch() / 72.0);
    const QMargins margins = m_view->documentMargins();
    const QSize room =
        m_view->viewport()->size() - QSize(margins.left() + margins.right(), m_view->pageSpacing());
    return std::min(room.width() / page.width(), room.height() / page.height());
}

// From "全体" the page grows to the first step larger than the fitted page,
// whatever size the window gives it.
void PdfPreview::zoomIn() {
    if (m_zoomStep != 0) {
        setZoomStep(m_zoomStep + 1);
        return;
    }
    const double fitted = fitFactor();
    int step = 1;
    while (step < LastZoomStep && ZoomFactors[step] <= fitted)
        ++step;
    setZoomStep(step);
}

void PdfPreview::updateControls() {
    m_pageLabel->setText(u"%1 / %2"_s.arg(pageCount() > 0 ? m_page + 1 : 0).arg(pageCount()));
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < pageCount());
    m_zoomLabel->setText(zoomText());
    m_zoomOut->setEnabled(m_zoomStep > 0);
    m_zoomIn->setEnabled(m_zoomStep < LastZoomStep);
    m_print->setEnabled(isLoaded());
}

void PdfPreview::printDocument() {
    const QString printer = m_printers.defaultPrinter();
    if (printer.isEmpty()) {
        m_ui.showAlert(u"プリンタが設定されていません。"_s);
        return;
    }
    const PrinterResult result = m_printers.printPdf(printer, m_pdfPath);
    if (!result.succeeded) {
        m_ui.showAlert(u"印刷できませんでした。\n"_s + result.failure);
        return;
    }
    accept();
}

} // namespace kadrelo::print
