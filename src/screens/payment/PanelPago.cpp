/*
 * Holds only the out-of-line destructor of the abstract payment panel.
 */
#include "PanelPago.h"

PanelPago::~PanelPago() = default;
