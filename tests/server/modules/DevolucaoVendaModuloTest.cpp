// The sales-return module DMCadDevolucaoVendas (fields level by level, the
// select kinds within the company, the items keyed by the trigger) and the
// orders of the order-item labels (DMImpressaoEtiquetas.dspPedidosVenda).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// Sets each parameter whose name matches without regard to case, and goes on after a match, so a
// name listed more than once gets the value everywhere. A name the query doesn't have changes
// nothing and raises nothing, so a misspelt one shows up only as a wrong result.
void AtribuiNaDevolucao(TKvQuery& Q, const std::string& Nome, TValor Valor) {
  for (size_t I = 0; I < Q.Params().Count(); ++I)
    if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(Valor);
}

// Runs the query and joins one integer column with spaces, in the order the rows arrive; no rows
// give an empty string, which is how the cases below state that nothing was found.
std::string ColunaDasLinhas(TKvQuery& Q, const char* Coluna) {
  std::string Lista;
  for (Q.Open(); !Q.Eof(); Q.Next())
    Lista += (Lista.empty() ? "" : " ") + std::to_string(Q.FieldByName(Coluna).ComoInteiro());
  Q.Close();
  return Lista;
}

}  // namespace

TEST(CadDevolucaoVenda, CamposDoPacoteNivelANivel) {
  TBancoTeste B(BancoModelo());
  // An empty Mestre marks the top level. The item's Pk stands among the read-only fields, which
  // fits the items being inserted without a key further down.
  const struct {
    const char *Query, *Mestre, *Tabela, *Escritas, *SoLeitura;
  } Niveis[] = {
      {"QDevolucaoVenda", "", "DEVOLUCAOVENDA",
       "Pk FK_Entidades FK_Empresas FK_Usuarios Codigo Data Observacao ValorTotal Saldo Cancelado Identificacao",
       "NomeCliente NomeUsuario"},
      {"QItensDevolucao", "QDevolucaoVenda", "ITENSDEVOLUCAOVENDA",
       "FK_DevolucaoVenda FK_GradeProduto FK_UnidadeMedida Quantidade ValorUnitario ValorTotal Defeito",
       "Pk CodigoProduto DescricaoProduto CodigoUnidade"},
  };
  for (const auto& N : Niveis) {
    SCOPED_TRACE(N.Query);
    const DefinicaoQuery& D = QueryDoModulo("TRDMCadDevolucaoVendas", N.Query);
    EXPECT_EQ(D.Mestre, N.Mestre);
    const TCamposDoNivel Campos = CamposDoNivel(B.Banco, D.Sql, N.Tabela);
    // The whole lists are compared, so a column added to the module's SQL fails here as surely as
    // one removed.
    EXPECT_EQ(Campos.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(Campos.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
}

// Company 1 has returns coded 5 and 8, company 2 one coded 20: the first and
// last are the company's own, a key of the other company answers nothing.
TEST(CadDevolucaoVenda, TiposDeSelectNaEmpresa) {
  // Tests that insert rows work on CopiaBancoModelo(); the level tests, which only look at the
  // queries' fields, use BancoModelo() itself.
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                    "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, CODIGO) values (1, 1, 8)",
                    "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, CODIGO) values (2, 1, 5)",
                    "insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, CODIGO) values (3, 2, 20)"});
  // Kind 1 answers the lowest code, 2 the highest, 3 the key given and 4 all of the company's.
  // Codes run against keys on purpose: in company 1 the lowest code, 5, is key 2, so an answer
  // chosen by key would give "1" and fail. The kinds that don't search by key are given Pk 0.
  const struct {
    int Tipo, Pk, Empresa;
    const char* Chaves;
  } Casos[] = {{1, 0, 1, "2"}, {2, 0, 1, "1"}, {3, 2, 1, "2"}, {3, 3, 1, ""}, {2, 0, 2, "3"}, {4, 0, 1, "1 2"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + std::to_string(C.Pk) + " " + std::to_string(C.Empresa));
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    // Kind 4 returns two rows, so the order is fixed here for "1 2" to be a stable answer.
    Q.SetSQLText(QueryDoModulo("TRDMCadDevolucaoVendas", "QDevolucaoVenda").Sql + "\norder by D.Pk");
    AtribuiNaDevolucao(Q, "TipoSelect", TValor::Inteiro32(C.Tipo));
    AtribuiNaDevolucao(Q, "Pk", TValor::Inteiro32(C.Pk));
    AtribuiNaDevolucao(Q, "FK_Empresas", TValor::Inteiro32(C.Empresa));
    EXPECT_EQ(ColunaDasLinhas(Q, "PK"), C.Chaves);
  }
}

// An item inserted without a key gets one of its own.
TEST(CadDevolucaoVenda, ChaveDoItemPeloBanco) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, {"insert into DEVOLUCAOVENDA (PK, FK_EMPRESAS, CODIGO) values (1, 1, 7)",
                    "insert into ITENSDEVOLUCAOVENDA (FK_DEVOLUCAOVENDA, QUANTIDADE) values (1, 1)",
                    "insert into ITENSDEVOLUCAOVENDA (FK_DEVOLUCAOVENDA, QUANTIDADE) values (1, 2)"});
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  // Counting distinct non-null keys catches both failures at once: two items left without a key
  // would give 0, two sharing one would give 1.
  Q.SetSQLText("select cast(count(distinct PK) as integer) as N from ITENSDEVOLUCAOVENDA where PK is not null");
  EXPECT_EQ(ColunaDasLinhas(Q, "N"), "2");
}

// Orders 30 (cancelled), 31 and 32 of company 1 and 33 of company 2: the
// cancelled order is never listed, the period bounds the issue date.
TEST(ImpressaoEtiquetas, PedidosDasEtiquetas) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO) "
           "values (30, 1, 3, 3, '2026-01-10')",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO) "
           "values (31, 1, 2, 1, '2026-01-10')",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO) "
           "values (32, 1, 1, 2, '2026-02-10')",
           "insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO) "
           "values (33, 2, 4, 1, '2026-01-10')"});
  // Order 0 stands for no particular order. Asking for 30 by its key still answers nothing, since
  // it is cancelled. The answer "32 31" isn't key order: order 32 has number 1 and order 31 number
  // 2.
  const struct {
    int Pedido;
    const char *Inicio, *Fim, *Chaves;
  } Casos[] = {{0, nullptr, nullptr, "32 31"}, {30, nullptr, nullptr, ""}, {31, nullptr, nullptr, "31"},
               {0, "2026-02-01", nullptr, "32"}, {0, nullptr, "2026-01-31", "31"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Pedido);
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    // No order is added to the SQL, so the sequence checked is the query's own.
    Q.SetSQLText(QueryDoModulo("TRDMImpressaoEtiquetas", "QPedidosVenda").Sql);
    AtribuiNaDevolucao(Q, "FK_Empresas", TValor::Inteiro32(1));
    AtribuiNaDevolucao(Q, "iFK_PedidoVenda", TValor::Inteiro32(C.Pedido));
    // A null pointer becomes a null value, which leaves that side of the period open. A start of
    // 2026-02-01 keeps only 32, issued on 10 February; an end of 2026-01-31 keeps only 31.
    AtribuiNaDevolucao(Q, "dEmissaoInicial", C.Inicio ? TValor::Texto(C.Inicio) : TValor());
    AtribuiNaDevolucao(Q, "dEmissaoFinal", C.Fim ? TValor::Texto(C.Fim) : TValor());
    EXPECT_EQ(ColunaDasLinhas(Q, "PK"), C.Chaves);
  }
}
