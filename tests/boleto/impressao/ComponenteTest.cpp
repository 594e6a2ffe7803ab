// The printout component: settings, file names, logos, the link with the
// boleto component, the checks of the print operations and the exports.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "boleto/impressao/BoletoFCFortesFr.h"
#include "platform/base/Erros.h"
#include "platform/os/Programa.h"
#include "platform/report/Objetos.h"
#include "platform/report/Visualizacao.h"
#include "tests/boleto/MensagemDe.h"
#include "tests/boleto/impressao/Boletos.h"

namespace {

using ComponenteBoleto = ComBoletos;

// A failed run comes back as the text "(falhou)" instead of an exception, so the password tests
// can compare against it. The final "-" sends the text to standard output, where Executa collects
// it, and an empty Senha leaves the password option out.
std::string TextoDoPdf(const std::string& Arquivo, const std::string& Senha = {}) {
  std::vector<std::string> Argumentos{"pdftotext", "-raw"};
  if (!Senha.empty()) Argumentos.insert(Argumentos.end(), {"-upw", Senha});
  Argumentos.insert(Argumentos.end(), {Arquivo, "-"});
  std::string Saida;
  return Executa(Argumentos, &Saida) == 0 ? Saida : "(falhou)";
}

// Throws, which fails the test, when the information has no "Pages" entry or its value does not
// start with a number.
int Paginas(const std::string& Arquivo) { return std::stoi(InfoPdf(Arquivo).at("Pages")); }

// A 2 x 1 bitmap of 24 bits, red and blue.
void GravaBmp(const std::string& Arquivo) {
  const unsigned char Bytes[] = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 1, 0,
                                 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0};
  // The stream is a temporary: it is flushed and closed at the end of this statement, so the
  // bitmap is complete on disk before a test loads it.
  std::ofstream(Arquivo, std::ios::binary).write(reinterpret_cast<const char*>(Bytes), sizeof Bytes);
}

// The content is no image; it serves only where the existence of a file decides which name is
// chosen.
void Grava(const std::string& Arquivo) { std::ofstream(Arquivo) << "x"; }

}  // namespace

TEST_F(ComponenteBoleto, Configuracoes) {
  // Negative copies are clamped to zero: -3 is read back as 0.
  FC.AtribuiNumCopias(-3);
  EXPECT_EQ(FC.NumCopias(), 0);
  FC.AtribuiNumCopias(2);
  EXPECT_EQ(FC.NumCopias(), 2);
  // Blanks around the folder and the whole run of trailing separators, of either kind, are
  // dropped.
  FC.AtribuiDirLogo(" /srv/Logos\\/ ");
  EXPECT_EQ(FC.PegaDirLogo(), "/srv/Logos");
  // A fresh component shows the defaults, which the fixture's FC may already have replaced.
  TVEZuBoletoFCFortes Novo;
  EXPECT_EQ(Novo.PegaDirLogo(), PastaDoPrograma() + "Logos");
  EXPECT_EQ(Novo.PegaNomeArquivo(), PastaDoPrograma() + "boleto");
  // A name without a folder is trimmed and placed in the program's folder; its extension stays
  // until an export replaces it.
  Novo.AtribuiNomeArquivo("  lote.txt ");
  EXPECT_EQ(Novo.PegaNomeArquivo(), PastaDoPrograma() + "lote.txt");
  EXPECT_EQ(FC.MontaTituloRelatorio(), "Boleto - BRADESCO Ag:0278-5 Conta:0039232-7");
  // Without the branch's check digit the hyphen still remains: "0278-5" becomes "0278-".
  Boleto.Cedente.AgenciaDigito.clear();
  EXPECT_EQ(FC.MontaTituloRelatorio(), "Boleto - BRADESCO Ag:0278- Conta:0039232-7");
  EXPECT_FALSE(FC.EstaEmDesign());
}

TEST_F(ComponenteBoleto, LigacaoNosDoisSentidos) {
  EXPECT_EQ(Boleto.VEZuBoletoFC(), &FC);
  {
    // The link is one to one and kept on both sides: when Outro takes FC, Boleto must lose its
    // pointer to it. Outro dies with this block, and its destructor has to clear FC's side or a
    // dangling pointer would remain.
    TVEZuBoleto Outro;
    Outro.AtribuiVEZuBoletoFC(&FC);
    EXPECT_EQ(FC.VEZuBoleto(), &Outro);
    EXPECT_EQ(Boleto.VEZuBoletoFC(), nullptr);
  }
  EXPECT_EQ(FC.VEZuBoleto(), nullptr);
  // The same rule from the printout's side; the unique_ptr lets the component be destroyed while
  // Boleto is still alive.
  auto Impressao = std::make_unique<TVEZuBoletoFCFortes>();
  Impressao->AtribuiVEZuBoleto(&Boleto);
  EXPECT_EQ(Boleto.VEZuBoletoFC(), Impressao.get());
  Impressao.reset();
  EXPECT_EQ(Boleto.VEZuBoletoFC(), nullptr);
  // FC has had no boleto component since Outro's end, because Boleto was linked to Impressao
  // afterwards.
  EXPECT_EQ(MensagemDe([&] { FC.GeraPdf(); }), "Componente não está associado a VEZuBoleto");
}

TEST_F(ComponenteBoleto, LogoDoBanco) {
  FC.AtribuiDirLogo(Pasta / "");
  // With neither file on disk the answer is still the .bmp name; the .png is chosen only once it
  // exists, and then wins even over an existing .bmp.
  EXPECT_EQ(FC.MontaArquivoLogo(), Pasta / "237.bmp");
  GravaBmp(Pasta / "237.bmp");
  Rel::TImagem Logo;
  FC.LeLogoBanco(Logo, 237);
  ASSERT_FALSE(Logo.Vazia());
  Grava(Pasta / "237.png");
  EXPECT_EQ(FC.MontaArquivoLogo(), Pasta / "237.png");
  // The bank number is padded to three digits: 1 gives "001".
  Boleto.Banco.BancoClass().Numero = 1;
  EXPECT_EQ(FC.MontaArquivoLogo(), Pasta / "001.bmp");
  Grava(Pasta / "001.png");
  EXPECT_EQ(FC.MontaArquivoLogo(), Pasta / "001.png");
  int Pedido = 0;
  // With a handler set, the image is the handler's business: it receives the bank's number, and
  // the emptied image it leaves is what LeLogoBanco hands back.
  FC.OnObterLogo = [&](Rel::TImagem& Imagem, int Numero) {
    Pedido = Numero;
    Imagem.Limpa();
  };
  FC.LeLogoBanco(Logo, 1);
  EXPECT_EQ(Pedido, 1);
  EXPECT_TRUE(Logo.Vazia());
}

TEST_F(ComponenteBoleto, PdfComONomePadrao) {
  TVEZuBoletoFCFortes Novo;
  // This also takes Boleto away from the fixture's FC, as the link is one to one.
  Novo.AtribuiVEZuBoleto(&Boleto);
  const std::string Arquivo = Novo.GeraPdf();
  EXPECT_EQ(Arquivo, PastaDoPrograma() + "boleto.pdf");
  EXPECT_EQ(Paginas(Arquivo), 2);
  // The default name lies in the program's folder, outside the test's own, so the file is removed
  // here.
  std::filesystem::remove(Arquivo);
}

TEST_F(ComponenteBoleto, PdfDeUmTitulo) {
  std::filesystem::create_directory(Pasta / "Saida");
  // The third title, after the fixture's two, hence index 2 in the calls below.
  NovoTitulo("2125527", EncodeDate(2011, 4, 5), "NF-00123/1", "Ana Lima", "123.456.789-09");
  FC.AtribuiNomeArquivo(Pasta / "Saida/lote.txt");
  const std::string Arquivo = FC.GeraPdfDoTitulo(2);
  // The individual name drops the extension and appends the digits of the document number:
  // "NF-00123/1" gives "_001231".
  EXPECT_EQ(Arquivo, Pasta / "Saida/lote_001231.pdf");
  EXPECT_EQ(Paginas(Arquivo), 1);
  EXPECT_NE(TextoDoPdf(Arquivo).find("Ana Lima"), std::string::npos);
  // The export changes the file name and the single-title index only for its own run; both must be
  // back afterwards, -1 meaning that no single title is selected.
  EXPECT_EQ(FC.PegaNomeArquivo(), Pasta / "Saida/lote.txt");
  EXPECT_EQ(FC.PegaIndiceTituloUnico(), -1);

  // Without the calculated name only the extension changes, yet the file still holds the one
  // title.
  FC.CalcularNomeArquivoPDFIndividual = false;
  EXPECT_EQ(FC.GeraPdfDoTitulo(2), Pasta / "Saida/lote.pdf");
  EXPECT_EQ(Paginas(Pasta / "Saida/lote.pdf"), 1);
  EXPECT_NE(TextoDoPdf(Pasta / "Saida/lote.pdf").find("Ana Lima"), std::string::npos);
  EXPECT_EQ(FC.PegaIndiceTituloUnico(), -1);
}

TEST_F(ComponenteBoleto, ListaVaziaNaoMudaAsConfiguracoes) {
  Boleto.ListadeBoletos.Limpa();
  FC.Filtro = fiHTML;
  FC.MostrarPreview = true;
  FC.MostrarSetup = true;
  FC.PrinterName = "Laser";
  // Each operation meets the empty list with settings unlike those it needs, so a change left
  // behind when it throws shows up in the checks after it. Index 0 is out of range here too, but
  // the empty list is what gets reported.
  const std::function<void()> Operacoes[] = {
      [&] { FC.GeraPdf(); }, [&] { FC.GeraPdfDoTitulo(0); }, [&] { FC.GeraHtml(); },
      [&] { FC.GeraJpg(); }, [&] { FC.ImprimeTitulos(); },
      [&] { std::ostringstream S; FC.GeraPdfEmFluxo(&S); }};
  for (const auto& Operacao : Operacoes) {
    EXPECT_EQ(MensagemDe(Operacao), "Lista de Boletos está vazia");
    EXPECT_EQ(FC.Filtro, fiHTML);
    EXPECT_TRUE(FC.MostrarPreview);
    EXPECT_TRUE(FC.MostrarSetup);
    EXPECT_EQ(FC.PrinterName, "Laser");
    EXPECT_EQ(FC.PegaIndiceTituloUnico(), -1);
  }
  // The stream is checked first: the list is still empty and the filter still HTML, yet the
  // message is about the null stream.
  EXPECT_EQ(MensagemDe([&] { FC.ImprimeTitulosEmFluxo(nullptr); }), "Stream não pode ser nulo");
}

TEST_F(ComponenteBoleto, FluxoSoEmPdf) {
  std::ostringstream Fluxo;
  FC.Filtro = fiHTML;
  EXPECT_EQ(MensagemDe([&] { FC.ImprimeTitulosEmFluxo(&Fluxo); }),
            "Impressão por Stream apenas para o Filtro PDF.");
  // The refusal comes before any byte is written.
  EXPECT_TRUE(Fluxo.str().empty());

  // Unlike ImprimeTitulosEmFluxo, this call selects the PDF filter by itself and then puts the
  // caller's back.
  FC.GeraPdfEmFluxo(&Fluxo);
  EXPECT_EQ(FC.Filtro, fiHTML);
  std::ofstream(Pasta / "fluxo.pdf", std::ios::binary) << Fluxo.str();
  FC.AtribuiNomeArquivo(Pasta / "arquivo");
  const std::string Arquivo = FC.GeraPdf();
  // Stream and file are compared by their text, so the two PDFs need not be equal byte for byte.
  EXPECT_EQ(TextoDoPdf(Pasta / "fluxo.pdf"), TextoDoPdf(Arquivo));

  std::ostringstream Um;
  // The index counts from zero: 1 is the fixture's second title.
  FC.GeraPdfDoTituloEmFluxo(1, &Um);
  std::ofstream(Pasta / "um.pdf", std::ios::binary) << Um.str();
  EXPECT_EQ(Paginas(Pasta / "um.pdf"), 1);
  EXPECT_NE(TextoDoPdf(Pasta / "um.pdf").find("Maria Souza Ltda"), std::string::npos);
}

TEST_F(ComponenteBoleto, PaginasEmJpeg) {
  FC.AtribuiNomeArquivo(Pasta / "boleto.jpg");
  FC.GeraJpg();
  for (const char* Nome : {"boleto001.jpeg", "boleto002.jpeg"}) {
    SCOPED_TRACE(Nome);
    std::ifstream Jpeg(Pasta / Nome, std::ios::binary);
    std::string Inicio(3, '\0');
    Jpeg.read(Inicio.data(), 3);
    // A JPEG begins with the marker FF D8, followed by the FF of the next marker.
    EXPECT_EQ(Inicio, "\xFF\xD8\xFF");
  }
  EXPECT_FALSE(std::filesystem::exists(Pasta / "boleto003.jpeg"));
  // The given ".jpg" is gone for good: each page adds its three-digit number and ".jpeg" to the
  // bare name. The filter does return to fiNenhum.
  EXPECT_EQ(FC.PegaNomeArquivo(), Pasta / "boleto");
  EXPECT_EQ(FC.Filtro, fiNenhum);
}

TEST_F(ComponenteBoleto, HtmlEscapaOsTextos) {
  Titulo(0).Sacado.NomeSacado = "<b>Ana & Cia</b>";
  FC.AtribuiNomeArquivo(Pasta / "boleto.txt");
  FC.GeraHtml();
  EXPECT_EQ(FC.PegaNomeArquivo(), Pasta / "boleto.html");
  std::ifstream Entrada(Pasta / "boleto.html");
  const std::string Html((std::istreambuf_iterator<char>(Entrada)), {});
  EXPECT_NE(Html.find("&lt;b&gt;Ana &amp; Cia&lt;/b&gt;"), std::string::npos);
  // No raw tag may appear anywhere, so the page's own markup has to do without <b> as well.
  EXPECT_EQ(Html.find("<b>"), std::string::npos);
  EXPECT_EQ(Html.find("<script"), std::string::npos);
  // The negative lookahead finds any src that is not a data: URI; no match means the images are
  // embedded and the page stands alone.
  EXPECT_EQ(std::regex_search(Html, std::regex("src=\"(?!data:)")), false);
  EXPECT_NE(Html.find("23790.27804 60000.212559 25003.923205 4 48690000828000"), std::string::npos);
}

TEST_F(ComponenteBoleto, PdfComSenha) {
  FC.AtribuiPdfSenha("s3gr3d0");
  const std::string Arquivo = FC.GeraPdf();
  // Without the password pdftotext exits with an error, which TextoDoPdf turns into this text.
  EXPECT_EQ(TextoDoPdf(Arquivo), "(falhou)");
  EXPECT_NE(TextoDoPdf(Arquivo, "s3gr3d0").find("06/00002125525-6"), std::string::npos);
  std::ostringstream Fluxo;
  FC.GeraPdfEmFluxo(&Fluxo);
  std::ofstream(Pasta / "fluxo.pdf", std::ios::binary) << Fluxo.str();
  // The password applies to the stream export as well as to the file.
  EXPECT_EQ(TextoDoPdf(Pasta / "fluxo.pdf"), "(falhou)");
}

TEST_F(ComponenteBoleto, EmiteBoletosParaODespachante) {
  std::vector<std::pair<int, std::string>> Vistos;
  // The recorder takes the viewer's place and notes page count and title. It refers to the local
  // Vistos, so the previous viewer is put back before the test ends.
  const Rel::TVisualizador Anterior = Rel::InstalaVisualizador(
      [&](const Rel::TDocumento& D, const std::string& T) { Vistos.emplace_back(D.QuantidadePaginas(), T); });

  FC.ConfiguraSaida("", Pasta / "Lote.PDF", -2);
  EXPECT_EQ(FC.NumCopias(), 0);
  FC.EmiteBoletos();
  EXPECT_EQ(Paginas(Pasta / "Lote.PDF"), 2);
  // A file name ending in .pdf, in capitals too, sends the output to the file and not to the
  // viewer.
  EXPECT_TRUE(Vistos.empty());

  FC.LayOut = lCarneA5;
  FC.ConfiguraSaida("", Pasta / "carne.pdf", 1);
  FC.EmiteBoletos();
  // EmiteBoletos puts the A5 booklet on a full A4 page, while GeraPdf below, writing to the same
  // name, keeps the half-height page. The rfind at position 0 is a prefix test.
  EXPECT_EQ(InfoPdf(Pasta / "carne.pdf").at("Page size").rfind("595.276 x 841.89", 0), 0u);
  FC.GeraPdf();
  EXPECT_EQ(InfoPdf(Pasta / "carne.pdf").at("Page size").rfind("595.276 x 419.528", 0), 0u);

  FC.LayOut = lPadrao;
  FC.AtribuiTituloPreview("Boletos do mês");
  // With no file name the boletos go to the viewer, under the preview title.
  FC.ConfiguraSaida("", "", 1);
  FC.EmiteBoletos();
  ASSERT_EQ(Vistos.size(), 1u);
  EXPECT_EQ(Vistos[0], std::make_pair(2, std::string("Boletos do mês")));
  FC.ImprimeTitulos();
  EXPECT_EQ(Vistos.size(), 2u);
  Rel::InstalaVisualizador(Anterior);
}

TEST_F(ComponenteBoleto, TextosPersonalizados) {
  FC.RotuloEspecie = "Espécie Moeda";
  FC.RotuloInstrucoes = "Instruções (Texto de Responsabilidade do Beneficiário)";
  FC.FonteLinhaDigitavel = "Courier New";
  FC.TamanhoFonteLinhaDigitavel = 16;
  FC.NegritoLinhaDigitavel = true;
  TVEZuBoletoFCFortesFr Fr(FC);
  // The texts are applied to a form that already exists, replacing what its constructor set.
  FC.AplicaTextosPersonalizados(Fr);
  for (const char* Nome : {"RLLabel77", "RLLabel157", "RLLabel39", "RLLabel115"})
    EXPECT_EQ(Fr.Rotulo(Nome).Texto, "Espécie Moeda") << Nome;
  EXPECT_EQ(Fr.Rotulo("RLLabel123").Texto, "Instruções (Texto de Responsabilidade do Beneficiário)");
  // A label without a custom text must keep its own.
  EXPECT_EQ(Fr.Rotulo("RLLabel78").Texto, "Quantidade");
  for (const char* Nome : {"txtLinhaDigitavel", "txtLinhaDigitavelCarne"}) {
    EXPECT_EQ(Fr.Rotulo(Nome).Fonte.Nome, "Courier New");
    EXPECT_EQ(Fr.Rotulo(Nome).Fonte.Tamanho, 16);
    EXPECT_TRUE(Fr.Rotulo(Nome).Fonte.Negrito);
  }
}

TEST_F(ComponenteBoleto, NovaEscalaRedimensionaOLayout) {
  // The printed nosso número's width, in millimetres, at each scale.
  auto Largura = [&](bool Altera, int Escala) {
    FC.AlterarEscalaPadrao = Altera;
    FC.NovaEscala = Escala;
    // The flag and the scale both enter the name, as in "escala196", so the three PDFs do not
    // overwrite one another.
    FC.AtribuiNomeArquivo(Pasta / ("escala" + std::to_string(Altera) + std::to_string(Escala)));
    const TPalavra& P = Procura(Palavras(FC.GeraPdf()), "06/00002125525-6");
    return P.X1 - P.X0;
  };
  // With the flag off the scale of 48 must be ignored, which makes this the reference width. 96
  // then equals it and 48 gives 48/96, one half, within 0.2 mm.
  const double Normal = Largura(false, 48);
  EXPECT_NEAR(Largura(true, 96), Normal, 0.2);
  EXPECT_NEAR(Largura(true, 48), Normal / 2, 0.2);
}
