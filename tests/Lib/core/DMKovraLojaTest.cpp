/*
 * Checks the shop module's rules on settings, sellers, postal codes, delivery dates, product codes
 * and workstation choices by running them against one database session shared by the whole suite.
 * The session comes first, then its rows, then the module that reads them. Tests add rows of their
 * own, and after changing a settings row they call RecarregaConfiguracaoLoja before asking again.
 * Rows and the environment record outlive a test, so the billing switch and the current user are
 * put back at the end of the tests that change them. Questions and messages are answered and
 * collected by a TRoteiroInteracao.
 */
#include "Lib/core/DMKovraLoja.h"

#include <gtest/gtest.h>

#include <memory>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/Interacao.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Controles.h"
#include "tests/Lib/core/SessaoCliente.h"

namespace {

// Company 1 (in group 1) in São Paulo, 8 July 2024 (a Monday) a state
// holiday there; its settings rows control the billing date and count
// delivery terms in business days; the workstation's settings file empty.
class Loja : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    Sessao = std::make_unique<TSessaoCliente>();
    Sessao->Executa({
        "update EMPRESAS set FK_ESTADOS = 35, CODIGOMUNICIPIO = 3550308 where PK = 1",
        "insert into FERIADOS (PK, DIAMES, FERIADOFIXO, TIPOFERIADO, FK_ESTADOS) values (1, '08/07', 'S', 'E', 35)",
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, DATAFATURAMENTO, FK_SERIENOTACAIXA, CAPTIONREFERENCIA)"
        " values (1, 1, '2024-07-05', null, 'Pedido do Cliente')",
        "insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, CONTROLADATAFATURAMENTO) values (1, 1, 'S')",
        "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, PRAZOENTREGAEMDIASUTEIS) values (1, 1, 'S')",
        "insert into TABELASDINAMICAS (PK, NOMEINTERNO, EMUSO) values (1, 'Regiao', 'S')",
        "insert into TABELASDINAMICAS (PK, NOMEINTERNO, EMUSO) values (2, 'Ramo', 'N')",
    });
    // The module is created last, once the session and the settings rows are in place.
    CriaDMKovraLoja();
  }
  static void TearDownTestSuite() {
    // Teardown runs backwards: the holiday table and the module let go of the session before it is
    // destroyed.
    TabelaFeriados().Close();
    LiberaDMKovraLoja();
    Sessao.reset();
  }
  // Each test starts from the settings rows as they stand in the database, even when the one
  // before closed the settings dataset or updated a row.
  void SetUp() override { RecarregaConfiguracaoLoja(); }

  static std::unique_ptr<TSessaoCliente> Sessao;
};
std::unique_ptr<TSessaoCliente> Loja::Sessao;

std::string Texto(TDateTime Data) { return FormatDateTime("dd/mm/yyyy", Data); }

// Turns a database error into its message, so a test can search it for a field name. Without an
// error it returns "sem erro", which contains none of the names searched for, so a call that
// wrongly succeeds fails the test. Exceptions of other types pass through.
std::string Erro(const std::function<void()>& Acao) {
  try {
    Acao();
  } catch (const EDatabaseError& E) {
    return E.what();
  }
  return "sem erro";
}

TEST_F(Loja, CampoConfiguracaoLojaPeloNome) {
  EXPECT_EQ(CampoConfiguracaoLoja("ControlaDataFaturamento").AsString(), "S");
  EXPECT_EQ(CampoConfiguracaoLoja("UFEmpresa").AsString(), "SP");
  EXPECT_EQ(CampoConfiguracaoLoja("CaptionReferencia").AsString(), "Pedido do Cliente");
  EXPECT_NE(Erro([] { CampoConfiguracaoLoja("ColunaQueNaoExiste"); }).find("ColunaQueNaoExiste"), std::string::npos);
  // A closed settings dataset must also raise an error naming the field, not return an empty
  // value.
  DMKovraLoja()->cdsConfiguracaoLoja.Close();
  EXPECT_NE(Erro([] { CampoConfiguracaoLoja("UFEmpresa"); }).find("UFEmpresa"), std::string::npos);
}

TEST_F(Loja, TabelasEstaticasNosSeusProvedores) {
  TDMKovraLoja& M = *DMKovraLoja();
  const struct {
    TKvClientDataSet* DataSet;
    const char* Campo;
  } Casos[] = {
      {&M.cdsEstados, "SiglaEstados"},
      {&M.cdsSituacaoEntidades, "Descricao"},
      {&M.cdsTipoBloqueioEntidades, "Descricao"},
      {&M.cdsSituacaoTributariaIss, "Codigo"},
      {&M.cdsTabelasDinamicas, "NomeInterno"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.DataSet->ProviderName);
    // The static tables are not opened with the module; whoever needs one calls Abre first.
    EXPECT_FALSE(C.DataSet->Active());
    C.DataSet->Abre();
    EXPECT_NE(C.DataSet->FindField(C.Campo), nullptr);
  }
  // The loop left cdsEstados open, which this search relies on.
  EXPECT_TRUE(M.cdsEstados.Locate("SiglaEstados", {TValor::Texto("SP")}, 0));
}

TEST_F(Loja, VendedorDoUsuarioNoGrupoOuNaEmpresa) {
  // User 1 is a seller twice, as 10 for the company and as 11 for the group. Seller 12 is in the
  // same company but belongs to user 2, so it shows that the user is part of the search.
  Sessao->Executa({
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME) values (2, 2, 'VENDEDORA')",
      "insert into VENDEDOR (PK, CODIGO, FK_USUARIOS, FK_EMPRESAS) values (10, 10, 1, 1)",
      "insert into VENDEDOR (PK, CODIGO, FK_USUARIOS, FK_GRUPOEMPRESAS) values (11, 11, 1, 1)",
      "insert into VENDEDOR (PK, CODIGO, FK_USUARIOS, FK_EMPRESAS) values (12, 12, 2, 1)",
  });
  TKvAmbiente& Ambiente = KvAmbiente();
  // The expected 11 holds only while a group is set, so the test stops here if it is not.
  ASSERT_EQ(Ambiente.PkGrupoEmpresas, 1);
  EXPECT_EQ(DMKovraLoja()->VendedorDoUsuario(), 11);
  // With group 0 the search goes by company, and the answer changes from 11 to 10.
  Ambiente.PkGrupoEmpresas = 0;
  EXPECT_EQ(DMKovraLoja()->VendedorDoUsuario(), 10);
  // User 3 has no seller row, and the result for that is 0, not an error.
  Ambiente.iPkUsuario = 3;
  EXPECT_EQ(DMKovraLoja()->VendedorDoUsuario(), 0);
  // The environment is shared with the other tests, so the user is put back and the company loaded
  // again after the group was zeroed.
  Ambiente.iPkUsuario = 1;
  Ambiente.CarregaEmpresa();
}

TEST_F(Loja, CodigoIbgeEEnderecoPeloCep) {
  // The procedure compares the code for equality with the eight stored digits. A formatted code
  // therefore finds its row only if the punctuation is taken out before the call: "01.310-100" has
  // to arrive as "01310100".
  Sessao->ConfiguraCorreio({
      "create table CEP (CEP varchar(8), TIPO varchar(20), LOGRADOURO varchar(100), BAIRRO varchar(60),"
      " CIDADE varchar(60), IBGE integer, UF varchar(2))",
      "insert into CEP values ('01310100', 'Avenida', 'Paulista', 'Bela Vista', 'São Paulo', 3550308, 'SP')",
      "create procedure P_PESQUISARCEP (SCEP varchar(20)) returns (STIPO varchar(20), SLOGRADOURO varchar(100),"
      " SBAIRRO varchar(60), SCIDADE varchar(60), ICODIGOIBGE integer, SUF varchar(2)) as begin"
      " for select TIPO, LOGRADOURO, BAIRRO, CIDADE, IBGE, UF from CEP where CEP = :SCEP"
      " into :STIPO, :SLOGRADOURO, :SBAIRRO, :SCIDADE, :ICODIGOIBGE, :SUF do suspend; end",
  });
  TDMKovraLoja& M = *DMKovraLoja();
  EXPECT_EQ(M.CodigoIbgePorCep("01.310-100"), 3550308);
  EXPECT_EQ(M.CodigoIbgePorCep("(01310/100)"), 3550308);
  EXPECT_EQ(M.CodigoIbgePorCep("99999-999"), 0);
  // Nothing is left of this text once the punctuation is gone, and the result is 0, as for a code
  // that has no row.
  EXPECT_EQ(M.CodigoIbgePorCep(" .-/ "), 0);

  TClientDataSet Cliente;
  for (const char* Campo : {"Endereco", "Bairro", "Cidade"})
    Cliente.FieldDefs.push_back({.Name = Campo, .DataType = TFieldType::ftString, .Size = 100});
  Cliente.FieldDefs.push_back({.Name = "CodigoMunicipio", .DataType = TFieldType::ftInteger});
  Cliente.CreateDataSet();
  TComboBox Estado(nullptr);
  // The same call is repeated under different states of Cliente; the dataset's state and the
  // address already in it decide what happens.
  const auto Preenche = [&] {
    PreencheEnderecoCep("01310-100", Cliente, "Endereco", "Bairro", "Cidade", "CodigoMunicipio", &Estado);
  };
  TRoteiroInteracao Roteiro;
  Preenche();  // browsing: nothing
  EXPECT_TRUE(Cliente.IsEmpty());
  // Append puts the dataset in an editing state, which the fill needs before it writes to the
  // fields.
  Cliente.Append();
  Preenche();
  // The street type and the street name are joined with a space: "Avenida" and "Paulista".
  EXPECT_EQ(Cliente.FieldByName("Endereco").AsString(), "Avenida Paulista");
  EXPECT_EQ(Cliente.FieldByName("Bairro").AsString(), "Bela Vista");
  EXPECT_EQ(Cliente.FieldByName("Cidade").AsString(), "São Paulo");
  EXPECT_EQ(Cliente.FieldByName("CodigoMunicipio").AsInteger(), 3550308);
  EXPECT_EQ(Estado.Text(), "SP");
  // The address was still empty, so it was filled without a question.
  EXPECT_TRUE(Roteiro.Mostradas().empty());

  // An address already filled in makes the next calls ask first. "Não" leaves the old text alone,
  // and "Sim" lets the search overwrite it.
  Cliente.FieldByName("Endereco").SetAsString("Rua Antiga");
  Roteiro.Responde("Não");
  Preenche();
  EXPECT_EQ(Cliente.FieldByName("Endereco").AsString(), "Rua Antiga");
  Roteiro.Responde("Sim");
  Preenche();
  EXPECT_EQ(Cliente.FieldByName("Endereco").AsString(), "Avenida Paulista");
  // Two entries, one for each of the last two calls; the earlier ones asked nothing.
  EXPECT_EQ(Roteiro.Textos(), (std::vector<std::string>(2, "Endereço já informado. Refaz Pesquisa ?")));
}

TEST_F(Loja, DataDeFaturamentoEPrazoEmDiasUteis) {
  // The date comes from the settings row because CONTROLADATAFATURAMENTO is 'S'.
  EXPECT_EQ(Texto(DataFaturamentoAtual()), "05/07/2024");
  // In business days the count steps over weekends and the holiday in both directions: one day
  // back from Tuesday the 9th passes Monday the 8th and the weekend and lands on Friday the 5th. A
  // term of 0 leaves the date as it is, even on Saturday the 6th. With 'N' plain days are added,
  // so the 12th plus 2 is Sunday the 14th.
  const struct {
    const char* Uteis;
    int Dias, Dia;
    const char* Esperado;
  } Casos[] = {
      {"S", 2, 12, "16/07/2024"},  // Friday: Monday, then Tuesday
      {"S", 2, 5, "10/07/2024"},   // Monday the 8th is a holiday
      {"S", -1, 15, "12/07/2024"},
      {"S", -1, 9, "05/07/2024"},
      {"S", 0, 6, "06/07/2024"},
      {"N", 2, 12, "14/07/2024"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Uteis) + " " + std::to_string(C.Dias) + " " + std::to_string(C.Dia));
    Sessao->Executa({std::string("update CONFIGURACAOVENDAS set PRAZOENTREGAEMDIASUTEIS = '") + C.Uteis + "'"});
    // The update reaches the rule only through this reload, since the settings are read from the
    // loaded dataset.
    RecarregaConfiguracaoLoja();
    EXPECT_EQ(Texto(SomaPrazoEntrega(C.Dias, EncodeDate(2024, 7, C.Dia))), C.Esperado);
  }
  Sessao->Executa({"update CONFIGURACAOFATURAMENTO set CONTROLADATAFATURAMENTO = 'N'"});
  RecarregaConfiguracaoLoja();
  // Without the control the stored date is ignored and today's is used.
  EXPECT_EQ(Texto(DataFaturamentoAtual()), Texto(Date()));
  // Restored for the other tests; the next SetUp loads it.
  Sessao->Executa({"update CONFIGURACAOFATURAMENTO set CONTROLADATAFATURAMENTO = 'S'"});
}

TEST_F(Loja, MascaraDoCodigoDoProduto) {
  std::string Mascara;
  // Starts as true to show that the call sets it to false when there is no mask, rather than
  // leaving it untouched.
  bool Variavel = true;
  CarregaMascaraProduto(Variavel, Mascara);
  EXPECT_EQ(Mascara, std::string(20, 'N'));
  EXPECT_FALSE(Variavel);
  EXPECT_TRUE(ValidaCodigoProduto("qualquer.  .coisa", false));  // fewer than two levels

  // The levels are inserted out of order, and their keys disagree with CODIGO, so the expected
  // mask proves that CODIGO gives the order. A size counts the dot that follows the level, except
  // in the last one: 3, 3 and 4 give "XX.", "99." and "9999". ALFANUMERICO 'S' gives X and 'N'
  // gives 9.
  Sessao->Executa({
      "insert into MASCARAPRODUTO (PK, FK_GRUPOEMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'S')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (2, 1, 2, 3, 'N')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 3, 'S')",
      "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (3, 1, 3, 4, 'N')",
  });
  CarregaMascaraProduto(Variavel, Mascara);
  EXPECT_EQ(Mascara, "XX.99.9999");
  EXPECT_TRUE(Variavel);

  // The second value is the caller's permission for a shorter level. It decides on its own: the
  // stored mask says 'S', yet "AB.1 .    " is refused when the argument is false.
  const struct {
    const char* Codigo;
    bool Variavel, Valido;
  } Casos[] = {
      {"AB.12.3456", false, true},
      {"AB.12.    ", false, true},   // blank levels at the end
      {"AB.  .3456", true, false},   // a level after a blank one
      {"AB.1 .    ", true, true},    // one shorter level
      {"AB.1 .    ", false, false},  // not allowed
      {"AB.1 .34  ", true, false},   // only one shorter level
      {"AB. 1.    ", true, false},   // something after the blank
      {"  .  .    ", false, true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Codigo) + (C.Variavel ? " variável" : ""));
    // A new script for each case, so that its texts are those of this code alone.
    TRoteiroInteracao Roteiro;
    EXPECT_EQ(ValidaCodigoProduto(C.Codigo, C.Variavel), C.Valido);
    EXPECT_EQ(Roteiro.Textos(), C.Valido ? std::vector<std::string>{}
                                         : std::vector<std::string>{"Codigo inválido para o Produto."});
  }

  // The previous level read as the product form reads it: the family's
  // product of the group ("AB." for "AB.12."), through the products' module.
  TKvSharedConnection Produtos;
  Produtos.ParentConnection = &DMClient()->SCGeralLoja;
  Produtos.ChildName = "DMCadProdutos";
  TKvClientDataSet Anterior;
  Anterior.RemoteServer = &Produtos;
  Anterior.ProviderName = "dspPaiCodigoProduto";
  Anterior.Params.CreateParam(TFieldType::ftString, "CodigoProduto");
  Anterior.Params.CreateParam(TFieldType::ftInteger, "FK_Empresas").Value = TValor::Inteiro32(1);
  Anterior.Params.CreateParam(TFieldType::ftInteger, "FK_GrupoEmpresas").Value = TValor::Inteiro32(1);
  // A code needs its family only from the second level on. "AB", with or without blank levels
  // after it, and ".." pass with no product stored, while "AB.12.    " needs the product "AB.".
  const struct {
    const char* Codigo;
    bool Familia, Valido;
  } Niveis[] = {{"AB", false, true},
                {"AB.  .    ", false, true},
                {"AB.12.    ", true, true},
                {"AB.12.    ", false, false},
                {"..", false, true}};
  for (const auto& N : Niveis) {
    SCOPED_TRACE(std::string(N.Codigo) + (N.Familia ? " com a família" : ""));
    // Deleting is harmless when the row is absent, and it removes the family before the case that
    // expects a refusal.
    Sessao->Executa({N.Familia ? "insert into PRODUTOS (PK, CODIGOPRODUTO, FK_GRUPOEMPRESAS) values (90, 'AB.', 1)"
                               : "delete from PRODUTOS where PK = 90"});
    TRoteiroInteracao Roteiro;
    Anterior.Params.ParamByName("CodigoProduto").Value = TValor::Texto(N.Codigo);
    EXPECT_EQ(ValidaNivelAnteriorProduto(Anterior, N.Codigo), N.Valido);
    // A refusal shows exactly one message, and an accepted code shows none.
    EXPECT_EQ(Roteiro.Textos().size(), N.Valido ? 0u : 1u);
  }
  EXPECT_EQ(NovoCodigoProdutoAutomatico(), "A000001");
  // The second call already moves on although no product was saved in between, so the number is
  // used up by asking for it.
  EXPECT_EQ(NovoCodigoProdutoAutomatico(), "A000002");
}

TEST_F(Loja, ParametrosDaEmpresaEDaEstacao) {
  EXPECT_TRUE(TabelaDinamicaEmUso("Regiao"));
  EXPECT_FALSE(TabelaDinamicaEmUso("Ramo"));
  // A name without a row counts as not in use, the same as a row with 'N'.
  EXPECT_FALSE(TabelaDinamicaEmUso("Nenhuma"));
  EXPECT_EQ(PrimeiraPalavra("Pedido de Venda"), "Pedido");
  EXPECT_EQ(PrimeiraPalavra("Pedido"), "Pedido");

  TLabel Referencia(nullptr), Observacao(nullptr), Local(nullptr);
  Observacao.SetCaption("Observação");
  // The settings row has a caption for the reference but none for the observation, whose label
  // must keep its own text.
  AjustaCaptionsPedido(&Referencia, &Observacao, &Local);
  EXPECT_EQ(Referencia.Caption(), "Pedido do Cliente");
  EXPECT_EQ(Observacao.Caption(), "Observação");

  // A workstation file without the key gives 0.
  EXPECT_EQ(LeCaixaSelecionado(), 0);
  GravaCaixaSelecionado(3);
  EXPECT_EQ(LeCaixaSelecionado(), 3);
  EXPECT_EQ(LeSerieNota(), 0);
  // The price table is looked for in three places. With only FK_TABELAPRECOVENDA2 set the answer
  // is 8; FK_TABELAPRECOVENDA1 then takes precedence with 7; the workstation's own choice, 9,
  // beats both.
  Sessao->Executa({"insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO) values (7, 7, 'Varejo')",
                   "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO) values (8, 8, 'Atacado')",
                   "update CONFIGURACAOVENDAS set FK_TABELAPRECOVENDA2 = 8"});
  RecarregaConfiguracaoLoja();
  EXPECT_EQ(LeTabelaPreco(), 8);
  Sessao->Executa({"update CONFIGURACAOVENDAS set FK_TABELAPRECOVENDA1 = 7"});
  RecarregaConfiguracaoLoja();
  EXPECT_EQ(LeTabelaPreco(), 7);
  // Values of the workstation file are read at the time of the call, so no reload is needed here.
  GravaIniInteiro("Client", "TabelaPreco", 9);
  GravaIniInteiro("Client", "SerieNota", 4);
  EXPECT_EQ(LeTabelaPreco(), 9);
  EXPECT_EQ(LeSerieNota(), 4);
  EXPECT_EQ(LeConfigPedido(), 0);
  EXPECT_EQ(LeConfigOrcamento(), 0);
}

}  // namespace
