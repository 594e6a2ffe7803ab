// The products module's stock balance over the protocol, read from postings
// that the database made from typed movements: on every day of a small
// table worked by hand it answers what the postings hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// X in stock A: 01/03 entry 10 for 50,00; 02/03 entry 10 for 70,00; 02/03
// exit 4; 03/03 an inventory entry of 2 typed before an exit of 5 of the
// same day; 04/03 an entry of value only, 13,00; 05/03 a transfer of 3 to
// B; 2 of X reserved in a sales order.
const char* const Movimentos[] = {
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (900, 'UN')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, FK_UNIDADEESTOQUE) values (900, 1, 900)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (900, 900, 'X')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (901, 1, 1, 91, 'A')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (902, 1, 1, 92, 'B')",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1) values (1, 1, 'E', 901)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1) values (2, 1, 'S', 901)",
    "insert into OPFISICAESTOQUE (PK, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, SEGUNDOLANCAMENTO,"
    " FK_ESTOQUELCTO2) values (3, 1, 'S', 901, 'E', 902)",
    "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL) values (1, 1, 900, '2024-03-01', 10, 50)",
    "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL) values (1, 1, 900, '2024-03-02', 10, 70)",
    "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL) values (1, 2, 900, '2024-03-02', 4, 0)",
    "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL, INVENTARIO) values (1, 1, 900, '2024-03-03', 2, 0, 'S')",
    "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL) values (1, 2, 900, '2024-03-03', 5, 0)",
    "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL) values (1, 1, 900, '2024-03-04', 0, 13)",
    "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, DATALANCAMENTO, QUANTIDADE,"
    " VALORTOTAL) values (1, 3, 900, '2024-03-05', 3, 0)",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, DATAEMISSAO) values (1, 1, 4, '2024-03-01')",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, QUANTIDADE) values (1, 1, 900, 2)",
};

TEST(SaldoEstoqueMotor, ModuloDeProcedimentosLeOQueAsPostagensGuardam) {
  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  Executa(Banco.Banco, std::vector<std::string>(std::begin(Movimentos), std::end(Movimentos)));
  const auto Conexao = Servidor.Conecta();
  EntraComoAdministrador(*Conexao);
  TKvSharedConnection Sh;
  Sh.ParentConnection = Conexao.get();
  Sh.ChildName = "DMProcedures";
  // Balance less the reservation (undated), physical balance, average; stock
  // A, then every stock (B holds the 3 transferred at 7,00).
  const struct {
    int Estoque, Dia;
    const char* Esperado;
  } Casos[] = {
      {901, 29, "-2 0 0"},       {901, 1, "8 10 5"},   {901, 2, "14 16 6"}, {901, 3, "11 13 6"},
      {901, 4, "11 13 7"},       {901, 5, "8 10 7"},   {0, 5, "11 13 7"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Estoque) + " day " + std::to_string(C.Dia));
    TKvClientDataSet D;
    D.RemoteServer = &Sh;
    D.ProviderName = "dspSaldoEstoqueProduto";
    D.FetchParams();
    D.Params.ParamByName("FK_ESTOQUE").Value = I(C.Estoque);
    D.Params.ParamByName("FK_EMPRESAS").Value = I(1);
    D.Params.ParamByName("FK_GRADEPRODUTO").Value = I(900);
    D.Params.ParamByName("DATALANCAMENTO").Value = TValor::Data(EncodeDate(2024, C.Dia == 29 ? 2 : 3, C.Dia));
    D.Params.ParamByName("EMPENHADO").Value = T("S");
    D.Params.ParamByName("CONSOLIDAGRUPO").Value = T("N");
    D.Abre();
    ASSERT_FALSE(D.Eof());
    EXPECT_EQ(D.Fields(0).AsString() + " " + D.Fields(1).AsString() + " " + D.Fields(2).AsString(), C.Esperado);
  }
}

}  // namespace
