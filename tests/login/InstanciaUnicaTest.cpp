/*
 * Checks that two lock objects on one file exclude each other: the second acquires it only after
 * the first, held by pointer so it can be destroyed early, is gone.
 */
#include "login/InstanciaUnica.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(InstanciaUnicaTest, LaSegundaCopiaNoObtieneElBloqueoHastaQueLaPrimeraTermina)
{
    QTemporaryDir dir;
    const QString ruta = dir.path() + "/ZafiroPOS.lock";
    auto primera = std::make_unique<InstanciaUnica>(ruta);
    InstanciaUnica segunda(ruta);

    EXPECT_TRUE(primera->adquirir());
    EXPECT_TRUE(primera->adquirir()) << "asking again keeps the lock";
    EXPECT_FALSE(segunda.adquirir());

    primera.reset();
    EXPECT_TRUE(segunda.adquirir());
}

} // namespace
