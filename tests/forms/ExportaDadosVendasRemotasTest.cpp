// The remote sellers' data export driven by clicks over a real database: the
// sellers who sell away listed and marked, the file's bytes against the
// fixture with and without the customers' block, the refusal of two sellers
// with "Exporta Clientes", and the e-mail to a local SMTP server with the
// marked sellers' e-mail addresses as blind copies and the file attached.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibEmail.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/LibEmailDireto.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/DataSource.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/SmtpFalso.h"
#include "tests/forms/SessaoTelas.h"

namespace {

namespace fs = std::filesystem;
using DriverVendasRemotas = TDriverSemJanela;

// Read in binary so the line ends are compared byte for byte. A file that cannot be opened gives
// an empty string, which then fails the comparison with the fixture.
std::string LeArquivoRemoto(const fs::path& Caminho) {
  std::ifstream F(Caminho, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(F), {});
}

// Sellers 7 (e-mail and web site) and 8 (e-mail) sell away, 9 does not.
// Products P1 (a description of two lines, 12.56 in the first price table,
// one decimal for values) and P2 (inactive, no price); the term "30 DIAS";
// customer 9011 of seller 7 with a phone and an e-mail, 9010 of seller 8.
class ExportaDadosVendasRemotasTela : public ::testing::TestWithParam<TTransporte> {
protected:
  void SetUp() override {
    // Settings of this process alone (the session removes the file).
    KvAmbiente().ArquivoIni = "SessaoTelasTeste-" + std::to_string(::getpid()) + ".ini";
    // Both transports may run in one process and so share this folder's name; clearing it first
    // keeps a file from an earlier run from being taken for this one's.
    fs::remove_all(Pasta);
    fs::create_directories(Pasta);
    GravaIniCliente("Diretorios", "DirIntegracaoVendasRemota", Pasta.string());
    // The mail settings point at the local server's port, which is why Smtp must already be
    // running. Some rows are there to tempt the export: seller 7's web site is inserted before the
    // e-mail, so the address must be chosen by type, and seller 9 has an e-mail although not
    // listed. The price 12.56 has one digit more than the single decimal configured.
    Sessao.Executa({
        "update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILUSUARIO,"
        " ENVIOEMAILSENHA, ENVIOEMAILPORTA, ENVIOEMAILUSASSL, ENVIOEMAILUSATLS) values (1, 'conta@empresa.com.br',"
        " '127.0.0.1', 'conta', '" + CriptografaTexto("senha", ConjuntoChavesSenhas) + "', " +
            std::to_string(Smtp.Porta()) + ", 'N', 'N') matching (PK)",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, VENDAEXTERNAATIVA, FK_GRUPOEMPRESAS) values (9007, 7, 'ANA', 'S', 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, VENDAEXTERNAATIVA, FK_GRUPOEMPRESAS) values (9008, 8, 'BRUNO', 'S', 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, VENDAEXTERNAATIVA, FK_GRUPOEMPRESAS) values (9009, 9, 'CAIO', 'S', 'N', 1)",
        "insert into VENDEDORINTERNET (PK, FK_VENDEDORES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
        " values (9001, 9007, 2, 'www.ana.com.br')",
        "insert into VENDEDORINTERNET (PK, FK_VENDEDORES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
        " values (9002, 9007, 1, 'ana@vendas.com.br')",
        "insert into VENDEDORINTERNET (PK, FK_VENDEDORES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
        " values (9003, 9008, 1, 'bruno@vendas.com.br')",
        "insert into VENDEDORINTERNET (PK, FK_VENDEDORES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
        " values (9004, 9009, 1, 'caio@vendas.com.br')",
        "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (9901, 'PC', 'PECA')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADESAIDA) values (9001, 1, 'P1', 'PARAFUSO', 9901)",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_UNIDADESAIDA) values (9002, 1, 'P2', 'PORCA', 9901)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (9001, 9001, 'P1',"
        " 'PARAFUSO' || ascii_char(13) || ascii_char(10) || 'SEXTAVADO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (9002, 9002, 'P2', 'PORCA', 'N')",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS, ATUALIZAPORGRADE)"
        " values (9030, 930, 'VAREJO', 1, 'N')",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 9030)"
        " matching (PK)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (9001, 9001, 9030, 12.56)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES) values (1, 1, 1)"
        " matching (FK_EMPRESAS)",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (9001, 30, '30 DIAS', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CPF, PESSOAJURIDICA, CLIENTE, FK_EMPRESAS)"
        " values (9010, 9010, 'JOAO', 'JOAO', '111.444.777-35', 'N', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CPF, PESSOAJURIDICA, CLIENTE, FK_EMPRESAS)"
        " values (9011, 9011, 'MARIA JOSÉ', 'MARIA', '390.533.447-05', 'N', 'S', 1)",
        "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (9011, 9011, 2,"
        " '(11) 3333-4444')",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
        " values (9011, 9011, 1, 'maria@cliente.com.br')",
        "insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES) values (9010, 9010, 9008)",
        "insert into VENDEDORCLIENTE (PK, FK_ENTIDADES, FK_VENDEDORES) values (9011, 9011, 9007)",
    });
    // Comes after the inserts, as they change CONFIGURACAOLOJA.
    RecarregaConfiguracaoLoja();
    GravaIniCliente("eMail", "EnviaEMailDireto", "S");
    // The sending routine is shared by the whole process, so the one in place before is kept for
    // TearDown to put back.
    Anterior = InstalaRotinaEnviaEmail(EnviaEmail);
  }
  // Undoes what outlives the fixture: the sending routine, the two settings and the folder. The
  // members are still alive at this point, as they are destroyed only after TearDown.
  void TearDown() override {
    InstalaRotinaEnviaEmail(Anterior);
    GravaIniCliente("eMail", "EnviaEMailDireto", "N");
    GravaIniCliente("Diretorios", "DirIntegracaoVendasRemota", "");
    fs::remove_all(Pasta);
  }
  static void Clica(TComponent& Raiz, const std::string& Nome) {
    auto* C = DriverVendasRemotas::Procura<TControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    ASSERT_TRUE(C->Enabled()) << Nome;
    DriverVendasRemotas::Clica(*C);
  }
  // The focus enters the box before the click and leaves it for ECArquivo afterwards, so the next
  // button is pressed with the box already left, as a user would do. Each call flips the box from
  // its present state.
  static void ClicaCaixa(TCustomForm& Tela, const char* Caixa) {
    Tela.FocusControl(dynamic_cast<TWinControl*>(Tela.FindComponent(Caixa)));
    Clica(Tela, Caixa);
    Tela.FocusControl(dynamic_cast<TWinControl*>(Tela.FindComponent("ECArquivo")));
  }
  // Answers one wait form by firing its timer, so it is called again before each confirmation that
  // gets as far as exporting.
  void SemEspera() {
    Janelas.QuandoAbrir([](TCustomForm& Espera) { DriverVendasRemotas::Procura<TTimer>(Espera, "Timer")->Dispara(); });
  }
  // The direct sender's dialog sends at once.
  void EnviaNoDialogo() {
    Janelas.QuandoAbrir([](TCustomForm& F) { DriverVendasRemotas::Clica(*dynamic_cast<TLibEmailDireto&>(F).BtnEnviar); });
  }

  // The process number in the name keeps test processes running side by side apart. Pasta has to
  // be declared before Arquivo, which is built from it.
  const fs::path Pasta = fs::temp_directory_path() / ("vendas-remotas-" + std::to_string(::getpid()));
  const fs::path Arquivo = Pasta / "AtualizacaoVendasRemotas.txt";
  TSmtpFalso Smtp;
  // The test's parameter chooses the transport, so the same steps run with and without the server.
  TSessaoTelas Sessao{"ADMINISTRADOR", GetParam()};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TRotinaEnviaEmail Anterior;
};

}  // namespace

TEST_P(ExportaDadosVendasRemotasTela, ArquivoEEmailDosVendedoresMarcados) {
  const std::string Fixture = LeArquivoRemoto(fs::path(KV_PASTA_FIXTURES) / "exportacoes/VendasRemotas.txt");
  // The customers' block closes the file, so everything before its opening marker is what an
  // export without customers must produce.
  const std::string SemClientes = Fixture.substr(0, Fixture.find("<<Inicio-Clientes>>"));
  std::string Listados, SoDuasPartes, DoisVendedores, ComClientes, Gauge;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TTelaGenerica&>(F);
    TClientDataSet& Vendedores = *dynamic_cast<TKvDbGrid&>(*F.FindComponent("DBGVendedores")).DataSource()->DataSet();
    // Each seller adds the code and the mark, so "7X8X" says that both are listed already marked
    // and that seller 9 is absent.
    for (Vendedores.First(); !Vendedores.Eof(); Vendedores.Next())
      Listados += Vendedores.FieldByName("CODIGO").AsString() + Vendedores.FieldByName("CalcMarcado").AsString();
    // The loop leaves the dataset past its last row; the form gets its cursor back on the first
    // seller.
    Vendedores.First();
    EXPECT_EQ(Tela.DataSet().FieldByName("EnviarEmail").AsString(), "S");
    // The handlers are registered in the order the windows open: the wait form first, then the
    // e-mail dialog.
    SemEspera();
    EnviaNoDialogo();
    Clica(F, "BtnConfirma");
    SoDuasPartes = LeArquivoRemoto(Arquivo);
    ClicaCaixa(F, "CBExportaClientes");
    // No wait handler is set this time, because with two sellers marked the run is refused before
    // exporting. The refusal is the last message shown.
    Clica(F, "BtnConfirma");
    DoisVendedores = Roteiro.Textos().back();
    // The refusal leaves the list on the second marked seller, now unmarked.
    Clica(F, "BtnMarcaDesmarca");
    // The box starts at 'S', so this click turns the e-mail off, and the second export must add no
    // message to the server.
    ClicaCaixa(F, "CBEnviarEmail");
    SemEspera();
    Clica(F, "BtnConfirma");
    // The second export replaces the file of the first, now with seller 7 alone marked and the
    // customers included.
    ComClientes = LeArquivoRemoto(Arquivo);
    // Read here because the gauge goes away with the form.
    const auto& Progresso = *DriverVendasRemotas::Procura<TGauge>(F, "GGVendasRemotas");
    Gauge = std::to_string(Progresso.Progress()) + "/" + std::to_string(Progresso.MaxValue());
    Clica(F, "BtnCancela");
  });
  AbreRotina("AbreExportaDadosVendasRemotas", nullptr, {});
  EXPECT_EQ(Listados, "7X8X");
  EXPECT_EQ(SoDuasPartes, SemClientes);
  EXPECT_EQ(DoisVendedores, "Para exportar clientes não se pode selecionar mais de um vendedor.");
  EXPECT_EQ(ComClientes, Fixture);
  EXPECT_EQ(Gauge, "1/1");  // the customers' block, its one customer written
  const std::vector<std::string> Textos = Roteiro.Textos();
  // Three confirmations, two files: the refused one must not report success.
  EXPECT_EQ(std::count(Textos.begin(), Textos.end(), "Arquivo gerado com sucesso."), 2);
  const std::vector<TMensagemSmtp> Recebidas = Smtp.Recebidas();
  ASSERT_EQ(Recebidas.size(), 1u);
  // These are the recipients given to the server, where both blind copies must appear, in the
  // order of the list. The message text is checked apart from them.
  EXPECT_EQ(Recebidas[0].Para, (std::vector<std::string>{"ana@vendas.com.br", "bruno@vendas.com.br"}));
  const std::string& Dados = Recebidas[0].Dados;
  EXPECT_EQ(Dados.find("ana@vendas.com.br"), std::string::npos) << "blind copies stay out of the headers";
  EXPECT_NE(Dados.find("Atualiza"), std::string::npos);
  EXPECT_NE(Dados.find("AtualizacaoVendasRemotas.txt"), std::string::npos);
  // Exporting must leave the configured folder as it was.
  EXPECT_EQ(LeIniCliente("Diretorios", "DirIntegracaoVendasRemota"), Pasta.string());
}

// No seller marked: the first seller's customers; a table without rows
// still writes its two marker lines.
TEST_P(ExportaDadosVendasRemotasTela, SemVendedorMarcadoOPrimeiroETabelaVazia) {
  const std::string Fixture = LeArquivoRemoto(fs::path(KV_PASTA_FIXTURES) / "exportacoes/VendasRemotas.txt");
  std::string SemMarcados, SemCondicoes;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    // With no mark left, the export falls back on the first seller of the list, 7, so the file
    // must equal the one made with seller 7 marked.
    Clica(F, "BtnDesmarcaTodos");
    ClicaCaixa(F, "CBExportaClientes");
    ClicaCaixa(F, "CBEnviarEmail");
    SemEspera();
    Clica(F, "BtnConfirma");
    SemMarcados = LeArquivoRemoto(Arquivo);
    // The only payment term is removed with the form still open, so the next export has to read
    // the table again to notice it.
    Sessao.Executa({"delete from CONDICAOPAGAMENTO where PK = 9001"});
    SemEspera();
    Clica(F, "BtnConfirma");
    SemCondicoes = LeArquivoRemoto(Arquivo);
    Clica(F, "BtnCancela");
  });
  AbreRotina("AbreExportaDadosVendasRemotas", nullptr, {});
  EXPECT_EQ(SemMarcados, Fixture);
  // The closing marker follows the opening one directly, each ending in CR LF, so whoever reads
  // the file finds the block even with no rows in it.
  EXPECT_NE(SemCondicoes.find("<<Inicio-CondicaoPagamento>>\r\n<<Final-CondicaoPagamento>>\r\n"), std::string::npos);
  // The e-mail was turned off before the first confirmation, so neither export may send anything.
  EXPECT_TRUE(Smtp.Recebidas().empty());
}

// In this process and through the real server over 127.0.0.1.
INSTANTIATE_TEST_SUITE_P(NaSessao, ExportaDadosVendasRemotasTela, ::testing::Values(TTransporte::Padrao));
// Both tests run once per transport, four runs in all, and the file is held to the same fixture in
// each.
INSTANTIATE_TEST_SUITE_P(PeloServidor, ExportaDadosVendasRemotasTela, ::testing::Values(TTransporte::Tcp));
