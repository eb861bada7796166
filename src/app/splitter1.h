// CSplitter1: the main window's client area in two columns, the command palette and CSplitter2.
// Its bar stays where it is: it takes no clicks and shows no sizing cursor.
#pragma once

#include <QSplitter>

class CSplitter1 : public QSplitter {
    Q_OBJECT
public:
    explicit CSplitter1(QWidget* parent = nullptr);

    // Puts the two panes in place; the palette keeps `paletteWidth` pixels when the window
    // grows or shrinks.
    void CreateStatic(QWidget* palette, QWidget* right, int paletteWidth);
};
