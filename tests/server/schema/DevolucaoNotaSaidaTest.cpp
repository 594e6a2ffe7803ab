// The goods of an outgoing invoice coming back on incoming invoices: the
// returned-item rows of the incoming items never take an outgoing item's
// returns above the quantity it went out with.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

std::string ErroNaDevolucao(TBancoTeste& B, const std::string& Comando) {
  try {
    Executa(B.Banco, {Comando});
  } catch (const EKvErroBanco& E) {
    return E.what();
  }
  return "";
}

}  // namespace

// An outgoing item of 10 (item 1 of invoice 9001) coming back 4 and 6 on
// two incoming items: a third row, or a row raised above what is left, is
// refused with what is left; lowering a row or a row of another item goes.
TEST(DevolucaoNotaSaida, DevolucaoAcimaDoSaldoRecusada) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(
      B.Banco,
      {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (100, 1, 10, 9001)",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM) values (1001, 100, 1, 10)",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, QUANTIDADEITEM) values (1002, 100, 2, 1)",
       "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (3, 1, 10, 503)",
       "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, QUANTIDADEITEM) values (301, 3, 1, 4)",
       "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, QUANTIDADEITEM) values (302, 3, 2, 6)",
       "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, QUANTIDADEITEM) values (303, 3, 3, 1)",
       "insert into ITENSDEVOLVIDOSNFENTRADA (PK, FK_ITENSNOTASAIDA, FK_ITENSNOTAENTRADA, QUANTIDADE)"
       " values (900, 1001, 301, 4)"});
  const struct {
    const char *Comando, *Erro;
  } Casos[] = {
      {"insert into ITENSDEVOLVIDOSNFENTRADA (FK_ITENSNOTASAIDA, FK_ITENSNOTAENTRADA, QUANTIDADE) values (1001, 302, 6)",
       ""},
      {"insert into ITENSDEVOLVIDOSNFENTRADA (FK_ITENSNOTASAIDA, FK_ITENSNOTAENTRADA, QUANTIDADE) values (1001, 303,"
       " 0.5)",
       "Quantidade devolvida acima do saldo do item 1 da Nota Fiscal de Saída 9001: 0.000 a devolver."},
      {"update ITENSDEVOLVIDOSNFENTRADA set QUANTIDADE = 5 where PK = 900",
       "Quantidade devolvida acima do saldo do item 1 da Nota Fiscal de Saída 9001: 4.000 a devolver."},
      {"update ITENSDEVOLVIDOSNFENTRADA set QUANTIDADE = 3 where PK = 900", ""},
      {"insert into ITENSDEVOLVIDOSNFENTRADA (FK_ITENSNOTASAIDA, FK_ITENSNOTAENTRADA, QUANTIDADE) values (1002, 303, 1)",
       ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Comando);
    const std::string Erro = ErroNaDevolucao(B, C.Comando);
    if (*C.Erro) {
      EXPECT_NE(Erro.find(C.Erro), std::string::npos) << Erro;
    } else {
      EXPECT_EQ(Erro, "");
    }
  }
  EXPECT_EQ(Linhas(B.Banco, "select sum(QUANTIDADE) from ITENSDEVOLVIDOSNFENTRADA where FK_ITENSNOTASAIDA = 1001")
                .at(0)
                .at(0),
            "9.000000");
}
