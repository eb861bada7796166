// The fixed splitter between the palette and the right-hand column.
#include "app/splitter1.h"

CSplitter1::CSplitter1(QWidget* parent) : QSplitter(Qt::Horizontal, parent)
{
    setChildrenCollapsible(false);
}

void CSplitter1::CreateStatic(QWidget* palette, QWidget* right, int paletteWidth)
{
    addWidget(palette);
    addWidget(right);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    palette->setMinimumWidth(paletteWidth);
    palette->setMaximumWidth(paletteWidth);
    // The bar neither moves nor changes the cursor.
    handle(1)->setEnabled(false);
    handle(1)->setCursor(Qt::ArrowCursor);
    setSizes({paletteWidth, 1});
}
