#pragma once

#include <QTableView>

// The first columns of a grid kept in place while the others scroll sideways: a second view over
// the same model and selection, laid over the left edge of the grid it follows, showing only
// those columns at their widths and scrolling up and down with it (as Qt's frozen-column example
// does). The grid's own copies of the columns scroll away beneath it.
class ColumnasFijas : public QTableView {
    Q_OBJECT
public:
    explicit ColumnasFijas(QTableView *principal);

    // Freezes the first `columnas` columns of the model (0 frees them all).
    void fijar(int columnas);
    [[nodiscard]] int columnas() const { return m_columnas; }
    // Brings the frozen view into line with the grid: columns shown and their widths, row
    // heights, font, colours and position.
    void sincronizar();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ubicar();

    QTableView *m_principal;
    int m_columnas = 0;
};
