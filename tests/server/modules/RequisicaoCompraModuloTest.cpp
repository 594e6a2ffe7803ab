// The purchase requisitions' module: the fields its update writes (the
// quotation and order links left out), one requisition or all of the
// company, and a requisition inserted without key or number keyed by the
// table's trigger and numbered within its company.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Companies 1 and 2; variant 1 of product P1; cost centre 4; requisitions
// 1 and 2 of company 1 (numbers 5 and 3, the first quoted) and 3 of company
// 2 (number 5).
const std::vector<std::string> RequisicoesDeDuasEmpresas = {
    "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 'SEG', 1)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO 10MM')",
    "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (4, 1, 40, 'OFICINA')",
    "insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (1, 1, 1)",
    "insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM) values (1, 1, 1)",
    "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, FK_USUARIOS, FK_GRADEPRODUTO, FK_CENTROCUSTO, CODIGO, DATA,"
    " QUANTIDADE, DESCRICAOPRODUTO, FK_ITENSCOTACAO) values (1, 1, 1, 1, 4, 5, '2026-03-02', 10, 'PARAFUSO', 1)",
    "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO, DATA, QUANTIDADE, DESCRICAOPRODUTO)"
    " values (2, 1, 1, 3, '2026-03-03', 4, 'PARAFUSO')",
    "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO) values (3, 2, 5)",
    "alter sequence G_REQUISICAOCOMPRA restart with 40",
};

std::string ChavesRequisicao(TBancoTeste& B, int Pk, int Empresa) {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetSQLText(
      "select PK || ':' || CODIGO || ':' || coalesce(CODIGOPRODUTO, '') || ':' || coalesce(NOMEUSUARIO, '')"
      " || ':' || coalesce(CODIGOCENTROCUSTO, '') || ':' || coalesce(DESCRICAOCENTROCUSTO, '') from (" +
      ::QueryDoModulo("TRDMCadRequisicaoCompra", "QRequisicaoCompra").Sql + ") order by CODIGO");
  for (size_t P = 0; P < Q.Params().Count(); ++P)
    Q.Params()[P].SetValue(Utf8::IguaisSemCaixa(Q.Params()[P].Name(), "Pk") ? I(Pk) : I(Empresa));
  std::string Lidas;
  for (Q.Open(); !Q.Eof(); Q.Next()) Lidas += (Lidas.empty() ? "" : " ") + Q.Valores().at(0).ComoTexto();
  return Lidas;
}

}  // namespace

TEST(CadRequisicaoCompra, CamposEscritosSemOsVinculos) {
  TBancoTeste B(BancoModelo());
  const DefinicaoQuery& D = ::QueryDoModulo("TRDMCadRequisicaoCompra", "QRequisicaoCompra");
  EXPECT_EQ(D.Transacao, "TrRequisicaoCompra");
  const TCamposDoNivel C = CamposDoNivel(B.Banco, D.Sql, "REQUISICAOCOMPRA");
  EXPECT_EQ(C.Escritos, NomesOrdenados("Pk FK_CentroCusto FK_Usuarios FK_GradeProduto FK_Empresas Codigo Data "
                                       "DataLimite Quantidade DescricaoProduto Observacao"));
  EXPECT_EQ(C.SoLeitura, NomesOrdenados("CodigoProduto NomeUsuario CodigoCentroCusto DescricaoCentroCusto"));
}

// One key or all of the company in number order, never another company's.
TEST(CadRequisicaoCompra, RequisicoesDaEmpresa) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, RequisicoesDeDuasEmpresas);
  const struct {
    int Pk, Empresa;
    const char* Lidas;
  } Casos[] = {
      {0, 1, "2:3:P1::: 1:5:P1:ADMINISTRADOR:40:OFICINA"},
      {1, 1, "1:5:P1:ADMINISTRADOR:40:OFICINA"},
      {3, 1, ""},
      {0, 2, "3:5::::"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Pk) + " " + std::to_string(C.Empresa));
    EXPECT_EQ(ChavesRequisicao(B, C.Pk, C.Empresa), C.Lidas);
  }
}

// The key from the generator and the company's next free number: 5 is
// company 1's highest, and company 2's 5 does not count.
TEST(CadRequisicaoCompra, InclusaoSemChaveNemNumero) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, RequisicoesDeDuasEmpresas);
  Executa(B.Banco, {"insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
                    " select next value for G_PARAMETRONUMERACAO, 1, PK, 'S', 5 from TIPOCADASTRO"
                    " where DESCRICAO = 'REQUISIÇÃO DE COMPRA'",
                    "insert into REQUISICAOCOMPRA (FK_EMPRESAS, FK_GRADEPRODUTO, DATA, QUANTIDADE, DESCRICAOPRODUTO)"
                    " values (1, 1, '2026-03-04', 2, 'PARAFUSO')"});
  EXPECT_EQ(Linhas(B.Banco, "select PK, CODIGO from REQUISICAOCOMPRA where DATA = '2026-03-04'"),
            (TLinhas{{"41", "6"}}));
}

// Linked in the transaction that saves the order: the item of an order of
// the requisition's company is accepted, one of another company's refused
// and nothing of that transaction stored; the order deleted frees it.
TEST(CadRequisicaoCompra, LigacaoAoItemDoPedidoNaMesmaTransacao) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, RequisicoesDeDuasEmpresas);
  const auto Liga = [&](int Pedido, int Empresa) {
    const std::string P = std::to_string(Pedido);
    Executa(B.Banco, {"execute block as begin"
                      " insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, CODIGOPEDIDO) values (" +
                      P + ", " + std::to_string(Empresa) + ", " + P +
                      ");"
                      " insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM) values (" +
                      P + "1, " + P +
                      ", 1);"
                      " update REQUISICAOCOMPRA set FK_ITENSPEDIDOCOMPRA = " +
                      P + "1 where PK = 2; end"});
  };
  try {
    Liga(90, 2);
    ADD_FAILURE() << "ligada ao item da outra empresa";
  } catch (const std::exception& E) {
    EXPECT_NE(std::string(E.what()).find("A requisição somente é ligada a um item de pedido de compra da sua empresa."),
              std::string::npos)
        << E.what();
  }
  EXPECT_EQ(Linhas(B.Banco, "select count(*) from PEDIDOCOMPRA where PK = 90"), (TLinhas{{"0"}}));
  Liga(91, 1);
  EXPECT_EQ(Linhas(B.Banco, "select FK_ITENSPEDIDOCOMPRA from REQUISICAOCOMPRA where PK = 2"), (TLinhas{{"911"}}));
  // The order deleted, the requisition is pending again.
  Executa(B.Banco, {"delete from PEDIDOCOMPRA where PK = 91"});
  EXPECT_EQ(Linhas(B.Banco, "select FK_ITENSPEDIDOCOMPRA from REQUISICAOCOMPRA where PK = 2"), (TLinhas{{"null"}}));
}
