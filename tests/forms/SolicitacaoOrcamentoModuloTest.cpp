// The quotation request module opened by its property name, as any client
// opens it, over a real database: an answer joined to a request and let go
// keeps its row with no request; the suppliers with answers waiting in no
// request; an answer of another company's quotation refused; a payment
// plan written under its answer and read back there.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/net/SocketConnection.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Supplier 10's waiting answers 61 and 62 to quotations 5 and 7 of
// company 1 and 71 to quotation 6 of company 2; supplier 11's answer 63
// answered already (situation 2); request 1 of company 1 to supplier 10.
const std::vector<std::string> CadastroSolicitacao{
    "insert into SITUACAOFORNECEDORCOTACAO (PK, DESCRICAO) values (2, 'Respondida')",
    "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ) values (2, 2, 'SEGUNDA', 'SEG')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (10, 10, 'ACO NORTE', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR) values (11, 11, 'BRASIL FIXADORES', 'S')",
    "insert into COTACAO (PK, FK_EMPRESAS, CODIGO, DESCRICAOPRODUTO, QUANTIDADE) values (5, 1, 12, 'PARAFUSO', 10)",
    "insert into COTACAO (PK, FK_EMPRESAS, CODIGO, DESCRICAOPRODUTO) values (6, 2, 13, 'PORCA')",
    "insert into COTACAO (PK, FK_EMPRESAS, CODIGO, DESCRICAOPRODUTO) values (7, 1, 14, 'ARRUELA')",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, FK_SITUACAOFORNECEDORCOTACAO) values (61, 5, 10, 1)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, FK_SITUACAOFORNECEDORCOTACAO) values (62, 7, 10, 1)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, FK_SITUACAOFORNECEDORCOTACAO) values (63, 5, 11, 2)",
    "insert into FORNECEDORCOTACAO (PK, FK_COTACAO, FK_ENTIDADES, FK_SITUACAOFORNECEDORCOTACAO) values (71, 6, 10, 1)",
    "insert into SOLICITACAOORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO) values (1, 1, 10, 1)",
};

class SolicitacaoOrcamentoModulo : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroSolicitacao);
    Modulo.ChildName = "DMCadSolicitacaoOrcamento";
    Modulo.ParentConnection = &DMClient()->SCGeralLoja;
  }
  // The request with its answers nested.
  void AbreSolicitacao() {
    S.Close();
    S.RemoteServer = &Modulo;
    S.ProviderName = "dspSolicitacaoOrcamento";
    if (S.Params.Count() == 0) S.FetchParams();
    S.Params.ParamByName("TipoSelect").Value = TValor::Inteiro32(3);
    S.Params.ParamByName("Pk").Value = TValor::Inteiro32(1);
    S.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(1);
    S.Abre();
    Respostas.SetDataSetField(&S.FieldByName("QFornecedorCotacao"));
  }
  // The suppliers listed for request Solicitacao of company 1, each with its answers in no request.
  std::string Fornecedores(int Solicitacao) {
    TKvClientDataSet F, Itens;
    F.RemoteServer = &Modulo;
    F.ProviderName = "dspSelFornecedore";
    F.FetchParams();
    F.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(1);
    F.Params.ParamByName("FK_SolicitacaoOrcamento").Value = TValor::Inteiro32(Solicitacao);
    F.Abre();
    Itens.SetDataSetField(&F.FieldByName("QSelItensCotados"));
    std::string R;
    for (F.First(); !F.Eof(); F.Next()) {
      R += (R.empty() ? "" : " ") + F.FieldByName("NOME").AsString() + ":";
      for (Itens.First(); !Itens.Eof(); Itens.Next()) R += Itens.FieldByName("PK").AsString() + ",";
    }
    return R;
  }
  std::string Valor(const std::string& Sql) { return Sessao.Valor(Sql); }

  TSessaoTelas Sessao;
  TKvSharedConnection Modulo;
  TKvClientDataSet S, Respostas;
};

}  // namespace

TEST_F(SolicitacaoOrcamentoModulo, RespostaEntraESaiDaSolicitacao) {
  EXPECT_EQ(Fornecedores(0), "ACO NORTE:61,62,");
  AbreSolicitacao();
  ASSERT_EQ(S.RecordCount(), 1);
  EXPECT_EQ(S.FieldByName("NOME").AsString(), "ACO NORTE");
  EXPECT_TRUE(Respostas.IsEmpty());
  for (int Pk : {61, 62}) {
    Respostas.Append();
    Respostas.FieldByName("PK").SetAsInteger(Pk);
    Respostas.Post();
  }
  ASSERT_EQ(S.ApplyUpdates(0), 0);
  EXPECT_EQ(Valor("select list(PK || ':' || FK_SOLICITACAOORCAMENTO, ' ') from FORNECEDORCOTACAO"
                  " where FK_SOLICITACAOORCAMENTO is not null"),
            "61:1 62:1");
  EXPECT_EQ(Valor("select count(*) from FORNECEDORCOTACAO"), "4");
  // Both answers in request 1: listed for it, not for a new one.
  EXPECT_EQ(Fornecedores(0), "");
  EXPECT_EQ(Fornecedores(1), "ACO NORTE:");

  AbreSolicitacao();
  ASSERT_EQ(Respostas.RecordCount(), 2);
  EXPECT_EQ(Respostas.FieldByName("CODIGO").AsString(), "12");
  EXPECT_EQ(Respostas.FieldByName("DESCRICAOPRODUTO").AsString(), "PARAFUSO");
  ASSERT_TRUE(Respostas.Locate("PK", {TValor::Inteiro32(61)}, 0));
  Respostas.Delete();
  ASSERT_EQ(S.ApplyUpdates(0), 0);
  EXPECT_EQ(Valor("select coalesce(FK_SOLICITACAOORCAMENTO, -1) || ':' || FK_ENTIDADES from FORNECEDORCOTACAO"
                  " where PK = 61"),
            "-1:10");
  EXPECT_EQ(Fornecedores(0), "ACO NORTE:61,");
}

// Answer 71 is of company 2's quotation: the request refuses it whole.
TEST_F(SolicitacaoOrcamentoModulo, RespostaDeOutraEmpresaRecusada) {
  AbreSolicitacao();
  Respostas.Append();
  Respostas.FieldByName("PK").SetAsInteger(71);
  Respostas.Post();
  std::string Recusa;
  try {
    S.ApplyUpdates(0);
  } catch (const std::exception& E) {
    Recusa = E.what();
  }
  EXPECT_EQ(Recusa,
            "A solicitação de orçamento somente reúne respostas de cotações da sua empresa que não estão em outra "
            "solicitação.");
  EXPECT_EQ(Valor("select coalesce(FK_SOLICITACAOORCAMENTO, -1) from FORNECEDORCOTACAO where PK = 71"), "-1");
}

// Answer 62 in request 1 priced with a plan of one installment of 100.00
// in 30 days: the plan written under the answer, the request's column of
// the plan left empty, and read back under its answer.
TEST_F(SolicitacaoOrcamentoModulo, DefinicaoPagamentoDaResposta) {
  Sessao.Executa({"update FORNECEDORCOTACAO set FK_SOLICITACAOORCAMENTO = 1 where PK = 62"});
  TKvClientDataSet Cotado, Pagto;
  Cotado.RemoteServer = &Modulo;
  Cotado.ProviderName = "dspOrcamentoCotado";
  const auto Abre = [&] {
    Cotado.Close();
    if (Cotado.Params.Count() == 0) Cotado.FetchParams();
    Cotado.Params.ParamByName("FK_SolicitacaoOrcamento").Value = TValor::Inteiro32(1);
    Cotado.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(1);
    Cotado.Abre();
    Pagto.SetDataSetField(&Cotado.FieldByName("QDefinePagto"));
  };
  Abre();
  ASSERT_EQ(Cotado.RecordCount(), 1);
  Cotado.Edit();
  Cotado.FieldByName("VALORUNITARIO").SetAsString("4.5");
  Cotado.FieldByName("VALORTOTAL").SetAsString("45");
  Cotado.Post();
  Pagto.Append();
  Pagto.FieldByName("PK").SetAsInteger(501);
  Pagto.FieldByName("NUMEROPARCELA").SetAsInteger(1);
  Pagto.FieldByName("QTDEDIAS").SetAsInteger(30);
  Pagto.FieldByName("VALOR").SetAsString("100");
  Pagto.Post();
  ASSERT_EQ(Cotado.ApplyUpdates(0), 0);
  EXPECT_EQ(Valor("select FK_FORNECEDORCOTACAO || ':' || coalesce(FK_SOLICITACAOORCAMENTO, -1) || ':' || VALOR"
                  " from DEFINICAOPAGTOCOTACAO where PK = 501"),
            "62:-1:100.00");
  EXPECT_EQ(Valor("select VALORUNITARIO || ':' || VALORTOTAL from FORNECEDORCOTACAO where PK = 62"), "4.500000:45.00");
  Abre();
  ASSERT_EQ(Pagto.RecordCount(), 1);
  EXPECT_EQ(Pagto.FieldByName("QTDEDIAS").AsInteger(), 30);
}
