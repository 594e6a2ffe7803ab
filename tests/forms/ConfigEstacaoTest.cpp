// The station's settings dialog over the server: a station without settings
// file opens empty and writes all twelve keys, the keys read back into their
// boxes ("s" checks), cancelling leaves the file as it was, the lookups offer
// only their rows, the choosers fill their fields, and an empty price table
// falls back to the company's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/core/DirectoryDialog.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Runs the station's settings dialog without a display, against seeded lookup rows and a settings
// file of its own. A test usually writes the file first, since the dialog reads it when it opens,
// then types or clicks by control name, confirms, and compares the whole file as text. Files are
// read and written in binary, so line ends count in the comparison. Messages shown gather in
// Roteiro, and windows opened on the way are answered by handlers set on Janelas before the click
// that opens them.
std::string LeArquivoEstacao(const std::string& Caminho) {
  std::ifstream F(Caminho, std::ios::binary);
  std::stringstream S;
  S << F.rdbuf();
  return S.str();
}

// Each test gets a new session, driver and dialog. The seeded keys (PK) differ from the codes a
// user types, so a test can tell that a typed code was turned into its key: series code 7 is key
// 71, layout code 2 is key 82.
class ConfigEstacao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(
        {"insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, DESCRICAO) values (71, 1, 1, 7, 'MODELO 1')",
         "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, DESCRICAO) values (72, 1, 26, 8, 'NF-E')",
         "insert into SERIENOTA (PK, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL, CODSERIENOTA, DESCRICAO) values (73, 1, 32, 9, 'NFC-E')",
         "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO, FK_FINALIDADEFORMULARIO, GRAFICO)"
         " values (81, 1, 1, 'PEDIDO', 5, 'S')",
         "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO, FK_FINALIDADEFORMULARIO, GRAFICO)"
         " values (82, 1, 2, 'ORCAMENTO', 6, 'N')",
         "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO, FK_FINALIDADEFORMULARIO, GRAFICO)"
         " values (83, 1, 3, 'NOTA', 4, 'N')",
         "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (91, 1, 'VAREJO', 1)",
         "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (92, 2, 'ATACADO', 1)",
         "insert into CANALCONTATO (PK, CODIGO, DESCRICAO) values (61, 1, 'TELEFONE')",
         "insert into FORMACONHECIMENTO (PK, CODIGO, DESCRICAO) values (62, 1, 'INDICACAO')",
         "insert into PRIORIDADEEXECUCAO (PK, NIVEL, DESCRICAO) values (63, 63, 'IMEDIATA')"});
    // KvAmbiente() keeps its values between tests, so the former file name is saved here and put
    // back in TearDown. The process id in the new name keeps test processes running at once from
    // sharing a file, and the removal clears a leftover from an earlier process with the same id.
    Anterior = KvAmbiente().ArquivoIni;
    KvAmbiente().ArquivoIni = "ConfigEstacao-" + std::to_string(getpid()) + ".ini";
    Caminho = PastaDoPrograma() + "/" + KvAmbiente().ArquivoIni;
    std::filesystem::remove(Caminho);
  }
  // The dialog goes first, while the settings file and its name are still the ones it was opened
  // with.
  void TearDown() override {
    Tela.reset();
    std::filesystem::remove(Caminho);
    KvAmbiente().ArquivoIni = Anterior;
  }
  void Escreve(const std::string& Texto) { std::ofstream(Caminho, std::ios::binary) << Texto; }
  // A failed ASSERT in a helper leaves only the helper: the test goes on, with the dialog created
  // but not shown.
  void Abre() {
    Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TConfigEstacao"));
    ASSERT_TRUE(Tela->Abre(0));
    Tela->Show();
  }
  void Clica(const std::string& Nome) {
    auto* B = TDriverSemJanela::Procura<TControl>(*Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    TDriverSemJanela::Clica(*B);
  }
  // "&Confirma" with the wait window's routine run at once.
  void Confirma() {
    // Set before the click, because the wait window opens during it. Firing its timer by hand
    // spares the test the real delay.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Clica("BtnConfirma");
  }
  TField& Campo(const char* Nome) { return Tela->DataSet().FieldByName(Nome); }
  // The pointer found is used unchecked, so the name must be that of a check box present on the
  // dialog.
  bool Marcado(const char* Nome) { return TDriverSemJanela::Procura<TKvDbCheckBox>(*Tela, Nome)->Checked(); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
  std::string Anterior, Caminho;
};

TEST_F(ConfigEstacao, SemArquivoAbreVazioEGravaAsDozeChaves) {
  Abre();
  // Lookups may open as null or 0; both count as nothing chosen.
  for (const char* C : {"SerieNota", "ConfigPedido", "ConfigOrcamento", "TabelaPreco", "CanalContato",
                        "FormaConhecimento", "PrioridadeExecucao"})
    EXPECT_TRUE(Campo(C).IsNull() || Campo(C).AsInteger() == 0) << C;
  for (const char* C : {"DirIntegracaoVendasRemota", "DirExportaPedido", "ArqCertDigital"})
    EXPECT_EQ(Campo(C).AsString(), "") << C;
  EXPECT_FALSE(Marcado("CBCertificadoComCapicom"));
  EXPECT_FALSE(Marcado("CBEnviaEmailDireto"));
  Confirma();
  // Keys without a value are still written, as "Key=", and the two check boxes as N. Eight keys go
  // to [Client], three to [CRM] and one to [eMail], twelve in all.
  EXPECT_EQ(LeArquivoEstacao(Caminho),
            "[Client]\nSerieNota=\nConfigPedido=\nConfigOrcamento=\nTabelaPreco=\nDirIntegracaoVendasRemota=\n"
            "DirExportaPedido=\nArqCertDigital=\nCertificadoComCapicom=N\n[CRM]\nCanalContato=\n"
            "FormaConhecimento=\nPrioridadeExecucao=\n[eMail]\nEnviaEMailDireto=N\n");
  EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
}

TEST_F(ConfigEstacao, LeAsChavesEGravaOQueFoiEscolhido) {
  // PkVendedor and TipoEvento are no fields of the dialog and must survive the save.
  // ConfigOrcamento and DirIntegracaoVendasRemota are left out on purpose, to see where new keys
  // are put.
  Escreve("[Client]\nSerieNota=72\nConfigPedido=81\nTabelaPreco=91\nDirExportaPedido=/tmp/pedidos\n"
          "ArqCertDigital=/tmp/certificado.pfx\nCertificadoComCapicom=s\nPkVendedor=5\n"
          "[CRM]\nCanalContato=61\nFormaConhecimento=62\nPrioridadeExecucao=63\nTipoEvento=4\n"
          "[eMail]\nEnviaEMailDireto=s\n");
  Abre();
  EXPECT_EQ(Campo("SerieNota").AsInteger(), 72);
  EXPECT_EQ(Campo("ConfigPedido").AsInteger(), 81);
  EXPECT_TRUE(Campo("ConfigOrcamento").IsNull());
  EXPECT_EQ(Campo("TabelaPreco").AsInteger(), 91);
  EXPECT_EQ(Campo("PrioridadeExecucao").AsInteger(), 63);
  EXPECT_EQ(Campo("DirExportaPedido").AsString(), "/tmp/pedidos");
  EXPECT_TRUE(Marcado("CBCertificadoComCapicom"));
  EXPECT_TRUE(Marcado("CBEnviaEmailDireto"));
  // The second name is the control the focus moves to, since the typed code takes effect on
  // leaving the first. Code 2 becomes layout key 82, and below, code 7 replaces series 72 with 71.
  DigitaESai(*Tela, "DbLCBConfigOrcamento", "2", "DBLCBSerieNotaFiscal");
  DigitaESai(*Tela, "DBLCBSerieNotaFiscal", "7", "ECDirIntegracaoVendasremota");
  DigitaESai(*Tela, "ECDirIntegracaoVendasremota", "/tmp/remota", "BtnConfirma");
  Confirma();
  // Keys already there keep their places and the new ones go to the end of their section:
  // ConfigOrcamento comes after PkVendedor, not beside ConfigPedido. The lower-case s of both
  // check boxes is written back as S.
  EXPECT_EQ(LeArquivoEstacao(Caminho),
            "[Client]\nSerieNota=71\nConfigPedido=81\nTabelaPreco=91\nDirExportaPedido=/tmp/pedidos\n"
            "ArqCertDigital=/tmp/certificado.pfx\nCertificadoComCapicom=S\nPkVendedor=5\nConfigOrcamento=82\n"
            "DirIntegracaoVendasRemota=/tmp/remota\n[CRM]\nCanalContato=61\nFormaConhecimento=62\n"
            "PrioridadeExecucao=63\nTipoEvento=4\n[eMail]\nEnviaEMailDireto=S\n");
  EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
}

TEST_F(ConfigEstacao, CancelarDeixaOArquivoComoEstava) {
  // A comment line, CRLF ends, a blank line and an unknown section would show up any rewriting,
  // even one that kept the values.
  const std::string Original = "; estacao\r\n[Client]\r\nSerieNota=71\r\nCertificadoComCapicom=s\r\n\r\n[Outra]\r\nX=1\r\n";
  Escreve(Original);
  Abre();
  DigitaESai(*Tela, "DBLCBTabelaPreco", "2", "ECArquivoPFX");
  DigitaESai(*Tela, "ECArquivoPFX", "/tmp/outro.pfx", "BtnCancela");
  Clica("BtnCancela");
  EXPECT_EQ(LeArquivoEstacao(Caminho), Original);
}

// Series of models 1 and 55 only; each layout field its own purpose's layouts.
TEST_F(ConfigEstacao, CadaListaOfereceSoAsSuasLinhas) {
  Abre();
  // Code 9 exists, as series 73, but its model is outside the list, so typing it must not choose
  // it. The layout checks work alike: codes 2 and 3 are purposes 6 and 4, refused by the orders'
  // field, and code 1 is purpose 5, refused by the quotations'.
  DigitaESai(*Tela, "DBLCBSerieNotaFiscal", "9", "BtnConfirma");
  EXPECT_NE(Campo("SerieNota").AsInteger(), 73);
  DigitaESai(*Tela, "DbLCBConfigPedVenda", "2", "BtnConfirma");
  EXPECT_NE(Campo("ConfigPedido").AsInteger(), 82);
  DigitaESai(*Tela, "DbLCBConfigPedVenda", "3", "BtnConfirma");
  EXPECT_NE(Campo("ConfigPedido").AsInteger(), 83);
  DigitaESai(*Tela, "DbLCBConfigOrcamento", "1", "BtnConfirma");
  EXPECT_NE(Campo("ConfigOrcamento").AsInteger(), 81);
  // A code the field does offer is taken, which shows that the refusals above come from the filter
  // and not from typing that has no effect.
  DigitaESai(*Tela, "DbLCBConfigPedVenda", "1", "BtnConfirma");
  EXPECT_EQ(Campo("ConfigPedido").AsInteger(), 81);
}

TEST_F(ConfigEstacao, OsSeletoresPreenchemSeusCampos) {
  Abre();
  // The answer is given before the click, as the file dialog is opened and closed within it.
  Janelas.RespondeArquivo("/tmp/empresa.pfx");
  Clica("BtnArquivoLogo");
  ASSERT_FALSE(Janelas.Mostrados().empty());
  const TDriverSemJanela::TFormMostrado& Dialogo = Janelas.Mostrados().back();
  EXPECT_EQ(Dialogo.Classe, "TOpenDialog");
  EXPECT_NE(::testing::PrintToString(Dialogo.Textos).find("Arquivo do Certificado Digital (PFX)|*.PFX|Todos os Arquivos|*.*"),
            std::string::npos)
      << ::testing::PrintToString(Dialogo.Textos);
  EXPECT_EQ(Campo("ArqCertDigital").AsString(), "/tmp/empresa.pfx");

  const std::string Raiz = std::filesystem::temp_directory_path().string() + "/ConfigEstacao-" +
                           std::to_string(getpid());
  const std::string Antes = Raiz + "/antes", Depois = Raiz + "/depois";
  // Two real folders, so that the one a chooser starts in can be told from the one picked in it.
  std::filesystem::create_directories(Antes);
  std::filesystem::create_directories(Depois);
  for (const auto& [Campo_, Botao] : {std::pair{"ECDirExportaPedidoVenda", "BtnDirExportaPedidoVenda"},
                                      std::pair{"ECDirIntegracaoVendasremota",
                                                "BtnDirIntegracaoVendasremotaBtnDiretorioSchemas"}}) {
    SCOPED_TRACE(Botao);
    DigitaESai(*Tela, Campo_, Antes, "BtnConfirma");
    std::string Inicial;
    // Set again on each turn, before the click. It notes the folder the chooser opened with, which
    // must be the one typed in the field, then picks the other.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Seletor = dynamic_cast<TDirectoryDialog&>(F);
      Inicial = Seletor.Diretorio();
      Seletor.EDiretorio->SetText(Depois);
      Seletor.BtnSelecionar->Click();
    });
    Clica(Botao);
    EXPECT_EQ(Inicial, Antes);
  }
  EXPECT_EQ(Campo("DirExportaPedido").AsString(), Depois);
  EXPECT_EQ(Campo("DirIntegracaoVendasRemota").AsString(), Depois);
  std::filesystem::remove_all(Raiz);
}

// The layouts' buttons open the graphic or the text layouts of their kind
// (orders 4, quotations 5) on the layout chosen; the series' and the price
// table's their registrations; each answer becomes the field's value.
TEST_F(ConfigEstacao, BotoesDosCadastros) {
  // A text layout for orders, beside the graphic 81, so that the same button can be seen opening
  // either registration.
  Sessao.Executa({"insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO, FK_FINALIDADEFORMULARIO,"
                  " GRAFICO) values (84, 1, 4, 'PEDIDO TEXTO', 5, 'N')"});
  Escreve("[Client]\nConfigPedido=81\nConfigOrcamento=82\nSerieNota=71\n");
  std::vector<std::pair<std::string, std::vector<TValorRotina>>> Chamadas;
  int Resposta = 0;
  // Replaces the opener of routines by one that records name and values and answers Resposta. It
  // refers to this test's locals, so the real opener has to be put back before they go.
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    Chamadas.emplace_back(Rotina, Valores);
    return Resposta;
  });
  Abre();
  // Clears the record first, so each check below sees just the call of its own click.
  const auto Adicional = [&](const char* Nome, int Chave) {
    Chamadas.clear();
    Resposta = Chave;
    TDriverSemJanela::Procura<TKvDbLookupComboBox>(*Tela, Nome)->ClickBtnAdicional();
  };
  Adicional("DbLCBConfigPedVenda", 84);
  // Layout 81 is graphic, so the graphic registration opens. The kind passed is one less than the
  // stored purpose: 5 goes as 4 for orders, 6 as 5 for quotations.
  EXPECT_EQ(Chamadas, (decltype(Chamadas){{"AbreCadConfigFormulariosGrafica", {4, 81}}}));
  EXPECT_EQ(Campo("ConfigPedido").AsInteger(), 84);
  // An answer of 0 means nothing was chosen and the field keeps 84. As 84 is a text layout, the
  // other registration opens this time.
  Adicional("DbLCBConfigPedVenda", 0);
  EXPECT_EQ(Chamadas, (decltype(Chamadas){{"AbreCadConfiguracaoFormularios", {4, 84}}}));
  EXPECT_EQ(Campo("ConfigPedido").AsInteger(), 84);
  Adicional("DbLCBConfigOrcamento", 0);
  EXPECT_EQ(Chamadas, (decltype(Chamadas){{"AbreCadConfiguracaoFormularios", {5, 82}}}));
  Adicional("DBLCBSerieNotaFiscal", 72);
  EXPECT_EQ(Chamadas, (decltype(Chamadas){{"AbreCadSerieNota", {71}}}));
  EXPECT_EQ(Campo("SerieNota").AsInteger(), 72);
  // The file names no price table, so the registration gets key 0.
  Adicional("DBLCBTabelaPreco", 92);
  EXPECT_EQ(Chamadas, (decltype(Chamadas){{"AbreCadTabelaPrecoVenda", {0}}}));
  EXPECT_EQ(Campo("TabelaPreco").AsInteger(), 92);
  DefineAberturaRotinas(AbreRotinaPorNome);
}

// Confirmed without a price table, the station takes the company's first
// table, and its second while the first is not set.
TEST_F(ConfigEstacao, SemTabelaDePrecoValeADaEmpresa) {
  Sessao.Executa({"insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1, FK_TABELAPRECOVENDA2)"
                  " values (1, 1, 91, 92)"});
  // The company's settings must be loaded again after each change in the database, here and after
  // the update below, for LeTabelaPreco to see it.
  RecarregaConfiguracaoLoja();
  Abre();
  Confirma();
  EXPECT_EQ(LeTabelaPreco(), 91);
  Sessao.Executa({"update CONFIGURACAOVENDAS set FK_TABELAPRECOVENDA1 = null"});
  RecarregaConfiguracaoLoja();
  EXPECT_EQ(LeTabelaPreco(), 92);
}

}  // namespace
