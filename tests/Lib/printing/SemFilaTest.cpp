// Printing with and without a print queue: with none a run for the printer
// opens the report viewer, whose printing offers a PDF; with CUPS printers
// the set-up dialog lists them and the jobs go to CUPS.
#include <gtest/gtest.h>

#include <fstream>

#include "Ferramentas.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/FVisualizacao.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/KvRave.h"
#include "Lib/printing/KvRelatorio.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "platform/report/Visualizacao.h"

namespace {

const char* const OfertaPdf = "Não há impressoras instaladas neste computador.\r\nDeseja salvar o documento em PDF ?";

std::string TextoDoPdf(const std::string& Arquivo) {
  std::string Saida;
  if (Executa({"pdftotext", "-layout", Arquivo, "-"}, &Saida) != 0) return "(falhou)";
  return Saida;
}

// The report viewer in use for the previews while it lives.
struct TVisualizacaoNaJanela {
  TVisualizacaoNaJanela() { InstalaVisualizacaoRelatorios(); }
  ~TVisualizacaoNaJanela() { Rel::InstalaVisualizador({}); }
};

// Three pages of a text report with the standard header.
void Relatorio70Linhas(TKvRelatorio& Rel) {
  Rel.NomeFilaImpressao = "Vendas do Dia";
  Rel.TituloCabecalho = "Vendas por Vendedor";
  Rel.Relatorio132Colunas = false;
  Rel.RotinaImpressao = [] {
    TKvPrinter& P = ObtemImpressora();
    for (int I = 1; I <= 70; ++I)
      P.ImprimeNaPosicao(static_cast<std::uint16_t>(P.LinhaAtual() + 1), 0, false,
                         "Pedido " + std::to_string(1000 + I) + " Maria Aparecida");
  };
}

class SemFila : public ::testing::Test {
protected:
  void SetUp() override { KvAmbiente().ArquivoIni = "SemFilas.ini"; }
  TAmbienteRelatorio Amb;
  TVisualizacaoNaJanela Visualizacao;
  TPastaTemporaria Pasta;
};

// The run goes to the viewer without the set-up dialog; its print button
// offers the PDF, which holds the report's text.
TEST_F(SemFila, RelatorioAbreAVisualizacaoEImprimirOfereceOPdf) {
  const std::string Pdf = Pasta / "vendas.pdf";
  struct {
    std::string Caption;
    int Paginas = 0, Largura = 0;
    bool Imprimir = false, Salvar = false;
  } Visto;
  Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& V = dynamic_cast<TFVisualizacao&>(Form);
    Visto = {V.Caption(), V.Paginas(), V.ImPagina->Picture()->Width(), V.BtnImprimir->Enabled(),
             V.BtnSalvarPdf->Enabled()};
    TDriverSemJanela::Clica(*V.BtnProxima);
    Amb.Roteiro.Responde("Sim");
    TDriverSemJanela::Clica(*V.BtnImprimir);
  });
  Amb.SalvaComo(Pdf);
  TKvRelatorio Rel(nullptr);
  Relatorio70Linhas(Rel);
  ASSERT_TRUE(Rel.Imprime());

  EXPECT_EQ(Visto.Caption, "KovraReader - Vendas do Dia");
  EXPECT_EQ(Visto.Paginas, 2);
  EXPECT_GT(Visto.Largura, 700);
  EXPECT_TRUE(Visto.Imprimir);
  EXPECT_TRUE(Visto.Salvar);
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{OfertaPdf});
  std::vector<std::string> Classes;
  for (const auto& M : Amb.Driver.Mostrados()) Classes.push_back(M.Classe);
  EXPECT_EQ(Classes, (std::vector<std::string>{"TFVisualizacao", "TLibSalvaArquivo"}));
  EXPECT_EQ(Amb.Driver.Mostrados().back().Caption, "Salvar em PDF");
  const std::string Texto = TextoDoPdf(Pdf);
  EXPECT_NE(Texto.find("Vendas por Vendedor"), std::string::npos) << Texto;
  EXPECT_NE(Texto.find("Pedido 1001 Maria Aparecida"), std::string::npos) << Texto;
  EXPECT_NE(Texto.find("Pedido 1070 Maria Aparecida"), std::string::npos) << Texto;
}

// "Salvar PDF" without being asked; "Não" to the offer leaves no file.
TEST_F(SemFila, SalvarPdfDiretoERecusaDaOferta) {
  const std::string Pdf = Pasta / "direto.pdf";
  Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& V = dynamic_cast<TFVisualizacao&>(Form);
    Amb.Roteiro.Responde("Não");
    TDriverSemJanela::Clica(*V.BtnImprimir);
    TDriverSemJanela::Clica(*V.BtnSalvarPdf);
  });
  Amb.SalvaComo(Pdf);
  TKvRelatorio Rel(nullptr);
  Relatorio70Linhas(Rel);
  ASSERT_TRUE(Rel.Imprime());
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{OfertaPdf});
  ASSERT_EQ(Amb.Driver.Mostrados().size(), 2u);
  EXPECT_NE(TextoDoPdf(Pdf).find("Pedido 1035 Maria Aparecida"), std::string::npos);
}

// Printer commands have no preview: the message, and the body does not run.
TEST_F(SemFila, ComandosDeImpressoraParamComAMensagem) {
  TKvRelatorio Rel(nullptr);
  Rel.ImpressaoBruta = true;
  bool Correu = false;
  Rel.RotinaImpressao = [&Correu] { Correu = true; };
  EXPECT_FALSE(Rel.Imprime());
  EXPECT_FALSE(Correu);
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{"Não há impressoras instaladas neste computador...\r\n"
                                                      "Impressão não pode ser realizada."});
  EXPECT_TRUE(Amb.Driver.Mostrados().empty());
}

// A run that skips the set-up dialog (the printer as the caller left it)
// goes to the viewer too; no job reaches CUPS.
TEST_F(SemFila, SemTelaDeConfiguracaoTambemVisualiza) {
  std::vector<std::string> Vistos;
  Amb.Driver.QuandoAbrir([&](TCustomForm& Form) { Vistos.push_back(Form.Caption()); });
  TKvRelatorio Rel(nullptr);
  Relatorio70Linhas(Rel);
  Rel.UsaTelaConfiguracao = false;
  ASSERT_TRUE(Rel.Imprime());
  EXPECT_EQ(Vistos, std::vector<std::string>{"KovraReader - Vendas do Dia"});
  for (const auto& Pedido : Amb.Cups.Pedidos()) EXPECT_NE(Pedido.Operacao, 0x0005);
}

// An e-mail run needs no printer: its PDF is attached, no window opens.
TEST_F(SemFila, SomenteEmailSegueSemImpressora) {
  std::string Anexos;
  InstalaEnviaEmail([&Anexos](const std::string&, const std::string&, const std::string&, bool,
                              const std::string& Arquivos, const std::string&,
                              const std::string&) { Anexos = Arquivos; });
  TKvRelatorio Rel(nullptr);
  Relatorio70Linhas(Rel);
  Rel.SomenteEmail = true;
  const bool Enviado = Rel.Imprime();
  InstalaEnviaEmail({});
  ASSERT_TRUE(Enviado);
  EXPECT_EQ(Anexos, PastaTemporariaUsuario() + "Vendas do Dia.pdf");
  EXPECT_NE(TextoDoPdf(Anexos).find("Pedido 1070 Maria Aparecida"), std::string::npos);
  EXPECT_TRUE(Amb.Mensagens().empty());
  EXPECT_TRUE(Amb.Driver.Mostrados().empty());
}

class ComCups : public SemFila {
protected:
  void SetUp() override {
    SemFila::SetUp();
    Amb.Cups.ListaImpressoras({"Escritorio", "Expedicao"});
  }
  std::vector<std::string> Documentos() {
    std::vector<std::string> D;
    for (const auto& Pedido : Amb.Cups.Pedidos())
      if (Pedido.Operacao == 0x0006) D.push_back(Pedido.Documento);
    return D;
  }
};

// CUPS's printers come from the platform's list into the set-up dialog; the
// report goes to the chosen one.
TEST_F(ComCups, DialogoListaAsImpressorasEOTrabalhoVaiAoCups) {
  std::vector<std::string> Lista;
  std::string Onde;
  Amb.Configura([&](TLibConfigImpressao& C) {
    Lista = C.CBImpressoras->Items();
    C.CBImpressoras->SetItemIndex(1);
    C.AtualizaImpressora();
    Onde = C.LbTipo->Caption() + " | " + C.LbOnde->Caption();
  });
  TKvRelatorio Rel(nullptr);
  Relatorio70Linhas(Rel);
  ASSERT_TRUE(Rel.Imprime());
  EXPECT_EQ(Lista, (std::vector<std::string>{"Escritorio", "Expedicao"}));
  EXPECT_EQ(Onde, "Laser Expedicao | Sala Expedicao");
  EXPECT_FALSE(ObtemImpressora().Previa);
  const std::vector<std::string> D = Documentos();
  ASSERT_EQ(D.size(), 1u);
  // A printer without a text driver type gets the pages drawn, as PDF.
  const std::string Job = Pasta / "job.pdf";
  std::ofstream(Job, std::ios::binary) << D[0];
  EXPECT_NE(TextoDoPdf(Job).find("Pedido 1070 Maria Aparecida"), std::string::npos);
  ASSERT_EQ(Amb.Driver.Mostrados().size(), 1u);
  EXPECT_EQ(Amb.Driver.Mostrados().back().Classe, "TLibConfigImpressao");
}

// The viewer's print button with printers: the printer choice, then a PDF
// job on CUPS.
TEST_F(ComCups, ImprimirDaVisualizacaoMandaPdfAoCups) {
  std::vector<std::string> Lista;
  Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& Escolha = dynamic_cast<TLibConfigImpressaoRave&>(Form);
    Lista = Escolha.CBImpressoras->Items();
    TDriverSemJanela::Clica(*Escolha.BtnConfirma);
  });
  TKvRave::Inicia("", 6, false, Pasta / "linhas.ndr", 6, 64);
  TKvRave::Obtem().AdicionaLinha("Total geral 1.234,56", {}, {}, {});
  TKvRave::Obtem().FinalizaLinha();
  const Rel::TDocumento Documento = TKvRave::Obtem().Pagina();
  std::string Nada;
  TKvRave::Termina(Nada);
  TFVisualizacao V(nullptr);
  V.MostraDocumento(Documento, "Totais");
  V.Imprime();
  EXPECT_EQ(Lista, (std::vector<std::string>{"Escritorio", "Expedicao"}));
  EXPECT_TRUE(Amb.Mensagens().empty());
  const std::vector<std::string> D = Documentos();
  ASSERT_EQ(D.size(), 1u);
  EXPECT_EQ(D[0].substr(0, 5), "%PDF-");
}

}  // namespace
