// Keys the database gives to outsourced phase orders and to the monthly
// production cost rows: a new row without a key takes the next one; an
// order's code is unique within its company; a cost row carries the date
// and time of its last update, or of its insert when it brings none.
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/ErroBanco.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

TEST(PedidoFaseExterna, ChavePeloGeradorECodigoUnicoNaEmpresa) {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco, {
                        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                        "insert into PEDIDOFASEEXTERNA (FK_EMPRESAS, CODIGO) values (1, 1)",
                        "insert into PEDIDOFASEEXTERNA (FK_EMPRESAS, CODIGO) values (1, 2)",
                        "insert into PEDIDOFASEEXTERNA (FK_EMPRESAS, CODIGO) values (2, 1)",
                    });
  EXPECT_EQ(Linhas(B->Banco, "select FK_EMPRESAS, CODIGO from PEDIDOFASEEXTERNA order by PK"),
            (TLinhas{{"1", "1"}, {"1", "2"}, {"2", "1"}}));
  EXPECT_EQ(Linhas(B->Banco, "select count(distinct PK) from PEDIDOFASEEXTERNA"), (TLinhas{{"3"}}));
  EXPECT_THROW(Executa(B->Banco, {"insert into PEDIDOFASEEXTERNA (FK_EMPRESAS, CODIGO) values (1, 2)"}),
               EKvErroBanco);
}

TEST(PedidoFaseExterna, LinhasDoCustoMensalTemChaveEDataDeAtualizacao) {
  auto B = std::make_unique<TBancoTeste>(CopiaBancoModelo());
  Executa(B->Banco, {
                        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'MESA')",
                        "insert into CUSTOPRODUCAOPRODUTO (FK_EMPRESAS, FK_PRODUTOS, DATA, CUSTOMP) values"
                        " (1, 1, '2026-03-01', 12.5)",
                        "insert into APROPCLASSFINANCEIRAPRODUCAO (FK_EMPRESAS, FK_PRODUTOS, DATA, VALOR) values"
                        " (1, 1, '2026-03-01', 3)",
                    });
  const char* const Atualizado = "select iif(PK is not null and DATAATUALIZACAO = current_date and HORAATUALIZACAO is not null,"
                                 " 'S', 'N') from CUSTOPRODUCAOPRODUTO";
  EXPECT_EQ(Linhas(B->Banco, Atualizado), (TLinhas{{"S"}}));
  Executa(B->Banco, {"update CUSTOPRODUCAOPRODUTO set DATAATUALIZACAO = '2020-01-01', HORAATUALIZACAO = null"});
  EXPECT_EQ(Linhas(B->Banco, Atualizado), (TLinhas{{"S"}}));
  Executa(B->Banco, {"insert into CUSTOPRODUCAOPRODUTO (FK_EMPRESAS, FK_PRODUTOS, DATA, DATAATUALIZACAO,"
                     " HORAATUALIZACAO) values (1, 1, '2026-02-01', '2026-02-28', '18:00')"});
  EXPECT_EQ(Linhas(B->Banco, "select cast(DATAATUALIZACAO as varchar(10)) || ' ' || HORAATUALIZACAO from"
                             " CUSTOPRODUCAOPRODUTO where DATA = '2026-02-01'"),
            (TLinhas{{"2026-02-28 18:00:00.0000"}}));
  EXPECT_EQ(Linhas(B->Banco, "select count(*) from APROPCLASSFINANCEIRAPRODUCAO where PK is not null"),
            (TLinhas{{"1"}}));
}

}  // namespace
