#pragma once
// What a customer's available credit is made of, stored on the database: a
// receivable installment (its title of the same key), an order and a cheque.
#include <string>

#include "tests/forms/SessaoTelas.h"

namespace CreditoCliente {

// A receivable installment of the customer in the company, with one history row of that status (0: none).
inline void Parcela(TSessaoTelas& Sessao, int Pk, int Empresa, int Cliente, const char* Vencimento, const char* Valor,
                    int Status = 0) {
  const std::string K = std::to_string(Pk);
  Sessao.Executa({"insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO)"
                  " values (" + K + ", 'R', " + std::to_string(Empresa) + ", " + std::to_string(Cliente) +
                      ", '2026-01-05')",
                  "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, DATAVENCIMENTO, DOCUMENTOPARCELA,"
                  " VALOREMABERTOPARCELA) values (" + K + ", " + K + ", '" + Vencimento + "', 'D" + K + "', " +
                      Valor + ")"});
  if (Status != 0)
    Sessao.Executa({"insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
                    " values (" + K + ", " + std::to_string(Status) + ", '2026-02-01')"});
}

// An order of the customer in company 1, of that situation and total.
inline void Pedido(TSessaoTelas& Sessao, int Pk, int Cliente, int Situacao, const char* Total) {
  Sessao.Executa({"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOPEDIDO, NUMEROPEDIDOVENDA,"
                  " DATAEMISSAO, TOTALLIQUIDO) values (" + std::to_string(Pk) + ", 1, " + std::to_string(Cliente) +
                      ", " + std::to_string(Situacao) + ", " + std::to_string(Pk) + ", '2026-03-01', " + Total + ")"});
}

// A cheque of the customer in company 1, with one history row of that status (0: none).
inline void Cheque(TSessaoTelas& Sessao, int Pk, int Cliente, const char* Valor, int Status = 0) {
  const std::string K = std::to_string(Pk);
  Sessao.Executa({"insert into CONTROLECHEQUE (PK, FK_EMPRESAS, FK_ENTIDADES, LANCAMENTO, VALOR) values (" + K +
                  ", 1, " + std::to_string(Cliente) + ", " + K + ", " + Valor + ")"});
  if (Status != 0)
    Sessao.Executa({"insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (" +
                    K + ", " + K + ", " + std::to_string(Status) + ", '2026-02-01')"});
}

}  // namespace CreditoCliente
