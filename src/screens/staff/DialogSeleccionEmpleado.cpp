/*
 * Lets the operator pick an employee from a grid of photo buttons. Cargar reads the list for
 * Accesos, and distribuir places one button per employee plus a red highlight at index n. m_matriz
 * and m_seleccionado tie the keyboard to the buttons: arrows move the selection, while Enter and
 * clicks both end in elegir, which stores the result and closes through done. Cargar must run
 * before the dialog is shown, and exec sees to that.
 */
#include "DialogSeleccionEmpleado.h"

#include "login/Dao_Pw.h"

#include "controls/ArregloBotones.h"
#include "controls/WindowsKeys.h"
#include "controls/clasBackGround.h"

#include "data/ModuleMsg.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kSeparacionTwips = 100;

} // namespace

DialogSeleccionEmpleado::DialogSeleccionEmpleado(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogSeleccionEmpleado"));
    setWindowTitle(QStringLiteral("Empleados"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QApplication::windowIcon());

    Label1 = new QLabel(QStringLiteral("Seleccione con un clic sobre la foto del empleado"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(QFont(QStringLiteral("Arial"), 14));
    auto *linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    Frame1->installEventFilter(this);
    auto *primero = new QPushButton(QStringLiteral("Nombre Y Foto del Empleado"), Frame1);
    primero->setFont(QFont(QStringLiteral("Arial"), 12));
    primero->setFocusPolicy(Qt::NoFocus);
    primero->hide();
    CommandFoto = std::make_unique<ArregloBotones>(primero, QStringLiteral("CommandFoto"), 0);

    // Holds the focus so that the arrows and Enter move and pick from the keyboard.
    TextMov = new QLineEdit(QStringLiteral("Elemento para mover los compoenetes"), this);
    TextMov->setObjectName(QStringLiteral("TextMov"));
    TextMov->setFixedSize(1, 1);
    TextMov->installEventFilter(this);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 16);
    l->addWidget(Label1);
    l->addWidget(linea);
    l->addWidget(Frame1, 1);
    l->addWidget(TextMov);
}

// Defined here because the header only forward-declares ArregloBotones, and unique_ptr needs the
// complete type to delete it.
DialogSeleccionEmpleado::~DialogSeleccionEmpleado() = default;

int DialogSeleccionEmpleado::exec()
{
    Cargar();
    return QDialog::exec();
}

void DialogSeleccionEmpleado::Cargar()
{
    if (QScreen *pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = pantalla->availableGeometry();
        resize(int(area.width() * 0.9), int(area.height() * 0.9));
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    NombreEmpleado.clear();
    m_elegido = false;
    m_seleccionado = 0;
    m_empleados = Dao_Pw().ListaEmpleadosLabor(Accesos);
    Accesos.clear();
    // Drops buttons left from a longer list but keeps index n for the highlight. Their entries in
    // m_conectados go too, so that a button made later under that index is connected again.
    for (int i : CommandFoto->indices()) {
        if (i > m_empleados.size()) {
            CommandFoto->quitar(i);
            m_conectados.removeAll(i);
        }
    }
    // Gives Frame1 its new size now, since distribuir lays the buttons out inside it.
    layout()->activate();
    distribuir();
    TextMov->setFocus();
}

QPushButton *DialogSeleccionEmpleado::boton(int indice) const
{
    return CommandFoto->elemento(indice);
}

void DialogSeleccionEmpleado::distribuir()
{
    const int n = int(m_empleados.size());
    if (n == 0) {
        // Nothing to pick: the placeholder alone, which picks nobody.
        boton(0)->setText(QStringLiteral("Nombre Y Foto del Empleado"));
        boton(0)->setIcon(QIcon());
        boton(0)->setGeometry(Frame1->rect().adjusted(0, 0, 0, -Frame1->height() / 2));
        boton(0)->show();
        return;
    }
    // As many columns as the integer square root of the number of employees: ten are three
    // columns of four rows.
    const int columnas = qMax(1, int(std::sqrt(double(n))));
    // Rounds up so the last employees get a row: seven make two columns and (7 + 1) / 2 = 4 rows.
    int filas = (n + columnas - 1) / columnas;
    m_matriz = ModuleComponentes::DistribuirBotones(*CommandFoto, Frame1, n, kSeparacionTwips,
                                                    filas, false, 0);
    // Position n is the highlight, one past the last employee; it takes employee 0's data for the
    // moment and gets the selected one's below.
    for (int i = 0; i <= n; ++i) {
        QPushButton *b = i == n ? CommandFoto->crear(n) : boton(i);
        const clsUsuario &e = m_empleados.at(i == n ? 0 : i);
        b->setText(e.Nombre());
        const QSize foto(qMax(1, boton(0)->width() / 2), qMax(1, boton(0)->height() / 2));
        b->setIcon(e.Imagen().isNull()
                       ? QIcon()
                       : QIcon(clasBackGround::Dibujar(QPixmap::fromImage(e.Imagen()), foto,
                                                       QColor(), true)));
        b->setIconSize(foto);
        b->setMinimumHeight(48);
        // distribuir runs again on a resize, and a second connect would make one click pick twice.
        if (!m_conectados.contains(i)) {
            m_conectados << i;
            // Whether a button is the highlight is decided at the click: with five employees
            // button 5 is the highlight, and after a reload with eight it is an ordinary one.
            connect(b, &QPushButton::clicked, this, [this, i] {
                // The highlight picks the employee it stands on.
                elegir(i == int(m_empleados.size()) ? m_seleccionado : i);
            });
        }
    }
    // The highlight: red, over the selected employee.
    QPushButton *resalte = boton(n);
    resalte->setGeometry(boton(m_seleccionado)->geometry());
    resalte->setText(boton(m_seleccionado)->text());
    resalte->setIcon(boton(m_seleccionado)->icon());
    resalte->setStyleSheet(QStringLiteral("QPushButton { background-color: #ff0000; }"));
    resalte->raise();
    resalte->show();
}

void DialogSeleccionEmpleado::elegir(int indice)
{
    // A position outside the list, as with Enter on an empty list, is ignored and the dialog stays
    // open.
    if (indice < 0 || indice >= m_empleados.size()) {
        return;
    }
    idTercero = m_empleados.at(indice).id();
    NombreEmpleado = m_empleados.at(indice).Nombre();
    // Must be set before accept(), which calls done; otherwise done would ask for a choice and
    // clear the result.
    m_elegido = true;
    accept();
}

// Accepting, rejecting and the close button all pass through here, so the result is cleared in one
// place.
void DialogSeleccionEmpleado::done(int resultado)
{
    if (!m_elegido) {
        ModuleMsg::MensajeSimple(QStringLiteral("Seleccione el empleado por favor"), windowTitle());
        idTercero = 0;
        NombreEmpleado.clear();
    }
    QDialog::done(resultado);
}

bool DialogSeleccionEmpleado::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Frame1 && event->type() == QEvent::Resize && isVisible()) {
        distribuir();
    } else if (watched == TextMov && event->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Accesos.clear();
            elegir(m_seleccionado);
            return true;
        }
        const int codigo = WindowsKeys::keyCode(*k);
        // 37 to 40 are the Windows codes of the arrows. Returning true keeps the key from also
        // moving the cursor in TextMov.
        if (!m_empleados.isEmpty() && codigo >= 37 && codigo <= 40) {
            ModuleComponentes::MoverSeleccionMatriz(codigo, m_matriz, m_seleccionado, *CommandFoto);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
