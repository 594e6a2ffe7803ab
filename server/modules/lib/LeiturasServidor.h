#pragma once
// The client library's fixed reads, built by the server from names it checks
// against the database (platform/data/PedidoLayout.h): the next values of a
// user generator (dspLeGenerator, the count in QUANTIDADE), and one column of
// a user table's row by its key (dspValorCampoPorPk, the key in PK), read
// with the row's company where the table has one, so that the session's
// company check sees it; rows by equal values (dspExisteLinha), their count
// or the first one's columns, with its company where the table has one; the companies the session's user may choose
// (dspEmpresasDoUsuario, its system in iPkSistema where the session named
// none), and the active areas of a company (iFK_Empresas, checked as every
// company key) and of a group (iFK_GrupoEmpresas) of a company of the
// session's user (dspAreasEmpresa).
#include <string>

#include "server/core/DefinicaoModulo.h"

std::string MensagemGeneratorInexistente(const std::string& Nome);
std::string MensagemColunaInexistente(const std::string& Tabela, const std::string& Coluna);
inline constexpr const char* MensagemQuantidadeGenerator = "Quantidade de valores do generator fora de 1 a 100000.";

DefinicaoModulo DMLeiturasServidor();
