/*
 * Accepts its arguments and does nothing with them.
 */
#include "DAO_InusmosVendidos.h"

void DAO_InusmosVendidos::add(qint32, const QString &, float, const QString &) {}
