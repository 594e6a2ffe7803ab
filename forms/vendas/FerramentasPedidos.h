#pragma once
// The batch tools of the order workflow: the customers' block, the
// renumbering of orders and quotations and the purges of cancelled orders
// and old quotations, each run by one database procedure.
#include <string>

class TComponent;

// Tipo "V" renumbers the sales orders, any other the purchase orders;
// nothing shown without the right.
void AbreRenumeraPedidos(TComponent* Dono, const std::string& Tipo);
