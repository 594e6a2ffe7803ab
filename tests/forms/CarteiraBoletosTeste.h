#pragma once
// The bank account of the boleto tests: Itaú account 12345-7 of agency 0057
// of company 1 with portfolio 8 of code 109, its counter at 300.
#include <string>
#include <vector>

inline const std::vector<std::string> CarteiraItau109 = {
    "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (341, 341, 'ITAU', 'ITAU')",
    "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA) values (2, 341, '0057')",
    "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE, DIGITOVERIFICADOR,"
    " IDENTIFICACAOEMPRESA, ATIVO) values (2, 2, 1, '12345', '7', '12345', 'S')",
    "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, NUMEROULTIMOBOLETO, GERANUMEROBOLETO, ATIVO)"
    " values (8, 2, 109, 300, 'S', 'S')",
};
