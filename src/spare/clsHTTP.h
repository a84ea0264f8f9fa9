#pragma once

#include <QString>
#include <QtGlobal>

// Composes the text of one HTTP/1.0 request (method, host, path, query, form body and header
// lines) and splits a received reply into its status line, head and body, with readers of the
// status code and of a value of the body or the head. It does no input or output: the caller
// sends the text and hands the reply back.
//
// A reply that is not well formed never fails: without CR LF it is all status line, without a
// blank line it has no body, and a status line without a number gives code 0. A key is found
// only where a key can stand (at the start of the body or of a line, or after "&" in the body)
// and only when its separator follows it: "dato" is neither "xdato=" nor "datos=".
class clsHTTP {
public:
    // The last reply handed to convertirRespuesta: status line, header lines joined by CR LF,
    // and body.
    QString mResCod;
    QString mResHead;
    QString mResBody;

    // Always kept in capitals.
    void setMetodo(const QString &vData) { m_metodo = vData.toUpper(); }
    [[nodiscard]] QString metodo() const { return m_metodo; }
    void setHost(const QString &vData) { m_host = vData; }
    [[nodiscard]] QString host() const { return m_host; }
    void setURI(const QString &vData) { m_uri = vData; }
    [[nodiscard]] QString URI() const { return m_uri; }
    // Kept with every "/" written "%2F", and added as the form parameter "r".
    void setComando(const QString &vData);
    // As it was set.
    [[nodiscard]] QString comando() const;

    // One parameter of the kind ("GET" query, percent-encoded; "POST" form, as given; "HEADER"
    // a header line), in any letter case; any other kind adds nothing.
    void addParam(const QString &key, const QString &Value, const QString &metodo);
    // Empties the header, query and form lists.
    void limpiarParams();
    // The whole request. Adds the "Host" header, and for POST "Content-Type" and
    // "Content-Length", to the header list: a second call without limpiarParams repeats them.
    QString generarPeticion();

    void convertirRespuesta(const QString &sRespuesta);
    // The number after the first blank of the status line; 0 when there is none.
    [[nodiscard]] qint16 getResponseCode() const;
    // The value of the key in the body, up to the end of its line; "Error HTTP: " and the code
    // when the status is not 200; empty when the key is not there.
    [[nodiscard]] QString getBodyData(const QString &key) const;
    // The value of the key in the head (after ": "); empty when it is not there.
    [[nodiscard]] QString getHeaderData(const QString &key) const;

    // Letters and digits stay; every other character becomes "%" and its Windows-1252 code in
    // two capital hexadecimal digits ("ñ" %F1, "€" %80); a character outside that code page is
    // "?", %3F.
    static QString codificarParam(const QString &valor);
    // The reverse: "%" and two hexadecimal digits become that Windows-1252 character; "%" with
    // anything else is dropped with the two characters after it.
    static QString decodificarParam(const QString &valor);

private:
    // Where the value of the key begins in the text, or -1: the first place where the key stands
    // at the start of a line (or after one of `antes`) followed by one of `separadores`.
    static qsizetype buscarClave(const QString &texto, const QString &key, QStringView antes,
                                 QStringView separadores);

    QString m_metodo;
    QString m_host;
    QString m_uri;
    QString m_comando;
    QString m_cabeceras;
    QString m_consulta;
    QString m_formulario;
};
