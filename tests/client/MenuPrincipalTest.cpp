// The main window against the application server on 127.0.0.1: every item
// of the main menu walked after the login, enabled or disabled as the
// company, its settings and the user's rights say, each doing what it does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/forms/LibSelecaoEmpresas.h"
#include "client/ItensMenuPrincipal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "client/MenuPrincipalKovraEmpresarial.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/CadConfigKovraLoja.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/os/IniFile.h"
#include "platform/os/Programa.h"
#include "server/core/SenhaUsuario.h"
#include "tests/client/ProgramaTeste.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace fs = std::filesystem;
using Driver = TDriverSemJanela;

namespace {

// Runs the client program against a test server and compares what it showed with the tables of
// menu items and open routines. A test gives ExecutaPrograma a script: handlers queued with
// QuandoAbrir meet the forms in the order they open, and answers queued with Responde meet the
// questions. AnotaNoFilho collects notes during the run, and they come back in TVisto, where the
// checks are made. The fixture's tests share one server and its database, while the client's ini
// file is written anew for each. The catalogue tests need no run: they compare the routine tables
// with the menu and with lists kept among the sources.
const std::string PerguntaSaida = "Deseja Abandonar o Sistema ?";

// What the child notes for each named item: "Nome|1" when it could be
// chosen, followed by what it showed ("F" a form's class, "M" a box's text).
std::string Efeito(const std::vector<std::string>& Forms, const std::vector<std::string>& Mensagens) {
  // One form and no text gives "|FTLibSobre"; two empty lists give "", so an item that shows
  // nothing is noted with its name and digit alone. Forms come before texts, whatever the order in
  // which they appeared.
  std::string E;
  for (const auto& F : Forms) E += "|F" + F;
  for (const auto& M : Mensagens) E += "|M" + M;
  return E;
}

// The screens that ask before closing unconfirmed, and their question.
const std::map<std::string, std::string> PerguntasAoFechar{
    {"AbreCadConfigKovraLoja", "Deseja Cancelar Operação ?"},
    {"AbreManSituacaoTributaria", "Deseja cancelar operação ?"},
    {"AbreCadPedidoVendaExpresso", "Deseja Cancelar Operação ?"}};

// Chooses every named item of the table in order; Sair is refused with Não
// and the logoff's login is cancelled last.
void PercorreMenu(TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro, TCustomForm& Principal) {
  for (const TItemMenuPrincipal& Item : ItensMenuPrincipal()) {
    // These two kinds get no note, so a test that looks up notes for the whole table must skip
    // them as well.
    if (Item.Acao == amSeparador || Item.Acao == amLogoff) continue;
    // Both lists grow over the whole run. Their sizes before the choice mark where this item's own
    // forms and texts begin.
    const size_t Forms = Janelas.Mostrados().size(), Mensagens = Roteiro.Textos().size();
    // The refusal keeps the program open, so that the items after this one in the table can still
    // be walked.
    if (Item.Acao == amSair) Roteiro.Responde("Não");
    // The handler must be waiting before the choice, because the form opens inside EscolheMenu.
    // Every handler queued here does the same thing, so one left over from a disabled item can
    // serve the next form without changing the result.
    if (Item.Acao == amAbre && RotinaDisponivel(Item.Rotina)) Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
    if (PerguntasAoFechar.count(Item.Rotina)) Roteiro.Responde("Sim");
    // False means the item could not be chosen. That is not a failure here: it becomes the digit 0
    // of the note, and the calling test decides which digit is right for its user.
    const bool Escolhido = Driver::EscolheMenu(Principal, Item.Nome);
    // An answer the item did not take (its screen refused by a right) would
    // answer a later question.
    Roteiro.DescartaRespostas();
    std::vector<std::string> NovosForms, NovasMensagens;
    for (size_t I = Forms; I < Janelas.Mostrados().size(); ++I) NovosForms.push_back(Janelas.Mostrados()[I].Classe);
    const auto Textos = Roteiro.Textos();
    for (size_t I = Mensagens; I < Textos.size(); ++I) NovasMensagens.push_back(Textos[I]);
    // An item that opened the About form gives "imSobre|1|FTLibSobre"; a disabled one gives
    // "imCadClientes|0". The name must stay before the first bar, where Percorre cuts the note.
    AnotaNoFilho(std::string(Item.Nome) + (Escolhido ? "|1" : "|0") + Efeito(NovosForms, NovasMensagens));
  }
}

// What choosing an enabled item shows.
std::string EfeitoEsperado(const TItemMenuPrincipal& Item) {
  // The result has the format of Efeito without the digit, so a caller puts "1" before it and
  // compares it with the note as a whole. It describes an enabled item; for a disabled one the
  // expected note is just "0".
  switch (Item.Acao) {
    case amAbre: {
      // The routine must be in the catalogue, since R is used without a null check.
      // CadaItemChamaUmaRotinaConhecidaComValoresQueElaAceita verifies this for the amAbre items
      // of the table.
      const TRotinaAbertura* R = ProcuraRotinaAbertura(Item.Rotina);
      // A routine with an empty Abre has no form yet. Its item stays enabled, and choosing it
      // shows one text and no form.
      if (!R->Abre) return Efeito({}, {TextoTelaIndisponivel(*R)});
      const auto Pergunta = PerguntasAoFechar.find(Item.Rotina);
      // The form comes first, then the question asked when the walk closes it. For
      // AbreManSituacaoTributaria that is "|F", the class, and "|MDeseja cancelar operação ?".
      return Efeito({R->Classe}, Pergunta == PerguntasAoFechar.end() ? std::vector<std::string>{}
                                                                     : std::vector<std::string>{Pergunta->second});
    }
    case amSair: return Efeito({}, {PerguntaSaida});
    // Submenus and the remaining kinds are expected to show neither form nor text, so their whole
    // note is "1".
    default: return "";
  }
}

// Holds the server for the suite and gives each test a fresh ini file that leads the client to it.
// The users, rights and settings in SetUpTestSuite are the ground for the expected values below:
// changing a row there can turn an item on or off in several tests.
class MenuPrincipal : public ::testing::Test {
protected:
  // COMUM has no right to any company; DIREITOS has company 1 with the
  // items "&Clientes" disabled and "Países" hidden by its rights.
  static void SetUpTestSuite() {
    // The server comes first because the rows are written into its own database file. It is built
    // once for the suite and lives until TearDownTestSuite deletes it.
    Servidor = new TServidorTeste();
    TBancoTeste B(Servidor->Arquivo());
    // Rows go in before those that refer to them. For DIREITOS the chain is user 11, its access
    // 111 to system 2, and form right 310 on form 30; from 310 hang component 40 with HABILITADO
    // 'N' and component 41 with VISIVEL 'N'. COMUM has access 110 but no row in
    // USUARIOSPOREMPRESA. Its rights 311 to 316 are selected from FORMS by internal name, so a
    // name absent from that table inserts nothing and raises no error.
    Executa(B.Banco, {
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (10, 110, 'COMUM', '" +
            HashSenhaUsuario("COMUM1", 1000) + "', 'N')",
        "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (11, 111, 'DIREITOS', '" +
            HashSenhaUsuario("DIR1", 1000) + "', 'N')",
        "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (110, 2, 10, 'S')",
        "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (111, 2, 11, 'S')",
        "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (1011, 1, 11)",
        "insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (30, 2, 'FMenuPrincipalKovarLoja')",
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " values (310, 30, 111, 'S', 'S', 'S', 'S', 'S')",
        // COMUM may open the holidays, an item kept without a company.
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " select 311, PK, 110, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadFeriados'",
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " select 312, PK, 110, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadConfigRelatorios'",
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " select 313, PK, 110, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadEmpresa'",
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " select 314, PK, 110, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadGrupoEmpresas'",
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " select 315, PK, 110, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'ICMSPorEstado'",
        "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
        " select 316, PK, 110, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadBancos'",
        "insert into COMPONENTES (PK, NOMEINTERNO) values (40, 'imCadClientes')",
        "insert into COMPONENTES (PK, NOMEINTERNO) values (41, 'imCadPaises')",
        "insert into COMPONENTESUSUARIOS (PK, FK_COMPONENTES, FK_FORMSUSUARIO, HABILITADO, VISIVEL)"
        " values (410, 40, 310, 'N', 'S')",
        "insert into COMPONENTESUSUARIOS (PK, FK_COMPONENTES, FK_FORMSUSUARIO, HABILITADO, VISIVEL)"
        " values (411, 41, 310, 'S', 'N')",
        // The stock entry by reference opens only with a default unit.
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (940, 1, 'UNP', 'UNIDADE PADRAO')",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_UNIDADEMEDIDADEFAULT) values (1, 1, 940)"
        " matching (FK_EMPRESAS)",
        "create or alter procedure P_ALERTASSISTEMA (IPKSISTEMA integer, IPKUSUARIO integer) returns ("
        " IFK_EMPRESAS integer, SNOMEEMPRESA varchar(60), IPKALERTA integer, SALERTA varchar(200),"
        " IRETORNOAUX integer, DRETORNOAUX date, SRETORNOAUX varchar(200)) as begin"
        " if (IPKSISTEMA <> 2) then exit;"
        " IFK_EMPRESAS = 1; SNOMEEMPRESA = 'EMPRESA'; IPKALERTA = 4; SALERTA = 'Títulos vencidos'; suspend;"
        " IFK_EMPRESAS = 2; IPKALERTA = 1; SALERTA = 'Notas a transmitir'; suspend;"
        " IFK_EMPRESAS = 1; IPKALERTA = 2; SALERTA = 'Números a inutilizar'; IRETORNOAUX = 1;"
        " SRETORNOAUX = '15;20'; suspend;"
        " IPKALERTA = 10; SALERTA = 'Outro'; suspend;"
        " end",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO, LANCAITENSPEDIDOVENDAPORGRADE,"
        " USACONFIRMACAOENTREGA, APROVACAOPEDIDOCOMPRA, USACAIXA) values (1, 1, 'N', 'S', 'S', 'N', 'N') matching (FK_EMPRESAS)",
        // The reduced order form opens with a default order operation and ICMS type.
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 1 where FK_EMPRESAS = 1",
        // The station's cash desk with its series' print form and the withdrawal account of the cash register.
        "insert into CAIXA (PK, FK_EMPRESAS, CODIGO, DESCRICAO) values (950, 1, 950, 'FRENTE')",
        "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO) values (950, 1, 950)",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_CONFIGURACAOFORMULARIOS) values (950, 1, 950, 950)",
        "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (950, 1)",
        "update CONFIGURACAOLOJA set FK_CONTACORRENTESANGRIA = 950 where FK_EMPRESAS = 1",
        // The rental billing opens with its series, operation and service.
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA) values (960, 1, 960)",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (960, 1, 1, 'LOC',"
        " 'LOCACAO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (960, 960, 'LOC', 'LOCACAO')",
        "update CONFIGURACAOLOJA set FK_SERIENOTALOCACAO = 960, FK_OPNOTAFISCALLOCACAO = 20,"
        " FK_GRADEPRODUTOLOCACAO = 960 where FK_EMPRESAS = 1",
        // The return invoice's operation of the cancelled maintenance quotations.
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALREMESSA = 20 where FK_EMPRESAS = 1",
    });
    // The configuration form looks the accountant's municipality up in the postal-code base.
    std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini", std::ios::app)
        << "[Correio]\nServerName=" << CriaBancoFixo(Servidor->Arquivo(), "correio", {TabelaLocaisCorreio}) << "\n";
  }
  static void TearDownTestSuite() {
    delete Servidor;
    Servidor = nullptr;
  }
  void SetUp() override {
    // The program writes to this file too, such as the company chosen in the selection form.
    // Without the removal, keys saved by one test would reach the next.
    fs::remove(ArquivoIni());
    TIniFile Ini(ArquivoIni());
    Ini.WriteString("Server", "IpServer", "127.0.0.1");
    // The port and the fingerprint below are asked of the running server, so they cannot be fixed
    // texts.
    Ini.WriteString("Server", "PortaServer", std::to_string(Servidor->Porta()));
    Ini.WriteString("Server", "ImpressaoServidor", Servidor->Impressao());
    Ini.WriteString("Client", "EmpresaSelecionada", "1");
    // These three values point at rows of SetUpTestSuite: price list 30, cash desk 950 and series
    // 950. The numbers must change together with those rows.
    Ini.WriteString("Client", "TabelaPreco", "30");
    Ini.WriteString("Client", "CaixaSelecionado", "950");
    Ini.WriteString("Client", "SerieNota", "950");
  }
  void TearDown() override { fs::remove(ArquivoIni()); }
  static std::string ArquivoIni() { return PastaDoPrograma() + "KovraEmpresarial.ini"; }

  // The run of a user who logs in, walks the menu and leaves.
  // SemEmpresa: the user has no right to the company, so the selection
  // opens after the login; it is cancelled.
  static std::map<std::string, std::string> Percorre(const std::string& Usuario, const std::string& Senha,
                                                     bool SemEmpresa = false) {
    // The handlers are queued in the order the forms appear: login, then the company selection if
    // the user has no company, then the main window. With SemEmpresa set wrongly, the handler of
    // one form would meet another.
    const TVisto V = ExecutaPrograma([&](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
      Janelas.QuandoAbrir([&](TCustomForm& Form) { TentaLogin(Form, Usuario, Senha); });
      if (SemEmpresa) Janelas.QuandoAbrir([](TCustomForm& Form) { Confirma(Form, "BtnCancela"); });
      // This runs while the main window is open, and PercorreMenu queues further handlers from
      // inside it. Janelas and Roteiro are therefore captured by reference, to reach the same
      // queues.
      Janelas.QuandoAbrir([&Janelas, &Roteiro](TCustomForm& Principal) {
        PercorreMenu(Janelas, Roteiro, Principal);
        // Queued only after the walk, because PercorreMenu discards the waiting answers after each
        // item and an earlier "Sim" would be lost. Escape then brings up the question it answers.
        Roteiro.Responde("Sim");
        Driver::Pressiona(Teclas::VK_ESCAPE);
      });
    });
    std::map<std::string, std::string> Notas;
    // Cut at the first bar only: "imSobre|1|FTLibSobre" becomes the key "imSobre" with the value
    // "1|FTLibSobre". A note without a bar would be both key and value, since npos + 1 is 0. A
    // repeated name keeps its last note.
    for (const auto& N : V.Notas) Notas[N.substr(0, N.find('|'))] = N.substr(N.find('|') + 1);
    // The leaving question has to be the last text, which shows that no other box came up after
    // the walk. back() needs at least one message.
    EXPECT_EQ(V.Mensagens.back(), PerguntaSaida);
    return Notas;
  }

  // Static, because SetUpTestSuite and TearDownTestSuite run without a fixture object. The tests
  // use it but do not own it.
  static TServidorTeste* Servidor;
};
TServidorTeste* MenuPrincipal::Servidor = nullptr;

TEST(CatalogoAbertura, CadaItemChamaUmaRotinaConhecidaComValoresQueElaAceita) {
  for (const TItemMenuPrincipal& Item : ItensMenuPrincipal()) {
    if (Item.Acao != amAbre) continue;
    SCOPED_TRACE(Item.Nome);
    const TRotinaAbertura* R = ProcuraRotinaAbertura(Item.Rotina);
    // An ASSERT and not an EXPECT, as the next line uses R.
    ASSERT_NE(R, nullptr) << Item.Rotina;
    // The number of values the item carries must be one the routine lists in Quantidades; the
    // values themselves are not checked here.
    EXPECT_NE(std::find(R->Quantidades.begin(), R->Quantidades.end(), Item.Valores.size()), R->Quantidades.end());
  }
  // Both misuses must end in an exception and open nothing: a known routine given two values it
  // does not take, and a name the catalogue does not have.
  EXPECT_THROW(AbreRotina("AbreCadClientes", nullptr, {0, 0}), std::logic_error);
  EXPECT_THROW(AbreRotina("AbreNada", nullptr, {}), std::logic_error);
}

// forms/TelasPorFazer.txt holds, one a line, the open routines whose forms are not built yet.
TEST(CatalogoAbertura, TelasPorFazerSaoAsQueFaltam) {
  std::ifstream Arquivo(fs::path(PASTA_FONTES) / "forms" / "TelasPorFazer.txt");
  ASSERT_TRUE(Arquivo);
  std::set<std::string> Listadas, Faltam;
  for (std::string Linha; std::getline(Arquivo, Linha);) {
    if (!Linha.empty()) {
      // insert returns false in second when the line is already in the set, so a routine listed
      // twice fails here, where the comparison of sets below would not show it.
      EXPECT_TRUE(Listadas.insert(Linha).second) << Linha;
    }
  }
  for (const TRotinaAbertura& R : RotinasAbertura())
    if (!R.Abre) Faltam.insert(R.Nome);
  // Equality works both ways: a routine that gains its form must leave the file, and a new one
  // without a form must be added to it.
  EXPECT_EQ(Listadas, Faltam);
}

// forms/faturamento/README.md lists, between its marks, the invoice form's
// routines still to come: those the program's start leaves empty.
TEST(CatalogoAbertura, RotinasDaNotaSaidaPorFazerSaoAsDoReadme) {
  // This must run before RotinasNotaSaidaPorFazer is read, because the routines it installs no
  // longer count as still to come.
  InstalaDialogosDocumentos();
  std::ifstream Arquivo(fs::path(PASTA_FONTES) / "forms" / "faturamento" / "README.md");
  ASSERT_TRUE(Arquivo);
  std::vector<std::string> Listadas;
  bool Dentro = false;
  for (std::string Linha; std::getline(Arquivo, Linha);) {
    // A mark counts only when it is the whole line, so an indent or a trailing space would hide
    // it. Between the marks just the lines that begin with "- " are taken, without those two
    // characters; the rest of the text is passed over.
    if (Linha == "<!-- rotinas-nota-saida -->") Dentro = true;
    else if (Linha == "<!-- /rotinas-nota-saida -->") Dentro = false;
    else if (Dentro && Linha.rfind("- ", 0) == 0) Listadas.push_back(Linha.substr(2));
  }
  // These are vectors, so the order of the list matters too, unlike in the test of
  // TelasPorFazer.txt.
  EXPECT_EQ(Listadas, RotinasNotaSaidaPorFazer());
}

TEST_F(MenuPrincipal, AdministradorComEmpresaPercorreTodoOMenu) {
  const auto Notas = Percorre("ADMINISTRADOR", SenhaAdministradorTeste);
  // Off by the company's settings.
  const std::vector<std::string> Desligados{
      "imAprovacaoPedidoCompra",  "imAprovacaoPedidoVenda",     "imCadCentroCusto",
      "imCadRateioCentroCusto",   "imExportaCentroCustos",      "imCadNivelAreas",
      "imCadAreas",               "imCadRateioAreas",           "imCadClassificacaoFinanceira",
      "imExportaClassificacaoFinanceira", "imLctoPrecoPorGrade"};
  for (const TItemMenuPrincipal& Item : ItensMenuPrincipal()) {
    if (Item.Acao == amSeparador || Item.Acao == amLogoff) continue;
    SCOPED_TRACE(Item.Nome);
    const bool Desligado = std::find(Desligados.begin(), Desligados.end(), Item.Nome) != Desligados.end();
    // Stops at an item that left no note, because at() on the next line would throw.
    ASSERT_TRUE(Notas.count(Item.Nome));
    // A disabled item must have exactly "0", with no form or text after it. An enabled one must
    // match digit, form and question together: for Sair, "1|MDeseja Abandonar o Sistema ?".
    EXPECT_EQ(Notas.at(Item.Nome), Desligado ? "0" : "1" + EfeitoEsperado(Item));
  }
  // The manifest's registrations and operation forms open their screens.
  for (const auto& [Item, Classe] : std::vector<std::pair<std::string, std::string>>{
           {"imCadastroMDF", "TCadMDF"},
           {"imVeiculos", "TCadVeiculos"},
           {"imStatusServicoMDFe", "TVerificaStatusMDFe"},
           {"imConsultaMDFe", "TConsultaMDFe"},
           {"imCancelaMDFe", "TCancelaMDFe"},
           {"imEncerramentoMDFe", "TEncerramentoMDFe"},
           {"imStatusServicoNFe", "TVerificaStatusNFe"},
           {"imLeAprovacaoNFe", "TLeAprovacaoNFe"},
           {"imRecriaArquivoXMLcomAprovacao", "TRecriaArqXMLNFeAprovado"},
           {"imConsultaNFe", "TConsultaNFe"},
           {"imCancelaNFe", "TCancelaNFe"},
           {"imInutilizacaNumeracaoNFe", "TInutilizaNFe"},
           {"LeAprovaodaCCe1", "TLeAprovacaoCCe"},
           {"imTransmiteNFe", "TTransmissaoNFe"},
           {"ransmiteNFeporDPEC1", "TTransmissaoNFeDPEC"},
           {"imImprimeDANFE", "TSelImpressaoDanfe"},
           {"imEnviarEmailDanfe", "TSelEmailDanfe"},
           {"imEnviarArquivosNFeEmLote", "TSelCompactaArquivoNFe"},
           {"imEnviarArquivosNFeEmLoteCliente", "TSelCompactaArquivoNFeCliente"},
           {"ImportaNotasFiscaisemitidaspeloXML1", "TSelImportaXMLNFSaida"},
           {"imCancelamentoNotaFiscal", "TCadCancelamentoNota"},
           {"imRenumeraNotasSaida", "TRenumeraNotaSaida"},
           {"imRenumeracaoRPS", "TRenumeraNotaSaida"},
           {"imCadNotaFiscalSaida", "TCadNotaFiscalSaida"}})
    EXPECT_EQ(Notas.at(Item), "1" + Efeito({Classe}, {})) << Item;
  // Only the digit is compared here; what the item showed is checked in the loop above.
  EXPECT_EQ(Notas.at("imCadTiposGrade").substr(0, 1), "1");
  EXPECT_EQ(Notas.at("imRelResumodeMovtoEstoquePorGrupoXFornecedor"), "1");
  EXPECT_EQ(Notas.at("imSobre"), "1|FTLibSobre");
}

// The company that apportions by cost centre and area and classifies its
// titles: the registrations and exports those settings switch on open their screens.
TEST_F(MenuPrincipal, RateiosEClassificacaoLigadosAbremSuasTelas) {
  // Writes one value to the three settings at once. The statement updates the row of company 1 or
  // creates it, so it can be called repeatedly.
  const auto Configura = [](const char* Valor) {
    TBancoTeste B(Servidor->Arquivo());
    const std::string V = std::string("'") + Valor + "'";
    Executa(B.Banco, {"update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, UTILIZARATEIOCENTROCUSTO,"
                      " UTILIZARATEIOAREAS, UTILIZACLASSFINANCEIRA) values (1, " + V + ", " + V + ", " + V +
                      ") matching (FK_EMPRESA)"});
  };
  Configura("S");
  const auto Notas = Percorre("ADMINISTRADOR", SenhaAdministradorTeste);
  // Put back before the checks, so that a failed one cannot leave the settings on. The database
  // outlives this test, and AdministradorComEmpresaPercorreTodoOMenu expects these same eight
  // items off.
  Configura("N");
  const std::vector<std::string> Ligados{"imCadCentroCusto", "imCadRateioCentroCusto", "imExportaCentroCustos",
                                         "imCadNivelAreas",  "imCadAreas",             "imCadRateioAreas",
                                         "imCadClassificacaoFinanceira", "imExportaClassificacaoFinanceira"};
  for (const TItemMenuPrincipal& Item : ItensMenuPrincipal()) {
    if (std::find(Ligados.begin(), Ligados.end(), Item.Nome) == Ligados.end()) continue;
    SCOPED_TRACE(Item.Nome);
    EXPECT_EQ(Notas.at(Item.Nome), "1" + EfeitoEsperado(Item));
    // For a routine without a form, the expected effect would be the text on its unavailability,
    // and the comparison above would pass with no screen opened. This line rules that out.
    EXPECT_EQ(EfeitoEsperado(Item).find("disponível"), std::string::npos);
  }
}

TEST_F(MenuPrincipal, AtalhosAbremSuasRotinas) {
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    Janelas.QuandoAbrir([](TCustomForm& Form) { TentaLogin(Form, "ADMINISTRADOR", SenhaAdministradorTeste); });
    Janelas.QuandoAbrir([&Roteiro](TCustomForm& Principal) {
      for (const char* Nome : {"SBProdutos", "SBEstoqueDisponivel", "SBTransportadoras", "SBFornecedores", "SBCotacao",
                               "SBPedidoCompra", "SBNotaEntrada", "SBClientes", "SBOrcamento", "SBPedidoVenda",
                               "SBCaixa", "SBNotaSaida", "SBNotaServico", "SBOrdemProducao"}) {
        auto* Botao = Driver::Procura<TSpeedButton>(Principal, Nome);
        const size_t Mensagens = Roteiro.Textos().size();
        // A disabled button is noted but not clicked. It opens no form, so it must have no handler
        // in the queue below.
        if (Botao->Enabled()) Driver::Clica(*Botao);
        // A text is added only if this click produced one, and then just the last. The note has
        // the form "SBClientes|1", or "SBProdutos|1|" followed by the question.
        AnotaNoFilho(std::string(Nome) + "|" + (Botao->Enabled() ? "1" : "0") +
                     (Roteiro.Textos().size() > Mensagens ? "|" + Roteiro.Textos().back() : ""));
      }
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    // The products' form as by default; the products available for sale, the carriers', suppliers',
    // supplier quotations', purchase orders', incoming invoices', customers', quotations' and orders'
    // forms closed as they opened, the invoice's as by default.
    Janelas.QuandoAbrir([](TCustomForm&) { Driver::Pressiona(Teclas::VK_RETURN); });
    // Handlers and forms are matched by position alone. There are thirteen for the fourteen
    // buttons, since SBCaixa is disabled: Enter for SBProdutos, these nine empty ones from
    // SBEstoqueDisponivel to SBPedidoVenda, Enter for SBNotaSaida and two empty ones for the last
    // two. A button added to the list needs its handler at the same place, or the later forms get
    // the wrong one.
    Janelas.QuandoAbrir([](TCustomForm&) {});
    Janelas.QuandoAbrir([](TCustomForm&) {});
    Janelas.QuandoAbrir([](TCustomForm&) {});
    Janelas.QuandoAbrir([](TCustomForm&) {});
    Janelas.QuandoAbrir([](TCustomForm&) {});
    Janelas.QuandoAbrir([](TCustomForm&) {});
    Janelas.QuandoAbrir([](TCustomForm&) {});
    Janelas.QuandoAbrir([](TCustomForm&) {});
    Janelas.QuandoAbrir([](TCustomForm&) {});
    // The outgoing invoices' form as by default (Enter on its new invoice); the service
    // invoices' and the production orders' forms closed as they opened.
    Janelas.QuandoAbrir([](TCustomForm&) { Driver::Pressiona(Teclas::VK_RETURN); });
    Janelas.QuandoAbrir([](TCustomForm&) {});
    Janelas.QuandoAbrir([](TCustomForm&) {});
    Roteiro.Responde("Sim");
  });
  EXPECT_EQ(V.Notas, (std::vector<std::string>{
                         "SBProdutos|1|Deseja Cancelar a operação",
                         "SBEstoqueDisponivel|1",
                         "SBTransportadoras|1",
                         "SBFornecedores|1",
                         "SBCotacao|1",
                         "SBPedidoCompra|1",
                         "SBNotaEntrada|1",
                         "SBClientes|1",
                         "SBOrcamento|1",
                         "SBPedidoVenda|1",
                         "SBCaixa|0",
                         // An empty list starts a new invoice, refused without NotaSaidaSemPedido.
                         "SBNotaSaida|1|Não se pode lançar Nota Fiscal sem Pedido de Venda.",
                         "SBNotaServico|1",
                         "SBOrdemProducao|1",
                     }));
}

TEST_F(MenuPrincipal, ConfiguracaoConfirmadaReaplicadaAoMenu) {
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    Janelas.QuandoAbrir([](TCustomForm& Form) { TentaLogin(Form, "ADMINISTRADOR", SenhaAdministradorTeste); });
    Janelas.QuandoAbrir([&Janelas](TCustomForm& Principal) {
      auto* Caixa = Driver::Procura<TSpeedButton>(Principal, "SBCaixa");
      // The note joins the button's state and the setting's value: "antes|0N" is a disabled button
      // with USACAIXA at 'N', the value SetUpTestSuite gives it. The test needs that start,
      // because the click below inverts the box.
      AnotaNoFilho(std::string("antes|") + (Caixa->Enabled() ? "1" : "0") + CampoConfiguracaoLoja("USACAIXA").AsString());
      // Queued before the menu item is chosen, as the configuration form opens and closes within
      // EscolheMenu.
      Janelas.QuandoAbrir([](TCustomForm& F) {
        auto& Form = dynamic_cast<TCadConfigKovraLoja&>(F);
        Form.PageControl->SetActivePage(Form.Folha("Caixa"));
        Driver::Clica(*Form.ControleDaColuna("UsaCaixa"));
        Driver::Clica(*Form.BtnConfirma);
      });
      Driver::EscolheMenu(Principal, "imConfiguracaoSistema");
      // Read after the configuration form has closed, through the same button pointer and with no
      // new login. "depois|1S" therefore shows that the confirmed setting reached the open main
      // window.
      AnotaNoFilho(std::string("depois|") + (Caixa->Enabled() ? "1" : "0") + CampoConfiguracaoLoja("USACAIXA").AsString());
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    Roteiro.Responde("Sim");
  });
  EXPECT_EQ(V.Notas, (std::vector<std::string>{"antes|0N", "depois|1S"}));
}

TEST_F(MenuPrincipal, SemFiguraDaEmpresaNaoHaCaixaDoLogo) {
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    Janelas.QuandoAbrir([](TCustomForm& Form) { TentaLogin(Form, "ADMINISTRADOR", SenhaAdministradorTeste); });
    Janelas.QuandoAbrir([](TCustomForm& Principal) {
      // None of the rows added by SetUpTestSuite gives company 1 a picture, so the image control
      // exists but must be hidden.
      AnotaNoFilho(Driver::Procura<TImage>(Principal, "imgLogo")->Visible() ? "logo" : "sem logo");
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    Roteiro.Responde("Sim");
  });
  EXPECT_EQ(V.Notas, std::vector<std::string>{"sem logo"});
}

TEST_F(MenuPrincipal, AlertasNaGradeEDuploClique) {
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    Janelas.QuandoAbrir([](TCustomForm& Form) { TentaLogin(Form, "ADMINISTRADOR", SenhaAdministradorTeste); });
    Janelas.QuandoAbrir([&Roteiro](TCustomForm& Form) {
      auto& Principal = dynamic_cast<TFMenuPrincipalKovarLoja&>(Form);
      AnotaNoFilho(Principal.DBGAlertasSistema->Visible() ? "visível" : "escondida");
      // The expected height is 130 - 54 = 76, from the grid's top at 54 to the logo's top at 130.
      AnotaNoFilho(std::to_string(Principal.DBGAlertasSistema->Height()));
      // The four rows come from P_ALERTASSISTEMA in its order. Row 1 is alert 4 of company 1,
      // answered by the text about KovraFinan. Row 2 belongs to company 2, not the selected one.
      // Row 3 is alert 2 with '15;20' and opens the voiding form. Row 4 is alert 10, which does
      // nothing.
      for (int Linha = 1; Linha <= 4; ++Linha) {
        const size_t Mensagens = Roteiro.Textos().size();
        // Record numbers start at 1. The record is set first because the double-click handler is
        // called directly, with no mouse position to choose a row.
        Principal.cdsAlertasSistema().SetRecNo(Linha);
        Principal.DBGAlertasSistema->OnDblClick(Principal.DBGAlertasSistema);
        // Row 3 opens a form and no text, so it yields two notes: the form's own, then "nada".
        // With row 4's "nada" this makes the two at the end of the expected list.
        AnotaNoFilho(Roteiro.Textos().size() > Mensagens ? Roteiro.Textos().back() : "nada");
      }
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    // The gap's alert: the voiding form with the series' range.
    Janelas.QuandoAbrir([](TCustomForm& Form) {
      // The edits are found by component name and read through their common base; a component of
      // another kind would throw bad_cast. The text is trimmed, so padding around the number does
      // not count.
      const auto Texto = [&Form](const char* Nome) {
        return Utf8::Apara(dynamic_cast<TCustomEdit&>(*Form.FindComponent(Nome)).Text());
      };
      AnotaNoFilho(Form.Caption() + "|" + Texto("ENNotaInicial") + "|" + Texto("ENNotaFinal"));
      Form.Close();
    });
    Roteiro.Responde("Sim");
  });
  // The grid's top is below the toolbar; it stops at the logo's top.
  EXPECT_EQ(V.Notas, (std::vector<std::string>{
                         "visível", std::to_string(130 - 54), "Alerta só pode ser acessado pelo KovraFinan.",
                         "Alerta não refere-se a Empresa selecionada.", "Inutilização de  NF-e|15|20", "nada",
                         "nada"}));
}

TEST_F(MenuPrincipal, SemEmpresaSoOsNoveItens) {
  // COMUM has no company, hence the true: the company selection opens between the login and the
  // main window, and Percorre cancels it.
  const auto Notas = Percorre("COMUM", "COMUM1", true);
  const std::vector<std::string> Nove{"imCadEmpresas", "imSelecaoEmpresas", "imCadAliquotadeICMSporEstado",
                                      "imCadGrupoEmpresas", "imCadBancos", "imSair", "imConfiguradorRelatorios",
                                      "imTabelaFeriados", "imTrocaUsuario"};
  for (const TItemMenuPrincipal& Item : ItensMenuPrincipal()) {
    // Submenus are left out too, so this test says nothing about whether they stay enabled.
    if (Item.Acao == amSeparador || Item.Acao == amLogoff || Item.Acao == amSubmenu) continue;
    SCOPED_TRACE(Item.Nome);
    const bool Mantido = std::find(Nove.begin(), Nove.end(), Item.Nome) != Nove.end();
    // A kept item must also do its work, not merely be enabled. The screens among them open for
    // COMUM through the form rights 311 to 316, so a new kept screen needs a right of its own
    // there.
    EXPECT_EQ(Notas.at(Item.Nome), Mantido ? "1" + EfeitoEsperado(Item) : "0");
  }
}

// A new installation: no company chosen yet. The first run opens the
// company selection after the login; cancelled, the menu stays without a
// company, and the menu's selection chooses one (a cancelled choice changes
// nothing); the next run starts on it.
TEST_F(MenuPrincipal, PrimeiraExecucaoAbreASelecaoDeEmpresas) {
  {
    TIniFile Ini(ArquivoIni());
    // Removes just the company that SetUp wrote; the server's address, port and fingerprint stay,
    // so the login still works.
    Ini.DeleteKey("Client", "EmpresaSelecionada");
  }
  const auto Habilitado = [](TCustomForm& Principal, const char* Item) {
    return std::string(Item) + (Driver::Procura<TMenuItem>(Principal, Item)->Enabled() ? " 1" : " 0");
  };
  // The companies offered noted, and the choice confirmed or cancelled.
  const auto Seleciona = [](bool Confirmada) {
    // Confirmada is captured by value because the handler runs long after Seleciona has returned.
    return [Confirmada](TCustomForm& Form) {
      auto& Selecao = dynamic_cast<TLibSelecaoEmpresas&>(Form);
      std::string Lista;
      for (Selecao.cdsEmpresas.First(); !Selecao.cdsEmpresas.Eof(); Selecao.cdsEmpresas.Next())
        Lista += Selecao.cdsEmpresas.FieldByName("CODIGO").AsString() + " " +
                 Selecao.cdsEmpresas.FieldByName("NOMEREDUZ").AsString() + ";";
      AnotaNoFilho(Lista);
      // The loop leaves the dataset at its end. Going back to the first record gives the
      // confirmation a current company to take.
      Selecao.cdsEmpresas.First();
      Confirma(Form, Confirmada ? "BtnConfirma" : "BtnCancela");
    };
  };
  const TVisto Primeira = ExecutaPrograma([&](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    Janelas.QuandoAbrir([](TCustomForm& Form) { TentaLogin(Form, "ADMINISTRADOR", SenhaAdministradorTeste); });
    Janelas.QuandoAbrir(Seleciona(false));
    Janelas.QuandoAbrir([&](TCustomForm& Principal) {
      AnotaNoFilho(Habilitado(Principal, "imCadClientes"));
      // Cancelled first, while there is still no company: the key stays 0 and imCadClientes stays
      // off. Confirmed next, the key becomes 1 and the item goes on within the same run.
      for (const bool Confirmada : {false, true}) {
        Janelas.QuandoAbrir(Seleciona(Confirmada));
        Driver::EscolheMenu(Principal, "imSelecaoEmpresas");
        AnotaNoFilho(std::to_string(KvAmbiente().PkEmpresa()) + " " + Habilitado(Principal, "imCadClientes"));
      }
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    Roteiro.Responde("Sim");
  });
  // The first selection comes before the main window, opened by the start of the program; the last
  // two are the menu's, one for each turn of the loop.
  EXPECT_EQ(Primeira.Forms, (std::vector<std::string>{"TLibSenhaEntrada", "TLibSelecaoEmpresas", "TFMenuPrincipalKovarLoja",
                                                      "TLibSelecaoEmpresas", "TLibSelecaoEmpresas"}));
  EXPECT_EQ(Primeira.Notas,
            (std::vector<std::string>{"1 Empresa Principal;", "imCadClientes 0", "1 Empresa Principal;",
                                      "0 imCadClientes 0", "1 Empresa Principal;", "1 imCadClientes 1"}));
  // The confirmed choice has gone back to the ini file, under the key removed at the start. The
  // second run depends on it.
  EXPECT_EQ(TIniFile(ArquivoIni()).ReadString("Client", "EmpresaSelecionada", ""), "1");

  // No handler for the selection is queued this time: with the company saved, the main window must
  // follow the login directly.
  const TVisto Segunda = ExecutaPrograma([&](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    Janelas.QuandoAbrir([](TCustomForm& Form) { TentaLogin(Form, "ADMINISTRADOR", SenhaAdministradorTeste); });
    Janelas.QuandoAbrir([&](TCustomForm& Principal) {
      AnotaNoFilho(Habilitado(Principal, "imCadClientes"));
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    Roteiro.Responde("Sim");
  });
  EXPECT_EQ(Segunda.Notas, std::vector<std::string>{"imCadClientes 1"});
}

TEST_F(MenuPrincipal, DireitosDoUsuarioDesabilitamEEscondemItens) {
  const auto Notas = Percorre("DIREITOS", "DIR1");
  EXPECT_EQ(Notas.at("imCadClientes"), "0");
  // A hidden item and a disabled one are both noted "0", since neither can be chosen; the note
  // does not tell them apart. imCadFornecedores, without a row in COMPONENTESUSUARIOS, shows that
  // the other items stay on.
  EXPECT_EQ(Notas.at("imCadPaises"), "0");
  EXPECT_EQ(Notas.at("imCadFornecedores").substr(0, 1), "1");
}

TEST_F(MenuPrincipal, LogoffCanceladoEncerraSemPerguntar) {
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao&) {
    Janelas.QuandoAbrir([](TCustomForm& Form) { TentaLogin(Form, "ADMINISTRADOR", SenhaAdministradorTeste); });
    Janelas.QuandoAbrir([](TCustomForm& Principal) { Driver::EscolheMenu(Principal, "imTrocaUsuario"); });
    // Meets the second login, opened by the logoff. No answer is queued in this test, because
    // cancelling that login must end the program without the question on leaving.
    Janelas.QuandoAbrir([](TCustomForm& Login) { Confirma(Login, "BtnCancela"); });
  });
  EXPECT_EQ(V.Forms, (std::vector<std::string>{"TLibSenhaEntrada", "TFMenuPrincipalKovarLoja", "TLibSenhaEntrada"}));
  EXPECT_TRUE(V.Mensagens.empty());
}

TEST_F(MenuPrincipal, LogoffComOutroUsuarioRefazOMenu) {
  const TVisto V = ExecutaPrograma([](TDriverComTimers& Janelas, TRoteiroInteracao& Roteiro) {
    Janelas.QuandoAbrir([](TCustomForm& Form) { TentaLogin(Form, "ADMINISTRADOR", SenhaAdministradorTeste); });
    Janelas.QuandoAbrir([&Janelas](TCustomForm& Principal) {
      // This really chooses the item, so the customers' form opens here. The handler for the new
      // login is queued only afterwards, or that form would take it.
      AnotaNoFilho(Driver::EscolheMenu(Principal, "imCadClientes") ? "antes 1" : "antes 0");
      Janelas.QuandoAbrir([](TCustomForm& Login) { TentaLogin(Login, "COMUM", "COMUM1"); });
      Driver::Clica(*Driver::Procura<TSpeedButton>(Principal, "SBLogoff"));
      // COMUM has no company, so the item allowed a moment ago is refused in the same main window.
      // The toolbar button is noted separately, since it has to follow the menu.
      AnotaNoFilho(Driver::EscolheMenu(Principal, "imCadClientes") ? "depois 1" : "depois 0");
      AnotaNoFilho(Driver::Procura<TSpeedButton>(Principal, "SBClientes")->Enabled() ? "botao 1" : "botao 0");
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    // Answers are used in the order queued: "Ok" goes to a box that comes before the question on
    // leaving, and "Sim" to that question, which must be the last text.
    Roteiro.Responde("Ok");
    Roteiro.Responde("Sim");
  });
  EXPECT_EQ(V.Notas, (std::vector<std::string>{"antes 1", "depois 0", "botao 0"}));
  EXPECT_EQ(V.Mensagens.back(), PerguntaSaida);
}

}  // namespace
