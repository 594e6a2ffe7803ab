#pragma once
// Many sales orders for the query tests and benchmarks: companies 1 and 2
// of group 1, one customer, products with grid item and unit, orders spread
// over the days from 2025-01-01 and over the seven situations.
#include <string>

#include "platform/db/DataBase.h"

// Pedidos orders of Itens items each (order N of company 1 + N % 2, issued
// on 2025-01-01 + N % 730, situation 1 + N % 7; item keys N * 10 + K), then
// the index statistics of the orders and their items computed again.
void EnchePedidosVenda(TKvDataBase& Banco, int Pedidos, int Itens);

// Empty when the plan of the module's query, prepared on the database,
// reads the orders (alias P) through the index on company and issue date;
// otherwise what it reads them by, and the plan.
std::string PedidosPeloIndiceEmpresaData(TKvDataBase& Banco, const std::string& Modulo, const std::string& Query);
