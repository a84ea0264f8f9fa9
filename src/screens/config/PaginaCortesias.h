#pragma once

#include "config/ConceptosCortesias.h"

#include <QWidget>

class QLineEdit;
class QTableWidget;

// The tab "Cortesias" of the general configuration: the seven courtesy concepts in the grid
// msgCortesias ("N°", "Concepto"), edited one cell at a time by txtConceptoCortesia; Enter puts
// the text into its cell, a touch on another row drops what was not confirmed.
class PaginaCortesias : public QWidget {
    Q_OBJECT
public:
    explicit PaginaCortesias(QWidget *parent = nullptr);

    void cargar(const ConceptosCortesias::Conceptos &conceptos);
    [[nodiscard]] ConceptosCortesias::Conceptos conceptos() const;

private:
    void msgCortesias_Click(int fila);

    QTableWidget *msgCortesias;
    QLineEdit *txtConceptoCortesia;
    int m_filaEditada = -1;
};
