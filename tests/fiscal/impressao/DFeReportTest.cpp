/*
 * Checks the report settings in TVEZuDFeReport (decimal places, number text, PDF folder and name,
 * copies) and the TDFeReportFortes helpers that carry such settings over to print options,
 * margins, the PDF path and the logo. Nothing is sent to a printer; the helpers are called
 * directly and their results compared. Tests that touch the disk work in a temporary folder of
 * their own, cleared before use and removed at the end.
 */
#include "fiscal/impressao/DFeReport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fiscal/impressao/DFeReportFortes.h"
#include "platform/base/Decimal.h"
#include "platform/base/Erros.h"
#include "platform/os/Programa.h"
#include "platform/report/Unidades.h"

namespace {

// Renders a page of 20 by 10 mm, covered by one box, so that the logo test needs no image file.
// The string holds binary data and serves both as file content and as a logo passed in memory.
std::string ImagemPng() {
  Rel::TRelatorio R;
  R.Papel = {20, 10};
  R.Margens = {0, 0, 0, 0};
  R.AdicionaBanda(Rel::TTipoBanda::Titulo, "t", Rel::UnidadesDeMm(10))
      .Adiciona<Rel::TCaixa>("c", 0, 0, Rel::UnidadesDeMm(20), Rel::UnidadesDeMm(10));
  std::ostringstream Saida;
  Rel::GravaImagem(R.Prepara(), 0, Saida, {Rel::TFormatoImagem::Png, 96, 95});
  return Saida.str();
}

std::filesystem::path PastaTemporaria(const std::string& Nome) {
  auto Pasta = std::filesystem::temp_directory_path() / ("kv_dfereport_" + Nome);
  // Clears what an aborted run may have left. The folder is not created here, since the PDF test
  // needs it absent at first.
  std::filesystem::remove_all(Pasta);
  return Pasta;
}

}  // namespace

TEST(DFeReport, CasasDecimaisLimitadas) {
  struct Caso {
    int qCom, vUnCom, Aliquota, EsperadoqCom, EsperadovUnCom, EsperadoAliquota;
  };
  // Values are clamped, not refused: qCom and Aliquota to 0 through 4, vUnCom to 0 through 10. The
  // third row lies within the limits and stays as it is.
  for (const Caso& C : {Caso{7, 12, 5, 4, 10, 4}, Caso{-1, -3, -2, 0, 0, 0}, Caso{3, 6, 1, 3, 6, 1}}) {
    SCOPED_TRACE(C.qCom);
    TCasasDecimais Casas;
    Casas.AtribuiqCom(C.qCom);
    Casas.AtribuivUnCom(C.vUnCom);
    Casas.AtribuiAliquota(C.Aliquota);
    EXPECT_EQ(Casas.qCom(), C.EsperadoqCom);
    EXPECT_EQ(Casas.vUnCom(), C.EsperadovUnCom);
    EXPECT_EQ(Casas.Aliquota(), C.EsperadoAliquota);
  }
}

TEST(DFeReport, FormataNumerosComVirgulaEPonto) {
  // With the C locale in force, the comma and the thousands point cannot come from the process
  // settings.
  std::setlocale(LC_ALL, "C");
  struct Caso {
    const char* Nome;
    TDetFormato Formato;
    int Casas;
    const char* Mascara;
    double Valor;
    bool Forca;
    const char* Quantidade;
    const char* Unitario;
    const char* Aliquota;
  };
  // A whole quantity loses its decimals unless forced, while unit price and rate keep theirs. With
  // zero places 1234.5 rounds to 1235, and the expected text has no thousands point. A mask
  // decides the places itself, three here against the two set, and an empty mask falls back to the
  // number of places.
  const Caso Casos[] = {
      {"inteiro", tdetInteger, 2, "", 3, false, "3", "3,00", "3,00"},
      {"inteiro forçado", tdetInteger, 2, "", 3, true, "3,00", "3,00", "3,00"},
      {"fração", tdetInteger, 3, "", 2.5, false, "2,500", "2,500", "2,500"},
      {"milhar", tdetInteger, 2, "", 1234.5, false, "1.234,50", "1.234,50", "1.234,50"},
      {"sem casas", tdetInteger, 0, "", 1234.5, false, "1235", "1235", "1235"},
      {"máscara", tdetMascara, 2, ",0.000", 1234.5, false, "1.234,500", "1.234,500", "1.234,500"},
      {"máscara vazia", tdetMascara, 2, "", 0.5, false, "0,50", "0,50", "0,50"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TVEZuDFeReport R;
    R.CasasDecimais.Formato = C.Formato;
    R.CasasDecimais.AtribuiqCom(C.Casas);
    R.CasasDecimais.AtribuivUnCom(C.Casas);
    R.CasasDecimais.AtribuiAliquota(C.Casas);
    R.CasasDecimais.MaskqCom = R.CasasDecimais.MaskvUnCom = R.CasasDecimais.MaskAliquota = C.Mascara;
    EXPECT_EQ(R.FormataQuantidade(C.Valor, C.Forca), C.Quantidade);
    EXPECT_EQ(R.FormataValorUnitario(TDecimal::DeDuplo(C.Valor, 6)), C.Unitario);
    EXPECT_EQ(R.FormataAliquota(C.Valor), C.Aliquota);
  }
}

// A unit price is shown from its exact decimal: eight decimals of
// 12.345.678.901 that a double holds only to about 0,000002.
TEST(DFeReport, ValorUnitarioExato) {
  TVEZuDFeReport R;
  R.CasasDecimais.Formato = tdetInteger;
  R.CasasDecimais.AtribuivUnCom(8);
  EXPECT_EQ(R.FormataValorUnitario(TDecimal::DeTexto("12345678901.12345678")), "12.345.678.901,12345678");
}

TEST(DFeReport, PastaENomeDoPdf) {
  TVEZuDFeReport R;
  // Without a setting, the folder is pdf below the program's own; the path comes back with a
  // closing slash.
  EXPECT_EQ(R.PegaPathPDF(), PastaDoPrograma() + "pdf/");
  // A path ending in a PDF file name is split into folder and document name, and the upper-case
  // extension is kept.
  R.AtribuiPathPDF("/tmp/notas/danfe.PDF");
  EXPECT_EQ(R.PegaPathPDF(), "/tmp/notas/");
  EXPECT_EQ(R.NomeDocumento(), "danfe.PDF");
  // A document name that brings a folder replaces the folder too, and .pdf is added when the
  // extension is missing.
  R.AtribuiNomeDocumento("/tmp/outra/nota");
  EXPECT_EQ(R.PegaPathPDF(), "/tmp/outra/");
  EXPECT_EQ(R.NomeDocumento(), "nota.pdf");
  // An empty path is ignored and does not bring the default folder back.
  R.AtribuiPathPDF("");
  EXPECT_EQ(R.PegaPathPDF(), "/tmp/outra/");
  // Blanks around the path are trimmed; with no PDF extension, the whole text is taken as a
  // folder.
  R.AtribuiPathPDF(" /tmp/terceira ");
  EXPECT_EQ(R.PegaPathPDF(), "/tmp/terceira/");
  // A negative count becomes 1, but 0 is kept, as it has a meaning of its own when the print
  // options are set up.
  R.AtribuiNumCopias(-2);
  EXPECT_EQ(R.NumCopias(), 1);
  R.AtribuiNumCopias(0);
  EXPECT_EQ(R.NumCopias(), 0);
}

TEST(DFeReportFortes, ImpressoraECopias) {
  struct Caso {
    int Copias;
    const char* Impressora;
    const char* EsperadaImpressora;
    int EsperadasCopias;
  };
  // Zero copies leave the options untouched, so even the printer Fiscal is not applied and Atual
  // with 5 copies remains. An empty printer name keeps the current printer while the copies still
  // change.
  for (const Caso& C : {Caso{0, "Fiscal", "Atual", 5}, Caso{3, "Fiscal", "Fiscal", 3},
                        Caso{2, "", "Atual", 2}}) {
    SCOPED_TRACE(C.Copias);
    TVEZuDFeReport R;
    R.Impressora = C.Impressora;
    R.AtribuiNumCopias(C.Copias);
    Rel::TOpcoesImpressao Opcoes;
    Opcoes.Impressora = "Atual";
    Opcoes.Copias = 5;
    TDFeReportFortes::ConfiguraImpressao(Opcoes, R);
    EXPECT_EQ(Opcoes.Impressora, C.EsperadaImpressora);
    EXPECT_EQ(Opcoes.Copias, C.EsperadasCopias);
  }
  TVEZuDFeReport R;
  Rel::TRelatorio Relatorio;
  // R is newly made, so these margins are its defaults.
  TDFeReportFortes::ConfiguraMargens(Relatorio, R);
  EXPECT_DOUBLE_EQ(Relatorio.Margens.Superior, 8.0);
  EXPECT_DOUBLE_EQ(Relatorio.Margens.Inferior, 8.0);
  EXPECT_DOUBLE_EQ(Relatorio.Margens.Esquerda, 6.0);
  EXPECT_DOUBLE_EQ(Relatorio.Margens.Direita, 5.1);
}

TEST(DFeReportFortes, ArquivoDoPdf) {
  try {
    // A name made of blanks counts as not given.
    TDFeReportFortes::ConfiguraFiltroPdf("  ");
    FAIL();
  } catch (const EVEZuException& E) {
    EXPECT_STREQ(E.what(), "Erro ao gerar PDF. Arquivo não informado");
  }
  // A bare file name is placed in the program's folder.
  EXPECT_EQ(TDFeReportFortes::ConfiguraFiltroPdf("danfe.pdf"), PastaDoPrograma() + "danfe.pdf");
  const auto Pasta = PastaTemporaria("pdf");
  const std::string Arquivo = (Pasta / "sub" / "danfe.pdf").string();
  // The full path comes back unchanged, but the call also creates the missing folders, here two
  // levels.
  EXPECT_EQ(TDFeReportFortes::ConfiguraFiltroPdf(Arquivo), Arquivo);
  EXPECT_TRUE(std::filesystem::is_directory(Pasta / "sub"));
  std::filesystem::create_directories(Pasta);
  { std::ofstream(Pasta / "arquivo") << "x"; }
  // A regular file stands where a folder would be needed, so creating it fails whatever rights the
  // test runs with.
  const std::string Bloqueada = (Pasta / "arquivo" / "p").string();
  try {
    TDFeReportFortes::ConfiguraFiltroPdf(Bloqueada + "/danfe.pdf");
    FAIL();
  } catch (const EVEZuException& E) {
    EXPECT_EQ(std::string(E.what()), "Erro ao gerar PDF. Diretório: " + Bloqueada + " não pode ser criado");
  }
  std::filesystem::remove_all(Pasta);
}

TEST(DFeReportFortes, Logo) {
  const std::string Png = ImagemPng();
  const auto Pasta = PastaTemporaria("logo");
  std::filesystem::create_directories(Pasta);
  const std::string Arquivo = (Pasta / "logo.png").string();
  { std::ofstream(Arquivo, std::ios::binary) << Png; }
  struct Caso {
    const char* Nome;
    std::string Logo;
    bool Carrega;
  };
  // The logo text may be a file path or the image bytes themselves; blanks, other text and a
  // missing file are turned down.
  const Caso Casos[] = {
      {"vazio", "  ", false}, {"arquivo", Arquivo, true}, {"bytes", Png, true},
      {"lixo", "não é uma imagem", false}, {"arquivo ausente", (Pasta / "x.png").string(), false}};
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Rel::TImagem Imagem;
    // The image is filled beforehand, so the check on Vazia shows that a failed load also removes
    // the old picture.
    ASSERT_TRUE(Imagem.CarregaDados(Png));
    EXPECT_EQ(TDFeReportFortes::CarregaLogo(Imagem, C.Logo), C.Carrega);
    EXPECT_EQ(Imagem.Vazia(), !C.Carrega);
  }
  std::filesystem::remove_all(Pasta);

  Rel::TImagem Imagem;
  // A mark to tell whether the position is touched: with the default configuration it stays 1, and
  // with Dimensionar on it is overwritten by the configured 0, along with the width of 40.
  Imagem.Topo = 1;
  TExpandeLogoMarcaConfig Config;
  TDFeReportFortes::AplicaConfigExpandeLogo(Imagem, Config);
  EXPECT_FALSE(Imagem.Escalonada);
  EXPECT_TRUE(Imagem.Esticada);
  EXPECT_DOUBLE_EQ(Imagem.Topo, 1);
  Config.Largura = 40;
  Config.Dimensionar = true;
  TDFeReportFortes::AplicaConfigExpandeLogo(Imagem, Config);
  EXPECT_TRUE(Imagem.Escalonada);
  EXPECT_DOUBLE_EQ(Imagem.Topo, 0);
  EXPECT_DOUBLE_EQ(Imagem.Largura, 40);
}

TEST(DFeReport, MontaNomeArquivoPdf) {
  struct Caso {
    const char *Pasta, *Padrao, *Documento, *Extensao, *Esperado;
  };
  // The slash after the folder is added if missing. A document name replaces the default one and
  // gains the extension, and one with its own folder overrides Pasta as well. An extension already
  // there is kept, even in capitals.
  const Caso Casos[] = {
      {"/tmp/pdf", "123-mdfe.pdf", "", ".pdf", "/tmp/pdf/123-mdfe.pdf"},
      {"/tmp/pdf/", "123-mdfe.pdf", "damdfe", ".pdf", "/tmp/pdf/damdfe.pdf"},
      {"/tmp/pdf/", "123-mdfe.pdf", "/srv/saida/manifesto.PDF", ".pdf", "/srv/saida/manifesto.PDF"},
      {"/tmp/pdf", "123", "", ".txt", "/tmp/pdf/123.txt"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(C.Documento);
    EXPECT_EQ(MontaNomeArquivoPdf(C.Pasta, C.Padrao, C.Documento, C.Extensao), C.Esperado);
  }
}
