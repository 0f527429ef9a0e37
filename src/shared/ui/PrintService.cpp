#include "shared/ui/PrintService.h"

#include "shared/ui/PainterCanvas.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

std::unique_ptr<QPrinter> &programPrinter()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

class SystemPrinter : public PrintBackend {
public:
    std::optional<int> printDialog(QWidget *parent, int copies) override
    {
        QPrinter &printer = PrintService::printer();
        printer.setCopyCount(std::max(1, copies));
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const int chosen = printer.copyCount();
        return copies < 1 && chosen == 1 ? copies : chosen;
    }

    bool print(int copies, PageOrientation orientation, const DrawJob &drawJob) override
    {
        return PrintService::printOn(PrintService::printer(), copies, orientation, drawJob);
    }
};

PrintBackend *&replacement()
{
    static PrintBackend *backend = nullptr;
    return backend;
}

PrintBackend &backend()
{
    static SystemPrinter system;
    return replacement() ? *replacement() : system;
}

}  // namespace

std::optional<int> PrintService::printDialog(QWidget *parent, int copies)
{
    return backend().printDialog(parent, copies);
}

bool PrintService::print(int copies, PageOrientation orientation, const DrawJob &drawJob)
{
    return backend().print(copies, orientation, drawJob);
}

bool PrintService::printOn(QPrinter &printer, int copies, PageOrientation orientation, const DrawJob &drawJob)
{
    printer.setResolution(Resolution);
    if (orientation == PageOrientation::Landscape)
        printer.setPageOrientation(QPageLayout::Landscape);
    else if (orientation == PageOrientation::Portrait)
        printer.setPageOrientation(QPageLayout::Portrait);
    for (int copy = 0; copy < copies; ++copy) {
        // Each copy is a job of its own, so the printer must not multiply
        // it again.
        printer.setCopyCount(1);
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        PainterCanvas canvas(painter, printer);
        drawJob(canvas);
        if (!painter.end())
            return false;
    }
    return true;
}

QPrinter &PrintService::printer()
{
    std::unique_ptr<QPrinter> &printer = programPrinter();
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Freed with the application, while the print system is still there.
        qAddPostRoutine([] { programPrinter().reset(); });
    }
    return *printer;
}

PrintBackend *PrintService::setBackend(PrintBackend *backend)
{
    return std::exchange(replacement(), backend);
}
