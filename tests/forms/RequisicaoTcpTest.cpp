// A material requisition over the real server on 127.0.0.1 (TLS): typed on
// its registration, printed from it on the company's default form layout,
// its page read from the PDF, and its items and the product's balance read
// back through the server's modules.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Ferramentas.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Relatorios.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/CadControleRequisicao.h"
#include "forms/estoque/ConRequisicao.h"
#include "forms/estoque/SelEmissaoRequisicao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/report/Saida.h"
#include "platform/report/Visualizacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Stock 91 with an entry (11) posting 10 of P01 (variant 31, unit UN);
// employee 71 ANA.
const std::vector<std::string> CadastroRequisicaoTcp{
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE) values (901, 1, 91, 'A', 1)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (911, 1, 11, 'ENTRADA', 'E', 901, 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA) values (21, 1, 'P01', 'PARAFUSO', 'S', 'S', 1, 5, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PARAFUSO', 'S')",
    "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, DATALANCAMENTO, FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS,"
    " FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (801, 1, '2026-03-01', 911, 31, 5, 10, 2, 20)",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (71, 1, 1, 'ANA')",
    "execute procedure P_FORMULARIOREQUISICAOPADRAO(1)"};

// Both tests start from the same stock, product and employee, and add their own requisition.
// Sessao is declared first, so the connection outlives the window driver and the scripted answers.
class RequisicaoPeloServidor : public ::testing::Test {
protected:
  // The form layout procedure runs as the last of these statements, for company 1, and the
  // configuration is loaded again after all of them.
  void SetUp() override {
    Sessao.Executa(CadastroRequisicaoTcp);
    RecarregaConfiguracaoLoja();
  }
  static TWinControl& Controle(TCustomForm& F, const std::string& Nome) { return ControleDoForm(F, Nome); }
  // Destino names another control of the same form, usually the next one to be filled: after
  // DBEDCodigo comes DBLCFK_Funcionarios, then DBMMObservacao.
  static void Digita(TCustomForm& F, const char* Nome, const std::string& Texto, const char* Destino) {
    DigitaNoForm(F, Nome, Texto, Destino);
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(RequisicaoPeloServidor, DigitadaImpressaELida) {
  // Stops here if the session did not connect over TCP, because the steps below could otherwise
  // pass without proving anything about the server.
  ASSERT_TRUE(Sessao.PorTcp());
  // The screen is made from its class name with no owner, so the pointer alone frees it, at the
  // end of the test.
  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadRequisicao").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  Driver::Clica(Controle(*Tela, "BtnInclue"));
  Digita(*Tela, "DBEDCodigo", "7", "DBLCFK_Funcionarios");
  Digita(*Tela, "DBLCFK_Funcionarios", "1", "DBMMObservacao");
  // The item has its own insert and save buttons and is saved inside the requisition first;
  // BtnGrava then saves the whole.
  Driver::Clica(Controle(*Tela, "BtnInclueItens"));
  Digita(*Tela, "DBLCFK_GradeProdutoItens", "P01", "DBEDQuantidadeItens");
  Digita(*Tela, "DBEDQuantidadeItens", "4", "DBLCFK_GradeProdutoItens");
  Driver::Clica(Controle(*Tela, "BtnGravaItens"));
  // The script keeps every message shown so far, so an unchanged count after the click means that
  // the save raised none.
  const size_t Antes = Roteiro.Textos().size();
  Driver::Clica(Controle(*Tela, "BtnGrava"));
  EXPECT_EQ(Roteiro.Textos().size(), Antes);
  // The key is needed later as a number to filter the query; an empty one would make std::stoi
  // throw.
  const std::string Pk = Sessao.Valor("select PK from REQUISICAO where FK_EMPRESAS = 1 and CODIGO = 7");
  ASSERT_FALSE(Pk.empty());

  // Out of the next insert and on the last requisition, the print button opens the print dialog on the
  // requisition; the graphic layout goes to the viewer.
  ASSERT_EQ(Tela->DataSet().State(), TDataSetState::dsInsert);
  // The answer is given before the click, since cancelling the insert asks for confirmation while
  // the click is still running. Requisition 7 is the only one in the table, so the last record
  // must be it.
  Roteiro.Responde("Sim");
  Driver::Clica(Controle(*Tela, "BtnCancela"));
  Driver::Clica(Controle(*Tela, "BtnUltimo"));
  ASSERT_EQ(Tela->DataSet().FieldByName("Codigo").AsString(), "7");
  std::vector<std::pair<Rel::TDocumento, std::string>> Vistos;
  // The viewer is replaced for the whole program and writes into a local vector, so the earlier
  // one is put back right after the print. Left installed, it would refer to a vector that no
  // longer exists once the test ends.
  const Rel::TVisualizador Anterior = Rel::InstalaVisualizador(
      [&Vistos](const Rel::TDocumento& D, const std::string& Titulo) { Vistos.emplace_back(D, Titulo); });
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto* D = dynamic_cast<TSelEmissaoRequisicao*>(&Form);
    // An ASSERT inside a lambda leaves only the lambda. The test itself goes on, restores the
    // viewer and then stops at the count of documents seen.
    ASSERT_NE(D, nullptr) << Form.ClassName();
    EXPECT_EQ(Utf8::Apara(D->DbLCBCodigoInicial->LeText()), "7");
    Digita(*D, "DbLCBConfiguracao", "1", "CBEmiteSequencia");
    // The dialog is already open here, so this takes the form that follows it and fires its timer
    // by hand. It has to be registered before BtnImprime is clicked.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Driver::Clica(*D->BtnImprime);
    Driver::Clica(*D->BtnSair);
  });
  Driver::Clica(Controle(*Tela, "BtnImprime"));
  Rel::InstalaVisualizador(Anterior);
  ASSERT_EQ(Vistos.size(), 1u);
  EXPECT_EQ(Vistos[0].second, "Requisição 7");
  TPastaTemporaria Pasta;
  Rel::GravaPdf(Vistos[0].first, Pasta / "Requisicao.pdf");
  const std::vector<TPalavra> W = Palavras(Pasta / "Requisicao.pdf");
  // Left and top position of each word on the page. The last three share the same Y, which places
  // product, description and quantity on one item line; the typed 4 prints as "4,000".
  const struct {
    const char* Texto;
    double X, Y;
  } Textos[] = {{"7", 44.8, 25}, {"ANA", 40, 39}, {"P01", 25, 59}, {"PARAFUSO", 62, 59}, {"4,000", 164.9, 59}};
  for (const auto& T : Textos) {
    SCOPED_TRACE(T.Texto);
    const TPalavra& P = Procura(W, T.Texto);
    EXPECT_EQ(P.Pagina, 1);
    EXPECT_NEAR(P.X0, T.X, 0.5);
    EXPECT_NEAR(P.Y0, T.Y, 0.5);
  }

  // Read back through the server: the query's item and the balance, which a
  // requisition leaves as the entry made it.
  TConRequisicao C(nullptr);
  // The filter takes the database key, not the number 7 typed on the screen. The filters not named
  // here keep their defaults.
  C.Filtros = {.Requisicao = std::stoi(Pk)};
  C.Carrega();
  ASSERT_EQ(C.cdsRequisicao.RecordCount(), 1);
  EXPECT_EQ(C.cdsRequisicao.FieldByName("NOMEFUNCIONARIO").AsString(), "ANA");
  ASSERT_EQ(C.cdsItensRequisicao.RecordCount(), 1);
  // No priority was typed on the item, so "Normal" is what the screen gave it by default. The
  // quantity reads as plain 4 here, without the decimals of the printed form.
  EXPECT_EQ(C.cdsItensRequisicao.FieldByName("CODIGOPRODUTO").AsString() + " " +
                C.cdsItensRequisicao.FieldByName("QUANTIDADE").AsString() + " " +
                C.cdsItensRequisicao.FieldByName("PRIORIDADE").AsString(),
            "P01 4 Normal");
  // The data set reaches its provider through this child connection, which hangs on the client's
  // shared one. It is declared before Saldo because Saldo keeps its address and must be destroyed
  // first.
  TKvSharedConnection Procedimentos;
  Procedimentos.ParentConnection = &DMClient()->SCGeralLoja;
  Procedimentos.ChildName = "DMProcedures";
  TKvClientDataSet Saldo;
  Saldo.RemoteServer = &Procedimentos;
  Saldo.ProviderName = "dspSaldoEstoqueProduto";
  // Brings the parameter list from the provider, so that the values below can be set by name
  // before Open runs the query.
  Saldo.FetchParams();
  // Keys again, not codes: 901 is the stock whose code is 91, and 31 is the variant of P01.
  Saldo.Params.ParamByName("FK_ESTOQUE").Value = TValor::Inteiro32(901);
  Saldo.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(1);
  Saldo.Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(31);
  Saldo.Params.ParamByName("DATALANCAMENTO").Value = TValor::Data(Date());
  Saldo.Params.ParamByName("EMPENHADO").Value = TValor::Texto("N");
  Saldo.Params.ParamByName("CONSOLIDAGRUPO").Value = TValor::Texto("N");
  Saldo.Open();
  // The entry posted 10; had the requisition of 4 moved stock, this would read 6.
  EXPECT_EQ(Saldo.FieldByName("SALDOFISICO").AsString(), "10");
}

// Requisition 8 of 4 screws, without control lines, controlled through the
// server to its delivery: its pending 4 turned into the stock's situation by
// exit operation 12 (10 in stock), saved, and read back through the module.
TEST_F(RequisicaoPeloServidor, ControladaAteAEntrega) {
  ASSERT_TRUE(Sessao.PorTcp());
  // Inserted directly by SQL, so the requisition exists without passing through its registration
  // screen. Operation 912 is the exit from the same stock 901 that entry 911 filled.
  Sessao.Executa(
      {"insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
       " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (912, 1, 12, 'SAIDA REQUISICAO', 'S', 901, 'N')",
       "insert into REQUISICAO (PK, FK_EMPRESAS, FK_FUNCIONARIOS, CODIGO, DATAEMISSAO) values (41, 1, 71, 8,"
       " current_date)",
       "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_GRADEPRODUTO, FK_PRIORIDADEREQUISICAO, CODIGOITEM,"
       " QUANTIDADE) values (51, 41, 31, 3, 1, 4)"});
  // Opens the control screen by its routine, looks up requisition 8 and hands the form to Acao.
  // The Abriu flag is needed because the checks live in the callback: if no form opened, none of
  // them would run and the test would pass empty.
  const auto Controla = [&](const std::function<void(TCadControleRequisicao&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& T = dynamic_cast<TCadControleRequisicao&>(F);
      Digita(T, "DbLCBRequisicao", "8", "BtnPesquisa");
      Driver::Clica(Controle(T, "BtnPesquisa"));
      ASSERT_TRUE(T.ItensAbertos());
      Acao(T);
      F.Close();
    });
    AbreRotinaNomeada("AbreCadControleRequisicao", nullptr, 0);
    EXPECT_TRUE(Abriu);
  };
  // All 4 are pending at first. Recording the control line brings that to 4 - 4 = 0 on the screen
  // already, before BtnConfirma is clicked.
  Controla([&](TCadControleRequisicao& T) {
    EXPECT_EQ(T.Pendente(), TDecimal::DeTexto("4"));
    Driver::Clica(Controle(T, "BtnAlteraControle"));
    Digita(T, "DbLCBSituacao", "4", "DbENQuantidade");
    Digita(T, "DbENQuantidade", "4", "DBLCBOpFiscaEstoque");
    Digita(T, "DBLCBOpFiscaEstoque", "12", "DbEDData");
    Driver::Clica(Controle(T, "BtnGravaControle"));
    EXPECT_EQ(T.Pendente(), TDecimal());
    // The confirmation must show no message, and it closes the items, which is how the screen
    // tells that it is done with this requisition.
    const size_t Antes = Roteiro.Textos().size();
    Driver::Clica(Controle(T, "BtnConfirma"));
    EXPECT_EQ(Roteiro.Textos().size(), Antes);
    EXPECT_FALSE(T.ItensAbertos());
  });
  // A second opening searches again, so what it shows comes from the saved rows and not from the
  // first screen's memory. The full quantity went to one situation, hence a single line. Its
  // operation is key 912 for the typed code 12, and its own key is filled in by now.
  Controla([&](TCadControleRequisicao& T) {
    ASSERT_EQ(T.cdsControleRequisicao.RecordCount(), 1);
    EXPECT_EQ(T.cdsControleRequisicao.FieldByName("DESCRICAO").AsString(), "Atendida");
    EXPECT_EQ(T.cdsControleRequisicao.FieldByName("FK_OPFISICAESTOQUE").AsInteger(), 912);
    EXPECT_EQ(T.cdsControleRequisicao.FieldByName("QUANTIDADE").AsBCD(), TDecimal::DeTexto("4"));
    EXPECT_FALSE(T.cdsControleRequisicao.FieldByName("PK").IsNull());
    EXPECT_EQ(T.Pendente(), TDecimal());
  });
}

}  // namespace
