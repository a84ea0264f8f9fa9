#pragma once

// How far a long operation has got, for whoever shows it: the workbook export and import count
// their steps on one. A screen hands one that moves its progress bar (BarraAvance, among the
// controls); a caller without a screen hands none, or a plain one to read the figures after.
class Avance {
public:
    virtual ~Avance() = default;

    virtual void setRango(int minimo, int maximo)
    {
        m_minimo = minimo;
        m_maximo = maximo;
    }
    virtual void setValor(int valor) { m_valor = valor; }
    [[nodiscard]] virtual int minimo() const { return m_minimo; }
    [[nodiscard]] virtual int maximo() const { return m_maximo; }
    [[nodiscard]] virtual int valor() const { return m_valor; }

private:
    int m_minimo = 0;
    int m_maximo = 0;
    int m_valor = 0;
};
