/*
 * Prints a clone of the document laid out at the printer's page size, painting one page-high band
 * of it on each sheet.
 */
#include "shell/program_printing.hpp"

#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace shell {

bool printProgram(const QTextDocument& program, QPrinter& printer) {
    // A copy, laid out for the page rather than for the editor's width.
    const std::unique_ptr<QTextDocument> document(program.clone());
    document->setDefaultFont(program.defaultFont());
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    document->documentLayout()->setPaintDevice(&printer);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    document->setPageSize(page.size());
    const int pages = document->pageCount();
    for (int number = 0; number < pages; ++number) {
        // If the printer refuses a sheet after the first page, printing stops and returns false.
        if (number > 0 && !printer.newPage()) return false;
        painter.save();
        // Example: with pages 1000 pixels high, page number 1 shows the band from y 1000 to 2000,
        // and translating up by 1000 draws it at the top of the sheet.
        const QRectF shown(0, number * page.height(), page.width(), page.height());
        painter.translate(0, -shown.top());
        document->drawContents(&painter, shown);
        painter.restore();
    }
    return painter.end();
}

} // namespace shell
