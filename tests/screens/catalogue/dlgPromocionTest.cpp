/*
 * Exercises the promotion editor against a real table: the order of its checks, the 200 character
 * limit, saving, reopening a stored promotion and the blank state of a new one. Tests fill the
 * controls through llenar(), save by emitting the button's signal, and read the result from the
 * recorded messages, the dialog's result and the rows in the database. The static idPromocion
 * tells the editor which promotion to show, so it has to be set before abrir(); 0 means a new one.
 */
#include "screens/catalogue/dlgPromocion.h"

#include "controls/BtnGeneral.h"
#include "controls/TextValidador.h"
#include "orders/DAO_Comandas.h"

#include "data/Recordset.h"
#include "data/clsConnAdmin.h"

#include "support/PruebaConBase.h"
#include "support/ui/TocarPantalla.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTimeEdit>

using Kind = MessagePresenter::Kind;

namespace {

class dlgPromocionTest : public PruebaConBase {
protected:
    void TearDown() override
    {
        // The id is static and outlives the dialog; without this reset, a test that stopped
        // halfway would make the next one open a stored promotion.
        dlgPromocion::idPromocion = 0;
        PruebaConBase::TearDown();
    }

    void abrir()
    {
        dlg = std::make_unique<dlgPromocion>();
        dlg->show();
    }

    template <typename T> T *control(const char *nombre)
    {
        // EXPECT is used because the ASSERT macros need a function returning void; a missing
        // control is reported by name and comes back as null.
        T *w = dlg->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }

    void llenar(const QString &promocion, const QString &condicion, QTime inicio, QTime fin,
                const QString &valor)
    {
        control<QPlainTextEdit>("txtPromocion")->setPlainText(promocion);
        control<QPlainTextEdit>("txtCondicion")->setPlainText(condicion);
        control<QTimeEdit>("dtpHoraInicial")->setTime(inicio);
        control<QTimeEdit>("dtpHoraFinal")->setTime(fin);
        control<TextValidador>("txtValor")->Text(valor);
    }

    void guardar() { emit control<BtnGeneral>("cmdGuardar")->Click(); }

    static int filas()
    {
        // COUNT(*) returns one row even for an empty table, so the value can be read without
        // checking for the end of the set.
        return int(ConexionBD()
                       .Query(QStringLiteral("SELECT COUNT(*) AS n FROM promociones"))
                       .entero(QStringLiteral("n")));
    }

    std::unique_ptr<dlgPromocion> dlg;
};

TEST_F(dlgPromocionTest, LasComprobacionesEnSuOrdenConElFocoEnSuCampo)
{
    struct Caso {
        QString promocion, condicion;
        QTime inicio, fin;
        QString valor;
        QString mensaje;
        const char *foco;
    };
    // Each case repairs the field that failed in the one before and leaves the later ones wrong,
    // so the message proves the order of the checks. The end time is one second before the start
    // until the last case, where both are 14:00: equal hours pass and the empty value is what
    // fails.
    const Caso casos[] = {
        {"", "", QTime(14, 0), QTime(13, 59, 59), "", "Debe escribir una promición valida",
         "txtPromocion"},
        {"Postre", "", QTime(14, 0), QTime(13, 59, 59), "", "Debe escribir una condición valida",
         "txtCondicion"},
        {"Postre", "Mañana", QTime(14, 0), QTime(13, 59, 59), "",
         "Error el en registro de las horas", "dtpHoraInicial"},
        {"Postre", "Mañana", QTime(14, 0), QTime(14, 0), "", "Debe ingresar un valor valido",
         "txtValor"},
    };
    abrir();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensaje.toStdString());
        // Drops the previous case's message, as texts() must hold exactly one below.
        dialogos->clear();
        dialogos->expectMessage(Kind::Error);
        llenar(c.promocion, c.condicion, c.inicio, c.fin, c.valor);

        guardar();

        EXPECT_EQ(dialogos->texts(), QStringList{c.mensaje});
        QWidget *foco = dlg->findChild<QWidget *>(QString::fromLatin1(c.foco));
        // A composite control such as TextValidador may pass the focus to an inner widget, so a
        // focused descendant counts too.
        EXPECT_TRUE(foco == dlg->focusWidget() || foco->isAncestorOf(dlg->focusWidget())) << c.foco;
        EXPECT_EQ(filas(), 0);
        // Rejected is also the initial result of a QDialog, so this checks that the failed save
        // did not accept it.
        EXPECT_EQ(dlg->result(), QDialog::Rejected);
    }
}

// The voucher keeps 200 characters: the box stops there, so what is saved is what is shown.
TEST_F(dlgPromocionTest, HorasIgualesSeAceptanYElTextoSeDetieneEnDoscientos)
{
    const QString largo = QString(250, QLatin1Char('p'));
    abrir();
    // The 250 letters must be cut to 200, while "Válido hoy" counts as 10 with its accent and
    // space. A value of "0" is accepted, unlike the empty one refused above.
    llenar(largo, QStringLiteral("Válido hoy"), QTime(10, 0), QTime(10, 0), QStringLiteral("0"));
    EXPECT_EQ(control<QPlainTextEdit>("txtPromocion")->toPlainText(),
              QString(200, QLatin1Char('p')));
    EXPECT_EQ(control<QLabel>("lblLimitePromocion")->text(), QStringLiteral("200/200"));
    EXPECT_EQ(control<QLabel>("lblLimiteCondicion")->text(), QStringLiteral("10/200"));
    // The limit is told as a notice, which texts() does not include: after saving it holds just
    // the confirmation.
    EXPECT_EQ(dialogos->notices(),
              QStringList{"El texto de la promoción guarda hasta 200 caracteres"});
    tocar::teclear(control<QPlainTextEdit>("txtPromocion"), QStringLiteral("qq"));
    EXPECT_EQ(control<QPlainTextEdit>("txtPromocion")->toPlainText(),
              QString(200, QLatin1Char('p')))
        << "typing stops at 200";
    dialogos->expectMessage(Kind::Information);

    guardar();

    EXPECT_EQ(dialogos->texts(), QStringList{"Registro correcto"});
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    Recordset rs = DAO_Comandas().getListaPromocionesRs();
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.texto(QStringLiteral("Promocion")), QString(200, QLatin1Char('p')));
    EXPECT_EQ(rs.texto(QStringLiteral("Hora Inicial")), QStringLiteral("10:00:00"));
    EXPECT_EQ(rs.texto(QStringLiteral("Hora Final")), QStringLiteral("10:00:00"));
    EXPECT_DOUBLE_EQ(rs.numero(QStringLiteral("Valor")), 0);
}

TEST_F(dlgPromocionTest, UnaPromocionGuardadaSeMuestraYAlGuardarlaTomaOtroId)
{
    ASSERT_TRUE(DAO_Comandas().setPromocion(0, QStringLiteral("Postre gratis"),
                                            QStringLiteral("Próxima visita"), QTime(14, 30),
                                            QTime(18, 0), 45000));
    // The Id is read back from the list because the promotion was stored with 0 as its id.
    const qint32 id = qint32(DAO_Comandas().getListaPromocionesRs().entero(QStringLiteral("Id")));
    dlgPromocion::idPromocion = id;
    abrir();
    EXPECT_EQ(control<QPlainTextEdit>("txtPromocion")->toPlainText(),
              QStringLiteral("Postre gratis"));
    EXPECT_EQ(control<QTimeEdit>("dtpHoraInicial")->time(), QTime(14, 30));
    EXPECT_EQ(control<QTimeEdit>("dtpHoraFinal")->time(), QTime(18, 0));
    // 45000 is shown with a thousands dot. Saving must read that dot as grouping, or the stored
    // value would come back as 45 instead of 45000.
    EXPECT_EQ(control<TextValidador>("txtValor")->Text(), QStringLiteral("45.000"));
    dialogos->expectMessage(Kind::Information);

    guardar();

    Recordset rs = DAO_Comandas().getListaPromocionesRs();
    // Still one row but with another Id: saving replaces the stored promotion, so an Id read
    // earlier no longer finds it.
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_NE(rs.entero(QStringLiteral("Id")), id);
    EXPECT_DOUBLE_EQ(rs.numero(QStringLiteral("Valor")), 45000);
    EXPECT_EQ(dlgPromocion::idPromocion, 0); // closing the editor forgets the promotion
}

TEST_F(dlgPromocionTest, UnaPromocionNuevaEmpiezaVaciaAMedianoche)
{
    // No id is set here, so the editor opens for a new promotion. Its hours must be the valid time
    // 00:00, which differs from a null QTime, and its value a written 0.
    abrir();

    EXPECT_TRUE(control<QPlainTextEdit>("txtPromocion")->toPlainText().isEmpty());
    EXPECT_EQ(control<QTimeEdit>("dtpHoraInicial")->time(), QTime(0, 0));
    EXPECT_EQ(control<QTimeEdit>("dtpHoraFinal")->time(), QTime(0, 0));
    EXPECT_EQ(control<TextValidador>("txtValor")->Text(), QStringLiteral("0"));
    EXPECT_EQ(control<QLabel>("lblLimitePromocion")->text(), QStringLiteral("0/200"));
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Registro de Promocion"));
}

} // namespace
