// Material requisitions over a real database, driven through their controls:
// the registration's defaults, item copies and refusals; the print on the
// company's default form layout, its titles and its page; the query
// consolidated or not and by variant; the report's parameter lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Ferramentas.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Relatorios.h"
#include "forms/comum/TelaGenerica.h"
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
#include "tests/forms/ConfereDisposicao.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Companies 1 and 2 of group 1; unit UN; variants 31 "P01 PARAFUSO" and 32
// "P02 PORCA"; employee 71 ANA of company 1. Requisitions (key, number,
// company, date; items): 115 #15 1 2026-03-10 P01; 116 #16 1 2026-03-12 P02;
// 117 #17 1 2026-03-20 P01 and P02; 118 #18 1 2026-03-25 P02; 215 #15 2 2026-03-11 P01.
const std::vector<std::string> Cadastro{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES, CASASDECIMAISQTDEENTRADA) values (1, 1, 2, 3)",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE)"
    " values (21, 1, 'P01', 'PARAFUSO', 'S', 5)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE)"
    " values (22, 1, 'P02', 'PORCA', 'S', 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PARAFUSO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 22, 'P02', 'PORCA', 'S')",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME) values (71, 1, 1, 'ANA')",
    "insert into REQUISICAO (PK, FK_EMPRESAS, FK_FUNCIONARIOS, CODIGO, DATAEMISSAO) values (115, 1, 71, 15, '2026-03-10')",
    "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (116, 1, 16, '2026-03-12')",
    "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (117, 1, 17, '2026-03-20')",
    "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (118, 1, 18, '2026-03-25')",
    "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (215, 2, 15, '2026-03-11')",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_PRIORIDADEREQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
    " values (1151, 115, 1, 31, 1, 2.5)",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_PRIORIDADEREQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
    " values (1152, 115, 3, 32, 2, 1234.5)",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_PRIORIDADEREQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
    " values (1161, 116, 3, 32, 1, 1)",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_PRIORIDADEREQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
    " values (1171, 117, 3, 31, 1, 1)",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_PRIORIDADEREQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
    " values (1172, 117, 3, 32, 2, 1)",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_PRIORIDADEREQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
    " values (1181, 118, 3, 32, 1, 1)",
    "insert into ITENSREQUISICAO (PK, FK_REQUISICAO, FK_PRIORIDADEREQUISICAO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE)"
    " values (2151, 215, 3, 31, 1, 1)"};

class Requisicao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(Cadastro);
    KvAmbiente().PkGrupoEmpresas = 1;
    RecarregaConfiguracaoLoja();
  }
  static void Digita(TKvDbLookupComboBox& Caixa, const std::string& Texto) {
    Driver::Clica(*Caixa.Edit());
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  static void DigitaData(TKvEditDate& Edit, const std::string& Texto) {
    Driver::Clica(Edit);
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // The requisitions' numbers the query lists, with their company's key.
  std::string Consulta(const TFiltrosRequisicao& Filtros) {
    TConRequisicao R(nullptr);
    R.Filtros = Filtros;
    R.Carrega();
    std::string Lista;
    for (R.cdsRequisicao.First(); !R.cdsRequisicao.Eof(); R.cdsRequisicao.Next())
      Lista += (Lista.empty() ? "" : " ") + R.cdsRequisicao.FieldByName("PK").AsString();
    return Lista;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TWinControl& Controle(TTelaGenerica& Tela, const std::string& Nome) { return ControleDoForm(Tela, Nome); }

// A new requisition takes the user, today and the next number; without
// items it is refused; an item starts with priority 3 and copies its
// variant's code, description and stock unit; the saved requisition keeps them.
TEST_F(Requisicao, RegistroComItensCopiadosESemItensRecusado) {
  std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadRequisicao").Fabrica(nullptr));
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  Driver::Clica(Controle(*Tela, "BtnInclue"));
  TKvClientDataSet& R = Tela->DataSet();
  EXPECT_EQ(R.FieldByName("FK_Usuarios").AsInteger(), KvAmbiente().iPkUsuario);
  EXPECT_EQ(R.FieldByName("DataEmissao").AsDateTime(), Date());
  DigitaNoForm(*Tela, "DBEDCodigo", "30", "DBLCFK_Funcionarios");
  DigitaNoForm(*Tela, "DBLCFK_Funcionarios", "1", "DBMMObservacao");
  const size_t Antes = Roteiro.Textos().size();
  Driver::Clica(Controle(*Tela, "BtnGrava"));
  ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
  EXPECT_EQ(Roteiro.Textos().back(), "Não existem itens para a Requisição.");
  EXPECT_EQ(Sessao.Valor("select count(*) from REQUISICAO where CODIGO = 30"), "0");

  Driver::Clica(Controle(*Tela, "BtnInclueItens"));
  TClientDataSet& I = Tela->Detalhe("Itens")->DataSet;
  EXPECT_EQ(I.FieldByName("FK_PrioridadeRequisicao").AsInteger(), 3);
  DigitaNoForm(*Tela, "DBLCFK_GradeProdutoItens", "P02", "DBEDQuantidadeItens");
  EXPECT_EQ(I.FieldByName("CodigoProduto").AsString(), "P02");
  EXPECT_EQ(I.FieldByName("DescricaoProduto").AsString(), "PORCA");
  EXPECT_EQ(I.FieldByName("CodigoUnidade").AsString(), "UN");
  DigitaNoForm(*Tela, "DBEDQuantidadeItens", "2,125", "DBLCFK_GradeProdutoItens");
  Driver::Clica(Controle(*Tela, "BtnGravaItens"));
  Driver::Clica(Controle(*Tela, "BtnGrava"));
  EXPECT_EQ(Sessao.Valor("select R.FK_EMPRESAS || '/' || R.FK_FUNCIONARIOS || '/' || I.CODIGOITEM || '/' ||"
                         " I.FK_GRADEPRODUTO || '/' || I.FK_PRIORIDADEREQUISICAO || '/' || I.QUANTIDADE"
                         " from REQUISICAO R join ITENSREQUISICAO I on I.FK_REQUISICAO = R.PK where R.CODIGO = 30"),
            "1/71/1/32/3/2.125000");
}

// A number another requisition of the company has is refused at the save;
// the approval shows only when the company approves digitally.
TEST_F(Requisicao, CodigoRepetidoEAprovacaoPelaConfiguracao) {
  const struct {
    const char* Aprovacao;
    bool Mostra;
  } Casos[] = {{"N", false}, {"S", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Aprovacao);
    Sessao.Executa({"delete from CONFIGURACAOESTOQUE",
                    std::string("insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, APROVACAODIGITALPARAREQUISICAO)"
                                " values (1, 1, '") +
                        C.Aprovacao + "')"});
    RecarregaConfiguracaoLoja();
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadRequisicao").Fabrica(nullptr));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
    for (const char* Nome : {"DBEDUsuarioAprovacao", "DBEDDataAprovacao"})
      EXPECT_EQ(Driver::Procura<TWinControl>(*Tela, Nome) != nullptr, C.Mostra) << Nome;
    Driver::Clica(Controle(*Tela, "BtnInclue"));
    DigitaNoForm(*Tela, "DBEDCodigo", "15", "DBLCFK_Funcionarios");
    Driver::Clica(Controle(*Tela, "BtnInclueItens"));
    DigitaNoForm(*Tela, "DBLCFK_GradeProdutoItens", "P01", "DBEDQuantidadeItens");
    DigitaNoForm(*Tela, "DBEDQuantidadeItens", "1", "DBLCFK_GradeProdutoItens");
    Driver::Clica(Controle(*Tela, "BtnGravaItens"));
    const size_t Antes = Roteiro.Textos().size();
    Driver::Clica(Controle(*Tela, "BtnGrava"));
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), "Código já existe");
    EXPECT_EQ(Sessao.Valor("select count(*) from REQUISICAO where FK_EMPRESAS = 1 and CODIGO = 15"), "1");
    Roteiro.Responde("Sim");
    Driver::Clica(Controle(*Tela, "BtnCancela"));
  }
}

// Numbered from 15 within company 1: a requisition written without a number
// or with 0 takes the next one the company does not use yet.
TEST_F(Requisicao, NumeracaoPulaOsCodigosDaEmpresa) {
  Sessao.Executa(
      {"insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
       " select 90, 1, PK, 'S', 15 from TIPOCADASTRO where DESCRICAO = 'REQUISIÇÃO'",
       "insert into REQUISICAO (PK, FK_EMPRESAS) values (301, 1)",
       "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO) values (302, 1, 0)",
       "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO) values (303, 1, 40)"});
  EXPECT_EQ(Sessao.Valor("select list(CODIGO, ' ') from (select CODIGO from REQUISICAO where PK > 300 order by PK)"),
            "19 20 40");
}

// One requisition gives the title with its number, a range the first, " a "
// and the last.
TEST_F(Requisicao, TitulosDaEmissao) {
  const struct {
    const char *Inicial, *Final, *Titulo;
  } Casos[] = {{"15", "15", "Requisição 15"}, {"15", "18", "Requisição 15 a 18"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Titulo);
    TSelEmissaoRequisicao D(nullptr, 0, "", false);
    D.Show();
    Digita(*D.DbLCBCodigoInicial, C.Inicial);
    Digita(*D.DbLCBCodigoFinal, C.Final);
    EXPECT_EQ(D.Titulo(), C.Titulo);
    std::vector<std::string> Chaves = D.Chaves();
    EXPECT_EQ(Chaves.front(), "115");
    EXPECT_EQ(Chaves.size(), C.Final == std::string("15") ? 1u : 4u);
  }
}

// A list of keys disables both boxes and prints its keys in its order.
TEST_F(Requisicao, ListaDeChavesNoLugarDaFaixa) {
  TSelEmissaoRequisicao D(nullptr, 0, "116;115", false);
  D.Show();
  EXPECT_FALSE(D.DbLCBCodigoInicial->Edit()->Enabled());
  EXPECT_FALSE(D.DbLCBCodigoFinal->Edit()->Enabled());
  EXPECT_EQ(D.Chaves(), (std::vector<std::string>{"116", "115"}));
}

// Requisition 15 printed from its registration's dialog on the company's
// default form layout (made once): the page shows the number, the employee and each
// item's code, description and quantity where the layout places them.
TEST_F(Requisicao, ImpressaNoFormularioPadrao) {
  TAmbienteRelatorio Amb;
  for (int Vez = 0; Vez < 2; ++Vez) Sessao.Executa({"execute procedure P_FORMULARIOREQUISICAOPADRAO(1)"});
  EXPECT_EQ(Sessao.Valor("select count(*) from CONFIGURACAOFORMULARIOS where FK_EMPRESAS = 1"
                         " and FK_FINALIDADEFORMULARIO = 3 and GRAFICO = 'S'"),
            "1");
  const std::string Ini = KvAmbiente().ArquivoIni;
  KvAmbiente().ArquivoIni = "SemFilas.ini";
  std::vector<std::pair<Rel::TDocumento, std::string>> Vistos;
  const Rel::TVisualizador Anterior = Rel::InstalaVisualizador(
      [&Vistos](const Rel::TDocumento& D, const std::string& Titulo) { Vistos.emplace_back(D, Titulo); });
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) {
    if (auto* T = TDriverSemJanela::Procura<TTimer>(Form, "Timer")) T->Dispara();
  });
  TSelEmissaoRequisicao D(nullptr, 115, "", false);
  D.Show();
  EXPECT_EQ(Utf8::Apara(D.DbLCBCodigoInicial->LeText()), "15");
  EXPECT_EQ(Utf8::Apara(D.DbLCBCodigoFinal->LeText()), "15");
  Digita(*D.DbLCBConfiguracao, "1");
  EXPECT_EQ(D.ECDescricaoConfiguracao->Text(), "Requisição de Material");
  EXPECT_TRUE(D.CBFormularioGrafico->Checked());
  Driver::Clica(*D.BtnImprime);
  Rel::InstalaVisualizador(Anterior);
  KvAmbiente().ArquivoIni = Ini;
  EXPECT_TRUE(Amb.Mensagens().empty());
  ASSERT_EQ(Vistos.size(), 1u);
  EXPECT_EQ(Vistos[0].second, "Requisição 15");
  ASSERT_EQ(Vistos[0].first.QuantidadePaginas(), 1);
  TPastaTemporaria Pasta;
  Rel::GravaPdf(Vistos[0].first, Pasta / "Requisicao.pdf");
  const std::vector<TPalavra> W = Palavras(Pasta / "Requisicao.pdf");
  const struct {
    const char* Texto;
    double X, Y;
  } Textos[] = {{"Requisição", 10, 10}, {"Material", 44.8, 10}, {"15", 43.9, 25},        {"10/03/26", 40, 32},
                {"ANA", 40, 39},        {"P01", 25, 59},        {"PARAFUSO", 62, 59},    {"2,500", 164.9, 59},
                {"P02", 25, 65},        {"PORCA", 62, 65},      {"1.234,500", 161.4, 65}};
  for (const auto& T : Textos) {
    SCOPED_TRACE(T.Texto);
    const TPalavra& P = Procura(W, T.Texto);
    EXPECT_EQ(P.Pagina, 1);
    EXPECT_NEAR(P.X0, T.X, 0.5);
    EXPECT_NEAR(P.Y0, T.Y, 0.5);
  }
}

// The print's first and last requisition as typed: numbers of the
// company's requisitions print; a number the company has not (another
// company's included) or a text that is not a number is refused with its
// message and nothing prints.
TEST_F(Requisicao, FaixaDigitadaNaEmissao) {
  TAmbienteRelatorio Amb;
  Sessao.Executa({"execute procedure P_FORMULARIOREQUISICAOPADRAO(1)",
                  "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (225, 2, 25, '2026-03-11')"});
  const std::string Ini = KvAmbiente().ArquivoIni;
  KvAmbiente().ArquivoIni = "SemFilas.ini";
  std::vector<std::string> Vistos;
  const Rel::TVisualizador Anterior = Rel::InstalaVisualizador(
      [&Vistos](const Rel::TDocumento&, const std::string& Titulo) { Vistos.push_back(Titulo); });
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) {
    if (auto* T = TDriverSemJanela::Procura<TTimer>(Form, "Timer")) T->Dispara();
  });
  const struct {
    const char *Inicial, *Final, *Titulo, *Mensagem;
  } Casos[] = {{"15", "16", "Requisição 15 a 16", nullptr},
               {"99", "18", nullptr, "Requisição Inicial: código não cadastrado na empresa (99)."},
               {"15", "25", nullptr, "Requisição Final: código não cadastrado na empresa (25)."},
               {"15", "15 or 1=1", nullptr, "Requisição Final: código não é um número (15 or 1=1)."},
               {"0", "18", nullptr, "Requisição Inicial: código não cadastrado na empresa (0)."}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Inicial) + " a " + C.Final);
    Vistos.clear();
    TSelEmissaoRequisicao D(nullptr, 0, "", false);
    D.Show();
    Digita(*D.DbLCBCodigoInicial, C.Inicial);
    Digita(*D.DbLCBCodigoFinal, C.Final);
    Digita(*D.DbLCBConfiguracao, "1");
    const size_t Antes = Amb.Mensagens().size();
    Driver::Clica(*D.BtnImprime);
    const std::vector<std::string> Todas = Amb.Mensagens();
    const std::vector<std::string> Mensagens(Todas.begin() + static_cast<long>(Antes), Todas.end());
    EXPECT_EQ(Vistos, C.Titulo ? std::vector<std::string>{C.Titulo} : std::vector<std::string>{});
    EXPECT_EQ(Mensagens, C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
  }
  Rel::InstalaVisualizador(Anterior);
  KvAmbiente().ArquivoIni = Ini;
}

// The print, query and report dialogs laid out as shown: no control covers
// another or sticks out of its container, no caption is cut.
TEST_F(Requisicao, DialogosSemSobreposicaoNemCortes) {
  TSelEmissaoRequisicao Emissao(nullptr, 0, "", false);
  TSelConRequisicao SelConsulta(nullptr);
  TConRequisicao Consulta(nullptr);
  TSelRelRequisicao Relatorio(nullptr);
  SelConsulta.AplicaDireitos();
  Relatorio.AplicaDireitos();
  for (TForm* Form : std::vector<TForm*>{&Emissao, &SelConsulta, &Consulta, &Relatorio}) {
    SCOPED_TRACE(Form->Name());
    Form->Show();
    for (const std::string& F : FalhasDisposicao(*Form)) ADD_FAILURE() << F;
    EXPECT_LE(Form->ClientWidth(), 1366);
    EXPECT_LE(Form->ClientHeight(), 768);
    Form->Close();
  }
}

// "Consolidado" lists the group's requisitions, unchecked only the
// company's; a variant only those with an item of it; the period and the
// employee narrow them.
TEST_F(Requisicao, ConsultaConsolidadaPorProdutoEPeriodo) {
  const struct {
    const char* Caso;
    TFiltrosRequisicao Filtros;
    const char* Lista;
  } Casos[] = {
      {"empresa", {}, "115 116 117 118"},
      {"consolidado", {.Consolidado = "S"}, "115 215 116 117 118"},
      {"produto P01", {.Produto = 31}, "115 117"},
      {"produto P01 consolidado", {.Produto = 31, .Consolidado = "S"}, "115 215 117"},
      {"periodo", {.EmissaoInicial = TDateTime(46092), .EmissaoFinal = TDateTime(46102)}, "116 117"},
      {"funcionario", {.Funcionario = 71}, "115"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(Consulta(C.Filtros), C.Lista);
  }
}

// A last date before the first is refused before the query opens.
TEST_F(Requisicao, DataFinalAntesDaInicialRecusada) {
  TSelConRequisicao S(nullptr);
  S.AplicaDireitos();
  S.Show();
  EXPECT_TRUE(S.CKConsolidado->Visible());
  DigitaData(*S.EDEmissaoInicial, "20032026");
  DigitaData(*S.EDEmissaoFinal, "10032026");
  const size_t Mostrados = Janelas.Mostrados().size();
  Driver::Clica(*S.BtnConsulta);
  EXPECT_EQ(Roteiro.Textos().back(), "Data final deve ser maior que a data inicial");
  EXPECT_EQ(Janelas.Mostrados().size(), Mostrados);
}

// The report's title and its lines in order, dates as 'dd.mm.yyyy', keys 0
// when empty, the consolidation quoted.
TEST_F(Requisicao, LinhasDoRelatorio) {
  Sessao.Executa(
      {"insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (90, 31, 90, 'REQ')"});
  TSelRelRequisicao S(nullptr);
  S.AplicaDireitos();
  S.Show();
  std::string Titulo;
  std::vector<std::string> Linhas;
  int Layout = 0;
  S.Imprime = [&](TComponent*, int Pk, const std::string& T, const std::vector<std::string>& L) {
    Layout = Pk;
    Titulo = T;
    Linhas = L;
  };
  DigitaData(*S.EDEmissaoInicial, "01032026");
  Digita(*S.DBLCProduto, "P01");
  Driver::Clica(*S.CKConsolidado);
  Digita(*S.DBLCConfiguracao, "90");
  Driver::Clica(*S.BtnImprime);
  EXPECT_EQ(Layout, 90);
  EXPECT_EQ(Titulo, "Requisições");
  EXPECT_EQ(Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "dDataIni='01.03.2026'",
                                              "dDataFim='30.12.1899'", "iFK_Requisicao=0", "iFK_Funcionarios=0",
                                              "iFK_GradeProduto=31", "sConsolidado='S'"}));
}

// The report's requisition box: a number of the company's requisitions
// prints its key, an empty box every requisition; a number the company has
// not (another company's included) or a text that is not a number is
// refused with its message and nothing prints.
TEST_F(Requisicao, RequisicaoDigitadaNoRelatorio) {
  Sessao.Executa(
      {"insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (90, 31, 90, 'REQ')",
       "insert into REQUISICAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (225, 2, 25, '2026-03-11')"});
  const struct {
    const char *Digitado, *Linha, *Mensagem;
  } Casos[] = {{"16", "iFK_Requisicao=116", nullptr},
               {"", "iFK_Requisicao=0", nullptr},
               {"99", nullptr, "Requisição: código não cadastrado na empresa (99)."},
               {"1", nullptr, "Requisição: código não cadastrado na empresa (1)."},
               {"25", nullptr, "Requisição: código não cadastrado na empresa (25)."},
               {"15 or 1=1", nullptr, "Requisição: código não é um número (15 or 1=1)."},
               {"-15", nullptr, "Requisição: código não é um número (-15)."}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitado);
    TSelRelRequisicao S(nullptr);
    S.AplicaDireitos();
    S.Show();
    std::vector<std::string> Linhas;
    bool Impresso = false;
    S.Imprime = [&](TComponent*, int, const std::string&, const std::vector<std::string>& L) {
      Impresso = true;
      Linhas = L;
    };
    Digita(*S.DBLCConfiguracao, "90");
    if (*C.Digitado) Digita(*S.DBLCRequisicao, C.Digitado);
    const size_t Antes = Roteiro.Textos().size();
    Driver::Clica(*S.BtnImprime);
    if (C.Mensagem) {
      EXPECT_FALSE(Impresso);
      ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
      EXPECT_EQ(Roteiro.Textos().back(), C.Mensagem);
    } else {
      ASSERT_TRUE(Impresso);
      EXPECT_EQ(Roteiro.Textos().size(), Antes);
      EXPECT_EQ(Linhas.at(4), C.Linha);
    }
  }
}

}  // namespace
