// The boleto printouts end to end: every layout written as PDF and read back
// with poppler and zbar.
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <regex>
#include <sstream>

#include "tests/boleto/impressao/Boletos.h"

namespace {

// pdftotext's words joined by single blanks.
std::string PalavrasDoPdf(const std::string& Arquivo, const std::string& Senha = {}) {
  std::vector<std::string> Argumentos{"pdftotext", "-raw"};
  if (!Senha.empty()) Argumentos.insert(Argumentos.end(), {"-upw", Senha});
  Argumentos.insert(Argumentos.end(), {Arquivo, "-"});
  std::string Saida;
  if (Executa(Argumentos, &Saida) != 0) return "(falhou)";
  // Line breaks become blanks too, so a text of several words is found even where the page wraps
  // it.
  return std::regex_replace(Saida, std::regex("\\s+"), " ");
}

// The I2/5 and QR codes that zbarimg reads on every page at 200 dpi, sorted.
std::vector<std::string> CodigosDoPdf(const std::string& Arquivo) {
  // pdftoppm adds the page number and extension to this prefix. As it contains the PDF's full name
  // with ".pdf", the pages of lPadrao are not mistaken for those of lPadraoPIX, even while several
  // tasks write to the same folder.
  const std::string Prefixo = Arquivo + "-pg";
  EXPECT_EQ(Executa({"pdftoppm", "-r", "200", "-gray", Arquivo, Prefixo}), 0);
  // Every symbology is switched off first and two are switched on again, so digits elsewhere on
  // the page are not read as another kind of code.
  std::vector<std::string> Argumentos{"zbarimg", "-q", "--nodbus", "-Sdisable", "-Si25.enable",
                                      "-Sqrcode.enable"};
  const auto Pasta = std::filesystem::path(Arquivo).parent_path();
  for (const auto& E : std::filesystem::directory_iterator(Pasta))
    if (E.path().string().rfind(Prefixo, 0) == 0) Argumentos.push_back(E.path().string());
  std::string Saida;
  // The exit code is not checked: a page set without codes gives an empty list, which the caller's
  // comparison rejects.
  Executa(Argumentos, &Saida);
  std::vector<std::string> Codigos;
  std::istringstream Linhas(Saida);
  for (std::string Linha; std::getline(Linhas, Linha);)
    if (!Linha.empty()) Codigos.push_back(Linha);
  // Directory order is unspecified, so only a sorted list can be compared.
  std::sort(Codigos.begin(), Codigos.end());
  return Codigos;
}

// A missing entry gives an empty text, so the expectation fails for that layout and the loop goes
// on to the others.
std::string Campo(const std::map<std::string, std::string>& Info, const std::string& Nome) {
  const auto I = Info.find(Nome);
  return I == Info.end() ? std::string() : I->second;
}

// What one layout must give for the fixture's two titles.
struct TCasoLayout {
  TVEZuBolLayOut LayOut;
  const char* Nome;
  int Paginas;
  const char* Tamanho;  // pdfinfo's page size
};

// In points, 1/72 inch: 210 mm x 72 / 25.4 = 595.276.
constexpr char A4[] = "595.276 x 841.89";
// Layouts with one page fit both titles on it. The thermal slip is 270 x 80 mm and the A5 booklet
// 210 x 148 mm.
const TCasoLayout Layouts[] = {
    {lPadrao, "lPadrao", 2, A4},           {lCarne, "lCarne", 1, A4},
    {lFatura, "lFatura", 2, A4},           {lPadraoEntrega, "lPadraoEntrega", 2, A4},
    {lReciboTopo, "lReciboTopo", 1, A4},   {lPadraoEntrega2, "lPadraoEntrega2", 2, A4},
    {lFaturaDetal, "lFaturaDetal", 2, A4}, {lTermica80mm, "lTermica80mm", 2, "765.354 x 226.772"},
    {lPadraoPIX, "lPadraoPIX", 2, A4},     {lPrestaServicos, "lPrestaServicos", 2, A4},
    {lCarneA5, "lCarneA5", 2, "595.276 x 419.528"},
};

using ImpressaoBoleto = ComBoletos;

}  // namespace

TEST_F(ImpressaoBoleto, CadaLayoutGeraPdfComOsDadosECodigosDeBarras) {
  const std::string Codigos[] = {Boleto.Banco.MontaCodigoBarras(Titulo(0)),
                                 Boleto.Banco.MontaCodigoBarras(Titulo(1))};
  // Pins the calculated code to a known value before the pages are compared with it. Digits 10 to
  // 19, 0000828000, are the amount in cents, 8.280,00, which also ends the typed line below.
  ASSERT_EQ(Codigos[0], "23794486900008280000278060000212552500392320");
  const std::string Linhas[] = {"23790.27804 60000.212559 25003.923205 4 48690000828000",
                                Boleto.Banco.MontaLinhaDigitavel(Codigos[1], Titulo(1))};
  std::vector<std::string> Arquivos;
  for (const TCasoLayout& C : Layouts) {
    // The PDFs are made one after another because they share FC and its settings; only the reading
    // runs in parallel.
    FC.LayOut = C.LayOut;
    FC.AtribuiNomeArquivo(Pasta / (std::string(C.Nome) + ".pdf"));
    Arquivos.push_back(FC.GeraPdf());
    EXPECT_EQ(Arquivos.back(), Pasta / (std::string(C.Nome) + ".pdf"));
  }
  // Reading the pages is slow: three layouts at a time.
  std::vector<std::vector<std::string>> Lidos(Arquivos.size());
  // Eleven layouts make groups of 3, 3, 3 and 2; the min keeps the last group inside the list.
  for (size_t I = 0; I < Arquivos.size(); I += 3) {
    std::vector<std::future<std::vector<std::string>>> Tarefas;
    for (size_t J = I; J < std::min(I + 3, Arquivos.size()); ++J)
      Tarefas.push_back(std::async(std::launch::async, CodigosDoPdf, Arquivos[J]));
    // get waits for the task and stores its result under the layout's own index, whatever order
    // the tasks finish in. The whole group ends before the next one starts.
    for (size_t J = 0; J < Tarefas.size(); ++J) Lidos[I + J] = Tarefas[J].get();
  }
  // zbarimg puts the code's type before its digits; the list is sorted to match CodigosDoPdf.
  std::vector<std::string> Esperados{"I2/5:" + Codigos[0], "I2/5:" + Codigos[1]};
  std::sort(Esperados.begin(), Esperados.end());
  for (size_t K = 0; K < Arquivos.size(); ++K) {
    const TCasoLayout& C = Layouts[K];
    SCOPED_TRACE(C.Nome);
    const auto Info = InfoPdf(Arquivos[K]);
    EXPECT_EQ(Campo(Info, "Pages"), std::to_string(C.Paginas));
    // Only the beginning is compared, as pdfinfo writes the unit, and for known sizes the paper's
    // name, after the numbers.
    EXPECT_EQ(Campo(Info, "Page size").rfind(C.Tamanho, 0), 0u) << Campo(Info, "Page size");
    const std::string Texto = PalavrasDoPdf(Arquivos[K]);
    for (size_t I = 0; I < 2; ++I) {
      SCOPED_TRACE(I);
      EXPECT_NE(Texto.find(Linhas[I]), std::string::npos);
      EXPECT_NE(Texto.find(Boleto.Banco.PegaNossoNumeroImpresso(Titulo(I))), std::string::npos);
      EXPECT_NE(Texto.find(Titulo(I).Sacado.NomeSacado), std::string::npos);
    }
    EXPECT_NE(Texto.find("06/00002125525-6"), std::string::npos);
    EXPECT_NE(Texto.find("237-2"), std::string::npos);
    EXPECT_NE(Texto.find("8.280,00"), std::string::npos);
    // Exact equality: each title's barcode is read once in the whole file, and no QR code appears
    // without an EMV.
    EXPECT_EQ(Lidos[K], Esperados);
  }
}

TEST_F(ImpressaoBoleto, QrCodePixSoQuandoHaEmv) {
  const struct {
    TVEZuBolLayOut LayOut;
    const char* Emv;
  } Casos[] = {{lPadraoPIX, EmvExemplo}, {lPadrao, EmvExemplo}, {lPadraoPIX, ""}, {lPadrao, ""}};
  // A single title leaves one barcode and at most one QR code to expect.
  Boleto.ListadeBoletos.Limpa();
  NovoTitulo("2125525", EncodeDate(2011, 2, 5), "1001", "José da Silva", "123.456.789-09");
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.LayOut) + " " + C.Emv);
    // The title is reused from case to case, so the empty text also clears the EMV of the case
    // before.
    Titulo(0).PegaQrCodePix().AtribuiEmv(C.Emv);
    FC.LayOut = C.LayOut;
    FC.AtribuiNomeArquivo(Pasta / ("pix" + std::to_string(C.LayOut) + std::to_string(*C.Emv != 0) + ".pdf"));
    const std::string Arquivo = FC.GeraPdf();
    std::vector<std::string> Esperados{"I2/5:23794486900008280000278060000212552500392320"};
    // "I2/5" sorts before "QR-Code", so the expected list stays in order without a sort.
    if (*C.Emv) Esperados.push_back(std::string("QR-Code:") + C.Emv);
    EXPECT_EQ(CodigosDoPdf(Arquivo), Esperados);
    // Both layouts draw the QR code when there is an EMV, but only lPadraoPIX also prints text
    // containing this identifier.
    EXPECT_EQ(PalavrasDoPdf(Arquivo).find("br.gov.bcb.pix") != std::string::npos,
              *C.Emv != 0 && C.LayOut == lPadraoPIX);
  }
}
