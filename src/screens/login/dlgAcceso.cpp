/*
 * Dialog that registers a new user, edits an existing one, deletes a user, or resets a password.
 * The static idTercero picks the record: showEvent loads the lists and then either proposes a
 * blank form or shows the stored user, and done() clears it again. The caption of btnModificar is
 * the mode, so a press leads to RegistrarUsuario or ModificarUsuario, and both pack the boxes into
 * a FichaUsuario for Dao_Pw. The photo, the stored profile and the place are kept in members
 * between showing and saving.
 */
#include "dlgAcceso.h"

#include "controls/BtnGeneral.h"
#include "controls/TextSearch.h"
#include "login/DAO_Accesos.h"
#include "login/Dao_Pw.h"
#include "login/FichaUsuario.h"
#include "login/TercerosUsuario.h"

#include "data/ModuleMsg.h"
#include "data/TextoNumerico.h"
#include "data/UsuarioActual.h"
#include "data/clsUsuario.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kTituloRegistro = QStringLiteral("Registro de Informacion");
const QString kTituloDatos = QStringLiteral("Error en los Datos");
const QString kGrabar = QStringLiteral("Grabar");
const QString kModificar = QStringLiteral("Modificar");
// Shared by the two search queries and by the number of results each search box shows, so the two
// stay equal.
constexpr int kBusquedas = 5;

QFont fuente(double puntos, bool negrita = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

QLineEdit *caja(const QString &nombre, QWidget *padre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(nombre);
    c->setFont(fuente(12));
    c->setMinimumHeight(44);
    return c;
}

// The list is editable, so setCurrentText can show a stored value that is not among the items; a
// fixed list would ignore it.
QComboBox *lista(const QString &nombre, const QStringList &elementos, QWidget *padre)
{
    auto *c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setEditable(true);
    c->setFont(fuente(12));
    c->setMinimumHeight(44);
    c->addItems(elementos);
    return c;
}

QLabel *etiqueta(const QString &texto, QWidget *padre)
{
    auto *l = new QLabel(texto, padre);
    l->setFont(fuente(11));
    return l;
}

} // namespace

// Shared by all instances. Nothing here gives it a positive value, so whoever opens the dialog
// sets it before showing: 0 or less means a new user, a positive value the user to edit.
int dlgAcceso::idTercero = 0;

// Returns a reference to the stored function, so the file picker can be replaced from outside, for
// example by one that opens no window. An empty path means that nothing was chosen.
std::function<QString(QWidget *)> &dlgAcceso::elegirArchivo()
{
    static std::function<QString(QWidget *)> elegir = [](QWidget *padre) {
        return QFileDialog::getOpenFileName(
            padre, QStringLiteral("Abrir Imagen"), QString(),
            QStringLiteral("Imágenes Bmp,Gif, Jpg (*.bmp *.gif *.jpg *.jpeg);;Todos (*)"));
    };
    return elegir;
}

// Only builds and connects the widgets; no data is read until showEvent, because idTercero may
// change between one opening and the next.
dlgAcceso::dlgAcceso(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("dlgAcceso"));
    setWindowTitle(QStringLiteral("Datos de usuario"));

    Frame1 = new QGroupBox(QStringLiteral("Datos Personales"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(fuente(11, true));
    TextCedula = new TextSearch(Frame1);
    TextCedula->setObjectName(QStringLiteral("TextCedula"));
    TextCedula->setMinimumHeight(44);
    TextNombre = new TextSearch(Frame1);
    TextNombre->setObjectName(QStringLiteral("TextNombre"));
    TextNombre->setMinimumHeight(44);
    TextTelefono = caja(QStringLiteral("TextTelefono"), Frame1);
    TextDireccion = caja(QStringLiteral("TextDireccion"), Frame1);
    auto *personales = new QFormLayout(Frame1);
    personales->setVerticalSpacing(8);
    personales->addRow(etiqueta(QStringLiteral("*Cedula"), Frame1), TextCedula);
    personales->addRow(etiqueta(QStringLiteral("*Nombre"), Frame1), TextNombre);
    personales->addRow(etiqueta(QStringLiteral("Telefono"), Frame1), TextTelefono);
    personales->addRow(etiqueta(QStringLiteral("Dirección"), Frame1), TextDireccion);

    Frame2 = new QGroupBox(QStringLiteral("Datos de Configuracion"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFont(fuente(11, true));
    const QStringList perfiles{QStringLiteral("MESERO"),   QStringLiteral("CAJERO"),
                               QStringLiteral("COCINA"),   QStringLiteral("MAESTRO"),
                               QStringLiteral("NEGADO"),   QStringLiteral("BODEGA"),
                               QStringLiteral("AUXILIAR"), QStringLiteral("SUPERVISOR")};
    cmbAcceso = lista(QStringLiteral("cmbAcceso"), perfiles, Frame2);
    // The labours take the first seven profiles, MESERO to AUXILIAR, which leaves out SUPERVISOR.
    // Both lists are starting values: CargarDatos replaces the profiles each time, and the labours
    // only when it receives some.
    ComboLabor = lista(QStringLiteral("ComboLabor"), perfiles.mid(0, 7), Frame2);
    TextNick = caja(QStringLiteral("TextNick"), Frame2);
    TextCodigo = caja(QStringLiteral("TextCodigo"), Frame2);
    TextBase = caja(QStringLiteral("TextBase"), Frame2);
    LabelRegistro = new QLabel(Frame2);
    LabelRegistro->setObjectName(QStringLiteral("LabelRegistro"));
    LabelRegistro->setFont(fuente(11));
    auto *configuracion = new QFormLayout(Frame2);
    configuracion->setVerticalSpacing(8);
    configuracion->addRow(etiqueta(QStringLiteral("Acceso"), Frame2), cmbAcceso);
    configuracion->addRow(etiqueta(QStringLiteral("Labor"), Frame2), ComboLabor);
    configuracion->addRow(etiqueta(QStringLiteral("Nick"), Frame2), TextNick);
    configuracion->addRow(etiqueta(QStringLiteral("Codigo"), Frame2), TextCodigo);
    configuracion->addRow(etiqueta(QStringLiteral("Base"), Frame2), TextBase);
    configuracion->addRow(etiqueta(QStringLiteral("Registro"), Frame2), LabelRegistro);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The fixed size is also the frame into which ponerFoto scales the picture.
    Image1->setFixedSize(180, 200);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Box);
    CommandImagen1 = new QPushButton(QStringLiteral("Cargar Imagen"), this);
    CommandImagen1->setObjectName(QStringLiteral("CommandImagen1"));
    Command10 = new QPushButton(QStringLiteral("Inicializar Clave"), this);
    Command10->setObjectName(QStringLiteral("Command10"));
    for (QPushButton *b : {CommandImagen1, Command10}) {
        b->setFont(fuente(11));
        b->setMinimumHeight(52);
    }

    // The caption is more than a label: btnModificar_Click compares it with kGrabar to choose
    // between registering and modifying.
    btnModificar = new BtnGeneral(BtnGeneral::Guardar, kGrabar, this);
    btnModificar->setObjectName(QStringLiteral("btnModificar"));
    btnEliminar = new BtnGeneral(BtnGeneral::Eliminar, QString(), this);
    btnEliminar->setObjectName(QStringLiteral("btnEliminar"));
    cmdSalir = new BtnGeneral(BtnGeneral::Cerrar, QString(), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    // The inner layouts are made without a parent; they get their owner when they are added to the
    // outer one, which belongs to the dialog.
    auto *foto = new QVBoxLayout;
    foto->addWidget(Image1, 0, Qt::AlignHCenter);
    foto->addWidget(CommandImagen1);
    foto->addWidget(Command10);
    foto->addStretch(1);
    auto *datos = new QVBoxLayout;
    datos->addWidget(Frame1);
    datos->addWidget(Frame2);
    auto *arriba = new QHBoxLayout;
    arriba->setSpacing(16);
    arriba->addLayout(datos, 1);
    arriba->addLayout(foto);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(btnModificar);
    botones->addWidget(btnEliminar);
    botones->addWidget(cmdSalir);
    auto *todo = new QVBoxLayout(this);
    todo->setContentsMargins(14, 12, 14, 12);
    todo->addLayout(arriba, 1);
    todo->addLayout(botones);
    resize(760, 660);

    connect(TextCedula, &TextSearch::SelectOption, this,
            [this](QStringList &fila) { elegirTercero(fila); });
    connect(TextNombre, &TextSearch::SelectOption, this,
            [this](QStringList &fila) { elegirTercero(fila); });
    connect(CommandImagen1, &QPushButton::clicked, this, &dlgAcceso::CommandImagen1_Click);
    connect(Command10, &QPushButton::clicked, this, &dlgAcceso::Command10_Click);
    connect(btnModificar, &BtnGeneral::Click, this, &dlgAcceso::btnModificar_Click);
    connect(btnEliminar, &BtnGeneral::Click, this, &dlgAcceso::btnEliminar_Click);
    // reject() ends in done(), as accept() does, so each way of closing resets the state for the
    // next opening.
    connect(cmdSalir, &BtnGeneral::Click, this, &QDialog::reject);
}

void dlgAcceso::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can receive more than one show event while open, for instance when it is restored
    // after being minimised. Loading again would overwrite what has been typed.
    if (m_cargado) {
        return;
    }
    setWindowIcon(QApplication::windowIcon());
    // Must come before the choice below, since it leaves the caption at kModificar and
    // NuevoUsuario then changes it to kGrabar.
    CargarDatos();
    TercerosUsuario terceros;
    TextCedula->CargarConsulta(terceros.consultaDocumentos(kBusquedas));
    TextNombre->CargarConsulta(terceros.consultaNombres(kBusquedas));
    TextCedula->ColumnaFiltro(1);
    TextNombre->ColumnaFiltro(2);
    for (TextSearch *busqueda : {TextCedula, TextNombre}) {
        busqueda->NumeroResultados(kBusquedas);
        // Column 0 carries the key that elegirTercero reads, so it has to stay in the row even
        // though it is narrowed to 1.
        busqueda->ColWidth(0, 1);
        busqueda->Limpiar();
        busqueda->Text(QString());
    }
    if (idTercero <= 0) {
        NuevoUsuario();
    } else {
        // CargarDatos has shown this user already, but the loop above blanked the document and the
        // name, so the record is shown once more.
        MostrarUsuario(Dao_Pw().getPw(idTercero));
    }
    m_cargado = true;
}

// Both values are reset before the base class announces the result, so code that reacts to the
// closing already finds idTercero at 0. Anything that needs the id must keep its own copy.
void dlgAcceso::done(int resultado)
{
    m_cargado = false;
    idTercero = 0;
    QDialog::done(resultado);
}

// The test for a positive id keeps a new user, whose idTercero is 0, from matching a session whose
// id is 0 as well.
bool dlgAcceso::esUsuarioActual() const
{
    return idTercero > 0 && idTercero == UsuarioActual().id();
}

// Refreshes the lists and the record of idTercero. It runs at opening and after a deletion, and
// leaves the dialog in modify mode.
void dlgAcceso::CargarDatos()
{
    LimpiarBusquedas();
    cmbAcceso->clear();
    cmbAcceso->addItems(DAO_Accesos().getAccesos());
    const QStringList labores = Dao_Pw().getLabores();
    // value(0) gives an empty string for an empty list, so without a usable first labour the items
    // already in the box remain.
    if (!labores.value(0).isEmpty()) {
        ComboLabor->clear();
        ComboLabor->addItems(labores);
    }
    MostrarUsuario(Dao_Pw().getPw(idTercero));
    btnModificar->setCaption(kModificar);
}

// m_foto keeps the picture at full size, because that is what gets saved; only the label receives
// a reduced copy. A 400 x 400 picture is shown as 180 x 180 in the 180 x 200 frame. A null image
// empties the label.
void dlgAcceso::ponerFoto(const QImage &foto)
{
    m_foto = foto;
    Image1->setPixmap(foto.isNull()
                          ? QPixmap()
                          : QPixmap::fromImage(foto.scaled(Image1->size(), Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation)));
}

void dlgAcceso::MostrarUsuario(const FichaUsuario &f)
{
    TextNombre->Text(f.Nombre);
    TextCedula->Text(f.Documento);
    TextCodigo->setText(QString::number(f.IdEmpleado));
    TextNick->setText(f.nick);
    TextBase->setText(TextoNumerico::textoPorDefecto(f.Base));
    LabelRegistro->setText(f.Fecha);
    cmbAcceso->setCurrentText(f.acceso);
    TextDireccion->setText(f.Direccion);
    TextTelefono->setText(f.Telefono);
    ComboLabor->setCurrentText(f.labor);
    // The place has no box of its own, so it is kept here for ModificarUsuario to write back
    // unchanged. The stored profile is kept for users who edit themselves.
    m_lugar = f.lugar;
    m_accesoGuardado = f.acceso;
    QImage foto;
    // Employee code 0 has no photo looked up; the image stays null and ponerFoto clears the frame
    // left by the previous record.
    if (f.IdEmpleado != 0) {
        Dao_Pw().getImagenUsuario(f.Nombre, foto);
    }
    ponerFoto(foto);
    // A photo that was merely loaded does not count as chosen, so saving passes no image unless
    // the user picks a file.
    m_fotoElegida = false;
    // Nobody changes their own profile: that would grant rights to oneself.
    cmbAcceso->setEnabled(!esUsuarioActual());
}

// Expects CargarDatos to have run, for the profile list. The two search boxes are not cleared here
// because showEvent has just blanked them.
void dlgAcceso::NuevoUsuario()
{
    for (QLineEdit *c : {TextTelefono, TextDireccion, TextBase, TextNick, TextCodigo}) {
        c->clear();
    }
    TextBase->setText(QStringLiteral("0"));
    // Preselects the second profile when the list has at least two entries, otherwise the first.
    cmbAcceso->setCurrentIndex(cmbAcceso->count() > 1 ? 1 : 0);
    // The default picture is for display only: with m_fotoElegida false it is not handed to
    // setUsuario.
    ponerFoto(Dao_Pw::imagenPorDefecto());
    m_fotoElegida = false;
    m_lugar.clear();
    m_accesoGuardado.clear();
    TextCodigo->setText(QString::number(Dao_Pw().NuevoIdempleado()));
    btnModificar->setCaption(kGrabar);
    Command10->setEnabled(true);
    btnModificar->setEnabled(true);
    btnEliminar->setEnabled(false);
    cmbAcceso->setEnabled(true);
}

// Copies the data of the chosen counterparty into the boxes, for a pick in either search.
// idTercero stays as it was, so the pick does not switch the user being edited; a registration
// finds the counterparty again by its document.
void dlgAcceso::elegirTercero(const QStringList &fila)
{
    // A row whose first cell gives no number leaves the boxes untouched.
    const auto clave = TextoNumerico::aNumero(fila.value(0));
    if (!clave) {
        return;
    }
    const TercerosUsuario::Datos t = TercerosUsuario().tercero(int(*clave));
    TextCedula->Text(t.IdDocumento.trimmed());
    TextNombre->Text(t.Nombre.trimmed());
    TextDireccion->setText(t.Direccion);
    TextTelefono->setText(t.Telefono1);
}

void dlgAcceso::CommandImagen1_Click()
{
    const QString archivo = elegirArchivo()(this);
    // Cancelling is silent, while a file that cannot be read as an image gets a message. In both
    // cases the earlier photo and m_fotoElegida stay as they were.
    if (archivo.isEmpty()) {
        return;
    }
    const QImage foto(archivo);
    if (foto.isNull()) {
        ModuleMsg::MensajeError(QStringLiteral("El archivo elegido no es una imagen"));
        return;
    }
    ponerFoto(foto);
    m_fotoElegida = true;
}

void dlgAcceso::Command10_Click()
{
    // Only a user that exists has a password to reset.
    QString motivo;
    if (idTercero > 0 && Dao_Pw().InicializarClave(idTercero, &motivo)) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Clave inicializada '9582'"));
        return;
    }
    // With idTercero at 0 the condition above stops before calling InicializarClave, so no reason
    // has been filled in and one is supplied here.
    if (motivo.isEmpty()) {
        motivo = QStringLiteral("el usuario no está registrado");
    }
    ModuleMsg::MensajeError(QStringLiteral("La clave no se inicializó: ") + motivo);
}

void dlgAcceso::avisar(const QString &texto, QWidget *foco)
{
    ModuleMsg::MensajeSimple(texto, kTituloRegistro);
    foco->setFocus();
}

void dlgAcceso::codigoInvalido()
{
    ModuleMsg::MensajeError(QStringLiteral("codigo para el registro no valido"), kTituloDatos);
    TextCodigo->setFocus();
}

// Reads the employee code and reports whether it is a whole number of 0 or more: " 12 " gives 12,
// while "", "abc" and "-1" fail and leave valor untouched. Zero passes, so a caller that must
// refuse it has to test for it.
bool dlgAcceso::codigo(int *valor) const
{
    bool ok = false;
    const int n = TextCodigo->text().trimmed().toInt(&ok);
    if (!ok || n < 0) {
        return false;
    }
    *valor = n;
    return true;
}

void dlgAcceso::btnModificar_Click()
{
    if (btnModificar->Caption() == kGrabar) {
        RegistrarUsuario();
    } else {
        ModificarUsuario();
    }
    // A successful save has called accept() and hidden the dialog; the search is cleared only when
    // it stays open, after a refusal or an error.
    if (isVisible()) {
        TextCedula->Limpiar();
    }
}

// The checks run in the order name, document, nick, labour, code. The first that fails shows its
// message, puts the focus on its box and returns with the dialog open and the typed data intact.
void dlgAcceso::RegistrarUsuario()
{
    const QString nombre = TextNombre->Text().trimmed();
    const QString documento = TextCedula->Text().trimmed();
    // The person may be in the register already (a customer, a supplier): the user takes that
    // counterparty instead of a second one.
    const int tercero =
        documento.isEmpty() ? 0 : TercerosUsuario().idTerceroPorDocumento(documento);
    if (nombre.isEmpty()) {
        return avisar(QStringLiteral("Es necesario especificar un Nombre"), TextNombre);
    }
    if (documento.isEmpty()) {
        return avisar(QStringLiteral("Es necesario especificar un Numero de Identificación"),
                      TextCedula);
    }
    // The box that is empty is the one named: a name already typed is not asked for again.
    if (TextNick->text().isEmpty()) {
        return avisar(QStringLiteral("Es necesario especificar un Nick"), TextNick);
    }
    if (ComboLabor->currentText().isEmpty()) {
        return avisar(QStringLiteral("Es necesario una labor"), ComboLabor);
    }
    int codigoEmpleado = 0;
    // Separates two meanings of a 0 in the box. If NuevoIdempleado also answers 0, no code is left
    // and the message says so; if it answers, say, 15, the 0 is just a bad entry and falls to the
    // general message below. Text such as "abc" skips this test and ends there too.
    if (codigo(&codigoEmpleado) && codigoEmpleado == 0 && Dao_Pw().NuevoIdempleado() == 0) {
        ModuleMsg::MensajeError(Dao_Pw::sinCodigosLibres(), kTituloDatos);
        TextCodigo->setFocus();
        return;
    }
    // Code 0 is the placeholder's: a new user never takes it.
    if (!codigo(&codigoEmpleado) || codigoEmpleado == 0 ||
        !Dao_Pw().ValidaIdEmpleado(0, codigoEmpleado)) {
        return codigoInvalido();
    }

    FichaUsuario f;
    f.idTercero = tercero;
    f.IdEmpleado = codigoEmpleado;
    f.Nombre = nombre;
    f.Documento = documento;
    f.nick = TextNick->text();
    f.acceso = cmbAcceso->currentText();
    f.labor = ComboLabor->currentText();
    f.Fecha = LabelRegistro->text();
    // A base that cannot be read as a number is stored as 0 instead of stopping the registration.
    f.Base =
        double(TextoNumerico::redondearPar(TextoNumerico::aNumero(TextBase->text()).value_or(0)));
    f.Direccion = TextDireccion->text();
    f.Telefono = TextTelefono->text();
    QString motivo;
    // Only a result above 0 counts as success. The image pointer is null unless a file was picked,
    // and it points to a member, so it remains valid during the call.
    if (Dao_Pw().setUsuario(f, m_fotoElegida ? &m_foto : nullptr, &motivo) > 0) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Datos Correctamente Almacenados"),
                                      QStringLiteral("Confirmacion de Registro"));
        accept();
        return;
    }
    ModuleMsg::MensajeError(motivo.isEmpty() ? QStringLiteral("Error en el registro")
                                             : QStringLiteral("Error en el registro: ") + motivo,
                            kTituloDatos);
}

void dlgAcceso::ModificarUsuario()
{
    int codigoEmpleado = 0;
    // Passes the user's own id along with the code, where a registration passes 0 because the new
    // user has none yet. A code of 0 gets through codigo(), so ValidaIdEmpleado decides on it.
    if (!codigo(&codigoEmpleado) || !Dao_Pw().ValidaIdEmpleado(idTercero, codigoEmpleado)) {
        return codigoInvalido();
    }

    FichaUsuario f;
    // The user's own counterparty is brought up to date; a new one is never made here.
    f.idTercero = idTercero;
    f.IdEmpleado = codigoEmpleado;
    f.Nombre = TextNombre->Text().trimmed();
    f.Documento = TextCedula->Text().trimmed();
    f.nick = TextNick->text();
    // For the user in session the profile comes from the stored record and not from the list, so
    // the rule holds even if the disabled list shows something else.
    f.acceso = esUsuarioActual() ? m_accesoGuardado : cmbAcceso->currentText();
    f.labor = ComboLabor->currentText();
    f.lugar = m_lugar;
    f.Fecha = LabelRegistro->text();
    f.Base = TextoNumerico::aNumero(TextBase->text()).value_or(0);
    f.Direccion = TextDireccion->text();
    f.Telefono = TextTelefono->text();
    // Without a positive id there is no record to update: the call is skipped and the error below
    // is shown.
    if (idTercero > 0 && Dao_Pw().actualizarUsuario(f, m_fotoElegida ? &m_foto : nullptr)) {
        ModuleMsg::MensajeInformacion(QStringLiteral("Datos Correctamente Almacenados"),
                                      QStringLiteral("Confirmacion de Registro"));
        accept();
        return;
    }
    ModuleMsg::MensajeError(QStringLiteral("Error en el registro"), kTituloDatos);
}

// Answering no changes nothing. After a deletion the dialog stays open, and CargarDatos reads the
// lists and the record again so that the boxes follow the database.
void dlgAcceso::btnEliminar_Click()
{
    if (!ModuleMsg::Pregunta(QStringLiteral("¿Esta seguro que desea elimiar el registro?"))) {
        return;
    }
    Dao_Pw().Eliminar(TextCodigo->text().trimmed());
    CargarDatos();
}
