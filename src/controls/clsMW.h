#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Makes the mouse wheel scroll a grid one line per wheel step, whatever the step's distance: a
// notch and each small step of a fine-grained wheel move one line. An object hooks each widget at
// most once and unhooks them all when it is destroyed; a widget destroyed first unhooks itself.
class clsMW : public QObject {
    Q_OBJECT
public:
    explicit clsMW(QObject *parent = nullptr);
    ~clsMW() override;

    // Hooks the widget: a scroll area (its vertical scroll bar moves) or a scroll bar. A null
    // widget or one this object already hooks is reported and left as it was.
    void InitMouseWheel(QWidget *ventana);

    // Whether some hook object scrolls this widget already.
    [[nodiscard]] static bool enganchada(const QWidget *ventana);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Gancho {
        QPointer<QWidget> ventana;
        QPointer<QObject> filtrado; // the object whose wheel events arrive (a viewport)
    };
    static void informarFallo(const QString &mensaje);

    QList<Gancho> m_ganchos;
};
