// The GNRE guide printout: the fields' printed forms, pages written as PDF
// and read back with poppler and zbar, and the dispatcher's contract.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>

#include "fiscal/gnre/GNREGuiaRL.h"
#include "fiscal/gnre/GuiaRLRetrato.h"
#include "fiscal/gnre/VEZuGNRE.h"
#include "platform/report/Visualizacao.h"
#include "tests/fiscal/gnre/LinhasGNRE.h"
#include "tests/platform/report/Ferramentas.h"

namespace {

// 44 digits. Interleaved 2 of 5 encodes digits in pairs, so a replacement must keep an even
// length.
constexpr const char* Barras = "85800000001500001234202406100000000043210001";

// Reads the whole file when Pagina is 0, otherwise just that page by passing it as both first and
// last. Runs of white space shrink to one blank, so a label and its value match as one phrase even
// when they were extracted on separate lines.
std::string TextoDoPdf(const std::string& Arquivo, int Pagina = 0) {
  std::vector<std::string> Argumentos{"pdftotext", "-raw"};
  if (Pagina > 0) Argumentos.insert(Argumentos.end(), {"-f", std::to_string(Pagina), "-l", std::to_string(Pagina)});
  Argumentos.insert(Argumentos.end(), {Arquivo, "-"});
  std::string Saida;
  if (Executa(Argumentos, &Saida) != 0) return "(falhou)";
  return std::regex_replace(Saida, std::regex("\\s+"), " ");
}

// Advances one byte after each hit, so overlapping matches count too: "aa" occurs twice in "aaa".
size_t Ocorrencias(const std::string& Texto, const std::string& Trecho) {
  size_t N = 0;
  for (size_t P = Texto.find(Trecho); P != std::string::npos; P = Texto.find(Trecho, P + 1)) ++N;
  return N;
}

// A layout 2.00 guide as the portal returns it.
std::string GuiaXml(const std::string& Identificador, const std::string& Juros) {
  // Only the identifier and the type 41 value vary. The total printed from this XML stays at
  // 150.00 even when Juros is 2.50, unlike the positional guide, whose total is a sum.
  return "<guia versao=\"2.00\"><situacaoGuia>0</situacaoGuia><ufFavorecida>SP</ufFavorecida>"
         "<tipoGnre>0</tipoGnre><contribuinteEmitente><identificacao><CNPJ>12345678000195</CNPJ>"
         "</identificacao><razaoSocial>JOÃO &amp; FILHOS LTDA</razaoSocial>"
         "<endereco>RUA DAS FLORES, 100</endereco><municipio>11606</municipio><uf>PE</uf>"
         "<cep>50010000</cep><telefone>8133334444</telefone></contribuinteEmitente><itensGNRE><item>"
         "<receita>100099</receita><documentoOrigem tipo=\"10\">1234</documentoOrigem>"
         "<referencia><periodo>0</periodo><mes>05</mes><ano>2020</ano></referencia>"
         "<dataVencimento>2020-06-05</dataVencimento><valor tipo=\"11\">150.00</valor>"
         "<valor tipo=\"41\">" +
         Juros +
         "</valor></item></itensGNRE><valorGNRE>150.00</valorGNRE>"
         "<identificadorGuia>" +
         Identificador +
         "</identificadorGuia>"
         "<dataLimitePagamento>2020-06-05</dataLimitePagamento><nossoNumero>0000000001234567</nossoNumero>"
         "<linhaDigitavel>858000000015000012342024061000000000432100010000</linhaDigitavel>"
         "<codigoBarras>" +
         std::string(Barras) + "</codigoBarras></guia>";
}

// Returns a marker text when nothing is thrown, so comparing it with an expected message fails
// visibly.
std::string Falha(const std::function<void()>& Faz) {
  try {
    Faz();
  } catch (const std::exception& Erro) {
    return Erro.what();
  }
  return "(não falhou)";
}

// Prepares a component and a printer joined by pointer, with preview off so that printing does not
// open a viewer.
class ImpressaoGuia : public testing::Test {
protected:
  void SetUp() override {
    std::filesystem::create_directories(Pasta / "ibge");
    // The municipality table lets code 11606 in PE come out as Recife on the page.
    // PathArquivoMunicipios takes the folder, not the file.
    std::filesystem::copy_file(std::string(KV_PASTA_FIXTURES) + "/fiscal/core/VEZuIBGE.txt",
                               Pasta / "ibge/VEZuIBGE.txt");
    GNRE.GuiasRetorno().PathArquivoMunicipios = Pasta / "ibge";
    Impressao.AtribuiVEZuGNRE(&GNRE);
    Impressao.MostrarPreview = false;
  }

  // A failed ASSERT leaves only this helper; the calling test carries on with whatever was loaded.
  void DuasGuiasXml() {
    ASSERT_TRUE(
        GNRE.GuiasRetorno().LeXml("<lote>" + GuiaXml("0004321", "0.00") + GuiaXml("0004322", "2.50") + "</lote>"));
    ASSERT_EQ(GNRE.GuiasRetorno().Quantidade(), 2u);
  }

  // Declaration order matters: Impressao points at GNRE, and members are destroyed in reverse, so
  // the printer goes first and the folder last.
  TPastaTemporaria Pasta;
  TVEZuGNRE GNRE;
  TVEZuGNREGuiaRL Impressao;
};

}  // namespace

TEST(GuiaGNRE, FormasImpressasDosCampos) {
  struct Caso {
    std::string Obtido, Esperado;
  };
  // Document type 0 decides by length: 14 digits get the CNPJ mask, 11 the CPF mask, and others
  // lose their leading zeros, so 000123456 prints 123456. An unknown type gives an empty text. A
  // period that is not a number falls back to the monthly name, while 7 prints no name. The parcel
  // keeps three characters, so 1234 becomes 123. The 48-digit line splits into four groups of 12,
  // each shown as 11 digits plus one.
  const Caso Casos[] = {
      {FormataDocumentoGuia(0, "12345678000195"), "12.345.678/0001-95"},
      {FormataDocumentoGuia(0, "52998224725"), "529.982.247-25"},
      {FormataDocumentoGuia(0, "000123456"), "123456"},
      {FormataDocumentoGuia(3, "000123456"), "123456"},
      {FormataDocumentoGuia(1, "52998224725"), "529.982.247-25"},
      {FormataDocumentoGuia(2, "12345678000195"), "12.345.678/0001-95"},
      {FormataDocumentoGuia(4, "12345678000195"), ""},
      {FormataDataGuia("05062020"), "05/06/2020"},
      {FormataDataGuia("05/06/2020"), "05/06/2020"},
      {FormataPeriodoGuia("0", "052020"), "Mensal-05/2020"},
      {FormataPeriodoGuia("3", "122019"), "1o Decêndio-12/2019"},
      {FormataPeriodoGuia("7", "122019"), "-12/2019"},
      {FormataPeriodoGuia("2", ""), "2a Quinzena"},
      {FormataPeriodoGuia("x", "122019"), "Mensal-12/2019"},
      {FormataParcelaGuia(1), "001"},
      {FormataParcelaGuia(1234), "123"},
      {FormataLinhaDigitavelGuia("858000000015000012342024061000000000432100010000"),
       "85800000001 5 00001234202 4 06100000000 0 43210001000 0"},
  };
  for (const Caso& C : Casos) EXPECT_EQ(C.Obtido, C.Esperado);
}

// Two guides make two pages, each holding three copies of the same guide. Copy labels must
// therefore occur once per page and guide data three times.
TEST_F(ImpressaoGuia, DuasGuiasXmlDuasPaginasDeTresVias) {
  DuasGuiasXml();
  const std::string Arquivo = Pasta / "guias.pdf";
  Impressao.NomeArquivoSaida = Arquivo;
  Impressao.ImprimirPDF();
  EXPECT_EQ(InfoPdf(Arquivo).at("Pages"), "2");
  // A4 in points: 210 x 297 mm at 72 points to the inch.
  EXPECT_NE(InfoPdf(Arquivo).at("Page size").find("595.276 x 841.89"), std::string::npos);
  for (int Pagina = 1; Pagina <= 2; ++Pagina) {
    SCOPED_TRACE(Pagina);
    const std::string Texto = TextoDoPdf(Arquivo, Pagina);
    for (const char* Via : {"1ª via - Banco", "2ª via - Contribuinte", "3ª via - Contribuinte/Fisco"})
      EXPECT_EQ(Ocorrencias(Texto, Via), 1u) << Via;
    for (const char* Tres :
         {"Guia Nacional de Recolhimento de Tributos Estaduais - GNRE", "JOÃO & FILHOS LTDA", "12.345.678/0001-95",
          "Recife", "Mensal-05/2020", "Data de Vencimento 05/06/2020", "Valor Principal R$ 150,00",
          "Total a Recolher R$ 150,00", "0000000001234567", "85800000001 5 00001234202 4 06100000000 0 43210001000 0"})
      EXPECT_EQ(Ocorrencias(Texto, Tres), 3u) << Tres << "\n" << Texto;
    EXPECT_EQ(Ocorrencias(Texto, "Inválida"), 0u);
    // Each via's barcode, 279 to 324 units (73.8 to 85.7 mm) below its top;
    // the vias start 0, 330 and 666 units below the top margin of 8 mm.
    for (const double Via : {8.0, 95.3, 184.2})
      EXPECT_EQ(LeCodigosDaFaixa(Arquivo, Pagina, Via + 72, 16),
                std::vector<std::string>{"I2/5:" + std::string(Barras)})
          << Via;
  }
  // Only the second guide has interest, so finding it on page 2 alone shows that pages follow the
  // order of the guides and do not share values.
  EXPECT_EQ(Ocorrencias(TextoDoPdf(Arquivo, 1), "R$ 2,50"), 0u);
  EXPECT_EQ(Ocorrencias(TextoDoPdf(Arquivo, 2), "R$ 2,50"), 3u);
}

// The header's situation decides the watermark: with '9' it appears on all three copies, with '0'
// on none. The list is cleared on each turn because the same component is reused.
TEST_F(ImpressaoGuia, GuiaPosicionalMarcaDaguaPelaSituacao) {
  for (const char Situacao : {'9', '0'}) {
    SCOPED_TRACE(Situacao);
    GNRE.GuiasRetorno().Limpa();
    ASSERT_TRUE(GNRE.GuiasRetorno().LeTexto({LinhaCabecalho(Situacao), LinhaGuia(1, '0', '3').Texto()}));
    Impressao.NomeArquivoSaida = Pasta / (std::string("posicional") + Situacao + ".pdf");
    Impressao.ImprimirPDF();
    const std::string Texto = TextoDoPdf(Impressao.NomeArquivoSaida);
    EXPECT_EQ(Ocorrencias(Texto, "Guia Inválida para Pagamento"), Situacao == '9' ? 3u : 0u) << Texto;
    // principal 150,00 + monetary 1,00 + interest 2,50 + fine 10,00
    EXPECT_EQ(Ocorrencias(Texto, "Total a Recolher R$ 163,50"), 3u);
    EXPECT_EQ(Ocorrencias(Texto, "Parcela 001"), 3u);
    EXPECT_EQ(Ocorrencias(Texto, "Mensal-05/2024"), 3u);
  }
}

TEST_F(ImpressaoGuia, ValoresZeradosEDataLimite) {
  // Poe overwrites text at fixed positions of the line. From 919 the four amounts are 15
  // characters wide and adjoin one another, so a replacement must keep its width. A zero principal
  // is still printed as 0,00, but zero interest leaves its label bare. With the date at 901
  // zeroed, the limit printed is 10/06/2024.
  ASSERT_TRUE(GNRE.GuiasRetorno().LeTexto({LinhaCabecalho('0'), LinhaGuia(1, '0')
                                                                    .Poe(901, "00000000")
                                                                    .Poe(919, "000000000000000")
                                                                    .Poe(934, "000000000000000")
                                                                    .Poe(949, "000000000000000")
                                                                    .Poe(964, "000000000000000")
                                                                    .Texto()}));
  Impressao.NomeArquivoSaida = Pasta / "zeros.pdf";
  Impressao.ImprimirPDF();
  const std::string Texto = TextoDoPdf(Impressao.NomeArquivoSaida);
  EXPECT_EQ(Ocorrencias(Texto, "Valor Principal R$ 0,00"), 3u) << Texto;
  EXPECT_EQ(Ocorrencias(Texto, "Juros Multa"), 3u);
  EXPECT_EQ(Ocorrencias(Texto, "Documento Válido para pagamento até: 10/06/2024"), 3u);
}

// With no output name, each guide gets its own one-page file, named after its identifier without
// leading zeros: 0004321 gives 4321-guia.pdf. AtribuiPathPDF trims the blanks, adds the final
// slash and creates the folder before anything is printed.
TEST_F(ImpressaoGuia, SemNomeUmArquivoPorGuiaNaPasta) {
  DuasGuiasXml();
  Impressao.AtribuiPathPDF("  " + (Pasta / "pdfs") + "  ");
  EXPECT_EQ(Impressao.PegaPathPDF(), Pasta / "pdfs/");
  EXPECT_TRUE(std::filesystem::is_directory(Pasta / "pdfs"));
  Impressao.ImprimirPDF();
  for (const char* Nome : {"pdfs/4321-guia.pdf", "pdfs/4322-guia.pdf"})
    EXPECT_EQ(InfoPdf(Pasta / Nome).at("Pages"), "1") << Nome;
}

TEST_F(ImpressaoGuia, DespachanteEOpcoesDeImpressao) {
  DuasGuiasXml();
  int Visualizacoes = 0;
  // Puts a counter in place of the viewer. It captures a local by reference, so the previous
  // viewer must be put back before the test ends.
  const Rel::TVisualizador Anterior =
      Rel::InstalaVisualizador([&](const Rel::TDocumento&, const std::string&) { ++Visualizacoes; });
  const std::string Arquivo = Pasta / "despacho.pdf";
  Impressao.MostrarPreview = true;
  Impressao.ConfiguraSaida("Fila", Arquivo, 0);
  // A file name wins over the preview setting: the PDF is written and the viewer is not called.
  Impressao.ImprimeOuGeraPdf();
  EXPECT_EQ(Visualizacoes, 0);
  EXPECT_EQ(InfoPdf(Arquivo).at("Pages"), "2");
  EXPECT_EQ(Impressao.OpcoesImpressao().Impressora, "Fila");
  EXPECT_EQ(Impressao.OpcoesImpressao().Copias, 0);
  Impressao.ConfiguraSaida("", "", 3);
  EXPECT_EQ(Impressao.OpcoesImpressao().Copias, 3);
  // With the name emptied, the same call goes to the viewer, once for each of the two guides;
  // asking for 3 copies does not multiply that.
  Impressao.ImprimeOuGeraPdf();
  EXPECT_EQ(Visualizacoes, 2);
  Rel::InstalaVisualizador(Anterior);

  GNRE.GuiasRetorno().Limpa();
  Impressao.ImprimeOuGeraPdf();
  EXPECT_EQ(Visualizacoes, 2);
  // Never joined to a component, so both print calls must raise a clear message.
  TVEZuGNREGuiaRL Solta;
  EXPECT_EQ(Falha([&] { Solta.Imprimir(); }), "Componente VEZuGNRE não associado.");
  EXPECT_EQ(Falha([&] { Solta.ImprimirPDF(); }), "Componente VEZuGNRE não associado.");
  TVEZuGNREGuiaClass Base;
  EXPECT_EQ(Falha([&] { Base.ImprimeOuGeraPdf(); }), "Imprimir");
}
